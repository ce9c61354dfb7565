// The 60M window follows the instrument through the status record of its data frames: a setting
// is taken into the panel on its third report that differs from what the panel shows, and shown
// through the panel setters without sending anything. The sweeper and the PID window push the
// values they set themselves through the same setters.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lockin_60m_setting_limits.h"
#include "lock_in_parameter_codes.h"
#include "status_report_filter.h"

#include <QComboBox>

#include <cmath>

namespace {

using namespace lockin_60m;

// Room in the counter keys for the three demodulators' own counters of one setting.
constexpr int counters_per_option = 4;

// One count per setting (per demodulator where it has its own) for the whole program: another
// window of the same run goes on from where the last one stopped. GUI thread.
status_report_filter &status_counters()
{
    // A function-local static, so it is built on the first call and then shared by every
    // Lockin_Amplifier_60M object; only reset_status_counters clears it.
    static status_report_filter counters(agreeing_report::keeps_count);
    return counters;
}

int flag(quint8 byte)
{
    // Any nonzero byte counts as on, so a reported 2 or 255 compares as 1 against a two-item list,
    // just as a reported 1 does.
    return byte != 0 ? 1 : 0;
}

// An amplitude is compared as the product the panel holds, in single precision.
bool product_differs(float number, float factor, float volts)
{
    // The multiplication is done in float, so a shown 250 with a factor of 0.001 is passed on as
    // the rounded 0.25f product rather than a double.
    return report_differs(number * factor, volts);
}

// Turns a list length into the limits that admit its item indexes, so integer-style settings and
// pushed list codes can be range-checked like any other value.
constexpr setting_limits list_of(int items)
{
    return list_items_limits(items);
}

} // namespace

// Because the counters are shared, this clears the counts of every open 60M window, not only this
// one's.
void Lockin_Amplifier_60M::reset_status_counters()
{
    status_counters().reset();
}

// A fresh step is built on each call and holds no state of its own: it borrows the shared counters
// and carries a callback that emits Send_Display_Change_State with the report's integer, real
// value, channel and option code cast back to the display enum.
status_report_step Lockin_Amplifier_60M::status_step()
{
    return {status_counters(), counters_per_option, [this](const status_report &report) {
                emit Send_Display_Change_State(report.integer, report.real, report.channel,
                                               display_changeparameters_60m_enum(report.option));
            }};
}

// Forwards a difference the caller has already decided, for settings whose comparison does not fit
// the integer, list or real forms.
void Lockin_Amplifier_60M::count_status_report(const status_report &report, bool differs)
{
    status_step().count(report, differs);
}

void Lockin_Amplifier_60M::report_integer(status_report report, qint64 shown, const setting_limits &limits,
                                          bool also_differs)
{
    status_step().integer(report, shown, limits, also_differs);
}

// The views are handed on so that a list showing another item than the kept one can count as a
// difference.
void Lockin_Amplifier_60M::report_list(status_report report, qint64 kept, int items,
                                       std::initializer_list<const QComboBox *> views)
{
    status_step().list(report, kept, items, views);
}

void Lockin_Amplifier_60M::report_real(const status_report &report, const setting_limits &limits, bool differs)
{
    status_step().real(report, limits, differs);
}

// A frequency outside the window's limits is dropped before counting, so it neither counts as a
// difference nor as agreement.
void Lockin_Amplifier_60M::report_frequency(status_report report, double number, double factor)
{
    if (!limits::frequency.admits(report.real))
        return;
    // The shown number is in its own unit and the report is in hertz, so dividing by the unit's
    // factor brings both to one unit before comparing them as six-decimal text. For example, a
    // shown 1.5 with factor 1000 and a reported 1500.0000004 Hz both give "1.500000", so they
    // agree.
    const bool differs = QString::number(number, 'f', 6) != QString::number(report.real / factor, 'f', 6);
    // Agreeing reports are counted too, with differs false, so the step sees them as well as the
    // differing ones.
    count_status_report(report, differs);
}

