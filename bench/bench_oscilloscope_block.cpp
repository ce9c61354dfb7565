// The Oscilloscope window's GUI-thread work per sample block, as the display thread's queued entry
// runs it: the trace (trigger search, graph fill), the measurement monitors (none, then all
// nine), the single-shot check and the replot that the queued replot request then runs; and the
// automatic ranges of a drawn trace apart. L = 32768 on a
// 65536-sample block, a 1 V sine at 125 samples a period. Target: under 25 ms per block, so the
// 50 ms display pace leaves the GUI thread free. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include "bench_support.h"
#include "foundation_resources.h"
#include "lock_in_chart_tools.h"
#include "oscilloscope.h"
#include "tools_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

QVector<double> sine_block(int count, double period)
{
    QVector<double> block(count);
    for (int i = 0; i < count; ++i)
        block[i] = std::sin(2 * pi * (i + 0.5) / period);
    return block;
}

// A shown window at its form's size, showing 32768 samples.
struct bench_window
{
    Oscilloscope window{nullptr, 7};

    bench_window()
    {
        window.resize(1350, 730);
        window.show();
        window.findChild<QComboBox *>(QStringLiteral("Sample_Length_Value_ComboBox_60m"))->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
};

// One block as the display step hands it on: trace, monitors, the single run's end and a replot.
void run_block_entries(bench_window &bench, benchmark::State &state)
{
    const QVector<double> block = sine_block(65536, 125);
    auto *chart = bench.window.findChild<QCustomPlot *>(QStringLiteral("TopChart"));
    for (auto _ : state) {
        bench.window.display_waveform_data(block);
        bench.window.update_measurement_monitors(block);
        bench.window.finish_single_acquisition();
        chart->replot(QCustomPlot::rpImmediateRefresh);
    }
}

void block_entry(benchmark::State &state)
{
    bench_window bench;
    run_block_entries(bench, state);
}
BENCHMARK(block_entry)->Unit(benchmark::kMillisecond);

// The same with the nine measurement monitors open.
void block_entry_with_monitors(benchmark::State &state)
{
    bench_window bench;
    for (int mode = Mode_Frequency; mode <= Mode_Min; ++mode)
        QMetaObject::invokeMethod(&bench.window, "new_create_measurement_monitor",
                                  Q_ARG(measurement_mode_enum, measurement_mode_enum(mode)));
    run_block_entries(bench, state);
}
BENCHMARK(block_entry_with_monitors)->Unit(benchmark::kMillisecond);

// The automatic ranges of a drawn trace of 32768 points.
void automatic_ranges(benchmark::State &state)
{
    const QVector<double> block = sine_block(32768, 125);
    QCPGraphDataContainer trace;
    for (int i = 0; i < block.size(); ++i)
        trace.add(QCPGraphData((i - 16384) * 8e-9, block[i]));
    for (auto _ : state)
        benchmark::DoNotOptimize(fitted_graph_ranges(trace));
}
BENCHMARK(automatic_ranges)->Unit(benchmark::kMillisecond);

// The trace alone, without the replot.
void trace_only(benchmark::State &state)
{
    bench_window bench;
    const QVector<double> block = sine_block(65536, 125);
    for (auto _ : state)
        bench.window.display_waveform_data(block);
}
BENCHMARK(trace_only)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_tools_resources();
    return run_benchmarks(argc, argv);
}
