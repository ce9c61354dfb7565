// The 60M window's typed values and unit menus: what a finished entry sends in its field's unit
// and format, on the output channel or demodulator the panels show; that Return and leaving a
// field each send once; that the entry sets only its own mark and stores nothing; that text
// which is no number of the field's kind is refused, with the field showing the panel's value
// again; that a unit choice relabels both buttons and sends the stored number in the new unit;
// and the menus' items, widths and borders.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "communication_process_thread.h"
#include "form_checks.h"
#include "lock_in_setup_source.h"
#include "panel_style_texts.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using window_setup = std::function<void(Lockin_Amplifier_60M &)>;

} // namespace

// Registers the std::function alias as a metatype so that QTest::addColumn and QFETCH can carry a
// per-row window preparation through the data tables.
Q_DECLARE_METATYPE(window_setup)

class tst_lockin_60m_value_entry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void finished_entry_sends_its_value_data();
    void finished_entry_sends_its_value();
    void refused_entries_data();
    void refused_entries();
    void return_sends_once_and_drops_the_focus();
    void leaving_an_edited_field_sends_once();
    void unit_choice_sends_the_stored_number_data();
    void unit_choice_sends_the_stored_number();
    void a_unit_choice_holds_for_later_entries();
    void other_senders_do_nothing();
    void unit_menus_data();
    void unit_menus();
    void unit_menus_stand_in_button_order();

private:
    // Returns the generated form by reference, so tests reach widgets directly by member name
    // rather than by object-name lookup.
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    // Looks up a line edit by object name among the window's children; the data tables name fields
    // as strings, so a row can target either the diagram copy or the tool-page copy of a value.
    QLineEdit *edit(const QString &name) const { return required_child<QLineEdit>(window.get(), name); }
    // Turns the signal spy's recorded Send_Instrument_Command emissions into plain command
    // strings, in emission order, so a whole sequence can be compared with one QCOMPARE.
    QStringList sent() const { return sent_commands(*commands); }
    // Fires a unit menu item through the menu itself, as a real choice would; see the definition
    // for the fallback when the text is not an item.
    void trigger_item(const QString &button, const QString &text);
    // Each "widget=text" pair shows that text.
    void check_shown(const QStringList &pairs) const;
    // The entry marks that are set, by name.
    QStringList set_marks() const;
    // The six configuration lines: what the settings records hold.
    QString records() const;

    // Rebuilt in init and destroyed in cleanup, so no value, unit or pending mark carries over
    // from one test function or data row to the next.
    std::unique_ptr<Lockin_Amplifier_60M> window;
    // Watches the window's command signal; cleared after each row's setup so that only the
    // commands caused by the action under test are compared.
    std::unique_ptr<QSignalSpy> commands;
};

// Runs once, before any window is built, to prepare what every window test needs.
void tst_lockin_60m_value_entry::initTestCase()
{
    init_window_test_resources();
}

// Runs before each test function and each data row, giving every row a freshly constructed window
// with default values and units.
void tst_lockin_60m_value_entry::init()
{
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    // Connected after construction, so commands the constructor may emit are never recorded.
    commands = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
}

// Resets the spy first, while the window it watches still exists, and only then destroys the
// window.
void tst_lockin_60m_value_entry::cleanup()
{
    commands.reset();
    window.reset();
}

// Gathers the names of every pending flag that is set, in a fixed order, so a test can demand that
// exactly one named mark, or none, is set.
QStringList tst_lockin_60m_value_entry::set_marks() const
{
    QStringList marks;
    // Records a single flag under its bare name, for example "phase".
    const auto note = [&marks](const char *name, bool set) {
        if (set)
            marks << QLatin1String(name);
    };
    // Records each set element of a per-channel flag array as name[index], for example auxout[2]
    // for output 2; any container with size() and operator[] works.
    const auto note_each = [&marks](const char *name, const auto &flags) {
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i])
                marks << QString("%1[%2]").arg(QLatin1String(name)).arg(i);
        }
    };
    // Walks the window's four parameter groups in turn: reference, sine output, channel outputs
    // and demodulators.
    const auto &ref = window->reference_parameters;
    note("phase", ref.phase_pending);
    note("internal_frequency", ref.internal_frequency_pending);
    note("start_frequency", ref.start_frequency_pending);
    note("stop_frequency", ref.stop_frequency_pending);
    note("step_frequency", ref.step_frequency_pending);
    note("step_percent", ref.step_percent_pending);
    note("step_time", ref.step_time_pending);
    const auto &sine = window->sineout_parameters;
    note("fix_sineout", sine.fix_sineout_pending);
    note("start_sineout", sine.start_sineout_pending);
    note("stop_sineout", sine.stop_sineout_pending);
    note("step_sineout", sine.step_sineout_pending);
    note("sineout_step_percent", sine.sineout_step_percent_pending);
    note("sineout_step_time", sine.sineout_step_time_pending);
    note("sineout_add_mode", sine.sineout_add_mode_pending);
    const auto &out = window->channel_out_parameters;
    note_each("auxout", out.auxout_pending);
    note_each("offset", out.offset_pending);
    note_each("expand", out.expand_pending);
    const auto &dem = window->demodulator_parameters;
    note_each("harmonic", dem.harmonic_pending);
    note_each("arbitrary_frequency", dem.arbitrary_frequency_pending);
    note_each("equation_a", dem.equation_a_pending);
    note_each("equation_f1", dem.equation_f1_pending);
    note_each("equation_b", dem.equation_b_pending);
    note_each("equation_f2", dem.equation_f2_pending);
    return marks;
}

