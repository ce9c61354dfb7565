#ifndef LOCK_IN_DATA_STORE_LAYOUT_H
#define LOCK_IN_DATA_STORE_LAYOUT_H

// The data store's layout: ring and buffer sizes, the block map of the value blocks, the
// record-area tables of the six binary frame kinds and the field tables of the text replies.
// The status areas are copied field by field by the decoders (see lock_in_status_records.h).

#include <array>

namespace store_layout {

// Main ring and value blocks: block b of ring slot s is value_blocks[b * ring_slots + s].
constexpr int ring_slots = 1000;
constexpr int value_block_count = 370;

constexpr int next_ring_index(int index)
{
    return index + 1 >= ring_slots ? 0 : index + 1;
}

// Block groups (channel c and demodulator d count from 0).
constexpr int block_r = 0;            // + 8c + d
constexpr int block_x = 80;           // + 8c + d
constexpr int block_y = 160;          // + 8c + d
constexpr int block_theta = 240;      // + 8c + d
constexpr int block_frequency = 320;  // + c (QK6160: + d)
constexpr int block_noise = 330;      // + c
constexpr int block_x_noise = 340;    // + c (QK6120: + d)
constexpr int block_y_noise = 350;    // + c (QK6120: + d)
constexpr int block_auxiliary = 360;  // 360..363 inputs 1..4, 364..367 QK6160 converters, 368..369 PID
constexpr int block_pid_output = block_auxiliary + 8;  // + loop: the instrument PID loops' outputs

// R and θ of a demodulator sit at fixed distances from its X block.
constexpr int polar_r_block(int x_block) { return x_block - block_x + block_r; }
constexpr int polar_theta_block(int x_block) { return x_block - block_x + block_theta; }

// Oscilloscope and spectrum buffers: five segments; the indices hold a segment's first sample.
constexpr int function_segment_samples = 65536;
constexpr int function_segment_count = 5;
constexpr int function_buffer_samples = function_segment_samples * function_segment_count;

// QK6160 converter area.
constexpr int adc_block_count = 5;
constexpr int adc_arrays_per_block = 4;
constexpr int adc_array_samples = 65536;
constexpr int adc_trailer_values = 16;

constexpr int bias_table_entries = 70;

// ---- Binary frames -------------------------------------------------------------------------

constexpr int unchecked = -1;  // range class of a column stored without a test

enum class value_encoding {
    real64,           // double of record i at start + 8i
    scaled_int16,     // signed 16-bit at start + 2i, × 2^-14 × the double at scale_offset
    scaled_int32,     // signed 32-bit at start + 4i, × 2^-24 × the double at scale_offset
    frame_real64      // one double at start, the same for every record of the frame
};

struct frame_column
{
    int start;
    value_encoding encoding;
    int range_class;
    int block;
    int scale_offset;
};

enum class gap_log {
    error_then_gap,  // "error", then the gap
    gap_only,        // the gap
    gap_with_time    // the gap and the local time "hh:mm:ss"
};

// Index of a frame decoder; each keeps its own previous sequence byte.
enum frame_decoder_index {
    qk6151_serial_decoder,
    qk6151_tcp_decoder,
    qk5140d_serial_decoder,
    pxie_tcp_decoder,
    qk6160_decoder,
    qk6120_decoder,
    frame_decoder_count
};

struct frame_format
{
    frame_decoder_index decoder;
    int size;
    int records;
    int sequence_offset;
    bool big_endian;
    bool every_whole_frame;     // false: only the first whole frame of a block
    gap_log log;
    int slot_status_offset;     // byte of record i at this offset + i; -1 when the kind has none
    int status_area;            // the status offsets of the kind count from here
    const frame_column *columns;
    int column_count;
    const int *polar_x_blocks;  // demodulators whose R and θ are computed from X and Y
    int polar_count;
};

namespace detail {

constexpr frame_column column(int start, int range_class, int block)
{
    return {start, value_encoding::real64, range_class, block, 0};
}

// QK6151 family: X1, Y1, frequency, X noise, Y noise, X/Y of demodulators 2..4, four auxiliaries.
constexpr std::array<frame_column, 15> qk6151_columns(int stride)
{
    constexpr int blocks[15] = {80, 160, 320, 340, 350, 81, 161, 82, 162, 83, 163, 360, 361, 362, 363};
    constexpr int classes[15] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3};
    std::array<frame_column, 15> columns{};
    for (int k = 0; k < 15; ++k)
        columns[k] = column(k * stride, classes[k], blocks[k]);
    return columns;
}

// PXIe: X, Y, R, θ of demodulator 1, X and Y noise, frequency, then X, Y, R, θ of
// demodulators 2..8, then two auxiliaries.
constexpr std::array<frame_column, 37> pxie_columns()
{
    std::array<frame_column, 37> columns{};
    const int first[4][2] = {{0, 80}, {0, 160}, {0, 0}, {1, 240}};
    for (int q = 0; q < 4; ++q)
        columns[q] = column(q * 800, first[q][0], first[q][1]);
    columns[4] = column(4 * 800, 0, 340);
    columns[5] = column(5 * 800, 0, 350);
    columns[6] = column(6 * 800, 2, 320);
    for (int d = 2; d <= 8; ++d) {
        const int k = 7 + 4 * (d - 2);
        columns[k] = column(k * 800, 0, 80 + d - 1);
        columns[k + 1] = column((k + 1) * 800, 0, 160 + d - 1);
        columns[k + 2] = column((k + 2) * 800, 0, d - 1);
        columns[k + 3] = column((k + 3) * 800, 1, 240 + d - 1);
    }
    columns[35] = column(35 * 800, 3, 360);
    columns[36] = column(36 * 800, 3, 361);
    return columns;
}

constexpr std::array<frame_column, 20> qk5140d_columns()
{
    constexpr int blocks[20] = {80, 160, 320, 330, 81, 161, 82, 162, 88, 168, 321, 331, 89, 169, 90, 170,
                                360, 361, 362, 363};
    constexpr int classes[20] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 3, 3, 3};
    std::array<frame_column, 20> columns{};
    for (int k = 0; k < 20; ++k)
        columns[k] = column(k * 400, classes[k], blocks[k]);
    return columns;
}

