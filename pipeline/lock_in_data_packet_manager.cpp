/*
 * Holds the decoded instrument data: a ring of value blocks addressed by slot, per-model status
 * records, the function buffers and the converter blocks. Decoders cut received blocks into frames
 * and drop repeated sequence bytes. When every checked value of a frame is in range, they write
 * one ring slot per record and advance the write index. Readers follow the write index through
 * acquire loads and take status records as copies under status_mutex. A reset is requested by flag
 * and counter, and the reader carries it out at the start of its pass.
 */
#include "lock_in_data_packet_manager.h"

#include "data_stream_log.h"

#include <QDebug>
#include <QTime>

using namespace store_layout;

// While this is null, both reset functions below return without effect.
lock_in_data_packet_manager *lock_in_data_packet_manager_instance = nullptr;

void reset_program_data_store()
{
    if (lock_in_data_packet_manager_instance)
        lock_in_data_packet_manager_instance->reset_ring_buffers();
}

void reset_program_data_store(int converter_record_length)
{
    if (!lock_in_data_packet_manager_instance)
        return;
    lock_in_data_packet_manager_instance->set_converter_record_length(converter_record_length);
    lock_in_data_packet_manager_instance->reset_ring_buffers();
}

lock_in_data_packet_manager::lock_in_data_packet_manager(QObject *parent)
    : QObject(parent),
      store(new store_area())  // value-initialised: every block, record and buffer starts at 0
{
    // Reserved once, so the clear and push_back calls made for each frame do not reallocate while
    // a frame has at most max_frame_values values.
    collected_values.reserve(max_frame_values);
}

lock_in_data_packet_manager::~lock_in_data_packet_manager() = default;

// ---- Read access ---------------------------------------------------------------------------

const double *lock_in_data_packet_manager::value_blocks() const
{
    return store->value_blocks;
}

const quint8 *lock_in_data_packet_manager::slot_status() const
{
    return store->slot_status;
}

int lock_in_data_packet_manager::ring_write_index() const
{
    return write_index.load(std::memory_order_acquire);
}

int lock_in_data_packet_manager::ring_read_index() const
{
    return read_index.load(std::memory_order_acquire);
}

void lock_in_data_packet_manager::set_ring_read_index(int index)
{
    // Out-of-range indices are ignored, and the read index keeps its value.
    if (index >= 0 && index < ring_slots)
        read_index.store(index, std::memory_order_release);
}

lockin_60m_status_record lock_in_data_packet_manager::lockin_60m_status_snapshot() const
{
    // Copied while status_mutex is held, so the caller gets its own record rather than a reference
    // into the store.
    QMutexLocker lock(&status_mutex);
    return store->lockin_60m;
}

pxie_status_record lock_in_data_packet_manager::pxie_status_snapshot() const
{
    QMutexLocker lock(&status_mutex);
    return store->pxie;
}

qk5140_status_bytes lock_in_data_packet_manager::qk5140_status_snapshot() const
{
    QMutexLocker lock(&status_mutex);
    return store->qk5140;
}

qk5140d_status_record lock_in_data_packet_manager::qk5140d_status_snapshot() const
{
    QMutexLocker lock(&status_mutex);
    return store->qk5140d;
}

qk5230_status_bytes lock_in_data_packet_manager::qk5230_status_snapshot() const
{
    QMutexLocker lock(&status_mutex);
    return store->qk5230;
}

qk6160_status_record lock_in_data_packet_manager::qk6160_status_snapshot() const
{
    QMutexLocker lock(&status_mutex);
    return store->qk6160;
}

qk6120_status_record lock_in_data_packet_manager::qk6120_status_snapshot() const
{
    QMutexLocker lock(&status_mutex);
    return store->qk6120;
}

quint8 *lock_in_data_packet_manager::bias_calibration_table()
{
    return store->bias_calibration_table;
}

const quint8 *lock_in_data_packet_manager::bias_calibration_table() const
{
    return store->bias_calibration_table;
}

