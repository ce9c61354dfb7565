/*
 * Restyles a row of page buttons for the chosen page, shows or hides each separator, and switches
 * the tab widget to that page.
 */
#include "tool_page_row.h"

#include <QAbstractButton>
#include <QIcon>
#include <QTabWidget>

void show_tool_page_row(const page_button_row &looks, const tool_page_row &row, int page)
{
    // The page must exist both in the looks and in the buttons, or nothing changes.
    if (page < 0 || page >= int(looks.size()) || page >= row.buttons.size())
        return;
    const auto apply = [&](int button) {
        const page_button_look look = page_button_look_of(looks, button, page);
        row.buttons[button]->setText(look.text);
        row.buttons[button]->setIcon(QIcon(look.icon));
        row.buttons[button]->setStyleSheet(look.style);
    };
    // The chosen button last, so its wide look is the one polished after its neighbours'.
    for (int button = 0; button < row.buttons.size(); ++button) {
        if (button != page)
            apply(button);
    }
    // Applied after all the others.
    apply(page);
    for (int i = 0; i < row.separators.size(); ++i)
        row.separators[i]->setVisible(!page_separator_hidden(i + 1, page));
    if (row.pages)
        row.pages->setCurrentIndex(page);
}
