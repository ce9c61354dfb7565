// The QK6160 window's status pass and component display, with status records built here: the
// report filter per value type, the input-range rule, what is shown and what only remembered,
// the sweeper codes, the refreshes of a selection, the code → widget table and hostile reports.

#include "lock_in_qk6160_window.h"
#include "ui_lock_in_qk6160_window.h"

#include "panel_geometry.h"
#include "form_checks.h"
#include "window_commands.h"
#include "sweeper_stub.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// A quiet NaN shared by the rows and tests that report a value no limit check can accept.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// A record that reports every setting as the window remembers it.
qk6160_status_record agreeing_status(const qk6160::remembered_settings &r)
{
    // Value-initialised, so every field not copied below, such as the overload flags, reads zero
    // and reports no overload.
    qk6160_status_record s{};
    // Two of each input and sine output setting, indexed by input or output; the byte-sized fields
    // are narrowed to quint8 while the typed values are copied as they are.
    for (int i = 0; i < 2; ++i) {
        s.input_mode[i] = quint8(r.input_mode[i]);
        s.input_impedance[i] = quint8(r.input_impedance[i]);
        s.input_coupling[i] = quint8(r.coupling[i]);
        s.input_range[i] = quint8(r.input_range[i]);
        s.adc_select[i] = quint8(r.adc[i]);
        s.reference_slope[i] = quint8(r.reference_slope[i]);
        s.reference_range[i] = quint8(r.reference_range[i]);
        s.sine_switch[i] = quint8(r.sine_switch[i]);
        s.sine_amplitude[i] = r.sine_amplitude[i];
        s.sine_offset[i] = r.sine_offset[i];
        s.sine_unit[i] = r.sine_unit[i];
        s.sine_impedance[i] = r.sine_impedance[i];
    }
    // Four demodulators, each with its own filter and reference fields.
    for (int d = 0; d < 4; ++d) {
        s.demodulator_input[d] = quint8(r.demodulator_input[d]);
        s.time_constant[d] = r.time_constant[d];
        s.filter_slope[d] = quint8(r.filter_slope[d]);
        s.sync[d] = quint8(r.sync[d]);
        s.reference_source[d] = quint8(r.reference_source[d]);
        s.phase[d] = r.phase[d];
        s.reference_input[d] = quint8(r.reference_input[d]);
        s.reference_frequency[d] = r.reference_frequency[d];
        s.harmonic[d] = r.harmonic[d];
    }
    // Four output channels; these fields are copied without a cast.
    for (int k = 0; k < 4; ++k) {
        s.output_source[k] = r.output_source[k];
        s.output_sensitivity[k] = r.output_sensitivity[k];
        s.output_offset[k] = r.output_offset[k];
        s.output_expand[k] = r.output_expand[k];
        s.aux_value[k] = r.aux_value[k];
        s.output_mode[k] = r.output_mode[k];
    }
    return s;
}

using status_change = std::function<void(qk6160_status_record &)>;


} // namespace

// Lets a std::function travel in a QTest data column, so each row can carry the change it makes to
// an agreeing record.
Q_DECLARE_METATYPE(status_change)

class tst_qk6160_status : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests: resources, and the enum metatype that QSignalSpy needs to keep
    // the update code argument and that shown_updates needs to read it back.
    void initTestCase();
    // Runs before each test: resets the report counts, builds a fresh window with no parent and
    // attaches the command and display spies to it.
    void init();
    // Runs after each test: fails if any command was sent, then drops the spies before the window
    // they watch.
    void cleanup();

    void filter_by_value_type_data();
    void filter_by_value_type();
    void time_constant_below_float_precision_is_never_taken();
    void reports_outside_the_limits_are_refused_data();
    void reports_outside_the_limits_are_refused();
    void input_range_rule_data();
    void input_range_rule();
    void gain_overload_of_the_shown_input_on_every_pass();
    void counts_outlive_the_window();

    void hidden_demodulator_is_remembered_and_shown_on_selection();
    void sine_code_for_the_previous_output_is_dropped();
    void a_new_reference_input_shows_its_settings_after_the_pass();
    void a_refused_list_choice_is_set_back_data();
    void a_refused_list_choice_is_set_back();
    void reset_marks_are_never_shown();
    void pll_lock_and_converter_range_show_no_state();
    void output_channel_follows_the_tool_page_selector();
    void sweeper_codes_data();
    void sweeper_codes();

    void selecting_d3_on_refin2();
    void code_to_widget_data();
    void code_to_widget();
    void output_mode_shows_in_its_lists();
    void reference_source_layouts_data();
    void reference_source_layouts();
    void no_frequency_unit_reads_khz_after_construction();
    void sweeper_push();
    void numeric_monitor_takes_its_entry();
    void adc_range_bar();
    void hostile_reports_are_refused();

private:
    // The generated form of the window under test; valid only while window is set.
    Ui_lock_in_qk6160_window &ui() { return *window->ui; }
    // A record that matches what the window remembers now; passing it never differs from the
    // remembered settings.
    qk6160_status_record agreeing() const { return agreeing_status(window->remembered); }
    // Feeds one record to the window's status handler the given number of times, one status pass
    // per call.
    void pass(const qk6160_status_record &status, int times = 1);
    // The component display updates of one code so far.
    QList<QList<QVariant>> shown_updates(lock_in_component_update_type code) const;
    // Clicks the demodulator's option button, index 0 to 3, the same way a user selects D1 to D4.
    void select_demodulator(int demodulator);

    // Rebuilt in init for each test and replaced once inside counts_outlive_the_window.
    std::unique_ptr<lock_in_qk6160_window> window;
    // Records every instrument command the window emits; cleanup requires it to be empty.
    std::unique_ptr<QSignalSpy> commands;
    // Records every component display emission: argument 0 is the value list, argument 1 the
    // update code, argument 2 the channel.
    std::unique_ptr<QSignalSpy> updates;
};

void tst_qk6160_status::initTestCase()
{
    // Shared set-up for window tests, done once before any window is built.
    init_window_test_resources();
    // Registered under the name the signal uses, so queued or spied arguments of this enum can be
    // stored and compared.
    qRegisterMetaType<lock_in_component_update_type>("lock_in_component_update_type");
}

void tst_qk6160_status::init()
{
    // The counts outlive any window, as counts_outlive_the_window shows, so without this reset one
    // test's reports would count towards the next.
    lock_in_qk6160_window::reset_report_counts();
    // No parent: the unique_ptr alone owns the window.
    window = std::make_unique<lock_in_qk6160_window>(nullptr);
    // Connected to the window's command signal through the shared helper, so cleanup can show the
    // last command if one was sent.
    commands = command_spy(window.get(), &lock_in_qk6160_window::send_instrument_command);
    updates = std::make_unique<QSignalSpy>(window.get(), &lock_in_qk6160_window::send_compent_display_signal);
}

