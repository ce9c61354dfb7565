// The QK6120 window against the simulated QK6121 (and QK6120) over TCP, through the console: the
// console makes the window and shows its panel, the communication thread pushes the window's four
// configuration lines and polls, the data store decodes the frames and their status area, the
// display thread hands the ring slots to the window. The lines go out in order with their pauses before the first poll; the chart and the
// monitors carry the frames' values; changes made on the panel reach the instrument as their exact
// text and come back into both twins through the status area, as does a setting the instrument
// changes by itself; choosing the panel again pushes the changed values.

#include "data_road.h"
#include "form_checks.h"
#include "frame_builder.h"
#include "link_test_support.h"
#include "lock_in_qk6120_window.h"
#include "numeric_monitor_rules.h"
#include "ui_lock_in_qk6120_window.h"
#include "window_commands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The longest this road waits for one of its events: the connect step's own backstop by the
// active profile.
int road_wait_ms()
{
    return connect_step_wait_ms();
}

// X and Y of demodulator 1 in each record of the simulated frames.
QVector<QPair<double, double>> demodulator_1_records()
{
    const frame_builder frame(frame_kind::qk6120);
    QVector<QPair<double, double>> records;
    for (int record = 0; record < frame.layout().records; ++record)
        records.append({frame.value(frame.column_of_block(80), record), frame.value(frame.column_of_block(160), record)});
    return records;
}

bool is_r_of_a_record(const QVector<QPair<double, double>> &records, double r)
{
    for (const auto &record : records) {
        if (qFuzzyCompare(std::hypot(record.first, record.second), r))
            return true;
    }
    return false;
}

} // namespace

class tst_qk6120_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void configuration_goes_out_in_order_with_its_pauses_data();
    void configuration_goes_out_in_order_with_its_pauses();
    void chart_and_monitors_show_the_frame_values_data();
    void chart_and_monitors_show_the_frame_values();
    void changes_come_back_and_are_pushed_again();

private:
    Ui_lock_in_qk6120_window &ui() { return *window->ui; }
    // The road to the simulated `model`; the set-up keeps its own pause. The window the console
    // makes is spied on from its start.
    void make(const QString &model);
    // Connects: the console makes the window and shows its panel.
    bool open_lock_in_panel();
    QStringList window_configuration_lines() const;
    // The status passes so far (each ends with its frequency lamp).
    int passes() const { return pass_count; }
    // Waits until the window has taken `code` with `value` from a report, and returns the passes
    // up to and with the one that took it first since `since`.
    int taken_at(lock_in_component_update_type code, const QVariant &value, int since);
    // The passes up to and with the first that took `code` (whatever it reported) since `since`;
    // -1 when none has.
    int first_taken(lock_in_component_update_type code, int since) const;

    std::unique_ptr<data_road> road;
    lock_in_qk6120_window *window = nullptr;
    std::unique_ptr<QSignalSpy> commands;
    // The window's configuration lines as it was made.
    QStringList configuration;
    int pass_count = 0;
    // The reports taken: code, value, the passes up to and with the one that took it.
    struct taken_report
    {
        lock_in_component_update_type code;
        QVariant value;
        int pass;
    };
    QList<taken_report> taken;
};

void tst_qk6120_road::initTestCase()
{
    init_console_resources();
}

void tst_qk6120_road::make(const QString &model)
{
    // The window's report counts and entry counters are the program's; each test starts them over.
    lock_in_qk6120_window::reset_report_counts();
    lock_in_qk6120_window::reset_entry_counters();
    road = std::make_unique<data_road>(model);
    keep_production_timing({&link_timing::setup_long_pause_ms});
    road->on_window_made = [this](model_window_kind kind, QWidget *made) {
        if (kind != model_window_kind::qk6120)
            return;
        window = dynamic_cast<lock_in_qk6120_window *>(made);
        configuration = window_configuration_lines();
        commands = command_spy(window, &lock_in_qk6120_window::send_instrument_command);
        pass_count = 0;
        taken.clear();
        connect(window, &lock_in_qk6120_window::send_compent_display_signal, this,
                [this](const QList<QVariant> &values, lock_in_component_update_type code) {
                    if (code == update_frequency_state)
                        ++pass_count;
                    else
                        taken.append({code, values.value(0), pass_count + 1});
                });
    };
}

