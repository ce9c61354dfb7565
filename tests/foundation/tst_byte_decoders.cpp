/*
 * Table-driven Qt tests for the packet byte decoders. user_data_types reads int32, int16, double
 * and float values from raw bytes in either byte order, and copy_value_bytes copies a value by a
 * width code. lock_in_packet_data_conversion turns sample codes, ADC range words and scaled
 * integer fields into doubles, classifies out-of-range values and derives phase and magnitude.
 * Each _data slot fills rows that its matching slot fetches and checks, so the columns a row
 * supplies must follow the addColumn order. The machine-order rows expect the low byte first.
 */
#include "lock_in_packet_data_conversion.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Turns a hex literal into raw bytes, so "FF38" yields the two bytes 0xFF and 0x38.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Treats two NaNs as equal and tells -0.0 from +0.0, which plain == cannot do; the sample rows
// need both.
bool same_double(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

class tst_byte_decoders : public QObject
{
    Q_OBJECT

private slots:
    void byte_order_data();
    void byte_order();
    void copy_codes();
    void samples_data();
    void samples();
    void range_classes_data();
    void range_classes();
    void phase_and_magnitude_data();
    void phase_and_magnitude();
    void adc_range_words_data();
    void adc_range_words();
    void array_to_double_pads_short_arrays();
};

void tst_byte_decoders::byte_order_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<double>("expected");

    // With reversed true the first byte is most significant, so 00 00 01 00 is 256; read low byte
    // first, the same bytes give 65536.
    QTest::newRow("int32 big-endian") << hex("00000100") << "int32" << true << 256.0;
    QTest::newRow("int32 machine order") << hex("00000100") << "int32" << false << 65536.0;
    QTest::newRow("int32 negative") << hex("FFFFFFFE") << "int32" << true << -2.0;
    QTest::newRow("int16 big-endian") << hex("FF38") << "int16" << true << -200.0;
    // 38 FF read low byte first is 0xFF38, the same -200 as the big-endian row above.
    QTest::newRow("int16 machine order") << hex("38FF") << "int16" << false << -200.0;
    QTest::newRow("double big-endian") << hex("3FF0000000000000") << "double" << true << 1.0;
    QTest::newRow("double machine order") << hex("000000000000F03F") << "double" << false << 1.0;
    QTest::newRow("float big-endian") << hex("C0490FDB") << "float" << true << double(-3.14159274101257324f);
    QTest::newRow("float machine order") << hex("0000803F") << "float" << false << 1.0;
}

void tst_byte_decoders::byte_order()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(bool, reversed);
    QFETCH(double, expected);

    const QByteArray before = bytes;
    user_data_types decoders;
    double value = 0;
    if (type == "int32")
        value = decoders.bytes_to_int32(bytes.constData(), reversed);
    else if (type == "int16")
        value = decoders.bytes_to_int16(bytes.constData(), reversed);
    else if (type == "double")
        value = decoders.bytes_to_double(bytes.constData(), reversed);
    else
        value = decoders.bytes_to_float(bytes.constData(), reversed);
    QCOMPARE(value, expected);
    QCOMPARE(bytes, before); // the caller's bytes are never modified
}

void tst_byte_decoders::copy_codes()
{
    // Value-to-bytes and bytes-to-value codes are plain copies of the value's width.
    const double d = -2.5;
    char out[8] = {};
    // Code 4 copies all eight bytes of the double, and code 9 copies eight back, so the round trip
    // restores -2.5.
    copy_value_bytes(&d, out, 4);
    double back = 0;
    copy_value_bytes(out, &back, 9);
    QCOMPARE(back, d);

    const qint64 wide = 0x0102030405060708LL;
    qint64 wide_back = 0;
    // Code 7 moves all eight bytes of a qint64.
    copy_value_bytes(&wide, &wide_back, 7);
    QCOMPARE(wide_back, wide);

    // 2-byte code leaves the rest of the destination alone; unknown codes copy nothing.
    const qint16 s = 0x1234;
    char dst[4] = {'a', 'b', 'c', 'd'};
    // Code 0 copies only two bytes, so 'c' and 'd' survive.
    copy_value_bytes(&s, dst, 0);
    QCOMPARE(dst[2], 'c');
    QCOMPARE(dst[3], 'd');
    // Codes 10 and -1 must write nothing. The last check reads the first two bytes low byte first
    // and still finds the 0x1234 left by the code-0 copy.
    copy_value_bytes(&d, dst, 10);
    copy_value_bytes(&d, dst, -1);
    QCOMPARE(qint16(quint8(dst[0]) | quint8(dst[1]) << 8), s);
}

