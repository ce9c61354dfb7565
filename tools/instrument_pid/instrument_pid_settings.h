#ifndef INSTRUMENT_PID_SETTINGS_H
#define INSTRUMENT_PID_SETTINGS_H

// The instrument PID window's part of "PXIE.ini": the thirteen two-item keys of group PID as one
// settings text (channel 1 then channel 2 per key, in the key list's order) and back. Pure, for
// any thread.

#include "instrument_pid_rules.h"

#include <QString>

#include <array>
#include <optional>

namespace instrument_pid {

constexpr int settings_value_count = 26;

// The loop keys of the settings text's thirteen keys, in the file's order.
extern const std::array<int, 13> settings_keys;

// A loop's settings when nothing usable is stored; the switch is off, nothing waits for a report.
channel_record default_channel_record();
// The unit kind a numeric key's default is shown in (volts for the set point and output limits,
// whatever the loop's input and output).
int default_value_kind(int key);

// The 26 values joined by ",": sources and rate in decimal, every other value 'f' with 15
// decimals.
QString settings_text(const channel_record &channel_1, const channel_record &channel_2);

// The two loops read back from a settings text; nothing when it does not hold exactly 26 values.
// The output code is cut to 16 bits and the rate index to 8 bits, then every value is checked:
// one that is not a finite number, an input or output the type has no name for, or a rate index
// outside the type's list, takes that setting's default.
std::optional<std::array<channel_record, 2>> read_settings_text(const QString &text, int instrument_type);

} // namespace instrument_pid

#endif