// Showing a report never sends a command.
void tst_qk6160_status::cleanup()
{
    // The message is built only when commands were sent, so a passing test never calls
    // last_command on an empty spy.
    QVERIFY2(commands->isEmpty(), qPrintable(commands->isEmpty() ? QString() : last_command(*commands)));
    // Spies go first and the window last, so no spy outlives the object it is connected to.
    updates.reset();
    commands.reset();
    window.reset();
}

void tst_qk6160_status::pass(const qk6160_status_record &status, int times)
{
    // Each call is a full status pass; repeating the same record simulates reports arriving in a
    // row.
    for (int i = 0; i < times; ++i)
        window->apply_instrument_status(status);
}

QList<QList<QVariant>> tst_qk6160_status::shown_updates(lock_in_component_update_type code) const
{
    // Emissions are kept in the order they were spied, so index 0 is the first update of that
    // code.
    QList<QList<QVariant>> found;
    // Checks the code in argument 1 of every spied emission; the value list and channel are left
    // for the caller to read.
    for (const QList<QVariant> &update : *updates) {
        if (update.at(1).value<lock_in_component_update_type>() == code)
            found << update;
    }
    return found;
}

void tst_qk6160_status::select_demodulator(int demodulator)
{
    // Index 0 to 3 maps to D1 to D4; an index outside that range would read past the array.
    QAbstractButton *buttons[] = {ui().lock_in_channel_1_option_button, ui().lock_in_channel_2_option_button,
                                  ui().lock_in_channel_3_option_button, ui().lock_in_channel_4_option_button};
    // A real click, so the window's own selection handler runs and refreshes the shown
    // demodulator.
    buttons[demodulator]->click();
}

void tst_qk6160_status::filter_by_value_type_data()
{
    // The update code the filter should finally emit for this value type.
    QTest::addColumn<int>("code");
    // Applied to a copy of the agreeing record to make it differ in one field of demodulator or
    // channel 0.
    QTest::addColumn<status_change>("change");
    // The value expected in the emitted list, with the type the window sends: unsigned for integer
    // codes, double or float for the typed values.
    QTest::addColumn<QVariant>("sent");
    // The tab-page widget that shows the value, or empty when no widget is checked.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");

    // Harmonic 3 reaches the slot as the unsigned 3 and appears as the text "3".
    QTest::newRow("16-bit harmonic") << int(update_harmonic)
                                     << status_change([](qk6160_status_record &s) { s.harmonic[0] = 3; })
                                     << QVariant(3u) << "harmonic_value_tab_a" << "3";
    // Output source 5 is sent as unsigned 5 and shown as the list item "X2".
    QTest::newRow("byte output source") << int(update_output_source)
                                        << status_change([](qk6160_status_record &s) { s.output_source[0] = 5; })
                                        << QVariant(5u) << "ch_out_source_combox_tab_a" << "X2";
    // A time constant of 0.3 s is sent as the double 0.3 and shown as "300.000".
    QTest::newRow("float time constant, the double sent")
        << int(update_time_constant) << status_change([](qk6160_status_record &s) { s.time_constant[0] = 0.3; })
        << QVariant(0.3) << "time_constant_value_tab_a" << "300.000";
    // A difference in the seventh decimal of a double frequency must still count as a change; no
    // widget is checked for this row.
    QTest::newRow("double frequency") << int(update_internal_frequency)
                                      << status_change([](qk6160_status_record &s) {
                                             s.reference_frequency[0] = 1000.0000001;
                                         })
                                      << QVariant(1000.0000001) << "" << "";
    // A float sine offset of 0.25 is sent as a float and shown as "250.000".
    QTest::newRow("float sine offset") << int(update_sine_offset)
                                       << status_change([](qk6160_status_record &s) { s.sine_offset[0] = 0.25f; })
                                       << QVariant(0.25f) << "add_sineout_value_tab_a" << "250.000";
}

// Three differing reports in a row are taken; an agreeing one in between starts over.
void tst_qk6160_status::filter_by_value_type()
{
    // The column was added as int, so it is fetched as int and cast back to the enum.
    QFETCH(int, code);
    QFETCH(status_change, change);
    QFETCH(QVariant, sent);
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    const auto update_code = lock_in_component_update_type(code);
    // One agreeing record and one that differs in the row's single field.
    const qk6160_status_record same = agreeing();
    qk6160_status_record changed = same;
    change(changed);

    // Report order: differing (count 1), agreeing (count back to 0), differing twice (counts 1 and
    // 2); none is taken yet.
    pass(changed);
    pass(same);
    pass(changed, 2);
    QVERIFY(shown_updates(update_code).isEmpty());
    // The third differing report in a row is the one taken, so exactly one update of the code now
    // exists.
    pass(changed);
    const QList<QList<QVariant>> taken = shown_updates(update_code);
    QCOMPARE(taken.size(), 1);
    // The value is the first element of the list in argument 0 and must equal the row's sent value
    // in type and value.
    QCOMPARE(taken[0].at(0).value<QList<QVariant>>().at(0), sent);
    // Every change in these rows is made at index 0, so the update's channel is 0.
    QCOMPARE(taken[0].at(2).toUInt(), 0u);
    if (!widget.isEmpty()) {
        // The widget is either a list or an edit; its text is read as such.
        QObject *twin = window->findChild<QObject *>(widget);
        const QString text = qobject_cast<QComboBox *>(twin) ? qobject_cast<QComboBox *>(twin)->currentText()
                                                              : qobject_cast<QLineEdit *>(twin)->text();
        QCOMPARE(text, shown);
    }
    // Taken: the report now agrees.
    pass(changed, 5);
    QCOMPARE(shown_updates(update_code).size(), 1);
}

void tst_qk6160_status::time_constant_below_float_precision_is_never_taken()
{
    // A record whose only difference is one demodulator 0 time constant set just above the float
    // 0.1.
    qk6160_status_record status = agreeing();
    // The double is 1e-12 above double(0.1f), well under float precision, so once stored as a
    // float it equals 0.1f again.
    status.time_constant[0] = double(0.1f) + 1e-12;
    // Guards the premise: as doubles the two values differ.
    QVERIFY(status.time_constant[0] != double(0.1f));
    // A second spy: a taken time constant of D1 would also be passed on to the sweeper.
    QSignalSpy sweeper(window.get(), &lock_in_qk6160_window::send_sweeper_parameters_update_display_signal);
    // Nine passes are three times the count needed, so if any pass counted the value as changed,
    // an update would appear.
    pass(status, 9);
    QVERIFY(shown_updates(update_time_constant).isEmpty());
    QVERIFY(sweeper.isEmpty());
}

