// The QK6160 window against the simulated QK6160: the communication thread polls with production
// timing, the data store decodes on the GUI thread, the display thread hands every ring entry to
// the window, which runs at a sample interval of 1 ms (every entry a chart sample) with both
// charts, the six default monitors and the status steps, for KELVARA_BENCH_SECONDS seconds (10 by
// default). Counter: the console's CPU (the process less the instrument's thread) in percent of
// one core, and the chart samples the window took per second.
//
// A second case times one chart sample's work on full sample stores (97 slots of 999 samples
// each), split into the strip point, the sample stores (trim and append) and the refresh.

#include "bench_support.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "link_seams.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_qk6160_window.h"
#include "qk6160_live_data.h"
#include "windows_resources.h"
#include "foundation_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

namespace {

void window_at_rate_1(benchmark::State &state)
{
    for (auto _ : state) {
        instrument_thread instrument(QStringLiteral("QK6160"), false);
        link_seams::set_system_serial_ports_listed(false);

        Device_Connect_Window dialog;
        device_connect_window_instance = &dialog;
        lock_in_data_packet_manager store;
        lock_in_data_packet_manager_instance = &store;
        lock_in_qk6160_window window(nullptr);
        window.resize(1350, 730);
        window.show();
        auto *interval = window.findChild<QLineEdit *>(QStringLiteral("sample_rate_value_tab"));
        interval->setText(QStringLiteral("0.001"));
        QMetaObject::invokeMethod(interval, "editingFinished");

        Communication_Process_Thread thread;
        Display_Process_Thread display(store);
        QObject::connect(&thread, &Communication_Process_Thread::Send_Qk6160_Usb_Data_Buffer_Signal, &store,
                         &lock_in_data_packet_manager::qk6160_data_packet_analysis);
        display.set_display_window(display_window_role::lock_in_panel, &window);
        thread.start();
        display.start();

        const auto found = [&](connect_instrument_type type) { display.set_connected_instrument(type, serial_link); };
        if (!connect_console(dialog, thread, instrument, false, found)) {
            state.SkipWithError("the simulated instrument could not be connected");
            break;
        }
        store.reset_ring_buffers();
        thread.device_transfer_type_handle_activate(function_qk6160_panel);
        display.set_dsiplay_thread_mode(function_qk6160_panel);
        auto *chart = window.findChild<QCustomPlot *>(QStringLiteral("chart_a"));
        if (!wait_until([&] { return chart->graph(0)->dataCount() > 0; }, 20000)) {
            state.SkipWithError("no data arrived");
            break;
        }

        const auto samples = [&] { return chart->xAxis->range().upper; };
        const double samples_before = samples();
        const console_cpu_run run = measure_console_cpu(instrument, measured_seconds(10));
        const double taken = samples() - samples_before;

        disconnect_console(dialog, thread, display);

        state.counters["cpu %"] = run.cpu_percent;
        state.counters["samples/s"] = taken / run.elapsed_seconds;
        lock_in_data_packet_manager_instance = nullptr;
        device_connect_window_instance = nullptr;
    }
}

// One chart sample's parts on full stores.
void chart_sample_parts(benchmark::State &state)
{
    QCustomPlot chart;
    trace_chart trace;
    trace.set_up(&chart, {Qt::white, Qt::white}, Qt::red, QStringLiteral("V"), 0, nullptr, nullptr, nullptr);
    qk6160::entry_values entry;
    for (std::size_t i = 0; i < entry.values.size(); ++i)
        entry.values[i] = 0.001 * double(i);
    for (int i = 0; i < 2000; ++i)
        trace.add_samples(trace.add_point(entry.values[0]), qk6160::chart_samples(entry));
    double point = 0;
    double stores = 0;
    double refresh = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        const double key = trace.add_point(entry.values[0]);
        point += clock.nsecsElapsed();
        clock.start();
        trace.add_samples(key, qk6160::chart_samples(entry));
        stores += clock.nsecsElapsed();
        clock.start();
        trace.refresh();
        refresh += clock.nsecsElapsed();
    }
    const double n = double(state.iterations());
    state.counters["point us"] = point / n / 1000;
    state.counters["stores us"] = stores / n / 1000;
    state.counters["refresh us"] = refresh / n / 1000;
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    benchmark::RegisterBenchmark("QK6160 window at 1 ms (serial, both charts)", window_at_rate_1)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("one chart sample on full stores", chart_sample_parts)->Unit(benchmark::kMicrosecond);
    return run_benchmarks(argc, argv);
}
