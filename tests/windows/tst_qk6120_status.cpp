// The QK6120 window's status pass and configuration lines, with status records built here: the
// report filter of the viewed group (one phase count for both groups), the "refresh due" marks,
// what is shown and what only remembered, reports that name nothing or are no number, the
// sensitivity numbering, and the four lines a fresh panel pushes.

#include "lock_in_qk6120_window.h"
#include "ui_lock_in_qk6120_window.h"

#include "communication_process_thread.h"
#include "lock_in_data_packet_manager.h"
#include "sim_answers.h"
#include "sim_data_service.h"
#include "simulated_instrument.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

namespace {

// Non-number reports for the data rows: a NaN or an infinite value in a double field names no
// setting the window could take.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

using status_change = std::function<void(qk6120_status_record &)>;

// The four lines in plan order.
QStringList configuration_lines_of(const lock_in_setup_source &source)
{
    // The window is passed in as its lock_in_setup_source, and each part is asked for with
    // no_channel. The order here is the one fresh_lines expects from the set-up step, so any
    // reordering breaks that comparison.
    return {source.configuration_command(lock_in_configuration_part::input, lock_in_setup_source::no_channel),
            source.configuration_command(lock_in_configuration_part::demodulator, lock_in_setup_source::no_channel),
            source.configuration_command(lock_in_configuration_part::reference, lock_in_setup_source::no_channel),
            source.configuration_command(lock_in_configuration_part::output, lock_in_setup_source::no_channel)};
}

} // namespace

// Registers the lambda type with Qt's metatype system, which QTest::addColumn<status_change> and
// QFETCH in the data-driven test need in order to carry each record change as a column value.
Q_DECLARE_METATYPE(status_change)

class tst_qk6120_status : public QObject
{
    Q_OBJECT

private slots:
    // The status-record tests come first; the tests from fresh_lines_data on check the
    // configuration lines a window builds.
    void initTestCase();
    void init();
    void cleanup();

    void only_the_viewed_group_is_counted();
    void one_phase_count_for_both_groups();
    void a_marked_entry_is_taken_on_its_third_agreeing_report();
    void reports_that_name_nothing_are_never_taken_data();
    void reports_that_name_nothing_are_never_taken();
    void shown_demodulator_and_output_channel();
    void overloads_on_every_pass();
    void the_lock_lamp_shows_each_groups_first_report();
    void sensitivity_is_the_instruments_number();
    void a_fresh_window_takes_nothing_from_a_fresh_instrument();

    void fresh_lines_data();
    void fresh_lines();
    void lines_carry_the_records();

private:
    // Type 14 or 16 makes a two-group window and any other type a one-group window; the type is
    // also passed on to the window.
    void make(int type);
    Ui_lock_in_qk6120_window &ui() { return *window->ui; }
    // A record that reports every setting as the window remembers it.
    qk6120_status_record agreeing() const;
    // One call of apply_instrument_status is one status pass; `times` repeats the same record, so
    // a record that differs from what the window holds reaches its third report after three calls.
    void pass(const qk6120_status_record &status, int times = 1);
    // The first value of every emission with `code`, in emission order, as recorded by the spy
    // since the window was made.
    QList<QVariant> shown(lock_in_component_update_type code) const;

    // `components` spies on `window`, so cleanup and make drop the spy before the window.
    std::unique_ptr<lock_in_qk6120_window> window;
    std::unique_ptr<QSignalSpy> components;
};

void tst_qk6120_status::initTestCase()
{
    init_window_test_resources();
}

void tst_qk6120_status::init()
{
    // Each test starts with a fresh two-group window of type 14; a test that needs another type
    // calls make again.
    make(14);
}

void tst_qk6120_status::cleanup()
{
    components.reset();
    window.reset();
}

// Dropping the spy first means it never refers to a destroyed window. Report counts are reset
// before construction so the new window's counting starts over, and the spy is made after
// construction, so only emissions from the tests' own passes and clicks are recorded.
void tst_qk6120_status::make(int type)
{
    components.reset();
    window.reset();
    lock_in_qk6120_window::reset_report_counts();
    window = std::make_unique<lock_in_qk6120_window>(nullptr, type == 14 || type == 16 ? 2 : 1, type);
    components = std::make_unique<QSignalSpy>(window.get(), &lock_in_qk6120_window::send_compent_display_signal);
}

