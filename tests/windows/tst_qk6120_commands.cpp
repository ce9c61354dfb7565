// The QK6120 window's setting controls: each choice, switch, typed value and unit menu sends one
// command text in the plain form, addressed by the window's kind and view; the records keep what
// was sent, marked for the next reports; refused entries send nothing and show the field again.

#include "lock_in_qk6120_window.h"
#include "ui_lock_in_qk6120_window.h"

#include "form_checks.h"
#include "panel_style_texts.h"
#include "test_parts.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

// QtTest test object for the window's command output. Each private slot without _data is a test
// case, and its _data twin supplies the rows. Every case builds its own window through make(). The
// spy that counts the sent command texts is rebuilt with the window, so each case sees only what
// it caused.
class tst_qk6120_commands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every case and data row. The macro can end the case early, before anything is
    // built.
    void init();
    // Runs after every case, including one that failed part way through, so no window or spy
    // carries into the next case.
    void cleanup();

    void choices_data();
    void choices();
    void differential_switch_data();
    void differential_switch();
    void typed_values_data();
    void typed_values();
    void group_fan_out_data();
    void group_fan_out();
    void harmonic_and_mode_of_the_selected_demodulator();
    void refused_entries_data();
    void refused_entries();
    void equation_keeps_the_operands_sent();
    void records_keep_what_was_sent();

    void unit_menus_table();
    void unit_menus_send_the_entry_in_the_unit_data();
    void unit_menus_send_the_entry_in_the_unit();
    void return_or_leaving_sends_once_data();
    void return_or_leaving_sends_once();

private:
    // A window of `type` with view 1 (CH-1) or 2 (CH-2).
    void make(int type, int view = 1);
    // Dereferences the current window. Valid only after make() has run in the current case.
    Ui_lock_in_qk6120_window &ui() { return *window->ui; }
    template <typename Widget>
    Widget *widget(const QString &name) const
    {
        // Finds the named child of the current window through required_child. Like ui(), it needs
        // make() first.
        return required_child<Widget>(window.get(), name);
    }

    // The window under test, owned here and replaced by each make() call.
    std::unique_ptr<lock_in_qk6120_window> window;
    // Spy on send_instrument_command. It is always released before the window it watches is
    // replaced or destroyed.
    std::unique_ptr<QSignalSpy> commands;
};

// Runs once before all cases, so the resources are loaded a single time for the whole run.
void tst_qk6120_commands::initTestCase()
{
    init_window_test_resources();
}

void tst_qk6120_commands::init()
{
    SKIP_CASE_OF_ANOTHER_TEST_PART();
}

void tst_qk6120_commands::cleanup()
{
    // The spy goes first, so it never outlives the window it is connected to.
    commands.reset();
    window.reset();
}

void tst_qk6120_commands::make(int type, int view)
{
    // The old spy watches the old window, so it is dropped before that window is replaced on the
    // next line.
    commands.reset();
    // No parent. Types 14 and 16 get 2 as the second argument and every other type gets 1; the
    // rows treat these two types as the two-group windows with CH-1 and CH-2 views.
    window = std::make_unique<lock_in_qk6120_window>(nullptr, type == 14 || type == 16 ? 2 : 1, type);
    // The CH-2 click comes before the spy exists, so whatever that click sends stays out of every
    // count and comparison.
    if (view == 2)
        ui().lock_in_channel_2_option_button->click();
    // From here on, each emitted command text is recorded in order.
    commands = command_spy(window.get(), &lock_in_qk6120_window::send_instrument_command);
}

