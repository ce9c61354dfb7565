#ifndef PAGE_BUTTON_LOOKS_H
#define PAGE_BUTTON_LOOKS_H

#include <QList>
#include <QString>

#include <vector>

class QAbstractButton;
class QWidget;

// The row of page buttons that picks a lock-in window's settings page (its tab bar is hidden):
// the chosen button shows its caption, its "on" icon and the wide style; the others an empty
// text, their "off" icon and the narrow style, both widths set by the chosen button. A separator
// sits between each two buttons. Pure, but for apply_page_button_looks.

struct page_button
{
    const char *text;            // caption while chosen, "&Input"
    const char *icon_chosen;
    const char *icon_unchosen;
    int unchosen_width;          // style width of the other buttons while this page is shown
    int chosen_width;            // style width of this button while chosen
    // A width of 0 sets none: the layout shares the row out.
};
using page_button_row = std::vector<page_button>;

// Input, Reference, Output, Demodulator and Sample: the row of the QK5140, 60M and QK5140D
// windows.
const page_button_row &lock_in_page_buttons();

struct page_button_look
{
    QString text;
    QString icon;
    QString style;
};

// Text colour of a row's buttons and the weight of the chosen one.
struct page_button_palette
{
    const char *text_colour;
    const char *chosen_weight;
};
// The lock-in windows' slate text, weight written "700px".
constexpr page_button_palette lock_in_page_palette{"rgb(84, 100, 120)", "700px"};
// The function windows' darker text, chosen caption in bold.
constexpr page_button_palette function_page_palette{"rgb(70, 80, 98)", "bold"};
// The lock-in windows' slate text with the chosen caption in bold (the chopper's row).
constexpr page_button_palette lock_in_bold_page_palette{lock_in_page_palette.text_colour, "bold"};

// The look of `button` while `chosen` is the page shown; empty texts for a button or page outside
// the row.
page_button_look page_button_look_of(const page_button_row &row, int button, int chosen,
                                     const page_button_palette &palette = lock_in_page_palette);
// Separator k lies between buttons k - 1 and k; the ones next to the chosen button are hidden.
bool page_separator_hidden(int separator, int chosen);
// Gives the row's buttons (in row order) their looks while `chosen` is shown, the chosen one last,
// and shows or hides the separators (separator k at index k - 1). GUI thread.
void apply_page_button_looks(const page_button_row &row, const QList<QAbstractButton *> &buttons,
                             const QList<QWidget *> &separators, int chosen,
                             const page_button_palette &palette = lock_in_page_palette);

// What the input button carries before the first page is chosen.
QString first_input_page_button_text();

#endif
