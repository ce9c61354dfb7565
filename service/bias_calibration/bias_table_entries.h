#ifndef BIAS_TABLE_ENTRIES_H
#define BIAS_TABLE_ENTRIES_H

// The bias calibration table as the service windows show it: entry = input row x 7 + gain column,
// the edit that shows each entry, the offsets an edit or an answer may carry and the commands that
// set and read them. Pure.

#include <QString>
#include <QtGlobal>

#include <optional>

constexpr int bias_rows = 10;
constexpr int bias_gains = 7;
constexpr int bias_entry_count = bias_rows * bias_gains;

constexpr int bias_entry(int row, int gain) { return row * bias_gains + gain; }
constexpr int bias_row_of(int entry) { return entry / bias_gains; }
constexpr int bias_gain_of(int entry) { return entry % bias_gains; }

// The object name of the edit that shows `entry` (0..69), or null for any other entry.
const char *bias_entry_edit_name(int entry);

// The entry an edit of that object name shows, or nothing for any other name.
std::optional<int> bias_entry_of_edit(const QString &name);

// An offset as an edit or an answer field gives it: a decimal whole number 0..255, blanks around
// it allowed; nothing for any other text.
std::optional<quint8> read_bias_value(const QString &text);

// The offset of a table entry: "BIAS<entry>,<value>" ("BIAS17,131").
QString bias_entry_command(int entry, quint8 value);

// The single offset of a PXIe with its read-back: "BIAS<value>;BIAS?".
QString single_bias_command(quint8 value);

#endif
