#ifndef LOCK_IN_DATA_PACKET_MANAGER_H
#define LOCK_IN_DATA_PACKET_MANAGER_H

#include "instrument_types.h"
#include "lock_in_data_store_layout.h"
#include "lock_in_packet.h"
#include "lock_in_status_records.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

// Oscilloscope or spectrum buffer: five segments of samples. The indices hold the first sample
// of a segment; the decoders write write_index, the display side read_index. sample_count is
// the count of the last block, segment_sample_counts that of the block each segment holds.
struct function_buffer
{
    double samples[store_layout::function_buffer_samples];
    float scale_factor_1;
    double scale_factor_2;
    std::atomic<int> write_index{0};
    std::atomic<int> read_index{0};
    std::atomic<int> sample_count{0};
    int segment_sample_counts[store_layout::function_segment_count];
};

// QK6160 converter area: five blocks of four sample arrays, one trailer row per block, and the
// samples per array each block was recorded with (the rest of its arrays holds nothing of it).
struct adc_area
{
    double blocks[store_layout::adc_block_count][store_layout::adc_arrays_per_block]
                 [store_layout::adc_array_samples];
    double scope_source_scales[store_layout::adc_block_count][store_layout::adc_trailer_values];
    int recorded_samples[store_layout::adc_block_count];
    std::atomic<int> adc_block_index{0};
    std::atomic<int> adc_read_block_index{0};
};

// The one shared measurement store. Its decoder slots run on the GUI thread (reached by queued
// connections, each with its own copy of the bytes or text) and are the only writers of the
// value blocks, the function buffers, the status records and the write indices. The display
// thread reads the value blocks of the slots between its read index and the write index (and
// the function buffers' segments and converter blocks likewise), takes status records as
// snapshots and moves the read indices.
class lock_in_data_packet_manager : public QObject, private lock_in_packet
{
    Q_OBJECT

public:
    explicit lock_in_data_packet_manager(QObject *parent = nullptr);
    ~lock_in_data_packet_manager() override;

    // Main ring: block b of slot s is value_blocks()[b * ring_slots + s].
    const double *value_blocks() const;
    const quint8 *slot_status() const;
    int ring_write_index() const;
    int ring_read_index() const;
    void set_ring_read_index(int index);  // out-of-range indices are ignored

    // Consistent copies of the status records, for readers on another thread.
    lockin_60m_status_record lockin_60m_status_snapshot() const;
    pxie_status_record pxie_status_snapshot() const;
    qk5140_status_bytes qk5140_status_snapshot() const;
    qk5140d_status_record qk5140d_status_snapshot() const;
    qk5230_status_bytes qk5230_status_snapshot() const;
    qk6160_status_record qk6160_status_snapshot() const;
    qk6120_status_record qk6120_status_snapshot() const;

    // Bias calibration table (GUI thread only): entry = input configuration × 7 + gain.
    quint8 *bias_calibration_table();
    const quint8 *bias_calibration_table() const;

    function_buffer &scope_buffer();
    function_buffer &spectrum_buffer();
    adc_area &adc_blocks();

    // GUI thread, on every change of the chosen function: drops what the decoders have
    // accumulated and asks the reading side to skip everything written so far.
    void reset_ring_buffers();
    bool is_ring_reset_requested() const;
    // Reading side, once per pass: if a reset was asked for, every read index (the main ring's,
    // the function buffers' and the converter blocks') catches up with its write index.
    void perform_requested_ring_reset();
    // Counts the resets asked for. A reader that takes this before perform_requested_ring_reset()
    // and finds it changed when its data reaches a window knows a reset came in between.
    quint64 ring_reset_generation() const;

    // GUI thread: the samples per array of the QK6160 converter blocks decoded from now on (held
    // to 1 .. 65536; 65536 until a window says else). A block is read no further than that.
    void set_converter_record_length(int samples);

public slots:
    // Binary frame blocks (all whole frames of a TCP block, the first one otherwise).
    void usb_packet_analysis_60m(const QByteArray &block);
    void ethernet_packet_analysis_60m(const QByteArray &block);
    void usb_packet_analysis_qk5140d(const QByteArray &block);
    void ethernet_packet_analysis_pxie(const QByteArray &block);
    void qk6160_data_packet_analysis(const QByteArray &block);
    void qk6120_data_packet_analysis(const QByteArray &block);

