#ifndef QK6120_LIVE_DATA_H
#define QK6120_LIVE_DATA_H

// The QK6120 family's own rules of its live data: one ring slot of the data store copied out,
// the value of each quantity code, the chart samples, the monitor list, the record line and its
// column titles, the sample interval and the cadences of the data entry. Pure.

#include "qk6120_quantities.h"
#include "quantity_entry.h"
#include "sample_interval.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qk6120 {

// A copy of one ring slot: the 54 values in the order of the monitor list (monitor_list_blocks).
// read_quantity_entry, quantity_value, chart_samples and monitor_values (quantity_entry.h) read it.
struct entry_rules
{
    static constexpr std::size_t count = entry_value_count;
    static const std::array<int, count> &blocks() { return monitor_list_blocks(); }
    static const std::array<quint16, count> &codes() { return data_quantities(); }
    static std::optional<int> position(quint32 quantity) { return monitor_list_position(quantity); }
};
using entry_values = quantity_entry<entry_rules>;

// The frequency of OSC 1 (group 0) or OSC 2 (group 1).
double oscillator_frequency(const entry_values &entry, int group);

// The record file's column titles (415 characters; the same for one or two groups) and one row:
// R, X, Y, Xita of demodulators 1..8 with the X and Y noise of demodulators 1 and 5 after their
// Xita, the two oscillator frequencies and AUXIN 1..4: 42 values in exponent notation with 10
// decimals, joined with ",".
QString record_titles();
QString record_line(const entry_values &entry);
// Every pending row goes to the record file when this many rows have been added since the last
// time (the count runs on across recordings).
constexpr quint8 record_rows_between_writes = 100;

// A ring entry comes every millisecond: the typed interval, read in single precision, plus
// 0.00001 s keeps one entry in `decimation` (at least 1, a day at most); text that is no finite
// number, or below 1 ms, gives 1 ms.
constexpr sample_interval_limits sample_limits{0.001, 86400.0f, false, 0.00001, true};

// Below a rate of 100 the monitors are fed on every 101st entry whatever the samples, from 100 on
// with every chart sample.
constexpr quint32 monitor_rate_every_sample = 100;
// `counter` counts the entries in between; true when the monitor list is due (rate below 100).
bool monitor_values_due(quint16 &counter);
// The status steps run on every 101st entry; `counter` counts the entries in between.
bool status_steps_due(quint16 &counter);
// Counts one record row; true when every pending row is to be written before it is added (the
// 101st row since the last write, then every 100th).
bool record_rows_due(quint8 &counter);

} // namespace qk6120

#endif
