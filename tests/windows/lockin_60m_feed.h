#ifndef LOCKIN_60M_FEED_H
#define LOCKIN_60M_FEED_H

// Records for the 60M window's data entry: TCP frames of the simulated QK6151 decoded into the
// data store by the store's own decoder, their ring slots handed to the window one by one.

#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "lockin_amplifier_60m.h"

#include <QVector>

class lockin_60m_feed
{
public:
    static constexpr int records_per_frame = 100;

    explicit lockin_60m_feed(lock_in_data_packet_manager &store) : store(store) {}

    // The frame the next records come from; change it before the records are fed.
    frame_builder frame{frame_kind::qk6151_tcp};

    void set_status_flag(int offset_in_area, bool on)
    {
        frame.set_status_byte(store_layout::qk6151_tcp_status_area + offset_in_area, on ? 1 : 0);
    }
    void set_trigger_flags(quint8 flag)
    {
        for (int record = 0; record < records_per_frame; ++record)
            frame.set_slot_status(record, flag);
    }

    // The reference frequency numbers the records: 1000 Hz plus the record's number since the
    // feed began, so that every record is told apart.
    static double record_frequency(int number) { return 1000.0 + number; }

    // Decodes the frame and returns the ring slots of its records, oldest first.
    QVector<int> decode_frame()
    {
        const int frequency_column = frame.column_of_block(store_layout::block_frequency);
        for (int record = 0; record < records_per_frame; ++record)
            frame.set_value(frequency_column, record, record_frequency(decoded + record));
        // The decoder takes a frame whose sequence byte follows the last one's.
        frame.set_sequence_byte(quint8(decoded / records_per_frame + 1));
        decoded += records_per_frame;
        const int first = store.ring_write_index();
        store.ethernet_packet_analysis_60m(frame.frame());
        QVector<int> taken;
        for (int record = 0, slot = first; record < records_per_frame; ++record) {
            taken << slot;
            slot = store_layout::next_ring_index(slot);
        }
        return taken;
    }

    // `count` records, each handed to the window in a call of its own; `after_each` runs after
    // every call with the call's number (counting from 1 for this feed).
    template <typename After>
    void feed(Lockin_Amplifier_60M &window, int count, After after_each)
    {
        for (int call = 1; call <= count; ++call) {
            if (pending.isEmpty())
                pending = decode_frame();
            window.update_display_from_packet({pending.takeFirst()});
            ++fed;
            after_each(fed);
        }
    }
    void feed(Lockin_Amplifier_60M &window, int count)
    {
        feed(window, count, [](int) {});
    }

    // Records fed so far.
    int fed = 0;
    // Records decoded so far.
    int decoded = 0;

private:
    lock_in_data_packet_manager &store;
    QVector<int> pending;
};

#endif
