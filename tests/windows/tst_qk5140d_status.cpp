// The QK5140D window's status follow-up and its input panel: reported settings taken on their
// third differing report through the shared status step, applied to every view without sending,
// and the input choices each sending their one item.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "form_checks.h"
#include "lock_in_component_tools.h"
#include "numeric_monitor_panels.h"
#include "lock_in_frame_feed.h"
#include "panel_style_texts.h"
#include "sweeper_stub.h"
#include "test_parts.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QToolButton>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace qk5140d;
using record_change = std::function<void(qk5140d_status_record &)>;
using panel_action = std::function<void(lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &)>;

} // namespace

// Lets both function types travel through QTest data columns.
Q_DECLARE_METATYPE(record_change)
Q_DECLARE_METATYPE(panel_action)

class tst_qk5140d_status : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detector_rule_data();
    void detector_rule();
    void ignored_reports_data();
    void ignored_reports();
    void typed_value_counts_while_its_mark_is_set();
    void a_count_carries_over_to_a_new_window();
    void every_setting_in_dispatcher_order();
    void fast_speed_and_operand_taken_on_the_third_report();
    void high_harmonic_taken_once();
    void disagreeing_time_constant_lists_count();
    void sweeper_hears_the_filter_settings();
    void frame_fields_reach_their_detectors();

    void input_choices_data();
    void input_choices();
    void list_buttons_open_their_lists();
    void current_source_applied();
    void differential_source_applied();
    void sensitivity_applied();
    void rejected_change_is_set_back();

private:
    // The generated form of the window under test.
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    // The status the panel shows: every report agrees with it.
    qk5140d_status_record agreeing_record() const;
    // `passes` status passes with `change` applied to the agreeing record; the codes taken.
    QList<int> run_passes(const record_change &change, int passes);
    // Reads the code, argument 3, of every Send_Display_Change_State emission since the spy was
    // made. The list is therefore cumulative over passes, which is why callers compare whole lists
    // or use mid.
    QList<int> taken_codes() const;

    // All three are recreated for each test in init.
    std::unique_ptr<lockin_amplifier_qk5140d> window;
    std::unique_ptr<QSignalSpy> commands;
    std::unique_ptr<QSignalSpy> taken;
};

void tst_qk5140d_status::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140d_status::init()
{
    SKIP_CASE_OF_ANOTHER_TEST_PART();
    // Status counts outlive a window (a_count_carries_over_to_a_new_window shows this), so they
    // are reset before each test to keep one test's counts out of the next.
    lockin_amplifier_qk5140d::reset_status_counters();
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
    taken = std::make_unique<QSignalSpy>(window.get(), &lockin_amplifier_qk5140d::Send_Display_Change_State);
}

void tst_qk5140d_status::cleanup()
{
    // The spies are dropped before the window whose signals they watch.
    taken.reset();
    commands.reset();
    window.reset();
}

