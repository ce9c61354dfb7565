// Time from an instrument going away in the middle of its polls to the console's loss report, on
// which the model's windows close and the home page shows (Send_Delte_Function_Widget). The
// communication thread polls a QK5140 panel with production timing; the simulated instrument
// runs on a thread of its own and, after a few answers, closes or resets its TCP connection or
// hangs up its terminal. Counter: the time to the report in milliseconds.
#include "bench_support.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "link_seams.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

struct loss_case
{
    const char *name;
    bool tcp;
    bool reset;
};

const loss_case loss_cases[] = {
    {"QK5140 TCP, peer closes", true, false},
    {"QK5140 TCP, peer resets", true, true},
    {"QK5140 serial, terminal hung up", false, false},
};

void time_to_home_page(benchmark::State &state, const loss_case &shape)
{
    for (auto _ : state) {
        instrument_thread instrument("QK5140", shape.tcp);
        link_seams::set_tcp_port(instrument.port);
        link_seams::set_system_serial_ports_listed(false);
        link_seams::set_extra_serial_ports(shape.tcp ? QStringList() : QStringList{instrument.path});

        Device_Connect_Window dialog;
        device_connect_window_instance = &dialog;
        Communication_Process_Thread thread;
        QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Connect, &thread,
                         &Communication_Process_Thread::device_connect_handle_activate);
        QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Disconnect, &thread,
                         &Communication_Process_Thread::device_disconnect_handle_activate);
        int answers = 0;
        QObject::connect(&thread, &Communication_Process_Thread::Send_QK5140_Usb_Data_Buffer_Signal,
                         [&] { ++answers; });
        bool connected = false;
        QElapsedTimer clock;
        qint64 home_ms = -1;
        QObject::connect(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget, [&] { connected = true; });
        QObject::connect(&dialog, &Device_Connect_Window::Send_Delte_Function_Widget,
                         [&] { home_ms = clock.isValid() ? clock.elapsed() : -1; });
        thread.start();

        dialog.connect_device_by_link_type(shape.tcp ? QStringLiteral("127.0.0.1") : instrument.path,
                                           shape.tcp ? tcp_link : serial_link);
        if (!wait_until([&] { return connected; }, 20000)) {
            state.SkipWithError("the simulated instrument could not be connected");
            break;
        }
        thread.device_transfer_type_handle_activate(function_qk5140_panel);
        if (!wait_until([&] { return answers >= 5; }, 20000)) {
            state.SkipWithError("no answers to the polls");
            break;
        }
        clock.start();
        instrument.hang_up(shape.reset);
        if (!wait_until([&] { return home_ms >= 0; }, 30000)) {
            state.SkipWithError("the loss was never reported");
            break;
        }
        state.counters["to home page ms"] = double(home_ms);

        thread.stop();
        thread.wait();
        device_connect_window_instance = nullptr;
        link_seams::set_tcp_port(0);
        link_seams::set_extra_serial_ports({});
    }
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    for (const loss_case &shape : loss_cases) {
        benchmark::RegisterBenchmark(shape.name, [&shape](benchmark::State &state) { time_to_home_page(state, shape); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return run_benchmarks(argc, argv);
}
