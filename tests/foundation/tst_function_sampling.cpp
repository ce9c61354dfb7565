// The sampling rules the oscilloscope and the frequency analyser share: model families, length
// lists, the rate lists' decimation and the sampling commands.

#include "function_sampling.h"
#include "instrument_types.h"

#include <QtTest>

// Lets sampling_family be stored in a test-data column and read back with QFETCH; without it the
// typed addColumn and QFETCH calls do not compile.
Q_DECLARE_METATYPE(sampling_family)

class tst_function_sampling : public QObject
{
    Q_OBJECT

private slots:
    void families_data();
    void families();
    void rate_steps();
    void commands();
};

void tst_function_sampling::families_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<sampling_family>("family");
    QTest::addColumn<int>("longest_length");
    QTest::newRow("QK6140") << int(instrument_qk6140) << sampling_family::lockin_60m << 32768;
    QTest::newRow("QK6151") << int(instrument_qk6151) << sampling_family::lockin_60m << 32768;
    QTest::newRow("PXIe") << int(instrument_pxie) << sampling_family::pxie << 8192;
    QTest::newRow("QK5391") << int(instrument_qk5391) << sampling_family::pxie << 8192;
    // A type outside both families, and type 0, map to none, whose longest length is still 32768,
    // the same as the lock-in family's.
    QTest::newRow("QK6160") << int(instrument_qk6160) << sampling_family::none << 32768;
    QTest::newRow("none") << 0 << sampling_family::none << 32768;
}

// Each family with the first entry of its length list.
void tst_function_sampling::families()
{
    QFETCH(int, type);
    QFETCH(sampling_family, family);
    QCOMPARE(sampling_family_of(type), family);
    QTEST(longest_sample_length(family), "longest_length");
}

void tst_function_sampling::rate_steps()
{
    // Rate index n gives an interval of 2 to the n for 0 to 18, so 18 gives 262144; 19 and -1 fall
    // outside that range and give 1.
    QCOMPARE(sample_interval_of_rate(0), 1);
    QCOMPARE(sample_interval_of_rate(1), 2);
    QCOMPARE(sample_interval_of_rate(18), 262144);
    QCOMPARE(sample_interval_of_rate(19), 1);
    QCOMPARE(sample_interval_of_rate(-1), 1);
    // Index 0 is each family's longest length; -1 on the lock-in list gives 4096.
    QCOMPARE(lockin_60m_sample_length(0), 32768);
    QCOMPARE(lockin_60m_sample_length(-1), 4096);
    QCOMPARE(pxie_sample_length(0), 8192);
    QCOMPARE(pxie_sample_length(5), 4096);
}

void tst_function_sampling::commands()
{
    QCOMPARE(sample_count_command(8192), QString("SPLL8192"));
    // Interval 1 is written as INTV0 and 2 as INTV1; sampling_command joins the count command and
    // the interval command with a semicolon.
    QCOMPARE(sample_interval_command(1), QString("INTV0"));
    QCOMPARE(sampling_command(8192, 2), QString("SPLL8192;INTV1"));
}

QTEST_APPLESS_MAIN(tst_function_sampling)
#include "tst_function_sampling.moc"
