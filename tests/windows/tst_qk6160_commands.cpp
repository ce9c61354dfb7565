// The QK6160 window's setting controls: the exact command text of every control twin, typed
// values sent once and refused when they are no number, the remembered values reset after a
// send, the unit menus and the output mode lists without "Bypass".

#include "lock_in_qk6160_window.h"
#include "ui_lock_in_qk6160_window.h"

#include "form_checks.h"
#include "panel_style_texts.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// This is the expected value of a double remembered setting after a send. In
// remembered_values_reset_after_a_send, float settings expect infinity instead and the harmonic
// expects 0.
constexpr double largest_double = std::numeric_limits<double>::max();

// Types `text` over what the edit holds and ends the entry with Return.
void type_entry(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Checks the exact text each control of lock_in_qk6160_window sends through its
// send_instrument_command signal.
class tst_qk6160_commands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and each data row, creating a fresh window and spy, so
    // commands->count() always starts at zero.
    void init();
    void cleanup();

    void channel_rules_data();
    void channel_rules();

    void choices_data();
    void choices();
    void buttons();

    void typed_values_data();
    void typed_values();
    void return_or_leaving_sends_once_data();
    void return_or_leaving_sends_once();
    void refused_entries_data();
    void refused_entries();
    void remembered_values_reset_after_a_send();

    void unit_menus();
    void unit_choices_data();
    void unit_choices();
    void bypass_cannot_be_chosen();

private:
    Ui_lock_in_qk6160_window &ui() { return *window->ui; }
    // Warns with the missing name and returns null, so callers that QVERIFY the result fail with
    // that name in the log.
    template <typename T>
    T *find(const QString &name) const
    {
        T *widget = window->findChild<T *>(name);
        if (!widget)
            qWarning("no %s", qPrintable(name));
        return widget;
    }
    // The demodulator and its input and reference, the sine output and the channel output.
    void select(int demodulator, int input = 0, int reference = 0, int sine_output = 0, int output = 0);
    void show_window();

    std::unique_ptr<lock_in_qk6160_window> window;
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk6160_commands::initTestCase()
{
    init_window_test_resources();
}

void tst_qk6160_commands::init()
{
    window = std::make_unique<lock_in_qk6160_window>(nullptr);
    commands = command_spy(window.get(), &lock_in_qk6160_window::send_instrument_command);
}

void tst_qk6160_commands::cleanup()
{
    commands.reset();
    window.reset();
}

// Writes the selections straight into the window. The input and reference are stored per
// demodulator, so demodulator must index those arrays.
void tst_qk6160_commands::select(int demodulator, int input, int reference, int sine_output, int output)
{
    window->selected_demodulator = quint16(demodulator);
    window->remembered.demodulator_input[demodulator] = quint16(input);
    window->remembered.reference_input[demodulator] = quint16(reference);
    window->selected_sine_output = quint16(sine_output);
    // The blocker silences the output selector's change signal, so the setup never sends a
    // command.
    const QSignalBlocker blocker(ui().ch_out_channel_combox_tab_a);
    ui().ch_out_channel_combox_tab_a->setCurrentIndex(output);
}

// Makes the window active as well as shown, which the focus moves in return_or_leaving_sends_once
// need.
void tst_qk6160_commands::show_window()
{
    window->resize(1400, 900);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_qk6160_commands::channel_rules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("demodulator");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("sine_output");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("channel");   // -2: nothing is sent

    using qk6160::channel_rule;
    // Input 1 gives channel 1 and demodulator 3 gives 3. An output index gives itself minus one,
    // so CH4's index 3 gives 2 and CH1's index 0 gives -1.
    QTest::newRow("input SIGIN2") << int(channel_rule::input) << 2 << 1 << 0 << 0 << 1;
    // Out-of-list values give no channel: input 7, demodulator 4, sine output 2 and output -1.
    QTest::newRow("input out of its list") << int(channel_rule::input) << 0 << 7 << 0 << 0 << -2;
    QTest::newRow("reference REFIN2") << int(channel_rule::reference) << 3 << 1 << 0 << 0 << 1;
    QTest::newRow("demodulator D4") << int(channel_rule::demodulator) << 3 << 0 << 0 << 0 << 3;
    QTest::newRow("demodulator out of its list") << int(channel_rule::demodulator) << 4 << 0 << 0 << 0 << -2;
    QTest::newRow("sine output 2") << int(channel_rule::sine_output) << 0 << 0 << 1 << 0 << 1;
    QTest::newRow("sine output out of its list") << int(channel_rule::sine_output) << 0 << 0 << 2 << 0 << -2;
    QTest::newRow("output CH1 is D0") << int(channel_rule::output) << 0 << 0 << 0 << 0 << -1;
    QTest::newRow("output CH4 is D3") << int(channel_rule::output) << 0 << 0 << 0 << 3 << 2;
    QTest::newRow("no output chosen") << int(channel_rule::output) << 0 << 0 << 0 << -1 << -2;
}

void tst_qk6160_commands::channel_rules()
{
    QFETCH(int, rule);
    QFETCH(int, demodulator);
    QFETCH(int, input);
    QFETCH(int, sine_output);
    QFETCH(int, output);
    QFETCH(int, channel);

    qk6160::remembered_settings remembered;
    // The guard skips writing for a demodulator number outside the arrays, as in the out-of-list
    // row, while command_channel still receives that number.
    if (demodulator < qk6160::demodulator_count) {
        remembered.demodulator_input[demodulator] = quint16(input);
        remembered.reference_input[demodulator] = quint16(input);
    }
    // The context holds a copy of remembered plus the selections, so command_channel is checked
    // here without any window.
    const qk6160::command_context context{remembered, quint16(demodulator), quint16(sine_output), output};
    const std::optional<qint8> result = qk6160::command_channel(qk6160::channel_rule(rule), context);
    // Presence is compared first, so the value is read only when there is one.
    QCOMPARE(result.has_value(), channel != -2);
    if (result)
        QCOMPARE(int(*result), channel);
}

void tst_qk6160_commands::choices_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("demodulator");
    QTest::addColumn<int>("input");       // and reference input of the demodulator
    QTest::addColumn<int>("sine_output");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("command");

    const auto row = [](const char *combo, int demodulator, int input, int sine, int output, int index,
                        const char *command) {
        QTest::newRow(combo) << QString(combo) << demodulator << input << sine << output << index << QString(command);
    };
    // The D number follows different selections. Demodulator 2 gives DSELD3, and input 1 gives
    // ISRCD2 even on demodulator 0. Sine output 1 gives SWVTD2, sync uses the zero-based DEM3 for
    // demodulator 3, and channel outputs use the output index as is, so output 1 gives COUTD1.
    row("demo_select_combobox_a", 2, 0, 0, 0, 1, "DSELD3,1");
    row("demodulator_select_combox_tab_a", 0, 1, 0, 0, 1, "DSELD1,1");
    row("intput_combobox_tab_a", 0, 1, 0, 0, 1, "ISRCD2,1");
    row("impedance_combobox_a", 0, 0, 0, 0, 1, "INHZD1,1");
    row("impedance_combox_tab_a", 1, 1, 0, 0, 1, "INHZD2,1");
    row("coupling_combobox_a", 0, 0, 0, 0, 1, "ICPLD1,1");
    row("coupling_combox_tab_a", 0, 1, 0, 0, 1, "ICPLD2,1");
    row("gain_combobox_a", 0, 0, 0, 0, 6, "IRAGD1,6");
    row("gain_combox_tab_a", 0, 1, 0, 0, 3, "IRAGD2,3");
    row("adc_combobox_a", 0, 0, 0, 0, 1, "ISAMD1,1");
    // On demodulator 3 with input 1 the command is ISAMD2: the input, not the demodulator, picks
    // the number.
    row("adc_combox_tab_a", 3, 1, 0, 0, 1, "ISAMD2,1");
    row("sync_combobox_a", 0, 0, 0, 0, 1, "DEM0:FILT:SYNC:ENAB 1");
    row("sync_combox_tab_a", 3, 1, 0, 0, 1, "DEM3:FILT:SYNC:ENAB 1");
    row("filter_combobox_a", 1, 0, 0, 0, 5, "OFSLD2,5");
    row("filter_combox_tab_a", 3, 0, 0, 0, 2, "OFSLD4,2");
    row("reference_source_combox_a", 0, 0, 0, 0, 1, "FMODD1,1");
    row("reference_source_combox_tab_a", 2, 0, 0, 0, 1, "FMODD3,1");
    row("ref_in_select_combobox_a", 1, 0, 0, 0, 1, "FEMSD2,1");
    row("ref_in_select_combox_tab_a", 0, 0, 0, 0, 1, "FEMSD1,1");
    row("slope_mode_combobox_a", 0, 1, 0, 0, 2, "RSLPD2,2");
    row("slope_mode_combox_tab_a", 0, 0, 0, 0, 1, "RSLPD1,1");
    row("reference_range_combobox_a", 0, 0, 0, 0, 1, "RRAGD1,1");
    row("reference_range_combox_tab_a", 3, 1, 0, 0, 1, "RRAGD2,1");
    row("sineout_output_mode_combox_tab_a", 0, 0, 1, 0, 1, "SWVTD2,1");
    row("sineout_unit_combobox_a", 0, 0, 0, 0, 1, "SUITD1,1");
    row("sineout_unit_combox_tab_a", 0, 0, 1, 0, 1, "SUITD2,1");
    row("sineout_impedance_combobox_a", 0, 0, 1, 0, 1, "SNHZD2,1");
    row("sineout_impedance_combox_tab_a", 0, 0, 0, 0, 1, "SNHZD1,1");
    row("ch_out_source_combox_sub_widget_a", 0, 0, 0, 1, 22, "COUTD1,22");
    row("ch_out_source_combox_tab_a", 0, 0, 0, 0, 3, "COUTD0,3");
    row("ch_out_sensitivity_combox_sub_widget_a", 0, 0, 0, 2, 27, "SENSD2,27");
    row("ch_out_sensitivity_combox_tab_a", 0, 0, 0, 0, 9, "SENSD0,9");
    row("ch_out_mode_combox_sub_widget_a", 0, 0, 0, 0, 1, "CMODD0,1");
    row("ch_out_mode_combox_tab_a", 0, 0, 0, 3, 1, "CMODD3,1");
}

