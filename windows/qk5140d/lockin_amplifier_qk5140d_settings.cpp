// The QK5140D window's settings file: the parameter block written when the window goes and read
// back, with every view following it, while the window is built. Nothing here sends a command:
// the restored settings reach the instrument through the configuration lines.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_component_tools.h"
#include "qk5140d_output_rules.h"
#include "qk5140d_settings_store.h"

#include <QComboBox>

// Turns the whole parameter block into settings lines and hands them to the store.
// load_settings_file reads them back by position, 0 through 4, as input, reference, sine-out,
// output and demodulator, so the order settings_lines writes and the order the loader reads must
// stay the same.
void lockin_amplifier_qk5140d::save_settings_file()
{
    qk5140d::save_settings_lines(qk5140d::settings_lines(parameters));
}

// Without a file every line is empty: the block keeps its values and the views show them.
void lockin_amplifier_qk5140d::load_settings_file()
{
    QStringList lines = qk5140d::load_settings_lines();
    // Pads a short result to five entries so that at(0) .. at(4) below stay in range. For example,
    // a file with three lines gives empty strings to the output and demodulator readers. Lines
    // past the fifth are never read.
    while (lines.size() < 5)
        lines << QString();
    // Each reader first fills its part of parameters from its line, then redraws that part's views
    // from the block.
    apply_input_settings_line(lines.at(0));
    apply_reference_settings_line(lines.at(1));
    apply_sineout_settings_line(lines.at(2));
    apply_output_settings_line(lines.at(3));
    apply_demodulator_settings_line(lines.at(4));
}

void lockin_amplifier_qk5140d::apply_input_settings_line(const QString &line)
{
    // The block is filled first. The loop then takes a copy of each channel's input record, so
    // every setter below gets the value read from the line, whatever an earlier setter in the loop
    // writes back into the block.
    qk5140d::read_input_settings(parameters, line);
    for (int ch = 0; ch < qk5140d::channel_count; ++ch) {
        const qk5140d::input_parameters in = parameters.input[std::size_t(ch)];
        apply_input_source(ch, in.source);
        apply_grounding(ch, in.grounding);
        apply_coupling(ch, in.coupling);
        apply_time_constant(ch, in.time_constant);
        apply_filter_slope(ch, in.filter_slope);
        apply_sync(ch, in.sync_filter);
        apply_sensitivity(ch, in.sensitivity);
        follow_input_range(ch);
        apply_reserve(ch, in.reserve);
        apply_notch(ch, in.notch);
    }
}

void lockin_amplifier_qk5140d::apply_reference_settings_line(const QString &line)
{
    qk5140d::read_reference_settings(parameters, line);
    for (int ch = 0; ch < qk5140d::channel_count; ++ch) {
        const qk5140d::reference_parameters ref = parameters.reference[std::size_t(ch)];
        apply_phase(ch, ref.phase);
        apply_reference_source(ch, ref.source);
        apply_trigger_mode(ch, ref.trigger_mode);
        // Each frequency is a value and unit pair. The frequency_value kind picks which of the
        // four view sets of this channel shows it.
        frequency_value_unit_display(ref.frequency_value, ref.frequency_unit,
                                     frequency_views(frequency_value::internal, ch));
        frequency_value_unit_display(ref.sweep_start_value, ref.sweep_start_unit,
                                     frequency_views(frequency_value::start, ch));
        frequency_value_unit_display(ref.sweep_stop_value, ref.sweep_stop_unit,
                                     frequency_views(frequency_value::stop, ch));
        frequency_value_unit_display(ref.sweep_step_value, ref.sweep_step_unit,
                                     frequency_views(frequency_value::step, ch));
        apply_step_percent(ch, ref.sweep_step_percent);
        apply_step_time(ch, ref.sweep_step_time);
        apply_sweep_run_mode(ch, ref.sweep_run_mode);
        apply_sweep_type(ch, ref.sweep_type);
    }
}

void lockin_amplifier_qk5140d::apply_sineout_settings_line(const QString &line)
{
    qk5140d::read_sineout_settings(parameters, line);
    for (int ch = 0; ch < qk5140d::channel_count; ++ch) {
        const qk5140d::sineout_parameters out = parameters.sineout[std::size_t(ch)];
        apply_sineout_type(ch, out.mode);
        sineout_value_unit_display(out.level_value, out.level_unit, amplitude_views(amplitude_value::level, ch));
        sineout_value_unit_display(out.sweep_start_value, out.sweep_start_unit,
                                   amplitude_views(amplitude_value::start, ch));
        sineout_value_unit_display(out.sweep_stop_value, out.sweep_stop_unit,
                                   amplitude_views(amplitude_value::stop, ch));
        sineout_value_unit_display(out.sweep_step_value, out.sweep_step_unit,
                                   amplitude_views(amplitude_value::step, ch));
        // The block keeps this percent as a float; it is widened here for the setter, which
        // narrows it again when storing it.
        apply_sineout_step_percent(ch, double(out.sweep_step_percent));
        apply_sineout_step_time(ch, out.sweep_step_time);
        apply_sineout_run_mode(ch, out.sweep_run_mode);
    }
}

// Each output's offset and expand name the quantity of its source; the panel shows the selected
// output.
void lockin_amplifier_qk5140d::apply_output_settings_line(const QString &line)
{
    qk5140d::read_output_settings(parameters, line);
    qk5140d::output_parameters &out = parameters.output;
    // The quantity of every output is derived from its source before anything is drawn, so the
    // offset and expand fields name the right quantity.
    for (std::size_t k = 0; k < qk5140d::output_count; ++k)
        out.quantity[k] = qk5140d::offset_expand_quantity(out.source[k]);
    // Only the selected output's speed drives the speed lists, and all of those lists show that
    // one value.
    const quint8 speed = out.speed[std::size_t(out.selected_output)];
    for (QComboBox *box : output_view_set().speed)
        set_combobox_index_silently(speed, box);
    // The source lists get their items for this speed before output_panel_display draws the panel
    // from the block.
    output_source_items_display(speed);
    output_panel_display();
}

// Each page shows its harmonics, its selected equation with its units, its constants and the
// view the block holds.
void lockin_amplifier_qk5140d::apply_demodulator_settings_line(const QString &line)
{
    qk5140d::read_demodulator_settings(parameters, line);
    for (int ch = 0; ch < qk5140d::channel_count; ++ch) {
        const qk5140d::demodulator_parameters dem = parameters.demodulator[std::size_t(ch)];
        for (int slot = 0; slot < qk5140d::harmonic_count; ++slot)
            apply_harmonic(ch, slot, dem.harmonic[std::size_t(slot)]);
        // The equation is drawn after the harmonics are in the block. The constants follow as
        // slots 1 and 2, the same numbering dynamic_flush_display uses for them.
        equation_channel_display(ch);
        apply_constant(ch, 1, dem.coefficient_c1);
        apply_constant(ch, 2, dem.coefficient_c2);
        demodulator_mode_display(ch);
    }
}
