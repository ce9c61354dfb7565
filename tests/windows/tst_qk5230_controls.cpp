// The QK5230 window's input, reference and output controls: the text each choice and typed
// value sends, the unit menus, the silent appliers and the diagram's arrangements.

#include "lockin_amplifier_qk5230.h"
#include "ui_Lockin_amplifier_qk5230.h"

#include "form_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QMenu>
#include <QtTest>

#include <memory>

// Each case builds its own window, so controls can change stored parameters and widgets without
// affecting the next case.
class tst_qk5230_controls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choices_send_their_setting_data();
    void choices_send_their_setting();
    void a_cleared_list_sends_nothing();
    void senders_by_type();

    void typed_entries_data();
    void typed_entries();
    void return_then_leaving_sends_once();

    void unit_menus();

    void appliers_are_silent_and_range_checked();
    void input_source_arrangement_data();
    void input_source_arrangement();
    void reference_source_arrangement();

    void frequency_button_acts_only_with_the_internal_reference();
    void output_channel_choice_shows_its_stored_values();
    void channel_popup_closes_on_a_press_outside_it();

private:
    Ui_Lockin_amplifier_qk5230 &ui() { return *window->ui; }
    // Snapshot of the five configuration commands, compared before and after an action to prove
    // the stored parameters did not change.
    QStringList configuration() const;

    std::unique_ptr<Lockin_amplifier_qk5230> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5230_controls::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5230_controls::init()
{
    window = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
    // The spy watches Send_Instrument_Command from right after construction.
    commands = command_spy(window.get(), &Lockin_amplifier_qk5230::Send_Instrument_Command);
}

void tst_qk5230_controls::cleanup()
{
    // The spy goes first, then the window it watches.
    commands.reset();
    window.reset();
}

QStringList tst_qk5230_controls::configuration() const
{
    // Each builder reads the stored parameters, so equal results mean nothing stored changed.
    return {window->build_prime_amplifier_configuration_command(), window->build_frequency_configuration_command(),
            window->build_sineout_configuration_command(), window->build_channel_out_configuration_command(),
            window->build_demodulator_configuration_command()};
}