// One row per limit kind of the typed values: a report the panel's limits refuse is never taken,
// remembered or shown, and starts the count again.
void tst_qk6160_status::reports_outside_the_limits_are_refused_data()
{
    // The update code that would be emitted if the refused value were taken.
    QTest::addColumn<int>("code");
    QTest::addColumn<status_change>("change");

    // Each row names a limit kind of a typed value and changes that value at index 0.
    const auto row = [](const char *name, lock_in_component_update_type code, status_change change) {
        QTest::newRow(name) << int(code) << change;
    };
    row("frequency NaN", update_internal_frequency,
        [](qk6160_status_record &s) { s.reference_frequency[0] = nan_value; });
    row("frequency 1e300", update_internal_frequency,
        [](qk6160_status_record &s) { s.reference_frequency[0] = 1e300; });
    row("negative frequency", update_internal_frequency,
        [](qk6160_status_record &s) { s.reference_frequency[0] = -5; });
    // 1e6 s is the "1000 ks" of the row name.
    row("time constant of 1000 ks", update_time_constant, [](qk6160_status_record &s) { s.time_constant[0] = 1e6; });
    row("negative time constant", update_time_constant, [](qk6160_status_record &s) { s.time_constant[0] = -1; });
    // 1e300 has no single-precision counterpart, so storing it as a float would overflow.
    row("phase beyond single precision", update_phase, [](qk6160_status_record &s) { s.phase[0] = 1e300; });
    row("harmonic 0", update_harmonic, [](qk6160_status_record &s) { s.harmonic[0] = 0; });
    row("negative amplitude", update_sine_amplitude, [](qk6160_status_record &s) { s.sine_amplitude[0] = -1; });
    // A negative float offset of 1000 V.
    row("sine offset of 1000 V", update_sine_offset, [](qk6160_status_record &s) { s.sine_offset[0] = -1000.0f; });
    row("AUX of 1000 V", update_output_aux_value, [](qk6160_status_record &s) { s.aux_value[0] = 1000; });
    row("infinite offset", update_output_offset,
        [](qk6160_status_record &s) { s.output_offset[0] = std::numeric_limits<double>::infinity(); });
    // Same limit kind as the phase row, for the output expand.
    row("expand beyond single precision", update_output_expand, [](qk6160_status_record &s) { s.output_expand[0] = 1e300; });
}

void tst_qk6160_status::reports_outside_the_limits_are_refused()
{
    QFETCH(int, code);
    QFETCH(status_change, change);
    // Copies of the remembered settings and of the panel's shown state before any report, to
    // compare after the passes.
    const qk6160::remembered_settings before = window->remembered;
    const QStringList shown = panel_state(window.get());
    qk6160_status_record status = agreeing();
    change(status);
    // Nine passes: three times what a valid change needs, so a refusal cannot be mistaken for a
    // count that is not yet reached.
    pass(status, 9);
    QVERIFY(shown_updates(lock_in_component_update_type(code)).isEmpty());
    // Demodulator 0's time constant is compared as the record carries it, read through
    // agreeing_status on both sides.
    QCOMPARE(agreeing_status(window->remembered).time_constant[0], agreeing_status(before).time_constant[0]);
    QCOMPARE(window->remembered.harmonic, before.harmonic);
    QCOMPARE(window->remembered.sine_amplitude, before.sine_amplitude);
    QCOMPARE(window->remembered.sine_offset, before.sine_offset);
    QCOMPARE(window->remembered.aux_value, before.aux_value);
    QCOMPARE(window->remembered.output_offset, before.output_offset);
    QCOMPARE(window->remembered.output_expand, before.output_expand);
    QCOMPARE(window->remembered.reference_frequency, before.reference_frequency);
    QCOMPARE(window->remembered.phase, before.phase);
    // The panel as a whole must look the same as before, not only the remembered fields.
    QCOMPARE(panel_state(window.get()), shown);
}

void tst_qk6160_status::input_range_rule_data()
{
    // Which signal input demodulator 0 reads: 0 for SIGIN1, 1 for SIGIN2.
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("differing");   // passes reporting range 2 first
    QTest::addColumn<int>("taken_on");    // the pass that sets the selectors back, 0 never

    // In every row the selectors are set back on the fifth pass overall; the middle row spends
    // passes 1 and 2 on differing reports, so its fifth pass is its third agreeing one.
    QTest::newRow("SIGIN1, mismatching selectors") << 0 << 0 << 5;
    QTest::newRow("SIGIN1, two differing then agreeing") << 0 << 2 << 5;
    QTest::newRow("SIGIN2, mismatching selectors") << 1 << 0 << 5;
}

void tst_qk6160_status::input_range_rule()
{
    QFETCH(int, input);
    QFETCH(int, differing);
    QFETCH(int, taken_on);
    // Makes demodulator 0, the one shown, read the row's input, so that input's range decides the
    // selectors.
    window->remembered.demodulator_input[0] = quint16(input);
    // The tab-page range list is moved to item 3 with no signal, so it strays from what the
    // instrument reports while no command is sent.
    set_combobox_index_silently(3, ui().gain_combox_tab_a);
    const qk6160_status_record same = agreeing();
    qk6160_status_record other = same;
    // Only the range of the input under test differs in this record.
    other.input_range[input] = 2;

    int passes = 0;
    // The differing passes come first and advance passes, so the agreeing loop below continues the
    // same numbering.
    for (; passes < differing; ++passes)
        pass(other);
    // i counts all passes from 0, so i + 1 is the pass number; for taken_on 5 the check fails on
    // passes 1 to 4 and holds from pass 5 on.
    for (int i = passes; i < 8; ++i) {
        pass(same);
        const bool set_back = taken_on != 0 && i + 1 >= taken_on;
        // Until pass 5 the stray item 3 stays; from pass 5 on both lists show item 0 and exactly
        // one range update has been emitted.
        QCOMPARE(ui().gain_combox_tab_a->currentIndex(), set_back ? 0 : 3);
        QCOMPARE(shown_updates(update_input_range).size(), set_back ? 1 : 0);
    }
    // The block-diagram twin also shows item 0 at the end.
    QCOMPARE(ui().gain_combobox_a->currentIndex(), 0);
}

void tst_qk6160_status::gain_overload_of_the_shown_input_on_every_pass()
{
    // Demodulator 0 reads SIGIN2, so input 1's overload flag is the one shown.
    window->remembered.demodulator_input[0] = 1;
    qk6160_status_record status = agreeing();
    // Input 0 reports no overload and input 1 reports one, so the shown lamp can only come from
    // input 1.
    status.input_overload[0] = 0;
    status.input_overload[1] = 1;
    // Overload is not filtered like settings: each of the three passes emits its own update.
    pass(status, 3);
    const QList<QList<QVariant>> overloads = shown_updates(update_gain_overload);
    QCOMPARE(overloads.size(), 3);
    for (const QList<QVariant> &update : overloads) {
        // Each update carries the value 1 on channel 1, the input demodulator 0 reads.
        QCOMPARE(update.at(0).value<QList<QVariant>>().at(0).toUInt(), 1u);
        QCOMPARE(update.at(2).toUInt(), 1u);
    }
    QVERIFY(!ui().gain_ovld_state_label_a->isHidden());
}

