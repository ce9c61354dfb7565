// The QK5140D window's sine-out, output and demodulator panels: choices send their items and
// store nothing (the output and equation shown are the window's own), and a confirmed setting is
// shown in every view without sending.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "form_checks.h"
#include "sweeper_stub.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

using namespace qk5140d;

// The sources an output cannot carry at the fast speed.
const QList<int> slow_only{3, 7, 11, 12, 13, 14, 15, 16, 20, 24, 28, 29, 30, 31, 32, 33, 34};

// Reads the item's flags through the box's model taken as a QStandardItemModel, the model a
// QComboBox builds by default. An item counts as usable only when it is both enabled and
// selectable, so clearing either flag greys it.
bool item_usable(QComboBox *box, int item)
{
    const auto *model = qobject_cast<QStandardItemModel *>(box->model());
    const Qt::ItemFlags flags = model->item(item)->flags();
    return flags.testFlag(Qt::ItemIsEnabled) && flags.testFlag(Qt::ItemIsSelectable);
}

} // namespace

// Tests how choices in the sine-out, output and demodulator panels become commands, and how
// reported values reach every view. Each test gets a fresh window and a spy on its command signal,
// so counts start at zero. flush feeds a report straight into the window as the instrument would,
// so the tests can check that a confirmed value is stored and shown without anything being sent.
class tst_qk5140d_panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sineout_choices_data();
    void sineout_choices();
    void sineout_type_shown();
    void sineout_fixed_type_keeps_the_step_groups();
    void sineout_values_shown();
    void amplitude_push_switches_to_fix();

    void output_choice_shows_it_everywhere();
    void output_source_sends_source_then_offset_data();
    void output_source_sends_source_then_offset();
    void fast_speed_greys_sources();
    void output_values_shown();
    void output_of_the_other_output_is_kept();
    void auxout_source_shows_its_voltage();
    void confirmed_source_sets_the_quantity();

    void equation_view_swaps_channel_a_only();
    void equation_channel_shows_its_operands();
    void operand_choices_data();
    void operand_choices();
    void demodulator_values_shown();

private:
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    // Finds a combo box by object name anywhere under the window, so a row of test data can name
    // its list as a string.
    QComboBox *box(const QString &name) { return required_child<QComboBox>(window.get(), name); }
    // Passes a report the way the window takes it. The code says what changed, value carries
    // integer settings and real carries decimal ones. Note that dynamic_flush_display takes value,
    // real, channel and then the code, in a different order from this helper.
    void flush(display_changeparameters_qk5140d_enum code, int value, double real = 0.0, short channel = 0)
    {
        window->dynamic_flush_display(value, real, channel, code);
    }

    // Owned here and rebuilt in init for each test.
    std::unique_ptr<lockin_amplifier_qk5140d> window;
    // Records every command the window sends. A test that expects silence compares its count with
    // 0.
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140d_panels::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140d_panels::init()
{
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
}

void tst_qk5140d_panels::cleanup()
{
    // The spy goes first, while the window it listens to still exists.
    commands.reset();
    window.reset();
}

// ---- Sine out -----------------------------------------------------------------------------------------

