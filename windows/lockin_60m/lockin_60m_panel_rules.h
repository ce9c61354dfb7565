#ifndef LOCKIN_60M_PANEL_RULES_H
#define LOCKIN_60M_PANEL_RULES_H

#include <QString>
#include <QtGlobal>

#include <optional>

// How the 60M window shows a setting in its two views: the unit a value takes by its size, the
// number and unit text a pair of fields shows, the clamped texts of its value fields, and the
// sine output type its diagram's widgets ask for. Pure.

namespace lockin_60m {

// A value as a number in a unit: the unit's size (hertz, volts rms or volts per unit), the
// number, and the unit's text.
template <typename number_type>
struct shown_value
{
    number_type factor;
    number_type number;
    QString unit;
};

// The unit of a frequency by its size: uHz below 1 mHz, mHz below 1 Hz, Hz below 1 kHz, kHz
// below 1 MHz, MHz from there.
double frequency_factor_of(double hertz);
// "uHz", "mHz", "Hz", "kHz" or "MHz" for exactly those factors; nothing for any other.
std::optional<QString> frequency_unit_text(double factor);
// number x factor shown in the unit of its size; a number that would print as 1000.0000 moves to
// 1 of the next unit (never past MHz).
shown_value<double> normalised_frequency(double number, double factor);

// The unit of a sine amplitude by its size: uVrms below 1 mV, mVrms below 1 V, Vrms from there.
float sineout_factor_of(float volts);
// number x factor (single precision) in the unit of its size.
shown_value<float> normalised_sineout(float number, float factor);

// The unit of an AUX output voltage: mV strictly between -1 V and 1 V, V otherwise.
float auxout_factor_of(float volts);
// number x factor (single precision) in mV strictly between -1 V and 1 V, in V otherwise, held
// within -10 V .. 10 V.
shown_value<float> normalised_auxout(float number, float factor);

// Field texts, clamped to what the field can show (the setting keeps its value):
QString phase_field_text(float degrees);          // -180 .. 180, three decimals, "+" from 0 up
QString percent_field_text(double percent);       // 0 .. 100, three decimals
QString step_time_field_text(qint64 milliseconds);  // 1 .. 100000
QString offset_field_text(float percent);         // -100 .. 100, two decimals
QString expand_field_text(qint64 expand);         // 1 .. 256
QString demodulator_integer_field_text(qint64 value);  // 1 .. 65535: harmonics, A and B

// The sine output types (SWVT): 0 off, 1 fixed, 2 linear sweep, 3 log sweep.
enum sineout_type_value : qint32 { sineout_off, sineout_fixed, sineout_linear_sweep, sineout_log_sweep };
// The diagram's output switch: off while on; otherwise the fixed level, or the sweep its two
// lists show ("Fix"/"Sweep" and "Linear"/"Log").
qint32 sineout_switch_code(qint32 sineout_type, int mode_index, int sweep_index);
// The diagram's "Fix"/"Sweep" list: the fixed level, or the sweep the "Linear"/"Log" list shows.
qint32 sineout_mode_code(int mode_index, int sweep_index);

} // namespace lockin_60m

#endif
