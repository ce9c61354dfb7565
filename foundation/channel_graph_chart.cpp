/*
 * Builds and drives a chart with one graph per channel. build_channel_chart makes a styled graph
 * for each pen, shows only the first, seeds each graph with a point at (0, 0) and selects the
 * first. The other functions keep chart_context's selected index and range mode in step with the
 * zoom buttons and the optional cursors. Every selection change here goes through
 * select_channel_graph.
 */
#include "channel_graph_chart.h"

#include "chart_cursor_block.h"

chart_context build_channel_chart(const QList<QColor> &background, const QVector<channel_graph_pen> &pens,
                                  const QStringList &units, const channel_chart_controls &controls)
{
    lock_in_chart_tools tools;
    chart_context state = tools.initialize_chart_style(background, controls.chart);
    for (int channel = 0; channel < pens.size(); ++channel) {
        QCPGraph *graph =
            tools.add_styled_chart_graph(1, {pens[channel].pen, pens[channel].selected}, units, controls.chart);
        tools.set_chart_graph_visible(channel == 0, graph);
        tools.set_graph_axes_visible(channel == 0, graph);
        tools.add_chart_graph_point(0, 0, graph);
        state.graphs.append(graph);
    }
    // Set before the first selection so that select_channel_graph sets the zoom buttons for
    // value-axis mode.
    state.range_mode = chart_range_value_axis;
    if (!state.graphs.isEmpty())
        select_channel_graph(state, state.graphs[0], controls);
    return state;
}

QCPGraph *selected_channel_graph(const chart_context &state)
{
    const int index = state.selected_graph;
    // A negative or out-of-range index gives nullptr, so callers must check before using the
    // graph.
    return index >= 0 && index < state.graphs.size() ? state.graphs[index] : nullptr;
}

void select_channel_graph(chart_context &state, QCPGraph *graph, const channel_chart_controls &controls)
{
    lock_in_chart_tools tools;
    state.selected_graph = tools.select_chart_graph(graph, state.graphs, controls.chart);
    tools.set_chart_zoom_buttons(state.range_mode, graph, controls.chart, controls.zoom_buttons);
    if (controls.cursors)
        controls.cursors->set_axes({graph->keyAxis(), graph->valueAxis()});
}

void set_channel_chart_zoom_mode(chart_context &state, chart_range_mode mode, const channel_chart_controls &controls)
{
    state.range_mode = mode;
    lock_in_chart_tools().set_chart_zoom_buttons(mode, selected_channel_graph(state), controls.chart,
                                                 controls.zoom_buttons);
}

void show_channel_graph(chart_context &state, int channel, bool shown, const channel_chart_controls &controls)
{
    if (channel < 0 || channel >= state.graphs.size())
        return;
    lock_in_chart_tools tools;
    QCPGraph *graph = state.graphs[channel];
    // A null result leaves the selection as it is; otherwise the returned graph is selected and
    // the cursor values are refreshed.
    QCPGraph *to_select = shown ? tools.show_chart_graph(graph) : tools.hide_chart_graph(graph, state.graphs, controls.chart);
    if (to_select) {
        select_channel_graph(state, to_select, controls);
        if (controls.cursors)
            controls.cursors->refresh_values();
    }
    // The replot is queued whether or not the selection changed.
    tools.replot_chart_queued(controls.chart);
}

bool select_clicked_channel_graph(chart_context &state, QCPAbstractPlottable *plottable,
                                  const channel_chart_controls &controls)
{
    auto *graph = qobject_cast<QCPGraph *>(plottable);
    // Plottables that are not graphs of this chart return false and leave the selection unchanged.
    if (!graph || !state.graphs.contains(graph))
        return false;
    select_channel_graph(state, graph, controls);
    if (controls.cursors)
        controls.cursors->wheel_turned();
    lock_in_chart_tools().replot_chart_queued(controls.chart);
    return true;
}