// Builds a record that agrees with everything the window holds, for both groups even on a
// one-group window. Tests change single fields from it, so only those fields disagree with the
// window.
qk6120_status_record tst_qk6120_status::agreeing() const
{
    // Value-initialised, so any field not set below, such as the overload flags and the phases of
    // demodulators 2 to 4 and 6 to 8, reads as zero.
    qk6120_status_record s{};
    for (int g = 0; g < 2; ++g) {
        const qk6120::group_settings &r = window->groups[std::size_t(g)];
        s.input_source[g] = quint8(r.input_source);
        s.grounding[g] = quint8(r.grounding);
        s.coupling[g] = quint8(r.coupling);
        s.input_range[g] = quint8(r.input_range);
        s.time_constant[g] = double(r.time_constant);
        s.filter_slope[g] = quint8(r.filter_slope);
        s.sync[g] = quint8(r.sync);
        s.reference_source[g] = quint8(r.reference_source);
        s.reference_slope[g] = quint8(r.reference_slope);
        s.reference_frequency[g] = r.reference_frequency;
        s.sine_switch[g] = quint8(r.sine_switch);
        s.ttl_switch[g] = quint8(r.ttl_switch);
        s.sine_amplitude[g] = r.sine_amplitude;
        s.sine_offset[g] = r.sine_offset;
        // A lock state the window has not yet learned is reported as 0, which is unlock.
        s.pll_locked[g] = quint8(r.pll_lock.value_or(0));
    }
    // Only demodulators 1 and 5 carry the groups' phases: index 0 for group A and index 4 for
    // group B.
    s.phase[0] = double(window->groups[0].phase);
    s.phase[4] = double(window->groups[1].phase);
    const qk6120::group_settings &a = window->groups[0];
    // The entries of all eight demodulators come from group A's arrays.
    for (int d = 0; d < 8; ++d) {
        s.demodulator_mode[d] = quint8(a.demodulator_mode[std::size_t(d)]);
        s.harmonic[d] = a.harmonic[std::size_t(d)];
        s.demodulator_frequency[d] = a.demodulator_frequency[std::size_t(d)];
        const qk6120::equation_settings &e = a.equation[std::size_t(d)];
        s.equation[d] = {e.value_a, e.value_b, e.oscillator, e.frequency_source, e.frequency_f2, 0};
    }
    for (int k = 0; k < 4; ++k) {
        const qk6120::channel_output_settings &c = window->output.outputs[std::size_t(k)];
        s.output_source[k] = c.source;
        // The window numbers sensitivities in the opposite direction from the instrument. Window
        // index 29 is reported as byte 0, and window index 0 as byte 29.
        s.output_sensitivity[k] = quint8(29 - c.sensitivity);
        s.output_offset[k] = c.offset;
        s.output_expand[k] = c.expand;
        s.dc_level[k] = c.dc_level;
    }
    return s;
}

// Calls go straight to the window, with no communication thread in between, so every pass is
// synchronous.
void tst_qk6120_status::pass(const qk6120_status_record &status, int times)
{
    for (int i = 0; i < times; ++i)
        window->apply_instrument_status(status);
}

// Each spy entry holds the value list at index 0 and the update code at index 1. An emission with
// an empty list contributes an invalid QVariant.
QList<QVariant> tst_qk6120_status::shown(lock_in_component_update_type code) const
{
    QList<QVariant> values;
    for (const QList<QVariant> &emission : *components) {
        if (emission.at(1).value<lock_in_component_update_type>() == code)
            values << emission.at(0).toList().value(0);
    }
    return values;
}