// A window built after another one was deleted starts with the counts that one left.
void tst_qk6160_status::counts_outlive_the_window()
{
    qk6160_status_record status = agreeing();
    // Two passes count this harmonic twice without taking it, because the third report is still
    // missing.
    status.harmonic[0] = 7;
    pass(status, 2);
    // Spies are dropped first, then the window is replaced and new spies are attached, so cleanup
    // checks only the commands of the new window.
    updates.reset();
    commands.reset();
    window = std::make_unique<lock_in_qk6160_window>(nullptr);
    commands = command_spy(window.get(), &lock_in_qk6160_window::send_instrument_command);
    updates = std::make_unique<QSignalSpy>(window.get(), &lock_in_qk6160_window::send_compent_display_signal);
    // The new window starts with the two counts the old one left, so this single pass is the third
    // and the harmonic is taken at once.
    pass(status);
    QCOMPARE(shown_updates(update_harmonic).size(), 1);
    // The taken harmonic appears on the new window's block-diagram field.
    QCOMPARE(ui().harm_value_a->text(), QString("7"));
}

void tst_qk6160_status::hidden_demodulator_is_remembered_and_shown_on_selection()
{
    qk6160_status_record status = agreeing();
    // Changes only demodulator 2 (D3), while D1 stays the one shown.
    status.time_constant[2] = 0.3;
    status.harmonic[2] = 4;
    pass(status, 3);
    // Three passes take the hidden demodulator's values, but no display update is emitted for
    // them.
    QVERIFY(shown_updates(update_time_constant).isEmpty());
    QVERIFY(shown_updates(update_harmonic).isEmpty());
    // The remembered time constant holds the taken value as a float, so it compares with 0.3f.
    QCOMPARE(window->remembered.time_constant[2], 0.3f);
    // The shown field still has D1's harmonic.
    QCOMPARE(ui().harm_value_a->text(), QString("1"));

    // Selecting D3 shows its remembered values from memory, with no further status pass needed.
    select_demodulator(2);
    QCOMPARE(ui().time_constant_value_a->text(), QString("300.000"));
    // 0.3 s is shown as 300.000 with the unit label set to ms.
    QCOMPARE(ui().time_constant_unit_tab_a->text(), QString("ms"));
    QCOMPARE(ui().harm_value_a->text(), QString("4"));
    QCOMPARE(ui().harmonic_value_tab_a->text(), QString("4"));
}

// The pass takes the demodulator's new reference input (and with it the other sine output)
// before it reaches the sine outputs, whose shown one was fixed when the pass began.
void tst_qk6160_status::sine_code_for_the_previous_output_is_dropped()
{
    // Demodulator 0 is switched to reference input 1, and sine output 0 reports a new unit.
    qk6160_status_record status = agreeing();
    status.reference_input[0] = 1;
    status.sine_unit[0] = 1;
    pass(status, 3);
    // After the pass the panel shows sine output 1 (SIGOUT2).
    QCOMPARE(window->selected_sine_output, quint16(1));
    QCOMPARE(ui().sineout_channel_label->text(), QString("SIGOUT2"));
    // The unit of output 0 was taken and sent once, on channel 0.
    QCOMPARE(shown_updates(update_sine_unit).size(), 1);
    QCOMPARE(shown_updates(update_sine_unit)[0].at(2).toUInt(), 0u);
    // The unit is remembered for output 0, but the lists now show output 1, whose unit stays item
    // 0.
    QCOMPARE(window->remembered.sine_unit[0], quint8(1));
    QCOMPARE(ui().sineout_unit_combobox_a->currentIndex(), 0);
    QCOMPARE(ui().sineout_unit_combox_tab_a->currentIndex(), 0);
}

// The pass takes a new reference input for the shown demodulator, and in the same pass the
// settings of that reference and its sine output; the panel shows them once the pass is done.
void tst_qk6160_status::a_new_reference_input_shows_its_settings_after_the_pass()
{
    qk6160_status_record status = agreeing();
    // The new reference input and the settings of reference and sine output 1 change in the same
    // record.
    status.reference_input[0] = 1;
    status.reference_slope[1] = 2;
    status.sine_amplitude[1] = 0.5;
    status.sine_impedance[1] = 1;
    // All changes reach their third report in the same three passes.
    pass(status, 3);
    QCOMPARE(window->selected_sine_output, quint16(1));
    // OSC2 is shown because demodulator 0 now uses reference input 1.
    QCOMPARE(ui().pll_channel_label->text(), QString("OSC2"));
    for (QComboBox *slope : {ui().slope_mode_combobox_a, ui().slope_mode_combox_tab_a})
        QCOMPARE(slope->currentIndex(), 2);
    // An amplitude of 0.5 on output 1 is shown as 500.000 in both fields.
    QCOMPARE(ui().fix_sineout_value_a->text(), QString("500.000"));
    QCOMPARE(ui().fix_sineout_value_tab_a->text(), QString("500.000"));
    for (QComboBox *impedance : {ui().sineout_impedance_combobox_a, ui().sineout_impedance_combox_tab_a})
        QCOMPARE(impedance->currentIndex(), 1);
}

// A choice the instrument refused: a twin of the shown entry strays from the remembered item while
// the reports agree. The third report sets both twins back.
void tst_qk6160_status::a_refused_list_choice_is_set_back_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("twin");

    // Each row names the list that strays, the item it is moved to, and the twin list that shows
    // the same setting, or empty for a list with no twin.
    QTest::newRow("coupling") << "coupling_combox_tab_a" << 1 << "coupling_combobox_a";
    QTest::newRow("filter slope") << "filter_combobox_a" << 4 << "filter_combox_tab_a";
    QTest::newRow("reference slope") << "slope_mode_combox_tab_a" << 2 << "slope_mode_combobox_a";
    QTest::newRow("sine impedance") << "sineout_impedance_combobox_a" << 1 << "sineout_impedance_combox_tab_a";
    QTest::newRow("output sensitivity") << "ch_out_sensitivity_combox_tab_a" << 9
                                        << "ch_out_sensitivity_combox_sub_widget_a";
    QTest::newRow("output mode") << "ch_out_mode_combox_sub_widget_a" << 1 << "ch_out_mode_combox_tab_a";
    QTest::newRow("input mode") << "intput_combobox_tab_a" << 1 << "";
}

