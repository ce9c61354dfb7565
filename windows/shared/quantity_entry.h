#ifndef QUANTITY_ENTRY_H
#define QUANTITY_ENTRY_H

// One ring slot of the data store as a multi-demodulator lock-in window (QK6160, QK6120) keeps
// it: the values of the window's blocks in the window's own order (the order of its monitor
// list), copied so that the slot may be overwritten afterwards, and what its charts and monitors
// take of them. `Rules` names the window's order: `count`, `blocks()` (the block of each value),
// `codes()` (every quantity code with data) and `position(code)` (where a code's value stands;
// nothing for a code without data). Pure.

#include "lock_in_chart_tools_feed.h"
#include "ring_slot_values.h"

#include <QList>

#include <array>
#include <optional>

template <typename Rules>
struct quantity_entry
{
    std::array<double, Rules::count> values{};
};

// Ring slot `slot` of the store's value blocks; nothing for a null store or a slot outside the
// ring.
template <typename Rules>
std::optional<quantity_entry<Rules>> read_quantity_entry(const double *value_blocks, int slot)
{
    const auto values = read_ring_slot_values(value_blocks, slot, Rules::blocks());
    if (!values)
        return std::nullopt;
    return quantity_entry<Rules>{*values};
}

// The value a chart draws for a quantity code: 0 for a code without data.
template <typename Rules>
double quantity_value(const quantity_entry<Rules> &entry, quint32 quantity)
{
    const std::optional<int> position = Rules::position(quantity);
    return position ? entry.values[std::size_t(*position)] : 0.0;
}

// Every code with data and its value, for the charts' sample stores.
template <typename Rules>
chart_sample_map chart_samples(const quantity_entry<Rules> &entry)
{
    chart_sample_map samples;
    for (quint16 quantity : Rules::codes())
        samples.insert(quantity, quantity_value(entry, quantity));
    return samples;
}

// The monitor list: the entry as it is.
template <typename Rules>
QList<double> monitor_values(const quantity_entry<Rules> &entry)
{
    return QList<double>(entry.values.begin(), entry.values.end());
}

#endif
