#ifndef RING_SLOT_VALUES_H
#define RING_SLOT_VALUES_H

#include "lock_in_data_store_layout.h"

#include <QVector>

#include <array>
#include <cstddef>
#include <optional>

// The values of one ring slot of the data store, block by block in the order `blocks` gives, so
// that the slot may be overwritten afterwards. Nothing for a null store or a slot outside the
// ring.
template <std::size_t count>
std::optional<std::array<double, count>> read_ring_slot_values(const double *value_blocks, int slot,
                                                                const std::array<int, count> &blocks)
{
    if (!value_blocks || slot < 0 || slot >= store_layout::ring_slots)
        return std::nullopt;
    std::array<double, count> values{};
    for (std::size_t v = 0; v < count; ++v)
        values[v] = value_blocks[blocks[v] * store_layout::ring_slots + slot];
    return values;
}

// The same for a list of blocks known only at run time.
inline std::optional<QVector<double>> read_ring_slot_values(const double *value_blocks, int slot,
                                                             const QVector<int> &blocks)
{
    if (!value_blocks || slot < 0 || slot >= store_layout::ring_slots)
        return std::nullopt;
    QVector<double> values(blocks.size());
    for (int v = 0; v < blocks.size(); ++v)
        values[v] = value_blocks[blocks[v] * store_layout::ring_slots + slot];
    return values;
}

#endif
