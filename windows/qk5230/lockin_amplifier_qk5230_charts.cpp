// The QK5230 window's chart: its set-up, the chart class and zoom choices, the wave display
// switch, the value range that follows the sensitivity and the range hint.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_chart_tools.h"
#include "lock_in_windows_auxiliary_tools.h"

#include <QToolButton>

namespace {

const QCPRange first_value_range(-100, 100);

} // namespace

void Lockin_amplifier_qk5230::setup_chart()
{
    chart_graph = set_up_lock_in_strip_chart(ui->Chart);
    chart_graph->valueAxis()->setRange(first_value_range);
    connect(ui->Chart, &QCustomPlot::mousePress, this, &Lockin_amplifier_qk5230::chart_mouse_press_handle);
}

// The new quantity's range and unit apply at once, and its stored readings show.
void Lockin_amplifier_qk5230::on_Chart_Display_Class_currentIndexChanged(int index)
{
    chart_quantity = index;
    apply_chart_axis_class(qk5230::chart_class_axis(index, quint32(prime_amplifier_parameters.sensitivity),
                                                    quint32(prime_amplifier_parameters.input_source)),
                           chart_graph->valueAxis());
    show_chart_class_history(chart_series, index, chart_graph);
}

void Lockin_amplifier_qk5230::set_chart_range_by_sensitivity(qint32 sensitivity, qint32 input_source)
{
    apply_chart_axis_class(qk5230::sensitivity_axis(quint32(sensitivity), quint32(input_source)),
                           chart_graph->valueAxis());
}

// A new sensitivity or input source re-ranges R, X and Y while one of them is charted.
void Lockin_amplifier_qk5230::refresh_chart_value_range()
{
    if (qk5230::chart_class_follows_sensitivity(chart_quantity))
        set_chart_range_by_sensitivity(prime_amplifier_parameters.sensitivity, prime_amplifier_parameters.input_source);
}

void Lockin_amplifier_qk5230::on_Vertical_Button_clicked()
{
    set_zoom_mode(false);
}

void Lockin_amplifier_qk5230::on_Auto_Button_clicked()
{
    set_zoom_mode(true);
}

// Vertical: the operator drags and zooms the value axis. Automatic: the range follows the data
// from the next point, and the mouse does not move it.
void Lockin_amplifier_qk5230::set_zoom_mode(bool automatic)
{
    chart_auto_range = automatic;
    set_strip_chart_zoom_mode(ui->Chart, ui->Vertical_Button, ui->Auto_Button, automatic);
}

// A press on the chart reaches the window as a left press at its centre.
void Lockin_amplifier_qk5230::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

// The wave display switch shows or hides the display area, the zero marker and the record
// button. A recording goes on while the display is off but receives no rows.
void Lockin_amplifier_qk5230::toggle_wave_display()
{
    chart_display_on = !chart_display_on;
    show_wave_display({ui->SaveFile_Button, ui->Separate, ui->Display_Option, zero_marker_button, ui->Output_Wave_Button},
                      chart_display_on);
}

void Lockin_amplifier_qk5230::on_Output_Wave_Button_clicked()
{
    toggle_wave_display();
}

void Lockin_amplifier_qk5230::chart_range_overload_state_display(bool state)
{
    lock_in_chart_tools().set_overload_label_visible(state, ui->Chart_Range_Ovld_State_label);
}
