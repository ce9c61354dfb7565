// The PXIe window's typed values, unit menus and sample page: what a finished entry sends in its
// field's unit and format through the channel fan-out, that Return and leaving a field each send
// once, that text which is no finite number is refused and the field shows its last good value,
// that a unit choice relabels both buttons and sends the value in the new unit, the window-wide
// trigger commands, and the sample interval held to one record period and one day.

#include "lockin_amplifier_pxie.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include "form_checks.h"
#include "panel_style_texts.h"
#include "timing_test_support.h"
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

using window_setup = std::function<void(Lockin_Amplifier_PXIE &)>;

} // namespace

Q_DECLARE_METATYPE(window_setup)

class tst_pxie_value_entry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Each _data slot fills the rows for the slot of the same name after it, and QtTest runs that
    // slot once per row.
    void finished_entry_sends_its_value_data();
    void finished_entry_sends_its_value();
    void text_that_is_no_number_is_refused_data();
    void text_that_is_no_number_is_refused();
    void return_sends_once_and_drops_the_focus();
    void leaving_an_edited_field_sends_once();
    void unit_choice_relabels_and_sends_data();
    void unit_choice_relabels_and_sends();
    void unit_menus_stand_in_order();
    void trigger_commands_carry_no_channel();
    void sample_interval_data();
    void sample_interval();

private:
    // Builds a fresh window and a fresh command spy, so each row starts with nothing sent and no
    // queries waiting; ethernet defaults to true, which the sample-interval rows turn off to get
    // the serial record period.
    void make(int channels, bool ethernet = true);
    QLineEdit *edit(const QString &name) const { return required_child<QLineEdit>(window.get(), name); }
    QPushButton *button(const QString &name) const { return required_child<QPushButton>(window.get(), name); }
    // The commands recorded by the spy since the last make, in the order the window emitted them.
    QStringList sent() const { return sent_commands(*commands); }
    // The reply code of the window's oldest query `mnemonic` `argument`, or 0.
    int pending_code(const QString &mnemonic, const QString &argument)
    {
        const auto entry = window->pending_replies.take(mnemonic, argument);
        return entry ? entry->code : 0;
    }

    // Replaced by each make and released in cleanup; every check reads the window held here.
    std::unique_ptr<Lockin_Amplifier_PXIE> window;
    // Listens to instrument_command_send of the current window only, so it is rebuilt whenever the
    // window is.
    std::unique_ptr<QSignalSpy> commands;
};

void tst_pxie_value_entry::initTestCase()
{
    init_window_test_resources();
    // Runs once for the whole test case, before any window exists.
    install_scaled_timing(0.05);
}

void tst_pxie_value_entry::cleanup()
{
    // The spy is released before the window it listens to, so it never outlives its sender.
    commands.reset();
    window.reset();
}

void tst_pxie_value_entry::make(int channels, bool ethernet)
{
    // The old spy goes before the old window, as in cleanup; this matters when one test calls make
    // twice, as the trigger test does.
    commands.reset();
    // The window has no parent; 1e-6 and 1e6 are the frequency limits the refusal rows lean on, so
    // 1001 typed in kHz, which is 1001000 Hz, lies above the top.
    window = std::make_unique<Lockin_Amplifier_PXIE>(nullptr, channels, 1e-6, 1e6, ethernet);
    commands = command_spy(window.get(), &Lockin_Amplifier_PXIE::instrument_command_send);
}

