#ifndef CHANNEL_GRAPH_CHART_H
#define CHANNEL_GRAPH_CHART_H

// A chart of one graph per channel: the graphs share the chart's key axis and each has a value
// axis of its own. One graph is selected at a time: drawn on top in its selected pen with its
// axes shown, the zoom buttons and the mouse acting on it, the cursors reading through its axes.
// The window keeps the chart_context; these operations act on it. GUI thread only.

#include "lock_in_chart_tools.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QVector>

class chart_cursor_block;
class QAbstractButton;
class QCPAbstractPlottable;

struct channel_graph_pen
{
    QColor pen;
    QColor selected;
};

// What a selection moves besides the graphs: the zoom buttons (vertical, horizontal, automatic)
// and the cursors, which read through the selected graph's axes (none: no cursors).
struct channel_chart_controls
{
    QCustomPlot *chart = nullptr;
    QList<QAbstractButton *> zoom_buttons;
    chart_cursor_block *cursors = nullptr;
};

// The chart styled with the background colours and one graph per pen in channel order (pen
// width 1, units[0] on the key axis, units[1] on each value axis), each with the point (0, 0);
// channel 1's graph shown and selected, the others hidden with their axes; zoom mode value axis.
chart_context build_channel_chart(const QList<QColor> &background, const QVector<channel_graph_pen> &pens,
                                  const QStringList &units, const channel_chart_controls &controls);

// The selected graph; null when the index names none.
QCPGraph *selected_channel_graph(const chart_context &state);
// The graph becomes the selected one, with the zoom buttons of the current mode on it.
void select_channel_graph(chart_context &state, QCPGraph *graph, const channel_chart_controls &controls);
// Vertical and horizontal: the mouse drags and zooms the selected graph's value or key axis.
// Automatic: no mouse interaction; the drawn blocks fit the axes.
void set_channel_chart_zoom_mode(chart_context &state, chart_range_mode mode, const channel_chart_controls &controls);

// A channel's graph shown or hidden (channel 0 .. graph count - 1; any other is ignored). A
// graph shown is selected at once; the selected one hidden hands the selection to the first
// other shown graph, or to the last graph of the list when none shows. The cursors take the
// values under them on the newly selected axes; one queued replot.
void show_channel_graph(chart_context &state, int channel, bool shown, const channel_chart_controls &controls);
// A click on one of the chart's graphs selects it; the cursors read the values on its axes once
// the wheel settling time is over. Anything else clicked changes nothing (false).
bool select_clicked_channel_graph(chart_context &state, QCPAbstractPlottable *plottable,
                                  const channel_chart_controls &controls);

#endif