// The index the changed twin delivers goes out, whatever the other twin shows.
void tst_qk6160_commands::choices()
{
    QFETCH(QString, combo);
    QFETCH(int, demodulator);
    QFETCH(int, input);
    QFETCH(int, sine_output);
    QFETCH(int, output);
    QFETCH(int, index);
    QFETCH(QString, command);

    // The same value goes to the input and the reference, so rows keyed on either one get it.
    select(demodulator, input, input, sine_output, output);
    auto *box = find<QComboBox>(combo);
    QVERIFY(box);
    QVERIFY(index < box->count());
    {
        // A blocked reset to -1 makes the next setCurrentIndex a real change that emits even when
        // index was already current, and the reset itself sends nothing.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
    }
    box->setCurrentIndex(index);
    // Exactly one command is expected, carrying the index the changed twin delivered.
    QCOMPARE(commands->count(), 1);
    QCOMPARE(last_command(*commands), command);
    QCOMPARE(box->currentIndex(), index);
}

void tst_qk6160_commands::buttons()
{
    // Demodulator 0 on input 1: the auto-range number follows the input, giving ARNGD2, then
    // ARNGD1 on input 0. Auto-offset uses the same input and gives AOFSD1.
    select(0, 1);
    ui().auto_range_button_a->click();
    QCOMPARE(last_command(*commands), QString("ARNGD2"));
    select(0, 0);
    ui().auto_range_button_a->click();
    QCOMPARE(last_command(*commands), QString("ARNGD1"));
    ui().auto_offset_button_a->click();
    QCOMPARE(last_command(*commands), QString("AOFSD1"));

    // The switches send the opposite of the remembered state and stay as they are.
    window->remembered.input_mode = {0, 1};
    select(2, 1);
    const QString input_look = ui().different_swtich_button_a->styleSheet();
    ui().different_swtich_button_a->click();
    QCOMPARE(last_command(*commands), QString("ISRCD2,0"));
    select(2, 0);
    ui().different_swtich_button_a->click();
    QCOMPARE(last_command(*commands), QString("ISRCD1,1"));
    QCOMPARE(ui().different_swtich_button_a->styleSheet(), input_look);

    // Sine output 0 is remembered as on and output 1 as off. The clicks send SWVTD1,0 and
    // SWVTD2,1, and the remembered sine_switch stays {1, 0}.
    window->remembered.sine_switch = {1, 0};
    const QString sine_look = ui().sineout_switch_button_a->styleSheet();
    select(0, 0, 0, 0);
    ui().sineout_switch_button_a->click();
    QCOMPARE(last_command(*commands), QString("SWVTD1,0"));
    select(0, 0, 0, 1);
    ui().sineout_switch_button_a->click();
    QCOMPARE(last_command(*commands), QString("SWVTD2,1"));
    QCOMPARE(ui().sineout_switch_button_a->styleSheet(), sine_look);
    QCOMPARE(window->remembered.sine_switch, (std::array<quint16, 2>{1, 0}));
    // Seven commands so far: two auto-range, one auto-offset, two input-switch and two
    // sine-switch.
    QCOMPARE(commands->count(), 7);

    // A reported input outside the two signal inputs addresses nothing.
    window->remembered.demodulator_input[0] = 9;
    ui().different_swtich_button_a->click();
    ui().auto_range_button_a->click();
    QCOMPARE(commands->count(), 7);
}