qk5140d_status_record tst_qk5140d_status::agreeing_record() const
{
    // Zero-initialised, so any record field not filled below reports 0.
    qk5140d_status_record r{};
    const parameter_block &p = window->parameters;
    for (std::size_t c = 0; c < 2; ++c) {
        const input_parameters &in = p.input[c];
        r.input_source[c] = quint8(in.source);
        r.grounding[c] = in.grounding;
        r.coupling[c] = in.coupling;
        r.sensitivity[c] = quint8(in.sensitivity);
        r.reserve[c] = quint8(in.reserve);
        r.notch[c] = quint8(in.notch);
        r.filter_slope[c] = quint8(in.filter_slope);
        r.time_constant[c] = quint8(in.time_constant);
        r.sync_filter[c] = in.sync_filter;
        const reference_parameters &ref = p.reference[c];
        r.reference_source[c] = quint8(ref.source);
        r.phase[c] = ref.phase;
        // Reals are reported as number times factor: 1.5 with factor 1000 gives 1500.
        r.internal_frequency[c] = ref.frequency_value * ref.frequency_unit;
        r.trigger_mode[c] = quint8(ref.trigger_mode);
        r.sweep_start_frequency[c] = ref.sweep_start_value * ref.sweep_start_unit;
        r.sweep_stop_frequency[c] = ref.sweep_stop_value * ref.sweep_stop_unit;
        r.sweep_step_frequency[c] = ref.sweep_step_value * ref.sweep_step_unit;
        r.sweep_step_percent[c] = float(ref.sweep_step_percent);
        r.sweep_step_time[c] = ref.sweep_step_time;
        r.sweep_type[c] = quint8(ref.sweep_type);
        r.sweep_run_mode[c] = quint8(ref.sweep_run_mode);
        const sineout_parameters &sine = p.sineout[c];
        r.sine_amplitude[c] = sine.level_value * sine.level_unit;
        r.sine_sweep_start[c] = sine.sweep_start_value * sine.sweep_start_unit;
        r.sine_sweep_stop[c] = sine.sweep_stop_value * sine.sweep_stop_unit;
        r.sine_sweep_step[c] = sine.sweep_step_value * sine.sweep_step_unit;
        r.sine_step_percent[c] = sine.sweep_step_percent;
        r.sine_step_time[c] = sine.sweep_step_time;
        r.sine_type[c] = quint8(sine.mode);
        r.sine_run_mode[c] = quint8(sine.sweep_run_mode);
        // Output fields are indexed per output, not per channel; the loop reuses c for both.
        const output_parameters &out = p.output;
        r.output_source[c] = quint8(out.source[c]);
        r.output_offset[c] = out.offset[c];
        r.output_expand[c] = quint16(out.expand[c]);
        r.output_speed[c] = out.speed[c];
        const demodulator_parameters &dem = p.demodulator[c];
        r.harmonic1[c] = quint16(dem.harmonic[0]);
        r.harmonic2[c] = quint16(dem.harmonic[1]);
        r.coefficient_c1[c] = dem.coefficient_c1;
        r.coefficient_c2[c] = dem.coefficient_c2;
        for (std::size_t e = 0; e < 4; ++e) {
            r.equation_unit1[c][e] = dem.equation_unit1[e];
            r.equation_unit2[c][e] = dem.equation_unit2[e];
            r.equation_unit3[c][e] = dem.equation_unit3[e];
        }
    }
    // Both AUX entries carry the same two values for each c.
    for (std::size_t c = 0; c < 2; ++c) {
        r.aux_out_1[c] = p.output.aux_value[0] * p.output.aux_unit[0];
        r.aux_out_2[c] = p.output.aux_value[1] * p.output.aux_unit[1];
    }
    return r;
}

QList<int> tst_qk5140d_status::taken_codes() const
{
    QList<int> codes;
    for (const QList<QVariant> &emission : *taken)
        codes << emission.at(3).toInt();
    return codes;
}

QList<int> tst_qk5140d_status::run_passes(const record_change &change, int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        // Rebuilt from the current block on each pass, so once a setting is taken, later unchanged
        // passes agree with it.
        qk5140d_status_record r = agreeing_record();
        change(r);
        window->apply_instrument_status(r);
    }
    return taken_codes();
}

void tst_qk5140d_status::detector_rule_data()
{
    QTest::addColumn<QList<bool>>("differs");
    QTest::addColumn<QList<int>>("taken_at");

    // Agreeing reports between differing ones do not reset the count: D A D A D is taken on the
    // fifth pass, its third differing report. After being taken, further D reports agree with the
    // block.
    QTest::newRow("D D D") << QList<bool>{true, true, true} << QList<int>{3};
    QTest::newRow("D A D A D") << QList<bool>{true, false, true, false, true} << QList<int>{5};
    QTest::newRow("D D D D D D") << QList<bool>{true, true, true, true, true, true} << QList<int>{3};
    QTest::newRow("A A A") << QList<bool>{false, false, false} << QList<int>{};
}

// Reserve B reported 2 on the differing passes; once taken, the next reports agree.
void tst_qk5140d_status::detector_rule()
{
    QFETCH(QList<bool>, differs);
    QList<int> taken_at;
    for (int pass = 0; pass < differs.size(); ++pass) {
        const int before = taken->count();
        // On agreeing passes B's reserve keeps the block's value.
        run_passes([&](qk5140d_status_record &r) { r.reserve[1] = differs[pass] ? 2 : r.reserve[1]; }, 1);
        // Pass numbers are 1-based, matching the rows.
        if (taken->count() > before)
            taken_at << pass + 1;
    }
    QTEST(taken_at, "taken_at");
    if (!taken_at.isEmpty()) {
        // Exactly one code over all passes. Both of B's reserve lists are set, and nothing is
        // sent.
        QCOMPARE(taken_codes(), QList<int>{change_reserve_b});
        QCOMPARE(window->parameters.input[1].reserve, 2);
        QCOMPARE(ui().Reserve_ComboBox_B->currentIndex(), 2);
        QCOMPARE(ui().Reserve_Combox_Tab_B->currentIndex(), 2);
    }
    QCOMPARE(commands->count(), 0);
}

