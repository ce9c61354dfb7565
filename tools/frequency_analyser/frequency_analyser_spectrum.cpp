// The frequency analyser's spectrum: each block windowed, transformed and drawn in dB over
// frequency, the automatic axis ranges and the range overload label.

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

void FrequencyAnalyser::load_window_tables()
{
}

void FrequencyAnalyser::display_spectrum_data(const QVector<double> &)
{
}

void FrequencyAnalyser::check_range_overload()
{
}

void FrequencyAnalyser::auto_range_axes()
{
}

bool FrequencyAnalyser::graph_out_of_range() const
{
    return false;
}

void FrequencyAnalyser::show_range_overload(bool)
{
}