// The diagram's "Fix"/"Sweep" and "Linear"/"Log" lists show the kept output type as its layout
// sets them.
bool Lockin_Amplifier_60M::sineout_lists_stray() const
{
    // Checks every list that the kept output type decides, returning true at the first one that
    // shows something else.
    const qint32 type = sineout_parameters.sineout_type;
    if (status_report_filter::lists_stray_from(type, {ui->SweepSineout_Type_Combox_Tab}))
        return true;
    // A fixed output must show the first "Fix"/"Sweep" item.
    if (type == sineout_fixed)
        return status_report_filter::lists_stray_from(0, {ui->SineoutMode_Combox});
    // A sweep must show the second "Fix"/"Sweep" item, and its "Linear"/"Log" list must show the
    // type's offset from sineout_linear_sweep.
    if (type == sineout_linear_sweep || type == sineout_log_sweep)
        return status_report_filter::lists_stray_from(1, {ui->SineoutMode_Combox})
               || status_report_filter::lists_stray_from(type - sineout_linear_sweep,
                                                         {ui->SweepVoltage_Type_Combox_SubWidget});
    // Any other type, such as off, is judged on the tab's type list alone.
    return false;
}

void Lockin_Amplifier_60M::report_arbitrary_frequency(double hertz, int demodulator)
{
    // Guards the array indexing below, for status frames and for values the sweeper or PID window
    // push through this method.
    if (!is_demodulator(demodulator))
        return;
    const auto d = std::size_t(demodulator);
    lockin_60m_demodulator_parameters &p = demodulator_parameters;
    // The demodulator goes in as the channel and as the counter slot, so each demodulator's
    // arbitrary frequency counts apart from the others.
    report_frequency({change_arbitrary_frequency, 0, hertz, short(demodulator), demodulator,
                      &p.arbitrary_frequency_pending[d]},
                     p.arbitrary_frequency[d], p.arbitrary_frequency_unit[d]);
}