void tst_qk5140d_panels::sineout_choices_data()
{
    QTest::addColumn<QString>("sweep_kind");  // the pop-up's box, set silently first
    QTest::addColumn<int>("kind_index");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("command");

    // The rows expect the sweep kind to come from the pop-up's box: pop-up index 1 (Log) gives
    // mode 2 and index 0 gives mode 1. Fix sends 0, and the tool page's box sends its index as it
    // stands. The digit after the code is the channel plus one.
    QTest::newRow("Sweep with Log") << "SweepVoltage_Type_Combox_SubWidget" << 1 << "SineoutMode_Combox" << 1
                                    << "SWVTD1,2";
    QTest::newRow("Fix whatever the pop-up shows") << "SweepVoltage_Type_Combox_SubWidget" << 1
                                                   << "SineoutMode_Combox" << 0 << "SWVTD1,0";
    QTest::newRow("Linear in the pop-up while Fix") << "" << 0 << "SweepVoltage_Type_Combox_SubWidget" << 0
                                                    << "SWVTD1,1";
    QTest::newRow("Log in the pop-up") << "" << 0 << "SweepVoltage_Type_Combox_SubWidget" << 1 << "SWVTD1,2";
    QTest::newRow("Sweep Log on B's tool page") << "" << 0 << "SweepSineout_Type_Combox_Tab_B" << 2 << "SWVTD2,2";
    QTest::newRow("run mode in the pop-up") << "" << 0 << "SweepSineoutRunMode_Combox_SubWidget" << 2 << "SVRMD1,2";
    QTest::newRow("run mode on the tool page forwards") << "" << 0 << "SweepSineoutRunMode_Combox_Tab_B" << 1
                                                        << "SVRMD2,1";
}

// One item; the block and the other boxes wait for the instrument.
void tst_qk5140d_panels::sineout_choices()
{
    QFETCH(QString, sweep_kind);
    QFETCH(int, kind_index);
    QFETCH(QString, chosen);
    QFETCH(int, index);
    if (!sweep_kind.isEmpty()) {
        // Blocks the box's signals only for this block, so presetting it sends nothing and leaves
        // the spy empty.
        const QSignalBlocker blocker(box(sweep_kind));
        box(sweep_kind)->setCurrentIndex(kind_index);
    }
    choose(box(chosen), index);
    QCOMPARE(commands->count(), 1);
    QTEST(last_command(*commands), "command");
    // Choosing only sends. The stored mode and run mode of both channels stay 0 until a report
    // confirms them.
    for (const sineout_parameters &p : window->parameters.sineout) {
        QCOMPARE(p.mode, 0);
        QCOMPARE(p.sweep_run_mode, 0);
    }
    // The other views of the setting are not synced by a choice either.
    QCOMPARE(ui().SweepSineout_Type_Combox_Tab->currentIndex(), 0);
    QCOMPARE(ui().SineoutMode_Combox_B->currentIndex(), 0);
}

// A confirmed log sweep: the fixed amplitude hidden, the step-percent groups shown, the diagram's
// boxes set; nothing sent.
void tst_qk5140d_panels::sineout_type_shown()
{
    window->show();
    // A report of mode 2, a log sweep, for channel A.
    flush(change_sineout_type_a, 2);
    QCOMPARE(window->parameters.sineout[0].mode, 2);
    QVERIFY(ui().FixSineout_Value_Edit->isHidden());
    QVERIFY(ui().FixSineout_Unit_Edit->isHidden());
    QVERIFY(ui().FixSineout_widget_Tab->isHidden());
    QVERIFY(!ui().SweepSineout_widget_Tab->isHidden());
    // In a log sweep the step is in percent, so the percent groups show in both views and the
    // absolute step groups hide.
    QVERIFY(!ui().StepPercentV_widget_Tab->isHidden());
    QVERIFY(!ui().StepPercentV_widget_SubWidget->isHidden());
    QVERIFY(ui().StepSineout_widget_Tab->isHidden());
    QVERIFY(ui().StepSineout_widget_SubWidget->isHidden());
    QCOMPARE(ui().SineoutMode_Combox->currentText(), QString("Sweep"));
    QCOMPARE(ui().SweepVoltage_Type_Combox_SubWidget->currentText(), QString("Log"));
    // The tool page's box uses the mode number itself as its index, unlike the pop-up's box.
    QCOMPARE(ui().SweepSineout_Type_Combox_Tab->currentIndex(), 2);
    // Channel B and the pop-up itself are not touched.
    QVERIFY(!ui().FixSineout_Value_Edit_B->isHidden());
    QCOMPARE(commands->count(), 0);
}

