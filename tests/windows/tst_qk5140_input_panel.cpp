// The QK5140 window's input panel: what each choice sends, the memory of the input mode list,
// and the diagram's looks that follow the instrument's answers.

#include "lockin_amplifier_qk5140.h"
#include "ui_lockin_amplifier_QK5140.h"

#include "qk5140_test_support.h"

#include <QComboBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Drives a fresh QK5140 window through its input panel controls and checks, through a spy on the
// command signal, the exact setting-plus-query text each choice sends. Each test gets a new window
// and spy from init, and cleanup drops them spy first. The instrument's reply is fed back through
// answer_last_command. Only after that reply do the record in prime_amplifier_parameters, the twin
// boxes, the mode list memory, the switch images and the shown or hidden widgets change. Tests
// therefore write the record directly when a command depends on remembered state, and answer each
// command before checking what it changed.
class tst_qk5140_input_panel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choice_sends_setting_and_query_data();
    void choice_sends_setting_and_query();
    void choice_changes_nothing_before_the_answer();
    void cleared_box_sends_nothing();
    void input_mode_returns_to_each_modes_last_choice();

    void input_source_answer_shows_its_input_data();
    void input_source_answer_shows_its_input();
    void switch_looks_follow_the_answers();

private:
    // Reaches the window's generated form through its ui member so tests can touch widgets by
    // their object names; valid only between init and cleanup, while window is set.
    Ui_lockin_amplifier_QK5140 &ui() { return *window->ui; }
    // Sends the control's setting and answers its query with `answer`.
    void answer_last_command(const QString &answer);

    // Rebuilt by init for each test, so no answer or remembered mode from one test reaches the
    // next.
    std::unique_ptr<lockin_amplifier_QK5140> window;
    // Records each emitted command; count() gives how many were sent and at(i).at(0) the text of
    // the i-th.
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140_input_panel::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_input_panel::init()
{
    window = std::make_unique<lockin_amplifier_QK5140>(nullptr);
    // The spy is attached right after construction, so it counts only what the test itself
    // triggers; the later checks for counts of 0 or 1 rely on that.
    commands = command_spy(window.get(), qk5140_command_signal);
}

void tst_qk5140_input_panel::cleanup()
{
    // The spy goes before the window it watches.
    commands.reset();
    window.reset();
}

// Appends the carriage return that ends every answer, so callers pass only the value, e.g. "1"
// arrives as "1\r".
void tst_qk5140_input_panel::answer_last_command(const QString &answer)
{
    ::answer_last_command(*window, qk5140_reply_slot, *commands, answer + "\r");
}

