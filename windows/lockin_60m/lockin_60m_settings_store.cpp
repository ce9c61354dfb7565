/*
 * Writes the 60M window's parameter records as the text of their settings file groups and reads
 * them back. Each *_settings_text lays its values out in a fixed order, which the matching read_*
 * function takes by index. A reader first requires exactly its group's count of values and, when
 * the count differs, leaves the record as it was. Otherwise every member is overwritten with the
 * value read or, when that value is off its list or outside its limits, with a fresh record's
 * default. The file itself is saved and loaded through SettingsFile under the qk6151 name and
 * lockin_60m_key_list.
 */
#include "lockin_60m_settings_store.h"

#include "lock_in_command_tools.h"
#include "lockin_60m_configuration_lines.h"
#include "lockin_60m_panel_rules.h"
#include "number_reading.h"
#include "settings_file.h"

#include <optional>

namespace lockin_60m {

namespace {

// ---- Writing -------------------------------------------------------------------------------

template <typename T, std::size_t n, typename Text>
QStringList each(const std::array<T, n> &values, Text text)
{
    // Texts in array order, one per element.
    QStringList texts;
    for (const T &value : values)
        texts << text(value);
    return texts;
}

// ---- Reading -------------------------------------------------------------------------------

// The values of a group text holding exactly `count`.
std::optional<QStringList> group_values(const QString &text, int count)
{
    // With value_count::exactly a group with too few or too many values yields nothing, which
    // every reader treats as leave-unchanged.
    return split_values(text, count, value_count::exactly);
}

template <typename T>
T list_value(const QString &text, int size, T fallback)
{
    // read_list_entry takes a code only below size; any other text falls back to the default, and
    // an accepted qint32 is converted to T, e.g. quint8 for the two-way lists.
    const std::optional<qint32> value = read_list_entry(text, size);
    return value ? T(*value) : fallback;
}

template <typename T>
std::optional<T> limited(const QString &text, number_kind kind, const setting_limits &limits)
{
    // The limited double is converted to T, so a float member rounds to single precision.
    const std::optional<double> value = read_setting(text, kind, limits);
    return value ? std::optional<T>(T(*value)) : std::nullopt;
}

void read_frequency(const QString &text, double &number, double &factor, double default_number,
                    double default_factor)
{
    // Hands the limited reading, frequency_factor_of and the member's default number and factor to
    // keep_in_unit, which writes both number and factor.
    keep_in_unit(limited<double>(text, number_kind::double_precision, limits::frequency), frequency_factor_of, number,
                 factor, default_number, default_factor);
}

void read_sineout(const QString &text, float &number, float &factor, float default_number, float default_factor)
{
    keep_in_unit(limited<float>(text, number_kind::single, limits::sine_amplitude), sineout_factor_of, number, factor,
                 default_number, default_factor);
}

// `first` .. `first + n - 1` of `values`, each read by `read`, into `members`.
template <typename T, std::size_t n, typename Read>
void read_each(const QStringList &values, int first, std::array<T, n> &members, Read read)
{
    // values.at(first + i) needs first + n values, which group_values' exact count guarantees; the
    // index goes to read so it can pick the per-element default.
    for (std::size_t i = 0; i < n; ++i)
        read(values.at(first + int(i)), members[i], i);
}

} // namespace

QString settings_file_path()
{
    return SettingsFile::settings_file_path(settings_file_names::qk6151);
}

void save_settings_texts(const QStringList &texts)
{
    SettingsFile::save_sections(settings_file_names::qk6151, lockin_60m_key_list(), texts);
}

QStringList load_settings_texts()
{
    // A failed load gives an empty list.
    return SettingsFile::load_sections(settings_file_names::qk6151, lockin_60m_key_list()).value_or(QStringList());
}

QString prime_amplifier_settings_text(const lockin_60m_input_parameters &p)
{
    // Nine values in the order the reader takes them, 0 .. 8: source, grounding, impedance,
    // coupling, time constant, slope, sync, sensitivity, gain; input_differential and sync_display
    // are not written.
    return SettingsFile::section_text({
        integer_value_text(p.input_source), integer_value_text(p.input_grounding),
        integer_value_text(p.input_impedance), integer_value_text(p.input_coupling),
        integer_value_text(p.time_constant), integer_value_text(p.filter_slope), integer_value_text(p.sync_filter),
        integer_value_text(p.sensitivity_index), integer_value_text(p.gain)});
}

QString frequency_settings_text(const lockin_60m_reference_parameters &p)
{
    // Eleven values, 0 .. 10, with the phase first; each frequency is written from its number and
    // unit factor, and the step percent with two decimals.
    return SettingsFile::section_text({
        phase_text(p.phase), integer_value_text(p.reference_source), integer_value_text(p.trigger_mode),
        frequency_text(p.internal_frequency, p.internal_frequency_unit), integer_value_text(p.sweep_type),
        frequency_text(p.start_frequency, p.start_frequency_unit),
        frequency_text(p.stop_frequency, p.stop_frequency_unit),
        frequency_text(p.step_frequency, p.step_frequency_unit), fixed_value_text(p.step_percent, 2),
        integer_value_text(p.step_time), integer_value_text(p.sweep_run_mode)});
}

QString sineout_settings_text(const lockin_60m_sineout_parameters &p)
{
    // Nine values; stop is written before step, and the reader takes them at 4 and 5 in that
    // order.
    return SettingsFile::section_text({
        integer_value_text(p.sineout_add_mode), integer_value_text(p.sineout_type),
        amplitude_text(p.fix_sineout, p.fix_sineout_unit), amplitude_text(p.start_sineout, p.start_sineout_unit),
        amplitude_text(p.stop_sineout, p.stop_sineout_unit), amplitude_text(p.step_sineout, p.step_sineout_unit),
        fixed_value_text(double(p.sineout_step_percent), 2), integer_value_text(p.sineout_step_time),
        integer_value_text(p.sineout_run_mode)});
}

QString channel_out_settings_text(const lockin_60m_channel_out_parameters &p)
{
    // Eighteen values: 0 the channel shown, 1 .. 4 sources, 5 .. 8 AUX voltages, 9 .. 12 offsets,
    // 13 .. 16 expands, 17 the speed mode; the reader's first indexes 1, 5, 9 and 13 rest on this
    // layout.
    QStringList values{integer_value_text(p.output_channel)};
    values << each(p.output_source, integer_value_text);
    for (std::size_t c = 0; c < lockin_60m_output_channels; ++c)
        values << auxout_text(p.auxout[c], p.auxout_unit[c]);
    values << each(p.offset, [](float percent) { return fixed_value_text(double(percent), 2); })
           << each(p.expand, [](qint32 expand) { return fixed_value_text(expand, 3); })
           << integer_value_text(p.output_speed_mode);
    return SettingsFile::section_text(values);
}

QString demodulator_settings_text(const lockin_60m_demodulator_parameters &p)
{
    // Pairs each demodulator's number with its own unit factor.
    const auto hertz = [](const std::array<double, lockin_60m_demodulators> &numbers,
                          const std::array<double, lockin_60m_demodulators> &factors) {
        QStringList texts;
        for (std::size_t d = 0; d < lockin_60m_demodulators; ++d)
            texts << frequency_text(numbers[d], factors[d]);
        return texts;
    };
    QStringList values{integer_value_text(p.demodulator_channel)};
    // Twenty-two values: 0 the channel, then three each of modes (1), harmonics (4), arbitrary
    // frequencies (7), A (10), B (13), F1 (16) and F2 (19); A and B come before F1 and F2 here,
    // unlike the member order.
    values << each(p.demodulator_mode, integer_value_text) << each(p.harmonic, integer_value_text)
           << hertz(p.arbitrary_frequency, p.arbitrary_frequency_unit) << each(p.equation_a, integer_value_text)
           << each(p.equation_b, integer_value_text) << hertz(p.equation_f1, p.equation_f1_unit)
           << hertz(p.equation_f2, p.equation_f2_unit);
    return SettingsFile::section_text(values);
}

QString trigger_sample_settings_text(const lockin_60m_trigger_parameters &p)
{
    // One bare value, not passed through section_text like the other groups.
    return integer_value_text(p.trigger_sample_mode);
}

void read_prime_amplifier_settings(lockin_60m_input_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = group_values(text, prime_amplifier_value_count);
    if (!v)
        return;
    // A fresh record, so every fallback is the value a new window starts from.
    const lockin_60m_input_parameters d;
    p.input_source = list_value(v->at(0), list_size::input_source, d.input_source);
    // Code 2 leaves input_differential as it was; 0 clears it and 1 sets it.
    if (p.input_source != 2)
        p.input_differential = p.input_source != 0;
    p.input_grounding = list_value(v->at(1), list_size::two_way, d.input_grounding);
    p.input_impedance = list_value(v->at(2), list_size::two_way, d.input_impedance);
    p.input_coupling = list_value(v->at(3), list_size::two_way, d.input_coupling);
    p.time_constant = list_value(v->at(4), list_size::time_constant, d.time_constant);
    p.filter_slope = list_value(v->at(5), list_size::filter_slope, d.filter_slope);
    p.sync_filter = list_value(v->at(6), list_size::two_way, d.sync_filter);
    p.sensitivity_index = list_value(v->at(7), list_size::sensitivity, d.sensitivity_index);
    p.gain = list_value(v->at(8), list_size::gain, d.gain);
}

void read_frequency_settings(lockin_60m_reference_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = group_values(text, frequency_value_count);
    if (!v)
        return;
    const lockin_60m_reference_parameters d;
    p.phase = read_setting_or(v->at(0), number_kind::single, limits::phase, d.phase);
    p.reference_source = list_value(v->at(1), list_size::reference_source, d.reference_source);
    p.trigger_mode = list_value(v->at(2), list_size::two_way, d.trigger_mode);
    read_frequency(v->at(3), p.internal_frequency, p.internal_frequency_unit, d.internal_frequency,
                   d.internal_frequency_unit);
    p.sweep_type = list_value(v->at(4), list_size::sweep_type, d.sweep_type);
    read_frequency(v->at(5), p.start_frequency, p.start_frequency_unit, d.start_frequency, d.start_frequency_unit);
    read_frequency(v->at(6), p.stop_frequency, p.stop_frequency_unit, d.stop_frequency, d.stop_frequency_unit);
    read_frequency(v->at(7), p.step_frequency, p.step_frequency_unit, d.step_frequency, d.step_frequency_unit);
    // Read as single precision though the member is a double.
    p.step_percent = read_setting_or(v->at(8), number_kind::single, limits::step_percent, d.step_percent);
    p.step_time = read_setting_or(v->at(9), number_kind::signed_32, limits::step_time, d.step_time);
    p.sweep_run_mode = list_value(v->at(10), list_size::run_mode, d.sweep_run_mode);
}

void read_sineout_settings(lockin_60m_sineout_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = group_values(text, sineout_value_count);
    if (!v)
        return;
    const lockin_60m_sineout_parameters d;
    p.sineout_add_mode = list_value(v->at(0), list_size::two_way, d.sineout_add_mode);
    p.sineout_type = list_value(v->at(1), list_size::sineout_type, d.sineout_type);
    read_sineout(v->at(2), p.fix_sineout, p.fix_sineout_unit, d.fix_sineout, d.fix_sineout_unit);
    read_sineout(v->at(3), p.start_sineout, p.start_sineout_unit, d.start_sineout, d.start_sineout_unit);
    read_sineout(v->at(4), p.stop_sineout, p.stop_sineout_unit, d.stop_sineout, d.stop_sineout_unit);
    read_sineout(v->at(5), p.step_sineout, p.step_sineout_unit, d.step_sineout, d.step_sineout_unit);
    p.sineout_step_percent =
        read_setting_or(v->at(6), number_kind::single, limits::step_percent, d.sineout_step_percent);
    p.sineout_step_time = read_setting_or(v->at(7), number_kind::signed_32, limits::step_time, d.sineout_step_time);
    p.sineout_run_mode = list_value(v->at(8), list_size::run_mode, d.sineout_run_mode);
}

void read_channel_out_settings(lockin_60m_channel_out_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = group_values(text, channel_out_value_count);
    if (!v)
        return;
    const lockin_60m_channel_out_parameters d;
    p.output_channel = list_value(v->at(0), list_size::output_channel, d.output_channel);
    // Sources sit at 1 .. 4; each falls back to its own channel's default.
    read_each(*v, 1, p.output_source, [&d](const QString &value, qint32 &source, std::size_t c) {
        source = list_value(value, list_size::output_source, d.output_source[c]);
    });
    // Captures p to write p.auxout_unit[c] beside the number, with auxout_factor_of passed to
    // keep_in_unit as the unit rule.
    read_each(*v, 5, p.auxout, [&p, &d](const QString &value, float &number, std::size_t c) {
        keep_in_unit(limited<float>(value, number_kind::single, limits::auxout), auxout_factor_of, number,
                     p.auxout_unit[c], d.auxout[c], d.auxout_unit[c]);
    });
    read_each(*v, 9, p.offset, [&d](const QString &value, float &percent, std::size_t c) {
        percent = read_setting_or(value, number_kind::single, limits::offset, d.offset[c]);
    });
    // Written with three zero decimals.
    read_each(*v, 13, p.expand, [&d](const QString &value, qint32 &expand, std::size_t c) {
        // Read as a single-precision number within the expand limits and stored in the qint32
        // member.
        expand = read_setting_or(value, number_kind::single, limits::expand, d.expand[c]);
    });
    // Index 17, the last of the eighteen values.
    p.output_speed_mode = list_value(v->at(17), list_size::two_way, d.output_speed_mode);
}

void read_demodulator_settings(lockin_60m_demodulator_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = group_values(text, demodulator_value_count);
    if (!v)
        return;
    const lockin_60m_demodulator_parameters d;
    // Three unsigned 16-bit values from first, each within the demodulator integer limits and
    // falling back per demodulator.
    const auto words = [&v](int first, std::array<quint16, lockin_60m_demodulators> &members,
                            const std::array<quint16, lockin_60m_demodulators> &defaults) {
        read_each(*v, first, members, [&defaults](const QString &value, quint16 &word, std::size_t i) {
            word = read_setting_or(value, number_kind::unsigned_16, limits::demodulator_integer, defaults[i]);
        });
    };
    // Three frequencies from first, each writing its number and the matching factors entry through
    // read_frequency.
    const auto frequencies = [&v](int first, std::array<double, lockin_60m_demodulators> &numbers,
                                  std::array<double, lockin_60m_demodulators> &factors,
                                  const std::array<double, lockin_60m_demodulators> &default_numbers,
                                  const std::array<double, lockin_60m_demodulators> &default_factors) {
        read_each(*v, first, numbers, [&](const QString &value, double &number, std::size_t i) {
            read_frequency(value, number, factors[i], default_numbers[i], default_factors[i]);
        });
    };
    p.demodulator_channel = list_value(v->at(0), list_size::demodulator_channel, d.demodulator_channel);
    read_each(*v, 1, p.demodulator_mode, [&d](const QString &value, qint32 &mode, std::size_t i) {
        mode = list_value(value, list_size::demodulator_mode, d.demodulator_mode[i]);
    });
    // Indexes 4, 7, 10, 13, 16 and 19 follow the layout demodulator_settings_text writes.
    words(4, p.harmonic, d.harmonic);
    frequencies(7, p.arbitrary_frequency, p.arbitrary_frequency_unit, d.arbitrary_frequency,
                d.arbitrary_frequency_unit);
    words(10, p.equation_a, d.equation_a);
    words(13, p.equation_b, d.equation_b);
    frequencies(16, p.equation_f1, p.equation_f1_unit, d.equation_f1, d.equation_f1_unit);
    frequencies(19, p.equation_f2, p.equation_f2_unit, d.equation_f2, d.equation_f2_unit);
}

void read_trigger_sample_settings(lockin_60m_trigger_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = group_values(text, trigger_sample_value_count);
    if (!v)
        return;
    // The fallback comes from a temporary fresh record, which starts at 0.
    p.trigger_sample_mode =
        list_value(v->at(0), list_size::trigger_sample_mode, lockin_60m_trigger_parameters().trigger_sample_mode);
}

} // namespace lockin_60m
