// The PC-side PID window's four charts: set-up, a point per channel run, zoom modes, overload
// labels.

#include "pid_control_window.h"

#include "ui_PID_Control_Window.h"

#include "lock_in_chart_tools.h"

#include <QIcon>
#include <QLabel>
#include <QShowEvent>

namespace {

using side = pid_chart_pair::chart_side;

} // namespace

// Channel 1's manual zoom buttons show the "on" picture; channel 2's keep the form's.
void PID_Control_Window::charts_init()
{
    // The chart pairs are filled from the form's plots here; this must come before the loop below,
    // which walks those pairs to connect their charts.
    set_up_pid_chart_pairs(chart_pairs, *ui);
    const QIcon vertical_on(QStringLiteral(":/Chart/Icon/Chart_Icon/vertical_Zoom_On.png"));
    ui->vertical_button_channel_1_input->setIcon(vertical_on);
    ui->vertical_button_channel_1_output->setIcon(vertical_on);
    // Every chart the helper visits sends its presses to the same handler, whichever channel or
    // side it belongs to.
    for_each_pid_chart(chart_pairs, [this](const pid_chart_pair &pair, side which) {
        connect(pair.chart(which), &QCustomPlot::mousePress, this, &PID_Control_Window::chart_mouse_press_handle);
    });
}

void PID_Control_Window::chart_data_update(int channel, double x, double y)
{
    // `channel` must be 0 or 1, since it indexes both arrays directly; the pair takes the
    // channel's key counter along with the new point.
    chart_pairs[channel].append(x, y, key_counters[channel]);
}

// Channel 1 input, channel 1 output, channel 2 input, channel 2 output; a label is told only of
// a change.
void PID_Control_Window::check_chart_ranges()
{
    // The state goes out as a signal rather than being applied here, so the label change runs in
    // whatever slot the signal is connected to. This runs on every sample call, including calls in
    // which no channel ran.
    check_pid_chart_overloads(chart_pairs, [this](bool overload, QLabel *label) {
        emit Send_Chart_Range_Check_Display(overload, label);
    });
}

void PID_Control_Window::chart_range_overload_state_display(bool state, QLabel *label_obejct)
{
    // A temporary helper shows the label when `state` is true and hides it otherwise.
    lock_in_chart_tools().set_overload_label_visible(state, label_obejct);
}

void PID_Control_Window::set_chart_auto_range(int channel, side which, bool automatic)
{
    // Only the named chart of the named channel changes mode; the other three charts keep theirs.
    chart_pairs[channel].set_auto_range(which, automatic);
}

void PID_Control_Window::on_vertical_button_channel_1_input_clicked()
{
    // The vertical buttons turn automatic range off for their chart, and the auto buttons below
    // turn it back on.
    set_chart_auto_range(0, side::input, false);
}

void PID_Control_Window::on_vertical_button_channel_1_output_clicked()
{
    set_chart_auto_range(0, side::output, false);
}

void PID_Control_Window::on_vertical_button_channel_2_input_clicked()
{
    set_chart_auto_range(1, side::input, false);
}

void PID_Control_Window::on_vertical_button_channel_2_output_clicked()
{
    set_chart_auto_range(1, side::output, false);
}

void PID_Control_Window::on_auto_button_channel_1_input_clicked()
{
    set_chart_auto_range(0, side::input, true);
}

void PID_Control_Window::on_auto_button_channel_1_output_clicked()
{
    set_chart_auto_range(0, side::output, true);
}

void PID_Control_Window::on_auto_button_channel_2_input_clicked()
{
    set_chart_auto_range(1, side::input, true);
}

void PID_Control_Window::on_auto_button_channel_2_output_clicked()
{
    set_chart_auto_range(1, side::output, true);
}

void PID_Control_Window::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

void PID_Control_Window::showEvent(QShowEvent *event)
{
    // The base handler runs first. The replot is queued, so it takes place after the show has been
    // handled, and only channel 1's input chart gets one.
    QWidget::showEvent(event);
    lock_in_chart_tools().replot_chart_queued(ui->chart_pid_channel_1_input);
}
