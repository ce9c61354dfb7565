// End-to-end display latency: from a frame leaving the simulated instrument for the socket or
// pseudo-terminal (on a thread of its own, so the time it is written is the time it arrives)
// to the window entry that shows it running on the GUI thread. The communication thread polls
// with production timing, the data store decodes on the GUI thread, the display thread hands
// the entries to a window stand-in through the queued window entries. KELVARA_BENCH_FRAMES
// frames (1000 by default) are measured per case, after a few for warming up.
//
// Counters: median, 99th percentile and largest latency in milliseconds.
#include "bench_support.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "display_window_sinks.h"
#include "link_seams.h"
#include "lock_in_data_packet_manager.h"
#include "sim_function_service.h"
#include "simulated_instrument.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int warm_up_frames = 5;

// One clock for both threads.
QElapsedTimer monotonic_clock;

qint64 now_ns()
{
    return monotonic_clock.nsecsElapsed();
}

struct latency_case
{
    const char *name;
    const char *model;
    bool tcp;
    control_interface_serialnum function;
    int frame_size;       // bytes of one frame or sample block as the instrument writes it
    int slots_per_frame;  // ring slots a lock-in frame fills; 0 for sample blocks
    int sample_count;     // samples of a block
};

int measured_frames()
{
    bool number = false;
    const int frames = qEnvironmentVariableIntValue("KELVARA_BENCH_FRAMES", &number);
    return number && frames > 0 ? frames : 1000;
}

// When each frame left the instrument: in order for the lock-in frames, by tag byte for the
// sample blocks. Written on the instrument's thread, read on the GUI thread.
class send_log
{
public:
    void sent(const QByteArray &bytes)
    {
        QMutexLocker lock(&mutex);
        in_order.push_back(now_ns());
        by_tag[quint8(bytes.back())] = in_order.back();
    }

    qint64 frame(int index) const
    {
        QMutexLocker lock(&mutex);
        return index < int(in_order.size()) ? in_order[size_t(index)] : -1;
    }

    qint64 tag(quint8 value) const
    {
        QMutexLocker lock(&mutex);
        return by_tag[value];
    }

private:
    mutable QMutex mutex;
    std::vector<qint64> in_order;
    qint64 by_tag[256] = {};
};

// Set up on the instrument's thread: the function service, sample blocks of the case's size,
// and the log of every frame the instrument writes.
std::unique_ptr<QObject> logged_functions(simulated_instrument &instrument, const latency_case &shape, send_log &log)
{
    auto functions = std::make_unique<sim_function_service>(instrument);
    functions->set_sample_count(shape.sample_count);
    QObject::connect(&instrument, &simulated_instrument::transmit, [&log, &shape](const QByteArray &bytes) {
        if (bytes.size() == shape.frame_size)
            log.sent(bytes);
    });
    return functions;
}

// The window stand-in: notes, on the GUI thread, how long each frame took to reach it.
class latency_window : public QObject, public lock_in_data_sink, public oscilloscope_data_sink
{
    Q_OBJECT
    Q_INTERFACES(lock_in_data_sink oscilloscope_data_sink)

public:
    latency_window(const latency_case &shape, const send_log &log)
        : shape(shape)
        , log(log)
    {
    }

    // A lock-in frame is shown once its last slot has come.
    void update_display_from_packet(const QVector<int> &ring_entries) override
    {
        Q_ASSERT(QThread::currentThread() == thread());
        slots_shown += ring_entries.size();
        while (slots_shown >= qint64(frames_shown + 1) * shape.slots_per_frame)
            note(log.frame(frames_shown++));
    }

    // Sample 0 of every block carries its tag, as a 14-bit or a 24-bit code.
    void display_waveform_data(const QVector<double> &samples) override
    {
        Q_ASSERT(QThread::currentThread() == thread());
        const double code_step = shape.frame_size == 2 * shape.sample_count + 17 ? 0.875 * std::ldexp(1.0, -13)
                                                                                 : 3.0 / 8388607.0;
        const double code = samples.value(0) * sim_function_service::scale_factor_1
                            * sim_function_service::scale_factor_2 / code_step;
        note(log.tag(quint8(std::lround(code))));
    }
    void update_measurement_monitors(const QVector<double> &) override {}
    void finish_single_acquisition() override {}
    void check_range_overload() override {}

