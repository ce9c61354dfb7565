#ifndef LOCKIN_60M_SETTING_LIMITS_H
#define LOCKIN_60M_SETTING_LIMITS_H

#include "lockin_60m_parameters.h"
#include "setting_limits.h"

// The 60M window's one table of limits: what its settings reader takes from "QK6151.ini" is what
// a typed entry may send and what a status report or a pushed value may store and show. Pure.
namespace lockin_60m {

// Item counts of the window's lists: a code is taken only below its list's count.
namespace list_size {
constexpr int input_source = 3;       // "A(Single-Ended)", "A-B(Differential Voltage)"; 2 as reported
constexpr int two_way = 2;            // grounding, impedance, coupling, sync, add mode, speed, trigger
constexpr int gain = 6;               // "1V" .. "400uV"
constexpr int time_constant = 38;     // "30ns" .. "4400s"
constexpr int filter_slope = 8;       // "6 dB/oct" .. "48 dB/oct"
constexpr int sensitivity = 28;       // "1nV" .. "1V"
constexpr int reference_source = 4;   // "External", "Internal", "Sweep", "Self"
constexpr int sweep_type = 2;         // "Linear", "Log"
constexpr int run_mode = 3;           // "Stop", "Single", "Loop"
constexpr int sineout_type = 4;       // "Off", "Fix", "Sweep Linear", "Sweep Log"
constexpr int output_channel = lockin_60m_output_channels;  // "CH1" .. "CH4"
constexpr int output_source = 24;     // "AUXOUT" .. "AUXADC4"
constexpr int demodulator_channel = lockin_60m_demodulators;  // "CH1" .. "CH3"
constexpr int demodulator_mode = 3;   // "Harmonic", "Arbitrary Frequency", "Equation"
constexpr int trigger_sample_mode = 5;  // "Internal" .. "Ext_Low_Level"
} // namespace list_size

namespace limits {
// Frequencies in hertz: none below 0, and below 1000 MHz (the fields' largest unit).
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
// Harmonics and the equation coefficients A and B, 1 .. 65535.
constexpr setting_limits demodulator_integer = whole_number_limits(1.0, 65535.0);
} // namespace limits

} // namespace lockin_60m

#endif
