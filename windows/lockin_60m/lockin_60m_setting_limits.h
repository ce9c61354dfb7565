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
// The settings the lock-in panels share take the shared limits: frequencies 0 .. below 1000 MHz,
// sine amplitudes 0 .. below 1000 Vrms, AUX voltages -10 V .. 10 V, any single-precision phase,
// step percents 0 .. 100, step times 1 .. 100000, offsets -100 .. 100, expand 1 .. 256.
constexpr setting_limits frequency = panel_limits::frequency;
constexpr setting_limits sine_amplitude = panel_limits::sine_amplitude;
constexpr setting_limits auxout = panel_limits::auxout;
constexpr setting_limits phase = panel_limits::phase;
constexpr setting_limits step_percent = panel_limits::step_percent;
constexpr setting_limits step_time = panel_limits::step_time;
constexpr setting_limits offset = panel_limits::offset;
constexpr setting_limits expand = panel_limits::expand;
// Harmonics and the equation coefficients A and B, 1 .. 65535.
constexpr setting_limits demodulator_integer = panel_limits::harmonic;
} // namespace limits

} // namespace lockin_60m

#endif
