#ifndef TOOL_PAGE_ROW_H
#define TOOL_PAGE_ROW_H

#include "page_button_looks.h"

#include <QList>

class QAbstractButton;
class QTabWidget;
class QWidget;

// A lock-in window's row of page buttons over the tool bar's tab widget (whose own tab bar is
// hidden): the buttons in row order, the separator between each two and the tab widget.
struct tool_page_row
{
    QList<QAbstractButton *> buttons;
    QList<QWidget *> separators;   // separators[k - 1] lies between buttons k - 1 and k
    QTabWidget *pages = nullptr;
};

// Shows `page`: every button takes its look from `looks` (the chosen one its caption, "on"
// icon and wide style), the separators beside the chosen button hide, the others show, and the
// tab widget shows the page of the same index. A page outside the row changes nothing.
void show_tool_page_row(const page_button_row &looks, const tool_page_row &row, int page);

#endif
