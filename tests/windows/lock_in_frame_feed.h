#ifndef LOCK_IN_FRAME_FEED_H
#define LOCK_IN_FRAME_FEED_H

// Records for a lock-in window's data entry: frames of a simulated instrument built by its
// frame_builder, decoded into the data store by the store's own decoder, their ring slots handed
// to the window one by one. One feed for any frame model.

#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"

#include <QVector>

// A model's frames as the feed builds and decodes them.
struct frame_model
{
    frame_kind kind;
    int records_per_frame;
    void (lock_in_data_packet_manager::*decode)(const QByteArray &frame);
};

inline const frame_model qk6151_tcp_frames{frame_kind::qk6151_tcp, 100,
                                           &lock_in_data_packet_manager::ethernet_packet_analysis_60m};
inline const frame_model qk5140d_serial_frames{frame_kind::qk5140d_serial, 50,
                                               &lock_in_data_packet_manager::usb_packet_analysis_qk5140d};

class lock_in_frame_feed
{
public:
    lock_in_frame_feed(lock_in_data_packet_manager &store, const frame_model &model)
        : model(model), frame(model.kind), store(store)
    {
    }

    const frame_model model;
    // The frame the next records come from; change it before the records are fed.
    frame_builder frame;

    // The reference frequency numbers the records: 1000 Hz plus the record's number since the
    // feed began, so that every record is told apart.
    static double record_frequency(int number) { return 1000.0 + number; }

    // Decodes the frame and returns the ring slots of its records, oldest first.
    QVector<int> decode_frame()
    {
        const int records = model.records_per_frame;
        const int frequency_column = frame.column_of_block(store_layout::block_frequency);
        for (int record = 0; record < records; ++record)
            frame.set_value(frequency_column, record, record_frequency(decoded + record));
        // The decoder takes a frame whose sequence byte follows the last one's.
        frame.set_sequence_byte(quint8(decoded / records + 1));
        decoded += records;
        const int first = store.ring_write_index();
        (store.*model.decode)(frame.frame());
        QVector<int> taken;
        for (int record = 0, slot = first; record < records; ++record) {
            taken << slot;
            slot = store_layout::next_ring_index(slot);
        }
        return taken;
    }

    // `count` records, each handed to the window in a call of its own; `after_each` runs after
    // every call with the call's number (counting from 1 for this feed).
    template <typename Window, typename After>
    void feed(Window &window, int count, After after_each)
    {
        for (int call = 1; call <= count; ++call) {
            if (pending.isEmpty())
                pending = decode_frame();
            window.update_display_from_packet({pending.takeFirst()});
            ++fed;
            after_each(fed);
        }
    }
    template <typename Window>
    void feed(Window &window, int count)
    {
        feed(window, count, [](int) {});
    }

    // Records fed so far.
    int fed = 0;
    // Records decoded so far.
    int decoded = 0;

protected:
    lock_in_data_packet_manager &store;

private:
    QVector<int> pending;
};

#endif
