#pragma once

// How the fuzz targets read their input: the targets take it apart this way, and the seed
// corpus writer puts well-formed inputs together the same way.

#include <QByteArray>

#include <initializer_list>

namespace frame_decoder_input
{

// Byte 0 picks the decoder: the frame decoders in frame_kind order, the text decoders in
// reply_kind order, then the bias table text and a ring reset. Byte 1 is the frame block's
// shape; the rest is the data.
constexpr int frame_selectors = 6;
constexpr int first_text_selector = frame_selectors;
constexpr int bias_selector = first_text_selector + 4;
constexpr int reset_selector = bias_selector + 1;
constexpr int selector_count = reset_selector + 1;

// Shapes of a frame block (shape % 3): the data as it is, a well-formed frame patched by the
// data, the data tiled to whole frames.
constexpr quint8 raw_shape = 0;
constexpr quint8 patched_shape = 1;

inline QByteArray input(int selector, quint8 shape, const QByteArray &data)
{
    return QByteArray(1, char(selector)) + char(shape) + data;
}

} // namespace frame_decoder_input

namespace function_decoder_input
{

// Byte 0 picks the decoder, byte 1 the model, bytes 2..4 the sample count and the shape
// (an even shape hands the data on as it is, an odd one builds a well-formed input from it).
enum selector : quint8 { scope, spectrum, adc, hub, qk6151_chunks, pid, sweeper, reset, selector_count };
constexpr int header_size = 5;

constexpr quint8 raw_shape = 0;
constexpr quint8 built_shape = 1;

inline int sample_count(quint8 high, quint8 low, quint8 shape)
{
    return (high << 8 | low) + (shape & 0x80 ? 0x8000 : 0) - (shape & 0x40 ? 0x10000 : 0);
}

// count: 0 .. 65535 (shape's two high bits left clear).
inline QByteArray input(selector decoder, quint8 model, quint16 count, quint8 shape, const QByteArray &data)
{
    QByteArray bytes;
    for (int b : {int(decoder), int(model), count >> 8, count & 0xFF, shape & 0x3F})
        bytes += char(b);
    return bytes + data;
}

} // namespace function_decoder_input

namespace stream_input
{

// Byte 0 is the length less one of the pieces the rest is fed in.
inline QByteArray input(int piece_length, const QByteArray &data)
{
    return QByteArray(1, char(piece_length - 1)) + data;
}

} // namespace stream_input