    // Text replies joined with ",". A reply short of fields or with a field that is not a
    // number is ignored whole.
    void usart_buffer_analysis_qk5140(const QString &reply);
    void usart_buffer_analysis_qk5230(const QString &reply);
    void usart_buffer_analysis_qk7210(const QString &reply);
    void usart_buffer_analysis_pxie(const QString &reply);
    // Bias table text: entry i from field i, for i < 70; fields that are not numbers leave
    // their entry as it was.
    void bias_analysis_60m(const QString &text);

    // Oscilloscope and spectrum sample blocks of the QK6140/QK6150/QK6151 (14-bit) and the
    // PXIe lock-ins (24-bit): each fills the next segment. A block whose tag byte repeats the
    // last accepted one is skipped; a block of another model, with a sample count outside
    // 1..65536 (1..32768 for 24-bit samples) or shorter than its count needs is ignored.
    void oscilloscope_data_packet_analysis(const QByteArray &block, int sample_count, uchar instrument_num);
    void fft_data_packet_analysis(const QByteArray &block, int sample_count, uchar instrument_num);
    // QK6160 converter packet of exactly 525312 bytes into the next converter block, recorded
    // with the converter record length in force.
    void adc_data_packet_qk6160_analysis(const QByteArray &packet);
    // PID and sweeper snapshot replies joined with ",". A reply short of its model's fields or
    // with a field that is not a number is ignored whole; a reply of a model without a field
    // table stores nothing but still takes one slot (the sweeper ignores an empty reply).
    void pid_buffer_analysis(const QString &reply, connect_instrument_type instrument);
    void sweeper_buffer_analysis(const QString &reply, connect_instrument_type instrument);
    // Hub chunk packets: measurement entries into the ring (one slot per stream, published
    // once the stream is stored), configuration answers out through
    // chunk_configure_data_analysis_parameters_send and chunk_configure_data_analysis_answer_send,
    // lock and overload flags into the PXIe status record. Measurement and flag entries with a
    // channel code outside 1..10 are ignored.
    void chunk_packet_analysis_pxie(const QByteArray &packet);
    // QK6151 chunk stream: parsed and dropped.
    void qk6151_new_data_packet_analysis(const QByteArray &packet);

signals:
    // One configuration answer of a hub packet.
    void chunk_configure_data_analysis_parameters_send(QString text);
    // The same answer with its entry's name and channel code (as they came, any code), so that a
    // window can match it to its own query whatever order the hub answers in. Emitted right
    // after the one-text signal.
    void chunk_configure_data_analysis_answer_send(QString name, int channel, QString text);

private:
    // Reads the fields of one whole frame in the frame's byte order. Offsets count from the
    // reader's start; they come from the layout tables and always lie inside the frame.
    class frame_reader
    {
    public:
        frame_reader(const lock_in_data_packet_manager &decoders, const char *bytes, int size, bool big_endian)
            : decoders(decoders), bytes(bytes), size(size), big_endian(big_endian)
        {
        }

        frame_reader shifted(int offset) const
        {
            Q_ASSERT(offset >= 0 && offset <= size);
            return frame_reader(decoders, bytes + offset, size - offset, big_endian);
        }
        quint8 byte(int offset) const { return quint8(at(offset, 1)[0]); }
        quint8 flag(int offset) const { return byte(offset) != 0 ? 1 : 0; }
        float real32(int offset) const { return decoders.bytes_to_float(at(offset, 4), big_endian); }
        double real64(int offset) const { return decoders.bytes_to_double(at(offset, 8), big_endian); }
        quint16 word16(int offset) const { return quint16(decoders.bytes_to_int16(at(offset, 2), big_endian)); }
        qint32 int32(int offset) const { return decoders.bytes_to_int32(at(offset, 4), big_endian); }

    private:
        const char *at(int offset, int width) const
        {
            Q_ASSERT(offset >= 0 && offset + width <= size);
            Q_UNUSED(width)
            return bytes + offset;
        }

