/*
 * Looks up the QK6160 scope's sampling rate and record length by index, checks a two-entry index
 * list, and builds the scope's set-with-query and mnemonic texts through lock_in_command_tools.
 * qk6160_scope_sampling updates each index together with its value through take_table_entry.
 */
#include "qk6160_scope_tables.h"

#include "lock_in_command_tools.h"

#include <array>

std::optional<double> qk6160_scope_sample_rate(int index)
{
    static constexpr std::array<double, qk6160_scope_rate_count> rates{
        1000000000, 500000000, 250000000, 125000000, 62500000, 31250000, 15630000, 7813000,
        3906000,    1953000,   976600,    488300,    244100,   122100,   61040,    30520};
    if (index < 0 || index >= qk6160_scope_rate_count)
        return std::nullopt;
    return rates[std::size_t(index)];
}

std::optional<int> qk6160_scope_sample_length(int index)
{
    if (index < 0 || index >= qk6160_scope_length_count)
        return std::nullopt;
    // Index 3 gives 65536 >> 3 = 8192, the default length.
    return 65536 >> index;
}

std::optional<qk6160_scope_acquisition> qk6160_scope_acquisition_of(const QList<quint32> &configure_list)
{
    // Compared as unsigned, so a list entry needs no separate negative check.
    if (configure_list.size() != 2 || configure_list[0] >= quint32(qk6160_scope_rate_count)
        || configure_list[1] >= quint32(qk6160_scope_length_count))
        return std::nullopt;
    return qk6160_scope_acquisition{int(configure_list[0]), int(configure_list[1])};
}

QString qk6160_scope_setting_with_read_back(int command_type, const QString &value)
{
    const lock_in_command_tools tools;
    const QString setting = tools.scope_command_create(command_type, value);
    // A value of "?" is refused, so the query is not sent twice.
    if (setting.isEmpty() || value == QLatin1String("?"))
        return QString();
    return setting + QLatin1Char(';') + tools.scope_command_create(command_type, QStringLiteral("?"));
}

QString qk6160_scope_query_mnemonic(int command_type)
{
    // Drops the last character of the query form, the "?" of ":SCOP:RATE?".
    return lock_in_command_tools().scope_command_create(command_type, QStringLiteral("?")).chopped(1);
}

namespace {

// A table's entry `value` for `index` into the held pair; true when the pair changed.
template <typename Value>
bool take_table_entry(int index, const std::optional<Value> &value, quint16 &held_index, Value &held)
{
    // A missing value means the index was out of range, so the held index always names a table
    // entry. Taking the same index again changes nothing.
    if (!value || index == held_index)
        return false;
    held_index = quint16(index);
    held = *value;
    return true;
}

} // namespace

bool qk6160_scope_sampling::take_rate_index(int index)
{
    return take_table_entry(index, qk6160_scope_sample_rate(index), rate_index, rate);
}

bool qk6160_scope_sampling::take_length_index(int index)
{
    return take_table_entry(index, qk6160_scope_sample_length(index), length_index, length);
}

bool qk6160_scope_sampling::take_configure_list(const QList<quint32> &list)
{
    const std::optional<qk6160_scope_acquisition> acquisition = qk6160_scope_acquisition_of(list);
    if (!acquisition)
        return false;
    // The two take results are not combined: true means the list was accepted, even when both
    // indices were already held.
    take_rate_index(acquisition->rate_index);
    take_length_index(acquisition->length_index);
    return true;
}
