// The Oscilloscope window's trace: each block the display thread hands over is triggered in the
// window and drawn around its trigger; the overload tip follows the trace against the value axis
// on screen.

#include "oscilloscope.h"

#include "ui_Oscilloscope.h"

#include "lock_in_chart_tools.h"

// Works on the block it is given: its own samples, whatever length the window shows now.
void Oscilloscope::display_waveform_data(const QVector<double> &samples)
{
    if (run == oscilloscope::stopped)
        return;
    const oscilloscope::trace drawn =
        oscilloscope::trace_of_block(samples, trigger_settings(), sample_interval, sample_period);
    x_span = drawn.x_span;
    graph->setData(drawn.keys, drawn.values, true);
    if (auto_range)
        auto_scale_axes();
    lock_in_chart_tools().replot_chart_queued(ui->TopChart);
}

// Both axes fit the trace; an axis the trace gives no width keeps its range.
void Oscilloscope::auto_scale_axes()
{
    fit_graph_axes(graph);
}

// Against the value range on screen: zooming the trace out of view shows the tip too.
void Oscilloscope::check_range_overload()
{
    lock_in_chart_tools tools;
    tools.set_overload_label_visible(tools.is_graph_out_of_value_range(graph), ui->Chart_Range_Ovld_State_label);
}
