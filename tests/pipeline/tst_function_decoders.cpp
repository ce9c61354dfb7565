// Function buffer decoders: sample blocks, converter packets, hub chunk packets, PID and
// sweeper replies, checked against data written by the simulated instrument's builders.

#include "command_reply_matching.h"
#include "function_frames.h"
#include "store_test_support.h"

#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// Registers function_reply_kind with Qt's meta-type system so that function_replies_data can
// declare it as a column with addColumn and function_replies can read it back with QFETCH.
Q_DECLARE_METATYPE(function_reply_kind)

namespace {

// The number of samples in one segment of a function buffer. Each block the buffer accepts moves
// write_index forward by this amount, so after the first good block write_index equals segment.
constexpr int segment = store_layout::function_segment_samples;

// Equal, and of the same sign for zeros.
bool same_value(double a, double b)
{
    // Plain == treats 0.0 and -0.0 as equal, so the sign bit is also checked. This makes the
    // expected -0.0 in the decode table a real check. A NaN never compares equal, so it never
    // passes.
    return a == b && std::signbit(a) == std::signbit(b);
}

// Builds count consecutive codes starting at first. Masking with 0x1FFF keeps bit 13 clear, so
// every code decodes as a non-negative 14-bit sample and the sequence wraps to 0 after 0x1FFF.
QVector<quint32> counting_codes(int count, quint32 first)
{
    QVector<quint32> codes(count);
    for (int i = 0; i < count; ++i)
        codes[i] = (first + quint32(i)) & 0x1FFF;
    return codes;
}

// Copies the whole value area, value_block_count times ring_slots doubles. Tests take a copy
// before and after a call and compare them to show that nothing at all was written.
std::vector<double> all_values(const lock_in_data_packet_manager &store)
{
    const double *values = store.value_blocks();
    return std::vector<double>(values, values + store_layout::value_block_count * store_layout::ring_slots);
}

// R and θ of a demodulator as the store keeps them next to its X and Y.
struct polar
{
    // The magnitude of the demodulator's X and Y.
    double r;
    // The phase in degrees, as returned by compute_phase_degrees.
    double theta;
};

// Computes the expected R and θ with lock_in_packet_data_conversion itself, so the expected values
// come from the same routines and are not reimplemented here.
polar polar_of(double x, double y)
{
    const lock_in_packet_data_conversion conversion;
    return {conversion.compute_magnitude(x, y), conversion.compute_phase_degrees(x, y)};
}

// Returns hub_measurement_fields values base, base + 0.01, base + 0.02 and so on. For example,
// base 3 gives 3.00, 3.01, 3.02. Each field gets a distinct value, so a stored field that was
// swapped or shifted shows up as a mismatch.
QVector<double> hub_fields(double base)
{
    QVector<double> fields;
    for (int f = 0; f < hub_measurement_fields; ++f)
        fields.append(base + 0.01 * f);
    return fields;
}

// Checks every field of one channel at the given ring slot. Fields 2d and 2d + 1 are then taken as
// X and Y of demodulator d, for d from 0 to 7. This assumes hub_measurement_fields is at least 16.
void check_hub_channel(const lock_in_data_packet_manager &store, int channel, int slot, const QVector<double> &fields)
{
    for (int f = 0; f < hub_measurement_fields; ++f)
        QCOMPARE(stored(store, hub_field_block(channel, f), slot), fields[f]);
    for (int d = 0; d < 8; ++d) {
        const int x_block = hub_field_block(channel, 2 * d);
        const polar p = polar_of(fields[2 * d], fields[2 * d + 1]);
        // The store keeps R 80 blocks before the X block and θ 160 blocks after it.
        QCOMPARE(stored(store, x_block - 80, slot), p.r);
        QCOMPARE(stored(store, x_block + 160, slot), p.theta);
    }
}

// The input overload a reply field lands in.
int overload_of(const lock_in_data_packet_manager &store, int type, int channel)
{
    // Maps an instrument type code to the status field its overload reply lands in. Types 3 and 12
    // keep one entry per channel, types 5 to 7 share a single value, and types 1 and 2 read entry
    // 0. Any other type returns -1, so a test expecting 1 or a byte value fails.
    switch (type) {
    case 1: return store.qk5230_status_snapshot()[0];
    case 2: return store.qk5140_status_snapshot()[0];
    case 3: return store.qk5140d_status_snapshot().input_overload[channel];
    case 5:
    case 6:
    case 7: return store.lockin_60m_status_snapshot().input_overload;
    case 12: return store.qk6160_status_snapshot().input_overload[channel];
    default: return -1;
    }
}

// Sends the text to the PID or the sweeper decoder, converting the plain int type into
// connect_instrument_type.
void decode_reply(lock_in_data_packet_manager &store, function_reply_kind kind, const QString &text, int type)
{
    if (kind == function_reply_kind::pid)
        store.pid_buffer_analysis(text, connect_instrument_type(type));
    else
        store.sweeper_buffer_analysis(text, connect_instrument_type(type));
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class tst_function_decoders : public QObject
{
    Q_OBJECT

private slots:
    void sample_block_decode_data();
    void sample_block_decode();
    void sample_blocks_fill_five_segments_and_wrap();
    void repeated_tag_is_ignored();
    void largest_blocks_fill_a_segment_data();
    void largest_blocks_fill_a_segment();
    void ignored_sample_blocks_data();
    void ignored_sample_blocks();

    void adc_packet_size_rule_data();
    void adc_packet_size_rule();
    void adc_packet_values_and_block_wrap();

    void hub_stream_shares_one_slot();
    void hub_bad_field_counts();
    void hub_values_that_are_no_number_data();
    void hub_values_that_are_no_number();
    void hub_bad_channel_codes_ignored();
    void hub_flags_and_configuration_answers();
    void hub_answers_match_queries_by_name_and_channel();
    void hub_incomplete_stream_waits_for_the_rest();
    void qk6151_chunk_stream_stores_nothing();

    void function_replies_data();
    void function_replies();
    void replies_of_models_without_fields();
};

// ---- Sample blocks -------------------------------------------------------------------------

void tst_function_decoders::sample_block_decode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<quint32>>("codes");
    QTest::addColumn<double>("scale_1");
    QTest::addColumn<double>("scale_2");
    QTest::addColumn<QVector<double>>("expected");

    // A 14-bit code c decodes as c * 0.875 / 8192 when both scale factors are 1. One step is 0.875
    // / 8192 = 0.0001068115234375. Full scale 0x1FFF = 8191 gives 0.875 - step =
    // 0.8748931884765625.
    const double full_14 = 0.8748931884765625;
    const double step_14 = 0.0001068115234375;
    // The negative codes follow ones' complement: 0x2000 gives -8191 steps and 0x3FFF gives -0.0.
    // The code 0xC001 gives one step, so bits above the 14th are dropped.
    QTest::newRow("14-bit codes") << 6 << QVector<quint32>{0x1FFF, 0x2000, 0x3FFF, 0x0001, 0xC001} << 1.0 << 1.0
                                  << QVector<double>{full_14, -full_14, -0.0, step_14, step_14};
    // The same ones' complement pattern holds for 24-bit codes, with 0x7FFFFF mapping to exactly
    // 3.0.
    QTest::newRow("24-bit codes") << 9 << QVector<quint32>{0x7FFFFF, 0x800000, 0xFFFFFF} << 1.0 << 1.0
                                  << QVector<double>{3.0, -3.0, -0.0};
    // Scale factor 1 is kept as a float: 0.1 divides as 0.100000001490116...
    QTest::newRow("14-bit scaled") << 5 << QVector<quint32>{0x1FFF} << 0.1 << 2.0
                                   << QVector<double>{full_14 / 2.0 / double(0.1f)};
    // A type 8 block of four samples carries its scale factors at bytes 16 and 24.
    QTest::newRow("type 8, four samples") << 8 << QVector<quint32>{0x7FFFFF, 0x800000, 0, 0x7FFFFF} << 4.0 << 0.5
                                          << QVector<double>{1.5, -1.5, 0.0, 1.5};
}

void tst_function_decoders::sample_block_decode()
{
    QFETCH(int, type);
    QFETCH(QVector<quint32>, codes);
    QFETCH(double, scale_1);
    QFETCH(double, scale_2);
    QFETCH(QVector<double>, expected);

    auto store = std::make_unique<lock_in_data_packet_manager>();
    // The last argument is the block's tag byte.
    const QByteArray block = sample_block(type, codes, scale_1, scale_2, 9);
    // The same block goes through both decoders on a fresh store, and the expectations are the
    // same for both buffers. The spectrum decoder gets one extra trailing byte appended and must
    // still give the same samples.
    for (function_buffer *buffer : {&store->scope_buffer(), &store->spectrum_buffer()}) {
        if (buffer == &store->scope_buffer())
            store->oscilloscope_data_packet_analysis(block, codes.size(), uchar(type));
        else
            store->fft_data_packet_analysis(block + QByteArray(1, '\x0A'), codes.size(), uchar(type));
        QCOMPARE(buffer->write_index.load(), segment);
        QCOMPARE(buffer->sample_count.load(), codes.size());
        QCOMPARE(buffer->segment_sample_counts[0], codes.size());
        // The buffer keeps scale factor 1 as a float and scale factor 2 as a double.
        QCOMPARE(buffer->scale_factor_1, float(scale_1));
        QCOMPARE(buffer->scale_factor_2, scale_2);
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(same_value(buffer->samples[i], expected[i]),
                     qPrintable(QString("sample %1: %2").arg(i).arg(buffer->samples[i], 0, 'g', 17)));
    }
}

void tst_function_decoders::sample_blocks_fill_five_segments_and_wrap()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    function_buffer &buffer = store->scope_buffer();
    // Six blocks over five segments. Block k lands in segment (k - 1) % 5, so block 6 overwrites
    // segment 0 and write_index ends at one segment. The blocks hold 101 to 106 samples, so each
    // segment's count identifies the block in it.
    for (int k = 1; k <= 6; ++k) {
        const QVector<quint32> codes = counting_codes(100 + k, quint32(k));
        store->oscilloscope_data_packet_analysis(sample_block(7, codes, 1, 1, quint8(k)), codes.size(), 7);
        const int start = (k - 1) % 5 * segment;
        QCOMPARE(buffer.write_index.load(), k % 5 * segment);
        QCOMPARE(buffer.segment_sample_counts[start / segment], codes.size());
        // The first code of block k is k, so its first sample is k steps. For k = 2 that is 2 *
        // 0.875 / 8192.
        QCOMPARE(buffer.samples[start], double(k) * 0.875 / 8192);
    }
    QCOMPARE(buffer.segment_sample_counts[1], 102);  // segment 1 still holds block 2
}

