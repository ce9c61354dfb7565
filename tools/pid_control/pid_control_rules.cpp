/*
 * Maps the PID window's 54 input sources and its output codes to item texts, store value blocks,
 * per-model lists, value kinds, clamp ranges and chart axes, and runs one PID step on a channel
 * record. Inputs below 32 get their name and block by rule from input / 4 and input % 4, and
 * inputs 32 .. 53 come from a table. The per-model lists are built once into function statics and
 * picked through list_of_model. Typed text is read through parse_value_with_unit and shown through
 * format_value_with_unit. compute_pid_output changes the record's error terms on every call, so
 * each channel needs one record kept across calls.
 */
#include "pid_control_rules.h"

#include "engineering_value_reader.h"
#include "instrument_types.h"
#include "measured_value_text.h"
#include "ring_slot_values.h"
#include "unit_format.h"

#include <array>
#include <cmath>

namespace pid_control {

namespace {

// One input from 32 upwards: its item text and the store block it reads.
struct named_input
{
    const char *name;
    int block;
};

// Inputs 32 .. 53.
constexpr named_input tabled_inputs[] = {
    {"Noise", 330},   {"X Noise", 340},    {"Y Noise", 350}, {"Frequency", 320}, {"R_B", 8},
    {"X_B", 88},      {"Y_B", 168},        {"Xita_B", 248},  {"RH1_B", 9},       {"XH1_B", 89},
    {"YH1_B", 169},   {"Xita H1_B", 249},  {"RH2_B", 10},    {"XH2_B", 90},      {"YH2_B", 170},
    {"Xita H2_B", 250}, {"Noise_B", 331},  {"Frequency_B", 321}, {"Auxin 1", 360}, {"Auxin 2", 361},
    {"Auxin 3", 362}, {"Auxin 4", 363}};
// Inputs below this count are named and placed by rule, and entry i of tabled_inputs is input 32 +
// i; for example, entry 3 is input 35, Frequency.
constexpr int ruled_inputs = 32;
// Keeps the table in step with input_source_count, so adding or dropping an entry without changing
// the count fails to compile.
static_assert(ruled_inputs + int(std::size(tabled_inputs)) == input_source_count, "54 inputs");

// Scanned in order by output_source_name and output_source_from_name; Auxout 1 .. 4 are codes 13
// .. 16, the same span is_auxiliary_output tests.
constexpr struct
{
    int code;
    const char *name;
} output_names[] = {{output_sineout, "Sineout"},       {output_int_frequency, "Int_Frequency"},
                    {output_sineout_b, "Sineout_B"},   {output_int_frequency_b, "Int_Frequency_B"},
                    {13, "Auxout 1"},                  {14, "Auxout 2"},
                    {15, "Auxout 3"},                  {output_auxout_4, "Auxout 4"}};

// Both are indexed by input % 4 for inputs below 32: the component's name and the block where its
// plane starts, so block = plane + input / 4.
constexpr const char *component_names[] = {"R", "X", "Y", "Xita"};
constexpr int component_planes[] = {0, 80, 160, 240};

// True for the phase component (input % 4 == 3) of each ruled input, and for the tabled Xita_B,
// Xita H1_B and Xita H2_B at 39, 43 and 47.
bool is_phase_input(int input)
{
    return (input >= 0 && input < ruled_inputs && input % 4 == 3) || input == 39 || input == 43 || input == 47;
}

// Frequency and Frequency_B.
bool is_frequency_input(int input)
{
    return input == 35 || input == 49;
}

// Auxin 1 .. 4.
bool is_auxiliary_input(int input)
{
    return input >= 50 && input <= 53;
}

bool is_auxiliary_output(int code)
{
    return code >= output_auxout_1 && code <= output_auxout_4;
}

bool is_sine_output(int code)
{
    return code == output_sineout || code == output_sineout_b;
}

// The frequency range a model's reference takes; none for a type without one.
std::optional<std::array<double, 2>> frequency_limits(int instrument_type)
{
    // Types qk5230 through qk5140d are tested as one numeric span, so they share one range.
    if (instrument_type >= instrument_qk5230 && instrument_type <= instrument_qk5140d)
        return std::array<double, 2>{0.001, 102000};
    if (is_60m_lock_in(instrument_type))
        return std::array<double, 2>{1e-5, 6e7};
    if (is_pxie_lock_in(instrument_type))
        return std::array<double, 2>{1e-6, 1e6};
    return std::nullopt;
}

value_range ranged(double low, double high, value_kind kind)
{
    return {true, low, high, kind, true};
}

// A model without limits gives a range that is shown but not clamped. With symmetric set, the low
// end is minus the high end; for example, a PXIe offset spans -1e6 .. 1e6 Hz instead of 1e-6 ..
// 1e6.
value_range frequency_range(int instrument_type, bool symmetric)
{
    const auto limits = frequency_limits(instrument_type);
    if (!limits)
        return {false, 0, 0, frequency_value, true};
    return ranged(symmetric ? -(*limits)[1] : (*limits)[0], (*limits)[1], frequency_value);
}

// Names of ruled inputs 0 .. blocks * 4 - 1 in order; for example, 3 blocks give R, X, Y, Xita
// through RH2, XH2, YH2, Xita H2.
QStringList ruled_names(int blocks)
{
    QStringList names;
    for (int input = 0; input < blocks * 4; ++input)
        names << input_source_name(input);
    return names;
}

QStringList names_of(std::initializer_list<int> inputs)
{
    QStringList names;
    for (int input : inputs)
        names << input_source_name(input);
    return names;
}

// The list of a model among the QK5230's, QK5140's, QK5140D's, 60M's and PXIe's; none for others.
const QStringList &list_of_model(int instrument_type, const std::array<const QStringList *, 5> &lists)
{
    // Returned by reference for a type without lists, so it is a function static that outlives
    // every caller. The first three types pick lists 0 .. 2 by their offset from
    // instrument_qk5230, which needs those types to be consecutive.
    static const QStringList none;
    if (instrument_type >= instrument_qk5230 && instrument_type <= instrument_qk5140d)
        return *lists[std::size_t(instrument_type - instrument_qk5230)];
    if (is_60m_lock_in(instrument_type))
        return *lists[3];
    if (is_pxie_lock_in(instrument_type))
        return *lists[4];
    return none;
}

constexpr engineering_unit voltage_units[] = {{"nV", 1e-9}, {"nv", 1e-9}, {"uV", 1e-6}, {"uv", 1e-6},
                                              {"mV", 1e-3}, {"mv", 1e-3}, {"V", 1},     {"v", 1}};
// 'mhz' is listed as milli and 'Mhz' as mega, so these two entries differ only in the case of the
// M.
constexpr engineering_unit frequency_units[] = {{"uHz", 1e-6}, {"uhz", 1e-6}, {"mHz", 1e-3}, {"mhz", 1e-3},
                                                {"Hz", 1},     {"hz", 1},     {"kHz", 1e3},  {"khz", 1e3},
                                                {"MHz", 1e6},  {"Mhz", 1e6}};
// Bare prefixes for the number kind, which gains and error terms use.
constexpr engineering_unit number_prefixes[] = {{"n", 1e-9}, {"u", 1e-6}, {"m", 1e-3}, {"k", 1e3}, {"M", 1e6}};
constexpr unit_rung number_ladder[] = {{1e-9, " n"}, {1e-6, " u"}, {1e-3, " m"}, {1, ""}, {1e3, " k"}, {1e6, " M"}};

} // namespace

void clear_error_terms(pid_channel_record &record)
{
    record.previous_error = 0;
    record.current_error = 0;
    record.delta_error = 0;
    record.sigma_error = 0;
}

QString input_source_name(int input)
{
    // Any input outside 0 .. 53, negatives included, gives an empty text.
    if (input < 0 || input >= input_source_count)
        return {};
    if (input >= ruled_inputs)
        return QLatin1String(tabled_inputs[input - ruled_inputs].name);
    // A ruled input gets the component name, then for block > 0 "H" and the block number, with a
    // space before H only for the phase. For example, 5 gives "XH1", 7 gives "Xita H1", and block
    // 0 stays bare ("R").
    const int block = input / 4;
    const int component = input % 4;
    QString name = QLatin1String(component_names[component]);
    if (block > 0)
        name += (component == 3 ? QStringLiteral(" H") : QStringLiteral("H")) + QString::number(block);
    return name;
}

int input_source_from_name(const QString &name)
{
    // Scans 0 .. 52 only, so "Auxin 4" (input 53) and any unmatched text both give 53. An empty
    // text matches nothing, since every name is non-empty.
    for (int input = 0; input < unknown_input_source; ++input) {
        if (name == input_source_name(input))
            return input;
    }
    return unknown_input_source;
}

int input_source_block(int input)
{
    if (input < 0 || input >= input_source_count)
        return -1;
    if (input >= ruled_inputs)
        return tabled_inputs[input - ruled_inputs].block;
    // For example, input 7 (Xita H1) gives 240 + 1 = 241, and input 0 (R) gives block 0.
    return component_planes[input % 4] + input / 4;
}

QString output_source_name(int code)
{
    for (const auto &output : output_names) {
        if (output.code == code)
            return QLatin1String(output.name);
    }
    return {};
}

int output_source_from_name(const QString &name)
{
    for (const auto &output : output_names) {
        if (name == QLatin1String(output.name))
            return output.code;
    }
    // 16 is also Auxout 4's code, so an unknown text reads the same as Auxout 4.
    return unknown_output_source;
}

const QStringList &input_source_list(int instrument_type)
{
    // Built once on the first call; the returned reference stays valid for the program's life.
    static const QStringList qk5230 = names_of({0, 1, 2, 3, 35});
    static const QStringList qk5140 = ruled_names(3) + names_of({32, 35, 50, 51, 52, 53});
    static const QStringList qk5140d = ruled_names(3) + names_of({32, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                                                                   46, 47, 48, 49, 50, 51, 52, 53});
    static const QStringList lockin_60m = ruled_names(4) + names_of({33, 34, 35, 50, 51, 52, 53});
    static const QStringList pxie = ruled_names(8) + names_of({33, 34, 35, 50, 51});
    // The pointers must follow list_of_model's order: QK5230, QK5140, QK5140D, 60M, PXIe.
    return list_of_model(instrument_type, {&qk5230, &qk5140, &qk5140d, &lockin_60m, &pxie});
}

const QStringList &output_source_list(int instrument_type)
{
    // These item texts must equal those in output_names, because settings read-back and
    // first_output go through output_source_name and output_source_from_name.
    static const QStringList single = {QStringLiteral("Sineout"), QStringLiteral("Int_Frequency")};
    static const QStringList dual = single + QStringList{QStringLiteral("Sineout_B"), QStringLiteral("Int_Frequency_B")};
    static const QStringList lockin_60m = single + QStringList{QStringLiteral("Auxout 1"), QStringLiteral("Auxout 2"),
                                                               QStringLiteral("Auxout 3"), QStringLiteral("Auxout 4")};
    static const QStringList pxie = single + QStringList{QStringLiteral("Auxout 1"), QStringLiteral("Auxout 2")};
    return list_of_model(instrument_type, {&single, &single, &dual, &lockin_60m, &pxie});
}

double read_input_value(const double *value_blocks, int slot, int input)
{
    const int block = input_source_block(input);
    // An input without a block reads 0.0 without touching the store; a failed slot read also gives
    // 0.0, so a caller cannot tell a real zero from a miss.
    if (block < 0)
        return 0.0;
    const auto values = read_ring_slot_values(value_blocks, slot, std::array<int, 1>{block});
    return values ? (*values)[0] : 0.0;
}

value_kind input_value_kind(int input)
{
    if (is_phase_input(input))
        return phase_value;
    if (is_frequency_input(input))
        return frequency_value;
    return voltage_value;
}

bool is_frequency_output(int code)
{
    return code == output_int_frequency || code == output_int_frequency_b;
}

value_kind output_value_kind(int code)
{
    return is_frequency_output(code) ? frequency_value : voltage_value;
}

std::optional<double> parse_value_with_unit(const QString &text, value_kind kind)
{
    // Every kind reads an emptied field as 0.
    constexpr emptied_entry emptied = emptied_entry::zero;
    switch (kind) {
    case voltage_value:
        return read_engineering_value(text, unit_table_of(voltage_units), emptied);
    case frequency_value:
        return read_engineering_value(text, unit_table_of(frequency_units), emptied);
    case phase_value:
        // Phase passes no unit table.
        return read_engineering_value(text, {nullptr, 0, true}, emptied);
    case number_value:
        return read_engineering_value(text, unit_table_of(number_prefixes), emptied);
    }
    // Reached only for a kind outside the enum.
    return std::nullopt;
}

QString format_value_with_unit(double value, value_kind kind)
{
    // Zero is caught before the kind is looked at, so every kind, the number kind included, shows
    // exactly "0.000".
    if (value == 0)
        return QStringLiteral("0.000");
    switch (kind) {
    case voltage_value:
        return measured_value_text(value, measured_value_kind::volts);
    case frequency_value:
        return measured_value_text(value, measured_value_kind::hertz);
    case phase_value:
        return measured_value_text(value, measured_value_kind::degrees);
    case number_value:
        return ladder_value_text(value, number_ladder);
    }
    return {};
}

double clamp_to(double value, const value_range &range)
{
    // Without a clamp the value passes unchanged. The high end is tested first, and a NaN fails
    // both tests and comes back as is.
    if (!range.clamped)
        return value;
    if (value > range.high)
        return range.high;
    if (value < range.low)
        return range.low;
    return value;
}

QString range_text(double clamped, const value_range &range)
{
    return range.shown ? format_value_with_unit(clamped, range.kind) : QString();
}

value_range set_point_range(int input, int instrument_type)
{
    // An input outside 0 .. 53 gets neither a clamp nor a shown text.
    if (input < 0 || input >= input_source_count)
        return {false, 0, 0, voltage_value, false};
    // The tests run in this order, so a phase, frequency or auxiliary input never reaches the
    // voltage rules below.
    if (is_phase_input(input))
        return ranged(-180, 180, phase_value);
    if (is_frequency_input(input))
        return frequency_range(instrument_type, false);
    if (is_auxiliary_input(input))
        return ranged(-10, 10, voltage_value);
    // Every ruled R (0, 4 .. 28), plus Noise 32, R_B 36, RH1_B 40 and RH2_B 44, takes 0 .. 1 V.
    // Noise_B at 48 is past 44, so it falls to -1 .. 1 V like X, Y and X Noise.
    if (input % 4 == 0 && input <= 44)
        return ranged(0, 1, voltage_value);
    return ranged(-1, 1, voltage_value);
}

value_range gain_range()
{
    // Shared by P and D, which may go negative, unlike I.
    return ranged(-10000, 10000, number_value);
}

value_range integral_gain_range()
{
    return ranged(0, 10000, number_value);
}

value_range output_limit_range(int code, int instrument_type)
{
    if (is_frequency_output(code))
        return frequency_range(instrument_type, false);
    if (is_sine_output(code)) {
        // Sine amplitude floors differ by model. A model not listed keeps the fields shown but
        // unclamped, while a code that is neither frequency, sine nor auxiliary hides both fields.
        if (instrument_type == instrument_qk5230 || instrument_type == instrument_qk5140d)
            return ranged(0.001, 1, voltage_value);
        if (instrument_type == instrument_qk5140)
            return ranged(1e-4, 1, voltage_value);
        if (is_60m_lock_in(instrument_type))
            return ranged(1e-6, 1, voltage_value);
        if (is_pxie_lock_in(instrument_type))
            return ranged(1e-6, 5, voltage_value);
        return {false, 0, 0, voltage_value, true};
    }
    if (is_auxiliary_output(code))
        return ranged(-10, 10, voltage_value);
    return {false, 0, 0, voltage_value, false};
}

value_range output_offset_range(int code, int instrument_type)
{
    if (is_frequency_output(code))
        return frequency_range(instrument_type, true);
    if (is_sine_output(code))
        return is_pxie_lock_in(instrument_type) ? ranged(-5, 5, voltage_value) : ranged(-1, 1, voltage_value);
    if (is_auxiliary_output(code))
        return ranged(-10, 10, voltage_value);
    return {false, 0, 0, voltage_value, false};
}

chart_axis input_chart_axis(int input, int instrument_type)
{
    // A default axis changes neither the range nor the unit.
    if (input < 0 || input >= input_source_count)
        return {};
    // ±200 degrees, a little past the ±180 set point clamp.
    if (is_phase_input(input))
        return {true, -200, 200, QStringLiteral("°")};
    if (is_frequency_input(input)) {
        const auto limits = frequency_limits(instrument_type);
        // For a model without limits the axis keeps its range but still takes Hz as its unit.
        return {bool(limits), limits ? (*limits)[0] : 0, limits ? (*limits)[1] : 0, QStringLiteral("Hz")};
    }
    if (is_auxiliary_input(input))
        return {true, -10, 10, QStringLiteral("V")};
    return {true, -1, 1, QStringLiteral("V")};
}

chart_axis output_chart_axis(int code, int instrument_type)
{
    if (is_frequency_output(code)) {
        const auto limits = frequency_limits(instrument_type);
        return {bool(limits), limits ? (*limits)[0] : 0, limits ? (*limits)[1] : 0, QStringLiteral("Hz")};
    }
    // Sine and auxiliary outputs share a ±1 V axis, even though an auxiliary limit may reach ±10
    // V.
    if (is_sine_output(code) || is_auxiliary_output(code))
        return {true, -1, 1, QStringLiteral("V")};
    return {};
}

pid_channel_record default_channel_values(const pid_channel_record &record)
{
    // Starts from a copy, so the sources and output_enabled of the given record are kept, and only
    // the parameters and error terms are reset.
    pid_channel_record defaults = record;
    defaults.set_point = 1.0;
    defaults.p_value = 0.1;
    defaults.i_value = 0.01;
    defaults.d_value = 0;
    defaults.pid_offset = 0;
    defaults.up_limit = 1.0;
    defaults.dn_limit = 0.001;
    clear_error_terms(defaults);
    return defaults;
}

double compute_pid_output(double x, pid_channel_record &record)
{
    // The order matters: e(k) moves to e(k-1) before it is overwritten, and the difference uses
    // that saved value. With default_channel_values (set point 1, P 0.1, I 0.01, D 0, offset 0,
    // limits 0.001 .. 1) and x = 0.5, e = 0.5, the sum = 0.5 and de = 0.5. That gives y = 0.01*0.5
    // + 0.1*0.5 = 0.055, which is inside the limits.
    const double e = record.set_point - x;
    record.previous_error = record.current_error;
    record.sigma_error = record.sigma_error + e;
    record.current_error = e;
    record.delta_error = e - record.previous_error;
    const double y = record.d_value * record.delta_error + (record.i_value * record.sigma_error + record.p_value * e)
                     + record.pid_offset;
    // The upper limit is tested first, so it wins when dn_limit exceeds up_limit and y is above
    // both.
    if (y > record.up_limit)
        return record.up_limit;
    if (record.dn_limit > y)
        return record.dn_limit;
    return y;
}

QString build_output_command(const QString &value_text, int code)
{
    switch (code) {
    case output_sineout:
        return QStringLiteral("SLVL") + value_text;
    case output_int_frequency:
        return QStringLiteral("FREQ") + value_text;
    case output_sineout_b:
        return QStringLiteral("SLVLD2,") + value_text;
    case output_int_frequency_b:
        return QStringLiteral("FREQD2,") + value_text;
    default:
        break;
    }
    if (!is_auxiliary_output(code))
        return {};
    // Auxiliary outputs count from 0, and both %1 take n; for example, Auxout 1 (code 13) sends
    // "COUT0,0;CAUX0," followed by the value.
    const int n = code - output_auxout_1;
    return QStringLiteral("COUT%1,0;CAUX%1,").arg(n) + value_text;
}

QString build_output_mode_command(int code, int instrument_type)
{
    switch (code) {
    case output_sineout:
        // Sineout's mode depends on the model: SWVT0 on QK5140 and QK5140D, and SWVT1 on every
        // other type.
        return instrument_type == instrument_qk5140 || instrument_type == instrument_qk5140d ? QStringLiteral("SWVT0")
                                                                                             : QStringLiteral("SWVT1");
    case output_int_frequency:
        return QStringLiteral("FMOD1");
    case output_sineout_b:
        return QStringLiteral("SWVTD2,0");
    case output_int_frequency_b:
        return QStringLiteral("FMODD2,1");
    default:
        break;
    }
    // Each auxiliary output sends the same CSPE0.
    return is_auxiliary_output(code) ? QStringLiteral("CSPE0") : QString();
}

QString format_input_value(double x, int input)
{
    if (input < 0 || input >= input_source_count)
        return {};
    return format_value_with_unit(x, input_value_kind(input));
}

QString format_output_value(double y, int code)
{
    // Only the codes named in output_names get a text.
    if (!is_frequency_output(code) && !is_sine_output(code) && !is_auxiliary_output(code))
        return {};
    return format_value_with_unit(y, output_value_kind(code));
}

error_texts pid_error_texts(const pid_channel_record &record)
{
    // All three use the number kind, so they are scaled by the n/u/m/k/M ladder, and a zero term
    // shows "0.000".
    return {QStringLiteral("Δe(k)= ") + format_value_with_unit(record.delta_error, number_value),
            QStringLiteral("e(k)= ") + format_value_with_unit(record.current_error, number_value),
            QStringLiteral("Σe(k)= ") + format_value_with_unit(record.sigma_error, number_value)};
}

} // namespace pid_control