void tst_qk5140d_status::ignored_reports_data()
{
    QTest::addColumn<record_change>("change");
    QTest::addColumn<QList<int>>("codes");

    const auto row = [](const char *name, record_change change, QList<int> codes = {}) {
        QTest::newRow(name) << change << codes;
    };
    // Each row reports a value above its list or a real that is not finite. Three passes then take
    // nothing unless the row names codes.
    row("input source 4", [](qk5140d_status_record &r) { r.input_source[0] = 4; });
    row("sensitivity 28", [](qk5140d_status_record &r) { r.sensitivity[1] = 28; });
    row("time constant 18", [](qk5140d_status_record &r) { r.time_constant[0] = 18; });
    row("slope 4", [](qk5140d_status_record &r) { r.filter_slope[1] = 4; });
    row("reference source A 3", [](qk5140d_status_record &r) { r.reference_source[0] = 3; });
    row("trigger 3", [](qk5140d_status_record &r) { r.trigger_mode[0] = 3; });
    row("output source 35", [](qk5140d_status_record &r) { r.output_source[1] = 35; });
    row("reserve 3", [](qk5140d_status_record &r) { r.reserve[0] = 3; });
    row("notch 4", [](qk5140d_status_record &r) { r.notch[1] = 4; });
    row("equation unit 20", [](qk5140d_status_record &r) { r.equation_unit2[0][0] = 20; });
    row("phase NaN", [](qk5140d_status_record &r) { r.phase[0] = qQNaN(); });
    row("frequency infinite", [](qk5140d_status_record &r) { r.internal_frequency[1] = qInf(); });
    row("amplitude NaN", [](qk5140d_status_record &r) { r.sine_amplitude[0] = qQNaN(); });
    row("offset infinite", [](qk5140d_status_record &r) { r.output_offset[0] = -qInf(); });
    // Source 3 is ignored on A (row above) but taken on B.
    row("reference source B 3 is taken", [](qk5140d_status_record &r) { r.reference_source[1] = 3; },
        {change_reference_source_b});
    // Both are taken, reserve before notch.
    row("reserve 2 and notch 3 are taken",
        [](qk5140d_status_record &r) {
            r.reserve[0] = 2;
            r.notch[0] = 3;
        },
        {change_reserve_a, change_notch_a});
}

// A report above its list, or a real that is no finite number, is not counted at all.
void tst_qk5140d_status::ignored_reports()
{
    QFETCH(record_change, change);
    QTEST(run_passes(change, 3), "codes");
    // A's source and phase are still 0 after three passes of the damaged reports.
    QCOMPARE(window->parameters.input[0].source, 0);
    QCOMPARE(window->parameters.reference[0].phase, 0.0f);
}

// A typed value's mark makes even an agreeing report count, until the setting is taken.
void tst_qk5140d_status::typed_value_counts_while_its_mark_is_set()
{
    // The mark is set on B while the report agrees with the block.
    window->parameters.reference[1].frequency_resync = true;
    // Two passes are not enough; the third takes the frequency and clears the mark.
    run_passes([](qk5140d_status_record &) {}, 2);
    QCOMPARE(taken->count(), 0);
    run_passes([](qk5140d_status_record &) {}, 1);
    QCOMPARE(taken_codes(), QList<int>{change_internal_frequency_b});
    QVERIFY(!window->parameters.reference[1].frequency_resync);
    // With the mark cleared, agreeing reports no longer count: six more passes add nothing.
    run_passes([](qk5140d_status_record &) {}, 6);
    QCOMPARE(taken->count(), 1);
}

void tst_qk5140d_status::a_count_carries_over_to_a_new_window()
{
    // Two differing reports are counted by the first window.
    run_passes([](qk5140d_status_record &r) { r.coupling[0] = 1; }, 2);
    // The spies are rebuilt for the new window, so the codes below come only from it.
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    taken = std::make_unique<QSignalSpy>(window.get(), &lockin_amplifier_qk5140d::Send_Display_Change_State);
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
    // A single pass completes the count of three begun on the old window.
    QCOMPARE(run_passes([](qk5140d_status_record &r) { r.coupling[0] = 1; }, 1), QList<int>{change_coupling_a});
    QCOMPARE(ui().Coupling_ComboBox->currentIndex(), 1);
}

