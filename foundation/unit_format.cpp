/*
 * Turns numbers into display text with a unit, and unit text back into a scale. Most formatters
 * use pick_unit to choose a rung from a ladder of multipliers ordered smallest to largest, then
 * divide by that rung's multiplier. Some then carry a result that would print as 1000 into the
 * next rung, and most print three decimals. The float entry points divide in float before
 * widening, the monitor texts add a sign and vary their decimals with size, and the field texts
 * clamp to fixed ranges before printing. Only the reading and monitor functions turn a non-finite
 * value into no_value_text.
 */
#include "unit_format.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using unit_step = unit_rung;

// The array alias lets the templates take a ladder by reference and know its rung count N.
template <size_t N>
using unit_ladder = unit_step[N];

// Units from the smallest to the largest; a value takes the largest unit whose multiplier it
// reaches, the smallest one otherwise (also for NaN).
size_t pick_unit(double magnitude, const unit_step *ladder, size_t rungs)
{
    // The scan goes downward and never tests rung 0, so zero, magnitudes below the smallest
    // multiplier, negatives and NaN all get index 0. For example, 0.0005 s against
    // time_constant_units fails ks, s and ms and lands on us. `rungs` must be at least 1, or rungs
    // - 1 wraps around.
    for (size_t i = rungs - 1; i > 0; --i) {
        if (magnitude >= ladder[i].multiplier)
            return i;
    }
    return 0;
}

template <size_t N>
size_t pick_unit(double magnitude, const unit_ladder<N> &ladder)
{
    return pick_unit(magnitude, ladder, N);
}

// A shown number that would print as 1000 with `decimals` decimals becomes 1 of the next unit,
// where there is one.
template <size_t N>
void carry_into_next_unit(double &shown, size_t &index, int decimals = 3)
{
    // The threshold is half a unit of the last decimal. With 3 decimals, 999.9996 plus 0.0005
    // reaches 1000, so it becomes 1 of the next unit. The top rung has no next unit and prints
    // 1000.000.
    if (shown + 0.5 * std::pow(10.0, -decimals) >= 1000.0 && index + 1 < N) {
        shown = 1.0;
        ++index;
    }
}

QString three_decimals(double value)
{
    return QString::number(value, 'f', 3);
}

template <size_t N>
QString format_signed(double value, const unit_ladder<N> &ladder)
{
    // No carry here: 999.9996 V prints "1000.000 V".
    return ladder_value_text(value, ladder, ladder_carry::none);
}

constexpr unit_step voltage_readout[] = {
    {1e-9, " nV"}, {1e-6, " uV"}, {0.001, " mV"}, {1, " V"}, {1000, " kV"}};
constexpr unit_step time_readout[] = {
    {1e-9, " ns"}, {1e-6, " us"}, {0.001, " ms"}, {1, " s"}, {1000, " ks"}};
constexpr unit_step dbm_readout[] = {
    {1e-9, " ndBm"}, {1e-6, " udBm"}, {0.001, " mdBm"}, {1, " dBm"}, {1000, " kdBm"}};
constexpr unit_step frequency_readout[] = {
    {1e-6, " uHz"}, {0.001, " mHz"}, {1, " Hz"}, {1000, " kHz"}, {1e6, " MHz"}};

constexpr unit_step time_constant_units[] = {
    {1e-6, "us"}, {0.001, "ms"}, {1, "s"}, {1000, "ks"}};
constexpr unit_step amplitude_units[] = {{1e-6, "uV"}, {0.001, "mV"}, {1, "V"}};
constexpr unit_step signed_voltage_units[] = {{0.001, "mV"}, {1, "V"}};
constexpr unit_step frequency_units[] = {
    {0.001, "mHz"}, {1, "Hz"}, {1000, "kHz"}, {1e6, "MHz"}};
constexpr unit_step si_prefixes[] = {
    {1e-15, "f"}, {1e-12, "p"}, {1e-9, "n"}, {1e-6, "u"},
    {0.001, "m"}, {1, ""}, {1000, "k"}, {1e6, "M"}};
constexpr unit_step frequency_scale_readout[] = {
    {1e-9, " nHz"}, {1e-6, " uHz"}, {0.001, " mHz"}, {1, " Hz"}, {1000, " kHz"}, {1e6, " MHz"}};