void tst_function_decoders::repeated_tag_is_ignored()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    function_buffer &buffer = store->spectrum_buffer();
    // The first block with tag 0x33 is taken.
    store->fft_data_packet_analysis(sample_block(6, {0x0001}, 1, 1, 0x33), 1, 6);
    // A second block with the same tag is dropped even though its contents differ. The buffer
    // keeps one sample, and segment 1 stays zero.
    store->fft_data_packet_analysis(sample_block(6, {0x1FFF, 0x1FFF}, 1, 1, 0x33), 2, 6);
    QCOMPARE(buffer.write_index.load(), segment);
    QCOMPARE(buffer.sample_count.load(), 1);
    QCOMPARE(buffer.samples[segment], 0.0);
    // The tag byte is shared with the frame decoders and both buffers.
    store->oscilloscope_data_packet_analysis(sample_block(6, {0x0001}, 1, 1, 0x33), 1, 6);
    QCOMPARE(store->scope_buffer().write_index.load(), 0);
}

void tst_function_decoders::largest_blocks_fill_a_segment_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    // These are the largest counts taken in one block. The ignored rows show that one more sample
    // in each width is refused.
    QTest::newRow("14-bit, 65536") << 7 << 65536;
    QTest::newRow("24-bit, 32768") << 10 << 32768;
}

