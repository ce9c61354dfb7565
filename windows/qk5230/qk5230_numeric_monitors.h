#ifndef QK5230_NUMERIC_MONITORS_H
#define QK5230_NUMERIC_MONITORS_H

#include "numeric_monitor_panels.h"

namespace qk5230 {

// Quantity of a numeric monitor panel; 100 names none.
enum numeric_mode_enum : qint32
{
    r_base = 0,
    x_base = 8,
    y_base = 16,
    theta_base = 24,
    reference_frequency = 52,
    no_numeric_mode = no_monitor_mode,
};

// The QK5230's monitors: R, X, Y, Xita and Frequency in the one tree group "Base", each shown from
// the reading's quantity of the same name; the R and θ panels to start with; 32-pixel digits,
// angles with two decimals, frequencies with three in mHz .. MHz and a bar full at 102 kHz; range
// texts "-180°"/"+180°" on the phase, and the sensitivity's on the amplitudes and the frequency.
const numeric_monitor_set &numeric_monitor_kinds();

} // namespace qk5230

#endif