// Every reported setting differing: taken in the dispatcher's order, and none sends a command.
void tst_qk5140d_status::every_setting_in_dispatcher_order()
{
    // B shows equation set 2, the one whose operands change below at index [1][2].
    window->parameters.demodulator[1].selected_channel = 2;
    const record_change all = [](qk5140d_status_record &r) {
        for (std::size_t c = 0; c < 2; ++c) {
            r.input_source[c] = 1;
            r.grounding[c] = 0;
            r.coupling[c] = 1;
            r.sensitivity[c] = 3;
            r.reserve[c] = 2;
            r.notch[c] = 1;
            r.filter_slope[c] = 2;
            r.time_constant[c] = 4;
            r.sync_filter[c] = 1;
            r.reference_source[c] = 1;
            r.phase[c] = 12.5f;
            r.internal_frequency[c] = 2500;
            r.trigger_mode[c] = 1;
            r.sweep_start_frequency[c] = 10;
            r.sweep_stop_frequency[c] = 20;
            r.sweep_step_frequency[c] = 1;
            r.sweep_step_percent[c] = 5;
            r.sweep_step_time[c] = 7;
            r.sweep_type[c] = 1;
            r.sweep_run_mode[c] = 2;
            r.sine_amplitude[c] = 0.5f;
            r.sine_sweep_start[c] = 0.1f;
            r.sine_sweep_stop[c] = 0.2f;
            r.sine_sweep_step[c] = 0.01f;
            r.sine_step_percent[c] = 3;
            r.sine_step_time[c] = 9;
            r.sine_type[c] = 1;
            r.sine_run_mode[c] = 1;
            r.output_source[c] = 5;
            r.output_offset[c] = 1.5f;
            r.output_expand[c] = 10;
            r.output_speed[c] = 1;
            r.harmonic1[c] = 3;
            r.harmonic2[c] = 5;
            r.coefficient_c1[c] = 1.5f;
            r.coefficient_c2[c] = -2;
            r.aux_out_1[c] = 2;
            r.aux_out_2[c] = 3;
        }
        r.equation_unit1[0][0] = 5;
        r.equation_unit2[0][0] = 6;
        r.equation_unit3[0][0] = 7;
        r.equation_unit1[1][2] = 8;
        r.equation_unit2[1][2] = 9;
        r.equation_unit3[1][2] = 10;
    };
    // Every field differs on all three passes, so each is taken on pass 3, giving one full
    // dispatcher order. The expected list pins that order exactly.
    const QList<int> codes = run_passes(all, 3);
    // The speed of both outputs shares one count: its third report comes on the second pass
    // (output 1), which the panel then holds; output 2's next third report comes on a fourth.
    const QList<int> expected{66, 1, 12, 2, 13, 4, 15, 9, 20, 10, 21, 11, 22, 6, 17, 7, 18, 8, 19,
                              23, 34, 24, 35, 25, 36, 32, 43, 26, 37, 27, 38, 28, 39, 29, 40, 30, 41, 31, 42, 33, 44,
                              46, 55, 47, 56, 48, 57, 49, 58, 50, 59, 51, 60, 52, 61, 53, 62,
                              68, 68, 63, 63, 64, 64, 65, 65,
                              69, 69, 73, 73, 70, 74, 71, 75, 72, 72, 72, 76, 76, 76};
    QCOMPARE(codes, expected);
    // The list is cumulative; mid skips the codes already checked, leaving only what the fourth
    // pass took.
    QVERIFY(run_passes(all, 1).mid(expected.size()).contains(change_output_speed));
    QCOMPARE(commands->count(), 0);
    // Settings are applied to the block as well: B's notch is 1 and A's source is 1.
    QCOMPARE(window->parameters.input[1].notch, 1);
    QCOMPARE(window->parameters.input[0].source, 1);
}

