#include "qk5140_live_data.h"

#include "lock_in_chart_tools.h"
#include "lock_in_data_store_layout.h"

#include <QtTest>

#include <limits>
#include <vector>

using namespace qk5140;

Q_DECLARE_METATYPE(QRect)

namespace {

const double not_a_number = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
const QRect collapsed(125, 66, 0, 0);

reading reading_of(double value)
{
    reading taken;
    taken.values.fill(value);
    return taken;
}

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
    void sample_interval_texts_data();
    void sample_interval_texts();
    void countdown_keeps_one_reading_in_decimation_data();
    void countdown_keeps_one_reading_in_decimation();

    void scaled_value_texts_data();
    void scaled_value_texts();
    void angle_and_frequency_texts_data();
    void angle_and_frequency_texts();
    void panel_bars_data();
    void panel_bars();

    void reading_taken_from_store_slot_in_record_order();
    void reading_outside_the_ring_is_refused();
    void record_line_fields();

    void rolling_chart_keeps_last_1000_readings_data();
    void rolling_chart_keeps_last_1000_readings();
    void chart_restarts_at_key_ten_million();
    void class_switch_shows_stored_history();
    void chart_class_axes_data();
    void chart_class_axes();
    void auto_zoom_ranges_data();
    void auto_zoom_ranges();

    void overload_lamps_blink_each_on_their_own();
    void sync_filter_switch_off_data();
    void sync_filter_switch_off();
};

// ---- Sample interval -----------------------------------------------------------------------------

void tst_qk5140_live_data::sample_interval_texts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("decimation");

    QTest::newRow("below the poll period") << "0.05" << "0.100" << 1;
    QTest::newRow("no number") << "abc" << "0.100" << 1;
    QTest::newRow("empty") << "" << "0.100" << 1;
    QTest::newRow("negative") << "-3" << "0.100" << 1;
    QTest::newRow("negative beyond single precision") << "-1e300" << "0.100" << 1;
    QTest::newRow("poll period") << "0.1" << "0.100" << 1;
    // Held in single precision: 0.7 and 0.9 fall just below their tenths.
    QTest::newRow("0.7") << "0.7" << "0.700" << 6;
    QTest::newRow("0.9") << "0.9" << "0.900" << 8;
    QTest::newRow("0.3") << "0.3" << "0.300" << 3;
    QTest::newRow("0.25") << "0.25" << "0.250" << 2;
    QTest::newRow("1") << "1" << "1.000" << 10;
    QTest::newRow("2.5") << " 2.5 " << "2.500" << 25;
    QTest::newRow("nan") << "nan" << "0.100" << 1;
    QTest::newRow("inf") << "inf" << "0.100" << 1;
    QTest::newRow("-inf") << "-inf" << "0.100" << 1;
    QTest::newRow("1e12 held to a day") << "1e12" << "86400.000" << 864000;
    QTest::newRow("beyond single precision") << "1e300" << "86400.000" << 864000;
}

void tst_qk5140_live_data::sample_interval_texts()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, decimation);

    const sample_interval interval = parse_sample_interval(typed);
    QCOMPARE(interval.text, shown);
    QCOMPARE(interval.decimation, decimation);
    QCOMPARE(QString::number(double(interval.seconds), 'f', 3), shown);
}

void tst_qk5140_live_data::countdown_keeps_one_reading_in_decimation_data()
{
    QTest::addColumn<int>("decimation");
    QTest::addColumn<QString>("kept");   // one letter per reading after the restart

    QTest::newRow("every reading") << 1 << "KKK";
    QTest::newRow("one in three") << 3 << "--K--K--K";
    QTest::newRow("zero counts as one") << 0 << "KKK";
    QTest::newRow("negative counts as one") << -5 << "KKK";
}

