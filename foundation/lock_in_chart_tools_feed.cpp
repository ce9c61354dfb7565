/*
 * Feeds sample data into QCustomPlot graphs and fits their axes to it. Samples arrive as maps
 * keyed by wave class code, and chart_sample_slot files each one into a slot of a
 * chart_sample_store. sample_max_min takes the extremes of a slot or graph, and fitted_axis_bounds
 * widens them into an axis range. Each graph change is asserted to run on the chart's own thread.
 * Replots asked for while a chart is off screen are held by a deferred_chart_replot child and done
 * once on its next Show.
 */
#include "lock_in_chart_tools.h"

#include "unit_format.h"

#include <QEvent>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Charts are changed on their own (the GUI) thread only.
void expect_chart_thread(const QObject *chart)
{
    // The assert exists only in debug builds, and a null chart always passes it; Q_UNUSED keeps
    // release builds free of an unused-parameter warning.
    Q_ASSERT_X(!chart || QThread::currentThread() == chart->thread(), "lock_in_chart_tools",
               "chart changed outside the GUI thread");
    Q_UNUSED(chart);
}

// Expects {max, min} as sample_max_min returns it and uses the default 20 % share; with fewer than
// two entries the axis is left as it is. Example: {10, 0} gives a margin of 2 and a range of -2 to
// 12.
void fit_axis_to_extremes(QCPAxis *axis, const QVector<double> &extremes)
{
    if (!axis || extremes.size() < 2)
        return;
    const chart_fit_bounds bounds = fitted_axis_bounds(extremes.at(0), extremes.at(1));
    axis->setRange(bounds.lower, bounds.upper);   // orders the bounds, ignores a zero width
}

// A chart is drawn only while it is on screen: not while it, a page that holds it or its window
// is hidden, nor while its window is minimised.
bool chart_on_screen(const QCustomPlot *chart)
{
    // isVisible is false whenever the chart or any ancestor is hidden; the minimised check is
    // needed because widgets of a minimised window still report themselves visible.
    return chart->isVisible() && !chart->window()->isMinimized();
}

} // namespace

// Replots its chart once when the chart comes on screen again after replots were asked for while
// it was not. A child of the chart, made at the first such request.
class deferred_chart_replot : public QObject
{
    Q_OBJECT

public:
    // Parenting to the chart ties this object's lifetime to the chart, and the filter lets it see
    // the chart's Show events.
    explicit deferred_chart_replot(QCustomPlot *chart)
        : QObject(chart), chart(chart)
    {
        chart->installEventFilter(this);
    }

    void request() { pending = true; }

protected:
    // Show reaches the chart when it or a parent is shown, and when its window is restored.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Any number of requests made while the chart is hidden collapse into one replot on the
        // first Show that follows.
        if (watched == chart && event->type() == QEvent::Show && pending) {
            pending = false;
            chart->replot(QCustomPlot::rpQueuedReplot);
        }
        // Events are never consumed, so the chart handles Show as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    QCustomPlot *const chart;
    bool pending = false;
};

// Example for the interleaved range: code 62 gives n = 5 and slot 8 + 1 + 16 = 25. Codes need not
// have their own slot: 48 and 52 both give 80.
std::optional<int> chart_sample_slot(quint32 wave_class)
{
    const quint32 c = wave_class;
    if (c <= 7)
        return int(c);
    if (c <= 15)
        return int(c) + 8;
    if (c <= 23)
        return int(c) + 16;
    if (c <= 31)
        return int(c) + 24;
    if (c <= 51)
        return int(c) + 32;
    if (c >= 57 && c <= 88) {
        const int n = int(c) - 57;
        return 8 + n / 4 + 16 * (n % 4);
    }
    switch (c) {
    case 52: return 80;
    case 53: return 81;
    case 54: return 88;
    case 55: return 92;
    case 56: return 94;
    case 89: return 65;
    case 90: return 73;
    case 91: return 89;
    case 92: return 93;
    case 93: return 95;
    case 94: return 81;
    case 95: return 88;
    case 96: return 89;
    case 97: return 90;
    case 98: return 91;
    case chart_key_wave_class: return chart_key_slot;
    default: return std::nullopt;
    }
}

// Non-finite samples are skipped. Example: {3, NaN, -1} gives {3, -1}.
QVector<double> sample_max_min(const QVector<double> &samples)
{
    double max = -std::numeric_limits<double>::infinity();
    double min = std::numeric_limits<double>::infinity();
    bool any = false;
    for (double sample : samples) {
        if (!std::isfinite(sample))
            continue;
        max = std::max(max, sample);
        min = std::min(min, sample);
        any = true;
    }
    if (!any)
        return {};
    return {max, min};
}