void tst_pxie_value_entry::finished_entry_sends_its_value_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<window_setup>("setup");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("code");   // of the first query

    // A setup that leaves the window as built, for rows that need no prepared table.
    const window_setup none = [](Lockin_Amplifier_PXIE &) {};
    using w = Lockin_Amplifier_PXIE;
    // The time constant field reads ms, so 2 becomes 0.002 s, written with six decimals and
    // followed by its query.
    QTest::newRow("time constant in ms") << 1 << none << "TimeConstant_Value_Tab" << "2"
                                         << QStringList{"OFLT0.002000;OFLT?"} << 5;
    QTest::newRow("frequency in kHz") << 1 << none << "Internal_Frequency_Value_Edit" << "1.5"
                                      << QStringList{"FREQ1500.000000;FREQ?"} << 18;
    // On the ten-channel hub, with channel 1 shown, both the setting and its query carry the
    // channel first and the demodulator second.
    QTest::newRow("hub channel 1, phase of demodulator 2")
        << 10 << window_setup([](w &win) { win.select_channel(1); }) << "PhaseDemo2_Value_Tab" << "12.5"
        << QStringList{"PHAS1,2,12.50;PHAS?1,2"} << 9;
    QTest::newRow("base phase, negative") << 1 << none << "PhaseBase_Value_SubWidget" << "-3"
                                          << QStringList{"PHAS0,-3.00;PHAS?0"} << 7;
    // Setting record 1's AUX unit to 0.001 makes the fields read mV: 250 becomes 0.250 V, and 0.4
    // becomes 0.0004 V, which rounds to 0.000 at three decimals and is still sent.
    const window_setup millivolts = [](w &win) { win.tables.channel_out_settings[1].auxout_unit[0] = 0.001f; };
    QTest::newRow("AUX 250 mV") << 1 << millivolts << "AUXOUT_Value_SubWidget" << "250"
                                << QStringList{"CAUX0,0.250;CAUX?0"} << 23;
    QTest::newRow("AUX 0.4 mV") << 1 << millivolts << "AUXOUT_Value_Tab" << "0.4"
                                << QStringList{"CAUX0,0.000;CAUX?0"} << 23;
    // With output_channel 1 the offset goes to output 1, and 12.3456 rounds to 12.346 at three
    // decimals.
    QTest::newRow("output 2 offset") << 1 << window_setup([](w &win) {
        win.tables.channel_out_settings[1].output_channel = 1;
    }) << "Offset_Value_Tab" << "12.3456" << QStringList{"COFP1,12.346;COFP?1"} << 25;
    QTest::newRow("expand") << 1 << none << "Expand_Value_SubWidget" << "10" << QStringList{"CEXP0,10.000;CEXP?0"}
                            << 26;
    // The harmonic goes to the demodulator named by demodulator_channel, and it is the only row
    // for which harmonic_pending must turn true.
    QTest::newRow("harmonic of demodulator 2") << 1 << window_setup([](w &win) {
        win.tables.demodulator_settings[1].demodulator_channel = 1;
    }) << "Harmonic_Value_SubWidget" << "3" << QStringList{"HARM1,3;HARM?1"} << 28;
    QTest::newRow("arbitrary frequency in kHz") << 1 << none << "Arbitrary_Frequency_Value_Tab" << "2"
                                                << QStringList{"DARB0,2000.000000;DARB?0"} << 29;
    // With an amplitude unit of 0.001, 100 typed means 0.1 V, sent with six decimals.
    QTest::newRow("amplitude in mVrms") << 1 << window_setup([](w &win) {
        win.tables.sineout_settings[1].amplitude_unit = 0.001f;
    }) << "FixSineout_Value_Edit" << "100" << QStringList{"SLVL0.100000;SLVL?"} << 21;
    QTest::newRow("offset in Vrms") << 1 << none << "offset_sineout_value_tab" << "0.5"
                                    << QStringList{"SOFF0.500000;SOFF?"} << 22;
    // The hub's own frequency carries no channel number even while channel 3 is shown.
    QTest::newRow("hub frequency, channel 3 shown")
        << 10 << window_setup([](w &win) { win.select_channel(3); }) << "hub_internal_frequency_value_tab" << "2"
        << QStringList{"FREQ2000.000000;FREQ?"} << 19;
    // With All selected, one entry fans out to channels 1 through 10, each line with its own
    // query; the code column covers only the first query.
    QStringList all_amplitudes;
    for (int channel = 1; channel <= 10; ++channel)
        all_amplitudes << QString("SLVL%1,1.000000;SLVL?%1").arg(channel);
    QTest::newRow("All: every channel") << 10 << window_setup([](w &win) { win.select_channel(0); })
                                        << "FixSineout_Value_Tab" << "1" << all_amplitudes << 21;
}

