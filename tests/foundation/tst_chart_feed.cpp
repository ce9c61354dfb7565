/*
 * Exercises the chart feed of lock_in_chart_tools on a styled kelvara_chart. It covers how wave
 * classes map to store slots, how the store is appended, trimmed and cleared, how extremes and
 * fitted ranges set axis ranges, how strip points keep a 1000-key window, and how replots are
 * queued, merged and held back off screen. Most tests build a feed_chart, push points through the
 * tools, then compare graph keys, axis ranges or afterReplot counts. The last test drives the same
 * path from a second thread whose timer posts sample maps to a strip_window, so each entry runs on
 * the GUI thread and advances the shared sample_key in arrival order.
 */
#include "foundation_resources.h"
#include "kelvara_chart.h"
#include "lock_in_chart_tools.h"
#include "posted_events.h"
#include "unit_format.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <set>

// Lets std::optional<int> sit in a QTest data column and be compared with QCOMPARE in the slot
// table test, where an empty optional means the class has no slot.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Non-finite inputs that extremes, fits, out-of-range checks and read-back are expected to skip or
// report rather than use.
const double not_a_number = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// A styled chart with one graph on its own value axis.
struct feed_chart
{
    lock_in_chart_tools tools;
    kelvara_chart chart;
    chart_context context;
    QCPGraph *graph = nullptr;

    // Styling comes before the graph is added, and the graph is appended to context.graphs as the
    // context's only graph.
    feed_chart()
    {
        context = tools.initialize_chart_style({Qt::white, Qt::lightGray}, &chart);
        graph = tools.add_styled_chart_graph(1, {Qt::red, Qt::blue}, {"", "V"}, &chart);
        context.graphs << graph;
    }
    QCPAxis *value_axis() const { return graph->valueAxis(); }
    QCPAxis *key_axis() const { return graph->keyAxis(); }
    // Shows the chart and runs the replot that every new chart queues for itself.
    bool show_settled()
    {
        chart.resize(400, 300);
        chart.show();
        // Waits for exposure first, then drains posted events so the chart's self-queued replot is
        // done and a spy created afterwards starts at zero.
        const bool exposed = QTest::qWaitForWindowExposed(&chart);
        run_posted_events();
        return exposed;
    }
    // Reads keys in container order, which QCPGraphDataContainer keeps sorted by key, so tests can
    // check sorting and the oldest and newest points.
    QVector<double> keys() const
    {
        QVector<double> keys;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            keys << it->key;
        return keys;
    }
};

// qFuzzyCompare is relative, which absorbs rounding in fitted bounds such as 1 - 0.4 = 0.6.
bool same_range(const QCPRange &actual, double lower, double upper)
{
    return qFuzzyCompare(actual.lower, lower) && qFuzzyCompare(actual.upper, upper);
}

bool same_range(const std::optional<QCPRange> &range, double lower, double upper)
{
    // An absent range never matches.
    return range && same_range(*range, lower, upper);
}

// A graph's points as a data container.
QCPGraphDataContainer graph_points(const QVector<double> &keys, const QVector<double> &values)
{
    QCPGraphDataContainer points;
    // values must be at least as long as keys; extra values are ignored.
    for (int i = 0; i < keys.size(); ++i)
        points.add(QCPGraphData(keys[i], values[i]));
    return points;
}

// The data entry of a strip-chart window: it runs on the GUI thread, with the samples the
// display thread handed over.
class strip_window : public QObject
{
public:
    feed_chart c;
    chart_sample_store store;
    bool overload = false;
    int entries = 0;

