#ifndef SETTING_LIMITS_H
#define SETTING_LIMITS_H

#include "number_reading.h"

#include <QString>

#include <limits>
#include <optional>

// The values one setting of a lock-in panel takes. A panel keeps one table of them (a limits
// header of its own) and its settings reader, its typed entries and its reply or status path all
// ask that table, so what the reader would refuse no entry, answer or report stores, shows, saves
// or sends. Pure.
struct setting_limits
{
    double lowest;
    double highest;
    // The highest value itself is taken (false: only values below it).
    bool highest_taken = true;
    // Whole numbers only (list items, counts, harmonics).
    bool whole = false;
    // The lowest value itself is taken (false: only values above it).
    bool lowest_taken = true;

    // A finite value within the limits (a whole one where whole numbers are asked for).
    bool admits(double value) const;
};

// The items of a list of `items` entries: 0 .. items - 1.
constexpr setting_limits list_items_limits(int items)
{
    return {0.0, double(items - 1), true, true};
}

// Whole numbers from `lowest` to `highest`.
constexpr setting_limits whole_number_limits(double lowest, double highest)
{
    return {lowest, highest, true, true};
}

// Numbers from `lowest` to `highest`, both taken.
constexpr setting_limits number_limits(double lowest, double highest)
{
    return {lowest, highest, true, false};
}

// Numbers from `lowest` up to, but not including, `limit`.
constexpr setting_limits numbers_below(double lowest, double limit)
{
    return {lowest, limit, false, false};
}

// Numbers whose magnitude stays below `limit`.
constexpr setting_limits magnitudes_below(double limit)
{
    return {-limit, limit, false, false, false};
}

// Any finite number a single-precision setting can hold.
constexpr setting_limits single_precision_limits{-double(std::numeric_limits<float>::max()),
                                                  double(std::numeric_limits<float>::max())};

// What a value field shows in the largest unit of its ladder stays below 1000 of that unit:
// an amount of at most 999.999 of `largest_unit` (hertz, seconds or volts per unit).
constexpr double below_thousand_of(double largest_unit)
{
    return 1000.0 * largest_unit;
}

// Settings that several panels keep alike, with one set of limits wherever they are kept.
namespace panel_limits {
// A reference or sweep frequency in hertz: none below 0, and below 1000 MHz.
constexpr setting_limits frequency = numbers_below(0.0, below_thousand_of(1e6));
// A sine output amplitude in volts rms: none below 0, and below 1000 Vrms.
constexpr setting_limits sine_amplitude = numbers_below(0.0, below_thousand_of(1.0));
} // namespace panel_limits

// `value` when the limits admit it, else nothing.
std::optional<double> admitted(std::optional<double> value, const setting_limits &limits);

// A settings value or an answer read as `kind` and admitted by the limits; nothing for any other
// text.
std::optional<double> read_setting(const QString &text, number_kind kind, const setting_limits &limits);

// The same value as the setting's type `T`, or `fallback` (the setting's default) for any other
// text.
template <typename T>
T read_setting_or(const QString &text, number_kind kind, const setting_limits &limits, T fallback)
{
    const std::optional<double> value = read_setting(text, kind, limits);
    return value ? T(*value) : fallback;
}

#endif
