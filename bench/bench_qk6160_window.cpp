// The QK6160 window against the simulated QK6160: the communication thread polls with production
// timing, the data store decodes on the GUI thread, the display thread hands every ring entry to
// the window, which runs at a sample interval of 1 ms (every entry a chart sample) with both
// charts, the six default monitors and the status steps, for KELVARA_BENCH_SECONDS seconds (10 by
// default). Counter: the console's CPU (the process less the instrument's thread) in percent of
// one core, and the chart samples the window took per second.
//
// The status pass (every 100th entry, on the GUI thread) is timed with nothing differing and with
// every setting differing, on its taking (third) pass.
//
// A further case times one chart sample's work on full sample stores (97 slots of 999 samples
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
    time_lock_in_window_at_1_ms(
        state, QStringLiteral("QK6160"), false, function_qk6160_panel,
        [] { return std::make_unique<lock_in_qk6160_window>(nullptr); },
        [](Communication_Process_Thread &thread, lock_in_data_packet_manager &store) {
            QObject::connect(&thread, &Communication_Process_Thread::Send_Qk6160_Usb_Data_Buffer_Signal, &store,
                             &lock_in_data_packet_manager::qk6160_data_packet_analysis);
        });
}

void chart_sample_parts(benchmark::State &state)
{
    qk6160::entry_values entry;
    for (std::size_t i = 0; i < entry.values.size(); ++i)
        entry.values[i] = 0.001 * double(i);
    time_chart_sample_parts(state, [&entry] { return chart_samples(entry); });
}

// Every reported setting at one of two values: list settings at item `item`, numbers at `number`.
qk6160_status_record status_at(quint8 item, double number)
{
    qk6160_status_record s{};
    for (int i = 0; i < 2; ++i) {
        s.input_mode[i] = s.input_impedance[i] = s.input_coupling[i] = s.adc_select[i] = item;
        s.input_range[i] = quint8(item + 2);
        s.reference_slope[i] = s.reference_range[i] = item;
        s.sine_switch[i] = s.sine_unit[i] = s.sine_impedance[i] = item;
        s.sine_amplitude[i] = number;
        s.sine_offset[i] = float(number);
        s.input_overload[i] = item;
    }
    for (int d = 0; d < 4; ++d) {
        s.demodulator_input[d] = s.filter_slope[d] = s.sync[d] = s.reference_source[d] = s.reference_input[d] = item;
        s.time_constant[d] = s.phase[d] = s.reference_frequency[d] = number;
        s.harmonic[d] = quint16(item + 2);
    }
    for (int k = 0; k < 4; ++k) {
        s.output_source[k] = s.output_sensitivity[k] = s.output_mode[k] = item;
        s.output_offset[k] = s.output_expand[k] = s.aux_value[k] = number;
    }
    return s;
}

} // namespace

// The window's status pass, for the benchmark.
struct qk6160_status_bench
{
    static void pass(lock_in_qk6160_window &window, const qk6160_status_record &status)
    {
        window.apply_instrument_status(status);
    }
};

namespace {

void status_pass(benchmark::State &state)
{
    lock_in_qk6160_window::reset_report_counts();
    lock_in_qk6160_window window(nullptr);
    window.resize(1350, 730);
    window.show();
    const qk6160_status_record records[2] = {status_at(1, 0.3), status_at(0, 2.5)};
    time_status_pass<qk6160_status_record>(
        state, records, [&window](const qk6160_status_record &status) { qk6160_status_bench::pass(window, status); });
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
    benchmark::RegisterBenchmark("status pass, nothing differing", status_pass)->Arg(0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("status pass, every setting taken", status_pass)->Arg(1)->Unit(benchmark::kMicrosecond);
    return run_benchmarks(argc, argv);
}
