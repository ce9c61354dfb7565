/*
 * Parses user text into numbers, bounded list entries and comma-separated fields, returning no
 * value whenever parsing or a bound fails.
 */
#include "number_reading.h"

#include <cmath>

std::optional<double> read_number(const QString &text, number_kind kind)
{
    bool ok = false;
    double value = 0.0;
    switch (kind) {
    case number_kind::unsigned_32: value = text.toUInt(&ok, 10); break;
    case number_kind::signed_32: value = text.toInt(&ok, 10); break;
    case number_kind::unsigned_16: value = text.toUShort(&ok, 10); break;
    case number_kind::signed_16: value = text.toShort(&ok, 10); break;
    case number_kind::single: value = double(text.toFloat(&ok)); break;
    case number_kind::double_precision: value = text.toDouble(&ok); break;
    }
    // Non-finite results are refused as well as failed parses.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint32> read_list_entry(const QString &text, int size, int first)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    // The 64-bit subtraction cannot overflow; with size 4 and first 1, entries 1 to 4 pass.
    if (!ok || value < first || qint64(value) - first >= size)
        return std::nullopt;
    return value;
}

std::optional<QStringList> split_values(const QString &text, int count, value_count rule)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringList values = text.split(QLatin1Char(','));
    // With exactly, "a,b,c" for count 2 fails; any other rule accepts it and returns all three
    // fields.
    if (values.size() < count || (rule == value_count::exactly && values.size() != count))
        return std::nullopt;
    return values;
}

std::optional<quint16> read_index_answer(const QString &text, int count)
{
    const std::optional<double> index = read_number(text, number_kind::unsigned_16);
    // The index must be below count: "5" with count 5 fails.
    if (!index || *index >= count)
        return std::nullopt;
    return quint16(*index);
}
