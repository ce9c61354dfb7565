/*
 * Formats a measured value as text, choosing the volt prefix by magnitude, leaving degrees
 * unscaled, and handing hertz to frequency_value_text with the sign put in front.
 */
#include "measured_value_text.h"

#include "panel_value_texts.h"

#include <cmath>

namespace {

QString volts_text(double magnitude)
{
    static const struct
    {
        double below;
        double divisor;
        const char *unit;
    } bands[] = {{1e-6, 1e-9, " nV"}, {0.001, 1e-6, " uV"}, {1, 0.001, " mV"}};
    // Bands run smallest first and the first bound the magnitude is below wins: 0.0005 V gives
    // "500.000 uV", and 1 V or more falls through to V.
    for (const auto &band : bands) {
        if (magnitude < band.below)
            return QString::number(magnitude / band.divisor, 'f', 3) + QLatin1String(band.unit);
    }
    return QString::number(magnitude, 'f', 3) + QLatin1String(" V");
}

} // namespace

QString measured_value_text(double value, measured_value_kind kind)
{
    if (kind == measured_value_kind::degrees)
        return QString::number(value, 'f', 3) + QStringLiteral(" °");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(value);
    if (kind == measured_value_kind::volts)
        return sign + volts_text(magnitude);
    return sign + frequency_value_text(magnitude, frequency_text_style{3, true, true});
}
