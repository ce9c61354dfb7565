// The QK6160 spectrum window's spectra: the drawn levels of known signals on each channel, the
// frequency keys at the rate in use, the run and single buttons, the overload pace and the window
// choice.

#include "qk6160_spectrum_test_support.h"
#include "ui_fft.h"

#include "chart_checks.h"
#include "posted_events.h"

#include <QLabel>
#include <QSignalSpy>

#include <cmath>

namespace {

constexpr double tolerance_db = 5e-4;   // the anchors are given to four decimals

// Array a of 65536 samples holds amplitude[a] x sin(2 pi bin[a] i / 8192): a tone on bin[a] of an
// 8192-point spectrum.
scope_channel_buffers tones(const std::array<double, 4> &amplitude, const std::array<int, 4> &bin)
{
    scope_channel_buffers block;
    for (std::size_t array = 0; array < 4; ++array) {
        block.channels[array].resize(65536);
        for (int i = 0; i < 65536; ++i)
            block.channels[array][i] = amplitude[array] * std::sin(2.0 * M_PI * bin[array] * i / 8192);
    }
    return block;
}

scope_channel_buffers sine_on_bin_1024(double amplitude = 0.5)
{
    return tones({amplitude, amplitude, amplitude, amplitude}, {1024, 1024, 1024, 1024});
}

QString run_icon(const char *name)
{
    return QStringLiteral(":/Oscilloscope/Icon/Oscilloscope_Icon/") + QLatin1String(name);
}

int peak_bin(const QCPGraph *graph)
{
    const QVector<double> values = graph_values(graph);
    return int(std::max_element(values.begin(), values.end()) - values.begin());
}

} // namespace

class tst_fft_spectrum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void default_keys();
    void sine_on_a_bin_data();
    void sine_on_a_bin();
    void rate_index_6_keys();
    void four_channels_each_their_own();
    void run_states_data();
    void run_states();
    void single_draws_one_block();
    void no_channel_still_replots_and_counts();
    void overload_pace_runs_across_windows();
    void window_choice_takes_the_next_block();

private:
    Ui_fft &ui() { return *window->ui; }
    QCPGraph *graph(int channel) { return window->chart_state.graphs[channel - 1]; }

    std::unique_ptr<fft> window;
};

void tst_fft_spectrum::initTestCase()
{
    init_fft_test_resources();
}

void tst_fft_spectrum::init()
{
    window = make_fft();
}

void tst_fft_spectrum::cleanup()
{
    window.reset();
}

// Hanning, 1e9 S/s, 8192 samples: 4096 points from 0 Hz in steps of 122070.3125 Hz.
void tst_fft_spectrum::default_keys()
{
    window->display_spectrum_data(sine_on_bin_1024());
    const QVector<double> keys = graph_keys(graph(1));
    QCOMPARE(keys.size(), 4096);
    QCOMPARE(keys.first(), 0.0);
    QCOMPARE(keys[1], 122070.3125);
    QCOMPARE(keys.last(), 499877929.6875);
    QCOMPARE(keys[1024], 125e6);
}

void tst_fft_spectrum::sine_on_a_bin_data()
{
    QTest::addColumn<int>("window_index");
    QTest::addColumn<double>("neighbour_1");   // bins 1023 and 1025
    QTest::addColumn<double>("neighbour_2");   // bins 1022 and 1026
    QTest::newRow("Hanning") << 1 << -2.0397 << -101.8908;
    QTest::newRow("Blackman") << 2 << -0.5253 << -16.4423;
}