    // Mirrors the per-entry order of a strip window: reset or trim the store, append the new map,
    // add the strip point, autorange from the store, check for overload, then advance the key.
    void enter_samples(const chart_sample_map &samples)
    {
        // QVERIFY returns from this function on failure, so an entry delivered on the wrong thread
        // changes no state.
        QVERIFY(QThread::currentThread() == thread());
        const double key = c.context.sample_key;
        // The restart key empties the store; any key at or beyond chart_strip_window trims it
        // before the new map is appended.
        if (key == chart_strip_restart_key)
            c.tools.clear_chart_sample_store(store);
        else if (key >= chart_strip_window)
            c.tools.trim_chart_sample_store(store);
        c.tools.append_chart_sample_map(samples, store);
        c.tools.append_chart_strip_point(key, samples.value(c.context.wave_class), c.graph);
        c.tools.autorange_chart_value_axis(store, c.context.wave_class, c.context.range_mode,
                                           c.graph, &c.chart);
        overload = c.tools.is_graph_out_of_value_range(c.graph);
        // The graph key comes from this counter, not from the key inside samples, so it advances
        // in arrival order; the final test checks that both agree.
        c.context.sample_key += 1;
        ++entries;
    }
};

// A display thread: at 100 Hz it decides the next samples and hands a copy to the window.
class display_thread : public QThread
{
public:
    // count must be at least 1; with 0 the check ++sent == count never holds and the thread's loop
    // never quits.
    display_thread(strip_window *window, double first_key, int count)
        : window(window), first_key(first_key), count(count)
    {
    }

protected:
    void run() override
    {
        // The timer is created inside run, so it belongs to the new thread and fires in that
        // thread's event loop.
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        int sent = 0;
        // Each tick builds its map from key = first_key + sent. With first_key 900, the first tick
        // sends slot-0 class sin(45), class 52 the value 9000 and the key class 900.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const double key = first_key + sent;
            const chart_sample_map samples{
                {0, std::sin(key / 20)}, {52, key * 10}, {chart_key_wave_class, key}};
            // The lambda captures a QPointer copy and the map by value, so the GUI side gets its
            // own copy and skips the call if the window is gone. The queued call with window as
            // context runs it on the window's thread.
            QMetaObject::invokeMethod(
                window.data(), [w = window, samples] { if (w) w->enter_samples(samples); },
                Qt::QueuedConnection);
            // Quitting after the count-th send ends exec, so exactly count maps are posted.
            if (++sent == count)
                quit();
        });
        // A 10 ms precise timer gives the 100 Hz rate.
        tick.start(10);
        exec();
    }

private:
    QPointer<strip_window> window;
    double first_key;
    int count;
};

} // namespace

class tst_chart_feed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sample_slot_by_wave_class_data();
    void sample_slot_by_wave_class();
    void every_slot_but_84_to_87_is_used();
    void sample_map_lands_in_slots();
    void store_keeps_the_last_1000_samples();
    void extremes_skip_what_is_not_finite();
    void graph_ranges();
    void strip_point_data();
    void strip_point();
    void autorange_from_extremes_data();
    void autorange_from_extremes();
    void autorange_from_store_data();
    void autorange_from_store();
    void whole_data_replacement_data();
    void whole_data_replacement();
    void queued_replots_merge();
    void chart_off_screen_replots_once_when_shown_data();
    void chart_off_screen_replots_once_when_shown();
    void read_back_data();
    void read_back();
    void out_of_range_data();
    void out_of_range();
    void overload_label_data();
    void overload_label();
    void display_thread_feeds_through_the_gui_thread();
};

void tst_chart_feed::initTestCase()
{
    // Resources must be registered before any chart is styled.
    init_foundation_resources();
}