void tst_qk6120_commands::choices_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("command");

    // One line per list and item, giving the command text for the three window shapes built in the
    // loop below.
    const struct
    {
        const char *list;
        const char *item;
        // Expected text for type 13, the one-group form. Some commands here still carry an index,
        // such as FMOD0,1 and RSLP0,2.
        const char *one_group;
        // Expected text for type 14 under view 1, with group index 0 after the command name.
        const char *group_a;
        // Expected text for type 16 under view 2, with group index 1 after the command name.
        const char *group_b;
    } rows[] = {
        {"reference_source_combobox_tab_a", "Internal", "FMOD0,1", "FMOD0,1", "FMOD1,1"},
        {"reference_source_combox_a", "External", "FMOD0,0", "FMOD0,0", "FMOD1,0"},
        {"coupling_combobox_a", "DC", "ICPL1", "ICPL0,1", "ICPL1,1"},
        {"voltage_gain_combobox_tab_a", "50mV", "IRNG3", "IRNG0,3", "IRNG1,3"},
        {"current_gain_combobox_a", "500pA", "IRNG6", "IRNG0,6", "IRNG1,6"},
        {"input_source_combobox_a", "Current", "ISRC2", "ISRC0,2", "ISRC1,2"},
        {"input_source_combobox_tab_a", "A-B(Differential Voltage)", "ISRC1", "ISRC0,1", "ISRC1,1"},
        {"grounding_combox_tab_a", "Float", "IGND0", "IGND0,0", "IGND1,0"},
        {"slope_mode_combox_tab_a", "Sine", "RSLP0,2", "RSLP0,2", "RSLP1,2"},
        {"sineout_output_mode_combox_tab_a", "On", "SIGO1", "SIGO0,1", "SIGO1,1"},
        {"ttl_output_mode_combox_tab_a", "On", "STTL1", "STTL0,1", "STTL1,1"},
    };
    // Each line yields three rows named by the item. For coupling DC the rows expect ICPL1 for
    // type 13, ICPL0,1 for type 14 under CH-1, and ICPL1,1 for type 16 under CH-2. The tags use
    // "CH-1" and "CH-2" with a hyphen, so choices() never switches the output channel for them.
    for (const auto &row : rows) {
        QTest::addRow("%s, one group", row.item) << 13 << 1 << row.list << row.item << row.one_group;
        QTest::addRow("%s, CH-1", row.item) << 14 << 1 << row.list << row.item << row.group_a;
        QTest::addRow("%s, CH-2", row.item) << 16 << 2 << row.list << row.item << row.group_b;
    }
    // The output channel leads the channel-output commands; the sensitivity is the instrument's
    // number, 29 less the item.
    QTest::newRow("5V on CH1") << 13 << 1 << "ch_out_sensitivity_combox_tab_a" << "5V" << "SENS0,29";
    // The tag contains "CH2", so choices() first picks output channel item 1. The view given in
    // the row does not choose the output channel. 5V, the list's first item, gives 29 - 0 = 29.
    // 1nV gives 0, so it is the thirtieth item.
    QTest::newRow("1nV on CH2") << 14 << 2 << "ch_out_sensitivity_combox_sub_widget_a" << "1nV" << "SENS1,0";
    // Type 14 under view 1, yet the "CH2" tag selects output channel 1, and the command carries 1.
    QTest::newRow("Xita-Demod8 on CH2") << 14 << 1 << "ch_out_source_combobox_tab_a" << "Xita-Demod8" << "COUT1,32";
    // No "CH2" in the tag, so the output channel stays at item 0 and COUT starts with 0.
    QTest::newRow("AUXIN1 on CH1") << 13 << 1 << "ch_out_source_combox_sub_widget_a" << "AUXIN1" << "COUT0,33";
}

void tst_qk6120_commands::choices()
{
    QFETCH(int, type);
    QFETCH(int, view);
    QFETCH(QString, list);
    QFETCH(QString, item);
    QFETCH(QString, command);

    make(type, view);
    // Only the four hand-written rows at the end carry "CH2". Choosing item 1 here makes the
    // channel-output commands address the second output channel.
    if (QString(QTest::currentDataTag()).contains("CH2"))
        choose(ui().ch_out_channel_combobox_tab_a, 1);
    QComboBox *box = widget<QComboBox>(list);
    // The item is looked up by text, not index. A renamed item fails QVERIFY below instead of
    // choosing something else.
    const int index = box->findText(item);
    QVERIFY(index >= 0);
    choose(box, index);
    // Exactly one command must go out, so a list that sends twice, or also sends for its twin,
    // fails.
    QCOMPARE(sent_commands(*commands), QStringList{command});
}

