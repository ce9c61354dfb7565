/*
 * Holds the fixed rules behind the monitors: each quantity code's title, symbol and kind, how its
 * value and range ends read, how its bars fill, and where panels and New buttons go.
 * numeric_monitor_quantity is the table that the value, range and bar functions all switch on, so
 * a code's kind decides all three. Bars sit inside a panel 250 wide, around a centre at x 125 with
 * a half-width of 120, at y 66 and 15 high. Placement steps from the previous slot's corner, so
 * callers work through panels in order.
 */
#include "numeric_monitor_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int bar_centre_x = 125;
constexpr int bar_left_x = 5;
constexpr int bar_y = 66;
constexpr int bar_height = 15;
constexpr int bar_half_width = 120;
constexpr double bar_full_width = 2 * bar_half_width;

constexpr int monitor_row_start_x = 25;
constexpr int monitor_pitch_x = 280;
constexpr int monitor_pitch_y = 120;
// Example: with room 900, a panel at x 305 needs 305 + 555 = 860, so the next one fits at 585.
// From 585 the need is 1140, so a new row starts.
constexpr qint64 monitor_row_reach = 555;   // a panel's pitch plus room for one more
constexpr int monitor_area_below_row = 230;

constexpr int measure_pitch_y = 35;

using kind = monitor_quantity_kind;

QString demodulator_title(quint32 number)
{
    return QStringLiteral("DEMOD %1").arg(number);
}

QString current_or_voltage_unit(bool current_input)
{
    return current_input ? QStringLiteral("A") : QStringLiteral("V");
}

// The four results of a demodulator or harmonic (57 .. 68): R, X, Y, phase.
monitor_quantity quadruple_quantity(quint32 code)
{
    // Each title covers four consecutive codes, so `offset / 4` of 0 to 2 picks it.
    static const char *const titles[] = {"DEMOD 2", "B-Harm 1", "B-Harm 2"};
    static const QString symbols[] = {QStringLiteral("R="), QStringLiteral("X="),
                                      QStringLiteral("Y="), QStringLiteral("\u03b8=")};
    // Example: code 64 gives offset 7, title "B-Harm 1", part 3, and so "θ=" with the phase kind.
    const quint32 offset = code - 57;
    const quint32 part = offset % 4;
    return {QLatin1String(titles[offset / 4]), symbols[part],
            part == 3 ? kind::phase : kind::general};
}

// Codes without texts: 69 .. 88, 90 and above 98.
monitor_quantity untitled_quantity(quint32 code)
{
    // Only 72, 76, 80, 84 and 88 read as phase; every other untitled code is general.
    const bool phase = code >= 72 && code <= 88 && code % 4 == 0;
    return {QString(), QString(), phase ? kind::phase : kind::general};
}

QString integer_part_text(double value)
{
    // "+ 0.0" turns the -0 of trunc(-0.5) into 0.
    return QString::number(std::trunc(value) + 0.0, 'f', 0);
}

} // namespace

monitor_quantity numeric_monitor_quantity(quint32 code)
{
    // The bands run in blocks of eight codes: code 10, for example, is in the X block and reads
    // "DEMOD 3", "X=".
    if (code <= 7)
        return {demodulator_title(code + 1), QStringLiteral("R="), kind::general};
    if (code <= 15)
        return {demodulator_title(code - 7), QStringLiteral("X="), kind::general};
    if (code <= 23)
        return {demodulator_title(code - 15), QStringLiteral("Y="), kind::general};
    if (code <= 31)
        return {demodulator_title(code - 23), QStringLiteral("\u03b8="), kind::phase};
    // Code 32 is the only XN code with the noise kind; 33 to 39 are DEMOD 2 to 8 and read as
    // general.
    if (code == 32)
        return {demodulator_title(1), QStringLiteral("XN="), kind::noise};
    if (code <= 39)
        return {demodulator_title(code - 31), QStringLiteral("XN="), kind::general};
    if (code <= 47)
        return {demodulator_title(code - 39), QStringLiteral("YN="), kind::general};
    if (code <= 51)
        return {demodulator_title(code - 47), QStringLiteral("F="), kind::frequency};
    if (code >= 57 && code <= 68)
        return quadruple_quantity(code);
    // Checked before the switch, so codes 95 to 98 read as AUX 1 to 4.
    if (is_auxiliary_input_quantity(code))
        return {QStringLiteral("AUX %1").arg(code - 94), QStringLiteral("ADC="),
                kind::input_voltage};
    switch (code) {
    case 52:
        return {QStringLiteral("OSC 1"), QStringLiteral("F="), kind::frequency};
    case 53:
    // Codes 53 and 94 give the same quantity.
    case 94:
        return {QStringLiteral("OSC 2"), QStringLiteral("F="), kind::frequency};
    case 54:
        return {QStringLiteral("A-ADC"), QStringLiteral("A="), kind::adc_count};
    case 55:
        return {QStringLiteral("SIGIN 1 ADC"), QStringLiteral("V="), kind::input_voltage};
    case 56:
        return {QStringLiteral("SIGIN 1 LF ADC"), QStringLiteral("V="), kind::input_voltage};
    case 89:
        return {QStringLiteral("B-Noise"), QStringLiteral("X="), kind::noise};
    case 91:
        return {QStringLiteral("B-ADC"), QStringLiteral("A="), kind::adc_count};
    case 92:
        return {QStringLiteral("SIGIN 2 ADC"), QStringLiteral("V="), kind::input_voltage};
    case 93:
        return {QStringLiteral("SIGIN 2 LF ADC"), QStringLiteral("V="), kind::input_voltage};
    default:
        return untitled_quantity(code);
    }
}

