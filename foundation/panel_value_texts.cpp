/*
 * Turns lock-in readings into panel texts and bar rectangles. An amplitude step picks a full
 * scale, a unit and a decimal count; angles and frequencies have limits of their own. Each value
 * text checks its rounded width before printing, so a number that would grow too wide becomes the
 * clamp or no_value_text. The bar functions divide a value by its full scale and pass the share to
 * the bipolar or unipolar bar helpers.
 */
#include "panel_value_texts.h"

#include <cmath>
#include <iterator>

namespace {

// The steps come in ten groups of three (1, 2, 5 times one decade); each run of three groups
// shares a unit, and the place in it sets the decimals.
struct amplitude_precision
{
    int decimals;
    double half_unit;   // half a unit of the last decimal
    double limit;       // shown values stay below this
    double clamp;       // shown in place of values that would reach it
};

// Indexed by group % 3: the first group of a unit prints four decimals below 10, the second three
// below 100, the third two below 1000.
constexpr amplitude_precision group_precisions[] = {
    {4, 0.00005, 10, 9.9999}, {3, 0.0005, 100, 99.999}, {2, 0.005, 1000, 999.99}};
constexpr amplitude_precision auxiliary_precision = {3, 0.0005, 10, 9.999};

struct amplitude_unit
{
    double factor;
    const char *text;
};

// Indexed by group / 3. The factor turns volts or amperes into the unit's number, so step 0 reads
// in nV (fA) and step 27, group 9, in V (uA).
constexpr amplitude_unit voltage_units[] = {{1e9, " nV"}, {1e6, " uV"}, {1e3, " mV"}, {1, " V"}};
constexpr amplitude_unit current_units[] = {{1e15, " fA"}, {1e12, " pA"}, {1e9, " nA"}, {1e6, " uA"}};
constexpr amplitude_unit auxiliary_unit = {1, " V"};

constexpr double voltage_decades[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1};
constexpr double current_decades[] = {1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6};
constexpr double step_mantissas[] = {1, 2, 5};
constexpr double auxiliary_full_scale = 10;

constexpr double angle_full_scale = 180;
// Numbers a text may show stay below these: five digits before the point for an angle, four in
// a frequency's unit (as "1000.000 Hz" before the unit carries).
constexpr double angle_text_limit = 100000;
constexpr double frequency_text_limit = 10000;

double half_unit_of_last_decimal(int decimals)
{
    return 0.5 * std::pow(10.0, -decimals);
}

bool is_sensitivity_step(int step)
{
    return step >= 0 && step < amplitude_sensitivity_steps;
}

QString sign_text(double value)
{
    return value < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

} // namespace

std::optional<double> amplitude_full_scale(int step, bool current_input)
{
    if (step == auxiliary_amplitude_step)
        return auxiliary_full_scale;
    if (!is_sensitivity_step(step))
        return std::nullopt;
    const double *decades = current_input ? current_decades : voltage_decades;
    // Example: step 7 is mantissa 7 % 3 = 1 (that is, 2) times decade 7 / 3 = 2 (1e-7), giving 200
    // nV.
    return step_mantissas[step % 3] * decades[step / 3];
}

std::optional<QString> amplitude_full_scale_text(int step, bool current_input)
{
    if (!is_sensitivity_step(step))
        return std::nullopt;
    // There are nine texts per unit because three groups share one. Step 13 is mantissas[4] "20"
    // with units[1], giving "20uV".
    static const char *const mantissas[] = {"1", "2", "5", "10", "20", "50", "100", "200", "500"};
    static const char *const voltage_texts[] = {"nV", "uV", "mV", "V"};
    static const char *const current_texts[] = {"fA", "pA", "nA", "uA"};
    const char *const *units = current_input ? current_texts : voltage_texts;
    return QLatin1String(mantissas[step % 9]) + QLatin1String(units[step / 9]);
}

std::optional<range_end_texts> amplitude_range_end_texts(int step, bool current_input)
{
    const std::optional<QString> full_scale = amplitude_full_scale_text(step, current_input);
    if (!full_scale)
        return std::nullopt;
    return range_end_texts{QLatin1Char('-') + *full_scale, QLatin1Char('+') + *full_scale};
}

int amplitude_step_holding(double value)
{
    const double magnitude = std::fabs(value);
    // Stops before step 27, so anything larger falls through to 27, and so does NaN, which fails
    // every comparison. Each dereference is of a step that has a full scale.
    for (int step = 0; step < amplitude_sensitivity_steps - 1; ++step) {
        if (magnitude <= *amplitude_full_scale(step, false))
            return step;
    }
    return amplitude_sensitivity_steps - 1;
}

QString scaled_value_text(double value, int step, bool current_input)
{
    if (!std::isfinite(value))
        return QLatin1String(no_value_text);
    // Taken before the step is checked, so an unknown step still returns the sign; -0.0 reads as
    // "+".
    const QString sign = sign_text(value);
    amplitude_precision precision;
    amplitude_unit unit;
    if (step == auxiliary_amplitude_step) {
        precision = auxiliary_precision;
        unit = auxiliary_unit;
    } else if (is_sensitivity_step(step)) {
        // Example: voltage step 4 is group 1, with three decimals below 100, in nV, so 1.5e-8 V
        // prints "+15.000 nV".
        const int group = step / 3;
        precision = group_precisions[group % 3];
        unit = (current_input ? current_units : voltage_units)[group / 3];
    } else {
        return sign;
    }
    const double shown = std::fabs(value) * unit.factor;
    // Adding half a unit asks whether rounding would reach the limit. 9.99996 uV with four
    // decimals would print "10.0000", so 9.9999 shows instead.
    const double number = shown + precision.half_unit < precision.limit ? shown : precision.clamp;
    return sign + QString::number(number, 'f', precision.decimals) + QLatin1String(unit.text);
}

QString angle_value_text(double degrees, int decimals)
{
    const double magnitude = std::fabs(degrees);
    // Written as a negated comparison, so NaN and infinities fail it too.
    if (!(magnitude + half_unit_of_last_decimal(decimals) < angle_text_limit))
        return QLatin1String(no_value_text);
    return sign_text(degrees) + QString::number(magnitude, 'f', decimals) + QStringLiteral("°");
}

QString frequency_value_text(double hertz, const frequency_text_style &style)
{
    struct band
    {
        double below;     // the band holds frequencies below this
        double divisor;
        const char *unit;
    };
    static const band bands[] = {{1e-3, 1e-6, " uHz"}, {1, 1e-3, " mHz"}, {1e3, 1, " Hz"},
                                 {1e6, 1e3, " kHz"}, {INFINITY, 1e6, " MHz"}};
    constexpr std::size_t band_count = std::size(bands);
    if (!(hertz >= 0))
        return QLatin1String(no_value_text);
    // Without micro_hertz the search starts at mHz, so 0.0005 Hz with three decimals reads "0.500
    // mHz".
    std::size_t chosen = style.micro_hertz ? 0 : 1;
    // Moves up while the frequency reaches the band's bound. The last bound is infinite, so the
    // loop ends there: an infinite frequency stays in MHz and frequency_number_text refuses it.
    while (chosen + 1 < band_count && !(hertz < bands[chosen].below))
        ++chosen;
    const double shown = hertz / bands[chosen].divisor;
    const double half_unit = half_unit_of_last_decimal(style.decimals);
    // The unit is chosen before rounding, so 999.9996 Hz with three decimals would print "1000.000
    // Hz"; carrying gives "1.000 kHz" instead. MHz has no next unit and keeps its number.
    if (style.carry && chosen + 1 < band_count && shown + half_unit > 1000)
        return QString::number(1.0, 'f', style.decimals) + QLatin1String(bands[chosen + 1].unit);
    const std::optional<QString> number = frequency_number_text(shown, style.decimals);
    if (!number)
        return QLatin1String(no_value_text);
    return *number + QLatin1String(bands[chosen].unit);
}

std::optional<QString> frequency_number_text(double shown, int decimals)
{
    if (!(std::fabs(shown) + half_unit_of_last_decimal(decimals) < frequency_text_limit))
        return std::nullopt;
    return QString::number(shown, 'f', decimals);
}

// The drawn half of a bipolar bar goes left of the centre for negative shares.
level_bar_rects share_bars(double share)
{
    // Only the bar_b rectangle of bipolar_level_bars is used. For a negative share it is placed as
    // bar_a and the right bar is collapsed.
    const QRect drawn = bipolar_level_bars(share, 1, 1).bar_b;
    if (share < 0)
        return {drawn, collapsed_level_bar};
    return {collapsed_level_bar, drawn};
}

level_bar_rects value_bars(double value, int step, bool current_input)
{
    // Example: on voltage step 4 (20 nV), a value of -1e-8 is a share of -0.5. A step without a
    // full scale divides by 1.
    return share_bars(value / amplitude_full_scale(step, current_input).value_or(1));
}

level_bar_rects angle_bars(double degrees)
{
    return share_bars(degrees / angle_full_scale);
}

level_bar_rects frequency_bars(double hertz, double full_scale)
{
    return unipolar_level_bars(hertz, full_scale);
}

bool sync_filter_switches_off(double reference_frequency, bool sync_filter_on, double limit)
{
    return sync_filter_on && reference_frequency > limit;
}

amplitude_scale sensitivity_amplitude_scale(quint32 sensitivity, int step_offset, quint32 input_source)
{
    // Summed in 64 bits, so a negative offset cannot wrap the unsigned index. Index 5 with offset
    // 3 is step 8; any sum outside 0 .. 28 gives -1.
    const qint64 step = qint64(sensitivity) + step_offset;
    const bool current_input = input_source == 2 || input_source == 3;
    return {step >= 0 && step <= auxiliary_amplitude_step ? int(step) : -1, current_input};
}
