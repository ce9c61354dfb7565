/*
 * Stores status fields like frame_status_area but in a fixed big-endian order and without a text
 * setter. It keeps a frame-sized buffer of fields at absolute offsets, and only the layout's
 * status ranges are copied into a frame.
 */
#include "frame_status_bytes.h"

#include <QtEndian>

#include <cstring>

frame_status_bytes::frame_status_bytes(frame_kind kind)
    : bytes(layout_of(kind).size, '\0'), parts(layout_of(kind).status_ranges)
{
}

template <typename T>
void frame_status_bytes::put(int offset, T value)
{
    if (offset < 0 || offset + int(sizeof(T)) > bytes.size())
        return;
    // Always big-endian, whatever the layout's little_endian holds.
    qToBigEndian(value, bytes.data() + offset);
}

void frame_status_bytes::set_byte(int offset, quint8 value)
{
    put(offset, value);
}

void frame_status_bytes::set_word16(int offset, quint16 value)
{
    put(offset, value);
}

void frame_status_bytes::set_int32(int offset, qint32 value)
{
    put(offset, value);
}

void frame_status_bytes::set_real32(int offset, float value)
{
    quint32 word = 0;
    std::memcpy(&word, &value, sizeof word);
    put(offset, word);
}

void frame_status_bytes::set_real64(int offset, double value)
{
    quint64 word = 0;
    std::memcpy(&word, &value, sizeof word);
    put(offset, word);
}

void frame_status_bytes::write_into(QByteArray &frame) const
{
    for (const QPair<int, int> &part : parts) {
        // A part not wholly inside the frame is skipped.
        if (part.second < frame.size())
            std::memcpy(frame.data() + part.first, bytes.constData() + part.first,
                        std::size_t(part.second - part.first + 1));
    }
}
