/*
 * Implements the oscilloscope window's pure rules: run-state transitions, per-family list and
 * period choice, sampling command counts, trigger-level normalisation, trigger search, trace
 * building, monitor layout and monitor texts. trace_of_block calls find_trigger_index on the
 * usable samples between the two block margins, then lays the chosen L samples on keys centred on
 * the trigger. statistics_of_block and time_measurements_of_block reduce a block to numbers, which
 * monitor_value_text formats through rung_text or monitor_voltage_text. No function keeps state:
 * each result depends only on its arguments and this file's constants.
 */
#include "oscilloscope_rules.h"

#include "data_arithmetic.h"
#include "function_sampling.h"
#include "numeric_monitor_rules.h"
#include "number_reading.h"
#include "unit_format.h"

#include <algorithm>
#include <cmath>

namespace oscilloscope {

namespace {

// Seconds between samples at interval 1. The value is held as a float and widened to double by
// family_settings_of, so the double keeps the float's rounding.
constexpr float lockin_60m_period = 4e-9f;
constexpr float pxie_period = 2.5e-7f;

// Trigger levels are held to plus or minus this many volts.
constexpr float full_scale_level = 10.0f;
constexpr float millivolt = 0.001f;

} // namespace

// Run starts a stopped scope and stops a running one or an armed single shot. Single arms from any
// state. A finished block stops only an armed single shot and leaves running or stopped as they
// are.
run_state next_run_state(run_state state, run_event event)
{
    switch (event) {
    case run_event::run_pressed:
        return state == stopped ? running : stopped;
    case run_event::single_pressed:
        return single_armed;
    case run_event::block_finished:
        return state == single_armed ? stopped : state;
    }
    // Reached only for an event value outside the three enumerators, which leaves the state
    // unchanged.
    return state;
}

int chart_tools_run_state(run_state state)
{
    switch (state) {
    case running:
        return 1;
    case single_armed:
        return 2;
    case stopped:
        break;
    }
    return 0;
}

family_settings family_settings_of(int instrument_type)
{
    // Only the low byte selects the family; higher bits of the type are ignored.
    const sampling_family family = sampling_family_of(instrument_type & 0xFF);
    const int longest = longest_sample_length(family);
    switch (family) {
    case sampling_family::lockin_60m: return {true, false, double(lockin_60m_period), longest};
    case sampling_family::pxie: return {false, true, double(pxie_period), longest};
    case sampling_family::none: break;
    }
    // Types of family none show both lists and use the 60M period.
    return {true, true, double(lockin_60m_period), longest};
}

// ---- Sampling commands ---------------------------------------------------------------------

int requested_sample_count(int sample_length)
{
    // Integer division rounds L down to a multiple of 4096 before it is added: L = 4096 asks for
    // 8192, and L = 5000 asks for 5000 + 4096 = 9096.
    return sample_length + sample_length / shortest_sample_length * shortest_sample_length;
}

std::optional<int> typed_sample_length(const QString &text, int longest)
{
    const std::optional<double> number = read_number(text.trimmed(), number_kind::signed_32);
    if (!number)
        return std::nullopt;
    // The upper bound is raised to at least 4096 because std::clamp needs its low bound not above
    // its high one, so with longest 0 every number becomes 4096. int() drops any fraction toward
    // zero.
    return std::clamp(int(*number), shortest_sample_length, std::max(longest, shortest_sample_length));
}

QString sample_length_command(int sample_length)
{
    return sample_count_command(requested_sample_count(sample_length));
}

QString sample_configure_command(int sample_length, int sample_interval)
{
    return sampling_command(requested_sample_count(sample_length), sample_interval);
}

// ---- Trigger level -------------------------------------------------------------------------

trigger_level normalise_trigger_level(float typed, float unit)
{
    // The typed number is first turned into volts. 500 with unit 0.001 is 0.5 V and ends as 500
    // mV; 500 with unit 1 is 500 V and ends as 10 V.
    const float volts = unit * typed;
    // The number in mV is divided in double precision.
    const auto in_millivolts = [](float value) {
        return trigger_level{float(double(value) / 0.001), millivolt, QStringLiteral("mV")};
    };
    const auto in_volts = [](float value) { return trigger_level{value, 1.0f, QStringLiteral("V")}; };
    // NaN reads as 0 mV, and levels in [0, 1) V are kept in mV.
    if (std::isnan(volts) || (volts >= 0 && volts < 1))
        return in_millivolts(std::isnan(volts) ? 0.0f : volts);
    // This branch also takes +infinity.
    if (volts >= full_scale_level)
        return in_volts(full_scale_level);
    if (volts >= 1)
        return in_volts(volts);
    // Only negatives in [-1 mV, 0) reach here, e.g. -0.0004 V, and every one of them becomes
    // exactly -1 mV.
    if (volts >= -millivolt)
        return trigger_level{-1.0f, millivolt, QStringLiteral("mV")};
    if (volts > -1)
        return in_millivolts(volts);
    if (volts > -full_scale_level)
        return in_volts(volts);
    // At or below -10 V, including -infinity, the level is held to -10 V.
    return in_volts(-full_scale_level);
}

QString trigger_level_text(float level)
{
    return QString::number(double(level), 'f', 3);
}

// ---- Trigger search and the drawn trace -----------------------------------------------------

int find_trigger_index(const QVector<double> &samples, int first, int n, const trigger_settings &settings)
{
    // Level times unit gives the threshold in volts, the unit of the samples.
    const double threshold = double(settings.level * settings.unit);
    const int middle = first + n / 2;
    // The room beyond L samples on each side of the centre. With n = 8192, L = 4096 and first 6,
    // slack is 2048, so the search covers 4102..6149 and then 2054..4101.
    const int slack = (n - settings.sample_length) / 2;
    // v[i + 2] must lie in the block; the search windows keep to it for any slack.
    const int last_testable = int(samples.size()) - 3;
    const auto confirmed_crossing = [&](int i) {
        if (i < 0 || i > last_testable)
            return false;
        const double *v = samples.constData() + i;
        if (settings.edge == 0)
            return v[0] < threshold && v[1] >= threshold && v[1] <= v[2];
        return v[0] > threshold && v[1] <= threshold && v[2] <= v[1];
    };
    // slack is 0 or less when n is at most L + 1, which leaves no room to centre the trigger.
    if (slack <= 0)
        return -1;
    // The half after the centre is tried first, so a crossing there wins over any earlier one
    // before the centre.
    for (int i = middle; i < middle + slack; ++i) {
        if (confirmed_crossing(i))
            return i - first + 1;
    }
    for (int i = middle - slack; i < middle; ++i) {
        if (confirmed_crossing(i))
            return i - first + 1;
    }
    return -1;
}

QVector<int> x_span_for_length(int sample_length)
{
    return {-(sample_length / 2), sample_length / 2};
}

trace trace_of_block(const QVector<double> &samples, const trigger_settings &settings, int sample_interval,
                     double sample_period)
{
    trace drawn;
    drawn.x_span = x_span_for_length(settings.sample_length);
    const int first = block_margin;
    // Usable samples lie between the two 6-sample margins. A block of 12 samples or fewer has none
    // and gives an empty trace with only its x span set.
    const int n = int(samples.size()) - 2 * block_margin;
    if (n <= 0)
        return drawn;
    const int offset = find_trigger_index(samples, first, n, settings);
    // Shifting back by L/2 puts the sample after the crossing at position L/2 of the trace, where
    // the step below is 0. For example, L = 4096 and offset 4200 give start 6 + 4200 - 2048 =
    // 2158.
    const int start = offset < 0 ? first : first + offset - settings.sample_length / 2;
    // Never before the usable samples nor past them, whatever the block holds.
    const int from = std::max(start, first);
    const int end = std::min(start + settings.sample_length, first + n);
    const int count = std::max(end - from, 0);
    drawn.keys.resize(count);
    drawn.values.resize(count);
    for (int k = 0; k < count; ++k) {
        // (from - start) keeps keys aligned to the trigger when start was moved forward. The
        // 64-bit step keeps the product with the interval from overflowing int.
        const qint64 step = qint64(drawn.x_span[0]) + (from - start) + k;
        // For example, step -2048 at interval 2 and period 4 ns gives -16.384 us.
        drawn.keys[k] = double(step * sample_interval) * sample_period;
        drawn.values[k] = samples[from + k];
    }
    return drawn;
}

// ---- Measurement monitors --------------------------------------------------------------------

namespace {

// Monitor layout in pixels: the x where a row starts, then the horizontal and vertical pitch.
constexpr int monitor_row_start = 15;
constexpr int monitor_pitch_x = 220;
constexpr int monitor_pitch_y = 35;
// A further monitor fits beside one at x when x + 435 is within the area.
constexpr int monitor_row_room = 435;

struct unit_rung
{
    double bound;
    double scale;
    const char *unit;
};

QString fixed_text(double value, const char *unit)
{
    return QString::number(value, 'f', 3) + QLatin1String(unit);
}

// The text of the first rung whose bound `value` reaches, else of `below`; no_value_text for NaN
// or an infinity.
template <std::size_t N>
QString rung_text(double value, const unit_rung (&rungs)[N], const unit_rung &below)
{
    // NaN and infinities are caught before the ladder, since every comparison with NaN fails.
    if (!std::isfinite(value))
        return QLatin1String(no_value_text);
    for (const unit_rung &rung : rungs) {
        // Rungs go in descending bound order, so the first one reached is the largest unit not
        // above the value: 2.5e6 Hz reads "2.500 MHz".
        if (value >= rung.bound)
            return fixed_text(value / rung.scale, rung.unit);
    }
    // Values under the last bound, including 0 and negatives, use the below rung: 0.5 Hz reads
    // "500.000 mHz".
    return fixed_text(value / below.scale, below.unit);
}

} // namespace

std::array<QPointF, 4> cursor_start_points(const QCPRange &key_range)
{
    return {QPointF(key_range.lower * 0.5, 1.0), QPointF(key_range.upper * 0.5, 1.0), QPointF(key_range.lower, 0.5),
            QPointF(key_range.lower, -0.5)};
}

QPoint next_monitor_position(QPoint previous, int available_width)
{
    // With width 500 and previous x 15, 15 + 435 = 450 fits, so the next monitor goes to x 235.
    // From 235, 670 does not fit, so a new row starts at (15, y + 35).
    if (available_width < previous.x() + monitor_row_room)
        return QPoint(monitor_row_start, previous.y() + monitor_pitch_y);
    return QPoint(previous.x() + monitor_pitch_x, previous.y());
}

new_button_place new_button_place_after(QPoint last, int available_width)
{
    // Wrapping the button to a new row needs room for that row: a last monitor at y 10 puts the
    // button at y 45 with a needed height of 80.
    if (available_width < last.x() + monitor_row_room)
        return {QPoint(monitor_row_start, last.y() + monitor_pitch_y), last.y() + 2 * monitor_pitch_y};
    return {QPoint(last.x() + monitor_pitch_x, last.y()), std::nullopt};
}

block_statistics statistics_of_block(const QVector<double> &samples, int first, int n)
{
    block_statistics result{0.0f, 0.0f, 0.0f};
    // A range that is empty or reaches outside the vector yields all zeros instead of reading the
    // samples.
    if (n <= 0 || first < 0 || first + n > samples.size())
        return result;
    // Max and min are seeded from the first sample, so blocks of only negative or only positive
    // values report correctly.
    result.maximum = float(samples[first]);
    result.minimum = result.maximum;
    float sum = 0.0f;
    for (int i = first; i < first + n; ++i) {
        const float value = float(samples[i]);
        result.maximum = std::max(result.maximum, value);
        result.minimum = std::min(result.minimum, value);
        sum = float(double(sum) + samples[i]);
    }
    // The mean is divided by n in single precision.
    result.mean = sum / float(n);
    return result;
}

time_measurements time_measurements_of_block(const QVector<double> &samples, int first, int n, double level,
                                             double rate)
{
    // This is the same range check as statistics_of_block, and an invalid range yields zeros for
    // all three values.
    if (n <= 0 || first < 0 || first + n > samples.size())
        return {0.0, 0.0, 0.0};
    // The half holds n - n/2 samples, taking the extra one when n is odd: first 6 and n 8192 take
    // samples 4102..8197.
    const int from = first + n / 2;
    const QVector<double> half = samples.mid(from, first + n - from);
    // half is never empty here since n > 0, so this is its first sample.
    const double start = half.value(0);
    const data_arithmetic arithmetic;
    return {arithmetic.compute_frequency(half, half.size(), rate, level, start),
            arithmetic.compute_period(half, half.size(), rate, level, start),
            arithmetic.compute_pulse_width(half, half.size(), rate, level, start)};
}

QString monitor_frequency_text(double hertz)
{
    static constexpr unit_rung rungs[] = {{1e6, 1e6, " MHz"}, {1e3, 1e3, " kHz"}, {1, 1, " Hz"}};
    return rung_text(hertz, rungs, {0, 0.001, " mHz"});
}

QString monitor_time_text(double seconds)
{
    static constexpr unit_rung rungs[] = {
        {1e6, 1e6, " Ms"}, {1e3, 1e3, " ks"}, {1, 1, " s"}, {1e-3, 1e-3, " ms"}, {1e-6, 1e-6, " us"}};
    // Below 1 us, 0 included, times read in ns: 5e-10 s reads "0.500 ns".
    return rung_text(seconds, rungs, {0, 1e-9, " ns"});
}

QString monitor_voltage_text(float volts, const char *suffix)
{
    if (!std::isfinite(volts))
        return QLatin1String(no_value_text);
    static constexpr unit_rung rungs[] = {{1, 1, " V"}, {1e-3, 1e-3, " mV"}, {1e-6, 1e-6, " uV"}};
    // The sign is taken apart and the magnitude scaled, so negatives use the same rungs: -0.0025 V
    // with suffix "pp" reads "-2.500 mVpp". Negative zero takes no sign.
    const QString sign = volts < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(double(volts));
    for (const unit_rung &rung : rungs) {
        if (magnitude >= rung.bound)
            return sign + fixed_text(double(float(magnitude / rung.scale)), rung.unit) + QLatin1String(suffix);
    }
    return sign + fixed_text(double(float(magnitude / 1e-9)), " nV") + QLatin1String(suffix);
}

QString monitor_title(int mode)
{
    // Negative modes give an empty title without calling measurement_name.
    return mode >= 0 ? measurement_name(quint32(mode)) : QString();
}

std::optional<QString> monitor_value_text(int mode, const block_statistics &statistics,
                                          const time_measurements &times)
{
    // The peak-to-peak span in volts, shared by modes 4 to 6.
    const float span = statistics.maximum - statistics.minimum;
    switch (mode) {
    case 0:
        return monitor_frequency_text(times.frequency);
    case 1:
        return monitor_time_text(times.period);
    case 2:
        return monitor_time_text(times.pulse_width);
    case 3:
        return monitor_voltage_text(statistics.mean);
    case 4:
        // Span divided by 2√2 is the RMS of a sine with that peak-to-peak span: 2 V reads "707.107
        // mVrms".
        return monitor_voltage_text(span / 2.828427f, "rms");
    case 5:
        // Half the span, the amplitude.
        return monitor_voltage_text(span * 0.5f);
    case 6:
        return monitor_voltage_text(span, "pp");
    case 7:
        return monitor_voltage_text(statistics.maximum);
    case 8:
        return monitor_voltage_text(statistics.minimum);
    default:
        return std::nullopt;
    }
}

} // namespace oscilloscope
