// The 60M window's data entry and chart: records decoded into the data store and handed to the
// window become chart points, numeric refreshes and status reports at their cadences; the chart
// keeps its rolling window and histories, its class, sensitivity and zoom choices and its range
// check.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "chart_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "panel_value_texts.h"
#include "lockin_60m_feed.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Lists the calls step, 2·step … up to last, inclusive, or starts from first when first is not
// negative. For example, every(100, 450) gives {100, 200, 300, 400}.
QVector<int> every(int step, int last, int first = -1)
{
    QVector<int> calls;
    for (int call = first < 0 ? step : first; call <= last; call += step)
        calls << call;
    return calls;
}

// Offsets of the status flags in the frame's status area.
constexpr int input_overload_offset = 322;
constexpr int gain_overload_offset = 323;
constexpr int pll_locked_offset = 324;

} // namespace

// Each slot gets a new data store, a feed built on it and a window. The entry countdowns are reset
// first, so every cadence counts from call 1.
class tst_lockin_60m_live_data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cadence_data();
    void cadence();
    void chart_off_then_on_resumes_the_countdowns();
    void trigger_mode_keeps_the_interval_countdown();
    void numeric_refresh_carries_the_record();
    void status_report_drives_the_lamps();

    void rolling_chart_data();
    void rolling_chart();
    void keys_start_again_at_ten_million();
    void class_change_redraws_from_the_history();
    void confirmed_sensitivity_data();
    void confirmed_sensitivity();
    void automatic_range_data();
    void automatic_range();
    void zoom_modes_give_the_mouse_the_value_axis_or_nothing();
    void chart_switch_hides_the_display_area();
    void range_check_data();
    void range_check();

private:
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    // This is the axis the sensitivity, class and automatic range settings change, and the one the
    // range check tests against.
    QCPAxis *value_axis() { return window->chart_graph->valueAxis(); }
    // A point of class 0 (R) with every other quantity 0.
    void add_r_point(double value);
    // The trigger sample mode, shown by the panel and reported by the records' status alike, so
    // that the status pass keeps it.
    void use_trigger_sample_mode(int mode);

    // The feed holds a reference to the store, so cleanup must destroy the window and feed before
    // the store.
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<lockin_60m_feed> feed;
    std::unique_ptr<Lockin_Amplifier_60M> window;
};

void tst_lockin_60m_live_data::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_live_data::init()
{
    store = install_data_store();
    feed = std::make_unique<lockin_60m_feed>(*store);
    // The countdowns are program-wide. Without this reset, an earlier test's window would leave
    // them partway through a count.
    lockin_60m::program_entry_countdowns() = {};
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    // The value range the default sensitivity (100 mV) gives R.
    window->set_value_range_for_sensitivity(24);
}

void tst_lockin_60m_live_data::use_trigger_sample_mode(int mode)
{
    window->apply_trigger_sample_mode(mode);
    // The status pass reads the mode back from each record. Writing it into the frame too stops
    // the 100th call from switching the panel back to another mode.
    feed->frame.set_status_byte(store_layout::qk6151_tcp_status_area + 325, quint8(mode));
}

void tst_lockin_60m_live_data::cleanup()
{
    window.reset();
    feed.reset();
    // The global pointer is cleared before the store it points at is destroyed.
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
}

void tst_lockin_60m_live_data::add_r_point(double value)
{
    // The braces zero every quantity, and class 0 selects R.
    lockin_60m_numeric_values values{};
    values[lockin_60m::value_r] = value;
    window->add_chart_point(values, 0);
}

void tst_lockin_60m_live_data::cadence_data()
{
    QTest::addColumn<bool>("chart_on");
    QTest::addColumn<int>("trigger_mode");
    QTest::addColumn<int>("trigger_flag");
    QTest::addColumn<int>("calls");
    QTest::addColumn<QVector<int>>("point_calls");
    QTest::addColumn<QVector<int>>("refresh_calls");

    // Interval mode gives a point on every 100th call. Refreshes are listed on their own because
    // they do not fall on every point (here 200 is skipped).
    QTest::newRow("defaults") << true << 0 << 1 << 450 << every(100, 450) << QVector<int>{100, 300, 400};
    QTest::newRow("chart off") << false << 0 << 1 << 1000 << QVector<int>{} << QVector<int>{};
    QTest::newRow("trigger mode, no flags") << true << 1 << 0 << 400 << QVector<int>{} << QVector<int>{};
    // The flag byte gates sampling only in a trigger mode.
    QTest::newRow("interval, no flags") << true << 0 << 0 << 200 << every(100, 200) << QVector<int>{100};
    // In a trigger mode with every record flagged, each call gives a point, while refreshes still
    // follow their own countdown.
    QTest::newRow("trigger mode, every record flagged")
        << true << 3 << 1 << 260 << every(1, 260) << QVector<int>{100, 250};
}

