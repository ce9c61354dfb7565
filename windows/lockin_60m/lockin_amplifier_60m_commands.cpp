// The 60M window's parameter commands: each change the operator makes goes out as the setting and
// its read-back query. The window reads no reply; its panels follow the instrument's status
// reports. Nothing here changes a setting record.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_command_tools.h"
#include "lock_in_component_tools.h"
#include "lockin_60m_panel_rules.h"

#include <array>
#include <iterator>

namespace {

// Mnemonics of each sender, indexed by its code.
const char *const input_mnemonics[] = {"ISRC", "IGND", "INHZ", "ICPL", "GAIN", "OFSL", "OFLT", "SYNC", "SENS"};
// A reference code at or beyond the eleventh entry has no mnemonic and sends nothing.
const char *const reference_mnemonics[] = {"PHAS", "RSLP", "FMOD", "FREQ", "SWPT", "SLLM",
                                           "SULM", "SSLL", "SSLG", "STLM", "SWRM"};
// Entry 0 is the speed, the one output setting that send_output_command sends without a channel.
const char *const output_mnemonics[] = {"CSPE", "COUT", "CAUX", "COFP", "CEXP"};
const char *const sineout_mnemonics[] = {"SADD", "SWVT", "SLVL", "SVLL", "SVUL", "SVSL", "SVSG", "SVTM", "SVRM"};
// Each of these goes out with the demodulator's number as its channel text.
const char *const demodulator_mnemonics[] = {"DMOD", "HARM", "DARB", "DEQU"};

// The size is taken from the array itself, so adding a mnemonic to a table widens the range of
// codes that sender accepts without other changes.
template <std::size_t count>
const char *mnemonic_of(const char *const (&mnemonics)[count], int code)
{
    // The sign test runs first, so a negative code never reaches the unsigned cast. Example: the
    // output table has five entries, so code 4 gives "CEXP" and code 5 gives nullptr.
    return code >= 0 && std::size_t(code) < count ? mnemonics[code] : nullptr;
}

// Every integer field, whatever its width (qint16, qint32 or int), widens to qint64 and is written
// in plain decimal the same way.
QString number(qint64 value)
{
    return QString::number(value);
}

// A toggle asks for the opposite of what the panel shows.
QString opposite(qint64 shown)
{
    // Any non-zero shown value maps to "0", and only zero maps to "1". A shown 2, for example,
    // asks for "0".
    return number(shown != 0 ? 0 : 1);
}

} // namespace

// A null mnemonic from a code outside its table drops the change without a command. An empty text
// from setting_with_query is not emitted either.
void Lockin_Amplifier_60M::send_setting(const char *mnemonic, const QString &value, const QString &channel)
{
    if (!mnemonic)
        return;
    const QString command = setting_with_query(QLatin1String(mnemonic), value, channel);
    if (!command.isEmpty())
        emit Send_Instrument_Command(command);
}

// Input, reference and sine output settings carry no channel.
void Lockin_Amplifier_60M::send_input_command(const QString &value, int code)
{
    send_setting(mnemonic_of(input_mnemonics, code), value);
}

void Lockin_Amplifier_60M::send_reference_command(const QString &value, int code)
{
    send_setting(mnemonic_of(reference_mnemonics, code), value);
}

// The speed (code 0) is one setting for all channels.
void Lockin_Amplifier_60M::send_output_command(const QString &value, const QString &channel, int code)
{
    // Every other output code passes the channel text on. A source change for channel 1, for
    // example, goes out with channel "1".
    send_setting(mnemonic_of(output_mnemonics, code), value, code == output_speed_code ? QString() : channel);
}

void Lockin_Amplifier_60M::send_sineout_command(const QString &value, int code)
{
    send_setting(mnemonic_of(sineout_mnemonics, code), value);
}

void Lockin_Amplifier_60M::send_demodulator_command(const QString &value, const QString &demodulator, int code)
{
    send_setting(mnemonic_of(demodulator_mnemonics, code), value, demodulator);
}

// ---- Input --------------------------------------------------------------------------------------

void Lockin_Amplifier_60M::on_IntputSource_Combobox_Tab_currentIndexChanged(int index)
{
    // The list index is the value sent, so the order of a list's entries must match the
    // instrument's value codes.
    send_input_command(number(index), input_source_code);
}

void Lockin_Amplifier_60M::on_Diff_Swtich_clicked()
{
    // Uses the source mnemonic but sends the opposite of input_differential as last reported, not
    // a list index.
    send_input_command(opposite(input_parameters.input_differential), input_source_code);
}