// With CH-1 shown, group B's reports are neither counted nor remembered; shown, its count goes
// on from where it stood.
void tst_qk6120_status::only_the_viewed_group_is_counted()
{
    // Group B's coupling disagrees while CH-1 is viewed. Five passes leave it unremembered and
    // unshown, because only the viewed group is counted.
    qk6120_status_record status = agreeing();
    status.coupling[1] = 1;
    pass(status, 5);
    QCOMPARE(window->groups[1].coupling, quint16(0));
    QVERIFY(shown(update_coupling).isEmpty());

    // Two counted passes under CH-2, four uncounted passes under CH-1, then one more under CH-2.
    // That last pass is B's third counted report, so the count resumed rather than restarting.
    ui().lock_in_channel_2_option_button->click();
    pass(status, 2);
    QCOMPARE(window->groups[1].coupling, quint16(0));
    ui().lock_in_channel_1_option_button->click();
    pass(status, 4);
    ui().lock_in_channel_2_option_button->click();
    pass(status);
    QCOMPARE(window->groups[1].coupling, quint16(1));
    QCOMPARE(shown(update_coupling), QList<QVariant>{1u});
    QCOMPARE(ui().coupling_combox_tab_a->currentIndex(), 1);
    // Taking group B's coupling leaves group A's setting untouched.
    QCOMPARE(window->groups[0].coupling, quint16(0));

    // An agreeing report starts the count again.
    status.input_range[1] = 4;
    // Two disagreeing passes, one agreeing pass, then two disagreeing passes give only two reports
    // in a row, so the range stays 0. The next pass is the third in a row, and it is taken.
    pass(status, 2);
    pass(agreeing());
    pass(status, 2);
    QCOMPARE(window->groups[1].input_range, quint16(0));
    pass(status);
    QCOMPARE(window->groups[1].input_range, quint16(4));
}

// Group A's phase is read from demodulator 1, group B's from demodulator 5, on one count.
void tst_qk6120_status::one_phase_count_for_both_groups()
{
    // Group A's phase disagrees on demodulator 1 and group B's on demodulator 5.
    qk6120_status_record status = agreeing();
    status.phase[0] = 10;
    status.phase[4] = -30;
    // The two CH-1 passes already count toward the one shared phase count. The first pass under
    // CH-2 is therefore the third, and it takes the viewed group B's -30. Group A's 10 is never
    // taken.
    pass(status, 2);
    ui().lock_in_channel_2_option_button->click();
    pass(status);
    QCOMPARE(window->groups[1].phase, -30.0f);
    QCOMPARE(window->groups[0].phase, 0.0f);
    QCOMPARE(shown(update_phase), QList<QVariant>{-30.0});
    // The tab's phase edit and the sub-widget's phase edit are the twins, and both show the taken
    // value.
    QCOMPARE(ui().demo_phase_value_edit_tab_a->text(), ui().demo_phase_value_edit_a->text());
}

// The entry of a value just sent takes the instrument's agreeing report on the third pass (the
// twins show the instrument again); unmarked, agreeing reports are never taken.
void tst_qk6120_status::a_marked_entry_is_taken_on_its_third_agreeing_report()
{
    // The report agrees with the window's 2000, so while the entry is unmarked, three passes emit
    // nothing.
    window->groups[0].reference_frequency = 2000;
    qk6120_status_record status = agreeing();
    pass(status, 3);
    QVERIFY(shown(update_internal_frequency).isEmpty());

    // The marks name the values just sent: group A's internal frequency, and the offset of output
    // index 2.
    window->groups[0].refresh_due.mark(update_internal_frequency);
    window->output.refresh_due.mark(update_output_offset, 2);
    pass(status, 2);
    QVERIFY(shown(update_internal_frequency).isEmpty());
    // The third agreeing pass after marking shows 2000 and clears the mark.
    pass(status);
    QCOMPARE(shown(update_internal_frequency), QList<QVariant>{2000.0});
    QVERIFY(!window->groups[0].refresh_due.marked(update_internal_frequency));
    // Output 3 is not the selected channel: taken and remembered, not shown.
    QVERIFY(!window->output.refresh_due.marked(update_output_offset, 2));
    // Output index 2 is not the selected output channel, so its mark is cleared with nothing
    // shown.
    QVERIFY(shown(update_output_offset).isEmpty());
    // With the marks cleared, three more agreeing passes show nothing new, and the count of shown
    // values stays at one.
    pass(status, 3);
    QCOMPARE(shown(update_internal_frequency).size(), 1);
}

