#ifndef PID_CONTROL_SETTINGS_H
#define PID_CONTROL_SETTINGS_H

#include "pid_control_rules.h"

#include <QString>

#include <array>

// The PC-side PID window's part of the model's settings file: the nine two-item keys of group PID
// as one settings text (channel 1 then channel 2 per key, in the key list's order) and back.
namespace pid_control
{

// The model's settings file name ("/QK5230.ini" ...); empty for a type without one.
QString pid_settings_file_name(int instrument_type);

// The 18 values joined by ",": sources in decimal, every other value 'f' with 15 decimals.
QString pid_settings_text(const pid_channel_record &channel_1, const pid_channel_record &channel_2);

// The two channels' sources and parameters read back from a settings text; items after the 18th
// are ignored. Every item is checked: one that is empty, not a number or not finite, an input or
// output the model's list does not offer, takes that setting's default (the first item of the
// list for a source). A text of fewer than 18 items gives the defaults throughout. Error terms
// are 0; values are not yet held to the fields' ranges (the window does that as it shows them).
std::array<pid_channel_record, 2> read_pid_settings_text(const QString &text, int instrument_type);

} // namespace pid_control

#endif
