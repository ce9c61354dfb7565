// The QK5140D window's data entry, charts, lamps and numeric monitors: frames of the simulated
// instrument decoded into the data store and handed to the window become chart points of each
// channel, numeric refreshes and status rounds at their cadences.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "chart_checks.h"
#include "form_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_frame_feed.h"
#include "numeric_monitor_checks.h"
#include "qk5140d_numeric_monitors.h"
#include "test_parts.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

using namespace lock_in_channel_reading;

// Builds the call numbers at which a cadence of `step` fires within `last` calls. It counts from
// `step` upward, inclusive of `last`: every(100, 450) gives {100, 200, 300, 400}. The list is
// empty when step exceeds last.
QVector<int> every(int step, int last)
{
    QVector<int> calls;
    for (int call = step; call <= last; call += step)
        calls << call;
    return calls;
}

// The frame's status bytes of a channel: its block starts at 8200 (A) or 8500 (B).
int status_offset(int channel, int field)
{
    // Example: the PLL lock byte of channel B is status_offset(1, 281) = 8500 + 281 = 8781.
    return (channel == 0 ? 8200 : 8500) + field;
}
// Offsets inside a channel's status block. status_offset adds them to the block start, so each
// field exists once per channel.
constexpr int input_overload_field = 279;
constexpr int gain_overload_field = 280;
constexpr int pll_locked_field = 281;

// A default-constructed reading with only the slot of `q` set. The quantity enumerator doubles as
// the index into `values`, so charts drawing any other quantity see the reading's default for it.
reading reading_with(quantity q, double value)
{
    reading made;
    made.values[std::size_t(q)] = value;
    return made;
}

// The red pulse colour fragment a lamp's style sheet is expected to contain: level 20 gives
// "rgb(227,20,20)". Checks use contains(), so the rest of the style sheet does not matter.
QString pulse_style(int level)
{
    return QStringLiteral("rgb(227,%1,%1)").arg(level);
}

} // namespace

// Each case gets a new data store, frame feed and window from init(). cleanup() tears them down
// and fails the case if the window sent any instrument command.
class tst_qk5140d_live_data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pacing_data();
    void pacing();
    void a_second_window_continues_the_program_counts();

    void each_chart_draws_its_own_channel();
    void class_change_redraws_from_the_history();
    void automatic_range_on_chart_b_data();
    void automatic_range_on_chart_b();
    void chart_switches();
    void sample_interval_data();
    void sample_interval();

    void axis_by_sensitivity_data();
    void axis_by_sensitivity();
    void noise_class_takes_the_range_only_when_chosen();
    void range_labels_data();
    void range_labels();

    void overload_lamps_pulse_each_on_its_own();
    void lock_labels_follow_the_frames();
    void frequency_labels_data();
    void frequency_labels();

    void tiles_flow_in_rows();
    void tiles_take_their_channels_scale();
    void auxiliary_and_frequency_tiles();

private:
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    // Chart index 0 is chart A and 1 is chart B.
    QCPGraph *graph(int chart) { return window->chart[std::size_t(chart)].graph; }
    // Every record of the next frames with X of channel A `a`, of B `b`, and no Y.
    void set_x_values(double a, double b);

    // Created by install_data_store(); the feed writes decoded frames into it, so it must outlive
    // the feed.
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<lock_in_frame_feed> feed;
    std::unique_ptr<lockin_amplifier_qk5140d> window;
    // Spies on Send_Instrument_Command; cleanup() expects it to be empty after every case.
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140d_live_data::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140d_live_data::init()
{
    SKIP_CASE_OF_ANOTHER_TEST_PART();
    // The store comes first because the feed is constructed on a reference to it.
    store = install_data_store();
    feed = std::make_unique<lock_in_frame_feed>(*store, qk5140d_serial_frames);
    // These counts belong to the program rather than to a window, and carry over between windows.
    // Restarting them at 100 puts every case at the same point of the range and status cadences,
    // so the first round falls on the 100th entry.
    qk5140d::program_entry_counts().range.restart(100);
    qk5140d::program_entry_counts().status.restart(100);
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    // Attached after the window is constructed, so only commands caused by the case's own steps
    // are counted.
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
}

// Nothing the data entry does sends a command.
void tst_qk5140d_live_data::cleanup()
{
    // A failure here is reported against the case that just ran.
    QCOMPARE(commands->count(), 0);
    commands.reset();
    window.reset();
    feed.reset();
    // The global instance pointer is cleared before the store it may point at is destroyed.
    // Teardown runs in reverse order of construction: spy, window, feed, store.
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
}