// Three fast reports for the shown output grey its slow-only sources; three reports of operand 2
// of the shown equation set both its boxes.
void tst_qk5140d_status::fast_speed_and_operand_taken_on_the_third_report()
{
    // All four operands are set to 18, so A's reported 5 differs at operand [0].
    window->parameters.demodulator[0].equation_unit2.fill(18);
    const record_change change = [](qk5140d_status_record &r) {
        r.output_speed[0] = 1;
        r.equation_unit2[0][0] = 5;
    };
    QCOMPARE(run_passes(change, 2), QList<int>{});
    // Both are taken on the same third pass, speed before operand.
    QCOMPARE(run_passes(change, 1), (QList<int>{change_output_speed, change_equation_unit_a}));
    const auto *sources = qobject_cast<QStandardItemModel *>(ui().Output_Source_Combox_Tab_B->model());
    // After the fast report, item 24 of the output source list is disabled while item 23 stays
    // enabled.
    QVERIFY(!sources->item(24)->flags().testFlag(Qt::ItemIsEnabled));
    QVERIFY(sources->item(23)->flags().testFlag(Qt::ItemIsEnabled));
    QCOMPARE(window->parameters.demodulator[0].equation_unit2[0], quint8(5));
    // Operand 5 shows as "Xh1" in both of A's equation lists.
    QCOMPARE(ui().Equation_Unit2_Combox_SubWidget->currentText(), QString("Xh1"));
    QCOMPARE(ui().Equation_Unit2_Combox_Tab->currentText(), QString("Xh1"));
    // Three more passes take nothing; only output 1's speed differs, and the block now agrees with
    // it.
    QCOMPARE(run_passes(change, 3).size(), 2);
    QCOMPARE(commands->count(), 0);
}

// A harmonic above 32767 is kept as reported, so once taken it agrees with the block.
void tst_qk5140d_status::high_harmonic_taken_once()
{
    const record_change change = [](qk5140d_status_record &r) { r.harmonic2[1] = 40000; };
    // 40000 is above the qint16 range, yet it is stored as quint16 40000.
    QCOMPARE(run_passes(change, 3), QList<int>{change_harmonic_b});
    QCOMPARE(window->parameters.demodulator[1].harmonic[1], quint16(40000));
    // The stored value agrees with later reports, so six more passes still show the single code.
    QCOMPARE(run_passes(change, 6), QList<int>{change_harmonic_b});
    QCOMPARE(commands->count(), 0);
}

// Equal to the block but the two lists disagree: it counts, and the third pass sets both.
void tst_qk5140d_status::disagreeing_time_constant_lists_count()
{
    // Set without emitting, so nothing is sent. The tab list now shows 3 while the block and the
    // other list hold 9.
    set_combobox_index_silently(3, ui().TimeConstant_ComboBox_Tab_B);
    QCOMPARE(run_passes([](qk5140d_status_record &) {}, 2), QList<int>{});
    QCOMPARE(run_passes([](qk5140d_status_record &) {}, 1), QList<int>{change_time_constant_b});
    QCOMPARE(ui().TimeConstant_ComboBox_B->currentIndex(), 9);
    QCOMPARE(ui().TimeConstant_ComboBox_Tab_B->currentIndex(), 9);
    // Once both lists show 9, three more agreeing passes take nothing.
    QCOMPARE(run_passes([](qk5140d_status_record &) {}, 3).size(), 1);
}

void tst_qk5140d_status::sweeper_hears_the_filter_settings()
{
    sweeper_stub sweeper;
    // Each taken filter setting reaches the sweeper as a pair of value and number, in the order
    // taken.
    connect(window.get(), &lockin_amplifier_qk5140d::Send_Sweeper_Parameters_Update_Display, &sweeper,
            &sweeper_stub::function_callback_data_display_update);
    run_passes([](qk5140d_status_record &r) { r.time_constant[1] = 12; }, 3);
    run_passes([](qk5140d_status_record &r) { r.filter_slope[0] = 3; }, 3);
    QCOMPARE(sweeper.received, (QList<QPair<double, int>>{{12.0, 18}, {3.0, 19}}));
    sweeper.received.clear();

    // A frame whose sync byte is 2 arrives as 1 and is applied once.
    std::unique_ptr<lock_in_data_packet_manager> store = install_data_store();
    lock_in_frame_feed feed(*store, qk5140d_serial_frames);
    // Channel A's status block starts at 8200, so this is A's byte at offset 206.
    feed.frame.set_status_byte(8200 + 206, 2);
    feed.feed(*window, 1000);
    QList<QPair<double, int>> sync;
    // Only the pairs numbered 21 and 22 are kept; the rest of the frame also reaches the sweeper.
    for (const QPair<double, int> &heard : sweeper.received)
        if (heard.second == 21 || heard.second == 22)
            sync << heard;
    // Channel B's sync byte stays 0, as the panel shows it.
    QCOMPARE(sync, (QList<QPair<double, int>>{{1.0, 21}}));
    QCOMPARE(window->parameters.input[0].sync_filter, quint8(1));
    QCOMPARE(ui().Sync_ComboBox->currentIndex(), 1);
    lock_in_data_packet_manager_instance = nullptr;
}