void tst_chart_feed::sample_slot_by_wave_class_data()
{
    QTest::addColumn<quint32>("wave_class");
    QTest::addColumn<std::optional<int>>("slot");

    // Pairs of wave class and expected slot. Several classes share a slot: 48 and 52 both go to
    // 80, 53 and 94 to 81. Classes from 100 up have none.
    const QVector<QPair<quint32, int>> rows{
        {0, 0},   {7, 7},   {8, 16},  {15, 23}, {16, 32}, {23, 39}, {24, 48}, {31, 55},
        {32, 64}, {47, 79}, {48, 80}, {51, 83}, {52, 80}, {53, 81}, {54, 88}, {55, 92},
        {56, 94}, {57, 8},  {58, 24}, {59, 40}, {60, 56}, {61, 9},  {84, 62}, {88, 63},
        {89, 65}, {90, 73}, {91, 89}, {92, 93}, {93, 95}, {94, 81}, {95, 88}, {96, 89},
        {97, 90}, {98, 91}, {99, 96}};
    for (const auto &row : rows)
        QTest::addRow("%u", row.first) << row.first << std::optional<int>(row.second);
    QTest::newRow("100") << 100u << std::optional<int>();
    QTest::newRow("max") << std::numeric_limits<quint32>::max() << std::optional<int>();
}

void tst_chart_feed::sample_slot_by_wave_class()
{
    QFETCH(quint32, wave_class);
    QFETCH(std::optional<int>, slot);
    QCOMPARE(chart_sample_slot(wave_class), slot);
}

void tst_chart_feed::every_slot_but_84_to_87_is_used()
{
    std::set<int> used;
    // Every code from 0 through the key class must map into the slot range; distinct slots are
    // collected because some codes share one.
    for (quint32 code = 0; code <= chart_key_wave_class; ++code) {
        const std::optional<int> slot = chart_sample_slot(code);
        QVERIFY2(slot && *slot >= 0 && *slot < chart_sample_slot_count, qPrintable(QString::number(code)));
        used.insert(*slot);
    }
    // Exactly four slots stay unused, and the loop below pins them to 84 through 87.
    QCOMPARE(int(used.size()), chart_sample_slot_count - 4);
    for (int unused = 84; unused <= 87; ++unused)
        QVERIFY(!used.count(unused));
}

void tst_chart_feed::sample_map_lands_in_slots()
{
    lock_in_chart_tools tools;
    chart_sample_store store;
    // Class 100 has no slot, so 9.0 is dropped and only slots 0 and 80 are filled.
    tools.append_chart_sample_map({{0, 1.0}, {52, 2.0}, {48, 3.0}, {100, 9.0}}, store);
    QCOMPARE(store.sample_slots[0], QVector<double>{1.0});
    // Codes go in ascending order: 48 before 52, both into slot 80.
    QCOMPARE(store.sample_slots[80], (QVector<double>{3.0, 2.0}));
    int filled = 0;
    for (const QVector<double> &slot : store.sample_slots)
        filled += slot.isEmpty() ? 0 : 1;
    QCOMPARE(filled, 2);
}

void tst_chart_feed::store_keeps_the_last_1000_samples()
{
    lock_in_chart_tools tools;
    chart_sample_store store;
    // Trimming starts at key 1000, before each append. 1200 appends minus 200 trims leave 1000
    // entries starting at key 200, so slot 3 starts at 2 × 200 = 400.
    for (int key = 0; key < 1200; ++key) {
        if (key >= 1000)
            tools.trim_chart_sample_store(store);
        tools.append_chart_sample_map({{3, key * 2.0}, {57, -key}, {chart_key_wave_class, key}},
                                      store);
    }
    // Slot 8 is where class 57 lands, per the slot table.
    for (int slot : {3, 8, chart_key_slot}) {
        QCOMPARE(store.sample_slots[size_t(slot)].size(), 1000);
    }
    QCOMPARE(store.sample_slots[chart_key_slot].first(), 200.0);
    QCOMPARE(store.sample_slots[chart_key_slot].last(), 1199.0);
    QCOMPARE(store.sample_slots[3].first(), 400.0);
    QVERIFY(store.sample_slots[0].isEmpty());

    // Returns {max, min} of the class's slot. Class 3 holds 2·key for keys 200..1199, giving 2398
    // and 400. The key class and an empty slot give an empty result.
    QCOMPARE(tools.chart_wave_class_max_min(store, 3), (QVector<double>{2398.0, 400.0}));
    QCOMPARE(tools.chart_wave_class_max_min(store, 57), (QVector<double>{-200.0, -1199.0}));
    QVERIFY(tools.chart_wave_class_max_min(store, chart_key_wave_class).isEmpty());
    QVERIFY(tools.chart_wave_class_max_min(store, 0).isEmpty());

    tools.clear_chart_sample_store(store);
    for (const QVector<double> &slot : store.sample_slots)
        QVERIFY(slot.isEmpty());
    // Trimming an empty store must be harmless.
    tools.trim_chart_sample_store(store);   // nothing to drop
}