void tst_byte_decoders::samples_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<double>("expected");

    // One count of a 14-bit code is 7/65536, so 0x1FFF, which is 8191 counts, gives 8191 × 7 /
    // 65536 = 0.8748931884765625.
    QTest::newRow("14 max") << 14 << 0x1FFFu << 0.8748931884765625;
    // Negative codes are the bitwise inverse of their magnitude. 0x2000 inverts to 0x1FFF and is
    // the most negative value, while 0x3FFF inverts to zero and gives -0.0.
    QTest::newRow("14 min") << 14 << 0x2000u << -0.8748931884765625;
    QTest::newRow("14 all ones is -0") << 14 << 0x3FFFu << -0.0;
    QTest::newRow("14 one step") << 14 << 0x0001u << 0.0001068115234375;
    // Only the low 14 bits count, so 0xC001 reads as 0x0001.
    QTest::newRow("14 high bits ignored") << 14 << 0xC001u << 0.0001068115234375;
    QTest::newRow("14 zero") << 14 << 0u << 0.0;
    // 24-bit codes scale 0x7FFFFF (8388607) to exactly 3.0, so one count is 3/8388607, and
    // negative codes again invert.
    QTest::newRow("24 max") << 24 << 0x7FFFFFu << 3.0;
    QTest::newRow("24 min") << 24 << 0x800000u << -3.0;
    QTest::newRow("24 all ones is -0") << 24 << 0xFFFFFFu << -0.0;
    // The top byte is dropped, so 0xFF7FFFFF reads as 0x7FFFFF.
    QTest::newRow("24 high byte ignored") << 24 << 0xFF7FFFFFu << 3.0;
    QTest::newRow("24 one step") << 24 << 1u << 3.0 / 8388607.0;
}

void tst_byte_decoders::samples()
{
    QFETCH(int, bits);
    QFETCH(quint32, code);
    QFETCH(double, expected);
    lock_in_packet_data_conversion conversion;
    const double value = bits == 14 ? conversion.convert_14bit_sample(code) : conversion.convert_24bit_sample(code);
    // The failure message prints the value to 17 significant digits, so a -0 or a last-bit
    // difference shows.
    QVERIFY2(same_double(value, expected), qPrintable(QString::number(value, 'g', 17)));
}

// Kinds 0 to 3 have bounds that include the limit itself: ±6 for kind 0, ±180 for kind 1, at most
// 1e9 with no floor for kind 2, and ±20 for kind 3. Any other kind is unbounded, yet NaN and
// infinities always count as out.
void tst_byte_decoders::range_classes_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("out");

    QTest::newRow("signal at bound") << 6.0 << 0 << false;
    QTest::newRow("signal above") << 6.0000001 << 0 << true;
    QTest::newRow("signal below") << -6.0000001 << 0 << true;
    QTest::newRow("phase at bound") << -180.0 << 1 << false;
    QTest::newRow("phase above") << 180.001 << 1 << true;
    QTest::newRow("frequency no lower bound") << -5e9 << 2 << false;
    QTest::newRow("frequency above") << 1.000001e9 << 2 << true;
    QTest::newRow("auxiliary at bound") << 20.0 << 3 << false;
    QTest::newRow("auxiliary below") << -20.5 << 3 << true;
    QTest::newRow("other kind unbounded") << 1e300 << 7 << false;
    QTest::newRow("negative kind unbounded") << -1e300 << -1 << false;
    QTest::newRow("NaN signal") << nan << 0 << true;
    QTest::newRow("NaN unbounded kind") << nan << 7 << true;
    QTest::newRow("-inf frequency") << -inf << 2 << true;
    QTest::newRow("+inf unbounded kind") << inf << 9 << true;
}

