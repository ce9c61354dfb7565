// Function buffer decoders: oscilloscope and spectrum sample blocks, QK6160 converter packets,
// and the PID and sweeper snapshot replies.

#include "lock_in_data_packet_manager.h"
#include "reply_field_conversion.h"

#include <algorithm>
#include <cmath>

using namespace store_layout;
using namespace reply_fields;

namespace {

// The reals of each PID or sweeper reply are parsed into an array of this size, and each format's
// real_fields count indexes it.
constexpr int max_function_reals = int(pxie_function_blocks.size());
// store_sweeper_flags reads at most flags[0] and flags[1].
constexpr int max_function_flags = 2;

// The 60M and PXIe families are tested before the switch, so every model of those families maps to
// its family's table. A null result means the model has no field table, and pid_buffer_analysis
// then stores nothing but still advances the slot.
const function_reply_format *pid_reply_format_of(connect_instrument_type instrument)
{
    if (is_60m_lock_in(instrument))
        return &lockin_60m_pid_reply;
    if (is_pxie_lock_in(instrument))
        return &pxie_pid_reply;
    switch (instrument) {
    case instrument_qk5230: return &qk5230_pid_reply;
    case instrument_qk5140: return &qk5140_pid_reply;
    case instrument_qk5140d: return &qk5140d_pid_reply;
    default: return nullptr;
    }
}

// Same mapping as pid_reply_format_of, with one more model, the QK6160, which has a sweeper table
// but no PID table.
const function_reply_format *sweeper_reply_format_of(connect_instrument_type instrument)
{
    if (is_60m_lock_in(instrument))
        return &lockin_60m_sweeper_reply;
    if (is_pxie_lock_in(instrument))
        return &pxie_sweeper_reply;
    switch (instrument) {
    case instrument_qk5230: return &qk5230_sweeper_reply;
    case instrument_qk5140: return &qk5140_sweeper_reply;
    case instrument_qk5140d: return &qk5140d_sweeper_reply;
    case instrument_qk6160: return &qk6160_sweeper_reply;
    default: return nullptr;
    }
}

// Samples are divided by each factor. A zero factor would make every sample infinite or NaN, and a
// factor that is not finite would make them NaN or 0, so both are refused.
bool usable_scale_factor(double factor)
{
    return std::isfinite(factor) && factor != 0.0;
}

// The reals of a reply; false when the reply is short of its fields or a real is not a number.
bool read_function_reals(const QStringList &fields, const function_reply_format &format, double *values)
{
    // A reply may carry more fields than its format needs, and the extra ones are ignored. Fields
    // past real_fields are not checked here; for sweeper replies read_sweeper_flags checks them.
    if (fields.size() < format.fields)
        return false;
    for (int i = 0; i < format.real_fields; ++i)
        if (!to_real(fields.at(i), values[i]))
            return false;
    return true;
}

// The sweeper's input overload fields after the reals: flags, except the QK6160's, which
// keeps the low byte of an unsigned 16-bit value.
bool read_sweeper_flags(const QStringList &fields, const function_reply_format &format,
                        connect_instrument_type instrument, quint8 *flags)
{
    // For example, with real_fields 5 and fields 7, fields 5 and 6 fill flags[0] and flags[1]. For
    // the QK6160 a field of 259 (0x0103) keeps 3.
    for (int i = format.real_fields; i < format.fields; ++i) {
        quint8 &flag = flags[i - format.real_fields];
        if (instrument == instrument_qk6160) {
            quint16 value = 0;
            if (!to_ushort(fields.at(i), value))
                return false;
            flag = quint8(value & 0xFF);
        } else if (!to_int_flag(fields.at(i), flag)) {
            return false;
        }
    }
    return true;
}

} // namespace

// ---- Sample blocks -------------------------------------------------------------------------

void lock_in_data_packet_manager::oscilloscope_data_packet_analysis(const QByteArray &block, int sample_count,
                                                                    uchar instrument_num)
{
    // The scope and spectrum decoders share last_sequence_byte. A block of either kind is
    // therefore skipped when its tag equals that of the last accepted block of the other kind.
    decode_sample_block(store->scope, block, sample_count, instrument_num);
}

