/*
 * Builds the 60M window's numeric monitor set once and hands out that one object. It holds 23
 * kinds, each pairing a numeric_mode_enum code with its tree group, its texts, a unit image file
 * name, its place in lockin_60m_numeric_values and a monitor_value_kind. It also holds the tree
 * groups, the starting kinds and the reading styles.
 */
#include "lockin_60m_numeric_monitors.h"

namespace lockin_60m {

namespace {

// Places in lockin_60m_numeric_values.
enum value_place : std::size_t
{
    // Same places as record_value: each four-value block holds the main output at +0 and
    // demodulators 1 to 3 at +1 to +3, so θ of demodulator 2 is at 12 + 2 = 14.
    r_values = 0,        // main output, demodulators 1 .. 3
    x_values = 4,
    y_values = 8,
    theta_values = 12,
    frequency_value = 16,
    x_noise_value = 17,
    y_noise_value = 18,
    // The four AUX inputs take places 19 to 22.
    adc_values = 19,     // AUX inputs 1 .. 4
};

} // namespace

const numeric_monitor_set &numeric_monitor_kinds()
{
    using k = monitor_value_kind;
    // A function-local static built by an immediately called lambda: it is made on the first call,
    // the language guarantees one initialisation even with concurrent callers, and every later
    // call returns a reference to the same set.
    static const numeric_monitor_set set = [] {
        numeric_monitor_set made;
        // Demodulator entries add the demodulator's number to their block's place, e.g. X
        // demodulator 3 reads x_values + 3 = 7; the reference frequency is the only entry with an
        // empty fourth text.
        made.kinds = {
            {r_base, "Base", "R", "Base", "R=", "Unit_R.png", r_values, k::amplitude},
            {x_base, "Base", "X", "Base", "X=", "Unit_X.png", x_values, k::amplitude},
            {y_base, "Base", "Y", "Base", "Y=", "Unit_Y.png", y_values, k::amplitude},
            {theta_base, "Base", "Xita", "Base", "\u03b8=", "Unit_XITA.png", theta_values, k::phase},
            {x_noise, "Base", "X Noise", "Noise", "X=", "Unit_X_Noise.png", x_noise_value, k::amplitude},
            {y_noise, "Base", "Y Noise", "Noise", "Y=", "Unit_Y_Noise.png", y_noise_value, k::amplitude},
            {reference_frequency, "Base", "Frequency", "", "F=", "Unit_Freq.png", frequency_value, k::frequency},
            {r_demodulator1, "Demodulator", "R Demodulator 1", "Demod 1", "R=", "Unit_RD1.png", r_values + 1,
             k::amplitude},
            {x_demodulator1, "Demodulator", "X Demodulator 1", "Demod 1", "X=", "Unit_XD1.png", x_values + 1,
             k::amplitude},
            {y_demodulator1, "Demodulator", "Y Demodulator 1", "Demod 1", "Y=", "Unit_YD1.png", y_values + 1,
             k::amplitude},
            {theta_demodulator1, "Demodulator", "Xita Demodulator 1", "Demod 1", "\u03b8=", "Unit_XITA_D1.png",
             theta_values + 1, k::phase},
            {r_demodulator2, "Demodulator", "R Demodulator 2", "Demod 2", "R=", "Unit_RD2.png", r_values + 2,
             k::amplitude},
            {x_demodulator2, "Demodulator", "X Demodulator 2", "Demod 2", "X=", "Unit_XD2.png", x_values + 2,
             k::amplitude},
            {y_demodulator2, "Demodulator", "Y Demodulator 2", "Demod 2", "Y=", "Unit_YD2.png", y_values + 2,
             k::amplitude},
            {theta_demodulator2, "Demodulator", "Xita Demodulator 2", "Demod 2", "\u03b8=", "Unit_XITA_D2.png",
             theta_values + 2, k::phase},
            {r_demodulator3, "Demodulator", "R Demodulator 3", "Demod 3", "R=", "Unit_RD3.png", r_values + 3,
             k::amplitude},
            {x_demodulator3, "Demodulator", "X Demodulator 3", "Demod 3", "X=", "Unit_XD3.png", x_values + 3,
             k::amplitude},
            {y_demodulator3, "Demodulator", "Y Demodulator 3", "Demod 3", "Y=", "Unit_YD3.png", y_values + 3,
             k::amplitude},
            {theta_demodulator3, "Demodulator", "Xita Demodulator 3", "Demod 3", "\u03b8=", "Unit_XITA_D3.png",
             theta_values + 3, k::phase},
            {adc_input1, "ADC", "ADC 1", "AUX 1", "ADC=", "Unit_ADC1.png", adc_values, k::auxiliary},
            {adc_input2, "ADC", "ADC 2", "AUX 2", "ADC=", "Unit_ADC2.png", adc_values + 1, k::auxiliary},
            {adc_input3, "ADC", "ADC 3", "AUX 3", "ADC=", "Unit_ADC3.png", adc_values + 2, k::auxiliary},
            {adc_input4, "ADC", "ADC 4", "AUX 4", "ADC=", "Unit_ADC4.png", adc_values + 3, k::auxiliary},
        };
        // Each entry's second text is one of these three group names.
        made.tree_groups = {"Base", "Demodulator", "ADC"};
        made.default_modes = {r_base, x_base, y_base, theta_base};
        made.font_pixels = 27;
        // The angle decimals, frequency text style and bar full scale are the header's constexpr
        // values, so a reading style is changed there rather than here.
        made.angle_decimals = monitor_angle_decimals;
        made.frequency_text = monitor_frequency_text;
        made.frequency_bar_full_scale = monitor_frequency_bar_full_scale;
        made.phase_range = {QStringLiteral("-180°"), QStringLiteral("+180°")};
        made.frequency_range = {QStringLiteral("1mHz"), QStringLiteral("60MHz")};
        made.auxiliary_range = {QStringLiteral("-10V"), QStringLiteral("+10V")};
        made.amplitude_range_follows_value = true;
        return made;
    }();
    return set;
}

} // namespace lockin_60m
