/*
 * Parses a text made of one number and an optional unit word into a double scaled by the unit's
 * factor from a caller-supplied table. It returns nothing when the text holds more than one number
 * or an unknown unit. An empty text can optionally read as 0.
 */
#include "engineering_value_reader.h"

#include "number_reading.h"

#include <QRegularExpression>

namespace {

bool has_digit(const QString &text, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (text.at(i).isDigit())
            return true;
    }
    return false;
}

std::optional<double> unit_factor(const QString &unit, const engineering_unit_table &table)
{
    if (unit.isEmpty())
        return 1.0;
    for (std::size_t i = 0; i < table.count; ++i) {
        if (unit == QLatin1String(table.units[i].unit))
            return table.units[i].factor;
    }
    if (table.other_units_ignored)
        return 1.0;
    return std::nullopt;
}

} // namespace

std::optional<double> read_engineering_value(const QString &text, const engineering_unit_table &table,
                                             emptied_entry emptied)
{
    static const QRegularExpression number_run(QStringLiteral("[-+]?\\d+(\\.\\d+)?"));
    static const QRegularExpression letter_run(QStringLiteral("[a-zA-Z]+"));
    if (emptied == emptied_entry::zero && text.trimmed().isEmpty())
        return 0.0;
    const QRegularExpressionMatch number = number_run.match(text);
    if (!number.hasMatch())
        return std::nullopt;
    const int start = number.capturedStart();
    const int end = number.capturedEnd();
    // Only one run of digits is allowed. For "1.2.3" the match is "1.2", and the trailing ".3"
    // holds a digit, so the text is refused.
    if (has_digit(text, 0, start) || has_digit(text, end, text.size()))
        return std::nullopt;
    // A dot just before the match means a form like ".5", whose match is only "5". Such a text is
    // refused rather than read as 5.
    if (start > 0 && text.at(start - 1) == QLatin1Char('.'))
        return std::nullopt;
    const std::optional<double> value = read_number(number.captured(), number_kind::single);
    if (!value)
        return std::nullopt;
    // The first run of letters is taken as the unit, so "10 mV" gives 10 times the table's factor
    // for "mV". Units are compared case-sensitively.
    const std::optional<double> factor = unit_factor(letter_run.match(text).captured(), table);
    if (!factor)
        return std::nullopt;
    return *value * *factor;
}
