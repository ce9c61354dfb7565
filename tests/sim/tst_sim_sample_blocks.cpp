// The sample blocks of the QK6140 to QK6151 and the PXIe lock-ins as the console sets them up:
// "SPLL<n>" sets the count of every later block, and a test sine is sampled at the model's base
// rate over the "INTV<k>" spacing.

#include "function_frames.h"
#include "lock_in_packet_data_conversion.h"
#include "sim_function_service.h"
#include "sim_data_service.h"
#include "sim_bias_plant.h"
#include "simulated_instrument.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <cstring>

namespace {

struct sample_instrument
{
    explicit sample_instrument(const QString &model)
        : instrument(find_sim_model(model).value_or(sim_model{}), sim_link::tcp)
        , functions(instrument)
    {
        QObject::connect(&instrument, &simulated_instrument::transmit,
                         [this](const QByteArray &bytes) { written += bytes; });
    }

    // What the instrument answers to `line`.
    QByteArray answer(const QByteArray &line, int expected_bytes)
    {
        written.clear();
        instrument.receive(line + '\r');
        if (!QTest::qWaitFor([&] { return written.size() >= expected_bytes; }, 5000))
            qWarning("only %d bytes", int(written.size()));
        return written;
    }

    simulated_instrument instrument;
    sim_function_service functions;
    QByteArray written;
};

double big_endian_double(const QByteArray &bytes, int at)
{
    quint64 bits = 0;
    for (int b = 0; b < 8; ++b)
        bits = bits << 8 | quint8(bytes[at + b]);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Sample `index` of QK6160 converter array `array` as the console's store holds it (raw / 65536),
// times its trailer factor: volts.
double scope_volts(const QByteArray &packet, int array, int index, double factor)
{
    const int offset = (array / 2) * 262144 + 16 * (index / 4) + 8 * (array % 2) + 2 * (index % 4);
    const qint16 raw = qint16(quint8(packet[offset]) | quint8(packet[offset + 1]) << 8);
    return raw / 65536.0 * factor;
}

// The samples of a block as the console's store holds them: each code converted, divided by
// both scale factors of the block's trailer.
QVector<double> stored_samples(const QByteArray &block, int count, int word_bytes)
{
    const lock_in_packet_data_conversion conversion;
    const double scale_factor_1 = big_endian_double(block, count * word_bytes);
    const double scale_factor_2 = big_endian_double(block, count * word_bytes + 8);
    QVector<double> samples;
    for (int i = 0; i < count; ++i) {
        quint32 code = 0;
        for (int b = 0; b < word_bytes; ++b)
            code = code << 8 | quint8(block[i * word_bytes + b]);
        const double value = word_bytes == 2 ? conversion.convert_14bit_sample(code)
                                             : conversion.convert_24bit_sample(code);
        samples << value / scale_factor_2 / scale_factor_1;
    }
    return samples;
}

} // namespace

class tst_sim_sample_blocks : public QObject
{
    Q_OBJECT

private slots:
    void length_setting_sets_the_block_count();
    void scope_waves_follow_the_rate();
    void test_sine_follows_the_spacing_data();
    void test_sine_follows_the_spacing();
    void test_square_data();
    void test_square();
    void test_sine_texts_data();
    void test_sine_texts();
    void bias_plant_level_data();
    void bias_plant_level();
    void paced_plant_level_only_in_released_blocks();
    void snapshots_follow_the_set_frequency_data();
    void snapshots_follow_the_set_frequency();
    void pid_fields_answer_what_was_set();
};

void tst_sim_sample_blocks::length_setting_sets_the_block_count()
{
    sample_instrument served("QK6151");
    QCOMPARE(served.answer("SPLL?", 5), QByteArray("4096\r"));
    served.answer("SPLL8192;INTV1", 0);
    QCOMPARE(served.answer("SPLL?", 5), QByteArray("8192\r"));
    QCOMPARE(served.answer("RADC?", 2 * 8192 + 17).size(), 2 * 8192 + 17);
    served.functions.set_sample_count(16);
    QCOMPARE(served.answer("SPLL?", 3), QByteArray("16\r"));
}

// The QK6160's arrays carry their waves at the stored rate, each with a factor that fits its peak
// into the 16-bit samples; the test sine is array A's; without waves trailer value 0 numbers the
// packets.
void tst_sim_sample_blocks::scope_waves_follow_the_rate()
{
    sample_instrument qk6160(QStringLiteral("QK6160"));
    const int size = adc_packet_builder::packet_size;
    QCOMPARE(big_endian_double(qk6160.answer("SCOP:DATA?", size), 524288), 1.0);

    qk6160.functions.set_test_sine(sim_function_service::test_sine{0.5, 250000});
    qk6160.functions.set_scope_wave(2, sim_function_service::test_sine{2.0, 1000000, 0.5});
    qk6160.answer(":SCOP:RATE 5", 0);
    const QByteArray packet = qk6160.answer("SCOP:DATA?", size);
    QCOMPARE(packet.size(), size);
    const double rate = 31250000;
    const double factors[] = {big_endian_double(packet, 524288), big_endian_double(packet, 524296),
                              big_endian_double(packet, 524304)};
    QCOMPARE(factors[1], 1.0);
    const struct { int array; double amplitude, frequency, offset; } waves[] = {{0, 0.5, 250000, 0}, {2, 2.0, 1e6, 0.5}};
    for (const auto &wave : waves) {
        const double factor = factors[wave.array];
        const double step = factor / 65536;
        QVERIFY((wave.amplitude + std::fabs(wave.offset)) / step <= 32767);
        QVERIFY((wave.amplitude + std::fabs(wave.offset)) / (step / 2) > 32767);
        for (int i : {0, 1, 31, 125, 4096, 65535}) {
            const double volts = wave.offset + wave.amplitude * std::cos(2 * M_PI * wave.frequency * i / rate);
            QVERIFY2(std::fabs(scope_volts(packet, wave.array, i, factor) - volts) <= step,
                     qPrintable(QString::number(i)));
        }
    }
}

void tst_sim_sample_blocks::test_sine_follows_the_spacing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("word_bytes");
    QTest::addColumn<QString>("spacing");   // the "INTV" setting
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("step");       // of the stored samples
    QTest::newRow("QK6151 at 125 MS/s") << "QK6151" << 2 << "INTV1" << 7812500.0 << 125e6 << 0.875 / 8192 / 2;
    QTest::newRow("QK6151 1 MHz at 125 MS/s: 125 samples a period")
        << "QK6151" << 2 << "INTV1" << 1e6 << 125e6 << 0.875 / 8192 / 2;
    QTest::newRow("QK6151 at 62.5 MS/s") << "QK6151" << 2 << "INTV3" << 7812500.0 << 62.5e6 << 0.875 / 8192 / 2;
    QTest::newRow("PXIe at 2 MS/s") << "PXIe" << 4 << "INTV1" << 125000.0 << 2e6 << 3.0 / 8388607 / 2;
}