void tst_qk6160_status::a_refused_list_choice_is_set_back()
{
    QFETCH(QString, list);
    QFETCH(int, chosen);
    QFETCH(QString, twin);
    // The list is found by object name; the item it shows now is the remembered one and should
    // come back.
    auto *chosen_list = window->findChild<QComboBox *>(list);
    const int kept = chosen_list->currentIndex();
    // Moved without a signal, so no command is sent and the remembered setting stays.
    set_combobox_index_silently(chosen, chosen_list);
    const qk6160_status_record status = agreeing();
    // Two agreeing reports do not yet correct the stray list.
    pass(status, 2);
    QCOMPARE(chosen_list->currentIndex(), chosen);
    // The third agreeing report in a row sets the stray list back.
    pass(status);
    QCOMPARE(chosen_list->currentIndex(), kept);
    if (!twin.isEmpty())
        QCOMPARE(window->findChild<QComboBox *>(twin)->currentIndex(), kept);
    // Both show the remembered item: the reports agree and count no more.
    const int taken = int(updates->size());
    pass(status, 3);
    // Three passes with both lists agreeing emit only one overload update each, and no list
    // setting again.
    QCOMPARE(int(updates->size()) - taken, 3);  // the gain overload lamp of each pass
}

// A sent value resets its remembered value to a mark no report keeps; a refresh while the mark
// stands leaves the field as it is, never "inf ks" or a 309-digit frequency.
void tst_qk6160_status::reset_marks_are_never_shown()
{
    // Types into an edit and finishes it as the user would, so the window sends the value and sets
    // the remembered mark.
    auto finish = [this](QLineEdit *edit, const QString &text) {
        edit->setText(text);
        emit edit->editingFinished();
    };
    // Sends a time constant, frequency and harmonic for D1.
    finish(ui().time_constant_value_a, "0.3");
    finish(ui().internal_frequency_value_a, "2");
    finish(ui().harm_value_a, "3");
    // The output offset is sent the same way from the sub-widget edit.
    ui().offset_value_sub_widget_a->setText("12");
    emit ui().offset_value_sub_widget_a->editingFinished();
    // The sends are expected; clearing them leaves cleanup to check only that the refresh below
    // sends nothing.
    commands->clear();
    // After a send the remembered time constant holds the mark, infinity, which no report can
    // match.
    QVERIFY(std::isinf(window->remembered.time_constant[0]));

    // The shown demodulator and output refreshed: as a click on the checked button does.
    select_demodulator(0);
    // Refreshes output channel 0 the way a selector change would.
    window->show_channel_output(0);
    // The typed texts survive because the refresh skips fields whose remembered value is a mark.
    QCOMPARE(ui().time_constant_value_a->text(), QString("0.3"));
    // The tab twin still shows its earlier 0.1 s as 100.000, not the mark.
    QCOMPARE(ui().time_constant_value_tab_a->text(), QString("100.000"));
    QCOMPARE(ui().internal_frequency_value_a->text(), QString("2"));
    QCOMPARE(ui().harm_value_a->text(), QString("3"));
    QCOMPARE(ui().offset_value_sub_widget_a->text(), QString("12"));
    // The offset tab twin keeps its earlier "+0.00".
    QCOMPARE(ui().offset_value_tab_a->text(), QString("+0.00"));
}

// No frame byte is known to carry the PLL lock or the converter range: the lamp reads "--" and
// the bar stays hidden, from the start, after status passes and after a refresh; the frequency
// label reads "--" until the first pass.
void tst_qk6160_status::pll_lock_and_converter_range_show_no_state()
{
    // Starting state straight after construction, before any pass.
    QCOMPARE(ui().pll_state_label_a->text(), QString("--"));
    QCOMPARE(ui().frequency_state_label_a->text(), QString("--"));
    QVERIFY(ui().range_offset_process_a->isHidden());
    QVERIFY(ui().gain_ovld_state_label_a->isHidden());
    QVERIFY(ui().input_overload_state_label_a->isHidden());
    // Three agreeing passes and a selection away and back, which also refresh the panel.
    pass(agreeing(), 3);
    select_demodulator(2);
    select_demodulator(0);
    QCOMPARE(ui().pll_state_label_a->text(), QString("--"));
    QVERIFY(ui().range_offset_process_a->isHidden());
    // No pass ever emits a PLL lock update.
    QVERIFY(shown_updates(update_pll_lock).isEmpty());
}

void tst_qk6160_status::output_channel_follows_the_tool_page_selector()
{
    qk6160_status_record status = agreeing();
    // Output 2 is not the shown channel when these two reports are counted.
    status.output_sensitivity[2] = 9;
    pass(status, 2);
    // Changing the tab page's selector also moves the sub-widget's selector.
    ui().ch_out_channel_combox_tab_a->setCurrentIndex(2);
    QCOMPARE(ui().ch_out_channel_combox_sub_widget_a->currentIndex(), 2);
    // The counts for output 2 persisted while it was hidden, so this pass is the third and is
    // taken.
    pass(status);
    QCOMPARE(shown_updates(update_output_sensitivity).size(), 1);
    // Sensitivity item 9 is shown in both lists of output 2.
    QCOMPARE(ui().ch_out_sensitivity_combox_sub_widget_a->currentIndex(), 9);
    QCOMPARE(ui().ch_out_sensitivity_combox_tab_a->currentIndex(), 9);
}

void tst_qk6160_status::sweeper_codes_data()
{
    // D1 and D2 have a sweeper code per value; D3 and D4 have none.
    QTest::addColumn<int>("demodulator");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("D1") << 0 << QList<int>{17, 19, 21};
    QTest::newRow("D2") << 1 << QList<int>{18, 20, 22};
    QTest::newRow("D3 not told") << 2 << QList<int>{};
    QTest::newRow("D4 not told") << 3 << QList<int>{};
}

// Whatever the panel shows (D1 here), in pass order, after each taken report; demodulators 3 and 4
// are not the sweeper's channels.
void tst_qk6160_status::sweeper_codes()
{
    QFETCH(int, demodulator);
    QFETCH(QList<int>, codes);
    // The stub records what it receives as value and code pairs.
    sweeper_stub sweeper;
    connect(window.get(), &lock_in_qk6160_window::send_sweeper_parameters_update_display_signal, &sweeper,
            &sweeper_stub::function_callback_data_display_update);
    // The stub can also push back, as the real sweeper does, so a loop would show up as extra
    // pairs.
    connect(&sweeper, &sweeper_stub::Send_Lockin_Parameters_Update_Display, window.get(),
            &lock_in_qk6160_window::function_callback_data_display_update);
    qk6160_status_record status = agreeing();
    // Time constant, filter slope and sync of one demodulator are changed together.
    status.time_constant[demodulator] = 3.0;
    status.filter_slope[demodulator] = 4;
    status.sync[demodulator] = 1;
    // Three passes take all three values in the same pass.
    pass(status, 3);
    QList<QPair<double, int>> expected;
    if (!codes.isEmpty())
        expected = {{3.0, codes[0]}, {4.0, codes[1]}, {1.0, codes[2]}};
    // For D3 and D4 the stub receives nothing at all.
    QCOMPARE(sweeper.received, expected);
}

