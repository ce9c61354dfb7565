/*
 * Keeps a frame-sized byte buffer in which settings are written as fields at absolute offsets in
 * the chosen byte order, then copies only the layout's status ranges into an outgoing frame. Every
 * setter funnels through put, which drops any field that would not fit the buffer. write_into may
 * be called any number of times, each time copying the current bytes.
 */
#include "frame_status_area.h"

#include <QtEndian>

#include <cstring>

int frame_status_area::field_width(field_type type)
{
    switch (type) {
    case field_type::byte: return 1;
    case field_type::word16: return 2;
    case field_type::int32:
    case field_type::real32: return 4;
    case field_type::real64: return 8;
    }
    // Reached only for a value outside the enum.
    return 1;
}

frame_status_area::frame_status_area(frame_kind kind, bool little_endian)
    : little_endian(little_endian), bytes(layout_of(kind).size, '\0'), parts(layout_of(kind).status_ranges)
{
}

template <typename T>
void frame_status_area::put(int offset, T value)
{
    // A field crossing the buffer end is dropped whole, for example an 8-byte field starting 4
    // bytes before the end.
    if (offset < 0 || offset + int(sizeof(T)) > bytes.size())
        return;
    if (little_endian)
        qToLittleEndian(value, bytes.data() + offset);
    else
        qToBigEndian(value, bytes.data() + offset);
}

void frame_status_area::set_byte(int offset, quint8 value)
{
    put(offset, value);
}

void frame_status_area::set_word16(int offset, quint16 value)
{
    put(offset, value);
}

void frame_status_area::set_int32(int offset, qint32 value)
{
    put(offset, value);
}

void frame_status_area::set_real32(int offset, float value)
{
    // The float goes through its 32-bit pattern so that the byte swap acts on an integer word.
    quint32 word = 0;
    std::memcpy(&word, &value, sizeof word);
    put(offset, word);
}

void frame_status_area::set_real64(int offset, double value)
{
    quint64 word = 0;
    std::memcpy(&word, &value, sizeof word);
    put(offset, word);
}

void frame_status_area::set_field(field_type type, int offset, const QString &text)
{
    switch (type) {
    // Text that does not parse gives 0; a byte or word keeps only the low bits of the parsed
    // integer, so 300 becomes 44 as a byte.
    case field_type::byte: set_byte(offset, quint8(text.toInt())); break;
    case field_type::word16: set_word16(offset, quint16(text.toInt())); break;
    case field_type::int32: set_int32(offset, text.toInt()); break;
    case field_type::real32: set_real32(offset, text.toFloat()); break;
    case field_type::real64: set_real64(offset, text.toDouble()); break;
    }
}

void frame_status_area::write_into(QByteArray &frame) const
{
    for (const QPair<int, int> &part : parts) {
        // A part ending at or beyond the frame's size is skipped entirely, not cut short.
        if (part.second < frame.size())
            std::memcpy(frame.data() + part.first, bytes.constData() + part.first,
                        std::size_t(part.second - part.first + 1));
    }
}
