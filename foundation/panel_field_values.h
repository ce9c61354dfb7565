#ifndef PANEL_FIELD_VALUES_H
#define PANEL_FIELD_VALUES_H

#include "setting_limits.h"

#include <QString>

// What the lock-in panels' value fields show of a frequency, a sine amplitude or an AUX output
// voltage: a number in the unit of its size, and the value and unit a reported or saved amount
// is kept as. Each window picks the rules its fields follow. Pure.

// A value as a number in a unit: the unit's size (hertz, volts rms or volts per unit), the
// number, and the unit's text.
template <typename number_type>
struct shown_value
{
    number_type factor;
    number_type number;
    QString unit;
};

// A frequency field that shows no megahertz: mHz below 1 Hz, Hz below 1 kHz, kHz from there (also
// from 1 MHz up). Below 1 mHz, zero, negatives and NaN included, the field reads 1 mHz.
shown_value<double> shown_frequency_of(double hertz);
// A sine amplitude field: uVrms below 1 mV, mVrms below 1 V, Vrms from there. It reads no less
// than 10 uVrms (zero, negatives and NaN included) and no more than 5 Vrms.
shown_value<double> shown_amplitude_of(double volts);

// A reported or saved frequency in hertz as value and unit: unit 0.001 below 1 Hz, 1 below
// 1 kHz, else 1000 (never 1000000); value = hertz / unit.
struct frequency_pair
{
    double value;
    double unit;
};
frequency_pair saved_frequency_pair(double hertz);

// A reported or saved amplitude in volts as value and unit, in single precision: unit 0.000001
// below 1 mV, 0.001 below 1 V, else 1; value = volts / unit.
struct amplitude_pair
{
    float value;
    float unit;
};
amplitude_pair saved_amplitude_pair(float volts);

// A settings value of a frequency (hertz) or of a sine amplitude (volts rms, read in single
// precision) that `limits` admit, kept as the pair above; text that is no such value keeps the
// defaults instead.
void read_saved_frequency(const QString &text, const setting_limits &limits, double &value, double &unit,
                          double default_value, double default_unit);
void read_saved_amplitude(const QString &text, const setting_limits &limits, float &value, float &unit,
                          float default_value, float default_unit);

// The unit of an AUX output voltage: mV strictly between -1 V and 1 V, V otherwise.
float auxout_factor_of(float volts);
// number x factor (single precision) in mV strictly between -1 V and 1 V, in V otherwise, held
// within -10 V .. 10 V. A window whose field shows no negative voltage nearer zero than
// `negative_floor` volts (below 0) shows that floor instead; 0 gives no floor.
shown_value<float> normalised_auxout(float number, float factor, float negative_floor = 0.0f);

#endif