void tst_qk5140d_live_data::set_x_values(double a, double b)
{
    // The feed's frame is reused for every entry, so these values stay in all later frames until
    // they are set again.
    frame_builder &frame = feed->frame;
    for (int record = 0; record < feed->model.records_per_frame; ++record) {
        frame.set_value(frame.column_of_block(store_layout::block_x), record, a);
        // Channel B's blocks lie 8 block numbers past channel A's, so `block_x + 8` is B's X and
        // `block_y + 8` is B's Y.
        frame.set_value(frame.column_of_block(store_layout::block_x + 8), record, b);
        frame.set_value(frame.column_of_block(store_layout::block_y), record, 0);
        frame.set_value(frame.column_of_block(store_layout::block_y + 8), record, 0);
    }
}

void tst_qk5140d_live_data::pacing_data()
{
    QTest::addColumn<bool>("charts_on");
    QTest::addColumn<int>("calls");
    QTest::addColumn<QVector<int>>("point_calls");

    // With both charts off, even 1000 entries add no point, refresh or range check. Status rounds
    // still run: 1000 / 100 = 10.
    QTest::newRow("both charts off") << false << 1000 << QVector<int>{};
    // 450 entries give points at 100, 200, 300 and 400. The last 50 entries stay below the next
    // multiple.
    QTest::newRow("defaults") << true << 450 << every(100, 450);
}

// Points of both charts, range checks and numeric refreshes come every 100th entry while a chart
// is on; the status round every 100th entry whatever the charts do.
void tst_qk5140d_live_data::pacing()
{
    QFETCH(bool, charts_on);
    QFETCH(int, calls);
    QFETCH(QVector<int>, point_calls);

    // Both charts start shown, so one toggle each turns them off.
    if (!charts_on) {
        window->toggle_chart(0);
        window->toggle_chart(1);
    }
    QSignalSpy refreshes(window.get(), &lockin_amplifier_qk5140d::Send_Numericvalue_Flush);
    QSignalSpy range_checks(window.get(), &lockin_amplifier_qk5140d::Send_Chart_Range_Check_Display);
    QSignalSpy status_rounds(window.get(), &lockin_amplifier_qk5140d::Send_PLL_B_State);
    QVector<int> points_a, points_b;
    int last_a = 0, last_b = 0;
    // Runs after each entry and records the call numbers at which a chart's point count grew.
    feed->feed(*window, calls, [&](int call) {
        const int a = graph(0)->dataCount(), b = graph(1)->dataCount();
        if (a != last_a)
            points_a << call;
        if (b != last_b)
            points_b << call;
        last_a = a;
        last_b = b;
    });
    QCOMPARE(points_a, point_calls);
    QCOMPARE(points_b, point_calls);
    QCOMPARE(refreshes.count(), point_calls.size());
    // One range check per chart per point call, hence twice the number of point calls.
    QCOMPARE(range_checks.count(), 2 * point_calls.size());
    // Integer division: 450 entries give 4 status rounds and 1000 give 10, independent of the
    // charts.
    QCOMPARE(status_rounds.count(), calls / 100);
}

void tst_qk5140d_live_data::a_second_window_continues_the_program_counts()
{
    // 150 entries leave the program counts at their 150th entry when the first window is replaced.
    feed->feed(*window, 150);
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    commands = command_spy(window.get(), &lockin_amplifier_qk5140d::Send_Instrument_Command);
    QSignalSpy status_rounds(window.get(), &lockin_amplifier_qk5140d::Send_PLL_A_State);
    QSignalSpy refreshes(window.get(), &lockin_amplifier_qk5140d::Send_Numericvalue_Flush);
    int status_call = 0;
    // The call numbers the feed passes run on from the first feed, so here they are 151 to 210.
    // The test records only the first call at which a status round appears.
    feed->feed(*window, 60, [&](int call) {
        if (status_rounds.count() == 1 && !status_call)
            status_call = call;
    });
    // The round lands at program entry 200, the new window's 50th entry, because the counts did
    // not restart with the window. The single refresh shows the data cadence continues the same
    // way.
    QCOMPARE(status_call, 200);
    QCOMPARE(refreshes.count(), 1);
}