QString tst_lockin_60m_value_entry::records() const
{
    // Produces the text the setup mode would write from the window's stored values; comparing it
    // before and after an entry shows whether the entry changed any stored number.
    return configuration_lines(Communication_Process_Thread::mode_qk6151_setup, window.get()).join('\n');
}

void tst_lockin_60m_value_entry::finished_entry_sends_its_value_data()
{
    // Each row gives a preparation for the window, the field to type into, the typed text, the one
    // command expected, and the one mark expected to be set.
    QTest::addColumn<window_setup>("setup");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("mark");

    using w = Lockin_Amplifier_60M;
    // The empty preparation leaves the window at its defaults, so the field's default unit decides
    // the conversion.
    const window_setup none = [](w &) {};
    // Selects output channel 2, so the per-channel commands must carry 2 as their channel
    // argument.
    const window_setup output_2 = [](w &win) { win.ui->Output_Channel_Combox_Tab->setCurrentIndex(2); };
    // Demodulator 1 with A 1, F1 1 kHz, B 1 and F2 2 kHz.
    const window_setup demodulator_1 = [](w &win) {
        // Selecting demodulator 1 first makes the equation setters below target demodulator 1, and
        // the rows expect commands with channel 1.
        win.ui->Demodulator_Channel_Combox_Tab->setCurrentIndex(1);
        win.apply_equation_a(1, 1);
        win.apply_equation_f1(1000.0, 1);
        win.apply_equation_b(1, 1);
        win.apply_equation_f2(2000.0, 1);
    };

    // The frequencies start in kHz, the amplitudes in Vrms, the AUX voltages in V.
    QTest::newRow("internal frequency in kHz") << none << "Internal_Frequency_Value_Edit" << "1.5"
                                               << "FREQ1500.0000000;FREQ?" << "internal_frequency";
    // After the stored frequency is set to 0.000002, the typed 3 is read in uHz: the expected
    // command sends 0.0000030 Hz, with seven decimals as for every frequency.
    QTest::newRow("internal frequency in uHz")
        << window_setup([](w &win) { win.apply_internal_frequency(0.000002); }) << "Internal_Frequency_Value_Tab"
        << "3" << "FREQ0.0000030;FREQ?" << "internal_frequency";
    // Phase goes out with three decimals, so -12.3456 rounds to -12.346.
    QTest::newRow("phase, three decimals") << none << "Phase_Value_Tab" << "-12.3456" << "PHAS-12.346;PHAS?"
                                           << "phase";
    // A stored 2e6 leaves the start field in MHz, so the typed 1.25 becomes 1,250,000 Hz.
    QTest::newRow("sweep start in MHz") << window_setup([](w &win) { win.apply_start_frequency(2e6); })
                                        << "StartFrequency_Value_SubWidget" << "1.25" << "SLLM1250000.0000000;SLLM?"
                                        << "start_frequency";
    QTest::newRow("sweep stop") << none << "StopFrequency_Value_Tab" << "20" << "SULM20000.0000000;SULM?"
                                << "stop_frequency";
    // With a stored step of 5, the typed 0.5 goes out as 0.5 Hz, meaning the field is in Hz.
    QTest::newRow("sweep step in Hz") << window_setup([](w &win) { win.apply_step_frequency(5.0); })
                                      << "StepFrequency_Value_Tab" << "0.5" << "SSLL0.5000000;SSLL?"
                                      << "step_frequency";
    QTest::newRow("step percent") << none << "StepPercent_Value_SubWidget" << "1.5" << "SSLG1.500;SSLG?"
                                  << "step_percent";
    QTest::newRow("step time") << none << "StepTime_Value_Tab" << "250" << "STLM250;STLM?" << "step_time";
    // The step time goes out as an integer, so a typed "1.000" is accepted and sent as 1.
    QTest::newRow("step time written with decimals") << none << "StepTime_Value_SubWidget" << "1.000"
                                                     << "STLM1;STLM?" << "step_time";
    // With a stored 0.5 the amplitude field is in mVrms, so the typed 250 becomes 0.250000 Vrms;
    // amplitudes carry six decimals.
    QTest::newRow("fixed amplitude in mVrms")
        << window_setup([](w &win) { win.apply_fix_sineout(0.5f); }) << "FixSineout_Value_Edit" << "250"
        << "SLVL0.250000;SLVL?" << "fix_sineout";
    QTest::newRow("sweep start amplitude in Vrms") << none << "StartSineout_Value_SubWidget" << "0.5"
                                                   << "SVLL0.500000;SVLL?" << "start_sineout";
    // With a stored 0.0005 the stop amplitude is in uVrms, so the typed 20 becomes 0.000020 Vrms.
    QTest::newRow("sweep stop amplitude in uVrms")
        << window_setup([](w &win) { win.apply_stop_sineout(0.0005f); }) << "StopSineout_Value_Tab" << "20"
        << "SVUL0.000020;SVUL?" << "stop_sineout";
    QTest::newRow("sweep step amplitude") << none << "StepSineout_Value_Tab" << "0.1" << "SVSL0.100000;SVSL?"
                                          << "step_sineout";
    QTest::newRow("sine step percent") << none << "StepPercentV_Value_Tab" << "2.5" << "SVSG2.500;SVSG?"
                                       << "sineout_step_percent";
    QTest::newRow("sine step time") << none << "StepTimeSineout_Value_SubWidget" << "7" << "SVTM7;SVTM?"
                                    << "sineout_step_time";
    // AUX voltages go out in V with three decimals and the output index first, followed by the
    // query for that index.
    QTest::newRow("AUX in V") << none << "AUXOUT_Value_SubWidget" << "-2.5" << "CAUX0,-2.500;CAUX?0" << "auxout[0]";
    // A stored 0.02 on output 2 leaves the AUX field in mV, so the typed 250 becomes 0.250 V on
    // channel 2.
    QTest::newRow("AUX in mV on output 2")
        << window_setup([](w &win) {
               win.ui->Output_Channel_Combox_Tab->setCurrentIndex(2);
               win.apply_auxout(0.02f, 2);
           })
        << "AUXOUT_Value_Tab" << "250" << "CAUX2,0.250;CAUX?2" << "auxout[2]";
    // Offset carries two decimals, so 12.345 goes out as 12.35, on output 2.
    QTest::newRow("offset on output 2") << output_2 << "Offset_Value_SubWidget" << "12.345" << "COFP2,12.35;COFP?2"
                                        << "offset[2]";
    // Expand goes out as an integer for the shown output channel.
    QTest::newRow("expand on output 2") << output_2 << "Expand_Value_Tab" << "10" << "CEXP2,10;CEXP?2"
                                        << "expand[2]";
    // As with the step time, an integral harmonic written with decimals is accepted and sent as 1,
    // for demodulator 0.
    QTest::newRow("harmonic written with decimals") << none << "Harmonic_Value_SubWidget" << "1.000"
                                                    << "HARM0,1;HARM?0" << "harmonic[0]";
    QTest::newRow("harmonic of demodulator 1") << demodulator_1 << "Harmonic_Value_Tab" << "3" << "HARM1,3;HARM?1"
                                               << "harmonic[1]";
    QTest::newRow("arbitrary frequency in kHz") << none << "Arbitrary_Frequency_Value_Tab" << "2.5"
                                                << "DARB0,2500.0000000;DARB?0" << "arbitrary_frequency[0]";
    // Any one of A, F1, B and F2 sends the whole equation: A, F1 in Hz, B, F2 in Hz. Here B
    // becomes 3 while A stays 1, F1 stays 1000 Hz and F2 stays 2000 Hz from the preparation.
    QTest::newRow("equation B") << demodulator_1 << "Equation_B_Value_Tab" << "3"
                                << "DEQU1,1,1000.0000000,3,2000.0000000;DEQU?1" << "equation_b[1]";
    QTest::newRow("equation A") << demodulator_1 << "Equation_A_Value_SubWidget" << "4"
                                << "DEQU1,4,1000.0000000,1,2000.0000000;DEQU?1" << "equation_a[1]";
    QTest::newRow("equation F1 in kHz") << demodulator_1 << "Equation_F1_Value_Tab" << "1.5"
                                        << "DEQU1,1,1500.0000000,1,2000.0000000;DEQU?1" << "equation_f1[1]";
    QTest::newRow("equation F2 in kHz") << demodulator_1 << "Equation_F2_Value_SubWidget" << "0.25"
                                        << "DEQU1,1,1000.0000000,1,250.0000000;DEQU?1" << "equation_f2[1]";
}

