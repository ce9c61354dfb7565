// The QK5140D window's unit menus: a unit choice relabels the value's two unit buttons and sends
// the stored number in the new unit; the AUX menus act on the selected output.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "form_checks.h"
#include "panel_style_texts.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace qk5140d;

using window_setup = std::function<void(lockin_amplifier_qk5140d &)>;

} // namespace

// Registers the std::function alias with Qt's meta-type system, which
// QTest::addColumn<window_setup> and QFETCH need before a data column can carry a setup lambda.
Q_DECLARE_METATYPE(window_setup)

class tst_qk5140d_unit_menus : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test function, so init_window_test_resources is not repeated for each
    // row.
    void initTestCase();
    // Runs before every test function and before each of its data rows, so every row starts from a
    // newly built window and an empty spy.
    void init();
    void cleanup();

    void unit_choices_data();
    void unit_choices();
    void typed_value_then_unit_choice();
    void item_of_no_unit_still_sends();
    void unit_menus_data();
    void unit_menus();

private:
    // Reaches the generated form through the window, so it is usable only between init and
    // cleanup, while window is non-null.
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }

    std::unique_ptr<lockin_amplifier_qk5140d> window;
    // Records each Send_Instrument_Command emission; tests read its count, and the last or all
    // sent strings, through the window_commands helpers.
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140d_unit_menus::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140d_unit_menus::init()
{
    // A null parent leaves ownership with the unique_ptr, which destroys the window in cleanup.
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    // The spy is attached after construction, so anything the constructor might send is not
    // counted and each row's command count starts at zero.
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
}

void tst_qk5140d_unit_menus::cleanup()
{
    // The spy is released before the window it watches.
    commands.reset();
    window.reset();
}

