/*
 * Turns a pair of channel readings into the numeric monitors' array and a record row, and formats
 * measured frequencies. It maps a sensitivity and input source to an amplitude scale and chart
 * axes. It also holds the data entry's program-wide counters and the overload lamps' blink state
 * in function-local statics, which are created on first use.
 */
#include "qk5140d_live_data.h"

#include "data_recording.h"
#include "panel_field_values.h"

#include <algorithm>
#include <cmath>

namespace qk5140d {

using namespace lock_in_channel_reading;

qk5140d_numeric_values numeric_values_of(const reading &a, const reading &b)
{
    qk5140d_numeric_values values{};
    const quantity polar[] = {r, x, y, theta, r_h1, x_h1, y_h1, theta_h1, r_h2, x_h2, y_h2, theta_h2};
    // Slot i gets A's quantity, and slot 12 + i gets B's. For example, B's θ of the second
    // harmonic lands in slot 23.
    for (std::size_t i = 0; i < std::size(polar); ++i) {
        values[i] = a[polar[i]];
        values[numeric_channel_b + i] = b[polar[i]];
    }
    values[numeric_frequency] = a[frequency];
    values[numeric_frequency + 1] = b[frequency];
    values[numeric_noise] = a[noise];
    values[numeric_noise + 1] = b[noise];
    // Only A's auxiliary inputs are shown; B's are ignored.
    const quantity auxiliary[] = {adc1, adc2, adc3, adc4};
    for (std::size_t i = 0; i < std::size(auxiliary); ++i)
        values[numeric_auxiliary + i] = a[auxiliary[i]];
    return values;
}

QString record_row(const reading &a, const reading &b)
{
    std::array<double, record_values> values{};
    // A's values before adc1, then B's, then A's values from adc1 on, together must fit the
    // record_values slots. B's auxiliary values are not recorded.
    auto next = std::copy(a.values.begin(), a.values.begin() + adc1, values.begin());
    next = std::copy(b.values.begin(), b.values.begin() + adc1, next);
    std::copy(a.values.begin() + adc1, a.values.end(), next);
    return exponent_record_row(values.data(), values.size());
}

QString measured_frequency_text(double hertz)
{
    // NaN and infinities show no_value_text. Other values take the number and unit chosen by
    // shown_frequency_of.
    if (!std::isfinite(hertz))
        return QLatin1String(no_value_text);
    const shown_value<double> shown = shown_frequency_of(hertz);
    return QString::number(shown.number, 'f', 3) + QLatin1Char(' ') + shown.unit;
}

bool is_current_input(int input_source)
{
    return input_source >= 2;
}

amplitude_scale amplitude_scale_of(int sensitivity, int input_source)
{
    // A negative index gives step -1, so the axis sets only its unit. The current-input flag is
    // still taken from the source.
    if (sensitivity < 0 || input_source < 0)
        return {-1, is_current_input(input_source)};
    return sensitivity_amplitude_scale(quint32(sensitivity), 0, quint32(input_source));
}

chart_axis_class sensitivity_axis(int sensitivity, int input_source)
{
    const amplitude_scale scale = amplitude_scale_of(sensitivity, input_source);
    return amplitude_chart_axis(scale.step, scale.current_input);
}

chart_axis_class chart_class_axis(int chart_class, int sensitivity, int input_source)
{
    // The leading :: calls the global chart_class_axis, not this function again.
    return ::chart_class_axis(chart_classes(), chart_class, sensitivity_axis(sensitivity, input_source));
}

bool chart_class_follows_sensitivity(int chart_class)
{
    return chart_class_follows_amplitude_range(chart_classes(), chart_class);
}

entry_counts &program_entry_counts()
{
    // Created once, with both countdowns restarted at 100. Every window shares the same counts.
    static entry_counts counts = [] {
        entry_counts made;
        made.range.restart(100);
        made.status.restart(100);
        return made;
    }();
    return counts;
}

overload_blink &overload_lamp_blink(overload_lamp lamp)
{
    // Indexed by the enum's value, 0 .. 3.
    static overload_blink blinks[4];
    return blinks[int(lamp)];
}

} // namespace qk5140d
