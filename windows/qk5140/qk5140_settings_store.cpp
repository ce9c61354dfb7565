/*
 * Converts the QK5140 window's five parameter records to comma-joined section texts and back, and
 * moves those texts through SettingsFile under the QK5140 key list. On save, each
 * build_*_settings_text writes its record's fields in a fixed order, and build_settings_texts
 * lists the five texts in section order. On load, apply_settings_texts hands the text at each
 * index to the matching applier. Each applier splits its text into the expected count and reads
 * every value by its position, so the order a builder writes and the indices its applier reads
 * must stay in step. A value that cannot be read falls back to the field of a freshly constructed
 * record.
 */
#include "qk5140_settings_store.h"

#include "lock_in_command_tools.h"
#include "number_reading.h"
#include "panel_field_values.h"
#include "settings_file.h"

#include <array>
#include <optional>

namespace qk5140 {

namespace {

// Values per section, in section order.
enum section_value_count : int
{
    // Each count equals the number of texts the matching builder writes, and its applier reads
    // indices 0 to count - 1; the demodulator's 17 is, for example, 3 leading values + 3 equations
    // × 4 operands + 2 constants.
    prime_amplifier_value_count = 9,
    frequency_value_count = 11,
    sineout_value_count = 8,
    channel_out_value_count = 7,
    demodulator_value_count = 17,
};

// ---- Reading -------------------------------------------------------------------------------

std::optional<qint32> integer_value(const QString &text)
{
    // An empty optional for text that is not a signed 32-bit number, so callers can fall back with
    // value_or.
    return read_number_as<qint32>(text, number_kind::signed_32);
}

std::optional<float> float_value(const QString &text)
{
    // Same as integer_value, but for a single-precision float; used for phase, percentages, offset
    // and the equation constants.
    return read_number_as<float>(text, number_kind::single);
}

void read_frequency(const QString &text, double &value, double &unit, double default_value,
                    double default_unit)
{
    // Fixes the limits to the frequency limits, so each caller only names its value/unit pair and
    // that pair's defaults; the pair is written through the references.
    read_saved_frequency(text, limits::frequency, value, unit, default_value, default_unit);
}

void read_amplitude(const QString &text, float &value, float &unit, float default_value,
                    float default_unit)
{
    // As read_frequency, with the sine-amplitude limits and float value/unit pairs.
    read_saved_amplitude(text, limits::sine_amplitude, value, unit, default_value, default_unit);
}

// One operand of the four equations, from `first` on.
void read_operands(const QStringList &values, int first, std::array<qint32, 4> &operands,
                   const std::array<qint32, 4> &defaults)
{
    // Reads four consecutive entries from `first`; first = 7, for example, reads entries 7 to 10.
    // Each operand falls back to its own default on its own, so one bad entry leaves the other
    // three as read.
    for (std::size_t channel = 0; channel < operands.size(); ++channel) {
        operands[channel] = read_list_entry(values.at(first + int(channel)), list_size::equation_operand)
                                .value_or(defaults[channel]);
    }
}

} // namespace

QString settings_file_path()
{
    return SettingsFile::settings_file_path(settings_file_names::qk5140);
}

void save_settings(const settings_records &records)
{
    // The key list and build_settings_texts must name the sections in the same order, because the
    // texts are matched to keys by position.
    SettingsFile::save_sections(settings_file_names::qk5140, qk5140_key_list(), build_settings_texts(records));
}

void load_settings(settings_records records)
{
    // An empty optional (no file) skips the appliers, leaving every record unchanged.
    const std::optional<QStringList> texts = SettingsFile::load_sections(settings_file_names::qk5140, qk5140_key_list());
    if (texts)
        apply_settings_texts(records, *texts);
}

QString build_prime_amplifier_settings_text(const qk5140_prime_amplifier_parameters &p)
{
    // Nine integers at indices 0 to 8, in the order apply_prime_amplifier_settings reads them
    // back.
    return SettingsFile::integer_section_text({p.input_source, p.grounding, p.coupling, p.time_constant, p.filter_slope,
                                               p.sync_filter, p.sensitivity, p.reserve_mode, p.notch_filter});
}

QString build_frequency_settings_text(const qk5140_frequency_parameters &p)
{
    // Index layout read by apply_frequency_settings: 0 phase, 1 reference, 2 trigger, 3 frequency,
    // 4 sweep type, 5 to 7 start/stop/step, 8 percent, 9 step time, 10 run mode.
    return SettingsFile::section_text({
        fixed_value_text(double(p.phase), 2), integer_value_text(p.reference_source),
        integer_value_text(p.trigger_mode), hertz_text(p.frequency_value, p.frequency_unit),
        integer_value_text(p.sweep_type), hertz_text(p.start_frequency_value, p.start_frequency_unit),
        hertz_text(p.stop_frequency_value, p.stop_frequency_unit),
        hertz_text(p.step_frequency_value, p.step_frequency_unit), fixed_value_text(p.sweep_step_percent, 2),
        integer_value_text(p.sweep_step_time), integer_value_text(p.sweep_run_mode)});
}

QString build_sineout_settings_text(const qk5140_sineout_parameters &p)
{
    return SettingsFile::section_text({
        integer_value_text(p.sineout_type), volts_text(p.fix_sineout_value, p.fix_sineout_unit),
        volts_text(p.start_sineout_value, p.start_sineout_unit),
        volts_text(p.stop_sineout_value, p.stop_sineout_unit),
        volts_text(p.step_sineout_value, p.step_sineout_unit), fixed_value_text(double(p.sineout_step_percent), 2),
        integer_value_text(p.sineout_step_time), integer_value_text(p.sineout_run_mode)});
}

QString build_channel_out_settings_text(const qk5140_channel_out_parameters &p)
{
    return SettingsFile::section_text({
        integer_value_text(p.output_channel), integer_value_text(p.output_source[0]),
        integer_value_text(p.output_source[1]), integer_value_text(p.offset_source),
        fixed_value_text(double(p.output_offset), 2), integer_value_text(p.output_expand),
        integer_value_text(p.output_speed)});
}

QString build_demodulator_settings_text(const qk5140_demodulator_parameters &p)
{
    // Indices 0 to 2; the three equations' operands follow at 3 to 14, then the two constants at
    // 15 and 16.
    QStringList values{integer_value_text(p.harmonic1), integer_value_text(p.harmonic2),
                       integer_value_text(p.equation_channel)};
    // Taking the equations in the order unit1, unit2, unit3 places them at indices 3, 7 and 11,
    // which is where apply_demodulator_settings reads them.
    for (const auto *operands : {&p.equation_unit1, &p.equation_unit2, &p.equation_unit3}) {
        for (qint32 operand : *operands)
            values << integer_value_text(operand);
    }
    values << general_text(p.equation_c1) << general_text(p.equation_c2);
    return SettingsFile::section_text(values);
}

QStringList build_settings_texts(const settings_records &records)
{
    // The list position is the section index that apply_settings_texts uses (0 prime amplifier … 4
    // demodulator).
    return {build_prime_amplifier_settings_text(records.prime_amplifier),
            build_frequency_settings_text(records.frequency),
            build_sineout_settings_text(records.sineout),
            build_channel_out_settings_text(records.channel_out),
            build_demodulator_settings_text(records.demodulator)};
}

void apply_prime_amplifier_settings(qk5140_prime_amplifier_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, prime_amplifier_value_count);
    // Returns before any field is written, so a short section also leaves both input flags
    // untouched.
    if (!v)
        return;
    // A default-constructed record supplies the fallback for each field that fails to read.
    const qk5140_prime_amplifier_parameters d;
    p.input_source = read_list_entry(v->at(0), list_size::input_source).value_or(d.input_source);
    // The value used here is the already-validated source, or its default. For example, source 1
    // sets differential_input to true, and source 2 sets current_gain_high to false.
    if (p.input_source < 2)
        p.differential_input = p.input_source != 0;
    else
        p.current_gain_high = p.input_source != 2;
    p.grounding = quint8(read_list_entry(v->at(1), list_size::grounding).value_or(d.grounding));
    p.coupling = quint8(read_list_entry(v->at(2), list_size::coupling).value_or(d.coupling));
    // The extra argument 1 is passed only for the time constant and the sensitivity, the two lists
    // the header marks as index + 1.
    p.time_constant = read_list_entry(v->at(3), list_size::time_constant, 1).value_or(d.time_constant);
    p.filter_slope = read_list_entry(v->at(4), list_size::filter_slope).value_or(d.filter_slope);
    p.sync_filter = quint8(read_list_entry(v->at(5), list_size::sync_filter).value_or(d.sync_filter));
    p.sensitivity = read_list_entry(v->at(6), list_size::sensitivity, 1).value_or(d.sensitivity);
    p.reserve_mode = read_list_entry(v->at(7), list_size::reserve).value_or(d.reserve_mode);
    p.notch_filter = read_list_entry(v->at(8), list_size::notch).value_or(d.notch_filter);
}