// Example: max = min = 5 with share 0.2 gives a margin of 1 and bounds of 4 to 6.
chart_fit_bounds fitted_axis_bounds(double max, double min, double share)
{
    const double span = max - min;
    const double margin = span != 0 ? share * span : share * max;
    return {min - margin, max + margin};
}

// sanitizedForLinScale puts the bounds in order. The range is rejected if a bound is not finite or
// the width is zero, as for data that are all zero, where the margin is 0.
std::optional<QCPRange> fitted_axis_range(const QVector<double> &values, double share)
{
    const QVector<double> extremes = sample_max_min(values);
    if (extremes.size() < 2)
        return std::nullopt;
    const chart_fit_bounds bounds = fitted_axis_bounds(extremes.at(0), extremes.at(1), share);
    const QCPRange range = QCPRange(bounds.lower, bounds.upper).sanitizedForLinScale();
    if (!std::isfinite(range.lower) || !std::isfinite(range.upper) || range.size() <= 0)
        return std::nullopt;
    return range;
}

// Keys get a 10 % margin and values a 20 % margin. Example: keys from 0 to 100 fit to -10 to 110.
graph_axis_fit fitted_graph_ranges(const QCPGraphDataContainer &data)
{
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(data.size());
    values.reserve(data.size());
    for (auto point = data.constBegin(); point != data.constEnd(); ++point) {
        keys.append(point->key);
        values.append(point->value);
    }
    return {fitted_axis_range(keys, 0.1), fitted_axis_range(values, 0.2)};
}

// A side without a usable range leaves its axis unchanged. Nothing is replotted here.
void fit_graph_axes(QCPGraph *graph)
{
    if (!graph)
        return;
    const graph_axis_fit fit = fitted_graph_ranges(*graph->data());
    if (fit.values)
        graph->valueAxis()->setRange(*fit.values);
    if (fit.keys)
        graph->keyAxis()->setRange(*fit.keys);
}

// Only adds the point; the caller has to replot.
void lock_in_chart_tools::add_chart_graph_point(double key, double value, QCPGraph *graph)
{
    if (!graph)
        return;
    expect_chart_thread(graph->parentPlot());
    graph->addData(key, value);
}

// Keeps the last chart_strip_window keys. At key 1500, points below 500 are dropped and the axis
// shows 500 to 1500. Below key 1000 nothing is dropped, but the axis still trails the key, e.g.
// -200 to 800. At the restart key the graph is emptied before the point is added. Nothing is
// replotted here.
void lock_in_chart_tools::append_chart_strip_point(double key, double value, QCPGraph *graph)
{
    if (!graph)
        return;
    expect_chart_thread(graph->parentPlot());
    if (key == chart_strip_restart_key)
        graph->data()->clear();
    else if (key >= chart_strip_window)
        graph->data()->removeBefore(key - chart_strip_window);
    graph->addData(key, value);
    if (QCPAxis *axis = graph->keyAxis())
        axis->setRange(key - chart_strip_window, key);
}

// Even with a null graph the chart is still replotted.
void lock_in_chart_tools::set_graph_data_replot(const QVector<double> &keys,
                                                const QVector<double> &values, QCPGraph *graph,
                                                QCustomPlot *chart)
{
    if (graph) {
        expect_chart_thread(graph->parentPlot());
        graph->setData(keys, values);
    }
    replot_chart_queued(chart);
}

void lock_in_chart_tools::set_chart_graph_data(const QVector<double> &keys,
                                               const QVector<double> &values,
                                               quint32 range_mode, QCPGraph *graph)
{
    if (!graph)
        return;
    expect_chart_thread(graph->parentPlot());
    // Only whole pairs are charted and fitted.
    const int count = std::min(keys.size(), values.size());
    const QVector<double> pair_keys = keys.mid(0, count);
    const QVector<double> pair_values = values.mid(0, count);
    graph->setData(pair_keys, pair_values);
    if (range_mode == chart_range_automatic)
        autorange_graph_axes_from_extremes(sample_max_min(pair_keys), sample_max_min(pair_values),
                                           graph);
}

