#ifndef QK6160_QUANTITIES_H
#define QK6160_QUANTITIES_H

// The QK6160's measured quantities as its window names them: quantity codes (the key of a
// numeric monitor and the class of a chart; n = demodulator 1..4, m = auxiliary input 1..4:
// R n - 1, X n + 7, Y n + 15, Xita n + 23, X noise 32 and 33, Basic Freq n + 47, SIGIN 1 ADC
// 55, SIGIN 1 LF ADC 56, SIGIN 2 ADC 92, SIGIN 2 LF ADC 93, AUXIN m m + 94), the data store
// block each reads, the order of the monitor value list, the measure tree and the rules that
// turn a tree item or a chart list item into a code. Pure.

#include "measure_tree.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace qk6160 {

// The instrument type the shared chart and monitor rules know the QK6160 by.
constexpr int model_type = 12;

constexpr int demodulator_count = 4;
constexpr int signal_input_count = 2;
constexpr int reference_count = 2;
constexpr int sine_output_count = 2;
constexpr int channel_output_count = 4;

// Every code that carries data, in ascending order (30).
const std::array<quint16, 30> &data_quantities();

// The value block of a code that carries data; nothing for any other code (34 and 35, the
// noise of demodulators 3 and 4, included).
std::optional<int> quantity_block(quint32 quantity);

// The 30 values the numeric monitors are fed with, by block, in list order: for demodulators
// 1..4 R, X, Y, Xita, Basic Freq; AUXIN 1..4 ADC; Demod 1 X Noise, SIGIN 1 ADC, SIGIN 1 LF
// ADC, Demod 2 X Noise, SIGIN 2 ADC, SIGIN 2 LF ADC.
const std::array<int, 30> &monitor_list_blocks();
// Position of a monitor's code in that list; nothing for a code without data.
std::optional<int> monitor_list_position(quint32 quantity);

// The "Numeric" page's measure tree: five top-level rows and their items with their icons.
QList<measure_tree_row> measure_tree();

// The code a double-clicked tree item opens: `item` is its text and `parent` its row's text
// (empty for a top-level row). Nothing for a top-level row or an unknown text.
std::optional<quint16> tree_item_quantity(const QString &item, const QString &parent);
// The code an item of a chart's trace list chooses; nothing for a text that names none.
std::optional<quint16> chart_item_quantity(const QString &item);

} // namespace qk6160

#endif
