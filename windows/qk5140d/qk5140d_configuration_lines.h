#ifndef QK5140D_CONFIGURATION_LINES_H
#define QK5140D_CONFIGURATION_LINES_H

#include "qk5140d_parameters.h"

#include <QString>

// The QK5140D's command texts. Every mnemonic carries "D" and the channel number (A = 1, B = 2)
// as its first argument; the outputs' mnemonics carry the output number (CH1 = 1, CH2 = 2). A
// configuration line is ";"-terminated items, the last one included, without a line end. Numbers
// in the C locale. Pure.
namespace qk5140d {

// The channel number of a channel index: 0 gives 1, 1 gives 2.
int channel_number(int channel);

// "ISRCD1,2;ISRCD1,0;IGNDD1,1;...;ILIND1,0;": the current input's gain range first, then the
// voltage input's source when a voltage input is chosen.
QString input_line(const input_parameters &p, int channel);
// Phase (two decimals), source, trigger slope, internal frequency (hertz, three decimals) and
// the frequency sweep.
QString reference_line(const reference_parameters &p, int channel);
// Mode, the four amplitudes (volts rms formed in single precision, six decimals, so amplitudes
// below 1 mV keep their value), step percent, step time, run mode.
QString sineout_line(const sineout_parameters &p, int channel);
// Both outputs: their sources, then per output its AUX voltage (source 34) or the offset and
// expand of its source's quantity, then the speeds.
QString output_line(const output_parameters &p);
// Both harmonics, the four equations' units and the two constants.
QString demodulator_line(const demodulator_parameters &p, int channel);

// Value texts the lines and the panels' commands share: frequencies and amplitudes are
// foundation's `hertz_text` and `volts_text`.
// number x unit volts formed in single precision, three decimals: "1.500".
QString auxout_text(float value, float unit);

} // namespace qk5140d

#endif
