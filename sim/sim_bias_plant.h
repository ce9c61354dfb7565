#pragma once

#include <QtGlobal>

class simulated_instrument;

// The input offset of the simulated QK6140, QK6150 and QK6151 as their sample blocks show it, when a
// test switches it on (sim_function_service::set_bias_plant): the blocks' level follows the offset
// of the bias table entry that the instrument's gain and input settings select,
//   level = gain factor x (offset - the entry's target) x volts_per_step,
// so the offset that zeroes an entry's level is its target. The entry is row x 7 + gain: the
// "GAIN" setting is the column, the input settings the row (rows 0..3 AC coupling at 50 Ohm, A or
// AB by "ISRC", the low band below 1 MHz of "FREQ" and the high band from it; 4, 5 AC at 10 MOhm;
// 6, 7 DC at 50 Ohm; 8, 9 DC at 10 MOhm). Settings never made read as 0. Pure; called on the
// instrument's thread.
namespace sim_bias_plant {

constexpr int entries = 70;
constexpr double volts_per_step = 0.001;
constexpr double high_band_hz = 1e6;

// The offset that zeroes entry 0..69's level: even, 100 .. 146, so never 125, where the search's
// first probes (135 and 115) would stay level for ever.
int target(int entry);
// The factor of gain column 0..6 (x0.4 .. x1000); 0 for any other column.
double gain_factor(int gain);
// The entry the instrument's stored settings select.
int selected_entry(const simulated_instrument &instrument);
// The offset of an entry: its last "BIAS<entry>,<value>" setting, else its power-on value.
int offset(const simulated_instrument &instrument, int entry);
// The level the blocks carry with the instrument's present settings, in volts.
double level(const simulated_instrument &instrument);

} // namespace sim_bias_plant
