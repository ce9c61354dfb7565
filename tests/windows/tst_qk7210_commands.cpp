// The chopper window's commands and replies: the configuration line, what each operator action
// sends, and which answers reach the panel, the members and the chart's range.

#include "chopper_qk7210.h"
#include "ui_Chopper_QK7210.h"

#include "chart_checks.h"
#include "communication_process_thread.h"
#include "form_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Pointer to the window's reply handler, spelled as the window declares it; act hands it to
// answer_last_command so that an "answer:" step replies to whatever command the window sent last.
constexpr auto reply_slot = &Chopper_QK7210::lcok_in_windows_object_update_slot_set;

} // namespace

// Drives a real Chopper_QK7210 through its widgets and reply handler, and reads what it emits on
// Send_Instrument_Command; init gives each test function and each data row a fresh window and spy.
class tst_qk7210_commands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configuration_line_of_the_defaults();
    void actions_send_data();
    void actions_send();
    void return_then_focus_loss_sends_once();
    void answers_data();
    void answers();

private:
    // Dereferences the window's ui, so it is only usable between init and cleanup.
    Ui_Chopper_QK7210 &ui() { return *window->ui; }
    // "reference:1", "blade:5", "run:1", "type:12", "menu: kHz" or "answer:REFE=0\r" (to the last
    // command sent).
    void act(const QString &action);

    std::unique_ptr<Chopper_QK7210> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk7210_commands::initTestCase()
{
    init_window_test_resources();
}

void tst_qk7210_commands::init()
{
    window = std::make_unique<Chopper_QK7210>(nullptr);
    // The spy is attached after construction, so sent_commands only ever lists what this test's
    // own steps caused.
    commands = command_spy(window.get(), &Chopper_QK7210::Send_Instrument_Command);
}

void tst_qk7210_commands::cleanup()
{
    // The spy is dropped before the window it watches, the reverse of the order init made them.
    commands.reset();
    window.reset();
}

void tst_qk7210_commands::act(const QString &action)
{
    // Splits at the first colon only: "answer:FREQ=25.000\r" keeps its whole reply, "menu: kHz"
    // keeps its leading blank, and "answer:" gives an empty argument.
    const QString kind = action.section(':', 0, 0);
    const QString argument = action.section(':', 1);
    // An unknown kind ends with QFAIL, which returns from act alone; the calling test keeps
    // running but is already marked failed.
    if (kind == "reference")
        choose(ui().ReferenceSource_Combox_Tab, argument.toInt());
    else if (kind == "blade")
        choose(ui().BladeType_Combox_Tab, argument.toInt());
    else if (kind == "run")
        choose(ui().RunMode_Combox_Tab, argument.toInt());
    else if (kind == "type")
        type_and_finish(ui().Frequency_Value_Tab, argument);
    else if (kind == "menu")
        choose_menu_item(ui().Frequency_Unit_Tab, argument);
    else if (kind == "answer")
        answer_last_command(*window, reply_slot, *commands, argument);
    else
        QFAIL(qPrintable("no action " + action));
}

// The whole configuration in one line, handed to the link for the chopper's set-up step.
void tst_qk7210_commands::configuration_line_of_the_defaults()
{
    // With the window as built, the line carries reference 1, frequency 4.000 and blade code 4,
    // the same defaults that actions_send expects to stay in the members.
    QCOMPARE(window->build_chopper_configuration_command(), QString("REFE=1;FREQ=4.000;BLAD=4"));
    // The link's QK7210 setup step gets exactly this one joined line, not one line per setting.
    QCOMPARE(::configuration_lines(Communication_Process_Thread::mode_qk7210_setup, window.get()),
             QStringList{"REFE=1;FREQ=4.000;BLAD=4"});
    // The chopper has no lock-in input part, so asking for one yields an empty command.
    QVERIFY(window->configuration_command(lock_in_configuration_part::input, lock_in_setup_source::no_channel)
                .isEmpty());
}