void tst_qk6160_commands::typed_values_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("unit");   // the unit button's text; empty: no unit button
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("demodulator");
    QTest::addColumn<int>("sine_output");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("command");

    // Each row gives a test name, the edit, the unit button text, the typed text, the demodulator,
    // the sine output, the output and the expected command.
    const auto row = [](const char *name, const char *edit, const char *unit, const char *typed, int demodulator,
                        int sine, int output, const char *command) {
        QTest::newRow(name) << QString(edit) << QString(unit) << QString(typed) << demodulator << sine << output
                            << QString(command);
    };
    // 0.3 passes through single precision, whose nearest value 0.30000001192… is printed with
    // twelve decimals. The phase row shows the same effect on 45.3, printed as 45.299999.
    row("time constant, float widened", "time_constant_value_a", "s", "0.3", 0, 0, 0, "OFLTD1,0.300000011921");
    row("time constant tab in ms", "time_constant_value_tab_a", "ms", "100", 2, 0, 0, "OFLTD3,0.100000000000");
    row("phase", "phase_value_a", "", "45.3", 0, 0, 0, "PHASD1,45.299999");
    row("phase tab", "phase_value_tab_a", "", "-90", 3, 0, 0, "PHASD4,-90.000000");
    row("frequency in kHz", "internal_frequency_value_a", "kHz", "1.5", 1, 0, 0, "FREQD2,1500.0000000");
    // The unit text is accepted with or without a leading space: " MHz" as the menu writes it and
    // "kHz" both work. 2 MHz goes out as 2000000 Hz.
    row("frequency tab in MHz", "internal_frequency_value_tab_a", " MHz", "2", 0, 0, 0, "FREQD1,2000000.0000000");
    row("harmonic", "harm_value_a", "", "3", 1, 0, 0, "HARMD2,0,3");
    row("harmonic tab", "harmonic_value_tab_a", "", "12", 0, 0, 0, "HARMD1,0,12");
    // 65535.000 counts as a whole number and goes out as 65535.
    row("largest harmonic, a whole number", "harm_value_a", "", "65535.000", 0, 0, 0, "HARMD1,0,65535");
    // Units scale to the base unit: -250 mV is sent as -0.250000 V, and 20 uV as 0.0000200 V.
    row("sine offset", "add_sineout_value_a", "mV", "-250", 0, 1, 0, "SOFFD2,-0.250000");
    row("sine offset tab", "add_sineout_value_tab_a", "V", "0.5", 0, 0, 0, "SOFFD1,0.500000");
    row("amplitude", "fix_sineout_value_a", "mV", "500", 0, 0, 0, "SLVLD1,0.5000000");
    row("amplitude tab in uV", "fix_sineout_value_tab_a", "uV", "20", 0, 1, 0, "SLVLD2,0.0000200");
    // AUX, offset and expand address the output index as is, so CH4 (index 3) gives CAUXD3. Expand
    // keeps six significant digits, so 1234567 goes out as 1.23457e+06.
    row("AUX value CH1", "auxout_value_sub_widget_a", "V", "1.25", 0, 0, 0, "CAUXD0,1.250");
    row("AUX value tab CH4", "auxout_value_tab_a", "mV", "-300", 0, 0, 3, "CAUXD3,-0.300");
    row("offset CH2", "offset_value_sub_widget_a", "", "12.5", 0, 0, 1, "COFPD1,12.5");
    row("offset tab CH3", "offset_value_tab_a", "", "-3", 0, 0, 2, "COFPD2,-3");
    row("expand, six digits", "expand_value_sub_widget_a", "", "1234567", 0, 0, 0, "CEXPD0,1.23457e+06");
    row("expand tab CH4", "expand_value_tab_a", "", "10", 0, 0, 3, "CEXPD3,10");
}