void tst_function_decoders::largest_blocks_fill_a_segment()
{
    QFETCH(int, type);
    QFETCH(int, count);
    auto store = std::make_unique<lock_in_data_packet_manager>();
    // All codes are 1 except the last, which is full scale, so the final stored sample shows the
    // whole block was decoded.
    QVector<quint32> codes(count, 1);
    codes.last() = type == 7 ? 0x1FFF : 0x7FFFFF;
    store->oscilloscope_data_packet_analysis(sample_block(type, codes, 1, 1, 1), count, uchar(type));
    const function_buffer &buffer = store->scope_buffer();
    QCOMPARE(buffer.write_index.load(), segment);
    QCOMPARE(buffer.samples[count - 1], type == 7 ? 0.8748931884765625 : 3.0);
    QCOMPARE(buffer.samples[count], 0.0);  // nothing beyond the block
}

void tst_function_decoders::ignored_sample_blocks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");      // the count handed with the block
    QTest::addColumn<int>("samples");    // the samples the block carries
    QTest::addColumn<int>("trim");       // bytes cut off the block's end
    QTest::addColumn<double>("scale_1");
    QTest::addColumn<double>("scale_2");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Each row below must leave both buffers untouched. The rows cover counts that are zero,
    // negative, one over the largest or larger than the block, a block cut short, rejected type
    // codes, and unusable scale factors.
    QTest::newRow("count 0") << 6 << 0 << 4 << 0 << 1.0 << 1.0;
    QTest::newRow("negative count") << 6 << -1 << 4 << 0 << 1.0 << 1.0;
    QTest::newRow("14-bit count 65537") << 6 << 65537 << 65537 << 0 << 1.0 << 1.0;
    QTest::newRow("24-bit count 32769") << 9 << 32769 << 32769 << 0 << 1.0 << 1.0;
    // Multiplied by even a two-byte word, this count already exceeds INT_MAX.
    QTest::newRow("count beyond int range of bytes") << 9 << INT_MAX / 2 + 1 << 4 << 0 << 1.0 << 1.0;
    QTest::newRow("block one byte short") << 6 << 4 << 4 << 1 << 1.0 << 1.0;
    QTest::newRow("count larger than the block") << 8 << 5 << 4 << 0 << 1.0 << 1.0;
    QTest::newRow("chopper") << 4 << 4 << 4 << 0 << 1.0 << 1.0;
    QTest::newRow("QK6160") << 12 << 4 << 4 << 0 << 1.0 << 1.0;
    QTest::newRow("no model") << 0 << 4 << 4 << 0 << 1.0 << 1.0;
    // The samples are divided by both scale factors, the first kept in single precision.
    QTest::newRow("scale factor 1 zero") << 6 << 4 << 4 << 0 << 0.0 << 1.0;
    QTest::newRow("scale factor 2 zero") << 9 << 4 << 4 << 0 << 1.0 << -0.0;
    QTest::newRow("scale factor 1 NaN") << 9 << 4 << 4 << 0 << nan << 1.0;
    QTest::newRow("scale factor 2 NaN") << 6 << 4 << 4 << 0 << 1.0 << nan;
    QTest::newRow("scale factor 1 infinite") << 6 << 4 << 4 << 0 << -infinity << 1.0;
    QTest::newRow("scale factor 2 infinite") << 9 << 4 << 4 << 0 << 1.0 << infinity;
    // 1e39 is above the largest float, and 1e-50 is below the smallest one. Converting to single
    // precision gives infinity and zero.
    QTest::newRow("scale factor 1 beyond a float") << 6 << 4 << 4 << 0 << 1e39 << 1.0;
    QTest::newRow("scale factor 1 below a float") << 9 << 4 << 4 << 0 << 1e-50 << 1.0;
}

