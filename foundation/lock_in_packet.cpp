/*
 * Cuts incoming bytes into complete chunked streams, each ending in "0\r\n\r\n", and parses each
 * stream into chunk records. It then files every stream into a queue according to the payload of
 * its second chunk. lock_in_chunk_packet cuts and parses, lock_in_function_packet turns chunks
 * into MTRL, function or PLL entries, and lock_in_packet routes streams and hands entries out. A
 * caller feeds bytes through function_packet_stream_analysis and then drains each queue, testing
 * whether it is empty before each take. The MTRL stream counter is static, so every instance in
 * the process shares it.
 */
#include "lock_in_packet.h"

#include "data_stream_log.h"

#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const QByteArray crlf("\r\n");
// A stream ends with a zero-length chunk followed by an empty line. These 5 bytes also decide how
// much of an already searched tail must be searched again.
const QByteArray stream_terminator("0\r\n\r\n");
// Chunk texts under 9 bytes are rejected. "4\r\nMTRL\r\n" is exactly 9 bytes (1 + 2 + 4 + 2).
constexpr int min_chunk_text = 9;

// Reads as UTF-8 the bytes before the first zero byte, or the whole payload when it has no zero
// byte.
QString utf8_up_to_zero(const QByteArray &payload)
{
    return QString::fromUtf8(payload.constData(), int(qstrnlen(payload.constData(), uint(payload.size()))));
}

// Returns the first payload byte as a signed value from -128 to 127, or 0 for an empty payload.
qint32 signed_first_byte(const QByteArray &payload)
{
    return payload.isEmpty() ? 0 : qint32(qint8(payload.at(0)));
}

// Takes the name from the first chunk, the code from the first byte of the second and the text
// from the third. The router passes a stream's chunks 1, 2 and 3.
function_packet make_function_packet(const chunk_record &chunk1, const chunk_record &chunk2, const chunk_record &chunk3)
{
    function_packet packet;
    packet.name = utf8_up_to_zero(chunk1.payload);
    packet.code = signed_first_byte(chunk2.payload);
    packet.text = utf8_up_to_zero(chunk3.payload);
    return packet;
}

} // namespace

qint32 lock_in_function_packet::mtrl_stream_counter = 0;

// A plain QByteArray keeps no search position, so each call searches it from the start.
void lock_in_chunk_packet::split_chunk_streams(QByteArray &buffer)
{
    int searched = 0;
    cut_streams(buffer, searched);
}

void lock_in_chunk_packet::split_chunk_streams(chunk_stream_buffer &buffer)
{
    cut_streams(buffer.pending, buffer.searched);
}

// The search for the next terminator resumes where the last one stopped; a terminator may have
// begun in the last bytes searched, so those are searched again.
void lock_in_chunk_packet::cut_streams(QByteArray &buffer, int &searched)
{
    int start = 0;
    int from = qBound(0, searched, buffer.size());
    for (;;) {
        const int end = buffer.indexOf(stream_terminator, from);
        if (end < 0)
            break;
        const int stop = end + stream_terminator.size();
        chunk_stream stream;
        // Each piece runs from the end of the previous stream through this terminator. A piece
        // that fails to parse is logged and dropped, and cutting goes on after it.
        if (parse_chunk_stream(buffer.mid(start, stop - start), stream))
            streams.append(stream);
        else
            qCDebug(data_stream_log) << "error";
        start = stop;
        from = stop;
    }
    // Example: 100 bytes with no terminator and start 0 give 96. The next call then searches the
    // last 4 bytes again, where a terminator split across two calls could begin.
    const int searched_end = std::max(start, buffer.size() - (stream_terminator.size() - 1));
    buffer.remove(0, start);
    // The tail left keeps no more memory than it needs.
    if (buffer.capacity() > 2 * buffer.size())
        buffer.squeeze();
    // Makes the position relative to the buffer after its front was removed.
    searched = searched_end - start;
    // A tail over the limit is dropped whole, and searching restarts from zero.
    if (buffer.size() > max_pending_bytes) {
        qCDebug(data_stream_log) << "error";
        buffer.clear();
        searched = 0;
    }
}

bool lock_in_chunk_packet::parse_chunk_stream(const QByteArray &piece, chunk_stream &stream) const
{
    stream.chunks.clear();
    stream.terminator = QString::fromLatin1(stream_terminator);
    int offset = 0;
    for (;;) {
        // Each chunk spans from offset through the second CR LF after it, that is, its header line
        // and then its payload line.
        const int first = piece.indexOf(crlf, offset);
        if (first < 0)
            return false;
        const int second = piece.indexOf(crlf, first + 2);
        if (second < 0)
            return false;
        const int chunk_end = second + 2;
        chunk_record record;
        if (!parse_chunk(piece.mid(offset, chunk_end - offset), record))
            return false;
        stream.chunks.append(record);
        // Runs after every chunk, so the stream fails at the first chunk whose length does not
        // match its payload.
        if (!check_chunk_lengths(stream))
            return false;
        offset = chunk_end;
        const int rest = piece.size() - offset;
        // The stream is complete when nothing is left or only the 5 terminator bytes remain. A
        // piece that runs out of CR LF pairs first fails.
        if (rest == 0 || (rest == stream_terminator.size() && piece.endsWith(stream_terminator)))
            return true;
    }
}

