// The instrument PID window's settings: what each field, list and switch sends in the two
// dialects, the read-back ids it keeps, the unit kind taken from the loop's record, refused
// entries, the finish-once rule and the whole-channel text the PID start takes.

#include "ui_new_pid_control_window.h"

#include "communication_process_thread.h"
#include "form_checks.h"
#include "foundation_resources.h"
#include "function_setup_source.h"
#include "new_pid_control_window.h"
#include "tools_resources.h"
#include "window_commands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace instrument_pid;

// Every slot builds its window through make, and cleanup drops the spy before the window, so the
// spy never outlives the window it watches.
class tst_instrument_pid_commands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void every_widget_reaches_its_loop();
    void handlers_data();
    void handlers();
    void kind_from_the_record_data();
    void kind_from_the_record();
    void return_sends_once_and_leaving_sends_again();
    void whole_channel_text();

private:
    // Valid only after make has built a window.
    Ui_new_pid_control_window &ui() { return *window->ui; }
    // Types 8, 9 and 10 send the "*PID" dialect and keep read-back ids; type 12, the QK6160 in the
    // rows, sends "PID0:" text and keeps none. Calling make again replaces both the window and the
    // spy.
    void make(int type)
    {
        window = std::make_unique<new_pid_control_window>(nullptr, type);
        // The spy is created after the constructor, so only commands sent by the test's own
        // actions are counted.
        commands = command_spy(window.get(), &new_pid_control_window::Send_Instrument_Command);
    }
    // Types into a field, picks a list item by its text ("#5": by index) or clicks a switch.
    void operate(const QString &widget, const QString &input);

    std::unique_ptr<new_pid_control_window> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_instrument_pid_commands::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_instrument_pid_commands::cleanup()
{
    commands.reset();
    window.reset();
}

void tst_instrument_pid_commands::operate(const QString &widget, const QString &input)
{
    // The lookup is by object name, and a missing widget fails the check just below.
    QObject *object = window->findChild<QObject *>(widget);
    QVERIFY2(object, qPrintable(widget));
    if (auto *field = qobject_cast<QLineEdit *>(object)) {
        // An empty text, as in the "P with no digit" row, is still typed and finished, so the
        // window sees the entry and can refuse it.
        type_and_finish(field, input);
    } else if (auto *list = qobject_cast<QComboBox *>(object)) {
        // findText returns -1 for unknown text, and "#15" picks index 15 directly.
        const int index = input.startsWith('#') ? input.mid(1).toInt() : list->findText(input);
        // A failed QVERIFY2 here returns from operate only; it marks the test failed, but the
        // caller goes on.
        QVERIFY2(index >= 0, qPrintable(input));
        choose(list, index);
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        // A button is clicked input.toInt() times, so "2" clicks twice and text that is not a
        // number clicks nothing.
        for (int click = 0; click < input.toInt(); ++click)
            button->click();
    }
}

// The 56 widgets of the four places each reach their own slot, bound by name without a warning,
// and set their row's field of their loop.
void tst_instrument_pid_commands::every_widget_reaches_its_loop()
{
    QStringList by_name_warnings;
    // The message handler is installed only around construction, so only warnings from the
    // window's by-name connections are collected. The previous handler is restored before
    // comparing.
    form_checks_detail::collected = &by_name_warnings;
    form_checks_detail::previous_handler = qInstallMessageHandler(form_checks_detail::collect_by_name_warning);
    make(8);
    qInstallMessageHandler(form_checks_detail::previous_handler);
    form_checks_detail::collected = nullptr;
    // An empty list means every by-name slot found its widget.
    QCOMPARE(by_name_warnings, QStringList());

    // The 14 rows times 4 name suffixes give the 56 widgets.
    const struct
    {
        const char *base;
        const char *input;
        int key;
    } rows[] = {
        {"set_point_value", "1", key_set_point},
        {"p_value", "1", key_p},
        {"i_value", "1", key_i},
        {"d_value", "1", key_d},
        {"pid_filter_value", "1", key_filter},
        {"up_limit_range_value", "1", key_output_up_limit},
        {"down_limit_range_value", "1", key_output_down_limit},
        {"pid_center_value", "1", key_center},
        {"pid_up_limit_integral_value", "1", key_integral_up_limit},
        {"pid_down_limit_integral_value", "1", key_integral_down_limit},
        {"pid_input_source_combox", "#1", key_input},
        {"output_source_combox", "#1", key_output},
        {"pid_sample_interval_value_combox", "#1", key_rate},
        {"pid_output_switch_button", "1", key_enable},
    };
    for (const auto &row : rows) {
        for (const char *suffix : {"", "_tab", "_2", "_tab_2"}) {
            const QString widget = QLatin1String(row.base) + QLatin1String(suffix);
            // endsWith("_2") covers both "_2" and "_tab_2"; the plain and "_tab" names belong to
            // channel 0.
            const int channel = widget.endsWith("_2") ? 1 : 0;
            commands->clear();
            operate(widget, row.input);
            QCOMPARE(commands->count(), 1);
            // Keys are zero-based and the wire numbers one-based. For example, p_value_2 must
            // start "*PID1,6,".
            QVERIFY2(last_command(*commands).startsWith(QStringLiteral("*PID%1,%2,").arg(channel).arg(row.key + 1)),
                     qPrintable(widget + ": " + last_command(*commands)));
            // take removes the id as it checks it, so the queue does not grow over the 56
            // operations.
            QCOMPARE(window->pid_readback_queue.take("*PID", field_argument(channel, row.key)),
                     readback_id(channel, row.key));
        }
    }
}

