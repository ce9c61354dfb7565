#include "numeric_monitor_list.h"

#include <QWidget>

#include <algorithm>

namespace {

// The anchor sits one slot (280 pixels) left of where the first panel goes.
constexpr int anchor_x = -255;
constexpr int anchor_y = 10;
// The tree column beside the panels.
constexpr int tree_column_width = 250;

} // namespace

numeric_monitor_list::numeric_monitor_list(QWidget *monitor_area, QPushButton *end_marker, QWidget *display_area)
    : area(monitor_area), marker(end_marker), display(display_area), head(std::make_unique<numeric_monitor_node>())
{
    head->x = anchor_x;
    head->y = anchor_y;
    head->index = -1;
    last = head.get();
}

// The panels and their nodes belong to the monitor area; only the anchor is the list's.
numeric_monitor_list::~numeric_monitor_list() = default;

numeric_monitor_node *numeric_monitor_list::append(quint32 quantity)
{
    lock_in_numeric_monitor_tools tools;
    numeric_monitor_node *node = tools.create_numeric_monitor_panel(quantity, area);
    last = tools.append_numeric_monitor_node(node, last);
    return node;
}

void numeric_monitor_list::close(QObject *close_button)
{
    last = lock_in_numeric_monitor_tools().delete_numeric_monitor_node(qobject_cast<QPushButton *>(close_button),
                                                                      last);
    lay_out();
}

void numeric_monitor_list::lay_out()
{
    lock_in_numeric_monitor_tools tools;
    const int width = std::max(display ? display->width() - tree_column_width : 0, 0);
    tools.set_widget_minimum_height_checked(tools.layout_numeric_monitor_nodes(marker, quint32(width), last), area);
}

QList<numeric_monitor_node *> numeric_monitor_list::nodes() const
{
    QList<numeric_monitor_node *> list;
    for (numeric_monitor_node *node = head->next; node; node = node->next)
        list << node;
    return list;
}