// One command with the stored number in the chosen unit, the value's mark set, and the
// relabelled buttons; the fields keep their text unless the AUX menu renormalises.
void tst_qk5140d_unit_menus::unit_choices_data()
{
    using w = lockin_amplifier_qk5140d;
    // setup runs on the fresh window before the click; button is the unit button's object name and
    // item the menu text, leading space included.
    QTest::addColumn<window_setup>("setup");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("command");
    // shown holds name=text pairs that must hold after the choice; kept names widgets whose text
    // is captured before the click and must be unchanged after it.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("kept");

    // Stores 12.5 with factor 1000, so A's frequency is 12.5 kHz, and puts the matching text in
    // the diagram field.
    const window_setup frequency_12_5_khz = [](w &win) {
        win.parameters.reference[0].frequency_value = 12.5;
        win.parameters.reference[0].frequency_unit = 1000.0;
        win.ui->Internal_Frequency_Value_Edit->setText("12.500");
    };
    // Only the number is set; the rows below expect it to go out as 250 uV or 250 mV depending on
    // the unit chosen.
    const window_setup level_250 = [](w &win) { win.parameters.sineout[0].level_value = 250.0f; };
    // Builds a setup that selects one AUX output and stores its number and factor; index 0 pairs
    // with CAUX1, index 1 with CAUX2.
    const auto aux = [](float number, float factor, int output) {
        return window_setup([=](w &win) {
            win.parameters.output.selected_output = qint16(output);
            win.parameters.output.aux_value[std::size_t(output)] = number;
            win.parameters.output.aux_unit[std::size_t(output)] = factor;
        });
    };
    // The number is kept and only the unit changes: 12.5 is sent as 12.500 Hz, the diagram field
    // is rewritten as 12.500, and the tab's value field is left as it was.
    QTest::newRow("12.5 kHz to Hz") << frequency_12_5_khz << "Internal_Frequency_Unit_Edit" << " Hz" << "FREQD1,12.500"
                                    << QStringList{"Internal_Frequency_Unit_Edit=Hz", "Internal_Frequency_Unit_Tab=Hz",
                                                   "Internal_Frequency_Value_Edit=12.500"}
                                    << QStringList{"Internal_Frequency_Value_Tab"};
    // No setup, so the expected 0.001 comes from the window's starting step; the 2 in SSLLD2 marks
    // B, and A's step label and B's value field stay as they were.
    QTest::newRow("B's sweep step to mHz") << window_setup([](w &) {}) << "StepFrequency_Unit_Tab_B" << " mHz"
                                           << "SSLLD2,0.001"
                                           << QStringList{"StepFrequency_Unit_SubWidget_B=mHz",
                                                          "StepFrequency_Unit_Tab_B=mHz"}
                                           << QStringList{"StepFrequency_Unit_Tab", "StepFrequency_Value_Tab_B"};
    // Amplitudes go out in volts with six decimals: 250 × 1e-6 gives 0.000250.
    QTest::newRow("250 to uVrms, six decimals") << level_250 << "FixSineout_Unit_Edit" << " uVrms" << "SLVLD1,0.000250"
                                                << QStringList{"FixSineout_Unit_Edit=uVrms",
                                                               "FixFSineout_Unit_Tab=uVrms"}
                                                << QStringList{"FixSineout_Value_Edit"};
    // 250 × 1e-3 gives 0.250000; both A amplitude labels change, whichever of the two buttons was
    // used.
    QTest::newRow("250 to mVrms") << level_250 << "FixFSineout_Unit_Tab" << " mVrms" << "SLVLD1,0.250000"
                                  << QStringList{"FixSineout_Unit_Edit=mVrms", "FixFSineout_Unit_Tab=mVrms"}
                                  << QStringList{"FixSineout_Value_Tab"};
    // Only B's stop pair is relabelled; A's stop pair and B's start tab must keep their text.
    QTest::newRow("B's sweep stop relabels only its own pair")
        << window_setup([](w &) {}) << "StopSineout_Unit_SubWidget_B" << " mVrms" << "SVULD2,0.001000"
        << QStringList{"StopSineout_Unit_SubWidget_B=mVrms", "StopSineout_Unit_Tab_B=mVrms"}
        << QStringList{"StopSineout_Unit_SubWidget", "StopSineout_Unit_Tab", "StartSineout_Unit_Tab_B"};
    // 2.5 in mV is 0.0025 V, sent with three decimals as 0.003, while both A fields keep showing
    // 2.500.
    QTest::newRow("AUX 2.5 V to mV") << aux(2.5f, 1.0f, 0) << "auxout_unit_subwidget" << " mV" << "CAUX1,0.003"
                                     << QStringList{"auxout_unit_subwidget=mV", "auxout_unit_tab=mV",
                                                    "auxout_value_subwidget=2.500", "auxout_value_tab=2.500"}
                                     << QStringList{"auxout_unit_tab_b", "auxout_value_tab_b"};
    // 500 read as volts is above 10 V, so the command and both A fields carry 10.000.
    QTest::newRow("AUX 500 mV to V, held at 10 V") << aux(500.0f, 0.001f, 0) << "auxout_unit_tab" << " V"
                                                   << "CAUX1,10.000"
                                                   << QStringList{"auxout_unit_subwidget=V", "auxout_unit_tab=V",
                                                                  "auxout_value_subwidget=10.000",
                                                                  "auxout_value_tab=10.000"}
                                                   << QStringList{"auxout_unit_tab_b"};
    // Output 1 is selected, so the command names CH2; the A page's labels and tab field take the
    // result while the B page's own button and fields keep their text.
    QTest::newRow("B page's AUX menu on CH2 refreshes the A page")
        << aux(2.0f, 1.0f, 1) << "auxout_unit_tab_b" << " mV" << "CAUX2,0.002"
        << QStringList{"auxout_unit_subwidget=mV", "auxout_unit_tab=mV", "auxout_value_tab=2.000"}
        << QStringList{"auxout_unit_tab_b", "auxout_value_tab_b", "auxout_unit_subwidget_b"};
}