void tst_qk5140d_live_data::each_chart_draws_its_own_channel()
{
    set_x_values(0.5, 0.25);
    // 200 entries give two points per chart at the 100-entry cadence.
    feed->feed(*window, 200);
    QCOMPARE(graph_values(graph(0)), (QVector<double>{0.5, 0.5}));
    QCOMPARE(graph_values(graph(1)), (QVector<double>{0.25, 0.25}));
    // Keys are point indices 0 and 1, not entry numbers.
    QCOMPARE(graph_keys(graph(1)), (QVector<double>{0, 1}));
}

void tst_qk5140d_live_data::class_change_redraws_from_the_history()
{
    // Readings go to update_chart directly, bypassing the frame feed. Chart A's default class
    // draws some other quantity, which is 0 in these readings.
    for (double theta : {10.0, -20.0, 30.0})
        window->update_chart(0, reading_with(theta_h2, theta));
    QCOMPARE(graph_values(graph(0)), (QVector<double>{0, 0, 0}));
    // Choosing class 11 redraws chart A from the stored history. The theta values appear with keys
    // restarting at 0, and the axis becomes ±200 in degrees.
    ui().Chart_Display_Class_A->setCurrentIndex(11);
    QCOMPARE(ui().Chart_Display_Class_A->currentText(), QString("XitaD2 Wave"));
    QCOMPARE(graph_values(graph(0)), (QVector<double>{10, -20, 30}));
    QCOMPARE(graph_keys(graph(0)), (QVector<double>{0, 1, 2}));
    QCOMPARE(graph(0)->valueAxis()->range(), QCPRange(-200, 200));
    QCOMPARE(tick_label_unit(graph(0)->valueAxis()), QString("°"));
    // Chart B keeps its class and axis.
    QCOMPARE(window->chart_display_class[1], 0);
    QCOMPARE(tick_label_unit(graph(1)->valueAxis()), QString("V"));
}

void tst_qk5140d_live_data::automatic_range_on_chart_b_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QCPRange>("range");

    // The expected range pads the data span by a fifth on each side: span 2, so 2 - 0.4 = 1.6 and
    // 4 + 0.4 = 4.4.
    QTest::newRow("2 .. 4") << QVector<double>{2, 3, 4} << true << QCPRange(1.6, 4.4);
    // With zero span the padding is a fifth of the value: 5 ± 1 gives 4 to 6.
    QTest::newRow("all 5") << QVector<double>{5, 5} << true << QCPRange(4, 6);
    // Zero span and zero value leave the range as it was.
    QTest::newRow("all 0") << QVector<double>{0, 0, 0} << false << QCPRange();
}

void tst_qk5140d_live_data::automatic_range_on_chart_b()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, changes);
    QFETCH(QCPRange, range);

    // Auto scale is switched on for chart B only. The chart is also expected to drop every mouse
    // interaction while auto scaling.
    ui().Auto_Button_B->click();
    QVERIFY(window->chart[1].auto_scale);
    QVERIFY(!window->chart[0].auto_scale);
    QCOMPARE(ui().Chart_B->interactions(), QCP::Interactions());
    const QCPRange before = graph(1)->valueAxis()->range();
    for (double value : values)
        window->update_chart(1, reading_with(r, value));
    const QCPRange after = graph(1)->valueAxis()->range();
    if (changes) {
        // A tolerance is used because 1.6 and 4.4 come out of floating-point arithmetic and need
        // not match exactly.
        QVERIFY(qAbs(after.lower - range.lower) < 1e-12 && qAbs(after.upper - range.upper) < 1e-12);
    } else {
        QCOMPARE(after, before);
    }
    // The vertical button returns chart B to manual range with dragging enabled again.
    ui().Vertical_Button_B->click();
    QVERIFY(!window->chart[1].auto_scale);
    QVERIFY(ui().Chart_B->interactions().testFlag(QCP::iRangeDrag));
}