void tst_pxie_value_entry::finished_entry_sends_its_value()
{
    QFETCH(int, channels);
    QFETCH(window_setup, setup);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(int, code);
    make(channels);
    setup(*window);
    // Only rows on a Harmonic field expect harmonic_pending to be set afterwards.
    const bool harmonic = field.startsWith("Harmonic");

    type_and_finish(edit(field), text);

    QCOMPARE(sent(), expected);
    const QString first = expected.first();
    // The mnemonic is the four characters before the first '?' and the argument is the rest: for
    // "PHAS1,2,12.50;PHAS?1,2" that gives "PHAS" and "1,2".
    const int query = first.indexOf('?');
    QCOMPARE(pending_code(first.mid(query - 4, 4), first.mid(query + 1)), code);
    const pxie_demodulator_settings &demodulators = window->tables.demodulator_settings[1];
    QCOMPARE(demodulators.harmonic_pending, harmonic);
    // Only the one-channel Internal_Frequency fields match this prefix, because the hub field's
    // name is lower case; SYNC? comes after the entry's own line, so the check retries until it is
    // the last command.
    if (field.startsWith("Internal_Frequency")) {
        QTRY_COMPARE(last_command(*commands), QString("SYNC?"));
    }
}

void tst_pxie_value_entry::text_that_is_no_number_is_refused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("letters") << "Internal_Frequency_Value_Tab" << "abc";
    // An empty entry must be refused like letters, not read as zero.
    QTest::newRow("empty") << "TimeConstant_Value" << "";
    // A semicolon would add a second command after the value, so text holding one is refused.
    QTest::newRow("a second command") << "FixSineout_Value_Tab" << "1;2";
    QTest::newRow("not a number") << "AUXOUT_Value_Tab" << "nan";
    QTest::newRow("infinite") << "Arbitrary_Frequency_Value_SubWidget" << "inf";
    // A decimal comma is no number here, even with a leading sign.
    QTest::newRow("decimal comma in a phase") << "PhaseBase_Value_Tab" << "+12,5";
    QTest::newRow("command text in a phase") << "PhaseDemo7_Value_SubWidget" << "1;*RST";
    QTest::newRow("fraction for a harmonic") << "Harmonic_Value_Tab" << "2.5";
    // 1e39 lies above the largest float, about 3.4e38, so it cannot be stored.
    QTest::newRow("beyond a float") << "offset_sineout_value" << "1e39";
    // One row per limit kind of the window's table, which its settings reader and its replies
    // share (the model's frequencies 1 uHz .. 1 MHz).
    QTest::newRow("frequency beyond the model") << "Internal_Frequency_Value_Tab" << "1001";
    // Each row from here on is a number that parses but lies outside the limits the window
    // enforces.
    QTest::newRow("negative arbitrary frequency") << "Arbitrary_Frequency_Value_Tab" << "-1";
    // In the default ms unit this is 1000000 s, the 1000 ks of the row name.
    QTest::newRow("time constant of 1000 ks") << "TimeConstant_Value_Tab" << "1000000000";
    QTest::newRow("negative amplitude") << "FixSineout_Value_Edit" << "-1";
    QTest::newRow("sine offset of 1000 V") << "offset_sineout_value_tab" << "1000";
    QTest::newRow("AUX of 1000 V") << "AUXOUT_Value_SubWidget" << "-1000";
    // A harmonic must be a whole number of at least 1, so 0 and negatives are refused.
    QTest::newRow("harmonic 0") << "Harmonic_Value_SubWidget" << "0";
    QTest::newRow("negative harmonic") << "Harmonic_Value_Tab" << "-5";
}

// Nothing is sent, nothing waits for an answer, and the field shows its last good value.
void tst_pxie_value_entry::text_that_is_no_number_is_refused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    make(1);
    QLineEdit *typed = edit(field);
    // The text before typing is the last good value that the field must show again.
    const QString shown = typed->text();

    type_and_finish(typed, text);

    QCOMPARE(sent(), QStringList{});
    QVERIFY(window->pending_replies.isEmpty());
    QCOMPARE(typed->text(), shown);
    // A refused harmonic must not leave harmonic_pending set.
    QVERIFY(!window->tables.demodulator_settings[1].harmonic_pending);
}

void tst_pxie_value_entry::return_sends_once_and_drops_the_focus()
{
    make(1);
    QLineEdit *field = edit("TimeConstant_Value");
    type_with_focus(window.get(), field, "2");
    // Return finishes the entry and also takes the focus away, which the retry waits for.
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!field->hasFocus());
    // Losing the focus after Return does not finish the entry a second time.
    QCOMPARE(sent(), QStringList{"OFLT0.002000;OFLT?"});

    // A later click into the field and away again, nothing typed, finishes the entry once more.
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    edit("Harmonic_Value_Tab")->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    // Lets any handling queued by the focus change run before the sent lines are counted.
    QCoreApplication::processEvents();
    QCOMPARE(sent(), (QStringList{"OFLT0.002000;OFLT?", "OFLT0.002000;OFLT?"}));
}

