// The scope window's cursors and zoom: two time cursors and two voltage cursors over the chart
// with their read-out box (the shared chart_cursor_block, in volts, seconds and hertz), read
// through the selected graph's axes, and the three zoom buttons.

#include "scope.h"

#include "ui_scope.h"

#include "kelvara_chart.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "unit_format.h"

#include <QTimer>

namespace {

const chart_readout_units waveform_readout_units{format_voltage_text, format_time_text, format_frequency_text};

} // namespace

// Hidden at first, at the cursors' own start points, on channel 1's axes.
void scope::initialize_cursor_and_mouse()
{
    wheel_refresh_timer = new QTimer(this);
    QCustomPlot *chart = ui->chart;
    const QCPGraph *graph = chart_state.graphs[0];
    cursor_block.create(chart, this, {graph->keyAxis(), graph->valueAxis()}, chart_cursor_set().data_positions,
                        waveform_readout_units, wheel_refresh_timer);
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

void scope::cursor_position_flush_event_slot(QSize)
{
}

void scope::chart_mouse_press_event_slot()
{
}

void scope::chart_mouse_release_event_slot()
{
}

void scope::chart_mouse_move_event_slot()
{
}

void scope::chart_mouse_wheel_event_slot()
{
}

void scope::on_chart_vertical_zoom_button_clicked()
{
}

void scope::on_chart_horizontal_zoom_button_clicked()
{
}

void scope::on_chart_auto_zoom_button_clicked()
{
}

void scope::on_cursor_type_value_combobox_currentIndexChanged(int)
{
}

void scope::on_cursor_line_combobox_currentIndexChanged(int)
{
}

void scope::scope_chart_graph_select_slot(QCPAbstractPlottable *, int, QMouseEvent *)
{
}