bool is_auxiliary_input_quantity(quint32 code)
{
    return code >= 95 && code <= 98;
}

frequency_scale instrument_frequency_scale(int instrument_type)
{
    switch (instrument_type) {
    case 1:
    case 2:
    case 3:
        return {0.001, 1.02e5};
    case 5:
        return {1e-5, 1e7};
    case 6:
        return {1e-5, 3e7};
    case 7:
        return {1e-5, 6e7};
    case 8:
        return {1e-6, 1e5};
    case 9:
        return {1e-6, 5e5};
    case 10:
        return {1e-6, 1e6};
    case 12:
        return {1e-7, 4e8};
    case 13:
    case 14:
        return {1e-5, 2.5e5};
    case 15:
    case 16:
        return {1e-5, 1.5e6};
    default:   // 4 (the chopper), 11 (the hub) and unknown types
        return {0, 0};
    }
}

QString numeric_unit_icon(const QString &file)
{
    return QStringLiteral(":/Numric_Monitor/Icon/Numric_Monitor/") + file;
}

QString numeric_monitor_value_text(quint32 code, double value, bool current_input)
{
    // NaN, such as a value missing from the reading, shows as no_value_text rather than a number.
    if (!std::isfinite(value))
        return QLatin1String(no_value_text);
    const double multiplier = si_prefix_multiplier(value);
    switch (numeric_monitor_quantity(code).kind) {
    case kind::input_voltage:
        return monitor_value_text(value, multiplier, value_text_mode::prefixed,
                                  QStringLiteral("V"));
    case kind::phase:
        return monitor_value_text(value, 1, value_text_mode::plain, QStringLiteral("\u00b0"));
    case kind::noise:
        return monitor_value_text(value, multiplier, value_text_mode::prefixed, QString());
    case kind::frequency:
        return monitor_frequency_text(value, multiplier);
    case kind::adc_count:
        return integer_part_text(value);
    case kind::general:
        break;
    }
    // Both the general kind and codes without a text read in amperes for a current input and in
    // volts otherwise.
    return monitor_value_text(value, multiplier, value_text_mode::prefixed,
                              current_or_voltage_unit(current_input));
}

range_end_texts numeric_monitor_range_texts(quint32 code, double value, bool current_input,
                                            int instrument_type)
{
    switch (numeric_monitor_quantity(code).kind) {
    case kind::input_voltage:
        return monitor_range_texts(10, value_text_mode::plain, QStringLiteral("V"));
    case kind::phase:
        return monitor_range_texts(180, value_text_mode::plain, QStringLiteral("\u00b0"));
    case kind::adc_count:
        // ADC counts have no range texts; both ends are empty strings.
        return {};
    case kind::frequency: {
        const frequency_scale scale = instrument_frequency_scale(instrument_type);
        // An instrument type without a scale gives ends from 0 and 0.
        return {monitor_frequency_scale_text(scale.lowest),
                monitor_frequency_scale_text(scale.highest)};
    }
    case kind::general:
    case kind::noise:
        break;
    }
    return monitor_range_texts(si_prefix_multiplier(value), value_text_mode::prefixed,
                               current_or_voltage_unit(current_input));
}