void tst_chart_feed::extremes_skip_what_is_not_finite()
{
    // Returns {max, min} over finite values only; with no finite value the result is empty.
    QCOMPARE(sample_max_min({}), QVector<double>());
    QCOMPARE(sample_max_min({4}), (QVector<double>{4, 4}));
    QCOMPARE(sample_max_min({not_a_number, 2, infinity, -1, -infinity}), (QVector<double>{2, -1}));
    QCOMPARE(sample_max_min({not_a_number, infinity}), QVector<double>());
}

// Keys widened by a tenth, values by a fifth; an axis without a finite value or without width
// gets no range.
void tst_chart_feed::graph_ranges()
{
    // Keys -1..1 have width 2 and gain 0.2 on each side. The NaN value is skipped, so values
    // 0.5..1.5 (width 1) gain 0.2 on each side, giving 0.3..1.7.
    const graph_axis_fit fit = fitted_graph_ranges(graph_points({-1, 0, 1}, {0.5, not_a_number, 1.5}));
    QVERIFY(same_range(fit.keys, -1.2, 1.2));
    QVERIFY(same_range(fit.values, 0.3, 1.7));
    // One value: a fifth of it on either side, in order.
    QVERIFY(same_range(fitted_graph_ranges(graph_points({2}, {-2})).values, -2.4, -1.6));
    // Zero-width keys yield no key range.
    QVERIFY(!fitted_graph_ranges(graph_points({0, 0}, {0, 0})).keys);
    QVERIFY(!fitted_graph_ranges(graph_points({}, {})).values);
    QVERIFY(!fitted_graph_ranges(graph_points({not_a_number}, {infinity})).values);
}

void tst_chart_feed::strip_point_data()
{
    QTest::addColumn<double>("first_key");   // of the points already in the graph
    QTest::addColumn<double>("key");         // of the new point; the graph holds first_key .. key - 1
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("oldest");

    // The graph keeps 1001 points at key 1000; at key 1500 points below 500 drop. At key 1e7 only
    // the new point remains, and the next key grows from it.
    QTest::newRow("999 keeps all") << 0.0 << 999.0 << 1000 << 0.0;
    QTest::newRow("1000 keeps all") << 0.0 << 1000.0 << 1001 << 0.0;
    QTest::newRow("1500 drops below 500") << 0.0 << 1500.0 << 1001 << 500.0;
    QTest::newRow("1e7 starts again") << 1e7 - 1500 << 1e7 << 1 << 1e7;
    QTest::newRow("after 1e7") << 1e7 << 1e7 + 1 << 2 << 1e7;
}

void tst_chart_feed::strip_point()
{
    QFETCH(double, first_key);
    QFETCH(double, key);
    QFETCH(int, count);
    QFETCH(double, oldest);

    feed_chart c;
    // Before the strip point, the graph holds first_key..key-1 at value 0.5.
    for (double k = first_key; k < key; ++k)
        c.tools.add_chart_graph_point(k, 0.5, c.graph);
    c.tools.append_chart_strip_point(key, -0.25, c.graph);

    QCOMPARE(c.graph->dataCount(), count);
    QCOMPARE(c.keys().first(), oldest);
    QCOMPARE(c.keys().last(), key);
    // Index count-1 reads the newest point, which must be the strip value.
    QCOMPARE(c.tools.graph_value_at_index(count - 1, c.graph), -0.25);
    // The key axis is expected to span the 1000 keys ending at the new key in every row.
    QCOMPARE(c.key_axis()->range(), QCPRange(key - 1000, key));
}

