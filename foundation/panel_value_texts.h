#ifndef PANEL_VALUE_TEXTS_H
#define PANEL_VALUE_TEXTS_H

#include "numeric_monitor_rules.h"
#include "unit_format.h"

#include <QString>

#include <optional>

// Texts and level bars of the lock-in windows' numeric panels and status labels. Amplitudes are
// shown on a range step: steps 0 .. 27 are the 1-2-5 full scales from 1 nV (1 fA on a current
// input) to 1 V (1 uA), step 28 is the 10 V range of the auxiliary inputs. Each window maps its
// own sensitivity numbering onto the steps. Pure and reentrant.

constexpr int amplitude_sensitivity_steps = 28;   // steps 0 .. 27 have a sensitivity full scale
constexpr int auxiliary_amplitude_step = 28;      // the 10 V range

// The step of a panel's amplitude values and whether the input measures a current.
struct amplitude_scale
{
    int step = 0;
    bool current_input = false;
};

// The step of a window's sensitivity index, the lists numbered so that index + `step_offset` is
// the step (steps 0 .. 28); input sources 2 and 3 measure a current. An index without a step gives
// step -1, which has no full scale.
amplitude_scale sensitivity_amplitude_scale(quint32 sensitivity, int step_offset, quint32 input_source);

// Full scale of a step: volts (amperes on a current input); 10 for step 28 on any input.
// Nothing for other steps.
std::optional<double> amplitude_full_scale(int step, bool current_input);
// The full scale as the sensitivity lists write it: "1nV" .. "1V", "1fA" .. "1uA". Steps
// 0 .. 27 only.
std::optional<QString> amplitude_full_scale_text(int step, bool current_input);
// "-100mV" and "+100mV"; steps 0 .. 27 only.
std::optional<range_end_texts> amplitude_range_end_texts(int step, bool current_input);
// The first step 0 .. 27 whose voltage full scale holds |value| (a value at a full scale belongs
// to it); 27 for anything larger and for NaN.
int amplitude_step_holding(double value);

// Sign, the value in the unit and with the decimals of the step's group, and the unit:
// "+3.2000 pA". A finite value that would print at or above the group's limit shows the clamp
// ("-9.9999 uV"); NaN and infinities show no_value_text. Other steps give the sign alone.
QString scaled_value_text(double value, int step, bool current_input);

// Sign, magnitude with `decimals` decimals and "°": "-179.90°". Angles whose magnitude would
// print at or above 100000 (an unwrapped phase may pass ±180°, a hostile one any size) and NaN
// show no_value_text.
QString angle_value_text(double degrees, int decimals);

// How a frequency reads: the decimals; whether values below 1 mHz read in "uHz" (otherwise in
// "mHz"); whether a number that would print above 1000 carries into "1" of the next unit (never
// past "MHz"). The unit is chosen before rounding. A frequency below 0, one whose number would
// print at or above 10000 in its unit ("9999.9999 MHz" is the largest), and NaN show
// no_value_text.
struct frequency_text_style
{
    int decimals;
    bool micro_hertz;
    bool carry;
};
QString frequency_value_text(double hertz, const frequency_text_style &style);
// The number a frequency's digits show in its unit, `decimals` decimals: nothing for a number that
// is no finite one, or whose magnitude would print at or above 10000 (the rule above).
std::optional<QString> frequency_number_text(double shown, int decimals);
// Three decimals from mHz up, carried into the next unit ("2.500 kHz"): the reference frequency
// lamps of the QK6160 and PXIe panels and the PXIe's frequency monitors.
constexpr frequency_text_style three_decimal_frequency_text{3, false, true};

// Panel bars: bar_a is the left bar, bar_b the right one; the bar not drawn gets
// collapsed_level_bar. Negative values grow leftwards from x 125, others rightwards, 120 pixels
// at full scale and never more. NaN draws nothing; infinities draw a full bar. A step without a
// full scale takes the value itself as the share of the bar.
level_bar_rects value_bars(double value, int step, bool current_input);
// The same for a share of full scale (-1 .. +1 fills one side).
level_bar_rects share_bars(double share);
level_bar_rects angle_bars(double degrees);   // full at ±180
// Fills from the left over both bars, full at `full_scale`.
level_bar_rects frequency_bars(double hertz, double full_scale);

// The synchronous filter cannot work above `limit` hertz: a window switches it off (without a
// command) when a reading's reference frequency exceeds that while it is on.
bool sync_filter_switches_off(double reference_frequency, bool sync_filter_on, double limit);

#endif