// The settings in the order the instrument's status is always read, channels and demodulators
// one after the other within each setting.
void Lockin_Amplifier_60M::apply_instrument_status(const lockin_60m_status_record &status)
{
    // References, not copies, so each comparison below sees the panel's current values.
    lockin_60m_input_parameters &in = input_parameters;
    lockin_60m_reference_parameters &ref = reference_parameters;
    lockin_60m_sineout_parameters &sine = sineout_parameters;
    lockin_60m_channel_out_parameters &out = channel_out_parameters;
    lockin_60m_demodulator_parameters &dem = demodulator_parameters;
    namespace n = list_size;

    // A list that shows another item than the kept setting (a choice the instrument refused, or
    // two views that disagree) counts as differing until a confirmed value sets its views.
    report_list({change_input_source, status.input_source}, in.input_source, n::input_source,
                {ui->IntputSource_Combobox_Tab});
    // flag folds the raw byte to 0 or 1 before it meets the two-way list's range.
    report_list({change_input_grounding, flag(status.input_grounding)}, in.input_grounding, n::two_way,
                {ui->Grounding_ComBox_Tab});
    report_list({change_input_impedance, flag(status.input_impedance)}, in.input_impedance, n::two_way,
                {ui->Impedance_ComboBox, ui->Impedance_Combox_Tab});
    report_list({change_input_coupling, flag(status.input_coupling)}, in.input_coupling, n::two_way,
                {ui->Coupling_ComboBox, ui->Coupling_Combox_Tab});
    report_list({change_gain, status.gain}, in.gain, n::gain, {ui->Gain_ComboBox, ui->Gain_Combox_Tab});
    report_list({change_filter_slope, status.filter_slope}, in.filter_slope, n::filter_slope,
                {ui->Filter_ComboBox, ui->Filter_Combox_Tab});
    report_list({change_time_constant, status.time_constant}, in.time_constant, n::time_constant,
                {ui->TimeConstant_ComboBox, ui->Time_Combox_Tab});
    // The report is compared with sync_display, while the confirmed choice is stored in
    // sync_filter by apply_confirmed_sync.
    report_list({change_sync, flag(status.sync)}, in.sync_display, n::two_way, {ui->Sync_ComboBox, ui->Sync_Combox_Tab});
    report_list({change_sensitivity, status.sensitivity}, in.sensitivity_index, n::sensitivity,
                {ui->Sensitivity_ComboBox, ui->Sensitivity_Combox_Tab});

    // Phase is a single float compared through report_differs, not through the six-decimal text
    // used for frequencies.
    report_real({change_phase, 0, double(status.phase), 0, 0, &ref.phase_pending}, limits::phase,
                report_differs(ref.phase, status.phase));
    // The four reference frequencies go through report_frequency, so they are compared in the unit
    // the panel shows.
    report_frequency({change_internal_frequency, 0, status.frequency, 0, 0, &ref.internal_frequency_pending},
                     ref.internal_frequency, ref.internal_frequency_unit);
    report_frequency({change_start_frequency, 0, status.start_frequency, 0, 0, &ref.start_frequency_pending},
                     ref.start_frequency, ref.start_frequency_unit);
    report_frequency({change_stop_frequency, 0, status.stop_frequency, 0, 0, &ref.stop_frequency_pending},
                     ref.stop_frequency, ref.stop_frequency_unit);
    report_frequency({change_step_frequency, 0, status.step_frequency, 0, 0, &ref.step_frequency_pending},
                     ref.step_frequency, ref.step_frequency_unit);
    report_real({change_step_percent, 0, double(status.step_percent), 0, 0, &ref.step_percent_pending},
                limits::step_percent, report_differs(ref.step_percent, double(status.step_percent)));
    report_integer({change_step_time, status.step_time, 0.0, 0, 0, &ref.step_time_pending}, ref.step_time,
                   limits::step_time);
    report_list({change_reference_source, status.reference_source}, ref.reference_source, n::reference_source,
                {ui->ReferenceSource_Combox, ui->ReferenceSource_Combox_Tab});
    report_list({change_sweep_type, status.sweep_type}, ref.sweep_type, n::sweep_type,
                {ui->Sweep_Type_Combox_SubWidget, ui->Sweep_Type_Combox_Tab});
    report_list({change_trigger_mode, status.trigger_mode}, ref.trigger_mode, n::two_way,
                {ui->TriggerMode_Combox, ui->TriggerMode_Combox_Tab});
    report_list({change_sweep_run_mode, status.sweep_run_mode}, ref.sweep_run_mode, n::run_mode,
                {ui->SweepRunMode_Combox_SubWidget, ui->SweepRunMode_Combox_Tab});

    // Unlike the other lists, the add mode carries a pending flag of its own to the step.
    report_list({change_sineout_add_mode, flag(status.sineout_add_mode), 0.0, 0, 0, &sine.sineout_add_mode_pending},
                sine.sineout_add_mode, n::two_way, {ui->AddMode_Combox_Tab});
    // Amplitudes are compared as the shown number times its unit factor against the reported
    // volts.
    report_real({change_fix_sineout, 0, double(status.fix_sineout), 0, 0, &sine.fix_sineout_pending},
                limits::sine_amplitude, product_differs(sine.fix_sineout, sine.fix_sineout_unit, status.fix_sineout));
    report_real({change_start_sineout, 0, double(status.start_sineout), 0, 0, &sine.start_sineout_pending},
                limits::sine_amplitude,
                product_differs(sine.start_sineout, sine.start_sineout_unit, status.start_sineout));
    report_real({change_stop_sineout, 0, double(status.stop_sineout), 0, 0, &sine.stop_sineout_pending},
                limits::sine_amplitude, product_differs(sine.stop_sineout, sine.stop_sineout_unit, status.stop_sineout));
    report_real({change_step_sineout, 0, double(status.step_sineout), 0, 0, &sine.step_sineout_pending},
                limits::sine_amplitude, product_differs(sine.step_sineout, sine.step_sineout_unit, status.step_sineout));
    report_real({change_sineout_step_percent, 0, double(status.sineout_step_percent), 0, 0,
                 &sine.sineout_step_percent_pending},
                limits::step_percent, report_differs(sine.sineout_step_percent, status.sineout_step_percent));
    report_integer({change_sineout_step_time, status.sineout_step_time, 0.0, 0, 0, &sine.sineout_step_time_pending},
                   sine.sineout_step_time, limits::step_time);
    // The type is counted as an integer bounded by its list length; sineout_lists_stray is passed
    // as an extra difference, so lists left in the wrong layout count as differing even when the
    // number agrees.
    report_integer({change_sineout_type, status.sineout_type}, sine.sineout_type, list_of(n::sineout_type),
                   sineout_lists_stray());
    report_list({change_sineout_run_mode, status.sineout_run_mode}, sine.sineout_run_mode, n::run_mode,
                {ui->SweepSineoutRunMode_Combox_SubWidget, ui->SweepSineoutRunMode_Combox_Tab});

    // The four channels share one counter per setting; the lists show the shown channel's source.
    for (std::size_t c = 0; c < lockin_60m_output_channels; ++c) {
        // Only the channel on display is checked against the source lists; lists_when_shown gets
        // this flag together with the views.
        const bool shown = int(c) == out.output_channel;
        report_list({change_output_source, status.output_source[c], 0.0, short(c)}, out.output_source[c],
                    n::output_source,
                    status_report_filter::lists_when_shown(
                        shown, {ui->Output_Source_Combox_SubWidget, ui->Output_Source_Combox_Tab}));
    }
    // AUX outputs are compared as products like the amplitudes; offsets are compared directly;
    // expand is an integer.
    for (std::size_t c = 0; c < lockin_60m_output_channels; ++c)
        report_real({change_auxout, 0, double(status.auxout[c]), short(c), 0, &out.auxout_pending[c]}, limits::auxout,
                    product_differs(out.auxout[c], out.auxout_unit[c], status.auxout[c]));
    for (std::size_t c = 0; c < lockin_60m_output_channels; ++c)
        report_real({change_offset, 0, double(status.offset[c]), short(c), 0, &out.offset_pending[c]}, limits::offset,
                    report_differs(out.offset[c], status.offset[c]));
    for (std::size_t c = 0; c < lockin_60m_output_channels; ++c)
        report_integer({change_expand, status.expand[c], 0.0, short(c), 0, &out.expand_pending[c]}, out.expand[c],
                       limits::expand);
    report_list({change_output_speed, flag(status.output_speed_mode)}, out.output_speed_mode, n::two_way,
                {ui->Output_Speed_Combox_SubWidget, ui->Output_Speed_Combox_Tab});

    // The demodulators share the mode's counter; every other setting counts per demodulator.
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d) {
        // Only the demodulator on display is checked against the mode lists.
        const bool shown = int(d) == dem.demodulator_channel;
        report_list({change_demodulator_mode, status.demodulator_mode[d], 0.0, short(d)}, dem.demodulator_mode[d],
                    n::demodulator_mode,
                    status_report_filter::lists_when_shown(
                        shown, {ui->Demodulator_Mode_Combox_SubWidget, ui->Demodulator_Mode_Combox_Tab}));
    }
    // Passing int(d) as the counter slot keeps each demodulator's harmonic count apart.
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d)
        report_integer({change_harmonic, status.harmonic[d], 0.0, short(d), int(d), &dem.harmonic_pending[d]},
                       dem.harmonic[d], limits::demodulator_integer);
    // Shares report_arbitrary_frequency with pushed values, which checks the index and the
    // frequency limits.
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d)
        report_arbitrary_frequency(status.arbitrary_frequency[d], int(d));
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d)
        report_integer({change_equation_a, status.equation_a[d], 0.0, short(d), int(d), &dem.equation_a_pending[d]},
                       dem.equation_a[d], limits::demodulator_integer);
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d)
        report_integer({change_equation_b, status.equation_b[d], 0.0, short(d), int(d), &dem.equation_b_pending[d]},
                       dem.equation_b[d], limits::demodulator_integer);
    // Equation frequencies use the same six-decimal text comparison in their shown unit as the
    // reference frequencies.
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d)
        report_frequency({change_equation_f1, 0, status.equation_f1[d], short(d), int(d), &dem.equation_f1_pending[d]},
                         dem.equation_f1[d], dem.equation_f1_unit[d]);
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d)
        report_frequency({change_equation_f2, 0, status.equation_f2[d], short(d), int(d), &dem.equation_f2_pending[d]},
                         dem.equation_f2[d], dem.equation_f2_unit[d]);

    // The trigger sample mode has a single view on the tab.
    report_list({change_trigger_sample_mode, status.trigger_sample_mode}, trigger_parameters.trigger_sample_mode,
                n::trigger_sample_mode, {ui->trigger_mode_combobox_tab});
}

