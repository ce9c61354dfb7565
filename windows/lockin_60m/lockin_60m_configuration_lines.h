#ifndef LOCKIN_60M_CONFIGURATION_LINES_H
#define LOCKIN_60M_CONFIGURATION_LINES_H

#include "lockin_60m_parameters.h"

#include <QString>

// The six lines that bring a QK6140, QK6150 or QK6151 into the state of the 60M window's settings
// when the lock-in function is first entered, and the value texts its commands share. Items are
// joined by ";", without a line end and without read-back queries. Pure.

namespace lockin_60m {

// value x unit hertz, seven decimals: "1000.0000000".
QString frequency_text(double value, double unit);
// Degrees with three decimals: "-45.500".
QString phase_text(float degrees);
// value x unit volts rms formed in single precision, six decimals, so that amplitudes below 1 mV
// keep their value: "0.000500".
QString amplitude_text(float value, float unit);
// value x unit volts formed in single precision, three decimals: "1.000".
QString auxout_text(float value, float unit);
// A channel's output offset in the shortest form with six significant digits: "12.5", "1e-07".
QString offset_text(float percent);

} // namespace lockin_60m

// "ISRC..;IGND..;INHZ..;ICPL..;OFLT..;OFSL..;SYNC..;SENS..;GAIN..".
QString lockin_60m_input_line(const lockin_60m_input_parameters &p);
// Phase, source, trigger slope, internal frequency and the frequency sweep.
QString lockin_60m_reference_line(const lockin_60m_reference_parameters &p);
// Add mode, type, the four amplitudes (stop before step), step percent, step time, run mode.
QString lockin_60m_sineout_line(const lockin_60m_sineout_parameters &p);
// The four sources, then per channel its AUX voltage (source 0) or offset and expand, then the
// speed.
QString lockin_60m_output_line(const lockin_60m_channel_out_parameters &p);
// Per demodulator its mode and the value of that mode (none for a mode outside 0..2); every
// item ends with ";".
QString lockin_60m_demodulator_line(const lockin_60m_demodulator_parameters &p);
// "TRIG" and the sampling trigger mode as a signed 16-bit number.
QString lockin_60m_trigger_line(const lockin_60m_trigger_parameters &p);

#endif