void tst_qk6160_commands::typed_values()
{
    QFETCH(QString, edit);
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(int, demodulator);
    QFETCH(int, sine_output);
    QFETCH(int, output);
    QFETCH(QString, command);

    select(demodulator, 0, 0, sine_output, output);
    auto *field = find<QLineEdit>(edit);
    QVERIFY(field);
    if (!unit.isEmpty()) {
        // The unit button's name is the edit's with _value_ replaced by _unit_; for example,
        // time_constant_value_a becomes time_constant_unit_a. Rows with an empty unit leave the
        // button as the form set it.
        auto *button = find<QPushButton>(QString(edit).replace("_value_", "_unit_"));
        QVERIFY(button);
        button->setText(unit);
    }
    type_entry(field, typed);
    // Exactly one command is expected, and the edit keeps the text as typed rather than
    // reformatting it.
    QCOMPARE(commands->count(), 1);
    QCOMPARE(last_command(*commands), command);
    QCOMPARE(field->text(), typed);
}

void tst_qk6160_commands::return_or_leaving_sends_once_data()
{
    QTest::addColumn<bool>("with_return");
    QTest::newRow("Return") << true;
    QTest::newRow("leaving the field") << false;
}

void tst_qk6160_commands::return_or_leaving_sends_once()
{
    QFETCH(bool, with_return);

    show_window();
    select(0);
    QLineEdit *edit = ui().time_constant_value_a;
    QLineEdit *elsewhere = ui().phase_value_a;
    ui().time_constant_unit_a->setText("s");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, "0.3");
    // Return sends and gives up focus, so the later move to elsewhere sends nothing more and the
    // count is 1 on both rows.
    if (with_return) {
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->hasFocus());
    }
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(commands->count(), 1);
    QCOMPARE(last_command(*commands), QString("OFLTD1,0.300000011921"));

    // Back into the edit, which leaves the phase unchanged, and out again without typing: each
    // left field sends the value it shows once more.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Entering the time constant edit left the phase edit, which sends its shown phase as the
    // second command.
    QCOMPARE(commands->count(), 2);
    QVERIFY(last_command(*commands).startsWith("PHASD1,"));
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(commands->count(), 3);
    QCOMPARE(last_command(*commands), QString("OFLTD1,0.300000011921"));
}

