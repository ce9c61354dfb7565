// The QK5230 window against the simulated QK5230 over TCP, through the console: the console makes
// the window and shows its panel, through its communication and display threads and the data
// store. The configuration goes out line by line with its pauses
// before the first poll; a change made in the panel reaches the instrument and its read-back comes
// back into both views; the served values reach the chart, the R monitor and a record file; and
// settings changed in the panel outlive the window and go out again with the next connection.

#include "data_road.h"
#include "form_checks.h"
#include "frame_builder.h"
#include "lockin_amplifier_qk5230.h"
#include "numeric_monitor_checks.h"
#include "qk5230_numeric_monitors.h"
#include "record_file_checks.h"
#include "ui_Lockin_amplifier_qk5230.h"
#include "window_commands.h"

#include <QtTest>

#include <memory>

namespace {

// The served reply's five values, as the instrument writes them, in the record's column order.
QVector<double> served_values()
{
    const QStringList fields = reply_builder(reply_kind::qk5230).text().split(',');
    QVector<double> values;
    for (int field = 0; field < 5; ++field)
        values << fields.at(field).toDouble();
    return values;
}

int road_wait_ms()
{
    return connect_step_wait_ms();
}

} // namespace

class tst_qk5230_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_goes_out_in_order_with_its_pauses();
    void a_change_reaches_the_instrument_and_comes_back();
    void served_values_are_shown_and_recorded();
    void settings_outlive_the_window_and_go_out_again();

private:
    Ui_Lockin_amplifier_qk5230 &ui() { return *window->ui; }
    // Connects; the console's new window, a spy on its commands and the lines it downloads are
    // kept as it is made.
    bool open_lock_in_panel();
    QStringList lines() const { return road->instrument->lines(); }
    void check_download(const QStringList &expected);

    std::unique_ptr<data_road> road;
    QPointer<Lockin_amplifier_qk5230> window;
    std::unique_ptr<QSignalSpy> commands;
    QStringList download;
};

void tst_qk5230_road::initTestCase()
{
    init_console_resources();
}

void tst_qk5230_road::init()
{
    road = std::make_unique<data_road>("QK5230");
    // Connecting and polling run scaled; the set-up keeps its own pauses, which are checked.
    keep_production_timing({&link_timing::setup_short_pause_ms, &link_timing::setup_final_wait_ms});
}

void tst_qk5230_road::cleanup()
{
    commands.reset();
    road.reset();
}

bool tst_qk5230_road::open_lock_in_panel()
{
    window = nullptr;
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        auto *panel = dynamic_cast<Lockin_amplifier_qk5230 *>(made);
        if (kind != model_window_kind::qk5230 || !panel)
            return;
        window = panel;
        commands = command_spy(panel, &Lockin_amplifier_qk5230::Send_Instrument_Command);
        download = QStringList{panel->build_prime_amplifier_configuration_command(),
                               panel->build_frequency_configuration_command(),
                               panel->build_sineout_configuration_command(),
                               panel->build_channel_out_configuration_command(),
                               panel->build_demodulator_configuration_command()};
    };
    return road->connect() && window;
}

// The five lines in order, each followed by the short pause, the first poll after the final wait.
void tst_qk5230_road::check_download(const QStringList &expected)
{
    const link_timing &link = timing_profile::active().link;
    check_timed_download(
        *road->instrument, expected, [](const QString &line) { return line == "RALL?;RSTU?"; },
        link.setup_short_pause_ms, link.setup_short_pause_ms + link.setup_final_wait_ms, road_wait_ms());
}

void tst_qk5230_road::configuration_goes_out_in_order_with_its_pauses()
{
    QVERIFY(open_lock_in_panel());
    QCOMPARE(download.at(2), QString("SLVL1.000000"));
    check_download(download);
}

