#pragma once

// What the numeric monitor tests read off a window's "Numeric" page: its panels in list order,
// where they stand and which kinds they show.

#include "numeric_monitor_panels.h"

#include <QList>
#include <QPoint>
#include <QWidget>

// The open panels, first opened first.
inline QList<const numeric_monitor_node *> monitor_panels(const numeric_monitor_panels &monitors)
{
    QList<const numeric_monitor_node *> nodes;
    for (const numeric_monitor_node *node = monitors.numeric_monitor_tail(); node->previous; node = node->previous)
        nodes.prepend(node);
    return nodes;
}

// Where the panels stand; empty when a panel is not where its node says.
inline QList<QPoint> monitor_positions(const QList<const numeric_monitor_node *> &nodes)
{
    QList<QPoint> places;
    for (const numeric_monitor_node *node : nodes) {
        if (node->panel->pos() != QPoint(node->x, node->y))
            return {};
        places << node->panel->pos();
    }
    return places;
}

inline QList<int> monitor_modes(const QList<const numeric_monitor_node *> &nodes)
{
    QList<int> kinds;
    for (const numeric_monitor_node *node : nodes)
        kinds << int(node->quantity);
    return kinds;
}