// Each copy of a control, chosen at `index` (a click for -1), sends the same text; the record
// and the other copy wait for the answer.
void tst_qk5230_controls::choices_send_their_setting_data()
{
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("differential");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expected");

    // Voltage (index 0) sends ISRC1 when A-B is remembered and ISRC0 otherwise; each setting is
    // followed by its own query.
    QTest::newRow("Voltage, A-B remembered") << QStringList{"InputMode_ComboBox"} << 0 << true << 0 << "ISRC1;ISRC?";
    QTest::newRow("Voltage, A remembered") << QStringList{"InputMode_ComboBox"} << 0 << false << 0 << "ISRC0;ISRC?";
    // Current at index 1 with the gain list as built sends ISRC2; choosing the second gain (below)
    // sends ISRC3.
    QTest::newRow("Current, first gain") << QStringList{"InputMode_ComboBox"} << 1 << false << 0 << "ISRC2;ISRC?";
    QTest::newRow("100M") << QStringList{"Current_Gain_ComboBox"} << 1 << false << 0 << "ISRC3;ISRC?";
    QTest::newRow("source tab") << QStringList{"IntputSource_Combobox_Tab"} << 2 << false << 0 << "ISRC2;ISRC?";
    // A click on the A-B switch while A is remembered asks for ISRC1.
    QTest::newRow("A-B switch") << QStringList{"Diff_Swtich"} << -1 << false << 0 << "ISRC1;ISRC?";
    // A click from the grounded state asks for IGND0.
    QTest::newRow("ground switch while grounded") << QStringList{"Ground_Float_Swtich"} << -1 << false << 0
                                                  << "IGND0;IGND?";
    QTest::newRow("grounding tab") << QStringList{"Grounding_ComBox_Tab"} << 0 << false << 0 << "IGND0;IGND?";
    QTest::newRow("DC") << QStringList{"Coupling_ComboBox", "Coupling_Combox_Tab"} << 1 << false << 0 << "ICPL1;ICPL?";
    QTest::newRow("24 dB/oct") << QStringList{"Filter_ComboBox", "Filter_Combox_Tab"} << 3 << false << 0
                               << "OFSL3;OFSL?";
    QTest::newRow("3000s") << QStringList{"TimeConstant_ComboBox", "TimeConstant_ComboBox_Tab"} << 17 << false << 0
                           << "OFLT17;OFLT?";
    QTest::newRow("sync on") << QStringList{"Sync_ComboBox", "Sync_Combox_Tab"} << 1 << false << 0 << "SYNC1;SYNC?";
    // All four sensitivity lists send the same SENS23.
    QTest::newRow("sensitivity 23, all four lists")
        << QStringList{"Sensitivity_ComboBox", "Sensitivity_Combox_Tab", "Sensitivity_A_ComboBox",
                       "Sensitivity_A_Combox_Tab"}
        << 23 << false << 0 << "SENS23;SENS?";
    QTest::newRow("low reserve") << QStringList{"Reserve_ComboBox", "Reserve_ComboBox_Tab"} << 2 << false << 0
                                 << "RMOD2;RMOD?";
    QTest::newRow("both notches") << QStringList{"Notch_ComboBox", "Notch_ComboBox_Tab"} << 3 << false << 0
                                  << "ILIN3;ILIN?";
    QTest::newRow("Internal") << QStringList{"ReferenceSource_Combox", "ReferenceSource_Combox_Tab"} << 1 << false << 0
                              << "FMOD1;FMOD?";
    QTest::newRow("Sine") << QStringList{"TriggerMode_Combox", "TriggerMode_Combox_Tab"} << 1 << false << 0
                          << "RSLP1;RSLP?";
    // With channel 1 shown, index 1 sends FPOP2,2 and queries FPOP?2.
    QTest::newRow("CH2 shown, Y") << QStringList{"Output_Source_Combox_SubWidget", "Output_Source_Combox_Tab"} << 1
                                  << false << 1 << "FPOP2,2;FPOP?2";
}

void tst_qk5230_controls::choices_send_their_setting()
{
    QFETCH(QStringList, copies);
    QFETCH(int, index);
    QFETCH(bool, differential);
    QFETCH(int, channel);
    QFETCH(QString, expected);

    // Set before choosing, because the input and output senders read these remembered values.
    window->prime_amplifier_parameters.input_differential = differential;
    window->channel_out_parameters.output_channel = qint16(channel);
    const QStringList before = configuration();
    // The switch's look is saved so the end of the case can prove a click does not repaint it
    // before the instrument answers.
    const QString ground_look = ui().Ground_Float_Swtich->styleSheet();
    for (const QString &name : copies) {
        // Cleared per copy so each copy is judged on its own emission.
        commands->clear();
        QWidget *copy = window->findChild<QWidget *>(name);
        QVERIFY2(copy, qPrintable(name));
        auto *list = qobject_cast<QComboBox *>(copy);
        QList<int> shown;
        // Only list copies are recorded, so shown[i] matches copies[i] only when every copy is a
        // list, as it is in every multi-copy row.
        for (const QString &other : copies) {
            if (auto *box = window->findChild<QComboBox *>(other))
                shown << box->currentIndex();
        }
        if (list)
            choose(list, index);
        else
            static_cast<QAbstractButton *>(copy)->click();
        // Exactly one command, the same for every copy.
        QCOMPARE(sent_commands(*commands), QStringList{expected});
        // The other copies keep what they showed.
        for (int i = 0; i < shown.size(); ++i) {
            if (copies[i] != name)
                QCOMPARE(window->findChild<QComboBox *>(copies[i])->currentIndex(), shown[i]);
        }
    }
    // The stored parameters and the switch picture stay unchanged until the instrument's answer is
    // applied.
    QCOMPARE(configuration(), before);
    QCOMPARE(ui().Ground_Float_Swtich->styleSheet(), ground_look);
}

