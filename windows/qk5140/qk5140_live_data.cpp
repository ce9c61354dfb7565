/*
 * Maps the QK5140's sensitivity index and input source onto the family's shared amplitude scale,
 * chart axes and chart classes, and keeps one overload blink per lamp. Both axis functions build
 * on amplitude_scale_of, so they share its numbering.
 */
#include "qk5140_live_data.h"

namespace qk5140 {

namespace {

// Passed negated as the step offset, so index 1 lands on step 0 and index 28 on step 27.
constexpr quint32 first_sensitivity = 1;

} // namespace

// ---- Texts, bars and the synchronous filter ------------------------------------------------------

amplitude_scale amplitude_scale_of(quint32 sensitivity, quint32 input_source)
{
    return sensitivity_amplitude_scale(sensitivity, -int(first_sensitivity), input_source);
}

// ---- Chart -------------------------------------------------------------------------------------

chart_axis_class chart_class_axis(int chart_class, quint32 sensitivity, quint32 input_source)
{
    return ::chart_class_axis(chart_classes(), chart_class, sensitivity_axis(sensitivity, input_source));
}

chart_axis_class sensitivity_axis(quint32 sensitivity, quint32 input_source)
{
    const amplitude_scale scale = amplitude_scale_of(sensitivity, input_source);
    return amplitude_chart_axis(scale.step, scale.current_input);
}

bool chart_class_follows_sensitivity(int chart_class)
{
    return chart_class_follows_amplitude_range(chart_classes(), chart_class);
}

// ---- Status lamps ------------------------------------------------------------------------------

overload_blink &overload_lamp_blink(overload_lamp lamp)
{
    // A function-local static: one set of blinks for the whole program, built on the first call,
    // and every caller gets a reference into it.
    static overload_lamp_blinks blinks;
    return blinks[lamp];
}

} // namespace qk5140
