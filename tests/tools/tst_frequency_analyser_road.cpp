// The frequency analyser on the console's road: the console connects to the simulated instrument
// over TCP and makes the model's windows; the spectrum chosen on the launcher, the communication
// thread sets it up with the window's line and polls its blocks, the data store decodes them, the
// display thread hands them to the window, which draws the spectrum.

#include "frequency_analyser_test_support.h"
#include "ui_FrequencyAnalyser.h"

#include "data_road.h"

#include <cmath>

namespace {

constexpr double test_amplitude = 0.25;

const QCPGraphDataContainer &points(const FrequencyAnalyser &window)
{
    return *window.findChild<QCustomPlot *>("Chart")->graph(0)->data();
}

QCPGraphData strongest_point(const FrequencyAnalyser &window)
{
    auto peak = points(window).constBegin();
    for (auto point = peak; point != points(window).constEnd(); ++point) {
        if (point->value > peak->value)
            peak = point;
    }
    return *peak;
}

} // namespace

class tst_frequency_analyser_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void spectrum_of_the_instrument_data();
    void spectrum_of_the_instrument();
};

void tst_frequency_analyser_road::initTestCase()
{
    init_console_resources();
}

void tst_frequency_analyser_road::spectrum_of_the_instrument_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("frequency");   // on bin 256 of 4096 points at the default rate
    QTest::addColumn<QString>("length_box");
    QTest::addColumn<int>("length_index");   // 8192 points
    QTest::newRow("QK6151") << "QK6151" << 7812500.0 << "Sample_Length_Value_Combox_60m" << 2;
    QTest::newRow("PXIe") << "PXIe" << 125000.0 << "Sample_Length_Value_Combox_pxie" << 0;
}

// The set-up line goes out before the first block is asked for; the drawn peak stands at the
// sine's frequency and RMS level; a new length reaches the instrument and its blocks are drawn.
void tst_frequency_analyser_road::spectrum_of_the_instrument()
{
    QFETCH(QString, model);
    QFETCH(double, frequency);
    QFETCH(QString, length_box);
    QFETCH(int, length_index);
    data_road road(model);
    road.instrument->set_test_sine(sim_function_service::test_sine{test_amplitude, frequency});
    QVERIFY(road.connect());
    FrequencyAnalyser *found = road.window<FrequencyAnalyser>(model_window_kind::frequency_analyser);
    QVERIFY(found);
    FrequencyAnalyser &window = *found;

    const int lines_before = road.instrument->lines().size();
    QVERIFY(road.enter(function_spectrum));

    QTRY_VERIFY_WITH_TIMEOUT(points(window).size() == 2048, 20000);
    const QStringList spectrum_lines = road.instrument->lines().mid(lines_before);
    QCOMPARE(spectrum_lines.count("SPLL4096;INTV1"), 1);
    QVERIFY(spectrum_lines.indexOf("SPLL?") > spectrum_lines.indexOf("SPLL4096;INTV1"));
    const QCPGraphData peak = strongest_point(window);
    QCOMPARE(peak.key, frequency);
    const double rms_level = 20.0 * std::log10(test_amplitude / std::sqrt(2.0));
    QVERIFY2(std::fabs(peak.value - rms_level) < 0.01, qPrintable(QString::number(peak.value, 'f', 6)));

    choose(window.findChild<QComboBox *>(length_box), length_index);
    QTRY_VERIFY_WITH_TIMEOUT(points(window).size() == 4096, 20000);
    QVERIFY(road.instrument->lines().contains("SPLL8192"));
    QCOMPARE(strongest_point(window).key, frequency);
    QVERIFY(std::fabs(strongest_point(window).value - rms_level) < 0.01);
}

QTEST_MAIN(tst_frequency_analyser_road)
#include "tst_frequency_analyser_road.moc"