void tst_qk6120_status::reports_that_name_nothing_are_never_taken_data()
{
    // Each row pairs one change to an agreeing record with the update code that must never be
    // emitted for it.
    QTest::addColumn<status_change>("change");
    QTest::addColumn<int>("code");

    QTest::newRow("time constant NaN") << status_change([](qk6120_status_record &s) { s.time_constant[0] = nan_value; })
                                       << int(update_time_constant);
    QTest::newRow("frequency infinite")
        << status_change([](qk6120_status_record &s) { s.reference_frequency[0] = infinity; })
        << int(update_internal_frequency);
    QTest::newRow("phase NaN") << status_change([](qk6120_status_record &s) { s.phase[0] = nan_value; })
                               << int(update_phase);
    QTest::newRow("input source 3") << status_change([](qk6120_status_record &s) { s.input_source[0] = 3; })
                                    << int(update_input_source);
    QTest::newRow("grounding byte 2") << status_change([](qk6120_status_record &s) { s.grounding[0] = quint8(1 - 2); })
                                      << int(update_grounding);
    QTest::newRow("slope 8") << status_change([](qk6120_status_record &s) { s.filter_slope[0] = 8; })
                             << int(update_filter_slope);
    QTest::newRow("trigger 3") << status_change([](qk6120_status_record &s) { s.reference_slope[0] = 3; })
                               << int(update_reference_slope);
    QTest::newRow("demodulator mode 4") << status_change([](qk6120_status_record &s) { s.demodulator_mode[0] = 4; })
                                        << int(update_demodulator_mode);
    QTest::newRow("equation source 3")
        << status_change([](qk6120_status_record &s) { s.equation[0].frequency_source = 3; })
        << int(update_equation_frequency_source);
    QTest::newRow("equation A infinite")
        << status_change([](qk6120_status_record &s) { s.equation[0].value_a = -infinity; })
        << int(update_equation_value_a);
    QTest::newRow("output source 37") << status_change([](qk6120_status_record &s) { s.output_source[0] = 37; })
                                      << int(update_output_source);
    // The instrument's sensitivity numbers run from 0 to 29 (see agreeing), so 30 names no item.
    QTest::newRow("sensitivity byte 30") << status_change([](qk6120_status_record &s) { s.output_sensitivity[0] = 30; })
                                         << int(update_output_sensitivity);
    QTest::newRow("DC level NaN") << status_change([](qk6120_status_record &s) { s.dc_level[0] = nan_value; })
                                  << int(update_output_aux_value);
    QTest::newRow("sine amplitude NaN") << status_change([](qk6120_status_record &s) { s.sine_amplitude[0] = nan_value; })
                                        << int(update_sine_amplitude);
    // Beyond the setting's limits.
    QTest::newRow("phase beyond single precision") << status_change([](qk6120_status_record &s) { s.phase[0] = 1e300; })
                                                   << int(update_phase);
    // Rows from here on are numbers, but they lie beyond the setting's limits.
    QTest::newRow("time constant 1000 ks")
        << status_change([](qk6120_status_record &s) { s.time_constant[0] = 1e6; }) << int(update_time_constant);
    QTest::newRow("frequency negative")
        << status_change([](qk6120_status_record &s) { s.reference_frequency[0] = -5; }) << int(update_internal_frequency);
    QTest::newRow("harmonic 0") << status_change([](qk6120_status_record &s) { s.harmonic[0] = 0; })
                                << int(update_harmonic);
    QTest::newRow("sine amplitude negative")
        << status_change([](qk6120_status_record &s) { s.sine_amplitude[0] = -1; }) << int(update_sine_amplitude);
    QTest::newRow("DC level 1000 V") << status_change([](qk6120_status_record &s) { s.dc_level[0] = 1000; })
                                     << int(update_output_aux_value);
}

// A report naming no item, no number, or one beyond the setting's limits: nothing remembered,
// shown or (later) pushed; the records and the lines stay as they were.
void tst_qk6120_status::reports_that_name_nothing_are_never_taken()
{
    // The code column travels as an int and is cast back to the update type below.
    QFETCH(status_change, change);
    QFETCH(int, code);
    const QStringList lines = configuration_lines_of(*window);
    qk6120_status_record status = agreeing();
    change(status);
    // Seven passes is well past the third report, so a value that were taken would already have
    // been shown.
    pass(status, 7);
    QVERIFY(shown(lock_in_component_update_type(code)).isEmpty());
    // Unchanged lines show the refused value was not remembered either, so a later push cannot
    // carry it.
    QCOMPARE(configuration_lines_of(*window), lines);
}