void tst_qk5140_live_data::countdown_keeps_one_reading_in_decimation()
{
    QFETCH(int, decimation);
    QFETCH(QString, kept);

    sample_countdown countdown;
    QVERIFY2(countdown.keep_reading(), "the first reading is kept at once");
    countdown.restart(decimation);
    QString seen;
    for (int i = 0; i < kept.size(); ++i)
        seen += countdown.keep_reading() ? QLatin1Char('K') : QLatin1Char('-');
    QCOMPARE(seen, kept);
}

// ---- Numeric panels ------------------------------------------------------------------------------

void tst_qk5140_live_data::scaled_value_texts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");

    QTest::newRow("2 uV range, 12.3 uV clamps") << -0.0000123 << 11 << 0 << "-9.9999 uV";
    QTest::newRow("20 pA range") << 3.2e-12 << 14 << 2 << "+3.200 pA";
    QTest::newRow("1 pA range") << 3.2e-12 << 10 << 3 << "+3.2000 pA";
    QTest::newRow("50 pA range") << 4.5e-11 << 15 << 2 << "+45.000 pA";
    QTest::newRow("100 nV range") << 123.456e-9 << 7 << 1 << "+123.46 nV";
    QTest::newRow("500 nV range beyond") << 2e-6 << 9 << 0 << "+999.99 nV";
    QTest::newRow("would round up to the limit") << 0.00999996 << 20 << 0 << "+9.9999 mV";
    QTest::newRow("just below the limit") << 0.0099999 << 20 << 0 << "+9.9999 mV";
    QTest::newRow("1 V range") << 0.5 << 28 << 0 << "+0.5000 V";
    QTest::newRow("1 uA range") << -0.5e-6 << 28 << 2 << "-0.5000 uA";
    QTest::newRow("zero") << 0.0 << 1 << 0 << "+0.0000 nV";
    QTest::newRow("ADC") << 4.5 << 29 << 0 << "+4.500 V";
    QTest::newRow("ADC on a current input") << -2.5 << 29 << 3 << "-2.500 V";
    QTest::newRow("ADC beyond 10 V") << 12.0 << 29 << 0 << "+9.999 V";
    QTest::newRow("sensitivity 0") << -0.001 << 0 << 0 << "-";
    QTest::newRow("sensitivity 30") << 0.001 << 30 << 0 << "+";
    QTest::newRow("NaN") << not_a_number << 11 << 0 << "+9.9999 uV";
    QTest::newRow("+inf") << inf << 25 << 0 << "+999.99 mV";
    QTest::newRow("-inf") << -inf << 25 << 3 << "-999.99 nA";
    QTest::newRow("1e300") << 1e300 << 1 << 0 << "+9.9999 nV";
}

void tst_qk5140_live_data::scaled_value_texts()
{
    QFETCH(double, value);
    QFETCH(int, sensitivity);
    QFETCH(int, source);
    QFETCH(QString, text);

    QCOMPARE(scaled_value_text(value, quint32(sensitivity), quint32(source)), text);
}

void tst_qk5140_live_data::angle_and_frequency_texts_data()
{
    QTest::addColumn<bool>("angle");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("angle positive") << true << 12.346 << "+12.35°";
    QTest::newRow("angle negative") << true << -179.9 << "-179.90°";
    QTest::newRow("angle zero") << true << 0.0 << "+0.00°";
    QTest::newRow("0.5 Hz") << false << 0.5 << "500.000 mHz";
    QTest::newRow("0 Hz") << false << 0.0 << "0.000 mHz";
    QTest::newRow("1 Hz") << false << 1.0 << "1.000 Hz";
    QTest::newRow("unit chosen before rounding") << false << 999.9996 << "1000.000 Hz";
    QTest::newRow("12345.6 Hz") << false << 12345.6 << "12.346 kHz";
    QTest::newRow("51 kHz") << false << 51000.0 << "51.000 kHz";
    QTest::newRow("2 MHz") << false << 2e6 << "2.000 MHz";
}

void tst_qk5140_live_data::angle_and_frequency_texts()
{
    QFETCH(bool, angle);
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(angle ? angle_value_text(value) : frequency_value_text(value), text);
}

