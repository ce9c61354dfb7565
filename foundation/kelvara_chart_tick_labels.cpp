/*
 * Rewrites a numeric tick label as an engineering-prefixed value with its unit by walking a ladder
 * of magnitude bounds, and finds a label's leading number run, which the zero-tick test compares
 * with "0".
 */
#include "kelvara_chart_tick_labels.h"

#include <cmath>
#include <iterator>

namespace {

struct prefix_row
{
    // Rows stand in rising order of bound, and the first row whose bound exceeds the magnitude is
    // taken.
    double bound;    // the row holds magnitudes below this bound
    double factor;
    const char *suffix;
};

// Several bounds are single-precision constants widened to double: 1e-3f lies just above
// 0.001, so 0.001 A reads "1000 uA".
constexpr prefix_row ampere_ladder[] = {
    {double(1e-12f), 1e15, " f"},
    {double(1e-9f), 1e12, " p"},
    {double(1e-6f), 1e9, " n"},
    {double(1e-3f), 1e6, " u"},
    {1, 1e3, " m"},
    {1000, 1, " "},
};

constexpr prefix_row general_ladder[] = {
    {double(1e-6f), 1e9, " n"},
    {0.001, 1e6, " u"},
    {1, 1e3, " m"},
    {1000, 1, " "},
    {1e6, 1 / 1e3, " k"},
    {1e9, 1 / 1e6, " M"},
};

bool is_number_run_char(QChar c)
{
    // The range '+' .. '.' holds '+', ',', '-' and '.', so a comma counts as part of the number
    // run.
    return (c >= QLatin1Char('+') && c <= QLatin1Char('.'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

QString number_text(double value)
{
    return QString::number(value, 'g', 6);
}

template <size_t N>
QString prefixed_text(double magnitude, const prefix_row (&ladder)[N], const QString &unit)
{
    // Starts on the last row, so a magnitude at or above every bound keeps the top prefix: 1500
    // with "A" stays at factor 1 and reads "1500 A".
    const prefix_row *row = std::end(ladder) - 1;
    for (const prefix_row &candidate : ladder) {
        // For 0.5 with "V" the general ladder passes the bounds 1e-6 and 0.001 and stops at 1,
        // factor 1e3, giving "500 mV".
        if (magnitude < candidate.bound) {
            row = &candidate;
            break;
        }
    }
    return number_text(magnitude * row->factor) + QLatin1String(row->suffix) + unit;
}

} // namespace

QString format_tick_label_with_unit(const QString &label, const QString &unit)
{
    const double value = label.toDouble();   // C syntax; 0 when it does not parse
    // Zero comes back as it was, so is_zero_tick_label still finds the text "0".
    if (value == 0 || !std::isfinite(value))
        return label;

    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(value);
    if (unit == QLatin1String("A"))
        return sign + prefixed_text(magnitude, ampere_ladder, unit);
    if (unit == QStringLiteral("\u00B0"))
        return sign + number_text(magnitude) + QLatin1Char(' ') + unit;
    return sign + prefixed_text(magnitude, general_ladder, unit);
}

QStringView leading_number_text(QStringView label)
{
    qsizetype begin = 0;
    while (begin < label.size() && !is_number_run_char(label[begin]))
        ++begin;
    qsizetype end = begin;
    while (end < label.size() && is_number_run_char(label[end]))
        ++end;
    return label.mid(begin, end - begin);
}

bool is_zero_tick_label(QStringView label)
{
    return leading_number_text(label) == QLatin1String("0");
}
