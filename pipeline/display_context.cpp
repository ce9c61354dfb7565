/*
 * Holds the connected-model record and the ring reads of the display context. The model and link
 * are published through atomics. Each display step first calls begin_pass to carry out a pending
 * reset, then takes the ring slots between the store's read and write indices and stores the new
 * read index back.
 */
#include "display_context.h"

#include "lock_in_data_packet_manager.h"

using store_layout::next_ring_index;
using store_layout::ring_slots;

void connected_instrument::set(connect_instrument_type type, int link)
{
    instrument_type.store(type, std::memory_order_release);
    link_type.store(link, std::memory_order_release);
}

connect_instrument_type connected_instrument::type() const
{
    return connect_instrument_type(instrument_type.load(std::memory_order_acquire));
}

bool connected_instrument::is_tcp_link() const
{
    return link_type.load(std::memory_order_acquire) == 1;
}

quint64 display_context::begin_pass() const
{
    // The count first: a reset asked for after it is caught by the count at hand-over.
    const quint64 generation = store.ring_reset_generation();
    store.perform_requested_ring_reset();
    return generation;
}

QVector<int> display_context::take_ring_entries(int limit) const
{
    QVector<int> entries;
    int read = store.ring_read_index();
    const int write = store.ring_write_index();
    while (read != write && entries.size() < limit) {
        entries.append(read);
        read = next_ring_index(read);
    }
    // Written back once, after the loop, so the entries returned and the read index stay in step.
    store.set_ring_read_index(read);
    return entries;
}

int display_context::take_newest_ring_entry() const
{
    const int write = store.ring_write_index();
    if (store.ring_read_index() == write)
        return -1;
    store.set_ring_read_index(write);
    // The newest entry sits just before the write index, wrapping: with write 0 it is slot
    // ring_slots - 1, with write 5 it is slot 4.
    return write == 0 ? ring_slots - 1 : write - 1;
}
