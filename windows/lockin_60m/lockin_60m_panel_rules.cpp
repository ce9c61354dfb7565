/*
 * Pure display rules for the 60M window's fields: picking a unit from a value's size, turning a
 * number and its unit factor into the shown_value a field pair displays, clamping the phase text,
 * and mapping the diagram's list indexes to sine output type codes.
 */
#include "lockin_60m_panel_rules.h"

#include "lock_in_command_tools.h"

#include <algorithm>

namespace lockin_60m {

namespace {

// A number that prints with four decimals as 1000.0000 or more.
constexpr double carry_threshold = 1000.0;
// Half a unit of the fourth decimal: a number plus this that reaches 1000 prints as 1000.0000,
// e.g. 999.99996 + 0.00005 = 1000.00001.
constexpr double half_last_decimal = 0.00005;

} // namespace

// Bounds are half-open, so exactly 0.001 gives mHz and exactly 1000 gives kHz; zero and negative
// values fall to uHz.
double frequency_factor_of(double hertz)
{
    if (hertz < 0.001)
        return 1e-6;
    if (hertz < 1)
        return 0.001;
    if (hertz < 1000)
        return 1;
    if (hertz < 1e6)
        return 1000;
    return 1e6;
}

std::optional<QString> frequency_unit_text(double factor)
{
    if (factor == 1e-6)
        return QStringLiteral("uHz");
    if (factor == 0.001)
        return QStringLiteral("mHz");
    if (factor == 1)
        return QStringLiteral("Hz");
    if (factor == 1000)
        return QStringLiteral("kHz");
    if (factor == 1e6)
        return QStringLiteral("MHz");
    return std::nullopt;
}

shown_value<double> normalised_frequency(double number, double factor)
{
    const double hertz = number * factor;
    // The unit is chosen from the hertz value but the number is kept as given; a carry replaces it
    // with 1 of the next unit, e.g. 999.99996 with factor 1 gives {1000, 1, "kHz"}, and MHz never
    // carries.
    const bool carries = number + half_last_decimal >= carry_threshold;
    if (hertz < 0.001)
        return carries ? shown_value<double>{0.001, 1, QStringLiteral("mHz")}
                       : shown_value<double>{1e-6, number, QStringLiteral("uHz")};
    if (hertz < 1)
        return carries ? shown_value<double>{1, 1, QStringLiteral("Hz")}
                       : shown_value<double>{0.001, number, QStringLiteral("mHz")};
    if (hertz < 1000)
        return carries ? shown_value<double>{1000, 1, QStringLiteral("kHz")}
                       : shown_value<double>{1, number, QStringLiteral("Hz")};
    if (hertz < 1e6)
        return carries ? shown_value<double>{1e6, 1, QStringLiteral("MHz")}
                       : shown_value<double>{1000, number, QStringLiteral("kHz")};
    return {1e6, number, QStringLiteral("MHz")};
}

float sineout_factor_of(float volts)
{
    if (volts < 0.001f)
        return 1e-6f;
    if (volts < 1.0f)
        return 0.001f;
    return 1.0f;
}

shown_value<float> normalised_sineout(float number, float factor)
{
    const float volts = number * factor;
    // Unlike normalised_frequency, the number is rescaled into the chosen unit, e.g. 0.5 with
    // factor 1 is 0.5 V, below 1 V, giving about 500 mVrms.
    if (volts < 0.001f)
        return {1e-6f, volts / 1e-6f, QStringLiteral("uVrms")};
    if (volts < 1.0f)
        return {0.001f, volts / 0.001f, QStringLiteral("mVrms")};
    return {1.0f, volts, QStringLiteral("Vrms")};
}

QString phase_field_text(float degrees)
{
    // Widened to double before clamping; from 0 up the text gets a leading "+".
    const double shown = std::clamp(double(degrees), -180.0, 180.0);
    return (shown >= 0 ? QStringLiteral("+") : QString()) + fixed_value_text(shown, 3);
}

qint32 sineout_switch_code(qint32 sineout_type, int mode_index, int sweep_index)
{
    // Any type other than off switches the output off; from off, mode 0 gives fixed (1) and a
    // sweep gives 2 + sweep_index, so Log gives 3.
    if (sineout_type != sineout_off)
        return sineout_off;
    return mode_index == 0 ? sineout_fixed : sineout_linear_sweep + sweep_index;
}

qint32 sineout_mode_code(int mode_index, int sweep_index)
{
    // For mode 1 this gives 2 or 3, the same codes as the linear and log sweep types.
    return mode_index == 0 ? sineout_fixed : mode_index + sweep_index + 1;
}

} // namespace lockin_60m