void tst_qk5140d_unit_menus::unit_choices()
{
    QFETCH(window_setup, setup);
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, kept);
    // setup runs before the snapshot, so before and the kept texts reflect the row's starting
    // state.
    setup(*window);
    const parameter_block before = window->parameters;
    QStringList kept_texts;
    // Kept names become name=text pairs in the same form as shown, so one checker compares both
    // lists.
    for (const QString &name : kept)
        kept_texts << name + "=" + shown_text(window.get(), name);

    choose_menu_item(required_child<QPushButton>(window.get(), button), item);

    // One choice sends exactly one command.
    QCOMPARE(commands->count(), 1);
    QTEST(last_command(*commands), "command");
    check_shown_texts(window.get(), shown);
    check_shown_texts(window.get(), kept_texts);
    const parameter_block &p = window->parameters;
    // Each row changes one of these six values, so the marks must sum to one: the chosen value's
    // mark is set and none of the others.
    const int marks = int(p.reference[0].frequency_resync) + int(p.reference[1].sweep_step_resync) +
                      int(p.sineout[0].level_resync) + int(p.sineout[1].sweep_stop_resync) +
                      int(p.output.aux_resync[0]) + int(p.output.aux_resync[1]);
    QCOMPARE(marks, 1);
    // The choice sends a command but leaves the stored numbers as they were.
    QCOMPARE(p.reference[0].frequency_value, before.reference[0].frequency_value);
    QCOMPARE(p.sineout[0].level_value, before.sineout[0].level_value);
}

// The field loses the focus to the unit button and sends what was typed; the unit choice then
// sends the stored number in the new unit.
void tst_qk5140d_unit_menus::typed_value_then_unit_choice()
{
    window->parameters.reference[0].frequency_value = 12.5;
    window->parameters.reference[0].frequency_unit = 1000.0;
    type_with_focus(window.get(), ui().Internal_Frequency_Value_Tab, "5");
    // Moving the focus to the unit button finishes the entry, so the typed 5 in kHz goes out as
    // 5000.000 Hz.
    ui().Internal_Frequency_Unit_Tab->setFocus();
    // QTRY_COMPARE lets the event loop deliver the focus change before the commands are checked.
    QTRY_COMPARE(sent_commands(*commands), QStringList{"FREQD1,5000.000"});
    // The typed 5 was not stored, so the choice still sends the stored 12.5, now in Hz.
    choose_menu_item(ui().Internal_Frequency_Unit_Tab, " Hz");
    QCOMPARE(sent_commands(*commands), (QStringList{"FREQD1,5000.000", "FREQD1,12.500"}));
}

// An item of no unit from one of the menus keeps the unit, still sends and marks; the slots do
// nothing for a sender that is none of their menus.
void tst_qk5140d_unit_menus::item_of_no_unit_still_sends()
{
    window->parameters.reference[1].frequency_value = 12.5;
    window->parameters.reference[1].frequency_unit = 1000.0;
    const QString unit = ui().Internal_Frequency_Unit_Tab_B->text();
    // MHz is none of the menu's items; the action is emitted straight through the menu's triggered
    // signal rather than picked from it.
    QAction megahertz(" MHz");
    emit ui().Internal_Frequency_Unit_Tab_B->menu()->triggered(&megahertz);
    // The unit stays kHz, so 12.5 × 1000 goes out as 12500.000 on channel 2 and the button keeps
    // its label.
    QCOMPARE(sent_commands(*commands), QStringList{"FREQD2,12500.000"});
    QCOMPARE(ui().Internal_Frequency_Unit_Tab_B->text(), unit);
    QVERIFY(window->parameters.reference[1].frequency_resync);

    // A menu that belongs to neither slot is wired to two unit slots; its trigger must add nothing
    // to the one command already sent.
    QMenu other(window.get());
    connect(&other, &QMenu::triggered, window.get(), &lockin_amplifier_qk5140d::FrequencyUnit_Menu_A_Display);
    connect(&other, &QMenu::triggered, window.get(), &lockin_amplifier_qk5140d::sineoutunit_menu_a_display);
    QAction hertz(" Hz");
    emit other.triggered(&hertz);
    QCOMPARE(commands->count(), 1);
}

