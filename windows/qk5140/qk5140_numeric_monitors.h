#ifndef QK5140_NUMERIC_MONITORS_H
#define QK5140_NUMERIC_MONITORS_H

#include "numeric_monitor_panels.h"

namespace qk5140 {

// Quantity of a numeric monitor panel; 100 names none.
enum numeric_mode_enum : qint32
{
    r_base = 0, r_harmonic1 = 1, r_harmonic2 = 2,
    x_base = 8, x_harmonic1 = 9, x_harmonic2 = 10,
    y_base = 16, y_harmonic1 = 17, y_harmonic2 = 18,
    theta_base = 24, theta_harmonic1 = 25, theta_harmonic2 = 26,
    noise_base = 32,
    reference_frequency = 52,
    adc_input1 = 95, adc_input2 = 96, adc_input3 = 97, adc_input4 = 98,
    no_numeric_mode = no_monitor_mode,
};

// The QK5140's monitors: the quantities of the tree in its three groups "Base", "Harmonic" and
// "ADC", each shown from the reading's quantity of the same name; the R and θ panels to start
// with; 32-pixel digits, angles with two decimals, frequencies with three in mHz .. MHz and a
// bar full at 102 kHz; range texts "-180°"/"+180°", "1mHz"/"102kHz" and, on the auxiliary
// inputs' fixed 10 V range, "-5V"/"+5V"; the amplitude ranges follow the sensitivity.
const numeric_monitor_set &numeric_monitor_kinds();

} // namespace qk5140

#endif
