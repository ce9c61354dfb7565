// The QK6160 scope window's share of the GUI thread per converter block: the store's decoding of
// one 525312-byte packet, the window's entry for four shown channels at 65536 samples (scaling,
// keys, graph data, the overload check, the nine measurements; the replot is only queued) and
// the replot of the four graphs; then the longest stall of the GUI thread while a packet arrives
// every 100 ms and goes through all three. Target: decoding, entry and replot of one block
// together under 40 ms, so the GUI stays responsive at the 100 ms pace. Runs on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_support.h"
#include "foundation_resources.h"
#include "lock_in_data_packet_manager.h"
#include "scope.h"
#include "sim_function_service.h"
#include "tools_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Four sines of 125, 250, 500 and 1000 samples a period, as the simulated QK6160 serves them.
QByteArray four_sine_packet()
{
    sim_function_service::scope_waves waves;
    for (int array = 0; array < 4; ++array)
        waves[array] = sim_function_service::test_sine{0.5, 250000.0 / (1 << array)};
    return sim_function_service::scope_packet(waves, 31250000);
}

// The packet decoded into the store, and the block the display thread copies out of its slot.
scope_channel_buffers decoded_block(lock_in_data_packet_manager &store, const QByteArray &packet,
                                    scope_source_scale_row &scales)
{
    adc_area &adc = store.adc_blocks();
    const int slot = adc.adc_block_index.load();
    store.adc_data_packet_qk6160_analysis(packet);
    scope_channel_buffers block;
    for (int array = 0; array < 4; ++array)
        block.channels[array] = QVector<double>(adc.blocks[slot][array], adc.blocks[slot][array] + 65536);
    std::copy(std::begin(adc.scope_source_scales[slot]), std::end(adc.scope_source_scales[slot]), scales.begin());
    return block;
}

// A shown window at its form's size: four channels shown, 65536 samples, nine monitors.
struct bench_window
{
    scope window{nullptr};

    bench_window()
    {
        window.resize(1350, 730);
        window.show();
        for (const char *name : {"channel_2_checkbox", "channel_3_checkbox", "channel_4_checkbox"})
            window.findChild<QCheckBox *>(QLatin1String(name))->click();
        QMetaObject::invokeMethod(&window, "scope_configure_sync_flush_slot", Q_ARG(QList<quint32>, (QList<quint32>{5, 0})));
        for (int mode = Mode_Frequency; mode <= Mode_Min; ++mode)
            QMetaObject::invokeMethod(&window, "new_create_measure_monitor_slot",
                                      Q_ARG(measurement_mode_enum, measurement_mode_enum(mode)));
        QCoreApplication::processEvents();
    }

    QCustomPlot *chart() { return window.findChild<QCustomPlot *>(QStringLiteral("chart")); }
};

void packet_decode(benchmark::State &state)
{
    const QByteArray packet = four_sine_packet();
    lock_in_data_packet_manager store;
    for (auto _ : state)
        store.adc_data_packet_qk6160_analysis(packet);
}
BENCHMARK(packet_decode)->Unit(benchmark::kMillisecond);

// The entry without painting: the window is hidden, so the queued replot is not run.
void window_entry(benchmark::State &state)
{
    bench_window bench;
    bench.window.hide();
    lock_in_data_packet_manager store;
    scope_source_scale_row scales{};
    const scope_channel_buffers block = decoded_block(store, four_sine_packet(), scales);
    for (auto _ : state)
        bench.window.display_waveform_data(block, scales);
}
BENCHMARK(window_entry)->Unit(benchmark::kMillisecond);

void replot_four_graphs(benchmark::State &state)
{
    bench_window bench;
    lock_in_data_packet_manager store;
    scope_source_scale_row scales{};
    bench.window.display_waveform_data(decoded_block(store, four_sine_packet(), scales), scales);
    for (auto _ : state)
        bench.chart()->replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(replot_four_graphs)->Unit(benchmark::kMillisecond);

// Decoding, entry and the replot it asks for, per block as the road runs them on the GUI thread.
void block_on_the_gui_thread(benchmark::State &state)
{
    bench_window bench;
    lock_in_data_packet_manager store;
    const QByteArray packet = four_sine_packet();
    for (auto _ : state) {
        scope_source_scale_row scales{};
        const scope_channel_buffers block = decoded_block(store, packet, scales);
        bench.window.display_waveform_data(block, scales);
        bench.chart()->replot(QCustomPlot::rpImmediateRefresh);
    }
}
BENCHMARK(block_on_the_gui_thread)->Unit(benchmark::kMillisecond);

// A packet every 100 ms for 5 s; a 1 ms heartbeat on the GUI thread notes its longest gap.
void longest_stall_at_the_display_pace(benchmark::State &state)
{
    bench_window bench;
    lock_in_data_packet_manager store;
    const QByteArray packet = four_sine_packet();
    double longest_ms = 0;
    for (auto _ : state) {
        QTimer packets;
        QObject::connect(&packets, &QTimer::timeout, [&] {
            scope_source_scale_row scales{};
            bench.window.display_waveform_data(decoded_block(store, packet, scales), scales);
            bench.chart()->replot(QCustomPlot::rpImmediateRefresh);
        });
        QTimer heartbeat;
        QElapsedTimer since_beat;
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longest_ms = std::max(longest_ms, since_beat.nsecsElapsed() / 1e6);
            since_beat.restart();
        });
        packets.start(100);
        heartbeat.start(1);
        since_beat.start();
        wait_until([] { return false; }, 5000);
    }
    state.counters["longest_stall_ms"] = longest_ms;
}
BENCHMARK(longest_stall_at_the_display_pace)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_tools_resources();
    return run_benchmarks(argc, argv);
}
