// The simulated instrument's sample blocks as the oscilloscope window sets them up: the count and
// spacing settings, and a test wave that the console's decoder reads back in volts.

#include "function_frames.h"
#include "instrument_types.h"
#include "lock_in_packet_data_conversion.h"
#include "sim_function_service.h"
#include "simulated_instrument.h"

#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Wires one simulated instrument, on the TCP link, to a function service and collects every byte
// the instrument transmits. An unknown model falls back to a default-constructed sim_model through
// value_or. The members are declared instrument first, so the instrument is built before
// `functions{instrument}` takes it.
struct served_functions
{
    explicit served_functions(const QString &model)
        : instrument(find_sim_model(model).value_or(sim_model{}), sim_link::tcp)
    {
        // The lambda captures `this`, so a copy or move of the struct would leave the connection
        // filling the original's buffer; the struct is only ever used in place.
        QObject::connect(&instrument, &simulated_instrument::transmit,
                         [this](const QByteArray &bytes) { written += bytes; });
    }
    // What the instrument writes for one line.
    QByteArray ask(const QByteArray &line)
    {
        // Clearing first makes the result hold only what this one line produced. Only bytes
        // transmitted before receive returns are caught, because nothing here waits for later
        // writes.
        written.clear();
        instrument.receive(line + '\r');
        return written;
    }

    simulated_instrument instrument;
    sim_function_service functions{instrument};
    QByteArray written;
};

// The volts of a block as the console's decoder reads them: big-endian codes of the model's
// width, then the two big-endian scale factors (the first in single precision), then the tag.
QVector<double> decoded_block(const QByteArray &block, int instrument_type, int sample_count)
{
    // The block is `sample_count` words of `width` bytes, then two 8-byte scale factors, then a
    // one-byte tag. For 8192 two-byte samples, scale 1 sits at 16384, scale 2 at 16392 and the tag
    // at 16400, which makes 16401 bytes, the `+ 17` checked in the count test.
    const int width = sample_word_bytes(instrument_type);
    const auto *bytes = reinterpret_cast<const uchar *>(block.constData());
    // The cast through float rounds scale 1 to single precision, the same value the decoder works
    // with.
    const double scale_1 = double(float(qFromBigEndian<double>(bytes + sample_count * width)));
    const double scale_2 = qFromBigEndian<double>(bytes + sample_count * width + 8);
    const lock_in_packet_data_conversion conversion;
    QVector<double> volts(sample_count);
    for (int i = 0; i < sample_count; ++i) {
        // A width of 2 selects the 14-bit conversion; any other width reads 4-byte words through
        // the 24-bit conversion.
        const double raw = width == 2 ? conversion.convert_14bit_sample(qFromBigEndian<quint16>(bytes + 2 * i))
                                      : conversion.convert_24bit_sample(qFromBigEndian<quint32>(bytes + 4 * i));
        volts[i] = raw / scale_2 / scale_1;
    }
    return volts;
}

// Indexes i where the samples rise through `level` between i and i + 1.
QVector<int> rising_crossings(const QVector<double> &volts, double level)
{
    QVector<int> found;
    // The loop stops one short of the end, so an empty or one-sample vector yields no crossings.
    // An index is recorded only where sample i is below `level` and sample i + 1 is at or above
    // it.
    for (int i = 0; i + 1 < volts.size(); ++i) {
        if (volts[i] < level && volts[i + 1] >= level)
            found << i;
    }
    return found;
}

} // namespace

class tst_sim_function_service : public QObject
{
    Q_OBJECT

private slots:
    void sample_count_follows_the_setting_data();
    void sample_count_follows_the_setting();
    void spacing_follows_the_setting();
    void sine_period_follows_the_spacing_data();
    void sine_period_follows_the_spacing();
    void square_wave_reads_back_in_volts();
    void without_a_wave_blocks_carry_their_tag();
    void wave_texts_data();
    void wave_texts();
};