void apply_frequency_settings(qk5140_frequency_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, frequency_value_count);
    if (!v)
        return;
    const qk5140_frequency_parameters d;
    p.phase = float_value(v->at(0)).value_or(d.phase);
    p.reference_source =
        read_list_entry(v->at(1), list_size::reference_source).value_or(d.reference_source);
    p.trigger_mode = read_list_entry(v->at(2), list_size::trigger_mode).value_or(d.trigger_mode);
    read_frequency(v->at(3), p.frequency_value, p.frequency_unit, d.frequency_value,
                   d.frequency_unit);
    p.sweep_type = qint16(read_list_entry(v->at(4), list_size::sweep_type).value_or(d.sweep_type));
    read_frequency(v->at(5), p.start_frequency_value, p.start_frequency_unit,
                   d.start_frequency_value, d.start_frequency_unit);
    read_frequency(v->at(6), p.stop_frequency_value, p.stop_frequency_unit,
                   d.stop_frequency_value, d.stop_frequency_unit);
    read_frequency(v->at(7), p.step_frequency_value, p.step_frequency_unit,
                   d.step_frequency_value, d.step_frequency_unit);
    // The default is cast to float so that value_or is given the optional's own type.
    p.sweep_step_percent = float_value(v->at(8)).value_or(float(d.sweep_step_percent));
    p.sweep_step_time = integer_value(v->at(9)).value_or(d.sweep_step_time);
    p.sweep_run_mode = read_list_entry(v->at(10), list_size::run_mode).value_or(d.sweep_run_mode);
}

