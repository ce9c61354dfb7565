/*
 * Checks the QK5140 live-data helpers without a window. It covers reading one sample out of a
 * store with one block per quantity, formatting it as a comma-separated record line, and keeping
 * chart history per chart class. It also covers choosing each class's axis unit and range from
 * sensitivity and input source, and stepping the overload lamps' blink styles. read_reading yields
 * the reading that record_line formats, while chart_history and chart_class_axis serve the chart.
 */
#include "qk5140_live_data.h"

#include "lock_in_chart_tools.h"
#include "lock_in_data_store_layout.h"

#include <QtTest>

#include <vector>

using namespace qk5140;

namespace {

// Builds a reading with every quantity set to value, so tests change only the fields they check.
reading reading_of(double value)
{
    reading taken;
    taken.values.fill(value);
    return taken;
}

// Expected lamp style for a blink level; the level fills the green and blue channels together, so
// 0 gives rgb(227,0,0) and 200 gives rgb(227,200,200).
QString lamp_style(int level)
{
    return QStringLiteral("font-family:\"Microsoft New Tai Lue\";font-size:13px;font-weight: bold;"
                          "color:rgb(227,%1,%1);")
        .arg(level);
}

} // namespace

class tst_qk5140_live_data : public QObject
{
    Q_OBJECT

private slots:
    void reading_taken_from_store_slot_in_record_order();
    void reading_outside_the_ring_is_refused();
    void record_line_fields();

    void class_switch_shows_stored_history();
    void chart_class_axes_data();
    void chart_class_axes();

    void overload_lamps_blink_each_on_their_own();
};

// ---- Reading and record line ---------------------------------------------------------------------

void tst_qk5140_live_data::reading_taken_from_store_slot_in_record_order()
{
    using namespace store_layout;
    // Cells outside the chosen slot hold -1, a value that appears nowhere in the expected line.
    std::vector<double> store(std::size_t(value_block_count) * ring_slots, -1.0);
    const int slot = 7;
    // Block b holds b + 0.5 at the slot, so each field names its source block: the first field
    // 8.05e+01 came from block 80, the third 5e-01 from block 0.
    for (int block = 0; block < value_block_count; ++block)
        store[std::size_t(block) * ring_slots + slot] = block + 0.5;

    const std::optional<reading> taken = read_reading(store.data(), slot);
    QVERIFY(taken);
    // The fields follow record order, not block order: blocks 80, 160, 0, 240, 320, 330, then 81,
    // 161, 1, 241, 82, 162, 2, 242 and 360 to 363.
    QCOMPARE(record_line(*taken),
             QStringLiteral("8.0500000000e+01,1.6050000000e+02,5.0000000000e-01,2.4050000000e+02,"
                            "3.2050000000e+02,3.3050000000e+02,8.1500000000e+01,1.6150000000e+02,"
                            "1.5000000000e+00,2.4150000000e+02,8.2500000000e+01,1.6250000000e+02,"
                            "2.5000000000e+00,2.4250000000e+02,3.6050000000e+02,3.6150000000e+02,"
                            "3.6250000000e+02,3.6350000000e+02"));
}

void tst_qk5140_live_data::reading_outside_the_ring_is_refused()
{
    std::vector<double> store(std::size_t(store_layout::value_block_count) * store_layout::ring_slots);
    // Slots run from 0 to ring_slots - 1; -1, ring_slots and a null store give no reading, while
    // the last slot of a zeroed store does.
    QVERIFY(!read_reading(store.data(), -1));
    QVERIFY(!read_reading(store.data(), store_layout::ring_slots));
    QVERIFY(!read_reading(nullptr, 0));
    QVERIFY(read_reading(store.data(), store_layout::ring_slots - 1));
}

void tst_qk5140_live_data::record_line_fields()
{
    reading values = reading_of(0);
    values.values[x] = 0.5;
    values.values[y] = -1234.5;
    values.values[frequency] = 12345.678901234567;
    values.values[adc4] = -1e-20;

    // Each field is printed in scientific form with ten digits after the point; 12345.678901234567
    // rounds to 1.2345678901e+04, and zero keeps the full width.
    const QStringList fields = record_line(values).split(QLatin1Char(','));
    QCOMPARE(fields.size(), quantity_count);
    QCOMPARE(fields.at(x), QStringLiteral("5.0000000000e-01"));
    QCOMPARE(fields.at(y), QStringLiteral("-1.2345000000e+03"));
    QCOMPARE(fields.at(r), QStringLiteral("0.0000000000e+00"));
    QCOMPARE(fields.at(frequency), QStringLiteral("1.2345678901e+04"));
    QCOMPARE(fields.at(adc4), QStringLiteral("-1.0000000000e-20"));
}

// ---- Chart ---------------------------------------------------------------------------------------

