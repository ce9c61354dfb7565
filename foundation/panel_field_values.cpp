/*
 * Turns frequencies, sine amplitudes and AUX output voltages into a unit size, a number in that
 * unit and a unit text for the panels' fields. It also splits saved or reported amounts into value
 * and unit pairs. The two read functions parse a settings text with read_setting. They then hand
 * the parsed value, or nothing, to keep_in_unit together with a lambda that picks the unit through
 * the matching pair function.
 */
#include "panel_field_values.h"

#include "number_reading.h"

#include <algorithm>
#include <optional>

namespace {

constexpr double lowest_shown_millihertz = 1.0;
constexpr double lowest_shown_microvolts = 10.0;
constexpr double largest_shown_volts = 5.0;
constexpr float auxout_limit = 10.0f;

} // namespace

shown_value<double> shown_frequency_of(double hertz)
{
    // Written as !(hertz >= 1.0) so that NaN also takes this branch. There hertz >= 0.001 fails
    // for NaN, zero and negatives, which then show the 1 mHz floor.
    if (!(hertz >= 1.0)) {
        const double millihertz = hertz >= 0.001 ? hertz / 0.001 : lowest_shown_millihertz;
        return {0.001, millihertz, QStringLiteral("mHz")};
    }
    if (hertz < 1000.0)
        return {1.0, hertz, QStringLiteral("Hz")};
    // From 1000 Hz up the field stays in kHz; e.g. 2.5 MHz shows 2500 kHz.
    return {1000.0, hertz / 1000.0, QStringLiteral("kHz")};
}

shown_value<double> shown_amplitude_of(double volts)
{
    // NaN, zero and anything below 10 uV show 10 uVrms; e.g. 0.0005 V gives 0.0005 / 0.000001 =
    // 500 uVrms.
    if (!(volts >= 0.001)) {
        const double microvolts = volts >= 0.00001 ? volts / 0.000001 : lowest_shown_microvolts;
        return {0.000001, microvolts, QStringLiteral("uVrms")};
    }
    if (volts < 1.0)
        return {0.001, volts / 0.001, QStringLiteral("mVrms")};
    // Amplitudes above 5 V are held at 5 while the factor stays 1.
    return {1.0, std::min(volts, largest_shown_volts), QStringLiteral("Vrms")};
}

frequency_pair saved_frequency_pair(double hertz)
{
    // Unlike shown_frequency_of, there is no floor here. Values below 1 mHz keep unit 0.001, and
    // NaN fails both comparisons and gets unit 1000.
    const double unit = hertz < 1.0 ? 0.001 : hertz < 1000.0 ? 1.0 : 1000.0;
    return {hertz / unit, unit};
}

amplitude_pair saved_amplitude_pair(float volts)
{
    // The comparisons run in double, so the thresholds are exactly 0.001 and 1.0 rather than their
    // float roundings.
    const float unit = double(volts) < 0.001 ? 0.000001f : double(volts) < 1.0 ? 0.001f : 1.0f;
    return {volts / unit, unit};
}

void read_saved_frequency(const QString &text, const setting_limits &limits, double &value, double &unit,
                          double default_value, double default_unit)
{
    keep_in_unit(read_setting(text, number_kind::double_precision, limits),
                 [](double hertz) { return saved_frequency_pair(hertz).unit; }, value, unit, default_value,
                 default_unit);
}

void read_saved_amplitude(const QString &text, const setting_limits &limits, float &value, float &unit,
                          float default_value, float default_unit)
{
    const std::optional<double> volts = read_setting(text, number_kind::single, limits);
    // The double that was read is narrowed to float first, so the unit is chosen from the
    // single-precision amount.
    keep_in_unit(volts ? std::optional<float>(float(*volts)) : std::nullopt,
                 [](float amount) { return saved_amplitude_pair(amount).unit; }, value, unit, default_value,
                 default_unit);
}

float auxout_factor_of(float volts)
{
    // E.g. 0.5 V gives 0.001, while exactly 1 V or -1 V gives 1.
    return volts > -1.0f && volts < 1.0f ? 0.001f : 1.0f;
}

shown_value<float> normalised_auxout(float number, float factor, float negative_floor)
{
    // Order matters: zero and the ±10 V limits are checked before the unit bands, and the floor
    // applies only inside the millivolt band. E.g. number -0.2, factor 1 and floor -0.5 give -500
    // mV. With floor 0, no negative volts value passes the floor test.
    const float volts = number * factor;
    if (volts == 0.0f)
        return {0.001f, 0.0f, QStringLiteral("mV")};
    if (volts >= auxout_limit)
        return {1.0f, auxout_limit, QStringLiteral("V")};
    if (volts <= -auxout_limit)
        return {1.0f, -auxout_limit, QStringLiteral("V")};
    if (volts >= 1.0f || volts <= -1.0f)
        return {1.0f, volts, QStringLiteral("V")};
    if (volts < 0.0f && volts > negative_floor)
        return {0.001f, negative_floor / 0.001f, QStringLiteral("mV")};
    return {0.001f, volts / 0.001f, QStringLiteral("mV")};
}
