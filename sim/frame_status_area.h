#pragma once

#include "frame_layouts.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

// The status area of a simulated model's frames: the bytes of its status ranges, which a frame
// of the model takes over, written in the model's byte order. Lives on the instrument's thread.
class frame_status_area
{
public:
    enum class field_type { byte, word16, int32, real32, real64 };
    static int field_width(field_type type);

    frame_status_area(frame_kind kind, bool little_endian);

    // Fields at absolute frame offsets; a field beyond the frame is not written.
    void set_byte(int offset, quint8 value);
    void set_word16(int offset, quint16 value);
    void set_int32(int offset, qint32 value);
    void set_real32(int offset, float value);
    void set_real64(int offset, double value);
    // A setting's value text as a field of `type` (whole numbers for bytes and words).
    void set_field(field_type type, int offset, const QString &text);

    // Copies the area's parts into a frame of the model.
    void write_into(QByteArray &frame) const;

private:
    template <typename T>
    void put(int offset, T value);

    bool little_endian;
    QByteArray bytes;
    QVector<QPair<int, int>> parts;
};