// Nothing of the block is taken, by either decoder.
void tst_function_decoders::ignored_sample_blocks()
{
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(int, samples);
    QFETCH(int, trim);
    QFETCH(double, scale_1);
    QFETCH(double, scale_2);

    auto store = std::make_unique<lock_in_data_packet_manager>();
    // A block is built with 4-byte words when the type's word is 4 bytes, and with 2-byte words
    // otherwise. The layout then fits the word size even for type codes the decoders refuse.
    const int width = qMax(sample_word_bytes(type), 2);
    QByteArray block = sample_block(width == 4 ? 8 : 6, QVector<quint32>(samples, 1), scale_1, scale_2, 0x44);
    block.chop(trim);
    // The count handed in can differ from the samples the block really carries.
    store->oscilloscope_data_packet_analysis(block, count, uchar(type));
    store->fft_data_packet_analysis(block, count, uchar(type));
    for (const function_buffer *buffer : {&store->scope_buffer(), &store->spectrum_buffer()}) {
        QCOMPARE(buffer->write_index.load(), 0);
        QCOMPARE(buffer->sample_count.load(), 0);
        QCOMPARE(buffer->samples[0], 0.0);
        // The scale factor still reading 0.0 shows that a refused block's header is not copied
        // either.
        QCOMPARE(buffer->scale_factor_2, 0.0);
    }

    // The ignored block's tag was not taken: a good block with the same tag is decoded.
    store->oscilloscope_data_packet_analysis(sample_block(6, {1}, 1, 1, 0x44), 1, 6);
    QCOMPARE(store->scope_buffer().write_index.load(), segment);
}

// ---- Converter packets ---------------------------------------------------------------------

void tst_function_decoders::adc_packet_size_rule_data()
{
    QTest::addColumn<int>("size");
    // A converter packet is taken only at exactly packet_size bytes.
    QTest::newRow("one byte short") << adc_packet_builder::packet_size - 1;
    QTest::newRow("one byte over") << adc_packet_builder::packet_size + 1;
    QTest::newRow("empty") << 0;
}

void tst_function_decoders::adc_packet_size_rule()
{
    QFETCH(int, size);
    auto store = std::make_unique<lock_in_data_packet_manager>();
    adc_packet_builder builder;
    // A sample and a trailer value are set, so an accepted packet would leave non-zero values and
    // a wrong acceptance would show.
    builder.set_sample(0, 0, 1000);
    builder.set_trailer(0, 7.0);
    QByteArray packet = builder.packet();
    packet.resize(size);
    store->adc_data_packet_qk6160_analysis(packet);
    const adc_area &adc = store->adc_blocks();
    QCOMPARE(adc.adc_block_index.load(), 0);
    QCOMPARE(adc.blocks[0][0][0], 0.0);
    QCOMPARE(adc.scope_source_scales[0][0], 0.0);
}