// Off, a chart and its marker go; with no chart on the display area goes too. The record button
// stays usable while a chart is on.
void tst_qk5140d_live_data::chart_switches()
{
    QVERIFY(window->chart[0].shown && window->chart[1].shown);
    QVERIFY(!ui().Separate_2->isHidden() && !ui().Display_Option->isHidden() && !ui().Separate->isHidden());
    QVERIFY(icon_shows(ui().Output_Wave_Button_B->icon(), QIcon::Normal, QIcon::Off,
                       ":/Chart/Icon/Chart_Icon/Wave_on_Button_B.png"));

    // With only A off, its chart and zero marker hide. The separator and record button remain
    // because B is still on.
    ui().Output_Wave_Button->click();
    QVERIFY(ui().Chart_A->isHidden() && window->chart[0].zero_marker->isHidden());
    QVERIFY(!ui().Separate_2->isHidden());
    QVERIFY(ui().SaveFile_Button->isEnabled());
    QVERIFY(icon_shows(ui().Output_Wave_Button->icon(), QIcon::Normal, QIcon::Off,
                       ":/Chart/Icon/Chart_Icon/Wave_off_Button.png"));

    // Both charts off hides the display area and its separator, and disables the record button.
    ui().Output_Wave_Button_B->click();
    QVERIFY(ui().Display_Option->isHidden() && ui().Separate->isHidden());
    QVERIFY(!ui().SaveFile_Button->isEnabled());

    // With B back alone, Separate_2 stays hidden: it only shows when both charts are on.
    ui().Output_Wave_Button_B->click();
    QVERIFY(!ui().Display_Option->isHidden() && !ui().Chart_B->isHidden());
    QVERIFY(ui().Separate_2->isHidden());
    QVERIFY(ui().SaveFile_Button->isEnabled());
    ui().Output_Wave_Button->click();
    QVERIFY(!ui().Separate_2->isHidden());
    QVERIFY(icon_shows(ui().Output_Wave_Button->icon(), QIcon::Normal, QIcon::Off,
                       ":/Chart/Icon/Chart_Icon/Wave_on_Button_A.png"));
}

void tst_qk5140d_live_data::sample_interval_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("every_entries");

    // Intervals below the 0.001 step are raised to 0.001, which means a point on every entry.
    QTest::newRow("below the step") << "0.0005" << "0.001" << 1;
    // 0.009 s is shown unchanged, but the row expects a point every 8th entry rather than every
    // 9th.
    QTest::newRow("9 ms, truncated") << "0.009" << "0.009" << 8;
    // Text that is not a number, and negative values, fall back to 0.001.
    QTest::newRow("letters") << "abc" << "0.001" << 1;
    QTest::newRow("negative") << "-1" << "0.001" << 1;
}

void tst_qk5140d_live_data::sample_interval()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, every_entries);

    ui().Sample_Rate_Value->setText(typed);
    // setText() does not emit editingFinished, so the slot is called directly.
    window->on_Sample_Rate_Value_editingFinished();
    QCOMPARE(ui().Sample_Rate_Value->text(), shown);
    QVector<int> point_calls;
    int last = 0;
    feed->feed(*window, 40, [&](int call) {
        if (graph(0)->dataCount() != last)
            point_calls << call;
        last = graph(0)->dataCount();
    });
    // every(8, 40) gives {8, 16, 24, 32, 40}; every(1, 40) gives all 40 calls.
    QCOMPARE(point_calls, every(every_entries, 40));
}

void tst_qk5140d_live_data::axis_by_sensitivity_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<bool>("ranged");
    QTest::addColumn<double>("full_scale");
    QTest::addColumn<QString>("unit");

    QTest::newRow("current at 27") << 2 << 27 << true << 1e-6 << "A";
    QTest::newRow("voltage at 0") << 0 << 0 << true << 1e-9 << "V";
    QTest::newRow("voltage at 18") << 1 << 18 << true << 1e-3 << "V";
    QTest::newRow("auxiliary step 28") << 3 << 28 << true << 10.0 << "A";
    // Index 29 must leave chart B's range untouched, while the unit still follows the source.
    QTest::newRow("29 keeps the range") << 0 << 29 << false << 0.0 << "V";
}