// A linear sweep on B shows the absolute step group and hides the percent one. A later Fix report
// shows the fixed amplitude again but leaves that step group visible.
void tst_qk5140d_panels::sineout_fixed_type_keeps_the_step_groups()
{
    window->show();
    flush(change_sineout_type_b, 1);
    QVERIFY(!ui().StepSineout_widget_Tab_B->isHidden());
    QVERIFY(ui().StepPercentV_widget_Tab_B->isHidden());
    flush(change_sineout_type_b, 0);
    QVERIFY(!ui().FixSineout_Value_Edit_B->isHidden());
    QVERIFY(!ui().FixSineout_widget_Tab_B->isHidden());
    QVERIFY(ui().SweepSineout_widget_Tab_B->isHidden());
    QVERIFY(!ui().StepSineout_widget_Tab_B->isHidden());
    QVERIFY(ui().StepPercentV_widget_Tab_B->isHidden());
    QCOMPARE(ui().SineoutMode_Combox_B->currentIndex(), 0);
    QCOMPARE(commands->count(), 0);
}

// The fields show what they can; the block keeps the report.
void tst_qk5140d_panels::sineout_values_shown()
{
    // 150 is kept as reported, while both fields show at most 100.000.
    flush(change_sineout_step_percent_a, 0, 150.0);
    QCOMPARE(window->parameters.sineout[0].sweep_step_percent, 150.0f);
    QCOMPARE(ui().StepPercentV_Value_SubWidget->text(), QString("100.000"));
    QCOMPARE(ui().StepPercentV_Value_Tab->text(), QString("100.000"));
    // A step time of 0 is stored as 0 but shown as 1.
    flush(change_sineout_step_time_b, 0);
    QCOMPARE(window->parameters.sineout[1].sweep_step_time, 0);
    QCOMPARE(ui().StepTimeSineout_Value_SubWidget_B->text(), QString("1"));
    QCOMPARE(ui().StepTimeSineout_Value_Tab_B->text(), QString("1"));
    flush(change_sineout_run_mode_b, 2);
    QCOMPARE(ui().SweepSineoutRunMode_Combox_SubWidget_B->currentIndex(), 2);
    QCOMPARE(ui().SweepSineoutRunMode_Combox_Tab_B->currentIndex(), 2);
    QCOMPARE(commands->count(), 0);
}

// A pushed amplitude switches B from a sweep to Fix without a command, then shows it.
void tst_qk5140d_panels::amplitude_push_switches_to_fix()
{
    // B starts in a linear sweep, so the switch to Fix can be seen.
    flush(change_sineout_type_b, 1);
    sweeper_stub sweeper;
    connect(&sweeper, &sweeper_stub::Send_Lockin_Parameters_Update_Display, window.get(),
            &lockin_amplifier_qk5140d::function_callback_data_display_update);
    // The pushed value 0.25 shows in B's fixed field as 250.000, a factor of 1000.
    emit sweeper.Send_Lockin_Parameters_Update_Display(0.25, 9);
    QCOMPARE(window->parameters.sineout[1].mode, 0);
    QCOMPARE(ui().SineoutMode_Combox_B->currentIndex(), 0);
    QCOMPARE(ui().SweepSineout_Type_Combox_Tab_B->currentIndex(), 0);
    QVERIFY(!ui().FixSineout_Value_Edit_B->isHidden());
    QCOMPARE(ui().FixSineout_Value_Edit_B->text(), QString("250.000"));
    QCOMPARE(commands->count(), 0);
}

// ---- Output -------------------------------------------------------------------------------------------