level_bar_rects bipolar_level_bars(double value, double divisor_1, double divisor_2)
{
    const double a = value / divisor_1 / divisor_2;
    // NaN draws nothing, and anything beyond full scale is held at full width.
    const double reach = std::isnan(a) ? 0.0 : std::min(std::fabs(a), 1.0);
    const int width = static_cast<int>(reach * bar_half_width);
    // Example: a phase of -90 gives a = -0.5 and a width of 60, so the bar runs from x 65 to the
    // centre. A phase of +90 runs from 125 to 185. The first bar stays collapsed.
    const int left = a < 0 ? bar_centre_x - width : bar_centre_x;
    return {collapsed_level_bar, QRect(left, bar_y, width, bar_height)};
}

level_bar_rects unipolar_level_bars(double value, double full_scale)
{
    // A full scale of 0 (instrument types without a frequency scale) leaves both bars empty.
    const double c = full_scale > 0 ? value / full_scale * bar_full_width : 0.0;
    const double filled = std::isnan(c) ? 0.0 : std::clamp(c, 0.0, bar_full_width);
    // Example: with full scale 102000 and value 76500, c = 180, so the first bar is 120 wide from
    // x 5 and the second is 60 wide from x 125.
    if (filled <= bar_half_width)
        return {QRect(bar_left_x, bar_y, static_cast<int>(filled), bar_height),
                collapsed_level_bar};
    return {QRect(bar_left_x, bar_y, bar_half_width, bar_height),
            QRect(bar_centre_x, bar_y, static_cast<int>(filled - bar_half_width), bar_height)};
}

level_bar_rects numeric_monitor_level_bars(quint32 code, double value, int instrument_type)
{
    switch (numeric_monitor_quantity(code).kind) {
    case kind::phase:
        return bipolar_level_bars(value, 1, 180);
    case kind::frequency:
        return unipolar_level_bars(value, instrument_frequency_scale(instrument_type).highest);
    default:
        // The mantissa within its 1000-step prefix band.
        return bipolar_level_bars(value, si_prefix_multiplier(value), 1000);
    }
}

monitor_slot next_numeric_monitor_slot(const QPoint &previous, quint32 available_width)
{
    // The first slot of a new row is x 25, 120 below the previous row.
    if (available_width < previous.x() + monitor_row_reach)
        return {QPoint(monitor_row_start_x, previous.y() + monitor_pitch_y), true};
    return {QPoint(previous.x() + monitor_pitch_x, previous.y()), false};
}

button_place new_monitor_button_place(const QPoint &last, quint32 available_width)
{
    const monitor_slot slot = next_numeric_monitor_slot(last, available_width);
    // The height is -1 when the button stays on the current row. On a new row it is the last
    // panel's y plus 230, enough for that row.
    return {slot.position, slot.starts_row ? last.y() + monitor_area_below_row : -1};
}

QPoint next_measure_monitor_position(const QPoint &previous)
{
    // Measure rows stack straight down, 35 apart, at x 0.
    return QPoint(0, previous.y() + measure_pitch_y);
}

button_place new_measure_button_place(const QPoint &last)
{
    // The button takes the next row, and the area grows to two rows below the last panel.
    return {next_measure_monitor_position(last), last.y() + 2 * measure_pitch_y};
}

QString measurement_name(quint32 type)
{
    static const char *const names[] = {"Frequency", "Period", "Pulse Width",
                                        "Mean",      "RMS",    "Peak",
                                        "Peak-Peak", "MAX",    "MIN"};
    // Types 9 and above have no name and give an empty string.
    return type < std::size(names) ? QLatin1String(names[type]) : QString();
}

std::optional<QString> measurement_value_text(quint32 type, double value)
{
    const double multiplier = si_prefix_multiplier(value);
    switch (type) {
    case 0:
        return monitor_frequency_text(value, multiplier);
    case 1:
    case 2:
        return monitor_value_text(value, multiplier, value_text_mode::prefixed,
                                  QStringLiteral("s"));
    case 4:
        return monitor_value_text(value, multiplier, value_text_mode::prefixed,
                                  QStringLiteral("Vrms"));
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        return monitor_value_text(value, multiplier, value_text_mode::prefixed,
                                  QStringLiteral("V"));
    default:
        // Types without a value format give nothing, which lets callers tell them apart from an
        // empty text.
        return std::nullopt;
    }
}
