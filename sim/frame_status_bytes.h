#pragma once

#include "frame_layouts.h"

#include <QByteArray>
#include <QPair>
#include <QVector>

// The status area a simulated instrument writes into its frames: a frame-sized store of fields at
// absolute offsets, big-endian, copied into a frame over the layout's status ranges. Lives on
// the instrument's thread.
class frame_status_bytes
{
public:
    explicit frame_status_bytes(frame_kind kind);

    // Fields at absolute frame offsets; a field beyond the frame is dropped.
    void set_byte(int offset, quint8 value);
    void set_word16(int offset, quint16 value);
    void set_int32(int offset, qint32 value);
    void set_real32(int offset, float value);
    void set_real64(int offset, double value);

    // Copies the area's parts into a frame of the model.
    void write_into(QByteArray &frame) const;

private:
    template <typename T>
    void put(int offset, T value);

    QByteArray bytes;
    QVector<QPair<int, int>> parts;
};
