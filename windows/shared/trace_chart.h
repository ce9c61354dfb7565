#ifndef TRACE_CHART_H
#define TRACE_CHART_H

#include "lock_in_chart_tools.h"

#include <QColor>
#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

// One chart of a multi-demodulator lock-in window's "Wave" page (QK6160, QK6120): its record
// (the quantity code shown, graph 0, the key counter, the zoom mode), the recent samples of
// every quantity (97 slots, so a newly chosen quantity shows its recent past at once), its
// vertical-zoom and automatic-range buttons and its "Range Overload" label. GUI thread.
struct trace_chart
{
    // Samples each slot keeps.
    static constexpr int stored_samples = 999;

    chart_context record;
    chart_sample_store history;
    QAbstractButton *vertical_button = nullptr;
    QAbstractButton *auto_button = nullptr;
    QWidget *overload_label = nullptr;

    QCPGraph *graph() const { return record.graphs.value(0); }

    // Styles `chart` (background from `backgrounds[0]` to `backgrounds[1]`), adds graph 0 in
    // `pen` with the value axis unit `value_unit`, shows `wave_class` with empty samples and
    // sets the vertical zoom mode.
    void set_up(QCustomPlot *chart, const QList<QColor> &backgrounds, const QColor &pen, const QString &value_unit,
                quint32 wave_class, QAbstractButton *vertical, QAbstractButton *automatic, QWidget *overload);

    // The chart shows `wave_class`: the class is stored, graph 0 draws that quantity's stored
    // samples (queued replot) and the value axis takes the class's unit and range for
    // `model_type` (chart_axis_class_for_wave).
    void choose_class(quint32 wave_class, int model_type);
    // 0 (vertical: the mouse drags and zooms the value axis) or 2 (automatic range, no mouse);
    // the buttons show the mode. Other modes change nothing.
    void set_zoom_mode(quint32 range_mode);

    bool out_of_range() const;
    void show_overload(bool overloaded) const;

    // A chart sample: graph 0 gets (key counter, value) on the rolling 1000-key strip, and the
    // key counter then advances; returns the new key counter.
    double add_point(double value);
    // The samples of every quantity at `key`: all slots are emptied first when the key is 1e7,
    // from key 1000 on the oldest sample of every slot is dropped once 999 are stored; then
    // `samples` and the key (code 99) are appended.
    void add_samples(double key, chart_sample_map samples);
    // In automatic range mode the value axis fits the shown quantity's stored samples; then a
    // queued replot.
    void refresh();
};

#endif
