#ifndef LOCKIN_60M_NUMERIC_MONITORS_H
#define LOCKIN_60M_NUMERIC_MONITORS_H

#include "numeric_monitor_panels.h"
#include "panel_value_texts.h"

// The 60M window's numeric monitors: its kinds, its tree and how its panels read. Pure.
namespace lockin_60m {

// Kind of a numeric monitor panel; 100 names none.
enum numeric_mode_enum : qint32
{
    r_base = 0, r_demodulator1 = 1, r_demodulator2 = 2, r_demodulator3 = 3,
    x_base = 8, x_demodulator1 = 9, x_demodulator2 = 10, x_demodulator3 = 11,
    y_base = 16, y_demodulator1 = 17, y_demodulator2 = 18, y_demodulator3 = 19,
    theta_base = 24, theta_demodulator1 = 25, theta_demodulator2 = 26, theta_demodulator3 = 27,
    x_noise = 32,
    y_noise = 40,
    reference_frequency = 52,
    adc_input1 = 95, adc_input2 = 96, adc_input3 = 97, adc_input4 = 98,
    no_numeric_mode = no_monitor_mode,
};

// How the panels read: angles with three decimals; frequencies with four, from uHz up, carrying
// into the next unit ("999.99996 Hz" reads "1.0000 kHz"); the frequency bar full at 60 MHz.
constexpr int monitor_angle_decimals = 3;
constexpr frequency_text_style monitor_frequency_text{4, true, true};
constexpr double monitor_frequency_bar_full_scale = 60e6;

// The 23 kinds in the tree's three groups "Base" (R, X, Y, θ, the X and Y noise and the
// reference frequency), "Demodulator" (R, X, Y and θ of demodulators 1 to 3) and "ADC" (AUX
// inputs 1 to 4), each shown from its value of lockin_60m_numeric_values; R, X, Y and θ of
// "Base" to start with; 27-pixel digits. Every amplitude panel reads on the range step that holds
// its own value and shows that step's range texts; a new one shows those of the sensitivity
// until the first reading. Range texts "-180°"/"+180°", "1mHz"/"60MHz", and "-10V"/"+10V" for
// the AUX inputs on their fixed 10 V step.
const numeric_monitor_set &numeric_monitor_kinds();

// The scale of the window's amplitude panels: sensitivity row 0 .. 27 is step 0 .. 27 (1 nV to
// 1 V); other rows have no range texts. The inputs measure voltages only.
inline amplitude_scale monitor_amplitude_scale(qint32 sensitivity_index)
{
    return amplitude_scale{sensitivity_index, false};
}

} // namespace lockin_60m

#endif
