/*
 * Gives the shared converter chart window its behaviour by handing each slot to a helper. Overload
 * display goes to lock_in_chart_tools, chart presses go to lock_in_windows_auxiliary_tools, and
 * every cursor event goes to cursor_block. create_chart_cursors is the only place here that
 * connects the chart's size and mouse signals and the wheel timer to those slots.
 */
#include "converter_chart_window.h"

#include "kelvara_chart.h"
#include "lock_in_chart_tools.h"
#include "lock_in_windows_auxiliary_tools.h"

#include <QTimer>

// Builds no cursors; a subclass calls create_chart_cursors once its chart and graph exist.
converter_chart_window::converter_chart_window(QWidget *parent)
    : QWidget(parent)
{
}

void converter_chart_window::create_chart_cursors(kelvara_chart *chart, const QCPGraph *graph,
                                                  const chart_readout_units &units, QTimer *wheel_timer)
{
    // Start points come from a default chart_cursor_set, not from the chart's current axis ranges.
    cursor_block.create(chart, this, {graph->keyAxis(), graph->valueAxis()}, chart_cursor_set().data_positions, units,
                        wheel_timer);
    using w = converter_chart_window;
    // The size signal is kelvara_chart's own, while the four mouse signals are QCustomPlot's.
    connect(chart, &kelvara_chart::chart_window_size_send, this, &w::cursor_position_flush_event_slot);
    connect(chart, &QCustomPlot::mousePress, this, &w::chart_mouse_press_event_slot);
    connect(chart, &QCustomPlot::mouseRelease, this, &w::chart_mouse_release_event_slot);
    connect(chart, &QCustomPlot::mouseMove, this, &w::chart_mouse_move_event_slot);
    connect(chart, &QCustomPlot::mouseWheel, this, &w::chart_mouse_wheel_event_slot);
    // With this window as context object, Qt drops the lambda's connection when the window is
    // destroyed.
    connect(wheel_timer, &QTimer::timeout, this, [this] { cursor_block.refresh_values(); });
}

void converter_chart_window::chart_range_overload_display_slot(bool state, QLabel *label_text)
{
    lock_in_chart_tools().set_overload_label_visible(state, label_text);
}

void converter_chart_window::chart_mouse_press_handle_slot(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

void converter_chart_window::cursor_position_flush_event_slot(QSize)
{
    cursor_block.follow_resize();
}

void converter_chart_window::chart_mouse_press_event_slot()
{
    cursor_block.chart_pressed();
}

void converter_chart_window::chart_mouse_release_event_slot()
{
    cursor_block.chart_released();
}

void converter_chart_window::chart_mouse_move_event_slot()
{
    cursor_block.chart_moved();
}

void converter_chart_window::chart_mouse_wheel_event_slot()
{
    cursor_block.wheel_turned();
}

void converter_chart_window::on_cursor_type_value_combobox_currentIndexChanged(int index)
{
    // The combo index reaches the block unchanged, so the combo's item order must match set_type's
    // numbering.
    cursor_block.set_type(index);
}

void converter_chart_window::on_cursor_line_combobox_currentIndexChanged(int index)
{
    // The combo's item order must likewise match set_link's numbering.
    cursor_block.set_link(index);
}