// A sine of amplitude 0.5 on bin 1024 (125 MHz): the peak at 20 log10(1 / 0.63236004114151), its
// neighbours by the window chosen.
void tst_fft_spectrum::sine_on_a_bin()
{
    QFETCH(int, window_index);
    QFETCH(double, neighbour_1);
    QFETCH(double, neighbour_2);
    choose(ui().fft_window_combobox, window_index);
    window->display_spectrum_data(sine_on_bin_1024());
    const QVector<double> levels = graph_values(graph(1));
    QCOMPARE(peak_bin(graph(1)), 1024);
    QVERIFY2(std::fabs(levels[1024] - 3.9807) < tolerance_db, qPrintable(QString::number(levels[1024], 'f', 6)));
    for (const int bin : {1023, 1025})
        QVERIFY2(std::fabs(levels[bin] - neighbour_1) < tolerance_db, qPrintable(QString::number(levels[bin], 'f', 6)));
    for (const int bin : {1022, 1026})
        QVERIFY2(std::fabs(levels[bin] - neighbour_2) < tolerance_db, qPrintable(QString::number(levels[bin], 'f', 6)));
    for (const double level : levels)
        QVERIFY(std::isfinite(level));
}

// Rate index 6 is 15630000 S/s as its item shows it, not the exact halving.
void tst_fft_spectrum::rate_index_6_keys()
{
    window->scope_configure_sync_flush_slot({6, 3});
    window->display_spectrum_data(sine_on_bin_1024());
    QCOMPARE(graph_keys(graph(1))[1], 1907.958984375);
}

// Every enabled channel draws its own block array on its own graph; a channel off keeps its last
// spectrum.
void tst_fft_spectrum::four_channels_each_their_own()
{
    for (QComboBox *box : {ui().channel_2_tab_combobox, ui().channel_3_tab_combobox, ui().channel_4_tab_combobox})
        choose(box, 1);
    const scope_channel_buffers block = tones({0.5, 1.0, 0.25, 2.0}, {100, 200, 300, 400});
    window->display_spectrum_data(block);
    for (int channel = 1; channel <= 4; ++channel) {
        QCOMPARE(graph(channel)->dataCount(), 4096);
        QCOMPARE(peak_bin(graph(channel)), 100 * channel);
        // The peak shows the span of the array's first half.
        const QVector<double> half = block.channels[std::size_t(channel - 1)].mid(0, 4096);
        const auto [low, high] = std::minmax_element(half.begin(), half.end());
        const double expected = 20 * std::log10((*high - *low) / 0.63236004114151);
        const double peak = graph_values(graph(channel))[100 * channel];
        QVERIFY2(std::fabs(peak - expected) < 1e-9, qPrintable(QString::number(peak, 'f', 6)));
    }
    choose(ui().channel_3_tab_combobox, 0);
    window->display_spectrum_data(tones({0.5, 1.0, 0.25, 2.0}, {10, 20, 30, 40}));
    QCOMPARE(peak_bin(graph(3)), 300);
    QCOMPARE(peak_bin(graph(4)), 40);
}

void tst_fft_spectrum::run_states_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("single");
    QTest::addColumn<bool>("drawn");   // whether a block that comes then is drawn
    QTest::newRow("run") << QStringList{"run"} << 0 << "Stop.png" << "Single_Off.png" << false;
    QTest::newRow("run twice") << QStringList{"run", "run"} << 1 << "Run.png" << "Single_Off.png" << true;
    QTest::newRow("single") << QStringList{"single"} << 2 << "Run_Stop_Idle.png" << "Single_On.png" << true;
    QTest::newRow("single, run") << QStringList{"single", "run"} << 1 << "Run.png" << "Single_Off.png" << true;
    QTest::newRow("stopped, single") << QStringList{"run", "single"} << 2 << "Run_Stop_Idle.png" << "Single_On.png"
                                     << true;
}

// Run toggles running and stopped and leaves a single shot into running at once, without drawing;
// a stopped window draws nothing, then or later.
void tst_fft_spectrum::run_states()
{
    QFETCH(QStringList, presses);
    QFETCH(int, state);
    QFETCH(QString, run);
    QFETCH(QString, single);
    QFETCH(bool, drawn);
    for (const QString &press : presses)
        (press == "run" ? ui().chart_run_button : ui().chart_single_button)->click();
    QCOMPARE(int(window->run_state), state);
    QVERIFY(button_shows_icon(ui().chart_run_button, run_icon(qPrintable(run))));
    QVERIFY(button_shows_icon(ui().chart_single_button, run_icon(qPrintable(single))));
    QCOMPARE(graph(1)->dataCount(), 1);
    window->display_spectrum_data(sine_on_bin_1024());
    QCOMPARE(graph(1)->dataCount(), drawn ? 4096 : 1);
    if (!drawn) {
        ui().chart_run_button->click();
        QCOMPARE(graph(1)->dataCount(), 1);
    }
}