// A queued replot is coalesced into one redraw on the next event loop pass. Off screen, the
// request is handed to the chart's deferred_chart_replot, which is made on first use.
void lock_in_chart_tools::replot_chart_queued(QCustomPlot *chart)
{
    if (!chart)
        return;
    expect_chart_thread(chart);
    if (chart_on_screen(chart)) {
        chart->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    // Only direct children are searched, so the object found belongs to this chart and a nested
    // chart's object is not picked up.
    auto *deferred = chart->findChild<deferred_chart_replot *>(QString(), Qt::FindDirectChildrenOnly);
    if (!deferred)
        deferred = new deferred_chart_replot(chart);
    deferred->request();
}

// Each entry appends one sample to its slot; codes without a slot are dropped.
void lock_in_chart_tools::append_chart_sample_map(const chart_sample_map &samples,
                                                  chart_sample_store &store)
{
    for (auto it = samples.constBegin(); it != samples.constEnd(); ++it) {
        if (const std::optional<int> slot = chart_sample_slot(it.key()))
            store.sample_slots[size_t(*slot)].append(it.value());
    }
}

// Drops the oldest sample of every non-empty slot, the key slot included, so all histories shorten
// by one.
void lock_in_chart_tools::trim_chart_sample_store(chart_sample_store &store)
{
    for (QVector<double> &slot : store.sample_slots) {
        if (!slot.isEmpty())
            slot.removeFirst();
    }
}

void lock_in_chart_tools::clear_chart_sample_store(chart_sample_store &store)
{
    for (QVector<double> &slot : store.sample_slots)
        slot.clear();
}

// Codes from 99 up give no extremes, so the key slot is never fitted through this path.
QVector<double> lock_in_chart_tools::chart_wave_class_max_min(const chart_sample_store &store,
                                                              quint32 wave_class)
{
    if (wave_class >= chart_key_wave_class)
        return {};
    const std::optional<int> slot = chart_sample_slot(wave_class);
    return slot ? sample_max_min(store.sample_slots[size_t(*slot)]) : QVector<double>();
}

void lock_in_chart_tools::autorange_value_axis_from_extremes(const QVector<double> &extremes,
                                                             QCPGraph *graph)
{
    if (!graph)
        return;
    expect_chart_thread(graph->parentPlot());
    fit_axis_to_extremes(graph->valueAxis(), extremes);
}

// Only a complete {max, min} pair reaches the fit; an empty result leaves the axis untouched.
void lock_in_chart_tools::autorange_value_axis_if_extremes(const QVector<double> &extremes,
                                                           QCPGraph *graph)
{
    if (extremes.size() == 2)
        autorange_value_axis_from_extremes(extremes, graph);
}

void lock_in_chart_tools::autorange_graph_axes_from_extremes(
    const QVector<double> &key_extremes, const QVector<double> &value_extremes, QCPGraph *graph)
{
    if (!graph)
        return;
    expect_chart_thread(graph->parentPlot());
    fit_axis_to_extremes(graph->valueAxis(), value_extremes);
    fit_axis_to_extremes(graph->keyAxis(), key_extremes);
}

// The chart is replotted in manual range mode too, so new data appear even when the axis is not
// refitted.
void lock_in_chart_tools::autorange_chart_value_axis(const chart_sample_store &store,
                                                     quint32 wave_class, quint32 range_mode,
                                                     QCPGraph *graph, QCustomPlot *chart)
{
    if (range_mode == chart_range_automatic)
        autorange_value_axis_from_extremes(chart_wave_class_max_min(store, wave_class), graph);
    replot_chart_queued(chart);
}

// The index is clamped into the data. Example: with 3 points, 7 reads the last point and -2 the
// first. An empty or null graph gives NaN.
double lock_in_chart_tools::graph_value_at_index(int index, const QCPGraph *graph)
{
    const int count = graph ? graph->dataCount() : 0;
    if (count == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return graph->data()->at(std::clamp(index, 0, count - 1))->value;
}

// Example: factor 3 and x 2 give -6.
double lock_in_chart_tools::negative_scaled_value(quint32 factor, double x)
{
    return -x * factor;
}

// Points on an axis bound count as inside, and NaN values never compare as outside. A null graph
// or axis gives false.
bool lock_in_chart_tools::is_graph_out_of_value_range(const QCPGraph *graph)
{
    const QCPAxis *axis = graph ? graph->valueAxis() : nullptr;
    if (!axis)
        return false;
    const QCPRange range = axis->range();
    const QCPGraphDataContainer &data = *graph->data();
    for (auto point = data.constBegin(); point != data.constEnd(); ++point) {
        if (point->value > range.upper || point->value < range.lower)
            return true;
    }
    return false;
}

// The label is shown or hidden only when its state has to change.
void lock_in_chart_tools::set_overload_label_visible(bool overload, QWidget *label)
{
    if (!label)
        return;
    if (overload && label->isHidden())
        label->show();
    else if (!overload && !label->isHidden())
        label->hide();
}

#include "lock_in_chart_tools_feed.moc"