// Points, numeric refreshes (each with its range check) and status reports fall on the calls
// the countdowns give; status reports come every 100th call whatever the chart does.
void tst_lockin_60m_live_data::cadence()
{
    QFETCH(bool, chart_on);
    QFETCH(int, trigger_mode);
    QFETCH(int, trigger_flag);
    QFETCH(int, calls);
    QFETCH(QVector<int>, point_calls);
    QFETCH(QVector<int>, refresh_calls);

    // The button toggles the chart; the window starts with the chart running.
    if (!chart_on)
        ui().Output_Wave_Button->click();
    use_trigger_sample_mode(trigger_mode);
    feed->set_trigger_flags(quint8(trigger_flag));

    QSignalSpy refreshes(window.get(), &Lockin_Amplifier_60M::Send_Numericvalue_Flush);
    QSignalSpy range_checks(window.get(), &Lockin_Amplifier_60M::Send_Chart_Range_Check_Display);
    // The lock lamp's signal fires on every status report, so it serves to count reports.
    QSignalSpy reports(window.get(), &Lockin_Amplifier_60M::Send_PLL_State);
    QVector<int> seen_points, seen_refreshes, seen_reports;
    // The next key moves only when a point is added. A change between calls marks that call as a
    // point, and growth in a spy's count does the same for its signal.
    double next_key = window->chart_series.next_key();
    feed->feed(*window, calls, [&](int call) {
        if (window->chart_series.next_key() != next_key)
            seen_points << call;
        next_key = window->chart_series.next_key();
        if (refreshes.size() > seen_refreshes.size())
            seen_refreshes << call;
        if (reports.size() > seen_reports.size())
            seen_reports << call;
    });
    QCOMPARE(seen_points, point_calls);
    QCOMPARE(seen_refreshes, refresh_calls);
    QCOMPARE(range_checks.size(), refreshes.size());
    // Reports use all 100 calls whatever the chart or trigger settings are.
    QCOMPARE(seen_reports, every(100, calls));
}

// Off, the countdowns stand still; on again, they go on from where they stopped.
void tst_lockin_60m_live_data::chart_off_then_on_resumes_the_countdowns()
{
    QSignalSpy refreshes(window.get(), &Lockin_Amplifier_60M::Send_Numericvalue_Flush);
    feed->feed(*window, 60);
    ui().Output_Wave_Button->click();
    // While the chart is off, these 500 calls leave the countdowns where they were, 60 calls in.
    feed->feed(*window, 500);
    QCOMPARE(window->chart_series.keys().size(), 0);
    ui().Output_Wave_Button->click();
    feed->feed(*window, 39);
    QCOMPARE(window->chart_series.keys().size(), 0);
    QCOMPARE(refreshes.size(), 0);
    // 60 + 39 + 1 = 100 calls while on, so this call brings the first point and refresh.
    feed->feed(*window, 1);
    QCOMPARE(window->chart_series.keys().size(), 1);
    QCOMPARE(refreshes.size(), 1);
}

void tst_lockin_60m_live_data::trigger_mode_keeps_the_interval_countdown()
{
    feed->set_trigger_flags(0);
    feed->feed(*window, 70);
    use_trigger_sample_mode(2);
    // No record is flagged, so the trigger mode samples nothing, and the interval countdown stays
    // at 70.
    feed->feed(*window, 500);
    QCOMPARE(window->chart_series.keys().size(), 0);
    use_trigger_sample_mode(0);
    feed->feed(*window, 29);
    QCOMPARE(window->chart_series.keys().size(), 0);
    // 70 + 29 + 1 = 100 interval calls give the first point.
    feed->feed(*window, 1);
    QCOMPARE(window->chart_series.keys().size(), 1);
}

