/*
 * Converts the five parameter records to and from the comma-separated section texts of the QK5230
 * settings file. Saving builds one text per record in section order and hands them to SettingsFile
 * with the QK5230 key list. Loading reads the texts back and passes each one to its record's apply
 * function. Each apply function checks the value count first, then reads every value on its own
 * against the list sizes or limits, falling back to a default-constructed record's value.
 */
#include "qk5230_settings_store.h"

#include "lock_in_command_tools.h"
#include "number_reading.h"
#include "panel_field_values.h"
#include "settings_file.h"

#include <optional>

namespace qk5230 {

namespace {

// Values per section, in section order.
enum section_value_count : int
{
    // Each count equals the number of values the matching settings text function writes, in the
    // order the apply function reads them.
    prime_amplifier_value_count = 9,
    frequency_value_count = 4,
    sineout_value_count = 1,
    channel_out_value_count = 7,
    demodulator_value_count = 1,
};

// The value is read as an entry of a two-item list, so 0 gives false and 1 gives true; anything
// else, such as 5, gives the default flag.
bool list_flag(const QString &text, bool default_value)
{
    return read_list_entry(text, 2).value_or(default_value ? 1 : 0) != 0;
}

} // namespace

QString settings_file_path()
{
    return SettingsFile::settings_file_path(settings_file_names::qk5230);
}

void save_settings(const settings_records &records)
{
    SettingsFile::save_sections(settings_file_names::qk5230, qk5230_key_list(), settings_texts(records));
}

void load_settings(settings_records records)
{
    const std::optional<QStringList> texts = SettingsFile::load_sections(settings_file_names::qk5230, qk5230_key_list());
    if (texts)
        apply_settings_texts(records, *texts);
}

QString prime_amplifier_settings_text(const prime_amplifier_parameters &p)
{
    // Sync comes after the slope here, unlike the command line; apply_prime_amplifier_settings
    // reads it at index 5, so the two orders must change together.
    return SettingsFile::integer_section_text({p.input_source, p.grounding, p.coupling, p.time_constant, p.filter_slope,
                                               p.sync_filter, p.sensitivity, p.reserve, p.notch});
}

QString frequency_settings_text(const frequency_parameters &p)
{
    // Phase comes first and the frequency last, matching the indices 0 to 3 that
    // apply_frequency_settings reads.
    return SettingsFile::section_text({fixed_value_text(double(p.phase), 2), integer_value_text(p.reference_source),
                                       integer_value_text(p.trigger_mode),
                                       hertz_text(p.frequency_value, p.frequency_unit)});
}

QString sineout_settings_text(const sineout_parameters &p)
{
    return SettingsFile::section_text({volts_text(p.sine_amplitude_value, p.sine_amplitude_unit)});
}

QString channel_out_settings_text(const channel_out_parameters &p)
{
    // Seven values, each pair with CH1 first; apply_channel_out_settings reads them at 1+c, 3+c
    // and 5+c. Sources are stored as the list index, without FPOP's +1.
    return SettingsFile::section_text(
        {integer_value_text(p.output_channel), integer_value_text(p.output_source[0]),
         integer_value_text(p.output_source[1]), fixed_value_text(double(p.output_offset[0]), 2),
         fixed_value_text(double(p.output_offset[1]), 2), integer_value_text(p.output_expand[0]),
         integer_value_text(p.output_expand[1])});
}

QString demodulator_settings_text(const demodulator_parameters &p)
{
    return SettingsFile::section_text({integer_value_text(p.harmonic)});
}

QStringList settings_texts(const settings_records &records)
{
    // The order must match the key list and the indices 0 to 4 used by apply_settings_texts.
    return {prime_amplifier_settings_text(records.prime_amplifier), frequency_settings_text(records.frequency),
            sineout_settings_text(records.sineout), channel_out_settings_text(records.channel_out),
            demodulator_settings_text(records.demodulator)};
}

void apply_prime_amplifier_settings(prime_amplifier_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, prime_amplifier_value_count);
    if (!v)
        return;
    // The default record supplies each fallback, so an unreadable sensitivity gives its
    // initializer 23, not 0.
    const prime_amplifier_parameters d;
    p.input_source = read_list_entry(v->at(0), list_size::input_source).value_or(d.input_source);
    // Only the remembered choice that fits the kind of source read is updated: 1 sets
    // input_differential true and 0 sets it false; 3 sets current_gain true and 2 sets it false;
    // the other flag keeps its value.
    if (p.input_source < 2)
        p.input_differential = p.input_source == 1;
    else
        p.current_gain = p.input_source == 3;
    p.grounding = list_flag(v->at(1), d.grounding);
    p.coupling = list_flag(v->at(2), d.coupling);
    p.time_constant = read_list_entry(v->at(3), list_size::time_constant).value_or(d.time_constant);
    p.filter_slope = read_list_entry(v->at(4), list_size::filter_slope).value_or(d.filter_slope);
    p.sync_filter = list_flag(v->at(5), d.sync_filter);
    p.sensitivity = read_list_entry(v->at(6), list_size::sensitivity).value_or(d.sensitivity);
    p.reserve = read_list_entry(v->at(7), list_size::reserve).value_or(d.reserve);
    p.notch = read_list_entry(v->at(8), list_size::notch).value_or(d.notch);
}

