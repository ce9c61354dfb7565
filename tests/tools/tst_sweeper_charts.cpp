// The sweeper window's charts: passes and their points from the data store, re-plotting for
// another display class, the value read-outs, automatic ranges, the range check, the coordinate
// mode, the zoom buttons and the second chart.

#include "ui_sweeper_window.h"

#include "chart_checks.h"
#include "form_checks.h"
#include "foundation_resources.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_data_store_layout.h"
#include "sweeper_window.h"
#include "tools_resources.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The data store's value blocks: block b of slot s at b * ring_slots + s.
struct value_store
{
    // Zero-filled on construction, so every block a test does not set reads as 0.0; set() does no
    // bounds check, so block must lie below value_block_count and slot below ring_slots.
    std::vector<double> blocks = std::vector<double>(store_layout::value_block_count * store_layout::ring_slots);
    void set(int block, int slot, double value) { blocks[std::size_t(block * store_layout::ring_slots + slot)] = value; }
};

// Builds the resource path of a chart icon from its file name.
QString chart_icon(const char *name)
{
    return QStringLiteral(":/Chart/Icon/Chart_Icon/") + QLatin1String(name);
}

// Compares only the icon's Normal/Off pixmap, which is the one the zoom buttons change between
// their on and off looks.
bool shows_icon(const QAbstractButton *button, const char *name)
{
    return icon_shows(button->icon(), QIcon::Normal, QIcon::Off, chart_icon(name));
}

} // namespace

class tst_sweeper_charts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void set_up();
    void passes_record_and_replot_for_another_class();
    void read_outs_data();
    void read_outs();
    void auto_range_data();
    void auto_range();
    void range_check_signals_changes_only();
    void coordinate_mode_keeps_zoom_modes();
    void zoom_buttons_without_a_graph();
    void second_chart();
    void slot_outside_the_ring_records_nothing();

private:
    Ui_sweeper_window &ui() { return *window->ui; }
    // Each test builds its own window with no parent; the first number picks the instrument type
    // the window is built for, and the form's start state depends on it.
    void make(int type) { window = std::make_unique<sweeper_window>(nullptr, type, 0); }
    // Picks a display class by its shown text rather than by index. If the name is missing, the
    // failure is recorded and this helper returns without choosing anything.
    void choose_class(QComboBox *combo, const QString &name)
    {
        const int index = combo->findText(name);
        QVERIFY2(index >= 0, qPrintable(name));
        choose(combo, index);
    }

    // Owned here and destroyed in cleanup(), so no chart state or pass carries over from one test
    // function to the next.
    std::unique_ptr<sweeper_window> window;
};

void tst_sweeper_charts::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_sweeper_charts::cleanup()
{
    window.reset();
}

void tst_sweeper_charts::set_up()
{
    // Both charts start with no graph, the range -10..10 by -1..1, a linear key axis, the unit V,
    // and vertical mouse drag.
    make(2);
    for (auto *chart : {ui().sweeper_chart, ui().sweeper_chart_2}) {
        QCOMPARE(chart->graphCount(), 0);
        QCOMPARE(chart->xAxis->range(), QCPRange(-10, 10));
        QCOMPARE(chart->yAxis->range(), QCPRange(-1, 1));
        QCOMPARE(chart->xAxis->scaleType(), QCPAxis::stLinear);
        QCOMPARE(tick_label_unit(chart->yAxis), QString("V"));
        QCOMPARE(chart->axisRect()->rangeDragAxes(Qt::Vertical), QList<QCPAxis *>{chart->yAxis});
    }
    QVERIFY(ui().sweeper_chart_tips_text->isHidden());
    QVERIFY(ui().sweeper_chart_2_tips_text->isHidden());
    QVERIFY(ui().sweeper_chart_2->isHidden());
    QVERIFY(ui().sweeper_separate_channel->isHidden());
    QCOMPARE(ui().dual_chart_button->text(), QString("Enable"));
    // No input state and no value before the first reading.
    for (QLabel *state : {ui().sweeper_chart_1_intput_overload_label, ui().sweeper_chart_1_intput_none_label,
                          ui().sweeper_chart_2_intput_overload_label, ui().sweeper_chart_2_intput_none_label})
        QVERIFY(state->isHidden());
    QCOMPARE(ui().sweeper_chart_1_intput_value->text(), QString("--"));
    QCOMPARE(ui().sweeper_chart_2_intput_value->text(), QString("--"));
    QVERIFY(shows_icon(ui().sweeper_chart_vertical_button, "vertical_Zoom_On.png"));
    QVERIFY(shows_icon(ui().sweeper_chart_horizontal_button, "Horizontal_Zoom_Off.png"));
    QVERIFY(shows_icon(ui().sweeper_chart_auto_button, "ZOOM_Off.png"));
    // Chart 1 starts on display class 0, the same "R" class that the range check later finds on
    // both charts.
    QCOMPARE(window->chart_states[0].display_class, 0);
}