// Each row sets the remembered differential, gain and grounding before the touch. Input mode and
// gain pick ISRC0 to 3 from that state: current with high gain is 3, with low gain 2, voltage A-B
// is 1 and A is 0. The switches send the opposite of the record. Time constant and sensitivity
// send index plus one (index 17 gives OFLT18), while filter, sync, reserve and notch send the
// index itself.
void tst_qk5140_input_panel::choice_sends_setting_and_query_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");  // -1: a click
    QTest::addColumn<bool>("differential");
    QTest::addColumn<bool>("high_gain");
    QTest::addColumn<int>("grounding");
    QTest::addColumn<QString>("command");

    QTest::newRow("DC") << "Coupling_ComboBox" << 1 << false << false << 1 << "ICPL1;ICPL?";
    QTest::newRow("AC on the tab") << "Coupling_Combox_Tab" << 0 << false << false << 1 << "ICPL0;ICPL?";
    QTest::newRow("Current, high gain remembered")
        << "InputMode_ComboBox" << 1 << false << true << 1 << "ISRC3;ISRC?";
    QTest::newRow("Current, low gain remembered")
        << "InputMode_ComboBox" << 1 << true << false << 1 << "ISRC2;ISRC?";
    QTest::newRow("Voltage, A-B remembered") << "InputMode_ComboBox" << 0 << true << true << 1 << "ISRC1;ISRC?";
    QTest::newRow("Voltage, A remembered") << "InputMode_ComboBox" << 0 << false << true << 1 << "ISRC0;ISRC?";
    // The gain box takes the current source from its own index and ignores the remembered gain:
    // index 1 gives ISRC3 even with high_gain false.
    QTest::newRow("gain 100M") << "Current_Gain_ComboBox" << 1 << false << false << 1 << "ISRC3;ISRC?";
    QTest::newRow("gain 1M") << "Current_Gain_ComboBox" << 0 << false << true << 1 << "ISRC2;ISRC?";
    QTest::newRow("tab source I_10M") << "IntputSource_Combobox_Tab" << 3 << false << false << 1 << "ISRC3;ISRC?";
    // A switch click sends the opposite of the record, so the same control gives ISRC1 or ISRC0
    // depending on differential.
    QTest::newRow("differential switch while A") << "Diff_Swtich" << -1 << false << false << 1 << "ISRC1;ISRC?";
    QTest::newRow("differential switch while A-B") << "Diff_Swtich" << -1 << true << false << 1 << "ISRC0;ISRC?";
    QTest::newRow("ground switch while grounded")
        << "Ground_Float_Swtich" << -1 << false << false << 1 << "IGND0;IGND?";
    QTest::newRow("ground switch while floating")
        << "Ground_Float_Swtich" << -1 << false << false << 0 << "IGND1;IGND?";
    QTest::newRow("tab Float") << "Grounding_ComBox_Tab" << 0 << false << false << 1 << "IGND0;IGND?";
    QTest::newRow("3000s") << "TimeConstant_ComboBox" << 17 << false << false << 1 << "OFLT18;OFLT?";
    QTest::newRow("10us on the tab") << "TimeConstant_ComboBox_Tab" << 0 << false << false << 1 << "OFLT1;OFLT?";
    QTest::newRow("first sensitivity") << "Sensitivity_ComboBox" << 0 << false << false << 1 << "SENS1;SENS?";
    QTest::newRow("1uA on the tab") << "Sensitivity_A_Combox_Tab" << 27 << false << false << 1 << "SENS28;SENS?";
    QTest::newRow("current list") << "Sensitivity_A_ComboBox" << 24 << false << false << 1 << "SENS25;SENS?";
    QTest::newRow("voltage list, tab") << "Sensitivity_Combox_Tab" << 2 << false << false << 1 << "SENS3;SENS?";
    QTest::newRow("24 dB/oct") << "Filter_ComboBox" << 3 << false << false << 1 << "OFSL3;OFSL?";
    QTest::newRow("6 dB/oct on the tab") << "Filter_Combox_Tab" << 0 << false << false << 1 << "OFSL0;OFSL?";
    QTest::newRow("sync ON") << "Sync_ComboBox" << 1 << false << false << 1 << "SYNC1;SYNC?";
    QTest::newRow("sync OFF on the tab") << "Sync_Combox_Tab" << 0 << false << false << 1 << "SYNC0;SYNC?";
    QTest::newRow("High Reserve") << "Reserve_ComboBox" << 2 << false << false << 1 << "RMOD2;RMOD?";
    QTest::newRow("Low Reserve on the tab") << "Reserve_Combox_Tab" << 0 << false << false << 1 << "RMOD0;RMOD?";
    QTest::newRow("2xLine") << "Notch_ComboBox" << 3 << false << false << 1 << "ILIN3;ILIN?";
    QTest::newRow("Line on the tab") << "Notch_Combox_Tab" << 1 << false << false << 1 << "ILIN1;ILIN?";
}

void tst_qk5140_input_panel::choice_sends_setting_and_query()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(bool, differential);
    QFETCH(bool, high_gain);
    QFETCH(int, grounding);
    QFETCH(QString, command);

    // The record is written directly so the command reflects the row's state without a prior
    // answer.
    window->prime_amplifier_parameters.differential_input = differential;
    window->prime_amplifier_parameters.current_gain_high = high_gain;
    window->prime_amplifier_parameters.grounding = quint8(grounding);
    // An index of -1 means a click on the QToolButton with that object name; otherwise the named
    // combo box is chosen at that index.
    if (index < 0)
        window->findChild<QToolButton *>(control)->click();
    else
        choose(window->findChild<QComboBox *>(control), index);

    // Exactly one command per touch, holding the setting and its query joined by a semicolon.
    QCOMPARE(commands->count(), 1);
    QCOMPARE(commands->at(0).at(0).toString(), command);
}

