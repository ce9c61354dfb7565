/*
 * Counts records down for the numeric refresh and the lamps; each counter reloads its period on
 * reaching zero, and the numeric flag stays set until taken.
 */
#include "entry_countdowns.h"

namespace {

constexpr int numeric_refresh_period = 150;
constexpr int lamp_period = 100;

} // namespace

void entry_countdowns::count_numeric()
{
    if (--numeric > 0)
        return;
    numeric = numeric_refresh_period;
    numeric_due = true;
}

bool entry_countdowns::take_numeric_refresh()
{
    const bool due = numeric_due;
    numeric_due = false;
    return due;
}

bool entry_countdowns::count_lamp()
{
    if (--lamp > 0)
        return false;
    lamp = lamp_period;
    return true;
}
