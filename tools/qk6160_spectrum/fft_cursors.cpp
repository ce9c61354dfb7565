// The QK6160 spectrum window's cursors: two frequency cursors and two level cursors over the
// chart with their read-out box (the shared chart_cursor_block, in dBm, hertz and seconds), read
// through the selected graph's axes.

#include "fft.h"

#include "ui_fft.h"

#include "kelvara_chart.h"
#include "lock_in_windows_auxiliary_tools.h"

#include <QTimer>

// Hidden at first, at the cursors' own start points, on the selected graph's axes.
void fft::connect_chart_events()
{
    wheel_timer = new QTimer(this);
    QCustomPlot *chart = ui->chart;
    const QCPGraph *graph = selected_channel_graph(chart_state);
    cursor_block.create(chart, this, {graph->keyAxis(), graph->valueAxis()}, chart_cursor_set().data_positions,
                        spectrum_readout_units(), wheel_timer);
    connect(ui->chart, &kelvara_chart::chart_window_size_send, this, &fft::cursor_position_flush_event_slot);
    connect(chart, &QCustomPlot::mousePress, this, &fft::chart_mouse_press_event_slot);
    connect(chart, &QCustomPlot::mouseRelease, this, &fft::chart_mouse_release_event_slot);
    connect(chart, &QCustomPlot::mouseMove, this, &fft::chart_mouse_move_event_slot);
    connect(chart, &QCustomPlot::mouseWheel, this, &fft::chart_mouse_wheel_event_slot);
    connect(wheel_timer, &QTimer::timeout, this, [this] { cursor_block.refresh_values(); });
}

void fft::chart_mouse_press_handle_slot(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

// On every chart resize the cursors go back to their values.
void fft::cursor_position_flush_event_slot(QSize)
{
    cursor_block.follow_resize();
}

// While the chart is dragged the cursors keep their pixels and show the values under them; a
// wheel zoom is followed once its steps have stopped.
void fft::chart_mouse_press_event_slot()
{
    cursor_block.chart_pressed();
}

void fft::chart_mouse_release_event_slot()
{
    cursor_block.chart_released();
}

void fft::chart_mouse_move_event_slot()
{
    cursor_block.chart_moved();
}

void fft::chart_mouse_wheel_event_slot()
{
    cursor_block.wheel_turned();
}

void fft::on_cursor_type_value_combobox_currentIndexChanged(int index)
{
    cursor_block.set_type(index);
}

void fft::on_cursor_line_combobox_currentIndexChanged(int index)
{
    cursor_block.set_link(index);
}