void tst_chart_feed::autorange_from_extremes_data()
{
    QTest::addColumn<QVector<double>>("extremes");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // {3, 1} has width 2, so a fifth (0.4) on each side gives 0.6..3.4. The zero-width pair {2, 2}
    // uses a fifth of the value instead: 1.6..2.4. {0, 0} and a single value leave the axis alone,
    // and three values fit like their first two.
    QTest::newRow("3, 1") << QVector<double>{3, 1} << true << 0.6 << 3.4;
    QTest::newRow("2, 2") << QVector<double>{2, 2} << true << 1.6 << 2.4;
    QTest::newRow("-5, -5") << QVector<double>{-5, -5} << true << -6.0 << -4.0;
    QTest::newRow("0, 0") << QVector<double>{0, 0} << false << 0.0 << 0.0;
    QTest::newRow("empty") << QVector<double>{} << false << 0.0 << 0.0;
    QTest::newRow("one") << QVector<double>{4} << false << 0.0 << 0.0;
    QTest::newRow("three") << QVector<double>{3, 1, 0} << true << 0.6 << 3.4;
}

void tst_chart_feed::autorange_from_extremes()
{
    QFETCH(QVector<double>, extremes);
    QFETCH(bool, fitted);
    QFETCH(double, lower);
    QFETCH(double, upper);

    feed_chart c;
    const QCPRange before(-7, 7);
    c.value_axis()->setRange(before);
    c.key_axis()->setRange(before);
    // Only the value axis may change; the key axis stays at before.
    c.tools.autorange_value_axis_from_extremes(extremes, c.graph);
    if (fitted)
        QVERIFY(same_range(c.value_axis()->range(), lower, upper));
    else
        QCOMPARE(c.value_axis()->range(), before);
    QCOMPARE(c.key_axis()->range(), before);

    // The same fit for each axis.
    c.value_axis()->setRange(before);
    // With the value axis reset to before, equal ranges show that both axes got the same fit, or
    // were both left alone.
    c.tools.autorange_graph_axes_from_extremes(extremes, extremes, c.graph);
    QCOMPARE(c.key_axis()->range(), c.value_axis()->range());

    // The checked variant fits only to exactly two extremes.
    const QCPRange fitted_range = c.value_axis()->range();
    c.value_axis()->setRange(before);
    c.tools.autorange_value_axis_if_extremes(extremes, c.graph);
    // With three extremes the checked variant leaves before, although the unchecked one fitted.
    QCOMPARE(c.value_axis()->range(), extremes.size() == 2 ? fitted_range : before);
}

void tst_chart_feed::autorange_from_store_data()
{
    QTest::addColumn<quint32>("range_mode");
    QTest::addColumn<quint32>("wave_class");
    QTest::addColumn<bool>("fitted");

    // Mode 2 fits while modes 0 and 1 leave the axis. Class 52 shares slot 80 with class 48 and so
    // sees 48's samples; class 1's slot is empty.
    QTest::newRow("automatic") << 2u << 0u << true;
    QTest::newRow("automatic, shared slot") << 2u << 52u << true;
    QTest::newRow("value axis mode") << 0u << 0u << false;
    QTest::newRow("key axis mode") << 1u << 0u << false;
    QTest::newRow("automatic, empty slot") << 2u << 1u << false;
    QTest::newRow("automatic, keys") << 2u << 99u << false;
}

