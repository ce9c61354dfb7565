// The QK5140 window's settings file "QK5140.ini": the five parameter records are saved when the
// window is destroyed and loaded while it is set up, after which every panel shows them. Loading
// sends nothing: the widgets are set through the panels' refreshers, with their signals blocked.
// The configuration download then brings the instrument to the loaded values.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_panel_pairs.h"

#include "lock_in_component_tools.h"
#include "qk5140_settings_store.h"

qk5140::settings_records lockin_amplifier_QK5140::parameter_records()
{
    return {prime_amplifier_parameters, frequency_parameters, sineout_parameters, channel_out_parameters,
            demodulator_parameters};
}

void lockin_amplifier_QK5140::save_settings_file()
{
    qk5140::save_settings(parameter_records());
}

// Without a file, or for a section the file does not hold, the panels show the records' defaults.
void lockin_amplifier_QK5140::load_settings_file()
{
    qk5140::load_settings(parameter_records());
    prime_amplifier_settings_display();
    frequency_settings_display();
    sineout_settings_display();
    channel_out_settings_display();
    demodulator_settings_display();
}

// The input source also sets the monitors' range texts and the chart's value range, as the
// sensitivity does; the remembered A-B and gain choices are shown whichever input is chosen.
void lockin_amplifier_QK5140::prime_amplifier_settings_display()
{
    const qk5140_prime_amplifier_parameters p = prime_amplifier_parameters;
    input_source_display(quint32(p.input_source));
    set_combobox_index_silently(p.current_gain_high ? 1 : 0, ui->Current_Gain_ComboBox);
    diff_switch_style_display(p.differential_input ? 1 : 0);
    grounding_display(p.grounding);
    coupling_display(p.coupling);
    time_constant_display(quint32(p.time_constant));
    filter_slope_display(quint32(p.filter_slope));
    sync_filter_display(p.sync_filter);
    sensitivity_display(quint32(p.sensitivity));
    reserve_mode_display(quint32(p.reserve_mode));
    notch_filter_display(quint32(p.notch_filter));
}

void lockin_amplifier_QK5140::frequency_settings_display()
{
    const qk5140_frequency_parameters p = frequency_parameters;
    phase_display(p.phase, ui->Phase_Value, ui->Phase_Value_Tab);
    reference_source_display(p.reference_source);
    trigger_mode_display(p.trigger_mode);
    for (const frequency_field_pair &fields : frequency_field_pairs())
        show_frequency(fields);
    percent_value_display(p.sweep_step_percent, ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab);
    step_time_display(p.sweep_step_time, ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab);
    sweep_run_mode_display(p.sweep_run_mode);
    sweep_type_display(p.sweep_type);
}

void lockin_amplifier_QK5140::sineout_settings_display()
{
    const qk5140_sineout_parameters p = sineout_parameters;
    sineout_type_display(p.sineout_type);
    for (const amplitude_field_pair &fields : amplitude_field_pairs())
        show_amplitude(fields);
    percent_value_display(double(p.sineout_step_percent), ui->StepPercentV_Value_SubWidget,
                          ui->StepPercentV_Value_Tab);
    step_time_display(p.sineout_step_time, ui->StepTimeSineout_Value_SubWidget, ui->StepTimeSineout_Value_Tab);
    sineout_run_mode_display(p.sineout_run_mode);
}

// The offset quantity lists show the loaded quantity, which the offset and expand fields now
// stand for.
void lockin_amplifier_QK5140::channel_out_settings_display()
{
    const qk5140_channel_out_parameters p = channel_out_parameters;
    select_output_channel(p.output_channel);
    set_combo_pair_silently(p.offset_source, ui->Output_Offset_Source_SubWidget, ui->Output_Offset_Source_Combox_Tab);
    output_offset_display(p.output_offset, ui->Offset_Value_SubWidget, ui->Offset_Value_Tab);
    output_expand_display(p.output_expand, ui->Expand_Value_SubWidget, ui->Expand_Value_Tab);
    output_speed_display(p.output_speed);
}

void lockin_amplifier_QK5140::demodulator_settings_display()
{
    const qk5140_demodulator_parameters p = demodulator_parameters;
    harmonic_value_display(p.harmonic1, ui->Harmonic1_Value_SubWidget, ui->Harmonic1_Value_Tab);
    harmonic_value_display(p.harmonic2, ui->Harmonic2_Value_SubWidget, ui->Harmonic2_Value_Tab);
    equation_channel_display();
    equation_constant_display(p.equation_c1, ui->C1_Value_SubWidget, ui->C1_Value_Tab);
    equation_constant_display(p.equation_c2, ui->C2_Value_SubWidget, ui->C2_Value_Tab);
    demodulator_mode_display();
}
