#ifndef STRIP_CHART_HISTORY_H
#define STRIP_CHART_HISTORY_H

#include "lock_in_chart_tools.h"

#include <QVector>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The chart classes of a lock-in window's strip chart and the history behind it: each window
// passes its own class table (the quantity each class draws, the value axis it takes, whether a
// new sensitivity re-ranges it and how its automatic range starts). The history is pure; the
// functions at the end apply it to the window's chart on the GUI thread.

// One item of a window's chart class box.
struct chart_class_entry
{
    // Index of the drawn quantity in the readings the window appends.
    std::size_t value_index = 0;
    // The axis the class takes when chosen; nothing: the window's amplitude axis (its
    // sensitivity range and unit).
    std::optional<chart_axis_class> fixed_axis;
    // A new sensitivity or input source re-ranges the class while it is shown.
    bool follows_amplitude_range = false;
    // Readings the automatic range needs before it applies.
    int auto_zoom_minimum_readings = 1;
    // Readings that are all equal: the automatic range adds this much on both sides. Nothing:
    // 20 % of their value (and no range when it is 0).
    std::optional<double> equal_readings_margin;
};
using chart_class_table = std::vector<chart_class_entry>;

// ±full scale of the amplitude step (no range for a step without one) and "A" on a current
// input, "V" otherwise.
chart_axis_class amplitude_chart_axis(int step, bool current_input);

// Unit and range the value axis takes when `chart_class` is chosen: its fixed axis, or
// `amplitude_axis`. Nothing for a class outside the table.
chart_axis_class chart_class_axis(const chart_class_table &classes, int chart_class,
                                  const chart_axis_class &amplitude_axis);
// Classes that a new sensitivity or input source re-ranges; false outside the table.
bool chart_class_follows_amplitude_range(const chart_class_table &classes, int chart_class);

// What the chart does with one kept reading.
struct chart_point
{
    bool restart = false;          // the graph starts again empty before this point
    double key = 0;
    std::optional<double> value;   // nothing for a class outside the table
};

// The last 1000 readings of every chart class and the keys they were drawn at, so that a class
// change shows the new quantity's history at once. Keys run from 0 up by one per reading; at
// key 1e7 the history starts again empty from key 0. The graph itself is fed with
// lock_in_chart_tools::append_chart_strip_point, which keeps it in step with these keys.
class chart_history
{
public:
    // Keys count from `first_key` until the first restart (0 except in tests).
    explicit chart_history(chart_class_table classes, double first_key = 0);

    // A quantity whose index lies outside the reading is stored as NaN.
    chart_point append(const double *values, std::size_t value_count, int chart_class);
    template <std::size_t count>
    chart_point append(const std::array<double, count> &values, int chart_class)
    {
        return append(values.data(), count, chart_class);
    }
    void clear();

    int class_count() const { return int(classes.size()); }
    const QVector<double> &keys() const { return key_series; }
    // The stored readings of a class; empty for a class outside the table.
    const QVector<double> &values(int chart_class) const;
    double next_key() const { return point_key; }

    // The automatic vertical range for the class's stored readings: 20 % of their span added
    // on both sides (when they are all equal, the class's margin or 20 % of the value), in
    // ascending order. Nothing before the class's minimum number of readings, when there is no
    // finite reading or when the range has no width (all readings 0 without a margin).
    std::optional<QCPRange> auto_zoom_range(int chart_class) const;

private:
    bool is_class(int chart_class) const;

    chart_class_table classes;
    std::vector<QVector<double>> class_series;
    QVector<double> key_series;
    double point_key = 0;
};

// ---- The strip chart over its history (GUI thread) -------------------------------------------

// One kept reading: appended to the history, its point to the graph (the graph emptied first when
// the keys start again), the value axis fitted to the class's history when `auto_range` is set,
// and a queued replot asked for.
void add_strip_chart_reading(chart_history &history, const double *values, std::size_t value_count,
                             int chart_class, bool auto_range, QCPGraph *graph);
template <std::size_t count>
void add_strip_chart_reading(chart_history &history, const std::array<double, count> &values, int chart_class,
                             bool auto_range, QCPGraph *graph)
{
    add_strip_chart_reading(history, values.data(), count, chart_class, auto_range, graph);
}
// The graph shows the class's stored readings at their keys; nothing for a class outside the
// history. No replot.
void show_chart_class_history(const chart_history &history, int chart_class, QCPGraph *graph);
// The axis takes the unit and the range the class gives (each only when given).
void apply_chart_axis_class(const chart_axis_class &axis, QCPAxis *value_axis);

#endif