void tst_instrument_pid_commands::handlers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("sent");
    // The ids follow 2n - 1 + channel for wire number n. For example, "0,6=11" (2·6 - 1) and
    // "1,12=24" (2·12 - 1 + 1).
    QTest::addColumn<QStringList>("kept");   // "argument=id", oldest first
    QTest::addColumn<int>("pending_key");    // -1: none

    QTest::newRow("set point, PXIe") << 9 << "set_point_value_2" << "2.5"
                                     << QStringList{"*PID1,12,2.500000000000000;*PID?1,12"}
                                     << QStringList{"1,12=24"} << -1;
    QTest::newRow("set point, QK6160") << 12 << "set_point_value_2" << "2.5"
                                       << QStringList{"PID1:COE:SETP 2.500000000000000;"} << QStringList{} << -1;
    // "100m" arrives as exactly 0.1, while the plain "0.1" below arrives as 0.100000001490116, the
    // single-precision value nearest 0.1.
    QTest::newRow("P 100m") << 8 << "p_value" << "100m" << QStringList{"*PID0,6,0.100000000000000;*PID?0,6"}
                            << QStringList{"0,6=11"} << int(key_p);
    QTest::newRow("P 0.1") << 8 << "p_value" << "0.1" << QStringList{"*PID0,6,0.100000001490116;*PID?0,6"}
                           << QStringList{"0,6=11"} << int(key_p);
    // 1.5e3 is refused: nothing is sent, no id is kept and no field waits for a report.
    QTest::newRow("P refused") << 8 << "p_value" << "1.5e3" << QStringList{} << QStringList{} << -1;
    QTest::newRow("offset, QK6160") << 12 << "pid_center_value_tab" << "-2m"
                                    << QStringList{"PID0:COE:OFFS -0.002000000000000;"} << QStringList{}
                                    << int(key_center);
    QTest::newRow("integral limit, second page") << 10 << "pid_down_limit_integral_value_tab_2" << "-10"
                                                 << QStringList{"*PID1,15,-10.000000000000000;*PID?1,15"}
                                                 << QStringList{"1,15=30"} << int(key_integral_down_limit);
    // The Frequency item sends 34, the same input source value the kind rows use for Frequency.
    QTest::newRow("input Frequency") << 8 << "pid_input_source_combox" << "Frequency"
                                     << QStringList{"*PID0,2,34;*PID?0,2"} << QStringList{"0,2=3"} << -1;
    QTest::newRow("input on the tab, second loop") << 9 << "pid_input_source_combox_tab_2" << "Xita D3"
                                                   << QStringList{"*PID1,2,15;*PID?1,2"} << QStringList{"1,2=4"}
                                                   << -1;
    QTest::newRow("input, QK6160") << 12 << "pid_input_source_combox" << "DEMOD1X"
                                   << QStringList{"PID0:INP DEMOD1X;"} << QStringList{} << -1;
    QTest::newRow("output Int_Frequency") << 8 << "output_source_combox" << "Int_Frequency"
                                          << QStringList{"*PID0,3,3;*PID?0,3"} << QStringList{"0,3=5"} << -1;
    QTest::newRow("output on the tab, second loop") << 10 << "output_source_combox_tab_2" << "Auxout 1"
                                                    << QStringList{"*PID1,3,0;*PID?1,3"} << QStringList{"1,3=6"} << -1;
    QTest::newRow("output, QK6160") << 12 << "output_source_combox_2" << "DEMOD2PHASE"
                                    << QStringList{"PID1:OUTP DEMOD2PHASE;"} << QStringList{} << -1;
    QTest::newRow("rate 5") << 8 << "pid_sample_interval_value_combox" << "#5"
                            << QStringList{"*PID0,4,5;*PID?0,4"} << QStringList{"0,4=7"} << -1;
    QTest::newRow("rate on the tab, QK6160") << 12 << "pid_sample_interval_value_combox_tab_2" << "#15"
                                             << QStringList{"PID1:RATE 15;"} << QStringList{} << -1;
    // Each click sends enable 1 and keeps its own id, so the queue holds two entries for the same
    // argument, taken oldest first.
    QTest::newRow("switch twice") << 8 << "pid_output_switch_button" << "2"
                                  << QStringList{"*PID0,1,1;*PID?0,1", "*PID0,1,1;*PID?0,1"}
                                  << QStringList{"0,1=1", "0,1=1"} << -1;
    QTest::newRow("switch on the tab, second loop") << 9 << "pid_output_switch_button_tab_2" << "1"
                                                    << QStringList{"*PID1,1,1;*PID?1,1"} << QStringList{"1,1=2"}
                                                    << -1;
    QTest::newRow("switch, QK6160") << 12 << "pid_output_switch_button_tab" << "1" << QStringList{"PID0:ENABLE 1;"}
                                    << QStringList{} << -1;
}

