// What the benchmark programs share: their main's start and end, a wait on the event loop, and
// a simulated instrument on a thread of its own.
#pragma once

#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "link_seams.h"
#include "lock_in_data_packet_manager.h"
#include "sim_data_service.h"
#include "sim_pty_server.h"
#include "sim_tcp_server.h"
#include "simulated_instrument.h"
#include "trace_chart.h"

#include <benchmark/benchmark.h>

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QHostAddress>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <memory>

// The offscreen platform unless QT_QPA_PLATFORM names another; call before the application.
inline void use_offscreen_platform_by_default()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the registered benchmarks as the command line asks; 1 for an argument it does not know.
inline int run_benchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Runs the event loop of this thread until done() or the time is up.
inline bool wait_until(const std::function<bool()> &done, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The rows of a record file: its lines after the `header_lines` of its header (each row starts
// with a line end, the last has none); 0 when it cannot be read.
inline int record_file_rows(const QString &file_name, int header_lines)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return qMax(0, int(file.readAll().count('\n')) - (header_lines - 1));
}

// The CPU time of the whole process so far, in seconds.
inline double process_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// KELVARA_BENCH_SECONDS when it is a positive number, `otherwise` when not.
inline int measured_seconds(int otherwise)
{
    bool number = false;
    const int seconds = qEnvironmentVariableIntValue("KELVARA_BENCH_SECONDS", &number);
    return number && seconds > 0 ? seconds : otherwise;
}

// The simulated instrument with its data service on a thread of its own, served through TCP on
// a free local port or through a pseudo-terminal.
class instrument_thread
{
public:
    // Run on the instrument's thread before the link opens; what it returns lives on that
    // thread as long as the instrument.
    using add_service = std::function<std::unique_ptr<QObject>(simulated_instrument &)>;

    instrument_thread(const QString &model, bool tcp, const add_service &add = {})
    {
        context.moveToThread(&thread);
        thread.start();
        on_thread([&] {
            instrument = std::make_unique<simulated_instrument>(*find_sim_model(model),
                                                                tcp ? sim_link::tcp : sim_link::serial);
            data = std::make_unique<sim_data_service>(*instrument);
            if (add)
                extra = add(*instrument);
            if (tcp) {
                tcp_server = std::make_unique<sim_tcp_server>(*instrument);
                tcp_server->listen(QHostAddress::LocalHost, 0);
                port = tcp_server->port();
            } else {
                pty_server = std::make_unique<sim_pty_server>(*instrument);
                pty_server->open();
                path = pty_server->slave_path();
            }
        });
    }

    ~instrument_thread()
    {
        on_thread([&] {
            tcp_server.reset();
            pty_server.reset();
            extra.reset();
            data.reset();
            instrument.reset();
        });
        thread.quit();
        thread.wait();
    }

    // CPU time the instrument's thread has used.
    double cpu_seconds()
    {
        double seconds = 0;
        on_thread([&] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            seconds = double(time.tv_sec) + double(time.tv_nsec) / 1e9;
        });
        return seconds;
    }

    // The system's id of the instrument's thread (as /proc/self/task names it).
    int thread_id()
    {
        int id = 0;
        on_thread([&] { id = int(syscall(SYS_gettid)); });
        return id;
    }

    int answers_served() const { return data->answers_served(); }

    // The instrument goes away: over TCP it closes (or, with reset, resets) the connection;
    // through the pseudo-terminal the terminal is hung up as an unplugged device's port.
    void hang_up(bool reset)
    {
        on_thread([&] {
            if (tcp_server)
                tcp_server->hang_up(reset ? sim_tcp_server::hang_up_kind::reset : sim_tcp_server::hang_up_kind::close);
            else
                pty_server->hang_up();
        });
    }

    QString path;
    quint16 port = 0;

private:
    void on_thread(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&context, work, Qt::BlockingQueuedConnection);
    }

    QThread thread;
    QObject context;
    std::unique_ptr<simulated_instrument> instrument;
    std::unique_ptr<sim_data_service> data;
    std::unique_ptr<QObject> extra;
    std::unique_ptr<sim_tcp_server> tcp_server;
    std::unique_ptr<sim_pty_server> pty_server;
};