void tst_sim_function_service::sample_count_follows_the_setting_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<int>("count");
    QTest::newRow("QK6151 8192") << "QK6151" << QByteArray("SPLL8192") << 8192;
    // Rows past the model's most are clamped, to 65536 on the QK6151 and to 32768 on the QK5371. A
    // setting that is not a number leaves the count at 4096.
    QTest::newRow("QK6151 above its most") << "QK6151" << QByteArray("SPLL70000") << 65536;
    QTest::newRow("PXIe 16384") << "QK5371" << QByteArray("SPLL16384") << 16384;
    QTest::newRow("PXIe above its most") << "QK5371" << QByteArray("SPLL65536") << 32768;
    QTest::newRow("not a number") << "QK6151" << QByteArray("SPLLx") << 4096;
}

void tst_sim_function_service::sample_count_follows_the_setting()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, setting);
    QFETCH(int, count);
    served_functions served(model);
    const int type = sim_function_service::instrument_type_of(model);
    // A setting line gets no reply at all, not even an empty line.
    QCOMPARE(served.ask(setting), QByteArray());
    QCOMPARE(served.ask("SPLL?"), QByteArray::number(count) + '\r');
    QCOMPARE(served.ask("RADC?").size(), sample_word_bytes(type) * count + 17);
    // A setting and the query on one line: the query answers the new count.
    QCOMPARE(served.ask("SPLL8192;SPLL?"), QByteArray("8192\r"));
}

void tst_sim_function_service::spacing_follows_the_setting()
{
    served_functions served("QK6151");
    // The spacing starts at 1, and "INTV k" gives k + 1: INTV3 gives 4 and INTV262143 gives
    // 262144. A negative setting is refused and the previous spacing stays.
    QCOMPARE(served.functions.sample_spacing(), 1);
    served.ask("INTV3");
    QCOMPARE(served.functions.sample_spacing(), 4);
    served.ask("INTV262143");
    QCOMPARE(served.functions.sample_spacing(), 262144);
    served.ask("INTV-1");
    QCOMPARE(served.functions.sample_spacing(), 262144);
}

void tst_sim_function_service::sine_period_follows_the_spacing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("spacing");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("period");
    // INTV1 means a spacing of 2, so 125 samples a period is the QK6151's base rate / 1e6 / 2.
    // INTV3 means a spacing of 4, giving 62.5 samples, so the integer gaps alternate between 62
    // and 63 around the listed 62.
    QTest::newRow("QK6151, 1 MHz at INTV1") << "QK6151" << QByteArray("INTV1") << 1e6 << 125;
    QTest::newRow("QK6151, 1 MHz at INTV3") << "QK6151" << QByteArray("INTV3") << 1e6 << 62;
    QTest::newRow("PXIe, 10 kHz at INTV1") << "QK5391" << QByteArray("INTV1") << 1e4 << 200;
}

// The decoded block crosses zero once a period, the period in samples that the spacing gives.
void tst_sim_function_service::sine_period_follows_the_spacing()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, spacing);
    QFETCH(double, frequency);
    QFETCH(int, period);
    served_functions served(model);
    // A 1 V sine with no offset, as the extremes checked at the end bear out.
    served.functions.set_test_wave({sim_test_wave::shape::sine, frequency, 1.0, 0.0});
    served.ask("SPLL8192;" + spacing);
    const int type = sim_function_service::instrument_type_of(model);
    const QVector<double> volts = decoded_block(served.ask("RADC?"), type, 8192);
    const QVector<int> crossings = rising_crossings(volts, 0.0);
    // More than ten crossings are needed so that both the per-gap check and the mean rest on many
    // periods; at 200 samples a period, 8192 samples hold about 40.
    QVERIFY(crossings.size() > 10);
    for (int k = 1; k < crossings.size(); ++k)
        QVERIFY2(qAbs(crossings[k] - crossings[k - 1] - period) <= 1, qPrintable(QString::number(crossings[k])));
    // Averaging over all gaps cancels that alternation, so the mean must match the exact rate
    // ratio to within 0.05.
    const double mean_spacing = double(crossings.last() - crossings.first()) / (crossings.size() - 1);
    const double expected = sim_base_sample_rate(type) / frequency / served.functions.sample_spacing();
    QVERIFY2(qAbs(mean_spacing - expected) < 0.05, qPrintable(QString::number(mean_spacing)));
    const auto extent = std::minmax_element(volts.begin(), volts.end());
    QVERIFY(qAbs(*extent.first + 1.0) < 1e-3 && qAbs(*extent.second - 1.0) < 1e-3);
}

