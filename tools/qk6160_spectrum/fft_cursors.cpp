// The QK6160 spectrum window's cursors: two frequency cursors and two level cursors over the
// chart with their read-out box (converter_chart_window's, in dBm, hertz and seconds), read
// through the selected graph's axes.

#include "fft.h"

#include "ui_fft.h"

#include <QTimer>

// Hidden at first, at the cursors' own start points, on the selected graph's axes.
void fft::connect_chart_events()
{
    wheel_timer = new QTimer(this);
    create_chart_cursors(ui->chart, selected_channel_graph(chart_state), spectrum_readout_units(), wheel_timer);
}
