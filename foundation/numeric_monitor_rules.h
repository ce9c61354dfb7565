#ifndef NUMERIC_MONITOR_RULES_H
#define NUMERIC_MONITOR_RULES_H

#include "unit_format.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// Pure rules of the numeric and measurement monitor panels: what a quantity code shows, its
// value text, scale ends and level bars, and where the panels go. No widget is touched here.

enum class monitor_quantity_kind
{
    general,        // lock-in outputs: prefixed volts (amperes on the current input)
    phase,          // degrees, -180 .. +180
    noise,          // prefixed, without unit
    frequency,      // prefixed hertz on the instrument's frequency scale
    adc_count,      // plain integer, no scale ends
    input_voltage,  // signal and auxiliary inputs, -10 .. +10 V
};

struct monitor_quantity
{
    QString title;   // e.g. "DEMOD 2"; empty for codes without texts
    QString symbol;  // e.g. "R="
    monitor_quantity_kind kind;
};

monitor_quantity numeric_monitor_quantity(quint32 code);
// The picture of a quantity in a numeric unit tree, by its file name ("Unit_R.png").
QString numeric_unit_icon(const QString &file);
// Auxiliary inputs (95 .. 98) have the wide "ADC=" symbol.
bool is_auxiliary_input_quantity(quint32 code);

struct frequency_scale
{
    double lowest;
    double highest;
};

// Frequency range of an instrument type (1 .. 16); 0 .. 0 for any other type.
frequency_scale instrument_frequency_scale(int instrument_type);

// Texts of a panel showing `value` of quantity `code`. `current_input` shows amperes in place of
// volts for the general quantities.
QString numeric_monitor_value_text(quint32 code, double value, bool current_input);
range_end_texts numeric_monitor_range_texts(quint32 code, double value, bool current_input,
                                            int instrument_type);

// Level bars inside the 250-pixel panel: centre at x 125, y 66, 15 high. Bar B shows bipolar
// values (rightwards from 125 or leftwards up to 124); unipolar values fill bar A from x 5 to
// 124 and then bar B from 125. A bar that is not in use is collapsed to (125, 66, 0 x 0).
constexpr QRect collapsed_level_bar{125, 66, 0, 0};

struct level_bar_rects
{
    QRect bar_a;
    QRect bar_b;
};

// a = value / divisor_1 / divisor_2, limited to -1 .. +1, over 120 pixels; NaN shows nothing.
level_bar_rects bipolar_level_bars(double value, double divisor_1, double divisor_2);
// value / full_scale over 240 pixels, limited to the bar; NaN, negative values and a full scale
// that is not above 0 show nothing.
level_bar_rects unipolar_level_bars(double value, double full_scale);
level_bar_rects numeric_monitor_level_bars(quint32 code, double value, int instrument_type);

// Numeric panels sit in rows: 250 wide at a pitch of 280, rows 120 apart, each row starting at
// x 25. The next slot after `previous` starts a new row when `available_width` is below
// previous x + 555.
struct monitor_slot
{
    QPoint position;
    bool starts_row;
};

monitor_slot next_numeric_monitor_slot(const QPoint &previous, quint32 available_width);

// The new-monitor button goes into the next slot after the last panel; the monitor area must
// then be `needed_height` high, or -1 when the button stays on the last panel's row.
struct button_place
{
    QPoint position;
    int needed_height;
};

button_place new_monitor_button_place(const QPoint &last, quint32 available_width);

// Measurement panels are stacked every 35 pixels at x 0; the button goes below the last one.
QPoint next_measure_monitor_position(const QPoint &previous);
button_place new_measure_button_place(const QPoint &last);

// "Frequency", "Period", ... "MIN" for types 0 .. 8; empty otherwise.
QString measurement_name(quint32 type);
// Value text of a measurement with its unit; nothing for an unknown type.
std::optional<QString> measurement_value_text(quint32 type, double value);

#endif
