#ifndef SWEEPER_RULES_H
#define SWEEPER_RULES_H

// The sweeper's pure rules: sweep kinds, the range a sweep starts with, the model limits and
// unit normalisers of typed values, the time-constant tables and the texts of a value with its
// unit. Reentrant.

#include "page_button_looks.h"

#include <QString>

#include <array>
#include <optional>

namespace sweeper {

// Sweep kinds: 0..10 frequencies (8..10 of channel B), 11 "Noise", 12 and 13 the sine output
// amplitudes of channels A and B, 14..17 the auxiliary outputs.
constexpr int sweep_kind_count = 18;
constexpr int first_voltage_kind = 12;
enum sweep_channel : int { channel_a = 0, channel_b = 1 };

// The kind a parameter name sweeps; nothing for a name of no kind.
std::optional<int> sweep_kind_of(const QString &parameter_name);
bool is_voltage_kind(int kind);
sweep_channel channel_of_kind(int kind);

// A value as shown: a mantissa and the multiplier of its unit (seconds, hertz or volts per unit).
struct unit_value
{
    double mantissa;
    double unit;

    double absolute() const { return mantissa * unit; }
};

// Start, stop and steps of every kind.
using kind_values = std::array<double, sweep_kind_count>;
struct sweep_range
{
    kind_values start_value, start_unit, current_value;
    kind_values stop_value, stop_unit, stop_absolute;
    kind_values step_value, step_unit, step_absolute;
    kind_values step_percent;
};
// What a window of `instrument_type` starts with: every kind at 1 (base unit) with a 10 % step;
// the reference frequencies 1 kHz .. 10 kHz in 1 kHz steps (QK6160: 10 kHz .. 300 MHz in
// 100 kHz steps); the sine amplitudes 1 mV .. 100 mV in 1 mV steps.
sweep_range initial_sweep_range(int instrument_type);

// Output voltage limits of a channel until the instrument reports its own.
constexpr double default_output_level_min = 1e-6;
constexpr double default_output_level_max = 10.0;

// Step times are held to 50 ms .. 100 ks.
constexpr double shortest_step_time = 0.05;
constexpr double longest_step_time = 100000.0;
constexpr unit_value initial_step_time{2, 1};

// Percentage steps are held to 0.001 .. 100 %.
double limited_percent(double percent);

// A frequency held to the model's range (values beyond it become the limit, as listed for the
// model), in the largest unit it reaches; one that would show as 1000.0000 moves to the next
// unit.
unit_value normalize_frequency(double mantissa, double unit, int instrument_type);
// A voltage held to lower .. upper, in uV, mV or V, with the same carry.
unit_value normalize_voltage(double mantissa, double unit, double lower, double upper);
// A time in us, ms, s or ks (carry at 1000.000); `limited` holds it to the step-time range.
unit_value normalize_time(double mantissa, double unit, bool limited);

// The wait per step, in whole milliseconds.
quint32 dwell_milliseconds(const unit_value &step_time);

// Texts of a value: four decimals for frequencies and voltages, three for times and percents.
QString frequency_number_text(double mantissa);
QString voltage_number_text(double mantissa);
QString time_number_text(double mantissa);
QString percent_number_text(double percent);
// "uHz" .. "MHz", empty for any other multiplier.
QString frequency_unit_text_of(double unit);
// "uV", "mV" or "V", with "rms" but on the QK6160.
QString voltage_unit_text_of(double unit, int instrument_type);
// "us", "ms", "s", or "ks" for any other multiplier.
QString time_unit_text_of(double unit);

// The unit menus' items and what each item's text means.
QStringList frequency_menu_items();
QStringList voltage_menu_items(int instrument_type);
QStringList step_time_menu_items();
QStringList time_constant_menu_items();
double frequency_unit_of(const QString &item);
double voltage_unit_of(const QString &item);
double time_unit_of(const QString &item);

// The time constant of a list index: the 38 entries of the 60M and PXIe models (types 5..10),
// the 18 of every other model (index 18 also giving 3 ks); nothing outside the table.
std::optional<unit_value> time_constant_by_index(int index, int instrument_type);

// Which filter panels a model shows, and whether it has the time-constant menu.
struct filter_panels
{
    bool low_frequency = true;       // low time-constant and filter rows
    bool high_time_constant = true;  // the 38-entry time-constant row
    bool high_filter = true;         // the 8-entry filter-slope row
    bool seconds_entry = true;       // the typed time constant with its unit menu
    bool bandwidth_mode = true;      // "BW Mode" row
    bool time_constant_menu = false;
};
filter_panels filter_panels_of(int instrument_type);

// The two tool pages' buttons: at set-up the configure button is 120 px wide in the darker text;
// switching pages gives both the slate text and no width.
enum tool_page : int { configure_page = 0, save_page = 1 };
const page_button_row &tool_page_buttons_at_setup();
const page_button_row &tool_page_buttons();
constexpr page_button_palette tool_page_palette = lock_in_bold_page_palette;

} // namespace sweeper

#endif