void lock_in_data_packet_manager::fft_data_packet_analysis(const QByteArray &block, int sample_count,
                                                           uchar instrument_num)
{
    decode_sample_block(store->spectrum, block, sample_count, instrument_num);
}

void lock_in_data_packet_manager::decode_sample_block(function_buffer &buffer, const QByteArray &block,
                                                      int sample_count, int instrument_type)
{
    const sample_block_format *format = sample_block_format_of(instrument_type);
    if (!format || sample_count < 1 || sample_count > format->max_samples)
        return;
    // For example, 1000 14-bit samples need 2000 sample bytes plus the trailer. The sum is taken
    // in 64 bits, although max_samples keeps it small.
    const qint64 needed = qint64(sample_count) * format->word_bytes + sample_block_trailer_bytes;
    if (block.size() < needed)
        return;

    // The samples are divided by both scale factors (the first at single precision): a block
    // whose factors are zero or no finite number is refused and changes nothing.
    const frame_reader reader(*this, block.constData(), block.size(), true);
    const int trailer = sample_count * format->word_bytes;
    // The trailer starts with two big-endian 64-bit reals. The first is narrowed to float before
    // the check, so a value too large for a float becomes infinite and the block is refused.
    const float scale_factor_1 = float(reader.real64(trailer));
    const double scale_factor_2 = reader.real64(trailer + 8);
    if (!usable_scale_factor(double(scale_factor_1)) || !usable_scale_factor(scale_factor_2))
        return;

    // The tag is tested only after the scale check, so a refused block leaves the remembered tag
    // as it was.
    const quint8 tag = quint8(block.at(block.size() - 1));
    if (tag == last_sequence_byte)
        return;  // the block already taken
    last_sequence_byte = tag;

    buffer.scale_factor_1 = scale_factor_1;
    buffer.scale_factor_2 = scale_factor_2;
    const double scale_1 = double(scale_factor_1);
    const double scale_2 = scale_factor_2;

    // A relaxed load is enough here because the decoders are the only writers of write_index.
    const int start = buffer.write_index.load(std::memory_order_relaxed);
    double *samples = buffer.samples + start;
    for (int i = 0; i < sample_count; ++i) {
        const double converted = format->word_bytes == 2 ? convert_14bit_sample(reader.word16(2 * i))
                                                         : convert_24bit_sample(quint32(reader.int32(4 * i)));
        // For example, a converted value of 1.0 with scale_2 = 2 and scale_1 = 0.5 gives 1.0 / 2 /
        // 0.5 = 1.0.
        samples[i] = converted / scale_2 / scale_1;
    }
    buffer.sample_count.store(sample_count, std::memory_order_relaxed);
    // start is always the first sample of a segment, so dividing it by the segment length gives
    // that segment's number.
    buffer.segment_sample_counts[start / function_segment_samples] = sample_count;
    // Release: a reader that sees the new index also sees the segment.
    buffer.write_index.store(next_segment_index(start), std::memory_order_release);
}

// ---- Converter packets ---------------------------------------------------------------------