void tst_chart_feed::autorange_from_store()
{
    QFETCH(quint32, range_mode);
    QFETCH(quint32, wave_class);
    QFETCH(bool, fitted);

    feed_chart c;
    QVERIFY(c.show_settled());
    chart_sample_store store;
    // Two maps give slots 0 and 80 the samples 3 and 1, so a fit yields 0.6..3.4.
    c.tools.append_chart_sample_map({{0, 3}, {48, 3}, {chart_key_wave_class, 3}}, store);
    c.tools.append_chart_sample_map({{0, 1}, {48, 1}, {chart_key_wave_class, 1}}, store);
    const QCPRange before = c.value_axis()->range();
    QSignalSpy replots(&c.chart, &QCustomPlot::afterReplot);

    c.tools.autorange_chart_value_axis(store, wave_class, range_mode, c.graph, &c.chart);
    if (fitted)
        QVERIFY(same_range(c.value_axis()->range(), 0.6, 3.4));
    else
        QCOMPARE(c.value_axis()->range(), before);
    // Every row, fitted or not, expects one queued replot to run once the event loop turns.
    QCOMPARE(replots.count(), 0);   // queued, not done at once
    QVERIFY(replots.wait(5000));
}

void tst_chart_feed::whole_data_replacement_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<quint32>("range_mode");
    QTest::addColumn<QVector<double>>("sorted_keys");
    QTest::addColumn<bool>("fitted");

    const QVector<double> keys{3, 1, 2};
    const QVector<double> values{30, 10, 20};
    // Keys 3, 1, 2 come back sorted. Fitting widens keys 1..3 by a fifth to 0.6..3.4 and values
    // 10..30 to 6..34. The extra key 100 has no value and is not kept; empty input fits nothing.
    QTest::newRow("automatic") << keys << values << 2u << QVector<double>{1, 2, 3} << true;
    QTest::newRow("value axis mode") << keys << values << 0u << QVector<double>{1, 2, 3} << false;
    QTest::newRow("key beyond the values") << keys + QVector<double>{100} << values << 2u
                                           << QVector<double>{1, 2, 3} << true;
    QTest::newRow("empty") << QVector<double>{} << QVector<double>{} << 2u << QVector<double>{}
                           << false;
}

void tst_chart_feed::whole_data_replacement()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(quint32, range_mode);
    QFETCH(QVector<double>, sorted_keys);
    QFETCH(bool, fitted);

    feed_chart c;
    // This earlier point must vanish once the data is replaced.
    c.tools.add_chart_graph_point(-40, 7, c.graph);   // replaced, not kept
    const QCPRange before(-7, 7);
    c.value_axis()->setRange(before);
    c.key_axis()->setRange(before);

    c.tools.set_chart_graph_data(keys, values, range_mode, c.graph);
    QCOMPARE(c.keys(), sorted_keys);
    if (fitted) {
        QVERIFY(same_range(c.key_axis()->range(), 0.6, 3.4));
        QVERIFY(same_range(c.value_axis()->range(), 6, 34));
    } else {
        QCOMPARE(c.key_axis()->range(), before);
        QCOMPARE(c.value_axis()->range(), before);
    }
    if (!sorted_keys.isEmpty())
        QCOMPARE(c.tools.graph_value_at_index(0, c.graph), 10.0);
}

void tst_chart_feed::queued_replots_merge()
{
    feed_chart c;
    QVERIFY(c.show_settled());
    QSignalSpy replots(&c.chart, &QCustomPlot::afterReplot);
    // The data is sorted at once, but no replot runs until the event loop turns. The data call and
    // two queued requests merge into one replot, confirmed after draining posted events.
    c.tools.set_graph_data_replot({2, 1}, {-1, 1}, c.graph, &c.chart);
    c.tools.replot_chart_queued(&c.chart);
    c.tools.replot_chart_queued(&c.chart);
    QCOMPARE(c.keys(), (QVector<double>{1, 2}));
    QCOMPARE(replots.count(), 0);
    QVERIFY(replots.wait(5000));
    run_posted_events();
    QCOMPARE(replots.count(), 1);
}

