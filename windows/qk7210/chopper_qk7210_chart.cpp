// The chopper window's chart: its set-up with the "OSC" zero marker, the range label, the zoom
// modes and the chart's presses.

#include "chopper_qk7210.h"

#include "ui_Chopper_QK7210.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_window_frame.h"
#include "lock_in_chart_tools.h"

#include <QToolButton>

// The value axis spans the first blade's ± 200 Hz until the settings give the loaded blade's.
// The range label shows no state before the first entry.
void Chopper_QK7210::initialize_chart()
{
    chart_graph = set_up_lock_in_strip_chart(ui->Chart);
    ui->Chart->yAxis->setRange(-200, 200);
    set_tick_label_unit(ui->Chart->yAxis, QStringLiteral("Hz"));
    connect(ui->Chart, &QCustomPlot::mousePress, this, &Chopper_QK7210::chart_mouse_press_handle);
    show_range_overload(false);
}

void Chopper_QK7210::create_zero_marker_button()
{
    zero_marker_button = create_hidden_zero_marker(ui->Chart);
}

void Chopper_QK7210::show_range_overload(bool overload)
{
    lock_in_chart_tools().set_overload_label_visible(overload, ui->Chart_Range_Ovld_State_label);
}

void Chopper_QK7210::on_Vertical_Button_clicked()
{
    set_zoom_mode(false);
}

void Chopper_QK7210::on_Auto_Button_clicked()
{
    set_zoom_mode(true);
}

// Vertical: the range stays until the operator drags or zooms it, or a blade sets it. Automatic:
// the range follows the data from the next point, and the mouse does not move it.
void Chopper_QK7210::set_zoom_mode(bool automatic)
{
    chart_auto_range = automatic;
    set_strip_chart_zoom_mode(ui->Chart, ui->Vertical_Button, ui->Auto_Button, automatic);
}

// A press on the chart reaches the window as a left press at its centre.
void Chopper_QK7210::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}
