/*
 * Computes oscilloscope-style statistics and level-crossing measurements over the first n samples
 * of a vector, and unwraps the phases of four channels. Minimum, maximum, peak-to-peak, amplitude
 * and the RMS estimate all come from one find_extremes pass. Frequency, period and pulse width
 * come from one scan_level_crossings pass, with sample counts divided by the rate.
 * compute_measurement maps a type code onto these. The unwrapper keeps each channel's history in
 * one process-wide, mutex-guarded object, so every caller continues the same histories.
 */
#include "data_arithmetic.h"

#include <cmath>
#include <limits>
#include <mutex>

namespace {

// 2 sqrt(2) as the single-precision constant the RMS estimate has always used.
constexpr double two_sqrt2_single = 2.8284270763397217;

// A negative n gives 0 and an n past the end gives the vector's size, so the loops that use it
// stay in range.
int clamped_count(const QVector<double> &values, int n)
{
    return qBound(0, n, values.size());
}

struct extremes
{
    double minimum = 0.0;
    double maximum = 0.0;
};

// Both start at values[0]; no values give 0 and 0.
extremes find_extremes(const QVector<double> &values, int n)
{
    const int count = clamped_count(values, n);
    extremes result;
    if (count == 0)
        return result;
    result.minimum = result.maximum = values[0];
    for (int i = 0; i < count; ++i) {
        if (result.minimum > values[i])
            result.minimum = values[i];
        if (result.maximum < values[i])
            result.maximum = values[i];
    }
    return result;
}

struct crossing_run
{
    int count = 0;
    int first = 0;
    int last = 0;

    // Keeps only the first index, the last index and a count, which is enough for the mean spacing
    // without storing every crossing.
    void add(int index)
    {
        if (count == 0)
            first = index;
        last = index;
        ++count;
    }
    // Mean spacing in samples, 0 with fewer than two crossings.
    double mean_spacing() const { return count < 2 ? 0.0 : double(last - first) / double(count - 1); }
};

struct level_crossings
{
    crossing_run rising;
    crossing_run falling;
    double pulse_samples = 0.0;   // summed rising-to-next-falling spans
    int pulse_count = 0;

    // Rising crossings are used first; falling ones are used only when fewer than two rising
    // crossings were found.
    double period_samples() const
    {
        const double spacing = rising.mean_spacing();
        return spacing > 0.0 ? spacing : falling.mean_spacing();
    }
    double pulse_width_samples() const { return pulse_count == 0 ? 0.0 : pulse_samples / pulse_count; }
};

// Crossing i lies between values[i] and values[i + 1]: rising when a < level <= b, falling
// when a > level >= b. The scan starts at the first value equal to start_value.
level_crossings scan_level_crossings(const QVector<double> &values, int n, double level, double start_value)
{
    const int count = clamped_count(values, n);
    level_crossings result;
    int start = 0;
    // If no value equals start_value exactly, start reaches count, nothing is scanned and every
    // result stays 0.
    while (start < count && values[start] != start_value)
        ++start;
    // Index of the latest rising crossing that no falling crossing has closed yet, or -1. A second
    // rise before any fall replaces it.
    int open_rise = -1;
    for (int i = start; i + 1 < count; ++i) {
        const double a = values[i];
        const double b = values[i + 1];
        if (a < level && level <= b) {
            result.rising.add(i);
            open_rise = i;
        } else if (a > level && level >= b) {
            result.falling.add(i);
            if (open_rise >= 0) {
                // Example: values 0,1,0,1,0 with level 0.5 and start_value 0 give rises at 0 and
                // 2, falls at 1 and 3, two pulses of one sample each and a period of 2 samples.
                result.pulse_samples += i - open_rise;
                ++result.pulse_count;
                open_rise = -1;
            }
        }
    }
    return result;
}

// Rejects NaN, infinities, zero and negative rates before they reach a division.
bool is_usable_rate(double rate)
{
    return std::isfinite(rate) && rate > 0.0;
}

struct unwrap_state
{
    std::mutex mutex;
    std::array<bool, 4> started{};   // a channel starts on its first finite phase
    std::array<double, 4> previous_input{};
    std::array<double, 4> previous_output{};
};

unwrap_state &phase_unwrap_state()
{
    // A function-local static is constructed once, and C++ makes that first construction
    // thread-safe. Every data_arithmetic object shares it.
    static unwrap_state state;
    return state;
}

} // namespace

