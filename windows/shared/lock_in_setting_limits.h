#ifndef LOCK_IN_SETTING_LIMITS_H
#define LOCK_IN_SETTING_LIMITS_H

#include "setting_limits.h"

// The limits of the settings the lock-in panels share (the 60M's, the QK5140D's and the QK5140's
// harmonics): each window's one table of limits takes these where its setting is the same, so
// that the same setting keeps the same values in every window. Pure.
namespace lock_in_limits {

// Frequencies in hertz: none below 0, and below 1000 MHz.
constexpr setting_limits frequency = numbers_below(0.0, below_thousand_of(1e6));
// Sine amplitudes in volts rms: none below 0, and below 1000 Vrms.
constexpr setting_limits sine_amplitude = numbers_below(0.0, below_thousand_of(1.0));
// The AUX output voltage, -10 V .. 10 V.
constexpr setting_limits auxout = number_limits(-10.0, 10.0);
// The reference phase in degrees: any number of single precision.
constexpr setting_limits phase = single_precision_limits;
// Step percents of both sweeps, 0 .. 100.
constexpr setting_limits step_percent = number_limits(0.0, 100.0);
// Step times of both sweeps, 1 .. 100000.
constexpr setting_limits step_time = whole_number_limits(1.0, 100000.0);
// The output offset in percent, -100 .. 100.
constexpr setting_limits offset = number_limits(-100.0, 100.0);
// The output expand factor, 1 .. 256.
constexpr setting_limits expand = whole_number_limits(1.0, 256.0);
// A harmonic number, 1 .. 65535.
constexpr setting_limits harmonic = whole_number_limits(1.0, 65535.0);

} // namespace lock_in_limits

#endif
