// Writes the fuzz targets' seed corpus: well-formed frames, replies, sample blocks, converter
// packets and chunk streams of every model the decoders know, made by the simulated
// instrument's builders and put into each target's input layout. One file per input, in one
// folder per target:
//   seed_corpus_writer OUT   writes OUT/fuzz_frame_decoders/..., OUT/fuzz_function_decoders/...,
//                            OUT/fuzz_stream_analysis/...

#include "frame_builder.h"
#include "function_frames.h"
#include "fuzz_input_layout.h"
#include "sim_data_service.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QVector>

#include <cstdio>

namespace {

// One target's folder, made with its parents on construction; add writes one file per input and
// only records a failed write in failed, so the writer goes on with the other seeds and main
// reports the failure at the end.
class corpus_folder
{
public:
    corpus_folder(const QString &root, const QString &target) : path(root + QLatin1Char('/') + target)
    {
        QDir().mkpath(path);
    }

    void add(const QString &name, const QByteArray &input)
    {
        QFile file(path + QLatin1Char('/') + name);
        // A short write fails as well as a failed open; opening WriteOnly replaces a file of the
        // same name left by an earlier run.
        if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size()) {
            std::fprintf(stderr, "seed_corpus_writer: cannot write %s\n", qPrintable(file.fileName()));
            failed = true;
        }
    }

    bool failed = false;

private:
    QString path;
};

// Frames of one kind differ only in the sequence byte, so the frames of a multi-frame seed are not
// repeats of each other.
QByteArray frame_of(frame_kind kind, quint8 sequence)
{
    frame_builder builder(kind);
    builder.fill_status_pattern();
    builder.set_sequence_byte(sequence);
    return builder.frame();
}

// The hub's answer to "MTRL?" with pending commands: its measurement stream, lock and overload
// flags and a configuration answer.
QByteArray hub_answer()
{
    return sim_data_service::hub_mtrl_stream() + hub_named_stream("*PLL", 1, "1") + hub_named_stream("OVLD", 2, "0")
        + hub_named_stream("FREQ", 1, "1000.5\r");
}

bool write_frame_decoder_seeds(const QString &root)
{
    using namespace frame_decoder_input;
    corpus_folder folder(root, QStringLiteral("fuzz_frame_decoders"));
    const QVector<frame_kind> kinds = all_frame_kinds();
    // Selector k is the k-th kind of all_frame_kinds, capped at frame_selectors so no seed picks a
    // text decoder by mistake. The patched seed's triple (0x00, 0x10, 0x7f) with shape 1 gives
    // frames = 1 + (1 >> 2) % 3 = 1, so byte 16 of the frame becomes 0x7f.
    for (int selector = 0; selector < kinds.size() && selector < frame_selectors; ++selector) {
        const frame_kind kind = kinds.at(selector);
        // Blanks in the layout name become dashes so file names hold none.
        const QString name = QString(layout_of(kind).name).replace(QLatin1Char(' '), QLatin1Char('-'));
        folder.add(name + QStringLiteral("-frame"), input(selector, raw_shape, frame_of(kind, 1)));
        folder.add(name + QStringLiteral("-frames"),
                   input(selector, raw_shape, frame_of(kind, 2) + frame_of(kind, 3) + frame_of(kind, 5)));
        // The target's own well-formed frame, one byte patched.
        folder.add(name + QStringLiteral("-patched"), input(selector, patched_shape, QByteArray("\x00\x10\x7f", 3)));
    }
    // Reply seeds take selectors from first_text_selector on, in all_reply_kinds order: reply-0,
    // reply-1 and so on.
    const QVector<reply_kind> replies = all_reply_kinds();
    for (int k = 0; k < replies.size(); ++k)
        folder.add(QStringLiteral("reply-%1").arg(k),
                   input(first_text_selector + k, raw_shape, reply_builder(replies.at(k)).text().toUtf8()));
    QVector<uint> entries;
    for (int i = 0; i < sim_data_service::bias_table_entries; ++i)
        entries.append(sim_data_service::bias_entry(i));
    // The bias table is built from every entry of the simulated service and sent as text.
    folder.add(QStringLiteral("bias-table"), input(bias_selector, raw_shape, bias_table_text(entries).toUtf8()));
    // The reset seed needs no data: its selector alone makes the target reset the rings.
    folder.add(QStringLiteral("reset"), input(reset_selector, raw_shape, QByteArray()));
    return !folder.failed;
}