// Each pass draws into its own graph (older ones grey); switching chart 2 from "R_B" to
// "Xita_B" on a QK5140D shows in every pass exactly the phases the points carried.
void tst_sweeper_charts::passes_record_and_replot_for_another_class()
{
    make(3);
    choose_class(ui().sweeper_chart_2_display_class, "R_B");
    // The value shown for the text "R_B" is 32.
    QCOMPARE(window->chart_states[1].display_class, 32);
    value_store store;
    const double phases[] = {-12.5, 33.25, 80.0, -170.0};
    const double amplitudes[] = {0.001, 0.002, 0.003, 0.004};
    for (int slot = 0; slot < 4; ++slot) {
        // Each point puts its amplitude in block 8, its phase in block 248 and a running value 10
        // + slot in block 0, so every slot carries different numbers in each block.
        store.set(8, slot, amplitudes[slot]);
        store.set(248, slot, phases[slot]);
        store.set(0, slot, 10.0 + slot);
    }
    // Every recorded point sends one read-out per chart: four points give eight signals.
    QSignalSpy read_outs(window.get(), &sweeper_window::Send_Chart_Flush_Vale_Display);
    window->sweeper_new_sweeper_graph_create();
    // Pass one gets slots 0 and 1 at keys 1000 and 2000. Pass two gets slots 2 and 3 at keys 1500
    // and 500, recorded out of key order.
    window->record_sweep_point(1000, store.blocks.data(), 0);
    window->record_sweep_point(2000, store.blocks.data(), 1);
    window->sweeper_new_sweeper_graph_create();
    window->record_sweep_point(1500, store.blocks.data(), 2);
    window->record_sweep_point(500, store.blocks.data(), 3);
    QCOMPARE(read_outs.count(), 8);
    // The second signal of the first point carries chart 2's value, 0.001, which is block 8 of
    // slot 0 under "R_B".
    QCOMPARE(read_outs.at(1).at(0).toDouble(), 0.001);

    QCPGraph *first = window->chart_states[1].graphs.at(0);
    QCPGraph *second = window->chart_states[1].graphs.at(1);
    QCOMPARE(graph_values(first), QVector<double>({0.001, 0.002}));
    // The graph keeps its points sorted by key, so 500 comes before 1500 even though 1500 was
    // recorded first.
    QCOMPARE(graph_keys(second), QVector<double>({500, 1500}));
    QCOMPARE(first->pen().color(), QColor(150, 150, 150));
    QCOMPARE(second->pen().color(), QColor(79, 104, 211));
    // Chart 1 in pass two: key 500 holds slot 3's block 0 value, 13, and key 1500 holds slot 2's,
    // 12, giving {13, 12}.
    QCOMPARE(graph_values(window->chart_states[0].graphs.at(1)), QVector<double>({13, 12}));

    // Re-plotting reads the stored record again, not the drawn values. Key 500 maps to slot 3's
    // phase, -170, and key 1500 to slot 2's, 80.
    choose_class(ui().sweeper_chart_2_display_class, "Xita_B");
    QCOMPARE(window->chart_states[1].display_class, 35);
    QCOMPARE(graph_values(first), QVector<double>({-12.5, 33.25}));
    QCOMPARE(graph_keys(first), QVector<double>({1000, 2000}));
    QCOMPARE(graph_values(second), QVector<double>({-170.0, 80.0}));
    QCOMPARE(tick_label_unit(ui().sweeper_chart_2->yAxis), QString("°"));
    // The older pass stays grey after re-plotting.
    QCOMPARE(first->pen().color(), QColor(150, 150, 150));

    // The record keeps points in arrival order (1500 then 500), unlike the sorted graph. Its
    // columns are indexed by block number, with keys under 366.
    const auto &record = *window->sample_records.back();
    QCOMPARE(record.point_count, 2);
    QCOMPARE(record.columns[366], QVector<double>({1500, 500}));
    QCOMPARE(record.columns[248], QVector<double>({80.0, -170.0}));
    QCOMPARE(record.columns[0], QVector<double>({12, 13}));
}