// One command, only the entry's mark set, the field left as typed, and nothing stored: the
// records change only with the instrument's reports.
void tst_lockin_60m_value_entry::finished_entry_sends_its_value()
{
    // Reads the current row's columns; QFETCH needs the metatype registered above for the
    // preparation column.
    QFETCH(window_setup, setup);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, command);
    QFETCH(QString, mark);
    // Preparation runs before the spy is cleared, so setter calls that emit commands do not count
    // towards the row's result.
    setup(*window);
    commands->clear();
    // Snapshot of the stored configuration, taken after setup, against which the entry's effect is
    // judged.
    const QString stored = records();

    // Types the text and finishes the entry, which is the trigger for conversion, formatting and
    // sending.
    type_and_finish(edit(field), text);

    // Exactly one command: a second emission, or none at all, fails the row.
    QCOMPARE(sent(), QStringList{command});
    // Only the edited value's mark may be set; any mark left by setup would also show up here and
    // fail the row.
    QCOMPARE(set_marks(), QStringList{mark});
    // The field keeps the operator's text as typed, for example "1.000" stays even though 1 is
    // sent.
    QCOMPARE(edit(field)->text(), text);
    // Unchanged stored records show that the entry only sent a command and stored nothing.
    QCOMPARE(records(), stored);
}