function_buffer &lock_in_data_packet_manager::scope_buffer()
{
    return store->scope;
}

function_buffer &lock_in_data_packet_manager::spectrum_buffer()
{
    return store->spectrum;
}

adc_area &lock_in_data_packet_manager::adc_blocks()
{
    return store->adc;
}

// ---- Reset ---------------------------------------------------------------------------------

void lock_in_data_packet_manager::reset_ring_buffers()
{
    // Drops the partial frame data at once; moving the indices waits for the reader's
    // perform_requested_ring_reset.
    frame_accumulator.clear();
    // The request before the count: a reader that sees the new count also sees the request.
    reset_requested.store(true, std::memory_order_release);
    reset_generation.fetch_add(1, std::memory_order_acq_rel);
}

bool lock_in_data_packet_manager::is_ring_reset_requested() const
{
    return reset_requested.load(std::memory_order_acquire);
}

void lock_in_data_packet_manager::perform_requested_ring_reset()
{
    // Taking the request first keeps a reset asked for meanwhile for the next pass.
    if (!reset_requested.exchange(false, std::memory_order_acq_rel))
        return;
    // Skips every pending entry of the main ring, both function buffers and the converter blocks
    // by moving each read index to its write index; the data itself stays in place.
    read_index.store(write_index.load(std::memory_order_acquire), std::memory_order_release);
    for (function_buffer *buffer : {&store->scope, &store->spectrum})
        buffer->read_index.store(buffer->write_index.load(std::memory_order_acquire), std::memory_order_release);
    adc_area &adc = store->adc;
    adc.adc_read_block_index.store(adc.adc_block_index.load(std::memory_order_acquire), std::memory_order_release);
}

quint64 lock_in_data_packet_manager::ring_reset_generation() const
{
    return reset_generation.load(std::memory_order_acquire);
}

void lock_in_data_packet_manager::set_converter_record_length(int samples)
{
    // Clamped to 1 through adc_array_samples: 0 becomes 1, and anything above the array size
    // becomes the array size.
    converter_record_length = qBound(1, samples, adc_array_samples);
}

// ---- Ring writes ---------------------------------------------------------------------------

void lock_in_data_packet_manager::write_block(int block, int slot, double value)
{
    // Blocks are laid out one after another, ring_slots values each, so block 2, slot 7 lives at 2
    // * ring_slots + 7.
    store->value_blocks[block * ring_slots + slot] = value;
}

void lock_in_data_packet_manager::write_polar(int x_block, int slot)
{
    const double x = store->value_blocks[x_block * ring_slots + slot];
    // The Y block is found by offsetting the X block by block_y - block_x, so each X block has its
    // Y partner the same distance away.
    const double y = store->value_blocks[(x_block - block_x + block_y) * ring_slots + slot];
    // R and theta are both worked out from the X and Y already in the slot, so those columns must
    // be stored first.
    write_block(polar_r_block(x_block), slot, compute_magnitude(x, y));
    write_block(polar_theta_block(x_block), slot, compute_phase_degrees(x, y));
}

void lock_in_data_packet_manager::advance_ring_write_index()
{
    // Release: a reader that sees the new index also sees the slot written before it.
    write_index.store(next_ring_index(write_index.load(std::memory_order_relaxed)), std::memory_order_release);
}

// ---- Frames --------------------------------------------------------------------------------

void lock_in_data_packet_manager::decode_frame_block(const QByteArray &block, const frame_format &format,
                                                     status_copier copy_status)
{
    // A frame never spans two blocks: whatever is left over (and anything accumulated before)
    // is dropped.
    frame_accumulator.clear();
    // Only whole frames are read: with a block of 250 bytes and frames of 100, frames start at 0
    // and 100, and the last 50 bytes are ignored.
    for (int start = 0; start + format.size <= block.size(); start += format.size) {
        const frame_reader frame(*this, block.constData() + start, format.size, format.big_endian);
        if (accept_sequence_byte(frame.byte(format.sequence_offset), format)) {
            // Values are stored only when the whole record area passed its range checks, but the
            // status area is copied for every frame whose sequence byte was accepted.
            if (collect_record_values(frame, format))
                store_record_values(frame, format);
            (this->*copy_status)(frame.shifted(format.status_area));
        }
        // Formats without every_whole_frame read only the first frame of the block.
        if (!format.every_whole_frame)
            break;
    }
}