void tst_qk6160_status::selecting_d3_on_refin2()
{
    // The remembered settings are written directly; no pass and no command is involved.
    qk6160::remembered_settings &r = window->remembered;
    // D3 uses reference input 1 and signal input 1, so its display should show reference 2 and
    // sine output 2.
    r.reference_input[2] = 1;
    r.demodulator_input[2] = 1;
    r.reference_slope[1] = 2;
    r.reference_range[1] = 0;
    r.sine_switch[1] = 1;
    r.sine_amplitude[1] = 0.5f;
    r.sine_offset[1] = 0.25f;
    r.sine_unit[1] = 1;
    r.sine_impedance[1] = 1;
    r.input_mode[1] = 1;
    r.input_impedance[1] = 1;
    r.coupling[1] = 1;
    r.input_range[1] = 4;
    r.adc[1] = 1;
    // Selecting D3 builds its whole display from what is remembered.
    select_demodulator(2);

    QCOMPARE(ui().pll_channel_label->text(), QString("OSC2"));
    QCOMPARE(ui().sineout_channel_label->text(), QString("SIGOUT2"));
    // The shown sine output follows the reference input of the selected demodulator.
    QCOMPARE(window->selected_sine_output, quint16(1));
    for (QComboBox *slope : {ui().slope_mode_combobox_a, ui().slope_mode_combox_tab_a})
        QCOMPARE(slope->currentIndex(), 2);
    for (QComboBox *range : {ui().reference_range_combobox_a, ui().reference_range_combox_tab_a})
        QCOMPARE(range->currentIndex(), 0);
    QCOMPARE(ui().sineout_output_mode_combox_tab_a->currentIndex(), 1);
    // Amplitude 0.5 and offset 0.25 appear as 500.000 and 250.000.
    QCOMPARE(ui().fix_sineout_value_tab_a->text(), QString("500.000"));
    QCOMPARE(ui().add_sineout_value_a->text(), QString("250.000"));
    for (QComboBox *unit : {ui().sineout_unit_combobox_a, ui().sineout_unit_combox_tab_a})
        QCOMPARE(unit->currentIndex(), 1);
    for (QComboBox *impedance : {ui().sineout_impedance_combobox_a, ui().sineout_impedance_combox_tab_a})
        QCOMPARE(impedance->currentIndex(), 1);
    for (QComboBox *input : {ui().demo_select_combobox_a, ui().demodulator_select_combox_tab_a})
        QCOMPARE(input->currentIndex(), 1);
    // The input section on the block diagram only.
    QCOMPARE(ui().impedance_combobox_a->currentIndex(), 1);
    QCOMPARE(ui().coupling_combobox_a->currentIndex(), 1);
    QCOMPARE(ui().gain_combobox_a->currentIndex(), 4);
    QCOMPARE(ui().adc_combobox_a->currentIndex(), 1);
    // The tab page's input lists keep item 0.
    QCOMPARE(ui().impedance_combox_tab_a->currentIndex(), 0);
    QCOMPARE(ui().coupling_combox_tab_a->currentIndex(), 0);
    QCOMPARE(ui().gain_combox_tab_a->currentIndex(), 0);
    QCOMPARE(ui().adc_combox_tab_a->currentIndex(), 0);
    QCOMPARE(ui().intput_combobox_tab_a->currentIndex(), 0);
}

void tst_qk6160_status::code_to_widget_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("widgets");
    // For a list, its current item's text; for an edit or a label, its text.
    QTest::addColumn<QString>("shown");   // a list's item, an edit's or a label's text

    // One row per update code, with the value and channel it is sent with and every widget that
    // must show it.
    const auto row = [](const char *name, lock_in_component_update_type code, const QVariant &value, int channel,
                        const QStringList &widgets, const QString &shown) {
        QTest::newRow(name) << int(code) << value << channel << widgets << shown;
    };
    row("input mode", update_differential_input, 1u, 0, {"intput_combobox_tab_a"}, "A-B(Differential Voltage)");
    row("impedance", update_input_impedance, 1u, 0, {"impedance_combobox_a", "impedance_combox_tab_a"}, "10MOhm");
    row("coupling", update_coupling, 1u, 0, {"coupling_combobox_a", "coupling_combox_tab_a"}, "DC");
    // Range 3 is the list item "10mV".
    row("range", update_input_range, 3u, 0, {"gain_combobox_a", "gain_combox_tab_a"}, "10mV");
    row("ADC", update_adc, 1u, 0, {"adc_combobox_a", "adc_combox_tab_a"}, "LF");
    // A time constant of 0.3 s appears as "300.000" in both fields.
    row("time constant", update_time_constant, 0.3, 0, {"time_constant_value_a", "time_constant_value_tab_a"},
        "300.000");
    row("sync", update_sync_filter, 1u, 0, {"sync_combobox_a", "sync_combox_tab_a"}, "ON");
    row("filter slope", update_filter_slope, 5u, 0, {"filter_combobox_a", "filter_combox_tab_a"}, "36 dB/oct");
    row("reference source", update_reference_source, 1u, 0,
        {"reference_source_combox_a", "reference_source_combox_tab_a"}, "Internal");
    // Phase 45.5 appears with a sign and two decimals.
    row("phase", update_phase, 45.5, 0, {"phase_value_a", "phase_value_tab_a"}, "+45.50");
    row("reference input", update_reference_input, 1u, 0, {"ref_in_select_combobox_a", "ref_in_select_combox_tab_a"},
        "REFIN2");
    row("reference slope", update_reference_slope, 2u, 0, {"slope_mode_combobox_a", "slope_mode_combox_tab_a"},
        "TTL");
    row("reference range", update_reference_range, 0u, 0,
        {"reference_range_combobox_a", "reference_range_combox_tab_a"}, "HIGH");
    // A frequency of 2500 is shown as 2.500 in kHz.
    row("frequency", update_internal_frequency, 2500.0, 0,
        {"internal_frequency_value_a", "internal_frequency_value_tab_a"}, "2.500");
    row("harmonic", update_harmonic, 5u, 0, {"harm_value_a", "harmonic_value_tab_a"}, "5");
    row("demodulator input", update_demodulator_input, 1u, 0,
        {"demo_select_combobox_a", "demodulator_select_combox_tab_a"}, "SIGIN2");
    row("sine unit", update_sine_unit, 1u, 0, {"sineout_unit_combobox_a", "sineout_unit_combox_tab_a"}, "Vrms");
    // An update for sine output 1 while output 0 is shown leaves both lists on their first item.
    row("sine unit, other output", update_sine_unit, 1u, 1, {"sineout_unit_combobox_a", "sineout_unit_combox_tab_a"},
        "Vpp");
    row("sine impedance", update_sine_impedance, 1u, 0,
        {"sineout_impedance_combobox_a", "sineout_impedance_combox_tab_a"}, "HIZ");
    row("sine switch", update_sine_switch, 1u, 0, {"sineout_output_mode_combox_tab_a"}, "ON");
    row("amplitude", update_sine_amplitude, 0.5, 0, {"fix_sineout_value_a", "fix_sineout_value_tab_a"}, "500.000");
    // A float value, matching the type the status pass sends for the sine offset.
    row("sine offset", update_sine_offset, 0.25f, 0, {"add_sineout_value_a", "add_sineout_value_tab_a"}, "250.000");
    row("output source", update_output_source, 3u, 0,
        {"ch_out_source_combox_sub_widget_a", "ch_out_source_combox_tab_a"}, "R1");
    row("sensitivity", update_output_sensitivity, 3u, 0,
        {"ch_out_sensitivity_combox_sub_widget_a", "ch_out_sensitivity_combox_tab_a"}, "10nV");
    row("AUX value", update_output_aux_value, 1.25, 0, {"auxout_value_sub_widget_a", "auxout_value_tab_a"}, "1.250");
    row("offset", update_output_offset, 12.5, 0, {"offset_value_sub_widget_a", "offset_value_tab_a"}, "+12.50");
    row("expand", update_output_expand, 10.0, 0, {"expand_value_sub_widget_a", "expand_value_tab_a"}, "10.000");
    // The frequency label shows 1500 as "1.500 kHz", with its unit in the text.
    row("frequency state", update_frequency_state, 1500.0, 0, {"frequency_state_label_a"}, "1.500 kHz");
}