// A confirmed sensitivity of channel B re-ranges chart B while it draws R, X or Y; chart A stays.
void tst_qk5140d_live_data::axis_by_sensitivity()
{
    QFETCH(int, source);
    QFETCH(int, sensitivity);
    QFETCH(bool, ranged);
    QFETCH(double, full_scale);
    QFETCH(QString, unit);

    // The input source is set directly on the parameters, so no combo box or command is involved.
    window->parameters.input[1].source = source;
    const QCPRange before = graph(1)->valueAxis()->range();
    const QCPRange chart_a = graph(0)->valueAxis()->range();
    window->apply_sensitivity_b(sensitivity);
    const QCPRange after = graph(1)->valueAxis()->range();
    if (ranged) {
        // The tolerance scales with full_scale because the rows span 1e-9 to 10. The range is
        // expected to be symmetric around zero.
        QVERIFY(qAbs(after.upper - full_scale) <= full_scale * 1e-12);
        QVERIFY(qAbs(after.lower + full_scale) <= full_scale * 1e-12);
    } else {
        QCOMPARE(after, before);
    }
    QCOMPARE(tick_label_unit(graph(1)->valueAxis()), unit);
    QCOMPARE(graph(0)->valueAxis()->range(), chart_a);
    // For indices up to 27, all four of B's sensitivity boxes follow. A's box is expected to stay
    // at index 24.
    if (sensitivity <= 27) {
        for (QComboBox *box : {ui().Sensitivity_ComboBox_B, ui().Sensitivity_A_ComboBox_B, ui().Sensitivity_Combox_Tab_B,
                               ui().Sensitivity_A_Combox_Tab_B})
            QCOMPARE(box->currentIndex(), sensitivity);
        QCOMPARE(ui().Sensitivity_ComboBox->currentIndex(), 24);
    }
}

void tst_qk5140d_live_data::noise_class_takes_the_range_only_when_chosen()
{
    // Class 12 is the noise class. While it is shown, a new A sensitivity leaves the range alone.
    ui().Chart_Display_Class_A->setCurrentIndex(12);
    QCOMPARE(ui().Chart_Display_Class_A->currentText(), QString("Noise_Wave"));
    const QCPRange before = graph(0)->valueAxis()->range();
    window->apply_sensitivity_a(18);
    QCOMPARE(graph(0)->valueAxis()->range(), before);
    // Leaving the class and choosing it again applies the stored sensitivity 18, giving an upper
    // bound of 1e-3.
    ui().Chart_Display_Class_A->setCurrentIndex(13);
    ui().Chart_Display_Class_A->setCurrentIndex(12);
    QVERIFY(qAbs(graph(0)->valueAxis()->range().upper - 1e-3) < 1e-15);
}

void tst_qk5140d_live_data::range_labels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");

    QTest::newRow("θ of B") << int(qk5140d::b_theta) << "-180°" << "+180°";
    QTest::newRow("frequency") << int(qk5140d::a_frequency) << "1mHz" << "102kHz";
    QTest::newRow("auxiliary") << int(qk5140d::adc_input2) << "-5V" << "+5V";
    // R and noise of A at sensitivity 18 label ±1mV, matching chart A's 1e-3 range in the noise
    // case. θ, frequency and auxiliary labels do not depend on sensitivity.
    QTest::newRow("R of A at 18") << int(qk5140d::a_r) << "-1mV" << "+1mV";
    QTest::newRow("noise of A at 18") << int(qk5140d::a_noise) << "-1mV" << "+1mV";
}

void tst_qk5140d_live_data::range_labels()
{
    QFETCH(int, mode);
    // The new tile is appended, so numeric_monitor_tail() returns it.
    window->numeric_monitors->new_create_numeric_monitor(mode);
    window->apply_sensitivity_a(18);
    const numeric_monitor_node *tile = window->numeric_monitors->numeric_monitor_tail();
    QTEST(tile->lower_end->text(), "lower");
    QTEST(tile->upper_end->text(), "upper");
}

