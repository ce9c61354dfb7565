#pragma once

#include "sim_command.h"

#include <QByteArray>
#include <QVector>

// The status area of the simulated QK6160's frames: the settings the instrument keeps, at the
// frame offsets where the console's decoder reads them (big-endian). A setting line in the
// QK6160's channel form ("IRAGD2,3", "HARMD2,0,3", "COUTD3,5", "DEM0:FILT:SYNC:ENAB 1") writes
// its field; the field setters change one directly, as the instrument does by itself. Lives on
// the instrument's thread.
class qk6160_status_area
{
public:
    qk6160_status_area();

    // Writes the setting's field; false for a query or a setting without a field.
    bool apply(const sim_command_item &setting);

    // Fields at absolute frame offsets.
    void set_byte(int offset, quint8 value);
    void set_word16(int offset, quint16 value);
    void set_real32(int offset, float value);
    void set_real64(int offset, double value);

    // Copies the area's parts into a frame of the QK6160.
    void write_into(QByteArray &frame) const;

private:
    template <typename T>
    void put(int offset, T value);

    QByteArray bytes;
    QVector<QPair<int, int>> parts;
};
