/*
 * Turns the window's selections and remembered settings into what each setting control sends.
 * command_channel resolves a channel_rule against a command_context. choice_command and
 * value_command pair each setting with its command code and channel rule; typed values also get a
 * number kind, format and limits, and value_texts formats their values. After a typed value is
 * sent, reset_remembered_value overwrites the remembered copy at the addressed index with a mark,
 * and the toggled functions derive a switch's next value from the remembered state. Indexes taken
 * from the context are checked against their lists first, so an out-of-range selection yields
 * nothing or changes nothing.
 */
#include "qk6160_commands.h"

#include "lock_in_command_tools.h"

#include <limits>

namespace qk6160 {

namespace {

// Reset mark for the double-valued remembered settings: frequency, aux value, output offset and
// expand.
constexpr double largest_double = std::numeric_limits<double>::max();
// Reset mark for the time constant and phase, which are remembered as floats.
constexpr float float_infinity = std::numeric_limits<float>::infinity();

bool is_demodulator(quint32 index)
{
    // A quint16 demodulator widens to quint32, so this single unsigned comparison accepts exactly
    // 0..3.
    return index < quint32(demodulator_count);
}

bool is_output(int index)
{
    // Accepts page indexes 0..3 (CH1..CH4); the index is signed, so negatives are rejected
    // explicitly.
    return index >= 0 && index < channel_output_count;
}

// The signal input or reference input of the shown demodulator.
std::optional<quint16> demodulator_pair_choice(const std::array<quint16, demodulator_count> &choices,
                                               quint16 demodulator)
{
    // Both the shown demodulator and its remembered choice are checked, since callers then use the
    // choice as an index into per-input arrays.
    if (!is_demodulator(demodulator) || !is_pair_index(choices[demodulator]))
        return std::nullopt;
    return choices[demodulator];
}

QString toggled(quint16 state)
{
    return state == 0 ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

std::optional<qint8> command_channel(channel_rule rule, const command_context &context)
{
    switch (rule) {
    case channel_rule::input: {
        const auto input = demodulator_pair_choice(context.remembered.demodulator_input, context.demodulator);
        // Demodulator 0 whose remembered input is 1 gives channel 1, which the builder writes as
        // D2.
        return input ? std::optional<qint8>(qint8(*input)) : std::nullopt;
    }
    case channel_rule::reference: {
        const auto reference = demodulator_pair_choice(context.remembered.reference_input, context.demodulator);
        return reference ? std::optional<qint8>(qint8(*reference)) : std::nullopt;
    }
    case channel_rule::demodulator:
        return is_demodulator(context.demodulator) ? std::optional<qint8>(qint8(context.demodulator)) : std::nullopt;
    case channel_rule::sine_output:
        return is_pair_index(context.sine_output) ? std::optional<qint8>(qint8(context.sine_output)) : std::nullopt;
    case channel_rule::output:
        // CH1 (index 0) gives -1, which the builder writes plus 1 as D0; CH4 (index 3) gives 2,
        // written D3.
        return is_output(context.output) ? std::optional<qint8>(qint8(context.output - 1)) : std::nullopt;
    }
    // Reached only for a value outside the enum, which gets no channel.
    return std::nullopt;
}

command_rule choice_command(choice_setting setting)
{
    switch (setting) {
    // The demodulator's input and reference choices address the demodulator itself, while the
    // per-input settings below address whichever input that demodulator has selected.
    case choice_setting::demodulator_input: return {command_demodulator_input, channel_rule::demodulator};
    case choice_setting::input_mode: return {command_input_source, channel_rule::input};
    case choice_setting::impedance: return {command_input_impedance, channel_rule::input};
    case choice_setting::coupling: return {command_input_coupling, channel_rule::input};
    case choice_setting::gain: return {command_input_gain, channel_rule::input};
    case choice_setting::adc: return {command_input_adc, channel_rule::input};
    case choice_setting::sync: return {command_sync_filter, channel_rule::demodulator};
    case choice_setting::filter_slope: return {command_filter_slope, channel_rule::demodulator};
    case choice_setting::reference_source: return {command_reference_source, channel_rule::demodulator};
    case choice_setting::reference_input: return {command_reference_input, channel_rule::demodulator};
    case choice_setting::reference_slope: return {command_reference_slope, channel_rule::reference};
    case choice_setting::reference_range: return {command_reference_range, channel_rule::reference};
    case choice_setting::sine_switch: return {command_sine_switch, channel_rule::sine_output};
    case choice_setting::sine_unit: return {command_sine_unit, channel_rule::sine_output};
    case choice_setting::sine_impedance: return {command_sine_impedance, channel_rule::sine_output};
    case choice_setting::output_source: return {command_output_source, channel_rule::output};
    case choice_setting::output_sensitivity: return {command_output_sensitivity, channel_rule::output};
    case choice_setting::output_mode: return {command_output_mode, channel_rule::output};
    }
    // Fallback for a value outside the enum, so every path returns some rule.
    return {command_output_mode, channel_rule::output};
}

std::optional<QString> toggled_input_mode(const command_context &context)
{
    // The mode is read for the input the shown demodulator listens to: demodulator 2 with
    // remembered input 0 toggles input_mode[0].
    const auto input = demodulator_pair_choice(context.remembered.demodulator_input, context.demodulator);
    if (!input)
        return std::nullopt;
    return toggled(context.remembered.input_mode[*input]);
}

std::optional<QString> toggled_sine_switch(const command_context &context)
{
    if (!is_pair_index(context.sine_output))
        return std::nullopt;
    // Indexed by the shown sine output directly, with no demodulator involved.
    return toggled(context.remembered.sine_switch[context.sine_output]);
}

// Times, frequencies and voltages stay below 1000 of their fields' largest unit (ks, MHz, V);
// the output offset and expand are single-precision numbers.
value_rule value_command(value_setting setting)
{
    // Rebuilt on every call from constants only, so a setting always gets the same rule.
    const setting_limits time = numbers_below(0.0, below_thousand_of(1000.0));
    const setting_limits frequency = numbers_below(0.0, below_thousand_of(1e6));
    const setting_limits amplitude = numbers_below(0.0, below_thousand_of(1.0));
    const setting_limits volts = magnitudes_below(below_thousand_of(1.0));
    const setting_limits single = single_precision_limits;
    switch (setting) {
    case value_setting::time_constant:
        return {{command_time_constant, channel_rule::demodulator}, number_kind::single, fixed_12, time};
    case value_setting::phase:
        return {{command_phase, channel_rule::demodulator}, number_kind::single, fixed_6, single};
    case value_setting::internal_frequency:
        return {{command_frequency, channel_rule::demodulator}, number_kind::single, fixed_7, frequency};
    case value_setting::harmonic:
        // The only unsigned 16-bit value: whole numbers 1..65535, which excludes 0, the mark
        // reset_remembered_value stores for the harmonic.
        return {{command_harmonic, channel_rule::demodulator}, number_kind::unsigned_16, whole_number_format,
                whole_number_limits(1.0, 65535.0)};
    case value_setting::sine_offset:
        return {{command_sine_offset, channel_rule::sine_output}, number_kind::single, fixed_6, volts};
    case value_setting::sine_amplitude:
        return {{command_sine_amplitude, channel_rule::sine_output}, number_kind::single, fixed_7, amplitude};
    case value_setting::aux_value:
        return {{command_output_aux, channel_rule::output}, number_kind::single, fixed_3, volts};
    case value_setting::output_offset:
        return {{command_output_offset, channel_rule::output}, number_kind::single, general_6, single};
    case value_setting::output_expand:
        return {{command_output_expand, channel_rule::output}, number_kind::single, general_6, single};
    }
    // Fallback for a value outside the enum, so every path returns a rule.
    return {{command_output_expand, channel_rule::output}, number_kind::single, general_6, single};
}

std::optional<value_setting> value_setting_of(lock_in_component_update_type code)
{
    switch (code) {
    case update_time_constant: return value_setting::time_constant;
    case update_phase: return value_setting::phase;
    case update_internal_frequency: return value_setting::internal_frequency;
    case update_harmonic: return value_setting::harmonic;
    case update_sine_offset: return value_setting::sine_offset;
    case update_sine_amplitude: return value_setting::sine_amplitude;
    case update_output_aux_value: return value_setting::aux_value;
    case update_output_offset: return value_setting::output_offset;
    case update_output_expand: return value_setting::output_expand;
    // Every other update code gives nothing.
    default: return std::nullopt;
    }
}

QStringList value_texts(value_setting setting, double value)
{
    // Uses the format value_command assigns, so the text matches the rule; harmonic 3 gives {"0",
    // formatted 3}.
    const QString number = format_entry_number(value, value_command(setting).format);
    if (setting == value_setting::harmonic)
        return {QStringLiteral("0"), number};
    return {number};
}

void reset_remembered_value(value_setting setting, remembered_settings &remembered, const command_context &context)
{
    // Each case guards its own index, so an out-of-range selection leaves remembered untouched.
    const quint16 demodulator = context.demodulator;
    const quint16 sine = context.sine_output;
    const int output = context.output;
    switch (setting) {
    case value_setting::time_constant:
        if (is_demodulator(demodulator))
            remembered.time_constant[demodulator] = float_infinity;
        break;
    case value_setting::phase:
        if (is_demodulator(demodulator))
            remembered.phase[demodulator] = float_infinity;
        break;
    case value_setting::internal_frequency:
        if (is_demodulator(demodulator))
            remembered.reference_frequency[demodulator] = largest_double;
        break;
    case value_setting::harmonic:
        if (is_demodulator(demodulator))
            remembered.harmonic[demodulator] = 0;
        break;
    case value_setting::sine_offset:
        if (is_pair_index(sine))
            remembered.sine_offset[sine] = 0.0f;
        break;
    case value_setting::sine_amplitude:
        if (is_pair_index(sine))
            remembered.sine_amplitude[sine] = 0.0f;
        break;
    case value_setting::aux_value:
        // Indexed by the page index itself (0 for CH1), not by the index minus 1 that
        // command_channel sends.
        if (is_output(output))
            remembered.aux_value[output] = largest_double;
        break;
    case value_setting::output_offset:
        if (is_output(output))
            remembered.output_offset[output] = largest_double;
        break;
    case value_setting::output_expand:
        if (is_output(output))
            remembered.output_expand[output] = largest_double;
        break;
    }
}

const std::array<unit_menu_rule, unit_menu_count> &unit_menus()
{
    // Units run from largest to smallest. These statics and the table are built once, on the first
    // call, and shared by every caller.
    static const QStringList time_units{" ks", " s", " ms", " us"};
    static const QStringList frequency_units{" MHz", " kHz", " Hz", " mHz"};
    static const QStringList amplitude_units{" V", " mV", " uV"};
    static const QStringList volt_units{" V", " mV"};
    // Each setting appears twice in a row, one entry per twin field, with the same units and
    // width.
    static const std::array<unit_menu_rule, unit_menu_count> menus{{
        {value_setting::time_constant, time_units, 25},
        {value_setting::time_constant, time_units, 25},
        {value_setting::internal_frequency, frequency_units, 45},
        {value_setting::internal_frequency, frequency_units, 45},
        {value_setting::sine_amplitude, amplitude_units, 31},
        {value_setting::sine_amplitude, amplitude_units, 31},
        {value_setting::sine_offset, volt_units, 31},
        {value_setting::sine_offset, volt_units, 31},
        {value_setting::aux_value, volt_units, 25},
        {value_setting::aux_value, volt_units, 25},
    }};
    return menus;
}

} // namespace qk6160