void tst_function_decoders::adc_packet_values_and_block_wrap()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    const adc_area &adc = store->adc_blocks();
    adc_packet_builder builder;
    // A raw 16-bit value v is stored as v / 65536. For example, -32768 gives -0.5, 32767 gives
    // 0.4999847412109375, 1 gives 1.52587890625e-05 and 256 gives 0.00390625. The first argument
    // picks the second index of blocks.
    builder.set_sample(0, 0, -32768);
    builder.set_sample(1, 5, 32767);
    builder.set_sample(2, 65535, 1);
    builder.set_sample(3, 4, 256);
    builder.set_trailer(15, -2.25);
    // Six packets over five blocks. Packet k writes block k % 5, so the sixth rewrites block 0 and
    // the block index ends at 1.
    for (int k = 0; k < 6; ++k) {
        builder.set_trailer(0, k + 0.5);
        store->adc_data_packet_qk6160_analysis(builder.packet());
        QCOMPARE(adc.adc_block_index.load(), (k + 1) % 5);
        QCOMPARE(adc.scope_source_scales[k % 5][0], k + 0.5);
    }
    QCOMPARE(adc.scope_source_scales[1][0], 1.5);  // block 1 still holds packet 2
    // Block 0 now holds packet 6, which carries the same samples, so these values still come out.
    QCOMPARE(adc.blocks[0][0][0], -0.5);
    QCOMPARE(adc.blocks[0][1][5], 0.4999847412109375);
    QCOMPARE(adc.blocks[0][2][65535], 1.52587890625e-05);
    QCOMPARE(adc.blocks[0][3][4], 0.00390625);
    // A sample no packet set stays 0.
    QCOMPARE(adc.blocks[0][0][1], 0.0);
    QCOMPARE(adc.scope_source_scales[0][15], -2.25);
}

// ---- Hub chunk packets ---------------------------------------------------------------------

void tst_function_decoders::hub_stream_shares_one_slot()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    QVector<hub_measurement> first_set;
    for (int c = 1; c <= 10; ++c)
        first_set.append({qint8(c), hub_measurement_text(hub_fields(c))});
    const QVector<double> second = hub_fields(-0.5);
    // Two streams arrive in a single call, and each stream takes its own slot.
    store->chunk_packet_analysis_pxie(hub_measurement_stream(first_set)
                                      + hub_measurement_stream({{1, hub_measurement_text(second)}}));

    // Ten entries of one stream share slot 0; the next stream takes slot 1.
    QCOMPARE(store->ring_write_index(), 2);
    for (int c = 1; c <= 10; ++c)
        check_hub_channel(*store, c, 0, hub_fields(c));
    check_hub_channel(*store, 1, 1, second);
    // Channel 2 was absent from the second stream, so slot 1 still holds 0 for it.
    QCOMPARE(stored(*store, hub_field_block(2, 0), 1), 0.0);
}

void tst_function_decoders::hub_bad_field_counts()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    const QVector<double> good3 = hub_fields(3);
    const QVector<double> good7 = hub_fields(7);
    // The bad texts are: 18 fields, one field more than hub_measurement_fields, and 18 fields
    // followed by a text that is no number.
    const QList<QByteArray> bad_texts = {hub_measurement_text(hub_fields(9).mid(0, 18)),
                                         hub_measurement_text(hub_fields(9) + QVector<double>{1.0}),
                                         hub_measurement_text(hub_fields(9).mid(0, 18)) + ",x"};
    for (const QByteArray &bad : bad_texts) {
        // Within one stream (one slot): a good entry, then a bad one for the same channel.
        const int slot = store->ring_write_index();
        store->chunk_packet_analysis_pxie(hub_measurement_stream({{3, hub_measurement_text(good3)},
                                                                  {7, hub_measurement_text(good7)},
                                                                  {3, bad},
                                                                  {7, bad}}));
        // A stream with bad entries still takes exactly one slot.
        QCOMPARE(store->ring_write_index(), slot + 1);
        check_hub_channel(*store, 3, slot, good3);  // channels 1 to 4 keep their values
        // Channel 7 keeps none of its earlier good entry: after its bad entry, all of its fields
        // read 0.
        check_hub_channel(*store, 7, slot, QVector<double>(hub_measurement_fields, 0.0));
    }
}