// A frame with a distinct value at every field's offset: each detector sees its own field.
void tst_qk5140d_status::frame_fields_reach_their_detectors()
{
    std::unique_ptr<lock_in_data_packet_manager> store = install_data_store();
    lock_in_frame_feed feed(*store, qk5140d_serial_frames);
    frame_builder &frame = feed.frame;
    for (int c = 0; c < 2; ++c) {
        // Channel A's fields start at 8200 and B's at 8500. Fields that differ per channel catch a
        // detector reading the other channel's offset.
        const int base = c == 0 ? 8200 : 8500;
        frame.set_status_real32(base + 0, 10.5f + c);
        frame.set_status_byte(base + 4, 1);
        frame.set_status_real64(base + 5, 1234.5 + c);
        frame.set_status_byte(base + 21, 2);
        frame.set_status_word16(base + 22, 3);
        frame.set_status_word16(base + 30, 4);
        frame.set_status_real32(base + 122, 0.25f);
        frame.set_status_real32(base + 130, -0.5f);
        // Byte 190 holds 11 for A and 12 for B, so each channel's sensitivity comes back as 11 +
        // c.
        frame.set_status_byte(base + 190, quint8(11 + c));
        frame.set_status_byte(base + 191, 2);
        frame.set_status_byte(base + 192, quint8(2 + c));
        frame.set_status_byte(base + 194, 1);
        frame.set_status_byte(base + 195, 3);
        frame.set_status_byte(base + 204, quint8(5 + c));
        frame.set_status_byte(base + 205, 2);
    }
    // These single-copy fields lie between the two channel blocks: output sources 7 and 8, then
    // the two AUX reals.
    frame.set_status_byte(8415, 7);
    frame.set_status_byte(8416, 8);
    frame.set_status_real32(8431, 1.25f);
    frame.set_status_real32(8435, -2.5f);
    feed.feed(*window, 300);
    const parameter_block &p = window->parameters;
    for (std::size_t c = 0; c < 2; ++c) {
        QCOMPARE(p.input[c].sensitivity, int(11 + c));
        QCOMPARE(p.input[c].reserve, 2);
        QCOMPARE(p.input[c].source, int(2 + c));
        QCOMPARE(p.input[c].coupling, quint8(1));
        QCOMPARE(p.input[c].notch, 3);
        QCOMPARE(p.input[c].time_constant, int(5 + c));
        QCOMPARE(p.input[c].filter_slope, 2);
    }
    QCOMPARE(ui().Sensitivity_A_Combox_Tab_B->currentIndex(), 12);
    // The reference, output and demodulator codes reach their applier with their own fields.
    QList<QPair<int, double>> reals;
    QList<QPair<int, int>> integers;
    // Each emission carries the integer at argument 0, the real at 1 and the code at 3.
    for (const QList<QVariant> &emission : *taken) {
        reals << qMakePair(emission.at(3).toInt(), emission.at(1).toDouble());
        integers << qMakePair(emission.at(3).toInt(), emission.at(0).toInt());
    }
    QVERIFY(reals.contains(qMakePair(int(change_phase_a), 10.5)));
    QVERIFY(reals.contains(qMakePair(int(change_phase_b), 11.5)));
    // B's frequency comes from the real64 at base+5, which is 1234.5 + 1.
    QVERIFY(reals.contains(qMakePair(int(change_internal_frequency_b), 1235.5)));
    QVERIFY(reals.contains(qMakePair(int(change_coefficient_c2_a), -0.5)));
    QVERIFY(integers.contains(qMakePair(int(change_trigger_mode_b), 2)));
    QVERIFY(integers.contains(qMakePair(int(change_harmonic_a), 3)));
    QVERIFY(integers.contains(qMakePair(int(change_harmonic_b), 4)));
    QVERIFY(integers.contains(qMakePair(int(change_output_source), 7)));
    QVERIFY(integers.contains(qMakePair(int(change_output_source), 8)));
    QList<double> aux;
    for (const QList<QVariant> &emission : *taken)
        if (emission.at(3).toInt() == change_auxout)
            aux << emission.at(1).toDouble();
    // The AUX values arrive in order, 1.25 then -2.5.
    QCOMPARE(aux, (QList<double>{1.25, -2.5}));
    lock_in_data_packet_manager_instance = nullptr;
}