void tst_sweeper_charts::read_outs_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // 999.9996 Hz rounds to 1000.000 at three decimals, and that carries over into the next unit,
    // giving 1.000 kHz.
    QTest::newRow("frequency carry") << 48 << 999.9996 << "1.000 kHz";
    // Zero falls through to the smallest unit, uHz.
    QTest::newRow("frequency zero") << 49 << 0.0 << "0.000 uHz";
    QTest::newRow("volts") << 0 << -0.25e-6 << "-250.000 nV";
    QTest::newRow("noise volts") << 46 << 0.5 << "500.000 mV";
    QTest::newRow("phase") << 3 << -12.3456 << "-12.346 °";
    // A code with no display class leaves the read-out text empty.
    QTest::newRow("no class") << 50 << 1.0 << "";
}

void tst_sweeper_charts::read_outs()
{
    QFETCH(int, code);
    QFETCH(double, value);
    QFETCH(QString, text);
    make(7);
    // Setting the class directly skips the combo box, so codes that no list entry offers can be
    // tried.
    window->chart_states[1].display_class = code;
    window->sweeper_chart_class_value_display_handle(value, ui().sweeper_chart_2);
    QCOMPARE(ui().sweeper_chart_2_intput_value->text(), text);
}

void tst_sweeper_charts::auto_range_data()
{
    QTest::addColumn<int>("coordinates");
    // When older_keys is empty, only one pass is recorded.
    QTest::addColumn<QVector<double>>("older_keys");    // a finished pass, when not empty
    QTest::addColumn<QVector<double>>("older_values");
    QTest::addColumn<QVector<double>>("newest_keys");
    QTest::addColumn<QVector<double>>("newest_values");
    QTest::addColumn<QCPRange>("keys");
    QTest::addColumn<QCPRange>("values");

    // A linear fit pads each side by a tenth of the span. Keys 100..200 (span 100) become 90..210,
    // and values 1..3 (span 2) become 0.8..3.2.
    QTest::newRow("linear span") << 0 << QVector<double>{} << QVector<double>{} << QVector<double>{100, 200}
                                 << QVector<double>{1, 3} << QCPRange(90, 210) << QCPRange(0.8, 3.2);
    // With no span, the value padding is a tenth of the value itself: 2 becomes 1.8..2.2.
    QTest::newRow("equal values") << 0 << QVector<double>{} << QVector<double>{} << QVector<double>{100, 200}
                                  << QVector<double>{2, 2} << QCPRange(90, 210) << QCPRange(1.8, 2.2);
    // A log fit scales the ends instead of padding them: lower × 0.8 and upper × 1.2, so 10..1000
    // becomes 8..1200 and 0.01..1 becomes 0.008..1.2.
    QTest::newRow("log") << 1 << QVector<double>{} << QVector<double>{} << QVector<double>{10, 1000}
                         << QVector<double>{0.01, 1} << QCPRange(8, 1200) << QCPRange(0.008, 1.2);
    // An empty newest pass does not blank the fit; the older pass with points supplies it.
    QTest::newRow("empty newest pass") << 0 << QVector<double>{100, 200} << QVector<double>{1, 3}
                                       << QVector<double>{} << QVector<double>{} << QCPRange(90, 210)
                                       << QCPRange(0.8, 3.2);
    // Both passes together: keys 100..300 (span 200) pad by 20 to 80..320, and values -1..3 (span
    // 4) pad by 0.4 to -1.4..3.4.
    QTest::newRow("both passes") << 0 << QVector<double>{100, 200} << QVector<double>{1, 3}
                                 << QVector<double>{300} << QVector<double>{-1} << QCPRange(80, 320)
                                 << QCPRange(-1.4, 3.4);
    // With no point at all, the fit leaves the start range untouched.
    QTest::newRow("before any point") << 0 << QVector<double>{} << QVector<double>{} << QVector<double>{}
                                      << QVector<double>{} << QCPRange(-10, 10) << QCPRange(-1, 1);
}

