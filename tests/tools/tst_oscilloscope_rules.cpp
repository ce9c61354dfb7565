// The Oscilloscope window's pure rules: run state, requested sample counts, the trigger level's
// limits and units and the trigger search's edges.

#include "oscilloscope_rules.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace oscilloscope;

class tst_oscilloscope_rules : public QObject
{
    Q_OBJECT

private slots:
    void requested_counts_data();
    void requested_counts();
    void trigger_level_limits_data();
    void trigger_level_limits();
    void trigger_search_keeps_to_the_block();
};

// Each row pairs a window length with the count asked of the instrument. The rows follow no single
// factor: 4096 doubles to 8192 and 32768 doubles to 65536, while 5000 gets 9096 and 8191 gets
// 12287.
void tst_oscilloscope_rules::requested_counts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::newRow("4096") << 4096 << 8192;
    QTest::newRow("4097") << 4097 << 8193;
    QTest::newRow("8191") << 8191 << 12287;
    QTest::newRow("5000") << 5000 << 9096;
    QTest::newRow("32768") << 32768 << 65536;
}

void tst_oscilloscope_rules::requested_counts()
{
    QFETCH(int, length);
    QFETCH(int, count);
    QCOMPARE(requested_sample_count(length), count);
}

// The typed value is the number as entered, and unit is its scale in volts. The kept level is
// shown in mV below 1 V of magnitude and in V from 1 V up, held to plus or minus 10 V. So 0.999 V
// keeps 999 mV, and the largest float keeps 10 V. The last row scales the most negative float by
// 0.001 and still lands on -10 V.
void tst_oscilloscope_rules::trigger_level_limits_data()
{
    QTest::addColumn<float>("typed");
    QTest::addColumn<float>("unit");
    QTest::addColumn<float>("level");
    QTest::addColumn<QString>("unit_text");
    QTest::newRow("0") << 0.0f << 1.0f << 0.0f << "mV";
    QTest::newRow("just below 1 V") << 0.999f << 1.0f << 999.0f << "mV";
    QTest::newRow("1 V") << 1.0f << 1.0f << 1.0f << "V";
    QTest::newRow("just below 10 V") << 9.5f << 1.0f << 9.5f << "V";
    QTest::newRow("10 V") << 10.0f << 1.0f << 10.0f << "V";
    QTest::newRow("-0.001 V") << -0.001f << 1.0f << -1.0f << "mV";
    QTest::newRow("-2 mV") << -2.0f << 0.001f << -2.0f << "mV";
    QTest::newRow("-1 V") << -1.0f << 1.0f << -1.0f << "V";
    QTest::newRow("-9.5 V") << -9.5f << 1.0f << -9.5f << "V";
    QTest::newRow("-10 V") << -10.0f << 1.0f << -10.0f << "V";
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << 1.0f << 10.0f << "V";
    QTest::newRow("overflowing mV") << -std::numeric_limits<float>::max() << 0.001f << -10.0f << "V";
}

void tst_oscilloscope_rules::trigger_level_limits()
{
    QFETCH(float, typed);
    QFETCH(float, unit);
    QFETCH(float, level);
    QFETCH(QString, unit_text);
    const trigger_level kept = normalise_trigger_level(typed, unit);
    // The level is compared within 1e-3 rather than exactly, since turning 0.999 V into mV carries
    // float rounding. The message prints the level that was kept.
    QVERIFY2(qAbs(kept.level - level) < 1e-3f, qPrintable(QString::number(double(kept.level))));
    QCOMPARE(kept.unit_text, unit_text);
    // The unit kept must be the scale its text names: 1 for V, 0.001 for mV.
    QCOMPARE(kept.unit, unit_text == "V" ? 1.0f : 0.001f);
}

// However the settings and the block's length disagree, the search reads inside the block.
void tst_oscilloscope_rules::trigger_search_keeps_to_the_block()
{
    // Samples 0 to 97 sit at -1 V and samples 98 and 99 at +1 V, so the only rise through 0 lies
    // between 97 and 98.
    QVector<double> block(100);
    for (int i = 0; i < block.size(); ++i)
        block[i] = i < 98 ? -1.0 : 1.0;
    const trigger_settings settings{4, 0, 0.0f, 1.0f};
    // A usable part that claims more samples than the block has: only the block is read.
    QCOMPARE(find_trigger_index(block, 6, 500, settings), 97 - 6 + 1);
    // With 88 samples counted from 6, the part ends before the rise at 98, so no trigger is found.
    QCOMPARE(find_trigger_index(block, 6, 88, settings), -1);
    // A two-sample pulse at 60 and 61 makes an earlier rise inside the part. The index returned,
    // 54, is the sample after the rise minus 6.
    block[60] = 1.0;
    block[61] = 1.0;
    QCOMPARE(find_trigger_index(block, 6, 88, settings), 60 - 6);
    // Changing only the settings' first field from 4 to 88 makes the same search return -1.
    QCOMPARE(find_trigger_index(block, 6, 88, trigger_settings{88, 0, 0.0f, 1.0f}), -1);
}

QTEST_MAIN(tst_oscilloscope_rules)
#include "tst_oscilloscope_rules.moc"
