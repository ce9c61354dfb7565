#include "sample_interval.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The number as a single-precision text gives it, widened; one beyond single precision (longer
// than any interval) as it is.
double in_single_precision(double number)
{
    if (!std::isfinite(number) || std::fabs(number) > double(std::numeric_limits<float>::max()))
        return number;
    return double(float(number));
}

} // namespace

sample_interval parse_sample_interval(const QString &text, const sample_interval_limits &limits)
{
    const double number = text.toDouble();   // 0 for a text that is no number
    const double typed = (limits.single_precision_text ? in_single_precision(number) : number) + limits.added_seconds;
    const float step = float(limits.step_seconds);
    if (!std::isfinite(typed) || typed < limits.step_seconds)
        return {step, 1, QString::number(double(step), 'f', 3)};
    // Every double from the step up rounds to the step's float or more, so the decimation is at
    // least 1.
    const double held = std::min(typed, double(limits.longest_seconds));
    const float seconds = float(held);
    const double kept = limits.single_precision_text ? held : double(seconds);
    const auto decimation = limits.single_precision_quotient ? qint32(seconds / step)
                                                              : qint32(kept / limits.step_seconds);
    return {seconds, std::max(decimation, 1), QString::number(kept, 'f', 3)};
}

void sample_countdown::restart(qint32 new_decimation)
{
    decimation = std::max(new_decimation, 1);
    remaining = decimation;
}

bool sample_countdown::keep_reading()
{
    if (--remaining > 0)
        return false;
    remaining = decimation;
    return true;
}
