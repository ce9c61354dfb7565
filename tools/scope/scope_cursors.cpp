// The scope window's cursors and zoom: two time cursors and two voltage cursors over the chart
// with their read-out box (the shared chart_cursor_block, in volts, seconds and hertz), read
// through the selected graph's axes, and the three zoom buttons.

#include "scope.h"

#include "ui_scope.h"

#include "kelvara_chart.h"
#include "lock_in_windows_auxiliary_tools.h"

#include <QTimer>

// Hidden at first, at the cursors' own start points, on channel 1's axes.
void scope::initialize_cursor_and_mouse()
{
    wheel_refresh_timer = new QTimer(this);
    QCustomPlot *chart = ui->chart;
    const QCPGraph *graph = selected_channel_graph(chart_state);
    cursor_block.create(chart, this, {graph->keyAxis(), graph->valueAxis()}, chart_cursor_set().data_positions,
                        waveform_readout_units(), wheel_refresh_timer);
    using w = scope;
    connect(ui->chart, &kelvara_chart::chart_window_size_send, this, &w::cursor_position_flush_event_slot);
    connect(chart, &QCustomPlot::mousePress, this, &w::chart_mouse_press_event_slot);
    connect(chart, &QCustomPlot::mouseRelease, this, &w::chart_mouse_release_event_slot);
    connect(chart, &QCustomPlot::mouseMove, this, &w::chart_mouse_move_event_slot);
    connect(chart, &QCustomPlot::mouseWheel, this, &w::chart_mouse_wheel_event_slot);
    connect(wheel_refresh_timer, &QTimer::timeout, this, [this] { cursor_block.refresh_values(); });
}

void scope::chart_mouse_press_handle_slot(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

// On every chart resize the cursors go back to their values.
void scope::cursor_position_flush_event_slot(QSize)
{
    cursor_block.follow_resize();
}

// While the chart is dragged the cursors keep their pixels and show the values under them; a
// wheel zoom is followed once its steps have stopped.
void scope::chart_mouse_press_event_slot()
{
    cursor_block.chart_pressed();
}

void scope::chart_mouse_release_event_slot()
{
    cursor_block.chart_released();
}

void scope::chart_mouse_move_event_slot()
{
    cursor_block.chart_moved();
}

void scope::chart_mouse_wheel_event_slot()
{
    cursor_block.wheel_turned();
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

void scope::on_cursor_type_value_combobox_currentIndexChanged(int index)
{
    cursor_block.set_type(index);
}

void scope::on_cursor_line_combobox_currentIndexChanged(int index)
{
    cursor_block.set_link(index);
}

// A click on a graph selects it; the cursors follow its axes once the wheel settling time is over.
void scope::scope_chart_graph_select_slot(QCPAbstractPlottable *plottable, int, QMouseEvent *)
{
    select_clicked_channel_graph(chart_state, plottable, chart_controls());
}