// Single while running: the next block is drawn with the stopped icons already set; later blocks
// are not drawn.
void tst_fft_spectrum::single_draws_one_block()
{
    ui().chart_single_button->click();
    bool stopped_icons_first = false;
    connect(window.get(), &fft::chart_range_overload_signal_send, this, [&] {
        stopped_icons_first = button_shows_icon(ui().chart_run_button, run_icon("Stop.png"));
    });
    QSignalSpy overloads(window.get(), &fft::chart_range_overload_signal_send);
    window->display_spectrum_data(sine_on_bin_1024(0.5));
    QCOMPARE(int(window->run_state), 0);
    QVERIFY(button_shows_icon(ui().chart_run_button, run_icon("Stop.png")));
    QVERIFY(button_shows_icon(ui().chart_single_button, run_icon("Single_Off.png")));
    QCOMPARE(peak_bin(graph(1)), 1024);
    for (int block = 0; block < 3; ++block)
        window->display_spectrum_data(tones({1, 1, 1, 1}, {10, 10, 10, 10}));
    QCOMPARE(peak_bin(graph(1)), 1024);
    QVERIFY(overloads.size() <= 1);
    if (!overloads.isEmpty())
        QVERIFY(stopped_icons_first);
}

// With every channel off nothing is computed, yet each block queues a replot and counts towards
// the check of channel 1's graph, which still holds its (0, 0).
void tst_fft_spectrum::no_channel_still_replots_and_counts()
{
    window->resize(1350, 730);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    choose(ui().channel_1_tab_combobox, 0);
    run_posted_events();
    QSignalSpy replots(ui().chart, &QCustomPlot::afterReplot);
    QSignalSpy overloads(window.get(), &fft::chart_range_overload_signal_send);
    for (int block = 1; block <= 3; ++block) {
        window->display_spectrum_data(sine_on_bin_1024());
        run_posted_events();
        QCOMPARE(replots.size(), block);
    }
    QCOMPARE(graph(1)->dataCount(), 1);
    QCOMPARE(overloads.size(), 1);
    QCOMPARE(overloads.first().at(0).toBool(), false);
}

// The count runs across the program: a new window's first check comes on its first, second or
// third block, and then every third.
void tst_fft_spectrum::overload_pace_runs_across_windows()
{
    for (int windows = 0; windows < 2; ++windows) {
        window = make_fft();
        QSignalSpy overloads(window.get(), &fft::chart_range_overload_signal_send);
        int first = 0;
        for (int block = 1; block <= 3 && first == 0; ++block) {
            window->display_spectrum_data(sine_on_bin_1024());
            if (!overloads.isEmpty())
                first = block;
        }
        QVERIFY(first >= 1);
        for (int block = 1; block <= 3; ++block) {
            window->display_spectrum_data(sine_on_bin_1024());
            QCOMPARE(overloads.size(), block == 3 ? 2 : 1);
        }
    }
}

// A window choice changes only the next block's spectra and sends nothing.
void tst_fft_spectrum::window_choice_takes_the_next_block()
{
    const auto commands = command_spy(window.get(), fft_command_signal);
    window->display_spectrum_data(sine_on_bin_1024());
    const double hanning = graph_values(graph(1))[1023];
    choose(ui().fft_window_combobox, 0);
    QCOMPARE(window->fft_window_type, 0);
    QCOMPARE(graph_values(graph(1))[1023], hanning);
    window->display_spectrum_data(sine_on_bin_1024());
    QVERIFY(graph_values(graph(1))[1023] < hanning - 100);
    QCOMPARE(commands->count(), 0);
}

QTEST_MAIN(tst_fft_spectrum)
#include "tst_fft_spectrum.moc"