void tst_pxie_value_entry::leaving_an_edited_field_sends_once()
{
    make(1);
    QLineEdit *field = edit("PhaseDemo1_Value_Tab");
    type_with_focus(window.get(), field, "45");
    edit("Sample_Rate_Value")->setFocus();
    QTRY_VERIFY(!field->hasFocus());
    QCoreApplication::processEvents();
    // Moving the focus away finishes the edit exactly once, so a single line arrives.
    QCOMPARE(sent(), QStringList{"PHAS1,45.00;PHAS?1"});
}

void tst_pxie_value_entry::unit_choice_relabels_and_sends_data()
{
    QTest::addColumn<int>("selected");   // 1 in the one-channel window, 0 = All on the hub
    QTest::addColumn<QString>("unit_button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("relabelled");
    QTest::addColumn<QString>("first_sent");

    // Row 283 sets the value to 100, so choosing ks sends 100000 s while the number itself stays
    // the same.
    QTest::newRow("100 s becomes 100 ks")
        << 1 << "TimeConstant_Unit_Tab" << " ks" << QStringList{"TimeConstant_Unit", "TimeConstant_Unit_Tab"}
        << "OFLT100000.000000;OFLT?";
    // The offset starts at 1, so 1 in uVrms sends 0.000001.
    QTest::newRow("offset 1 in uVrms") << 1 << "offset_sineout_unit" << " uVrms"
                                       << QStringList{"offset_sineout_unit", "offset_sineout_unit_tab"}
                                       << "SOFF0.000001;SOFF?";
    // Choosing on one button also relabels its twin on the other page, as the relabelled list
    // names.
    QTest::newRow("amplitude 1 in mVrms") << 1 << "FixFSineout_Unit_Tab" << " mVrms"
                                          << QStringList{"FixSineout_Unit_Edit", "FixFSineout_Unit_Tab"}
                                          << "SLVL0.001000;SLVL?";
    QTest::newRow("frequency 1 in MHz") << 1 << "Internal_Frequency_Unit_Edit" << " MHz"
                                        << QStringList{"Internal_Frequency_Unit_Edit", "Internal_Frequency_Unit_Tab"}
                                        << "FREQ1000000.000000;FREQ?";
    QTest::newRow("AUX 1 in mV") << 1 << "AUXOUT_Unit_Tab" << " mV"
                                 << QStringList{"AUXOUT_Unit_SubWidget", "AUXOUT_Unit_Tab"} << "CAUX0,0.001;CAUX?0";
    QTest::newRow("arbitrary 1 in Hz") << 1 << "Arbitrary_Frequency_Unit_SubWidget" << " Hz"
                                       << QStringList{"Arbitrary_Frequency_Unit_SubWidget",
                                                      "Arbitrary_Frequency_Unit_Tab"}
                                       << "DARB0,1.000000;DARB?0";
    // Only the hub's own button changes, and FREQ with 1 Hz carries no channel.
    QTest::newRow("hub frequency, only the hub's") << 0 << "hub_internal_frequency_unit_tab" << " Hz"
                                                   << QStringList{"hub_internal_frequency_unit_tab"}
                                                   << "FREQ1.000000;FREQ?";
    // On All, the unit for record 0 goes out to every channel, from OFLT1 up to OFLT10.
    QTest::newRow("All: record 0, every channel")
        << 0 << "TimeConstant_Unit" << " s" << QStringList{"TimeConstant_Unit", "TimeConstant_Unit_Tab"}
        << "OFLT1,100.000000;OFLT?1";
}

// The window starts with the time constant 100 ms, the frequencies 1 kHz, the amplitude, offset
// and AUX voltages 1 V.
void tst_pxie_value_entry::unit_choice_relabels_and_sends()
{
    QFETCH(int, selected);
    QFETCH(QString, unit_button);
    QFETCH(QString, item);
    QFETCH(QStringList, relabelled);
    QFETCH(QString, first_sent);
    make(selected == 1 ? 1 : 10);
    window->select_channel(selected);
    // Gives the shown record a time constant of 100, so the first row's ks choice yields the
    // number 100000.
    window->tables.input_settings[size_t(selected)].time_constant_value = 100;
    // A copy of the tables from before the choice, to prove which records stay unchanged.
    const pxie_settings_tables before = window->tables;
    // One button of each unit pair plus the hub's; any of them not relabelled must keep its
    // earlier text.
    QStringList untouched{"TimeConstant_Unit", "Internal_Frequency_Unit_Edit", "Internal_Frequency_Unit_Tab",
                          "hub_internal_frequency_unit_tab", "FixSineout_Unit_Edit", "offset_sineout_unit",
                          "AUXOUT_Unit_Tab", "Arbitrary_Frequency_Unit_Tab"};
    QStringList texts;
    for (const QString &name : untouched)
        texts << button(name)->text();

    choose_menu_item(button(unit_button), item);

    // Menu items start with a space and button labels do not, so " ks" becomes "ks".
    const QString label = item.mid(1);
    for (const QString &name : relabelled)
        QCOMPARE(button(name)->text(), label);
    for (int i = 0; i < untouched.size(); ++i) {
        if (!relabelled.contains(untouched[i]))
            QCOMPARE(button(untouched[i])->text(), texts[i]);
    }
    const QStringList lines = sent();
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), first_sent);
    if (selected == 0 && !unit_button.startsWith("hub")) {
        QCOMPARE(lines.size(), 10);
        // The last line follows from the first: "OFLT1,100.000000;OFLT?1" becomes
        // "OFLT10,100.000000;OFLT?10".
        QCOMPARE(lines.last(), QString(first_sent).replace("1,", "10,").replace("?1", "?10"));
        // Only the shown record 0 takes the unit.
        QCOMPARE(window->tables.input_settings[0].time_constant_unit, 1.0);
        QCOMPARE(window->tables.input_settings[3].time_constant_unit, before.input_settings[3].time_constant_unit);
    }
    if (unit_button.startsWith("hub")) {
        // Hz on the hub button sets the hub's unit to 1.0 and leaves record 0's frequency unit as
        // it was.
        QCOMPARE(window->tables.hub_reference.frequency_unit, 1.0);
        QCOMPARE(window->tables.reference_settings[0].frequency_unit, before.reference_settings[0].frequency_unit);
    }
}

