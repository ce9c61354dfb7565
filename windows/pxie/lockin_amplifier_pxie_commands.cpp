// The PXIe window's command senders: every operator change becomes a setting and its read-back
// query, for the one channel or fanned out to the hub's selected channel (every channel with
// All). Each query enters the pending list with its code, channel and index; the frequency and
// auto-phase commands bring a delayed follow-up query.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "lock_in_command_tools.h"
#include "pxie_number_texts.h"
#include "timing_profile.h"

#include <QTimer>

using pxie::reply_code;

void Lockin_Amplifier_PXIE::send_setting(int code, const QString &value, const pxie::command_target &target)
{
    // An unknown code (empty mnemonic) or a value that is_command_value_allowed rejects sends
    // nothing and adds nothing to the pending list.
    const QString mnemonic = pxie::reply_mnemonic(code);
    if (mnemonic.isEmpty() || !is_command_value_allowed(value))
        return;
    // The pending entry is keyed by mnemonic and query argument, and it carries the code, channel
    // and index so that the read-back answer can be routed to the right record. It is added before
    // the command is emitted.
    pending_replies.add(mnemonic, pxie::query_argument(target), {code, target.channel, target.index});
    emit instrument_command_send(pxie::setting_text(mnemonic, target, value));
}

void Lockin_Amplifier_PXIE::send_query(int code, const pxie::command_target &target)
{
    const QString mnemonic = pxie::reply_mnemonic(code);
    if (mnemonic.isEmpty())
        return;
    // The query uses the same argument as the pending key, so the answer matches the entry added
    // here. The command text is the mnemonic, "?", then the argument.
    const QString argument = pxie::query_argument(target);
    pending_replies.add(mnemonic, argument, {code, target.channel, target.index});
    emit instrument_command_send(mnemonic + QLatin1Char('?') + argument);
}

void Lockin_Amplifier_PXIE::send_to_channels(int code, const QString &value, int index)
{
    // Every channel that command_channels yields for the current mode and selection gets the same
    // value and index, each with its own pending entry.
    for (int channel : pxie::command_channels(multi_channel, selected_channel))
        send_setting(code, value, {channel, index});
}

// ---- Input and low-pass filter -----------------------------------------------------------------

void Lockin_Amplifier_PXIE::send_input_source(int source)
{
    send_to_channels(int(reply_code::input_source), pxie::integer_text(source));
}

void Lockin_Amplifier_PXIE::on_Diff_Swtich_clicked()
{
    // The switch toggles the selected record's state: a differential record sends source 0, any
    // other record sends source 1.
    send_input_source(tables.input_settings[size_t(selected_record())].differential ? 0 : 1);
}

void Lockin_Amplifier_PXIE::on_InputMode_ComboBox_currentIndexChanged(int index)
{
    // A non-zero mode index sends pxie::current_input_source. Mode 0 keeps the differential state:
    // a differential record sends 1, any other record sends 0.
    if (index != 0)
        send_input_source(pxie::current_input_source);
    else
        send_input_source(tables.input_settings[size_t(selected_record())].differential ? 1 : 0);
}

void Lockin_Amplifier_PXIE::on_IntputSource_Combobox_Tab_currentIndexChanged(int index)
{
    // The tab's index is the source number itself.
    send_input_source(index);
}

void Lockin_Amplifier_PXIE::on_Coupling_ComboBox_currentIndexChanged(int index)
{
    send_to_channels(int(reply_code::coupling), pxie::integer_text(index));
}

