// The sample interval and its countdown, with the limits of the QK5140 (0.1 s steps), the 60M
// and the QK6160 (0.001 s), the PXIe over TCP (0.001 s, dividing in single precision) and the
// QK6120 (0.001 s, 0.00001 s added to the typed interval).

#include "sample_interval.h"

#include <QtTest>

namespace {

// Each limit holds the step in seconds and a largest interval of 86400 s, one day. The PXIe's
// third field and the QK6120's fourth (the 0.00001 s added) are the cases named in the heading.
const sample_interval_limits qk5140_limits{0.1, 86400.0f};
const sample_interval_limits lockin_60m_limits{0.001, 86400.0f};
const sample_interval_limits pxie_tcp_limits{0.001, 86400.0f, true};
const sample_interval_limits qk6120_limits{0.001, 86400.0f, false, 0.00001, true};

} // namespace

class tst_sample_interval : public QObject
{
    Q_OBJECT

private slots:
    void sample_interval_texts_data();
    void sample_interval_texts();
    void countdown_keeps_one_reading_in_decimation_data();
    void countdown_keeps_one_reading_in_decimation();
};

void tst_sample_interval::sample_interval_texts_data()
{
    QTest::addColumn<QString>("limits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("decimation");

    // A text that is no number, empty, negative, NaN, infinite or below one step gives the step
    // itself with decimation 1. Values above a day, even 1e300 which a float cannot hold, are held
    // to 86400 s.
    QTest::newRow("below the poll period") << "qk5140" << "0.05" << "0.100" << 1;
    QTest::newRow("no number") << "qk5140" << "abc" << "0.100" << 1;
    QTest::newRow("empty") << "qk5140" << "" << "0.100" << 1;
    QTest::newRow("negative") << "qk5140" << "-3" << "0.100" << 1;
    QTest::newRow("negative beyond single precision") << "qk5140" << "-1e300" << "0.100" << 1;
    QTest::newRow("poll period") << "qk5140" << "0.1" << "0.100" << 1;
    // Held in single precision: 0.7 and 0.9 fall just below their tenths.
    QTest::newRow("0.7") << "qk5140" << "0.7" << "0.700" << 6;
    QTest::newRow("0.9") << "qk5140" << "0.9" << "0.900" << 8;
    QTest::newRow("0.3") << "qk5140" << "0.3" << "0.300" << 3;
    QTest::newRow("0.25") << "qk5140" << "0.25" << "0.250" << 2;
    QTest::newRow("1") << "qk5140" << "1" << "1.000" << 10;
    // Spaces around the number are ignored.
    QTest::newRow("2.5") << "qk5140" << " 2.5 " << "2.500" << 25;
    QTest::newRow("nan") << "qk5140" << "nan" << "0.100" << 1;
    QTest::newRow("inf") << "qk5140" << "inf" << "0.100" << 1;
    QTest::newRow("-inf") << "qk5140" << "-inf" << "0.100" << 1;
    QTest::newRow("1e12 held to a day") << "qk5140" << "1e12" << "86400.000" << 864000;
    QTest::newRow("beyond single precision") << "qk5140" << "1e300" << "86400.000" << 864000;
    // The text is rounded to three decimals, and 0.0004 s on the 60M lies below one step, so it
    // becomes 0.001.
    QTest::newRow("60M 0.0004") << "60m" << "0.0004" << "0.001" << 1;
    QTest::newRow("60M 0.1") << "60m" << "0.100" << "0.100" << 100;
    QTest::newRow("60M 0.005") << "60m" << "0.005" << "0.005" << 4;
    // float(0.02) lies just below 0.02, so the quotient is 19.99… and decimation 19; 0.005
    // likewise gives 4.
    QTest::newRow("60M 0.02") << "60m" << "0.02" << "0.020" << 19;
    QTest::newRow("60M 2.5") << "60m" << "2.5" << "2.500" << 2500;
    QTest::newRow("60M held to a day") << "60m" << "1e9" << "86400.000" << 86400000;
    // Dividing in single precision gives 249 for 0.25 and 999 for 1, one below the exact quotient,
    // while 0.1 still gives 100.
    QTest::newRow("PXIe 0.25, single precision") << "pxie" << "0.25" << "0.250" << 249;
    QTest::newRow("PXIe 1") << "pxie" << "1" << "1.000" << 999;
    QTest::newRow("PXIe 0.1") << "pxie" << "0.1" << "0.100" << 100;
    QTest::newRow("PXIe 0") << "pxie" << "0" << "0.001" << 1;
    // Without the added seconds the decimation falls one short where the typed interval lies just
    // below its thousandths in single precision; with them it does not.
    QTest::newRow("QK6160 0.01") << "60m" << "0.01" << "0.010" << 9;
    QTest::newRow("QK6160 0.009") << "60m" << "0.009" << "0.009" << 8;
    // With 0.00001 s added, 0.01 becomes 0.01001, and over 0.001 that is 10.01, so decimation is
    // 10.
    QTest::newRow("QK6120 0.01") << "qk6120" << "0.01" << "0.010" << 10;
    QTest::newRow("QK6120 0.005") << "qk6120" << "0.005" << "0.005" << 5;
    QTest::newRow("QK6120 0.009") << "qk6120" << "0.009" << "0.009" << 9;
    QTest::newRow("QK6120 0.1") << "qk6120" << "0.1" << "0.100" << 100;
    // The text rounds 0.0015 up to 0.002, yet decimation drops the fraction of 0.00151 / 0.001 =
    // 1.51 to 1, so the text and decimation can disagree.
    QTest::newRow("QK6120 0.0015") << "qk6120" << "0.0015" << "0.002" << 1;
    // Read in single precision, 0.00299 lies below its double: with the added seconds still just
    // below 3 steps.
    QTest::newRow("QK6120 0.00299, single precision") << "qk6120" << "0.00299" << "0.003" << 2;
    QTest::newRow("QK6120 beyond single precision: a day") << "qk6120" << "1e300" << "86400.000" << 86400000;
    QTest::newRow("QK6120 below a step") << "qk6120" << "0.0005" << "0.001" << 1;
    QTest::newRow("QK6120 no number") << "qk6120" << "abc" << "0.001" << 1;
    QTest::newRow("QK6120 nan") << "qk6120" << "nan" << "0.001" << 1;
    QTest::newRow("QK6120 inf") << "qk6120" << "inf" << "0.001" << 1;
    QTest::newRow("QK6120 held to a day") << "qk6120" << "1e12" << "86400.000" << 86400000;
}

void tst_sample_interval::sample_interval_texts()
{
    QFETCH(QString, limits);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, decimation);

    const sample_interval_limits &chosen = limits == "qk5140" ? qk5140_limits
        : limits == "60m"                                     ? lockin_60m_limits
        : limits == "qk6120"                                  ? qk6120_limits
                                                              : pxie_tcp_limits;
    const sample_interval interval = parse_sample_interval(typed, chosen);
    QCOMPARE(interval.text, shown);
    QCOMPARE(interval.decimation, decimation);
    // seconds holds the same interval the text shows, to three decimals.
    QCOMPARE(QString::number(double(interval.seconds), 'f', 3), shown);
}

void tst_sample_interval::countdown_keeps_one_reading_in_decimation_data()
{
    QTest::addColumn<int>("decimation");
    QTest::addColumn<QString>("kept");   // one letter per reading after the restart

    // After restart(d), d - 1 readings are skipped and the d-th is kept, over and over. A d of
    // zero or below counts as one, so every reading is kept.
    QTest::newRow("every reading") << 1 << "KKK";
    QTest::newRow("one in three") << 3 << "--K--K--K";
    QTest::newRow("zero counts as one") << 0 << "KKK";
    QTest::newRow("negative counts as one") << -5 << "KKK";
}

void tst_sample_interval::countdown_keeps_one_reading_in_decimation()
{
    QFETCH(int, decimation);
    QFETCH(QString, kept);

    sample_countdown countdown;
    // Before any restart the countdown keeps the very first reading.
    QVERIFY2(countdown.keep_reading(), "the first reading is kept at once");
    countdown.restart(decimation);
    QString seen;
    for (int i = 0; i < kept.size(); ++i)
        seen += countdown.keep_reading() ? QLatin1Char('K') : QLatin1Char('-');
    QCOMPARE(seen, kept);
}

QTEST_MAIN(tst_sample_interval)
#include "tst_sample_interval.moc"