void tst_qk5140d_status::input_choices_data()
{
    QTest::addColumn<panel_action>("action");
    QTest::addColumn<QString>("command");

    using act = panel_action;
    QTest::newRow("Current with the gain flag") << act([](lockin_amplifier_qk5140d &w, Ui_lockin_amplifier_qk5140d &u) {
        // With the gain flag high, choosing current sends 3. current_source_applied shows source 2
        // arriving with "1M".
        w.parameters.input[0].current_gain_high = true;
        u.InputMode_ComboBox->setCurrentIndex(1);
    }) << "ISRCD1,3";
    QTest::newRow("Voltage, single-ended") << act([](lockin_amplifier_qk5140d &w, Ui_lockin_amplifier_qk5140d &u) {
        w.parameters.input[0].differential = false;
        // Set to 1 silently first, so the change to 0 is a real change and emits.
        set_combobox_index_silently(1, u.InputMode_ComboBox);
        u.InputMode_ComboBox->setCurrentIndex(0);
    }) << "ISRCD1,0";
    QTest::newRow("100M on B") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.Current_Gain_ComboBox_B->setCurrentIndex(1);
    }) << "ISRCD2,3";
    QTest::newRow("switch to single-ended") << act([](lockin_amplifier_qk5140d &w, Ui_lockin_amplifier_qk5140d &u) {
        // A differential input switched by the button is sent as single-ended, 0.
        w.parameters.input[0].differential = true;
        u.Diff_Swtich->click();
    }) << "ISRCD1,0";
    QTest::newRow("float B") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.Ground_Float_Swtich_B->click();
    }) << "IGNDD2,0";
    QTest::newRow("50fA on the tab") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        // The digit after D is the channel: 1 for A, 2 for B.
        u.Sensitivity_A_Combox_Tab->setCurrentIndex(5);
    }) << "SENSD1,5";
    QTest::newRow("DC on B's tab") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.Coupling_Combox_Tab_B->setCurrentIndex(1);
    }) << "ICPLD2,1";
    QTest::newRow("sync on the diagram") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.Sync_ComboBox->setCurrentIndex(1);
    }) << "SYNCD1,1";
    QTest::newRow("time constant on B's tab") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.TimeConstant_ComboBox_Tab_B->setCurrentIndex(3);
    }) << "OFLTD2,3";
    QTest::newRow("slope") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.Filter_Combox_Tab->setCurrentIndex(3);
    }) << "OFSLD1,3";
    QTest::newRow("reserve") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.Reserve_Combox_Tab_B->setCurrentIndex(2);
    }) << "RMODD2,2";
    QTest::newRow("notch") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.Notch_ComboBox->setCurrentIndex(3);
    }) << "ILIND1,3";
    QTest::newRow("grounding tab") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.Grounding_ComBox_Tab->setCurrentIndex(0);
    }) << "IGNDD1,0";
    QTest::newRow("source tab B") << act([](lockin_amplifier_qk5140d &, Ui_lockin_amplifier_qk5140d &u) {
        u.IntputSource_Combobox_Tab_B->setCurrentIndex(2);
    }) << "ISRCD2,2";
}

// One item a choice, and nothing else changes.
void tst_qk5140d_status::input_choices()
{
    QFETCH(panel_action, action);
    // Taken before the action, because some actions also edit the block.
    const parameter_block before = window->parameters;
    action(*window, ui());
    QCOMPARE(commands->count(), 1);
    QTEST(last_command(*commands), "command");
    // A's sensitivity and B's source are unchanged by every row.
    QCOMPARE(window->parameters.input[0].sensitivity, before.input[0].sensitivity);
    QCOMPARE(window->parameters.input[1].source, before.input[1].source);
}

void tst_qk5140d_status::list_buttons_open_their_lists()
{
    // The popup is opened only on a shown, exposed window. QTRY_VERIFY polls until the list
    // appears, and hidePopup closes it again.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ui().Filter_Button->click();
    QTRY_VERIFY(ui().TimeConstant_ComboBox->view()->isVisible());
    ui().TimeConstant_ComboBox->hidePopup();
    QCOMPARE(commands->count(), 0);
}