void tst_qk5140_live_data::class_switch_shows_stored_history()
{
    chart_history history(chart_classes());
    for (int i = 0; i < 3; ++i) {
        reading values = reading_of(0);
        values.values[theta] = -90.0 + i;
        values.values[theta_h2] = 10.0 * i;
        values.values[adc3] = 0.5 * i;
        history.append(values.values, 0);
    }
    // values() is indexed by chart class: class 3 returns the theta history, 11 theta_h2 and 16
    // adc3, each in append order.
    QCOMPARE(history.values(3), (QVector<double>{-90, -89, -88}));
    QCOMPARE(history.values(11), (QVector<double>{0, 10, 20}));
    QCOMPARE(history.values(16), (QVector<double>{0, 0.5, 1}));

    // Class 3 gets a degree axis of ±200 even with sensitivity 25 given.
    const chart_axis_class axis = chart_class_axis(3, 25, 0);
    QCOMPARE(axis.unit, std::optional<QString>(QStringLiteral("°")));
    QVERIFY(axis.range);
    QCOMPARE(axis.range->lower, -200.0);
    QCOMPARE(axis.range->upper, 200.0);
}

void tst_qk5140_live_data::chart_class_axes_data()
{
    // Sources 0 and 1 give volts and sources 2 and 3 amperes. Sensitivity 0 and 30 give no range,
    // and phase classes stay at ±200 degrees. Frequency spans 0.001 to 102000 Hz and the aux
    // inputs ±10 V. Classes outside 0 to 17 give neither unit nor range.
    QTest::addColumn<int>("chart_class");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("unit");     // empty: no unit change
    QTest::addColumn<bool>("has_range");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("follows_sensitivity");

    QTest::newRow("R, 100 mV") << 0 << 25 << 0 << "V" << true << -0.1 << 0.1 << true;
    QTest::newRow("R, 100 nA") << 0 << 25 << 3 << "A" << true << -1e-7 << 1e-7 << true;
    QTest::newRow("YD2, 1 nV") << 10 << 1 << 1 << "V" << true << -1e-9 << 1e-9 << true;
    QTest::newRow("XD1, 1 uA") << 5 << 28 << 2 << "A" << true << -1e-6 << 1e-6 << true;
    QTest::newRow("X, no sensitivity") << 1 << 0 << 2 << "A" << false << 0.0 << 0.0 << true;
    QTest::newRow("Y, sensitivity 30") << 2 << 30 << 0 << "V" << false << 0.0 << 0.0 << true;
    QTest::newRow("Noise, 5 uV") << 12 << 12 << 0 << "V" << true << -5e-6 << 5e-6 << false;
    QTest::newRow("XitaD1") << 7 << 25 << 2 << "°" << true << -200.0 << 200.0 << false;
    QTest::newRow("XitaD2") << 11 << 0 << 0 << "°" << true << -200.0 << 200.0 << false;
    QTest::newRow("Freq") << 13 << 25 << 0 << "Hz" << true << 0.001 << 102000.0 << false;
    QTest::newRow("Aux IN 1") << 14 << 25 << 3 << "V" << true << -10.0 << 10.0 << false;
    QTest::newRow("Aux IN 4") << 17 << 1 << 0 << "V" << true << -10.0 << 10.0 << false;
    QTest::newRow("class -1") << -1 << 25 << 0 << "" << false << 0.0 << 0.0 << false;
    QTest::newRow("class 18") << 18 << 25 << 0 << "" << false << 0.0 << 0.0 << false;
}

void tst_qk5140_live_data::chart_class_axes()
{
    QFETCH(int, chart_class);
    QFETCH(int, sensitivity);
    QFETCH(int, source);
    QFETCH(QString, unit);
    QFETCH(bool, has_range);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(bool, follows_sensitivity);

    const chart_axis_class axis = chart_class_axis(chart_class, quint32(sensitivity), quint32(source));
    // An absent unit reads as an empty string, matching the empty column.
    QCOMPARE(axis.unit.value_or(QString()), unit);
    QCOMPARE(bool(axis.range), has_range);
    // Bounds are compared only when a range exists, since a missing range has no lower or upper.
    if (has_range) {
        QVERIFY(qFuzzyCompare(axis.range->lower, lower));
        QVERIFY(qFuzzyCompare(axis.range->upper, upper));
    }
    QCOMPARE(chart_class_follows_sensitivity(chart_class), follows_sensitivity);
}

// ---- Lamps ---------------------------------------------------------------------------------------

// The blink levels live for the whole process; this is the only test that steps them.
void tst_qk5140_live_data::overload_lamps_blink_each_on_their_own()
{
    const QVector<int> cycle = {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200,
                                180, 160, 140, 120, 100, 80, 60, 40, 20, 0, 20};
    // Each call steps that lamp's level once and returns the style for the new level.
    const auto next_style = [](overload_lamp lamp) { return next_overload_label_style(overload_lamp_blink(lamp)); };
    // The input lamp rises by 20 to 200, falls back to 0 and starts rising again.
    for (int level : cycle)
        QCOMPARE(next_style(overload_lamp::input), lamp_style(level));

    // The gain lamp starts from 0 on its own level, and stepping it leaves the input lamp to
    // continue at 40.
    QCOMPARE(next_style(overload_lamp::gain), lamp_style(0));
    QCOMPARE(next_style(overload_lamp::gain), lamp_style(20));
    QCOMPARE(next_style(overload_lamp::input), lamp_style(40));
}

QTEST_MAIN(tst_qk5140_live_data)
#include "tst_qk5140_live_data.moc"