double data_arithmetic::multiply_values(double a, double b) const
{
    return a * b;
}

double data_arithmetic::compute_mean(const QVector<double> &values, int n) const
{
    const int count = clamped_count(values, n);
    if (count == 0)
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += values[i];
    return sum / count;
}

double data_arithmetic::compute_minimum(const QVector<double> &values, int n) const
{
    return find_extremes(values, n).minimum;
}

double data_arithmetic::compute_maximum(const QVector<double> &values, int n) const
{
    return find_extremes(values, n).maximum;
}

double data_arithmetic::compute_peak_to_peak(const QVector<double> &values, int n) const
{
    const extremes range = find_extremes(values, n);
    return range.maximum - range.minimum;
}

double data_arithmetic::compute_rms_from_peak_to_peak(const QVector<double> &values, int n) const
{
    // A sine's peak-to-peak span is twice its amplitude, so dividing by 2 sqrt 2 gives amplitude /
    // sqrt 2, its RMS. A span of 2 gives about 0.7071.
    return compute_peak_to_peak(values, n) / two_sqrt2_single;
}

double data_arithmetic::compute_amplitude(const QVector<double> &values, int n) const
{
    return 0.5 * compute_peak_to_peak(values, n);
}

double data_arithmetic::compute_frequency(const QVector<double> &values, int n, double rate, double level,
                                          double start_value) const
{
    const double period = scan_level_crossings(values, n, level, start_value).period_samples();
    // For the scan example, a rate of 1000 gives 1000 / 2 = 500. A period of 0 returns 0 instead
    // of dividing by it.
    if (!is_usable_rate(rate) || period <= 0.0)
        return 0.0;
    return rate / period;
}

double data_arithmetic::compute_period(const QVector<double> &values, int n, double rate, double level,
                                       double start_value) const
{
    if (!is_usable_rate(rate))
        return 0.0;
    // A period of 0 samples stays 0. The scan example at rate 1000 gives 0.002.
    return scan_level_crossings(values, n, level, start_value).period_samples() / rate;
}

double data_arithmetic::compute_pulse_width(const QVector<double> &values, int n, double rate, double level,
                                            double start_value) const
{
    if (!is_usable_rate(rate))
        return 0.0;
    return scan_level_crossings(values, n, level, start_value).pulse_width_samples() / rate;
}

double data_arithmetic::compute_measurement(int type, const QVector<double> &values, int n, double rate,
                                            double level, double start_value) const
{
    switch (type) {
    case 0: return compute_frequency(values, n, rate, level, start_value);
    case 1: return compute_period(values, n, rate, level, start_value);
    case 2: return compute_pulse_width(values, n, rate, level, start_value);
    case 3: return compute_mean(values, n);
    case 4: return compute_rms_from_peak_to_peak(values, n);
    case 5: return compute_amplitude(values, n);
    case 6: return compute_peak_to_peak(values, n);
    case 7: return compute_maximum(values, n);
    case 8: return compute_minimum(values, n);
    default: return 0.0;
    }
}

std::array<double, 4> data_arithmetic::unwrap_phase_channels(double theta1, double theta2, double theta3,
                                                             double theta4, bool reset) const
{
    const std::array<double, 4> input{theta1, theta2, theta3, theta4};
    unwrap_state &state = phase_unwrap_state();
    std::lock_guard<std::mutex> lock(state.mutex);
    std::array<double, 4> output = input;
    for (size_t k = 0; k < input.size(); ++k) {
        if (!std::isfinite(input[k]))
            continue;
        // Reset re-seeds only finite channels; a non-finite channel keeps its earlier state even
        // when reset is set.
        if (reset || !state.started[k]) {
            state.started[k] = true;
            state.previous_input[k] = input[k];
            state.previous_output[k] = input[k];
            continue;
        }
        // Example: the previous input and output are 170 and the new input is -170. The step of
        // -340 is below -180, so the output is 170 - 340 + 360 = 190.
        const double step = input[k] - state.previous_input[k];
        double unwrapped = state.previous_output[k] + step;
        if (step > 180.0)
            unwrapped -= 360.0;
        else if (step < -180.0)
            unwrapped += 360.0;
        state.previous_input[k] = input[k];
        state.previous_output[k] = unwrapped;
        output[k] = unwrapped;
    }
    return output;
}