void tst_qk5230_road::a_change_reaches_the_instrument_and_comes_back()
{
    QVERIFY(open_lock_in_panel());
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "RALL?"), road_wait_ms());

    choose(ui().Filter_Combox_Tab, 3);
    QCOMPARE(last_command(*commands), QString("OFSL3;OFSL?"));
    QTRY_COMPARE_WITH_TIMEOUT(window->prime_amplifier_parameters.filter_slope, 3, road_wait_ms());
    QCOMPARE(ui().Filter_ComboBox->currentIndex(), 3);
    QCOMPARE(ui().Filter_Combox_Tab->currentIndex(), 3);
    QVERIFY(took_command(lines(), "OFSL3"));
    QVERIFY(window->pending_replies.isEmpty());
    QCOMPARE(commands->count(), 1);
}

void tst_qk5230_road::served_values_are_shown_and_recorded()
{
    temporary_current_directory directory;
    QVERIFY(directory.isValid());
    QVERIFY(open_lock_in_panel());
    record_dialog_stand_in dialog;
    dialog.install_on(*window);
    dialog.answers << "road.csv";
    ui().SaveFile_Button->click();

    QTRY_VERIFY_WITH_TIMEOUT(file_lines("road.csv").size() >= 5, road_wait_ms());
    ui().SaveFile_Button->click();
    road->stop();

    const QVector<double> values = served_values();
    QStringList row;
    for (double value : values)
        row << QString::number(value, 'e', 10);
    const QStringList lines = file_lines("road.csv");
    QVERIFY2(lines.at(0).endsWith(",Sample Rate(S):,0.100"), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), QString("X,Y,R,Theta,Frequency"));
    for (int line = 2; line < lines.size(); ++line)
        QCOMPARE(lines.at(line), row.join(','));
    QVERIFY(dialog.notices.isEmpty());

    const double r = values.at(qk5230::r);
    QVERIFY(window->chart_graph->dataCount() >= 3);
    QCOMPARE(window->chart_graph->data()->at(window->chart_graph->dataCount() - 1)->value, r);
    const numeric_monitor_node *r_tile = monitor_panels(*window->numeric_monitors).first();
    const std::optional<monitor_reading_display> shown =
        monitor_reading_display_of(qk5230::numeric_monitor_kinds(), qk5230::r_base, r, window->monitor_amplitude_scale());
    QVERIFY(shown);
    QCOMPARE(r_tile->value->text(), shown->text);
}

// A change made in the panel is saved when the window goes; the next connection's window shows
// it and downloads it.
void tst_qk5230_road::settings_outlive_the_window_and_go_out_again()
{
    QVERIFY(open_lock_in_panel());
    QTRY_VERIFY_WITH_TIMEOUT(took_command(lines(), "RALL?"), road_wait_ms());
    choose(ui().Sensitivity_Combox_Tab, 20);
    QTRY_COMPARE_WITH_TIMEOUT(window->prime_amplifier_parameters.sensitivity, 20, road_wait_ms());
    type_and_finish(ui().FixSineout_Value_Tab, "0.25");
    QTRY_COMPARE_WITH_TIMEOUT(ui().FixSineout_Value_Edit->text(), QString("250.000"), road_wait_ms());
    QCOMPARE(ui().FixSineout_Unit_Edit->text(), QString("mVrms"));

    QVERIFY(road->disconnect());
    QVERIFY(!window);

    QVERIFY(open_lock_in_panel());
    QCOMPARE(ui().Sensitivity_ComboBox->currentIndex(), 20);
    QCOMPARE(ui().FixSineout_Value_Tab->text(), QString("250.000"));
    QVERIFY2(download.at(0).split(';').contains("SENS20"), qPrintable(download.at(0)));
    QCOMPARE(download.at(2), QString("SLVL0.250000"));
    check_download(download);
    QCOMPARE(commands->count(), 0);
}

QTEST_MAIN(tst_qk5230_road)
#include "tst_qk5230_road.moc"