void tst_qk7210_commands::actions_send_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("field");   // Frequency_Value_Tab afterwards

    QTest::newRow("Internal") << QStringList{"reference:0"} << QStringList{"REFE=0;REFE?"} << "4.000";
    QTest::newRow("External") << QStringList{"reference:1"} << QStringList{"REFE=1;REFE?"} << "4.000";
    // The command carries the blade's code, not its list index: index 5 sends 120 and index 7
    // sends 14.
    QTest::newRow("blade QKWA60") << QStringList{"blade:5"} << QStringList{"BLAD=120;BLAD?"} << "4.000";
    QTest::newRow("blade QKWB57") << QStringList{"blade:7"} << QStringList{"BLAD=14;BLAD?"} << "4.000";
    // Run and Stop send *STAR or *STOP, each followed by a frequency query rather than a mode
    // query.
    QTest::newRow("Run") << QStringList{"run:1"} << QStringList{"*STAR;FREQ?"} << "4.000";
    QTest::newRow("Run, then Stop") << QStringList{"run:1", "run:0"} << QStringList{"*STAR;FREQ?", "*STOP;FREQ?"}
                                    << "4.000";
    QTest::newRow("25 at Hz") << QStringList{"type:25"} << QStringList{"FREQ=25.000;FREQ?"} << "25";
    // The command is capped at 10000.000 while the field keeps the typed "12000".
    QTest::newRow("12000 at Hz: the highest") << QStringList{"type:12000"} << QStringList{"FREQ=10000.000;FREQ?"}
                                              << "12000";
    // Choosing kHz first resends the current 4 as 4000.000 Hz; 12 kHz is then 12000 Hz, capped at
    // 10000.000.
    QTest::newRow("12 at kHz: the highest") << QStringList{"menu: kHz", "type:12"}
                                            << QStringList{"FREQ=4000.000;FREQ?", "FREQ=10000.000;FREQ?"} << "12";
    QTest::newRow("kHz at 4.000") << QStringList{"menu: kHz"} << QStringList{"FREQ=4000.000;FREQ?"} << "4.000";
    // Choosing the unit already in use still sends.
    QTest::newRow("Hz at 4.000") << QStringList{"menu: Hz"} << QStringList{"FREQ=4.000;FREQ?"} << "4.000";
    QTest::newRow("0 Hz") << QStringList{"type:0"} << QStringList{"FREQ=0.000;FREQ?"} << "0";
    QTest::newRow("text: refused") << QStringList{"type:abc"} << QStringList{} << "4.000";
    QTest::newRow("negative: refused") << QStringList{"type:-5"} << QStringList{} << "4.000";
    // After FREQ=25.000 is confirmed, a refused entry puts the confirmed "25.000" back in the
    // field instead of the default 4.000.
    QTest::newRow("refused after a confirmed frequency")
        << QStringList{"type:25", "answer:FREQ=25.000\r", "type:1e999"} << QStringList{"FREQ=25.000;FREQ?"}
        << "25.000";
}

// Each action sends its setting with the read-back query; refused text sends nothing and the field
// shows the confirmed frequency again. No action changes what the window keeps.
void tst_qk7210_commands::actions_send()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, sent);

    for (const QString &action : actions)
        act(action);
    QCOMPARE(sent_commands(*commands), sent);
    QTEST(ui().Frequency_Value_Tab->text(), "field");
    // Only the last row contains an answer, and its answer confirms 25.
    const bool answered = actions.filter("answer:").size() > 0;
    // Typing alone never moves frequency_value; only a confirmed answer does.
    QCOMPARE(window->parameters.frequency_value, answered ? 25.0 : 4.0);
    QCOMPARE(window->parameters.reference_source, 1);
    QCOMPARE(window->parameters.blade_index, 0);
}

// Return only takes the focus away; the focus loss that follows sends, once.
void tst_qk7210_commands::return_then_focus_loss_sends_once()
{
    // Gives the field focus and types "30" into it.
    type_with_focus(window.get(), ui().Frequency_Value_Tab, "30");
    QTest::keyClick(ui().Frequency_Value_Tab, Qt::Key_Return);
    // Waits up to QTRY's timeout for Return to move the focus away.
    QTRY_VERIFY(!ui().Frequency_Value_Tab->hasFocus());
    // Delivers any pending events, so a second send caused by the focus loss would show up in the
    // count below.
    QCoreApplication::processEvents();
    QCOMPARE(sent_commands(*commands), QStringList{"FREQ=30.000;FREQ?"});
}