void tst_qk6160_commands::refused_entries_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");

    QTest::newRow("letters") << "time_constant_value_a" << "s" << "abc";
    QTest::newRow("empty") << "time_constant_value_tab_a" << "s" << "";
    QTest::newRow("not finite") << "phase_value_a" << "" << "nan";
    // 1e39 lies past the largest float, about 3.4e38.
    QTest::newRow("beyond single precision") << "internal_frequency_value_a" << "Hz" << "1e39";
    // A harmonic must be a whole number and not negative.
    QTest::newRow("fractional harmonic") << "harm_value_a" << "" << "2.5";
    QTest::newRow("negative harmonic") << "harmonic_value_tab_a" << "" << "-3";
    QTest::newRow("number and letters") << "expand_value_tab_a" << "" << "12abc";
    // Unit text must match exactly: "khz" names no unit, and neither does "%" for the AUX value.
    QTest::newRow("unit names none") << "internal_frequency_value_tab_a" << "khz" << "1";
    QTest::newRow("AUX unit names none") << "auxout_value_sub_widget_a" << "%" << "1";
    // One row per limit kind of the panel's table, which the status pass shares.
    QTest::newRow("harmonic beyond 16 bits") << "harm_value_a" << "" << "1234567";
    QTest::newRow("harmonic 0") << "harmonic_value_tab_a" << "" << "0";
    // Each of these values, such as 1000 ks or -1000 V, lies beyond its setting's limit, so these
    // rows check limits rather than parsing.
    QTest::newRow("time constant of 1000 ks") << "time_constant_value_a" << "ks" << "1000";
    QTest::newRow("negative frequency") << "internal_frequency_value_a" << "Hz" << "-5";
    QTest::newRow("frequency of 1000 MHz") << "internal_frequency_value_tab_a" << "MHz" << "1000";
    QTest::newRow("negative amplitude") << "fix_sineout_value_a" << "V" << "-1";
    QTest::newRow("sine offset of 1000 V") << "add_sineout_value_tab_a" << "V" << "-1000";
    QTest::newRow("AUX of 1000 V") << "auxout_value_tab_a" << "V" << "1000";
    QTest::newRow("offset beyond single precision") << "offset_value_sub_widget_a" << "" << "1e39";
}

