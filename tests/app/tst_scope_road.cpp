// The QK6160's scope window on the console's road: the console connects to the simulated QK6160
// over TCP and builds its windows; choosing the oscilloscope on the launcher sends the scope's whole
// configuration and enables the scope before the first packet is asked for; the converter
// packets come through the communication thread, the data store and the display thread into the
// window, which scales, draws and measures them; a rate chosen in the window goes to the
// instrument with its read-back, whose answer comes back to the window.

#include "data_road.h"
#include "form_checks.h"
#include "scope.h"
#include "settings_file.h"
#include "tools_resources.h"
#include "ui_scope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

constexpr int settle_timeout_ms = 30000;   // the longest wait for a drawing, on a loaded machine

constexpr double channel_1_amplitude = 0.5;
constexpr double channel_1_frequency = 250000;   // 125 samples a period at 31.25 MS/s
constexpr double channel_2_amplitude = 0.25;
constexpr double channel_2_frequency = 1000000;

// The largest drawn value of a graph with `count` points; 0 for another count.
double drawn_peak(const QCPGraph *graph, int count)
{
    if (graph->dataCount() != count)
        return 0;
    double peak = 0;
    for (const QCPGraphData &point : *graph->data())
        peak = std::max(peak, std::fabs(point.value));
    return peak;
}

// The drawn graph follows amplitude x cos(2 pi f t) sampled at `rate` from its first point.
bool draws_sine(const QCPGraph *graph, double amplitude, double frequency, double rate)
{
    if (graph->dataCount() != 8192)
        return false;
    const double step = 2 * amplitude / 32767;
    int i = 0;
    for (const QCPGraphData &point : *graph->data()) {
        if (std::fabs(point.value - amplitude * std::cos(2 * M_PI * frequency * i / rate)) > step)
            return false;
        ++i;
    }
    return true;
}

QString monitor_text(const measure_monitor_node *newest)
{
    return newest && newest->value ? newest->value->text() : QString();
}

} // namespace

class tst_scope_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void waveforms_through_the_console();

private:
    QTemporaryDir settings_directory;
};

void tst_scope_road::initTestCase()
{
    init_console_resources();
    init_tools_resources();
    qRegisterMetaType<QList<quint32>>("QList<quint32>");
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
}

void tst_scope_road::waveforms_through_the_console()
{
    data_road road(QStringLiteral("QK6160"));
    road.instrument->set_scope_wave(0, sim_function_service::test_sine{channel_1_amplitude, channel_1_frequency});
    road.instrument->set_scope_wave(1, sim_function_service::test_sine{channel_2_amplitude, channel_2_frequency});
    QVERIFY(road.connect());
    QPointer<scope> window = road.window<scope>(model_window_kind::scope);
    QVERIFY(window);
    Ui_scope &ui = *window->ui;
    QVERIFY(QMetaObject::invokeMethod(window, "new_create_measure_monitor_slot",
                                      Q_ARG(measurement_mode_enum, Mode_Frequency)));
    QSignalSpy syncs(window, &scope::scope_configure_sync_fft_signal_send);

    // The set-up on the launcher's oscilloscope: the whole configuration, then the scope enabled,
    // then the first packet asked for.
    const int lines_before = road.instrument->lines().size();
    const auto lines = [&road, lines_before] { return road.instrument->lines().mid(lines_before); };
    QVERIFY(road.enter(function_oscilloscope));
    QCOMPARE(road.page(), window.data());
    // A lost link takes the window set away: the waits end there.
    QTRY_VERIFY_WITH_TIMEOUT(!window || draws_sine(window->chart_state.graphs[0], channel_1_amplitude,
                                                   channel_1_frequency, 1e9),
                             settle_timeout_ms);
    QVERIFY(window);
    const QString configuration = ":SCOP:TRIG:SOUR 2;:SCOP:TRIG:SLOP RISING;:SCOP:TRIG:LEV 0;:SCOP:TRIG:HYST 0.05;"
                                  ":SCOP:TRIG:POS 0.5;:SCOP:SOUR0 0;:SCOP:SOUR1 1;:SCOP:SOUR2 2;:SCOP:SOUR3 3;"
                                  ":SCOP:RATE 0;:SCOP:LENG 3";
    const QStringList set_up = lines();
    QCOMPARE(set_up.count(configuration), 1);
    const int enabled = set_up.indexOf(QStringLiteral("SCOP:ENAB 1"));
    QVERIFY(set_up.indexOf(configuration) < enabled);
    QVERIFY(enabled < set_up.indexOf(QStringLiteral("SCOP:DATA?")));
    QCOMPARE(window->chart_state.graphs[0]->dataCount(), 8192);

    // A rate chosen in the window: the instrument takes it with its read-back, and the answer
    // selects it and goes on to the spectrum window's side.
    choose(ui.sample_rate_value_combobox, 5);
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), QStringLiteral(":SCOP:RATE 5")), settle_timeout_ms);
    QVERIFY(took_command(lines(), QStringLiteral(":SCOP:RATE?")));
    QTRY_VERIFY_WITH_TIMEOUT(!window || syncs.count() == 1, settle_timeout_ms);
    QVERIFY(window);
    QCOMPARE(syncs.count(), 1);
    QCOMPARE(syncs.first().at(0).value<QList<quint32>>(), (QList<quint32>{5, 3}));
    QCOMPARE(ui.sample_rate_value_combobox->currentText(), QString("31.25 MSPS"));
    QCOMPARE(window->sampling.rate, 31250000.0);

    // The packets at the new rate: 125 samples a period, measured on channel 1.
    QTRY_VERIFY_WITH_TIMEOUT(
        !window || draws_sine(window->chart_state.graphs[0], channel_1_amplitude, channel_1_frequency, 31250000),
        settle_timeout_ms);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(!window || monitor_text(window->last_monitor) == "250.000 kHz", settle_timeout_ms);
    QVERIFY(window);
    QCOMPARE(monitor_text(window->last_monitor), QString("250.000 kHz"));

    // Channel 2 shown: its own sine is drawn in its graph.
    ui.channel_2_checkbox->click();
    QVERIFY(window->chart_state.graphs[1]->visible());
    QCOMPARE(window->chart_state.selected_graph, 1);
    QTRY_VERIFY_WITH_TIMEOUT(
        !window || draws_sine(window->chart_state.graphs[1], channel_2_amplitude, channel_2_frequency, 31250000),
        settle_timeout_ms);
    QVERIFY(window);
    QVERIFY(std::fabs(drawn_peak(window->chart_state.graphs[1], 8192) - channel_2_amplitude) < 0.01);
    QCOMPARE(lines().count(configuration), 1);
}

QTEST_MAIN(tst_scope_road)
#include "tst_scope_road.moc"
