// Panel state setters of the 60M window: a setting goes into its record and into both of its views
// (the diagram's and the tool page's) without sending anything. Those named apply_ store and
// show, those named show_ only show. A channel or demodulator outside its range changes nothing.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_command_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "lockin_60m_panel_rules.h"
#include "panel_style_texts.h"
#include "unit_format.h"

using namespace lockin_60m;

namespace {

// Speed code for "Fast". apply_output_speed compares against it, and any other code leaves every
// source in the tool page's list selectable.
constexpr int output_speed_fast = 1;

// "AUXOUT" and "XNoise" .. "AUXADC4": sources the outputs cannot put out fast.
const std::initializer_list<int> slow_only_sources{0, 17, 18, 19, 20, 21, 22, 23};

} // namespace

// Accepts 0 up to lockin_60m_output_channels - 1. Callers check it before turning the channel into
// a std::size_t index into the offset, expand and auxout arrays. Without it, a negative channel
// would become a huge index.
bool Lockin_Amplifier_60M::is_output_channel(int channel)
{
    return channel >= 0 && channel < lockin_60m_output_channels;
}

// Accepts 0 up to lockin_60m_demodulators - 1. It guards the per-demodulator arrays the same way
// is_output_channel guards the per-channel ones.
bool Lockin_Amplifier_60M::is_demodulator(int demodulator)
{
    return demodulator >= 0 && demodulator < lockin_60m_demodulators;
}

// ---- Combo pairs --------------------------------------------------------------------------------