// Each unit button carries its menu: items, width and look.
void tst_pxie_value_entry::unit_menus_stand_in_order()
{
    make(10);
    const QStringList times{" ks", " s", " ms", " us"};
    const QStringList frequencies{" MHz", " kHz", " Hz", " mHz"};
    const QStringList amplitudes{" Vrms", " mVrms", " uVrms"};
    const QStringList volts{" V", " mV"};
    // The time constant menus get this style without the width argument, and the other menus pass
    // 20.
    const QString plain = unit_menu_style(unit_menu_grey());
    const QString grey = unit_menu_style(unit_menu_grey(), 20);
    const QString blue = unit_menu_style(unit_menu_blue(), 20);
    const QString teal = unit_menu_style(unit_menu_teal(), 20);
    struct expected_menu
    {
        const char *button;
        QStringList items;
        int width;
        QString style;
    };
    // Each unit button with its items in order, its fixed width (minimum equals maximum) and its
    // style sheet.
    const expected_menu menus[] = {
        {"TimeConstant_Unit", times, 25, plain},
        {"TimeConstant_Unit_Tab", times, 25, plain},
        {"Internal_Frequency_Unit_Edit", frequencies, 45, blue},
        {"Internal_Frequency_Unit_Tab", frequencies, 35, grey},
        {"hub_internal_frequency_unit_tab", frequencies, 35, grey},
        {"FixSineout_Unit_Edit", amplitudes, 50, teal},
        {"FixFSineout_Unit_Tab", amplitudes, 50, grey},
        {"offset_sineout_unit", amplitudes, 50, teal},
        {"offset_sineout_unit_tab", amplitudes, 50, grey},
        {"AUXOUT_Unit_SubWidget", volts, 25, grey},
        {"AUXOUT_Unit_Tab", volts, 25, grey},
        {"Arbitrary_Frequency_Unit_SubWidget", frequencies, 35, grey},
        {"Arbitrary_Frequency_Unit_Tab", frequencies, 35, grey},
    };
    QList<QMenu *> built;
    for (const expected_menu &expected : menus) {
        QMenu *menu = button(expected.button)->menu();
        QVERIFY2(menu, expected.button);
        QStringList items;
        for (QAction *action : menu->actions())
            items << action->text();
        QCOMPARE(items, expected.items);
        QCOMPARE(menu->minimumWidth(), expected.width);
        QCOMPARE(menu->maximumWidth(), expected.width);
        QCOMPARE(menu->styleSheet(), expected.style);
        // Every menu is owned by the window itself, not by its button.
        QCOMPARE(menu->parent(), window.get());
        built << menu;
    }
    // Built in this order, as the window's children.
    QList<QMenu *> children = window->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(children, built);
}

