// The Oscilloscope window's cursors and zoom modes: two time cursors (vertical lines) and two
// voltage cursors (horizontal lines) over the chart with their read-out box (the shared
// chart_cursor_block, in volts, seconds and hertz), and the three zoom buttons.

#include "oscilloscope.h"

#include "ui_Oscilloscope.h"

#include "kelvara_chart.h"

#include <QTimer>

// Hidden at first, at their start points from the key axis range of the set-up.
void Oscilloscope::create_cursors()
{
    auto *chart = ui->TopChart;
    cursor_block.create(chart, this, chart_axes(), oscilloscope::cursor_start_points(chart->xAxis->range()),
                        waveform_readout_units(), wheel_timer);
    using w = Oscilloscope;
    connect(chart, &kelvara_chart::chart_window_size_send, this, &w::update_cursor_display);
    connect(chart, &QCustomPlot::mousePress, this, &w::chart_mouseprress);
    connect(chart, &QCustomPlot::mousePress, this, &w::chart_mouse_press_handle);
    connect(chart, &QCustomPlot::mouseRelease, this, &w::chart_mouserelease);
    connect(chart, &QCustomPlot::mouseMove, this, &w::chart_mousemove);
    connect(chart, &QCustomPlot::mouseWheel, this, &w::chart_mousewheel);
    connect(wheel_timer, &QTimer::timeout, this, &w::update_cursor_all_coordpostion);
}

chart_axis_pair Oscilloscope::chart_axes() const
{
    return {ui->TopChart->xAxis, ui->TopChart->yAxis};
}

void Oscilloscope::on_Cursor_Type_Value_currentIndexChanged(int index)
{
    cursor_block.set_type(index);
}

void Oscilloscope::on_Cursor_Line_Value_currentIndexChanged(int index)
{
    cursor_block.set_link(index);
}

void Oscilloscope::update_cursor_display(QSize)
{
    cursor_block.follow_resize();
}

void Oscilloscope::update_cursor_all_coordpostion()
{
    cursor_block.refresh_values();
}

void Oscilloscope::chart_mouseprress()
{
    cursor_block.chart_pressed();
}

void Oscilloscope::chart_mouserelease()
{
    cursor_block.chart_released();
}

void Oscilloscope::chart_mousemove()
{
    cursor_block.chart_moved();
}

void Oscilloscope::chart_mousewheel()
{
    cursor_block.wheel_turned();
}

void Oscilloscope::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

// Vertical and horizontal: the mouse drags and zooms that axis. Automatic: every drawn block sets
// both ranges and the mouse moves nothing.
void Oscilloscope::set_zoom_mode(chart_range_mode mode)
{
    lock_in_chart_tools().set_chart_zoom_buttons(mode, graph, ui->TopChart,
                                                 {ui->Vertical_Button, ui->Horizontal_Button, ui->Auto_Button});
    auto_range = mode == chart_range_automatic;
}

void Oscilloscope::on_Vertical_Button_clicked()
{
    set_zoom_mode(chart_range_value_axis);
}

void Oscilloscope::on_Horizontal_Button_clicked()
{
    set_zoom_mode(chart_range_key_axis);
}

void Oscilloscope::on_Auto_Button_clicked()
{
    set_zoom_mode(chart_range_automatic);
}