void tst_function_decoders::hub_values_that_are_no_number_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("nan") << QByteArray("nan");
    QTest::newRow("infinity") << QByteArray("inf");
    QTest::newRow("minus infinity") << QByteArray("-inf");
    QTest::newRow("beyond a double") << QByteArray("1e999");
}

// A value the hub reports as no number stays no number, for channels 1 to 4 and 5 to 10 alike:
// never a real-looking 0. The entry's other values are stored as they are.
void tst_function_decoders::hub_values_that_are_no_number()
{
    QFETCH(QByteArray, text);
    auto store = std::make_unique<lock_in_data_packet_manager>();
    // Field 0 is X of demodulator 1, so its R must turn into NaN too. Field 2, X of demodulator 2,
    // must keep its value.
    constexpr int no_number_fields[] = {0, 5, 17};
    QVector<double> expected = hub_fields(2);
    // The measurement text is split at commas so that single fields can be replaced.
    QList<QByteArray> texts = hub_measurement_text(expected).split(',');
    for (int field : no_number_fields) {
        texts[field] = text;
        expected[field] = std::numeric_limits<double>::quiet_NaN();
    }
    const QByteArray entry = texts.join(',');
    // The same entry goes to channel 2 and channel 7, covering both channel groups.
    store->chunk_packet_analysis_pxie(hub_measurement_stream({{2, entry}, {7, entry}}));

    QCOMPARE(store->ring_write_index(), 1);
    for (int channel : {2, 7}) {
        check_hub_channel(*store, channel, 0, expected);
        for (int field : no_number_fields)
            QVERIFY(std::isnan(stored(*store, hub_field_block(channel, field), 0)));
        QVERIFY(std::isnan(stored(*store, hub_field_block(channel, 0) - 80, 0)));   // R of demodulator 1
        QCOMPARE(stored(*store, hub_field_block(channel, 2), 0), expected[2]);
    }
}

void tst_function_decoders::hub_bad_channel_codes_ignored()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    const QByteArray text = hub_measurement_text(hub_fields(1));
    const std::vector<double> before = all_values(*store);
    // Channel codes 0, 11 and -1 lie outside 1 to 10, and none of these entries may write
    // anything.
    store->chunk_packet_analysis_pxie(hub_measurement_stream({{0, text}, {11, text}, {-1, text}}));
    QCOMPARE(store->ring_write_index(), 0);  // a stream with no hub channel takes no slot
    QVERIFY(all_values(*store) == before);

    // Only the channel 2 entry is valid. It alone makes the stream take a slot, and that slot is
    // 0.
    store->chunk_packet_analysis_pxie(hub_measurement_stream({{11, text}, {2, text}, {0, text}}));
    QCOMPARE(store->ring_write_index(), 1);
    check_hub_channel(*store, 2, 0, hub_fields(1));

    // Named flag entries with codes outside 1 to 10 must leave every status flag clear.
    store->chunk_packet_analysis_pxie(hub_named_stream("*PLL", 11, "1") + hub_named_stream("OVLD", 0, "1")
                                      + hub_named_stream("OVLD", -1, "1"));
    const pxie_status_record status = store->pxie_status_snapshot();
    for (int c = 0; c < 10; ++c) {
        QCOMPARE(status.pll_locked[c], quint8(0));
        QCOMPARE(status.overload[c], quint8(0));
    }
}

void tst_function_decoders::hub_flags_and_configuration_answers()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    QSignalSpy answers(store.get(), &lock_in_data_packet_manager::chunk_configure_data_analysis_parameters_send);

    // A flag code c sets entry c - 1, and any non-zero number is stored as 1, so OVLD 10 with "7"
    // sets overload[9]. FREQ and SENS go out as answer texts unchanged, trailing \r included.
    // Flags are not sent, and named entries take no ring slot.
    store->chunk_packet_analysis_pxie(hub_named_stream("*PLL", 3, "1") + hub_named_stream("OVLD", 10, "7")
                                      + hub_named_stream("FREQ", 1, "1000.5\r") + hub_named_stream("SENS", 2, "12"));
    pxie_status_record status = store->pxie_status_snapshot();
    QCOMPARE(status.pll_locked[2], quint8(1));
    QCOMPARE(status.overload[9], quint8(1));
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.at(0).at(0).toString(), QString("1000.5\r"));
    QCOMPARE(answers.at(1).at(0).toString(), QString("12"));
    QCOMPARE(store->ring_write_index(), 0);

    // "*PLL" with code 3 and text 0 clears entry 2; a text that is no number clears too.
    store->chunk_packet_analysis_pxie(hub_named_stream("*PLL", 3, "0") + hub_named_stream("OVLD", 10, "on"));
    status = store->pxie_status_snapshot();
    QCOMPARE(status.pll_locked[2], quint8(0));
    QCOMPARE(status.overload[9], quint8(0));
}