// With CH-2 viewed and "Demod5" selected, demodulator 5's reports are shown, demodulator 1's only
// remembered; the outputs show for the selected output channel only.
void tst_qk6120_status::shown_demodulator_and_output_channel()
{
    // Viewing CH-2 selects Demod5 on the tab, which is demodulator index 4.
    ui().lock_in_channel_2_option_button->click();
    QCOMPARE(ui().demo_channel_combox_tab_a->currentText(), QString("Demod5"));
    qk6120_status_record status = agreeing();
    status.harmonic[4] = 3;
    status.harmonic[0] = 7;
    status.output_source[0] = 5;
    status.output_source[1] = 9;
    // Three passes take every disagreeing entry. Only the selected demodulator's and the selected
    // output channel's values are emitted, while the others are stored in the window's records.
    pass(status, 3);
    QCOMPARE(shown(update_harmonic), QList<QVariant>{3u});
    QCOMPARE(window->groups[0].harmonic[0], quint16(7));
    QCOMPARE(ui().demo_harm_value_edit_tab_a->text(), QString("3"));
    QCOMPARE(shown(update_output_source), QList<QVariant>{5u});
    QCOMPARE(window->output.outputs[1].source, quint8(9));

    // Selecting demodulator 1 and CH2 shows what was remembered.
    ui().lock_in_channel_1_option_button->click();
    QCOMPARE(ui().demo_harm_value_edit_tab_a->text(), QString("7"));
    // Selecting output channel index 1 fills the tab's source combo from the remembered 9, with no
    // further pass.
    ui().ch_out_channel_combobox_tab_a->setCurrentIndex(1);
    QCOMPARE(ui().ch_out_source_combobox_tab_a->currentIndex(), 9);
}

// Unfiltered: both overloads of the viewed group on every pass, as flags.
void tst_qk6120_status::overloads_on_every_pass()
{
    // The input overload is raised on group B and the gain overload on group A.
    qk6120_status_record status = agreeing();
    status.input_overload[1] = 1;
    status.gain_overload[0] = 1;
    pass(status, 2);
    // Two passes give two emissions of each flag, so the overloads skip the three-report filter
    // and follow only the viewed group A.
    QCOMPARE(shown(update_input_overload), (QList<QVariant>{false, false}));
    QCOMPARE(shown(update_gain_overload), (QList<QVariant>{true, true}));
    QVERIFY(!ui().gain_ovld_state_label_a->isHidden());
    // After switching to group B, the flags swap, and the gain-overload label is hidden again.
    ui().lock_in_channel_2_option_button->click();
    pass(status);
    QCOMPARE(shown(update_input_overload).last(), QVariant(true));
    QCOMPARE(shown(update_gain_overload).last(), QVariant(false));
    QVERIFY(ui().gain_ovld_state_label_a->isHidden());
}

// The byte is the instrument's SENS number: 0 is "1nV" (the last item) and is pushed back as the
// instrument reported it; a number beyond the list is refused.
void tst_qk6120_status::sensitivity_is_the_instruments_number()
{
    // Byte 0 is taken on the third pass and becomes window index 29, 29 minus 0, which is the
    // list's last item, 1nV.
    qk6120_status_record status = agreeing();
    status.output_sensitivity[0] = 0;
    pass(status, 3);
    QCOMPARE(window->output.outputs[0].sensitivity, quint8(29));
    QCOMPARE(ui().ch_out_sensitivity_combox_tab_a->currentText(), QString("1nV"));
    QCOMPARE(ui().ch_out_sensitivity_combox_sub_widget_a->currentText(), QString("1nV"));
    // The push converts it back, so SENS0 carries 0, the number the instrument reported.
    QVERIFY(window->build_output_configuration_command().contains(";SENS0,0;"));

    // Byte 30 is out of range: five passes leave index 29 as it was.
    status.output_sensitivity[0] = 30;
    pass(status, 5);
    QCOMPARE(window->output.outputs[0].sensitivity, quint8(29));
}