void tst_qk7210_commands::answers_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("line");        // the line the reply answers: "" the last sent, "*" all joined
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("reference");   // the list's text afterwards
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("blade");
    QTest::addColumn<double>("full_scale");   // the chart's value axis is ± this
    QTest::addColumn<QStringList>("follow_up");
    // Reference, the value in its shown unit, the unit's factor and the blade index; 2500 Hz is
    // kept as "1,2.5,1000,0".
    QTest::addColumn<QString>("kept");        // the members: reference, value, unit, blade

    const QStringList none;
    // 2500 Hz is shown as 2.500 kHz and kept as 2.5 with a factor of 1000.
    QTest::newRow("2500 Hz: in kHz") << QStringList{"type:2500"} << "" << "FREQ=2500.000\r" << "External" << "2.500"
                                     << "kHz" << "QKWA02" << 200.0 << none << "1,2.5,1000,0";
    QTest::newRow("after Run") << QStringList{"run:1"} << "" << "FREQ=25.000\r" << "External" << "25.000" << "Hz"
                               << "QKWA02" << 200.0 << none << "1,25,1,0";
    // Just under 1000 Hz, the panel still shows Hz with factor 1.
    QTest::newRow("999.999 Hz stays in Hz") << QStringList{"type:999.999"} << "" << "FREQ=999.999\r" << "External"
                                            << "999.999" << "Hz" << "QKWA02" << 200.0 << none << "1,999.999,1,0";
    // A confirmed QKWA60 sets the chart to ±6000 and sends a follow-up frequency setting of
    // 120.000.
    QTest::newRow("blade QKWA60: range and its frequency")
        << QStringList{"blade:5"} << "" << "BLAD=120\r" << "External" << "4.000" << "Hz" << "QKWA60" << 6000.0
        << QStringList{"FREQ=120.000;FREQ?"} << "1,4,1,5";
    QTest::newRow("code of no blade: the last confirmed")
        << QStringList{"blade:5"} << "" << "BLAD=7\r" << "External" << "4.000" << "Hz" << "QKWA02" << 200.0 << none
        << "1,4,1,0";
    QTest::newRow("code above 255: no blade") << QStringList{"blade:5"} << "" << "BLAD=260\r" << "External"
                                              << "4.000" << "Hz" << "QKWA02" << 200.0 << none << "1,4,1,0";
    // The list changes to Internal without sending anything.
    QTest::newRow("Internal, silently") << QStringList{"reference:0"} << "" << "REFE=0\r" << "Internal" << "4.000"
                                        << "Hz" << "QKWA02" << 200.0 << none << "0,4,1,0";
    QTest::newRow("External after Internal")
        << QStringList{"reference:0", "answer:REFE=0\r", "reference:1"} << "" << "REFE=1\r" << "External" << "4.000"
        << "Hz" << "QKWA02" << 200.0 << none << "1,4,1,0";
    // "*" joins every sent command into one line; both answers in the reply apply, and the blade
    // answer triggers a resend of 4.000.
    QTest::newRow("two queries in one line, both apply")
        << QStringList{"type:25", "blade:0"} << "*" << "FREQ=25.000\rBLAD=4\r" << "External" << "25.000" << "Hz"
        << "QKWA02" << 200.0 << QStringList{"FREQ=4.000;FREQ?"} << "1,25,1,0";
    // Nothing changes: the list keeps the operator's choice, the members their confirmed values.
    QTest::newRow("no number") << QStringList{"type:25"} << "" << "FREQ=abc\r" << "External" << "25" << "Hz"
                               << "QKWA02" << 200.0 << none << "1,4,1,0";
    QTest::newRow("a stray text") << QStringList{"type:25"} << "" << "xyz\r" << "External" << "25" << "Hz"
                                  << "QKWA02" << 200.0 << none << "1,4,1,0";
    QTest::newRow("a blade answer to a frequency query")
        << QStringList{"type:25"} << "" << "BLAD=4\r" << "External" << "25" << "Hz" << "QKWA02" << 200.0 << none
        << "1,4,1,0";
    // A reference of 5 is outside the list, so the list keeps the operator's Internal and the
    // member keeps 1.
    QTest::newRow("a reference outside the list") << QStringList{"reference:0"} << "" << "REFE=5\r" << "Internal"
                                                  << "4.000" << "Hz" << "QKWA02" << 200.0 << none << "1,4,1,0";
    // With no actions, nothing was sent, so an answer to this line changes nothing.
    QTest::newRow("a line the window did not send")
        << QStringList{} << "FREQ=30.000;FREQ?" << "FREQ=30.000\r" << "External" << "4.000" << "Hz" << "QKWA02"
        << 200.0 << none << "1,4,1,0";
    // "answer:" replies to the FREQ query with an empty answer, so the later FREQ=25.000 finds no
    // query still waiting.
    QTest::newRow("a late answer: its query was dropped unanswered")
        << QStringList{"type:25", "answer:"} << "" << "FREQ=25.000\r" << "External" << "25" << "Hz" << "QKWA02"
        << 200.0 << none << "1,4,1,0";
}

// An answer applies only to the window's own query of its mnemonic, and only with a value within
// the setting's limits; what it applies is shown with the lists set silently.
void tst_qk7210_commands::answers()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, line);
    QFETCH(QString, reply);
    QFETCH(QStringList, follow_up);
    QFETCH(double, full_scale);
    QFETCH(QString, kept);

    for (const QString &action : actions)
        act(action);
    // Only commands sent after this count are compared with follow_up.
    const int sent_before = commands->size();
    if (line.isEmpty())
        line = last_command(*commands);
    else if (line == "*")
        line = sent_commands(*commands).join(';');
    // Calls the handler directly, so the line it answers can be chosen here.
    window->lcok_in_windows_object_update_slot_set(line, reply);

    QCOMPARE(sent_commands(*commands).mid(sent_before), follow_up);
    QTEST(ui().ReferenceSource_Combox_Tab->currentText(), "reference");
    QTEST(ui().Frequency_Value_Tab->text(), "frequency");
    QTEST(ui().Frequency_Unit_Tab->text(), "unit");
    QTEST(ui().BladeType_Combox_Tab->currentText(), "blade");
    QCOMPARE(ui().Chart->yAxis->range(), QCPRange(-full_scale, full_scale));
    const qk7210::chopper_parameters &p = window->parameters;
    // arg(double) uses the 'g' form, so 2.5 and 25 are printed without trailing zeros.
    QCOMPARE(QString("%1,%2,%3,%4").arg(p.reference_source).arg(p.frequency_value).arg(p.frequency_unit).arg(p.blade_index),
             kept);
}

// QTEST_MAIN builds the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_qk7210_commands)
#include "tst_qk7210_commands.moc"