void tst_qk5140_live_data::panel_bars_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("source");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("right");

    const QRect full_left(5, 66, 120, 15);
    const QRect full_right(125, 66, 120, 15);
    const QRect empty_right(125, 66, 0, 15);

    QTest::newRow("beyond full scale, negative") << "value" << -0.0000123 << 11 << 0 << full_left << collapsed;
    QTest::newRow("beyond full scale, current") << "value" << 3.2e-12 << 10 << 2 << collapsed << full_right;
    QTest::newRow("ADC 4.5 V of 10 V") << "value" << 4.5 << 29 << 0 << collapsed << QRect(125, 66, 54, 15);
    QTest::newRow("half of 1 V") << "value" << 0.5 << 28 << 0 << collapsed << QRect(125, 66, 60, 15);
    QTest::newRow("no full scale: ratio is the value") << "value" << -0.25 << 0 << 0 << QRect(95, 66, 30, 15) << collapsed;
    QTest::newRow("zero") << "value" << 0.0 << 5 << 0 << collapsed << empty_right;
    QTest::newRow("NaN") << "value" << not_a_number << 5 << 0 << collapsed << empty_right;
    QTest::newRow("+inf") << "value" << inf << 5 << 0 << collapsed << full_right;
    QTest::newRow("-inf") << "value" << -inf << 5 << 2 << full_left << collapsed;
    QTest::newRow("1e300 at the smallest range") << "value" << 1e300 << 1 << 2 << collapsed << full_right;
    QTest::newRow("-1e300 without full scale") << "value" << -1e300 << 0 << 0 << full_left << collapsed;
    QTest::newRow("angle -90") << "angle" << -90.0 << 0 << 0 << QRect(65, 66, 60, 15) << collapsed;
    QTest::newRow("angle NaN") << "angle" << not_a_number << 0 << 0 << collapsed << empty_right;
    QTest::newRow("51 kHz") << "frequency" << 51000.0 << 0 << 0 << full_left << collapsed;
    QTest::newRow("76.5 kHz") << "frequency" << 76500.0 << 0 << 0 << full_left << QRect(125, 66, 60, 15);
    QTest::newRow("102 kHz") << "frequency" << 102000.0 << 0 << 0 << full_left << full_right;
    QTest::newRow("1e300 Hz") << "frequency" << 1e300 << 0 << 0 << full_left << full_right;
    QTest::newRow("negative frequency") << "frequency" << -5.0 << 0 << 0 << QRect(5, 66, 0, 15) << collapsed;
    QTest::newRow("frequency NaN") << "frequency" << not_a_number << 0 << 0 << QRect(5, 66, 0, 15) << collapsed;
}

void tst_qk5140_live_data::panel_bars()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, sensitivity);
    QFETCH(int, source);
    QFETCH(QRect, left);
    QFETCH(QRect, right);

    const level_bar_rects bars = kind == "angle" ? angle_bars(value)
        : kind == "frequency"                    ? frequency_bars(value)
                                                 : value_bars(value, quint32(sensitivity), quint32(source));
    QCOMPARE(bars.bar_a, left);
    QCOMPARE(bars.bar_b, right);
}

// ---- Reading and record line ---------------------------------------------------------------------

void tst_qk5140_live_data::reading_taken_from_store_slot_in_record_order()
{
    using namespace store_layout;
    std::vector<double> store(std::size_t(value_block_count) * ring_slots, -1.0);
    const int slot = 7;
    for (int block = 0; block < value_block_count; ++block)
        store[std::size_t(block) * ring_slots + slot] = block + 0.5;

    const std::optional<reading> taken = read_reading(store.data(), slot);
    QVERIFY(taken);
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

    const QStringList fields = record_line(values).split(QLatin1Char(','));
    QCOMPARE(fields.size(), quantity_count);
    QCOMPARE(fields.at(x), QStringLiteral("5.0000000000e-01"));
    QCOMPARE(fields.at(y), QStringLiteral("-1.2345000000e+03"));
    QCOMPARE(fields.at(r), QStringLiteral("0.0000000000e+00"));
    QCOMPARE(fields.at(frequency), QStringLiteral("1.2345678901e+04"));
    QCOMPARE(fields.at(adc4), QStringLiteral("-1.0000000000e-20"));
}

