// What the console costs while it waits: the whole main window (worker threads, logo, and for a
// connection the model's windows) runs in this process, and each case reads from /proc how much
// CPU time its threads used and how often they went to sleep (voluntary context switches, that
// is wake-ups) over KELVARA_BENCH_SECONDS seconds (20 by default).
//
// Cases: the home page with the logo running; the same window minimised (nothing runs);
// connected over TCP to a simulated QK5140 (answering on a thread of its own, which is not
// counted) with the lock-in panel on its Numeric page, its chart on the hidden Wave page; and
// connected over TCP to a simulated PXIe (likewise not counted) with the instrument PID window
// chosen on the launcher, both loops' outputs on, a sample every 0.1 s and the samples recorded
// into a temporary file. Each case prints its threads to stderr.
#include "app_resources.h"
#include "bench_support.h"
#include "communication.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "function_menu.h"
#include "link_seams.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "main_window.h"
#include "model_window_plan.h"
#include "new_pid_control_window.h"
#include "settings_file.h"
#include "sim_function_service.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>


namespace {

struct thread_usage
{
    QString name;
    double cpu_seconds = 0;
    qint64 voluntary = 0;    // went to sleep: each is a wake-up
    qint64 involuntary = 0;  // preempted
};

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process's threads by id, from /proc/self/task.
QMap<int, thread_usage> sample_threads()
{
    QMap<int, thread_usage> threads;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString task = tasks.filePath(tid);
        thread_usage usage;
        usage.name = QString::fromUtf8(read_file(task + QStringLiteral("/comm"))).trimmed();
        const QList<QByteArray> schedstat = read_file(task + QStringLiteral("/schedstat")).split(' ');
        usage.cpu_seconds = schedstat.first().toDouble() / 1e9;
        for (const QByteArray &line : read_file(task + QStringLiteral("/status")).split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                usage.voluntary = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                usage.involuntary = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        threads.insert(tid.toInt(), usage);
    }
    return threads;
}

// Serves the events for ms milliseconds; wakes for nothing else (wait_until polls).
void run_for_ms(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop for the measuring time; the counters and the table leave out the thread
// with id `excluded` (the simulated instrument's).
void measure(benchmark::State &state, const char *name, int excluded = 0)
{
    const QMap<int, thread_usage> before = sample_threads();
    QElapsedTimer clock;
    clock.start();
    run_for_ms(measured_seconds(20) * 1000);
    const QMap<int, thread_usage> after = sample_threads();
    const double elapsed = clock.nsecsElapsed() / 1e9;

    QTextStream out(stderr);
    out << name << '\n' << QStringLiteral("%1%2%3%4\n").arg("thread", -18).arg("cpu %", 9).arg("wake/s", 9).arg("preempt/s", 10);
    double cpu = 0;
    double wakes = 0;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        if (it.key() == excluded)
            continue;
        const thread_usage start = before.value(it.key());
        const double thread_cpu = 100.0 * (it->cpu_seconds - start.cpu_seconds) / elapsed;
        const double thread_wakes = double(it->voluntary - start.voluntary) / elapsed;
        out << QStringLiteral("%1%2%3%4\n")
                   .arg(it->name, -18)
                   .arg(thread_cpu, 9, 'f', 2)
                   .arg(thread_wakes, 9, 'f', 1)
                   .arg(double(it->involuntary - start.involuntary) / elapsed, 10, 'f', 1);
        cpu += thread_cpu;
        wakes += thread_wakes;
    }
    out.flush();
    state.counters["cpu %"] = cpu;
    state.counters["wake-ups/s"] = wakes;
}

// The program's window as main() builds it, shown on the home page.
std::unique_ptr<MainWindow> shown_main_window()
{
    auto window = std::make_unique<MainWindow>();
    const QString style =
        lock_in_windows_auxiliary_tools().read_style_sheet_file(QStringLiteral(":/Style/Css/Style.qss"));
    qApp->setStyleSheet(style);
    window->show();
    return window;
}

void home_page(benchmark::State &state, bool minimised)
{
    for (auto _ : state) {
        std::unique_ptr<MainWindow> window = shown_main_window();
        wait_until([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 10000);
        if (minimised)
            window->showMinimized();
        run_for_ms(10000);  // start-up and the first port scan, which probes every serial port
        measure(state, minimised ? "home page, window minimised" : "home page, logo running");
    }
}

void connected_qk5140(benchmark::State &state)
{
    for (auto _ : state) {
        instrument_thread instrument(QStringLiteral("QK5140"), true);
        link_seams::set_tcp_port(instrument.port);
        std::unique_ptr<MainWindow> window = shown_main_window();
        device_connect_window_instance->connect_device_by_link_type(QStringLiteral("127.0.0.1"), tcp_link);
        auto *display = window->findChild<Display_Process_Thread *>();
        if (!wait_until([&] { return display->dsiplay_thread_mode() == function_qk5140_panel; }, 20000)) {
            state.SkipWithError("the simulated QK5140 could not be connected");
            break;
        }
        // The set-up lines go out first; then the readings flow.
        const int start_index = lock_in_data_packet_manager_instance->ring_write_index();
        if (!wait_until([&] { return lock_in_data_packet_manager_instance->ring_write_index() != start_index; }, 20000)) {
            state.SkipWithError("no readings arrived");
            break;
        }
        run_for_ms(2000);
        measure(state, "QK5140 TCP, lock-in panel on its Numeric page", instrument.thread_id());
        window.reset();  // stops and joins the worker threads while the instrument still serves
        link_seams::set_tcp_port(0);
    }
}

// The operator's click on the button `name` of `parent`; false when there is none.
bool click_button(const QWidget &parent, const char *name)
{
    auto *button = parent.findChild<QAbstractButton *>(QLatin1String(name));
    if (!button)
        return false;
    button->click();
    return true;
}

void connected_pxie_pid(benchmark::State &state)
{
    for (auto _ : state) {
        // The window's settings file and the record go to a temporary directory.
        QTemporaryDir directory;
        SettingsFile::set_program_directory(directory.path());
        const QString record_path = directory.filePath(QStringLiteral("pid.csv"));
        // The PID function's commands and readings are the function service's.
        instrument_thread instrument(QStringLiteral("PXIe"), true, [](simulated_instrument &pxie) {
            return std::make_unique<sim_function_service>(pxie);
        });
        link_seams::set_tcp_port(instrument.port);
        std::unique_ptr<MainWindow> console = shown_main_window();
        device_connect_window_instance->connect_device_by_link_type(QStringLiteral("127.0.0.1"), tcp_link);
        const auto pid_window = [] {
            return qobject_cast<new_pid_control_window *>(model_window_instance(model_window_kind::new_pid_control));
        };
        auto *display = console->findChild<Display_Process_Thread *>();
        if (!wait_until([&] { return pid_window() && console->findChild<Function_Menu *>(); }, 20000)) {
            state.SkipWithError("the simulated PXIe could not be connected");
            break;
        }
        if (!click_button(*console->findChild<Function_Menu *>(), "PID_Function_pushButton")
            || !wait_until([&] { return display->dsiplay_thread_mode() == function_pid; }, 20000)) {
            state.SkipWithError("the launcher did not switch to the PID window");
            break;
        }
        new_pid_control_window &window = *pid_window();
        auto *interval = window.findChild<QLineEdit *>(QStringLiteral("sample_rate_value"));
        interval->setText(QStringLiteral("0.1"));
        emit interval->editingFinished();
        click_button(window, "pid_output_switch_button");
        click_button(window, "pid_output_switch_button_2");
        const auto loop_on = [&window](const char *name) {
            return window.findChild<QAbstractButton *>(QLatin1String(name))->text() == QLatin1String("DISABLE");
        };
        if (!wait_until([&] { return loop_on("pid_output_switch_button_tab") && loop_on("pid_output_switch_button_tab_2"); },
                        20000)) {
            state.SkipWithError("the loops' outputs did not come on");
            break;
        }
        QString record_failure;
        window.set_record_file_chooser([&record_path](QWidget *, const QString &) { return record_path; });
        window.set_record_failure_notice([&record_failure](QWidget *, const QString &text) { record_failure = text; });
        click_button(window, "save_file_button");
        if (!window.is_recording()) {
            state.SkipWithError("the recording did not start");
            break;
        }
        QElapsedTimer recording;
        recording.start();
        run_for_ms(2000);
        measure(state, "PXIe TCP, instrument PID window, both loops on at 0.1 s, recording", instrument.thread_id());
        click_button(window, "save_file_button");
        // About ten a second when every sample reached the record.
        state.counters["record rows/s"] = record_file_rows(record_path, 2) / (recording.nsecsElapsed() / 1e9);
        if (!record_failure.isEmpty())
            state.SkipWithError(qPrintable(record_failure));
        console.reset();  // stops and joins the worker threads while the instrument still serves
        link_seams::set_tcp_port(0);
        SettingsFile::set_program_directory(QString());
    }
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    // Before the application object, as in the program: the app resources hold ":/qt/etc/qt.conf".
    init_app_resources();
    QApplication app(argc, argv);
    init_layer_resources();
    for (const bool minimised : {false, true}) {
        benchmark::RegisterBenchmark(minimised ? "home page, window minimised" : "home page, logo running",
                                     [minimised](benchmark::State &state) { home_page(state, minimised); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("QK5140 TCP, Numeric page", connected_qk5140)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("PXIe TCP, instrument PID window, both loops on, recording", connected_pxie_pid)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    return run_benchmarks(argc, argv);
}
