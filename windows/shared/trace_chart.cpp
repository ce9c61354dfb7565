/*
 * Wraps one chart's record and sample history around lock_in_chart_tools calls. set_up styles the
 * chart and adds graph 0, then sets the zoom mode and empties the history. add_samples feeds every
 * quantity's history, so choose_class can redraw a newly chosen quantity from it. refresh
 * autoranges from the same history.
 */
#include "trace_chart.h"

#include <QAbstractButton>
#include <QWidget>

void trace_chart::set_up(QCustomPlot *chart, const QList<QColor> &backgrounds, const QColor &pen,
                         const QString &value_unit, quint32 wave_class, QAbstractButton *vertical,
                         QAbstractButton *automatic, QWidget *overload)
{
    lock_in_chart_tools tools;
    record = tools.initialize_chart_style(backgrounds, chart);
    record.graphs.append(tools.add_styled_chart_graph(1, {pen, pen}, {QString(), value_unit}, chart));
    record.wave_class = wave_class;
    vertical_button = vertical;
    auto_button = automatic;
    overload_label = overload;
    // Vertical zoom is the starting mode.
    set_zoom_mode(chart_range_value_axis);
    tools.clear_chart_sample_store(history);
}

void trace_chart::choose_class(quint32 wave_class, int model_type)
{
    lock_in_chart_tools tools;
    record.wave_class = wave_class;
    // A class with no slot is drawn from an empty vector, which clears graph 0.
    const std::optional<int> slot = chart_sample_slot(wave_class);
    tools.set_graph_data_replot(history.sample_slots[chart_key_slot],
                                slot ? history.sample_slots[std::size_t(*slot)] : QVector<double>(), graph(),
                                record.chart);
    tools.set_chart_axis_unit_by_class(wave_class, model_type, graph());
}

void trace_chart::set_zoom_mode(quint32 range_mode)
{
    // Any other mode returns before record.range_mode changes, so the stored mode always stays one
    // of these two.
    if (range_mode != chart_range_value_axis && range_mode != chart_range_automatic)
        return;
    record.range_mode = range_mode;
    lock_in_chart_tools().set_chart_zoom_buttons(range_mode, graph(), record.chart, {vertical_button, auto_button});
}

bool trace_chart::out_of_range() const
{
    return lock_in_chart_tools().is_graph_out_of_value_range(graph());
}

void trace_chart::show_overload(bool overloaded) const
{
    lock_in_chart_tools().set_overload_label_visible(overloaded, overload_label);
}

double trace_chart::add_point(double value)
{
    lock_in_chart_tools().append_chart_strip_point(record.sample_key, value, graph());
    // The point is drawn at the old key; a counter of 5 plots at 5 and returns 6.
    record.sample_key += 1;
    return record.sample_key;
}

// Trimming waits for a full store, so after the restart at 1e7 it fills up again (trimming by
// the key alone would keep a single sample from then on).
void trace_chart::add_samples(double key, chart_sample_map samples)
{
    lock_in_chart_tools tools;
    // The restart key empties every slot and takes precedence over trimming.
    if (key == chart_strip_restart_key)
        tools.clear_chart_sample_store(history);
    else if (key >= chart_strip_window && history.sample_slots[chart_key_slot].size() >= stored_samples)
        tools.trim_chart_sample_store(history);
    // The key travels in the map under its own code, so it lands in the key slot beside the
    // values.
    samples.insert(chart_key_wave_class, key);
    tools.append_chart_sample_map(samples, history);
}

void trace_chart::refresh()
{
    lock_in_chart_tools().autorange_chart_value_axis(history, record.wave_class, record.range_mode, graph(),
                                                     record.chart);
}
