/*
 * Builds the four configuration lines from the group records and the output record. Each command
 * goes through item(), which has lock_in_command_tools build it in plain form and appends ";"; the
 * "DSRC" and "SSRC0;" texts are written out directly in that same form. Group-wide settings loop
 * over the groups the window has. Per-demodulator settings loop over every demodulator and read
 * the record of that demodulator's group. The four functions share no state and may be called in
 * any order.
 */
#include "qk6120_configuration_lines.h"

#include "lock_in_command_tools.h"
#include "typed_value_entry.h"

#include <QStringList>

namespace qk6120 {

namespace {

constexpr int plain_form = 1;
// Group B's phase is reported as demodulator 5's (index 4).
constexpr int group_b_phase_demodulator = 4;

// One command of the line, followed by ";".
QString item(int code, const QStringList &values)
{
    return lock_in_command_tools().lock_in_command_create(code, plain_form, values, 0) + QLatin1Char(';');
}

QString whole(int value)
{
    return QString::number(value);
}

// The groups a line goes through: A, and B in a two-group window.
int groups_of(bool two_groups)
{
    // A one-group window reads only groups[0], so record B never reaches its lines.
    return two_groups ? group_count : 1;
}

// The demodulator's group: 4..7 are group B's in a two-group window.
int group_of_demodulator(int demodulator, bool two_groups)
{
    // In a one-group window every demodulator maps to group 0 and reads record A.
    return two_groups && demodulator >= group_demodulators ? 1 : 0;
}

} // namespace

QString input_configuration_line(const group_records &groups, bool two_groups)
{
    QString line;
    for (int g = 0; g < groups_of(two_groups); ++g) {
        const group_settings &r = groups[std::size_t(g)];
        // The lead is either the group number or an empty list, so the same four commands serve
        // both window kinds.
        const QStringList lead = two_groups ? QStringList{whole(g)} : QStringList{};
        line += item(command_input_source, lead + QStringList{whole(r.input_source)});
        line += item(command_input_grounding, lead + QStringList{whole(r.grounding)});
        line += item(command_input_coupling, lead + QStringList{whole(r.coupling)});
        line += item(command_input_range, lead + QStringList{whole(r.input_range)});
    }
    return line;
}

QString demodulator_configuration_line(const group_records &groups, bool two_groups)
{
    QString line;
    // Every mode command comes first, then every source command, then each demodulator's filter
    // settings.
    for (int n = 0; n < demodulator_count; ++n)
        line += item(command_demodulator_mode, {whole(n), whole(group_of_demodulator(n, two_groups))});
    for (int n = 0; n < demodulator_count; ++n)
        line += QStringLiteral("DSRC%1,%2;").arg(n).arg(group_of_demodulator(n, two_groups));
    for (int n = 0; n < demodulator_count; ++n) {
        // Demodulators in the same group share that group's time constant, sync and slope.
        const group_settings &r = groups[std::size_t(group_of_demodulator(n, two_groups))];
        line += item(command_time_constant, {whole(n), format_entry_number(double(r.time_constant), fixed_6)});
        line += item(command_sync_filter, {whole(n), whole(r.sync)});
        line += item(command_filter_slope, {whole(n), whole(r.filter_slope)});
    }
    return line;
}

QString reference_configuration_line(const group_records &groups, bool two_groups)
{
    QString line;
    for (int g = 0; g < groups_of(two_groups); ++g) {
        const group_settings &r = groups[std::size_t(g)];
        // Group A's phase goes to demodulator 0 and group B's to demodulator 4, the ones whose
        // reported phase is read back.
        const int phase_demodulator = g == 0 ? 0 : group_b_phase_demodulator;
        line += item(command_phase, {whole(phase_demodulator), format_entry_number(double(r.phase), fixed_6)});
        // Slope and frequency always lead with g, even in a one-group window where g is only 0.
        line += item(command_reference_slope, {whole(g), whole(r.reference_slope)});
        line += item(command_frequency, {whole(g), format_entry_number(r.reference_frequency, fixed_6)});
    }
    return line;
}

QString output_configuration_line(const group_records &groups, const output_settings &output, bool two_groups)
{
    QString line = QStringLiteral("SSRC0;");
    for (int g = 0; g < groups_of(two_groups); ++g) {
        const group_settings &r = groups[std::size_t(g)];
        line += item(command_sine_output, {whole(g), whole(r.sine_switch)});
        line += item(command_ttl_output, {whole(g), whole(r.ttl_switch)});
        // Sine amplitude and offset use fixed_7. The other fixed-format values in these lines use
        // fixed_6.
        line += item(command_sine_amplitude, {whole(g), format_entry_number(r.sine_amplitude, fixed_7)});
        line += item(command_sine_offset, {whole(g), format_entry_number(r.sine_offset, fixed_7)});
    }
    // The channel outputs are numbered from 0 and do not depend on the group count.
    for (int k = 0; k < channel_output_count; ++k) {
        const channel_output_settings &c = output.outputs[std::size_t(k)];
        line += item(command_output_source, {whole(k), whole(c.source)});
        // The stored sensitivity is converted by sensitivity_code before it is sent. Offset,
        // expand and DC level use general_6.
        line += item(command_output_sensitivity, {whole(k), whole(sensitivity_code(c.sensitivity))});
        line += item(command_output_offset, {whole(k), format_entry_number(c.offset, general_6)});
        line += item(command_output_expand, {whole(k), format_entry_number(c.expand, general_6)});
        line += item(command_output_dc_level, {whole(k), format_entry_number(c.dc_level, general_6)});
        line += item(command_output_mode, {whole(k), whole(c.mode)});
    }
    return line;
}

} // namespace qk6120
