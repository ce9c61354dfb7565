/*
 * Turns the two PID channel records into one comma-separated text of 18 values and back, and picks
 * the settings file name for each model type. Item i of the text belongs to key i / 2 and channel
 * i % 2, written key by key in settings_key order. double_field maps each parameter key to its
 * record member, so writing and reading share one mapping. Reading starts from each channel's
 * defaults, including the first source the model's list offers, and overwrites only the items that
 * parse and, for sources, name an entry of that list.
 */
#include "pid_control_settings.h"

#include "lock_in_command_tools.h"
#include "number_reading.h"
#include "settings_file.h"

#include <QStringList>

namespace pid_control
{

namespace {

// Nine keys times two channels.
constexpr int settings_value_count = 18;

// A key's two positions: channel 1's value at 2 * key, channel 2's after it.
enum settings_key : int { input_key, set_point_key, up_limit_key, dn_limit_key, center_key, output_key, p_key,
                          i_key, d_key };

// Works on const and non-const records and gives a pointer of matching constness to the key's
// double member. The source keys have no member and give nullptr, so callers must handle input_key
// and output_key first.
template <typename Record>
auto double_field(Record &record, int key) -> decltype(&record.set_point)
{
    switch (key) {
    case set_point_key: return &record.set_point;
    case up_limit_key: return &record.up_limit;
    case dn_limit_key: return &record.dn_limit;
    case center_key: return &record.pid_offset;
    case p_key: return &record.p_value;
    case i_key: return &record.i_value;
    case d_key: return &record.d_value;
    default: return nullptr;
    }
}

int first_input(int instrument_type)
{
    // For a type without a list, value(0) gives an empty name, which matches nothing, so the
    // result is 53; first_output likewise gives 16.
    return input_source_from_name(input_source_list(instrument_type).value(0));
}

int first_output(int instrument_type)
{
    return output_source_from_name(output_source_list(instrument_type).value(0));
}

pid_channel_record default_record(int instrument_type)
{
    pid_channel_record record = default_channel_values(pid_channel_record{});
    record.input_source = first_input(instrument_type);
    record.output_source = first_output(instrument_type);
    return record;
}

// A source the model's list offers, else nothing.
std::optional<int> read_source(const QString &item, const QStringList &list, QString (*name_of)(int))
{
    // Parses a signed 32-bit integer. A number with no name, or whose name the model's list lacks,
    // is refused; for example, "4" on the QK5230 is refused, since its list has no RH1.
    const std::optional<qint32> value = read_number_as<qint32>(item, number_kind::signed_32);
    if (!value || name_of(*value).isEmpty() || !list.contains(name_of(*value)))
        return std::nullopt;
    return *value;
}

} // namespace

QString pid_settings_file_name(int instrument_type)
{
    switch (instrument_type) {
    case 1: return settings_file_names::qk5230;
    case 2: return settings_file_names::qk5140;
    case 3: return settings_file_names::qk5140d;
    // Types 5, 6 and 7 share one file.
    case 5:
    case 6:
    case 7: return settings_file_names::qk6151;
    default: return {};
    }
}

QString pid_settings_text(const pid_channel_record &channel_1, const pid_channel_record &channel_2)
{
    QStringList values;
    // Key outer, channel inner: the same order the reader's 2 * key + channel expects.
    for (int key = input_key; key <= d_key; ++key) {
        for (const pid_channel_record *record : {&channel_1, &channel_2}) {
            if (key == input_key)
                values << integer_value_text(record->input_source);
            else if (key == output_key)
                values << integer_value_text(record->output_source);
            else
                values << fixed_value_text(*double_field(*record, key), 15);
        }
    }
    return values.join(QLatin1Char(','));
}

std::array<pid_channel_record, 2> read_pid_settings_text(const QString &text, int instrument_type)
{
    // Defaults are set first, so any refused item, and a text that splits into too few items,
    // leaves them in place.
    std::array<pid_channel_record, 2> records{default_record(instrument_type), default_record(instrument_type)};
    const std::optional<QStringList> items = split_values(text, settings_value_count);
    if (!items)
        return records;
    for (int key = input_key; key <= d_key; ++key) {
        for (int channel = 0; channel < 2; ++channel) {
            const QString &item = items->at(2 * key + channel);
            pid_channel_record &record = records[std::size_t(channel)];
            if (key == input_key) {
                if (const auto input = read_source(item, input_source_list(instrument_type), &input_source_name))
                    record.input_source = *input;
            } else if (key == output_key) {
                if (const auto output = read_source(item, output_source_list(instrument_type), &output_source_name))
                    record.output_source = *output;
            } else if (const auto value = read_number(item, number_kind::double_precision)) {
                *double_field(record, key) = *value;
            }
        }
    }
    return records;
}

} // namespace pid_control