void tst_lockin_60m_value_entry::refused_entries_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    // Each row pairs a field with text that must be refused; the field's text before typing is
    // what must come back.
    QTest::newRow("letters for a step time") << "StepTime_Value_SubWidget" << "abc";
    QTest::newRow("empty frequency") << "Internal_Frequency_Value_Edit" << "";
    QTest::newRow("nan frequency") << "StartFrequency_Value_Tab" << "nan";
    // Fields of integer kind refuse fractions instead of rounding them.
    QTest::newRow("fraction for a harmonic") << "Harmonic_Value_Tab" << "2.5";
    QTest::newRow("fraction for equation A") << "Equation_A_Value_SubWidget" << "0.5";
    // 3e9 is larger than 2147483647, the largest 32-bit signed integer, so it cannot be held as an
    // int.
    QTest::newRow("expand beyond a 32-bit integer") << "Expand_Value_SubWidget" << "3e9";
    QTest::newRow("infinite arbitrary frequency") << "Arbitrary_Frequency_Value_SubWidget" << "inf";
    // 1e39 is above the largest float, about 3.4e38, so an amplitude stored as float refuses it.
    QTest::newRow("amplitude beyond a float") << "FixSineout_Value_Tab" << "1e39";
    QTest::newRow("decimal comma in a phase") << "Phase_Value" << "1,5";
    // Text containing a semicolon must not reach the command string, where a semicolon separates
    // commands.
    QTest::newRow("command text in an offset") << "Offset_Value_Tab" << "1;*RST";
    QTest::newRow("AUX voltage with letters") << "AUXOUT_Value_Tab" << "1V";
    QTest::newRow("letters for F2") << "Equation_F2_Value_Tab" << "x";
    // One row per limit kind of the window's table, which its settings reader shares.
    QTest::newRow("negative frequency") << "Internal_Frequency_Value_Tab" << "-1";
    // The stop field starts in kHz, so 1000000 is 1,000,000 kHz, that is 1000 MHz, and lies
    // outside the frequency limit.
    QTest::newRow("frequency of 1000 MHz") << "StopFrequency_Value_SubWidget" << "1000000";
    QTest::newRow("negative amplitude") << "StartSineout_Value_Tab" << "-0.5";
    QTest::newRow("AUX beyond 10 V") << "AUXOUT_Value_SubWidget" << "50";
    QTest::newRow("step percent beyond 100") << "StepPercentV_Value_Tab" << "150";
    // A step time of -1 and of 0 are both refused, so the step time must be at least 1.
    QTest::newRow("step time -1") << "StepTime_Value_Tab" << "-1";
    QTest::newRow("step time 0") << "StepTimeSineout_Value_SubWidget" << "0";
    QTest::newRow("offset beyond 100") << "Offset_Value_SubWidget" << "-150";
    // Expand is refused both at 0 and at 300, so its allowed range lies strictly inside those
    // bounds.
    QTest::newRow("expand 0") << "Expand_Value_Tab" << "0";
    QTest::newRow("expand 300") << "Expand_Value_SubWidget" << "300";
    QTest::newRow("harmonic 0") << "Harmonic_Value_SubWidget" << "0";
    QTest::newRow("negative harmonic") << "Harmonic_Value_Tab" << "-5";
    // 70000 is more than 65535, the largest 16-bit unsigned value.
    QTest::newRow("equation A beyond 16 bits") << "Equation_A_Value_Tab" << "70000";
}

// Nothing is sent, no mark is set, and the field shows the panel's value again.
void tst_lockin_60m_value_entry::refused_entries()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    // Looked up once, so the same widget is checked after the refusal.
    QLineEdit *typed = edit(field);
    const QString shown = typed->text();
    // A field that was empty before typing would make the restore check below meaningless, so the
    // test insists on a shown value first.
    QVERIFY(!shown.isEmpty());

    // Finishing the refused text is the point at which the window must put the panel's value back.
    type_and_finish(typed, text);

    QCOMPARE(sent(), QStringList{});
    QCOMPARE(set_marks(), QStringList{});
    // The field shows the same text as before typing, so the refused text is discarded rather than
    // left on screen.
    QCOMPARE(typed->text(), shown);
}

// The internal reference shows its frequency field in the diagram.
void tst_lockin_60m_value_entry::return_sends_once_and_drops_the_focus()
{
    // Chooses the reference source that shows the diagram's frequency field, so it can take focus
    // and respond to keys.
    window->apply_reference_source(1);
    QLineEdit *field = ui().Internal_Frequency_Value_Edit;
    // Gives the field real keyboard focus and types into it, so Return and focus loss behave as
    // they do for the operator.
    type_with_focus(window.get(), field, "1.5");
    // A failed QVERIFY inside a helper returns only from the helper, so the test must stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(field, Qt::Key_Return);
    // Return drops the focus; the focus change may land after later events, so the check waits for
    // it.
    QTRY_VERIFY(!field->hasFocus());
    // Lets any events queued by the focus loss be handled, so a second send, if one happened, is
    // recorded before the comparison.
    QCoreApplication::processEvents();
    // A single command, even though both Return and the focus loss finish the entry.
    QCOMPARE(sent(), QStringList{"FREQ1500.0000000;FREQ?"});

    // A later click into the field and away again, with nothing typed, sends what it shows again.
    QTest::mouseClick(field, Qt::LeftButton);
    // Clicking puts the field back into focus without changing its text.
    QTRY_VERIFY(field->hasFocus());
    ui().Sample_Rate_Value->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCoreApplication::processEvents();
    // Leaving the field sends its shown value again, so the spy now holds two identical commands.
    QCOMPARE(sent(), (QStringList{"FREQ1500.0000000;FREQ?", "FREQ1500.0000000;FREQ?"}));
}