// Nothing goes out and the edit shows again what the panel showed.
void tst_qk6160_commands::refused_entries()
{
    QFETCH(QString, edit);
    QFETCH(QString, unit);
    QFETCH(QString, typed);

    // The copy is taken first, so refused typing can be shown not to touch the remembered harmonic
    // and frequency.
    const qk6160::remembered_settings before = window->remembered;
    auto *field = find<QLineEdit>(edit);
    QVERIFY(field);
    if (!unit.isEmpty())
        find<QPushButton>(QString(edit).replace("_value_", "_unit_"))->setText(unit);
    // The edit first shows 1.000 through show_text, and a refused entry must bring that text back.
    show_text(field, "1.000");
    type_entry(field, typed);
    QCOMPARE(commands->count(), 0);
    QCOMPARE(field->text(), QString("1.000"));
    // The time constant must stay finite, unlike the infinity a send leaves in
    // remembered_values_reset_after_a_send.
    QVERIFY(std::isfinite(window->remembered.time_constant[0]));
    QCOMPARE(window->remembered.harmonic, before.harmonic);
    QCOMPARE(window->remembered.reference_frequency, before.reference_frequency);
}

void tst_qk6160_commands::remembered_values_reset_after_a_send()
{
    // r is a reference, so the comparisons below read the window's own values.
    qk6160::remembered_settings &r = window->remembered;
    // Known values are placed in every sine and output slot, so the slots reset by a send stand
    // out from the rest.
    r.sine_amplitude = {0.5f, 0.5f};
    r.sine_offset = {0.5f, 0.5f};
    r.aux_value = {0.25, 0.25, 0.25, 0.25};
    r.output_offset = {1, 1, 1, 1};
    r.output_expand = {2, 2, 2, 2};

    // Demodulator 1, sine output 1 and output 0: each send below addresses one of these until
    // outputs 2 and 3 are chosen for the offset and expand.
    select(1, 0, 0, 1, 0);
    type_entry(ui().time_constant_value_a, "1");
    type_entry(ui().phase_value_tab_a, "10");
    type_entry(ui().harm_value_a, "2");
    ui().internal_frequency_unit_tab_a->setText("khz");
    type_entry(ui().internal_frequency_value_tab_a, "5");   // "khz" names no unit
    ui().internal_frequency_unit_tab_a->setText("kHz");
    type_entry(ui().internal_frequency_value_tab_a, "5");
    type_entry(ui().fix_sineout_value_a, "1");
    type_entry(ui().add_sineout_value_tab_a, "1");
    type_entry(ui().auxout_value_sub_widget_a, "1");
    select(1, 0, 0, 1, 2);
    type_entry(ui().offset_value_tab_a, "1");
    select(1, 0, 0, 1, 3);
    type_entry(ui().expand_value_sub_widget_a, "1");
    // Nine sends: time constant, phase, harmonic, the kHz frequency, amplitude, sine offset, AUX,
    // output offset and expand. The khz attempt was refused and sent nothing.
    QCOMPARE(commands->count(), 9);

    // After a send, a float setting reads infinity, a double reads largest_double, the harmonic
    // reads 0, and sine amplitude and offset read 0. Untouched demodulator slots keep 0.1, 0, 1
    // and 1000, and the other slots keep the values set above.
    const float infinity = std::numeric_limits<float>::infinity();
    QCOMPARE(r.time_constant, (std::array<float, 4>{0.1f, infinity, 0.1f, 0.1f}));
    QCOMPARE(r.phase, (std::array<float, 4>{0, infinity, 0, 0}));
    QCOMPARE(r.harmonic, (std::array<quint16, 4>{1, 0, 1, 1}));
    QCOMPARE(r.reference_frequency, (std::array<double, 4>{1000, largest_double, 1000, 1000}));
    QCOMPARE(r.sine_amplitude, (std::array<float, 2>{0.5f, 0}));
    QCOMPARE(r.sine_offset, (std::array<float, 2>{0.5f, 0}));
    QCOMPARE(r.aux_value, (std::array<double, 4>{largest_double, 0.25, 0.25, 0.25}));
    QCOMPARE(r.output_offset, (std::array<double, 4>{1, 1, largest_double, 1}));
    QCOMPARE(r.output_expand, (std::array<double, 4>{2, 2, 2, largest_double}));
}