// 1.25 MHz between 0 and 1 V at 125 MHz: 50 samples at exactly 1 V, 50 at exactly 0 V.
void tst_sim_function_service::square_wave_reads_back_in_volts()
{
    served_functions served("QK6151");
    sim_test_wave wave;
    // The text is shape:frequency:amplitude:offset, so 0.5 ± 0.5 swings between 0 and 1 V.
    QVERIFY(parse_sim_test_wave("square:1250000:0.5:0.5", &wave));
    served.functions.set_test_wave(wave);
    served.ask("SPLL8192;INTV1");
    const QVector<double> volts = decoded_block(served.ask("RADC?"), instrument_qk6151, 8192);
    // QVector::count compares exactly, so every decoded sample must come back as exactly 1.0 or
    // 0.0.
    QCOMPARE(volts.count(1.0) + volts.count(0.0), 8192);
    const QVector<int> crossings = rising_crossings(volts, 0.5);
    for (int k = 1; k < crossings.size(); ++k)
        QCOMPARE(crossings[k] - crossings[k - 1], 100);
    // Crossing index i is the last low sample, so the 50 samples from i + 1 onward must all be
    // high.
    QCOMPARE(volts.mid(crossings.first() + 1, 50), QVector<double>(50, 1.0));
}

// The display-latency benchmark finds each block by the tag in code 0.
void tst_sim_function_service::without_a_wave_blocks_carry_their_tag()
{
    served_functions served("QK6151");
    served.functions.set_test_wave({sim_test_wave::shape::square, 1e6, 1.0, 0.0});
    // Setting a default wave clears the earlier square. The block must then equal the service's
    // own untouched block for the power-on count of 4096.
    served.functions.set_test_wave(sim_test_wave());
    const QByteArray block = served.ask("RADC?");
    QCOMPARE(block, sim_function_service::sample_block_for(instrument_qk6151, 4096, 1));
}

void tst_sim_function_service::wave_texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("offset");
    QTest::newRow("sine") << "sine:1000000:1" << true << int(sim_test_wave::shape::sine) << 0.0;
    QTest::newRow("square with offset") << "square:1250000:0.5:0.5" << true << int(sim_test_wave::shape::square) << 0.5;
    QTest::newRow("none") << "none" << true << int(sim_test_wave::shape::none) << 0.0;
    QTest::newRow("unknown shape") << "triangle:1:1" << false << 0 << 0.0;
    // A missing amplitude, a zero or infinite frequency, or a field that is not a number all
    // reject the text; an omitted offset reads as 0.
    QTest::newRow("no amplitude") << "sine:1000" << false << 0 << 0.0;
    QTest::newRow("zero frequency") << "sine:0:1" << false << 0 << 0.0;
    QTest::newRow("not a number") << "sine:1e6:x" << false << 0 << 0.0;
    QTest::newRow("infinite") << "sine:inf:1" << false << 0 << 0.0;
}

void tst_sim_function_service::wave_texts()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(int, shape);
    QFETCH(double, offset);
    sim_test_wave wave;
    QCOMPARE(parse_sim_test_wave(text, &wave), taken);
    // A rejected text leaves `wave` unchecked, since nothing is promised about its contents.
    if (taken) {
        QCOMPARE(int(wave.form), shape);
        QCOMPARE(wave.offset, offset);
    }
}

QTEST_MAIN(tst_sim_function_service)
#include "tst_sim_function_service.moc"