// ---- Chart ---------------------------------------------------------------------------------------

void tst_qk5140_live_data::rolling_chart_keeps_last_1000_readings_data()
{
    QTest::addColumn<int>("readings");
    QTest::addColumn<double>("first_graph_key");
    QTest::addColumn<int>("graph_points");
    QTest::addColumn<double>("first_stored_key");
    QTest::addColumn<int>("stored");

    QTest::newRow("5 readings") << 5 << 0.0 << 5 << 0.0 << 5;
    QTest::newRow("1000 readings") << 1000 << 0.0 << 1000 << 0.0 << 1000;
    QTest::newRow("1500 readings") << 1500 << 499.0 << 1001 << 500.0 << 1000;
}

// The window's feed: each kept reading goes into the history and, as its point, into the graph.
void tst_qk5140_live_data::rolling_chart_keeps_last_1000_readings()
{
    QFETCH(int, readings);
    QFETCH(double, first_graph_key);
    QFETCH(int, graph_points);
    QFETCH(double, first_stored_key);
    QFETCH(int, stored);

    QCustomPlot chart;
    QCPGraph *graph = chart.addGraph();
    lock_in_chart_tools tools;
    chart_history history;
    for (int i = 0; i < readings; ++i) {
        const chart_point point = history.append(reading_of(i * 0.001), 0);
        QVERIFY(!point.restart);
        QCOMPARE(point.key, double(i));
        QVERIFY(point.value);
        tools.append_chart_strip_point(point.key, *point.value, graph);
    }

    const double last = readings - 1;
    QCOMPARE(graph->dataCount(), graph_points);
    QCOMPARE(graph->data()->constBegin()->key, first_graph_key);
    QCOMPARE((graph->data()->constEnd() - 1)->key, last);
    QCOMPARE(chart.xAxis->range().lower, last - 1000);
    QCOMPARE(chart.xAxis->range().upper, last);

    QCOMPARE(history.keys().size(), stored);
    QCOMPARE(history.keys().first(), first_stored_key);
    QCOMPARE(history.keys().last(), last);
    for (int c = 0; c < chart_class_count; ++c)
        QCOMPARE(history.values(c).size(), stored);
    QCOMPARE(history.values(chart_class_count).size(), 0);
    QCOMPARE(history.next_key(), double(readings));
}

void tst_qk5140_live_data::chart_restarts_at_key_ten_million()
{
    chart_history history(1e7 - 2);
    QCOMPARE(history.append(reading_of(1), 0).key, 1e7 - 2);
    QCOMPARE(history.append(reading_of(2), 0).key, 1e7 - 1);

    const chart_point point = history.append(reading_of(3), 0);
    QVERIFY(point.restart);
    QCOMPARE(point.key, 0.0);
    QCOMPARE(history.keys(), QVector<double>{0});
    QCOMPARE(history.values(0), QVector<double>{3});

    const chart_point next = history.append(reading_of(4), 0);
    QVERIFY(!next.restart);
    QCOMPARE(next.key, 1.0);
}

void tst_qk5140_live_data::class_switch_shows_stored_history()
{
    chart_history history;
    for (int i = 0; i < 3; ++i) {
        reading values = reading_of(0);
        values.values[theta] = -90.0 + i;
        values.values[theta_h2] = 10.0 * i;
        values.values[adc3] = 0.5 * i;
        history.append(values, 0);
    }
    QCOMPARE(history.values(3), (QVector<double>{-90, -89, -88}));
    QCOMPARE(history.values(11), (QVector<double>{0, 10, 20}));
    QCOMPARE(history.values(16), (QVector<double>{0, 0.5, 1}));

    const chart_axis_class axis = chart_class_axis(3, 25, 0);
    QCOMPARE(axis.unit, std::optional<QString>(QStringLiteral("°")));
    QVERIFY(axis.range);
    QCOMPARE(axis.range->lower, -200.0);
    QCOMPARE(axis.range->upper, 200.0);
}

