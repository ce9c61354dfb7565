// The QK5140D window's typed values: a finished entry goes out once in its field's unit and
// format and sets the value's entry mark; refused text goes nowhere. The display setters keep a
// value as the fields show it; the sweeper's and PID window's pushes show theirs.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "form_checks.h"
#include "sweeper_stub.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

using namespace qk5140d;

} // namespace

class tst_qk5140d_value_entry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void finished_entries_data();
    void finished_entries();
    void refused_text_is_restored();
    void offset_takes_the_expand_of_its_page();
    void enter_then_focus_loss_sends_once();
    void frequency_setters_data();
    void frequency_setters();
    void amplitude_setters_data();
    void amplitude_setters();
    void auxout_setter_data();
    void auxout_setter();
    void auxout_of_the_other_output_is_kept();
    void pushes_show_their_values();

private:
    // Reaches the generated form through window, so it is valid only between init and cleanup.
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    // Looks up a line edit by object name so data rows can name fields as strings.
    QLineEdit *field(const QString &name) { return required_child<QLineEdit>(window.get(), name); }

    std::unique_ptr<lockin_amplifier_qk5140d> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140d_value_entry::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140d_value_entry::init()
{
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    // Commands are counted only from after construction.
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
}

void tst_qk5140d_value_entry::cleanup()
{
    commands.reset();
    window.reset();
}

void tst_qk5140d_value_entry::finished_entries_data()
{
    // field is the edit's object name, text what is typed into it, and command the one string
    // expected when the entry finishes.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");

    // The expected 12500.000 means the field starts in kHz: 12.5 × 1000, sent in Hz with three
    // decimals.
    QTest::newRow("12.5 kHz") << "Internal_Frequency_Value_Edit" << "12.5" << "FREQD1,12500.000";
    // Phase goes out with two decimals; the 2 in PHASD2 comes from the _B field.
    QTest::newRow("phase on B's tab") << "Phase_Value_Tab_B" << "-45" << "PHASD2,-45.00";
    // The sweep stop field also starts in kHz, so 5 becomes 5000.000.
    QTest::newRow("sweep stop") << "StopFrequency_Value_Tab" << "5" << "SULMD1,5000.000";
    QTest::newRow("step percent on B") << "StepPercent_Value_SubWidget_B" << "2.5" << "SSLGD2,2.500";
    // Step times go out as whole numbers, so 500 and 500.000 both give 500.
    QTest::newRow("step time") << "StepTime_Value_Tab" << "500" << "STLMD1,500";
    QTest::newRow("step time written with decimals") << "StepTime_Value_Tab" << "500.000" << "STLMD1,500";
    // Amplitude goes out with six decimals: 0.25 becomes 0.250000.
    QTest::newRow("1 V amplitude") << "FixSineout_Value_Tab" << "0.25" << "SLVLD1,0.250000";
    QTest::newRow("sine step time on B") << "StepTimeSineout_Value_Tab_B" << "200" << "SVTMD2,200";
    QTest::newRow("sine step percent") << "StepPercentV_Value_SubWidget" << "5" << "SVSGD1,5.000";
    QTest::newRow("aux out") << "auxout_value_tab" << "2.5" << "CAUX1,2.500";
    // Harmonic commands carry the channel, then which harmonic, then the typed value.
    QTest::newRow("harmonic 1") << "Harmonic1_Value_Tab" << "3" << "HARMD1,1,3";
    QTest::newRow("harmonic 2 on B") << "Harmonic2_Value_SubWidget_B" << "5" << "HARMD2,2,5";
    // The constant carries its index 2 and the text 1.5 without padding.
    QTest::newRow("constant C2") << "C2_Value_SubWidget" << "1.5" << "EQCSD1,2,1.5";
}

void tst_qk5140d_value_entry::finished_entries()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    const parameter_block before = window->parameters;
    type_and_finish(this->field(field), text);
    // A finished entry sends exactly once.
    QCOMPARE(commands->count(), 1);
    QTEST(last_command(*commands), "command");
    // Nothing stored: the block waits for the instrument.
    QCOMPARE(window->parameters.reference[0].frequency_value, before.reference[0].frequency_value);
    QCOMPARE(window->parameters.demodulator[0].harmonic[0], before.demodulator[0].harmonic[0]);
}

// Text that is no number goes nowhere; the field shows its last good text again.
void tst_qk5140d_value_entry::refused_text_is_restored()
{
    QLineEdit *step_time = ui().StepTime_Value_SubWidget_B;
    const QString shown = step_time->text();
    type_and_finish(step_time, "abc");
    // abc is refused: nothing is sent, the text is restored and the mark stays unset.
    QCOMPARE(commands->count(), 0);
    QCOMPARE(step_time->text(), shown);
    QVERIFY(!window->parameters.reference[1].sweep_step_time_resync);
    // A number afterwards goes through and sets the mark the refused text did not.
    type_and_finish(step_time, "7");
    QCOMPARE(last_command(*commands), QString("STLMD2,7"));
    QVERIFY(window->parameters.reference[1].sweep_step_time_resync);
}