void tst_function_decoders::hub_answers_match_queries_by_name_and_channel()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    QSignalSpy texts(store.get(), &lock_in_data_packet_manager::chunk_configure_data_analysis_parameters_send);

    // A window's queries, oldest first, each naming the setting its answer goes to.
    pending_queries<QString> queries;
    queries.add("FREQ", "1", "frequency of channel 1");
    queries.add("SENS", "2", "sensitivity of channel 2");
    queries.add("FREQ", "2", "frequency of channel 2");
    QMap<QString, QString> settings;
    QStringList unmatched;
    QObject::connect(store.get(), &lock_in_data_packet_manager::chunk_configure_data_analysis_answer_send,
                     [&](const QString &name, int channel, const QString &text) {
                         if (const auto setting = queries.take(name, QString::number(channel)))
                             settings.insert(*setting, text);
                         else
                             unmatched.append(name + QString::number(channel));
                     });

    // Answered out of order, with a flag entry and another window's answer among them.
    store->chunk_packet_analysis_pxie(hub_named_stream("SENS", 2, "12") + hub_named_stream("*PLL", 2, "1")
                                      + hub_named_stream("FREQ", 2, "2000") + hub_named_stream("TCON", 2, "5"));
    store->chunk_packet_analysis_pxie(hub_named_stream("FREQ", 1, "1000.5\r"));
    QCOMPARE(settings.value("frequency of channel 1"), QString("1000.5\r"));
    QCOMPARE(settings.value("sensitivity of channel 2"), QString("12"));
    QCOMPARE(settings.value("frequency of channel 2"), QString("2000"));
    QVERIFY(queries.isEmpty());
    QCOMPARE(unmatched, QStringList{"TCON2"});

    // The one-text signal still carries every answer, in arrival order.
    QCOMPARE(texts.count(), 4);
    // The TCON answer, unmatched by any query, is still sent on the one-text signal.
    const QStringList arrival = {"12", "2000", "5", "1000.5\r"};
    for (int i = 0; i < texts.count(); ++i)
        QCOMPARE(texts.at(i).at(0).toString(), arrival[i]);
}

void tst_function_decoders::hub_incomplete_stream_waits_for_the_rest()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    const QByteArray stream = hub_measurement_stream({{4, hub_measurement_text(hub_fields(4))}});
    // The first 40 bytes alone store nothing. The rest completes the stream in the next call, so
    // the store holds partial input between calls.
    store->chunk_packet_analysis_pxie(stream.left(40));
    QCOMPARE(store->ring_write_index(), 0);
    store->chunk_packet_analysis_pxie(stream.mid(40));
    QCOMPARE(store->ring_write_index(), 1);
    check_hub_channel(*store, 4, 0, hub_fields(4));
}

void tst_function_decoders::qk6151_chunk_stream_stores_nothing()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    QSignalSpy answers(store.get(), &lock_in_data_packet_manager::chunk_configure_data_analysis_parameters_send);
    QSignalSpy named_answers(store.get(), &lock_in_data_packet_manager::chunk_configure_data_analysis_answer_send);
    const std::vector<double> before = all_values(*store);
    // A measurement entry and a named FREQ entry, sent through the QK6151 decoder.
    store->qk6151_new_data_packet_analysis(hub_measurement_stream({{1, hub_measurement_text(hub_fields(1))}})
                                           + hub_named_stream("FREQ", 1, "5"));
    QVERIFY(all_values(*store) == before);
    QCOMPARE(store->ring_write_index(), 0);
    QCOMPARE(answers.count(), 0);

    // Its entries are gone: the next hub packet finds only its own.
    store->chunk_packet_analysis_pxie(QByteArray());
    QCOMPARE(store->ring_write_index(), 0);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(named_answers.count(), 0);
}

// ---- PID and sweeper replies ---------------------------------------------------------------

