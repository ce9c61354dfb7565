// The strip chart's class table and history with the class tables of the QK5140 (18 classes
// over its 18-value readings) and of the 60M (22 classes over its 23-value buffer).

#include "strip_chart_history.h"

#include <QtTest>

#include <limits>
#include <vector>

namespace {

const double not_a_number = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Fixed axes carry their own unit and range, so a class given one ignores the amplitude axis
// handed to chart_class_axis; the 60M θ row of chart_class_axes expects exactly "°" and -200 ..
// 200 from this one.
const chart_axis_class angle_axis{QStringLiteral("°"), QCPRange(-200, 200)};
const chart_axis_class auxiliary_axis{QStringLiteral("V"), QCPRange(-10, 10)};

// An entry without its own axis (nullopt) gets the amplitude axis handed in; follows sets what
// chart_class_follows_amplitude_range answers, so the noise classes pass false and take the volt
// axis without following its range.
chart_class_entry amplitude(std::size_t value_index, bool follows = true)
{
    return {value_index, std::nullopt, follows};
}

// An entry with its own axis never follows the amplitude range.
chart_class_entry fixed(std::size_t value_index, const chart_axis_class &axis)
{
    return {value_index, axis, false};
}

// Readings X, Y, R, θ, frequency, noise, then X, Y, R, θ of harmonics 1 and 2, ADC 1 .. 4.
chart_class_table qk5140_classes()
{
    const chart_axis_class hertz{QStringLiteral("Hz"), QCPRange(0.001, 102000)};
    // Class i reads value_index of the reading, so class 0 is R at value 2, class 12 the noise at
    // value 5 and class 13 the frequency at value 4.
    return {amplitude(2),  amplitude(0),  amplitude(1),  fixed(3, angle_axis),
            amplitude(8),  amplitude(6),  amplitude(7),  fixed(9, angle_axis),
            amplitude(12), amplitude(10), amplitude(11), fixed(13, angle_axis),
            amplitude(5, false), fixed(4, hertz),
            fixed(14, auxiliary_axis), fixed(15, auxiliary_axis), fixed(16, auxiliary_axis), fixed(17, auxiliary_axis)};
}
// Length of the readings reading_of builds for this table; its highest value index, 17, is one
// below it.
constexpr std::size_t qk5140_values = 18;

// Buffer 0 .. 3 R, 4 .. 7 X, 8 .. 11 Y, 12 .. 15 θ (base, then demodulators 1 .. 3), 16 the
// frequency, 17 X noise, 18 Y noise, 19 .. 22 ADC 1 .. 4; classes R, X, Y, θ of each channel,
// X noise, frequency, ADC 1 .. 4.
chart_class_table lockin_60m_classes()
{
    // Four channels of R, X, Y and θ fill classes 0 .. 15; X noise becomes class 16, the frequency
    // class 17 and ADC 1 .. 4 classes 18 .. 21. No class reads value 18, the Y noise.
    chart_class_table classes;
    for (std::size_t channel = 0; channel < 4; ++channel)
        classes.insert(classes.end(), {amplitude(channel), amplitude(4 + channel), amplitude(8 + channel),
                                       fixed(12 + channel, angle_axis)});
    classes.push_back(amplitude(17, false));
    classes.push_back(fixed(16, {QStringLiteral("Hz"), QCPRange(1e-5, 6e7)}));
    for (std::size_t adc = 0; adc < 4; ++adc)
        classes.push_back(fixed(19 + adc, auxiliary_axis));
    return classes;
}
constexpr std::size_t lockin_60m_values = 23;

// Every value of the reading is the same, so whichever value_index a class reads, it stores this
// value; the feed and auto-zoom tests rely on that.
std::vector<double> reading_of(double value, std::size_t count)
{
    return std::vector<double>(count, value);
}

} // namespace

class tst_strip_chart_history : public QObject
{
    Q_OBJECT

private slots:
    void rolling_chart_keeps_last_1000_readings_data();
    void rolling_chart_keeps_last_1000_readings();
    void chart_restarts_at_key_ten_million();
    void classes_store_their_quantity();
    void chart_class_axes_data();
    void chart_class_axes();
    void auto_zoom_ranges_data();
    void auto_zoom_ranges();
};

