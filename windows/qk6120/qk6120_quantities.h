#ifndef QK6120_QUANTITIES_H
#define QK6120_QUANTITIES_H

// The QK6120 family's measured quantities as its window names them: quantity codes (the key of a
// numeric monitor and the class of a chart; n = demodulator 1..8, m = auxiliary input 1..4:
// R n - 1, X n + 7, Y n + 15, Xita n + 23, X noise n + 31, Y noise n + 39, OSC 1 and OSC 2
// frequency 52 and 53, AUXIN m m + 94), the data store block each reads, the order of the
// monitor value list, the measure tree of one or two groups, the trace lists of the charts and
// the rules that turn a tree item or a chart list item into a code. Pure.

#include "measure_tree.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qk6120 {

// The 54 values a ring entry carries, by block, in the order of the monitor list: for
// demodulators 1..8 R, X, Y, Xita, X noise, Y noise; OSC 1 and OSC 2 frequency; AUXIN 1..4.
constexpr int entry_value_count = 54;
const std::array<int, entry_value_count> &monitor_list_blocks();

// Every code that carries data, in ascending order (54).
const std::array<quint16, entry_value_count> &data_quantities();

// Position of a code in the monitor list (8q + k - 1 of quantity q = 0..5 at 6(k - 1) + q, 52
// and 53 at 48 and 49, 95..98 at 50..53); nothing for a code without data.
std::optional<int> monitor_list_position(quint32 quantity);

// The "Numeric" page's measure tree: eight demodulator rows and "Other".
QList<measure_tree_row> measure_tree(bool two_groups);

// The code a double-clicked tree item's text opens, and the demodulator number it names (0 for
// none); code 100 for a text that names no quantity (every top-level row).
struct tree_quantity
{
    int demodulator;
    quint16 quantity;
};
constexpr quint16 no_quantity = 100;
tree_quantity numeric_quantity_code_from_text(const QString &text);

// The items of the charts' trace lists: one group, all of chart A's (42); two groups, 23 each.
QStringList wave_class_items_a(bool two_groups);
QStringList wave_class_items_b(bool two_groups);
// The code a trace list item chooses; nothing for a text that names none.
std::optional<quint16> chart_item_quantity(const QString &item);

} // namespace qk6120

#endif
