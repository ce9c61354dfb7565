#ifndef QK5140D_SETTING_LIMITS_H
#define QK5140D_SETTING_LIMITS_H

#include "setting_limits.h"
#include "qk5140d_parameters.h"

// The QK5140D window's one table of limits: what its settings reader takes from "QK5140D.ini" is
// what a typed entry or a unit menu may send and what a status report or a pushed value may store
// and show. Pure.
namespace qk5140d {

// Item counts of the window's lists: a code is taken only below its list's count.
namespace list_size {
constexpr int input_source = 4;        // "A(Single-Ended)" .. "I_10M"
constexpr int two_way = 2;             // grounding, coupling, sync, output speed, yes/no values
constexpr int time_constant = 18;      // "10us" .. "3000s"
constexpr int filter_slope = 4;        // "6 dB/oct" .. "24 dB/oct"
constexpr int sensitivity = 28;        // "1nV" .. "1V" (or "1fA" .. "1uA")
constexpr int reserve = 3;             // "Low Reserve" .. "High Reserve"
constexpr int notch = 4;               // "None" .. "2xLine"
constexpr int reference_source_a = 3;  // "External", "Internal", "Sweep"
constexpr int reference_source_b = 4;  // and "Channel-A"
constexpr int trigger_mode = 3;        // "TTL Rising Edge", "TTL Falling Edge", "Sine"
constexpr int sweep_type = 2;          // "Linear", "Log"
constexpr int run_mode = 3;            // "Stop", "Single", "Loop" (frequency and sine-out sweeps)
constexpr int sineout_type = 3;        // "Fix", "Sweep Linear", "Sweep Log"
constexpr int output_channel = output_count;  // "CH1", "CH2"
constexpr int output_source = 35;      // "A-R" .. "Auxout"
constexpr int offset_quantity = 20;    // the quantities an output's offset and expand name
constexpr int equation_channel = equation_count;  // "CH1" .. "CH4"
constexpr int equation_unit = 20;      // "R" .. "C2"
} // namespace list_size

// The values the typed settings take: the lock-in panels' shared limits.
namespace limits {
constexpr setting_limits frequency = panel_limits::frequency;            // hertz
constexpr setting_limits sine_amplitude = panel_limits::sine_amplitude;  // volts rms
constexpr setting_limits auxout = panel_limits::auxout;                  // volts
constexpr setting_limits phase = panel_limits::phase;                    // degrees
constexpr setting_limits step_percent = panel_limits::step_percent;      // both sweeps
constexpr setting_limits step_time = panel_limits::step_time;            // both sweeps
constexpr setting_limits offset = panel_limits::offset;                  // percent
constexpr setting_limits expand = panel_limits::expand;
constexpr setting_limits harmonic = panel_limits::harmonic;
// The equations' constants C1 and C2: any number of single precision.
constexpr setting_limits constant = single_precision_limits;
} // namespace limits

} // namespace qk5140d

#endif