// Shows the choice first and then records it as the confirmed one, so a later save or status pass
// keeps it.
void Lockin_Amplifier_60M::apply_confirmed_sync(int on)
{
    apply_sync(on);
    input_parameters.sync_filter = quint8(on);
}

// A confirmed setting, shown without sending anything. Output channels come in the low byte of
// the channel; a channel or demodulator the panel does not have changes nothing.
void Lockin_Amplifier_60M::dynamic_flush_display(int integer_parameter, double double_parameter,
                                                 short channel_parameter, display_changeparameters_60m_enum option)
{
    const int integer = integer_parameter;
    // Any nonzero integer becomes 1 for the two-way settings below.
    const int on = integer != 0 ? 1 : 0;
    const double real = double_parameter;
    // Only the low byte is kept, so a channel_parameter of 0x0102 gives channel 2, and -1 gives
    // 255.
    const int channel = quint8(channel_parameter);
    // The demodulator keeps the full short, so -1 stays -1 rather than wrapping to 255.
    const int demodulator = channel_parameter;
    switch (option) {
    case change_input_source: apply_input_source(integer); break;
    case change_input_grounding: apply_grounding(on); break;
    case change_input_impedance: apply_input_impedance(on); break;
    case change_input_coupling: apply_input_coupling(on); break;
    case change_gain: apply_gain(integer); break;
    // The three filter settings are also passed on to the sweeper as a double with its parameter
    // code, so both windows show the confirmed value.
    case change_filter_slope:
        apply_filter_slope(integer);
        emit Send_Sweeper_Parameters_Update_Display(double(integer), parameter_filter_slope);
        break;
    case change_time_constant:
        apply_time_constant(integer);
        emit Send_Sweeper_Parameters_Update_Display(double(integer), parameter_time_constant);
        break;
    case change_sync:
        apply_confirmed_sync(on);
        emit Send_Sweeper_Parameters_Update_Display(double(integer), parameter_sync_filter);
        break;
    case change_sensitivity: apply_sensitivity_index(integer); break;
    case change_reference_source: apply_reference_source(integer); break;
    case change_phase: apply_phase(float(real)); break;
    case change_internal_frequency: apply_internal_frequency(real); break;
    case change_start_frequency: apply_start_frequency(real); break;
    case change_stop_frequency: apply_stop_frequency(real); break;
    case change_step_frequency: apply_step_frequency(real); break;
    case change_step_percent: apply_step_percent(real); break;
    case change_step_time: apply_step_time(integer); break;
    // The sweep type setter takes a 16-bit value, so the integer is narrowed here.
    case change_sweep_type: apply_sweep_type(qint16(integer)); break;
    case change_trigger_mode: apply_trigger_mode(integer); break;
    case change_sweep_run_mode: apply_sweep_run_mode(integer); break;
    case change_sineout_add_mode: apply_sineout_add_mode(on); break;
    case change_fix_sineout: apply_fix_sineout(float(real)); break;
    case change_start_sineout: apply_start_sineout(float(real)); break;
    case change_stop_sineout: apply_stop_sineout(float(real)); break;
    case change_step_sineout: apply_step_sineout(float(real)); break;
    case change_sineout_step_percent: apply_sineout_step_percent(float(real)); break;
    case change_sineout_step_time: apply_sineout_step_time(integer); break;
    case change_sineout_type: apply_sineout_type(integer); break;
    case change_sineout_run_mode: apply_sineout_run_mode(integer); break;
    case change_auxout: apply_auxout(float(real), channel); break;
    case change_offset: apply_offset(float(real), channel); break;
    case change_expand: apply_expand(integer, channel); break;
    case change_output_speed: apply_output_speed(on); break;
    case change_output_source: apply_output_source(integer, channel); break;
    case change_harmonic: apply_harmonic(integer, demodulator); break;
    case change_arbitrary_frequency: apply_arbitrary_frequency(real, demodulator); break;
    case change_equation_a: apply_equation_a(integer, demodulator); break;
    case change_equation_b: apply_equation_b(integer, demodulator); break;
    case change_equation_f1: apply_equation_f1(real, demodulator); break;
    case change_equation_f2: apply_equation_f2(real, demodulator); break;
    case change_demodulator_mode: apply_demodulator_mode(integer, demodulator); break;
    case change_trigger_sample_mode: apply_trigger_sample_mode(integer); break;
    // change_none is ignored; there is no default, so any other code outside the listed cases also
    // changes nothing.
    case change_none: break;
    }
}

