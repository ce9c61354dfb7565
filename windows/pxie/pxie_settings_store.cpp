/*
 * Converts the PXIe settings tables to and from seven comma-separated section texts and stores
 * them through SettingsFile. Writing flattens each table record by record and writes each amount
 * as value times unit, in base units. Reading splits a section into per_record values for each
 * record and hands each record a record_values view. Any value that fails its check falls back,
 * one value at a time, on the matching value of a freshly built record. The positions each reader
 * uses must mirror the order in which its writer lambda in build_settings_texts emits them.
 */
#include "pxie_settings_store.h"

#include "number_reading.h"
#include "pxie_number_texts.h"
#include "pxie_panel_rules.h"
#include "setting_limits.h"
#include "settings_file.h"
#include "unit_format.h"

#include <cmath>
#include <optional>

namespace pxie
{

namespace {

// Values of one record in each section text, in section order.
enum record_value_count : int
{
    // Each count must equal the number of values its writer lambda emits per record; otherwise
    // every later record is read from shifted positions.
    input_values = 6,
    reference_values = 11,
    sineout_values = 3,
    channel_out_values = 9,
    demodulator_values = 22,
};
constexpr int window_wide_values = 2;  // the trigger and hub sections

constexpr int last_trigger_sample_source = 2;
constexpr int last_trigger_sample_mode = 4;
constexpr int last_hub_reference_source = 1;

// ---- Writing -------------------------------------------------------------------------------

template <typename Record, typename Values>
QString table_text(const pxie_records<Record> &records, Values values)
{
    // Records follow each other in table order, each adding its values back to back, which is the
    // flat layout read_table splits again.
    QStringList all;
    for (const Record &record : records)
        all += values(record);
    return all.join(QLatin1Char(','));
}

// ---- Reading -------------------------------------------------------------------------------

std::optional<qint32> list_value(const QString &text, int last)
{
    // read_list_entry takes the number of entries, so a list whose last index is `last` has last +
    // 1 of them.
    return read_list_entry(text, last + 1);
}

std::optional<bool> flag_value(const QString &text)
{
    // A flag is read as a two-entry list, and any accepted nonzero entry reads as true.
    const std::optional<qint32> value = read_list_entry(text, 2);
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

// A single-precision value within its limits.
std::optional<float> single_value(const QString &text, const setting_limits &limits)
{
    const std::optional<double> value = read_setting(text, number_kind::single, limits);
    // The value is narrowed to float only after it has passed its limits as a double.
    return value ? std::optional<float>(float(*value)) : std::nullopt;
}

// An amount in base units (a time, a frequency) within its limits.
std::optional<double> amount_value(const QString &text, const setting_limits &limits)
{
    return read_setting(text, number_kind::double_precision, limits);
}

// The factor of the unit of `ladder` that an amount reaches (its magnitude with `by_magnitude`).
auto ladder_factor(unit_ladder_kind ladder, bool by_magnitude = false)
{
    // Returns a generic lambda, so the same chooser serves float and double amounts. The
    // multiplier comes back in the amount's own type for keep_in_unit.
    return [ladder, by_magnitude](auto amount) {
        return decltype(amount)(value_in_unit_of(double(amount), ladder, by_magnitude, false).multiplier);
    };
}

// The values of one record of a section's table, taken by position.
class record_values
{
public:
    // A record starts at record * per_record. For example, demodulator record 2 starts at item 44,
    // so its v[15] is item 59 of the section.
    record_values(const QStringList &values, int record, int per_record)
        : values(values), first(record * per_record)
    {
    }
    const QString &operator[](int i) const { return values.at(first + i); }

private:
    // This is a reference, so the view must not outlive the list that read_table split.
    const QStringList &values;
    int first;
};

// Applies `read` to each record of a section, or to none when the text is short.
template <typename Record, typename Read>
void read_table(pxie_records<Record> &records, const QString &text, int per_record, Read read)
{
    // The whole section is required: per_record values for each of the pxie_record_count records.
    // When split_values refuses the text, no record is touched.
    const std::optional<QStringList> values = split_values(text, per_record * pxie_record_count);
    if (!values)
        return;
    for (int record = 0; record < pxie_record_count; ++record)
        read(records[size_t(record)], record_values(*values, record, per_record));
}

void read_input(pxie_input_settings &r, const record_values &v)
{
    // A freshly built record supplies the fallback for each value that fails its check.
    const pxie_input_settings d;
    r.input_source = list_value(v[0], last_input_source).value_or(d.input_source);
    // The source is read first because the differential flag follows from it. Any source other
    // than current_input_source sets differential to whether the source is nonzero; the current
    // source keeps the record's flag.
    if (r.input_source != current_input_source)
        r.differential = r.input_source != 0;
    r.coupling = flag_value(v[1]).value_or(d.coupling);
    // The time constant is stored in seconds. keep_in_unit splits it back into a value and the
    // unit chosen by the time-constant ladder, or falls back to both defaults together.
    keep_in_unit(amount_value(v[2], limits::time_constant), ladder_factor(unit_ladder_kind::time_constant),
                 r.time_constant_value, r.time_constant_unit, d.time_constant_value, d.time_constant_unit);
    r.filter_slope = list_value(v[3], last_filter_slope).value_or(d.filter_slope);
    r.sync = flag_value(v[4]).value_or(d.sync);
    r.input_range = list_value(v[5], last_input_range).value_or(d.input_range);
}

// A frequency in hertz as value and unit (mHz below 1 Hz ... MHz from 1 MHz), or the defaults.
void read_frequency(const QString &text, const setting_limits &limits, double &value, double &unit,
                    double default_value, double default_unit)
{
    keep_in_unit(amount_value(text, limits), ladder_factor(unit_ladder_kind::frequency), value, unit, default_value,
                 default_unit);
}

void read_reference(pxie_reference_settings &r, const record_values &v, const setting_limits &frequency)
{
    const pxie_reference_settings d;
    // The phases come first; the source, trigger mode and frequency sit at fixed positions 8, 9
    // and 10, after them.
    for (int n = 0; n < pxie_phase_count; ++n)
        r.phase[size_t(n)] = single_value(v[n], limits::phase).value_or(d.phase[size_t(n)]);
    r.reference_source = list_value(v[8], last_reference_source).value_or(d.reference_source);
    r.trigger_mode = list_value(v[9], last_trigger_mode).value_or(d.trigger_mode);
    read_frequency(v[10], frequency, r.frequency_value, r.frequency_unit, d.frequency_value, d.frequency_unit);
}

// The offset takes its unit by its magnitude; a file without it (older ones) gives the default.
void read_sineout(pxie_sineout_settings &r, const record_values &v)
{
    const pxie_sineout_settings d;
    r.sine_on = flag_value(v[0]).value_or(d.sine_on);
    keep_in_unit(single_value(v[1], limits::sine_amplitude), ladder_factor(unit_ladder_kind::amplitude),
                 r.amplitude_value, r.amplitude_unit, d.amplitude_value, d.amplitude_unit);
    // Unlike the amplitude, the offset chooses its unit by magnitude, so a negative offset gets
    // the same unit as the positive offset of equal size.
    keep_in_unit(single_value(v[2], limits::sine_offset), ladder_factor(unit_ladder_kind::amplitude, true),
                 r.offset_value, r.offset_unit, d.offset_value, d.offset_unit);
}

void read_channel_out(pxie_channel_out_settings &r, const record_values &v)
{
    const pxie_channel_out_settings d;
    r.output_channel = qint16(list_value(v[0], last_output_channel).value_or(d.output_channel));
    for (int k = 0; k < pxie_output_count; ++k) {
        const size_t o = size_t(k);
        // For output k, the source, auxout, offset and expand sit at positions 1 + k, 3 + k, 5 + k
        // and 7 + k, the order in which the writer emits them.
        r.output_source[o] = list_value(v[1 + k], last_output_source).value_or(d.output_source[o]);
        keep_in_unit(single_value(v[3 + k], limits::auxout), ladder_factor(unit_ladder_kind::signed_voltage, true),
                     r.auxout_value[o], r.auxout_unit[o], d.auxout_value[o], d.auxout_unit[o]);
        r.offset[o] = single_value(v[5 + k], limits::output_offset).value_or(d.offset[o]);
        r.expand[o] = single_value(v[7 + k], limits::output_expand).value_or(d.expand[o]);
    }
}

void read_demodulator(pxie_demodulator_settings &r, const record_values &v, const setting_limits &frequency)
{
    const pxie_demodulator_settings d;
    r.demodulator_channel = qint16(list_value(v[0], last_demodulator_channel).value_or(d.demodulator_channel));
    for (int m = 0; m < pxie_demodulator_count; ++m) {
        const size_t i = size_t(m);
        r.mode[i] = list_value(v[1 + m], last_demodulator_mode).value_or(d.mode[i]);
        // The harmonic is checked as an unsigned 16-bit number against limits::harmonic before the
        // quint16 cast.
        const std::optional<double> harmonic = read_setting(v[8 + m], number_kind::unsigned_16, limits::harmonic);
        r.harmonic[i] = harmonic ? quint16(*harmonic) : d.harmonic[i];
        // The arbitrary frequency takes the unit that its hertz value reaches. The hertz value
        // passes through float first, so value times unit gives back only a single-precision
        // amount. A rejected value resets the value and the unit together.
        if (const std::optional<double> hertz = amount_value(v[15 + m], frequency)) {
            const value_in_unit kept = value_in_unit_of(*hertz, unit_ladder_kind::frequency, false, false);
            r.arbitrary_unit[i] = kept.multiplier;
            r.arbitrary_value[i] = double(float(*hertz)) / kept.multiplier;
        } else {
            r.arbitrary_value[i] = d.arbitrary_value[i];
            r.arbitrary_unit[i] = d.arbitrary_unit[i];
        }
    }
}

void read_trigger(pxie_settings_tables &tables, const QString &text)
{
    // Both window-wide sections hold exactly two values; a shorter text leaves their settings as
    // they were.
    const std::optional<QStringList> v = split_values(text, window_wide_values);
    if (!v)
        return;
    const pxie_settings_tables d;
    tables.trigger_sample_source = list_value(v->at(0), last_trigger_sample_source).value_or(d.trigger_sample_source);
    tables.trigger_sample_mode = list_value(v->at(1), last_trigger_sample_mode).value_or(d.trigger_sample_mode);
}

void read_hub(pxie_hub_reference_settings &hub, const QString &text, const setting_limits &frequency)
{
    const std::optional<QStringList> v = split_values(text, window_wide_values);
    if (!v)
        return;
    const pxie_hub_reference_settings d;
    hub.source = list_value(v->at(0), last_hub_reference_source).value_or(d.source);
    read_frequency(v->at(1), frequency, hub.frequency_value, hub.frequency_unit, d.frequency_value,
                   d.frequency_unit);
}

} // namespace

// Text i is read back as texts.value(i) in apply_settings_texts, so the order of these appends is
// the file format.
QStringList build_settings_texts(const pxie_settings_tables &tables)
{
    QStringList texts;
    texts << table_text(tables.input_settings, [](const pxie_input_settings &r) {
        // Amounts are written as value times unit, in base units with six decimals; for example, a
        // value of 3 with a unit of 0.001 is written as the amount 0.003.
        return QStringList{integer_text(r.input_source), flag_text(r.coupling),
                           fixed_text(r.time_constant_value * r.time_constant_unit, 6), integer_text(r.filter_slope),
                           flag_text(r.sync), integer_text(r.input_range)};
    });
    texts << table_text(tables.reference_settings, [](const pxie_reference_settings &r) {
        QStringList values;
        for (float phase : r.phase)
            values << fixed_text(double(phase), 2);
        return values << integer_text(r.reference_source) << integer_text(r.trigger_mode)
                      << fixed_text(r.frequency_value * r.frequency_unit, 6);
    });
    texts << table_text(tables.sineout_settings, [](const pxie_sineout_settings &r) {
        return QStringList{flag_text(r.sine_on), fixed_text(single_product(r.amplitude_value, r.amplitude_unit), 6),
                           fixed_text(single_product(r.offset_value, r.offset_unit), 6)};
    });
    texts << table_text(tables.channel_out_settings, [](const pxie_channel_out_settings &r) {
        QStringList values{integer_text(r.output_channel)};
        for (qint32 source : r.output_source)
            values << integer_text(source);
        for (int k = 0; k < pxie_output_count; ++k)
            values << fixed_text(single_product(r.auxout_value[size_t(k)], r.auxout_unit[size_t(k)]), 3);
        for (float offset : r.offset)
            values << fixed_text(double(offset), 2);
        for (float expand : r.expand)
            values << fixed_text(double(expand), 3);
        return values;
    });
    texts << table_text(tables.demodulator_settings, [](const pxie_demodulator_settings &r) {
        QStringList values{integer_text(r.demodulator_channel)};
        for (qint32 mode : r.mode)
            values << integer_text(mode);
        for (quint16 harmonic : r.harmonic)
            values << integer_text(harmonic);
        for (int m = 0; m < pxie_demodulator_count; ++m)
            values << fixed_text(r.arbitrary_value[size_t(m)] * r.arbitrary_unit[size_t(m)], 6);
        return values;
    });
    // The trigger and hub texts each hold one record, so they are joined directly rather than
    // through table_text.
    texts << integer_text(tables.trigger_sample_source) + QLatin1Char(',') + integer_text(tables.trigger_sample_mode);
    texts << integer_text(tables.hub_reference.source) + QLatin1Char(',')
                 + fixed_text(tables.hub_reference.frequency_value * tables.hub_reference.frequency_unit, 6);
    return texts;
}

void apply_settings_texts(pxie_settings_tables &tables, const QStringList &texts, const setting_limits &frequency)
{
    // QStringList::value gives an empty string for a missing section, so that section is treated
    // like a short text.
    read_table(tables.input_settings, texts.value(0), input_values, read_input);
    // The reference and demodulator readers also need the model's frequency limits, so lambdas
    // bind those limits to fit read_table's two-argument call.
    read_table(tables.reference_settings, texts.value(1), reference_values,
               [&frequency](pxie_reference_settings &r, const record_values &v) { read_reference(r, v, frequency); });
    read_table(tables.sineout_settings, texts.value(2), sineout_values, read_sineout);
    read_table(tables.channel_out_settings, texts.value(3), channel_out_values, read_channel_out);
    read_table(tables.demodulator_settings, texts.value(4), demodulator_values,
               [&frequency](pxie_demodulator_settings &r, const record_values &v) { read_demodulator(r, v, frequency); });
    read_trigger(tables, texts.value(5));
    read_hub(tables.hub_reference, texts.value(6), frequency);
}

QString settings_file_path()
{
    return SettingsFile::settings_file_path(settings_file_names::pxie);
}

void save_settings(const pxie_settings_tables &tables)
{
    SettingsFile::save_sections(settings_file_names::pxie, pxie_key_list(), build_settings_texts(tables));
}

void load_settings(pxie_settings_tables &tables, const setting_limits &frequency)
{
    const std::optional<QStringList> texts = SettingsFile::load_sections(settings_file_names::pxie, pxie_key_list());
    if (texts)
        apply_settings_texts(tables, *texts, frequency);
}

} // namespace pxie
