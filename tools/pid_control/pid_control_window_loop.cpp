// The PC-side PID window's loop: the step on each ring entry handed over, the enable buttons,
// the sample period and the error read-outs.

#include "pid_control_window.h"

#include "ui_PID_Control_Window.h"

#include "instrument_types.h"
#include "lock_in_command_tools.h"
#include "panel_style_texts.h"
#include "typed_value_entry.h"

#include <QLabel>

#include <cmath>

using namespace pid_control;

namespace {

// The sample period entry is held between 0.1 and 86400, one day when the period is counted in
// seconds.
constexpr sample_interval_limits pid_sample_limits{0.1, 86400.0f};

} // namespace

void PID_Control_Window::run_pid_step_from_packet(int slot)
{
    // Commands from both channels collect in this one string, so they leave in a single
    // Send_Instrument_Command.
    QString command;
    // On calls the countdown skips, no channel runs, but the chart ranges are still checked and
    // the frequency query is still appended.
    if (step_countdown.keep_reading()) {
        bool ran = false;
        for (int channel = 0; channel < 2; ++channel) {
            if (channel_record(channel).output_enabled)
                ran = run_channel(channel, slot, command) || ran;
        }
        // At most one row is written per call, and only if a channel ran; a channel that skipped
        // contributes its stored last values.
        if (ran)
            record_file->add_row(
                pid_record_line(last_inputs[0], last_outputs[0], last_inputs[1], last_outputs[1]));
    }
    check_chart_ranges();
    if (is_60m_lock_in(instrument_type) || is_pxie_lock_in(instrument_type))
        command += QStringLiteral("FREQ?");
    // Nothing is emitted when no channel produced a command and the instrument type adds no query.
    if (!command.isEmpty())
        emit Send_Instrument_Command(command);
}

// A measured value that is no finite number skips the run; an output that is none is not sent.
bool PID_Control_Window::run_channel(int channel, int slot, QString &command)
{
    pid_channel_record &record = record_of(channel);
    const double x = read_input_value(slot, record.input_source);
    // A skipped run leaves last_inputs and last_outputs, the labels and the chart untouched for
    // this channel.
    if (!std::isfinite(x))
        return false;
    const double y = compute_pid_output(x, record);
    // Both last values are stored even when y is not finite, so the record row carries y as
    // computed.
    last_inputs[std::size_t(channel)] = x;
    last_outputs[std::size_t(channel)] = y;
    if (std::isfinite(y))
        command += build_output_command(fixed_value_text(y, 6), record.output_source) + QLatin1Char(';');
    QLabel *input_label = channel == 0 ? ui->input_value_channel_1 : ui->input_value_channel_2;
    QLabel *output_label = channel == 0 ? ui->output_value_channel_1 : ui->output_value_channel_2;
    input_label->setText(format_input_value(x, record.input_source));
    output_label->setText(format_output_value(y, record.output_source));
    chart_data_update(channel, x, y);
    pid_error_texts_send(channel);
    // The parameter display is told only of a finite output, and it receives the low byte of the
    // output source as the data type.
    if (std::isfinite(y))
        emit Send_Lockin_Parameters_Update_Display(y, uchar(record.output_source & 0xff));
    return true;
}

void PID_Control_Window::pid_error_texts_send(int channel)
{
    const error_texts texts = pid_error_texts(channel_record(channel));
    // The texts travel through a signal and reach the labels through pid_error_display when that
    // slot is connected.
    emit Send_PID_Error_Display(texts.delta, texts.current, texts.sigma, uchar(channel));
}

void PID_Control_Window::pid_error_display(QString pid_last_error, QString pid_current_error, QString pid_sigma_error,
                                           uchar pid_channel)
{
    // Any channel value other than 0 updates channel 2's labels.
    const bool first = pid_channel == 0;
    (first ? ui->last_error_value_1 : ui->last_error_value_2)->setText(pid_last_error);
    (first ? ui->current_error_value_1 : ui->current_error_value_2)->setText(pid_current_error);
    (first ? ui->sigma_error_value_1 : ui->sigma_error_value_2)->setText(pid_sigma_error);
}

void PID_Control_Window::toggle_channel(int channel)
{
    pid_channel_record &record = record_of(channel);
    // Both buttons of a channel call this, so either one flips the same state.
    record.output_enabled = !record.output_enabled;
    if (record.output_enabled) {
        // Turning on clears the earlier error terms so that the next run starts fresh. The mode
        // command is sent at once, apart from the text of the next step.
        clear_error_terms(record);
        emit Send_Instrument_Command(build_output_mode_command(record.output_source, instrument_type));
    }
    // The switch's look is updated in both directions, although only switching on sends a command.
    show_output_switch_state(channel, record.output_enabled);
}

void PID_Control_Window::show_output_switch_state(int channel, bool on)
{
    const bool first = channel == 0;
    (first ? ui->pid_switch_button_tab_channel_1_output : ui->pid_switch_button_tab_channel_2_output)
        ->setText(on ? QStringLiteral("DISABLE") : QStringLiteral("ENABLE"));
    (first ? ui->pid_switch_button_channel_1_output : ui->pid_switch_button_channel_2_output)
        ->setStyleSheet(switch_button_style(panel_switch::pid_loop, on));
    (first ? ui->pid_out_switch_Line : ui->pid_out_switch_Line_2)
        ->setStyleSheet(switch_line_style(panel_switch::pid_loop, on));
}

void PID_Control_Window::on_pid_switch_button_channel_1_output_clicked()
{
    toggle_channel(0);
}

void PID_Control_Window::on_pid_switch_button_tab_channel_1_output_clicked()
{
    toggle_channel(0);
}

void PID_Control_Window::on_pid_switch_button_channel_2_output_clicked()
{
    toggle_channel(1);
}

void PID_Control_Window::on_pid_switch_button_tab_channel_2_output_clicked()
{
    toggle_channel(1);
}

void PID_Control_Window::on_Sample_Rate_Value_editingFinished()
{
    // One entry updates both the shown period and the countdown, so the new step spacing applies
    // from the next call.
    take_sample_interval_entry(ui->Sample_Rate_Value, pid_sample_limits, sample_period, step_countdown);
}

QString PID_Control_Window::pid_record_line(double input_1, double output_1, double input_2, double output_2)
{
    return QStringList{general_value_text(input_1), general_value_text(output_1), general_value_text(input_2),
                       general_value_text(output_2)}
        .join(QLatin1Char(','));
}

void PID_Control_Window::on_SaveFile_Button_clicked()
{
    // The file header takes the sample period's text as shown in the field, not the stored value.
    record_file->toggle(ui->Sample_Rate_Value->text());
}

void PID_Control_Window::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    record_file->set_file_chooser(std::move(chooser));
}

void PID_Control_Window::set_record_failure_notice(record_file_control::failure_notice notice)
{
    record_file->set_failure_notice(std::move(notice));
}
