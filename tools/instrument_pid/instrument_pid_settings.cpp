/*
 * Writes and reads the PID window's settings text, which holds both loops' parameters as one
 * comma-separated line. settings_keys fixes the order: for each key, channel 1's item comes first
 * and then channel 2's. read_settings_text splits the text into exactly settings_value_count items
 * and starts both loops from default_channel_record. It then lets read_item take each item whose
 * number parses and, for whole-number keys, names an entry of the instrument type's lists; every
 * other field keeps its default.
 */
#include "instrument_pid_settings.h"

#include "instrument_pid_lists.h"
#include "lock_in_command_tools.h"
#include "number_reading.h"

#include <QStringList>

namespace instrument_pid {

// This order defines the text's layout, so changing it breaks reading of existing texts. The
// switch and the report marks are not stored.
const std::array<int, 13> settings_keys{key_input,  key_set_point, key_output_up_limit, key_output_down_limit,
                                        key_center, key_output,    key_p,
                                        key_i,      key_d,         key_integral_up_limit,
                                        key_integral_down_limit,   key_filter, key_rate};

namespace {

std::optional<qint32> read_whole_number(const QString &item)
{
    return read_number_as<qint32>(item, number_kind::signed_32);
}

// Reads one item into its key's field of `record`; a value not taken leaves the default there.
void read_item(const QString &item, int key, channel_record &record, int instrument_type)
{
    switch (key) {
    case key_input:
        // An index counts only if input_source_name finds it. For types 8 to 10, 32 and 33 are
        // refused.
        if (const auto input = read_whole_number(item); input && !input_source_name(*input, instrument_type).isEmpty())
            record.input_source = *input;
        break;
    case key_output:
        if (const auto code = read_whole_number(item)) {
            // The number is cut to its low 16 bits before the check, so "-1" becomes 65535 and is
            // refused.
            const quint16 output = quint16(quint32(*code) & 0xFFFFu);
            if (!output_source_name(output, instrument_type).isEmpty())
                record.output_source = output;
        }
        break;
    case key_rate:
        if (const auto rate = read_whole_number(item)) {
            // Cut to the low byte first. Worked example: "300" becomes 44, which is refused for
            // both rate counts, 32 and 16.
            const quint8 index = quint8(quint32(*rate) & 0xFFu);
            if (index < rate_count(instrument_type))
                record.sample_interval = index;
        }
        break;
    default:
        // The remaining settings keys are all reals, so number_field gives a member here.
        if (const auto value = read_number(item, number_kind::double_precision))
            record.*number_field(key) = *value;
        break;
    }
}

QString item_text(const channel_record &record, int key)
{
    switch (key) {
    case key_input: return integer_value_text(record.input_source);
    case key_output: return integer_value_text(record.output_source);
    case key_rate: return integer_value_text(record.sample_interval);
    // Fifteen decimals are written so that a read back keeps the values close.
    default: return fixed_value_text(record.*number_field(key), 15);
    }
}

} // namespace

channel_record default_channel_record()
{
    // The fields not set below stay zero: the loop is off, with input 0, output code 0 and rate 0.
    channel_record record;
    record.set_point = 1.0;
    record.p_value = 0.1;
    record.i_value = 0.01;
    record.d_value = 0.0;
    record.integral_up_limit = 10.0;
    record.integral_down_limit = -10.0;
    record.filter = 1000.0;
    record.center = 0.0;
    record.output_up_limit = 1.0;
    record.output_down_limit = 0.001;
    return record;
}

int default_value_kind(int key)
{
    switch (key) {
    case key_set_point:
    case key_output_up_limit:
    case key_output_down_limit: return voltage_kind;
    default: return plain_kind;
    }
}

QString settings_text(const channel_record &channel_1, const channel_record &channel_2)
{
    QStringList values;
    // Worked example: 13 keys times 2 channels gives 26 items, with item 2k for channel 1 and 2k +
    // 1 for channel 2.
    for (int key : settings_keys)
        values << item_text(channel_1, key) << item_text(channel_2, key);
    return values.join(QLatin1Char(','));
}

std::optional<std::array<channel_record, 2>> read_settings_text(const QString &text, int instrument_type)
{
    const std::optional<QStringList> items = split_values(text, settings_value_count, value_count::exactly);
    if (!items)
        return std::nullopt;
    // An item that is not taken leaves its default, so a bad item never fails the whole text; only
    // a wrong item count does.
    std::array<channel_record, 2> records{default_channel_record(), default_channel_record()};
    for (std::size_t k = 0; k < settings_keys.size(); ++k)
        for (std::size_t channel = 0; channel < 2; ++channel)
            read_item(items->at(int(2 * k + channel)), settings_keys[k], records[channel], instrument_type);
    return records;
}

} // namespace instrument_pid
