#include "sample_interval.h"

#include <algorithm>
#include <cmath>

sample_interval parse_sample_interval(const QString &text, const sample_interval_limits &limits)
{
    const double typed = text.toDouble() + limits.added_seconds;   // 0 for a text that is no number
    const float step = float(limits.step_seconds);
    if (!std::isfinite(typed) || typed < limits.step_seconds)
        return {step, 1, QString::number(double(step), 'f', 3)};
    // Every double from the step up rounds to the step's float or more, so the decimation is at
    // least 1.
    const float seconds = float(std::min(typed, double(limits.longest_seconds)));
    const auto decimation = limits.single_precision_quotient
        ? qint32(seconds / step)
        : qint32(double(seconds) / limits.step_seconds);
    return {seconds, std::max(decimation, 1), QString::number(double(seconds), 'f', 3)};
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
