#pragma once

// Frames of the simulator's frame builder decoded by the data store's own decoder, their ring
// slots handed on as the display thread hands them to a window.

#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"

#include <QVector>
#include <QtTest>

class decoded_frame_feed
{
public:
    using decoder = void (lock_in_data_packet_manager::*)(const QByteArray &);

    decoded_frame_feed(lock_in_data_packet_manager &store, frame_builder &frames, decoder decode)
        : store(store), frames(frames), decode(decode)
    {
    }

    // Decodes the builder's frame under a new sequence byte (the store drops a frame that repeats
    // the last one's); its ring slots, oldest first.
    QVector<int> next_frame()
    {
        const int first = store.ring_write_index();
        frames.set_sequence_byte(++sequence);
        (store.*decode)(frames.frame());
        const int records = frames.layout().records;
        QVector<int> entries;
        if (store.ring_write_index() != (first + records) % store_layout::ring_slots) {
            QTest::qFail("the store did not take the frame", __FILE__, __LINE__);
            return entries;
        }
        for (int i = 0; i < records; ++i)
            entries << (first + i) % store_layout::ring_slots;
        return entries;
    }

    // The store's value of `block` in ring slot `slot`, or in the slot written last.
    double stored(int block, int slot = -1) const
    {
        if (slot < 0)
            slot = (store.ring_write_index() + store_layout::ring_slots - 1) % store_layout::ring_slots;
        return store.value_blocks()[block * store_layout::ring_slots + slot];
    }

private:
    lock_in_data_packet_manager &store;
    frame_builder &frames;
    decoder decode;
    quint8 sequence = 0;
};
