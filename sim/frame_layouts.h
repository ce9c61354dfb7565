#ifndef FRAME_LAYOUTS_H
#define FRAME_LAYOUTS_H

// Where each model's binary data frame and text data reply carry their values, and which
// value block of the console's data store each value belongs to.

#include <QPair>
#include <QString>
#include <QVector>

enum class frame_kind { qk6151_serial, qk6151_tcp, qk5140d_serial, pxie_tcp, qk6160, qk6120 };

enum class frame_value_type {
    real64,           // a double per record, 8 bytes apart
    int16_scaled,     // a signed 16-bit word per record, × 2^-14 × a scale factor of the frame
    int32_scaled,     // a signed 32-bit word per record, × 2^-24 × a scale factor of the frame
    frame_real64      // one double for every record of the frame
};

constexpr int no_range_check = -1;

struct frame_column_layout
{
    int start;
    frame_value_type type;
    int block;          // value block the decoded value lands in
    int range_class;    // 0 signal, 1 phase, 2 frequency, 3 auxiliary, or no_range_check
    int scale_offset;   // the scale factor double of a scaled column
};

struct frame_layout
{
    frame_kind kind;
    QString name;
    int size;
    int records;
    int sequence_offset;
    bool little_endian;
    int slot_status_offset;                 // byte of record i at this offset + i; -1 for none
    QVector<frame_column_layout> columns;   // in the order a record's values are read
    QVector<int> polar_x_blocks;            // demodulators whose R and θ the console computes
    QVector<QPair<int, int>> status_ranges; // first and last byte of each status area part
};

const frame_layout &layout_of(frame_kind kind);
QVector<frame_kind> all_frame_kinds();

// ---- Text data replies ---------------------------------------------------------------------

enum class reply_kind { qk5140, qk5230, qk7210, pxie_serial };

enum class reply_field_type {
    real,         // a real into a value block
    int_flag,     // an integer read as a flag (1 when non-zero)
    ushort_flag,  // an unsigned 16-bit integer read as a flag
    ushort_value  // an unsigned 16-bit integer kept as it is
};

struct reply_field_layout
{
    reply_field_type type;
    int block;         // for reals
    int status_index;  // for the others: QK5140 and QK5230 status byte; PXIe 0 overload,
                       // 1 PLL lock, 2..8 harmonic states 0..6
};

struct reply_layout
{
    reply_kind kind;
    QString name;
    QVector<reply_field_layout> fields;
};

const reply_layout &layout_of(reply_kind kind);
QVector<reply_kind> all_reply_kinds();

#endif