void tst_lockin_60m_value_entry::leaving_an_edited_field_sends_once()
{
    // Phase shows no unit, so the typed -3 goes out directly with three decimals.
    QLineEdit *field = ui().Phase_Value;
    type_with_focus(window.get(), field, "-3");
    if (QTest::currentTestFailed())
        return;
    // Moving focus to another field is the only thing that finishes this entry; no Return is
    // pressed.
    ui().Sample_Rate_Value->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(sent(), QStringList{"PHAS-3.000;PHAS?"});

    // Into the field and out again without typing: the phase it shows goes out again.
    commands->clear();
    // Focus in and out with no typing still finishes the entry once.
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    ui().Sample_Rate_Value->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    // The spy was cleared above, so this one command comes from the second focus loss alone.
    QCOMPARE(sent(), QStringList{"PHAS-3.000;PHAS?"});
}

// Triggers the item `text` of the button's menu as the operator's choice does, or, for a text the
// menu does not hold, an action of that text through the menu.
void tst_lockin_60m_value_entry::trigger_item(const QString &button, const QString &text)
{
    // Each unit button carries its menu; the check below stops the helper if a button has none.
    QMenu *menu = required_child<QPushButton>(window.get(), button)->menu();
    QVERIFY(menu);
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            // Triggering an owned action also raises the menu's triggered signal, which is the
            // path the window's unit slots receive.
            action->trigger();
            return;
        }
    }
    // Built on the stack: it lives until the helper returns, so the window's slot sees a valid
    // action during the synchronous emit.
    QAction foreign(text);
    // Emitting the menu's signal by hand hands the window an action with a text the menu does not
    // list, such as " GHz".
    emit menu->triggered(&foreign);
}

void tst_lockin_60m_value_entry::check_shown(const QStringList &pairs) const
{
    // Compares each widget=text pair against the window's child widgets, so one list can cover
    // both buttons and values.
    check_shown_texts(window.get(), pairs);
}

