// The QK5140 window's typed values and unit menus: what a finished entry sends in its unit and
// format, that Enter and leaving a field each send once, that text which is no number is refused
// and the fields show the stored value again, and that a unit menu relabels its pair and sends
// the stored value in the new unit.

#include "lockin_amplifier_qk5140.h"
#include "ui_lockin_amplifier_QK5140.h"

#include "qk5140_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Each test gets a fresh window and command spy from init and drops both in cleanup, so a unit or
// value chosen in one data row never carries into the next.
class tst_qk5140_value_entry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void finished_entry_sends_its_value_data();
    void finished_entry_sends_its_value();
    void enter_sends_once();
    void leaving_the_field_sends_once();
    void text_that_is_no_setting_value_is_refused_data();
    void text_that_is_no_setting_value_is_refused();
    void unit_menu_relabels_and_sends_the_stored_value_data();
    void unit_menu_relabels_and_sends_the_stored_value();
    void unit_menus_offer_their_units();

private:
    // Dereferences the window's generated form, so it is usable only between init and cleanup
    // while the window exists.
    Ui_lockin_amplifier_QK5140 &ui() { return *window->ui; }
    template <typename T>
    T *child(const QString &name) const
    {
        // Passes the window's raw pointer, so the returned child lives only as long as the current
        // test's window.
        return required_child<T>(window.get(), name);
    }

    std::unique_ptr<lockin_amplifier_QK5140> window;
    // Records each emission of the window's command signal; at(i).at(0) is the command text of the
    // i-th emission.
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140_value_entry::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_value_entry::init()
{
    // The window is built before the spy exists, so anything it emits while being constructed is
    // never counted.
    window = std::make_unique<lockin_amplifier_QK5140>(nullptr);
    commands = command_spy(window.get(), qk5140_command_signal);
}

void tst_qk5140_value_entry::cleanup()
{
    // The spy is dropped before the window whose signal it listens to.
    commands.reset();
    window.reset();
}

// Each row types text into one field and expects one command: the value in hertz or volts, then a
// query of the same mnemonic. For example, 2.5 in the starting kHz unit is 2.5 × 1000 = 2500 Hz,
// sent with three decimals as FREQ2500.000.
void tst_qk5140_value_entry::finished_entry_sends_its_value_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit_button");  // empty: the unit the window starts with
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("command");

    QTest::newRow("internal frequency in kHz") << "Internal_Frequency_Value_Tab" << "2.5" << "" << ""
                                               << "FREQ2500.000;FREQ?";
    // 20 mHz is 0.020 Hz, and 12.3456 Hz on the next row is rounded to the three decimals 12.346.
    QTest::newRow("sweep step in mHz") << "StepFrequency_Value_Tab" << "20" << "StepFrequency_Unit_SubWidget"
                                       << " mHz" << "SSLL0.020;SSLL?";
    QTest::newRow("sweep start in Hz") << "StartFrequency_Value_SubWidget" << "12.3456" << "StartFrequency_Unit_Tab"
                                       << " Hz" << "SLLM12.346;SLLM?";
    // Phase is sent with two decimals, so -45.678 becomes -45.68, while step time is sent as a
    // whole number.
    QTest::newRow("phase") << "Phase_Value" << "-45.678" << "" << "" << "PHAS-45.68;PHAS?";
    QTest::newRow("step percent") << "StepPercent_Value_SubWidget" << "10" << "" << "" << "SSLG10.000;SSLG?";
    QTest::newRow("step time") << "StepTime_Value_Tab" << "250" << "" << "" << "STLM250;STLM?";
    // Amplitudes go out in volts with six decimals: 5 mVrms is 0.005000 and 250 uVrms is 0.000250.
    QTest::newRow("fixed sine-out in mVrms") << "FixSineout_Value_Edit" << "5" << "FixFSineout_Unit_Tab" << " mVrms"
                                             << "SLVL0.005000;SLVL?";
    QTest::newRow("sweep start in uVrms") << "StartSineout_Value_Tab" << "250" << "StartFSineout_Unit_SubWidget"
                                          << " uVrms" << "SVLL0.000250;SVLL?";
    QTest::newRow("sine-out step percent") << "StepPercentV_Value_Tab" << "2.5" << "" << "" << "SVSG2.500;SVSG?";
    QTest::newRow("sine-out step time") << "StepTimeSineout_Value_SubWidget" << "7" << "" << "" << "SVTM7;SVTM?";
    // OEXP carries quantity, offset and expand together. The typed field supplies one member and
    // the diagram's fields set in the test supply the other: 12.345 gives 12.35 with expand 10,
    // and expand 100 goes with offset -1.50.
    QTest::newRow("offset with the diagram's expand") << "Offset_Value_Tab" << "12.345" << "" << ""
                                                      << "OEXP3,12.35,10;OEXP?3";
    QTest::newRow("expand with the diagram's offset") << "Expand_Value_Tab" << "100" << "" << ""
                                                      << "OEXP3,-1.50,100;OEXP?3";
    QTest::newRow("second harmonic") << "Harmonic2_Value_Tab" << "3" << "" << "" << "HARM2,3;HARM?2";
    // C1 keeps six significant digits, 1.23456789 giving 1.23457, while C2's 0.5 is sent without
    // padding zeros.
    QTest::newRow("C1 in six digits") << "C1_Value_Tab" << "1.23456789" << "" << "" << "EQCS1,1.23457;EQCS?1";
    QTest::newRow("C2") << "C2_Value_SubWidget" << "0.5" << "" << "" << "EQCS2,0.5;EQCS?2";
}

