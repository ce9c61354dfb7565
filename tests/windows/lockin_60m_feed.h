#ifndef LOCKIN_60M_FEED_H
#define LOCKIN_60M_FEED_H

// Records for the 60M window's data entry: TCP frames of the simulated QK6151 through the shared
// frame feed, with the QK6151's status flags and trigger flags.

#include "lock_in_frame_feed.h"

class lockin_60m_feed : public lock_in_frame_feed
{
public:
    static constexpr int records_per_frame = 100;

    explicit lockin_60m_feed(lock_in_data_packet_manager &store) : lock_in_frame_feed(store, qk6151_tcp_frames) {}

    void set_status_flag(int offset_in_area, bool on)
    {
        frame.set_status_byte(store_layout::qk6151_tcp_status_area + offset_in_area, on ? 1 : 0);
    }
    void set_trigger_flags(quint8 flag)
    {
        for (int record = 0; record < records_per_frame; ++record)
            frame.set_slot_status(record, flag);
    }
};

#endif