void tst_function_decoders::function_replies_data()
{
    QTest::addColumn<function_reply_kind>("kind");
    QTest::addColumn<int>("type");
    // Each row names the model and gives the reply kind and the instrument type code.
    const struct
    {
        const char *name;
        function_reply_kind kind;
        int type;
    } rows[] = {
        {"PID QK5230", function_reply_kind::pid, 1},     {"PID QK5140", function_reply_kind::pid, 2},
        {"PID QK5140D", function_reply_kind::pid, 3},    {"PID QK6140", function_reply_kind::pid, 5},
        {"PID QK6151", function_reply_kind::pid, 7},     {"PID PXIe", function_reply_kind::pid, 8},
        {"PID QK5391", function_reply_kind::pid, 10},    {"sweeper QK5230", function_reply_kind::sweeper, 1},
        {"sweeper QK5140", function_reply_kind::sweeper, 2}, {"sweeper QK5140D", function_reply_kind::sweeper, 3},
        {"sweeper QK6150", function_reply_kind::sweeper, 6}, {"sweeper QK5371", function_reply_kind::sweeper, 9},
        {"sweeper QK6160", function_reply_kind::sweeper, 12},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.kind << row.type;
}

void tst_function_decoders::function_replies()
{
    QFETCH(function_reply_kind, kind);
    QFETCH(int, type);
    // Each entry gives a field's role, its store block and, for overloads, its channel.
    const QVector<function_field_layout> layout = function_reply_layout(kind, type);
    QVERIFY(!layout.isEmpty());

    QVector<double> values;
    // Flag fields get 2, which must be stored as 1. Low-byte fields get 0x1A5 + i, and only the
    // low byte must be kept. The other fields get 0.125 * (i + 1) - 1, for example -0.875 for i =
    // 0 and 0 for i = 7.
    for (int i = 0; i < layout.size(); ++i) {
        switch (layout[i].role) {
        case function_field_role::overload_flag: values.append(2); break;        // non-zero: 1
        case function_field_role::overload_low_byte: values.append(0x1A5 + i); break;
        default: values.append(0.125 * (i + 1) - 1); break;
        }
    }

    auto store = std::make_unique<lock_in_data_packet_manager>();
    store->usart_buffer_analysis_qk7210("1");  // start at slot 1
    const int slot = 1;

    // One field short of those read, or a field that is not a number: nothing is taken.
    int read_fields = layout.size();
    // Trailing unread fields are not needed, so "one short" means one fewer than the last field
    // read. The loop assumes the layout has at least one read field.
    while (layout[read_fields - 1].role == function_field_role::unread)
        --read_fields;
    const std::vector<double> before = all_values(*store);
    decode_reply(*store, kind, function_reply_text(values.mid(0, read_fields - 1)), type);
    QStringList garbled = function_reply_text(values).split(',');
    // The middle field is replaced by a text that is no number.
    garbled[layout.size() / 2] = "?";
    decode_reply(*store, kind, garbled.join(','), type);
    // Neither bad reply took a slot.
    QCOMPARE(store->ring_write_index(), slot);
    QVERIFY(all_values(*store) == before);

    // A complete reply takes exactly one slot.
    decode_reply(*store, kind, function_reply_text(values), type);
    QCOMPARE(store->ring_write_index(), slot + 1);
    for (int i = 0; i < layout.size(); ++i) {
        const function_field_layout &field = layout[i];
        switch (field.role) {
        case function_field_role::real:
        case function_field_role::pair_y:
            QCOMPARE(stored(*store, field.block, slot), values[i]);
            break;
        case function_field_role::pair_x: {
            QCOMPARE(stored(*store, field.block, slot), values[i]);
            // A pair_x field is always followed by its Y field in the layout.
            const polar p = polar_of(values[i], values[i + 1]);
            QCOMPARE(stored(*store, field.block - 80, slot), p.r);
            QCOMPARE(stored(*store, field.block + 160, slot), p.theta);
            break;
        }
        case function_field_role::overload_flag:
            QCOMPARE(overload_of(*store, type, field.channel), 1);
            break;
        case function_field_role::overload_low_byte:
            // For example, i = 3 gives 0x1A8, which is stored as 0xA8.
            QCOMPARE(overload_of(*store, type, field.channel), (0x1A5 + i) & 0xFF);
            break;
        case function_field_role::unread:
            break;
        }
    }
}

void tst_function_decoders::replies_of_models_without_fields()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    const std::vector<double> before = all_values(*store);
    // A reply of a model without a field table takes a slot and stores nothing.
    store->pid_buffer_analysis("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23", instrument_qk7210);
    store->pid_buffer_analysis("", instrument_qk5360);
    store->sweeper_buffer_analysis("1,2,3", instrument_qk7210);
    store->sweeper_buffer_analysis("1", connect_instrument_type(99));
    // Four replies take four slots, including the empty PID reply.
    QCOMPARE(store->ring_write_index(), 4);
    // An empty sweeper reply is ignored whole.
    store->sweeper_buffer_analysis("", instrument_qk7210);
    store->sweeper_buffer_analysis("", instrument_qk5140);
    QCOMPARE(store->ring_write_index(), 4);
    QVERIFY(all_values(*store) == before);
}

QTEST_GUILESS_MAIN(tst_function_decoders)
#include "tst_function_decoders.moc"
