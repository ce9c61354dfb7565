#ifndef LOCKIN_60M_PANEL_RULES_H
#define LOCKIN_60M_PANEL_RULES_H

#include "panel_field_values.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// How the 60M window shows a setting in its two views: the unit a value takes by its size, the
// number and unit text a pair of fields shows, the clamped text of its phase field, and the sine
// output type its diagram's widgets ask for. Pure.

namespace lockin_60m {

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

// The AUX output voltages follow foundation's auxout_factor_of and normalised_auxout (no floor).

// The phase field's text, clamped to what the field can show (the setting keeps its value):
// -180 .. 180, three decimals, "+" from 0 up. The other fields' clamped texts are foundation's
// (unit_format.h).
QString phase_field_text(float degrees);

// The sine output types (SWVT): 0 off, 1 fixed, 2 linear sweep, 3 log sweep.
enum sineout_type_value : qint32 { sineout_off, sineout_fixed, sineout_linear_sweep, sineout_log_sweep };
// The diagram's output switch: off while on; otherwise the fixed level, or the sweep its two
// lists show ("Fix"/"Sweep" and "Linear"/"Log").
qint32 sineout_switch_code(qint32 sineout_type, int mode_index, int sweep_index);
// The diagram's "Fix"/"Sweep" list: the fixed level, or the sweep the "Linear"/"Log" list shows.
qint32 sineout_mode_code(int mode_index, int sweep_index);

} // namespace lockin_60m

#endif