void tst_strip_chart_history::rolling_chart_keeps_last_1000_readings_data()
{
    QTest::addColumn<bool>("lockin_60m");
    QTest::addColumn<int>("readings");
    QTest::addColumn<double>("first_graph_key");
    QTest::addColumn<int>("graph_points");
    QTest::addColumn<double>("first_stored_key");
    QTest::addColumn<int>("stored");

    // With 1500 readings the keys run 0 .. 1499: the history keeps the last 1000 (500 .. 1499),
    // while the graph keeps every point within 1000 of the newest, 499 .. 1499, which is 1001.
    QTest::newRow("5 readings") << false << 5 << 0.0 << 5 << 0.0 << 5;
    QTest::newRow("1000 readings") << false << 1000 << 0.0 << 1000 << 0.0 << 1000;
    QTest::newRow("1500 readings") << false << 1500 << 499.0 << 1001 << 500.0 << 1000;
    QTest::newRow("60M 1001 readings") << true << 1001 << 0.0 << 1001 << 1.0 << 1000;
    QTest::newRow("60M 1002 readings") << true << 1002 << 1.0 << 1001 << 2.0 << 1000;
}

// The window's feed: each kept reading goes into the history and, as its point, into the graph.
void tst_strip_chart_history::rolling_chart_keeps_last_1000_readings()
{
    QFETCH(bool, lockin_60m);
    QFETCH(int, readings);
    QFETCH(double, first_graph_key);
    QFETCH(int, graph_points);
    QFETCH(double, first_stored_key);
    QFETCH(int, stored);

    QCustomPlot chart;
    QCPGraph *graph = chart.addGraph();
    lock_in_chart_tools tools;
    // With no start key given, keys run from 0, as point.key == i checks below.
    chart_history history(lockin_60m ? lockin_60m_classes() : qk5140_classes());
    const std::size_t value_count = lockin_60m ? lockin_60m_values : qk5140_values;
    for (int i = 0; i < readings; ++i) {
        const std::vector<double> values = reading_of(i * 0.001, value_count);
        // The last argument picks the class whose value the point carries; class 0 is R in both
        // tables.
        const chart_point point = history.append(values.data(), values.size(), 0);
        QVERIFY(!point.restart);
        QCOMPARE(point.key, double(i));
        QVERIFY(point.value);
        tools.append_chart_strip_point(point.key, *point.value, graph);
    }

    const double last = readings - 1;
    QCOMPARE(graph->dataCount(), graph_points);
    QCOMPARE(graph->data()->constBegin()->key, first_graph_key);
    QCOMPARE((graph->data()->constEnd() - 1)->key, last);
    // The x axis always spans the 1000 keys before the newest, even with fewer readings: after 5
    // readings it runs from -996 to 4.
    QCOMPARE(chart.xAxis->range().lower, last - 1000);
    QCOMPARE(chart.xAxis->range().upper, last);

    QCOMPARE(history.keys().size(), stored);
    QCOMPARE(history.keys().first(), first_stored_key);
    QCOMPARE(history.keys().last(), last);
    QCOMPARE(history.class_count(), lockin_60m ? 22 : 18);
    for (int c = 0; c < history.class_count(); ++c)
        QCOMPARE(history.values(c).size(), stored);
    // Class indices past the table, or negative, give an empty series.
    QCOMPARE(history.values(history.class_count()).size(), 0);
    QCOMPARE(history.values(-1).size(), 0);
    QCOMPARE(history.next_key(), double(readings));
}

void tst_strip_chart_history::chart_restarts_at_key_ten_million()
{
    // Starting two below ten million, the third reading would get key 1e7, so it restarts at 0
    // instead, and only that reading stays in the history.
    chart_history history(qk5140_classes(), 1e7 - 2);
    const auto append = [&history](double value) {
        const std::vector<double> values = reading_of(value, qk5140_values);
        return history.append(values.data(), values.size(), 0);
    };
    QCOMPARE(append(1).key, 1e7 - 2);
    QCOMPARE(append(2).key, 1e7 - 1);

    const chart_point point = append(3);
    QVERIFY(point.restart);
    QCOMPARE(point.key, 0.0);
    QCOMPARE(history.keys(), QVector<double>{0});
    QCOMPARE(history.values(0), QVector<double>{3});

    // Keys go on from 1 after a restart, with the flag down again.
    const chart_point next = append(4);
    QVERIFY(!next.restart);
    QCOMPARE(next.key, 1.0);
}