void tst_qk5230_controls::a_cleared_list_sends_nothing()
{
    for (QComboBox *list : {ui().Coupling_ComboBox, ui().TimeConstant_ComboBox_Tab, ui().InputMode_ComboBox,
                            ui().Current_Gain_ComboBox, ui().Output_Source_Combox_Tab, ui().Sensitivity_A_ComboBox}) {
        {
            // The silent move to index 1 gives the change to -1 below a real index change to emit,
            // without itself sending anything.
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(1);
        }
        // A cleared selection emits an index of -1, which must not send anything.
        list->setCurrentIndex(-1);
    }
    QVERIFY(commands->isEmpty());
}

// The senders of each panel by type; a type outside their table sends nothing.
void tst_qk5230_controls::senders_by_type()
{
    // Prime type 3 is OFSL and 8 is ILIN; frequency types 1 and 2 are RSLP and FMOD; sine-out type
    // 2 is SLVL.
    window->send_prime_amplifier_command("1", 3);
    window->send_prime_amplifier_command("0", 8);
    window->send_frequency_command("1", 1);
    window->send_frequency_command("1", 2);
    window->send_sineout_command("0.500000", 2);
    // The second argument is written as the channel digit and the third picks the item: (2, 0)
    // gives FPOP2,3 and (1, 1) gives OEXP1,1.00,2.
    window->send_channel_out_command("3", 2, 0);
    window->send_channel_out_command("1.00,2", 1, 1);
    window->send_demodulator_command("3", 0);
    QCOMPARE(sent_commands(*commands),
             QStringList({"OFSL1;OFSL?", "ILIN0;ILIN?", "RSLP1;RSLP?", "FMOD1;FMOD?", "SLVL0.500000;SLVL?",
                          "FPOP2,3;FPOP?2", "OEXP1,1.00,2;OEXP?1", "HARM3;HARM?"}));
    commands->clear();
    // Types 9 and -1 fall outside the prime table, frequency type 4 and sine-out type 0 are
    // unknown, channel-out item 2 and channel 3 are refused, and so is demodulator type 1.
    window->send_prime_amplifier_command("1", 9);
    window->send_prime_amplifier_command("1", -1);
    window->send_frequency_command("1", 4);
    window->send_sineout_command("1", 0);
    window->send_channel_out_command("1", 1, 2);
    window->send_channel_out_command("1", 3, 0);
    window->send_demodulator_command("1", 1);
    // A value that would end the command line is refused.
    window->send_prime_amplifier_command("1;RST", 0);
    QVERIFY(commands->isEmpty());
}

void tst_qk5230_controls::typed_entries_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");  // empty: refused

    // Typed 2 with kHz shown is 2 × 1000, sent with three decimals as FREQ2000.000.
    QTest::newRow("2 at kHz") << "Internal_Frequency_Value_Edit" << "2" << "FREQ2000.000;FREQ?";
    // Typed 5 with mVrms is 5 × 0.001, sent with six decimals as 0.005000.
    QTest::newRow("5 at mVrms, tab") << "FixSineout_Value_Tab" << "5" << "SLVL0.005000;SLVL?";
    // The phase is rounded to two decimals: 12.345 goes out as 12.35.
    QTest::newRow("phase, two decimals") << "Phase_Value" << "12.345" << "PHAS12.35;PHAS?";
    // The offset is taken from the pop-up's field (5.00), not from the stored value.
    QTest::newRow("expand with the pop-up's offset") << "Expand_Value_Tab" << "10" << "OEXP1,5.00,10;OEXP?1";
    QTest::newRow("offset with the pop-up's expand") << "Offset_Value_Tab" << "-2.5" << "OEXP1,-2.50,3;OEXP?1";
    QTest::newRow("harmonic 0") << "Harmonic_Value" << "0" << "HARM0;HARM?";
    // Letters, an empty text, a comma decimal, nan and a value that overflows to infinity are all
    // refused for both fields.
    for (const char *text : {"abc", "", "1,5", "nan", "1e999"}) {
        QTest::newRow(qPrintable(QString("frequency \"%1\"").arg(text))) << "Internal_Frequency_Value_Tab" << text << "";
        QTest::newRow(qPrintable(QString("expand \"%1\"").arg(text))) << "Expand_Value_SubWidget" << text << "";
    }
    // The harmonic takes whole numbers only.
    QTest::newRow("harmonic 2.5") << "Harmonic_Value_Tab" << "2.5" << "";
}

