// The QK5140 window's chart: its set-up, the rolling window of kept readings, the chart class
// and zoom choices, the wave display switch and the value range that follows the sensitivity.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"
#include "lock_in_windows_auxiliary_tools.h"

#include <QToolButton>

void lockin_amplifier_QK5140::setup_chart()
{
    chart_graph = set_up_lock_in_strip_chart(ui->Chart);
    connect(ui->Chart, &QCustomPlot::mousePress, this, &lockin_amplifier_QK5140::chart_mouse_press_handle);
}

// The graph shows the last 1000 keys; at key 1e7 it starts again empty from key 0.
void lockin_amplifier_QK5140::append_chart_point(const qk5140::reading &reading)
{
    const chart_point point = chart_series.append(reading.values, chart_display_class);
    if (point.restart)
        chart_graph->data()->clear();
    lock_in_chart_tools tools;
    if (point.value)
        tools.append_chart_strip_point(point.key, *point.value, chart_graph);
    if (auto_zoom) {
        if (const std::optional<QCPRange> range = chart_series.auto_zoom_range(chart_display_class))
            chart_graph->valueAxis()->setRange(*range);
    }
    tools.replot_chart_queued(ui->Chart);
}

// The new quantity's range and unit apply at once; its stored readings show with the next point.
void lockin_amplifier_QK5140::on_Chart_Display_Class_currentIndexChanged(int index)
{
    chart_display_class = index;
    chart_class_range_display(index);
    chart_series_display(index);
}

void lockin_amplifier_QK5140::chart_class_range_display(int chart_class)
{
    apply_chart_axis(qk5140::chart_class_axis(chart_class, quint32(prime_amplifier_parameters.sensitivity),
                                              quint32(prime_amplifier_parameters.input_source)));
}

void lockin_amplifier_QK5140::chart_series_display(int chart_class)
{
    if (chart_class < 0 || chart_class >= chart_series.class_count())
        return;
    chart_graph->setData(chart_series.keys(), chart_series.values(chart_class), true);
}

void lockin_amplifier_QK5140::apply_chart_axis(const chart_axis_class &axis)
{
    QCPAxis *value_axis = chart_graph->valueAxis();
    if (axis.unit)
        set_tick_label_unit(value_axis, *axis.unit);
    if (axis.range)
        value_axis->setRange(*axis.range);
}

// The noise class takes its range from the sensitivity only when it is chosen; θ, frequency
// and the auxiliary inputs keep their fixed ranges.
void lockin_amplifier_QK5140::refresh_chart_value_range()
{
    if (qk5140::chart_class_follows_sensitivity(chart_display_class))
        apply_chart_axis(qk5140::sensitivity_axis(quint32(prime_amplifier_parameters.sensitivity),
                                                  quint32(prime_amplifier_parameters.input_source)));
}

void lockin_amplifier_QK5140::on_Vertical_Button_clicked()
{
    set_zoom_mode(false);
}

void lockin_amplifier_QK5140::on_Auto_Button_clicked()
{
    set_zoom_mode(true);
}

// Vertical: the range stays until the operator drags or zooms it, or a class or sensitivity
// sets it. Automatic: the range follows the data from the next point, and the mouse does not
// move it.
void lockin_amplifier_QK5140::set_zoom_mode(bool automatic)
{
    auto_zoom = automatic;
    set_strip_chart_zoom_mode(ui->Chart, ui->Vertical_Button, ui->Auto_Button, automatic);
}

// A press on the chart reaches the window as a left press at its centre.
void lockin_amplifier_QK5140::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

// The wave display switch shows or hides the display area, the zero marker and the record
// button. A recording goes on while the display is off but receives no lines.
void lockin_amplifier_QK5140::toggle_wave_display()
{
    wave_display_on = !wave_display_on;
    show_wave_display({ui->SaveFile_Button, ui->Separate, ui->Display_Option, zero_marker_button, ui->Output_Wave_Button},
                      wave_display_on);
}

void lockin_amplifier_QK5140::on_Output_Wave_Button_clicked()
{
    toggle_wave_display();
}