bool write_function_decoder_seeds(const QString &root)
{
    using namespace function_decoder_input;
    corpus_folder folder(root, QStringLiteral("fuzz_function_decoders"));
    constexpr int samples = 64;
    // Only models with a sample word width get scope and spectrum seeds, and only models with a
    // non-empty reply layout get PID or sweeper seeds.
    for (int model = 0; model < 20; ++model) {
        if (sample_word_bytes(model) != 0) {
            QVector<quint32> codes(samples);
            for (int i = 0; i < samples; ++i)
                codes[i] = quint32(i * 97);
            const QByteArray block = sample_block(model, codes, 2.0, 0.5, quint8(model));
            // Raw shape 0 is even, so the target passes the block on unchanged with the header's
            // count of 64.
            folder.add(QStringLiteral("scope-%1").arg(model), input(scope, quint8(model), samples, raw_shape, block));
            folder.add(QStringLiteral("spectrum-%1").arg(model),
                       input(spectrum, quint8(model), samples, raw_shape, block));
        }
        for (const function_reply_kind kind : {function_reply_kind::pid, function_reply_kind::sweeper}) {
            const int fields = function_reply_layout(kind, model).size();
            if (fields == 0)
                continue;
            QVector<double> values(fields);
            // Field 0 reads 0.001, field 1 0.002, field 2 0.003, field 3 1.0, and so on every four
            // fields.
            for (int f = 0; f < fields; ++f)
                values[f] = (f % 4 == 3) ? 1.0 : 0.001 * (f + 1);
            const bool is_pid = kind == function_reply_kind::pid;
            folder.add(QStringLiteral("%1-%2").arg(is_pid ? "pid" : "sweeper").arg(model),
                       input(is_pid ? pid : sweeper, quint8(model), 0, raw_shape, function_reply_text(values).toUtf8()));
        }
    }
    // A whole converter packet is tiled from a short pattern: the raw packet would make every
    // input of the run half a megabyte long.
    QByteArray pattern;
    for (int i = 0; i < 64; ++i)
        pattern += char(i * 13);
    // Built shape 1 is odd, so the target tiles the 64-byte pattern up to one whole converter
    // packet.
    folder.add(QStringLiteral("adc-tiled"), input(adc, 12, 0, built_shape, pattern));
    folder.add(QStringLiteral("hub-answer"), input(hub, 11, 0, raw_shape, hub_answer()));
    // Only the first 700 bytes, so a longer answer reaches the decoder cut off mid-stream.
    folder.add(QStringLiteral("hub-split"), input(hub, 11, 0, raw_shape, hub_answer().left(700)));
    folder.add(QStringLiteral("qk6151-chunks"), input(qk6151_chunks, 7, 0, raw_shape, hub_answer()));
    folder.add(QStringLiteral("reset"), input(reset, 0, 0, raw_shape, QByteArray()));
    return !folder.failed;
}

bool write_stream_seeds(const QString &root)
{
    corpus_folder folder(root, QStringLiteral("fuzz_stream_analysis"));
    // Byte 0 holds 255, so the target feeds the answer in pieces of 256 bytes; with 7 it holds 6
    // and the pieces are 7 bytes, splitting entries across appends.
    folder.add(QStringLiteral("hub-whole"), stream_input::input(256, hub_answer()));
    folder.add(QStringLiteral("hub-pieces"), stream_input::input(7, hub_answer()));
    return !folder.failed;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_corpus_writer OUT\n");
        return 2;
    }
    // The folder argument is decoded with the local 8-bit encoding.
    const QString root = QString::fromLocal8Bit(argv[1]);
    // All three writers run even after one fails; the exit code is 1 when any failed and 2 for
    // wrong usage.
    const bool frames = write_frame_decoder_seeds(root);
    const bool functions = write_function_decoder_seeds(root);
    const bool streams = write_stream_seeds(root);
    return frames && functions && streams ? 0 : 1;
}
