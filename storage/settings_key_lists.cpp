/*
 * Builds the key lists that SettingsFile walks to turn section texts into INI keys: each list is a
 * series of sections, each section a series of key names with the number of values kept under
 * each. The four lock-in models come from shared tables whose rows are filtered by the model's
 * column; the PXIe list repeats its key groups once per channel; the PID lists keep two values per
 * key. Each public getter builds its list once in a function-local static and returns a reference
 * to it, so the key order, which fixes what each value position means, stays the same for the
 * whole run.
 */
#include "settings_key_lists.h"

#include <array>
#include <initializer_list>

namespace {

// The four lock-in lists without channel index share their keys; a row gives how many values
// each model keeps under the key (0: the model has no such key).
enum lockin_model { qk5230, qk5140, qk5140d, qk6151, lockin_model_count };

// The enumerator values index positions, so the column order must follow the enum, and a new model
// needs a value in every row.
struct lockin_key_row {
    const char *name;
    std::array<int, lockin_model_count> positions; // QK5230, QK5140, QK5140D, QK6151
};

using lockin_rows = std::initializer_list<lockin_key_row>;

// Row order sets the order of values in a section text: a QK5140D section starts with two
// Input_Source values, then two Grounding values, then two Coupling values, because its Impedance
// is 0.
const lockin_rows prime_amplifier_rows = {
    {"/Prime_Amplifier_Parameters/Input_Source", {1, 1, 2, 1}},
    {"/Prime_Amplifier_Parameters/Grounding", {1, 1, 2, 1}},
    {"/Prime_Amplifier_Parameters/Impedance", {0, 0, 0, 1}},
    {"/Prime_Amplifier_Parameters/Coupling", {1, 1, 2, 1}},
    {"/Prime_Amplifier_Parameters/Time_Constant", {1, 1, 2, 1}},
    {"/Prime_Amplifier_Parameters/Filter_Slope", {1, 1, 2, 1}},
    {"/Prime_Amplifier_Parameters/Sync", {1, 1, 2, 1}},
    {"/Prime_Amplifier_Parameters/Sensitivity", {1, 1, 2, 1}},
    {"/Prime_Amplifier_Parameters/Reserve", {1, 1, 2, 0}},
    {"/Prime_Amplifier_Parameters/Notch", {1, 1, 2, 0}},
    {"/Prime_Amplifier_Parameters/Gain", {0, 0, 0, 1}},
};

const lockin_rows frequency_rows = {
    {"/Frequency_Parameters/Phase", {1, 1, 2, 1}},
    {"/Frequency_Parameters/Reference", {1, 1, 2, 1}},
    {"/Frequency_Parameters/Trigger_Mode", {1, 1, 2, 1}},
    {"/Frequency_Parameters/Internal_Frequency", {1, 1, 2, 1}},
    {"/Frequency_Parameters/Sweep_Freuqncy_Type", {0, 1, 2, 1}},
    {"/Frequency_Parameters/Start_Frequency", {0, 1, 2, 1}},
    {"/Frequency_Parameters/Stop_Frequency", {0, 1, 2, 1}},
    {"/Frequency_Parameters/Step_Frequency", {0, 1, 2, 1}},
    {"/Frequency_Parameters/Step_Percent", {0, 1, 2, 1}},
    {"/Frequency_Parameters/Step_Time", {0, 1, 2, 1}},
    {"/Frequency_Parameters/Run_Mode", {0, 1, 2, 1}},
};

// Add_Mode exists only for QK6151; Fix_Voltage is the one sineout key QK5230 keeps.
const lockin_rows sineout_rows = {
    {"/Sineout_Parameters/Add_Mode", {0, 0, 0, 1}},
    {"/Sineout_Parameters/Sineout_Type", {0, 1, 2, 1}},
    {"/Sineout_Parameters/Fix_Voltage", {1, 1, 2, 1}},
    {"/Sineout_Parameters/Start_Sineout", {0, 1, 2, 1}},
    {"/Sineout_Parameters/Stop_Sineout", {0, 1, 2, 1}},
    {"/Sineout_Parameters/Step_Sineout", {0, 1, 2, 1}},
    {"/Sineout_Parameters/Step_Percent", {0, 1, 2, 1}},
    {"/Sineout_Parameters/Step_Time", {0, 1, 2, 1}},
    {"/Sineout_Parameters/Run_Mode", {0, 1, 2, 1}},
};

// Counts differ between models here: Output_Source keeps 2 values for QK5230 but 4 for QK6151, and
// Offset 2 for QK5230 but 1 for QK5140.
const lockin_rows channel_out_rows = {
    {"/Channel_Out_Parameters/Output_Channel", {1, 1, 1, 1}},
    {"/Channel_Out_Parameters/Output_Source", {2, 2, 2, 4}},
    {"/Channel_Out_Parameters/Offset_Source", {0, 1, 2, 0}},
    {"/Channel_Out_Parameters/AUXOUT", {0, 0, 2, 4}},
    {"/Channel_Out_Parameters/Offset", {2, 1, 2, 4}},
    {"/Channel_Out_Parameters/Expand", {2, 1, 2, 4}},
    {"/Channel_Out_Parameters/Speed_Mode", {0, 1, 2, 1}},
};

// The QK6151 column keeps 3 values per demodulator key; the Equation_Unit keys keep 4 values on
// QK5140 and 8 on QK5140D.
const lockin_rows demodulator_rows = {
    {"/Demodulator_Parameters/Demodulator_Channel", {0, 0, 0, 1}},
    {"/Demodulator_Parameters/Demodulator_Mode", {0, 0, 0, 3}},
    {"/Demodulator_Parameters/Harmonic", {1, 2, 4, 3}},
    {"/Demodulator_Parameters/Arbitrary", {0, 0, 0, 3}},
    {"/Demodulator_Parameters/Equation_A", {0, 0, 0, 3}},
    {"/Demodulator_Parameters/Equation_B", {0, 0, 0, 3}},
    {"/Demodulator_Parameters/Equation_F1", {0, 0, 0, 3}},
    {"/Demodulator_Parameters/Equation_F2", {0, 0, 0, 3}},
    {"/Demodulator_Parameters/Equation_Channel", {0, 1, 2, 0}},
    {"/Demodulator_Parameters/Equation_Unit1", {0, 4, 8, 0}},
    {"/Demodulator_Parameters/Equation_Unit2", {0, 4, 8, 0}},
    {"/Demodulator_Parameters/Equation_Unit3", {0, 4, 8, 0}},
    {"/Demodulator_Parameters/Equation_CS1", {0, 1, 2, 0}},
    {"/Demodulator_Parameters/Equation_CS2", {0, 1, 2, 0}},
};

settings_section lockin_section(const lockin_rows &rows, lockin_model model)
{
    settings_section section;
    for (const lockin_key_row &row : rows) {
        // A key with 0 is left out, not written empty: QK5230's frequency section keeps only its
        // first four keys.
        if (row.positions[model] > 0)
            section.append({QString::fromLatin1(row.name), row.positions[model]});
    }
    return section;
}

settings_key_list lockin_key_list(lockin_model model)
{
    // Always five sections in this order; SettingsFile pairs them with section texts by index.
    return {lockin_section(prime_amplifier_rows, model), lockin_section(frequency_rows, model),
            lockin_section(sineout_rows, model), lockin_section(channel_out_rows, model),
            lockin_section(demodulator_rows, model)};
}

// Keys of a PXIe section that exist once per channel: the key text is followed by the channel
// index, and the section holds channel 0's values, then channel 1's, and so on.
constexpr int pxie_channel_count = 11;

// Channel-major: the first PXIe section reads Input_Source0, Coupling0, ..., Gain0, Input_Source1,
// ..., Gain10, which makes 66 keys of one value each.
settings_section per_channel_section(std::initializer_list<settings_key> keys)
{
    settings_section section;
    for (int channel = 0; channel < pxie_channel_count; ++channel) {
        for (const settings_key &key : keys)
            section.append({key.name + QString::number(channel), key.positions});
    }
    return section;
}

// Both PID lists hold a first and a second channel value under every key.
settings_section pid_section(std::initializer_list<const char *> names)
{
    settings_section section;
    for (const char *name : names)
        section.append({QString::fromLatin1(name), 2});
    return section;
}

} // namespace

