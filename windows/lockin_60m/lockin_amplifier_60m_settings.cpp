// The 60M window's settings file "QK6151.ini": the six settings records are saved first when the
// window is destroyed and loaded near the end of its set-up, after which both views of every
// setting show them. Loading sends nothing: lists are set with their signals blocked and the
// setters only change widgets. The configuration download then brings the instrument to the
// loaded values.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "lockin_60m_settings_store.h"

using namespace lockin_60m;

void Lockin_Amplifier_60M::save_settings_file()
{
    save_settings_texts({build_prime_amplifier_settings_text(), build_frequency_settings_text(),
                         build_sineout_settings_text(), build_channel_out_settings_text(),
                         build_demodulator_settings_text(), build_trigger_sample_settings_text()});
}

// Without a file every group shows the records' defaults.
void Lockin_Amplifier_60M::load_settings_file()
{
    const QStringList texts = load_settings_texts();
    apply_prime_amplifier_settings_text(texts.value(0));
    apply_frequency_settings_text(texts.value(1));
    apply_sineout_settings_text(texts.value(2));
    apply_channel_out_settings_text(texts.value(3));
    apply_demodulator_settings_text(texts.value(4));
    apply_trigger_sample_settings_text(texts.value(5));
}

QString Lockin_Amplifier_60M::build_prime_amplifier_settings_text() const
{
    return prime_amplifier_settings_text(input_parameters);
}

QString Lockin_Amplifier_60M::build_frequency_settings_text() const
{
    return frequency_settings_text(reference_parameters);
}

QString Lockin_Amplifier_60M::build_sineout_settings_text() const
{
    return sineout_settings_text(sineout_parameters);
}

QString Lockin_Amplifier_60M::build_channel_out_settings_text() const
{
    return channel_out_settings_text(channel_out_parameters);
}

QString Lockin_Amplifier_60M::build_demodulator_settings_text() const
{
    return demodulator_settings_text(demodulator_parameters);
}

QString Lockin_Amplifier_60M::build_trigger_sample_settings_text() const
{
    return trigger_sample_settings_text(trigger_parameters);
}

// The diagram's switch keeps single-ended or differential: a saved current input (2) becomes
// the input the flag names, and the tab's list shows what is kept. The saved sync choice is also
// the confirmed one. The chart's value axis takes the sensitivity's range when it shows R, X or Y.
void Lockin_Amplifier_60M::apply_prime_amplifier_settings_text(const QString &text)
{
    read_prime_amplifier_settings(input_parameters, text);
    const lockin_60m_input_parameters p = input_parameters;
    show_input_source_switch(p.input_source);
    apply_differential_switch(input_parameters.input_differential ? 1 : 0);
    set_combobox_index_silently(input_parameters.input_source, ui->IntputSource_Combobox_Tab);
    show_grounding(p.input_grounding);
    apply_input_impedance(p.input_impedance);
    apply_input_coupling(p.input_coupling);
    apply_time_constant(p.time_constant);
    apply_filter_slope(p.filter_slope);
    // The saved choice is the one the lists show and the status pass keeps.
    apply_sync(p.sync_filter);
    set_combo_pair_silently(p.sensitivity_index, ui->Sensitivity_ComboBox, ui->Sensitivity_Combox_Tab);
    if (chart_class_follows_sensitivity(chart_display_class))
        set_value_range_for_sensitivity(p.sensitivity_index);
    apply_gain(p.gain);
}