// Place of `multiplier` in si_prefixes; the end of the ladder when it is none of them.
size_t si_prefix_index(double multiplier)
{
    size_t index = 0;
    // The comparison is exact, so `multiplier` must be one of the ladder's own literals to be
    // found.
    while (index < std::size(si_prefixes) && si_prefixes[index].multiplier != multiplier)
        ++index;
    return index;
}

QString monitor_sign(double value)
{
    return value < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

// Single-precision panels: the shown number is worked out in float, as the instrument reports.
template <size_t N>
value_unit_text voltage_with_carry(float magnitude, bool negative, bool peak_units,
                                   const unit_ladder<N> &ladder)
{
    size_t index = pick_unit(magnitude, ladder);
    // The division is done in float; only the quotient is widened, and the carry then runs in
    // double.
    double shown = magnitude / static_cast<float>(ladder[index].multiplier);
    carry_into_next_unit<N>(shown, index);
    if (negative)
        shown = -shown;
    QString unit = QLatin1String(ladder[index].unit);
    // Without peak units "rms" is appended to the rung's unit, so "mV" becomes "mVrms".
    if (!peak_units)
        unit += QLatin1String("rms");
    return {three_decimals(shown), unit};
}

} // namespace

double unit_text_to_scale(const QString &text)
{
    static constexpr struct
    {
        const char *unit;
        double scale;
    } units[] = {
        {"mHz", 0.001}, {"kHz", 1000}, {"MHz", 1e6}, {"Hz", 1},
        {"uVrms", 1e-6}, {"mVrms", 0.001}, {"Vrms", 1},
        {"uV", 1e-6}, {"mV", 0.001}, {"V", 1},
        {"us", 1e-6}, {"ms", 0.001}, {"ks", 1000}, {"s", 1},
    };
    // The first contained unit wins, so the order matters: "mHz" precedes "Hz", "uVrms" precedes
    // "Vrms" and "uV", and "ms" and "ks" precede "s". For example, " kHz" gives 1000. The match is
    // case-sensitive, so "khz" gives 0.
    for (const auto &u : units) {
        if (text.contains(QLatin1String(u.unit), Qt::CaseSensitive))
            return u.scale;
    }
    // Zero is the "no unit named" answer that entry_unit_scale turns into nothing.
    return 0;
}

QString format_voltage_text(double volts)
{
    return format_signed(volts, voltage_readout);
}

QString format_time_text(double seconds)
{
    return format_signed(seconds, time_readout);
}

QString format_frequency_text(double hertz)
{
    return format_signed(hertz, frequency_readout);
}

QString format_dbm_text(double dbm)
{
    return format_signed(dbm, dbm_readout);
}

value_unit_text time_constant_text(float seconds)
{
    // The rung is chosen without a carry, and the division happens in float.
    const unit_step &step = time_constant_units[pick_unit(seconds, time_constant_units)];
    const float shown = seconds / static_cast<float>(step.multiplier);
    return {three_decimals(shown), QLatin1String(step.unit)};
}

value_unit_text amplitude_voltage_text(float volts, bool peak_units)
{
    return voltage_with_carry(volts, false, peak_units, amplitude_units);
}

value_unit_text signed_voltage_text(float volts, bool peak_units)
{
    // The sign is split off, so the ladder picks a rung by magnitude and the sign is applied after
    // the carry.
    return voltage_with_carry(std::fabs(volts), volts < 0, peak_units, signed_voltage_units);
}

value_unit_text frequency_unit_text(double hertz)
{
    // The rung is chosen by value with the carry on. For example, 999999.9 Hz picks kHz, where
    // 999.9999 carries to 1 MHz, giving "1.000" and "MHz". A negative frequency lands on the mHz
    // rung.
    const value_in_unit kept = value_in_unit_of(hertz, unit_ladder_kind::frequency, false, true);
    return {three_decimals(kept.number), kept.unit};
}

namespace {

template <size_t N>
value_in_unit kept_in_unit(double value, const unit_ladder<N> &ladder, bool by_magnitude, bool carry,
                           int decimals)
{
    // Without by_magnitude, every negative value lands on rung 0.
    size_t index = pick_unit(by_magnitude ? std::fabs(value) : value, ladder);
    double number = value / ladder[index].multiplier;
    if (carry)
        carry_into_next_unit<N>(number, index, decimals);
    // The number is returned unrounded, together with its rung's multiplier and unit.
    return {number, ladder[index].multiplier, QLatin1String(ladder[index].unit)};
}

template <size_t N>
QString text_of_multiplier(double multiplier, const unit_ladder<N> &ladder)
{
    for (const unit_step &step : ladder) {
        // Only an exact multiplier is found; any other multiplier gives an empty text.
        if (step.multiplier == multiplier)
            return QLatin1String(step.unit);
    }
    return {};
}

} // namespace

