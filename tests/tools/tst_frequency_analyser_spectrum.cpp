// The frequency analyser's spectrum and settings: the drawn levels of known signals, the blocks
// it skips, the automatic ranges, the range overload label and the commands of its settings.

#include "frequency_analyser_test_support.h"
#include "ui_FrequencyAnalyser.h"

#include "window_commands.h"

#include "data_arithmetic.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>

namespace {

constexpr double tolerance_db = 5e-4;   // the anchors are given to four decimals

// amplitude x sin(2 pi bin i / n) + more, n samples.
QVector<double> tone(int n, double amplitude, double bin)
{
    QVector<double> samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = amplitude * std::sin(2.0 * M_PI * bin * i / n);
    return samples;
}

QVector<double> add(QVector<double> a, const QVector<double> &b)
{
    for (int i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

const QCPGraphDataContainer &points(const FrequencyAnalyser &window)
{
    return *window.findChild<QCustomPlot *>("Chart")->graph(0)->data();
}

double level_at(const FrequencyAnalyser &window, int bin)
{
    return (points(window).constBegin() + bin)->value;
}

void choose_in(FrequencyAnalyser &window, const char *box, int index)
{
    choose(window.findChild<QComboBox *>(box), index);
}

} // namespace

class tst_frequency_analyser_spectrum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sine_on_a_bin_data();
    void sine_on_a_bin();
    void hanning_and_blackman_follow_the_window_box();
    void two_tones_stand_apart();
    void flat_and_empty_blocks_draw_the_floor();

    void blocks_of_another_length_are_skipped();
    void stopped_window_draws_nothing();
    void automatic_range_of_a_flat_spectrum();
    void range_overload_label_data();
    void range_overload_label();

    void rate_commands_data();
    void rate_commands();
    void length_change_reloads_the_window();
    void window_choice_sends_nothing();
    void run_button_toggles();
};

void tst_frequency_analyser_spectrum::initTestCase()
{
    init_frequency_analyser_test_resources();
}

void tst_frequency_analyser_spectrum::sine_on_a_bin_data()
{
    QTest::addColumn<int>("window_index");
    QTest::newRow("Rectangular") << 0;
    QTest::newRow("Hanning") << 1;
    QTest::newRow("Blackman") << 2;
    QTest::newRow("Hamming") << 3;
}

// On the 60M defaults (125 MS/s, 4096 points) a sine of amplitude 0.5 on bin 256 peaks at its
// RMS level, 20 log10(0.5 / sqrt 2) dB, at 7.8125 MHz, whichever the window.
void tst_frequency_analyser_spectrum::sine_on_a_bin()
{
    QFETCH(int, window_index);
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    choose_in(window, "FFT_Window_Value", window_index);
    window.display_spectrum_data(tone(4096, 0.5, 256));

    const QCPGraphDataContainer &drawn = points(window);
    QCOMPARE(drawn.size(), 2048);
    auto peak = drawn.constBegin();
    for (auto point = drawn.constBegin(); point != drawn.constEnd(); ++point) {
        QVERIFY(std::isfinite(point->value));
        if (point->value > peak->value)
            peak = point;
    }
    QCOMPARE(peak->key, 7812500.0);
    QVERIFY(std::fabs(peak->value - -9.0309) < tolerance_db);
    QCOMPARE(drawn.constBegin()->key, 0.0);
    QCOMPARE((drawn.constEnd() - 1)->key, 62469482.421875);
}

// The box lists Hanning before Blackman; each index draws its own window's neighbours.
void tst_frequency_analyser_spectrum::hanning_and_blackman_follow_the_window_box()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    const QVector<double> sine = tone(4096, 0.5, 256);
    window.display_spectrum_data(sine);   // index 1 from the start
    for (const int bin : {255, 257})
        QVERIFY2(std::fabs(level_at(window, bin) - -15.0511) < tolerance_db, qPrintable(QString::number(bin)));
    // The 32768-point Hann taken at every 8th point: a symmetric 4096-point one gives -90.81 here.
    for (const int bin : {254, 258})
        QVERIFY2(std::fabs(level_at(window, bin) - -108.8815) < tolerance_db, qPrintable(QString::number(bin)));

    choose_in(window, "FFT_Window_Value", 2);
    window.display_spectrum_data(sine);
    for (const int bin : {255, 257})
        QVERIFY(std::fabs(level_at(window, bin) - -13.5368) < tolerance_db);
}

void tst_frequency_analyser_spectrum::two_tones_stand_apart()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    window.display_spectrum_data(add(tone(4096, 1.0, 100), tone(4096, 0.01, 300)));
    QVERIFY(std::fabs(level_at(window, 100) - level_at(window, 300) - 40.0) < 5e-4);
}

