#ifndef FUNCTION_SAMPLING_H
#define FUNCTION_SAMPLING_H

#include <QString>

// Sampling of the function windows that ask the instrument for sample blocks (the oscilloscope,
// the frequency analyser and, for its own lists, the QK6160 spectrum): the model families with
// their length lists, the decimation of a rate list's item and the sampling commands. A window
// adds its own rules on top (the oscilloscope asks for more samples than it shows). Pure.

// The 60M lock-ins (QK6140, QK6150, QK6151) and the PXIe lock-ins (the PXIe or QK5361, QK5371,
// QK5391); none for any other instrument type.
enum class sampling_family { none, lockin_60m, pxie };
sampling_family sampling_family_of(int instrument_type);

// The instruments' undecimated sample rates, in samples per second.
constexpr double lockin_60m_base_rate = 250000000.0;
constexpr double pxie_base_rate = 4000000.0;

// Item `index` of the length lists: 60M 32768, 16384, 8192, 4096; PXIe 8192, 4096; any other
// index 4096.
int lockin_60m_sample_length(int index);
int pxie_sample_length(int index);
// The first (longest) entry of a family's length list: 32768, 8192; for none the longest of both.
int longest_sample_length(sampling_family family);

// The rate lists divide the base rate by 2^index, index 0 .. 18.
constexpr int rate_choice_count = 19;
// The decimation of item `index`: 2^index; 1 for an index outside the list.
int sample_interval_of_rate(int index);

// "SPLL" + the sample count asked for; "INTV" + (decimation - 1); both joined by ";", as the
// set-up step sends them: "SPLL8192;INTV1".
QString sample_count_command(int sample_count);
QString sample_interval_command(int sample_interval);
QString sampling_command(int sample_count, int sample_interval);

#endif