void tst_pxie_value_entry::trigger_commands_carry_no_channel()
{
    // Both the one-channel window and the hub with All shown must send the same plain trigger
    // commands.
    for (int channels : {1, 10}) {
        // make renews the spy, so the second pass counts only its own lines.
        make(channels);
        if (channels == 10)
            window->select_channel(0);
        Ui_Lockin_Amplifier_PXIE &ui = *window->ui;
        ui.trigger_source_combobox_tab->setCurrentIndex(1);
        QCOMPARE(ui.trigger_source_combobox_tab->currentText(), QString("Aux in1"));
        ui.trigger_mode_combobox_tab->setCurrentIndex(4);
        QCOMPARE(ui.trigger_mode_combobox_tab->currentText(), QString("Low_Level"));
        QCOMPARE(sent(), (QStringList{"TRIG1;TRIG?", "TRIM4;TRIM?"}));
        // Trigger queries wait with an empty argument, since they name no channel.
        QCOMPARE(pending_code("TRIG", ""), 31);
        QCOMPARE(pending_code("TRIM", ""), 30);
    }
}

void tst_pxie_value_entry::sample_interval_data()
{
    QTest::addColumn<bool>("ethernet");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reload");
    QTest::addColumn<QString>("shown");

    // The entered seconds are divided by the record period in float and truncated: over TCP the
    // period is 0.001 s, and 0.25f / 0.001f lies just below 250, so the count is 249 while the
    // field still shows 0.250.
    QTest::newRow("TCP 0.25: the float quotient lies below 250") << true << "0.25" << 249 << "0.250";
    QTest::newRow("TCP 1") << true << "1" << 999 << "1.000";
    QTest::newRow("TCP 0.1") << true << "0.1" << 100 << "0.100";
    // Zero is raised to one record period, giving a count of 1 and the text 0.001.
    QTest::newRow("TCP 0") << true << "0" << 1 << "0.001";
    // Over the serial link the period is 0.1 s: 0.25 / 0.1 = 2.5, truncated to 2.
    QTest::newRow("serial 0.25") << false << "0.25" << 2 << "0.250";
    // 0.05 s is shorter than one serial period, so it is raised to 0.100 and a count of 1.
    QTest::newRow("serial 0.05") << false << "0.05" << 1 << "0.100";
    QTest::newRow("letters") << false << "abc" << 1 << "0.100";
    QTest::newRow("nan") << true << "nan" << 1 << "0.001";
    QTest::newRow("inf held to a day") << true << "inf" << 1 << "0.001";
    // 1e30 is held to 86400 s; the expected count is worked out in float the way the window
    // divides.
    QTest::newRow("1e30 held to a day") << true << "1e30" << int(86400.0f / 0.001f) << "86400.000";
    QTest::newRow("a day over the serial link") << false << "1e30" << int(86400.0f / 0.1f) << "86400.000";
}

// It sends nothing; the data entry keeps one record in `reload`.
void tst_pxie_value_entry::sample_interval()
{
    QFETCH(bool, ethernet);
    QFETCH(QString, text);
    QFETCH(int, reload);
    QFETCH(QString, shown);
    make(1, ethernet);
    QLineEdit *field = edit("Sample_Rate_Value");

    type_and_finish(field, text);

    // decimation holds the interval as a whole number of record periods.
    QCOMPARE(window->sample_interval.decimation, reload);
    // The field shows the interval that was kept, with three decimals.
    QCOMPARE(field->text(), shown);
    // The sample interval stays inside the window and sends nothing to the instrument.
    QCOMPARE(sent(), QStringList{});
}

QTEST_MAIN(tst_pxie_value_entry)
#include "tst_pxie_value_entry.moc"