// Each class keeps its own quantity; a class outside the table draws nothing, and a quantity
// the reading does not hold is stored as NaN.
void tst_strip_chart_history::classes_store_their_quantity()
{
    chart_history history(lockin_60m_classes());
    // Each value equals its index, so a stored value shows which value index a class read.
    std::vector<double> values(lockin_60m_values);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = double(i);
    // Class 7 is θ of channel 1 (value 13) and class 17 the frequency (value 16); class 22 lies
    // past the 22-class table, so the point has no value, yet the reading is still stored.
    QCOMPARE(history.append(values.data(), values.size(), 7).value, std::optional<double>(13));   // θ of demodulator 1
    QCOMPARE(history.append(values.data(), values.size(), 17).value, std::optional<double>(16));  // frequency
    QVERIFY(!history.append(values.data(), values.size(), 22).value);
    // Every append stores every class, whatever class was asked for, so after three appends each
    // series holds three values.
    QCOMPARE(history.values(16), (QVector<double>{17, 17, 17}));   // X noise
    QCOMPARE(history.values(21), (QVector<double>{22, 22, 22}));   // ADC 4

    // Only values 0 .. 15 are given: the frequency class (value 16) stores NaN, while class 15, θ
    // of channel 3 at value 15, still gets its value.
    history.append(values.data(), 16, 0);
    QVERIFY(std::isnan(history.values(17).last()));
    QCOMPARE(history.values(15).last(), 15.0);
}

void tst_strip_chart_history::chart_class_axes_data()
{
    QTest::addColumn<bool>("lockin_60m");
    QTest::addColumn<int>("chart_class");
    QTest::addColumn<QString>("unit");     // empty: no unit change
    QTest::addColumn<bool>("has_range");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("follows");

    // The amplitude axis handed in: 100 mV.
    QTest::newRow("QK5140 R") << false << 0 << "V" << true << -0.1 << 0.1 << true;
    QTest::newRow("QK5140 Noise") << false << 12 << "V" << true << -0.1 << 0.1 << false;
    QTest::newRow("QK5140 Freq") << false << 13 << "Hz" << true << 0.001 << 102000.0 << false;
    QTest::newRow("QK5140 class 18") << false << 18 << "" << false << 0.0 << 0.0 << false;
    QTest::newRow("60M Rh3") << true << 12 << "V" << true << -0.1 << 0.1 << true;
    QTest::newRow("60M Xitah2") << true << 11 << "°" << true << -200.0 << 200.0 << false;
    QTest::newRow("60M XNoise") << true << 16 << "V" << true << -0.1 << 0.1 << false;
    QTest::newRow("60M Freq") << true << 17 << "Hz" << true << 1e-5 << 6e7 << false;
    QTest::newRow("60M Aux IN 4") << true << 21 << "V" << true << -10.0 << 10.0 << false;
    QTest::newRow("60M class 22") << true << 22 << "" << false << 0.0 << 0.0 << false;
    QTest::newRow("60M class -1") << true << -1 << "" << false << 0.0 << 0.0 << false;
}

void tst_strip_chart_history::chart_class_axes()
{
    QFETCH(bool, lockin_60m);
    QFETCH(int, chart_class);
    QFETCH(QString, unit);
    QFETCH(bool, has_range);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(bool, follows);

    const chart_class_table classes = lockin_60m ? lockin_60m_classes() : qk5140_classes();
    // Outside the table the axis has neither unit nor range.
    const chart_axis_class axis = chart_class_axis(classes, chart_class, amplitude_chart_axis(24, false));
    QCOMPARE(axis.unit.value_or(QString()), unit);
    QCOMPARE(bool(axis.range), has_range);
    if (has_range) {
        QVERIFY(qFuzzyCompare(axis.range->lower, lower));
        QVERIFY(qFuzzyCompare(axis.range->upper, upper));
    }
    QCOMPARE(chart_class_follows_amplitude_range(classes, chart_class), follows);
}