bool lock_in_data_packet_manager::accept_sequence_byte(quint8 sequence, const frame_format &format)
{
    // last_sequence_byte is shared by all decoders, while the gap is taken against the byte this
    // decoder saw last.
    if (sequence == last_sequence_byte)
        return false;  // a repeat of the frame already taken
    quint8 &previous = previous_sequence_bytes[format.decoder];
    // The gap wraps in 8 bits: previous 254 and sequence 1 give 3. Gaps 0 and 1 count as
    // continuous and are not logged.
    const int gap = quint8(sequence - previous);
    last_sequence_byte = sequence;
    previous = sequence;
    if (gap != 0 && gap != 1) {
        switch (format.log) {
        case gap_log::error_then_gap:
            qCDebug(data_stream_log) << "error";
            qCDebug(data_stream_log) << gap;
            break;
        case gap_log::gap_only:
            qCDebug(data_stream_log) << gap;
            break;
        case gap_log::gap_with_time:
            qCDebug(data_stream_log).noquote() << gap << QTime::currentTime().toString("hh:mm:ss");
            break;
        }
    }
    return true;
}

bool lock_in_data_packet_manager::collect_record_values(const frame_reader &frame, const frame_format &format)
{
    // Scale factors are read once per frame, before the records.
    std::array<double, 64> scales{};
    // Up to 64 columns; scales stay 0 for columns that are not scaled.
    Q_ASSERT(format.column_count <= int(scales.size()));
    for (int k = 0; k < format.column_count; ++k) {
        const frame_column &column = format.columns[k];
        if (column.encoding == value_encoding::scaled_int16 || column.encoding == value_encoding::scaled_int32)
            scales[k] = frame.real64(column.scale_offset);
    }

    collected_values.clear();
    for (int i = 0; i < format.records; ++i) {
        for (int k = 0; k < format.column_count; ++k) {
            const frame_column &column = format.columns[k];
            double value = 0;
            switch (column.encoding) {
            case value_encoding::real64:
                // Per-record columns step by the value width of each record (8, 2 or 4 bytes);
                // frame_real64 columns read the same value for every record.
                value = frame.real64(column.start + 8 * i);
                break;
            case value_encoding::scaled_int16:
                value = scale_int16_value(frame.word16(column.start + 2 * i), scales[k]);
                break;
            case value_encoding::scaled_int32:
                value = scale_int32_value(quint32(frame.int32(column.start + 4 * i)), scales[k]);
                break;
            case value_encoding::frame_real64:
                value = frame.real64(column.start);
                break;
            }
            // A false return leaves collected_values partly filled, and the caller then writes
            // nothing.
            if (column.range_class != unchecked && is_value_out_of_range(value, column.range_class))
                return false;  // one bad value drops the whole record area
            collected_values.push_back(value);
        }
    }
    return true;
}

void lock_in_data_packet_manager::store_record_values(const frame_reader &frame, const frame_format &format)
{
    const double *values = collected_values.data();
    for (int i = 0; i < format.records; ++i) {
        // Each record takes the slot at the current write index. The index moves only after the
        // slot is complete, so a reader that sees the new index also sees the whole slot.
        const int slot = write_index.load(std::memory_order_relaxed);
        if (format.slot_status_offset >= 0)
            store->slot_status[slot] = frame.byte(format.slot_status_offset + i);
        for (int k = 0; k < format.column_count; ++k)
            write_block(format.columns[k].block, slot, *values++);
        for (int p = 0; p < format.polar_count; ++p)
            write_polar(format.polar_x_blocks[p], slot);
        advance_ring_write_index();
    }
}