void tst_byte_decoders::range_classes()
{
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(bool, out);
    QCOMPARE(lock_in_packet_data_conversion().is_value_out_of_range(value, kind), out);
}

void tst_byte_decoders::phase_and_magnitude_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("magnitude");

    // The expected phase is atan2 in radians times the factor written in the 3-4-5 row, so 45
    // comes out as 45.0000035. At x = -1 the angle becomes 180.0000141, which is past 180 and
    // folds by subtracting 360 to -179.9999859.
    QTest::newRow("negative x folds") << -1.0 << 0.0 << -179.99998591467025 << 1.0;
    QTest::newRow("diagonal") << 1.0 << 1.0 << 45.00000352133244 << std::sqrt(2.0);
    // The origin must give zero for both values, not NaN.
    QTest::newRow("origin") << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative y") << 0.0 << -2.0 << -90.00000704266488 << 2.0;
    QTest::newRow("3-4-5") << 3.0 << 4.0 << std::atan2(4.0, 3.0) * 57.29578399658203 << 5.0;
}

void tst_byte_decoders::phase_and_magnitude()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, phase);
    QFETCH(double, magnitude);
    lock_in_packet_data_conversion conversion;
    QCOMPARE(conversion.compute_phase_degrees(x, y), phase);
    QCOMPARE(conversion.compute_magnitude(x, y), magnitude);
}

// ADC range data is read as four signed 16-bit words, low byte first, each divided by 65536.
void tst_byte_decoders::adc_range_words_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<double>>("expected");

    // The bytes 00 80 form 0x8000 = -32768, which gives -0.5, and 00 01 form 0x0100 = 256, which
    // gives 0.00390625.
    QTest::newRow("low byte first") << hex("0080FF7F00000001") << QVector<double>{-0.5, 0.4999847412109375, 0.0, 0.00390625};
    // A missing byte reads as zero, so the lone FF becomes word 0x00FF, that is 255/65536, and
    // absent words are 0.
    QTest::newRow("short array") << hex("0080FF") << QVector<double>{-0.5, 0.00389099121093750, 0.0, 0.0};
    QTest::newRow("empty") << QByteArray() << QVector<double>{0.0, 0.0, 0.0, 0.0};
}

void tst_byte_decoders::adc_range_words()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<double>, expected);
    QCOMPARE(lock_in_packet_data_conversion().convert_adc_range_values(bytes), expected);
}

void tst_byte_decoders::array_to_double_pads_short_arrays()
{
    lock_in_packet_data_conversion conversion;
    // Fewer than eight bytes are padded with zeros after the given ones, so 3F F0 00 reads as the
    // big-endian double 1.0. Bytes past the eighth are ignored.
    QCOMPARE(conversion.array_to_double(hex("3FF000")), 1.0);
    QCOMPARE(conversion.array_to_double(hex("4000000000000000FFFF")), 2.0);
    QCOMPARE(conversion.array_to_double(QByteArray()), 0.0);

    // Scaled integer fields: signed 16 and 32 bits, whatever sits above them.
    QCOMPARE(conversion.scale_int16_value(0xFFFF8000u, 2.0), -4.0);
    // Only the low 16 bits are kept, and the result is value × scale / 16384. 0x8000 is -32768,
    // times 2 over 16384 gives -4, and 0x4000 gives 1.
    QCOMPARE(conversion.scale_int16_value(0x00014000u, 1.0), 1.0);
    QCOMPARE(conversion.scale_int32_value(0xFF000000u, 3.0), -3.0);
    // The 32-bit form divides by 2^24: 0xFF000000 is -16777216, times 3 gives -3, and 0x00800000
    // gives 0.5.
    QCOMPARE(conversion.scale_int32_value(0x00800000u, 1.0), 0.5);
}

// Runs without a GUI application, since none of these checks creates a widget.
QTEST_GUILESS_MAIN(tst_byte_decoders)
#include "tst_byte_decoders.moc"
