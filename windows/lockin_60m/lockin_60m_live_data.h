#ifndef LOCKIN_60M_LIVE_DATA_H
#define LOCKIN_60M_LIVE_DATA_H

#include "entry_countdowns.h"
#include "lockin_60m_display_options.h"
#include "strip_chart_history.h"

#include <QString>

#include <optional>

// The 60M window's rules for its live data: one record taken from the data store, its record
// file row, the chart classes with their value axes and the program-wide countdowns of the data
// entry. No widgets.
namespace lockin_60m {

// ---- One record ----------------------------------------------------------------------------------

// Positions in a record's values (lockin_60m_numeric_values, the order the numeric monitors take):
// R, X, Y and θ of the main output and demodulators 1 to 3 (four each), then the reference
// frequency, X noise, Y noise and AUX inputs 1 to 4.
enum record_value : int
{
    value_r = 0,
    value_x = 4,
    value_y = 8,
    value_theta = 12,
    value_frequency = 16,
    value_x_noise = 17,
    value_y_noise = 18,
    value_auxiliary = 19,
};

// The record in ring slot `slot` of the store's value blocks; nothing for a null store or a slot
// outside the ring.
std::optional<lockin_60m_numeric_values> read_record(const double *value_blocks, int slot);

// The record file row: X, Y, R, θ, frequency, X noise, Y noise, then X, Y, R and θ of
// demodulators 1 to 3 and the four AUX inputs, each in exponent notation with 10 decimals,
// joined with ",".
QString record_row(const lockin_60m_numeric_values &values);
// Rows go to the record file in blocks of this many.
constexpr int record_block_rows = 100;

// ---- Chart -----------------------------------------------------------------------------------

// Items of the chart class box: 0 .. 3 "R Wave", "X Wave", "Y Wave", "Xita Wave" of the main
// output, 4 .. 15 the same of demodulators 1 to 3, 16 "XNoise Wave", 17 "Freq_Wave",
// 18 .. 21 "Aux IN 1" .. "Aux IN 4". θ takes -200 .. 200 "°", the frequency 1e-5 .. 6e7 "Hz",
// the AUX inputs -10 .. 10 "V", the others the sensitivity's range in "V"; a confirmed
// sensitivity re-ranges R, X and Y (X noise takes its range only when it is chosen).
constexpr int chart_class_count = 22;
const chart_class_table &chart_classes();

// Sensitivity indexes run from 0 (1 nV) to 27 (1 V).
bool is_sensitivity_index(int index);
// ±full scale of sensitivity index 0 (1 nV) .. 27 (1 V), "V"; ±1 V for any other index.
chart_axis_class sensitivity_axis(int sensitivity_index);
// What the value axis takes when a class is chosen; nothing for a class outside 0 .. 21.
chart_axis_class chart_class_axis(int chart_class, int sensitivity_index);
bool chart_class_follows_sensitivity(int chart_class);

// ---- Countdowns of the data entry ------------------------------------------------------------

// The data entry's counts, one set for the whole program: a new window goes on where the last one
// stopped. GUI thread.
entry_countdowns &program_entry_countdowns();

} // namespace lockin_60m

#endif