// Automatic range fits every pass from the newest with points back to the oldest.
void tst_sweeper_charts::auto_range()
{
    QFETCH(int, coordinates);
    QFETCH(QVector<double>, older_keys);
    QFETCH(QVector<double>, older_values);
    QFETCH(QVector<double>, newest_keys);
    QFETCH(QVector<double>, newest_values);
    QFETCH(QCPRange, keys);
    QFETCH(QCPRange, values);
    make(2);
    choose(ui().coordinate_mode_combox, coordinates);
    // Turning automatic range on before any point must not move the linear start range.
    ui().sweeper_chart_auto_button->click();
    if (coordinates == 0)
        QCOMPARE(ui().sweeper_chart->xAxis->range(), QCPRange(-10, 10));
    value_store store;
    const auto record_pass = [&](const QVector<double> &keys, const QVector<double> &values) {
        window->sweeper_new_sweeper_graph_create();
        for (int i = 0; i < keys.size(); ++i) {
            // Values go into block 0, which chart 1's default class plots. Slot i matches point i.
            store.set(0, i, values[i]);
            window->record_sweep_point(keys[i], store.blocks.data(), i);
        }
    };
    if (!older_keys.isEmpty())
        record_pass(older_keys, older_values);
    record_pass(newest_keys, newest_values);
    // Called directly, so the result does not wait for a timer.
    window->auto_range_chart(window->chart_states[0]);
    const QCPRange key_range = ui().sweeper_chart->xAxis->range();
    const QCPRange value_range = ui().sweeper_chart->yAxis->range();
    // Compared fuzzily because the padded ends come from floating-point arithmetic.
    QVERIFY2(qFuzzyCompare(key_range.lower, keys.lower) && qFuzzyCompare(key_range.upper, keys.upper),
             QTest::toString(key_range));
    QVERIFY2(qFuzzyCompare(value_range.lower, values.lower) && qFuzzyCompare(value_range.upper, values.upper),
             QTest::toString(value_range));
}

// A point beyond the value range shows the tip at the next check, zooming out hides it; a check
// that finds the tip right says nothing.
void tst_sweeper_charts::range_check_signals_changes_only()
{
    make(2);
    QSignalSpy checks(window.get(), &sweeper_window::Send_Chart_Range_Check_Display);
    // With no graph yet, the check has nothing to compare and sends nothing.
    window->check_chart_ranges();
    QCOMPARE(checks.count(), 0);
    window->sweeper_new_sweeper_graph_create();
    value_store store;
    store.set(0, 5, 5.0);
    // Slot 6 holds NaN, so the first point is not counted as out of range.
    store.set(0, 6, qQNaN());
    window->record_sweep_point(100, store.blocks.data(), 6);
    window->check_chart_ranges();
    QCOMPARE(checks.count(), 0);
    window->record_sweep_point(200, store.blocks.data(), 5);
    window->check_chart_ranges();
    // 5.0 lies outside the start range -1..1 on both charts, so each chart sends one signal and
    // shows its tip.
    QCOMPARE(checks.count(), 2);  // both charts plot "R"
    QVERIFY(!ui().sweeper_chart_tips_text->isHidden());
    QVERIFY(!ui().sweeper_chart_2_tips_text->isHidden());
    // A second check with the same ranges finds both tips already right, so it stays silent.
    window->check_chart_ranges();
    QCOMPARE(checks.count(), 2);
    // Only chart 1 is zoomed out to take in 5.0. Just its tip hides, and the one new signal
    // carries false.
    ui().sweeper_chart->yAxis->setRange(-10, 10);
    window->check_chart_ranges();
    QCOMPARE(checks.count(), 3);
    QCOMPARE(checks.last().at(0).toBool(), false);
    QVERIFY(ui().sweeper_chart_tips_text->isHidden());
    QVERIFY(!ui().sweeper_chart_2_tips_text->isHidden());
}

// "Log" gives both axes of both charts the log scale and re-plots them; each chart keeps its
// zoom mode.
void tst_sweeper_charts::coordinate_mode_keeps_zoom_modes()
{
    make(2);
    // Chart 1 is put on automatic range and chart 2 on horizontal zoom before the switch, so the
    // test can see both modes survive it.
    ui().sweeper_chart_auto_button->click();
    ui().sweeper_chart_2_horizontal_button->click();
    window->sweeper_new_sweeper_graph_create();
    value_store store;
    store.set(0, 1, 0.5);
    window->record_sweep_point(100, store.blocks.data(), 1);
    choose(ui().coordinate_mode_combox, 1);
    for (auto *chart : {ui().sweeper_chart, ui().sweeper_chart_2}) {
        QCOMPARE(chart->xAxis->scaleType(), QCPAxis::stLogarithmic);
        QCOMPARE(chart->yAxis->scaleType(), QCPAxis::stLogarithmic);
        // Both axes of a chart share one log ticker object.
        QCOMPARE(chart->xAxis->ticker(), chart->yAxis->ticker());
        QVERIFY(chart->xAxis->ticker().dynamicCast<QCPAxisTickerLog>());
    }
    QVERIFY(window->chart_states[0].auto_range);
    QCOMPARE(ui().sweeper_chart->interactions(), QCP::Interactions());
    // The automatic range is redone on the log scale: the single value 0.5 gives 0.5 × 0.8 = 0.4
    // up to 0.5 × 1.2 = 0.6.
    QCOMPARE(ui().sweeper_chart->yAxis->range(), QCPRange(0.4, 0.6));
    QVERIFY(!window->chart_states[1].auto_range);
    QCOMPARE(ui().sweeper_chart_2->axisRect()->rangeDragAxes(Qt::Horizontal),
             QList<QCPAxis *>{ui().sweeper_chart_2->xAxis});
    choose(ui().coordinate_mode_combox, 0);
    QCOMPARE(ui().sweeper_chart->xAxis->scaleType(), QCPAxis::stLinear);
    // Going back to linear brings a fresh linear ticker with ten ticks.
    QCOMPARE(ui().sweeper_chart->xAxis->ticker()->tickCount(), 10);
}

