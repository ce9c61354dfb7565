// How long the display thread takes to join after its stop, in each of its modes, while every step
// would wait ten minutes (so only the stop's cut of the wait ends it). Counters: the join in
// milliseconds (manual time).
#include "display_process_thread.h"
#include "lock_in_data_packet_manager.h"
#include "timing_profile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "bench_support.h"

namespace {

struct shutdown_case
{
    const char *name;
    int mode;
    int type;
};

const shutdown_case shutdown_cases[] = {
    {"display thread join: idle", 0, 0},
    {"display thread join: QK5140 panel", 3, 2},
    {"display thread join: PID", 11, 8},
    {"display thread join: scope", 9, 12},
    {"display thread join: sweeper", 12, 2},
};

void display_thread_join(benchmark::State &state, const shutdown_case &shape)
{
    timing_profile profile = timing_profile::active();
    profile.display = {600000, 600000, 600000};
    timing_profile::set_active(profile);
    lock_in_data_packet_manager store;
    for (auto _ : state) {
        Display_Process_Thread thread(store);
        thread.set_connected_instrument(connect_instrument_type(shape.type), 0);
        thread.set_dsiplay_thread_mode(control_interface_serialnum(shape.mode));
        thread.start();
        while (!thread.isRunning())
            QThread::yieldCurrentThread();
        QThread::msleep(10);   // into its step's wait
        QElapsedTimer clock;
        clock.start();
        thread.stop();
        thread.wait();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const shutdown_case &shape : shutdown_cases) {
        benchmark::RegisterBenchmark(shape.name, [&shape](benchmark::State &state) { display_thread_join(state, shape); })
            ->Iterations(20)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return run_benchmarks(argc, argv);
}
