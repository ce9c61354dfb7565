// The Oscilloscope window's trace: the trigger search on the blocks the display thread hands
// over, the keys around the trigger, automatic ranges, the run state's hold on drawing and the
// range overload tip.

#include "chart_checks.h"
#include "oscilloscope_test_support.h"
#include "ui_Oscilloscope.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// sin(2 pi (i + phase) / period), in volts.
QVector<double> sine_block(int count, double period, double phase)
{
    QVector<double> block(count);
    for (int i = 0; i < count; ++i)
        block[i] = std::sin(2 * pi * (i + phase) / period);
    return block;
}

// -1 V, with a one-sample glitch to +1 V just after the centre and a step up to +1 V later.
QVector<double> glitch_block()
{
    QVector<double> block(8192, -1.0);
    block[4106] = 1.0;
    for (int i = 4300; i < block.size(); ++i)
        block[i] = 1.0;
    return block;
}

} // namespace

class tst_oscilloscope_trace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void trigger_data();
    void trigger();
    void keys_do_not_overflow();
    void automatic_range_data();
    void automatic_range();
    void stopped_and_single_shot();
    void range_overload();

private:
    Ui_Oscilloscope &ui() { return *window->ui; }

    std::unique_ptr<Oscilloscope> window;
};

void tst_oscilloscope_trace::initTestCase()
{
    init_oscilloscope_test_resources();
}

void tst_oscilloscope_trace::init()
{
    window = make_oscilloscope();
}

void tst_oscilloscope_trace::cleanup()
{
    window.reset();
}

void tst_oscilloscope_trace::trigger_data()
{
    QTest::addColumn<QVector<double>>("block");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("first_shown");   // block index of the first sample drawn
    QTest::addColumn<int>("shown");         // samples drawn
    const QVector<double> sine = sine_block(8192, 1000, 300.5);
    // The nearest rise after the centre (4096) lies between 4699 and 4700, the nearest fall
    // between 4199 and 4200: the sample after it is drawn at key 0, 2048 samples in.
    QTest::newRow("1 V sine, rising through 0") << sine << 0 << "0" << 4700 - 2048 << 4096;
    QTest::newRow("1 V sine, falling through 0") << sine << 1 << "0" << 4200 - 2048 << 4096;
    QTest::newRow("1 V sine, rising through 0.5 V") << sine << 0 << "0.5" << 4783 - 2048 << 4096;
    QTest::newRow("level above the maximum") << sine << 0 << "1.5" << 6 << 4096;
    QTest::newRow("a glitch is passed over") << glitch_block() << 0 << "0" << 4300 - 2048 << 4096;
    // n - L < 2: no room to search.
    QTest::newRow("block of L + 13") << sine_block(4096 + 13, 1000, 300.5) << 0 << "0" << 6 << 4096;
    // Fewer samples than L: only the block's own usable samples.
    QTest::newRow("block of 3000") << sine_block(3000, 1000, 300.5) << 0 << "0" << 6 << 3000 - 12;
    QTest::newRow("block of 12") << QVector<double>(12, 0.5) << 0 << "0" << 6 << 0;
    QTest::newRow("empty block") << QVector<double>() << 0 << "0" << 6 << 0;
}

void tst_oscilloscope_trace::trigger()
{
    QFETCH(QVector<double>, block);
    QFETCH(int, edge);
    QFETCH(QString, level);
    QFETCH(int, first_shown);
    QFETCH(int, shown);
    choose(ui().Edge_Value_Tab, edge);
    ui().Level_Value_Tab->setText(level);
    emit ui().Level_Value_Tab->editingFinished();

    window->display_waveform_data(block);
    const QVector<double> keys = graph_keys(window->graph);
    QCOMPARE(keys.size(), shown);
    QCOMPARE(graph_values(window->graph), block.mid(first_shown, shown));
    const double step = 2 * window->sample_period;
    for (int j = 0; j < shown; ++j)
        QCOMPARE(keys[j], (j - 2048) * step);
    QCOMPARE(window->x_span, (QVector<int>{-2048, 2048}));
}