// Source 2 on A: the current path with "Current" and "1M"; the voltage input used before stays.
void tst_qk5140d_status::current_source_applied()
{
    window->parameters.input[0].differential = true;
    // The value comes first and the code last, matching the emission's argument order.
    window->dynamic_flush_display(2, 0, 0, change_input_source_a);
    QCOMPARE(ui().InputMode_ComboBox->currentText(), QString("Current"));
    QCOMPARE(ui().Current_Gain_ComboBox->currentText(), QString("1M"));
    QCOMPARE(ui().IntputSource_Combobox_Tab->currentIndex(), 2);
    QVERIFY(!ui().Current_widget->isHidden() && ui().Diff_Swtich->isHidden());
    QVERIFY(!ui().Sensitivity_A_ComboBox->isHidden() && ui().Sensitivity_ComboBox->isHidden());
    // The differential flag survives the current source, so choosing voltage afterwards sends 1,
    // not 0.
    QVERIFY(window->parameters.input[0].differential);
    QVERIFY(!window->parameters.input[0].current_gain_high);
    ui().InputMode_ComboBox->setCurrentIndex(0);
    QCOMPARE(last_command(*commands), QString("ISRCD1,1"));
}

void tst_qk5140d_status::differential_source_applied()
{
    // Source 1 on B sets B's differential flag and styles its switch and line, without sending
    // anything.
    window->dynamic_flush_display(1, 0, 0, change_input_source_b);
    QVERIFY(window->parameters.input[1].differential);
    QCOMPARE(ui().Diff_Swtich_B->styleSheet(), switch_button_style(panel_switch::differential, true));
    QVERIFY(ui().Diff_Swtich_B->styleSheet().contains("Switch_Diff.png"));
    QVERIFY(ui().Diff_Switch_Line_B->styleSheet().contains("stop:0 rgb(3 , 183 , 83)"));
    QVERIFY(ui().Current_widget_B->isHidden());
    QCOMPARE(commands->count(), 0);
}

// Sensitivity 9 sets all four lists of the channel, re-ranges the chart for R, X and Y and
// relabels the channel's panels.
void tst_qk5140d_status::sensitivity_applied()
{
    window->dynamic_flush_display(9, 0, 0, change_sensitivity_a);
    for (QComboBox *box : {ui().Sensitivity_ComboBox, ui().Sensitivity_A_ComboBox, ui().Sensitivity_Combox_Tab,
                           ui().Sensitivity_A_Combox_Tab})
        QCOMPARE(box->currentIndex(), 9);
    // Sensitivity 9 gives the first chart an upper bound of 1e-6. The panel three steps before the
    // monitor tail reads "+1uV".
    QVERIFY(qFuzzyCompare(window->chart[0].graph->valueAxis()->range().upper, 1e-6));
    QCOMPARE(window->numeric_monitors->numeric_monitor_tail()->previous->previous->previous->upper_end->text(),
             QString("+1uV"));
    QCOMPARE(commands->count(), 0);
}

// A choice the instrument refused: while the touched list shows it, the agreeing reports count,
// and the third sets both lists back to the instrument's value; nothing more is sent.
void tst_qk5140d_status::rejected_change_is_set_back()
{
    // The user's choice is sent, but the block's coupling stays at the instrument's value 0.
    ui().Coupling_ComboBox->setCurrentIndex(1);
    QCOMPARE(last_command(*commands), QString("ICPLD1,1"));
    commands->clear();
    // The list showing 1 disagrees with the agreeing reports, so they count; two passes leave it
    // at 1.
    QCOMPARE(run_passes([](qk5140d_status_record &) {}, 2), QList<int>{});
    QCOMPARE(ui().Coupling_ComboBox->currentIndex(), 1);
    QCOMPARE(run_passes([](qk5140d_status_record &) {}, 1), QList<int>{change_coupling_a});
    QCOMPARE(ui().Coupling_ComboBox->currentIndex(), 0);
    QCOMPARE(ui().Coupling_Combox_Tab->currentIndex(), 0);
    QCOMPARE(window->parameters.input[0].coupling, quint8(0));
    // With both lists back at 0, three more passes take nothing and nothing is sent.
    QCOMPARE(run_passes([](qk5140d_status_record &) {}, 3).size(), 1);
    QCOMPARE(commands->count(), 0);
}

QTEST_MAIN(tst_qk5140d_status)
#include "tst_qk5140d_status.moc"
