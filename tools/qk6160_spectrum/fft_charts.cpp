// The QK6160 spectrum window's chart: four channel graphs on the shared frequency axis, each with
// a level axis of its own; the channel lists show and hide them, one is selected at a time and
// the zoom buttons act on it.

#include "fft.h"

#include "ui_fft.h"

#include "kelvara_chart.h"

using namespace qk6160_spectrum;

// Channel 1's graph shown and selected, vertical zoom, running.
void fft::initialize_spectrum_chart()
{
    take_chart_widgets(ui->chart, {ui->chart_vertical_zoom_button, ui->chart_horizontal_zoom_button,
                                   ui->chart_auto_zoom_button});
    const auto &pens = channel_pens();
    chart_state = build_channel_chart({QColor(255, 182, 195), QColor(255, 255, 255)},
                                      QVector<channel_graph_pen>(pens.begin(), pens.end()),
                                      {QStringLiteral("Hz"), QStringLiteral("dBm")}, chart_controls());
    run_state = run_single::running;
    ui->overload_tips_label->hide();
    connect(ui->chart, &QCustomPlot::plottableClick, this, &fft::scope_chart_graph_select_slot);
}

// "Enable" shows the channel's graph and selects it; "Off" hides it, and when it was selected
// the first other shown channel (else channel 4's graph) takes the selection. A hidden graph
// keeps its last spectrum.
void fft::channel_combobox_changed(int channel, int index)
{
    channel_enabled[std::size_t(channel)] = quint16(index);
    show_channel_graph(chart_state, channel, index != 0, chart_controls());
}

void fft::on_channel_1_tab_combobox_currentIndexChanged(int index)
{
    channel_combobox_changed(0, index);
}

void fft::on_channel_2_tab_combobox_currentIndexChanged(int index)
{
    channel_combobox_changed(1, index);
}

void fft::on_channel_3_tab_combobox_currentIndexChanged(int index)
{
    channel_combobox_changed(2, index);
}

void fft::on_channel_4_tab_combobox_currentIndexChanged(int index)
{
    channel_combobox_changed(3, index);
}