// At 2^18 x 32768 the key steps pass 2^31: they are whole 64-bit numbers before the period.
void tst_oscilloscope_trace::keys_do_not_overflow()
{
    choose(ui().Sample_Length_Value_ComboBox_60m, 0);
    choose(ui().Sample_Rate_Value_60M, 18);
    window->display_waveform_data(QVector<double>(65536, 0.0));
    const QVector<double> keys = graph_keys(window->graph);
    QCOMPARE(keys.size(), 32768);
    const double period = window->sample_period;
    QCOMPARE(keys.first(), double(qint64(-16384) * 262144) * period);
    QCOMPARE(keys.last(), double(qint64(16383) * 262144) * period);
    QVERIFY(std::is_sorted(keys.begin(), keys.end()));
    QCOMPARE(window->x_span, (QVector<int>{-16384, 16384}));
}

void tst_oscilloscope_trace::automatic_range_data()
{
    QTest::addColumn<QVector<double>>("block");
    QTest::addColumn<bool>("values_fitted");
    QVector<double> ramp(8192);
    for (int i = 0; i < ramp.size(); ++i)
        ramp[i] = 0.25 + i * 1e-4;
    QTest::newRow("ramp") << ramp << true;
    QTest::newRow("all zero") << QVector<double>(8192, 0.0) << false;
}

// Values widened by a fifth of their span, keys by a tenth; a span of zero leaves the axis.
void tst_oscilloscope_trace::automatic_range()
{
    QFETCH(QVector<double>, block);
    QFETCH(bool, values_fitted);
    window->auto_range = true;
    ui().TopChart->yAxis->setRange(-3, 3);
    window->display_waveform_data(block);
    const QVector<double> keys = graph_keys(window->graph);
    const QVector<double> values = graph_values(window->graph);
    const auto [vmin, vmax] = std::minmax_element(values.begin(), values.end());
    const double key_margin = 0.1 * (keys.last() - keys.first());
    QCOMPARE(ui().TopChart->xAxis->range().lower, keys.first() - key_margin);
    QCOMPARE(ui().TopChart->xAxis->range().upper, keys.last() + key_margin);
    if (values_fitted) {
        const double value_margin = 0.2 * (*vmax - *vmin);
        QCOMPARE(ui().TopChart->yAxis->range().lower, *vmin - value_margin);
        QCOMPARE(ui().TopChart->yAxis->range().upper, *vmax + value_margin);
    } else {
        QCOMPARE(ui().TopChart->yAxis->range(), QCPRange(-3, 3));
    }
}

// Stopped, blocks are ignored; a single shot draws the next block only.
void tst_oscilloscope_trace::stopped_and_single_shot()
{
    const QVector<double> first = sine_block(8192, 1000, 300.5);
    const QVector<double> second = sine_block(8192, 500, 10.5);
    ui().Run_Button->click();
    window->display_waveform_data(first);
    window->finish_single_acquisition();
    QVERIFY(window->graph->data()->isEmpty());

    ui().Single_Button->click();
    window->display_waveform_data(first);
    window->finish_single_acquisition();
    QCOMPARE(window->run, oscilloscope::stopped);
    const QVector<double> drawn = graph_values(window->graph);
    QCOMPARE(drawn.size(), 4096);
    window->display_waveform_data(second);
    window->finish_single_acquisition();
    QCOMPARE(graph_values(window->graph), drawn);
}

// Against the value range on screen; the check runs whatever the run state.
void tst_oscilloscope_trace::range_overload()
{
    QLabel *tip = ui().Chart_Range_Ovld_State_label;
    QVector<double> block = sine_block(8192, 1000, 300.5);
    for (double &value : block)
        value *= 2;
    window->display_waveform_data(block);
    window->check_range_overload();
    QVERIFY(!tip->isHidden());
    ui().TopChart->yAxis->setRange(-2.5, 2.5);
    window->check_range_overload();
    QVERIFY(tip->isHidden());
    ui().Run_Button->click();
    ui().TopChart->yAxis->setRange(-1, 1);
    window->check_range_overload();
    QVERIFY(!tip->isHidden());
}

QTEST_MAIN(tst_oscilloscope_trace)
#include "tst_oscilloscope_trace.moc"
