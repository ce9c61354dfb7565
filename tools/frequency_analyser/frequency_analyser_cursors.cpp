// The frequency analyser's measuring cursors: two vertical cursors on frequencies, two
// horizontal ones on levels, dragged over the chart, and the read-out panel of their positions
// and differences (the shared chart_cursor_block, in dBm, Hz and seconds).

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

#include "kelvara_chart.h"

#include <QTimer>

using namespace frequency_analyser;

// The cursors start at an eighth and three eighths of the sample rate and at -75 and -225 dBm
// with the initial ranges, hidden, with the read-out panel at (80, 35).
void FrequencyAnalyser::connect_cursor_signals()
{
    auto *chart = ui->Chart;
    cursor_block.create(chart, this, chart_axes(), cursor_start_points(chart->xAxis->range(), chart->yAxis->range()),
                        spectrum_readout_units(), wheel_timer);
    using w = FrequencyAnalyser;
    connect(chart, &kelvara_chart::chart_window_size_send, this, &w::update_cursor_display);
    connect(chart, &QCustomPlot::mousePress, this, &w::chart_mouseprress);
    connect(chart, &QCustomPlot::mouseRelease, this, &w::chart_mouserelease);
    connect(chart, &QCustomPlot::mouseMove, this, &w::chart_mousemove);
    connect(chart, &QCustomPlot::mouseWheel, this, &w::chart_mousewheel);
    connect(wheel_timer, &QTimer::timeout, this, &w::refresh_cursor_values);
}

void FrequencyAnalyser::on_Cursor_Type_Value_currentIndexChanged(int index)
{
    cursor_block.set_type(index);
}

void FrequencyAnalyser::on_Cursor_Line_Value_currentIndexChanged(int index)
{
    cursor_block.set_link(index);
}

// On every chart resize the cursors go back to their frequencies and levels.
void FrequencyAnalyser::update_cursor_display(QSize)
{
    cursor_block.follow_resize();
}

void FrequencyAnalyser::refresh_cursor_values()
{
    cursor_block.refresh_values();
}