// The offset quantity 3 is chosen and the diagram's offset and expand read -1.50 and 10.
void tst_qk5140_value_entry::finished_entry_sends_its_value()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, unit_button);
    QFETCH(QString, unit);
    QFETCH(QString, command);

    // The offset quantity and the diagram's offset and expand fields are set first, so the two
    // OEXP rows have known companion values.
    ui().Output_Offset_Source_Combox_Tab->setCurrentIndex(3);
    ui().Offset_Value_SubWidget->setText("-1.50");
    ui().Expand_Value_SubWidget->setText("10");
    // Choosing a unit sends its own command, as the unit-menu test shows, so the spy is cleared
    // only after this.
    if (!unit_button.isEmpty())
        choose_menu_item(child<QPushButton>(unit_button), unit);
    commands->clear();

    QLineEdit *field = child<QLineEdit>(edit);
    field->setText(text);
    // Emitting the signal directly runs the window's handler without focus or key events, so the
    // row tests only conversion and formatting.
    emit field->editingFinished();

    QCOMPARE(commands->count(), 1);
    QCOMPARE(commands->at(0).at(0).toString(), command);
}

void tst_qk5140_value_entry::enter_sends_once()
{
    // After Return the field must lose focus. Moving focus on and processing events then gives any
    // second editingFinished, from the focus loss, the chance to send again before the count is
    // checked.
    type_with_focus(window.get(), ui().Phase_Value, "12.5");
    QTest::keyClick(ui().Phase_Value, Qt::Key_Return);
    QVERIFY(!ui().Phase_Value->hasFocus());
    ui().Harmonic1_Value_SubWidget->setFocus();
    QCoreApplication::processEvents();

    // A single PHAS command, with 12.5 printed to two decimals.
    QCOMPARE(commands->count(), 1);
    QCOMPARE(commands->at(0).at(0).toString(), QString("PHAS12.50;PHAS?"));
}

void tst_qk5140_value_entry::leaving_the_field_sends_once()
{
    // Here only the focus change finishes the entry. QTRY_VERIFY waits until focus has really
    // left, and -3 is sent as PHAS-3.00.
    type_with_focus(window.get(), ui().Phase_Value, "-3");
    ui().Sample_Rate_Value->setFocus();
    QTRY_VERIFY(!ui().Phase_Value->hasFocus());
    QCoreApplication::processEvents();

    QCOMPARE(commands->count(), 1);
    QCOMPARE(commands->at(0).at(0).toString(), QString("PHAS-3.00;PHAS?"));
}