// Empty bins and a block whose first half is flat are drawn at the spectrum's floor, never as
// -inf or NaN, and never at the level of a peak.
void tst_frequency_analyser_spectrum::flat_and_empty_blocks_draw_the_floor()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    window.display_spectrum_data(QVector<double>(4096, 0.0));
    QCOMPARE(points(window).size(), 2048);
    for (auto point = points(window).constBegin(); point != points(window).constEnd(); ++point)
        QCOMPARE(point->value, data_arithmetic::spectrum_floor_db);

    window.display_spectrum_data(QVector<double>(4096, 0.3));
    for (auto point = points(window).constBegin(); point != points(window).constEnd(); ++point)
        QVERIFY(std::isfinite(point->value) && point->value <= data_arithmetic::spectrum_floor_db);
}

// A block of another length than the one set draws nothing and leaves the last spectrum.
void tst_frequency_analyser_spectrum::blocks_of_another_length_are_skipped()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    window.display_spectrum_data(tone(4096, 0.5, 256));
    const QVector<double> drawn = [&window] {
        QVector<double> values;
        for (auto point = points(window).constBegin(); point != points(window).constEnd(); ++point)
            values << point->value;
        return values;
    }();
    window.display_spectrum_data(tone(8192, 0.1, 100));
    window.display_spectrum_data(tone(4095, 0.1, 100));
    QCOMPARE(points(window).size(), 2048);
    QCOMPARE(level_at(window, 256), drawn[256]);
    QCOMPARE(level_at(window, 100), drawn[100]);
}

void tst_frequency_analyser_spectrum::stopped_window_draws_nothing()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    window.findChild<QPushButton *>("Run_Button")->click();
    window.display_spectrum_data(tone(4096, 0.5, 256));
    QCOMPARE(points(window).size(), 0);

    window.findChild<QPushButton *>("Run_Button")->click();
    window.display_spectrum_data(tone(4096, 0.5, 256));
    QCOMPARE(points(window).size(), 2048);
}

// Every value -20: the value axis gets 20 % of -20 on each side (-24 .. -16), the key axis 10 % of
// its span.
void tst_frequency_analyser_spectrum::automatic_range_of_a_flat_spectrum()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    window.findChild<QPushButton *>("Auto_Button")->click();
    window.spectrum_graph->setData({0, 1000, 2000}, {-20, -20, -20});
    window.auto_range_axes();
    QCustomPlot *chart = window.findChild<QCustomPlot *>("Chart");
    QCOMPARE(chart->yAxis->range(), QCPRange(-24, -16));
    QCOMPARE(chart->xAxis->range(), QCPRange(-200, 2200));

    // A drawn spectrum in the automatic mode lies inside its new ranges.
    window.display_spectrum_data(tone(4096, 0.5, 256));
    QCOMPARE(chart->xAxis->range(), QCPRange(-0.1 * 62469482.421875, 1.1 * 62469482.421875));
    window.check_range_overload();
    QVERIFY(window.findChild<QLabel *>("Chart_Range_Ovld_State_label")->isHidden());
}

void tst_frequency_analyser_spectrum::range_overload_label_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("shown");
    QTest::newRow("empty graph") << QVector<double>{} << false;
    QTest::newRow("inside") << QVector<double>{-300, -100, 25} << false;
    QTest::newRow("above") << QVector<double>{-100, 25.5} << true;
    QTest::newRow("below") << QVector<double>{-300.5, -100} << true;
    QTest::newRow("NaN never counts") << QVector<double>{-100, std::nan(""), -50} << false;
}

// The label starts hidden and shows while a point lies outside the value axis (-300 .. 25).
void tst_frequency_analyser_spectrum::range_overload_label()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, shown);
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    auto *label = window.findChild<QLabel *>("Chart_Range_Ovld_State_label");
    QVERIFY(label->isHidden());
    window.spectrum_graph->setData({1.0, 2.0}, {50.0, 50.0});
    window.check_range_overload();
    QVERIFY(!label->isHidden());

    QVector<double> keys;
    for (int i = 0; i < values.size(); ++i)
        keys << i;
    window.spectrum_graph->setData(keys, values, true);
    window.check_range_overload();
    QCOMPARE(!label->isHidden(), shown);
}