void lock_in_data_packet_manager::adc_data_packet_qk6160_analysis(const QByteArray &packet)
{
    // Only a packet of exactly adc_packet_bytes is taken, and every other size leaves the
    // converter area untouched.
    if (packet.size() != adc_packet_bytes)
        return;
    adc_area &adc = store->adc;
    const int b = adc.adc_block_index.load(std::memory_order_relaxed);
    auto &arrays = adc.blocks[b];
    const char *bytes = packet.constData();
    auto convert_group = [&](int offset, double *into) { convert_adc_range_values(bytes + offset, into); };
    // Each conversion fills four doubles. Within each half of the packet, the groups for the two
    // arrays alternate: group k of the first array sits at base + 2·adc_group_bytes·k, and the
    // second array's group follows it. The first half fills arrays 0 and 1, and the second half
    // fills arrays 2 and 3.
    const int groups = adc_array_samples / 4;
    for (int half = 0; half < 2; ++half) {
        double *first = arrays[2 * half];
        double *second = arrays[2 * half + 1];
        const int base = half * adc_half_bytes;
        for (int k = 0; k < groups; ++k) {
            convert_group(base + 2 * adc_group_bytes * k, first + 4 * k);
            convert_group(base + 2 * adc_group_bytes * k + adc_group_bytes, second + 4 * k);
        }
    }
    for (int j = 0; j < adc_trailer_values; ++j)
        adc.scope_source_scales[b][j] = array_to_double(QByteArray::fromRawData(bytes + adc_trailer_offset + 8 * j, 8));
    // All adc_array_samples samples are converted regardless of this value. The record length in
    // force is only noted, so readers know how far each block counts.
    adc.recorded_samples[b] = converter_record_length;
    // The release store publishes the block's arrays, trailer and length together with the new
    // index, which wraps to 0 after the last block.
    adc.adc_block_index.store(b + 1 >= adc_block_count ? 0 : b + 1, std::memory_order_release);
}

// ---- PID and sweeper replies ---------------------------------------------------------------

void lock_in_data_packet_manager::pid_buffer_analysis(const QString &reply, connect_instrument_type instrument)
{
    // A reply that fails to parse returns before the slot advances, so it takes no slot.
    if (const function_reply_format *format = pid_reply_format_of(instrument)) {
        double values[max_function_reals];
        if (!read_function_reals(reply.split(QLatin1Char(',')), *format, values))
            return;
        write_function_reply(*format, values);
    }
    advance_ring_write_index();
}

void lock_in_data_packet_manager::sweeper_buffer_analysis(const QString &reply, connect_instrument_type instrument)
{
    // An empty reply is ignored before the format lookup, so unlike pid_buffer_analysis it never
    // takes a slot.
    if (reply.isEmpty())
        return;
    if (const function_reply_format *format = sweeper_reply_format_of(instrument)) {
        const QStringList fields = reply.split(QLatin1Char(','));
        double values[max_function_reals];
        // The flags start at zero, so if a format has fewer flag fields than a model stores, the
        // missing flags are stored as 0.
        quint8 flags[max_function_flags] = {};
        if (!read_function_reals(fields, *format, values) || !read_sweeper_flags(fields, *format, instrument, flags))
            return;
        write_function_reply(*format, values);
        store_sweeper_flags(instrument, flags);
    }
    advance_ring_write_index();
}

void lock_in_data_packet_manager::write_function_reply(const function_reply_format &format, const double *values)
{
    // The values go into the slot at the current write index. The caller's
    // advance_ring_write_index afterwards publishes that slot.
    const int slot = ring_write_index();
    for (int i = 0; i < format.real_fields; ++i)
        write_block(format.blocks[i], slot, values[i]);
    for (int p = 0; p < format.polar_count; ++p)
        write_polar(format.polar_x_blocks[p], slot);
}

void lock_in_data_packet_manager::store_sweeper_flags(connect_instrument_type instrument, const quint8 *flags)
{
    // A 60M model stores one flag and the QK5140D and QK6160 store two. Models with no case, the
    // PXIe family among them, store none.
    if (is_60m_lock_in(instrument)) {
        update_status(store->lockin_60m, [flags](lockin_60m_status_record &r) { r.input_overload = flags[0]; });
        return;
    }
    switch (instrument) {
    case instrument_qk5230:
        update_status(store->qk5230, [flags](qk5230_status_bytes &bytes) { bytes[0] = flags[0]; });
        break;
    case instrument_qk5140:
        update_status(store->qk5140, [flags](qk5140_status_bytes &bytes) { bytes[0] = flags[0]; });
        break;
    case instrument_qk5140d:
        update_status(store->qk5140d, [flags](qk5140d_status_record &r) {
            r.input_overload[0] = flags[0];
            r.input_overload[1] = flags[1];
        });
        break;
    case instrument_qk6160:
        update_status(store->qk6160, [flags](qk6160_status_record &r) {
            r.input_overload[0] = flags[0];
            r.input_overload[1] = flags[1];
        });
        break;
    default:
        break;
    }
}
