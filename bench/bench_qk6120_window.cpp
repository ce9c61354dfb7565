// The QK6120 window against the simulated QK6121 over TCP: the communication thread polls with
// production timing, the data store decodes on the GUI thread, the display thread hands every ring
// entry to the window, which runs at a sample interval of 1 ms (every entry a chart sample) with
// both charts, the six default monitors and the status steps, for KELVARA_BENCH_SECONDS seconds
// (10 by default). Counter: the console's CPU (the process less the instrument's thread) in
// percent of one core, and the chart samples the window took per second.
//
// The status pass (every 101st entry, on the GUI thread) of a two-group window is timed with
// nothing differing and with every setting differing, on its taking (third) pass.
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

namespace {

constexpr int qk6121_type = 14;

// Every reported setting at one of two values: list settings at item `item`, numbers at `number`.
qk6120_status_record status_at(quint8 item, double number)
{
    qk6120_status_record s{};
    for (int g = 0; g < 2; ++g) {
        s.input_source[g] = s.grounding[g] = s.coupling[g] = s.input_range[g] = s.filter_slope[g] = item;
        s.sync[g] = s.reference_source[g] = s.reference_slope[g] = s.sine_switch[g] = s.ttl_switch[g] = item;
        s.pll_locked[g] = s.input_overload[g] = s.gain_overload[g] = item;
        s.time_constant[g] = s.reference_frequency[g] = s.sine_amplitude[g] = s.sine_offset[g] = number;
    }
    for (int d = 0; d < 8; ++d) {
        s.phase[d] = s.demodulator_frequency[d] = number;
        s.demodulator_mode[d] = item;
        s.harmonic[d] = quint16(item + 2);
        s.equation[d] = {number, number, item, item, number, 0};
    }
    for (int k = 0; k < 4; ++k) {
        s.output_source[k] = s.output_sensitivity[k] = item;
        s.dc_level[k] = s.output_offset[k] = s.output_expand[k] = number;
    }
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    register_multi_demodulator_window_cases<lock_in_qk6120_window, qk6120::entry_values>(
        "QK6120 window at 1 ms (QK6121 over TCP, both charts)", QStringLiteral("QK6121"), true, function_qk6120_panel,
        &Communication_Process_Thread::Send_Qk6120_Usb_Data_Buffer_Signal,
        &lock_in_data_packet_manager::qk6120_data_packet_analysis,
        std::array<qk6120_status_record, 2>{status_at(1, 0.3), status_at(0, 2.5)}, nullptr, 2, qk6121_type);
    return run_benchmarks(argc, argv);
}
