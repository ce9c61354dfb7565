/*
 * Turns the QK6120 window's choice and value settings into instrument command text, and keeps what
 * was sent in the group and output settings the window remembers. choice_command and value_command
 * give each setting its command code and addressing. value_command also gives the number kind, the
 * entry format and the limits. command_text then puts the group, demodulator or output channel
 * index in front of the values and builds the text through lock_in_command_tools. After a send,
 * keep_sent_choice, keep_sent_value or keep_sent_equation store the value and mark its refresh
 * flag, the flag the status pass later hands to the report filter with that setting's report.
 * report_limits reuses value_command's limits, so reports are checked against the same bounds as
 * typed entries.
 */
#include "qk6120_commands.h"

#include "lock_in_command_tools.h"

namespace qk6120 {

namespace {

constexpr int plain_form = 1;
// The input source value of the current input; choice_value maps every input-kind index except 0
// to it.
constexpr int current_input = 2;

QString whole(int value)
{
    return QString::number(value);
}

} // namespace

// Gives the demodulator indices a group-set command goes to. With two groups it is the
// group_demodulators indices of the chosen group, and group 1 starts at group_demodulators. With
// one group it is all demodulator_count indices from 0, and context.group is not read.
QList<int> group_set(const command_context &context)
{
    QList<int> demodulators;
    const int first = context.two_groups && context.group == 1 ? group_demodulators : 0;
    const int count = context.two_groups ? group_demodulators : demodulator_count;
    for (int d = first; d < first + count; ++d)
        demodulators << d;
    return demodulators;
}

// Builds the command line for code, with the index chosen by by placed ahead of values.
// group_if_two adds the group only in a two-group window, so a one-group window sends the values
// alone. group_set repeats the command once per demodulator of group_set, and each command is
// followed by ';', so demodulators 0 and 1 give two commands, each ending in ';'. If any one
// command comes back empty, the whole result is empty, so no partial line is returned.
QString command_text(int code, addressing by, const command_context &context, const QStringList &values)
{
    const lock_in_command_tools tools;
    const auto create = [&tools, code](const QStringList &all) {
        return tools.lock_in_command_create(code, plain_form, all, 0);
    };
    switch (by) {
    case addressing::group_if_two:
        return create(context.two_groups ? QStringList{whole(context.group)} + values : values);
    case addressing::group_always:
        return create(QStringList{whole(context.group)} + values);
    case addressing::selected_demodulator:
        return create(QStringList{whole(context.selected_demodulator)} + values);
    case addressing::output_channel:
        return create(QStringList{whole(context.output_channel)} + values);
    case addressing::group_set: {
        QString line;
        for (int d : group_set(context)) {
            const QString command = create(QStringList{whole(d)} + values);
            if (command.isEmpty())
                return QString();
            line += command + QLatin1Char(';');
        }
        return line;
    }
    }
    // Reached only for a by value outside the enumerators, and gives empty text.
    return QString();
}

// Input kind and input source share one command, and choice_value first turns the kind's index
// into a source value. Sync and filter slope go to every demodulator of the group; the demodulator
// mode goes only to the selected one.
command_rule choice_command(choice_setting setting)
{
    switch (setting) {
    case choice_setting::input_kind: return {command_input_source, addressing::group_if_two};
    case choice_setting::input_source: return {command_input_source, addressing::group_if_two};
    case choice_setting::grounding: return {command_input_grounding, addressing::group_if_two};
    case choice_setting::coupling: return {command_input_coupling, addressing::group_if_two};
    case choice_setting::input_range: return {command_input_range, addressing::group_if_two};
    case choice_setting::reference_source: return {command_reference_source, addressing::group_always};
    case choice_setting::reference_slope: return {command_reference_slope, addressing::group_always};
    case choice_setting::output_source: return {command_output_source, addressing::output_channel};
    case choice_setting::output_sensitivity: return {command_output_sensitivity, addressing::output_channel};
    case choice_setting::sine_switch: return {command_sine_output, addressing::group_if_two};
    case choice_setting::ttl_switch: return {command_ttl_output, addressing::group_if_two};
    case choice_setting::sync: return {command_sync_filter, addressing::group_set};
    case choice_setting::filter_slope: return {command_filter_slope, addressing::group_set};
    case choice_setting::demodulator_mode: return {command_demodulator_mode, addressing::selected_demodulator};
    }
    // Only a setting outside the enumerators gets here.
    return {command_demodulator_mode, addressing::selected_demodulator};
}

// Gives the value sent for a list index. Input kind 0 stays 0 and any other index becomes
// current_input (2). An output sensitivity index becomes the instrument's code through
// sensitivity_code. Every other setting sends the index unchanged.
int choice_value(choice_setting setting, int index)
{
    switch (setting) {
    case choice_setting::input_kind: return index == 0 ? 0 : current_input;
    case choice_setting::output_sensitivity: return sensitivity_code(quint8(index));
    default: return index;
    }
}

// The QK6160's limits, for the same settings: times, frequencies and voltages stay below 1000 of
// their fields' largest unit (ks, MHz, V); the phase, the output offset and expand are
// single-precision numbers; harmonics are whole numbers from 1.
value_rule value_command(value_setting setting)
{
    // Each below_thousand_of argument is the largest field unit in base units: 1000.0 s is one ks,
    // 1e6 Hz is one MHz and 1.0 V is one V.
    const setting_limits time = numbers_below(0.0, below_thousand_of(1000.0));
    const setting_limits frequency = numbers_below(0.0, below_thousand_of(1e6));
    const setting_limits amplitude = numbers_below(0.0, below_thousand_of(1.0));
    // Volts (DC level and sine offset) may be negative and are bounded by magnitude; the time,
    // frequency and amplitude ranges start at 0.
    const setting_limits volts = magnitudes_below(below_thousand_of(1.0));
    const setting_limits single = single_precision_limits;
    const setting_limits harmonic = whole_number_limits(1.0, 65535.0);
    switch (setting) {
    case value_setting::time_constant:
        return {{command_time_constant, addressing::group_set}, number_kind::single, fixed_6, time};
    case value_setting::phase:
        return {{command_phase, addressing::group_set}, number_kind::single, fixed_6, single};
    case value_setting::harmonic:
        // The harmonic is sent as an unsigned 16-bit number and the two demodulator-side
        // frequencies in double precision; every other value goes as a single-precision number.
        return {{command_harmonic, addressing::selected_demodulator}, number_kind::unsigned_16, general_6, harmonic};
    case value_setting::internal_frequency:
        return {{command_frequency, addressing::group_always}, number_kind::single, fixed_7, frequency};
    case value_setting::demodulator_frequency:
        return {{command_demodulator_frequency, addressing::selected_demodulator}, number_kind::double_precision,
                general_6, frequency};
    case value_setting::equation_f2:
        return {{command_equation_frequency, addressing::selected_demodulator}, number_kind::double_precision,
                general_6, frequency};
    case value_setting::dc_level:
        return {{command_output_dc_level, addressing::output_channel}, number_kind::single, fixed_3, volts};
    case value_setting::output_offset:
        return {{command_output_offset, addressing::output_channel}, number_kind::single, general_6, single};
    case value_setting::output_expand:
        return {{command_output_expand, addressing::output_channel}, number_kind::single, general_6, single};
    case value_setting::sine_amplitude:
        return {{command_sine_amplitude, addressing::group_if_two}, number_kind::single, fixed_7, amplitude};
    case value_setting::sine_offset:
        return {{command_sine_offset, addressing::group_if_two}, number_kind::single, fixed_7, volts};
    }
    return {{command_sine_offset, addressing::group_if_two}, number_kind::single, fixed_7, volts};
}

// Gives the limits a reported value of code must fall within for the status pass to take it. These
// are the entry limits, so a report meets the same bounds as a typed value. A nullopt, for choice
// settings and any other code, lets within_report_limits take every value.
std::optional<setting_limits> report_limits(lock_in_component_update_type code)
{
    const auto of = [](value_setting setting) { return std::optional<setting_limits>(value_command(setting).limits); };
    switch (code) {
    case update_time_constant: return of(value_setting::time_constant);
    case update_phase: return of(value_setting::phase);
    case update_harmonic: return of(value_setting::harmonic);
    case update_internal_frequency: return of(value_setting::internal_frequency);
    case update_demodulator_frequency: return of(value_setting::demodulator_frequency);
    case update_equation_frequency_f2: return of(value_setting::equation_f2);
    case update_output_aux_value: return of(value_setting::dc_level);
    case update_output_offset: return of(value_setting::output_offset);
    case update_output_expand: return of(value_setting::output_expand);
    case update_sine_amplitude: return of(value_setting::sine_amplitude);
    case update_sine_offset_qk6120: return of(value_setting::sine_offset);
    case update_equation_value_a:
    // The equation operands have limits of their own rather than an entry field's.
    case update_equation_value_b: return equation_operand_limits;
    default: return std::nullopt;
    }
}

// Gives the equation arguments in send order: value A, oscillator, value B, frequency source. f2
// is not among them; it goes out with its own equation_f2 command.
QStringList equation_values(const equation_settings &equation)
{
    return {format_entry_number(equation.value_a, general_6), whole(equation.oscillator),
            format_entry_number(equation.value_b, general_6), whole(equation.frequency_source)};
}

// Stores a sent choice in the kept settings and marks its refresh flag. Group settings go to
// context.group's record, and an output channel or demodulator index past its array falls back to
// 0. Input kind keeps the converted source value (0 or current_input). Output sensitivity keeps
// the list index, not sensitivity_code's code, which matches the status pass, since it turns the
// reported byte back into a list index.
void keep_sent_choice(choice_setting setting, int index, std::array<group_settings, group_count> &groups,
                      output_settings &output, const command_context &context)
{
    group_settings &g = groups[std::size_t(context.group)];
    const quint16 value = quint16(index);
    // entry defaults to 0 for settings kept once per group rather than per channel or demodulator.
    const auto keep = [](refresh_marks &marks, lock_in_component_update_type code, auto &field, auto kept,
                         int entry = 0) {
        field = kept;
        marks.mark(code, entry);
    };
    const std::size_t k = context.output_channel;
    channel_output_settings &out = output.outputs[k < output.outputs.size() ? k : 0];
    const std::size_t d = context.selected_demodulator < demodulator_count ? context.selected_demodulator : 0;
    switch (setting) {
    case choice_setting::input_kind:
        keep(g.refresh_due, update_input_source, g.input_source, quint16(choice_value(setting, index)));
        break;
    case choice_setting::input_source: keep(g.refresh_due, update_input_source, g.input_source, value); break;
    case choice_setting::grounding: keep(g.refresh_due, update_grounding, g.grounding, value); break;
    case choice_setting::coupling: keep(g.refresh_due, update_coupling, g.coupling, value); break;
    case choice_setting::input_range: keep(g.refresh_due, update_input_range, g.input_range, value); break;
    case choice_setting::reference_source:
        keep(g.refresh_due, update_reference_source, g.reference_source, value);
        break;
    case choice_setting::reference_slope: keep(g.refresh_due, update_reference_slope, g.reference_slope, value); break;
    case choice_setting::sine_switch: keep(g.refresh_due, update_sine_switch, g.sine_switch, value); break;
    case choice_setting::ttl_switch: keep(g.refresh_due, update_ttl_switch, g.ttl_switch, value); break;
    case choice_setting::sync: keep(g.refresh_due, update_sync_filter, g.sync, value); break;
    case choice_setting::filter_slope: keep(g.refresh_due, update_filter_slope, g.filter_slope, value); break;
    case choice_setting::output_source:
        keep(output.refresh_due, update_output_source, out.source, quint8(index), int(k));
        break;
    case choice_setting::output_sensitivity:
        keep(output.refresh_due, update_output_sensitivity, out.sensitivity, quint8(index), int(k));
        break;
    case choice_setting::demodulator_mode:
        // Every demodulator's mode lives in group 0's record, whatever the context's group.
        keep(groups[0].refresh_due, update_demodulator_mode, groups[0].demodulator_mode[d], value, int(d));
        break;
    }
}

// Works like keep_sent_choice but for numbers. Time constant and phase are kept as float, and the
// harmonic is truncated to quint16. Per-demodulator values go to group 0's record at the selected
// demodulator, and per-channel values go to the selected output channel, with 0 used for an index
// out of range. The equation operands are kept by keep_sent_equation instead.
void keep_sent_value(value_setting setting, double value, std::array<group_settings, group_count> &groups,
                     output_settings &output, const command_context &context)
{
    group_settings &g = groups[std::size_t(context.group)];
    group_settings &a = groups[0];
    const std::size_t k = context.output_channel < channel_output_count ? context.output_channel : 0;
    const std::size_t d = context.selected_demodulator < demodulator_count ? context.selected_demodulator : 0;
    channel_output_settings &out = output.outputs[k];
    switch (setting) {
    case value_setting::time_constant:
        g.time_constant = float(value);
        g.refresh_due.mark(update_time_constant);
        break;
    case value_setting::phase:
        g.phase = float(value);
        g.refresh_due.mark(update_phase);
        break;
    case value_setting::internal_frequency:
        g.reference_frequency = value;
        g.refresh_due.mark(update_internal_frequency);
        break;
    case value_setting::sine_amplitude:
        g.sine_amplitude = value;
        g.refresh_due.mark(update_sine_amplitude);
        break;
    case value_setting::sine_offset:
        g.sine_offset = value;
        g.refresh_due.mark(update_sine_offset_qk6120);
        break;
    case value_setting::harmonic:
        a.harmonic[d] = quint16(value);
        a.refresh_due.mark(update_harmonic, int(d));
        break;
    case value_setting::demodulator_frequency:
        a.demodulator_frequency[d] = value;
        a.refresh_due.mark(update_demodulator_frequency, int(d));
        break;
    case value_setting::equation_f2:
        a.equation[d].frequency_f2 = value;
        a.refresh_due.mark(update_equation_frequency_f2, int(d));
        break;
    case value_setting::dc_level:
        out.dc_level = value;
        output.refresh_due.mark(update_output_aux_value, int(k));
        break;
    case value_setting::output_offset:
        out.offset = value;
        output.refresh_due.mark(update_output_offset, int(k));
        break;
    case value_setting::output_expand:
        out.expand = value;
        output.refresh_due.mark(update_output_expand, int(k));
        break;
    }
}

// Replaces the selected demodulator's equation with the sent one but keeps its f2, which
// equation_values does not send; an out-of-range demodulator falls back to 0. Only the four sent
// parts are marked, so f2's refresh flag stays as it was.
void keep_sent_equation(const equation_settings &equation, group_settings &record_a, const command_context &context)
{
    const std::size_t d = context.selected_demodulator < demodulator_count ? context.selected_demodulator : 0;
    const double f2 = record_a.equation[d].frequency_f2;
    record_a.equation[d] = equation;
    record_a.equation[d].frequency_f2 = f2;
    for (lock_in_component_update_type code : {update_equation_value_a, update_equation_oscillator,
                                               update_equation_value_b, update_equation_frequency_source})
        record_a.refresh_due.mark(code, int(d));
}

// Gives the unit menus of the value fields, with suffixes listed from the largest unit down, the
// same largest unit value_command's limits count in. Each suffix starts with a space so it can
// follow the number directly, and the three frequency settings share one list.
const std::array<unit_menu_pair_rule, unit_menu_pairs> &unit_menus()
{
    static const QStringList time_units{" ks", " s", " ms", " us"};
    static const QStringList frequency_units{" MHz", " kHz", " Hz", " mHz"};
    static const QStringList amplitude_units{" Vrms", " mVrms", " uVrms"};
    static const QStringList volt_units{" V", " mV"};
    static const std::array<unit_menu_pair_rule, unit_menu_pairs> menus{{
        {value_setting::time_constant, time_units, 25, false},
        {value_setting::internal_frequency, frequency_units, 45, false},
        {value_setting::demodulator_frequency, frequency_units, 45, false},
        {value_setting::equation_f2, frequency_units, 45, true},
        {value_setting::sine_amplitude, amplitude_units, 50, false},
        {value_setting::sine_offset, amplitude_units, 50, false},
        {value_setting::dc_level, volt_units, 25, false},
    }};
    return menus;
}

} // namespace qk6120
