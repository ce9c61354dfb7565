/*
 * Builds the QK5140's numeric monitor set once and returns that same set on every call. It holds
 * eighteen quantities, each tied to a reading quantity and a value kind and grouped as Base,
 * Harmonic and ADC. The R and θ panels are the ones shown at start. The frequency and auxiliary
 * range texts are then set on the result.
 */
#include "qk5140_numeric_monitors.h"

#include "lock_in_monitor_set.h"
#include "qk5140_live_data.h"

namespace qk5140 {

const numeric_monitor_set &numeric_monitor_kinds()
{
    using k = monitor_value_kind;
    // The lambda runs only on the first call, and C++ makes that static initialisation
    // thread-safe.
    static const numeric_monitor_set set = [] {
        // Each row gives a mode with its group, texts, unit icon, reading quantity and value kind.
        // The group list fixes the order of the three groups, and {r_base, theta_base} names the
        // panels opened first.
        numeric_monitor_set made = single_channel_monitor_set(
            {
                {r_base, "Base", "R", "Base", "R=", "Unit_R.png", r, k::amplitude},
                {x_base, "Base", "X", "Base", "X=", "Unit_X.png", x, k::amplitude},
                {y_base, "Base", "Y", "Base", "Y=", "Unit_Y.png", y, k::amplitude},
                {theta_base, "Base", "Xita", "Base", "\u03b8=", "Unit_XITA.png", theta, k::phase},
                {noise_base, "Base", "Noise", "Noise", "X=", "Unit_Noise.png", noise, k::amplitude},
                {reference_frequency, "Base", "Frequency", "", "F=", "Unit_Freq.png", frequency, k::frequency},
                {r_harmonic1, "Harmonic", "R Harmonic 1", "Demod 1", "R=", "Unit_RD1.png", r_h1, k::amplitude},
                {x_harmonic1, "Harmonic", "X Harmonic 1", "Demod 1", "X=", "Unit_XD1.png", x_h1, k::amplitude},
                {y_harmonic1, "Harmonic", "Y Harmonic 1", "Demod 1", "Y=", "Unit_YD1.png", y_h1, k::amplitude},
                {theta_harmonic1, "Harmonic", "Xita Harmonic 1", "Demod 1", "\u03b8=", "Unit_XITA_D1.png", theta_h1,
                 k::phase},
                {r_harmonic2, "Harmonic", "R Harmonic 2", "Demod 2", "R=", "Unit_RD2.png", r_h2, k::amplitude},
                {x_harmonic2, "Harmonic", "X Harmonic 2", "Demod 2", "X=", "Unit_XD2.png", x_h2, k::amplitude},
                {y_harmonic2, "Harmonic", "Y Harmonic 2", "Demod 2", "Y=", "Unit_YD2.png", y_h2, k::amplitude},
                {theta_harmonic2, "Harmonic", "Xita Harmonic 2", "Demod 2", "\u03b8=", "Unit_XITA_D2.png", theta_h2,
                 k::phase},
                {adc_input1, "ADC", "ADC 1", "AUX 1", "ADC=", "Unit_ADC1.png", adc1, k::auxiliary},
                {adc_input2, "ADC", "ADC 2", "AUX 2", "ADC=", "Unit_ADC2.png", adc2, k::auxiliary},
                {adc_input3, "ADC", "ADC 3", "AUX 3", "ADC=", "Unit_ADC3.png", adc3, k::auxiliary},
                {adc_input4, "ADC", "ADC 4", "AUX 4", "ADC=", "Unit_ADC4.png", adc4, k::auxiliary},
            },
            {"Base", "Harmonic", "ADC"}, {r_base, theta_base}, frequency_text, frequency_bar_full_scale);
        // These are set after construction: the frequency texts span 1 mHz to 102 kHz, and the
        // auxiliary texts cover ±5 V.
        made.frequency_range = {QStringLiteral("1mHz"), QStringLiteral("102kHz")};
        made.auxiliary_range = {QStringLiteral("-5V"), QStringLiteral("+5V")};
        // Cleared so that amplitude range texts are not taken from the shown value; the header
        // ties them to the sensitivity instead.
        made.amplitude_range_follows_value = false;
        return made;
    }();
    return set;
}

} // namespace qk5140
