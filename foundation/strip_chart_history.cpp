/*
 * Keeps a rolling window of readings for every chart class, with one shared key per reading, and
 * feeds a strip chart graph from it. Every append stores a value for each class, so
 * show_chart_class_history can redraw any class at once. add_strip_chart_reading adds one point,
 * empties the graph when the keys restart and can fit the value axis to the history.
 */
#include "strip_chart_history.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools_feed.h"
#include "panel_value_texts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Lets values() return a reference for a class outside the table.
const QVector<double> no_series;

} // namespace

chart_axis_class amplitude_chart_axis(int step, bool current_input)
{
    chart_axis_class axis;
    axis.unit = current_input ? QStringLiteral("A") : QStringLiteral("V");
    // A step without a full scale leaves the range unset; a full scale of 0.5 gives -0.5 to 0.5.
    if (const std::optional<double> full_scale = amplitude_full_scale(step, current_input))
        axis.range = QCPRange(-*full_scale, *full_scale);
    return axis;
}

chart_axis_class chart_class_axis(const chart_class_table &classes, int chart_class,
                                  const chart_axis_class &amplitude_axis)
{
    // A class outside the table yields an axis with neither unit nor range, which
    // apply_chart_axis_class turns into no change.
    if (chart_class < 0 || std::size_t(chart_class) >= classes.size())
        return {};
    return classes[std::size_t(chart_class)].fixed_axis.value_or(amplitude_axis);
}

bool chart_class_follows_amplitude_range(const chart_class_table &classes, int chart_class)
{
    return chart_class >= 0 && std::size_t(chart_class) < classes.size()
           && classes[std::size_t(chart_class)].follows_amplitude_range;
}

chart_history::chart_history(chart_class_table classes, double first_key)
    : classes(std::move(classes))
    , class_series(this->classes.size())
    , point_key(first_key)
{
}

bool chart_history::is_class(int chart_class) const
{
    return chart_class >= 0 && std::size_t(chart_class) < classes.size();
}

chart_point chart_history::append(const double *values, std::size_t value_count, int chart_class)
{
    // A null reading array or an index at or past value_count stores NaN for that class.
    const auto value_of = [&](const chart_class_entry &shown) {
        return values && shown.value_index < value_count ? values[shown.value_index]
                                                         : std::numeric_limits<double>::quiet_NaN();
    };

    chart_point point;
    // clear() resets point_key to 0, so a restart point is drawn at key 0 and the next key is 1.
    if (point_key == chart_strip_restart_key) {
        clear();
        point.restart = true;
    } else if (key_series.size() >= int(chart_strip_window)) {
        // Dropping the oldest entry from the keys and from every class series together keeps all
        // series the same length as the keys.
        key_series.removeFirst();
        for (QVector<double> &series : class_series)
            series.removeFirst();
    }
    for (std::size_t c = 0; c < classes.size(); ++c)
        class_series[c].append(value_of(classes[c]));
    key_series.append(point_key);

    point.key = point_key;
    if (is_class(chart_class))
        point.value = class_series[std::size_t(chart_class)].last();
    point_key += 1;
    return point;
}

void chart_history::clear()
{
    for (QVector<double> &series : class_series)
        series.clear();
    key_series.clear();
    point_key = 0;
}

const QVector<double> &chart_history::values(int chart_class) const
{
    if (!is_class(chart_class))
        return no_series;
    return class_series[std::size_t(chart_class)];
}

std::optional<QCPRange> chart_history::auto_zoom_range(int chart_class) const
{
    const QVector<double> &stored = values(chart_class);
    if (!is_class(chart_class) || stored.size() < classes[std::size_t(chart_class)].auto_zoom_minimum_readings)
        return std::nullopt;
    const QVector<double> extremes = sample_max_min(stored);
    if (extremes.size() < 2)
        return std::nullopt;
    const std::optional<double> &equal_margin = classes[std::size_t(chart_class)].equal_readings_margin;
    // Equal extremes with a margin m give the range min-m to max+m; without a margin they go
    // through the fit below.
    if (extremes.at(0) == extremes.at(1) && equal_margin)
        return QCPRange(extremes.at(1) - *equal_margin, extremes.at(0) + *equal_margin);
    const chart_fit_bounds bounds = fitted_axis_bounds(extremes.at(0), extremes.at(1));
    if (bounds.lower == bounds.upper)
        return std::nullopt;
    // The bounds are sorted here, so the range is ascending whatever order fitted_axis_bounds
    // gives them in.
    return QCPRange(std::min(bounds.lower, bounds.upper), std::max(bounds.lower, bounds.upper));
}

// ---- The strip chart over its history ------------------------------------------------------------

void add_strip_chart_reading(chart_history &history, const double *values, std::size_t value_count,
                             int chart_class, bool auto_range, QCPGraph *graph)
{
    const chart_point point = history.append(values, value_count, chart_class);
    // The graph is emptied before the point is added, so the restart point at key 0 is not drawn
    // among the old keys.
    if (point.restart)
        graph->data()->clear();
    lock_in_chart_tools tools;
    if (point.value)
        tools.append_chart_strip_point(point.key, *point.value, graph);
    if (auto_range) {
        if (const std::optional<QCPRange> range = history.auto_zoom_range(chart_class))
            graph->valueAxis()->setRange(*range);
    }
    tools.replot_chart_queued(graph->parentPlot());
}

void show_chart_class_history(const chart_history &history, int chart_class, QCPGraph *graph)
{
    if (chart_class < 0 || chart_class >= history.class_count())
        return;
    // Keys rise by one from the last clear, so the data can be marked as already sorted.
    graph->setData(history.keys(), history.values(chart_class), true);
}

void apply_chart_axis_class(const chart_axis_class &axis, QCPAxis *value_axis)
{
    if (axis.unit)
        set_tick_label_unit(value_axis, *axis.unit);
    if (axis.range)
        value_axis->setRange(*axis.range);
}
