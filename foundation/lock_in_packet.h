#ifndef LOCK_IN_PACKET_H
#define LOCK_IN_PACKET_H

#include "lock_in_packet_data_conversion.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One chunk of a chunked stream: hexadecimal length header, CR LF, payload, CR LF.
struct chunk_record
{
    qint32 length = 0;
    QString head;
    QByteArray payload;
    QString tail;
};

// One complete stream: its chunks in arrival order and the "0\r\n\r\n" terminator.
struct chunk_stream
{
    QList<chunk_record> chunks;
    QString terminator;
};

struct mtrl_packet
{
    QString text;
    qint32 code = 0;
    qint32 stream_number = 0;
};

struct function_packet
{
    QString name;
    qint32 code = 0;
    QString text;
};

// A caller's chunk-stream bytes not yet cut into streams, with how far they have been searched
// for a stream's end: bytes fed in small pieces are searched once, not again with every piece.
class chunk_stream_buffer
{
public:
    void append(const QByteArray &bytes) { pending.append(bytes); }
    void clear()
    {
        pending.clear();
        searched = 0;
    }
    const QByteArray &bytes() const { return pending; }
    bool isEmpty() const { return pending.isEmpty(); }
    int size() const { return pending.size(); }

private:
    friend class lock_in_chunk_packet;
    QByteArray pending;
    int searched = 0;   // leading bytes in which no stream terminator begins
};

// Cuts a byte stream into chunk streams.
class lock_in_chunk_packet : private lock_in_packet_data_conversion
{
public:
    // Longest tail kept without a terminator; a longer one cannot be a stream and is dropped.
    static constexpr int max_pending_bytes = 4 * 1024 * 1024;

protected:
    // Searches the whole buffer.
    void split_chunk_streams(QByteArray &buffer);
    // Searches only what was not searched before.
    void split_chunk_streams(chunk_stream_buffer &buffer);
    bool parse_chunk_stream(const QByteArray &piece, chunk_stream &stream) const;
    bool parse_chunk(const QByteArray &chunk_text, chunk_record &record) const;
    bool check_chunk_lengths(const chunk_stream &stream) const;
    chunk_stream take_chunk_stream();
    bool is_stream_list_empty() const;

    using lock_in_packet_data_conversion::array_to_double;
    using lock_in_packet_data_conversion::bytes_to_double;
    using lock_in_packet_data_conversion::bytes_to_float;
    using lock_in_packet_data_conversion::bytes_to_int16;
    using lock_in_packet_data_conversion::bytes_to_int32;
    using lock_in_packet_data_conversion::compute_magnitude;
    using lock_in_packet_data_conversion::compute_phase_degrees;
    using lock_in_packet_data_conversion::convert_14bit_sample;
    using lock_in_packet_data_conversion::convert_24bit_sample;
    using lock_in_packet_data_conversion::convert_adc_range_values;
    using lock_in_packet_data_conversion::is_value_out_of_range;
    using lock_in_packet_data_conversion::scale_int16_value;
    using lock_in_packet_data_conversion::scale_int32_value;

private:
    void cut_streams(QByteArray &buffer, int &searched);

    QList<chunk_stream> streams;
};

// Files complete streams into the MTRL, function and PLL queues.
class lock_in_function_packet : private lock_in_chunk_packet
{
public:
    // Process-wide; advanced once per filed MTRL stream, never reset.
    static qint32 mtrl_stream_counter;

protected:
    lock_in_function_packet();

    void append_function_packet(const chunk_record &chunk1, const chunk_record &chunk2, const chunk_record &chunk3);
    void append_pll_packet(const chunk_record &chunk1, const chunk_record &chunk2, const chunk_record &chunk3);
    void append_mtrl_packets(chunk_stream stream);
    void clear_packet_queues();

    using lock_in_chunk_packet::array_to_double;
    using lock_in_chunk_packet::bytes_to_double;
    using lock_in_chunk_packet::bytes_to_float;
    using lock_in_chunk_packet::bytes_to_int16;
    using lock_in_chunk_packet::bytes_to_int32;
    using lock_in_chunk_packet::compute_magnitude;
    using lock_in_chunk_packet::compute_phase_degrees;
    using lock_in_chunk_packet::convert_14bit_sample;
    using lock_in_chunk_packet::convert_24bit_sample;
    using lock_in_chunk_packet::convert_adc_range_values;
    using lock_in_chunk_packet::is_stream_list_empty;
    using lock_in_chunk_packet::is_value_out_of_range;
    using lock_in_chunk_packet::scale_int16_value;
    using lock_in_chunk_packet::scale_int32_value;
    using lock_in_chunk_packet::split_chunk_streams;
    using lock_in_chunk_packet::take_chunk_stream;

    QList<mtrl_packet> mtrl_queue;
    QList<function_packet> function_queue;
    QList<function_packet> pll_queue;
};

// Routes complete streams by name and hands out the queued entries. A take is allowed only
// after the matching empty test answered false.
class lock_in_packet : private lock_in_function_packet
{
public:
    // Cuts every complete stream off the front of `buffer` and files it; the unconsumed
    // tail stays in `buffer` for the next call.
    void function_packet_stream_analysis(QByteArray &buffer);
    // The same for a buffer the caller keeps between calls: bytes already searched are not
    // searched again, so feeding a stream in pieces costs what feeding it whole does.
    void function_packet_stream_analysis(chunk_stream_buffer &buffer);

    mtrl_packet take_mtrl_packet();
    bool is_mtrl_queue_empty() const;
    function_packet take_function_packet();
    bool is_function_queue_empty() const;
    function_packet take_pll_packet();
    bool is_pll_queue_empty() const;

protected:
    using lock_in_function_packet::array_to_double;
    using lock_in_function_packet::bytes_to_double;
    using lock_in_function_packet::bytes_to_float;
    using lock_in_function_packet::bytes_to_int16;
    using lock_in_function_packet::bytes_to_int32;
    using lock_in_function_packet::compute_magnitude;
    using lock_in_function_packet::compute_phase_degrees;
    using lock_in_function_packet::convert_14bit_sample;
    using lock_in_function_packet::convert_24bit_sample;
    using lock_in_function_packet::convert_adc_range_values;
    using lock_in_function_packet::is_value_out_of_range;
    using lock_in_function_packet::mtrl_stream_counter;
    using lock_in_function_packet::scale_int16_value;
    using lock_in_function_packet::scale_int32_value;

private:
    void route_streams();

    chunk_stream current_stream;
};

#endif