// Each row names the edited field and the twin field that shows the same setting elsewhere in the
// window. The first group is text that does not parse into the setting's type, including a decimal
// comma, a fraction where a whole number is needed, inf, nan, and values past double or float
// range. The second group parses but is refused by the settings reader.
void tst_qk5140_value_entry::text_that_is_no_setting_value_is_refused_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QString>("text");

    QTest::newRow("letters for a frequency") << "Internal_Frequency_Value_Edit" << "Internal_Frequency_Value_Tab"
                                             << "abc";
    QTest::newRow("empty frequency") << "StopFrequency_Value_Tab" << "StopFrequency_Value_SubWidget" << "";
    QTest::newRow("frequency beyond a double") << "StartFrequency_Value_Tab" << "StartFrequency_Value_SubWidget"
                                               << "1e308";
    QTest::newRow("decimal comma") << "Phase_Value_Tab" << "Phase_Value" << "1,5";
    QTest::newRow("fraction for a step time") << "StepTime_Value_SubWidget" << "StepTime_Value_Tab" << "2.5";
    QTest::newRow("infinite amplitude") << "FixSineout_Value_Tab" << "FixSineout_Value_Edit" << "inf";
    QTest::newRow("amplitude beyond a float") << "StepSineout_Value_Tab" << "StepSineout_Value_SubWidget"
                                              << "1e39";
    QTest::newRow("letters for an offset") << "Offset_Value_SubWidget" << "Offset_Value_Tab" << "x";
    QTest::newRow("empty expand") << "Expand_Value_Tab" << "Expand_Value_SubWidget" << "";
    QTest::newRow("exponent for a harmonic") << "Harmonic1_Value_SubWidget" << "Harmonic1_Value_Tab" << "1e3";
    QTest::newRow("not-a-number constant") << "C2_Value_Tab" << "C2_Value_SubWidget" << "nan";
    // Values the settings reader refuses.
    QTest::newRow("negative frequency") << "StopFrequency_Value_Tab" << "StopFrequency_Value_SubWidget" << "-5";
    QTest::newRow("negative amplitude") << "FixSineout_Value_Edit" << "FixSineout_Value_Tab" << "-0.5";
    QTest::newRow("harmonic 0") << "Harmonic1_Value_Tab" << "Harmonic1_Value_SubWidget" << "0";
    QTest::newRow("negative harmonic") << "Harmonic2_Value_SubWidget" << "Harmonic2_Value_Tab" << "-5";
    // 70000 does not fit in 16 bits; 65535 is the largest harmonic the configuration-line test
    // sends.
    QTest::newRow("harmonic beyond 16 bits") << "Harmonic1_Value_SubWidget" << "Harmonic1_Value_Tab" << "70000";
}

// Nothing is sent, nothing waits for an answer, and both fields show the stored value again.
void tst_qk5140_value_entry::text_that_is_no_setting_value_is_refused()
{
    QFETCH(QString, edit);
    QFETCH(QString, twin);
    QFETCH(QString, text);

    QLineEdit *field = child<QLineEdit>(edit);
    // The text shown before the edit, which the twin must match both before and after the refused
    // entry.
    const QString shown = field->text();
    QCOMPARE(child<QLineEdit>(twin)->text(), shown);
    // The four configuration lines serve as a snapshot of every stored setting; comparing them
    // afterwards shows the refused text changed nothing.
    const QString lines = window->build_frequency_configuration_command()
                          + window->build_sineout_configuration_command()
                          + window->build_channel_out_configuration_command()
                          + window->build_demodulator_configuration_command();

    field->setText(text);
    emit field->editingFinished();

    QCOMPARE(commands->count(), 0);
    // An empty pending_replies means no query was issued that would wait for an answer.
    QVERIFY(window->pending_replies.isEmpty());
    QCOMPARE(field->text(), shown);
    QCOMPARE(child<QLineEdit>(twin)->text(), shown);
    QCOMPARE(window->build_frequency_configuration_command() + window->build_sineout_configuration_command()
                 + window->build_channel_out_configuration_command()
                 + window->build_demodulator_configuration_command(),
             lines);
}