void tst_strip_chart_history::auto_zoom_ranges_data()
{
    QTest::addColumn<int>("minimum_readings");
    QTest::addColumn<double>("equal_margin");   // 0: none, 20 % of the value
    QTest::addColumn<QVector<double>>("readings");
    QTest::addColumn<bool>("has_range");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // QK5140 and 60M: from the first reading on.
    QTest::newRow("1, 2, 3") << 1 << 0.0 << QVector<double>{1, 2, 3} << true << 0.6 << 3.4;
    QTest::newRow("constant 2") << 1 << 0.0 << QVector<double>{2, 2, 2} << true << 1.6 << 2.4;
    QTest::newRow("constant 5") << 1 << 0.0 << QVector<double>{5} << true << 4.0 << 6.0;
    QTest::newRow("constant -2, ascending") << 1 << 0.0 << QVector<double>{-2, -2} << true << -2.4 << -1.6;
    QTest::newRow("constant 0 keeps the range") << 1 << 0.0 << QVector<double>{0, 0, 0} << false << 0.0 << 0.0;
    QTest::newRow("non-finite readings skipped") << 1 << 0.0 << (QVector<double>{1, not_a_number, inf, 3, -inf})
                                                 << true << 0.6 << 3.4;
    QTest::newRow("only non-finite") << 1 << 0.0 << (QVector<double>{not_a_number, inf}) << false << 0.0 << 0.0;
    // QK6160: only once a class holds more than one reading.
    QTest::newRow("one reading of two needed") << 2 << 0.0 << QVector<double>{5} << false << 0.0 << 0.0;
    QTest::newRow("two readings of two needed") << 2 << 0.0 << QVector<double>{1, 3} << true << 0.6 << 3.4;
    // QK7210: equal readings take 0.2 either side; any span takes 20 % of it.
    QTest::newRow("margin, constant 5") << 1 << 0.2 << QVector<double>{5, 5, 5} << true << 4.8 << 5.2;
    QTest::newRow("margin, 3 and 1") << 1 << 0.2 << QVector<double>{3, 1} << true << 0.6 << 3.4;
    QTest::newRow("margin, constant 0") << 1 << 0.2 << QVector<double>{0, 0} << true << -0.2 << 0.2;
    QTest::newRow("margin, non-finite skipped") << 1 << 0.2 << (QVector<double>{not_a_number, 2, inf}) << true
                                                << 1.8 << 2.2;
    QTest::newRow("margin, only non-finite") << 1 << 0.2 << (QVector<double>{not_a_number}) << false << 0.0 << 0.0;
}

void tst_strip_chart_history::auto_zoom_ranges()
{
    QFETCH(int, minimum_readings);
    QFETCH(double, equal_margin);
    QFETCH(QVector<double>, readings);
    QFETCH(bool, has_range);
    QFETCH(double, lower);
    QFETCH(double, upper);

    chart_class_table classes = qk5140_classes();
    // Every entry gets the row's settings, so class 0, which is checked, carries them.
    for (chart_class_entry &entry : classes) {
        entry.auto_zoom_minimum_readings = minimum_readings;
        if (equal_margin != 0)
            entry.equal_readings_margin = equal_margin;
    }
    chart_history history(classes);
    for (double value : readings) {
        const std::vector<double> values = reading_of(value, qk5140_values);
        history.append(values.data(), values.size(), 0);
    }
    // The range comes from class 0's stored values, with non-finite ones left out.
    const std::optional<QCPRange> range = history.auto_zoom_range(0);
    QCOMPARE(bool(range), has_range);
    if (has_range) {
        QVERIFY(qFuzzyCompare(range->lower, lower));
        QVERIFY(qFuzzyCompare(range->upper, upper));
    }
    QVERIFY(!history.auto_zoom_range(history.class_count()));
}

QTEST_MAIN(tst_strip_chart_history)
#include "tst_strip_chart_history.moc"
