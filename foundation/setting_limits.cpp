/*
 * Checks a value against one setting's limits, and reads settings texts through those limits.
 */
#include "setting_limits.h"

#include <cmath>

bool setting_limits::admits(double value) const
{
    if (!std::isfinite(value) || (lowest_taken ? value < lowest : value <= lowest))
        return false;
    if (highest_taken ? value > highest : value >= highest)
        return false;
    // Limits that ask for whole numbers refuse 2.5, whose trunc is 2.
    return !whole || std::trunc(value) == value;
}

std::optional<double> admitted(std::optional<double> value, const setting_limits &limits)
{
    return value && limits.admits(*value) ? value : std::nullopt;
}

std::optional<double> read_setting(const QString &text, number_kind kind, const setting_limits &limits)
{
    return admitted(read_number(text, kind), limits);
}
