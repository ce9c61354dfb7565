// The scope window's cursors: two time cursors and two voltage cursors over the chart with their
// read-out box (converter_chart_window's, in volts, seconds and hertz), read through the selected
// graph's axes.

#include "scope.h"

#include "ui_scope.h"

#include <QTimer>

// Hidden at first, at the cursors' own start points, on channel 1's axes.
void scope::initialize_cursor_and_mouse()
{
    wheel_refresh_timer = new QTimer(this);
    create_chart_cursors(ui->chart, selected_channel_graph(chart_state), waveform_readout_units(), wheel_refresh_timer);
}
