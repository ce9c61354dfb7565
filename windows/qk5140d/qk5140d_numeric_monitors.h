#ifndef QK5140D_NUMERIC_MONITORS_H
#define QK5140D_NUMERIC_MONITORS_H

#include "numeric_monitor_panels.h"

namespace qk5140d {

// Quantity of a numeric monitor panel; 100 names none.
enum numeric_mode_enum : qint32
{
    a_r = 0, a_r_harmonic1 = 1, a_r_harmonic2 = 2,
    a_x = 8, a_x_harmonic1 = 9, a_x_harmonic2 = 10,
    a_y = 16, a_y_harmonic1 = 17, a_y_harmonic2 = 18,
    a_theta = 24, a_theta_harmonic1 = 25, a_theta_harmonic2 = 26,
    a_noise = 32,
    a_frequency = 52,
    b_r = 57, b_x = 58, b_y = 59, b_theta = 60,
    b_r_harmonic1 = 61, b_x_harmonic1 = 62, b_y_harmonic1 = 63, b_theta_harmonic1 = 64,
    b_r_harmonic2 = 65, b_x_harmonic2 = 66, b_y_harmonic2 = 67, b_theta_harmonic2 = 68,
    b_noise = 89,
    b_frequency = 94,
    adc_input1 = 95, adc_input2 = 96, adc_input3 = 97, adc_input4 = 98,
    no_numeric_mode = no_monitor_mode,
};

// The QK5140D's monitors: the quantities of both channels in the tree groups "Channel A Base",
// "Channel A Harmonic", "Channel B Base", "Channel B Harmonic" and "ADC", each shown from its
// place in qk5140d_numeric_values and on its channel's sensitivity (the ADC panels on channel
// A's); A-R, A-Xita, B-R and B-Xita to start with; 32-pixel digits, angles with two decimals,
// frequencies with three in mHz .. MHz and a bar full at 102 kHz; range texts "-180°"/"+180°",
// "1mHz"/"102kHz" and "-5V"/"+5V".
const numeric_monitor_set &numeric_monitor_kinds();

} // namespace qk5140d

#endif