// Wires the dialog's connect and disconnect to `thread` (started), opens the link to `instrument`
// as the operator would and waits until the dialog has found the instrument and the thread is
// idle; `found` runs with the type the dialog reports. False when that does not come in time.
inline bool connect_console(Device_Connect_Window &dialog, Communication_Process_Thread &thread,
                            const instrument_thread &instrument, bool tcp,
                            const std::function<void(connect_instrument_type)> &found = {})
{
    QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Connect, &thread,
                     &Communication_Process_Thread::device_connect_handle_activate);
    QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Disconnect, &thread,
                     &Communication_Process_Thread::device_disconnect_handle_activate);
    bool connected = false;
    QObject context;   // ends the report's connection on return
    QObject::connect(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget, &context,
                     [&](connect_instrument_type type) {
                         connected = true;
                         if (found)
                             found(type);
                     });
    dialog.connect_device_by_link_type(tcp ? QStringLiteral("127.0.0.1") : instrument.path,
                                       tcp ? tcp_link : serial_link);
    return wait_until([&] { return connected; }, 10000)
        && wait_until([&] { return thread.current_work_mode() == 0; }, 5000);
}

// What the main window does when the lock-in function of `window` is entered: both threads
// started with the window as the lock-in panel, the link opened to `instrument`, the function
// entered on both threads from an empty ring. False, with the benchmark skipped, when the link
// does not come up.
inline bool enter_lock_in_panel(benchmark::State &state, Device_Connect_Window &dialog,
                                Communication_Process_Thread &thread, Display_Process_Thread &display,
                                lock_in_data_packet_manager &store, QObject *window,
                                const instrument_thread &instrument, bool tcp, control_interface_serialnum function)
{
    display.set_display_window(display_window_role::lock_in_panel, window);
    thread.start();
    display.start();
    const auto found = [&](connect_instrument_type type) {
        display.set_connected_instrument(type, tcp ? tcp_link : serial_link);
    };
    if (!connect_console(dialog, thread, instrument, tcp, found)) {
        state.SkipWithError("the simulated instrument could not be connected");
        return false;
    }
    store.reset_ring_buffers();
    thread.device_transfer_type_handle_activate(function);
    display.set_dsiplay_thread_mode(function);
    return true;
}

// Waits until `graph` holds a point; false, with the benchmark skipped, when no data comes.
inline bool wait_for_chart_data(benchmark::State &state, const QCPGraph *graph)
{
    if (wait_until([graph] { return graph->dataCount() > 0; }, 20000))
        return true;
    state.SkipWithError("no data arrived");
    return false;
}

// Disconnects as the operator would, waits until the link is closed, then stops the display
// thread and the communication thread.
inline void disconnect_console(Device_Connect_Window &dialog, Communication_Process_Thread &thread,
                               Display_Process_Thread &display)
{
    thread.device_disconnect_handle_activate();
    wait_until([&] { return thread.current_work_mode() == 0 && !dialog.link_open(); }, 10000);
    display.stop();
    display.wait();
    thread.stop();
    thread.wait();
}

// Serves the event loop for `seconds`: the time that took and the console's CPU in it (the
// process less the instrument's thread), in percent of one core.
struct console_cpu_run
{
    double elapsed_seconds = 0;
    double cpu_percent = 0;
};
inline console_cpu_run measure_console_cpu(instrument_thread &instrument, int seconds)
{
    const double process_before = process_cpu_seconds();
    const double instrument_before = instrument.cpu_seconds();
    QElapsedTimer clock;
    clock.start();
    wait_until([] { return false; }, seconds * 1000);
    console_cpu_run run;
    run.elapsed_seconds = clock.nsecsElapsed() / 1e9;
    const double console = (process_cpu_seconds() - process_before) - (instrument.cpu_seconds() - instrument_before);
    run.cpu_percent = 100.0 * console / run.elapsed_seconds;
    return run;
}

// A lock-in panel of type Window as the console runs it against the simulated `model` with
// production timing: the connection dialog and the data store installed as the console's, the
// window shown at its form's size, the communication and display threads, the instrument on a
// thread of its own (TCP on a free local port or a pseudo-terminal). GUI thread.
template <typename Window>
struct lock_in_panel_run
{
    template <typename... WindowArgs>
    lock_in_panel_run(const QString &model, bool tcp, WindowArgs... window_args) : instrument(model, tcp), tcp(tcp)
    {
        if (tcp)
            link_seams::set_tcp_port(instrument.port);
        link_seams::set_system_serial_ports_listed(false);
        dialog = std::make_unique<Device_Connect_Window>();
        device_connect_window_instance = dialog.get();
        store = std::make_unique<lock_in_data_packet_manager>();
        lock_in_data_packet_manager_instance = store.get();
        window = std::make_unique<Window>(window_args...);
        window->resize(1350, 730);
        window->show();
        thread = std::make_unique<Communication_Process_Thread>();
        display = std::make_unique<Display_Process_Thread>(*store);
    }

