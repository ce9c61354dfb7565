// Feeds arbitrary input to the data store's function buffer decoders: oscilloscope and spectrum
// sample blocks, QK6160 converter packets, hub and QK6151 chunk streams, PID and sweeper replies.
// Input: byte 0 picks the decoder, bytes 1..4 its parameters (model, sample count, shape), the
// rest is the data. Each decoder gets the raw data or a well-formed input built from it.

#include "function_frames.h"
#include "fuzz_data_store.h"
#include "fuzz_input_layout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

using namespace function_decoder_input;

struct fuzz_input
{
    quint8 selector;
    quint8 model;
    int count;
    quint8 shape;
    QByteArray data;
};

// A sample block of `count` codes taken from the data, or the data itself.
QByteArray sample_block_input(const fuzz_input &in)
{
    if (in.shape % 2 == 0 || in.count < 0 || in.count > 70000)
        return in.data;
    QVector<quint32> codes(in.count);
    for (int i = 0; i < in.count && !in.data.isEmpty(); ++i)
        codes[i] = quint32(quint8(in.data[i % in.data.size()])) * 0x10101u;
    const int model = sample_word_bytes(in.model) != 0 ? in.model : 5 + in.model % 6;
    QByteArray block = sample_block(model, codes, 1.0 + in.shape, in.shape & 0x80 ? 0.0 : 0.5, quint8(in.count));
    // Shape bits 1..3 cut bytes off the end.
    block.chop(qMin(block.size(), (in.shape >> 1) & 7));
    return block;
}

QByteArray adc_input(const fuzz_input &in)
{
    if (in.shape % 2 == 0 || in.data.isEmpty())
        return in.data;
    QByteArray packet = in.data.repeated(adc_packet_builder::packet_size / in.data.size() + 1);
    packet.truncate(adc_packet_builder::packet_size);
    return packet;
}

// Streams built from the data: pieces split at 0xFE are entry texts; the model byte and the
// shape give codes and names.
QByteArray hub_input(const fuzz_input &in)
{
    if (in.shape % 2 == 0)
        return in.data;
    const QList<QByteArray> pieces = in.data.split('\xFE');
    QVector<hub_measurement> entries;
    QByteArray streams;
    static const QByteArray names[] = {"*PLL", "OVLD", "FREQ", "MTRL"};
    for (int i = 0; i < pieces.size(); ++i) {
        const qint8 code = qint8(in.model + i * (in.shape >> 4));
        if ((in.shape >> (1 + i % 3)) & 1)
            entries.append({code, pieces[i]});
        else
            streams += hub_named_stream(names[i % 4], code, pieces[i]);
    }
    QByteArray packet = hub_measurement_stream(entries) + streams;
    packet.chop(in.count % 8 == 0 ? in.count % 64 : 0);
    return packet;
}

// Numbers from the data joined with ",", some fields garbled; or the data as text.
QString reply_input(const fuzz_input &in)
{
    if (in.shape % 2 == 0)
        return QString::fromUtf8(in.data);
    static const char *garbage[] = {"nan", "inf", "-", "", "1e999", "0x10", " 7", "65536"};
    QStringList fields;
    for (int i = 0; i < in.count % 32 && !in.data.isEmpty(); ++i) {
        const quint8 b = quint8(in.data[i % in.data.size()]);
        fields.append(b >= 0xF8 ? QString(garbage[b - 0xF8]) : QString::number(qint8(b) / 7.0, 'g', 17));
    }
    return fields.join(QLatin1Char(','));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < size_t(header_size) || size > 1 << 20)
        return 0;
    fuzz_input in;
    in.selector = data[0] % selector_count;
    in.model = data[1];
    in.count = sample_count(data[2], data[3], data[4]);
    in.shape = data[4];
    in.data = QByteArray(reinterpret_cast<const char *>(data + header_size), int(size - header_size));
    lock_in_data_packet_manager &s = fuzzed_store();

    switch (in.selector) {
    case scope:
        s.oscilloscope_data_packet_analysis(sample_block_input(in), in.count, in.model);
        break;
    case spectrum:
        s.fft_data_packet_analysis(sample_block_input(in), in.count, in.model);
        break;
    case adc:
        s.adc_data_packet_qk6160_analysis(adc_input(in));
        break;
    case hub:
        s.chunk_packet_analysis_pxie(hub_input(in));
        break;
    case qk6151_chunks:
        s.qk6151_new_data_packet_analysis(hub_input(in));
        break;
    case pid:
        s.pid_buffer_analysis(reply_input(in), connect_instrument_type(in.model % 20));
        break;
    case sweeper:
        s.sweeper_buffer_analysis(reply_input(in), connect_instrument_type(in.model % 20));
        break;
    default:
        s.reset_ring_buffers();
        s.perform_requested_ring_reset();
        break;
    }
    return 0;
}