void tst_qk6160_commands::unit_menus()
{
    // Each entry holds a unit button, the texts its menu must list in order, and the menu's fixed
    // width.
    struct expected_menu
    {
        QPushButton *button;
        QStringList items;
        int width;
    };
    const QStringList times{" ks", " s", " ms", " us"};
    const QStringList frequencies{" MHz", " kHz", " Hz", " mHz"};
    const QStringList volts{" V", " mV"};
    const QStringList amplitudes{" V", " mV", " uV"};
    // The entries follow the order of window->unit_menus, so position i here is menu i;
    // unit_choices uses the same indices.
    const expected_menu expected[] = {
        {ui().time_constant_unit_a, times, 25},         {ui().time_constant_unit_tab_a, times, 25},
        {ui().internal_frequency_unit_a, frequencies, 45}, {ui().internal_frequency_unit_tab_a, frequencies, 45},
        {ui().fix_sineout_unit_a, amplitudes, 31},      {ui().fix_sineout_unit_tab_a, amplitudes, 31},
        {ui().add_sineout_unit_a, volts, 31},           {ui().add_sineout_unit_tab_a, volts, 31},
        {ui().auxout_unit_sub_widget_a, volts, 25},     {ui().auxout_unit_tab_a, volts, 25},
    };
    // unit_menu_style builds the style sheet from a background colour. Every menu must carry
    // exactly this sheet, and the sheet must zero the item margins.
    const QString style = unit_menu_style("rgb(225, 225, 225)");
    QVERIFY(style.contains("QMenu::item{margin:0px 0px;}"));
    for (int i = 0; i < qk6160::unit_menu_count; ++i) {
        QMenu *menu = window->unit_menus[i];
        const expected_menu &e = expected[i];
        // The menu must be the one attached to the button, and the failure message names the
        // button.
        QVERIFY2(menu && e.button->menu() == menu, qPrintable(e.button->objectName()));
        QCOMPARE(menu->parent(), window.get());
        QStringList items;
        for (const QAction *action : menu->actions()) {
            QVERIFY(!action->isSeparator());
            items << action->text();
        }
        QCOMPARE(items, e.items);
        // Equal minimum and maximum widths fix the menu's width.
        QCOMPARE(menu->minimumWidth(), e.width);
        QCOMPARE(menu->maximumWidth(), e.width);
        QCOMPARE(menu->styleSheet(), style);
    }
}