void tst_qk6160_status::code_to_widget()
{
    QFETCH(int, code);
    QFETCH(QVariant, value);
    QFETCH(int, channel);
    QFETCH(QStringList, widgets);
    QFETCH(QString, shown);
    // Emitted straight from the window's signal, without a status pass, to test only the slot's
    // code-to-widget table.
    emit window->send_compent_display_signal({value}, lock_in_component_update_type(code), quint16(channel));
    for (const QString &name : widgets) {
        QObject *widget = window->findChild<QObject *>(name);
        // A missing widget name fails with that name in the message.
        QVERIFY2(widget, qPrintable(name));
        QString text;
        // Reads the text by widget kind; any other kind leaves text empty, so the compare fails.
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            text = combo->currentText();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            text = edit->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        QCOMPARE(text, shown);
    }
}

// A taken mode shows in both lists, so a refused choice is set back like any other list's; a
// refresh of the output shows it too.
void tst_qk6160_status::output_mode_shows_in_its_lists()
{
    qk6160_status_record status = agreeing();
    // A new mode for output 0, taken on the third pass.
    status.output_mode[0] = 1;
    pass(status, 3);
    QCOMPARE(shown_updates(update_output_mode).size(), 1);
    QCOMPARE(window->remembered.output_mode[0], quint8(1));
    QCOMPARE(ui().ch_out_mode_combox_sub_widget_a->currentIndex(), 1);
    QCOMPARE(ui().ch_out_mode_combox_tab_a->currentIndex(), 1);

    // Selector changes are mirrored both ways between the sub-widget and the tab page.
    ui().ch_out_channel_combox_sub_widget_a->setCurrentIndex(3);
    QCOMPARE(ui().ch_out_channel_combox_tab_a->currentIndex(), 3);
    // Going back to output 0 refreshes it, and both mode lists show the remembered mode 1 again.
    ui().ch_out_channel_combox_tab_a->setCurrentIndex(0);
    QCOMPARE(ui().ch_out_channel_combox_sub_widget_a->currentIndex(), 0);
    QCOMPARE(ui().ch_out_mode_combox_sub_widget_a->currentIndex(), 1);
    QCOMPARE(ui().ch_out_mode_combox_tab_a->currentIndex(), 1);
}

void tst_qk6160_status::reference_source_layouts_data()
{
    // 0 external, 1 internal, 2 PLL, as the row names give them.
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("external") << 0
                              << QStringList{"internal_external_widget_a", "slope_mode_combobox_a", "pll_button_a",
                                             "reference_range_combobox_a", "ref_in_select_combobox_a",
                                             "external_frequency_widget_tab_a"}
                              << QStringList{"lock_in_adc_pll_line_a", "internal_frequency_value_a",
                                             "internal_frequency_widget_tab_a"};
    QTest::newRow("internal") << 1
                              << QStringList{"internal_external_widget_a", "internal_frequency_value_a",
                                             "oscillator_label_a", "internal_frequency_widget_tab_a"}
                              << QStringList{"slope_mode_combobox_a", "pll_button_a", "pll_state_label_a",
                                             "ref_in_select_combobox_a", "external_frequency_widget_tab_a"};
    QTest::newRow("PLL") << 2
                         << QStringList{"lock_in_adc_pll_line_a", "lock_in_adc_pll_round_a", "pll_button_a",
                                        "frequency_state_label_a"}
                         << QStringList{"internal_external_widget_a", "oscillartor_line_a", "slope_mode_combobox_a",
                                        "internal_frequency_value_a", "reference_range_combobox_a"};
}