// QK6160: X, Y, R, θ, frequency of demodulators 1..4, then the noise and converter columns
// of both inputs, then the four auxiliaries carried once per frame.
constexpr std::array<frame_column, 30> qk6160_columns()
{
    std::array<frame_column, 30> columns{};
    const int demodulator_starts[4] = {0, 4000, 12000, 16000};
    const int classes[5] = {0, 0, 0, 1, 2};
    const int groups[5] = {80, 160, 0, 240, 320};
    for (int d = 0; d < 4; ++d)
        for (int q = 0; q < 5; ++q)
            columns[5 * d + q] = column(demodulator_starts[d] + 800 * q, classes[q], groups[q] + d);
    columns[20] = column(9100, unchecked, 330);
    columns[21] = {9900, value_encoding::scaled_int16, unchecked, 364, 8772};
    columns[22] = {10100, value_encoding::scaled_int32, unchecked, 366, 8788};
    columns[23] = column(10500, unchecked, 331);
    columns[24] = {11300, value_encoding::scaled_int16, unchecked, 365, 8780};
    // The frame carries no fourth factor: the last converter column reuses the one at 8788.
    columns[25] = {11500, value_encoding::scaled_int32, unchecked, 367, 8788};
    for (int a = 0; a < 4; ++a)
        columns[26 + a] = {8740 + 8 * a, value_encoding::frame_real64, unchecked, 360 + a, 0};
    return columns;
}

