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

// The two channels' chart pairs of a PID form, whose widgets carry the PID windows' common names
// (chart_pid_channel_1_input, its overload label and zoom buttons, ...): set up with their markers.
template <typename Form>
void set_up_pid_chart_pairs(std::array<pid_chart_pair, 2> &pairs, Form &ui)
{
    pairs[0].set_up({ui.chart_pid_channel_1_input, ui.chart_range_ovld_state_label_channel_1_input,
                     ui.vertical_button_channel_1_input, ui.auto_button_channel_1_input},
                    {ui.chart_pid_channel_1_output, ui.chart_range_ovld_state_label_channel_1_output,
                     ui.vertical_button_channel_1_output, ui.auto_button_channel_1_output});
    pairs[0].create_markers();
    pairs[1].set_up({ui.chart_pid_channel_2_input, ui.chart_range_ovld_state_label_channel_2_input,
                     ui.vertical_button_channel_2_input, ui.auto_button_channel_2_input},
                    {ui.chart_pid_channel_2_output, ui.chart_range_ovld_state_label_channel_2_output,
                     ui.vertical_button_channel_2_output, ui.auto_button_channel_2_output});
    pairs[1].create_markers();
}

// Each of the four charts, channel 1 input, channel 1 output, channel 2 input, channel 2 output.
template <typename Visit>
void for_each_pid_chart(const std::array<pid_chart_pair, 2> &pairs, Visit visit)
{
    for (const pid_chart_pair &pair : pairs) {
        for (pid_chart_pair::chart_side side : {pid_chart_pair::input, pid_chart_pair::output})
            visit(pair, side);
    }
}

// The overload checks of the four charts in that order: `tell(state, label)` only for a label
// whose state must change.
template <typename Tell>
void check_pid_chart_overloads(const std::array<pid_chart_pair, 2> &pairs, Tell tell)
{
    for_each_pid_chart(pairs, [&tell](const pid_chart_pair &pair, pid_chart_pair::chart_side side) {
        if (const std::optional<bool> overload = pair.overload_change(side))
            tell(*overload, pair.overload_label(side));
    });
}

#endif