void tst_qk5230_controls::typed_entries()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    window->sineout_parameters.sine_amplitude_unit = 0.001f;
    // Shows 1.000 with a kHz unit, which the frequency rows scale by and restore on refusal.
    window->show_frequency_with_unit(1.0, 1000.0);
    window->show_output_channel();
    // The pop-up fields differ from the stored offset 0.00 and expand 1, so sent rows prove the
    // other value comes from the field, and refused rows prove the stored values come back.
    ui().Offset_Value_SubWidget->setText("5.00");
    ui().Expand_Value_SubWidget->setText("3");
    const QStringList before = configuration();

    auto *edit = window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    type_and_finish(edit, typed);
    QCOMPARE(sent_commands(*commands), expected.isEmpty() ? QStringList() : QStringList{expected});
    // Even a sent value is not stored; the window waits for the answer.
    QCOMPARE(configuration(), before);
    if (expected.isEmpty()) {
        // Both fields show the stored value again.
        if (field.startsWith("Internal_Frequency")) {
            // A refused frequency restores the stored value in both copies, not only the one typed
            // into.
            QCOMPARE(ui().Internal_Frequency_Value_Edit->text(), QString("1.000"));
            QCOMPARE(ui().Internal_Frequency_Value_Tab->text(), QString("1.000"));
        } else if (field.startsWith("Expand")) {
            QCOMPARE(ui().Expand_Value_SubWidget->text(), QString("1"));
            QCOMPARE(ui().Expand_Value_Tab->text(), QString("1"));
            // A refused expand also rewrites the offset field from 5.00 back to the stored 0.00.
            QCOMPARE(ui().Offset_Value_SubWidget->text(), QString("0.00"));
        } else {
            QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("1"));
        }
    }
}

void tst_qk5230_controls::return_then_leaving_sends_once()
{
    // The internal reference makes the frequency edit the active field.
    window->apply_reference_source(1);
    type_with_focus(window.get(), ui().Internal_Frequency_Value_Edit, "2");
    // Return sends and moves focus away; the loss of focus must not send the same value again.
    QTest::keyClick(ui().Internal_Frequency_Value_Edit, Qt::Key_Return);
    QTRY_VERIFY(!ui().Internal_Frequency_Value_Edit->hasFocus());
    QCOMPARE(sent_commands(*commands), QStringList{"FREQ2000.000;FREQ?"});
}

void tst_qk5230_controls::unit_menus()
{
    // Menu items carry a leading space that the unit button does not show.
    choose_menu_item(ui().Internal_Frequency_Unit_Edit, " Hz");
    // The shown 1.000 times the new unit of 1 Hz is re-sent at once.
    QCOMPARE(sent_commands(*commands), QStringList{"FREQ1.000;FREQ?"});
    // The unit is stored at once, unlike the choices, which wait for an answer.
    QCOMPARE(window->frequency_parameters.frequency_unit, 1.0);
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("Hz"));
    QCOMPARE(ui().Internal_Frequency_Unit_Tab->text(), QString("Hz"));

    commands->clear();
    choose_menu_item(ui().FixFSineout_Unit_Tab, " uVrms");
    // The shown amplitude times the new uVrms unit goes out with six decimals.
    QCOMPARE(sent_commands(*commands), QStringList{"SLVL0.000001;SLVL?"});
    // A choice on the tab's menu also updates the other unit button.
    QCOMPARE(ui().FixSineout_Unit_Edit->text(), QString("uVrms"));
    // The menus are sized to their buttons: 45, 35 and 50 pixels.
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->menu()->width(), 45);
    QCOMPARE(ui().Internal_Frequency_Unit_Tab->menu()->width(), 35);
    QCOMPARE(ui().FixSineout_Unit_Edit->menu()->width(), 50);

    // A menu the window did not make is not served.
    commands->clear();
    QMenu foreign;
    QAction *hertz = foreign.addAction(" mHz");
    // Both handlers are wired to a menu the window did not build; neither may act on its action.
    connect(&foreign, &QMenu::triggered, window.get(), &Lockin_amplifier_qk5230::frequencyunit_menu_display);
    connect(&foreign, &QMenu::triggered, window.get(), &Lockin_amplifier_qk5230::sineoutunit_menu_display);
    hertz->trigger();
    QVERIFY(commands->isEmpty());
    QCOMPARE(window->frequency_parameters.frequency_unit, 1.0);
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("Hz"));
}