// Each stored sample is the sine's value at its time to within one step of the converter; the
// extremes reach the amplitude.
void tst_sim_sample_blocks::test_sine_follows_the_spacing()
{
    QFETCH(QString, model);
    QFETCH(int, word_bytes);
    QFETCH(QString, spacing);
    QFETCH(double, frequency);
    QFETCH(double, rate);
    QFETCH(double, step);
    sample_instrument served(model);
    served.functions.set_test_sine(sim_function_service::test_sine{0.25, frequency});
    served.answer("SPLL256;" + spacing.toLatin1(), 0);
    const QByteArray block = served.answer("RADC?", 256 * word_bytes + 17);
    QCOMPARE(block.size(), 256 * word_bytes + 17);

    const QVector<double> samples = stored_samples(block, 256, word_bytes);
    double largest = 0;
    for (int i = 0; i < samples.size(); ++i) {
        const double expected = 0.25 * std::cos(2.0 * M_PI * frequency * i / rate);
        QVERIFY2(std::fabs(samples[i] - expected) <= step, qPrintable(QString::number(i)));
        largest = std::max(largest, std::fabs(samples[i]));
    }
    QVERIFY(std::fabs(largest - 0.25) <= step);
}

void tst_sim_sample_blocks::test_square_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("word_bytes");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("signal");   // --test-square's text
    QTest::addColumn<int>("period");       // samples
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("low");
    QTest::newRow("QK6151 0/1 V at 1.25 MHz, F = 2") << "QK6151" << 2 << "INTV1" << "0.5,1250000,0.5" << 100 << 1.0
                                                   << 0.0;
    QTest::newRow("QK6151 +-0.2 V at 1.25 MHz, F = 4") << "QK6151" << 2 << "INTV3" << "0.2,1250000" << 50 << 0.2
                                                     << -0.2;
    QTest::newRow("PXIe 0/1 V at 20 kHz, F = 2") << "PXIe" << 4 << "INTV1" << "0.5,20000,0.5" << 100 << 1.0 << 0.0;
}

