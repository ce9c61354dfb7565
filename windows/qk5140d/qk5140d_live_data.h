#ifndef QK5140D_LIVE_DATA_H
#define QK5140D_LIVE_DATA_H

#include "lock_in_channel_reading.h"
#include "panel_style_texts.h"
#include "panel_value_texts.h"
#include "qk5140d_display_options.h"
#include "sample_interval.h"
#include "strip_chart_history.h"

#include <QString>

// The QK5140D's rules of its live data: each channel reads as one channel of the family
// (shared/lock_in_channel_reading.h), the numeric monitors take both channels' values, the chart
// axes follow each channel's sensitivity, and the data entry keeps its program-wide counts and
// the four overload lamps' pulses. No widgets.
namespace qk5140d {

using lock_in_channel_reading::reading;

// Positions in qk5140d_numeric_values: R, X, Y, θ of A's basic, first and second harmonic
// demodulations (0 .. 11), the same of B (12 .. 23), the frequencies of A and B, the noises of A
// and B, the four auxiliary inputs.
constexpr int numeric_channel_b = 12;
constexpr int numeric_frequency = 24;
constexpr int numeric_noise = 26;
constexpr int numeric_auxiliary = 28;
qk5140d_numeric_values numeric_values_of(const reading &a, const reading &b);

// Record row of a kept reading: A's 14 quantities, B's 14, then the four auxiliary inputs, each in
// exponent notation with 10 decimals (the record line's rule), joined with ",".
constexpr int record_values = 32;
QString record_row(const reading &a, const reading &b);

// One entry per step of 1 ms; the longest interval is a day, so the count fits in 32 bits.
constexpr sample_interval_limits sample_limits{0.001, 86400.0f};
constexpr qint32 initial_sample_decimation = 100;

// Measured frequencies: three decimals in mHz, Hz or kHz (also above 1 MHz), 1.000 mHz below
// 1 mHz; a value that is no finite number shows no_value_text.
QString measured_frequency_text(double hertz);
// The tiles' frequency texts (mHz .. MHz) and bars, full at 102 kHz.
constexpr frequency_text_style tile_frequency_text{3, false, false};

// Input sources 2 and 3 measure a current (amperes), 0 and 1 a voltage.
bool is_current_input(int input_source);
// Sensitivity index 0 .. 27 is the amplitude step itself (1 nV or 1 fA .. 1 V or 1 uA), 28 the
// 10 V step of the auxiliary inputs; other indexes have no step with a full scale.
amplitude_scale amplitude_scale_of(int sensitivity, int input_source);

// The value axis by sensitivity: ±full scale and "A" on a current input, "V" otherwise; an index
// without a full scale sets the unit alone.
chart_axis_class sensitivity_axis(int sensitivity, int input_source);
// What choosing a chart class sets; nothing outside 0 .. 17.
chart_axis_class chart_class_axis(int chart_class, int sensitivity, int input_source);
bool chart_class_follows_sensitivity(int chart_class);

// The data entry's range check and status pass come every 100th entry, counted once for the
// program: a new window goes on where the last one stopped. GUI thread.
struct entry_counts
{
    sample_countdown range;
    sample_countdown status;
};
entry_counts &program_entry_counts();

// The four overload lamps, each pulsing on its own for the whole program. GUI thread.
enum class overload_lamp
{
    input_a,
    input_b,
    gain_a,
    gain_b,
};
overload_blink &overload_lamp_blink(overload_lamp lamp);

} // namespace qk5140d

#endif
