// The 60M window's chart: its set-up, one point per sampled record over the history of every
// chart class, the class and zoom choices, the value range that follows the confirmed
// sensitivity, the sample interval and the chart's on/off switch.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "typed_value_entry.h"

#include <QToolButton>

void Lockin_Amplifier_60M::setup_chart()
{
    chart_graph = set_up_lock_in_strip_chart(ui->Chart);
    connect(ui->Chart, &QCustomPlot::mousePress, this, &Lockin_Amplifier_60M::chart_mouse_press_handle);
}

// The graph shows the last 1000 keys; at key 1e7 the graph and the histories start again from 0.
void Lockin_Amplifier_60M::add_chart_point(const lockin_60m_numeric_values &values, int chart_class)
{
    add_strip_chart_reading(chart_series, values, chart_class, chart_auto_range, chart_graph);
}

// The class's range and unit apply at once, its history is drawn with the next replot.
void Lockin_Amplifier_60M::on_Chart_Display_Class_currentIndexChanged(int index)
{
    chart_display_class = index;
    set_value_axis_for_class(index, input_parameters.sensitivity_index);
    reload_chart_from_history(index);
}

void Lockin_Amplifier_60M::set_value_axis_for_class(int chart_class, int sensitivity_index)
{
    apply_chart_axis_class(lockin_60m::chart_class_axis(chart_class, sensitivity_index), chart_graph->valueAxis());
}

void Lockin_Amplifier_60M::reload_chart_from_history(int chart_class)
{
    show_chart_class_history(chart_series, chart_class, chart_graph);
}

void Lockin_Amplifier_60M::set_value_range_for_sensitivity(int index)
{
    apply_chart_axis_class(lockin_60m::sensitivity_axis(index), chart_graph->valueAxis());
}

// θ, X noise, the frequency and the AUX inputs keep their axes. An index beyond the list is not
// kept as the setting (it would be saved and sent); R, X and Y then show ±1 V.
void Lockin_Amplifier_60M::apply_sensitivity_index(int index)
{
    if (lockin_60m::is_sensitivity_index(index)) {
        input_parameters.sensitivity_index = index;
        set_combobox_index_silently(index, ui->Sensitivity_ComboBox);
        set_combobox_index_silently(index, ui->Sensitivity_Combox_Tab);
    }
    if (lockin_60m::chart_class_follows_sensitivity(chart_display_class))
        set_value_range_for_sensitivity(index);
}

void Lockin_Amplifier_60M::on_Vertical_Button_clicked()
{
    set_zoom_mode(false);
}

void Lockin_Amplifier_60M::on_Auto_Button_clicked()
{
    set_zoom_mode(true);
}

// Vertical: the operator drags and zooms the value axis. Automatic: the range follows the data
// from the next point and the mouse moves nothing.
void Lockin_Amplifier_60M::set_zoom_mode(bool automatic)
{
    chart_auto_range = automatic;
    set_strip_chart_zoom_mode(ui->Chart, ui->Vertical_Button, ui->Auto_Button, automatic);
}

// A press on the chart reaches the window as a left press at its centre.
void Lockin_Amplifier_60M::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

// Off: no points, rows or numeric refreshes, and the record button is disabled; a running record
// stays open and goes on when the chart is on again.
void Lockin_Amplifier_60M::toggle_chart_display()
{
    chart_running = !chart_running;
    show_wave_display({ui->SaveFile_Button, ui->Separate, ui->Display_Option, chart_marker_button, ui->Output_Wave_Button},
                      chart_running);
}

void Lockin_Amplifier_60M::on_Output_Wave_Button_clicked()
{
    toggle_chart_display();
}

// Return only takes the focus away; the focus loss finishes the editing again and takes the text.
// A text that is no finite number, or below 1 ms, keeps every record.
void Lockin_Amplifier_60M::on_Sample_Rate_Value_editingFinished()
{
    take_sample_interval_entry(ui->Sample_Rate_Value, lockin_60m::sample_limits, sample_setting, chart_samples);
}