// The offset goes out with the expand the diagram's field on the same page shows, for the
// output the panels show, with its source's quantity.
void tst_qk5140d_value_entry::offset_takes_the_expand_of_its_page()
{
    // Output 1 is selected and its quantity set to 15, so both commands read OEXP2,15.
    window->parameters.output.selected_output = 1;
    window->parameters.output.quantity[1] = 15;
    ui().expand_value_subwidget_b->setText("4");
    // The offset typed on B's tab takes the 4 from B's diagram expand field and goes out with two
    // decimals.
    type_and_finish(ui().offset_value_tab_b, "10");
    QCOMPARE(last_command(*commands), QString("OEXP2,15,10.00,4"));
    QVERIFY(window->parameters.output.offset_resync[1]);
    // On the A page an expand typed on the tab takes its offset, -2.5, from A's diagram field,
    // still for output 2.
    ui().offset_value_subwidget->setText("-2.5");
    type_and_finish(ui().expand_value_tab, "8");
    QCOMPARE(last_command(*commands), QString("OEXP2,15,-2.50,8"));
    QVERIFY(window->parameters.output.expand_resync[1]);
}

// Return only drops the focus; the focus loss sends, once. An entry left unchanged resends.
void tst_qk5140d_value_entry::enter_then_focus_loss_sends_once()
{
    QLineEdit *phase = ui().Phase_Value_Tab;
    type_with_focus(window.get(), phase, "12");
    // Return only takes the focus away; QTRY_VERIFY waits until the focus loss is delivered.
    QTest::keyClick(phase, Qt::Key_Return);
    QTRY_VERIFY(!phase->hasFocus());
    // One command, not one for Return and another for the focus loss.
    QCOMPARE(sent_commands(*commands), QStringList{"PHASD1,12.00"});
    // Every finished entry counts, also one whose text did not change.
    emit phase->editingFinished();
    QCOMPARE(sent_commands(*commands), (QStringList{"PHASD1,12.00", "PHASD1,12.00"}));
}

void tst_qk5140d_value_entry::frequency_setters_data()
{
    // hertz is the pushed value; text and unit are what B's two fields and two labels show;
    // stored_number and stored_factor are what the block keeps.
    QTest::addColumn<double>("hertz");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("stored_number");
    QTest::addColumn<double>("stored_factor");

    // 0.0005 Hz is stored as 0.5 mHz but shown as 1.000, not 0.500.
    QTest::newRow("below 1 mHz") << 0.0005 << "1.000" << "mHz" << 0.5 << 0.001;
    QTest::newRow("0.5 Hz") << 0.5 << "500.000" << "mHz" << 500.0 << 0.001;
    // 999.9999 Hz stays in Hz and rounds to 1000.000 at three decimals.
    QTest::newRow("999.9999 Hz") << 999.9999 << "1000.000" << "Hz" << 999.9999 << 1.0;
    QTest::newRow("1 kHz") << 1000.0 << "1.000" << "kHz" << 1.0 << 1000.0;
    // Above 1 kHz no larger unit is used: 2e6 Hz is kept as 2000 kHz.
    QTest::newRow("2 MHz, kept in kHz") << 2e6 << "2000.000" << "kHz" << 2000.0 << 1000.0;
}

void tst_qk5140d_value_entry::frequency_setters()
{
    QFETCH(double, hertz);
    // The channel B frequency code updates both B fields and both B labels.
    window->dynamic_flush_display(0, hertz, 0, change_internal_frequency_b);
    QTEST(ui().Internal_Frequency_Value_Edit_B->text(), "text");
    QTEST(ui().Internal_Frequency_Value_Tab_B->text(), "text");
    QTEST(ui().Internal_Frequency_Unit_Edit_B->text(), "unit");
    QTEST(ui().Internal_Frequency_Unit_Tab_B->text(), "unit");
    QTEST(window->parameters.reference[1].frequency_value, "stored_number");
    QTEST(window->parameters.reference[1].frequency_unit, "stored_factor");
    // Display setters send nothing.
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_value_entry::amplitude_setters_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");

    // 5 uV is shown as 10.000, not 5.000, while the block keeps 5 uV.
    QTest::newRow("5 uVrms") << 0.000005 << "10.000" << "uVrms";
    // Below 1 mV the display switches to uVrms: 0.0005 V shows as 500.000.
    QTest::newRow("0.5 mVrms") << 0.0005 << "500.000" << "uVrms";
    QTest::newRow("250 mVrms") << 0.25 << "250.000" << "mVrms";
    // 7 V is shown as 5.000 Vrms.
    QTest::newRow("7 Vrms") << 7.0 << "5.000" << "Vrms";
}

