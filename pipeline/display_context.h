#ifndef DISPLAY_CONTEXT_H
#define DISPLAY_CONTEXT_H

#include "instrument_types.h"
#include "timing_profile.h"

#include <QVector>

#include <atomic>

class paced_waits;
class lock_in_data_packet_manager;
class window_entry_relay;

// "up to 100 entries a pass"; the step lengths are in the timing profile's display section.
constexpr int display_batch_entries = 100;

// The connected model and link, as the main window publishes them on every connection.
class connected_instrument
{
public:
    // Any thread.
    void set(connect_instrument_type type, int link_type);
    connect_instrument_type type() const;
    bool is_tcp_link() const;

private:
    std::atomic<int> instrument_type{instrument_none};
    std::atomic<int> link_type{0};
};

// What the display processors work with: made by the display thread on its own thread.
struct display_context
{
    lock_in_data_packet_manager &store;
    window_entry_relay &windows;
    paced_waits &waits;
    const connected_instrument &instrument;

    // Starts a step's reading: performs a requested ring reset and returns the reset count the
    // step's hand-overs carry.
    quint64 begin_pass() const;
    // Takes up to `limit` pending entries of the main ring, oldest first, and moves the read
    // index past them.
    QVector<int> take_ring_entries(int limit) const;
    // Skips every pending entry; returns the newest one, or -1 when none was pending.
    int take_newest_ring_entry() const;
};

#endif