void tst_lockin_60m_value_entry::unit_choice_sends_the_stored_number_data()
{
    // Each row gives a preparation, the unit button, the menu item chosen, the one command
    // expected, the one mark expected, and the widget texts afterwards.
    QTest::addColumn<window_setup>("setup");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("shown");

    using w = Lockin_Amplifier_60M;
    // 2000 Hz is stored and shown as 2 kHz, so the unit choices below rescale the number 2.
    const window_setup two_kilohertz = [](w &win) { win.apply_internal_frequency(2000.0); };
    // 250 mVrms as the operator's unit choice leaves it.
    const window_setup millivolts = [](w &win) {
        win.sineout_parameters.fix_sineout = 250.0f;
        win.sineout_parameters.fix_sineout_unit = 0.001f;
    };
    // Builds a preparation that stores a number on output 0 with the mV unit factor 0.001, the
    // state a previous mV choice leaves.
    const auto aux_millivolts = [](float number) {
        return window_setup([number](w &win) {
            win.channel_out_parameters.auxout[0] = number;
            win.channel_out_parameters.auxout_unit[0] = 0.001f;
        });
    };
    const window_setup demodulator_1 = [](w &win) {
        win.ui->Demodulator_Channel_Combox_Tab->setCurrentIndex(1);
        win.apply_equation_f1(1000.0, 1);
        win.apply_equation_f2(2000.0, 1);
    };
    // Both copies of the internal frequency follow the choice: unit labels become MHz and values
    // show 2.0000, four decimals.
    const QStringList internal_mhz{"Internal_Frequency_Unit_Edit=MHz", "Internal_Frequency_Unit_Tab=MHz",
                                   "Internal_Frequency_Value_Edit=2.0000", "Internal_Frequency_Value_Tab=2.0000"};

    // The stored number 2 keeps its digits and takes the new unit: 2 MHz goes out as 2000000 Hz.
    QTest::newRow("internal 2 kHz to MHz") << two_kilohertz << "Internal_Frequency_Unit_Edit" << " MHz"
                                           << "FREQ2000000.0000000;FREQ?" << "internal_frequency" << internal_mhz;
    QTest::newRow("from the tool page") << two_kilohertz << "Internal_Frequency_Unit_Tab" << " MHz"
                                        << "FREQ2000000.0000000;FREQ?" << "internal_frequency" << internal_mhz;
    // Re-choosing the current unit still sends once, with the value unchanged.
    QTest::newRow("the same unit again") << two_kilohertz << "Internal_Frequency_Unit_Tab" << " kHz"
                                         << "FREQ2000.0000000;FREQ?" << "internal_frequency"
                                         << QStringList{"Internal_Frequency_Unit_Edit=kHz",
                                                        "Internal_Frequency_Unit_Tab=kHz"};
    // " GHz" is no unit the window knows: the unit stays kHz and 2000 Hz is sent all the same.
    QTest::newRow("an item of no unit still sends")
        << two_kilohertz << "Internal_Frequency_Unit_Edit" << " GHz" << "FREQ2000.0000000;FREQ?"
        << "internal_frequency"
        << QStringList{"Internal_Frequency_Unit_Edit=kHz", "Internal_Frequency_Unit_Tab=kHz"};
    // " mhz" does not match " MHz", so the unit stays kHz and the stored value is sent unchanged.
    QTest::newRow("units compare with case") << two_kilohertz << "Internal_Frequency_Unit_Edit" << " mhz"
                                             << "FREQ2000.0000000;FREQ?" << "internal_frequency"
                                             << QStringList{"Internal_Frequency_Unit_Tab=kHz"};
    // The default stored start number is 1, so choosing Hz sends 1 Hz; the diagram's internal
    // frequency unit stays kHz.
    QTest::newRow("sweep start to Hz") << window_setup([](w &) {}) << "StartFrequency_Unit_Tab" << " Hz"
                                       << "SLLM1.0000000;SLLM?" << "start_frequency"
                                       << QStringList{"StartFrequency_Unit_SubWidget=Hz", "StartFrequency_Unit_Tab=Hz",
                                                      "Internal_Frequency_Unit_Edit=kHz"};
    // 1 in uHz goes out as 0.0000010 Hz.
    QTest::newRow("sweep stop to uHz") << window_setup([](w &) {}) << "StopFrequency_Unit_SubWidget" << " uHz"
                                       << "SULM0.0000010;SULM?" << "stop_frequency"
                                       << QStringList{"StopFrequency_Unit_SubWidget=uHz", "StopFrequency_Unit_Tab=uHz"};
    // 1 in mHz goes out as 0.0010000 Hz.
    QTest::newRow("sweep step to mHz") << window_setup([](w &) {}) << "StepFrequency_Unit_Tab" << " mHz"
                                       << "SSLL0.0010000;SSLL?" << "step_frequency"
                                       << QStringList{"StepFrequency_Unit_SubWidget=mHz", "StepFrequency_Unit_Tab=mHz"};
    // 250 stored in mVrms keeps its digits under Vrms, so 250.000000 goes out; both fixed
    // amplitude buttons relabel.
    QTest::newRow("250 mVrms to Vrms, six decimals")
        << millivolts << "FixSineout_Unit_Edit" << " Vrms" << "SLVL250.000000;SLVL?" << "fix_sineout"
        << QStringList{"FixSineout_Unit_Edit=Vrms", "FixFSineout_Unit_Tab=Vrms"};
    // The default 1 in uVrms goes out as 0.000001, six decimals; the fixed amplitude unit stays
    // Vrms.
    QTest::newRow("sweep start to uVrms") << window_setup([](w &) {}) << "StartSineout_Unit_Tab" << " uVrms"
                                          << "SVLL0.000001;SVLL?" << "start_sineout"
                                          << QStringList{"StartFSineout_Unit_SubWidget=uVrms",
                                                         "StartSineout_Unit_Tab=uVrms", "FixSineout_Unit_Edit=Vrms"};
    QTest::newRow("sweep stop to mVrms") << window_setup([](w &) {}) << "StopSineout_Unit_SubWidget" << " mVrms"
                                         << "SVUL0.001000;SVUL?" << "stop_sineout"
                                         << QStringList{"StopSineout_Unit_SubWidget=mVrms",
                                                        "StopSineout_Unit_Tab=mVrms"};
    QTest::newRow("sweep step to mVrms") << window_setup([](w &) {}) << "StepSineout_Unit_Tab" << " mVrms"
                                         << "SVSL0.001000;SVSL?" << "step_sineout"
                                         << QStringList{"StepSineout_Unit_SubWidget=mVrms",
                                                        "StepSineout_Unit_Tab=mVrms"};
    // 20 taken as V exceeds 10 V, so 10.000 is sent and both AUX values show the limited 10.000.
    QTest::newRow("AUX 20 mV to V, held at 10 V")
        << aux_millivolts(20.0f) << "AUXOUT_Unit_SubWidget" << " V" << "CAUX0,10.000;CAUX?0" << "auxout[0]"
        << QStringList{"AUXOUT_Unit_SubWidget=V", "AUXOUT_Unit_Tab=V", "AUXOUT_Value_SubWidget=10.000",
                       "AUXOUT_Value_Tab=10.000"};
    // 1500 mV is 1.5 V; the window shows it in V as 1.500 even though mV was chosen.
    QTest::newRow("AUX 1500 mV again in mV shows V")
        << aux_millivolts(1500.0f) << "AUXOUT_Unit_Tab" << " mV" << "CAUX0,1.500;CAUX?0" << "auxout[0]"
        << QStringList{"AUXOUT_Unit_SubWidget=V", "AUXOUT_Unit_Tab=V", "AUXOUT_Value_SubWidget=1.500",
                       "AUXOUT_Value_Tab=1.500"};
    // Output 3 chosen on the other page's selector still drives the AUX command; the default 1
    // becomes 1 mV, sent as 0.001.
    QTest::newRow("AUX 1 V to mV on output 3")
        << window_setup([](w &win) { win.ui->Output_Channel_Combox_SubWidget->setCurrentIndex(3); })
        << "AUXOUT_Unit_Tab" << " mV" << "CAUX3,0.001;CAUX?3" << "auxout[3]"
        << QStringList{"AUXOUT_Unit_SubWidget=mV", "AUXOUT_Unit_Tab=mV", "AUXOUT_Value_Tab=1.000"};
    // " kV" is no unit, so the stored -20000 mV, -20 V, is limited to -10.000 and the unit shows
    // V.
    QTest::newRow("AUX item of no unit") << aux_millivolts(-20000.0f) << "AUXOUT_Unit_SubWidget" << " kV"
                                         << "CAUX0,-10.000;CAUX?0" << "auxout[0]"
                                         << QStringList{"AUXOUT_Unit_Tab=V", "AUXOUT_Value_Tab=-10.000"};
    QTest::newRow("arbitrary 1 kHz to MHz") << window_setup([](w &) {}) << "Arbitrary_Frequency_Unit_SubWidget"
                                            << " MHz" << "DARB0,1000000.0000000;DARB?0" << "arbitrary_frequency[0]"
                                            << QStringList{"Arbitrary_Frequency_Unit_SubWidget=MHz",
                                                           "Arbitrary_Frequency_Unit_Tab=MHz"};
    // A frequency unit choice on an equation sends the whole equation, here with F1 as 1 Hz while
    // F2 stays 2000 Hz and its unit kHz.
    QTest::newRow("F1 to Hz sends the whole equation")
        << demodulator_1 << "Equation_F1_Unit_Tab" << " Hz" << "DEQU1,1,1.0000000,1,2000.0000000;DEQU?1"
        << "equation_f1[1]" << QStringList{"Equation_F1_Unit_SubWidget=Hz", "Equation_F1_Unit_Tab=Hz",
                                           "Equation_F2_Unit_Tab=kHz"};
    QTest::newRow("F2 to MHz sends the whole equation")
        << demodulator_1 << "Equation_F2_Unit_SubWidget" << " MHz" << "DEQU1,1,1000.0000000,1,2000000.0000000;DEQU?1"
        << "equation_f2[1]" << QStringList{"Equation_F2_Unit_SubWidget=MHz", "Equation_F2_Unit_Tab=MHz"};
}