// Each unit button carries its menu: items, width, border and the window as parent.
void tst_qk5140d_unit_menus::unit_menus_data()
{
    // Each row lists buttons that share one expected menu; items, width and border describe that
    // menu.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("border");

    // Item texts carry a leading space because the actions' texts are compared as they stand.
    const QStringList frequencies{" kHz", " Hz", " mHz"};
    const QStringList amplitudes{" Vrms", " mVrms", " uVrms"};
    // A's frequency buttons apart from the diagram one; B's names are the same with _B appended.
    const QStringList other_frequencies{"Internal_Frequency_Unit_Tab",  "StartFrequency_Unit_SubWidget",
                                        "StartFrequency_Unit_Tab",      "StopFrequency_Unit_SubWidget",
                                        "StopFrequency_Unit_Tab",       "StepFrequency_Unit_SubWidget",
                                        "StepFrequency_Unit_Tab"};
    const QStringList other_amplitudes{"FixFSineout_Unit_Tab",       "StartFSineout_Unit_SubWidget",
                                       "StartSineout_Unit_Tab",      "StopSineout_Unit_SubWidget",
                                       "StopSineout_Unit_Tab",       "StepSineout_Unit_SubWidget",
                                       "StepSineout_Unit_Tab"};
    const auto on_b = [](const QStringList &names) {
        QStringList b;
        for (const QString &name : names)
            b << name + "_B";
        return b;
    };
    // Two passes give each group one row for A and one for B, with the same items, width and
    // border.
    for (const bool b : {false, true}) {
        const auto names = [&](const QStringList &list) { return b ? on_b(list) : list; };
        const QByteArray channel = b ? "B " : "A ";
        // Only the diagram's frequency button gets width 45 and the blue border; the other
        // frequency buttons use 35 and grey.
        QTest::newRow(channel + "diagram frequency") << names({"Internal_Frequency_Unit_Edit"}) << frequencies << 45
                                                     << unit_menu_blue();
        QTest::newRow(channel + "other frequencies") << names(other_frequencies) << frequencies << 35
                                                     << unit_menu_grey();
        // Amplitude menus are 50 wide on every button; only the border tells the diagram's menu
        // from the others.
        QTest::newRow(channel + "diagram amplitude") << names({"FixSineout_Unit_Edit"}) << amplitudes << 50
                                                     << unit_menu_teal();
        QTest::newRow(channel + "other amplitudes") << names(other_amplitudes) << amplitudes << 50 << unit_menu_grey();
    }
    // The four AUX buttons share one row across both pages, with two voltage items at width 25.
    QTest::newRow("AUX voltage, both pages")
        << QStringList{"auxout_unit_subwidget", "auxout_unit_tab", "auxout_unit_subwidget_b", "auxout_unit_tab_b"}
        << QStringList{" V", " mV"} << 25 << unit_menu_grey();
}

void tst_qk5140d_unit_menus::unit_menus()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, items);
    QFETCH(int, width);
    QFETCH(QString, border);

    // The expected style sheet is built once per row from the row's border and the shared item
    // height.
    const QString style = unit_menu_style(border, unit_menu_item_height);
    for (const QString &name : buttons) {
        QMenu *menu = required_child<QPushButton>(window.get(), name)->menu();
        // A button without a menu fails with its own name in the message.
        QVERIFY2(menu, qPrintable(name));
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, items);
        // Equal minimum and maximum widths mean the menu's width is fixed.
        QCOMPARE(menu->minimumWidth(), width);
        QCOMPARE(menu->maximumWidth(), width);
        QCOMPARE(menu->styleSheet(), style);
        // The menu's parent is the window, not the button that shows it.
        QCOMPARE(menu->parent(), window.get());
    }
}

QTEST_MAIN(tst_qk5140d_unit_menus)
#include "tst_qk5140d_unit_menus.moc"