void tst_frequency_analyser_spectrum::rate_commands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("command");
    QTest::addColumn<double>("rate");
    QTest::newRow("60M 976.56 KHz") << int(instrument_qk6150) << "Sample_Rate_Value_60M" << 8 << "INTV255" << 976562.5;
    QTest::newRow("60M 1.95 MHz") << int(instrument_qk6150) << "Sample_Rate_Value_60M" << 7 << "INTV127" << 1953125.0;
    QTest::newRow("60M 953.67 Hz") << int(instrument_qk6140) << "Sample_Rate_Value_60M" << 18 << "INTV262143"
                                   << 953.67431640625;
    QTest::newRow("PXIe 4 MHz") << int(instrument_pxie) << "Sample_Rate_Value_pxie" << 0 << "INTV0" << 4e6;
    QTest::newRow("PXIe 15.26 Hz") << int(instrument_qk5391) << "Sample_Rate_Value_pxie" << 18 << "INTV262143"
                                   << 15.2587890625;
}

// A rate sends its decimation less one; the next spectrum's keys use the new rate, while the
// frequency axis keeps its range.
void tst_frequency_analyser_spectrum::rate_commands()
{
    QFETCH(int, type);
    QFETCH(QString, box);
    QFETCH(int, index);
    QFETCH(QString, command);
    QFETCH(double, rate);
    FrequencyAnalyser window(nullptr, type);
    const auto commands = command_spy(&window, &FrequencyAnalyser::Send_Instrument_Command);
    const QCPRange keys = window.findChild<QCustomPlot *>("Chart")->xAxis->range();
    choose_in(window, qPrintable(box), index);
    QCOMPARE(commands->size(), 1);
    QCOMPARE(last_command(*commands), command);
    QCOMPARE(window.sample_rate, rate);
    QCOMPARE(window.sample_configure_command(), "SPLL4096;" + command);
    QCOMPARE(window.findChild<QCustomPlot *>("Chart")->xAxis->range(), keys);
    window.display_spectrum_data(tone(4096, 0.5, 256));
    QCOMPARE((points(window).constBegin() + 1)->key, rate / 4096);
}

// "32768" sends SPLL32768; the next 32768-sample block is windowed with every point of the table.
void tst_frequency_analyser_spectrum::length_change_reloads_the_window()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    QCOMPARE(window.configuration_command(function_setup_source::no_channel), QString("SPLL4096;INTV1"));
    const auto commands = command_spy(&window, &FrequencyAnalyser::Send_Instrument_Command);
    choose_in(window, "Sample_Length_Value_Combox_60m", 0);
    QCOMPARE(commands->size(), 1);
    QCOMPARE(last_command(*commands), QString("SPLL32768"));
    QCOMPARE(window.sample_configure_command(), QString("SPLL32768;INTV1"));

    window.display_spectrum_data(tone(4096, 0.5, 256));
    QCOMPARE(points(window).size(), 0);
    window.display_spectrum_data(tone(32768, 0.5, 2048));
    QCOMPARE(points(window).size(), 16384);
    QVERIFY(std::fabs(level_at(window, 2048) - -9.0309) < tolerance_db);
    QVERIFY(std::fabs(level_at(window, 2047) - -15.0511) < tolerance_db);
    QVERIFY(std::fabs(level_at(window, 2046) - -108.8814) < tolerance_db);

    choose_in(window, "Sample_Length_Value_Combox_pxie", 0);
    QCOMPARE(last_command(*commands), QString("SPLL8192"));
    choose_in(window, "Sample_Length_Value_Combox_pxie", 1);
    QCOMPARE(last_command(*commands), QString("SPLL4096"));
}

// Blackman changes the next spectrum only: nothing is sent.
void tst_frequency_analyser_spectrum::window_choice_sends_nothing()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    const auto commands = command_spy(&window, &FrequencyAnalyser::Send_Instrument_Command);
    choose_in(window, "FFT_Window_Value", 2);
    QCOMPARE(window.fft_window_index, 2);
    QVERIFY(commands->isEmpty());
}

void tst_frequency_analyser_spectrum::run_button_toggles()
{
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    const auto commands = command_spy(&window, &FrequencyAnalyser::Send_Instrument_Command);
    auto *run = window.findChild<QPushButton *>("Run_Button");
    const QString icons = ":/Frequency_Analyser/Icon/Frequency_Analyser/%1.png";
    run->click();
    QCOMPARE(window.run_state, 2);
    QVERIFY(icon_shows(run->icon(), QIcon::Normal, QIcon::Off, icons.arg("Stop")));
    run->click();
    QCOMPARE(window.run_state, 0);
    QVERIFY(icon_shows(run->icon(), QIcon::Normal, QIcon::Off, icons.arg("Run")));
    QVERIFY(commands->isEmpty());
}

QTEST_MAIN(tst_frequency_analyser_spectrum)
#include "tst_frequency_analyser_spectrum.moc"