void tst_qk5140d_value_entry::amplitude_setters()
{
    QFETCH(double, volts);
    // The mark is set first so the last check proves the setter clears it.
    window->parameters.sineout[0].sweep_start_resync = true;
    window->dynamic_flush_display(0, volts, 0, change_sineout_start_a);
    QTEST(ui().StartSineout_Value_SubWidget->text(), "text");
    QTEST(ui().StartSineout_Value_Tab->text(), "text");
    QTEST(ui().StartFSineout_Unit_SubWidget->text(), "unit");
    QTEST(ui().StartSineout_Unit_Tab->text(), "unit");
    const sineout_parameters &p = window->parameters.sineout[0];
    // The block keeps the pushed volts, not the clamped text, to within one part in a million.
    QVERIFY(qAbs(double(p.sweep_start_value * p.sweep_start_unit) - volts) <= volts * 1e-6);
    QVERIFY(!p.sweep_start_resync);
}

void tst_qk5140d_value_entry::auxout_setter_data()
{
    QTest::addColumn<double>("volts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");

    QTest::newRow("0") << 0.0 << "0.000" << "mV";
    // -0.4 mV is shown as -1.000, not -0.400.
    QTest::newRow("-0.4 mV shows -1 mV") << -0.0004 << "-1.000" << "mV";
    QTest::newRow("-0.5 V") << -0.5 << "-500.000" << "mV";
    // 12 V is shown as 10.000 V, and -12 V as -10.000 V.
    QTest::newRow("12 V") << 12.0 << "10.000" << "V";
    QTest::newRow("-12 V") << -12.0 << "-10.000" << "V";
}

// The shown output's voltage on both pages.
void tst_qk5140d_value_entry::auxout_setter()
{
    QFETCH(double, volts);
    // Output index 0 is the one the panels show, so all four fields change.
    window->dynamic_flush_display(0, volts, 0, change_auxout);
    for (QLineEdit *edit : {ui().auxout_value_subwidget, ui().auxout_value_tab, ui().auxout_value_subwidget_b,
                            ui().auxout_value_tab_b})
        QTEST(edit->text(), "text");
    QTEST(ui().auxout_unit_tab_b->text(), "unit");
    // The stored number times its factor equals the pushed value after conversion to float, even
    // for the 12 V the fields cap at 10.
    QCOMPARE(double(window->parameters.output.aux_value[0] * window->parameters.output.aux_unit[0]), double(float(volts)));
}

void tst_qk5140d_value_entry::auxout_of_the_other_output_is_kept()
{
    // Output 1 is not the shown output, so the field keeps its text while the block stores 2.5
    // with factor 1.0.
    const QString shown = ui().auxout_value_tab->text();
    window->dynamic_flush_display(0, 2.5, 1, change_auxout);
    QCOMPARE(ui().auxout_value_tab->text(), shown);
    QCOMPARE(window->parameters.output.aux_value[1], 2.5f);
    QCOMPARE(window->parameters.output.aux_unit[1], 1.0f);
}

// A frequency pushed for A while its source is External: Internal first, without a command,
// then the frequency; an amplitude for B shows in B's fields; other codes do nothing.
void tst_qk5140d_value_entry::pushes_show_their_values()
{
    sweeper_stub sweeper;
    connect(&sweeper, &sweeper_stub::Send_Lockin_Parameters_Update_Display, window.get(),
            &lockin_amplifier_qk5140d::function_callback_data_display_update);
    // Code 1 with 2500 Hz: A's source becomes 1 and its combo box follows, the frequency edit is
    // not hidden, and 2500 Hz shows as 2.500 kHz.
    emit sweeper.Send_Lockin_Parameters_Update_Display(2500.0, 1);
    QCOMPARE(window->parameters.reference[0].source, 1);
    QCOMPARE(ui().ReferenceSource_Combox->currentIndex(), 1);
    QVERIFY(!ui().Internal_Frequency_Value_Edit->isHidden());
    QCOMPARE(ui().Internal_Frequency_Value_Tab->text(), QString("2.500"));
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("kHz"));

    // Code 9 with 0.05 V fills B's amplitude fields as 50.000 mVrms.
    emit sweeper.Send_Lockin_Parameters_Update_Display(0.05, 9);
    QCOMPARE(ui().FixSineout_Value_Edit_B->text(), QString("50.000"));
    QCOMPARE(ui().FixSineout_Value_Tab_B->text(), QString("50.000"));
    QCOMPARE(ui().FixFSineout_Unit_Tab_B->text(), QString("mVrms"));

    const parameter_block before = window->parameters;
    // Codes 5, 13 and 17 change nothing.
    for (uchar code : {uchar(5), uchar(13), uchar(17)})
        emit sweeper.Send_Lockin_Parameters_Update_Display(3.0, code);
    // A NaN value is ignored even with a handled code.
    emit sweeper.Send_Lockin_Parameters_Update_Display(qQNaN(), 1);
    QCOMPARE(window->parameters.reference[0].frequency_value, before.reference[0].frequency_value);
    QCOMPARE(window->parameters.sineout[0].level_value, before.sineout[0].level_value);
    // No push sends a command, not even the switch of source.
    QCOMPARE(commands->count(), 0);
}


QTEST_MAIN(tst_qk5140d_value_entry)
#include "tst_qk5140d_value_entry.moc"