void tst_qk6120_road::cleanup()
{
    commands.reset();
    window = nullptr;
    road.reset();
}

QStringList tst_qk6120_road::window_configuration_lines() const
{
    return {window->build_input_configuration_command(), window->build_demodulator_configuration_command(),
            window->build_reference_configuration_command(), window->build_output_configuration_command()};
}

bool tst_qk6120_road::open_lock_in_panel()
{
    window = nullptr;
    return road->connect() && window && window == road->window<lock_in_qk6120_window>(model_window_kind::qk6120);
}

int tst_qk6120_road::taken_at(lock_in_component_update_type code, const QVariant &value, int since)
{
    const auto first = [&]() -> int {
        for (const taken_report &report : taken) {
            if (report.code == code && report.value == value && report.pass > since)
                return report.pass;
        }
        return -1;
    };
    [&] { QTRY_VERIFY_WITH_TIMEOUT(first() > 0, road_wait_ms()); }();
    return first();
}

int tst_qk6120_road::first_taken(lock_in_component_update_type code, int since) const
{
    for (const taken_report &report : taken) {
        if (report.code == code && report.pass > since)
            return report.pass;
    }
    return -1;
}

void tst_qk6120_road::configuration_goes_out_in_order_with_its_pauses_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("QK6121, two groups") << "QK6121";
    QTest::newRow("QK6120, one group") << "QK6120";
}

// The four lines, input, demodulators, reference and outputs, each followed by the set-up pause,
// and only then the first poll.
void tst_qk6120_road::configuration_goes_out_in_order_with_its_pauses()
{
    QFETCH(QString, model);
    make(model);
    QVERIFY(open_lock_in_panel());
    const int pause = timing_profile::active().link.setup_long_pause_ms;
    check_timed_download(
        *road->instrument, configuration, [](const QString &line) { return line == "RALL?"; }, pause, pause,
        road_wait_ms());
    QCOMPARE(commands->count(), 0);
}

void tst_qk6120_road::chart_and_monitors_show_the_frame_values_data()
{
    configuration_goes_out_in_order_with_its_pauses_data();
}

// Chart A draws demodulator 1's R as the decoder derives it from the frames' X and Y, chart B only
// with two groups; the default monitors show their entries of the latest list.
void tst_qk6120_road::chart_and_monitors_show_the_frame_values()
{
    QFETCH(QString, model);
    make(model);
    const QVector<QPair<double, double>> records = demodulator_1_records();
    QVERIFY(open_lock_in_panel());
    QSignalSpy lists(window, &lock_in_qk6120_window::sned_monitor_numeric_display_signal);
    QCPGraph *graph = window->chart_trace_a.graph();
    QTRY_VERIFY_WITH_TIMEOUT(graph->dataCount() > 0 && !lists.isEmpty(), road_wait_ms());
    for (auto point = graph->data()->constBegin(); point != graph->data()->constEnd(); ++point)
        QVERIFY2(is_r_of_a_record(records, point->value), qPrintable(QString::number(point->value, 'g', 17)));
    QCOMPARE(window->chart_trace_b.graph()->dataCount() > 0, model == "QK6121");

    const QList<double> list = lists.last().at(0).value<QList<double>>();
    QCOMPARE(list.size(), 54);
    QVERIFY(records.contains({list.at(1), list.at(2)}));
    QVERIFY(qFuzzyCompare(list.at(0), std::hypot(list.at(1), list.at(2))));
    for (const numeric_monitor_node *node : window->numeric_monitors->nodes()) {
        const int entry = *qk6120::monitor_list_position(node->quantity);
        QCOMPARE(node->value->text(), numeric_monitor_value_text(node->quantity, list.at(entry), false));
    }
}