void tst_qk5140d_live_data::overload_lamps_pulse_each_on_its_own()
{
    using lamp = qk5140d::overload_lamp;
    // Blink state is program-wide. Resetting all four lamps makes every level start at 0
    // regardless of earlier cases.
    for (lamp l : {lamp::input_a, lamp::input_b, lamp::gain_a, lamp::gain_b})
        qk5140d::overload_lamp_blink(l) = {};
    QVERIFY(ui().Input_Ovld_State_label->isHidden() && ui().Gain_Ovld_State_label_B->isHidden());

    // Input A lasts three rounds; gain B comes in the second round only.
    feed->frame.set_status_byte(status_offset(0, input_overload_field), 1);
    // Each block of 100 entries contains exactly one status round. The set byte persists because
    // the frame is reused.
    feed->feed(*window, 100);
    QVERIFY(!ui().Input_Ovld_State_label->isHidden());
    QVERIFY(ui().Input_Ovld_State_label->styleSheet().contains(pulse_style(0)));
    QVERIFY(ui().Gain_Ovld_State_label_B->isHidden());

    feed->frame.set_status_byte(status_offset(1, gain_overload_field), 1);
    feed->feed(*window, 100);
    // The level rises by 20 each round while the overload persists: 0, 20, 40.
    QVERIFY(ui().Input_Ovld_State_label->styleSheet().contains(pulse_style(20)));
    QVERIFY(ui().Gain_Ovld_State_label_B->styleSheet().contains(pulse_style(0)));

    // Clearing the byte hides gain B on the next round.
    feed->frame.set_status_byte(status_offset(1, gain_overload_field), 0);
    feed->feed(*window, 100);
    QVERIFY(ui().Input_Ovld_State_label->styleSheet().contains(pulse_style(40)));
    QVERIFY(ui().Gain_Ovld_State_label_B->isHidden());

    // A false keeps the level: the lamp comes back with the next one.
    feed->frame.set_status_byte(status_offset(1, gain_overload_field), 1);
    feed->feed(*window, 100);
    // Gain B reappears at 20, one step past the level it had reached before it was cleared.
    QVERIFY(ui().Gain_Ovld_State_label_B->styleSheet().contains(pulse_style(20)));
    QVERIFY(ui().Input_Ovld_State_label_B->isHidden() && ui().Gain_Ovld_State_label->isHidden());
}

// Until the first status entry both channels' lock and frequency labels read "--".
void tst_qk5140d_live_data::lock_labels_follow_the_frames()
{
    for (QLabel *label : {ui().PLL_State_label, ui().PLL_State_label_B, ui().Frequency_State_label,
                          ui().Frequency_State_label_B})
        QCOMPARE(label->text(), QString("--"));
    feed->frame.set_status_byte(status_offset(1, pll_locked_field), 1);
    // The first status round falls on the 100th entry, so 99 entries change no label.
    feed->feed(*window, 99);
    QCOMPARE(ui().PLL_State_label->text(), QString("--"));
    QCOMPARE(ui().Frequency_State_label_B->text(), QString("--"));
    feed->feed(*window, 1);
    QCOMPARE(ui().PLL_State_label_B->text(), QString("Lock"));
    // A's lock byte was never set, so A reads Unlock.
    QCOMPARE(ui().PLL_State_label->text(), QString("Unlock"));
    // The measured frequency of the 100th entry: the feed numbers the records from 1000 Hz.
    QCOMPARE(ui().Frequency_State_label->text(), QString("1.099 kHz"));
}

void tst_qk5140d_live_data::frequency_labels_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<QString>("text");

    // Values below 1 mHz, zero and negative values all print the 1 mHz floor.
    QTest::newRow("below 1 mHz") << 0.0005 << "1.000 mHz";
    QTest::newRow("zero") << 0.0 << "1.000 mHz";
    QTest::newRow("negative") << -5.0 << "1.000 mHz";
    QTest::newRow("mHz") << 0.25 << "250.000 mHz";
    // The unit is picked from the unrounded value, so 999.9996 stays in Hz and rounds to 1000.000.
    QTest::newRow("unit before rounding") << 999.9996 << "1000.000 Hz";
    QTest::newRow("kHz") << 1000.0 << "1.000 kHz";
    // kHz is the largest unit, so 2 MHz prints as 2000.000 kHz.
    QTest::newRow("above 1 MHz") << 2e6 << "2000.000 kHz";
    // Non-finite values print "--", the same as before any status entry.
    QTest::newRow("no number") << qQNaN() << "--";
    QTest::newRow("infinite") << qInf() << "--";
}

void tst_qk5140d_live_data::frequency_labels()
{
    QFETCH(double, hertz);
    window->frequency_state_b_display(hertz);
    QTEST(ui().Frequency_State_label_B->text(), "text");
}

