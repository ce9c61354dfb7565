/*
 * Works out the caption, icon path and style sheet each page button of a row shows for the chosen
 * page, and puts them onto real buttons and separators. page_button_look_of gives the chosen
 * button its caption, "on" icon and chosen width, and the others an empty caption, their "off"
 * icon and an unchosen width. Both widths come from the chosen button's entry, not from the button
 * being styled. apply_page_button_looks runs that over the buttons and then shows or hides each
 * separator through page_separator_hidden.
 */
#include "page_button_looks.h"

#include <QAbstractButton>
#include <QIcon>
#include <QWidget>

namespace {

// A width of 0 leaves the width to the layout.
QString width_text(int width)
{
    // E.g. 40 gives "width:40px;", which both styles splice in where their %2 stands.
    return width == 0 ? QString() : QStringLiteral("width:%1px;").arg(width);
}

QString unchosen_style(int width, const page_button_palette &palette)
{
    return QStringLiteral("QPushButton{background-color: rgb(226, 226, 226);color: %1;"
                          "border-style:none;text-align : center;%2}")
        .arg(QLatin1String(palette.text_colour), width_text(width));
}

QString chosen_style(int width, const page_button_palette &palette)
{
    return QStringLiteral("QPushButton{background-color: rgb(250, 250, 250);color: %1;"
                          "border-style:none;text-align : center;%2font-size:13px;"
                          "font-weight:%3;font-family:\"Microsoft New Tai Lue\";}")
        .arg(QLatin1String(palette.text_colour), width_text(width), QLatin1String(palette.chosen_weight));
}

bool in_row(const page_button_row &row, int page)
{
    // The page >= 0 test comes first, so the cast to size_t only ever sees non-negative numbers.
    return page >= 0 && std::size_t(page) < row.size();
}

} // namespace

const page_button_row &lock_in_page_buttons()
{
    static const page_button_row row{
        {"&Input", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 40, 80},
        {"&Reference", ":/Icon/Icon/Wave_on.png", ":/Icon/Icon/Wave_off.png", 30, 120},
        {"&Output", ":/LockIn/Icon/LockIn/Output_On.png", ":/LockIn/Icon/LockIn/Output_Off.png", 35, 100},
        {"&Demodulator", ":/LockIn/Icon/LockIn/Demodulator_On.png", ":/LockIn/Icon/LockIn/Demodulator_Off.png",
         30, 120},
        {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 40, 80},
    };
    return row;
}

page_button_look page_button_look_of(const page_button_row &row, int button, int chosen,
                                     const page_button_palette &palette)
{
    if (!in_row(row, button) || !in_row(row, chosen))
        return {};
    const page_button &own = row[std::size_t(button)];
    const page_button &shown = row[std::size_t(chosen)];
    // E.g. chosen 1 (Reference): button 1 gets "&Reference", Wave_on and width 120, while button 0
    // gets no text, Input_off and width 30, which is Reference's unchosen width.
    if (button == chosen)
        return {QString::fromLatin1(own.text), QString::fromLatin1(own.icon_chosen),
                chosen_style(shown.chosen_width, palette)};
    return {QString(), QString::fromLatin1(own.icon_unchosen), unchosen_style(shown.unchosen_width, palette)};
}

bool page_separator_hidden(int separator, int chosen)
{
    return separator == chosen || separator == chosen + 1;
}

void apply_page_button_looks(const page_button_row &row, const QList<QAbstractButton *> &buttons,
                             const QList<QWidget *> &separators, int chosen, const page_button_palette &palette)
{
    const auto apply = [&](int button) {
        const page_button_look look = page_button_look_of(row, button, chosen, palette);
        buttons[button]->setText(look.text);
        buttons[button]->setIcon(QIcon(look.icon));
        buttons[button]->setStyleSheet(look.style);
    };
    // Every button except the chosen one is styled here. With a chosen page outside the row,
    // page_button_look_of gives each button an empty text, icon and style.
    for (int button = 0; button < buttons.size(); ++button) {
        if (button != chosen)
            apply(button);
    }
    if (chosen >= 0 && chosen < buttons.size())
        apply(chosen);
    // separators[i] is separator i + 1, between buttons i and i + 1. E.g. chosen 2 hides
    // separators[1] and separators[2], the two beside button 2, while chosen 0 hides only
    // separators[0].
    for (int i = 0; i < separators.size(); ++i)
        separators[i]->setVisible(!page_separator_hidden(i + 1, chosen));
}

QString first_input_page_button_text()
{
    return QStringLiteral("&Lock-in");
}
