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

QCPGraph *scope::selected_graph() const
{
    const int index = chart_state.selected_graph;
    return index >= 0 && index < chart_state.graphs.size() ? chart_state.graphs[index] : nullptr;
}

void scope::select_graph(QCPGraph *graph)
{
    lock_in_chart_tools tools;
    chart_state.selected_graph = tools.select_chart_graph(graph, chart_state.graphs, ui->chart);
    tools.set_chart_zoom_buttons(chart_state.range_mode, graph, ui->chart, zoom_buttons());
    cursor_block.set_axes({graph->keyAxis(), graph->valueAxis()});
}

// Vertical and horizontal: the mouse drags and zooms the selected graph's value or key axis.
// Automatic: every drawn block fits the axes.
void scope::set_zoom_mode(chart_range_mode mode)
{
    chart_state.range_mode = mode;
    lock_in_chart_tools().set_chart_zoom_buttons(mode, selected_graph(), ui->chart, zoom_buttons());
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
    auto *graph = qobject_cast<QCPGraph *>(plottable);
    if (!graph || !chart_state.graphs.contains(graph))
        return;
    select_graph(graph);
    cursor_block.wheel_turned();
    lock_in_chart_tools().replot_chart_queued(ui->chart);
}