// One command, only the value's mark set, and both unit buttons relabelled.
void tst_lockin_60m_value_entry::unit_choice_sends_the_stored_number()
{
    QFETCH(window_setup, setup);
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(QString, command);
    QFETCH(QString, mark);
    QFETCH(QStringList, shown);
    // Setup writes stored fields or calls setters before the spy is cleared, so only the unit
    // choice's commands count.
    setup(*window);
    commands->clear();

    // Routed through the button's menu, or by a hand-emitted action for items the menu does not
    // list.
    trigger_item(button, item);

    QCOMPARE(sent(), QStringList{command});
    QCOMPARE(set_marks(), QStringList{mark});
    // Checks only the listed widgets; others in the window are not constrained by the row.
    check_shown(shown);
}

// The chosen unit is the one later entries and choices use; the AUX menu keeps the voltage it
// normalised.
void tst_lockin_60m_value_entry::a_unit_choice_holds_for_later_entries()
{
    // 2000 Hz shows as 2 kHz, so the choice below sends 2 MHz.
    window->apply_internal_frequency(2000.0);
    trigger_item("Internal_Frequency_Unit_Tab", " MHz");
    // The typed 3 is read in the MHz the choice left, giving 3000000 Hz.
    type_and_finish(ui().Internal_Frequency_Value_Tab, "3");

    // 20 stored with the mV factor on output 0, as a prior mV choice would leave it.
    window->channel_out_parameters.auxout[0] = 20.0f;
    window->channel_out_parameters.auxout_unit[0] = 0.001f;
    // Choosing V turns 20 into 20 V, limited to 10, and 10 becomes the stored number.
    trigger_item("AUXOUT_Unit_SubWidget", " V");
    // Choosing mV then rescales that stored 10 to 10 mV, sent as 0.010, while the value text stays
    // 10.000.
    trigger_item("AUXOUT_Unit_SubWidget", " mV");

    // Four commands in call order: two frequency sends, then the limited and the rescaled AUX
    // voltage.
    QCOMPARE(sent(), (QStringList{"FREQ2000000.0000000;FREQ?", "FREQ3000000.0000000;FREQ?", "CAUX0,10.000;CAUX?0",
                                  "CAUX0,0.010;CAUX?0"}));
    check_shown({"AUXOUT_Value_Tab=10.000", "AUXOUT_Unit_Tab=mV"});
}

// Called by anything but their fields and menus, the slots do nothing.
void tst_lockin_60m_value_entry::other_senders_do_nothing()
{
    // One stack action reused for every slot; none of these calls comes from a widget or menu the
    // window set up.
    QAction megahertz(" MHz");
    // Called directly, the slot has no sending menu, so it must neither send nor set a mark.
    window->FrequencyUnit_Menu_Display(&megahertz);
    window->sineoutunit_menu_display(&megahertz);
    window->chauxoutunit_menu_display(&megahertz);
    window->demodulator_menu_display(&megahertz);
    // The entry-finishing slots, called directly, have no sending field to read.
    window->Confime_Inputfrequency_value();
    window->Confime_InputSineout_Value();
    window->confime_inputchannel_value();
    window->confime_inputdemodulator_value();
    // A menu of the window that belongs to no value.
    QMenu other(window.get());
    // The menu's parent is the window, but it is not one of the window's unit menus, so the slot
    // must ignore it.
    connect(&other, &QMenu::triggered, window.get(), &Lockin_Amplifier_60M::FrequencyUnit_Menu_Display);
    emit other.triggered(&megahertz);

    // No command and no mark after all of the calls above.
    QCOMPARE(sent(), QStringList{});
    QCOMPARE(set_marks(), QStringList{});
}