void tst_qk6120_commands::differential_switch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("view");
    // The value written to the viewed group's input_source before the click.
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QString>("command");

    QTest::newRow("A: to A-B") << 13 << 1 << 0 << "ISRC1";
    QTest::newRow("A-B: to A") << 13 << 1 << 1 << "ISRC0";
    // Type 15 with a remembered 2 also switches to ISRC0, so only 0 leads to the A-B command in
    // these rows.
    QTest::newRow("I: to A") << 15 << 1 << 2 << "ISRC0";
    QTest::newRow("CH-2, A") << 14 << 2 << 0 << "ISRC1,1";
    QTest::newRow("CH-2, A-B") << 14 << 2 << 1 << "ISRC1,0";
}

// The switch sends the opposite of the viewed group's remembered source, not what it shows.
void tst_qk6120_commands::differential_switch()
{
    QFETCH(int, type);
    QFETCH(int, view);
    QFETCH(int, remembered);
    QFETCH(QString, command);

    make(type, view);
    // Writes the viewed group's record directly, bypassing the panel, so the click can only learn
    // the source from the record.
    window->groups[std::size_t(view - 1)].input_source = quint16(remembered);
    // The other group gets the opposite value: group 1 for view 1, group 0 for view 2. A switch
    // that read the wrong group would send the other command. This indexes groups[1] even for type
    // 13.
    window->groups[std::size_t(2 - view)].input_source = quint16(remembered == 0 ? 1 : 0);
    ui().input_source_different_button_a->click();
    QCOMPARE(sent_commands(*commands), QStringList{command});
}

void tst_qk6120_commands::typed_values_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("edit");
    // Name of the unit button beside the edit; empty when the field has no unit.
    QTest::addColumn<QString>("unit_button");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");

    // The value passes through single precision and is printed with seven decimals. 1000.1 is
    // stored as 1000.0999755859375, which shows as 1000.0999756.
    QTest::newRow("1000.1 Hz in single precision")
        << 13 << 1 << "internal_frequency_value_edit_a" << "internal_frequency_unit_button_a" << "Hz" << "1000.1"
        << "FREQ0,1000.0999756";
    // The unit scales the value before sending: 1.5 kHz goes out as 1500 Hz.
    QTest::newRow("1.5 kHz") << 13 << 1 << "internal_ref_value_edit_tab_a" << "internal_ref_unit_button_tab_a"
                             << "kHz" << "1.5" << "FREQ0,1500.0000000";
    QTest::newRow("frequency under CH-2") << 14 << 2 << "internal_frequency_value_edit_a"
                                          << "internal_frequency_unit_button_a" << "Hz" << "50" << "FREQ1,50.0000000";
    // The unit text carries a leading blank, as the menu items do. The demodulator index 2 comes
    // from typed_values() choosing item 2, and the value is printed in six significant digits, so
    // 1234567 becomes 1.23457e+06.
    QTest::newRow("demodulator frequency") << 13 << 1 << "demo_frequency_value_sub_widget_a"
                                           << "demo_frequency_unit_sub_widget_a" << " Hz" << "1234567"
                                           << "DARF2,1.23457e+06";
    // The f2 value is sent in hertz without fixed decimals: 0.25 kHz becomes 250.
    QTest::newRow("f2 in the tool page's unit") << 13 << 1 << "equation_f2_value" << "equation_f2_unit_tab" << "kHz"
                                                << "0.25" << "DEAF2,250";
    // 2.5 mV is 0.0025 V, printed with three decimals as 0.003.
    QTest::newRow("DC level 2.5 mV on CH1") << 13 << 1 << "auxout_value_sub_widget_a" << "auxout_unit_sub_widget_a"
                                            << "mV" << "2.5" << "CHDC0,0.003";
    // Type 14 under view 1, but the "CH2" tag picks output channel 1, so COFP carries 1.
    QTest::newRow("offset 50 on CH2") << 14 << 1 << "offset_value_edit_tab_a" << "" << "" << "50" << "COFP1,50";
    // Under view 2, with no "CH2" in the tag, the output channel stays at 0. Expand follows the
    // channel-output selector, not the view.
    QTest::newRow("expand on CH1") << 14 << 2 << "expand_value_sub_widget_a" << "" << "" << "2.5" << "CEXP0,2.5";
    // The one-group form has no comma after SLVL. The CH-1 form on the next row puts "0," before
    // the value.
    QTest::newRow("100 mVrms, one group") << 13 << 1 << "fix_sineout_value_a" << "fix_sineout_unit_a" << "mVrms"
                                          << "100" << "SLVL0.1000000";
    QTest::newRow("100 mVrms, CH-1") << 14 << 1 << "fix_sineout_value_tab_a" << "fix_sineout_unit_tab_a" << "mVrms"
                                     << "100" << "SLVL0,0.1000000";
    QTest::newRow("offset 5 mVrms, CH-2") << 16 << 2 << "offset_sineout_value_a" << "offset_sineout_unit_a"
                                          << "mVrms" << "5" << "SOFF1,0.0050000";
}