// A value the sweeper or the PID window has set in the instrument. Amplitudes, the internal
// frequency, AUX voltages and the filter choices are shown at once; an arbitrary frequency
// counts like a status report. Values the window's limits refuse, and codes outside their lists,
// change nothing.
void Lockin_Amplifier_60M::function_callback_data_display_update(double set_value, uchar data_type)
{
    // NaN and infinity are turned away before any limit check or float or index conversion sees
    // them.
    if (!std::isfinite(set_value))
        return;
    // data_type is promoted to int before the subtraction, so a code below the first one gives a
    // negative offset that fails the range tests. For example, parameter_harmonic_frequency_1 + 2
    // gives demodulator 2.
    const int arbitrary_frequency = data_type - parameter_harmonic_frequency_1;
    const int auxiliary_output = data_type - parameter_auxiliary_output_1;
    // Worked out once for all three list branches; an empty result means the value is no list
    // index, and those branches then do nothing.
    const std::optional<quint32> index = pushed_list_index(set_value);
    // Exact codes are tested before the two ranges, and the first matching branch wins.
    if (data_type == parameter_sineout_amplitude) {
        if (limits::sine_amplitude.admits(set_value))
            apply_fix_sineout(float(set_value));
    } else if (data_type == parameter_reference_frequency) {
        if (limits::frequency.admits(set_value))
            apply_internal_frequency(set_value);
    } else if (arbitrary_frequency >= 0 && arbitrary_frequency < lockin_60m_demodulators) {
        // No limit check is made here because report_frequency checks the frequency limits; the
        // value is counted, not shown at once.
        report_arbitrary_frequency(set_value, arbitrary_frequency);
    } else if (auxiliary_output >= 0 && auxiliary_output < lockin_60m_output_channels) {
        if (limits::auxout.admits(set_value))
            apply_auxout(float(set_value), auxiliary_output);
    } else if (data_type == parameter_time_constant) {
        // The index must lie within the list's length; a larger one changes nothing.
        if (index && list_of(list_size::time_constant).admits(*index))
            apply_time_constant(int(*index));
    } else if (data_type == parameter_filter_slope) {
        if (index && list_of(list_size::filter_slope).admits(*index))
            apply_filter_slope(int(*index));
    } else if (data_type == parameter_sync_filter) {
        // Any nonzero index means on, and the value is stored as the confirmed sync choice.
        if (index)
            apply_confirmed_sync(*index != 0 ? 1 : 0);
    }
}
