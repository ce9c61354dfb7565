// The scope window's data entry: each converter block scaled by its channels' sources, drawn
// against time around the trigger point and measured on channel 1; the channel check boxes and
// the overload tip.

#include "scope.h"

#include "ui_scope.h"

#include "data_arithmetic.h"
#include "lock_in_component_tools.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

using namespace qk6160_scope;

namespace {

// Drawn blocks since the last overload check, across every scope window of the program.
quint16 scope_overload_check_counter = 0;

} // namespace

// Runs on the GUI thread: the display thread hands each block over with its own copies.
void scope::display_waveform_data(const scope_channel_buffers &channels_in, const scope_source_scale_row &scales)
{
    if (!draws_block(run))
        return;
    if (run == single) {
        run = next_run_state(run, run_event::block_arrived);
        show_run_state(run);
    }
    const int count = scale_channel_samples(channels_in, scales);
    draw_channel_graphs(count);
    update_measure_monitors(count);
}

// Every channel is scaled, shown or not. The block is read no further than it holds, whatever the
// length in use: the samples of this block, the count returned, are what is drawn and measured.
int scope::scale_channel_samples(const scope_channel_buffers &raw, const scope_source_scale_row &scales)
{
    int count = std::min(sampling.length, samples_per_channel);
    for (const QVector<double> &samples : raw.channels)
        count = std::min(count, int(samples.size()));
    const data_arithmetic arithmetic;
    for (int channel = 0; channel < channel_count; ++channel) {
        scope_channel &held = channels[std::size_t(channel)];
        const QVector<double> &samples = raw.channels[std::size_t(channel)];
        const double factor = scales[std::size_t(held.source) % scales.size()];
        double *into = held.samples.data();
        for (int i = 0; i < count; ++i)
            into[i] = arithmetic.multiply_values(samples[i], factor);
    }
    return count;
}

// `count` keys from -(position x count) x dt, each adding dt: t = 0 is the trigger point.
void scope::draw_channel_graphs(int count)
{
    lock_in_chart_tools tools;
    const double dt = 1.0 / sampling.rate;
    QVector<double> keys(count);
    double key = tools.negative_scaled_value(quint32(count), trigger_position) * dt;
    for (int i = 0; i < count; ++i) {
        keys[i] = key;
        key += dt;
    }
    QVector<double> values(count);
    for (int channel = 0; channel < channel_count; ++channel) {
        if (!channels[std::size_t(channel)].enabled)
            continue;
        std::copy_n(channels[std::size_t(channel)].samples.constData(), count, values.data());
        tools.set_chart_graph_data(keys, values, chart_state.range_mode, chart_state.graphs[channel]);
    }
    tools.replot_chart_queued(ui->chart);

    if (run_single::overload_check_due(scope_overload_check_counter))
        emit chart_range_overload_signal_send(tools.is_graph_out_of_value_range(chart_state.graphs[0]),
                                              ui->overload_tips_label);
}

// The open monitors' values of channel 1's first `count` samples, newest panel first; shown at
// once, so each value reaches the panel it was computed for.
void scope::update_measure_monitors(int count)
{
    const double middle = lock_in_chart_tools().graph_value_at_index(count / 2, chart_state.graphs[0]);
    const data_arithmetic arithmetic;
    const QVector<double> &samples = channels[0].samples;
    QList<qreal> values;
    for (const measure_monitor_node *node = last_monitor; node && node != monitor_head.get(); node = node->previous) {
        if (is_measurement_kind(int(node->type)))
            values << arithmetic.compute_measurement(int(node->type), samples, count, sampling.rate, trigger_level,
                                                     middle);
    }
    if (!values.isEmpty())
        emit monitor_numeric_display_signal_send(values);
}

void scope::on_channel_1_checkbox_clicked()
{
    channel_checkbox_clicked(0);
}

void scope::on_channel_2_checkbox_clicked()
{
    channel_checkbox_clicked(1);
}

void scope::on_channel_3_checkbox_clicked()
{
    channel_checkbox_clicked(2);
}

void scope::on_channel_4_checkbox_clicked()
{
    channel_checkbox_clicked(3);
}

// A channel shown becomes the selected graph; the selected one hidden hands the selection to the
// first other shown channel, or to channel 4's graph when none shows.
void scope::channel_checkbox_clicked(int channel)
{
    QCheckBox *boxes[] = {ui->channel_1_checkbox, ui->channel_2_checkbox, ui->channel_3_checkbox,
                          ui->channel_4_checkbox};
    const bool enabled = boxes[channel]->isChecked();
    channels[std::size_t(channel)].enabled = enabled;
    show_channel_graph(chart_state, channel, enabled, chart_controls());
    lock_in_component_tools().set_channel_checkbox_silently(enabled, boxes[channel]);
}
