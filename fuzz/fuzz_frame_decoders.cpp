// Feeds arbitrary input to every frame decoder and text reply decoder of the data store.
// Input: byte 0 picks the decoder, byte 1 the shape of a frame block, the rest is the data.
// Frame decoders get the raw data, a well-formed frame patched by the data, or the data tiled
// to one or more whole frames with a tail; text decoders get the data as text.

#include "frame_builder.h"
#include "fuzz_data_store.h"
#include "fuzz_input_layout.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using namespace frame_decoder_input;

using frame_slot = void (lock_in_data_packet_manager::*)(const QByteArray &);
using text_slot = void (lock_in_data_packet_manager::*)(const QString &);

struct frame_target
{
    frame_kind kind;
    frame_slot decode;
};

const frame_target frame_targets[frame_selectors] = {
    {frame_kind::qk6151_serial, &lock_in_data_packet_manager::usb_packet_analysis_60m},
    {frame_kind::qk6151_tcp, &lock_in_data_packet_manager::ethernet_packet_analysis_60m},
    {frame_kind::qk5140d_serial, &lock_in_data_packet_manager::usb_packet_analysis_qk5140d},
    {frame_kind::pxie_tcp, &lock_in_data_packet_manager::ethernet_packet_analysis_pxie},
    {frame_kind::qk6160, &lock_in_data_packet_manager::qk6160_data_packet_analysis},
    {frame_kind::qk6120, &lock_in_data_packet_manager::qk6120_data_packet_analysis},
};

const text_slot text_targets[reset_selector - first_text_selector] = {
    &lock_in_data_packet_manager::usart_buffer_analysis_qk5140,
    &lock_in_data_packet_manager::usart_buffer_analysis_qk5230,
    &lock_in_data_packet_manager::usart_buffer_analysis_qk7210,
    &lock_in_data_packet_manager::usart_buffer_analysis_pxie,
    &lock_in_data_packet_manager::bias_analysis_60m,
};

const QByteArray &well_formed_frame(int target)
{
    static QByteArray frames[frame_selectors];
    if (frames[target].isEmpty()) {
        frame_builder builder(frame_targets[target].kind);
        builder.fill_status_pattern();
        frames[target] = builder.frame();
    }
    return frames[target];
}

QByteArray frame_block(int target, quint8 shape, const QByteArray &data)
{
    const QByteArray &frame = well_formed_frame(target);
    const int frames = 1 + (shape >> 2) % 3;
    const int tail = (shape >> 4) * 97;
    switch (shape % 3) {
    case raw_shape:
        return data;
    case patched_shape: {
        // Sequence bytes follow the data, so that most blocks are not repeats; then
        // (offset high, offset low, byte) triples patch the frames.
        QByteArray block = frame.repeated(frames);
        const int sequence_offset = layout_of(frame_targets[target].kind).sequence_offset;
        for (int k = 0; k < frames; ++k)
            block[k * frame.size() + sequence_offset] = char(qHash(data) + uint(k));
        for (int i = 0; i + 2 < data.size(); i += 3) {
            const int offset = ((quint8(data[i]) << 8) | quint8(data[i + 1])) * frames % block.size();
            block[offset] = data[i + 2];
        }
        return block + QByteArray(tail, '\0');
    }
    default: {
        if (data.isEmpty())
            return QByteArray();
        QByteArray block = data.repeated(frames * frame.size() / data.size() + 1);
        block.truncate(frames * frame.size() + tail);
        return block;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 1 << 20)
        return 0;
    const int selector = data[0] % selector_count;
    const quint8 shape = data[1];
    const QByteArray payload(reinterpret_cast<const char *>(data + 2), int(size - 2));
    lock_in_data_packet_manager &s = fuzzed_store();

    if (selector < frame_selectors) {
        (s.*frame_targets[selector].decode)(frame_block(selector, shape, payload));
    } else if (selector < reset_selector) {
        (s.*text_targets[selector - first_text_selector])(QString::fromUtf8(payload));
    } else {
        s.reset_ring_buffers();
        s.perform_requested_ring_reset();
    }
    return 0;
}