void apply_frequency_settings(frequency_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, frequency_value_count);
    if (!v)
        return;
    const frequency_parameters d;
    // The phase is read as single precision within -360 to 360 degrees.
    p.phase = read_setting_or(v->at(0), number_kind::single, limits::phase, d.phase);
    p.reference_source = read_list_entry(v->at(1), list_size::reference_source).value_or(d.reference_source);
    p.trigger_mode = read_list_entry(v->at(2), list_size::trigger_mode).value_or(d.trigger_mode);
    // Value and unit are set together, falling back to the default pair of 1 and 1000.
    read_saved_frequency(v->at(3), limits::frequency, p.frequency_value, p.frequency_unit, d.frequency_value,
                         d.frequency_unit);
}

void apply_sineout_settings(sineout_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, sineout_value_count);
    if (!v)
        return;
    const sineout_parameters d;
    read_saved_amplitude(v->at(0), limits::sine_amplitude, p.sine_amplitude_value, p.sine_amplitude_unit,
                         d.sine_amplitude_value, d.sine_amplitude_unit);
}

void apply_channel_out_settings(channel_out_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, channel_out_value_count);
    if (!v)
        return;
    const channel_out_parameters d;
    // The list index is below 2, so it fits the qint16 field.
    p.output_channel = qint16(read_list_entry(v->at(0), list_size::output_channel).value_or(d.output_channel));
    for (std::size_t channel = 0; channel < 2; ++channel) {
        const int c = int(channel);
        p.output_source[channel] =
            read_list_entry(v->at(1 + c), list_size::output_source).value_or(d.output_source[channel]);
        p.output_offset[channel] =
            read_setting_or(v->at(3 + c), number_kind::single, limits::output_offset, d.output_offset[channel]);
        p.output_expand[channel] =
            read_setting_or(v->at(5 + c), number_kind::signed_32, limits::output_expand, d.output_expand[channel]);
    }
}

void apply_demodulator_settings(demodulator_parameters &p, const QString &text)
{
    const std::optional<QStringList> v = split_values(text, demodulator_value_count);
    if (!v)
        return;
    // The harmonic is read as an unsigned 16-bit number; the fallback is the record's default of
    // 1.
    p.harmonic =
        read_setting_or(v->at(0), number_kind::unsigned_16, limits::harmonic, demodulator_parameters{}.harmonic);
}

void apply_settings_texts(settings_records records, const QStringList &texts)
{
    // value() gives an empty string past the end of the list instead of failing, so a short list
    // still reaches each apply function, whose count check then leaves that record unchanged.
    apply_prime_amplifier_settings(records.prime_amplifier, texts.value(0));
    apply_frequency_settings(records.frequency, texts.value(1));
    apply_sineout_settings(records.sineout, texts.value(2));
    apply_channel_out_settings(records.channel_out, texts.value(3));
    apply_demodulator_settings(records.demodulator, texts.value(4));
}

} // namespace qk5230
