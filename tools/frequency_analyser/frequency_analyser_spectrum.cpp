// The frequency analyser's spectrum: each block windowed, transformed and drawn in dB over
// frequency, the automatic axis ranges and the range overload label.

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

#include "data_arithmetic.h"
#include "kelvara_chart.h"

using namespace frequency_analyser;

// The spectrum routine reads the four windows of a length once and keeps them; reading them
// here, at assembly and on a length change, keeps that work out of the next block.
void FrequencyAnalyser::load_window_tables()
{
    const data_arithmetic arithmetic;
    for (int window = data_arithmetic::rectangular_window; window <= data_arithmetic::hamming_window; ++window)
        arithmetic.load_fft_window_coefficients(unsigned(sample_length), window,
                                                data_arithmetic::frequency_analyser_spectrum.table_points);
}

// n/2 points at k x rate / n; the strongest bin shows the block's RMS level (the span of its first
// n/2 samples over 2 sqrt 2), the others relative to it. A stopped window, and a block of another
// length than the one set (one acquired before a length change), leave the chart as it is.
void FrequencyAnalyser::display_spectrum_data(const QVector<double> &samples)
{
    if (run_state == run_state_stopped || samples.size() != sample_length)
        return;
    const auto spectrum = data_arithmetic().compute_spectrum_db(samples.constData(), samples.size(),
                                                                unsigned(sample_length), sample_rate, fft_window_index,
                                                                data_arithmetic::frequency_analyser_spectrum);
    lock_in_chart_tools().set_graph_data_replot(spectrum.first, spectrum.second, spectrum_graph, ui->Chart);
    if (auto_range)
        auto_range_axes();
}

void FrequencyAnalyser::auto_range_axes()
{
    fit_graph_axes(spectrum_graph);
}

void FrequencyAnalyser::check_range_overload()
{
    show_range_overload(graph_out_of_range());
}

// A point above or below the value axis (a NaN never counts); none in an empty graph.
bool FrequencyAnalyser::graph_out_of_range() const
{
    return lock_in_chart_tools().is_graph_out_of_value_range(spectrum_graph);
}

void FrequencyAnalyser::show_range_overload(bool over)
{
    lock_in_chart_tools().set_overload_label_visible(over, ui->Chart_Range_Ovld_State_label);
}
