/*
 * Turns the QK5140D parameter block into five comma-joined section lines and reads such lines back
 * into the block. Each writer appends every key's channel-A value and then its channel-B value, so
 * key k of channel ch sits at position 2k + ch; the output line instead leads with the selected
 * output and then pairs CH1 with CH2. Each reader splits its line, requires the section's exact
 * value count, and reads every position through section_reader, which falls back to a fresh
 * record's default. Read positions must mirror the write order: moving one key on either side
 * shifts every later key. File access goes through SettingsFile with the QK5140D key list.
 */
#include "qk5140d_settings_store.h"

#include "lock_in_command_tools.h"
#include "number_reading.h"
#include "panel_field_values.h"
#include "qk5140d_configuration_lines.h"
#include "settings_file.h"

#include <optional>

namespace qk5140d {

namespace {

// ---- Writing -------------------------------------------------------------------------------

// A key's two values: channel A's, then channel B's.
template <typename Record, typename Text>
QStringList both(const std::array<Record, channel_count> &records, Text text)
{
    // Channel A first, then B; every reader's "2k + ch" position arithmetic depends on this order.
    return {text(records[0]), text(records[1])};
}

// Used for sweep step percentages and output offsets, both with two decimals.
QString percent_text(double percent)
{
    return fixed_value_text(percent, 2);
}

// ---- Reading -------------------------------------------------------------------------------

// The settings of a section line, read value by value against a fresh block's defaults.
class section_reader
{
public:
    // The values are read by absolute position, so the count must already have been checked;
    // section_values does this before building a reader.
    section_reader(const QStringList &values) : values(values) {}