        const lock_in_data_packet_manager &decoders;
        const char *bytes;
        int size;
        bool big_endian;
    };

    struct store_area
    {
        double value_blocks[store_layout::value_block_count * store_layout::ring_slots];
        quint8 slot_status[store_layout::ring_slots];
        lockin_60m_status_record lockin_60m;
        quint8 bias_calibration_table[store_layout::bias_table_entries];
        pxie_status_record pxie;
        qk5140_status_bytes qk5140;
        qk5140d_status_record qk5140d;
        qk5230_status_bytes qk5230;
        qk6160_status_record qk6160;
        qk6120_status_record qk6120;
        function_buffer scope;
        function_buffer spectrum;
        adc_area adc;
    };

    // Copies a frame's status area; the reader starts at the kind's status area.
    using status_copier = void (lock_in_data_packet_manager::*)(const frame_reader &);

    // Frames.
    void decode_frame_block(const QByteArray &block, const store_layout::frame_format &format,
                            status_copier copy_status);
    bool accept_sequence_byte(quint8 sequence, const store_layout::frame_format &format);
    bool collect_record_values(const frame_reader &frame, const store_layout::frame_format &format);
    void store_record_values(const frame_reader &frame, const store_layout::frame_format &format);

    void copy_60m_status(const frame_reader &area);
    void copy_pxie_status(const frame_reader &frame);
    void copy_qk5140d_status(const frame_reader &frame);
    void copy_qk6160_status(const frame_reader &frame);
    void copy_qk6120_status(const frame_reader &frame);

    // Function buffers and replies.
    void decode_sample_block(function_buffer &buffer, const QByteArray &block, int sample_count,
                             int instrument_type);
    void write_function_reply(const store_layout::function_reply_format &format, const double *values);
    void store_sweeper_flags(connect_instrument_type instrument, const quint8 *flags);

    // Hub entries.
    void store_hub_measurements();
    void store_hub_channel(int channel, const QString &text, int slot);
    void store_hub_flags();

    // Ring writes (GUI thread).
    void write_block(int block, int slot, double value);
    void write_polar(int x_block, int slot);
    void advance_ring_write_index();

    // Applies `update` to a copy of `record` and publishes the copy under the status lock.
    // The decoders are the only writers, so the copy is taken without the lock.
    template <typename Record, typename Update>
    void update_status(Record &record, Update update)
    {
        Record next = record;
        update(next);
        QMutexLocker lock(&status_mutex);
        record = next;
    }

    std::unique_ptr<store_area> store;
    mutable QMutex status_mutex;

    std::atomic<int> write_index{0};
    std::atomic<int> read_index{0};
    std::atomic<bool> reset_requested{false};
    std::atomic<quint64> reset_generation{0};

    quint8 last_sequence_byte = 0;
    int converter_record_length = store_layout::adc_array_samples;
    std::array<quint8, store_layout::frame_decoder_count> previous_sequence_bytes{};
    chunk_stream_buffer frame_accumulator;
    std::vector<double> collected_values;
};

// The store of the running program; set by the main window.
extern lock_in_data_packet_manager *lock_in_data_packet_manager_instance;

// GUI thread: reset_ring_buffers() of the program's store, if there is one. A function window
// whose sampling rate or block length has just changed drops so the blocks recorded before the
// change, waiting in the store or on their way to it, which it would draw on the new axis; the
// same setting again drops nothing, so it is called only where the setting changed.
void reset_program_data_store();
// The same for the QK6160's acquisition, which records `converter_record_length` samples per
// array from now on: the converter blocks decoded after it are read no further
// (set_converter_record_length).
void reset_program_data_store(int converter_record_length);

// GUI thread: a function window's sampling setting (rate or block length) `held` becomes `taken`;
// a change drops the blocks recorded before it (reset_program_data_store()). True when it changed.
template <typename Setting>
bool take_sampling_setting(Setting &held, Setting taken)
{
    if (held == taken)
        return false;
    held = taken;
    reset_program_data_store();
    return true;
}

#endif