void tst_chart_feed::chart_off_screen_replots_once_when_shown_data()
{
    QTest::addColumn<QString>("off_screen");
    QTest::newRow("chart hidden") << "chart";
    QTest::newRow("page hidden") << "page";
    QTest::newRow("window minimised") << "window";
}

// A chart that is hidden, on a hidden page or in a minimised window is not replotted, however
// often it is asked; shown again, it is replotted once.
void tst_chart_feed::chart_off_screen_replots_once_when_shown()
{
    QFETCH(QString, off_screen);
    // Nesting is window, page, chart; the row picks which level goes off screen.
    QWidget window;
    auto *page = new QWidget(&window);
    page->resize(400, 300);
    feed_chart c;
    c.chart.setParent(page);
    c.chart.resize(400, 300);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    run_posted_events();
    // In the window row, hidden is the page, which the last block hides and shows again.
    QWidget *const hidden = off_screen == "chart" ? static_cast<QWidget *>(&c.chart) : page;
    if (off_screen == "window")
        window.showMinimized();
    else
        hidden->hide();
    run_posted_events();

    QSignalSpy replots(&c.chart, &QCustomPlot::afterReplot);
    // Requests made while off screen must not replot, even after posted events are drained.
    c.tools.set_graph_data_replot({1, 2}, {1, 2}, c.graph, &c.chart);
    c.tools.replot_chart_queued(&c.chart);
    run_posted_events();
    QCOMPARE(replots.count(), 0);

    // Coming back on screen runs exactly one replot for all pending requests.
    if (off_screen == "window")
        window.showNormal();
    else
        hidden->show();
    QVERIFY(replots.wait(5000));
    run_posted_events();
    QCOMPARE(replots.count(), 1);

    // Nothing was asked since: hiding and showing it again replots nothing.
    hidden->hide();
    hidden->show();
    run_posted_events();
    QCOMPARE(replots.count(), 1);
}

void tst_chart_feed::read_back_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");

    const QVector<double> values{10, 20, 30};
    QTest::newRow("first") << values << 0 << 10.0;
    QTest::newRow("middle") << values << 1 << 20.0;
    QTest::newRow("last") << values << 2 << 30.0;
    // Indices outside the graph clamp: negative and int min to the first point, past the end and
    // int max to the last. An empty graph gives NaN, which si_prefixed_reading shows as "--".
    QTest::newRow("negative") << values << -3 << 10.0;
    QTest::newRow("past the end") << values << 3 << 30.0;
    QTest::newRow("int max") << values << std::numeric_limits<int>::max() << 30.0;
    QTest::newRow("int min") << values << std::numeric_limits<int>::min() << 10.0;
    QTest::newRow("empty graph") << QVector<double>{} << 0 << not_a_number;
    QTest::newRow("empty graph, negative") << QVector<double>{} << -1 << not_a_number;
}

void tst_chart_feed::read_back()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, index);
    QFETCH(double, expected);

    feed_chart c;
    QVector<double> keys;
    // Keys are 0..n-1 so that index and key coincide.
    for (int i = 0; i < values.size(); ++i)
        keys << i;
    c.tools.set_chart_graph_data(keys, values, chart_range_value_axis, c.graph);

    const double value = c.tools.graph_value_at_index(index, c.graph);
    if (std::isnan(expected)) {
        QVERIFY(std::isnan(value));
        QCOMPARE(si_prefixed_reading(value, "V"), QStringLiteral("--"));
    } else {
        QCOMPARE(value, expected);
    }
}