// The first half of every period high, the second low, read back to within the converter's step
// with the block's own scale factors.
void tst_sim_sample_blocks::test_square()
{
    QFETCH(QString, model);
    QFETCH(int, word_bytes);
    QFETCH(QString, spacing);
    QFETCH(QString, signal);
    QFETCH(int, period);
    QFETCH(double, high);
    QFETCH(double, low);
    sample_instrument served(model);
    sim_function_service::test_sine square{};
    QVERIFY(sim_function_service::test_sine_from_text(signal, &square, true));
    served.functions.set_test_sine(square);
    served.answer("SPLL512;" + spacing.toLatin1(), 0);
    const QByteArray block = served.answer("RADC?", 512 * word_bytes + 17);
    QCOMPARE(block.size(), 512 * word_bytes + 17);
    const QVector<double> samples = stored_samples(block, 512, word_bytes);
    for (int i = 0; i < samples.size(); ++i) {
        const double expected = i % period < period / 2 ? high : low;
        QVERIFY2(std::fabs(samples[i] - expected) < 1e-3, qPrintable(QString::number(i)));
    }
}

void tst_sim_sample_blocks::test_sine_texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("amplitude and frequency") << "0.25,7812500" << true;
    QTest::newRow("amplitude only") << "0.25" << false;
    QTest::newRow("with an offset") << "0.25,7812500,1" << true;
    QTest::newRow("four values") << "0.25,7812500,1,2" << false;
    QTest::newRow("NaN offset") << "0.25,7812500,nan" << false;
    QTest::newRow("not a number") << "a,7812500" << false;
    QTest::newRow("negative amplitude") << "-0.25,7812500" << false;
    QTest::newRow("NaN frequency") << "0.25,nan" << false;
}

void tst_sim_sample_blocks::test_sine_texts()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    sim_function_service::test_sine sine{-1, -1};
    QCOMPARE(sim_function_service::test_sine_from_text(text, &sine), taken);
    if (taken) {
        QCOMPARE(sine.amplitude, 0.25);
        QCOMPARE(sine.frequency, 7812500.0);
        QCOMPARE(sine.offset, text.count(',') == 2 ? 1.0 : 0.0);
        QVERIFY(!sine.square);
    }
}

void tst_sim_sample_blocks::snapshots_follow_the_set_frequency_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<double>("frequency");  // 0: nothing set, the fixed values
    QTest::addColumn<QList<int>>("roles");  // per field: 0 X, 1 Y, 2 R, 3 θ, 4 frequency, -p fixed parameter p
    QTest::newRow("QK5140") << "QK5140" << QByteArray("FREQ2000.000000") << QByteArray("SNAP?1,2,5,7") << 2000.0
                            << QList<int>{0, 1, 4, -7};
    QTest::newRow("QK6151 at resonance") << "QK6151" << QByteArray("FMOD1;FREQ5000.000000;FREQ?")
                                         << QByteArray("SNAP?0,1,4") << 5000.0 << QList<int>{0, 1, 4};
    QTest::newRow("PXIe") << "PXIe" << QByteArray("FREQ7000.000000") << QByteArray("SNAP?0,1,34") << 7000.0
                          << QList<int>{0, 1, 4};
    QTest::newRow("QK6160 channel 1") << "QK6160" << QByteArray("FREQD1,3000.000000") << QByteArray("SNAPD?1,0,1,2,3,4")
                                      << 3000.0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("QK6160 channel 2 not set") << "QK6160" << QByteArray("FREQD1,3000.000000")
                                              << QByteArray("SNAPD?2,0,4") << 0.0 << QList<int>{-0, -4};
    QTest::newRow("nothing set") << "QK5140" << QByteArray() << QByteArray("SNAP?1,5") << 0.0 << QList<int>{-1, -5};
}