// C++ initialises a function-local static once, even when first calls run at the same time.
const settings_key_list &qk5230_key_list()
{
    static const settings_key_list list = lockin_key_list(qk5230);
    return list;
}

const settings_key_list &qk5140_key_list()
{
    static const settings_key_list list = lockin_key_list(qk5140);
    return list;
}

const settings_key_list &qk5140d_key_list()
{
    static const settings_key_list list = lockin_key_list(qk5140d);
    return list;
}

const settings_key_list &lockin_60m_key_list()
{
    static const settings_key_list list = [] {
        settings_key_list sections = lockin_key_list(qk6151);
        // The QK6151 list plus a sixth section holding one trigger key.
        sections.append({{QStringLiteral("/Trigger_Sample_Parameters/Trigger_Sample_Mode"), 1}});
        return sections;
    }();
    return list;
}

const settings_key_list &pxie_key_list()
{
    // Seven sections: five per-channel ones, then two shared ones. Per channel the frequency
    // section keeps 8+1+1+1 = 11 values, so its text holds 121; the demodulator section keeps 22
    // per channel, 242 in all.
    static const settings_key_list list = {
        per_channel_section({
            {QStringLiteral("/Prime_Amplifier_Parameters/Input_Source"), 1},
            {QStringLiteral("/Prime_Amplifier_Parameters/Coupling"), 1},
            {QStringLiteral("/Prime_Amplifier_Parameters/Time_Constant"), 1},
            {QStringLiteral("/Prime_Amplifier_Parameters/Filter_Slope"), 1},
            {QStringLiteral("/Prime_Amplifier_Parameters/Sync"), 1},
            {QStringLiteral("/Prime_Amplifier_Parameters/Gain"), 1},
        }),
        per_channel_section({
            {QStringLiteral("/Frequency_Parameters/Phase"), 8},
            {QStringLiteral("/Frequency_Parameters/Reference"), 1},
            {QStringLiteral("/Frequency_Parameters/Trigger_Mode"), 1},
            {QStringLiteral("/Frequency_Parameters/Internal_Frequency"), 1},
        }),
        per_channel_section({
            {QStringLiteral("/Sineout_Parameters/Sineout_Type"), 1},
            {QStringLiteral("/Sineout_Parameters/Fix_Voltage"), 1},
            {QStringLiteral("/Sineout_Parameters/Offset_Voltage"), 1},
        }),
        per_channel_section({
            {QStringLiteral("/Channel_Out_Parameters/Output_Channel"), 1},
            {QStringLiteral("/Channel_Out_Parameters/Output_Source"), 2},
            {QStringLiteral("/Channel_Out_Parameters/AUXOUT"), 2},
            {QStringLiteral("/Channel_Out_Parameters/Offset"), 2},
            {QStringLiteral("/Channel_Out_Parameters/Expand"), 2},
        }),
        per_channel_section({
            {QStringLiteral("/Demodulator_Parameters/Demodulator_Channel"), 1},
            {QStringLiteral("/Demodulator_Parameters/Demodulator_Mode"), 7},
            {QStringLiteral("/Demodulator_Parameters/Harmonic"), 7},
            {QStringLiteral("/Demodulator_Parameters/Arbitrary"), 7},
        }),
        {
            {QStringLiteral("/Trigger_Sample_Parameters/Trigger_Sample_Source"), 1},
            {QStringLiteral("/Trigger_Sample_Parameters/Trigger_Sample_Mode"), 1},
        },
        {
            {QStringLiteral("/Hub_Frequency_Parameters/Hub_Reference"), 1},
            {QStringLiteral("/Hub_Frequency_Parameters/Hub_Internal_Frequency"), 1},
        },
    };
    return list;
}

