// The QK6160's spectrum window on the console's road: the console connects to the simulated QK6160
// over TCP and builds its windows; choosing the spectrum function sends the scope window's whole
// configuration and enables the scope; the converter packets come through the communication
// thread, the data store and the display thread into the window, which draws each enabled
// channel's spectrum; a rate chosen in the window goes to the instrument with its read-back, whose
// answer comes back to the window and on to the scope window.

#include "data_road.h"
#include "fft.h"
#include "form_checks.h"
#include "link_test_support.h"
#include "scope.h"
#include "settings_file.h"
#include "sim_function_service.h"
#include "tools_resources.h"
#include "ui_fft.h"
#include "ui_scope.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

constexpr int settle_timeout_ms = 30000;   // the longest wait for a drawing, on a loaded machine

// Each between 0.25 and 0.5, so the instrument's raw samples are volts (its scale factor 1): the
// spectrum window draws the ring's samples as they are. At 1 GS/s and 8192 points both tones lie
// on a bin (64 and 128 bins of 122070.3125 Hz), with the wave's peaks among the samples.
constexpr double channel_1_amplitude = 0.4;
constexpr double channel_1_frequency = 7812500;
constexpr double channel_2_amplitude = 0.3;
constexpr double channel_2_frequency = 15625000;

// The strongest point of a drawn 8192-point spectrum stands at `frequency` and at the level of a
// sine of `amplitude`, 20 log10(2 A / 0.63236004114151), within 0.05 dB.
bool draws_tone(const QCPGraph *graph, double amplitude, double frequency)
{
    if (graph->dataCount() != 4096)
        return false;
    const auto peak = std::max_element(graph->data()->constBegin(), graph->data()->constEnd(),
                                       [](const QCPGraphData &a, const QCPGraphData &b) { return a.value < b.value; });
    return peak->key == frequency
           && std::fabs(peak->value - 20 * std::log10(2 * amplitude / 0.63236004114151)) < 0.05;
}

} // namespace

class tst_fft_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void spectra_through_the_console();

private:
    QTemporaryDir settings_directory;
};

void tst_fft_road::initTestCase()
{
    init_console_resources();
    init_tools_resources();
    qRegisterMetaType<QList<quint32>>("QList<quint32>");
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
}

void tst_fft_road::spectra_through_the_console()
{
    data_road road(QStringLiteral("QK6160"));
    road.instrument->set_scope_wave(0, sim_function_service::test_sine{channel_1_amplitude, channel_1_frequency});
    road.instrument->set_scope_wave(1, sim_function_service::test_sine{channel_2_amplitude, channel_2_frequency});
    QVERIFY(road.connect());
    QPointer<fft> window = road.window<fft>(model_window_kind::fft);
    QPointer<scope> scope_window = road.window<scope>(model_window_kind::scope);
    QVERIFY(window && scope_window);
    Ui_fft &ui = *window->ui;
    QSignalSpy syncs(window, &fft::scope_configure_sync_osci_signal_send);

    // The set-up: the scope window's whole configuration, then the scope enabled.
    const int lines_before = road.instrument->lines().size();
    QVERIFY(road.enter(function_spectrum));
    // A lost link takes the window set away: the waits end there.
    QTRY_VERIFY_WITH_TIMEOUT(!window || draws_tone(window->chart_state.graphs[0], channel_1_amplitude,
                                                   channel_1_frequency),
                             settle_timeout_ms);
    QVERIFY(window);
    QStringList lines = road.instrument->lines().mid(lines_before);
    const QString configuration = scope_window->configure_command();
    QCOMPARE(lines.count(configuration), 1);
    const int enabled = lines.indexOf(QStringLiteral("SCOP:ENAB 1"));
    QVERIFY(lines.indexOf(configuration) < enabled);
    QVERIFY(enabled < lines.indexOf(QStringLiteral("SCOP:DATA?")));
    QCOMPARE(window->chart_state.graphs[1]->dataCount(), 1);

    // Channel 2 enabled: its own tone in its own graph, channel 1's staying.
    choose(ui.channel_2_tab_combobox, 1);
    QCOMPARE(window->chart_state.selected_graph, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!window || draws_tone(window->chart_state.graphs[1], channel_2_amplitude,
                                                   channel_2_frequency),
                             settle_timeout_ms);
    QVERIFY(window);
    QVERIFY(draws_tone(window->chart_state.graphs[0], channel_1_amplitude, channel_1_frequency));

    // A rate chosen in the window: the instrument takes it with its read-back, and the answer sets
    // 31.25 MS/s here and goes on to the scope window.
    choose(ui.sample_rate_value_combobox, 5);
    QCOMPARE(window->sampling.rate, 1e9);
    QTRY_VERIFY_WITH_TIMEOUT(took_command(road.instrument->lines(), QStringLiteral(":SCOP:RATE 5")), settle_timeout_ms);
    QVERIFY(took_command(road.instrument->lines(), QStringLiteral(":SCOP:RATE?")));
    QTRY_VERIFY_WITH_TIMEOUT(!window || syncs.count() == 1, settle_timeout_ms);
    QVERIFY(window && scope_window);
    QCOMPARE(syncs.first().at(0).value<QList<quint32>>(), (QList<quint32>{5, 3}));
    QCOMPARE(window->sampling.rate, 31250000.0);
    QCOMPARE(ui.sample_rate_value_combobox->currentText(), QString("31.25 MSPS"));
    QCOMPARE(scope_window->sampling.rate, 31250000.0);
    QCOMPARE(scope_window->ui->sample_rate_value_combobox->currentText(), QString("31.25 MSPS"));
    lines = road.instrument->lines().mid(lines_before);
    QCOMPARE(lines.count(configuration), 1);
}

QTEST_MAIN(tst_fft_road)
#include "tst_fft_road.moc"