// QK6120: per demodulator group X, Y, X noise, Y noise; two frequencies; four auxiliaries.
constexpr std::array<frame_column, 38> qk6120_columns()
{
    std::array<frame_column, 38> columns{};
    for (int d = 0; d < 8; ++d) {
        const int group = 100 + 3200 * d;
        columns[4 * d] = column(group, 0, 80 + d);
        columns[4 * d + 1] = column(group + 800, 0, 160 + d);
        columns[4 * d + 2] = column(group + 1600, unchecked, 340 + d);
        columns[4 * d + 3] = column(group + 2400, unchecked, 350 + d);
    }
    columns[32] = column(26500, 2, 320);
    columns[33] = column(27300, 2, 321);
    for (int a = 0; a < 4; ++a)
        columns[34 + a] = column(28100 + 800 * a, 3, 360 + a);
    return columns;
}

} // namespace detail

inline constexpr auto qk6151_serial_columns = detail::qk6151_columns(400);
inline constexpr auto qk6151_tcp_columns = detail::qk6151_columns(800);
inline constexpr auto pxie_tcp_columns = detail::pxie_columns();
inline constexpr auto qk5140d_serial_columns = detail::qk5140d_columns();
inline constexpr auto qk6160_frame_columns = detail::qk6160_columns();
inline constexpr auto qk6120_frame_columns = detail::qk6120_columns();

inline constexpr std::array<int, 4> qk6151_polar_x_blocks = {80, 81, 82, 83};
inline constexpr std::array<int, 6> qk5140d_polar_x_blocks = {80, 81, 82, 88, 89, 90};
inline constexpr std::array<int, 8> qk6120_polar_x_blocks = {80, 81, 82, 83, 84, 85, 86, 87};

// Status area starts of the kinds whose area follows the record area.
constexpr int qk6151_serial_status_area = 6000;
constexpr int qk6151_tcp_status_area = 12000;
constexpr int qk6151_slot_status_in_area = 326;

inline constexpr frame_format qk6151_serial_frame = {
    qk6151_serial_decoder, 8192, 50, 8191, true, false, gap_log::error_then_gap,
    qk6151_serial_status_area + qk6151_slot_status_in_area, qk6151_serial_status_area,
    qk6151_serial_columns.data(), int(qk6151_serial_columns.size()),
    qk6151_polar_x_blocks.data(), int(qk6151_polar_x_blocks.size())};

inline constexpr frame_format qk6151_tcp_frame = {
    qk6151_tcp_decoder, 16384, 100, 16383, true, true, gap_log::gap_with_time,
    qk6151_tcp_status_area + qk6151_slot_status_in_area, qk6151_tcp_status_area,
    qk6151_tcp_columns.data(), int(qk6151_tcp_columns.size()),
    qk6151_polar_x_blocks.data(), int(qk6151_polar_x_blocks.size())};

inline constexpr frame_format qk5140d_serial_frame = {
    qk5140d_serial_decoder, 12288, 50, 12287, true, false, gap_log::gap_only, -1, 0,
    qk5140d_serial_columns.data(), int(qk5140d_serial_columns.size()),
    qk5140d_polar_x_blocks.data(), int(qk5140d_polar_x_blocks.size())};

inline constexpr frame_format pxie_tcp_frame = {
    pxie_tcp_decoder, 32768, 100, 32767, true, true, gap_log::gap_with_time, 29997, 0,
    pxie_tcp_columns.data(), int(pxie_tcp_columns.size()), nullptr, 0};

inline constexpr frame_format qk6160_frame = {
    qk6160_decoder, 20000, 100, 9016, true, false, gap_log::error_then_gap, -1, 0,
    qk6160_frame_columns.data(), int(qk6160_frame_columns.size()), nullptr, 0};

inline constexpr frame_format qk6120_frame = {
    qk6120_decoder, 32768, 100, 31862, false, false, gap_log::error_then_gap, 0, 0,
    qk6120_frame_columns.data(), int(qk6120_frame_columns.size()),
    qk6120_polar_x_blocks.data(), int(qk6120_polar_x_blocks.size())};

constexpr int max_frame_values = 100 * 38;  // the largest record area (QK6120)

// ---- Text replies --------------------------------------------------------------------------