// Each row stores a value in hertz or volts, then picks another unit. The digits on screen stay
// and are read in the new unit. For example, 1 Hz shows as 1.000; in kHz that is 1.000 × 1000 =
// 1000 Hz, giving FREQ1000.000.
void tst_qk5140_value_entry::unit_menu_relabels_and_sends_the_stored_value_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<double>("stored");  // the confirmed value in hertz or volts
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("command");

    QTest::newRow("1.000 Hz becomes 1.000 kHz") << "Internal_Frequency_Unit_Tab" << "Internal_Frequency_Unit_Edit"
                                                << 1.0 << " kHz" << "FREQ1000.000;FREQ?";
    // 25 Hz shows as 25; read as mHz that is 0.025 Hz.
    QTest::newRow("25 Hz sweep stop becomes 25 mHz")
        << "StopFrequency_Unit_SubWidget" << "StopFrequency_Unit_Tab" << 25.0 << " mHz" << "SULM0.025;SULM?";
    // Six decimals: the sub-millivolt amplitude is not sent as 0.
    QTest::newRow("5 mVrms becomes 5 uVrms") << "FixFSineout_Unit_Tab" << "FixSineout_Unit_Edit" << 0.005 << " uVrms"
                                             << "SLVL0.000005;SLVL?";
    // 2 Vrms shows as 2; in mVrms that is 0.002 V, printed with six decimals.
    QTest::newRow("2 Vrms sweep step becomes 2 mVrms")
        << "StepSineout_Unit_SubWidget" << "StepSineout_Unit_Tab" << 2.0 << " mVrms" << "SVSL0.002000;SVSL?";
}

// The number on the screen keeps its digits and takes the new unit's meaning.
void tst_qk5140_value_entry::unit_menu_relabels_and_sends_the_stored_value()
{
    QFETCH(QString, button);
    QFETCH(QString, twin);
    QFETCH(double, stored);
    QFETCH(QString, unit);
    QFETCH(QString, command);

    // The first four characters of the expected command choose which display setter loads the
    // stored value. Any mnemonic other than FREQ, SULM or SLVL falls to the sweep-step amplitude,
    // which is only correct for the SVSL row.
    const QString mnemonic = command.left(4);
    if (mnemonic == "FREQ")
        window->frequency_display(stored);
    else if (mnemonic == "SULM")
        window->stop_frequency_display(stored);
    else if (mnemonic == "SLVL")
        window->fix_sineout_value_display(float(stored));
    else
        window->step_sineout_value_display(float(stored));

    // Only the menu choice happens after loading, so the single command counted comes from the
    // unit change alone.
    choose_menu_item(child<QPushButton>(button), unit);

    QCOMPARE(commands->count(), 1);
    QCOMPARE(commands->at(0).at(0).toString(), command);
    // Menu entries carry a leading space, but the button and its twin show the unit trimmed.
    QCOMPARE(child<QPushButton>(button)->text(), unit.trimmed());
    QCOMPARE(child<QPushButton>(twin)->text(), unit.trimmed());
}

void tst_qk5140_value_entry::unit_menus_offer_their_units()
{
    // Collects the texts of the button's menu actions in menu order.
    const auto entries = [](QPushButton *button) {
        QStringList texts;
        for (const QAction *action : button->menu()->actions())
            texts << action->text();
        return texts;
    };
    // All eight frequency unit buttons, in both their layouts, must offer kHz, Hz and mHz in that
    // order, each with a leading space.
    for (QPushButton *button :
         {ui().Internal_Frequency_Unit_Edit, ui().Internal_Frequency_Unit_Tab, ui().StartFrequency_Unit_SubWidget,
          ui().StartFrequency_Unit_Tab, ui().StopFrequency_Unit_SubWidget, ui().StopFrequency_Unit_Tab,
          ui().StepFrequency_Unit_SubWidget, ui().StepFrequency_Unit_Tab})
        QCOMPARE(entries(button), QStringList({" kHz", " Hz", " mHz"}));
    // All eight amplitude unit buttons must offer Vrms, mVrms and uVrms in that order.
    for (QPushButton *button :
         {ui().FixSineout_Unit_Edit, ui().FixFSineout_Unit_Tab, ui().StartFSineout_Unit_SubWidget,
          ui().StartSineout_Unit_Tab, ui().StopSineout_Unit_SubWidget, ui().StopSineout_Unit_Tab,
          ui().StepSineout_Unit_SubWidget, ui().StepSineout_Unit_Tab})
        QCOMPARE(entries(button), QStringList({" Vrms", " mVrms", " uVrms"}));
    // Fixed menu widths for three of the menus: 45, 35 and 50 pixels.
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->menu()->width(), 45);
    QCOMPARE(ui().StepFrequency_Unit_Tab->menu()->width(), 35);
    QCOMPARE(ui().StepSineout_Unit_Tab->menu()->width(), 50);
}

QTEST_MAIN(tst_qk5140_value_entry)
#include "tst_qk5140_value_entry.moc"