    std::vector<double> latencies_ms;

private:
    void note(qint64 sent_ns)
    {
        if (sent_ns >= 0 && ++noted > warm_up_frames)
            latencies_ms.push_back(double(now_ns() - sent_ns) / 1e6);
    }

    const latency_case &shape;
    const send_log &log;
    qint64 slots_shown = 0;
    int frames_shown = 0;
    int noted = 0;
};

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(std::ceil(fraction * double(values.size()))) - 1);
    return values[index];
}

void display_latency(benchmark::State &state, const latency_case &shape)
{
    for (auto _ : state) {
        send_log log;
        instrument_thread instrument(shape.model, shape.tcp, [&](simulated_instrument &simulated) {
            return logged_functions(simulated, shape, log);
        });
        link_seams::set_tcp_port(instrument.port);
        link_seams::set_system_serial_ports_listed(false);

        Device_Connect_Window dialog;
        device_connect_window_instance = &dialog;
        lock_in_data_packet_manager store;
        latency_window window(shape, log);
        Communication_Process_Thread thread;
        Display_Process_Thread display(store);
        using t = Communication_Process_Thread;
        using s = lock_in_data_packet_manager;
        QObject::connect(&thread, &t::Send_QK6151_Usb_Data_Buffer_Signal, &store, &s::usb_packet_analysis_60m);
        QObject::connect(&thread, &t::Send_QK6151_Ethernet_Data_Buffer_Signal, &store, &s::ethernet_packet_analysis_60m);
        QObject::connect(&thread, &t::Send_QK5140D_Usb_Data_Buffer_Signal, &store, &s::usb_packet_analysis_qk5140d);
        QObject::connect(&thread, &t::Send_Oscilloscope_Data_Buffer_Signal, &store, &s::oscilloscope_data_packet_analysis);
        display.set_display_window(display_window_role::lock_in_panel, &window);
        display.set_display_window(display_window_role::oscilloscope, &window);
        thread.start();
        display.start();

        const auto found = [&](connect_instrument_type type) {
            display.set_connected_instrument(type, shape.tcp ? tcp_link : serial_link);
        };
        if (!connect_console(dialog, thread, instrument, shape.tcp, found)) {
            state.SkipWithError("the simulated instrument could not be connected");
            break;
        }
        // As the main window does on a function change.
        store.reset_ring_buffers();
        thread.device_transfer_type_handle_activate(shape.function);
        display.set_dsiplay_thread_mode(shape.function);
        const size_t frames = size_t(measured_frames());
        if (!wait_until([&] { return window.latencies_ms.size() >= frames; }, int(frames) * 1000 + 20000)) {
            state.SkipWithError("frames stopped coming");
            break;
        }

        disconnect_console(dialog, thread, display);

        const std::vector<double> measured(window.latencies_ms.begin(), window.latencies_ms.begin() + long(frames));
        state.counters["frames"] = double(measured.size());
        state.counters["median ms"] = percentile(measured, 0.5);
        state.counters["p99 ms"] = percentile(measured, 0.99);
        state.counters["max ms"] = *std::max_element(measured.begin(), measured.end());
        device_connect_window_instance = nullptr;
        link_seams::set_tcp_port(0);
    }
}

const latency_case latency_cases[] = {
    {"oscilloscope QK6151 TCP (4096 samples, step 100 ms)", "QK6151", true, function_oscilloscope, 8209, 0, 4096},
    {"oscilloscope PXIe serial (4096 samples, step 100 ms)", "PXIe", false, function_oscilloscope, 16401, 0, 4096},
    {"lock-in QK6151 TCP (16384-byte frames, step 60 ms)", "QK6151", true, function_qk6151_panel, 16384, 100, 0},
    {"lock-in QK5140D serial (12288-byte frames, step 30 ms)", "QK5140D", false, function_qk5140d_panel, 12288, 50, 0},
};

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    monotonic_clock.start();
    for (const latency_case &shape : latency_cases) {
        benchmark::RegisterBenchmark(shape.name, [&shape](benchmark::State &state) { display_latency(state, shape); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    }
    return run_benchmarks(argc, argv);
}

#include "bench_display_latency.moc"
