// Replot time of a styled chart (four graphs, each with its own value axis, tick labels with
// units) at 1000 points per graph, the lock-in strip charts, and at 65536, the oscilloscope's
// record. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. Target: the
// 1000-point replot well under 5 ms, so a 20 Hz display costs under 10 % of a core.

#include "bench_support.h"
#include "foundation_resources.h"
#include "kelvara_chart.h"
#include "kelvara_chart_tick_labels.h"
#include "lock_in_chart_tools.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>

namespace {

constexpr int graph_count = 4;

// A shown 1200 x 500 chart styled as the lock-in windows do, graph 0 selected.
struct bench_chart
{
    lock_in_chart_tools tools;
    kelvara_chart chart;

    explicit bench_chart(int points)
    {
        chart.resize(1200, 500);
        chart.show();
        const chart_context context =
            tools.initialize_chart_style({QColor(230, 235, 245), Qt::white}, &chart);
        QVector<QCPGraph *> graphs;
        for (int g = 0; g < graph_count; ++g) {
            QCPGraph *graph = tools.add_styled_chart_graph(
                1, {QColor::fromHsv(60 * g, 200, 220), QColor(79, 104, 211)},
                {QStringLiteral("s"), QStringLiteral("V")}, &chart);
            QVector<double> keys(points), values(points);
            for (int i = 0; i < points; ++i) {
                keys[i] = -100 + 200.0 * i / points;
                values[i] = 0.8 * std::sin(0.05 * i + g) + 0.05 * std::sin(1.7 * i);
            }
            graph->setData(keys, values, true);
            graphs << graph;
        }
        tools.select_chart_graph(graphs.first(), graphs, &chart);
        chart.replot();   // fills the label cache, as a running display has
    }
};

void replot(benchmark::State &state)
{
    bench_chart c(int(state.range(0)));
    for (auto _ : state)
        c.chart.replot(QCustomPlot::rpImmediateRefresh);
    state.SetLabel(std::to_string(graph_count) + " graphs x " + std::to_string(state.range(0)));
}
BENCHMARK(replot)->Arg(1000)->Arg(65536)->Unit(benchmark::kMillisecond);

// The tick label rewrite alone, which every replot runs for every tick of every axis.
void tick_label_rewrite(benchmark::State &state)
{
    const QStringList labels{"-1", "-0.5", "0", "0.5", "1", "1500", "2.5e+06", "1e-07"};
    for (auto _ : state) {
        for (const QString &label : labels)
            benchmark::DoNotOptimize(format_tick_label_with_unit(label, QStringLiteral("V")));
    }
    state.SetItemsProcessed(state.iterations() * labels.size());
}
BENCHMARK(tick_label_rewrite);

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    return run_benchmarks(argc, argv);
}