// The touched box shows the choice; its twin and the record wait for the answer. A click on a
// switch asks again while no answer has come.
void tst_qk5140_input_panel::choice_changes_nothing_before_the_answer()
{
    // The tab box sends ICPL1 here, yet the main coupling box and the record still hold 0 because
    // no ICPL answer has been fed.
    choose(ui().Coupling_Combox_Tab, 1);
    QCOMPARE(ui().Coupling_ComboBox->currentIndex(), 0);
    QCOMPARE(window->prime_amplifier_parameters.coupling, quint8(0));

    // With the record still grounded (1) and no IGND answer, both clicks send IGND0; the count of
    // 3 includes the earlier ICPL command.
    ui().Ground_Float_Swtich->click();
    ui().Ground_Float_Swtich->click();
    QCOMPARE(commands->count(), 3);
    QCOMPARE(commands->at(1).at(0).toString(), QString("IGND0;IGND?"));
    QCOMPARE(commands->at(2).at(0).toString(), QString("IGND0;IGND?"));
    QCOMPARE(window->prime_amplifier_parameters.grounding, quint8(1));
}

void tst_qk5140_input_panel::cleared_box_sends_nothing()
{
    // Index -1 clears a box without making a choice; none of these boxes may turn that into a
    // command, so the count stays 0.
    for (QComboBox *combo : {ui().TimeConstant_ComboBox, ui().InputMode_ComboBox, ui().Current_Gain_ComboBox,
                             ui().Notch_Combox_Tab})
        combo->setCurrentIndex(-1);
    QCOMPARE(commands->count(), 0);
}

// The answers teach the mode list what each mode chose last.
void tst_qk5140_input_panel::input_mode_returns_to_each_modes_last_choice()
{
    // Tab index 1 is A-B; answering 1 makes the record differential, which the voltage entry of
    // the mode list uses later.
    choose(ui().IntputSource_Combobox_Tab, 1);
    answer_last_command("1");
    // Gain index 1 sends ISRC3; its answer moves the mode list to current (index 1) and remembers
    // high gain.
    choose(ui().Current_Gain_ComboBox, 1);
    answer_last_command("3");
    QCOMPARE(ui().InputMode_ComboBox->currentIndex(), 1);

    // Back to voltage: the remembered A-B gives ISRC1, not ISRC0.
    choose(ui().InputMode_ComboBox, 0);
    QCOMPARE(last_command(*commands), QString("ISRC1;ISRC?"));
    answer_last_command("1");
    // Returning to current gives ISRC3 because the high gain learned from the earlier answer 3 is
    // still held.
    choose(ui().InputMode_ComboBox, 1);
    QCOMPARE(last_command(*commands), QString("ISRC3;ISRC?"));
}

void tst_qk5140_input_panel::input_source_answer_shows_its_input_data()
{
    // The answer is the ISRC value; mode_index and gain_index are where the mode and gain boxes
    // end up, and differential and high_gain are what the record holds afterwards.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("mode_index");
    QTest::addColumn<int>("gain_index");
    QTest::addColumn<bool>("differential");
    QTest::addColumn<bool>("high_gain");
    QTest::addColumn<QString>("diff_image");

    // Gain 0 and the A switch image are the state before the answer.
    QTest::newRow("A") << "0" << 0 << 0 << false << false << "Switch_Single.png";
    QTest::newRow("A-B") << "1" << 0 << 0 << true << false << "Switch_Diff.png";
    // Answer 2 moves the mode list to current while the gain box stays at 0, the low gain.
    QTest::newRow("current, low gain") << "2" << 1 << 0 << false << false << "Switch_Single.png";
    QTest::newRow("current, high gain") << "3" << 1 << 1 << false << true << "Switch_Single.png";
}