void apply_sineout_settings(qk5140_sineout_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, sineout_value_count);
    if (!v)
        return;
    const qk5140_sineout_parameters d;
    p.sineout_type = read_list_entry(v->at(0), list_size::sineout_type).value_or(d.sineout_type);
    read_amplitude(v->at(1), p.fix_sineout_value, p.fix_sineout_unit, d.fix_sineout_value,
                   d.fix_sineout_unit);
    read_amplitude(v->at(2), p.start_sineout_value, p.start_sineout_unit, d.start_sineout_value,
                   d.start_sineout_unit);
    read_amplitude(v->at(3), p.stop_sineout_value, p.stop_sineout_unit, d.stop_sineout_value,
                   d.stop_sineout_unit);
    read_amplitude(v->at(4), p.step_sineout_value, p.step_sineout_unit, d.step_sineout_value,
                   d.step_sineout_unit);
    p.sineout_step_percent = float_value(v->at(5)).value_or(d.sineout_step_percent);
    p.sineout_step_time = integer_value(v->at(6)).value_or(d.sineout_step_time);
    p.sineout_run_mode = read_list_entry(v->at(7), list_size::run_mode).value_or(d.sineout_run_mode);
}

void apply_channel_out_settings(qk5140_channel_out_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, channel_out_value_count);
    if (!v)
        return;
    const qk5140_channel_out_parameters d;
    p.output_channel =
        qint16(read_list_entry(v->at(0), list_size::output_channel).value_or(d.output_channel));
    // The two output sources sit at indices 1 and 2, and each falls back to its own default.
    for (int channel = 0; channel < 2; ++channel) {
        p.output_source[channel] = read_list_entry(v->at(1 + channel), list_size::output_source)
                                       .value_or(d.output_source[channel]);
    }
    p.offset_source = read_list_entry(v->at(3), list_size::offset_source).value_or(d.offset_source);
    p.output_offset = float_value(v->at(4)).value_or(d.output_offset);
    p.output_expand = integer_value(v->at(5)).value_or(d.output_expand);
    p.output_speed = quint8(read_list_entry(v->at(6), list_size::output_speed).value_or(d.output_speed));
}

void apply_demodulator_settings(qk5140_demodulator_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, demodulator_value_count);
    if (!v)
        return;
    const qk5140_demodulator_parameters d;
    // The harmonics are read as unsigned 16-bit numbers within the harmonic limits, with the
    // record default as fallback.
    p.harmonic1 = read_setting_or(v->at(0), number_kind::unsigned_16, limits::harmonic, d.harmonic1);
    p.harmonic2 = read_setting_or(v->at(1), number_kind::unsigned_16, limits::harmonic, d.harmonic2);
    p.equation_channel =
        read_list_entry(v->at(2), list_size::equation_channel).value_or(d.equation_channel);
    // The start indices 3, 7 and 11 mirror the order in which build_demodulator_settings_text
    // writes unit1, unit2 and unit3.
    read_operands(*v, 3, p.equation_unit1, d.equation_unit1);
    read_operands(*v, 7, p.equation_unit2, d.equation_unit2);
    read_operands(*v, 11, p.equation_unit3, d.equation_unit3);
    // The two constants sit last, at indices 15 and 16.
    p.equation_c1 = float_value(v->at(15)).value_or(d.equation_c1);
    p.equation_c2 = float_value(v->at(16)).value_or(d.equation_c2);
}

void apply_settings_texts(settings_records records, const QStringList &texts)
{
    // QList::value gives an empty QString for an index past the end, so a short list passes empty
    // texts to the appliers instead of indexing out of range.
    const auto text = [&texts](int section) { return texts.value(section); };
    apply_prime_amplifier_settings(records.prime_amplifier, text(0));
    apply_frequency_settings(records.frequency, text(1));
    apply_sineout_settings(records.sineout, text(2));
    apply_channel_out_settings(records.channel_out, text(3));
    apply_demodulator_settings(records.demodulator, text(4));
}

QString general_text(float value)
{
    // Widens to double and uses the shared general-number formatting, so floats are written the
    // same way as doubles.
    return general_value_text(double(value));
}

} // namespace qk5140
