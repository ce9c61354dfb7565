#ifndef QK5140_PANEL_RULES_H
#define QK5140_PANEL_RULES_H

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// Pure rules of the QK5140 window's panel navigation: the drag handle between the diagram and
// the display area, the tool panel handles and the look of the page button row.

// The diagram panel is never lower than this, and this much room stays below it.
constexpr int qk5140_process_lowest_height = 363;
constexpr int qk5140_room_kept_below = 70;

struct qk5140_split_step
{
    int minimum_height;  // new minimum height of the diagram panel
    double ratio;        // its share of the window height, never below the lowest height's
};

// Pointer at `pointer_y` (handle coordinates) below a panel of `panel_height` in a window of
// `window_height`; nothing when the move is refused (too little room below, or no height).
std::optional<qk5140_split_step> qk5140_split_drag(int pointer_y, int panel_height, int window_height);

// Where the expand handle sits right after the panel collapses; a later resize puts it at
// tool_bar_expand_button_rect() (36 pixels lower).
QRect qk5140_expand_button_rect_after_collapse(const QSize &window_size);

// Style of the tool bar, its left edge green while a handle is hovered.
QString qk5140_tool_bar_style(bool highlighted);

// The page buttons, in row order; the index is the page of ToolWidget each one shows.
enum qk5140_page : int {
    qk5140_page_input,
    qk5140_page_reference,
    qk5140_page_output,
    qk5140_page_demodulator,
    qk5140_page_sample,
    qk5140_page_count
};

struct qk5140_page_button_look
{
    QString text;
    QString icon;
    QString style;
};

// The look of `button` while `chosen` is the page shown (both 0 .. qk5140_page_count - 1).
qk5140_page_button_look qk5140_page_button_look_of(int button, int chosen);
// The text the input button carries before the first page is chosen.
QString qk5140_first_input_button_text();
// Separators 1 .. 4 sit between the buttons; the ones next to the chosen button are hidden.
bool qk5140_separator_hidden(int separator, int chosen);

#endif