void Lockin_Amplifier_60M::apply_input_impedance(int value)
{
    // The record keeps only the low 8 bits, so 256 is stored as 0. The combo pair is given the int
    // as passed.
    input_parameters.input_impedance = quint8(value);
    set_combo_pair_silently(value, ui->Impedance_ComboBox, ui->Impedance_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_input_coupling(int value)
{
    // Same narrowing as the impedance: the record holds quint8(value) and the combo pair takes
    // value.
    input_parameters.input_coupling = quint8(value);
    set_combo_pair_silently(value, ui->Coupling_ComboBox, ui->Coupling_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_gain(int value)
{
    input_parameters.gain = value;
    set_combo_pair_silently(value, ui->Gain_ComboBox, ui->Gain_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_time_constant(int value)
{
    input_parameters.time_constant = value;
    set_combo_pair_silently(value, ui->TimeConstant_ComboBox, ui->Time_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_filter_slope(int value)
{
    input_parameters.filter_slope = value;
    set_combo_pair_silently(value, ui->Filter_ComboBox, ui->Filter_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_sync(int value)
{
    input_parameters.sync_display = quint8(value);
    set_combo_pair_silently(value, ui->Sync_ComboBox, ui->Sync_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_trigger_mode(int value)
{
    reference_parameters.trigger_mode = value;
    set_combo_pair_silently(value, ui->TriggerMode_Combox, ui->TriggerMode_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_sweep_run_mode(int value)
{
    reference_parameters.sweep_run_mode = value;
    set_combo_pair_silently(value, ui->SweepRunMode_Combox_SubWidget, ui->SweepRunMode_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_sineout_run_mode(int value)
{
    sineout_parameters.sineout_run_mode = value;
    set_combo_pair_silently(value, ui->SweepSineoutRunMode_Combox_SubWidget, ui->SweepSineoutRunMode_Combox_Tab);
}

// The record takes the source last, after the panels show it.
void Lockin_Amplifier_60M::apply_reference_source(int value)
{
    // While the combo pair and show_reference_source_layout run,
    // reference_parameters.reference_source still holds the previous source.
    // on_Frequency_Button_clicked reads that field to decide what the frequency button does.
    set_combo_pair_silently(value, ui->ReferenceSource_Combox, ui->ReferenceSource_Combox_Tab);
    show_reference_source_layout(value);
    reference_parameters.reference_source = value;
}

// At speed "Fast" the tool page's source list greys the sources that cannot go out fast; the
// diagram's list keeps them all.
void Lockin_Amplifier_60M::apply_output_speed(int value)
{
    channel_out_parameters.output_speed_mode = quint8(value);
    set_combo_pair_silently(value, ui->Output_Speed_Combox_SubWidget, ui->Output_Speed_Combox_Tab);
    // The flag is true for any speed but "Fast". With value 1, sources 0 and 17..23 are greyed in
    // the tab list. With value 0, they become selectable again.
    set_items_selectable(ui->Output_Source_Combox_Tab, slow_only_sources, value != output_speed_fast);
}

// Internal sampling takes its interval from the sample rate field; a trigger mode takes none.
void Lockin_Amplifier_60M::apply_trigger_sample_mode(int value)
{
    trigger_parameters.trigger_sample_mode = value;
    // Mode 0 is internal sampling. In that mode sample_record keeps records by the chart_samples
    // count, so the interval field is editable. Any other mode keeps the flagged records and
    // disables the field.
    ui->Sample_Rate_Value->setEnabled(value == 0);
    // Only the tab page has a trigger sample list, so a single combo box is set.
    set_combobox_index_silently(value, ui->trigger_mode_combobox_tab);
}

// ---- Switch looks -------------------------------------------------------------------------------

void Lockin_Amplifier_60M::show_differential_look(bool on)
{
    // The button and its connecting line take their style texts from the same switch kind and
    // state, so the two always show the same position.
    ui->Diff_Swtich->setStyleSheet(switch_button_style(panel_switch::differential, on));
    ui->Diff_Switch_Line->setStyleSheet(switch_line_style(panel_switch::differential, on));
}

// 1 differential, 0 single-ended; the current input (2) leaves the switch as it is.
void Lockin_Amplifier_60M::show_input_source_switch(int code)
{
    // Codes other than 0 and 1 return here. Both input_differential and the switch's look then
    // stay as they were.
    if (code != 0 && code != 1)
        return;
    input_parameters.input_differential = code == 1;
    show_differential_look(code == 1);
}

void Lockin_Amplifier_60M::apply_differential_switch(int value)
{
    // Any value other than 1 maps to input source 0. For example, 2 stores 0 and shows the
    // single-ended look. input_differential and the tab list are not touched here.
    input_parameters.input_source = value == 1 ? 1 : 0;
    show_differential_look(value == 1);
}

void Lockin_Amplifier_60M::apply_input_source(int value)
{
    // The source is stored unchanged. For 0, input_differential becomes false. For 2 it is kept.
    // For 1 or any other code, such as 3, it becomes true, though only 0 and 1 change the switch's
    // look.
    input_parameters.input_source = value;
    if (value != 2)
        input_parameters.input_differential = value != 0;
    show_input_source_switch(value);
    // Input source 2 names no item of the tab list, which then shows none.
    set_list_item_or_none_silently(input_parameters.input_source, ui->IntputSource_Combobox_Tab);
}

// This diagram runs the grounding line rightwards.
void Lockin_Amplifier_60M::show_grounding(int value)
{
    // Only 1 counts as grounded; every other value shows the floating look. The tab combo is still
    // given the raw value as its index.
    const bool grounded = value == 1;
    ui->Ground_Float_Swtich->setStyleSheet(switch_button_style(panel_switch::grounding, grounded));
    ui->Ground_Switch_Road->setStyleSheet(switch_line_style(panel_switch::grounding, grounded, Qt::Horizontal));
    // The diagram switch has no combo box, so the tab's list is the only list set.
    set_combobox_index_silently(value, ui->Grounding_ComBox_Tab);
}

void Lockin_Amplifier_60M::apply_grounding(int value)
{
    input_parameters.input_grounding = quint8(value);
    show_grounding(value);
}

void Lockin_Amplifier_60M::show_add_mode(int value)
{
    // Any nonzero mode shows the add icon and tab index 1, and 0 shows the wave-off icon and index
    // 0. For example, 5 shows index 1 while the record keeps quint8(5).
    ui->AddMode_Button->setIcon(QIcon(value != 0 ? QStringLiteral(":/LockIn/Icon/LockIn/ADD.png")
                                                 : QStringLiteral(":/Chart/Icon/Chart_Icon/Wave_off_Button.png")));
    set_combobox_index_silently(value != 0 ? 1 : 0, ui->AddMode_Combox_Tab);
}

void Lockin_Amplifier_60M::apply_sineout_add_mode(int value)
{
    sineout_parameters.sineout_add_mode = quint8(value);
    show_add_mode(value);
}

// The "Fix"/"Sweep" list can be used only while the output is on.
void Lockin_Amplifier_60M::show_sineout_switch(bool on)
{
    ui->Sineout_Switch_Button->setStyleSheet(switch_button_style(panel_switch::output, on));
    ui->Sineout_Switch_Road->setStyleSheet(switch_line_style(panel_switch::output, on));
    // The mode list follows the switch, so turning the output off also disables the list.
    ui->SineoutMode_Combox->setEnabled(on);
}

// Switching the output off keeps the fixed or sweep fields as they are.
void Lockin_Amplifier_60M::apply_sineout_type(int value)
{
    // The record takes the type first. The switch state and its look change only on a transition:
    // a non-off type with the switch at 0 turns it on, and off with the switch at 1 turns it off.
    // Repeating the same state redraws nothing.
    sineout_parameters.sineout_type = value;
    quint8 &switch_on = sineout_parameters.sineout_switch_state;
    if (value != sineout_off) {
        if (switch_on == 0) {
            switch_on = 1;
            show_sineout_switch(true);
        }
        // The type layout is redrawn for every non-off type, even when the switch was already on.
        show_sineout_type_layout(value);
    } else if (switch_on == 1) {
        switch_on = 0;
        show_sineout_switch(false);
    }
    // The tab list takes every type, off included.
    set_combobox_index_silently(value, ui->SweepSineout_Type_Combox_Tab);
}

// ---- Text pairs ---------------------------------------------------------------------------------

void Lockin_Amplifier_60M::show_phase(float degrees)
{
    // phase_field_text formats the degrees once, and set_text_pair puts the same text into the
    // diagram's field and the tab's field.
    set_text_pair(phase_field_text(degrees), ui->Phase_Value, ui->Phase_Value_Tab);
}

void Lockin_Amplifier_60M::apply_phase(float degrees)
{
    // apply_phase stores and shows, while show_phase alone leaves reference_parameters untouched.
    reference_parameters.phase = degrees;
    show_phase(degrees);
}

void Lockin_Amplifier_60M::apply_step_percent(double percent)
{
    reference_parameters.step_percent = percent;
    set_text_pair(percent_field_text(percent), ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab);
}

void Lockin_Amplifier_60M::apply_sineout_step_percent(float percent)
{
    sineout_parameters.sineout_step_percent = percent;
    // The sineout percent is a float and is widened to double for the same text helper the
    // reference step uses.
    set_text_pair(percent_field_text(double(percent)), ui->StepPercentV_Value_SubWidget, ui->StepPercentV_Value_Tab);
}

void Lockin_Amplifier_60M::apply_step_time(int milliseconds)
{
    reference_parameters.step_time = milliseconds;
    set_text_pair(step_time_field_text(milliseconds), ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab);
}

void Lockin_Amplifier_60M::apply_sineout_step_time(int milliseconds)
{
    sineout_parameters.sineout_step_time = milliseconds;
    set_text_pair(step_time_field_text(milliseconds), ui->StepTimeSineout_Value_SubWidget,
                  ui->StepTimeSineout_Value_Tab);
}

void Lockin_Amplifier_60M::show_offset(float percent)
{
    set_text_pair(offset_field_text(percent), ui->Offset_Value_SubWidget, ui->Offset_Value_Tab);
}

void Lockin_Amplifier_60M::show_expand(int expand)
{
    set_text_pair(expand_field_text(expand), ui->Expand_Value_SubWidget, ui->Expand_Value_Tab);
}

void Lockin_Amplifier_60M::apply_offset(float percent, int channel)
{
    if (!is_output_channel(channel))
        return;
    // Any valid channel's offset is stored. The fields change only when that channel is the
    // selected output_channel.
    channel_out_parameters.offset[std::size_t(channel)] = percent;
    if (channel == channel_out_parameters.output_channel)
        show_offset(percent);
}

void Lockin_Amplifier_60M::apply_expand(int expand, int channel)
{
    if (!is_output_channel(channel))
        return;
    // Expand follows the same rule as offset: stored for any valid channel, shown only for the
    // selected one.
    channel_out_parameters.expand[std::size_t(channel)] = expand;
    if (channel == channel_out_parameters.output_channel)
        show_expand(expand);
}

// Harmonics and the equation's A and B keep their low 16 bits, shown unsigned.
void Lockin_Amplifier_60M::apply_demodulator_integer(quint16 value, int demodulator,
                                                     lockin_60m_demodulator_parameters::per_demodulator_word &member,
                                                     QLineEdit *edit, QLineEdit *tab_edit)
{
    if (!is_demodulator(demodulator))
        return;
    // The value is stored for any valid demodulator. Callers narrow with quint16, so -1 is stored
    // and shown as 65535 and 65537 as 1.
    member[std::size_t(demodulator)] = value;
    // Only the demodulator selected in demodulator_channel updates its two fields.
    if (demodulator == demodulator_parameters.demodulator_channel)
        set_text_pair(demodulator_integer_field_text(value), edit, tab_edit);
}

void Lockin_Amplifier_60M::apply_harmonic(int value, int demodulator)
{
    // The harmonic array is passed by reference, so the shared helper writes straight into
    // demodulator_parameters.harmonic.
    apply_demodulator_integer(quint16(value), demodulator, demodulator_parameters.harmonic,
                              ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab);
}

void Lockin_Amplifier_60M::apply_equation_a(int value, int demodulator)
{
    apply_demodulator_integer(quint16(value), demodulator, demodulator_parameters.equation_a,
                              ui->Equation_A_Value_SubWidget, ui->Equation_A_Value_Tab);
}

void Lockin_Amplifier_60M::apply_equation_b(int value, int demodulator)
{
    apply_demodulator_integer(quint16(value), demodulator, demodulator_parameters.equation_b,
                              ui->Equation_B_Value_SubWidget, ui->Equation_B_Value_Tab);
}

// ---- Values with units --------------------------------------------------------------------------

shown_value<double> Lockin_Amplifier_60M::normalise_frequency_display(double number, double factor,
                                                                                  const frequency_fields &fields)
{
    // normalised_frequency picks the shown number and its unit. The unit text goes to both unit
    // fields and the number, with 4 decimals, to both value fields.
    const shown_value<double> shown = normalised_frequency(number, factor);
    fields.unit->setText(shown.unit);
    fields.tab_unit->setText(shown.unit);
    set_text_pair(fixed_value_text(shown.number, 4), fields.value, fields.tab_value);
    // The result is returned so callers can store the same number and factor the fields show.
    return shown;
}

void Lockin_Amplifier_60M::keep_frequency(double hertz, double &number, double &factor,
                                          const frequency_fields &fields)
{
    // hertz is first split by frequency_factor_of and then passed through normalised_frequency.
    // The record takes the normalised pair, not the first split.
    const shown_value<double> shown = normalise_frequency_display(hertz / frequency_factor_of(hertz),
                                                                  frequency_factor_of(hertz), fields);
    factor = shown.factor;
    number = shown.number;
}

Lockin_Amplifier_60M::frequency_fields Lockin_Amplifier_60M::internal_frequency_fields() const
{
    return {ui->Internal_Frequency_Value_Edit, ui->Internal_Frequency_Value_Tab, ui->Internal_Frequency_Unit_Edit,
            ui->Internal_Frequency_Unit_Tab};
}

void Lockin_Amplifier_60M::apply_internal_frequency(double hertz)
{
    lockin_60m_reference_parameters &p = reference_parameters;
    // The references let keep_frequency write the internal frequency's number and unit straight
    // into reference_parameters.
    keep_frequency(hertz, p.internal_frequency, p.internal_frequency_unit, internal_frequency_fields());
}

void Lockin_Amplifier_60M::apply_start_frequency(double hertz)
{
    lockin_60m_reference_parameters &p = reference_parameters;
    keep_frequency(hertz, p.start_frequency, p.start_frequency_unit,
                   {ui->StartFrequency_Value_SubWidget, ui->StartFrequency_Value_Tab,
                    ui->StartFrequency_Unit_SubWidget, ui->StartFrequency_Unit_Tab});
}

void Lockin_Amplifier_60M::apply_stop_frequency(double hertz)
{
    lockin_60m_reference_parameters &p = reference_parameters;
    keep_frequency(hertz, p.stop_frequency, p.stop_frequency_unit,
                   {ui->StopFrequency_Value_SubWidget, ui->StopFrequency_Value_Tab, ui->StopFrequency_Unit_SubWidget,
                    ui->StopFrequency_Unit_Tab});
}

void Lockin_Amplifier_60M::apply_step_frequency(double hertz)
{
    lockin_60m_reference_parameters &p = reference_parameters;
    keep_frequency(hertz, p.step_frequency, p.step_frequency_unit,
                   {ui->StepFrequency_Value_SubWidget, ui->StepFrequency_Value_Tab, ui->StepFrequency_Unit_SubWidget,
                    ui->StepFrequency_Unit_Tab});
}

// A demodulator not shown keeps the value in the unit of its size, and no field changes.
void Lockin_Amplifier_60M::apply_demodulator_frequency(double hertz, int demodulator, per_demodulator_double &number,
                                                       per_demodulator_double &factor, const frequency_fields &fields)
{
    if (!is_demodulator(demodulator))
        return;
    const auto d = std::size_t(demodulator);
    // Only the selected demodulator is normalised and shown. Any other demodulator is split by
    // frequency_factor_of alone, skipping normalised_frequency.
    if (demodulator == demodulator_parameters.demodulator_channel) {
        keep_frequency(hertz, number[d], factor[d], fields);
    } else {
        factor[d] = frequency_factor_of(hertz);
        number[d] = hertz / factor[d];
    }
}

void Lockin_Amplifier_60M::apply_arbitrary_frequency(double hertz, int demodulator)
{
    lockin_60m_demodulator_parameters &p = demodulator_parameters;
    apply_demodulator_frequency(hertz, demodulator, p.arbitrary_frequency, p.arbitrary_frequency_unit,
                                {ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab,
                                 ui->Arbitrary_Frequency_Unit_SubWidget, ui->Arbitrary_Frequency_Unit_Tab});
}

void Lockin_Amplifier_60M::apply_equation_f1(double hertz, int demodulator)
{
    lockin_60m_demodulator_parameters &p = demodulator_parameters;
    apply_demodulator_frequency(hertz, demodulator, p.equation_f1, p.equation_f1_unit,
                                {ui->Equation_F1_Value_SubWidget, ui->Equation_F1_Value_Tab,
                                 ui->Equation_F1_Unit_SubWidget, ui->Equation_F1_Unit_Tab});
}

void Lockin_Amplifier_60M::apply_equation_f2(double hertz, int demodulator)
{
    lockin_60m_demodulator_parameters &p = demodulator_parameters;
    apply_demodulator_frequency(hertz, demodulator, p.equation_f2, p.equation_f2_unit,
                                {ui->Equation_F2_Value_SubWidget, ui->Equation_F2_Value_Tab,
                                 ui->Equation_F2_Unit_SubWidget, ui->Equation_F2_Unit_Tab});
}

shown_value<float> Lockin_Amplifier_60M::normalise_sineout_display(float number, float factor,
                                                                               const amplitude_fields &fields)
{
    // Sineout and auxout amplitudes share show_amplitude, which writes 3 decimals where
    // frequencies use 4.
    return show_amplitude(normalised_sineout(number, factor), fields);
}

shown_value<float> Lockin_Amplifier_60M::normalise_auxout_display(float number, float factor,
                                                                              const amplitude_fields &fields)
{
    return show_amplitude(normalised_auxout(number, factor), fields);
}

shown_value<float> Lockin_Amplifier_60M::show_amplitude(const shown_value<float> &shown,
                                                                    const amplitude_fields &fields)
{
    fields.unit->setText(shown.unit);
    fields.tab_unit->setText(shown.unit);
    set_text_pair(fixed_value_text(double(shown.number), 3), fields.value, fields.tab_value);
    return shown;
}

// The record keeps the amplitude in the unit of its size; the fields show it.
void Lockin_Amplifier_60M::keep_sineout(float volts, float &number, float &factor, const amplitude_fields &fields)
{
    // The record takes sineout_factor_of's split of the volts. The normalised result of the
    // display call is discarded, unlike keep_frequency, which stores it.
    factor = sineout_factor_of(volts);
    number = volts / factor;
    normalise_sineout_display(number, factor, fields);
}

void Lockin_Amplifier_60M::apply_fix_sineout(float volts)
{
    lockin_60m_sineout_parameters &p = sineout_parameters;
    keep_sineout(volts, p.fix_sineout, p.fix_sineout_unit,
                 {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, ui->FixSineout_Unit_Edit,
                  ui->FixFSineout_Unit_Tab});
}

void Lockin_Amplifier_60M::apply_start_sineout(float volts)
{
    lockin_60m_sineout_parameters &p = sineout_parameters;
    keep_sineout(volts, p.start_sineout, p.start_sineout_unit,
                 {ui->StartSineout_Value_SubWidget, ui->StartSineout_Value_Tab, ui->StartFSineout_Unit_SubWidget,
                  ui->StartSineout_Unit_Tab});
}

void Lockin_Amplifier_60M::apply_stop_sineout(float volts)
{
    lockin_60m_sineout_parameters &p = sineout_parameters;
    keep_sineout(volts, p.stop_sineout, p.stop_sineout_unit,
                 {ui->StopSineout_Value_SubWidget, ui->StopSineout_Value_Tab, ui->StopSineout_Unit_SubWidget,
                  ui->StopSineout_Unit_Tab});
}

void Lockin_Amplifier_60M::apply_step_sineout(float volts)
{
    lockin_60m_sineout_parameters &p = sineout_parameters;
    keep_sineout(volts, p.step_sineout, p.step_sineout_unit,
                 {ui->StepSineout_Value_SubWidget, ui->StepSineout_Value_Tab, ui->StepSineout_Unit_SubWidget,
                  ui->StepSineout_Unit_Tab});
}

Lockin_Amplifier_60M::amplitude_fields Lockin_Amplifier_60M::auxout_fields() const
{
    return {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab, ui->AUXOUT_Unit_SubWidget, ui->AUXOUT_Unit_Tab};
}

// The record keeps the voltage as it came; the fields show it within -10 V .. 10 V.
void Lockin_Amplifier_60M::apply_auxout(float volts, int channel)
{
    if (!is_output_channel(channel))
        return;
    const auto c = std::size_t(channel);
    lockin_60m_channel_out_parameters &p = channel_out_parameters;
    // The unit comes from auxout_factor_of and the number is volts divided by it. This is done for
    // any valid channel, whether or not it is shown.
    p.auxout_unit[c] = auxout_factor_of(volts);
    p.auxout[c] = volts / p.auxout_unit[c];
    // Only the selected output channel passes the stored pair through normalised_auxout into the
    // four fields.
    if (channel == p.output_channel)
        normalise_auxout_display(p.auxout[c], p.auxout_unit[c], auxout_fields());
}