void tst_qk5140d_panels::output_choice_shows_it_everywhere()
{
    // Output 2's values are stored before it is chosen, so every view must take them from
    // parameters.
    output_parameters &p = window->parameters.output;
    p.source[1] = 5;
    p.offset[1] = -2.5f;
    p.expand[1] = 8;
    p.speed[1] = 1;
    // Choosing CH2 from B's tool page sets selected_output to 1, and all four views of channel,
    // source, speed and offset follow.
    choose(ui().Output_Channel_Combox_Tab_B, 1);
    QCOMPARE(p.selected_output, qint16(1));
    for (const char *name : {"Output_Channel_Combox_SubWidget", "Output_Channel_Combox_Tab",
                             "Output_Channel_Combox_SubWidget_B", "Output_Channel_Combox_Tab_B"})
        QCOMPARE(box(name)->currentText(), QString("CH2"));
    for (const char *name : {"Output_Source_Combox_SubWidget", "Output_Source_Combox_Tab",
                             "Output_Source_Combox_SubWidget_B", "Output_Source_Combox_Tab_B"})
        QCOMPARE(box(name)->currentIndex(), 5);
    for (const char *name : {"output_speed_combox_subwidget", "output_speed_combox_tab",
                             "output_speed_combox_subwidget_b", "output_speed_combox_tab_b"})
        QCOMPARE(box(name)->currentIndex(), 1);
    for (QLineEdit *edit : {ui().offset_value_subwidget, ui().offset_value_tab, ui().offset_value_subwidget_b,
                            ui().offset_value_tab_b})
        QCOMPARE(edit->text(), QString("-2.50"));
    QCOMPARE(ui().expand_value_tab_b->text(), QString("8"));
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_panels::output_source_sends_source_then_offset_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("sent");

    // The rows expect every list to send for output 1, the one selected at start, whichever page
    // the list is on. OEXP carries the quantity the window derives for the source (24 gives 15, 12
    // gives 9, 0 and 34 give 0), then offset 0.00 and expand 1.
    QTest::newRow("B-Xita H1") << "Output_Source_Combox_SubWidget" << 24
                               << QStringList{"FPOP1,24", "OEXP1,15,0.00,1"};
    QTest::newRow("A-R") << "Output_Source_Combox_Tab_B" << 0 << QStringList{"FPOP1,0", "OEXP1,0,0.00,1"};
    QTest::newRow("Auxout") << "Output_Source_Combox_Tab" << 34 << QStringList{"FPOP1,34", "OEXP1,0,0.00,1"};
    QTest::newRow("A-Noise") << "Output_Source_Combox_SubWidget_B" << 12
                             << QStringList{"FPOP1,12", "OEXP1,9,0.00,1"};
}

void tst_qk5140d_panels::output_source_sends_source_then_offset()
{
    QFETCH(QString, list);
    QFETCH(int, source);
    choose(box(list), source);
    QTEST(sent_commands(*commands), "sent");
    // The choice is sent, not stored.
    QCOMPARE(window->parameters.output.source[0], 0);
}

// "Fast" only sends; three fast reports for the shown output grey the slow-only sources of all
// four lists, keeping what they show; a slow report frees them again.
void tst_qk5140d_panels::fast_speed_greys_sources()
{
    QComboBox *const lists[] = {ui().Output_Source_Combox_SubWidget, ui().Output_Source_Combox_Tab,
                                ui().Output_Source_Combox_SubWidget_B, ui().Output_Source_Combox_Tab_B};
    {
        // Source 3, one that is slow-only, is preset silently so the test can show that greying
        // keeps the current item.
        const QSignalBlocker blocker(lists[0]);
        lists[0]->setCurrentIndex(3);
    }
    // Choosing Fast only sends SPED1,1. No list greys until the speed is reported.
    choose(ui().output_speed_combox_tab, 1);
    QCOMPARE(sent_commands(*commands), QStringList{"SPED1,1"});
    for (QComboBox *list : lists)
        for (int item = 0; item <= 34; ++item)
            QVERIFY(item_usable(list, item));

    // A fast report for output 0, the one shown, greys the slow-only items in all four lists at
    // once.
    flush(change_output_speed, 1, 0.0, 0);
    for (QComboBox *list : lists)
        for (int item = 0; item <= 34; ++item)
            QCOMPARE(item_usable(list, item), !slow_only.contains(item));
    // The greyed item stays current. Greying does not move the selection.
    QCOMPARE(lists[0]->currentIndex(), 3);
    // The report also sets the speed boxes of the other views.
    QCOMPARE(ui().output_speed_combox_subwidget_b->currentIndex(), 1);

    // A slow report makes every item usable again and sends nothing.
    flush(change_output_speed, 0, 0.0, 0);
    for (QComboBox *list : lists)
        for (int item = 0; item <= 34; ++item)
            QVERIFY(item_usable(list, item));
    QCOMPARE(sent_commands(*commands), QStringList{"SPED1,1"});
}