void tst_qk5230_controls::appliers_are_silent_and_range_checked()
{
    const QStringList before = configuration();
    // Each value is one past its range, or a negative or unknown channel or source; every call
    // must leave the stored parameters as they were.
    window->apply_time_constant(18);
    window->apply_filter_slope(4);
    window->apply_reserve(3);
    window->apply_notch(4);
    window->apply_trigger_mode(2);
    window->apply_reference_source(2);
    window->apply_output_source(-1, 0);
    window->apply_output_source(4, 0);
    window->apply_output_source(1, 2);
    window->apply_output_offset_expand(150, 0, 0);
    window->apply_output_offset_expand(-100.5f, 300, 0);
    window->apply_phase(360.5f);
    window->apply_reported_frequency(-5000);
    window->apply_reported_sine_amplitude(-1);
    QCOMPARE(configuration(), before);

    // In range, it returns true and sets both time-constant lists.
    QVERIFY(window->apply_time_constant(17));
    QCOMPARE(ui().TimeConstant_ComboBox->currentText(), QString("3000s"));
    QCOMPARE(ui().TimeConstant_ComboBox_Tab->currentText(), QString("3000s"));

    // Shown phases are clamped to ±180 and always signed; the clamped value is returned.
    QCOMPARE(window->show_phase(200, ui().Phase_Value, ui().Phase_Value_Tab), 180.0f);
    QCOMPARE(ui().Phase_Value->text(), QString("+180.00"));
    window->show_phase(-200, ui().Phase_Value, ui().Phase_Value_Tab);
    QCOMPARE(ui().Phase_Value_Tab->text(), QString("-180.00"));
    window->show_phase(0, ui().Phase_Value, ui().Phase_Value_Tab);
    QCOMPARE(ui().Phase_Value->text(), QString("+0.00"));

    // Offset and expand are kept each on its own.
    window->apply_output_offset_expand(150, 256, 0);
    QCOMPARE(window->channel_out_parameters.output_offset[0], 0.0f);
    QCOMPARE(window->channel_out_parameters.output_expand[0], 256);
    QCOMPARE(ui().Offset_Value_SubWidget->text(), QString("0.00"));
    QCOMPARE(ui().Expand_Value_Tab->text(), QString("256"));
    QCOMPARE(ui().Expand_Value_SubWidget->text(), QString("256"));
    struct expand_case { qint32 expand; const char *shown; };
    // A shown expand of 0 becomes 1 and 300 is clamped to 256; the return value matches the text
    // shown.
    for (const expand_case &c : {expand_case{0, "1"}, expand_case{256, "256"}, expand_case{300, "256"}}) {
        QCOMPARE(window->show_output_expand(c.expand, ui().Expand_Value_SubWidget, ui().Expand_Value_Tab),
                 QString(c.shown).toInt());
        QCOMPARE(ui().Expand_Value_Tab->text(), QString(c.shown));
    }
    window->show_output_offset(150, ui().Offset_Value_SubWidget, ui().Offset_Value_Tab);
    // A shown offset of 150 is clamped to 100.00.
    QCOMPARE(ui().Offset_Value_Tab->text(), QString("100.00"));
    window->apply_harmonic(0);
    // A harmonic of 0 is stored as 0 but both fields show 1.
    QCOMPARE(window->demodulator_parameters.harmonic, quint16(0));
    QCOMPARE(ui().Harmonic_Value->text(), QString("1"));
    QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("1"));

    window->apply_coupling(true);
    window->apply_sync(true);
    // Grounding false selects index 0 and gives the switch its OFF picture, without any command.
    window->apply_grounding(false);
    QCOMPARE(ui().Coupling_Combox_Tab->currentIndex(), 1);
    QCOMPARE(ui().Sync_ComboBox->currentIndex(), 1);
    QCOMPARE(ui().Grounding_ComBox_Tab->currentIndex(), 0);
    QVERIFY(ui().Ground_Float_Swtich->styleSheet().contains("Switch_Ground_OFF.png"));
    QVERIFY(commands->isEmpty());
}

