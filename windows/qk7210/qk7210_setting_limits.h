#ifndef QK7210_SETTING_LIMITS_H
#define QK7210_SETTING_LIMITS_H

#include "setting_limits.h"

// The chopper window's one table of limits: what its settings reader takes from "QK7210.ini" is
// what an answer may store and show, what a typed entry may send and what a unit choice may make
// of the shown number. Pure.
namespace qk7210 {

constexpr int reference_count = 2;   // "Internal", "External"
constexpr int blade_count = 8;       // "QKWA02" .. "QKWB57"

namespace limits {
// The internal chopping frequency in hertz, 0 .. 10000: a typed entry above it goes out at
// 10000, a unit choice that would make the shown number more is not taken.
constexpr setting_limits frequency = number_limits(0.0, 10000.0);
} // namespace limits

} // namespace qk7210

#endif