void tst_qk5140d_panels::output_values_shown()
{
    // The offset is stored as 150, while all four fields show at most 100.00.
    flush(change_output_offset, 0, 150.0, 0);
    QCOMPARE(window->parameters.output.offset[0], 150.0f);
    for (QLineEdit *edit : {ui().offset_value_subwidget, ui().offset_value_tab, ui().offset_value_subwidget_b,
                            ui().offset_value_tab_b})
        QCOMPARE(edit->text(), QString("100.00"));
    flush(change_output_offset, 0, -0.5, 0);
    QCOMPARE(ui().offset_value_tab_b->text(), QString("-0.50"));
    // An expand of 0 is stored but shown as 1, and 300 is stored but shown as 256. The fields keep
    // to 1 through 256.
    flush(change_output_expand, 0, 0.0, 0);
    QCOMPARE(window->parameters.output.expand[0], 0);
    QCOMPARE(ui().expand_value_subwidget->text(), QString("1"));
    flush(change_output_expand, 300, 0.0, 0);
    QCOMPARE(window->parameters.output.expand[0], 300);
    QCOMPARE(ui().expand_value_tab_b->text(), QString("256"));
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_panels::output_of_the_other_output_is_kept()
{
    const QString offset = ui().offset_value_tab->text();
    // These reports are for output 2 while output 1 is shown. They are stored, but no view
    // changes.
    flush(change_output_offset, 0, 20.0, 1);
    flush(change_output_source, 7, 0.0, 1);
    flush(change_output_speed, 1, 0.0, 1);
    QCOMPARE(window->parameters.output.offset[1], 20.0f);
    QCOMPARE(window->parameters.output.source[1], 7);
    QCOMPARE(window->parameters.output.speed[1], quint8(1));
    QCOMPARE(ui().offset_value_tab->text(), offset);
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 0);
    // Item 7 is still usable because the shown output's speed is slow.
    QVERIFY(item_usable(ui().Output_Source_Combox_Tab, 7));
    // Showing output 2 brings its offset and source into view. Its fast speed greys item 7, which
    // is slow-only.
    choose(ui().Output_Channel_Combox_SubWidget, 1);
    QCOMPARE(ui().offset_value_tab->text(), QString("20.00"));
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 7);
    QVERIFY(!item_usable(ui().Output_Source_Combox_Tab, 7));
}

// The AUX source shows the voltage group with its unit by the factor.
void tst_qk5140d_panels::auxout_source_shows_its_voltage()
{
    window->show();
    output_parameters &p = window->parameters.output;
    p.aux_value[0] = 250.0f;
    p.aux_unit[0] = 0.001f;
    // Source 34 shows the AUX voltage groups in all four places and hides the offset and expand
    // group.
    flush(change_output_source, 34, 0.0, 0);
    for (QWidget *group : {static_cast<QWidget *>(ui().AUXOUT_Subwidget), static_cast<QWidget *>(ui().AUXOUT_widget_Tab),
                           static_cast<QWidget *>(ui().AUXOUT_Subwidget_b),
                           static_cast<QWidget *>(ui().AUXOUT_widget_Tab_b)})
        QVERIFY(!group->isHidden());
    QVERIFY(ui().Offset_Expand_Widget_Tab->isHidden());
    QCOMPARE(ui().auxout_value_subwidget_b->text(), QString("250.000"));
    // A unit factor of 0.001 shows as mV.
    QCOMPARE(ui().auxout_unit_tab->text(), QString("mV"));
    p.aux_unit[0] = 1.0f;
    // Changing the stored factor alone does nothing. Redrawing the panel is what turns a factor of
    // 1.0 into V.
    window->output_panel_display();
    QCOMPARE(ui().auxout_unit_tab_b->text(), QString("V"));
}