// Once a frequency is set, the first demodulator's reading follows the resonance curve at it and
// the measured frequency answers it; every other parameter keeps its fixed value.
void tst_sim_sample_blocks::snapshots_follow_the_set_frequency()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, setting);
    QFETCH(QByteArray, query);
    QFETCH(double, frequency);
    QFETCH(QList<int>, roles);
    sample_instrument served(model);
    if (!setting.isEmpty())
        served.answer(setting, setting.contains('?') ? 2 : 0);
    QByteArray answer = served.answer(query, 2);
    while (answer.endsWith('\r') || answer.endsWith(';'))
        answer.chop(1);
    const QList<QByteArray> fields = answer.split(',');
    QCOMPARE(fields.size(), roles.size());
    const sim_function_service::sweep_reading reading = sim_function_service::sweep_response(frequency);
    const int channel = query.startsWith("SNAPD?") ? query.at(6) - '0' : 0;
    for (int i = 0; i < roles.size(); ++i) {
        const double value = fields[i].toDouble();
        const int role = frequency > 0 ? roles[i] : -qAbs(roles[i]);
        const double expected = role < 0 || (role == 0 && frequency == 0)
                                    ? sim_function_service::snapshot_value(channel, -role)
                                    : std::array<double, 5>{reading.x, reading.y, reading.r, reading.theta, frequency}[role];
        QVERIFY2(std::fabs(value - expected) <= 1e-6 * std::fabs(expected) + 1e-12,
                 qPrintable(QStringLiteral("field %1: %2, not %3").arg(i).arg(value).arg(expected)));
    }
    QVERIFY(frequency == 0 || (reading.r > 0 && reading.r <= 0.01));
}

void tst_sim_sample_blocks::bias_plant_level_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("entry");     // the entry the settings select
    QTest::addColumn<int>("offset");    // -1: its power-on value
    QTest::addColumn<double>("noise");
    QTest::newRow("power-on: x0.4, AC 50R low band A") << "" << 0 << -1 << 0.0;
    QTest::newRow("x0.4 with an offset") << "BIAS0,140" << 0 << 140 << 0.0;
    QTest::newRow("x40, DC 50R AB") << "GAIN3;ISRC1;ICPL1;INHZ0;FREQ10000;BIAS52,90" << 52 << 90 << 0.0;
    QTest::newRow("x2, AC 50R high band AB") << "GAIN1;ISRC1;ICPL0;INHZ0;FREQ10000000" << 22 << -1 << 0.0;
    QTest::newRow("x200, AC 10M A") << "GAIN4;ISRC0;ICPL0;INHZ1;FREQ10000000;BIAS32,120" << 32 << 120 << 0.0;
    QTest::newRow("x600, DC 10M AB") << "GAIN5;ISRC1;ICPL1;INHZ1;BIAS68,3;BIAS68,200" << 68 << 200 << 0.0;
    QTest::newRow("x8 with noise") << "GAIN2;BIAS2,130" << 2 << 130 << 0.01;
}