void Lockin_Amplifier_60M::on_Grounding_ComBox_Tab_currentIndexChanged(int index)
{
    send_input_command(number(index), input_grounding_code);
}

void Lockin_Amplifier_60M::on_Ground_Float_Swtich_clicked()
{
    // Like the differential switch, this toggles from the reported input_grounding, under the
    // grounding mnemonic.
    send_input_command(opposite(input_parameters.input_grounding), input_grounding_code);
}

void Lockin_Amplifier_60M::on_Impedance_ComboBox_currentIndexChanged(int index)
{
    send_input_command(number(index), input_impedance_code);
}

// The tab list forwards to the panel list's handler, so both lists send the identical command; the
// twins below do the same.
void Lockin_Amplifier_60M::on_Impedance_Combox_Tab_currentIndexChanged(int index)
{
    on_Impedance_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_Coupling_ComboBox_currentIndexChanged(int index)
{
    send_input_command(number(index), input_coupling_code);
}

void Lockin_Amplifier_60M::on_Coupling_Combox_Tab_currentIndexChanged(int index)
{
    on_Coupling_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_Gain_ComboBox_currentIndexChanged(int index)
{
    send_input_command(number(index), gain_code);
}

void Lockin_Amplifier_60M::on_Gain_Combox_Tab_currentIndexChanged(int index)
{
    on_Gain_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_Filter_ComboBox_currentIndexChanged(int index)
{
    send_input_command(number(index), filter_slope_code);
}

void Lockin_Amplifier_60M::on_Filter_Combox_Tab_currentIndexChanged(int index)
{
    on_Filter_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_TimeConstant_ComboBox_currentIndexChanged(int index)
{
    send_input_command(number(index), time_constant_code);
}

void Lockin_Amplifier_60M::on_Time_Combox_Tab_currentIndexChanged(int index)
{
    on_TimeConstant_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_Sync_ComboBox_currentIndexChanged(int index)
{
    send_input_command(number(index), sync_code);
}

void Lockin_Amplifier_60M::on_Sync_Combox_Tab_currentIndexChanged(int index)
{
    on_Sync_ComboBox_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_Sensitivity_ComboBox_currentIndexChanged(int index)
{
    // Only sends the setting. input_parameters.sensitivity_index and the chart's range change when
    // apply_sensitivity_index runs.
    send_input_command(number(index), sensitivity_code);
}

void Lockin_Amplifier_60M::on_Sensitivity_Combox_Tab_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

// ---- Reference and frequency sweep ---------------------------------------------------------------

void Lockin_Amplifier_60M::on_ReferenceSource_Combox_currentIndexChanged(int index)
{
    send_reference_command(number(index), reference_source_code);
}

void Lockin_Amplifier_60M::on_ReferenceSource_Combox_Tab_currentIndexChanged(int index)
{
    on_ReferenceSource_Combox_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_TriggerMode_Combox_currentIndexChanged(int index)
{
    send_reference_command(number(index), trigger_mode_code);
}

void Lockin_Amplifier_60M::on_TriggerMode_Combox_Tab_currentIndexChanged(int index)
{
    on_TriggerMode_Combox_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_Sweep_Type_Combox_SubWidget_currentIndexChanged(int index)
{
    send_reference_command(number(index), sweep_type_code);
}

void Lockin_Amplifier_60M::on_Sweep_Type_Combox_Tab_currentIndexChanged(int index)
{
    on_Sweep_Type_Combox_SubWidget_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_SweepRunMode_Combox_SubWidget_currentIndexChanged(int index)
{
    send_reference_command(number(index), sweep_run_mode_code);
}

void Lockin_Amplifier_60M::on_SweepRunMode_Combox_Tab_currentIndexChanged(int index)
{
    on_SweepRunMode_Combox_SubWidget_currentIndexChanged(index);
}

// ---- Channel outputs ----------------------------------------------------------------------------

void Lockin_Amplifier_60M::on_Output_Speed_Combox_Tab_currentIndexChanged(int index)
{
    // The empty channel is moot, since send_output_command drops the channel for the speed code
    // anyway.
    send_output_command(number(index), QString(), output_speed_code);
}

void Lockin_Amplifier_60M::on_Output_Speed_Combox_SubWidget_currentIndexChanged(int index)
{
    on_Output_Speed_Combox_Tab_currentIndexChanged(index);
}

void Lockin_Amplifier_60M::on_Output_Source_Combox_Tab_currentIndexChanged(int index)
{
    // The source goes to the channel currently chosen in channel_out_parameters, written as its
    // number.
    send_output_command(number(index), number(channel_out_parameters.output_channel), output_source_code);
}

void Lockin_Amplifier_60M::on_Output_Source_Combox_SubWidget_currentIndexChanged(int index)
{
    on_Output_Source_Combox_Tab_currentIndexChanged(index);
}

// ---- Sine output --------------------------------------------------------------------------------

void Lockin_Amplifier_60M::on_AddMode_Button_clicked()
{
    send_sineout_command(opposite(sineout_parameters.sineout_add_mode), add_mode_code);
    // sineout_add_mode itself is left as it was, so a second click before it changes asks for the
    // same value again.
    sineout_parameters.sineout_add_mode_pending = true;
}

void Lockin_Amplifier_60M::on_AddMode_Combox_Tab_currentIndexChanged(int index)
{
    send_sineout_command(number(index), add_mode_code);
    // The list index is sent as the add mode value, and the same pending flag is raised as for the
    // button.
    sineout_parameters.sineout_add_mode_pending = true;
}

// On: switches the output off. Off: switches it on in the mode the diagram's two lists show.
void Lockin_Amplifier_60M::on_Sineout_Switch_Button_clicked()
{
    const qint32 code = lockin_60m::sineout_switch_code(sineout_parameters.sineout_type,
                                                        ui->SineoutMode_Combox->currentIndex(),
                                                        ui->SweepVoltage_Type_Combox_SubWidget->currentIndex());
    // The switch, the mode list and both sweep type lists all send under the one type mnemonic.
    send_sineout_command(number(code), sineout_type_code);
}

void Lockin_Amplifier_60M::on_SineoutMode_Combox_currentIndexChanged(int index)
{
    // The code combines the mode list with the sweep voltage list, so the mode list alone cannot
    // choose between linear and log.
    send_sineout_command(
        number(lockin_60m::sineout_mode_code(index, ui->SweepVoltage_Type_Combox_SubWidget->currentIndex())),
        sineout_type_code);
}

// "Linear" and "Log" are the sweeps 2 and 3; choosing one while the output is off switches it on.
void Lockin_Amplifier_60M::on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int index)
{
    // Example: index 1 (Log) plus sineout_linear_sweep gives 3.
    send_sineout_command(number(index + lockin_60m::sineout_linear_sweep), sineout_type_code);
}

void Lockin_Amplifier_60M::on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int index)
{
    // The tab list's index goes out unshifted, so its entries must follow the type codes
    // themselves.
    send_sineout_command(number(index), sineout_type_code);
}

void Lockin_Amplifier_60M::on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int index)
{
    send_sineout_command(number(index), sineout_run_mode_code);
}

void Lockin_Amplifier_60M::on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int index)
{
    on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(index);
}

// ---- Demodulators -------------------------------------------------------------------------------

// Another demodulator: both lists show it, its panels show its settings, and the instrument is
// asked for its stored mode.
void Lockin_Amplifier_60M::choose_demodulator(int index, QComboBox *twin)
{
    // An index outside 0..lockin_60m_demodulators-1, such as the -1 a cleared list reports,
    // changes nothing.
    if (index < 0 || index >= lockin_60m_demodulators)
        return;
    // The channel is stored before show_demodulator runs, because that method reads the chosen
    // demodulator from this record.
    demodulator_parameters.demodulator_channel = index;
    set_combobox_index_silently(index, twin);
    show_demodulator();
    // Example: demodulator 2 with stored mode 1 sends value "1" on channel "2".
    send_demodulator_command(number(demodulator_parameters.demodulator_mode[std::size_t(index)]), number(index),
                             demodulator_mode_code);
}

void Lockin_Amplifier_60M::on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    choose_demodulator(index, ui->Demodulator_Channel_Combox_Tab);
}

void Lockin_Amplifier_60M::on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int index)
{
    choose_demodulator(index, ui->Demodulator_Channel_Combox_SubWidget);
}

// The stored mode follows the instrument's report.
void Lockin_Amplifier_60M::on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int index)
{
    // demodulator_mode is not changed here; the send goes to the demodulator chosen now.
    send_demodulator_command(number(index), number(demodulator_parameters.demodulator_channel), demodulator_mode_code);
}

void Lockin_Amplifier_60M::on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int index)
{
    on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(index);
}

// ---- Sampling -----------------------------------------------------------------------------------

void Lockin_Amplifier_60M::on_trigger_mode_combobox_tab_currentIndexChanged(int index)
{
    // TRIG has no table, so its mnemonic is written out here; it has no channel and no code check.
    send_setting("TRIG", number(index));
}