void tst_qk6120_commands::typed_values()
{
    QFETCH(int, type);
    QFETCH(int, view);
    QFETCH(QString, edit);
    QFETCH(QString, unit_button);
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QString, command);

    make(type, view);
    // Selects demodulator item 2 for every row. Only the demodulator frequency and f2 rows use it,
    // and both expect index 2.
    choose(ui().demo_channel_combox_tab_a, 2);
    if (QString(QTest::currentDataTag()).contains("CH2"))
        choose(ui().ch_out_channel_combobox_tab_a, 1);
    // The unit is read from the button's text, so setting the text is enough to fix the unit of
    // the typed value.
    if (!unit_button.isEmpty())
        widget<QPushButton>(unit_button)->setText(unit);
    // Types the text and finishes the entry, which is the point where the window sends.
    type_and_finish(widget<QLineEdit>(edit), typed);
    QCOMPARE(sent_commands(*commands), QStringList{command});
}

void tst_qk6120_commands::group_fan_out_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("entry");    // typed, or the list item
    QTest::addColumn<QString>("command");

    // A single entry fans out to every demodulator of the group, all joined in one command text.
    // The one-group window covers indexes 0 to 7.
    QTest::newRow("100 ms, one group") << 13 << 1 << "time_constant_value_a" << "ms" << "100"
                                       << repeated("OFLT%1,0.100000;", 0, 7);
    // Under CH-1 of a two-group window the range is 0 to 3, and 1 us shows as 0.000001 with six
    // decimals.
    QTest::newRow("1 us, CH-1") << 14 << 1 << "time_constant_value_tab_a" << "us" << "1"
                                << repeated("OFLT%1,0.000001;", 0, 3);
    // Under CH-2 the range is 4 to 7. 0.4 us is below the sixth decimal, so it goes out as
    // 0.000000.
    QTest::newRow("0.4 us, CH-2") << 14 << 2 << "time_constant_value_a" << "us" << "0.4"
                                  << repeated("OFLT%1,0.000000;", 4, 7);
    QTest::newRow("48 dB/oct, CH-1") << 14 << 1 << "filter_combox_tab_a" << "" << "48 dB/oct"
                                     << repeated("OFSL%1,7;", 0, 3);
    QTest::newRow("48 dB/oct, CH-2") << 14 << 2 << "filter_combobox_a" << "" << "48 dB/oct"
                                     << repeated("OFSL%1,7;", 4, 7);
    // Type 15 is built like type 13, with one group, so the fan-out covers 0 to 7.
    QTest::newRow("sync on, one group") << 15 << 1 << "sync_combobox_a" << "" << "ON" << repeated("SYNC%1,1;", 0, 7);
    QTest::newRow("phase -45, CH-2") << 16 << 2 << "demo_phase_value_edit_tab_a" << "" << "-45"
                                     << repeated("PHAS%1,-45.000000;", 4, 7);
}