    ~lock_in_panel_run()
    {
        lock_in_data_packet_manager_instance = nullptr;
        device_connect_window_instance = nullptr;
    }

    // Types `text` into the window's sample interval field `field` as a finished entry.
    void set_sample_interval(const QString &field, const QString &text)
    {
        auto *interval = window->template findChild<QLineEdit *>(field);
        interval->setText(text);
        QMetaObject::invokeMethod(interval, "editingFinished");
    }

    // A panel that records: its interval field "Sample_Rate_Value" at `interval`, its records
    // going into record_file().
    void record_at_interval(const QString &interval)
    {
        set_sample_interval(QStringLiteral("Sample_Rate_Value"), interval);
        const QString file = record_file();
        window->set_record_file_chooser([file](QWidget *, const QString &) { return file; });
    }
    QString record_file() const { return record_directory.filePath(QStringLiteral("bench.csv")); }
    QAbstractButton *record_button() const
    {
        return window->template findChild<QAbstractButton *>(QStringLiteral("SaveFile_Button"));
    }
    // The first graph of the window's chart `name`.
    QCPGraph *chart_graph(const QString &name) const
    {
        return window->template findChild<QCustomPlot *>(name)->graph(0);
    }

    // The store decodes the thread's `frames` with `decode`; the link opens and `function` is
    // entered (enter_lock_in_panel). False, with the benchmark skipped, when the link fails.
    template <typename Frames, typename Decode>
    bool enter(benchmark::State &state, control_interface_serialnum function, Frames frames, Decode decode)
    {
        QObject::connect(thread.get(), frames, store.get(), decode);
        return enter_lock_in_panel(state, *dialog, *thread, *display, *store, window.get(), instrument, tcp, function);
    }

    // Serves the event loop for the measured time (measure_console_cpu). `round` is the window's
    // signal that comes once every 100 entries: it counts them; the rows added to record_file()
    // (after its `header_lines`) are counted too.
    struct entries_run
    {
        console_cpu_run cpu;
        double entries_per_second = 0;
        double rows_per_second = 0;
    };
    template <typename Round>
    entries_run measure_entries(Round round, int header_lines)
    {
        int rounds = 0;
        QObject counter;
        QObject::connect(window.get(), round, &counter, [&rounds](bool) { ++rounds; });
        const int rows_before = record_file_rows(record_file(), header_lines);
        entries_run run;
        run.cpu = measure_console_cpu(instrument, measured_seconds(10));
        run.rows_per_second = (record_file_rows(record_file(), header_lines) - rows_before) / run.cpu.elapsed_seconds;
        run.entries_per_second = rounds * 100 / run.cpu.elapsed_seconds;
        return run;
    }

    void leave() { disconnect_console(*dialog, *thread, *display); }

    instrument_thread instrument;
    bool tcp;
    QTemporaryDir record_directory;
    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Window> window;
    std::unique_ptr<Communication_Process_Thread> thread;
    std::unique_ptr<Display_Process_Thread> display;
};

// A multi-demodulator lock-in window (made with `window_args`) against the simulated `model`:
// the store decodes the thread's `frames` with `decode`, the display thread hands every ring
// entry to the window, which runs at a sample interval of 1 ms (every entry a chart sample), for
// KELVARA_BENCH_SECONDS seconds (10 by default). Counters: the console's CPU in percent of one
// core and the chart samples per second.
template <typename Window, typename Frames, typename Decode, typename... WindowArgs>
void time_lock_in_window_at_1_ms(benchmark::State &state, const QString &model, bool tcp,
                                 control_interface_serialnum function, Frames frames, Decode decode,
                                 WindowArgs... window_args)
{
    for (auto _ : state) {
        lock_in_panel_run<Window> run(model, tcp, window_args...);
        run.set_sample_interval(QStringLiteral("sample_rate_value_tab"), QStringLiteral("0.001"));
        if (!run.enter(state, function, frames, decode))
            break;
        const QCPGraph *graph = run.chart_graph(QStringLiteral("chart_a"));
        if (!wait_for_chart_data(state, graph))
            break;

        const auto samples = [graph] { return graph->keyAxis()->range().upper; };
        const double samples_before = samples();
        const console_cpu_run cpu = measure_console_cpu(run.instrument, measured_seconds(10));
        const double taken = samples() - samples_before;
        run.leave();

        state.counters["cpu %"] = cpu.cpu_percent;
        state.counters["samples/s"] = taken / cpu.elapsed_seconds;
    }
}