// The monitors get the sampled record's 23 values, by value, in their own order.
void tst_lockin_60m_live_data::numeric_refresh_carries_the_record()
{
    QSignalSpy refreshes(window.get(), &Lockin_Amplifier_60M::Send_Numericvalue_Flush);
    feed->feed(*window, 100);
    QCOMPARE(refreshes.size(), 1);
    const auto values = refreshes.at(0).at(0).value<lockin_60m_numeric_values>();

    // Record 99 of the first frame, in store blocks of the monitors' order.
    const int record = 99;
    // The ring has not wrapped after 100 records, so the slot equals the record number.
    const int slot = record;
    const std::array<int, 23> blocks = {0,   1,   2,   3,   80,  81,  82,  83,  160, 161, 162, 163,
                                        240, 241, 242, 243, 320, 340, 350, 360, 361, 362, 363};
    // The store places block b, slot s at b * ring_slots + s.
    for (std::size_t v = 0; v < values.size(); ++v)
        QCOMPARE(values[v], store->value_blocks()[blocks[v] * store_layout::ring_slots + slot]);
    const frame_builder &frame = feed->frame;
    QCOMPARE(values[lockin_60m::value_x], frame.value(frame.column_of_block(80), record));
    QCOMPARE(values[lockin_60m::value_frequency], frame.value(frame.column_of_block(320), record));
    QCOMPARE(values[lockin_60m::value_auxiliary + 3], frame.value(frame.column_of_block(363), record));
    // R matches the hypotenuse of X and Y for the same record.
    QVERIFY(qFuzzyCompare(values[lockin_60m::value_r], std::hypot(values[lockin_60m::value_x], values[lockin_60m::value_y])));
}

// Every 100th record shows the frequency of that record and the three flags of the status.
void tst_lockin_60m_live_data::status_report_drives_the_lamps()
{
    feed->set_status_flag(input_overload_offset, true);
    feed->set_status_flag(gain_overload_offset, false);
    feed->set_status_flag(pll_locked_offset, true);
    // The first 99 calls bring no report, so the lamp keeps its hidden start.
    feed->feed(*window, 99);
    QVERIFY(ui().Input_Ovld_State_label->isHidden());
    feed->feed(*window, 1);
    QVERIFY(!ui().Input_Ovld_State_label->isHidden());
    QVERIFY(ui().Gain_Ovld_State_label->isHidden());
    QCOMPARE(ui().PLL_State_label->text(), QString("Lock"));
    const double frequency = feed->frame.value(feed->frame.column_of_block(320), 99);
    // The frequency text uses the same helper and options as the window, taken from block 320 of
    // record 99.
    QCOMPARE(ui().Frequency_State_label->text(), frequency_value_text(frequency, {4, true, false}));
}

void tst_lockin_60m_live_data::rolling_chart_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("first_graph_key");
    QTest::addColumn<double>("last_graph_key");
    QTest::addColumn<double>("first_history_key");

    // With 1001 points the graph still holds key 0 while the histories have dropped it. At 1002
    // the graph drops key 0 as well.
    QTest::newRow("1000") << 1000 << 0.0 << 999.0 << 0.0;
    QTest::newRow("1001") << 1001 << 0.0 << 1000.0 << 1.0;
    QTest::newRow("1002") << 1002 << 1.0 << 1001.0 << 2.0;
}

// The graph keeps one key more than the histories; the key axis shows the last 1000 keys.
void tst_lockin_60m_live_data::rolling_chart()
{
    QFETCH(int, points);
    QFETCH(double, first_graph_key);
    QFETCH(double, last_graph_key);
    QFETCH(double, first_history_key);

    for (int n = 0; n < points; ++n)
        add_r_point(n);
    const QVector<double> keys = graph_keys(window->chart_graph);
    QCOMPARE(keys.first(), first_graph_key);
    QCOMPARE(keys.last(), last_graph_key);
    // The size check confirms the graph keys are contiguous from first to last.
    QCOMPARE(keys.size(), int(last_graph_key - first_graph_key + 1));
    QCOMPARE(window->chart_series.keys().size(), 1000);
    QCOMPARE(window->chart_series.keys().first(), first_history_key);
    for (int c = 0; c < lockin_60m::chart_class_count; ++c)
        QCOMPARE(window->chart_series.values(c).size(), 1000);
    // For example, last key 1000 gives the key range 0 to 1000.
    QCOMPARE(window->chart_graph->keyAxis()->range(), QCPRange(last_graph_key - 1000, last_graph_key));
}

void tst_lockin_60m_live_data::keys_start_again_at_ten_million()
{
    for (int n = 0; n < 5; ++n)
        add_r_point(n);
    // The replacement history continues from key 1e7. The next point restarts every key at 0, and
    // the graph keeps only that point.
    window->chart_series = chart_history(lockin_60m::chart_classes(), 1e7);
    add_r_point(42);
    QCOMPARE(graph_keys(window->chart_graph), QVector<double>{0});
    QCOMPARE(graph_values(window->chart_graph), QVector<double>{42});
    QCOMPARE(window->chart_series.keys(), QVector<double>{0});
}