void tst_qk6120_commands::group_fan_out()
{
    QFETCH(int, type);
    QFETCH(int, view);
    QFETCH(QString, control);
    QFETCH(QString, unit);
    QFETCH(QString, entry);
    QFETCH(QString, command);

    make(type, view);
    // The control column names either a list or an edit. A list gets the row's entry chosen by
    // text; anything else is typed.
    if (auto *list = window->findChild<QComboBox *>(control)) {
        choose(list, list->findText(entry));
    } else {
        if (!unit.isEmpty()) {
            // Both time-constant unit buttons get the unit, because the row's field may be the
            // diagram one or the tab one.
            ui().time_constant_unit_a->setText(unit);
            ui().time_constant_unit_tab_a->setText(unit);
        }
        type_and_finish(widget<QLineEdit>(control), entry);
    }
    // The whole fan-out counts as one emitted command, not one per demodulator.
    QCOMPARE(sent_commands(*commands), QStringList{command});
}

// With demodulator 6 selected: the selected demodulator leads, with no ";" after the command.
void tst_qk6120_commands::harmonic_and_mode_of_the_selected_demodulator()
{
    make(13);
    // Item 5 is the sixth demodulator, and the harmonic commands carry 5.
    choose(ui().demo_channel_combox_sub_widget_a, 5);
    type_and_finish(ui().demo_harm_value_edit_sub_widget_a, "3");
    QCOMPARE(last_command(*commands), QString("HARM5,3"));
    // "4.000" is taken as the whole number 4, and the tab field uses the same selected demodulator
    // as the panel's field.
    type_and_finish(ui().demo_harm_value_edit_tab_a, "4.000");
    QCOMPARE(last_command(*commands), QString("HARM5,4"));

    // The tab selector has its own choice, so the mode change below addresses demodulator 2, not
    // 5.
    choose(ui().demo_channel_combox_tab_a, 2);
    choose(ui().demo_mode_combox_tab_a, 3);
    QCOMPARE(last_command(*commands), QString("DMOD2,3"));

    // Under CH-2 of a two-group window the selectors' first item is demodulator 5.
    make(14, 2);
    // Nothing chosen after make(14, 2): item 1 of the mode list goes to demodulator index 4, the
    // first of the CH-2 group.
    choose(ui().demo_mode_combox_sub_widget_a, 1);
    QCOMPARE(sent_commands(*commands), QStringList{"DMOD4,1"});
}

void tst_qk6120_commands::refused_entries_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("unit_button");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");

    // A harmonic must be a non-negative whole number. The next two rows refuse -1 and 2.5.
    QTest::newRow("harmonic abc") << "demo_harm_value_edit_sub_widget_a" << "" << "" << "abc";
    QTest::newRow("harmonic -1") << "demo_harm_value_edit_tab_a" << "" << "" << "-1";
    QTest::newRow("harmonic 2.5") << "demo_harm_value_edit_tab_a" << "" << "" << "2.5";
    QTest::newRow("letters") << "time_constant_value_a" << "time_constant_unit_a" << "s" << "abc";
    QTest::newRow("empty") << "demo_phase_value_edit_a" << "" << "" << "";
    // Text that parses to infinity is refused rather than sent.
    QTest::newRow("not finite") << "offset_value_sub_widget_a" << "" << "" << "inf";
    // 1e39 exceeds the largest single-precision value, about 3.4e38, so it cannot be sent in that
    // form.
    QTest::newRow("beyond single precision") << "internal_frequency_value_edit_a" << "internal_frequency_unit_button_a"
                                             << "Hz" << "1e39";
    // The unit match is case-sensitive: "khz" names no known unit, so nothing goes out.
    QTest::newRow("unit names none") << "internal_ref_value_edit_tab_a" << "internal_ref_unit_button_tab_a" << "khz"
                                     << "1";
    // An equation operand with a comma is refused, since it would not parse as one number.
    QTest::newRow("equation A") << "equation_a_value_tab" << "" << "" << "1,5";
}

