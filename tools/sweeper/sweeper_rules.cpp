/*
 * Holds the sweeper's value rules: it maps parameter names to sweep kinds and channels, builds
 * each model's initial ranges, and clamps entered frequencies, voltages and step times. A
 * normalized value is re-expressed as a mantissa and unit through in_unit. Unit texts and menu
 * items are converted in both directions, a time-constant list index is mapped to a value, and
 * each model's filter panels and page buttons are chosen. The normalizers expect a mantissa and
 * unit as shown in the panels and return the same pair. Its only state is the two function-local
 * button rows, built on first use.
 */
#include "sweeper_rules.h"

#include "instrument_types.h"
#include "lock_in_command_tools.h"
#include "unit_format.h"

#include <QStringList>

#include <cmath>

namespace sweeper {

namespace {

// The range test depends on the numeric order of the instrument-type constants.
bool is_lockin_60m_or_pxie(int instrument_type)
{
    return instrument_type >= instrument_qk6140 && instrument_type <= instrument_qk5391;
}

bool is_pxie(int instrument_type)
{
    return instrument_type >= instrument_pxie && instrument_type <= instrument_qk5391;
}

// Frequencies and voltages carry into the next unit where four decimals would show 1000.0000;
// times where three would show 1000.000.
constexpr int four_decimals = 4;
constexpr int three_decimals = 3;

// Only the number and multiplier are kept from value_in_unit_of's result.
unit_value in_unit(double value, unit_ladder_kind ladder, int decimals)
{
    const value_in_unit kept = value_in_unit_of(value, ladder, false, true, decimals);
    return {kept.number, kept.multiplier};
}

// Each limit comes with the pair to show when a value is clamped to it; for example, the QK5230's
// 102000 Hz is shown as 102 × 1000.
struct frequency_limits
{
    double upper;
    unit_value upper_shown;
    double lower;
    unit_value lower_shown;
};

// For a type outside these ranges there are no limits, so normalize_frequency only re-expresses
// the value.
std::optional<frequency_limits> frequency_limits_of(int instrument_type)
{
    if (instrument_type >= instrument_qk5230 && instrument_type <= instrument_qk5140d)
        return frequency_limits{102000, {102, 1000}, 0.001, {1, 0.001}};
    if (instrument_type >= instrument_qk6140 && instrument_type <= instrument_qk6151)
        return frequency_limits{6e7, {60, 1e6}, 1e-5, {0.01, 0.001}};
    if (is_pxie(instrument_type))
        return frequency_limits{1e6, {1, 1e6}, 1e-6, {0.001, 0.001}};
    if (instrument_type == instrument_qk6160)
        return frequency_limits{4e8, {400, 1e6}, 1e-7, {0.0001, 0.001}};
    return std::nullopt;
}

struct table_entry
{
    // A time constant as mantissa times unit: {65, 1e-6} is 65 µs.
    double mantissa;
    double unit;
};

// The 38 entries of the 60M and PXIe time-constant list.
const table_entry high_frequency_time_constants[] = {
    {30, 1e-9}, {60, 1e-9}, {125, 1e-9}, {250, 1e-9}, {500, 1e-9},
    {1, 1e-6}, {2, 1e-6}, {4, 1e-6}, {8, 1e-6}, {16, 1e-6}, {32, 1e-6}, {65, 1e-6}, {125, 1e-6}, {250, 1e-6},
    {500, 1e-6},
    {1, 0.001}, {2, 0.001}, {4, 0.001}, {8, 0.001}, {16, 0.001}, {32, 0.001}, {65, 0.001}, {125, 0.001},
    {250, 0.001}, {500, 0.001},
    {1, 1}, {2, 1}, {4, 1}, {8, 1}, {17, 1}, {35, 1}, {70, 1}, {140, 1}, {275, 1}, {550, 1},
    {1.1, 1000}, {2.2, 1000}, {4.4, 1000},
};

// The 18 entries of every other model's list; one past the end repeats the last.
const table_entry low_frequency_time_constants[] = {
    {10, 1e-6}, {30, 1e-6}, {100, 1e-6}, {300, 1e-6},
    {1, 0.001}, {3, 0.001}, {10, 0.001}, {30, 0.001}, {100, 0.001}, {300, 0.001},
    {1, 1}, {3, 1}, {10, 1}, {30, 1}, {100, 1}, {300, 1},
    {1, 1000}, {3, 1000}, {3, 1000},
};

} // namespace

// Names are compared exactly; "Frequency" and the "_A" names are aliases for channel A kinds. An
// unlisted name such as "Noise_A" gives nothing.
std::optional<int> sweep_kind_of(const QString &parameter_name)
{
    static const struct
    {
        const char *name;
        int kind;
    } kinds[] = {
        {"Int_Frequency", 0},     {"Int_Frequency_A", 0},   {"Frequency", 0},
        {"Harm1_Frequency", 1},   {"Harm1_Frequency_A", 1}, {"Harm2_Frequency", 2},
        {"Harm2_Frequency_A", 2}, {"Harm3_Frequency", 3},   {"Harm4_Frequency", 4},
        {"Harm5_Frequency", 5},   {"Harm6_Frequency", 6},   {"Harm7_Frequency", 7},
        {"Int_Frequency_B", 8},   {"Harm1_Frequency_B", 9}, {"Harm2_Frequency_B", 10},
        {"Noise", 11},            {"Sineout", 12},          {"Sineout_A", 12},
        {"Sineout_B", 13},        {"Auxout 1", 14},         {"Auxout 2", 15},
        {"Auxout 3", 16},         {"Auxout 4", 17},
    };
    for (const auto &entry : kinds) {
        if (parameter_name == QLatin1String(entry.name))
            return entry.kind;
    }
    return std::nullopt;
}

bool is_voltage_kind(int kind)
{
    return kind >= first_voltage_kind;
}

sweep_channel channel_of_kind(int kind)
{
    // Only kinds 8, 9, 10 and 13 are channel B; noise and the auxiliary outputs count as channel
    // A.
    return kind == 8 || kind == 9 || kind == 10 || kind == 13 ? channel_b : channel_a;
}

sweep_range initial_sweep_range(int instrument_type)
{
    sweep_range range;
    // Every per-kind array starts at 1, and the step percent at 0.1, so kinds not set below still
    // hold defined values.
    for (kind_values *values : {&range.start_value, &range.start_unit, &range.current_value, &range.stop_value,
                                &range.stop_unit, &range.stop_absolute, &range.step_value, &range.step_unit,
                                &range.step_absolute})
        values->fill(1.0);
    range.step_percent.fill(0.1);
    // Start, stop and step each store a mantissa, a unit and an absolute value; the current value
    // begins at the start.
    const auto set = [&range](int kind, unit_value start, unit_value stop, unit_value step) {
        range.start_value[kind] = start.mantissa;
        range.start_unit[kind] = start.unit;
        range.current_value[kind] = start.absolute();
        range.stop_value[kind] = stop.mantissa;
        range.stop_unit[kind] = stop.unit;
        range.stop_absolute[kind] = stop.absolute();
        range.step_value[kind] = step.mantissa;
        range.step_unit[kind] = step.unit;
        range.step_absolute[kind] = step.absolute();
    };
    // On the QK6160 the frequency kinds 0 and 8 run from 10 kHz to 300 MHz in 100 kHz steps; on
    // the other models from 1 kHz to 10 kHz in 1 kHz steps.
    for (int kind : {0, 8}) {
        if (instrument_type == instrument_qk6160)
            set(kind, {10, 1000}, {300, 1e6}, {100, 1000});
        else
            set(kind, {1, 1000}, {10, 1000}, {1, 1000});
    }
    // Both sine outputs run from 1 mV to 100 mV in 1 mV steps.
    for (int kind : {12, 13})
        set(kind, {1, 0.001}, {100, 0.001}, {1, 0.001});
    return range;
}

double limited_percent(double percent)
{
    // Clamps to 0.001 to 100 percent.
    if (percent > 100)
        return 100;
    if (percent < 0.001)
        return 0.001;
    return percent;
}

unit_value normalize_frequency(double mantissa, double unit, int instrument_type)
{
    // A clamped value returns the preset shown pair: on the QK5230, 200 × 1000 = 200000 exceeds
    // 102000 and gives {102, 1000}.
    const double value = mantissa * unit;
    if (const std::optional<frequency_limits> limits = frequency_limits_of(instrument_type)) {
        if (value > limits->upper)
            return limits->upper_shown;
        if (value < limits->lower)
            return limits->lower_shown;
    }
    return in_unit(value, unit_ladder_kind::frequency, four_decimals);
}

unit_value normalize_voltage(double mantissa, double unit, double lower, double upper)
{
    // Unlike frequency, the clamped voltage is re-expressed through in_unit rather than taken from
    // a preset pair.
    double value = mantissa * unit;
    if (value > upper)
        value = upper;
    else if (value < lower)
        value = lower;
    return in_unit(value, unit_ladder_kind::amplitude, four_decimals);
}

unit_value normalize_time(double mantissa, double unit, bool limited)
{
    const double value = mantissa * unit;
    // Without `limited` any time is accepted; with it, a value beyond the longest step time gives
    // 100 ks and one below the shortest gives 50 ms.
    if (limited) {
        if (value > longest_step_time)
            return {100, 1000};
        if (value < shortest_step_time)
            return {50, 0.001};
    }
    return in_unit(value, unit_ladder_kind::time_constant, three_decimals);
}

quint32 dwell_milliseconds(const unit_value &step_time)
{
    // A step time of {2, 1} gives 2000; the cast drops any fraction.
    return quint32(step_time.unit * step_time.mantissa / 0.001);
}

QString frequency_number_text(double mantissa)
{
    return fixed_value_text(mantissa, four_decimals);
}

QString voltage_number_text(double mantissa)
{
    return fixed_value_text(mantissa, four_decimals);
}

QString time_number_text(double mantissa)
{
    return fixed_value_text(mantissa, three_decimals);
}

QString percent_number_text(double percent)
{
    return fixed_value_text(percent, three_decimals);
}

QString frequency_unit_text_of(double unit)
{
    // Micro is written "uHz" here; every other unit comes from unit_text_of.
    if (unit == 1e-6)
        return QStringLiteral("uHz");
    return unit_text_of(unit, unit_ladder_kind::frequency);
}

QString voltage_unit_text_of(double unit, int instrument_type)
{
    // The unit is matched exactly, so any unit other than 1e-6 or 0.001 shows as volts; "rms" is
    // added on every model but the QK6160.
    QString text = unit == 1e-6 ? QStringLiteral("uV") : unit == 0.001 ? QStringLiteral("mV") : QStringLiteral("V");
    if (instrument_type != instrument_qk6160)
        text += QLatin1String("rms");
    return text;
}

QString time_unit_text_of(double unit)
{
    const QString text = unit_text_of(unit, unit_ladder_kind::time_constant);
    // An empty text from unit_text_of becomes "ks".
    return text.isEmpty() ? QStringLiteral("ks") : text;
}

QStringList frequency_menu_items()
{
    // The items keep their leading space, which the *_unit_of parsers compare against.
    return {" MHz", " kHz", " Hz", " mHz"};
}

QStringList voltage_menu_items(int instrument_type)
{
    if (instrument_type == instrument_qk6160)
        return {" V", " mV", " uV"};
    return {" Vrms", " mVrms", " uVrms"};
}

QStringList step_time_menu_items()
{
    return {" ks", " s", " ms"};
}

QStringList time_constant_menu_items()
{
    return {" ks", " s", " ms", " us"};
}

double frequency_unit_of(const QString &item)
{
    // Any unmatched item, " MHz" included, gives 1e6.
    if (item == QLatin1String(" mHz"))
        return 0.001;
    if (item == QLatin1String(" Hz"))
        return 1;
    if (item == QLatin1String(" kHz"))
        return 1000;
    return 1e6;
}

double voltage_unit_of(const QString &item)
{
    // contains() lets both " uV" and " uVrms" match; anything else is 1 V.
    if (item.contains(QLatin1String(" uV")))
        return 1e-6;
    if (item.contains(QLatin1String(" mV")))
        return 0.001;
    return 1;
}

double time_unit_of(const QString &item)
{
    // Any unmatched item, " ks" included, gives 1000.
    if (item == QLatin1String(" us"))
        return 1e-6;
    if (item == QLatin1String(" ms"))
        return 0.001;
    if (item == QLatin1String(" s"))
        return 1;
    return 1000;
}

std::optional<unit_value> time_constant_by_index(int index, int instrument_type)
{
    // Bounds are checked against the chosen table's size, so an index outside it gives nothing; on
    // the 60M models index 25 is {1, 1}, one second.
    const auto entry_of = [index](const auto &table) -> std::optional<unit_value> {
        if (index < 0 || std::size_t(index) >= std::size(table))
            return std::nullopt;
        return unit_value{table[index].mantissa, table[index].unit};
    };
    if (is_lockin_60m_or_pxie(instrument_type))
        return entry_of(high_frequency_time_constants);
    return entry_of(low_frequency_time_constants);
}

filter_panels filter_panels_of(int instrument_type)
{
    // Starts from filter_panels' defaults, and each model range switches off the panels it lacks.
    filter_panels panels;
    if (instrument_type >= instrument_qk5230 && instrument_type <= instrument_qk5140d) {
        panels.seconds_entry = false;
        panels.high_time_constant = false;
        panels.high_filter = false;
    } else if (instrument_type >= instrument_qk6140 && instrument_type <= instrument_qk6151) {
        panels.seconds_entry = false;
        panels.low_frequency = false;
    } else if (is_pxie(instrument_type) || instrument_type == instrument_qk6160) {
        // The typed time constant beside the 8-entry slope row.
        panels.high_time_constant = false;
        panels.low_frequency = false;
        panels.time_constant_menu = true;
        // Bandwidth mode is on for the PXIe models and off for the QK6160.
        panels.bandwidth_mode = instrument_type != instrument_qk6160;
    }
    return panels;
}

const page_button_row &tool_page_buttons_at_setup()
{
    // Built on first call and returned by reference; this row and tool_page_buttons' differ only
    // in each entry's last number, 120 here and 0 there.
    static const page_button_row row{
        {"&Configure", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 0, 120},
        {"&Save", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 0, 120},
    };
    return row;
}

const page_button_row &tool_page_buttons()
{
    static const page_button_row row{
        {"&Configure", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 0,
         0},
        {"&Save", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 0,
         0},
    };
    return row;
}

} // namespace sweeper