void tst_qk5140_input_panel::input_source_answer_shows_its_input()
{
    QFETCH(QString, answer);
    QFETCH(int, mode_index);
    QFETCH(int, gain_index);
    QFETCH(bool, differential);
    QFETCH(bool, high_gain);
    QFETCH(QString, diff_image);

    // The tab is first moved away from the answer's index (to 1 for answer 0, otherwise to 0), so
    // its final index can only come from the answer; e.g. answer 3 touches index 0, then the check
    // expects 3.
    const int source = answer.toInt();
    choose(ui().IntputSource_Combobox_Tab, source == 0 ? 1 : 0);
    answer_last_command(answer);

    // After the answer the record holds the source and the differential and gain flags derived
    // from it.
    const qk5140_prime_amplifier_parameters &p = window->prime_amplifier_parameters;
    QCOMPARE(p.input_source, source);
    QCOMPARE(p.differential_input, differential);
    QCOMPARE(p.current_gain_high, high_gain);
    QCOMPARE(ui().IntputSource_Combobox_Tab->currentIndex(), source);
    QCOMPARE(ui().InputMode_ComboBox->currentIndex(), mode_index);
    QCOMPARE(ui().Current_Gain_ComboBox->currentIndex(), gain_index);
    QVERIFY(ui().Diff_Swtich->styleSheet().contains(diff_image));

    // Sources 2 and 3 are current inputs: the B input, the switches, the voltage path and the
    // voltage sensitivity lists are hidden, and the current widgets and current sensitivity lists
    // are shown; sources 0 and 1 give the reverse.
    const bool current = source >= 2;
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui().Intput_B, ui().InputB_Line, ui().Diff_Swtich, ui().Diff_Switch_Line, ui().InputA_To_Coupling_Line,
             ui().Sensitivity_ComboBox, ui().Sensitivity_Combox_Tab, ui().Ground_Float_Swtich, ui().Ground_Label,
             ui().Ground_Switch_Road, ui().LockIn_Line_5})
        QVERIFY2(widget->isHidden() == current, qPrintable(widget->objectName()));
    for (QWidget *widget : std::initializer_list<QWidget *>{ui().Sensitivity_A_ComboBox, ui().Sensitivity_A_Combox_Tab,
                                                            ui().Current_widget, ui().Current_To_Coupling_Line})
        QVERIFY2(widget->isHidden() == !current, qPrintable(widget->objectName()));
    // Only the touch sent a command; handling the answer sends none.
    QCOMPARE(commands->count(), 1);
}

void tst_qk5140_input_panel::switch_looks_follow_the_answers()
{
    // A new window starts grounded, so this click sends IGND0, and the answer 0 sets the floating
    // looks: switch image, road gradient and tab index 0.
    ui().Ground_Float_Swtich->click();
    answer_last_command("0");
    QVERIFY(ui().Ground_Float_Swtich->styleSheet().contains("Switch_Ground_OFF.png"));
    QVERIFY(ui().Ground_Switch_Road->styleSheet().contains("stop:0 rgb(171 , 171 , 171)"));
    QCOMPARE(ui().Grounding_ComBox_Tab->currentIndex(), 0);

    // The record now holds 0, so the click sends IGND1.
    ui().Ground_Float_Swtich->click();
    QCOMPARE(last_command(*commands), QString("IGND1;IGND?"));
    answer_last_command("1");
    QVERIFY(ui().Ground_Float_Swtich->styleSheet().contains("Switch_Ground_ON.png"));
    QVERIFY(ui().Ground_Switch_Road->styleSheet().contains("stop:0 rgb(115 , 201 , 230)"));
    QCOMPARE(ui().Grounding_ComBox_Tab->currentIndex(), 1);

    // The record starts with differential false, so this click asks for A-B; answer 1 sets the
    // switch line gradient, and the next click, now from A-B, sends ISRC0.
    ui().Diff_Swtich->click();
    answer_last_command("1");
    QVERIFY(ui().Diff_Switch_Line->styleSheet().contains("stop:0 rgb(3 , 183 , 83)"));
    ui().Diff_Swtich->click();
    QCOMPARE(last_command(*commands), QString("ISRC0;ISRC?"));
}

QTEST_MAIN(tst_qk5140_input_panel)
#include "tst_qk5140_input_panel.moc"