// Nothing goes out and the field shows again what the panel showed.
void tst_qk6120_commands::refused_entries()
{
    QFETCH(QString, edit);
    QFETCH(QString, unit_button);
    QFETCH(QString, unit);
    QFETCH(QString, typed);

    make(13);
    // Demodulator item 5 is selected first, so the harmonic rows have a demodulator to address.
    choose(ui().demo_channel_combox_tab_a, 5);
    QLineEdit *field = widget<QLineEdit>(edit);
    // "7" stands for what the panel last showed. After the refusal the field must show it again.
    show_text(field, "7");
    if (!unit_button.isEmpty())
        widget<QPushButton>(unit_button)->setText(unit);
    type_and_finish(field, typed);
    // No command of any kind may go out, not even one for a twin field.
    QCOMPARE(commands->count(), 0);
    QCOMPARE(field->text(), QString("7"));
}

// Each DEQU carries five values: the changed operand and the others as record A keeps them,
// those sent before included.
void tst_qk6120_commands::equation_keeps_the_operands_sent()
{
    make(13);
    // From the defaults the operands read 1, 0, 1, 0, so choosing oscillator item 1 sends
    // DEQU0,1,1,1,0.
    choose(ui().equation_osc, 1);
    QCOMPARE(sent_commands(*commands), QStringList{"DEQU0,1,1,1,0"});

    // A fresh window, so the oscillator choice above does not carry into the next sequence.
    make(13);
    type_and_finish(ui().equation_a_value_tab, "2.5");
    // The operand order is A, oscillator, B, frequency source. Here only A changed, from 1 to 2.5.
    QCOMPARE(last_command(*commands), QString("DEQU0,2.5,0,1,0"));
    choose(ui().equation_osc_tab, 1);
    // The tab's oscillator list changes the same record, so A keeps the 2.5 sent before.
    QCOMPARE(last_command(*commands), QString("DEQU0,2.5,1,1,0"));
    type_and_finish(ui().equation_b_value, "-0.5");
    QCOMPARE(last_command(*commands), QString("DEQU0,2.5,1,-0.5,0"));
    choose(ui().equation_freq, 2);
    QCOMPARE(last_command(*commands), QString("DEQU0,2.5,1,-0.5,2"));
    // One command per change, four in all, with none repeated by the twins.
    QCOMPARE(commands->count(), 4);
    const qk6120::equation_settings &kept = window->groups[0].equation[0];
    QCOMPARE(kept.value_a, 2.5);
    QCOMPARE(kept.frequency_source, quint8(2));
    // The sent operand is marked for the next report under equation index 0.
    QVERIFY(window->groups[0].refresh_due.marked(update_equation_value_a, 0));
}

// The record a command addressed keeps the value sent, marked; the push carries it before any
// report; a phase under CH-2 goes to record B.
void tst_qk6120_commands::records_keep_what_was_sent()
{
    make(14);
    ui().internal_frequency_unit_button_a->setText("kHz");
    type_and_finish(ui().internal_frequency_value_edit_a, "2");
    // The typed command carries seven decimals.
    QCOMPARE(last_command(*commands), QString("FREQ0,2000.0000000"));
    // The configuration push prints six decimals and starts with phase, slope and frequency in
    // that order, already holding the 2000 Hz just sent.
    QVERIFY(window->build_reference_configuration_command().startsWith("PHAS0,0.000000;RSLP0,0;FREQ0,2000.000000;"));
    QVERIFY(window->groups[0].refresh_due.marked(update_internal_frequency));

    // The spy is live here, so anything this click sends is counted; the checks below use
    // last_command or the records.
    ui().lock_in_channel_2_option_button->click();
    type_and_finish(ui().demo_phase_value_edit_a, "-45");
    // The phase lands in record B only, and record A keeps its 0.
    QCOMPARE(window->groups[1].phase, -45.0f);
    QCOMPARE(window->groups[0].phase, 0.0f);
    QVERIFY(window->groups[1].refresh_due.marked(update_phase));
    QVERIFY(!window->groups[0].refresh_due.marked(update_phase));
    // Record B's push addresses demodulator 4, the first of the CH-2 group.
    QVERIFY(window->build_reference_configuration_command().contains("PHAS4,-45.000000;"));

    choose(ui().ch_out_channel_combobox_tab_a, 1);
    choose(ui().ch_out_sensitivity_combox_tab_a, 20);
    // The record keeps the list index 20, while the push below carries 29 - 20 = 9.
    QCOMPARE(window->output.outputs[1].sensitivity, quint8(20));
    QVERIFY(window->output.refresh_due.marked(update_output_sensitivity, 1));
    QVERIFY(window->build_output_configuration_command().contains(";SENS1,9;"));
    ui().ttl_switch_button_a->click();
    // Each click flips the switch. The first turns it on, the second off, both addressed to group
    // 1 under the CH-2 view.
    QCOMPARE(last_command(*commands), QString("STTL1,1"));
    ui().ttl_switch_button_a->click();
    QCOMPARE(last_command(*commands), QString("STTL1,0"));
}