// Under CH-2: the internal reference, a phase and (on CH1) a sensitivity reach the instrument as
// their exact texts and come back into both twins through the status area. The value sent is
// marked, so the first report taken is the third pass's after the send, whatever it reports (a
// frame served before the command reached the instrument still carries the old value; then the
// new one is taken three reports later). A coupling the instrument changes by itself appears the
// same way with no command. The panel chosen again pushes the changed values.
void tst_qk6120_road::changes_come_back_and_are_pushed_again()
{
    make("QK6121");
    instrument_thread &instrument = *road->instrument;
    QVERIFY(open_lock_in_panel());
    QTRY_VERIFY_WITH_TIMEOUT(instrument.lines().contains("RALL?"), road_wait_ms());
    ui().lock_in_channel_2_option_button->click();

    int sent_at = passes();
    choose(ui().reference_source_combox_a, 1);
    QCOMPARE(last_command(*commands), QString("FMOD1,1"));
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "FMOD1,1"), road_wait_ms());
    QVERIFY(taken_at(update_reference_source, 1u, sent_at) >= sent_at + 3);
    QCOMPARE(first_taken(update_reference_source, sent_at), sent_at + 3);
    QCOMPARE(ui().reference_source_combobox_tab_a->currentIndex(), 1);
    QCOMPARE(ui().reference_source_combox_a->currentIndex(), 1);

    sent_at = passes();
    type_and_finish(ui().demo_phase_value_edit_a, "-45");
    const QString phase = "PHAS4,-45.000000;PHAS5,-45.000000;PHAS6,-45.000000;PHAS7,-45.000000;";
    QCOMPARE(last_command(*commands), phase);
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "PHAS7,-45.000000"), road_wait_ms());
    QVERIFY(taken_at(update_phase, -45.0, sent_at) >= sent_at + 3);
    QCOMPARE(first_taken(update_phase, sent_at), sent_at + 3);
    QCOMPARE(ui().demo_phase_value_edit_tab_a->text(), ui().demo_phase_value_edit_a->text());
    QCOMPARE(ui().demo_phase_value_edit_tab_a->text().toDouble(), -45.0);

    sent_at = passes();
    choose(ui().ch_out_sensitivity_combox_sub_widget_a, ui().ch_out_sensitivity_combox_sub_widget_a->findText("1nV"));
    QCOMPARE(last_command(*commands), QString("SENS0,0"));
    QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "SENS0,0"), road_wait_ms());
    QVERIFY(taken_at(update_output_sensitivity, 29u, sent_at) >= sent_at + 3);
    QCOMPARE(first_taken(update_output_sensitivity, sent_at), sent_at + 3);
    QCOMPARE(ui().ch_out_sensitivity_combox_tab_a->currentText(), QString("1nV"));

    // The instrument's own change of group B's coupling: taken on the third pass, sent nowhere.
    const int commands_sent = commands->count();
    const int lines_before = instrument.lines().size();
    const int changed_at = passes();
    instrument.call([](served_instrument &served) { served.data.qk6120_status().set_byte(31302 + 1, 1); });
    const int coupling_taken = taken_at(update_coupling, 1u, changed_at);
    QVERIFY(coupling_taken >= changed_at + 3);
    QCOMPARE(ui().coupling_combobox_a->currentIndex(), 1);
    QCOMPARE(ui().coupling_combox_tab_a->currentIndex(), 1);
    QCOMPARE(commands->count(), commands_sent);
    for (const QString &line : instrument.lines().mid(lines_before))
        QCOMPARE(line, QString("RALL?"));

    // The panel chosen again: its lines carry what was changed, not 0.
    const QStringList download = window_configuration_lines();
    QVERIFY2(download.at(2).split(';').contains("PHAS4,-45.000000"), qPrintable(download.at(2)));
    QVERIFY2(download.at(0).split(';').contains("ICPL1,1"), qPrintable(download.at(0)));
    QVERIFY2(download.at(3).split(';').contains("SENS0,0"), qPrintable(download.at(3)));
    // The family's launcher has only the panel's button, which sends nothing while its panel is
    // shown: the panel is chosen again as the launcher tells it, through the console's wiring.
    Function_Menu *launcher = road->console->findChild<Function_Menu *>();
    QVERIFY(launcher);
    emit launcher->Send_Toggle_Interface_Mode(function_qk6120_panel);
    const int pause = timing_profile::active().link.setup_long_pause_ms;
    check_timed_download(
        instrument, download, [](const QString &line) { return line == "RALL?"; }, pause, pause,
        road_wait_ms());
    QCOMPARE(commands->count(), commands_sent);
}

QTEST_MAIN(tst_qk6120_road)
#include "tst_qk6120_road.moc"
