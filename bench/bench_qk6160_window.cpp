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

namespace {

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

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    register_multi_demodulator_window_cases<lock_in_qk6160_window, qk6160::entry_values>(
        "QK6160 window at 1 ms (serial, both charts)", QStringLiteral("QK6160"), false, function_qk6160_panel,
        &Communication_Process_Thread::Send_Qk6160_Usb_Data_Buffer_Signal,
        &lock_in_data_packet_manager::qk6160_data_packet_analysis,
        std::array<qk6160_status_record, 2>{status_at(1, 0.3), status_at(0, 2.5)}, nullptr);
    return run_benchmarks(argc, argv);
}
