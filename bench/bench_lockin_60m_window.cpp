// The 60M window against the simulated QK6151 over TCP at its fastest rate: the communication
// thread polls with production timing, the data store decodes on the GUI thread, the display
// thread hands every ring entry to the window, which runs with the chart on and a record file
// being written, for KELVARA_BENCH_SECONDS seconds (10 by default). Two intervals: the default
// 0.100 s (one record in 100 a chart point and a row) and 0.001 s (every record). Counters: the
// console's CPU (the process less the instrument's thread) in percent of one core, records the
// window took per second and rows written per second.
//
// A second case times one chart point on full histories (22 classes of 1000 points) and one
// record row's text.

#include "bench_support.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "foundation_resources.h"
#include "link_seams.h"
#include "lock_in_chart_tools.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_60m_live_data.h"
#include "lockin_amplifier_60m.h"
#include "windows_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

void window_with_record(benchmark::State &state, const QString &interval)
{
    for (auto _ : state) {
        lock_in_panel_run<Lockin_Amplifier_60M> run(QStringLiteral("QK6151"), true, nullptr);
        run.record_at_interval(interval);
        if (!run.enter(state, function_qk6151_panel, &Communication_Process_Thread::Send_QK6151_Ethernet_Data_Buffer_Signal,
                       &lock_in_data_packet_manager::ethernet_packet_analysis_60m))
            break;
        run.record_button()->click();
        if (!wait_for_chart_data(state, run.chart_graph(QStringLiteral("Chart"))))
            break;

        // Status reports come every 100th record: they count the records.
        const auto measured = run.measure_entries(&Lockin_Amplifier_60M::Send_PLL_State, 2);
        run.record_button()->click();
        run.leave();

        state.counters["cpu %"] = measured.cpu.cpu_percent;
        state.counters["records/s"] = measured.entries_per_second;
        state.counters["rows/s"] = measured.rows_per_second;
    }
}

// One chart point with full histories, and one record row.
void chart_point_and_row(benchmark::State &state)
{
    QCustomPlot chart;
    chart.resize(1200, 300);
    QCPGraph *graph = set_up_lock_in_strip_chart(&chart);
    chart_history history(lockin_60m::chart_classes());
    lockin_60m_numeric_values values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 0.001 * double(i + 1);
    for (int i = 0; i < 2000; ++i)
        add_strip_chart_reading(history, values, 0, false, graph);
    double point = 0;
    double row = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        add_strip_chart_reading(history, values, 0, false, graph);
        point += clock.nsecsElapsed();
        clock.start();
        benchmark::DoNotOptimize(lockin_60m::record_row(values));
        row += clock.nsecsElapsed();
    }
    const double n = double(state.iterations());
    state.counters["point us"] = point / n / 1000;
    state.counters["row us"] = row / n / 1000;
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    for (const char *interval : {"0.100", "0.001"}) {
        benchmark::RegisterBenchmark(QString("60M window, TCP, chart and record at %1 s").arg(interval).toLatin1().constData(),
                                     window_with_record, QString::fromLatin1(interval))
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("one chart point on full histories, one record row", chart_point_and_row)
        ->Unit(benchmark::kMicrosecond);
    return run_benchmarks(argc, argv);
}
