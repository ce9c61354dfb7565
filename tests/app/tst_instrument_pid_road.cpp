// The instrument PID window on the console's road: the console against the simulated PXIe and
// QK6160 over TCP, through both worker threads. The PXIe takes each loop's configuration when the
// PID function starts, answers the window's settings, feeds its live values into the charts and
// the record, and gets the saved settings again after a reconnection; the QK6160 reports a setting
// in its frames, which the window takes over on the third sample.

#include "data_road.h"
#include "form_checks.h"
#include "instrument_pid_rules.h"
#include "new_pid_control_window.h"
#include "record_file_checks.h"
#include "settings_file.h"
#include "ui_new_pid_control_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

namespace {

// Long enough for a few display and poll passes on a loaded machine, by the active profile.
int road_wait_ms()
{
    return 4 * connect_step_wait_ms();
}

bool is_pid_poll(const QString &line)
{
    return line.startsWith("SNAP?") && line.contains("*PID?0,16");
}

} // namespace

class tst_instrument_pid_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pxie_takes_the_loops_and_feeds_their_values();
    void qk6160_reports_a_setting_in_its_frames();

private:
    QTemporaryDir settings_directory;
};

void tst_instrument_pid_road::initTestCase()
{
    init_console_resources();
    QVERIFY(settings_directory.isValid());
    SettingsFile::set_program_directory(settings_directory.path());
    new_pid_control_window::reset_report_counts();
}

