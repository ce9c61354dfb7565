// What the benchmark programs share: their main's start and end, a wait on the event loop, and
// a simulated instrument on a thread of its own.
#pragma once

#include "sim_data_service.h"
#include "sim_pty_server.h"
#include "sim_tcp_server.h"
#include "simulated_instrument.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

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