void tst_qk5140d_live_data::tiles_flow_in_rows()
{
    // At this width three tiles fit per row. x steps by 280 from 25, rows step by 120 from 10, and
    // the New button takes the next free slot.
    ui().Display_Option->resize(1110, 400);
    window->numeric_monitors->layout_numeric_monitor_nodes();
    const auto tiles = monitor_panels(*window->numeric_monitors);
    QCOMPARE(monitor_modes(tiles), (QList<int>{qk5140d::a_r, qk5140d::a_theta, qk5140d::b_r, qk5140d::b_theta}));
    QCOMPARE(monitor_positions(tiles), (QList<QPoint>{{25, 10}, {305, 10}, {585, 10}, {25, 130}}));
    QCOMPARE(ui().New->pos(), QPoint(305, 130));
    QCOMPARE(tiles.at(2)->title->text(), QString("B-Base"));
    QCOMPARE(tiles.at(3)->symbol->text(), QString("θ="));

    // Three left; closing the second moves the third up.
    tiles.at(3)->close->click();
    monitor_panels(*window->numeric_monitors).at(1)->close->click();
    const auto left = monitor_panels(*window->numeric_monitors);
    QCOMPARE(monitor_modes(left), (QList<int>{qk5140d::a_r, qk5140d::b_r}));
    QCOMPARE(monitor_positions(left), (QList<QPoint>{{25, 10}, {305, 10}}));
    QCOMPARE(left.at(1)->index, 1);
    QCOMPARE(ui().New->pos(), QPoint(585, 10));
}

// Each tile reads and labels on its own channel's sensitivity and input source.
void tst_qk5140d_live_data::tiles_take_their_channels_scale()
{
    // Sensitivity 2 with A's default source labels ±5nV. Sensitivity 14 with B's source 2 labels
    // ±50pA.
    window->apply_sensitivity_a(2);
    window->parameters.input[1].source = 2;
    window->apply_sensitivity_b(14);
    qk5140d_numeric_values values{};
    // Value slot 0 feeds tile 0 (A-R) and slot 12 feeds tile 2 (B-R). Each tile formats its value
    // in its own channel's unit.
    values[0] = 3.2e-9;
    values[12] = 4.5e-11;
    window->dynamic_numericvalue_display(values);
    auto tiles = monitor_panels(*window->numeric_monitors);
    QCOMPARE(tiles.at(0)->value->text(), QString("+3.2000 nV"));
    QCOMPARE(tiles.at(0)->lower_end->text(), QString("-5nV"));
    QCOMPARE(tiles.at(0)->upper_end->text(), QString("+5nV"));
    QCOMPARE(tiles.at(2)->value->text(), QString("+45.000 pA"));
    QCOMPARE(tiles.at(2)->upper_end->text(), QString("+50pA"));

    // A B-R tile from the tree takes B's range; a new sensitivity of B changes only B's tiles.
    window->numeric_monitors->new_create_numeric_monitor(qk5140d::b_r);
    tiles = monitor_panels(*window->numeric_monitors);
    // The new B-R tile is expected to carry channel number 2.
    QCOMPARE(tiles.last()->channel, quint16(2));
    QCOMPARE(tiles.last()->upper_end->text(), QString("+50pA"));
    // Sensitivity 20 moves both B-R tiles to ±5nA, while A's tile keeps ±5nV.
    window->apply_sensitivity_b(20);
    QCOMPARE(tiles.last()->upper_end->text(), QString("+5nA"));
    QCOMPARE(tiles.at(2)->upper_end->text(), QString("+5nA"));
    QCOMPARE(tiles.at(0)->upper_end->text(), QString("+5nV"));
}

void tst_qk5140d_live_data::auxiliary_and_frequency_tiles()
{
    // These tiles are appended after the four default tiles, at indices 4 and 5.
    window->numeric_monitors->new_create_numeric_monitor(qk5140d::adc_input1);
    window->numeric_monitors->new_create_numeric_monitor(qk5140d::b_frequency);
    qk5140d_numeric_values values{};
    // Slot 28 feeds the auxiliary tile and slot 25 feeds B's frequency tile.
    values[28] = -2.5;
    values[25] = 51000;
    window->dynamic_numericvalue_display(values);
    const auto tiles = monitor_panels(*window->numeric_monitors);
    const numeric_monitor_node *auxiliary = tiles.at(4);
    QCOMPARE(auxiliary->value->text(), QString("-2.500 V"));
    // These are the pixel spans the bars are expected to take for -2.5 V and 51 kHz.
    QCOMPARE(auxiliary->bar_a->geometry().left(), 95);
    QCOMPARE(auxiliary->bar_a->geometry().right(), 124);
    const numeric_monitor_node *frequency = tiles.at(5);
    QCOMPARE(frequency->title->text(), QString("B"));
    QCOMPARE(frequency->value->text(), QString("51.000 kHz"));
    QCOMPARE(frequency->bar_a->geometry().width(), 120);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(tst_qk5140d_live_data)
#include "tst_qk5140d_live_data.moc"