// No lock is known before a group's first report: the lamp reads "--". The first report shows at
// once; a change after it is taken on its third report, as any setting's.
void tst_qk6120_status::the_lock_lamp_shows_each_groups_first_report()
{
    // The lamp is shared by both groups and shows the viewed group's lock state.
    QLabel *lamp = ui().pll_state_label_a;
    QCOMPARE(lamp->text(), QString("--"));
    qk6120_status_record status = agreeing();
    status.pll_locked[0] = 1;
    status.pll_locked[1] = 0;
    // A group's first report bypasses the three-report count, so one pass sets the lamp.
    pass(status);
    QCOMPARE(shown(update_pll_lock), QList<QVariant>{true});
    QCOMPARE(lamp->text(), QString("Lock"));

    // Group B has had no pass yet; a report of 2 is no lock state.
    ui().lock_in_channel_2_option_button->click();
    QCOMPARE(lamp->text(), QString("--"));
    // A 2 is not a lock state, so the lamp stays "--". The 0 that follows is group B's first real
    // report and shows at once.
    status.pll_locked[1] = 2;
    pass(status);
    QCOMPARE(lamp->text(), QString("--"));
    status.pll_locked[1] = 0;
    pass(status);
    QCOMPARE(lamp->text(), QString("Unlock"));
    status.pll_locked[1] = 1;
    // Once a state is known, a change to lock needs three reports: two passes keep "Unlock", and
    // the third shows "Lock".
    pass(status, 2);
    QCOMPARE(lamp->text(), QString("Unlock"));
    pass(status);
    QCOMPARE(lamp->text(), QString("Lock"));

    // Switching back to CH-1 shows group A's remembered lock, and group B keeps its taken 1.
    ui().lock_in_channel_1_option_button->click();
    QCOMPARE(lamp->text(), QString("Lock"));
    QCOMPARE(window->groups[1].pll_lock, std::optional<quint16>(1));
}

// The simulated instrument's power-on status is a fresh panel's: nothing but the overloads and,
// on the first pass, the lock lamp's first state.
void tst_qk6120_status::a_fresh_window_takes_nothing_from_a_fresh_instrument()
{
    // QK6121 is paired with a two-group window of type 14 and QK6120 with a one-group window of
    // type 13. Each model gets a fresh window from make.
    for (const char *model : {"QK6120", "QK6121"}) {
        make(QString(model) == "QK6121" ? 14 : 13);
        simulated_instrument instrument(*find_sim_model(model), sim_link::tcp);
        sim_data_service data(instrument);
        lock_in_data_packet_manager store;
        // The data store decodes the simulated instrument's answer, and its status snapshot is fed
        // straight into the window four times, past the third report.
        store.qk6120_data_packet_analysis(answer_of(instrument));
        const QStringList lines = configuration_lines_of(*window);
        pass(store.qk6120_status_snapshot(), 4);
        for (const QList<QVariant> &emission : *components) {
            const auto code = emission.at(1).value<lock_in_component_update_type>();
            QVERIFY2(code == update_input_overload || code == update_gain_overload || code == update_pll_lock,
                     qPrintable(QString("%1: code %2").arg(model).arg(int(code))));
        }
        // The lock lamp is emitted once: its first report is shown at once, and the later agreeing
        // reports change nothing.
        QCOMPARE(shown(update_pll_lock).size(), 1);
        QCOMPARE(configuration_lines_of(*window), lines);
    }
}