// Seven pairs of menus, each item with its leading blank, in the menu style of the lock-in
// windows.
void tst_qk6120_commands::unit_menus_table()
{
    // A two-group window. The menus are checked as built, with no case-specific choices.
    make(14);
    const struct
    {
        const char *button;
        QStringList items;
        int width;
    } menus[] = {
        {"time_constant_unit_a", {" ks", " s", " ms", " us"}, 25},
        {"time_constant_unit_tab_a", {" ks", " s", " ms", " us"}, 25},
        {"internal_frequency_unit_button_a", {" MHz", " kHz", " Hz", " mHz"}, 45},
        {"internal_ref_unit_button_tab_a", {" MHz", " kHz", " Hz", " mHz"}, 45},
        {"demo_frequency_unit_sub_widget_a", {" MHz", " kHz", " Hz", " mHz"}, 45},
        {"demo_frequency_unit_tab_a", {" MHz", " kHz", " Hz", " mHz"}, 45},
        {"equation_f2_unit_tab", {" MHz", " kHz", " Hz", " mHz"}, 45},
        {"equation_f2_unit", {" MHz", " kHz", " Hz", " mHz"}, 45},
        {"fix_sineout_unit_a", {" Vrms", " mVrms", " uVrms"}, 50},
        {"fix_sineout_unit_tab_a", {" Vrms", " mVrms", " uVrms"}, 50},
        {"offset_sineout_unit_a", {" Vrms", " mVrms", " uVrms"}, 50},
        {"offset_sineout_unit_tab_a", {" Vrms", " mVrms", " uVrms"}, 50},
        {"auxout_unit_sub_widget_a", {" V", " mV"}, 25},
        {"auxout_unit_tab_a", {" V", " mV"}, 25},
    };
    // Position in the window's unit_menus array, so the table order must match the window's own
    // order.
    int kept = 0;
    for (const auto &row : menus) {
        const QMenu *menu = widget<QPushButton>(row.button)->menu();
        QVERIFY2(menu, row.button);
        // Each button's menu is the very object the window keeps, not a copy.
        QCOMPARE(menu, window->unit_menus[std::size_t(kept++)]);
        QStringList items;
        for (const QAction *action : menu->actions())
            items << action->text();
        QCOMPARE(items, row.items);
        // The width goes with the unit set: 25 for time and DC level, 45 for frequency, 50 for
        // sine-out amplitudes.
        QCOMPARE(menu->width(), row.width);
        // Every menu uses the same grey style text.
        QCOMPARE(menu->styleSheet(), unit_menu_style(unit_menu_grey()));
    }
}

