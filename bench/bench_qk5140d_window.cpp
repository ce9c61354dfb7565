// The QK5140D window against the simulated QK5140D on a pseudo-terminal at the full serial rate
// (50 records a frame): the communication thread polls with production timing, the data store
// decodes on the GUI thread, the display thread hands every ring entry to the window, which runs
// with both charts on and its four start tiles, for KELVARA_BENCH_SECONDS seconds (10 by
// default). Two intervals: the default 0.100 s (one entry in 100 a point on each chart) and
// 0.001 s (every entry), each also with a recording running (a row per chart point, written in
// blocks of 100). Counters: the console's CPU (the process less the instrument's thread) in
// percent of one core, the entries the window took per second and, while recording, the rows
// written per second.

#include "bench_support.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "foundation_resources.h"
#include "link_seams.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_qk5140d.h"
#include "windows_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void window_with_charts(benchmark::State &state, const QString &interval, bool recording)
{
    for (auto _ : state) {
        lock_in_panel_run<lockin_amplifier_qk5140d> run(QStringLiteral("QK5140D"), false, nullptr);
        run.record_at_interval(interval);
        if (!run.enter(state, function_qk5140d_panel, &Communication_Process_Thread::Send_QK5140D_Usb_Data_Buffer_Signal,
                       &lock_in_data_packet_manager::usb_packet_analysis_qk5140d))
            break;
        if (recording)
            run.record_button()->click();
        if (!wait_for_chart_data(state, run.chart_graph(QStringLiteral("Chart_B"))))
            break;

        // Status rounds come every 100th entry: they count the entries.
        const auto measured = run.measure_entries(&lockin_amplifier_qk5140d::Send_PLL_A_State, 3);
        if (recording)
            run.record_button()->click();
        run.leave();

        state.counters["cpu %"] = measured.cpu.cpu_percent;
        state.counters["entries/s"] = measured.entries_per_second;
        if (recording)
            state.counters["rows/s"] = measured.rows_per_second;
    }
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    for (bool recording : {false, true}) {
        for (const char *interval : {"0.100", "0.001"}) {
            benchmark::RegisterBenchmark(QString("QK5140D window, serial, both charts at %1 s%2")
                                             .arg(interval, recording ? QStringLiteral(", recording") : QString())
                                             .toLatin1()
                                             .constData(),
                                         window_with_charts, QString::fromLatin1(interval), recording)
                ->Iterations(1)
                ->Unit(benchmark::kSecond)
                ->UseRealTime();
        }
    }
    return run_benchmarks(argc, argv);
}