// The sweep type comes last: it picks the step frequency or the step percent rows.
void Lockin_Amplifier_60M::apply_frequency_settings_text(const QString &text)
{
    read_frequency_settings(reference_parameters, text);
    const lockin_60m_reference_parameters p = reference_parameters;
    show_phase(p.phase);
    apply_reference_source(p.reference_source);
    apply_trigger_mode(p.trigger_mode);
    normalise_frequency_display(p.internal_frequency, p.internal_frequency_unit, internal_frequency_fields());
    normalise_frequency_display(p.start_frequency, p.start_frequency_unit,
                                {ui->StartFrequency_Value_SubWidget, ui->StartFrequency_Value_Tab,
                                 ui->StartFrequency_Unit_SubWidget, ui->StartFrequency_Unit_Tab});
    normalise_frequency_display(p.stop_frequency, p.stop_frequency_unit,
                                {ui->StopFrequency_Value_SubWidget, ui->StopFrequency_Value_Tab,
                                 ui->StopFrequency_Unit_SubWidget, ui->StopFrequency_Unit_Tab});
    normalise_frequency_display(p.step_frequency, p.step_frequency_unit,
                                {ui->StepFrequency_Value_SubWidget, ui->StepFrequency_Value_Tab,
                                 ui->StepFrequency_Unit_SubWidget, ui->StepFrequency_Unit_Tab});
    apply_step_percent(p.step_percent);
    apply_step_time(p.step_time);
    apply_sweep_run_mode(p.sweep_run_mode);
    show_sweep_type(p.sweep_type);
}

void Lockin_Amplifier_60M::apply_sineout_settings_text(const QString &text)
{
    read_sineout_settings(sineout_parameters, text);
    lockin_60m_sineout_parameters &p = sineout_parameters;
    show_add_mode(p.sineout_add_mode);
    p.sineout_switch_state = p.sineout_type != sineout_off ? 1 : 0;
    show_sineout_switch(p.sineout_switch_state != 0);
    set_combobox_index_silently(p.sineout_type, ui->SweepSineout_Type_Combox_Tab);
    show_sineout_type_layout(p.sineout_type);
    normalise_sineout_display(p.fix_sineout, p.fix_sineout_unit,
                              {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, ui->FixSineout_Unit_Edit,
                               ui->FixFSineout_Unit_Tab});
    normalise_sineout_display(p.start_sineout, p.start_sineout_unit,
                              {ui->StartSineout_Value_SubWidget, ui->StartSineout_Value_Tab,
                               ui->StartFSineout_Unit_SubWidget, ui->StartSineout_Unit_Tab});
    normalise_sineout_display(p.stop_sineout, p.stop_sineout_unit,
                              {ui->StopSineout_Value_SubWidget, ui->StopSineout_Value_Tab,
                               ui->StopSineout_Unit_SubWidget, ui->StopSineout_Unit_Tab});
    normalise_sineout_display(p.step_sineout, p.step_sineout_unit,
                              {ui->StepSineout_Value_SubWidget, ui->StepSineout_Value_Tab,
                               ui->StepSineout_Unit_SubWidget, ui->StepSineout_Unit_Tab});
    apply_sineout_step_percent(p.sineout_step_percent);
    apply_sineout_step_time(p.sineout_step_time);
    apply_sineout_run_mode(p.sineout_run_mode);
}

// A fast speed greys the sources that cannot go out fast from the start.
void Lockin_Amplifier_60M::apply_channel_out_settings_text(const QString &text)
{
    read_channel_out_settings(channel_out_parameters, text);
    const lockin_60m_channel_out_parameters &p = channel_out_parameters;
    set_combo_pair_silently(p.output_channel, ui->Output_Channel_Combox_SubWidget, ui->Output_Channel_Combox_Tab);
    apply_output_speed(p.output_speed_mode);
    show_output_channel();
}

void Lockin_Amplifier_60M::apply_demodulator_settings_text(const QString &text)
{
    read_demodulator_settings(demodulator_parameters, text);
    set_combo_pair_silently(demodulator_parameters.demodulator_channel, ui->Demodulator_Channel_Combox_SubWidget,
                            ui->Demodulator_Channel_Combox_Tab);
    show_demodulator();
}

// A trigger mode other than internal sampling takes no sample interval.
void Lockin_Amplifier_60M::apply_trigger_sample_settings_text(const QString &text)
{
    read_trigger_sample_settings(trigger_parameters, text);
    apply_trigger_sample_mode(trigger_parameters.trigger_sample_mode);
}
