// The instrument PID window's four charts: set-up, the points of a sample, zoom modes, overload
// labels and the press on a chart.

#include "new_pid_control_window.h"

#include "ui_new_pid_control_window.h"

#include <QLabel>

namespace {

using side = pid_chart_pair::chart_side;

} // namespace

// Builds both channels' chart pairs from the form first, because the connections below need the
// charts that set-up creates. Then every chart of both pairs sends its mouse presses to
// pid_chart_mouse_press_handle.
void new_pid_control_window::setup_pid_charts()
{
    set_up_pid_chart_pairs(chart_pairs, *ui);
    for_each_pid_chart(chart_pairs, [this](const pid_chart_pair &pair, side which) {
        connect(pair.chart(which), &QCustomPlot::mousePress, this, &new_pid_control_window::pid_chart_mouse_press_handle);
    });
}

std::array<double, 2> &new_pid_control_window::chart_next_key()
{
    // A function-local static, so every window of the program shares these two counters, which are
    // zero at first use. Index 0 is channel 0 (PID 1).
    static std::array<double, 2> keys{};
    return keys;
}

void new_pid_control_window::reset_chart_keys()
{
    // Both counters go back to 0, for tests that need the keys to start afresh.
    chart_next_key() = {};
}

void new_pid_control_window::append_chart_point(int channel, const instrument_pid::loop_values &values)
{
    // channel indexes the pairs and the counters without a check, so it must be 0 or 1.
    chart_pairs[std::size_t(channel)].append(values.input, values.output, chart_next_key()[std::size_t(channel)]);
}

// Channel 1 input, channel 1 output, channel 2 input, channel 2 output; a label is told only of
// a change.
void new_pid_control_window::check_chart_ranges()
{
    // The label goes through the signal, which construction connects to
    // chart_range_overload_state_display.
    check_pid_chart_overloads(chart_pairs, [this](bool overload, QLabel *label) {
        emit Send_Chart_Range_Check_Display(overload, label);
    });
}

void new_pid_control_window::chart_range_overload_state_display(bool state, QLabel *label_obejct)
{
    lock_in_chart_tools().set_overload_label_visible(state, label_obejct);
}

// The vertical buttons call this with false (manual zoom) and the auto buttons with true.
void new_pid_control_window::set_chart_auto_range(int channel, side which, bool automatic)
{
    chart_pairs[std::size_t(channel)].set_auto_range(which, automatic);
}

void new_pid_control_window::on_vertical_button_channel_1_input_clicked()
{
    set_chart_auto_range(0, side::input, false);
}

void new_pid_control_window::on_vertical_button_channel_1_output_clicked()
{
    set_chart_auto_range(0, side::output, false);
}

void new_pid_control_window::on_vertical_button_channel_2_input_clicked()
{
    set_chart_auto_range(1, side::input, false);
}

void new_pid_control_window::on_vertical_button_channel_2_output_clicked()
{
    set_chart_auto_range(1, side::output, false);
}

void new_pid_control_window::on_auto_button_channel_1_input_clicked()
{
    set_chart_auto_range(0, side::input, true);
}

void new_pid_control_window::on_auto_button_channel_1_output_clicked()
{
    set_chart_auto_range(0, side::output, true);
}

void new_pid_control_window::on_auto_button_channel_2_input_clicked()
{
    set_chart_auto_range(1, side::input, true);
}

void new_pid_control_window::on_auto_button_channel_2_output_clicked()
{
    set_chart_auto_range(1, side::output, true);
}

void new_pid_control_window::pid_chart_mouse_press_handle(QMouseEvent *)
{
    // The event itself is ignored: the press goes to the window's centre whichever chart was
    // pressed.
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}