// The quantity follows the source the instrument confirms, not only the operator's choice.
void tst_qk5140d_panels::confirmed_source_sets_the_quantity()
{
    // A confirmed source of 19 stores quantity 12.
    flush(change_output_source, 19, 0.0, 0);
    QCOMPARE(window->parameters.output.quantity[0], 12);
    ui().expand_value_subwidget->setText("1");
    // The offset entry sends OEXP with the quantity stored from the report, 12, together with
    // expand 1 and the typed offset 5.00.
    type_and_finish(ui().offset_value_tab, "5");
    QCOMPARE(last_command(*commands), QString("OEXP1,12,5.00,1"));
}

// ---- Demodulator --------------------------------------------------------------------------------------

void tst_qk5140d_panels::equation_view_swaps_channel_a_only()
{
    window->show();
    // A mode choice on the demodulator page is stored and mirrored, unlike a sine-out choice. Mode
    // 1 swaps A's harmonic groups for the equation groups.
    choose(ui().Demodulator_Mode_Combox_Tab, 1);
    QCOMPARE(window->parameters.demodulator[0].mode, 1);
    QCOMPARE(ui().Demodulator_Mode_Combox_SubWidget->currentIndex(), 1);
    QVERIFY(ui().Harmonic_SubWidget->isHidden());
    QVERIFY(ui().Harmonic_widget_Tab->isHidden());
    QVERIFY(!ui().Equation_widget_SubWidget->isHidden());
    QVERIFY(!ui().Equation_widget_Tab->isHidden());
    // Channel B's mode and groups stay as they were.
    QCOMPARE(window->parameters.demodulator[1].mode, 0);
    QCOMPARE(ui().Demodulator_Mode_Combox_Tab_B->currentIndex(), 0);
    QVERIFY(!ui().Harmonic_widget_Tab_B->isHidden());
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_panels::equation_channel_shows_its_operands()
{
    demodulator_parameters &p = window->parameters.demodulator[0];
    p.equation_unit1[1] = 4;
    p.equation_unit2[1] = 12;
    p.equation_unit3[1] = 17;
    // Choosing CH2 sets selected_channel to 1, and each operand box of A shows entry 1 of its
    // array.
    choose(ui().Demodulator_Channel_Combox_Tab, 1);
    QCOMPARE(p.selected_channel, 1);
    QCOMPARE(ui().Demodulator_Channel_Combox_SubWidget->currentText(), QString("CH2"));
    for (const char *slot : {"1", "2", "3"}) {
        const int expected = slot[0] == '1' ? 4 : slot[0] == '2' ? 12 : 17;
        QCOMPARE(box(QString("Equation_Unit%1_Combox_SubWidget").arg(slot))->currentIndex(), expected);
        QCOMPARE(box(QString("Equation_Unit%1_Combox_Tab").arg(slot))->currentIndex(), expected);
    }
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_panels::operand_choices_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("equation");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("operand");
    QTest::addColumn<QString>("command");

    // The rows expect EQCDD with the channel plus one, the equation plus one, then the three
    // operands. The chosen operand goes in its slot and the rest come from the stored values, so
    // the first row gives 2,1,17,18,19.
    QTest::newRow("Freq as B's operand 1 of CH1") << 1 << 0 << "Equation_Unit1_Combox_Tab_B" << 17
                                                  << "EQCDD2,1,17,18,19";
    QTest::newRow("Noise as A's operand 2 of CH3") << 0 << 2 << "Equation_Unit2_Combox_SubWidget" << 12
                                                   << "EQCDD1,3,0,12,19";
    QTest::newRow("A's operand 3 of CH4") << 0 << 3 << "Equation_Unit3_Combox_Tab" << 5 << "EQCDD1,4,0,18,5";
}

// The shown equation's operands with the chosen one; nothing stored, the other box unchanged.
void tst_qk5140d_panels::operand_choices()
{
    QFETCH(int, channel);
    QFETCH(int, equation);
    QFETCH(QString, list);
    QFETCH(int, operand);
    demodulator_parameters &p = window->parameters.demodulator[std::size_t(channel)];
    // Filling every entry makes the expected command the same whichever equation is shown.
    p.equation_unit1.fill(0);
    p.equation_unit2.fill(18);
    p.equation_unit3.fill(19);
    p.selected_channel = equation;
    // Keeps a copy so the test can show that no operand array changed.
    const demodulator_parameters before = p;
    choose(box(list), operand);
    QCOMPARE(commands->count(), 1);
    QTEST(last_command(*commands), "command");
    QCOMPARE(p.equation_unit1, before.equation_unit1);
    QCOMPARE(p.equation_unit2, before.equation_unit2);
    QCOMPARE(p.equation_unit3, before.equation_unit3);
    // The same operand's box in the other view, found by swapping SubWidget and Tab in the name.
    const QString other = list.contains("SubWidget") ? QString(list).replace("SubWidget", "Tab")
                                                     : QString(list).replace("Tab", "SubWidget");
    // The paired box has not moved to the chosen operand, because nothing was stored.
    QVERIFY(box(other)->currentIndex() != operand);
}

void tst_qk5140d_panels::demodulator_values_shown()
{
    // A harmonic of 0 is stored as 0 but shown as 1. 40000 is stored and shown as it is.
    flush(change_harmonic_a, 0, 0.0, 0);
    QCOMPARE(window->parameters.demodulator[0].harmonic[0], quint16(0));
    QCOMPARE(ui().Harmonic1_Value_SubWidget->text(), QString("1"));
    QCOMPARE(ui().Harmonic1_Value_Tab->text(), QString("1"));
    flush(change_harmonic_b, 40000, 0.0, 1);
    QCOMPARE(window->parameters.demodulator[1].harmonic[1], quint16(40000));
    QCOMPARE(ui().Harmonic2_Value_Tab_B->text(), QString("40000"));
    // A coefficient of 25.5 is stored, while both fields show at most 10.000. A negative
    // coefficient shows with three decimals.
    flush(change_coefficient_c2_a, 0, 25.5);
    QCOMPARE(window->parameters.demodulator[0].coefficient_c2, 25.5f);
    QCOMPARE(ui().C2_Value_SubWidget->text(), QString("10.000"));
    QCOMPARE(ui().C2_Value_Tab->text(), QString("10.000"));
    flush(change_coefficient_c1_b, 0, -1.25);
    QCOMPARE(ui().C1_Value_Tab_B->text(), QString("-1.250"));
    // The report for B lands in the entry of the equation shown, index 2, and both of B's operand
    // boxes show item Xh1.
    window->parameters.demodulator[1].selected_channel = 2;
    flush(change_equation_unit_b, 5, 0.0, 1);
    QCOMPARE(window->parameters.demodulator[1].equation_unit2[2], quint8(5));
    QCOMPARE(ui().Equation_Unit2_Combox_SubWidget_B->currentText(), QString("Xh1"));
    QCOMPARE(ui().Equation_Unit2_Combox_Tab_B->currentText(), QString("Xh1"));
    QCOMPARE(commands->count(), 0);
}

// Builds the application object and runs every private slot of the class as a test.
QTEST_MAIN(tst_qk5140d_panels)
#include "tst_qk5140d_panels.moc"