value_in_unit value_in_unit_of(double value, unit_ladder_kind ladder, bool by_magnitude, bool carry,
                               int decimals)
{
    switch (ladder) {
    case unit_ladder_kind::time_constant:
        return kept_in_unit(value, time_constant_units, by_magnitude, carry, decimals);
    case unit_ladder_kind::frequency:
        return kept_in_unit(value, frequency_units, by_magnitude, carry, decimals);
    case unit_ladder_kind::amplitude:
        return kept_in_unit(value, amplitude_units, by_magnitude, carry, decimals);
    case unit_ladder_kind::signed_voltage:
        break;
    }
    // signed_voltage, and any value outside the cases above, uses the signed voltage ladder.
    return kept_in_unit(value, signed_voltage_units, by_magnitude, carry, decimals);
}

QString unit_text_of(double multiplier, unit_ladder_kind ladder)
{
    switch (ladder) {
    case unit_ladder_kind::time_constant:
        return text_of_multiplier(multiplier, time_constant_units);
    case unit_ladder_kind::frequency:
        return text_of_multiplier(multiplier, frequency_units);
    case unit_ladder_kind::amplitude:
        return text_of_multiplier(multiplier, amplitude_units);
    case unit_ladder_kind::signed_voltage:
        break;
    }
    return text_of_multiplier(multiplier, signed_voltage_units);
}

QString si_prefixed_text(double value, const QString &unit)
{
    const double magnitude = std::fabs(value);
    size_t index = pick_unit(magnitude, si_prefixes);
    double shown = magnitude / si_prefixes[index].multiplier;
    carry_into_next_unit<std::size(si_prefixes)>(shown, index);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    // For example, -0.0012 with unit "A" takes the m rung, giving 1.2 and the text "-1.200 mA".
    // The unit rung has an empty prefix and gives "1.000 A".
    return sign + three_decimals(shown) + QLatin1Char(' ')
           + QLatin1String(si_prefixes[index].unit) + unit;
}

QString si_prefixed_reading(double value, const QString &unit)
{
    if (!std::isfinite(value))
        return QLatin1String(no_value_text);
    return si_prefixed_text(value, unit);
}

double si_prefix_multiplier(double value)
{
    // Zero and NaN pick rung 0, so their multiplier is 1e-15.
    return si_prefixes[pick_unit(std::fabs(value), si_prefixes)].multiplier;
}

QString si_prefix_suffix(double multiplier)
{
    // A zero multiplier maps to " f". A multiplier outside the prefix ladder gets a bare blank.
    if (multiplier == 0)
        return QStringLiteral(" f");
    const size_t index = si_prefix_index(multiplier);
    if (index == std::size(si_prefixes))
        return QStringLiteral(" ");
    return QLatin1Char(' ') + QLatin1String(si_prefixes[index].unit);
}

QString monitor_value_text(double value, double multiplier, value_text_mode mode,
                           const QString &unit)
{
    if (!std::isfinite(value))
        return QLatin1String(no_value_text);
    // The value is divided by the caller's chosen multiplier, not by a rung picked here.
    const double shown = std::fabs(value) / multiplier;
    if (mode == value_text_mode::plain)
        return monitor_sign(value) + QString::number(shown, 'f', 2) + QLatin1Char(' ') + unit;
    // Above 100 a value gets 2 decimals, up to 10 it gets 4, otherwise 3: 500 gives "500.00", 50
    // gives "50.000" and 5 gives "5.0000". Plain mode always uses 2 decimals and a unit with no
    // prefix.
    const int decimals = shown > 100 ? 2 : shown <= 10 ? 4 : 3;
    return monitor_sign(value) + QString::number(shown, 'f', decimals)
           + si_prefix_suffix(multiplier) + unit;
}