void tst_qk6160_status::reference_source_layouts()
{
    QFETCH(int, source);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // Start from the other layout, so each row's widgets change.
    window->show_reference_source(source == 1 ? 0 : 1);
    // Calls the layout directly, with no status pass or list choice.
    window->show_reference_source(quint16(source));
    for (const QString &name : shown)
        QVERIFY2(!window->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(window->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
    // The lists name no PLL item: they keep the source shown before.
    QCOMPARE(ui().reference_source_combox_tab_a->currentIndex(), source == 2 ? 1 : source);
}

void tst_qk6160_status::no_frequency_unit_reads_khz_after_construction()
{
    // Both unit labels read kHz right after construction, with no pass.
    QCOMPARE(ui().internal_frequency_unit_a->text(), QString("kHz"));
    QCOMPARE(ui().internal_frequency_unit_tab_a->text(), QString("kHz"));
    // The block-diagram and tab frequency values start equal.
    QCOMPARE(ui().internal_frequency_value_tab_a->text(), ui().internal_frequency_value_a->text());
}

void tst_qk6160_status::sweeper_push()
{
    sweeper_stub sweeper;
    connect(&sweeper, &sweeper_stub::Send_Lockin_Parameters_Update_Display, window.get(),
            &lock_in_qk6160_window::function_callback_data_display_update);
    // D1's remembered source is external, and the external layout is shown.
    window->remembered.reference_source[0] = 0;
    window->show_reference_source(0);
    const QString before = ui().internal_frequency_value_a->text();

    // A frequency push for a D2 code while D2 is selected leaves D1's field unchanged.
    select_demodulator(1);
    emit sweeper.Send_Lockin_Parameters_Update_Display(1.0e3 * 2, 1);
    QCOMPARE(ui().internal_frequency_value_a->text(), before);

    select_demodulator(0);
    QVERIFY(ui().internal_frequency_value_a->isHidden());
    // Pushed while D1 is shown, 2000 switches to the internal layout and shows 2.000 kHz.
    emit sweeper.Send_Lockin_Parameters_Update_Display(2.0e3, 1);
    QVERIFY(!ui().internal_frequency_value_a->isHidden());
    QVERIFY(ui().slope_mode_combobox_a->isHidden());
    QCOMPARE(ui().internal_frequency_value_a->text(), QString("2.000"));
    QCOMPARE(ui().internal_frequency_value_tab_a->text(), QString("2.000"));
    QCOMPARE(ui().internal_frequency_unit_tab_a->text(), QString("kHz"));
    // The push changes only the display; the remembered source stays external.
    QCOMPARE(window->remembered.reference_source[0], quint16(0));
    // The instrument keeps reporting external while the lists show internal: the third report
    // sets the external layout back.
    pass(agreeing(), 2);
    QVERIFY(shown_updates(update_reference_source).isEmpty());
    QVERIFY(!ui().internal_frequency_value_a->isHidden());
    // The third pass sets the external layout back and emits the source update once.
    pass(agreeing());
    QCOMPARE(shown_updates(update_reference_source).size(), 1);
    QVERIFY(ui().internal_frequency_value_a->isHidden());
    QVERIFY(!ui().slope_mode_combobox_a->isHidden());

    // A push of 0.25 with code 9 appears in both amplitude fields as 250.000.
    emit sweeper.Send_Lockin_Parameters_Update_Display(0.25, 9);
    QCOMPARE(ui().fix_sineout_value_a->text(), QString("250.000"));
    QCOMPARE(ui().fix_sineout_value_tab_a->text(), QString("250.000"));
}

void tst_qk6160_status::numeric_monitor_takes_its_entry()
{
    // Opens a monitor on key 93, with the window's delete slot connected.
    numeric_monitor_node *node =
        window->numeric_monitors->open(93, window.get(), &lock_in_qk6160_window::lock_in_qk6160_numeric_monitor_delte_slot);
    QList<qreal> values;
    // Thirty values 0.001 to 0.030, the last replaced by 0.5.
    for (int i = 0; i < 30; ++i)
        values << 0.001 * (i + 1);
    values[29] = 0.5;
    // The node opened above takes the last entry, shown with "500" in its text.
    emit window->sned_monitor_numeric_display_signal(values);
    QVERIFY2(node->value->text().contains("500"), qPrintable(node->value->text()));
    // R of demodulator 1 (key 0) takes entry 0.
    const numeric_monitor_node *first = window->numeric_monitors->nodes().first();
    // The first node watches quantity 0 and shows entry 0, 0.001, as "1.000".
    QCOMPARE(first->quantity, 0u);
    QVERIFY2(first->value->text().contains("1.000"), qPrintable(first->value->text()));
    // A short list shows nothing and reads nothing past its end.
    emit window->sned_monitor_numeric_display_signal({0.2});
    QVERIFY2(node->value->text().contains("500"), qPrintable(node->value->text()));
}

void tst_qk6160_status::adc_range_bar()
{
    // The bar is placed from the two ends of the list; the channel argument does not stop it.
    emit window->sned_adc_range_display_signal({-0.5, 0.5}, 0);
    // The expected rectangle comes from the same geometry helper the panel uses.
    QCOMPARE(ui().range_offset_process_a->geometry(), *adc_range_bar_rect(-0.5, 0.5));
    emit window->sned_adc_range_display_signal({-1.0, 1.0}, 1);
    QCOMPARE(ui().range_offset_process_a->geometry(), *adc_range_bar_rect(-1.0, 1.0));
    // A list without both ends moves nothing.
    emit window->sned_adc_range_display_signal({0.1}, 0);
    QCOMPARE(ui().range_offset_process_a->geometry(), *adc_range_bar_rect(-1.0, 1.0));
}

// Reported values that name no item are refused; a NaN amplitude is taken and shown as such.
void tst_qk6160_status::hostile_reports_are_refused()
{
    // A snapshot to prove none of the item fields below is taken.
    const qk6160::remembered_settings before = window->remembered;
    qk6160_status_record status = agreeing();
    // Each of these codes names no list item; the NaN and infinite values are outside the limits.
    status.demodulator_input[0] = 5;
    status.reference_input[1] = 200;
    status.input_range[0] = 9;
    status.output_source[0] = 200;
    status.sine_unit[0] = 7;
    status.reference_source[0] = 3;
    status.sine_amplitude[0] = nan_value;
    status.output_offset[0] = std::numeric_limits<double>::infinity();
    // Six passes, twice the three in a row needed to take a valid change.
    pass(status, 6);
    QCOMPARE(window->remembered.demodulator_input[0], before.demodulator_input[0]);
    QCOMPARE(window->remembered.reference_input[1], before.reference_input[1]);
    QCOMPARE(window->remembered.input_range[0], before.input_range[0]);
    QCOMPARE(window->remembered.output_source[0], before.output_source[0]);
    QCOMPARE(window->remembered.sine_unit[0], before.sine_unit[0]);
    QCOMPARE(window->remembered.reference_source[0], before.reference_source[0]);
    // The NaN amplitude leaves the remembered amplitude unchanged and emits no amplitude update.
    QCOMPARE(window->remembered.sine_amplitude[0], before.sine_amplitude[0]);
    QVERIFY(shown_updates(update_sine_amplitude).isEmpty());
    // Selections back and forth refresh the demodulator and output displays with the refused
    // reports in place.
    select_demodulator(1);
    select_demodulator(0);
    ui().ch_out_channel_combox_tab_a->setCurrentIndex(1);
    ui().ch_out_channel_combox_tab_a->setCurrentIndex(0);
    // Hostile values straight into the slot and the refreshes.
    for (int code : {-1, 5, 12, 25, 33, 43, 200})
        emit window->send_compent_display_signal({200u}, lock_in_component_update_type(code), 7);
    // An empty value list for a code that normally reads element 0.
    emit window->send_compent_display_signal({}, update_harmonic, 0);
    // NaN pushes with sweeper codes 1 and 0.
    window->function_callback_data_display_update(nan_value, 1);
    window->function_callback_data_display_update(nan_value, 0);
    // Out-of-range indices for every refresh and selection entry point.
    window->show_channel_output(9);
    window->show_demodulator_settings(9);
    window->show_reference_settings(9);
    window->select_sine_output(9);
    // After all of it, the shown sine output is still output 0.
    QCOMPARE(window->selected_sine_output, quint16(0));
}

QTEST_MAIN(tst_qk6160_status)
#include "tst_qk6160_status.moc"