void tst_qk6160_commands::unit_choices_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");   // in the block-diagram edit of the setting
    QTest::addColumn<QString>("command");   // empty: nothing is sent

    // Each row gives the menu index, the unit text with its leading space, the number in the
    // diagram edit and the expected command. 2 ks gives 2000 s, 250 mHz gives 0.25 Hz, and 500 uV
    // gives 0.0005 V.
    QTest::newRow("time constant in ms") << 0 << " ms" << "100" << "OFLTD1,0.100000000000";
    QTest::newRow("time constant tab menu in ks") << 1 << " ks" << "2" << "OFLTD1,2000.000000000000";
    QTest::newRow("frequency tab menu in mHz") << 3 << " mHz" << "250" << "FREQD1,0.2500000";
    QTest::newRow("amplitude tab menu in uV") << 5 << " uV" << "500" << "SLVLD1,0.0005000";
    QTest::newRow("offset in V") << 6 << " V" << "0.2" << "SOFFD1,0.200000";
    QTest::newRow("AUX value tab menu in mV") << 9 << " mV" << "-100" << "CAUXD0,-0.100";
    // abc in the diagram edit is not a number, so choosing mV sends nothing.
    QTest::newRow("no number shown") << 4 << " mV" << "abc" << "";
}

// The choice sends the diagram edit's number in the unit chosen, whatever the tab edit shows,
// and changes neither the buttons, nor the remembered values, nor the focus.
void tst_qk6160_commands::unit_choices()
{
    QFETCH(int, menu);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    QFETCH(QString, command);

    select(0);
    // The unit_menus() table maps the menu index to its setting. diagram_value_edit then returns
    // the diagram edit even for the tab menus 1, 3, 5 and 9.
    const qk6160::value_setting setting = qk6160::unit_menus()[menu].setting;
    QLineEdit *diagram = window->diagram_value_edit(setting);
    show_text(diagram, shown);
    // Every tab edit shows 7, so a command built from a tab edit would not match the expected one.
    for (QLineEdit *tab : {ui().time_constant_value_tab_a, ui().internal_frequency_value_tab_a,
                           ui().fix_sineout_value_tab_a, ui().add_sineout_value_tab_a, ui().auxout_value_tab_a})
        show_text(tab, "7");
    QPushButton *button = window->unit_menu_buttons()[menu];
    const QString button_text = button->text();
    // Copies are taken to show that the choice leaves the button text and the remembered values
    // alone.
    const qk6160::remembered_settings before = window->remembered;

    QAction *action = nullptr;
    // The action is found by its full text, leading space included.
    for (QAction *a : window->unit_menus[menu]->actions()) {
        if (a->text() == unit)
            action = a;
    }
    QVERIFY(action);
    action->trigger();

    QCOMPARE(commands->count(), command.isEmpty() ? 0 : 1);
    if (!command.isEmpty())
        QCOMPARE(last_command(*commands), command);
    QCOMPARE(button->text(), button_text);
    QCOMPARE(window->remembered.time_constant, before.time_constant);
    QCOMPARE(window->remembered.reference_frequency, before.reference_frequency);
    QCOMPARE(window->remembered.sine_amplitude, before.sine_amplitude);
    QCOMPARE(window->remembered.sine_offset, before.sine_offset);
    QCOMPARE(window->remembered.aux_value, before.aux_value);
}

void tst_qk6160_commands::bypass_cannot_be_chosen()
{
    // Demodulator 0 and output 1, so the mode commands address CMODD1.
    select(0, 0, 0, 0, 1);
    for (QComboBox *mode : {ui().ch_out_mode_combox_sub_widget_a, ui().ch_out_mode_combox_tab_a}) {
        QCOMPARE(mode->itemText(2), QString("Bypass"));
        // The mouse: the item is shown but neither enabled nor selectable.
        const Qt::ItemFlags flags = mode->model()->flags(mode->model()->index(2, 0));
        QVERIFY(!(flags & Qt::ItemIsEnabled));
        QVERIFY(!(flags & Qt::ItemIsSelectable));
        // The keyboard passes it by.
        commands->clear();
        // Starting from index 0, End, Down and B together end at index 1 with a single command, so
        // none of them stops on index 2.
        QTest::keyClick(mode, Qt::Key_End);
        QTest::keyClick(mode, Qt::Key_Down);
        QTest::keyClick(mode, Qt::Key_B);
        QCOMPARE(mode->currentIndex(), 1);
        QCOMPARE(commands->count(), 1);
        QCOMPARE(last_command(*commands), QString("CMODD1,1"));
        // The index is put back to 0 without sending, ready for the next combo.
        const QSignalBlocker blocker(mode);
        mode->setCurrentIndex(0);
    }
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_qk6160_commands)
#include "tst_qk6160_commands.moc"