// Before the first pass the zoom buttons set their icons and the axis the mouse moves.
void tst_sweeper_charts::zoom_buttons_without_a_graph()
{
    make(2);
    // Choosing horizontal zoom switches vertical zoom off on the same chart; the two are
    // exclusive.
    ui().sweeper_chart_2_horizontal_button->click();
    QVERIFY(shows_icon(ui().sweeper_chart_2_vertical_button, "vertical_Zoom_Off.png"));
    QVERIFY(shows_icon(ui().sweeper_chart_2_horizontal_button, "Horizontal_Zoom_On.png"));
    QVERIFY(shows_icon(ui().sweeper_chart_2_auto_button, "ZOOM_Off.png"));
    QCOMPARE(ui().sweeper_chart_2->axisRect()->rangeDragAxes(Qt::Horizontal),
             QList<QCPAxis *>{ui().sweeper_chart_2->xAxis});
    QCOMPARE(ui().sweeper_chart_2->interactions(), QCP::iRangeDrag | QCP::iRangeZoom);
    // Automatic range turns off mouse drag and zoom. With no graph to fit, the range stays at
    // -10..10.
    ui().sweeper_chart_2_auto_button->click();
    QVERIFY(shows_icon(ui().sweeper_chart_2_auto_button, "Zoom_On.png"));
    QCOMPARE(ui().sweeper_chart_2->interactions(), QCP::Interactions());
    QCOMPARE(ui().sweeper_chart_2->xAxis->range(), QCPRange(-10, 10));
    // The buttons act per chart: chart 1 keeps its vertical zoom.
    QVERIFY(shows_icon(ui().sweeper_chart_vertical_button, "vertical_Zoom_On.png"));
}

void tst_sweeper_charts::second_chart()
{
    make(2);
    // The same button toggles the second chart and its separator, and its text flips between
    // "Enable" and "Disable".
    ui().dual_chart_button->click();
    QVERIFY(!ui().sweeper_chart_2->isHidden());
    QVERIFY(!ui().sweeper_separate_channel->isHidden());
    QCOMPARE(ui().dual_chart_button->text(), QString("Disable"));
    ui().dual_chart_button->click();
    QVERIFY(ui().sweeper_chart_2->isHidden());
    QCOMPARE(ui().dual_chart_button->text(), QString("Enable"));

    // The input state slot updates chart 2's labels even while that chart is hidden: overload
    // shown, "none" hidden.
    window->sweeper_chart_intput_state_display_slot(true);
    QVERIFY(!ui().sweeper_chart_2_intput_overload_label->isHidden());
    QVERIFY(ui().sweeper_chart_2_intput_none_label->isHidden());
}

void tst_sweeper_charts::slot_outside_the_ring_records_nothing()
{
    make(2);
    window->sweeper_new_sweeper_graph_create();
    value_store store;
    QSignalSpy read_outs(window.get(), &sweeper_window::Send_Chart_Flush_Vale_Display);
    // Slots at ring_slots and at -1 lie outside the ring, and a null block pointer gives nothing
    // to read. Each of these is dropped without a signal or a point.
    window->record_sweep_point(1, store.blocks.data(), store_layout::ring_slots);
    window->record_sweep_point(1, store.blocks.data(), -1);
    window->record_sweep_point(1, nullptr, 0);
    QCOMPARE(read_outs.count(), 0);
    // The newest record and the newest graph both stay empty after the dropped points.
    QCOMPARE(window->sample_records.back()->point_count, 0);
    QVERIFY(window->chart_states[0].graphs.last()->data()->isEmpty());
}

QTEST_MAIN(tst_sweeper_charts)
#include "tst_sweeper_charts.moc"
