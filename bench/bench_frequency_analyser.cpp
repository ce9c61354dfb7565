// The frequency analyser's share of the GUI thread: one data entry at 32768 points (window,
// transform, dB levels and the graph's new points; the replot it asks for is queued, not run),
// and the replot of the chart filled with those 16384 points on the offscreen platform. Target:
// the entry under 5 ms.

#include "bench_support.h"
#include "foundation_resources.h"
#include "frequency_analyser.h"
#include "instrument_types.h"
#include "tools_resources.h"

#include <QApplication>
#include <QComboBox>

#include <cmath>
#include <memory>

namespace {

constexpr int points = 32768;

QVector<double> test_block()
{
    QVector<double> samples(points);
    for (int i = 0; i < points; ++i)
        samples[i] = 0.4 * std::sin(2.0 * M_PI * 2048.3 * i / points) + 0.01 * std::cos(0.71 * i);
    return samples;
}

// A 60M window at 32768 points, shown at its form's size.
std::unique_ptr<FrequencyAnalyser> window_at_full_length()
{
    auto window = std::make_unique<FrequencyAnalyser>(nullptr, instrument_qk6151);
    window->findChild<QComboBox *>("Sample_Length_Value_Combox_60m")->setCurrentIndex(0);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void spectrum_entry(benchmark::State &state)
{
    const auto window = window_at_full_length();
    const QVector<double> block = test_block();
    window->display_spectrum_data(block);   // the plan and the tables are made once
    for (auto _ : state)
        window->display_spectrum_data(block);
}

void filled_chart_replot(benchmark::State &state)
{
    const auto window = window_at_full_length();
    window->display_spectrum_data(test_block());
    auto *chart = window->findChild<QCustomPlot *>("Chart");
    chart->replot(QCustomPlot::rpImmediateRefresh);
    for (auto _ : state)
        chart->replot(QCustomPlot::rpImmediateRefresh);
}

} // namespace

BENCHMARK(spectrum_entry)->Unit(benchmark::kMicrosecond);
BENCHMARK(filled_chart_replot)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_tools_resources();
    return run_benchmarks(argc, argv);
}
