// The scope window's cursors and zoom: two time cursors and two voltage cursors over the chart
// with their read-out box (converter_chart_window's, in volts, seconds and hertz), read through
// the selected graph's axes, and the three zoom buttons.

#include "scope.h"

#include "ui_scope.h"

#include <QTimer>

// Hidden at first, at the cursors' own start points, on channel 1's axes.
void scope::initialize_cursor_and_mouse()
{
    wheel_refresh_timer = new QTimer(this);
    create_chart_cursors(ui->chart, selected_channel_graph(chart_state), waveform_readout_units(), wheel_refresh_timer);
}

channel_chart_controls scope::chart_controls()
{
    return {ui->chart, {ui->chart_vertical_zoom_button, ui->chart_horizontal_zoom_button, ui->chart_auto_zoom_button},
            &cursor_block};
}

void scope::set_zoom_mode(chart_range_mode mode)
{
    set_channel_chart_zoom_mode(chart_state, mode, chart_controls());
}

void scope::on_chart_vertical_zoom_button_clicked()
{
    set_zoom_mode(chart_range_value_axis);
}

void scope::on_chart_horizontal_zoom_button_clicked()
{
    set_zoom_mode(chart_range_key_axis);
}

void scope::on_chart_auto_zoom_button_clicked()
{
    set_zoom_mode(chart_range_automatic);
}

// A click on a graph selects it; the cursors follow its axes once the wheel settling time is over.
void scope::scope_chart_graph_select_slot(QCPAbstractPlottable *plottable, int, QMouseEvent *)
{
    select_clicked_channel_graph(chart_state, plottable, chart_controls());
}