    // A list entry `first` .. `first + size - 1`.
    template <typename T>
    void entry(int at, int size, T &member, T fallback, int first = 0) const
    {
        // A value that does not read as a code of the list takes the fallback, not the nearest
        // code; the list sizes keep a read code within the member's type.
        const std::optional<qint32> value = read_list_entry(values.at(at), size, first);
        member = value ? T(*value) : fallback;
    }
    // A yes/no value as a flag.
    template <typename T>
    void flag(int at, T &member, T fallback) const
    {
        // Yes/no values use the two-item list, so only 0 or 1 is kept.
        entry(at, list_size::two_way, member, fallback);
    }
    // A number of `kind` within the setting's limits.
    template <typename T>
    void number(int at, number_kind kind, const setting_limits &limits, T &member, T fallback) const
    {
        member = read_setting_or(values.at(at), kind, limits, fallback);
    }
    void hertz(int at, double &number, double &factor, double default_number, double default_factor) const
    {
        // Fills both the number and its unit factor from the saved hertz value, or both defaults
        // when the value is unreadable or outside the frequency limits.
        read_saved_frequency(values.at(at), limits::frequency, number, factor, default_number, default_factor);
    }
    void volts_rms(int at, float &number, float &factor, float default_number, float default_factor) const
    {
        read_saved_amplitude(values.at(at), limits::sine_amplitude, number, factor, default_number, default_factor);
    }
    void volts(int at, float &number, float &factor, float default_number, float default_factor) const
    {
        // The AUX voltage is read in single precision within the auxout limits; keep_in_unit then
        // splits it into number and factor by auxout_factor_of, and an unreadable value passes
        // nullopt so both defaults are taken.
        const std::optional<double> volts = read_setting(values.at(at), number_kind::single, limits::auxout);
        keep_in_unit(volts ? std::optional<float>(float(*volts)) : std::nullopt, auxout_factor_of, number, factor,
                     default_number, default_factor);
    }

private:
    QStringList values;
};

// The values of a section line holding exactly `count`.
std::optional<section_reader> section_values(const QString &line, int count)
{
    // A line with fewer or more values, including an empty one, gives nullopt, and every reader
    // then returns without touching the block.
    const std::optional<QStringList> values = split_values(line, count, value_count::exactly);
    if (!values)
        return std::nullopt;
    return section_reader(*values);
}

} // namespace

QString settings_file_path()
{
    return SettingsFile::settings_file_path(settings_file_names::qk5140d);
}

void save_settings_lines(const QStringList &lines)
{
    SettingsFile::save_sections(settings_file_names::qk5140d, qk5140d_key_list(), lines);
}

QStringList load_settings_lines()
{
    // A missing file gives an empty list, so callers must not expect five lines.
    return SettingsFile::load_sections(settings_file_names::qk5140d, qk5140d_key_list()).value_or(QStringList());
}

// Nine keys, 18 values. The key order (source, grounding, coupling, time constant, slope, sync,
// sensitivity, reserve, notch) differs from the record's member order, and read_input_settings
// uses the same positions. The differential and gain flags are not written; reading derives them
// from the source.
QString input_settings_line(const parameter_block &p)
{
    using i = const input_parameters &;
    return SettingsFile::section_text(
        both(p.input, [](i in) { return integer_value_text(in.source); })
        + both(p.input, [](i in) { return integer_value_text(in.grounding); })
        + both(p.input, [](i in) { return integer_value_text(in.coupling); })
        + both(p.input, [](i in) { return integer_value_text(in.time_constant); })
        + both(p.input, [](i in) { return integer_value_text(in.filter_slope); })
        + both(p.input, [](i in) { return integer_value_text(in.sync_filter); })
        + both(p.input, [](i in) { return integer_value_text(in.sensitivity); })
        + both(p.input, [](i in) { return integer_value_text(in.reserve); })
        + both(p.input, [](i in) { return integer_value_text(in.notch); }));
}

// Eleven keys, 22 values, with phase first. Frequencies are written as value times unit in hertz;
// for example, 1.5 with unit 1000 goes out as 1500 Hz.
QString reference_settings_line(const parameter_block &p)
{
    using r = const reference_parameters &;
    return SettingsFile::section_text(
        both(p.reference, [](r ref) { return fixed_value_text(double(ref.phase), 2); })
        + both(p.reference, [](r ref) { return integer_value_text(ref.source); })
        + both(p.reference, [](r ref) { return integer_value_text(ref.trigger_mode); })
        + both(p.reference, [](r ref) { return hertz_text(ref.frequency_value, ref.frequency_unit); })
        + both(p.reference, [](r ref) { return integer_value_text(ref.sweep_type); })
        + both(p.reference, [](r ref) { return hertz_text(ref.sweep_start_value, ref.sweep_start_unit); })
        + both(p.reference, [](r ref) { return hertz_text(ref.sweep_stop_value, ref.sweep_stop_unit); })
        + both(p.reference, [](r ref) { return hertz_text(ref.sweep_step_value, ref.sweep_step_unit); })
        + both(p.reference, [](r ref) { return percent_text(ref.sweep_step_percent); })
        + both(p.reference, [](r ref) { return integer_value_text(ref.sweep_step_time); })
        + both(p.reference, [](r ref) { return integer_value_text(ref.sweep_run_mode); }));
}

// Eight keys, 16 values. Sweep stop comes before sweep step here, matching reader positions 6 and
// 8.
QString sineout_settings_line(const parameter_block &p)
{
    using s = const sineout_parameters &;
    return SettingsFile::section_text(
        both(p.sineout, [](s out) { return integer_value_text(out.mode); })
        + both(p.sineout, [](s out) { return volts_text(out.level_value, out.level_unit); })
        + both(p.sineout, [](s out) { return volts_text(out.sweep_start_value, out.sweep_start_unit); })
        + both(p.sineout, [](s out) { return volts_text(out.sweep_stop_value, out.sweep_stop_unit); })
        + both(p.sineout, [](s out) { return volts_text(out.sweep_step_value, out.sweep_step_unit); })
        + both(p.sineout, [](s out) { return percent_text(double(out.sweep_step_percent)); })
        + both(p.sineout, [](s out) { return integer_value_text(out.sweep_step_time); })
        + both(p.sineout, [](s out) { return integer_value_text(out.sweep_run_mode); }));
}

// Thirteen values: the selected output, then CH1/CH2 pairs of source, quantity, AUX voltage,
// offset, expand and speed, which the reader takes at 1+k, 3+k … 11+k.
QString output_settings_line(const parameter_block &p)
{
    const output_parameters &out = p.output;
    QStringList values{integer_value_text(out.selected_output)};
    // Appends the source pair and then the quantity pair.
    for (const auto &per_output : {out.source, out.quantity})
        values << integer_value_text(per_output[0]) << integer_value_text(per_output[1]);
    values << auxout_text(out.aux_value[0], out.aux_unit[0]) << auxout_text(out.aux_value[1], out.aux_unit[1])
           << percent_text(double(out.offset[0])) << percent_text(double(out.offset[1]))
           << integer_value_text(out.expand[0]) << integer_value_text(out.expand[1])
           << integer_value_text(out.speed[0]) << integer_value_text(out.speed[1]);
    return SettingsFile::section_text(values);
}

// 34 values: harmonics at 0..3, selected equations at 4..5, equation units at 6..29, and constants
// at 30..33. The demodulator mode is not written.
QString demodulator_settings_line(const parameter_block &p)
{
    using d = const demodulator_parameters &;
    QStringList values;
    for (std::size_t h = 0; h < harmonic_count; ++h)
        values << both(p.demodulator, [h](d dem) { return integer_value_text(dem.harmonic[h]); });
    values << both(p.demodulator, [](d dem) { return integer_value_text(dem.selected_channel); });
    // For each of the three unit arrays, channel A's four units are followed by channel B's four,
    // giving 8 values per array and 24 in all.
    for (auto units : {&demodulator_parameters::equation_unit1, &demodulator_parameters::equation_unit2,
                       &demodulator_parameters::equation_unit3}) {
        for (const demodulator_parameters &dem : p.demodulator) {
            for (quint8 unit : dem.*units)
                values << integer_value_text(unit);
        }
    }
    values << both(p.demodulator, [](d dem) { return general_value_text(double(dem.coefficient_c1)); })
           << both(p.demodulator, [](d dem) { return general_value_text(double(dem.coefficient_c2)); });
    return SettingsFile::section_text(values);
}

QStringList settings_lines(const parameter_block &p)
{
    // The lines follow the section order: input, reference, sine output, output, demodulator.
    return {input_settings_line(p), reference_settings_line(p), sineout_settings_line(p), output_settings_line(p),
            demodulator_settings_line(p)};
}

void read_input_settings(parameter_block &p, const QString &line)
{
    const std::optional<section_reader> v = section_values(line, input_value_count);
    if (!v)
        return;
    // A default-constructed record supplies the fallbacks, so a bad value takes the fresh-block
    // default rather than the value held before.
    const input_parameters d;
    for (int ch = 0; ch < channel_count; ++ch) {
        input_parameters &in = p.input[std::size_t(ch)];
        v->entry(ch, list_size::input_source, in.source, d.source);
        // Only one of the two flags follows the source. For 0 or 1, differential becomes source !=
        // 0. For 2 or 3, current_gain_high becomes source != 2. For example, source 3 sets the
        // gain flag and leaves differential as it was.
        if (in.source < 2)
            in.differential = in.source != 0;
        else
            in.current_gain_high = in.source != 2;
        v->flag(2 + ch, in.grounding, d.grounding);
        v->flag(4 + ch, in.coupling, d.coupling);
        v->entry(6 + ch, list_size::time_constant, in.time_constant, d.time_constant);
        v->entry(8 + ch, list_size::filter_slope, in.filter_slope, d.filter_slope);
        v->flag(10 + ch, in.sync_filter, d.sync_filter);
        v->entry(12 + ch, list_size::sensitivity, in.sensitivity, d.sensitivity);
        v->entry(14 + ch, list_size::reserve, in.reserve, d.reserve);
        v->entry(16 + ch, list_size::notch, in.notch, d.notch);
    }
}

void read_reference_settings(parameter_block &p, const QString &line)
{
    const std::optional<section_reader> v = section_values(line, reference_value_count);
    if (!v)
        return;
    const reference_parameters d;
    for (int ch = 0; ch < channel_count; ++ch) {
        reference_parameters &ref = p.reference[std::size_t(ch)];
        v->number(ch, number_kind::single, limits::phase, ref.phase, d.phase);
        // Channel B's list has a fourth item, so code 3 is kept only for B; a saved 3 for channel
        // A falls back to the default 0.
        v->entry(2 + ch, ch == 0 ? list_size::reference_source_a : list_size::reference_source_b, ref.source,
                 d.source);
        v->entry(4 + ch, list_size::trigger_mode, ref.trigger_mode, d.trigger_mode);
        v->hertz(6 + ch, ref.frequency_value, ref.frequency_unit, d.frequency_value, d.frequency_unit);
        v->entry(8 + ch, list_size::sweep_type, ref.sweep_type, d.sweep_type);
        v->hertz(10 + ch, ref.sweep_start_value, ref.sweep_start_unit, d.sweep_start_value, d.sweep_start_unit);
        v->hertz(12 + ch, ref.sweep_stop_value, ref.sweep_stop_unit, d.sweep_stop_value, d.sweep_stop_unit);
        v->hertz(14 + ch, ref.sweep_step_value, ref.sweep_step_unit, d.sweep_step_value, d.sweep_step_unit);
        // The record holds a double, but the value is read in single precision through a float
        // temporary, so the stored percent carries float precision.
        float percent = float(d.sweep_step_percent);
        v->number(16 + ch, number_kind::single, limits::step_percent, percent, float(d.sweep_step_percent));
        ref.sweep_step_percent = double(percent);
        // Step time is read as a signed 32-bit number within the step-time limits.
        v->number(18 + ch, number_kind::signed_32, limits::step_time, ref.sweep_step_time, d.sweep_step_time);
        v->entry(20 + ch, list_size::run_mode, ref.sweep_run_mode, d.sweep_run_mode);
    }
}

void read_sineout_settings(parameter_block &p, const QString &line)
{
    const std::optional<section_reader> v = section_values(line, sineout_value_count);
    if (!v)
        return;
    const sineout_parameters d;
    for (int ch = 0; ch < channel_count; ++ch) {
        sineout_parameters &out = p.sineout[std::size_t(ch)];
        v->entry(ch, list_size::sineout_type, out.mode, d.mode);
        v->volts_rms(2 + ch, out.level_value, out.level_unit, d.level_value, d.level_unit);
        v->volts_rms(4 + ch, out.sweep_start_value, out.sweep_start_unit, d.sweep_start_value, d.sweep_start_unit);
        v->volts_rms(6 + ch, out.sweep_stop_value, out.sweep_stop_unit, d.sweep_stop_value, d.sweep_stop_unit);
        v->volts_rms(8 + ch, out.sweep_step_value, out.sweep_step_unit, d.sweep_step_value, d.sweep_step_unit);
        // Unlike the reference sweep, the sine-out percent is already a float and is read
        // directly.
        v->number(10 + ch, number_kind::single, limits::step_percent, out.sweep_step_percent, d.sweep_step_percent);
        v->number(12 + ch, number_kind::signed_32, limits::step_time, out.sweep_step_time, d.sweep_step_time);
        v->entry(14 + ch, list_size::run_mode, out.sweep_run_mode, d.sweep_run_mode);
    }
}

void read_output_settings(parameter_block &p, const QString &line)
{
    const std::optional<section_reader> v = section_values(line, output_value_count);
    if (!v)
        return;
    const output_parameters d;
    output_parameters &out = p.output;
    // Position 0 is the only unpaired value; codes 0 and 1 name CH1 and CH2.
    v->entry(0, list_size::output_channel, out.selected_output, d.selected_output);
    for (std::size_t k = 0; k < output_count; ++k) {
        const int at = int(k);
        // The source list has 35 items, so codes 0..34 are kept, with 34 being the AUX output.
        v->entry(1 + at, list_size::output_source, out.source[k], d.source[k]);
        v->entry(3 + at, list_size::offset_quantity, out.quantity[k], d.quantity[k]);
        v->volts(5 + at, out.aux_value[k], out.aux_unit[k], d.aux_value[k], d.aux_unit[k]);
        v->number(7 + at, number_kind::single, limits::offset, out.offset[k], d.offset[k]);
        v->number(9 + at, number_kind::signed_32, limits::expand, out.expand[k], d.expand[k]);
        v->flag(11 + at, out.speed[k], d.speed[k]);
    }
}

void read_demodulator_settings(parameter_block &p, const QString &line)
{
    const std::optional<section_reader> v = section_values(line, demodulator_value_count);
    if (!v)
        return;
    const demodulator_parameters d;
    for (int ch = 0; ch < channel_count; ++ch) {
        demodulator_parameters &dem = p.demodulator[std::size_t(ch)];
        for (std::size_t h = 0; h < harmonic_count; ++h)
            v->number(int(h) * channel_count + ch, number_kind::unsigned_16, limits::harmonic, dem.harmonic[h],
                      d.harmonic[h]);
        v->entry(4 + ch, list_size::equation_channel, dem.selected_channel, d.selected_channel);
        // For example, channel B starts at 10 and reads unit1 at 10..13, unit2 at 18..21 and unit3
        // at 26..29; channel A reads unit1 at 6..9, with each array 8 positions further on.
        int at = 6 + ch * equation_count;
        for (auto units : {&demodulator_parameters::equation_unit1, &demodulator_parameters::equation_unit2,
                           &demodulator_parameters::equation_unit3}) {
            for (std::size_t e = 0; e < equation_count; ++e)
                v->entry(at + int(e), list_size::equation_unit, (dem.*units)[e], (d.*units)[e]);
            at += channel_count * equation_count;
        }
        // C1 is read at 30 (A) and 31 (B), C2 at 32 and 33, in single precision.
        v->number(30 + ch, number_kind::single, limits::constant, dem.coefficient_c1, d.coefficient_c1);
        v->number(32 + ch, number_kind::single, limits::constant, dem.coefficient_c2, d.coefficient_c2);
    }
}

} // namespace qk5140d
