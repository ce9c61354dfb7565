// Sustained lock-in polling: the communication thread with production timing polls a
// simulated instrument that answers at once (its fastest rate), the data store decodes on
// this (the GUI) thread. One case per answer shape and link; each runs for
// KELVARA_BENCH_SECONDS seconds (10 by default) after the first answer.
//
// Counters: frames/s handed on by the poll step and decoded by the store, frames the
// instrument sent but the console never handed on (lost), and the CPU of the console's
// threads (the process less the simulated instrument's thread) in percent of one core.
#include "bench_support.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "link_seams.h"
#include "lock_in_data_packet_manager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>


namespace {

struct polling_case
{
    const char *name;
    const char *model;
    bool tcp;
    control_interface_serialnum function;
    int frame_size;        // bytes per frame; 0 for text replies and hub streams (one each)
    int slots_per_frame;   // ring slots a decoded frame fills
};

// Frames handed on by the thread and slots the store filled, counted as the store decodes.
class frame_counter : public QObject
{
public:
    frame_counter(const polling_case &shape, Communication_Process_Thread &thread, lock_in_data_packet_manager &store)
        : shape(shape), store(store)
    {
        using t = Communication_Process_Thread;
        using s = lock_in_data_packet_manager;
        // The store's decoder first, then the count: both queued, delivered in this order.
        const auto frames = [&](void (t::*signal)(QByteArray), void (s::*decoder)(const QByteArray &)) {
            connect(&thread, signal, &store, decoder);
            connect(&thread, signal, this, [this](const QByteArray &block) { count(block.size()); });
        };
        const auto text = [&](void (t::*signal)(QString), void (s::*decoder)(const QString &)) {
            connect(&thread, signal, &store, decoder);
            connect(&thread, signal, this, [this](const QString &) { count(0); });
        };
        frames(&t::Send_QK6151_Usb_Data_Buffer_Signal, &s::usb_packet_analysis_60m);
        frames(&t::Send_QK6151_Ethernet_Data_Buffer_Signal, &s::ethernet_packet_analysis_60m);
        frames(&t::Send_Pxie_Ethernet_Data_Buffer_Signal, &s::ethernet_packet_analysis_pxie);
        frames(&t::Send_Pxie_Chunk_Data_Buffer_Signal, &s::chunk_packet_analysis_pxie);
        frames(&t::Send_QK5140D_Usb_Data_Buffer_Signal, &s::usb_packet_analysis_qk5140d);
        frames(&t::Send_Qk6160_Usb_Data_Buffer_Signal, &s::qk6160_data_packet_analysis);
        frames(&t::Send_Qk6120_Usb_Data_Buffer_Signal, &s::qk6120_data_packet_analysis);
        text(&t::Send_Pxie_Usb_Data_Buffer_Signal, &s::usart_buffer_analysis_pxie);
        text(&t::Send_QK5140_Usb_Data_Buffer_Signal, &s::usart_buffer_analysis_qk5140);
        text(&t::Send_QK7210_Usb_Data_Buffer_Signal, &s::usart_buffer_analysis_qk7210);
        text(&t::Send_QK5230_Usb_Data_Buffer_Signal, &s::usart_buffer_analysis_qk5230);
        connect(&thread, &t::Send_Bias_Initial_Signal, &store, &s::bias_analysis_60m);
    }

    qint64 received = 0;
    qint64 decoded_slots = 0;

private:
    void count(int bytes)
    {
        received += shape.frame_size > 0 ? bytes / shape.frame_size : 1;
        const int index = store.ring_write_index();
        decoded_slots += (index - last_index + 1000) % 1000;
        last_index = index;
    }

    const polling_case &shape;
    lock_in_data_packet_manager &store;
    int last_index = 0;
};

void sustained_polling(benchmark::State &state, const polling_case &shape)
{
    for (auto _ : state) {
        instrument_thread instrument(shape.model, shape.tcp);
        link_seams::set_tcp_port(instrument.port);
        link_seams::set_system_serial_ports_listed(false);

        Device_Connect_Window dialog;
        device_connect_window_instance = &dialog;
        lock_in_data_packet_manager store;
        Communication_Process_Thread thread;
        frame_counter counter(shape, thread, store);
        thread.start();

        if (!connect_console(dialog, thread, instrument, shape.tcp)) {
            state.SkipWithError("the simulated instrument could not be connected");
            break;
        }
        thread.device_transfer_type_handle_activate(shape.function);
        if (!wait_until([&] { return counter.received > 0; }, 20000)) {
            state.SkipWithError("no data arrived");
            break;
        }

        const qint64 received_before = counter.received;
        const qint64 decoded_before = counter.decoded_slots;
        const console_cpu_run run = measure_console_cpu(instrument, measured_seconds(10));
        const double elapsed = run.elapsed_seconds;
        const qint64 received = counter.received - received_before;
        const qint64 decoded = counter.decoded_slots - decoded_before;

        // The pass under way ends with its answer before the disconnect pass comes.
        thread.device_disconnect_handle_activate();
        wait_until([&] { return thread.current_work_mode() == 0 && !dialog.link_open(); }, 10000);
        wait_until([] { return false; }, 300);
        thread.stop();
        thread.wait();

        state.counters["frames/s"] = double(received) / elapsed;
        state.counters["decoded/s"] = double(decoded) / shape.slots_per_frame / elapsed;
        state.counters["lost"] = double(instrument.answers_served() - counter.received);
        state.counters["cpu %"] = run.cpu_percent;
        device_connect_window_instance = nullptr;
        link_seams::set_tcp_port(0);
    }
}

const polling_case polling_cases[] = {
    {"A QK6151 serial", "QK6151", false, function_qk6151_panel, 8192, 50},
    {"A QK5140D serial", "QK5140D", false, function_qk5140d_panel, 12288, 50},
    {"A QK6120 serial", "QK6120", false, function_qk6120_panel, 32768, 100},
    {"A QK6120 TCP", "QK6121", true, function_qk6120_panel, 32768, 100},
    {"B QK6151 TCP", "QK6151", true, function_qk6151_panel, 16384, 100},
    {"B PXIe TCP", "PXIe", true, function_pxie_panel, 32768, 100},
    {"C QK5140 text", "QK5140", false, function_qk5140_panel, 0, 1},
    {"C PXIe serial text", "PXIe", false, function_pxie_panel, 0, 1},
    {"D QK6160 serial", "QK6160", false, function_qk6160_panel, 20000, 100},
    {"E hub chunks", "QK5360", false, function_pxie_panel, 0, 1},
};

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    for (const polling_case &shape : polling_cases) {
        benchmark::RegisterBenchmark(shape.name, [&shape](benchmark::State &state) { sustained_polling(state, shape); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    }
    return run_benchmarks(argc, argv);
}