// QK5140: fields 0..17 are reals into these blocks; 18..20 are the flags input overload,
// PLL lock and gain overload (status bytes 0, 1, 2).
inline constexpr std::array<int, 18> qk5140_reply_blocks = {80, 160, 0, 240, 320, 81, 161, 1, 241,
                                                            82, 162, 2, 242, 330, 360, 361, 362, 363};
constexpr int qk5140_reply_fields = 21;

// QK5230: fields 0..4 are reals; fields 5, 6, 7 are flags into status bytes 2, 0, 1.
inline constexpr std::array<int, 5> qk5230_reply_blocks = {80, 160, 0, 240, 320};
inline constexpr std::array<int, 3> qk5230_reply_status_bytes = {2, 0, 1};
constexpr int qk5230_reply_fields = 8;

// PXIe serial: fields 0..36 are reals; 37 overload and 38 PLL lock of channel 1 (flags);
// 39..45 the harmonic states 0..6.
constexpr std::array<int, 37> pxie_reply_blocks_table()
{
    std::array<int, 37> blocks{};
    for (int d = 0; d < 8; ++d) {
        blocks[4 * d] = 80 + d;
        blocks[4 * d + 1] = 160 + d;
        blocks[4 * d + 2] = d;
        blocks[4 * d + 3] = 240 + d;
    }
    blocks[32] = 340;
    blocks[33] = 350;
    blocks[34] = 320;
    blocks[35] = 360;
    blocks[36] = 361;
    return blocks;
}
inline constexpr auto pxie_reply_blocks = pxie_reply_blocks_table();
constexpr int pxie_reply_overload_field = 37;
constexpr int pxie_reply_pll_field = 38;
constexpr int pxie_reply_harmonic_field = 39;
constexpr int pxie_reply_fields = 46;

constexpr int qk7210_frequency_block = 320;

// ---- Function buffers ----------------------------------------------------------------------

// Oscilloscope and spectrum sample blocks: N big-endian sample words, scale factors 1 and 2
// as big-endian doubles, then the tag byte (the block's last byte).
struct sample_block_format
{
    int word_bytes;   // 2: 14-bit samples, 4: 24-bit samples
    int max_samples;  // what one segment, and the producer's buffer, can hold
};

inline constexpr sample_block_format sample_block_14bit = {2, 65536};  // QK6140, QK6150, QK6151
inline constexpr sample_block_format sample_block_24bit = {4, 32768};  // PXIe lock-ins
constexpr int sample_block_trailer_bytes = 17;

// The block format of a model; nullptr for a model without oscilloscope or spectrum blocks.
constexpr const sample_block_format *sample_block_format_of(int instrument_type)
{
    if (instrument_type >= 5 && instrument_type <= 7)
        return &sample_block_14bit;
    if (instrument_type >= 8 && instrument_type <= 10)
        return &sample_block_24bit;
    return nullptr;
}

constexpr int next_segment_index(int index)
{
    return index + function_segment_samples >= function_buffer_samples ? 0 : index + function_segment_samples;
}

// QK6160 converter packet: pairs of 8-byte groups (arrays A and B, then C and D), each group
// four low-byte-first 16-bit samples; then the trailer doubles.
constexpr int adc_packet_bytes = 525312;
constexpr int adc_group_bytes = 8;
constexpr int adc_half_bytes = 262144;          // arrays A and B; C and D follow
constexpr int adc_trailer_offset = 524288;

// ---- Hub measurement entries ---------------------------------------------------------------

constexpr int hub_channels = 10;
constexpr int hub_demodulators = 8;
constexpr int hub_entry_fields = 19;  // X, Y of demodulators 1..8, X noise, Y noise, frequency
constexpr int hub_x_noise_field = 16;
constexpr int hub_y_noise_field = 17;
constexpr int hub_frequency_field = 18;
constexpr int hub_first_cleared_channel = 5;  // a bad entry clears channels 5..10, leaves 1..4

// ---- PID and sweeper replies ---------------------------------------------------------------