// Each row's widget sends its loop's setting (channel 0 for the plain and "_tab" names, 1 for
// "_2" and "_tab_2"); the PXIe lock-ins keep each query's read-back id, the QK6160 none. An
// accepted numeric edit but the set point's leaves its field waiting for the report.
void tst_instrument_pid_commands::handlers()
{
    QFETCH(int, type);
    QFETCH(QString, widget);
    QFETCH(QString, input);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, kept);
    QFETCH(int, pending_key);
    make(type);
    operate(widget, input);
    QCOMPARE(sent_commands(*commands), sent);
    // Entries must come out in the listed order, and afterwards the queue must be empty.
    for (const QString &entry : kept)
        QCOMPARE(window->pid_readback_queue.take("*PID", entry.section('=', 0, 0)), entry.section('=', 1).toInt());
    QVERIFY(window->pid_readback_queue.isEmpty());
    for (int channel = 0; channel < 2; ++channel) {
        const bool edited_channel = widget.endsWith("_2") == (channel == 1);
        // Every key of both channels is checked, and only the edited channel's pending_key may be
        // set; -1 never matches a key.
        for (int key = 0; key < key_count; ++key)
            QCOMPARE(window->channel_records[std::size_t(channel)].report_pending[std::size_t(key)],
                     edited_channel && key == pending_key);
    }
}

void tst_instrument_pid_commands::kind_from_the_record_data()
{
    QTest::addColumn<int>("input_source");
    QTest::addColumn<int>("output_source");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent");    // empty: refused
    QTest::addColumn<QString>("shown");   // the field afterwards
    // The same "5 mV" text sends 0.005 on this input but 5 in the Xita row, so the value sent
    // depends on the record's input source.
    QTest::newRow("set point 5 mV on X") << 0 << 0 << "set_point_value" << "5 mV"
                                         << "*PID0,12,0.005000000000000;*PID?0,12" << "5 mV";
    // Refused on Frequency: the field is rewritten from the record's 1.5 set point as "1.500 Hz".
    QTest::newRow("set point 5 mV on Frequency") << 34 << 0 << "set_point_value" << "5 mV" << ""
                                                 << "1.500 Hz";
    QTest::newRow("set point 5 mV on Xita") << 3 << 0 << "set_point_value_tab" << "5 mV"
                                            << "*PID0,12,5.000000000000000;*PID?0,12" << "5 mV";
    QTest::newRow("up limit 1kHz on Int_Frequency") << 0 << 3 << "up_limit_range_value" << "1kHz"
                                                    << "*PID0,10,1000.000000000000000;*PID?0,10" << "1kHz";
    // Refused on output source 2: the field shows the record's -2 lower limit as "-2.000 V".
    QTest::newRow("down limit 1kHz on Sineout") << 0 << 2 << "down_limit_range_value_tab" << "1kHz" << ""
                                                << "-2.000 V";
    QTest::newRow("P with no digit") << 0 << 0 << "p_value" << "" << "" << "100.000 m";
}

