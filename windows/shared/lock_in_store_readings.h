#ifndef LOCK_IN_STORE_READINGS_H
#define LOCK_IN_STORE_READINGS_H

#include "lock_in_data_packet_manager.h"

#include <QVector>

// A window's data entry from the display thread's ring slots, on the GUI thread (where the
// decoders write the store): each slot of `ring_entries`, oldest first, copied out of the data
// store by read(value_blocks, slot) (nothing for a slot outside the ring) and handed to
// take(reading, status) with the status of the latest reply, status_of(store), read once. Nothing
// without a store.
template <typename StatusOf, typename Read, typename Take>
void take_store_readings(const QVector<int> &ring_entries, StatusOf status_of, Read read, Take take)
{
    const lock_in_data_packet_manager *store = lock_in_data_packet_manager_instance;
    if (!store)
        return;
    const auto status = status_of(*store);
    for (int slot : ring_entries) {
        if (const auto reading = read(store->value_blocks(), slot))
            take(*reading, status);
    }
}

#endif
