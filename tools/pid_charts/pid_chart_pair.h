#ifndef PID_CHART_PAIR_H
#define PID_CHART_PAIR_H

#include "lock_in_chart_tools.h"

#include <QString>

#include <array>
#include <optional>

class QAbstractButton;
class QCPGraph;
class QCustomPlot;
class QLabel;
class QToolButton;

// The two strip charts of one PID channel, its input and its output: each chart's graph and
// zero marker, its zoom mode and its overload label. Both charts take their keys from one
// counter the owner hands in (the PC-side window keeps one per channel, the instrument window
// program-wide ones): the input point takes the counter, the output point the next key, so the
// counter advances by 2 per step. At the restart key both charts start again empty from key 0.
// GUI thread.
class pid_chart_pair
{
public:
    enum chart_side : int { input = 0, output = 1 };

    struct chart_widgets
    {
        QCustomPlot *chart;
        QLabel *overload_label;
        QAbstractButton *vertical_button;
        QAbstractButton *auto_button;
    };
    struct chart_colours
    {
        QColor curve;
        QColor band_tint;
    };
    static constexpr int tick_count = 7;
    // Blue input, red output.
    static const chart_colours input_colours;
    static const chart_colours output_colours;

    // Sets up both charts (value axis in "V", manual zoom).
    void set_up(const chart_widgets &input_chart, const chart_widgets &output_chart);
    // The "IN" and "OUT" zero markers, in the charts' colours.
    void create_markers();

    // The step's point of each chart; `key_counter` is the channel's.
    void append(double input_value, double output_value, double &key_counter);

    // Auto: the value axis follows the data at each new point and the mouse does not move it;
    // manual: the operator drags and zooms the value axis.
    void set_auto_range(chart_side side, bool automatic);
    bool auto_range(chart_side side) const { return charts[side].automatic; }

    // The overload state the chart's label must take, when it differs from the label's: a point
    // outside the value axis range (a point on a bound is inside) shows it.
    std::optional<bool> overload_change(chart_side side) const;

    QCustomPlot *chart(chart_side side) const { return charts[side].widgets.chart; }
    QLabel *overload_label(chart_side side) const { return charts[side].widgets.overload_label; }
    QCPGraph *graph(chart_side side) const { return charts[side].graph; }
    QToolButton *marker(chart_side side) const { return charts[side].marker; }

private:
    struct chart_state
    {
        chart_widgets widgets{};
        QCPGraph *graph = nullptr;
        QToolButton *marker = nullptr;
        bool automatic = false;
    };
    void append_point(chart_state &state, double key, double value);

    std::array<chart_state, 2> charts;
};

#endif
