#include "qk5140_live_data.h"

#include "lock_in_chart_tools_feed.h"
#include "lock_in_data_store_layout.h"
#include "panel_style_texts.h"

#include <QStringList>

#include <cmath>

namespace qk5140 {

namespace {

using namespace store_layout;

// Value block of each quantity, in record column order.
constexpr std::array<int, quantity_count> quantity_blocks = {
    block_x, block_y, block_r, block_theta, block_frequency, block_noise,
    block_x + 1, block_y + 1, block_r + 1, block_theta + 1,
    block_x + 2, block_y + 2, block_r + 2, block_theta + 2,
    block_auxiliary, block_auxiliary + 1, block_auxiliary + 2, block_auxiliary + 3,
};

// Quantity of each chart class.
constexpr std::array<quantity, chart_class_count> class_quantities = {
    r, x, y, theta, r_h1, x_h1, y_h1, theta_h1, r_h2, x_h2, y_h2, theta_h2,
    noise, frequency, adc1, adc2, adc3, adc4,
};

// Sensitivities 1 .. 28 come in ten groups of three (1, 2, 5 times one decade); each group of
// three groups shares a unit, and the place in it sets the decimals.
struct amplitude_precision
{
    int decimals;
    double half_unit;   // half a unit of the last decimal
    double limit;       // shown values stay below this
    double clamp;       // shown in place of values that would reach it
};

constexpr amplitude_precision group_precisions[] = {
    {4, 0.00005, 10, 9.9999}, {3, 0.0005, 100, 99.999}, {2, 0.005, 1000, 999.99}};
constexpr amplitude_precision adc_precision = {3, 0.0005, 10, 9.999};

struct amplitude_unit
{
    double factor;
    const char *text;
};

constexpr amplitude_unit voltage_units[] = {{1e9, " nV"}, {1e6, " uV"}, {1e3, " mV"}, {1, " V"}};
constexpr amplitude_unit current_units[] = {{1e15, " fA"}, {1e12, " pA"}, {1e9, " nA"}, {1e6, " uA"}};
constexpr amplitude_unit adc_unit = {1, " V"};

constexpr double voltage_decades[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1};
constexpr double current_decades[] = {1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6};
constexpr double step_mantissas[] = {1, 2, 5};

constexpr quint32 lowest_sensitivity = 1;
constexpr quint32 highest_input_sensitivity = 28;
constexpr double adc_full_scale = 10;

constexpr double frequency_bar_full_scale = 102000;

const QVector<double> no_series;

QString sign_text(double value)
{
    return value < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

// The drawn half of a bipolar bar goes left of the centre for negative ratios.
level_bar_rects bipolar_bars(double ratio)
{
    const QRect drawn = bipolar_level_bars(ratio, 1, 1).bar_b;
    if (ratio < 0)
        return {drawn, collapsed_level_bar};
    return {collapsed_level_bar, drawn};
}

overload_blink &blink_of(overload_lamp lamp)
{
    static overload_blink input_blink;
    static overload_blink gain_blink;
    return lamp == overload_lamp::input ? input_blink : gain_blink;
}

} // namespace

// ---- One reading -------------------------------------------------------------------------------

std::optional<reading> read_reading(const double *value_blocks, int slot)
{
    if (!value_blocks || slot < 0 || slot >= ring_slots)
        return std::nullopt;
    reading taken;
    for (int q = 0; q < quantity_count; ++q)
        taken.values[std::size_t(q)] = value_blocks[quantity_blocks[std::size_t(q)] * ring_slots + slot];
    return taken;
}

QString record_line(const reading &values)
{
    QStringList fields;
    fields.reserve(quantity_count);
    for (double value : values.values)
        fields << QString::number(value, 'e', 10);
    return fields.join(QLatin1Char(','));
}

// ---- Sample interval ---------------------------------------------------------------------------

sample_interval parse_sample_interval(const QString &text)
{
    const double typed = text.toDouble();   // 0 for a text that is no number
    if (!std::isfinite(typed) || typed < poll_period_seconds)
        return {};
    // Every double from 0.1 up rounds to 0.1f or more, so the decimation is at least 1.
    const float seconds = float(std::min(typed, double(longest_sample_interval)));
    const auto decimation = qint32(double(seconds) / poll_period_seconds);
    return {seconds, decimation, QString::number(double(seconds), 'f', 3)};
}

void sample_countdown::restart(qint32 new_decimation)
{
    decimation = std::max(new_decimation, 1);
    remaining = decimation;
}

bool sample_countdown::keep_reading()
{
    if (--remaining > 0)
        return false;
    remaining = decimation;
    return true;
}

// ---- Numeric panel texts and bars --------------------------------------------------------------

bool is_current_input(quint32 input_source)
{
    return input_source == 2 || input_source == 3;
}

std::optional<double> sensitivity_full_scale(quint32 sensitivity, quint32 input_source)
{
    if (sensitivity == adc_sensitivity)
        return adc_full_scale;
    if (sensitivity < lowest_sensitivity || sensitivity > highest_input_sensitivity)
        return std::nullopt;
    const quint32 step = sensitivity - lowest_sensitivity;
    const double *decades = is_current_input(input_source) ? current_decades : voltage_decades;
    return step_mantissas[step % 3] * decades[step / 3];
}

QString scaled_value_text(double value, quint32 sensitivity, quint32 input_source)
{
    const QString sign = sign_text(value);
    amplitude_precision precision;
    amplitude_unit unit;
    if (sensitivity == adc_sensitivity) {
        precision = adc_precision;
        unit = adc_unit;
    } else if (sensitivity >= lowest_sensitivity && sensitivity <= highest_input_sensitivity) {
        const quint32 group = (sensitivity - lowest_sensitivity) / 3;
        precision = group_precisions[group % 3];
        unit = (is_current_input(input_source) ? current_units : voltage_units)[group / 3];
    } else {
        return sign;
    }
    const double shown = std::fabs(value) * unit.factor;
    const double number = shown + precision.half_unit < precision.limit ? shown : precision.clamp;
    return sign + QString::number(number, 'f', precision.decimals) + QLatin1String(unit.text);
}

QString angle_value_text(double degrees)
{
    return sign_text(degrees) + QString::number(std::fabs(degrees), 'f', 2) + QStringLiteral("°");
}

QString frequency_value_text(double hertz)
{
    double shown = hertz / 1e6;
    const char *unit = " MHz";
    if (hertz < 1) {
        shown = hertz / 0.001;
        unit = " mHz";
    } else if (hertz < 1000) {
        shown = hertz;
        unit = " Hz";
    } else if (hertz < 1e6) {
        shown = hertz / 1000;
        unit = " kHz";
    }
    return QString::number(shown, 'f', 3) + QLatin1String(unit);
}

level_bar_rects value_bars(double value, quint32 sensitivity, quint32 input_source)
{
    return bipolar_bars(value / sensitivity_full_scale(sensitivity, input_source).value_or(1));
}

level_bar_rects angle_bars(double degrees)
{
    return bipolar_bars(degrees / 180);
}

level_bar_rects frequency_bars(double hertz)
{
    return unipolar_level_bars(hertz, frequency_bar_full_scale);
}

// ---- Chart -------------------------------------------------------------------------------------

std::optional<quantity> chart_class_quantity(int chart_class)
{
    if (chart_class < 0 || chart_class >= chart_class_count)
        return std::nullopt;
    return class_quantities[std::size_t(chart_class)];
}

chart_axis_class chart_class_axis(int chart_class, quint32 sensitivity, quint32 input_source)
{
    const std::optional<quantity> shown = chart_class_quantity(chart_class);
    if (!shown)
        return {};
    switch (*shown) {
    case theta:
    case theta_h1:
    case theta_h2:
        return {QStringLiteral("°"), QCPRange(-200, 200)};
    case frequency:
        return {QStringLiteral("Hz"), QCPRange(0.001, frequency_bar_full_scale)};
    case adc1:
    case adc2:
    case adc3:
    case adc4:
        return {QStringLiteral("V"), QCPRange(-adc_full_scale, adc_full_scale)};
    default:
        return sensitivity_axis(sensitivity, input_source);
    }
}

chart_axis_class sensitivity_axis(quint32 sensitivity, quint32 input_source)
{
    chart_axis_class axis;
    axis.unit = is_current_input(input_source) ? QStringLiteral("A") : QStringLiteral("V");
    if (const std::optional<double> full_scale = sensitivity_full_scale(sensitivity, input_source))
        axis.range = QCPRange(-*full_scale, *full_scale);
    return axis;
}

bool chart_class_follows_sensitivity(int chart_class)
{
    const std::optional<quantity> shown = chart_class_quantity(chart_class);
    if (!shown)
        return false;
    switch (*shown) {
    case r: case x: case y:
    case r_h1: case x_h1: case y_h1:
    case r_h2: case x_h2: case y_h2:
        return true;
    default:
        return false;
    }
}

chart_point chart_history::append(const reading &values, int chart_class)
{
    chart_point point;
    if (point_key == chart_strip_restart_key) {
        clear();
        point.restart = true;
    } else if (key_series.size() >= int(chart_strip_window)) {
        key_series.removeFirst();
        for (QVector<double> &series : class_series)
            series.removeFirst();
    }
    for (int c = 0; c < chart_class_count; ++c)
        class_series[std::size_t(c)].append(values[class_quantities[std::size_t(c)]]);
    key_series.append(point_key);

    point.key = point_key;
    if (const std::optional<quantity> shown = chart_class_quantity(chart_class))
        point.value = values[*shown];
    point_key += 1;
    return point;
}

void chart_history::clear()
{
    for (QVector<double> &series : class_series)
        series.clear();
    key_series.clear();
    point_key = 0;
}

const QVector<double> &chart_history::values(int chart_class) const
{
    if (chart_class < 0 || chart_class >= chart_class_count)
        return no_series;
    return class_series[std::size_t(chart_class)];
}

std::optional<QCPRange> chart_history::auto_zoom_range(int chart_class) const
{
    const QVector<double> extremes = sample_max_min(values(chart_class));
    if (extremes.size() < 2)
        return std::nullopt;
    const chart_fit_bounds bounds = fitted_axis_bounds(extremes.at(0), extremes.at(1));
    if (bounds.lower == bounds.upper)
        return std::nullopt;
    return QCPRange(std::min(bounds.lower, bounds.upper), std::max(bounds.lower, bounds.upper));
}

// ---- Status lamps ------------------------------------------------------------------------------

QString next_overload_lamp_style(overload_lamp lamp)
{
    overload_blink &blink = blink_of(lamp);
    const QString style = overload_label_style(blink.level);
    step_overload_blink(blink);
    return style;
}

bool sync_filter_switches_off(double reference_frequency, bool sync_filter_on)
{
    return sync_filter_on && reference_frequency > sync_filter_frequency_limit;
}

} // namespace qk5140
