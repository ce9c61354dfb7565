#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The status area of a QK6140/QK6150/QK6151 data frame as the instrument's stored settings give
// it: each setting the console sends (its mnemonic's stored value, per channel or demodulator
// where it has one; DEQU's four values "A,F1,B,F2") lands in its field, big-endian. A setting
// never made, or one that is no number of its field's kind and size, reports the instrument's
// power-on value (that of a fresh panel: 1 kHz, harmonic 1, 1 Vrms …).

// The stored value of a key ("GAIN", "COUT#2"); empty when none.
using stored_setting = std::function<QString(const QString &key)>;

// Writes the fields into `frame`, whose status area starts at `area`.
void write_lockin_60m_status(QByteArray &frame, int area, const stored_setting &stored);