// After 500 points of "X Wave", "Freq_Wave" shows the same points' frequencies at once.
void tst_lockin_60m_live_data::class_change_redraws_from_the_history()
{
    ui().Chart_Display_Class->setCurrentIndex(1);
    QCOMPARE(ui().Chart_Display_Class->currentText(), QString("X Wave"));
    use_trigger_sample_mode(1);
    // Trigger mode with the feed's default flags adds a point on every one of the 500 calls.
    feed->feed(*window, 500);
    QCOMPARE(graph_values(window->chart_graph).size(), 500);
    // X Wave reads block 80; 1000 is the ring size used in the index.
    QCOMPARE(graph_values(window->chart_graph).at(7), store->value_blocks()[80 * 1000 + 7]);

    ui().Chart_Display_Class->setCurrentIndex(17);
    QCOMPARE(ui().Chart_Display_Class->currentText(), QString("Freq_Wave"));
    const QVector<double> shown = graph_values(window->chart_graph);
    QCOMPARE(shown.size(), 500);
    for (int slot = 0; slot < 500; ++slot)
        QCOMPARE(shown.at(slot), store->value_blocks()[320 * 1000 + slot]);
    // The redraw uses the history's keys, not new ones.
    QCOMPARE(graph_keys(window->chart_graph), window->chart_series.keys());
    QCOMPARE(value_axis()->range(), QCPRange(1e-5, 6e7));
    QCOMPARE(tick_label_unit(value_axis()), QString("Hz"));

    ui().Chart_Display_Class->setCurrentIndex(3);
    QCOMPARE(value_axis()->range(), QCPRange(-200, 200));
    QCOMPARE(tick_label_unit(value_axis()), QString("°"));
    ui().Chart_Display_Class->setCurrentIndex(20);
    QCOMPARE(value_axis()->range(), QCPRange(-10, 10));
    QCOMPARE(tick_label_unit(value_axis()), QString("V"));
}

void tst_lockin_60m_live_data::confirmed_sensitivity_data()
{
    QTest::addColumn<int>("chart_class");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<QCPRange>("range");

    QTest::newRow("R, 1 nV") << 0 << 0 << QCPRange(-1e-9, 1e-9);
    QTest::newRow("R, 2 nV") << 0 << 1 << QCPRange(-2e-9, 2e-9);
    QTest::newRow("Y of demodulator 3, 100 mV") << 14 << 24 << QCPRange(-0.1, 0.1);
    QTest::newRow("X, 500 mV") << 1 << 26 << QCPRange(-0.5, 0.5);
    QTest::newRow("R, 1 V") << 0 << 27 << QCPRange(-1, 1);
    // Indices outside 0 to 27 still set the axis to ±1, the 1 V range.
    QTest::newRow("R, beyond the list") << 0 << 28 << QCPRange(-1, 1);
    QTest::newRow("R, negative") << 0 << -3 << QCPRange(-1, 1);
    // Only R, X and Y follow the sensitivity. θ, the noise classes and the frequency keep their
    // fixed ranges.
    QTest::newRow("θ keeps its axis") << 3 << 0 << QCPRange(-200, 200);
    QTest::newRow("X noise keeps its axis") << 16 << 0 << QCPRange(-0.1, 0.1);
    QTest::newRow("frequency keeps its axis") << 17 << 0 << QCPRange(1e-5, 6e7);
}

// A sensitivity the instrument confirmed shows in both lists without a command and re-ranges
// only R, X and Y.
void tst_lockin_60m_live_data::confirmed_sensitivity()
{
    QFETCH(int, chart_class);
    QFETCH(int, sensitivity);
    QFETCH(QCPRange, range);

    ui().Chart_Display_Class->setCurrentIndex(chart_class);
    const auto commands = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
    // Taken before applying the index, so that rejected indices can be shown to leave both lists
    // unchanged.
    const int shown_before = ui().Sensitivity_ComboBox->currentIndex();
    window->apply_sensitivity_index(sensitivity);
    QCOMPARE(value_axis()->range(), range);
    // An index beyond the list is neither kept as the setting nor shown.
    const bool in_list = sensitivity >= 0 && sensitivity <= 27;
    QCOMPARE(window->input_parameters.sensitivity_index, in_list ? sensitivity : 24);
    QCOMPARE(ui().Sensitivity_ComboBox->currentIndex(), in_list ? sensitivity : shown_before);
    QCOMPARE(ui().Sensitivity_Combox_Tab->currentIndex(), in_list ? sensitivity : shown_before);
    QVERIFY(commands->isEmpty());
}