void tst_qk6120_commands::unit_menus_send_the_entry_in_the_unit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("command");

    // The menu is on the tab's button but the entry is the diagram field. 300 in ms gives 0.300000
    // for each of indexes 0 to 7.
    QTest::newRow(" ms, one group") << 13 << "time_constant_unit_tab_a" << " ms" << "time_constant_value_a"
                                    << repeated("OFLT%1,0.300000;", 0, 7);
    QTest::newRow(" ms, CH-1") << 14 << "time_constant_unit_a" << " ms" << "time_constant_value_a"
                               << repeated("OFLT%1,0.300000;", 0, 3);
    // The tab's kHz button applies to the diagram's frequency field: 10 kHz goes out as 10000 Hz
    // with seven decimals.
    QTest::newRow("tool page kHz, the diagram's entry") << 13 << "internal_ref_unit_button_tab_a" << " kHz"
                                                        << "internal_frequency_value_edit_a" << "FREQ0,10000.0000000";
    // The other way round: the diagram's f2 menu applies to the tab's f2 entry, 10 kHz giving
    // DEAF0,10000.
    QTest::newRow("f2, the tool page's entry") << 13 << "equation_f2_unit" << " kHz" << "equation_f2_value_tab"
                                               << "DEAF0,10000";
    // 10 mV is 0.010 V with three decimals, sent from the sub-widget entry through the tab's menu.
    QTest::newRow("DC level") << 14 << "auxout_unit_tab_a" << " mV" << "auxout_value_sub_widget_a" << "CHDC0,0.010";
}

// The entry in the unit chosen, sent once; the buttons keep their text, the entries theirs.
void tst_qk6120_commands::unit_menus_send_the_entry_in_the_unit()
{
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(QString, item);
    QFETCH(QString, entry);
    QFETCH(QString, command);

    make(type);
    // The time-constant rows use 300, which gives 0.300000 s in ms; the others use 10.
    const QString entry_text = entry.startsWith("time_constant") ? "300" : "10";
    show_text(widget<QLineEdit>(entry), entry_text);
    // The twin shows something else: the pair's own entry counts.
    for (QLineEdit *twin : {ui().internal_ref_value_edit_tab_a, ui().equation_f2_value, ui().time_constant_value_tab_a})
        show_text(twin, "7");
    // All unit button texts before the choice, to prove the menu leaves every label as it was.
    QStringList buttons;
    for (const QPushButton *unit : window->unit_menu_buttons())
        buttons << unit->text();
    choose_menu_item(widget<QPushButton>(button), item);
    // Exactly one command: the choice must not also send for the twin field.
    QCOMPARE(sent_commands(*commands), QStringList{command});
    QStringList after;
    for (const QPushButton *unit : window->unit_menu_buttons())
        after << unit->text();
    QCOMPARE(after, buttons);
    // The entry keeps its text. Only the unit used for this one send changes, and the field is not
    // rewritten.
    QCOMPARE(widget<QLineEdit>(entry)->text(), entry_text);
}

void tst_qk6120_commands::return_or_leaving_sends_once_data()
{
    QTest::addColumn<bool>("with_return");
    QTest::newRow("Return") << true;
    QTest::newRow("leaving the field") << false;
}

// Return sends once and takes the focus away; a later click elsewhere sends nothing more.
void tst_qk6120_commands::return_or_leaving_sends_once()
{
    QFETCH(bool, with_return);

    make(13);
    // Gives the window room, so the clicked tab page and the focus target are laid out where the
    // events expect them.
    window->resize(1400, 900);
    QLineEdit *edit = ui().demo_phase_value_edit_a;
    QWidget *elsewhere = ui().coupling_combox_tab_a;
    type_with_focus(window.get(), edit, "12");
    if (with_return) {
        // Return sends and must also take the focus off the field.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->hasFocus());
    }
    // In the Return row the field has already lost focus, so leaving sends nothing more. In the
    // other row this focus change is what sends.
    elsewhere->setFocus();
    // Focus changes arrive through events, so this waits until the new focus is in place.
    QTRY_VERIFY(elsewhere->hasFocus());
    // A click on the page after the send must not produce a second command.
    QTest::mouseClick(ui().lock_in_process_widget_tab_a, Qt::LeftButton);
    // One fan-out of 12 degrees to demodulators 0 to 7, whichever way the entry was finished.
    QCOMPARE(sent_commands(*commands), QStringList{repeated("PHAS%1,12.000000;", 0, 7)});
}

// Builds the test program's main, which runs every slot of this object in declaration order.
QTEST_MAIN(tst_qk6120_commands)
#include "tst_qk6120_commands.moc"
