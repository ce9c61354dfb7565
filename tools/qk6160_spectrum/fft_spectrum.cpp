// The QK6160 spectrum window's spectra: each enabled channel of a converter block windowed,
// transformed and drawn in dB over frequency, the run and single buttons and the range overload
// tip.

#include "fft.h"

#include "ui_fft.h"

#include "data_arithmetic.h"
#include "kelvara_chart.h"

using namespace qk6160_spectrum;
using namespace run_single;

namespace {

// Drawn blocks since the last overload check, across every spectrum window of the program.
quint16 fft_overload_check_counter = 0;

} // namespace

// Runs on the GUI thread: the display thread hands each block over with its own copies.
void fft::display_spectrum_data(const scope_channel_buffers &channels)
{
    if (!draws_block(run_state))
        return;
    if (run_state == single) {
        run_state = next_run_state(run_state, run_event::block_arrived);
        set_run_buttons_state(run_state);
    }
    draw_channel_spectra(channels);
}

// L/2 points at k x rate / L per enabled channel, the strongest bin at 20 log10(span / 0.632...)
// and the others relative to it; one queued replot for the block. Channel 1's graph is checked
// against its level axis on every third block, counted across the program, enabled or not.
void fft::draw_channel_spectra(const scope_channel_buffers &channels)
{
    const data_arithmetic arithmetic;
    lock_in_chart_tools tools;
    for (int channel = 0; channel < channel_count; ++channel) {
        if (channel_enabled[std::size_t(channel)] == 0)
            continue;
        const QVector<double> &samples = channels.channels[std::size_t(channel)];
        const auto spectrum =
            arithmetic.compute_spectrum_db(samples.constData(), samples.size(), unsigned(sampling.length), sampling.rate,
                                           fft_window_type, data_arithmetic::qk6160_spectrum);
        // A block shorter than the length in use leaves the channel's last spectrum.
        if (spectrum.first.isEmpty())
            continue;
        tools.set_chart_graph_data(spectrum.first, spectrum.second, chart_state.range_mode, chart_state.graphs[channel]);
    }
    tools.replot_chart_queued(ui->chart);
    if (overload_check_due(fft_overload_check_counter))
        emit chart_range_overload_signal_send(tools.is_graph_out_of_value_range(chart_state.graphs[0]),
                                              ui->overload_tips_label);
}

void fft::set_run_buttons_state(int state)
{
    lock_in_chart_tools().set_run_single_button_icons(state, {ui->chart_run_button, ui->chart_single_button});
}

void fft::on_chart_run_button_clicked()
{
    run_state = next_run_state(run_state, run_event::run_pressed);
    set_run_buttons_state(run_state);
}

void fft::on_chart_single_button_clicked()
{
    run_state = next_run_state(run_state, run_event::single_pressed);
    set_run_buttons_state(run_state);
}

// Takes effect with the next block; nothing is sent.
void fft::on_fft_window_combobox_currentIndexChanged(int index)
{
    fft_window_type = index;
}