void tst_lockin_60m_live_data::automatic_range_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QCPRange>("range");

    // The margin is 20% of the span on each side: for 1 to 3 the span is 2, giving 0.6 to 3.4.
    // With a constant value the margin is 20% of its magnitude instead, so 5 gives 4 to 6.
    QTest::newRow("1, 2, 3") << QVector<double>{1, 2, 3} << QCPRange(0.6, 3.4);
    QTest::newRow("constant 5") << QVector<double>{5, 5} << QCPRange(4, 6);
    QTest::newRow("constant -5") << QVector<double>{-5} << QCPRange(-6, -4);
    // A constant 0 has no span and no magnitude, so the range stays at the default ±0.1.
    QTest::newRow("constant 0 keeps the range") << QVector<double>{0, 0} << QCPRange(-0.1, 0.1);
    QTest::newRow("not a number is passed over") << QVector<double>{qQNaN(), 1, 3} << QCPRange(0.6, 3.4);
}

void tst_lockin_60m_live_data::automatic_range()
{
    QFETCH(QVector<double>, values);
    QFETCH(QCPRange, range);

    ui().Auto_Button->click();
    for (double value : values)
        add_r_point(value);
    const QCPRange shown = value_axis()->range();
    // A tolerance is used because the margins come out of floating-point arithmetic.
    QVERIFY2(qAbs(shown.lower - range.lower) < 1e-12 && qAbs(shown.upper - range.upper) < 1e-12,
             qPrintable(QString("%1 .. %2").arg(shown.lower).arg(shown.upper)));
}

void tst_lockin_60m_live_data::zoom_modes_give_the_mouse_the_value_axis_or_nothing()
{
    ui().Auto_Button->click();
    QVERIFY(window->chart_auto_range);
    // Automatic mode takes the mouse off the chart entirely.
    QCOMPARE(ui().Chart->interactions(), QCP::Interactions());
    ui().Vertical_Button->click();
    QVERIFY(!window->chart_auto_range);
    QCOMPARE(ui().Chart->interactions(), QCP::iRangeDrag | QCP::iRangeZoom);
    QCOMPARE(ui().Chart->axisRect()->rangeDrag(), Qt::Vertical);
    QCOMPARE(ui().Chart->axisRect()->rangeZoom(), Qt::Vertical);
    // Vertical: the range stays where the operator leaves it.
    add_r_point(50);
    // A point at 50 would re-range in automatic mode, but here it leaves ±0.1 as it was.
    QCOMPARE(value_axis()->range(), QCPRange(-0.1, 0.1));
}

void tst_lockin_60m_live_data::chart_switch_hides_the_display_area()
{
    QVERIFY(window->chart_running);
    QVERIFY(ui().SaveFile_Button->isEnabled());
    QVERIFY(!ui().Display_Option->isHidden());
    QVERIFY(!ui().Separate->isHidden());
    QVERIFY(!window->chart_marker_button->isHidden());
    ui().Output_Wave_Button->click();
    QVERIFY(!window->chart_running);
    QVERIFY(!ui().SaveFile_Button->isEnabled());
    QVERIFY(ui().Display_Option->isHidden());
    QVERIFY(ui().Separate->isHidden());
    QVERIFY(window->chart_marker_button->isHidden());
}

void tst_lockin_60m_live_data::range_check_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("exceeded");

    QTest::newRow("no point") << QVector<double>{} << false;
    // The bounds are inclusive: 0.1 passes, while 0.1000001 exceeds.
    QTest::newRow("at the upper bound") << QVector<double>{0.1} << false;
    QTest::newRow("at the lower bound") << QVector<double>{-0.1, 0} << false;
    QTest::newRow("above") << QVector<double>{0, 0.1000001} << true;
    // Any point outside the range counts, even when a later point is back inside it.
    QTest::newRow("below") << QVector<double>{-0.2, 0} << true;
}

// The check sees the graph against the value axis of the default sensitivity (±100 mV).
void tst_lockin_60m_live_data::range_check()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, exceeded);

    for (double value : values)
        add_r_point(value);
    QCOMPARE(window->chart_range_exceeded(), exceeded);
}

QTEST_MAIN(tst_lockin_60m_live_data)
#include "tst_lockin_60m_live_data.moc"