void tst_qk5140_live_data::chart_class_axes_data()
{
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
    QCOMPARE(axis.unit.value_or(QString()), unit);
    QCOMPARE(bool(axis.range), has_range);
    if (has_range) {
        QVERIFY(qFuzzyCompare(axis.range->lower, lower));
        QVERIFY(qFuzzyCompare(axis.range->upper, upper));
    }
    QCOMPARE(chart_class_follows_sensitivity(chart_class), follows_sensitivity);
}

void tst_qk5140_live_data::auto_zoom_ranges_data()
{
    QTest::addColumn<QVector<double>>("readings");
    QTest::addColumn<bool>("has_range");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    QTest::newRow("1, 2, 3") << QVector<double>{1, 2, 3} << true << 0.6 << 3.4;
    QTest::newRow("constant 2") << QVector<double>{2, 2, 2} << true << 1.6 << 2.4;
    QTest::newRow("constant -2, ascending") << QVector<double>{-2, -2} << true << -2.4 << -1.6;
    QTest::newRow("constant 0 keeps the range") << QVector<double>{0, 0, 0} << false << 0.0 << 0.0;
    QTest::newRow("non-finite readings skipped") << (QVector<double>{1, not_a_number, inf, 3, -inf}) << true << 0.6 << 3.4;
    QTest::newRow("only non-finite") << (QVector<double>{not_a_number, inf}) << false << 0.0 << 0.0;
}

void tst_qk5140_live_data::auto_zoom_ranges()
{
    QFETCH(QVector<double>, readings);
    QFETCH(bool, has_range);
    QFETCH(double, lower);
    QFETCH(double, upper);

    chart_history history;
    for (double value : readings)
        history.append(reading_of(value), 0);
    const std::optional<QCPRange> range = history.auto_zoom_range(0);
    QCOMPARE(bool(range), has_range);
    if (has_range) {
        QVERIFY(qFuzzyCompare(range->lower, lower));
        QVERIFY(qFuzzyCompare(range->upper, upper));
    }
    QVERIFY(!history.auto_zoom_range(chart_class_count));
}

// ---- Lamps ---------------------------------------------------------------------------------------

// The blink levels live for the whole process; this is the only test that steps them.
void tst_qk5140_live_data::overload_lamps_blink_each_on_their_own()
{
    const QVector<int> cycle = {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200,
                                180, 160, 140, 120, 100, 80, 60, 40, 20, 0, 20};
    for (int level : cycle)
        QCOMPARE(next_overload_lamp_style(overload_lamp::input), lamp_style(level));

    QCOMPARE(next_overload_lamp_style(overload_lamp::gain), lamp_style(0));
    QCOMPARE(next_overload_lamp_style(overload_lamp::gain), lamp_style(20));
    QCOMPARE(next_overload_lamp_style(overload_lamp::input), lamp_style(40));
}

void tst_qk5140_live_data::sync_filter_switch_off_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("sync_on");
    QTest::addColumn<bool>("switches_off");

    QTest::newRow("200.000 Hz stays on") << 200.000 << true << false;
    QTest::newRow("200.01 Hz switches off") << 200.01 << true << true;
    QTest::newRow("already off") << 200.01 << false << false;
    QTest::newRow("100 kHz") << 1e5 << true << true;
    QTest::newRow("NaN") << not_a_number << true << false;
    QTest::newRow("+inf") << inf << true << true;
    QTest::newRow("-300 Hz") << -300.0 << true << false;
}

void tst_qk5140_live_data::sync_filter_switch_off()
{
    QFETCH(double, frequency);
    QFETCH(bool, sync_on);
    QFETCH(bool, switches_off);

    QCOMPARE(sync_filter_switches_off(frequency, sync_on), switches_off);
}

QTEST_MAIN(tst_qk5140_live_data)
#include "tst_qk5140_live_data.moc"