// Each unit button carries its menu, in the window's arrays in button order: items, width and
// border colour.
void tst_lockin_60m_value_entry::unit_menus_data()
{
    // Each row lists buttons sharing one menu design: item texts, fixed width in pixels, and
    // border colour for the style text.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("border");

    // Item texts start with a space; the unit rows above choose items by these same texts.
    const QStringList frequencies{" MHz", " kHz", " Hz", " mHz", " uHz"};
    const QStringList amplitudes{" Vrms", " mVrms", " uVrms"};
    // The diagram buttons use their own widths and border colours; the tool-page and sub-widget
    // buttons share the light grey border.
    QTest::newRow("diagram frequency") << QStringList{"Internal_Frequency_Unit_Edit"} << frequencies << 45
                                       << "rgb(79 , 104 , 211)";
    QTest::newRow("other frequencies")
        << QStringList{"Internal_Frequency_Unit_Tab", "StartFrequency_Unit_SubWidget", "StartFrequency_Unit_Tab",
                       "StopFrequency_Unit_SubWidget", "StopFrequency_Unit_Tab", "StepFrequency_Unit_SubWidget",
                       "StepFrequency_Unit_Tab"}
        << frequencies << 35 << "rgb(225, 225, 225)";
    QTest::newRow("diagram amplitude") << QStringList{"FixSineout_Unit_Edit"} << amplitudes << 50
                                       << "rgb(0 , 103 , 106)";
    QTest::newRow("other amplitudes")
        << QStringList{"FixFSineout_Unit_Tab", "StartFSineout_Unit_SubWidget", "StartSineout_Unit_Tab",
                       "StopSineout_Unit_SubWidget", "StopSineout_Unit_Tab", "StepSineout_Unit_SubWidget",
                       "StepSineout_Unit_Tab"}
        << amplitudes << 50 << "rgb(225, 225, 225)";
    // The AUX menus offer only V and mV and are the narrowest, 25 pixels.
    QTest::newRow("AUX voltage") << QStringList{"AUXOUT_Unit_SubWidget", "AUXOUT_Unit_Tab"} << QStringList{" V", " mV"}
                                 << 25 << "rgb(225, 225, 225)";
    QTest::newRow("demodulator frequencies")
        << QStringList{"Arbitrary_Frequency_Unit_SubWidget", "Arbitrary_Frequency_Unit_Tab",
                       "Equation_F1_Unit_SubWidget", "Equation_F1_Unit_Tab", "Equation_F2_Unit_SubWidget",
                       "Equation_F2_Unit_Tab"}
        << frequencies << 35 << "rgb(225, 225, 225)";
}

void tst_lockin_60m_value_entry::unit_menus()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, items);
    QFETCH(int, width);
    QFETCH(QString, border);

    // One expected style text per row, built from the row's border colour and 20.
    const QString style = unit_menu_style(border, 20);
    for (const QString &name : buttons) {
        QMenu *menu = required_child<QPushButton>(window.get(), name)->menu();
        QVERIFY2(menu, qPrintable(name));
        // Collects item texts in menu order, so both a wrong order and a missing item fail.
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, items);
        // Equal minimum and maximum widths fix the menu at exactly the expected width.
        QCOMPARE(menu->minimumWidth(), width);
        QCOMPARE(menu->maximumWidth(), width);
        QCOMPARE(menu->styleSheet(), style);
        // Each menu is a direct child of the window, so it is destroyed together with the window.
        QCOMPARE(menu->parent(), window.get());
    }
}

// The window keeps its menus in the order of their buttons.
void tst_lockin_60m_value_entry::unit_menus_stand_in_button_order()
{
    // Concatenates the four menu arrays in this fixed order: frequency, amplitude, AUX, then
    // demodulator.
    QList<QMenu *> kept;
    for (QMenu *menu : window->frequency_unit_menu)
        kept << menu;
    for (QMenu *menu : window->sineout_unit_menu)
        kept << menu;
    for (QMenu *menu : window->auxout_unit_menu)
        kept << menu;
    for (QMenu *menu : window->demodulator_unit_menu)
        kept << menu;
    // The same 24 buttons as the data rows, in the order the arrays are expected to hold their
    // menus.
    const QStringList buttons{
        "Internal_Frequency_Unit_Edit", "Internal_Frequency_Unit_Tab", "StartFrequency_Unit_SubWidget",
        "StartFrequency_Unit_Tab", "StopFrequency_Unit_SubWidget", "StopFrequency_Unit_Tab",
        "StepFrequency_Unit_SubWidget", "StepFrequency_Unit_Tab", "FixSineout_Unit_Edit", "FixFSineout_Unit_Tab",
        "StartFSineout_Unit_SubWidget", "StartSineout_Unit_Tab", "StopSineout_Unit_SubWidget", "StopSineout_Unit_Tab",
        "StepSineout_Unit_SubWidget", "StepSineout_Unit_Tab", "AUXOUT_Unit_SubWidget", "AUXOUT_Unit_Tab",
        "Arbitrary_Frequency_Unit_SubWidget", "Arbitrary_Frequency_Unit_Tab", "Equation_F1_Unit_SubWidget",
        "Equation_F1_Unit_Tab", "Equation_F2_Unit_SubWidget", "Equation_F2_Unit_Tab"};
    // A button without a menu adds a null entry here, which makes the comparison fail.
    QList<QMenu *> on_buttons;
    for (const QString &name : buttons)
        on_buttons << required_child<QPushButton>(window.get(), name)->menu();
    // Element-by-element comparison, so both a shifted order and a different length fail.
    QCOMPARE(kept, on_buttons);
}

// Builds the test executable with a full application object, since the window needs widgets and
// focus handling.
QTEST_MAIN(tst_lockin_60m_value_entry)
#include "tst_lockin_60m_value_entry.moc"