QString monitor_frequency_text(double hertz, double multiplier)
{
    if (!std::isfinite(hertz))
        return QLatin1String(no_value_text);
    double shown = hertz / multiplier;
    // A small bump, sized to the decimals that follow, is added before rounding. For example, 2.5
    // Hz at multiplier 1 becomes 2.50001 and prints "2.5000 Hz".
    shown += shown < 10 ? 1e-5 : shown < 100 ? 1e-4 : 0.001;
    const size_t index = si_prefix_index(multiplier);
    // For example, 999.9995 kHz plus 0.001 reaches 1000, so it becomes "1.0000 MHz". A multiplier
    // outside the ladder gives index == size, which never carries.
    if (shown / 1000 >= 1 && index + 1 < std::size(si_prefixes)) {
        multiplier = si_prefixes[index + 1].multiplier;
        shown = 1;
    }
    const int decimals = shown >= 100 ? 2 : shown < 10 ? 4 : 3;
    return QString::number(shown, 'f', decimals) + si_prefix_suffix(multiplier)
           + QLatin1String("Hz");
}

range_end_texts monitor_range_texts(double range, value_text_mode mode, const QString &unit)
{
    if (mode == value_text_mode::plain) {
        const QString end = QString::number(range, 'f', 2) + QLatin1Char(' ') + unit;
        return {QLatin1Char('-') + end, QLatin1Char('+') + end};
    }
    // In the non-plain mode, the unit "NULL" gets two empty texts.
    if (unit == QLatin1String("NULL"))
        return {};
    // Here `range` serves as a prefix multiplier: range 0.001 with "V" gives "-999.00 mV" and
    // "+999.00 mV".
    const QString end = QStringLiteral("999.00") + si_prefix_suffix(range) + unit;
    return {QLatin1Char('-') + end, QLatin1Char('+') + end};
}

QString monitor_frequency_scale_text(double hertz)
{
    // Zero gets a fixed fHz text, although this ladder has no f rung.
    if (hertz == 0)
        return QStringLiteral("0.000 fHz");
    const unit_step &step =
        frequency_scale_readout[pick_unit(std::fabs(hertz), frequency_scale_readout)];
    return three_decimals(hertz / step.multiplier) + QLatin1String(step.unit);
}

// In the ">= 0" branches, "+ 0.0" turns -0.0 into 0.0, so the text never reads "+-0.00".
QString phase_readback_text(float degrees)
{
    // Degrees are clamped to [-180, 180] before printing.
    if (degrees >= 0)
        return QLatin1Char('+') + QString::number((degrees > 180 ? 180.0f : degrees) + 0.0, 'f', 2);
    return QString::number(degrees < -180 ? -180.0f : degrees, 'f', 2);
}

QString output_offset_text(float value)
{
    if (value >= 0)
        return QLatin1Char('+') + QString::number(value + 0.0, 'f', 2);
    return QString::number(value, 'f', 2);
}

QString output_expand_text(float value)
{
    return three_decimals(value);
}

QString harmonic_readback_text(quint16 harmonic)
{
    return QString::number(harmonic);
}

QString percent_field_text(double percent)
{
    // The field texts below clamp before printing: percent to 0–100 with 3 decimals, and step time
    // to 1–100000 ms. Offset goes to ±100 with 2 decimals, expand to 1–256, the demodulator
    // integer to 1–65535, and the constant to ±10 with 3 decimals.
    return QString::number(std::clamp(percent, 0.0, 100.0), 'f', 3);
}

QString step_time_field_text(qint64 milliseconds)
{
    return QString::number(std::clamp<qint64>(milliseconds, 1, 100000));
}

QString offset_field_text(float percent)
{
    return QString::number(std::clamp(double(percent), -100.0, 100.0), 'f', 2);
}

QString expand_field_text(qint64 expand)
{
    return QString::number(std::clamp<qint64>(expand, 1, 256));
}

QString demodulator_integer_field_text(qint64 value)
{
    return QString::number(std::clamp<qint64>(value, 1, 65535));
}

QString constant_field_text(float value)
{
    return QString::number(double(std::clamp(value, -10.0f, 10.0f)), 'f', 3);
}

QString ladder_value_text(double value, const unit_rung *ladder, std::size_t rungs, ladder_carry carry)
{
    const double magnitude = std::fabs(value);
    std::size_t index = pick_unit(magnitude, ladder, rungs);
    double shown = magnitude / ladder[index].multiplier;
    // This test is strict (>) with a fixed 0.0005, unlike carry_into_next_unit's >=, so exactly
    // 999.9995 does not carry here.
    if (carry == ladder_carry::above_1000 && shown + 0.0005 > 1000 && index + 1 < rungs) {
        shown = 1.0;
        ++index;
    }
    // -0.0 is not below zero, so it gets no sign. The unit is appended directly, so it carries its
    // own leading blank (as " mV" does).
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + three_decimals(shown) + QLatin1String(ladder[index].unit);
}