// The real fields of a reply come first, each into its block; flag fields follow them (the
// decoder places those per model). `fields` is what the reply must carry.
struct function_reply_format
{
    const int *blocks;
    int real_fields;
    const int *polar_x_blocks;  // demodulators whose R and θ are computed from X and Y
    int polar_count;
    int fields;
};

namespace detail {

constexpr std::array<int, 23> pxie_pid_reply_blocks()
{
    std::array<int, 23> blocks{};
    for (int d = 0; d < 8; ++d) {
        blocks[2 * d] = 80 + d;
        blocks[2 * d + 1] = 160 + d;
    }
    const int tail[7] = {340, 350, 320, 360, 361, 368, 369};
    for (int k = 0; k < 7; ++k)
        blocks[16 + k] = tail[k];
    return blocks;
}

} // namespace detail

inline constexpr std::array<int, 5> qk5230_function_blocks = {80, 160, 0, 240, 320};
inline constexpr std::array<int, 8> qk5140_function_blocks = {80, 160, 320, 81, 161, 82, 162, 330};
inline constexpr std::array<int, 16> qk5140d_function_blocks = {80, 160, 320, 81, 161, 82, 162, 330,
                                                                88, 168, 321, 89, 169, 90, 170, 331};
inline constexpr std::array<int, 11> lockin_60m_function_blocks = {80, 160, 320, 81, 161, 82, 162, 83, 163,
                                                                   340, 350};
inline constexpr auto pxie_function_blocks = detail::pxie_pid_reply_blocks();
inline constexpr std::array<int, 10> qk6160_sweeper_blocks = {80, 160, 0, 240, 320, 88, 168, 8, 248, 321};

inline constexpr std::array<int, 3> qk5140_function_polar = {80, 81, 82};
inline constexpr std::array<int, 6> qk5140d_function_polar = {80, 81, 82, 88, 89, 90};
inline constexpr std::array<int, 4> lockin_60m_function_polar = {80, 81, 82, 83};
inline constexpr std::array<int, 8> pxie_function_polar = {80, 81, 82, 83, 84, 85, 86, 87};

// PID replies: every field is a real. The QK5140 reply leaves out the noise field.
inline constexpr function_reply_format qk5230_pid_reply = {qk5230_function_blocks.data(), 5, nullptr, 0, 5};
inline constexpr function_reply_format qk5140_pid_reply = {qk5140_function_blocks.data(), 7,
                                                           qk5140_function_polar.data(), 3, 7};
inline constexpr function_reply_format qk5140d_pid_reply = {qk5140d_function_blocks.data(), 16,
                                                            qk5140d_function_polar.data(), 6, 16};
inline constexpr function_reply_format lockin_60m_pid_reply = {lockin_60m_function_blocks.data(), 11,
                                                               lockin_60m_function_polar.data(), 4, 11};
inline constexpr function_reply_format pxie_pid_reply = {pxie_function_blocks.data(), 23,
                                                         pxie_function_polar.data(), 8, 23};

// Sweeper replies: the reals, then the input overload flags (the PXIe's last field is not read).
inline constexpr function_reply_format qk5230_sweeper_reply = {qk5230_function_blocks.data(), 5, nullptr, 0, 6};
inline constexpr function_reply_format qk5140_sweeper_reply = {qk5140_function_blocks.data(), 8,
                                                               qk5140_function_polar.data(), 3, 9};
inline constexpr function_reply_format qk5140d_sweeper_reply = {qk5140d_function_blocks.data(), 16,
                                                                qk5140d_function_polar.data(), 6, 18};
inline constexpr function_reply_format lockin_60m_sweeper_reply = {lockin_60m_function_blocks.data(), 11,
                                                                   lockin_60m_function_polar.data(), 4, 12};
inline constexpr function_reply_format pxie_sweeper_reply = {pxie_function_blocks.data(), 19,
                                                             pxie_function_polar.data(), 8, 19};
inline constexpr function_reply_format qk6160_sweeper_reply = {qk6160_sweeper_blocks.data(), 10, nullptr, 0, 12};

} // namespace store_layout

#endif