void Lockin_Amplifier_PXIE::on_Coupling_Combox_Tab_currentIndexChanged(int index)
{
    // Each tab box forwards to its diagram twin, so both boxes send the same command.
    on_Coupling_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_PXIE::on_Range_ComboBox_currentIndexChanged(int index)
{
    send_to_channels(int(reply_code::input_range), pxie::integer_text(index));
}

void Lockin_Amplifier_PXIE::on_Range_Combox_Tab_currentIndexChanged(int index)
{
    on_Range_ComboBox_currentIndexChanged(index);
}

// Range A and its tab twin send the same range code as the main range box.
void Lockin_Amplifier_PXIE::on_Range_A_ComboBox_currentIndexChanged(int index)
{
    on_Range_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_PXIE::on_Range_A_Combox_Tab_currentIndexChanged(int index)
{
    on_Range_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_PXIE::on_Filter_ComboBox_currentIndexChanged(int index)
{
    send_to_channels(int(reply_code::filter_slope), pxie::integer_text(index));
}

void Lockin_Amplifier_PXIE::on_Filter_Combox_Tab_currentIndexChanged(int index)
{
    on_Filter_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_PXIE::on_Sync_ComboBox_currentIndexChanged(int index)
{
    send_to_channels(int(reply_code::sync), pxie::integer_text(index));
}

void Lockin_Amplifier_PXIE::on_Sync_Combox_Tab_currentIndexChanged(int index)
{
    on_Sync_ComboBox_currentIndexChanged(index);
}

// "OVLD?" per hub channel; its answer comes with the data, so nothing is pending.
void Lockin_Amplifier_PXIE::query_overload()
{
    // Passing true fans the query out over the hub's channels even in single-channel mode. No
    // pending entry is added.
    for (int channel : pxie::command_channels(true, selected_channel))
        emit instrument_command_send(QStringLiteral("OVLD?") + pxie::integer_text(channel));
}

// ---- Reference ---------------------------------------------------------------------------------

void Lockin_Amplifier_PXIE::on_ReferenceSource_Combox_currentIndexChanged(int index)
{
    send_to_channels(int(reply_code::reference_source), pxie::integer_text(index));
}

void Lockin_Amplifier_PXIE::on_ReferenceSource_Combox_Tab_currentIndexChanged(int index)
{
    on_ReferenceSource_Combox_currentIndexChanged(index);
}

void Lockin_Amplifier_PXIE::on_TriggerMode_Combox_currentIndexChanged(int index)
{
    send_to_channels(int(reply_code::trigger_mode), pxie::integer_text(index));
}

void Lockin_Amplifier_PXIE::on_TriggerMode_Combox_Tab_currentIndexChanged(int index)
{
    on_TriggerMode_Combox_currentIndexChanged(index);
}

void Lockin_Amplifier_PXIE::send_phase(int index, const QString &degrees)
{
    // Phase codes run consecutively from reply_code::phase. The index chooses both the code and
    // the record slot. An index outside 0 to phase_code_count - 1 sends nothing.
    if (index >= 0 && index < pxie::phase_code_count)
        send_to_channels(int(reply_code::phase) + index, degrees, index);
}

// "SYNC?" for the same channel 100 ms after each frequency command.
void Lockin_Amplifier_PXIE::send_frequency(const QString &hertz)
{
    for (int channel : pxie::command_channels(multi_channel, selected_channel)) {
        // An index of -1 marks the frequency as having no sub-index.
        send_setting(int(reply_code::frequency), hertz, {channel, -1});
        // The lambda captures the channel by value, so each delayed query asks its own channel.
        // The delay comes from the active timing profile. Because the timer has this window as its
        // context, it does not fire once the window is destroyed.
        QTimer::singleShot(timing_profile::active().windows.sync_query_delay_ms, this,
                           [this, channel] { send_query(int(reply_code::sync), {channel, -1}); });
    }
}

// "APHS" n (1 .. 8) at once, "PHAS?" of phase n - 1 a second later, per channel.
void Lockin_Amplifier_PXIE::send_auto_phase(int button)
{
    // Buttons outside 1 to phase_code_count send nothing.
    if (button < 1 || button > pxie::phase_code_count)
        return;
    for (int channel : pxie::command_channels(multi_channel, selected_channel)) {
        // Only hub channels above 0 get a "channel," prefix. For example, channel 3 with button 2
        // sends "APHS3,2", and channel 0 sends "APHS2". The command itself has no pending entry;
        // only the delayed query does.
        const QString prefix = channel > 0 ? pxie::integer_text(channel) + QLatin1Char(',') : QString();
        emit instrument_command_send(QStringLiteral("APHS") + prefix + pxie::integer_text(button));
        // Button n reads back phase index n - 1. For example, button 1 queries reply_code::phase +
        // 0.
        const int index = button - 1;
        QTimer::singleShot(timing_profile::active().windows.phase_query_delay_ms, this, [this, channel, index] {
            send_query(int(reply_code::phase) + index, {channel, index});
        });
    }
}

void Lockin_Amplifier_PXIE::connect_auto_phase_buttons()
{
    for (QToolButton *button : auto_phase_buttons())
        connect(button, &QToolButton::clicked, this, &Lockin_Amplifier_PXIE::auto_phase_button_clicked);
}

// The diagram's button and the tool page's twin of each phase, base phase first.
std::array<QToolButton *, 16> Lockin_Amplifier_PXIE::auto_phase_buttons() const
{
    // The buttons come in pairs: even slots hold the diagram's button and odd slots the tool
    // page's twin, for the base phase and then phases 1 to 7.
    return {{ui->auto_phase_button, ui->auto_phase_button_tab, ui->auto_phase_button_1, ui->auto_phase_button_tab_1,
             ui->auto_phase_button_2, ui->auto_phase_button_tab_2, ui->auto_phase_button_3,
             ui->auto_phase_button_tab_3, ui->auto_phase_button_4, ui->auto_phase_button_tab_4,
             ui->auto_phase_button_5, ui->auto_phase_button_tab_5, ui->auto_phase_button_6,
             ui->auto_phase_button_tab_6, ui->auto_phase_button_7, ui->auto_phase_button_tab_7}};
}

void Lockin_Amplifier_PXIE::auto_phase_button_clicked()
{
    const auto buttons = auto_phase_buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (sender() == buttons[i]) {
            // Each pair maps to one phase number. For example, slot 5 (auto_phase_button_tab_2)
            // gives 5 / 2 + 1 = 3, so it sends APHS 3 and later queries phase index 2.
            send_auto_phase(int(i / 2) + 1);
            return;
        }
    }
}

// "*PLL?" per hub channel; its answer comes with the data, so nothing is pending.
void Lockin_Amplifier_PXIE::query_pll()
{
    for (int channel : pxie::command_channels(true, selected_channel))
        emit instrument_command_send(QStringLiteral("*PLL?") + pxie::integer_text(channel));
}

// The hub's own reference: no channel, no fan-out.
void Lockin_Amplifier_PXIE::on_hub_reference_source_tab_currentIndexChanged(int index)
{
    // The empty target carries no channel or index, so the command and its read-back address the
    // hub itself.
    send_setting(int(reply_code::hub_reference_source), pxie::integer_text(index), {});
}

void Lockin_Amplifier_PXIE::send_hub_frequency(const QString &hertz)
{
    send_setting(int(reply_code::hub_frequency), hertz, {});
}

// ---- Sine output, channel outputs, demodulators ----------------------------------------------

void Lockin_Amplifier_PXIE::on_Sineout_Switch_Button_clicked()
{
    const bool on = tables.sineout_settings[size_t(selected_record())].sine_on;
    // Toggles against the selected record's stored state: if the record says on, "off" is sent,
    // and the reverse.
    send_to_channels(int(reply_code::sine_on), pxie::flag_text(!on));
}

void Lockin_Amplifier_PXIE::on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int index)
{
    send_to_channels(int(reply_code::sine_on), pxie::integer_text(index));
}

int Lockin_Amplifier_PXIE::shown_output_index() const
{
    const int output = tables.channel_out_settings[size_t(selected_record())].output_channel;
    // An output channel outside the list ending at pxie::last_output_channel falls back to index
    // 0.
    return pxie::is_in_list(output, pxie::last_output_channel) ? output : 0;
}

int Lockin_Amplifier_PXIE::shown_demodulator_index() const
{
    const int demodulator = tables.demodulator_settings[size_t(selected_record())].demodulator_channel;
    return pxie::is_in_list(demodulator, pxie::last_demodulator_channel) ? demodulator : 0;
}

void Lockin_Amplifier_PXIE::on_Output_Source_Combox_SubWidget_currentIndexChanged(int index)
{
    // The command's index is the output shown for the selected record, so the new source goes to
    // that output on every target channel.
    send_to_channels(int(reply_code::output_source), pxie::integer_text(index), shown_output_index());
}

void Lockin_Amplifier_PXIE::on_Output_Source_Combox_Tab_currentIndexChanged(int index)
{
    on_Output_Source_Combox_SubWidget_currentIndexChanged(index);
}

void Lockin_Amplifier_PXIE::on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int index)
{
    // The demodulator index comes from the selected record the same way. An unlisted demodulator
    // falls back to 0.
    send_to_channels(int(reply_code::demodulator_mode), pxie::integer_text(index), shown_demodulator_index());
}

void Lockin_Amplifier_PXIE::on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int index)
{
    on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(index);
}
