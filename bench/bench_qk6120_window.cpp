// The QK6120 window against the simulated QK6121 over TCP: the communication thread polls with
// production timing, the data store decodes on the GUI thread, the display thread hands every ring
// entry to the window, which runs at a sample interval of 1 ms (every entry a chart sample) with
// both charts, the six default monitors and the status steps, for KELVARA_BENCH_SECONDS seconds
// (10 by default). Counter: the console's CPU (the process less the instrument's thread) in
// percent of one core, and the chart samples the window took per second.
//
// A further case times one chart sample's work on full sample stores (97 slots of 999 samples
// each), split into the strip point, the sample stores (trim and append) and the refresh.

#include "bench_support.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "foundation_resources.h"
#include "link_seams.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_qk6120_window.h"
#include "qk6120_live_data.h"
#include "windows_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

namespace {

constexpr int qk6121_type = 14;

void window_at_rate_1(benchmark::State &state)
{
    time_lock_in_window_at_1_ms(
        state, QStringLiteral("QK6121"), true, function_qk6120_panel,
        [] { return std::make_unique<lock_in_qk6120_window>(nullptr, 2, qk6121_type); },
        [](Communication_Process_Thread &thread, lock_in_data_packet_manager &store) {
            QObject::connect(&thread, &Communication_Process_Thread::Send_Qk6120_Usb_Data_Buffer_Signal, &store,
                             &lock_in_data_packet_manager::qk6120_data_packet_analysis);
        });
}

void chart_sample_parts(benchmark::State &state)
{
    qk6120::entry_values entry;
    for (std::size_t i = 0; i < entry.values.size(); ++i)
        entry.values[i] = 0.001 * double(i);
    time_chart_sample_parts(state, [&entry] { return chart_samples(entry); });
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    benchmark::RegisterBenchmark("QK6120 window at 1 ms (QK6121 over TCP, both charts)", window_at_rate_1)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("one chart sample on full stores", chart_sample_parts)->Unit(benchmark::kMicrosecond);
    return run_benchmarks(argc, argv);
}