const settings_key_list &pid_key_list()
{
    // One section of nine keys, so its section text holds 18 values.
    static const settings_key_list list = {pid_section({
        "/PID/Input_Source", "/PID/Set_Point", "/PID/Output_Up_Limit", "/PID/Output_Down_Limit",
        "/PID/Center", "/PID/Output_Source", "/PID/P_Value", "/PID/I_Value", "/PID/D_Value",
    })};
    return list;
}

// The instrument's own PID loops keep the PC-side keys and four more.
const settings_key_list &new_pid_key_list()
{
    // The nine PC-side keys first, so their positions match pid_key_list, then four more: 13 keys
    // and 26 values in one section.
    static const settings_key_list list = {pid_key_list().first() + pid_section({
        "/PID/Integral_Up_Limit", "/PID/Integral_Down_Limit", "/PID/Filter", "/PID/SAMPLE_INTERVAL",
    })};
    return list;
}

const settings_key_list &chopper_key_list()
{
    // One section of three keys with one value each.
    static const settings_key_list list = {{
        {QStringLiteral("/Chopper_Parameters/Reference"), 1},
        {QStringLiteral("/Chopper_Parameters/Internal_Frequency"), 1},
        {QStringLiteral("/Chopper_Parameters/Blade_Type"), 1},
    }};
    return list;
}