void tst_instrument_pid_road::pxie_takes_the_loops_and_feeds_their_values()
{
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    data_road road(QStringLiteral("PXIe"), sim_link::tcp);
    QVERIFY(road.connect());
    auto *window = road.window<new_pid_control_window>(model_window_kind::new_pid_control);
    QVERIFY(window);
    Ui_new_pid_control_window &ui = *window->ui;
    const QStringList download{window->build_pid_configuration_command(0), window->build_pid_configuration_command(1)};
    QVERIFY(!download.first().isEmpty());
    // The set-up pause well above its production value, so that the jitter of a loaded machine
    // cannot hide it; connecting and polling run scaled.
    const int pause = 4 * link_timing().function_setup_pause_ms;
    use_timing([pause](link_timing &timing) { timing.function_setup_pause_ms = pause; });
    QVERIFY(road.enter(function_pid));
    check_timed_download(*road.instrument, download, is_pid_poll, pause, pause, road_wait_ms());

    type_and_finish(ui.p_value, "100m");
    QTRY_VERIFY_WITH_TIMEOUT(road.instrument->lines().contains("*PID0,6,0.100000000000000;*PID?0,6"), road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(ui.p_value->text(), QString("100.000 m"), road_wait_ms());
    QCOMPARE(ui.p_value_tab->text(), QString("100.000 m"));
    QVERIFY(!window->channel_records[0].report_pending[instrument_pid::key_p]);

    // An answer that comes after the console gave up waiting is not taken for the next edit's.
    road.instrument->call([](served_instrument &served) { served.instrument.set_late_replies(true); });
    type_and_finish(ui.i_value, "200m");
    // The console has given up on the answer once it polls again.
    const auto polled_after_the_edit = [&road] {
        const QStringList lines = road.instrument->lines();
        const int edit = lines.indexOf("*PID0,7,0.200000000000000;*PID?0,7");
        return edit >= 0 && std::any_of(lines.cbegin() + edit + 1, lines.cend(), is_pid_poll);
    };
    QTRY_VERIFY_WITH_TIMEOUT(polled_after_the_edit(), road_wait_ms());
    road.instrument->call([](served_instrument &served) { served.instrument.set_late_replies(false); });
    type_and_finish(ui.d_value, "300m");
    QTRY_COMPARE_WITH_TIMEOUT(ui.d_value->text(), QString("300.000 m"), road_wait_ms());
    QCOMPARE(window->channel_records[0].d_value, 0.3);

    QCPGraph *output_points = window->chart_pairs[0].graph(pid_chart_pair::output);
    QCOMPARE(output_points->dataCount(), 0);
    ui.pid_output_switch_button->click();
    QTRY_VERIFY_WITH_TIMEOUT(road.instrument->lines().contains("*PID0,1,1;*PID?0,1"), road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(ui.pid_output_switch_button_tab->text(), QString("DISABLE"), road_wait_ms());
    const QString reading = instrument_pid::output_value_text(sim_function_service::pid_reading(0),
                                                              window->channel_records[0].output_source, 9);
    QTRY_COMPARE_WITH_TIMEOUT(ui.output_value->text(), reading, road_wait_ms());
    QTRY_VERIFY_WITH_TIMEOUT(output_points->dataCount() >= 3, road_wait_ms());
    QCOMPARE(output_points->data()->constBegin()->value, sim_function_service::pid_reading(0));
    QCOMPARE(window->chart_pairs[1].graph(pid_chart_pair::output)->dataCount(), 0);

    // A recording of some samples: the header, then one line a sample, loop 2's part empty.
    record_dialog_stand_in dialog;
    dialog.install_on(*window);
    dialog.answers << QStringLiteral("pid.csv");
    ui.save_file_button->click();
    QVERIFY(window->is_recording());
    const int points_before = output_points->dataCount();
    QTRY_VERIFY_WITH_TIMEOUT(output_points->dataCount() >= points_before + 10, road_wait_ms());
    ui.save_file_button->click();
    QVERIFY(!window->is_recording());
    const int samples = output_points->dataCount() - points_before;
    const QStringList record = file_lines("pid.csv");
    QCOMPARE(record.size(), 2 + samples);
    QVERIFY(record.at(0).endsWith(",Sample Rate(S):,0.100"));
    QCOMPARE(record.at(1), QString("Channel 1 Input,Channel 1 Output , Channel 2 Input,Channel 2 Output"));
    const QString line_end = QString(",%1 ,  , , ").arg(sim_function_service::pid_reading(0));
    for (const QString &line : record.mid(2))
        QVERIFY2(line.endsWith(line_end), qPrintable(line));

    // The loop's settings outlive the connection: the next PID start sends the P kept.
    type_and_finish(ui.p_value_tab, "250m");
    QTRY_COMPARE_WITH_TIMEOUT(ui.p_value->text(), QString("250.000 m"), road_wait_ms());
    QVERIFY(road.disconnect());
    QVERIFY(road.connect());
    window = road.window<new_pid_control_window>(model_window_kind::new_pid_control);
    QVERIFY(window);
    QCOMPARE(window->ui->p_value->text(), QString("250.000 m"));
    const QString kept = window->build_pid_configuration_command(0);
    QVERIFY2(kept.contains("*PID0,6,0.25;"), qPrintable(kept));
    const int lines_before = road.instrument->lines().size();
    QVERIFY(road.enter(function_pid));
    QTRY_VERIFY_WITH_TIMEOUT(road.instrument->lines().mid(lines_before).contains(kept), road_wait_ms());
}

void tst_instrument_pid_road::qk6160_reports_a_setting_in_its_frames()
{
    data_road road(QStringLiteral("QK6160"), sim_link::tcp);
    QVERIFY(road.connect());
    auto *window = road.window<new_pid_control_window>(model_window_kind::new_pid_control);
    QVERIFY(window);
    QVERIFY(road.enter(function_pid));
    Ui_new_pid_control_window &ui = *window->ui;
    QVERIFY(window->channel_records[0].p_value != 2.0);
    type_and_finish(ui.p_value, "2");
    QTRY_VERIFY_WITH_TIMEOUT(road.instrument->lines().join('|').contains("PID0:COE:KP 2.000000000000000;"), road_wait_ms());
    QTRY_COMPARE_WITH_TIMEOUT(ui.p_value->text(), QString("2.000"), road_wait_ms());
    QCOMPARE(ui.p_value_tab->text(), QString("2.000"));
    QCOMPARE(window->channel_records[0].p_value, 2.0);
    QVERIFY(!window->channel_records[0].report_pending[instrument_pid::key_p]);
}

QTEST_MAIN(tst_instrument_pid_road)
#include "tst_instrument_pid_road.moc"