// The kind comes from the loop's record, never from the lists. A refused entry sends and keeps
// nothing and the field shows the record's value again.
void tst_instrument_pid_commands::kind_from_the_record()
{
    QFETCH(int, input_source);
    QFETCH(int, output_source);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    make(8);
    // The reference writes straight into the window's own record, so the sources set here decide
    // how the entry is read.
    channel_record &record = window->channel_records[0];
    record.input_source = input_source;
    record.output_source = quint16(output_source);
    record.set_point = 1.5;
    record.output_down_limit = -2;
    operate(field, text);
    QCOMPARE(sent_commands(*commands), sent.isEmpty() ? QStringList() : QStringList{sent});
    QCOMPARE(window->pid_readback_queue.size(), sent.isEmpty() ? 0 : 1);
    QCOMPARE(window->findChild<QLineEdit *>(field)->text(), shown);
    // The record keeps its values even when an entry is accepted and sent; only the command goes
    // out.
    QCOMPARE(record.set_point, 1.5);
    QCOMPARE(record.output_down_limit, -2.0);
    QCOMPARE(record.p_value, 0.1);  // the default, as no file is stored
}

// Return only takes the focus away and the focus loss sends once; leaving an unchanged field
// sends what it shows again.
void tst_instrument_pid_commands::return_sends_once_and_leaving_sends_again()
{
    make(8);
    QLineEdit *field = ui().p_value;
    type_with_focus(window.get(), field, "100.000 m");
    QTest::keyClick(field, Qt::Key_Return);
    // Return only moves the focus away, and the focus loss sends once, not a second time for
    // Return.
    QVERIFY(!field->hasFocus());
    const QString sent("*PID0,6,0.100000000000000;*PID?0,6");
    QCOMPARE(sent_commands(*commands), QStringList{sent});

    // Each of the two visits enters and leaves the field without editing, and each leaving resends
    // the same command.
    for (int visit = 0; visit < 2; ++visit) {
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        ui().pid_process_top_widget->setFocus();
        QTRY_VERIFY(ui().pid_process_top_widget->hasFocus());
    }
    QCOMPARE(sent_commands(*commands), (QStringList{sent, sent, sent}));
    // Each send keeps one read-back id, so three sends leave three ids queued.
    QCOMPARE(window->pid_readback_queue.size(), 3);
}

// The PID start takes channel 0's line, then channel 1's; a field waiting for its report goes out
// with its last known value; the QK6160 has none.
void tst_instrument_pid_commands::whole_channel_text()
{
    make(10);
    // The filter is written straight into the record and comes out in the start text as "2.5e+06".
    window->channel_records[1].filter = 2500000;
    // Typing 7 marks P as waiting for its report, so the start text still carries the last known
    // 0.1.
    type_and_finish(ui().p_value_2, "7");
    QVERIFY(window->channel_records[1].report_pending[key_p]);
    // The PID start text has two lines: channel 0's, then channel 1's.
    const QStringList lines = function_configuration_lines(Communication_Process_Thread::mode_pid_setup, window.get());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], configuration_command(0, window->channel_records[0]));
    QVERIFY(lines[0].startsWith("*PID0,1,0;*PID0,2,0;"));
    QVERIFY(lines[1].startsWith("*PID1,1,0;"));
    QVERIFY(lines[1].contains(";*PID1,6,0.1;*PID1,7,0.01;*PID1,8,0;*PID1,9,2.5e+06;"));
    // The start text carries settings only, with no read-back queries.
    QVERIFY(!lines[1].contains('?'));
    // There is no channel 2, so the builder returns an empty string.
    QCOMPARE(window->build_pid_configuration_command(2), QString());

    // The QK6160 dialect has no whole-channel text, so both builders return empty strings for it.
    make(12);
    QCOMPARE(window->build_pid_configuration_command(0), QString());
    QCOMPARE(window->configuration_command(1), QString());
}

QTEST_MAIN(tst_instrument_pid_commands)
#include "tst_instrument_pid_commands.moc"
