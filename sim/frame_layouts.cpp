/*
 * Builds the fixed table of frame and reply layouts once and hands out entries by kind. Each frame
 * layout gives, per column, the start byte of its per-record values, their type, the value block
 * they land in and a range class, plus the frame size, record count, sequence byte, byte order,
 * slot status bytes and status ranges. Most models place their real64 columns back to back at a
 * fixed stride, so a column's start is its index times the stride. layout_of indexes the tables by
 * the kind's enum value, so the vectors built below must list kinds in enum order.
 */
#include "frame_layouts.h"

#include <initializer_list>

namespace {

// A value block and the range class its real64 column is checked against, as written in the brace
// lists below.
struct block_and_class
{
    int block;
    int range_class;
};

// Scale offset 0 because a real64 column has no scale factor.
frame_column_layout real_column(int start, int block, int range_class)
{
    return {start, frame_value_type::real64, block, range_class, 0};
}

// Columns of doubles laid out one after the other, `stride` bytes apart from 0.
QVector<frame_column_layout> columns_at_stride(int stride, std::initializer_list<block_and_class> columns)
{
    // result.size() is read before the append, so the first column starts at 0 and each next one a
    // stride later: with stride 400 the third column starts at 800.
    QVector<frame_column_layout> result;
    for (const block_and_class &c : columns)
        result.append(real_column(stride * result.size(), c.block, c.range_class));
    return result;
}

// Fifteen columns shared by both QK6151 variants; only the stride differs between them.
QVector<frame_column_layout> qk6151_columns(int stride)
{
    return columns_at_stride(stride, {{80, 0}, {160, 0}, {320, 2}, {340, 0}, {350, 0},
                                      {81, 0}, {161, 0}, {82, 0}, {162, 0}, {83, 0}, {163, 0},
                                      {360, 3}, {361, 3}, {362, 3}, {363, 3}});
}

// The status area follows the columns directly: 15 columns × 400 = 6000 for the serial variant and
// × 800 = 12000 for TCP, the values make_frame_layouts passes. Its 326 bytes are followed by one
// slot status byte per record.
frame_layout qk6151_layout(frame_kind kind, const QString &name, int stride, int records, int status_area)
{
    frame_layout layout;
    layout.kind = kind;
    layout.name = name;
    // Any stride other than 400 gives the 16384-byte frame; for serial, 6000 + 326 status bytes +
    // 50 slot bytes fit within 8192.
    layout.size = stride == 400 ? 8192 : 16384;
    layout.records = records;
    // The sequence byte is the frame's last byte.
    layout.sequence_offset = layout.size - 1;
    layout.little_endian = false;
    layout.slot_status_offset = status_area + 326;
    layout.columns = qk6151_columns(stride);
    layout.polar_x_blocks = {80, 81, 82, 83};
    layout.status_ranges = {{status_area, status_area + 325}};
    return layout;
}

frame_layout pxie_layout()
{
    frame_layout layout;
    layout.kind = frame_kind::pxie_tcp;
    layout.name = "PXIe TCP";
    layout.size = 32768;
    layout.records = 100;
    layout.sequence_offset = 32767;
    layout.little_endian = false;
    layout.slot_status_offset = 29997;
    // 37 columns × 800 bytes end at 29600, where the status area begins; slot status bytes
    // 29997..30096 follow it.
    layout.columns = columns_at_stride(800, {{80, 0}, {160, 0}, {0, 0}, {240, 1}, {340, 0}, {350, 0}, {320, 2},
                                             {81, 0}, {161, 0}, {1, 0}, {241, 1},
                                             {82, 0}, {162, 0}, {2, 0}, {242, 1},
                                             {83, 0}, {163, 0}, {3, 0}, {243, 1},
                                             {84, 0}, {164, 0}, {4, 0}, {244, 1},
                                             {85, 0}, {165, 0}, {5, 0}, {245, 1},
                                             {86, 0}, {166, 0}, {6, 0}, {246, 1},
                                             {87, 0}, {167, 0}, {7, 0}, {247, 1},
                                             {360, 3}, {361, 3}});
    layout.status_ranges = {{29600, 29996}};
    return layout;
}

frame_layout qk5140d_layout()
{
    frame_layout layout;
    layout.kind = frame_kind::qk5140d_serial;
    layout.name = "QK5140D serial";
    layout.size = 12288;
    layout.records = 50;
    layout.sequence_offset = 12287;
    layout.little_endian = false;
    layout.slot_status_offset = -1;
    // 20 columns × 400 bytes fill 0..7999; the status channel blocks start at 8200.
    layout.columns = columns_at_stride(400, {{80, 0}, {160, 0}, {320, 2}, {330, 0}, {81, 0}, {161, 0}, {82, 0}, {162, 0},
                                             {88, 0}, {168, 0}, {321, 2}, {331, 0}, {89, 0}, {169, 0}, {90, 0}, {170, 0},
                                             {360, 3}, {361, 3}, {362, 3}, {363, 3}});
    layout.polar_x_blocks = {80, 81, 82, 88, 89, 90};
    // Two channel blocks of 282 bytes; the fields shared by both channels lie in the first.
    layout.status_ranges = {{8200, 8481}, {8500, 8781}};
    return layout;
}

frame_layout qk6160_layout()
{
    frame_layout layout;
    layout.kind = frame_kind::qk6160;
    layout.name = "QK6160";
    layout.size = 20000;
    layout.records = 100;
    layout.sequence_offset = 9016;
    layout.little_endian = false;
    layout.slot_status_offset = -1;
    // Four groups of five 800-byte columns fill 0..7999 and 12000..19999, leaving 8000..11999 for
    // the status blocks, the per-frame values and the columns below.
    const int demodulator_starts[4] = {0, 4000, 12000, 16000};
    for (int d = 0; d < 4; ++d) {
        const int s = demodulator_starts[d];
        layout.columns += {real_column(s, 80 + d, 0), real_column(s + 800, 160 + d, 0), real_column(s + 1600, d, 0),
                           real_column(s + 2400, 240 + d, 1), real_column(s + 3200, 320 + d, 2)};
    }
    // Each scaled column carries 100 words: a 16-bit one takes 200 bytes (9900..10099), a 32-bit
    // one 400 (10100..10499). scale_offset names a double inside 8740..8795, and both 32-bit
    // columns share the one at 8788. The frame_real64 columns at 8740..8764 hold one double for
    // the whole frame.
    layout.columns += {real_column(9100, 330, no_range_check),
                       {9900, frame_value_type::int16_scaled, 364, no_range_check, 8772},
                       {10100, frame_value_type::int32_scaled, 366, no_range_check, 8788},
                       real_column(10500, 331, no_range_check),
                       {11300, frame_value_type::int16_scaled, 365, no_range_check, 8780},
                       {11500, frame_value_type::int32_scaled, 367, no_range_check, 8788},
                       {8740, frame_value_type::frame_real64, 360, no_range_check, 0},
                       {8748, frame_value_type::frame_real64, 361, no_range_check, 0},
                       {8756, frame_value_type::frame_real64, 362, no_range_check, 0},
                       {8764, frame_value_type::frame_real64, 363, no_range_check, 0}};
    // The two channel blocks (without the auxiliary values and scale factors at 8740..8795),
    // the demodulator 3 and 4 bytes after the sequence byte and the two second blocks.
    layout.status_ranges = {{8000, 8739}, {8796, 8999}, {9017, 9020}, {11900, 11999}};
    return layout;
}

frame_layout qk6120_layout()
{
    frame_layout layout;
    layout.kind = frame_kind::qk6120;
    layout.name = "QK6120";
    layout.size = 32768;
    layout.records = 100;
    layout.sequence_offset = 31862;
    layout.little_endian = true;
    layout.slot_status_offset = 0;
    // Slot status bytes 0..99 come first, so the eight groups of four 800-byte columns start at
    // 100 and lie 3200 bytes apart.
    for (int d = 0; d < 8; ++d) {
        const int group = 100 + 3200 * d;
        layout.columns += {real_column(group, 80 + d, 0), real_column(group + 800, 160 + d, 0),
                           real_column(group + 1600, 340 + d, no_range_check),
                           real_column(group + 2400, 350 + d, no_range_check)};
        layout.polar_x_blocks.append(80 + d);
    }
    layout.columns += {real_column(26500, 320, 2), real_column(27300, 321, 2),
                       real_column(28100, 360, 3), real_column(28900, 361, 3),
                       real_column(29700, 362, 3), real_column(30500, 363, 3)};
    layout.status_ranges = {{31300, 31766}, {31863, 32134}};
    return layout;
}

QVector<frame_layout> make_frame_layouts()
{
    // The order must match frame_kind, since layout_of indexes this vector by the enum value.
    return {qk6151_layout(frame_kind::qk6151_serial, "QK6151 serial", 400, 50, 6000),
            qk6151_layout(frame_kind::qk6151_tcp, "QK6151 TCP", 800, 100, 12000),
            qk5140d_layout(), pxie_layout(), qk6160_layout(), qk6120_layout()};
}

reply_field_layout real_field(int block)
{
    return {reply_field_type::real, block, -1};
}

reply_field_layout status_field(reply_field_type type, int status_index)
{
    return {type, -1, status_index};
}

QVector<reply_layout> make_reply_layouts()
{
    // QK5140: 18 reals, then three integer flags for status bytes 0..2.
    reply_layout qk5140{reply_kind::qk5140, "QK5140", {}};
    for (int block : {80, 160, 0, 240, 320, 81, 161, 1, 241, 82, 162, 2, 242, 330, 360, 361, 362, 363})
        qk5140.fields.append(real_field(block));
    for (int status = 0; status < 3; ++status)
        qk5140.fields.append(status_field(reply_field_type::int_flag, status));

    reply_layout qk5230{reply_kind::qk5230, "QK5230", {}};
    for (int block : {80, 160, 0, 240, 320})
        qk5230.fields.append(real_field(block));
    // The QK5230 sends its status bytes in the order 2, 0, 1.
    for (int status : {2, 0, 1})
        qk5230.fields.append(status_field(reply_field_type::ushort_flag, status));

    reply_layout qk7210{reply_kind::qk7210, "QK7210", {real_field(320)}};

    // PXIe serial: X, Y, block d and block 240 + d for each of 8 demodulators, five more reals,
    // the overload and PLL lock flags, then harmonic states 0..6 as status indices 2..8, 46 fields
    // in all.
    reply_layout pxie{reply_kind::pxie_serial, "PXIe serial", {}};
    for (int d = 0; d < 8; ++d)
        pxie.fields += {real_field(80 + d), real_field(160 + d), real_field(d), real_field(240 + d)};
    pxie.fields += {real_field(340), real_field(350), real_field(320), real_field(360), real_field(361),
                    status_field(reply_field_type::int_flag, 0), status_field(reply_field_type::int_flag, 1)};
    for (int h = 0; h < 7; ++h)
        pxie.fields.append(status_field(reply_field_type::ushort_value, 2 + h));

    // The order must match reply_kind, since layout_of indexes this vector by the enum value.
    return {qk5140, qk5230, qk7210, pxie};
}

} // namespace

const frame_layout &layout_of(frame_kind kind)
{
    // Built on the first call only; the returned reference stays valid afterwards.
    static const QVector<frame_layout> layouts = make_frame_layouts();
    return layouts[int(kind)];
}

QVector<frame_kind> all_frame_kinds()
{
    // Listed in the same order as the enum and the layout table.
    return {frame_kind::qk6151_serial, frame_kind::qk6151_tcp, frame_kind::qk5140d_serial,
            frame_kind::pxie_tcp, frame_kind::qk6160, frame_kind::qk6120};
}

const reply_layout &layout_of(reply_kind kind)
{
    static const QVector<reply_layout> layouts = make_reply_layouts();
    return layouts[int(kind)];
}

QVector<reply_kind> all_reply_kinds()
{
    return {reply_kind::qk5140, reply_kind::qk5230, reply_kind::qk7210, reply_kind::pxie_serial};
}
