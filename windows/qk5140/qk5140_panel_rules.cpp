/*
 * Computes the QK5140 window's panel layout and page-button looks without touching widgets. It
 * gives the split handle's new diagram height and ratio, the collapsed expand handle's rectangle,
 * and each page button's text, icon and style sheet from a fixed table. Widths come from the row
 * of the page shown, so every button's style changes when the chosen page does.
 */
#include "qk5140_panel_rules.h"

#include "panel_style_texts.h"

#include <algorithm>
#include <array>

namespace {

// Size in pixels of the expand handle rectangle.
constexpr int handle_width = 15;
constexpr int handle_height = 60;

struct page_entry
{
    const char *text;
    const char *icon_chosen;
    const char *icon_unchosen;
    int unchosen_width;  // style width of the other buttons while this page is shown
    int chosen_width;
};

// One row per qk5140_page, in enum order.
const std::array<page_entry, qk5140_page_count> pages{{
    {"&Input", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 40, 80},
    {"&Reference", ":/Icon/Icon/Wave_on.png", ":/Icon/Icon/Wave_off.png", 30, 120},
    {"&Output", ":/LockIn/Icon/LockIn/Output_On.png", ":/LockIn/Icon/LockIn/Output_Off.png", 35, 100},
    {"&Demodulator", ":/LockIn/Icon/LockIn/Demodulator_On.png", ":/LockIn/Icon/LockIn/Demodulator_Off.png", 30,
     120},
    {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 40, 80},
}};

QString unchosen_style(int width)
{
    return QStringLiteral("QPushButton{background-color: rgb(226, 226, 226);color: rgb(84, 100, 120);"
                          "border-style:none;text-align : center;width:%1px;}")
        .arg(width);
}

QString chosen_style(int width)
{
    return QStringLiteral("QPushButton{background-color: rgb(250, 250, 250);color: rgb(84, 100, 120);"
                          "border-style:none;text-align : center;width:%1px;font-size:13px;"
                          "font-weight:700px;font-family:\"Microsoft New Tai Lue\";}")
        .arg(width);
}

bool valid_page(int page)
{
    return page >= 0 && page < qk5140_page_count;
}

} // namespace

std::optional<qk5140_split_step> qk5140_split_drag(int pointer_y, int panel_height, int window_height)
{
    // Example: a pointer at 100 below a 400-pixel panel gives 500; in a 600-pixel window 100
    // pixels remain, more than the 70 kept, so the move goes ahead.
    const int new_height = pointer_y + panel_height;
    if (window_height <= 0 || window_height - new_height <= qk5140_room_kept_below)
        return std::nullopt;
    // A result of 300 is raised to 363; in an 800-pixel window the ratio is then 363/800, about
    // 0.454.
    const int minimum_height = std::max(new_height, qk5140_process_lowest_height);
    return qk5140_split_step{minimum_height, double(minimum_height) / window_height};
}

QRect qk5140_expand_button_rect_after_collapse(const QSize &window_size)
{
    // The handle sits 17 pixels from the right edge and 66 above mid-height. In an 800×600 window
    // it spans x 783..797 and y 234..293.
    return QRect(window_size.width() - 17, window_size.height() / 2 - 66, handle_width, handle_height);
}

QString qk5140_tool_bar_style(bool highlighted)
{
    return tool_bar_style(highlighted, QStringLiteral("ToolBar_widget"));
}

qk5140_page_button_look qk5140_page_button_look_of(int button, int chosen)
{
    // Out-of-range indexes give an empty text, icon and style.
    if (!valid_page(button) || !valid_page(chosen))
        return {};
    const page_entry &own = pages[size_t(button)];
    const page_entry &shown = pages[size_t(chosen)];
    // Only the chosen button carries its text, its on icon and the bold style; the others get no
    // text and their off icon.
    if (button == chosen)
        return {QString::fromLatin1(own.text), QString::fromLatin1(own.icon_chosen), chosen_style(shown.chosen_width)};
    return {QString(), QString::fromLatin1(own.icon_unchosen), unchosen_style(shown.unchosen_width)};
}

QString qk5140_first_input_button_text()
{
    return QStringLiteral("&Lock-in");
}

// With page 2 chosen, separators 2 and 3, on either side of button 2, are hidden.
bool qk5140_separator_hidden(int separator, int chosen)
{
    // Separator k lies between buttons k - 1 and k.
    return separator == chosen || separator == chosen + 1;
}
