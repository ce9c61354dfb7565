#ifndef PXIE_RECORD_H
#define PXIE_RECORD_H

#include "pxie_live_data.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Pure rules of the PXIe window's record files: the files of a recording and the line of one
// channel. No widgets, no files.
namespace pxie
{

// The file of `channel` when one answer names the files of several channels: the channel number
// goes before the first "." of the file's own name ("run.csv" gives "run3.csv"; the folders of
// the path are left alone), or after a name without one.
QString channel_record_file_name(const QString &answer, int channel);

// The files of a recording of `channels`: the answer itself for one channel (the default name
// answer is resolved by the recording); for several, the answer (the default name resolved
// first) with each channel's number.
QStringList record_file_names(const QString &answer, const QVector<int> &channels);

// The record line of `channel` (1 .. 10): X, Y, R, θ (the only field in "g", 6 digits),
// frequency, X noise, Y noise, then X, Y, R, θ of demodulators 1 .. 7, then ADC 1 and ADC 2, in
// exponent form with 10 decimals, joined by ",". Empty for a channel outside 1 .. 10.
QString record_line(const record_values &values, int channel);

} // namespace pxie

#endif