// Every sample of a block is the plant's level for the entry the settings select: gain factor x
// (offset - target) x 1 mV, within the converter's step (and the noise).
void tst_sim_sample_blocks::bias_plant_level()
{
    QFETCH(QString, settings);
    QFETCH(int, entry);
    QFETCH(int, offset);
    QFETCH(double, noise);
    sample_instrument served("QK6151");
    served.functions.set_bias_plant(sim_function_service::bias_plant{noise});
    if (!settings.isEmpty())
        served.answer(settings.toLatin1(), 0);
    QCOMPARE(sim_bias_plant::selected_entry(served.instrument), entry);
    const int value = offset < 0 ? sim_data_service::bias_entry(entry) : offset;
    const double level = sim_bias_plant::gain_factor(entry % 7) * (value - sim_bias_plant::target(entry)) * 0.001;
    served.answer("SPLL64", 0);
    const QByteArray block = served.answer("RADC?", 64 * 2 + 17);
    const QVector<double> samples = stored_samples(block, 64, 2);
    const double step = std::fabs(level) / 4000 + 0.875 / 8192;
    for (double sample : samples)
        QVERIFY2(std::fabs(sample - level) <= step + noise, qPrintable(QString::number(sample) + " for " + QString::number(level)));
}

// A paced plant's level comes only in the blocks released to it, each announced by a count query
// (again by a second one, until a block query serves it), each with a tag of its own. Every other
// block is short and carries the tag of the block before.
void tst_sim_sample_blocks::paced_plant_level_only_in_released_blocks()
{
    sample_instrument served("QK6151");
    served.functions.set_bias_plant(sim_function_service::bias_plant{0, true});
    served.answer("SPLL64;BIAS0,140", 0);
    const double level = sim_bias_plant::gain_factor(0) * (140 - sim_bias_plant::target(0)) * 0.001;
    const int short_bytes = sim_function_service::paced_short_block_samples * 2 + 17;
    // A short block's tag, or 0 for any other block.
    const auto held_back = [&] {
        const QByteArray block = served.answer("RADC?", short_bytes);
        return block.size() == short_bytes ? block.back() : '\0';
    };
    QCOMPARE(served.answer("SPLL?", 3), QByteArray("12\r"));
    char tag = held_back();
    QVERIFY(tag != 0);
    QCOMPARE(held_back(), tag);

    served.functions.release_plant_blocks(2);
    for (int block = 0; block < 2; ++block) {
        QCOMPARE(served.answer("SPLL?", 3), QByteArray("64\r"));
        QCOMPARE(served.answer("SPLL?", 3), QByteArray("64\r"));
        const QByteArray full = served.answer("RADC?", 64 * 2 + 17);
        QCOMPARE(full.size(), 64 * 2 + 17);
        QVERIFY(full.back() != tag);
        tag = full.back();
        for (double sample : stored_samples(full, 64, 2))
            QVERIFY2(std::fabs(sample - level) <= std::fabs(level) / 4000 + 0.875 / 8192, qPrintable(QString::number(sample)));
    }
    QCOMPARE(served.answer("SPLL?", 3), QByteArray("12\r"));
    QCOMPARE(held_back(), tag);
    QCOMPARE(held_back(), tag);

    // A new plant starts with none released; an unpaced one gives every block its level.
    served.functions.release_plant_blocks(1);
    served.functions.set_bias_plant(sim_function_service::bias_plant{0, true});
    QCOMPARE(served.answer("SPLL?", 3), QByteArray("12\r"));
    served.functions.set_bias_plant(sim_function_service::bias_plant{});
    QCOMPARE(served.answer("SPLL?", 3), QByteArray("64\r"));
}

// The PXIe keeps each loop field a "*PID" setting gives; field 16 stays the loop's reading.
void tst_sim_sample_blocks::pid_fields_answer_what_was_set()
{
    sample_instrument served("PXIe");
    QCOMPARE(served.answer("*PID?0,6", 2), QByteArray("0\r"));
    served.answer("*PID0,6,0.100000000000000;*PID1,1,1", 0);
    QCOMPARE(served.answer("*PID?0,6;*PID?1,1;*PID?1,6;*PID?0,16", 4),
             QByteArray("0.100000000000000\r1\r0\r") + served.answer("*PID?0,16", 2));
    QCOMPARE(served.answer("*PID?1,16", 2).toDouble(), sim_function_service::pid_reading(1));
}

QTEST_MAIN(tst_sim_sample_blocks)
#include "tst_sim_sample_blocks.moc"