bool lock_in_chunk_packet::parse_chunk(const QByteArray &chunk_text, chunk_record &record) const
{
    record.payload.clear();
    if (chunk_text.size() < min_chunk_text)
        return false;

    // Copies up to 10 header bytes, zero-terminated by the 11th. strtoll reads hex digits and
    // stops at the first CR, so "1A\r\n" gives 26.
    char header[11] = {};
    std::memcpy(header, chunk_text.constData(), size_t(qMin(10, chunk_text.size())));
    const long long length = std::strtoll(header, nullptr, 16);

    // The body starts after the first CR LF. The declared length plus the trailing CR LF must fill
    // the rest exactly: "4\r\nMTRL\r\n" leaves 6 bytes, 4 + 2.
    const int body = chunk_text.indexOf(crlf) + 2;
    const qint64 remaining = chunk_text.size() - body;
    if (length < 0 || length + 2 != remaining)
        return false;

    record.length = qint32(length);
    record.head = QString::fromLatin1(crlf);
    record.payload = chunk_text.mid(body, int(length));
    record.tail = QString::fromLatin1(crlf);
    return true;
}

bool lock_in_chunk_packet::check_chunk_lengths(const chunk_stream &stream) const
{
    // Compares only the low 16 bits of each declared length and payload size.
    for (const chunk_record &chunk : stream.chunks) {
        if (quint16(chunk.length) != quint16(chunk.payload.size()))
            return false;
    }
    return true;
}

chunk_stream lock_in_chunk_packet::take_chunk_stream()
{
    return streams.takeFirst();
}

bool lock_in_chunk_packet::is_stream_list_empty() const
{
    return streams.isEmpty();
}

lock_in_function_packet::lock_in_function_packet()
{
    clear_packet_queues();
}

void lock_in_function_packet::append_function_packet(const chunk_record &chunk1, const chunk_record &chunk2,
                                                     const chunk_record &chunk3)
{
    function_queue.append(make_function_packet(chunk1, chunk2, chunk3));
}

void lock_in_function_packet::append_pll_packet(const chunk_record &chunk1, const chunk_record &chunk2,
                                                const chunk_record &chunk3)
{
    pll_queue.append(make_function_packet(chunk1, chunk2, chunk3));
}

void lock_in_function_packet::append_mtrl_packets(chunk_stream stream)
{
    // Drops the first two chunks, the leading one and the name. The rest alternate a code chunk
    // and a text chunk, and an unpaired last chunk is ignored.
    stream.chunks.erase(stream.chunks.begin(), stream.chunks.begin() + qMin(2, stream.chunks.size()));
    const int pairs = stream.chunks.size() / 2;
    for (int i = 0; i < pairs; ++i) {
        mtrl_packet packet;
        packet.code = signed_first_byte(stream.chunks.at(2 * i).payload);
        packet.text = utf8_up_to_zero(stream.chunks.at(2 * i + 1).payload);
        // Every packet of one stream gets the same number. The counter advances even when a stream
        // yields no pairs.
        packet.stream_number = mtrl_stream_counter;
        mtrl_queue.append(packet);
    }
    // Wraps instead of overflowing after 2^31 streams.
    mtrl_stream_counter = qint32(quint32(mtrl_stream_counter) + 1u);
}

void lock_in_function_packet::clear_packet_queues()
{
    mtrl_queue.clear();
    function_queue.clear();
}

void lock_in_packet::function_packet_stream_analysis(QByteArray &buffer)
{
    split_chunk_streams(buffer);
    route_streams();
}

void lock_in_packet::function_packet_stream_analysis(chunk_stream_buffer &buffer)
{
    split_chunk_streams(buffer);
    route_streams();
}

void lock_in_packet::route_streams()
{
    while (!is_stream_list_empty()) {
        // The stream is stored in a member, and the chunks reference below points into it.
        current_stream = take_chunk_stream();
        const QList<chunk_record> &chunks = current_stream.chunks;
        if (chunks.size() < 2) {
            qCDebug(data_stream_log) << "error";
            continue;
        }
        // The second chunk's payload names the stream, and chunk 0 is not read here. For function
        // and PLL streams, chunks after the fourth are ignored.
        const QByteArray &name = chunks.at(1).payload;
        if (name == "MTRL") {
            append_mtrl_packets(current_stream);
            continue;
        }
        if (chunks.size() < 4) {
            qCDebug(data_stream_log) << "error";
            continue;
        }
        // *PLL and OVLD go to the PLL queue, and every other name goes to the function queue.
        if (name == "*PLL" || name == "OVLD")
            append_pll_packet(chunks.at(1), chunks.at(2), chunks.at(3));
        else
            append_function_packet(chunks.at(1), chunks.at(2), chunks.at(3));
    }
}

mtrl_packet lock_in_packet::take_mtrl_packet()
{
    return mtrl_queue.takeFirst();
}

bool lock_in_packet::is_mtrl_queue_empty() const
{
    return mtrl_queue.isEmpty();
}

function_packet lock_in_packet::take_function_packet()
{
    return function_queue.takeFirst();
}

bool lock_in_packet::is_function_queue_empty() const
{
    return function_queue.isEmpty();
}

function_packet lock_in_packet::take_pll_packet()
{
    return pll_queue.takeFirst();
}

bool lock_in_packet::is_pll_queue_empty() const
{
    return pll_queue.isEmpty();
}