void tst_qk6120_status::fresh_lines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("lines");

    // The channel-output block is shared by both rows. SENS 29 is window index 0 under the
    // 29-minus mapping in agreeing.
    const QString channel_outputs = repeated("COUT%1,0;SENS%1,29;COFP%1,0;CEXP%1,0;CHDC%1,0;CMOD%1,0;", 0, 3);
    const QString filters = repeated("OFLT%1,0.100000;SYNC%1,0;OFSL%1,0;", 0, 7);
    // In the one-group lines the parameterised commands carry group 0 only. In the two-group lines
    // the input and reference commands are given for both groups.
    QTest::newRow("one group")
        << 13
        << QStringList{"ISRC0;IGND1;ICPL0;IRNG0;",
                       repeated("DMOD%1,0;", 0, 7) + repeated("DSRC%1,0;", 0, 7) + filters,
                       "PHAS0,0.000000;RSLP0,0;FREQ0,1000.000000;",
                       "SSRC0;SIGO0,0;STTL0,0;SLVL0,1.0000000;SOFF0,0.0000000;" + channel_outputs};
    // With two groups, demodulators 4 to 7 get the second group's DMOD and DSRC value 1, and group
    // B's phase goes out as PHAS4.
    QTest::newRow("two groups")
        << 16
        << QStringList{"ISRC0,0;IGND0,1;ICPL0,0;IRNG0,0;ISRC1,0;IGND1,1;ICPL1,0;IRNG1,0;",
                       repeated("DMOD%1,0;", 0, 3) + repeated("DMOD%1,1;", 4, 7) + repeated("DSRC%1,0;", 0, 3)
                           + repeated("DSRC%1,1;", 4, 7) + filters,
                       "PHAS0,0.000000;RSLP0,0;FREQ0,1000.000000;PHAS4,0.000000;RSLP1,0;FREQ1,1000.000000;",
                       "SSRC0;SIGO0,0;STTL0,0;SLVL0,1.0000000;SOFF0,0.0000000;SIGO1,0;STTL1,0;SLVL1,1.0000000;"
                       "SOFF1,0.0000000;"
                           + channel_outputs};
}

// The lines come from a freshly made window of the row's type, so no status pass or edit has
// changed them.
void tst_qk6120_status::fresh_lines()
{
    QFETCH(int, type);
    QFETCH(QStringList, lines);
    make(type);
    QCOMPARE(configuration_lines_of(*window), lines);
    // The set-up step asks the four parts in that order.
    QCOMPARE(configuration_lines(Communication_Process_Thread::mode_qk6120_setup, window.get()), lines);
}

// Each group's settings from its record: demodulators 4..7 filter with group B's, group B's phase
// goes to demodulator 5; a value sent and not yet reported goes out as sent.
void tst_qk6120_status::lines_carry_the_records()
{
    // The groups are edited directly, without any pass, so the lines show stored values as they
    // stand.
    qk6120::group_settings &a = window->groups[0];
    qk6120::group_settings &b = window->groups[1];
    a.time_constant = 0.3f;
    b.time_constant = 0.002f;
    b.filter_slope = 7;
    b.sync = 1;
    b.phase = -45;
    b.input_source = 2;
    a.reference_frequency = 2000;
    // A marked 2000 is a value sent but not yet reported back, and it still goes out as
    // FREQ0,2000.
    a.refresh_due.mark(update_internal_frequency);
    // The fields fill COUT, SENS, COFP, CEXP, CHDC and CMOD in that order; sensitivity 0 goes out
    // as SENS1,29.
    window->output.outputs[1] = {32, 0, 50, 1.5, 0.003, 0};
    const QStringList lines = configuration_lines_of(*window);
    QVERIFY(lines.at(0).endsWith("ISRC1,2;IGND1,1;ICPL1,0;IRNG1,0;"));
    // Group A's 0.3 s filter goes to demodulators 0 to 3 and group B's 0.002 s, sync 1 and slope 7
    // to demodulators 4 to 7.
    QVERIFY(lines.at(1).endsWith(repeated("OFLT%1,0.300000;SYNC%1,0;OFSL%1,0;", 0, 3)
                                 + repeated("OFLT%1,0.002000;SYNC%1,1;OFSL%1,7;", 4, 7)));
    QCOMPARE(lines.at(2), QString("PHAS0,0.000000;RSLP0,0;FREQ0,2000.000000;PHAS4,-45.000000;RSLP1,0;"
                                  "FREQ1,1000.000000;"));
    QVERIFY(lines.at(3).contains(";COUT1,32;SENS1,29;COFP1,50;CEXP1,1.5;CHDC1,0.003;CMOD1,0;"));
}

QTEST_MAIN(tst_qk6120_status)
#include "tst_qk6120_status.moc"
