/*
 * Sets up and feeds the input and output strip charts of one PID channel, kept in charts and
 * indexed by chart_side. set_up must come before create_markers, which reads each chart's widget.
 * append places both points from the caller's counter. append_point refits the value axis when
 * that side is automatic, then queues a replot. overload_change compares the graph against its
 * label's visibility.
 */
#include "pid_chart_pair.h"

#include "kelvara_chart_axis_painter.h"

#include <QLabel>

const pid_chart_pair::chart_colours pid_chart_pair::input_colours{QColor(79, 104, 211), QColor(108, 135, 253)};
const pid_chart_pair::chart_colours pid_chart_pair::output_colours{QColor(255, 48, 86), QColor(255, 182, 195)};

void pid_chart_pair::set_up(const chart_widgets &input_chart, const chart_widgets &output_chart)
{
    // An array lets the loop pick each side's widgets by the side index.
    const chart_widgets widgets[] = {input_chart, output_chart};
    for (int side = input; side <= output; ++side) {
        const chart_colours &colours = side == input ? input_colours : output_colours;
        charts[side].widgets = widgets[side];
        charts[side].graph =
            set_up_lock_in_strip_chart(widgets[side].chart, strip_chart_look{colours.band_tint, colours.curve, tick_count});
        widgets[side].chart->yAxis->setRange(-1, 1);
        // Both charts start in manual zoom with a value range of -1 to 1.
        charts[side].automatic = false;
    }
}

void pid_chart_pair::create_markers()
{
    charts[input].marker = create_chart_zero_marker(QStringLiteral("IN"), chart(input), input_colours.curve);
    charts[output].marker = create_chart_zero_marker(QStringLiteral("OUT"), chart(output), output_colours.curve);
    for (const chart_state &state : charts)
        state.marker->show();
}

void pid_chart_pair::append(double input_value, double output_value, double &key_counter)
{
    // Once the counter reaches the restart key, both graphs are emptied together so their keys
    // restart at 0 in step.
    if (key_counter >= chart_strip_restart_key) {
        key_counter = 0;
        for (chart_state &state : charts)
            state.graph->data()->clear();
    }
    append_point(charts[input], key_counter, input_value);
    // The output point takes the next key, so the two charts' keys interleave: counter 0 gives
    // keys 0 and 1, then 2 and 3.
    append_point(charts[output], key_counter + 1, output_value);
    key_counter += 2;
}

void pid_chart_pair::append_point(chart_state &state, double key, double value)
{
    lock_in_chart_tools tools;
    tools.append_chart_strip_point(key, value, state.graph);
    if (state.automatic) {
        QVector<double> values;
        values.reserve(state.graph->dataCount());
        // The fit uses the extremes of every point the graph now holds, not only the new one.
        for (const QCPGraphData &point : *state.graph->data())
            values << point.value;
        tools.autorange_value_axis_from_extremes(sample_max_min(values), state.graph);
    }
    tools.replot_chart_queued(state.widgets.chart);
}

void pid_chart_pair::set_auto_range(chart_side side, bool automatic)
{
    chart_state &state = charts[side];
    state.automatic = automatic;
    set_strip_chart_zoom_mode(state.widgets.chart, state.widgets.vertical_button, state.widgets.auto_button,
                              automatic);
}

std::optional<bool> pid_chart_pair::overload_change(chart_side side) const
{
    const chart_state &state = charts[side];
    const bool out = lock_in_chart_tools().is_graph_out_of_value_range(state.graph);
    // Out of range while the label is hidden means the label must show, and in range while it is
    // shown means it must hide. Any other case needs no change.
    if (out == state.widgets.overload_label->isHidden())
        return out;
    return std::nullopt;
}
