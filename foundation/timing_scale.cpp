/*
 * Checks scale factors and scales millisecond times, rounding each result and clamping it between
 * 1 and 1e9.
 */
#include "timing_scale.h"

#include <cmath>

bool is_timing_scale_factor(double factor)
{
    return std::isfinite(factor) && factor > 0.0;
}

int scaled_milliseconds(int ms, double factor)
{
    const double value = std::round(ms * factor);
    if (value < 1.0)
        return 1;
    return value > 1e9 ? 1000000000 : int(value);
}
