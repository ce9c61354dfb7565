#ifndef QK6160_LIVE_DATA_H
#define QK6160_LIVE_DATA_H

// The QK6160's own rules of its live data: one ring slot of the data store copied out, the
// value of each quantity code, the chart samples, the monitor list, the record line and its
// column titles, the sample interval and the cadences of the data entry. Pure.

#include "qk6160_quantities.h"
#include "quantity_entry.h"
#include "sample_interval.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qk6160 {

// A copy of one ring slot: the 30 values in the order of the monitor list
// (monitor_list_blocks), so the slot may be overwritten afterwards and the phases unwrapped in
// the copy only. read_quantity_entry, quantity_value, chart_samples and monitor_values
// (quantity_entry.h) read it.
struct entry_rules
{
    static constexpr std::size_t count = 30;
    static const std::array<int, count> &blocks() { return monitor_list_blocks(); }
    static const std::array<quint16, count> &codes() { return data_quantities(); }
    static std::optional<int> position(quint32 quantity) { return monitor_list_position(quantity); }
};
using entry_values = quantity_entry<entry_rules>;

// The Xita of demodulators 1..4 in an entry.
constexpr std::array<int, demodulator_count> phase_positions{3, 8, 13, 18};
// The Basic Freq of demodulator d (0..3).
constexpr int frequency_position(int demodulator)
{
    return 5 * demodulator + 4;
}

// The record file's column titles (398 characters, the blanks before some commas included)
// and one row: X, Y, R, Xita, X Noise, Basic Freq of demodulators 1 and 2; X, Y, R, Xita,
// Basic Freq of demodulators 3 and 4; AUXIN 1..4; SIGIN 1 ADC, SIGIN 2 ADC, SIGIN 1 LF ADC,
// SIGIN 2 LF ADC; each value in exponent notation with 10 decimals, joined with ",".
QString record_titles();
QString record_line(const entry_values &entry);
// Rows the record file takes at once: the first 100 when the 101st arrives.
constexpr int record_block_rows = 100;

// A ring entry comes every millisecond: the interval keeps one entry in `decimation` (at
// least 1, a day at most); text that is no finite number, or below 1 ms, gives 1 ms.
constexpr sample_interval_limits sample_limits{0.001, 86400.0f};

// The monitors are fed on every chart sample from a rate of 100 on, below on every
// (99 / rate + 1)-th; `counter` counts the samples in between. True when the list is due.
bool monitor_values_due(quint16 &counter, quint32 rate);
// The status steps run on every 100th entry; `counter` counts the entries in between.
bool status_steps_due(quint16 &counter);

} // namespace qk6160

#endif