// One chart sample's parts on full sample stores (97 slots of 999 samples each): the strip
// point, the sample stores (trim and append `samples()`, which makes the entry's map) and the
// refresh.
inline void time_chart_sample_parts(benchmark::State &state, const std::function<chart_sample_map()> &samples)
{
    QCustomPlot chart;
    trace_chart trace;
    trace.set_up(&chart, {Qt::white, Qt::white}, Qt::red, QStringLiteral("V"), 0, nullptr, nullptr, nullptr);
    for (int i = 0; i < 2000; ++i)
        trace.add_samples(trace.add_point(0.001), samples());
    double point = 0;
    double stores = 0;
    double refresh = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        const double key = trace.add_point(0.001);
        point += clock.nsecsElapsed();
        clock.start();
        trace.add_samples(key, samples());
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

// Runs a window's status pass (the windows whose pass is timed name it their friend).
struct status_pass_bench
{
    template <typename Window, typename Record>
    static void pass(Window &window, const Record &status)
    {
        window.apply_instrument_status(status);
    }
};

// A window's status pass, timed with nothing differing (state.range(0) 0: every pass reports
// `records[0]`, which the window has taken) or with every setting differing on its taking pass
// (the reports alternate between the two records; the first two passes of each are not timed).
template <typename Record>
void time_status_pass(benchmark::State &state, const std::array<Record, 2> &records,
                      const std::function<void(const Record &)> &pass)
{
    const bool differing = state.range(0) != 0;
    for (int i = 0; i < 3; ++i)
        pass(records[0]);
    int next = 1;
    for (auto _ : state) {
        if (differing) {
            state.PauseTiming();
            pass(records[next]);
            pass(records[next]);
            state.ResumeTiming();
            pass(records[next]);
            next = 1 - next;
        } else {
            pass(records[0]);
        }
    }
}

// time_chart_sample_parts with the samples of an entry of type Entry whose value i is 0.001 i
// (`chart_samples(entry)`, the window's own).
template <typename Entry>
void time_entry_chart_sample_parts(benchmark::State &state)
{
    Entry entry;
    for (std::size_t i = 0; i < entry.values.size(); ++i)
        entry.values[i] = 0.001 * double(i);
    time_chart_sample_parts(state, [&entry] { return chart_samples(entry); });
}

// The cases of a multi-demodulator window's benchmark, the window made with `window_args`: the
// window at 1 ms against the simulated `model` (time_lock_in_window_at_1_ms, named `at_rate`),
// one chart sample on full stores with entries of type Entry, and the status pass of the window
// shown at its form's size, its report counts started over, with nothing differing and with every
// setting taken (time_status_pass between `records`).
template <typename Window, typename Entry, typename Record, typename Frames, typename Decode, typename... WindowArgs>
void register_multi_demodulator_window_cases(const char *at_rate, const QString &model, bool tcp,
                                             control_interface_serialnum function, Frames frames, Decode decode,
                                             const std::array<Record, 2> &records, WindowArgs... window_args)
{
    benchmark::RegisterBenchmark(at_rate,
                                 [=](benchmark::State &state) {
                                     time_lock_in_window_at_1_ms<Window>(state, model, tcp, function, frames, decode,
                                                                         window_args...);
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("one chart sample on full stores", time_entry_chart_sample_parts<Entry>)
        ->Unit(benchmark::kMicrosecond);
    const auto status_pass = [=](benchmark::State &state) {
        Window::reset_report_counts();
        Window window(window_args...);
        window.resize(1350, 730);
        window.show();
        time_status_pass<Record>(state, records, [&window](const Record &status) { status_pass_bench::pass(window, status); });
    };
    benchmark::RegisterBenchmark("status pass, nothing differing", status_pass)->Arg(0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("status pass, every setting taken", status_pass)->Arg(1)->Unit(benchmark::kMicrosecond);
}