void tst_chart_feed::out_of_range_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("out");

    // The value axis spans -1..1. Points on a bound count as inside, 1.0001 as outside, and an
    // empty graph or a NaN point is not out of range.
    QTest::newRow("on the upper bound") << QVector<double>{0, 1} << false;
    QTest::newRow("on both bounds") << QVector<double>{-1, 0, 1} << false;
    QTest::newRow("above") << QVector<double>{0, 1.0001} << true;
    QTest::newRow("below") << QVector<double>{-1.0001, 0} << true;
    QTest::newRow("no points") << QVector<double>{} << false;
    QTest::newRow("NaN") << QVector<double>{not_a_number} << false;
}

void tst_chart_feed::out_of_range()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, out);

    feed_chart c;
    c.value_axis()->setRange(-1, 1);
    for (int i = 0; i < values.size(); ++i)
        c.tools.add_chart_graph_point(i, values.at(i), c.graph);
    QCOMPARE(c.tools.is_graph_out_of_value_range(c.graph), out);
    // Worked product: 3 with 2.5 is expected to give -7.5.
    QCOMPARE(c.tools.negative_scaled_value(3, 2.5), -7.5);
}

void tst_chart_feed::overload_label_data()
{
    QTest::addColumn<bool>("overload");
    QTest::addColumn<bool>("hidden_before");
    QTest::addColumn<bool>("hidden_after");

    // The label ends shown only on overload, whatever its prior state; a null label must be
    // accepted without effect.
    QTest::newRow("overload shows") << true << true << false;
    QTest::newRow("overload, already shown") << true << false << false;
    QTest::newRow("no overload hides") << false << false << true;
    QTest::newRow("no overload, already hidden") << false << true << true;
}

void tst_chart_feed::overload_label()
{
    QFETCH(bool, overload);
    QFETCH(bool, hidden_before);
    QFETCH(bool, hidden_after);

    lock_in_chart_tools tools;
    QWidget window;
    auto *label = new QLabel(QStringLiteral("OVLD"), &window);
    label->setHidden(hidden_before);
    tools.set_overload_label_visible(overload, label);
    QCOMPARE(label->isHidden(), hidden_after);
    tools.set_overload_label_visible(overload, nullptr);
}

// A display thread feeds at 100 Hz while the GUI thread enters the samples and replots a shown
// chart: every entry arrives once and in order, and the window keeps its 1000-key window.
void tst_chart_feed::display_thread_feeds_through_the_gui_thread()
{
    // The window lives on the test thread, so queued entries run here while QTRY processes events.
    strip_window window;
    window.c.context.range_mode = chart_range_automatic;
    window.c.chart.resize(500, 300);
    window.c.chart.show();
    QSignalSpy replots(&window.c.chart, &QCustomPlot::afterReplot);

    // Keys 900..1099 pass key 1000 partway through, yet the graph must still hold all 200 points.
    const double first_key = 900;
    const int count = 200;
    window.c.context.sample_key = first_key;
    display_thread feeder(&window, first_key, count);
    feeder.start();
    QTRY_COMPARE_WITH_TIMEOUT(window.entries, count, 20000);
    QVERIFY(feeder.wait(5000));

    const double last_key = first_key + count - 1;
    const QVector<double> &keys = window.store.sample_slots[chart_key_slot];
    QCOMPARE(keys.last(), last_key);
    // Consecutive stored keys show each entry arrived once and in order.
    for (int i = 1; i < keys.size(); ++i)
        QCOMPARE(keys.at(i), keys.at(i - 1) + 1);
    // The key slot and slot 80, which takes class 52, grow together.
    QCOMPARE(keys.size(), window.store.sample_slots[80].size());
    QCOMPARE(window.c.keys().first(), first_key);
    QCOMPARE(window.c.graph->dataCount(), count);
    // The key axis is expected to span 1000 keys ending at the last key.
    QCOMPARE(window.c.key_axis()->range(), QCPRange(last_key - 1000, last_key));
    QVERIFY(!window.overload);
    QVERIFY(replots.count() > 0);
}

QTEST_MAIN(tst_chart_feed)
#include "tst_chart_feed.moc"