void tst_qk5230_controls::input_source_arrangement_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("switch_picture");

    QTest::newRow("A") << 0 << false << "Switch_Single.png";
    QTest::newRow("A-B") << 1 << false << "Switch_Diff.png";
    // Current sources check no switch picture.
    QTest::newRow("first gain") << 2 << true << "";
    QTest::newRow("second gain") << 3 << true << "";
}

void tst_qk5230_controls::input_source_arrangement()
{
    QFETCH(int, source);
    QFETCH(bool, current);
    QFETCH(QString, switch_picture);

    // Set to the opposite of what a voltage source implies, so voltage rows prove
    // show_input_source overwrites it and current rows prove it is kept.
    window->prime_amplifier_parameters.input_differential = source != 1;
    window->show_input_source(source);
    // Voltage widgets are hidden exactly when the source is a current.
    for (QWidget *voltage : {static_cast<QWidget *>(ui().Intput_B), static_cast<QWidget *>(ui().Diff_Swtich),
                             static_cast<QWidget *>(ui().Sensitivity_ComboBox),
                             static_cast<QWidget *>(ui().Ground_Float_Swtich), static_cast<QWidget *>(ui().LockIn_Line_5)})
        QCOMPARE(voltage->isHidden(), current);
    // Current widgets are shown only for a current source.
    for (QWidget *current_widget : {static_cast<QWidget *>(ui().Current_widget),
                                    static_cast<QWidget *>(ui().Sensitivity_A_Combox_Tab),
                                    static_cast<QWidget *>(ui().Current_To_Coupling_Line)})
        QCOMPARE(current_widget->isHidden(), !current);
    if (!current) {
        QCOMPARE(window->prime_amplifier_parameters.input_differential, source == 1);
        QVERIFY(ui().Diff_Swtich->styleSheet().contains(switch_picture));
    } else {
        // A current input leaves the remembered A or A-B as it was.
        QCOMPARE(window->prime_amplifier_parameters.input_differential, true);
    }
    QVERIFY(commands->isEmpty());
}

void tst_qk5230_controls::reference_source_arrangement()
{
    // The internal reference shows the oscillator widgets and hides the trigger and PLL ones.
    window->show_reference_source(1);
    QVERIFY(!ui().Local_Oscillatorlabel->isHidden() && !ui().Internal_Frequency_Value_Edit->isHidden());
    QVERIFY(ui().TriggerMode_Combox->isHidden() && ui().PLL_State_label->isHidden());
    QVERIFY(icon_shows(ui().Frequency_Button->icon(), QIcon::Normal, QIcon::Off, ":/LockIn/Icon/LockIn/Oscillator.png"));

    window->show_reference_source(0);
    // The external arrangement moves the PLL label to (445, 252).
    QCOMPARE(ui().PLL_Label->pos(), QPoint(445, 252));
    QVERIFY(icon_shows(ui().Frequency_Button->icon(), QIcon::Normal, QIcon::Off, ":/LockIn/Icon/LockIn/Extern.png"));
    QVERIFY(ui().Internal_Frequency_Value_Edit->isHidden() && ui().Internal_Frequency_widget_Tab->isHidden());
    QVERIFY(!ui().TriggerMode_Combox->isHidden() && !ui().External_Frequency_widget_Tab->isHidden());
    QVERIFY(!ui().Frequency_State_label->isHidden());

    // Source 2 belongs to no arrangement and leaves every panel as it was.
    const QStringList shown = panel_state(window.get());
    window->show_reference_source(2);
    QCOMPARE(panel_state(window.get()), shown);
}

