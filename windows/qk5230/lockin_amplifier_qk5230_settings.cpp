// The QK5230 window's settings file "QK5230.ini": the five parameter records are saved when the
// window is destroyed and loaded while it is set up, after which every group shows them. Loading
// sends nothing: the widgets are set through the appliers, with their signals blocked. The
// configuration download then brings the instrument to the loaded values.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_component_tools.h"

qk5230::settings_records Lockin_amplifier_qk5230::parameter_records()
{
    return {prime_amplifier_parameters, frequency_parameters, sineout_parameters, channel_out_parameters,
            demodulator_parameters};
}

void Lockin_amplifier_qk5230::save_settings_file()
{
    qk5230::save_settings(parameter_records());
}

// Without a file, or for a group the file does not hold, the records' defaults are shown.
void Lockin_amplifier_qk5230::load_settings_file()
{
    qk5230::load_settings(parameter_records());
    prime_amplifier_settings_display();
    frequency_settings_display();
    show_sine_amplitude_with_unit(sineout_parameters.sine_amplitude_value, sineout_parameters.sine_amplitude_unit);
    channel_out_settings_display();
    apply_harmonic(demodulator_parameters.harmonic);
}

// The remembered A-B and gain choices are shown whichever input is chosen.
void Lockin_amplifier_qk5230::prime_amplifier_settings_display()
{
    const qk5230::prime_amplifier_parameters p = prime_amplifier_parameters;
    apply_reported_input_source(quint32(p.input_source));
    set_combobox_index_silently(p.current_gain ? 1 : 0, ui->Current_Gain_ComboBox);
    show_differential_switch(p.input_differential ? 1 : 0);
    apply_grounding(p.grounding);
    apply_coupling(p.coupling);
    apply_time_constant(quint32(p.time_constant));
    apply_filter_slope(quint32(p.filter_slope));
    apply_sync(p.sync_filter);
    apply_reported_sensitivity(quint32(p.sensitivity));
    apply_reserve(quint32(p.reserve));
    apply_notch(quint32(p.notch));
}

void Lockin_amplifier_qk5230::frequency_settings_display()
{
    const qk5230::frequency_parameters p = frequency_parameters;
    apply_phase(p.phase);
    apply_reference_source(p.reference_source);
    apply_trigger_mode(p.trigger_mode);
    show_frequency_with_unit(p.frequency_value, p.frequency_unit);
}

void Lockin_amplifier_qk5230::channel_out_settings_display()
{
    select_output_channel(channel_out_parameters.output_channel);
}
