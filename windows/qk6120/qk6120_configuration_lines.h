#ifndef QK6120_CONFIGURATION_LINES_H
#define QK6120_CONFIGURATION_LINES_H

// The four lines that bring a QK6120 family instrument into the state of the QK6120 window's
// settings records each time its panel is chosen: input, demodulators, reference, outputs. Plain
// command form (mnemonic and values joined by ","), every command followed by ";", no line end.
// A two-group window puts the group number first; a one-group window only where the command
// always carries one (the reference, sine and TTL commands). Pure.

#include "qk6120_settings.h"

#include <QString>

namespace qk6120 {

using group_records = std::array<group_settings, group_count>;

// "ISRC0;IGND1;ICPL0;IRNG0;" (one group) or "ISRC0,0;…;IRNG1,0;" (two).
QString input_configuration_line(const group_records &groups, bool two_groups);
// The fixed demodulator-to-group assignment ("DMODn,g;" then "DSRCn,g;"), then the time
// constant, sync and slope of every demodulator n, from the record of n's group.
QString demodulator_configuration_line(const group_records &groups, bool two_groups);
// Phase, trigger slope and internal frequency of each group; a group's phase goes to the
// demodulator its reported phase is read from (PHAS0 for group A, PHAS4 for group B).
QString reference_configuration_line(const group_records &groups, bool two_groups);
// "SSRC0;", the sine and TTL outputs of each group, then the four channel outputs.
QString output_configuration_line(const group_records &groups, const output_settings &output, bool two_groups);

} // namespace qk6120

#endif
