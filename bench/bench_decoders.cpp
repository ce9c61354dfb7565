// Decode throughput of the data store per model: frames (or replies) per second and MB/s.
// The fastest model delivers a frame about every 30 ms, so a frame should decode in well
// under 300 µs.

#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"

#include <benchmark/benchmark.h>

#include <QVector>

#include <memory>

namespace {

using frame_slot = void (lock_in_data_packet_manager::*)(const QByteArray &);
using text_slot = void (lock_in_data_packet_manager::*)(const QString &);

// 256 frames with the sequence bytes 1, 2, ..., 255, 0: decoded in turn, none is a repeat.
QVector<QByteArray> frame_series(frame_kind kind)
{
    frame_builder builder(kind);
    builder.fill_status_pattern();
    QVector<QByteArray> frames;
    for (int i = 0; i < 256; ++i) {
        // The quint8 cast wraps i + 1 = 256 to 0 on the last pass, so the sequence bytes run 1 to
        // 255 and then 0.
        builder.set_sequence_byte(quint8(i + 1));
        frames.append(builder.frame());
    }
    return frames;
}

void decode_frames(benchmark::State &state, frame_kind kind, frame_slot slot)
{
    const QVector<QByteArray> frames = frame_series(kind);
    // Each run gets a fresh store, so ring and sequence state never carry over from an earlier
    // case.
    auto store = std::make_unique<lock_in_data_packet_manager>();
    int next = 0;
    for (auto _ : state) {
        (store.get()->*slot)(frames[next]);
        // Masking with 255 cycles through the 256 frames: after frames[255] (byte 0) comes
        // frames[0] (byte 1), so no frame follows one with its own byte, even across the wrap.
        next = (next + 1) & 255;
    }
    // Reading the ring write index after the loop keeps the decoding work observable, so it is not
    // optimized away.
    benchmark::DoNotOptimize(store->ring_write_index());
    state.SetItemsProcessed(state.iterations());
    // Bytes are counted at the first frame's size for every iteration.
    state.SetBytesProcessed(state.iterations() * frames[0].size());
}

void decode_replies(benchmark::State &state, reply_kind kind, text_slot slot)
{
    // One reply text is built once and decoded again on each iteration.
    const QString reply = reply_builder(kind).text();
    auto store = std::make_unique<lock_in_data_packet_manager>();
    for (auto _ : state)
        (store.get()->*slot)(reply);
    benchmark::DoNotOptimize(store->ring_write_index());
    state.SetItemsProcessed(state.iterations());
    // Throughput counts the reply's UTF-8 length, not its character count.
    state.SetBytesProcessed(state.iterations() * reply.toUtf8().size());
}

} // namespace

// Each capture registers a case named after its second argument and binds the frame kind and
// decoder slot to the case body.
BENCHMARK_CAPTURE(decode_frames, qk6151_serial, frame_kind::qk6151_serial,
                  &lock_in_data_packet_manager::usb_packet_analysis_60m);
BENCHMARK_CAPTURE(decode_frames, qk6151_tcp, frame_kind::qk6151_tcp,
                  &lock_in_data_packet_manager::ethernet_packet_analysis_60m);
BENCHMARK_CAPTURE(decode_frames, qk5140d_serial, frame_kind::qk5140d_serial,
                  &lock_in_data_packet_manager::usb_packet_analysis_qk5140d);
BENCHMARK_CAPTURE(decode_frames, pxie_tcp, frame_kind::pxie_tcp,
                  &lock_in_data_packet_manager::ethernet_packet_analysis_pxie);
BENCHMARK_CAPTURE(decode_frames, qk6160, frame_kind::qk6160,
                  &lock_in_data_packet_manager::qk6160_data_packet_analysis);
BENCHMARK_CAPTURE(decode_frames, qk6120, frame_kind::qk6120,
                  &lock_in_data_packet_manager::qk6120_data_packet_analysis);

// Text replies go through decode_replies, whose slots take a QString instead of raw bytes.
BENCHMARK_CAPTURE(decode_replies, qk5140, reply_kind::qk5140, &lock_in_data_packet_manager::usart_buffer_analysis_qk5140);
BENCHMARK_CAPTURE(decode_replies, qk5230, reply_kind::qk5230, &lock_in_data_packet_manager::usart_buffer_analysis_qk5230);
BENCHMARK_CAPTURE(decode_replies, qk7210, reply_kind::qk7210, &lock_in_data_packet_manager::usart_buffer_analysis_qk7210);
BENCHMARK_CAPTURE(decode_replies, pxie_serial, reply_kind::pxie_serial,
                  &lock_in_data_packet_manager::usart_buffer_analysis_pxie);

// Supplies main, which runs every registered case.
BENCHMARK_MAIN();