void tst_qk5230_controls::frequency_button_acts_only_with_the_internal_reference()
{
    window->show();
    // The window must be active for the focus checks below to mean anything.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    ui().Phase_Value->setFocus();
    QTRY_VERIFY(ui().Phase_Value->hasFocus());
    window->frequency_parameters.reference_source = 0;
    // With the external reference stored, the click leaves focus where it was.
    ui().Frequency_Button->click();
    QVERIFY(ui().Phase_Value->hasFocus());

    window->apply_reference_source(1);
    ui().Internal_Frequency_Value_Edit->setText("1.000");
    ui().Frequency_Button->click();
    // With the internal reference, the click focuses the frequency edit and selects all of its
    // text.
    QTRY_VERIFY(ui().Internal_Frequency_Value_Edit->hasFocus());
    QCOMPARE(ui().Internal_Frequency_Value_Edit->selectedText(), QString("1.000"));
}

void tst_qk5230_controls::output_channel_choice_shows_its_stored_values()
{
    // Channel 1 holds source 2, offset 12.5 and expand 4.
    window->channel_out_parameters.output_source = {2, 1};
    window->channel_out_parameters.output_offset = {0.0f, 12.5f};
    window->channel_out_parameters.output_expand = {1, 4};
    // Choosing in the tab list stores the channel, mirrors it in the pop-up list and shows channel
    // 1's stored values without sending anything.
    choose(ui().Output_Channel_Combox_Tab, 1);
    QCOMPARE(window->channel_out_parameters.output_channel, qint16(1));
    QCOMPARE(ui().Output_Channel_Combox_SubWidget->currentIndex(), 1);
    for (QComboBox *source : {ui().Output_Source_Combox_SubWidget, ui().Output_Source_Combox_Tab})
        QCOMPARE(source->currentText(), QString("Y"));
    for (QLineEdit *offset : {ui().Offset_Value_SubWidget, ui().Offset_Value_Tab})
        QCOMPARE(offset->text(), QString("12.50"));
    for (QLineEdit *expand : {ui().Expand_Value_SubWidget, ui().Expand_Value_Tab})
        QCOMPARE(expand->text(), QString("4"));
    QVERIFY(commands->isEmpty());

    // An answer for the channel not shown is stored for it alone.
    window->apply_output_source(3, 0);
    QCOMPARE(window->channel_out_parameters.output_source[0], 3);
    QCOMPARE(ui().Output_Source_Combox_Tab->currentText(), QString("Y"));
}

void tst_qk5230_controls::channel_popup_closes_on_a_press_outside_it()
{
    bool outside = false;
    // The flag replaces the real pointer test, so the result does not depend on where the actual
    // cursor is.
    window->popups.set_cursor_outside_test([&outside](QWidget *) { return outside; });
    ui().Channel_Button->click();
    QWidget *popup = ui().CH_Out_SubWidget;
    QVERIFY(!popup->isHidden());

    // A press inside the open pop-up leaves it open.
    send_mouse(popup, QEvent::MouseButtonPress, QPoint(5, 5));
    QVERIFY(!popup->isHidden());
    outside = true;
    // Once presses count as outside, a press elsewhere in the window hides the pop-up.
    send_mouse(ui().Process_widget, QEvent::MouseButtonPress, QPoint(300, 5));
    QVERIFY(popup->isHidden());
}

QTEST_MAIN(tst_qk5230_controls)
#include "tst_qk5230_controls.moc"
