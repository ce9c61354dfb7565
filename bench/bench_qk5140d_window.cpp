// The QK5140D window against the simulated QK5140D on a pseudo-terminal at the full serial rate
// (50 records a frame): the communication thread polls with production timing, the data store
// decodes on the GUI thread, the display thread hands every ring entry to the window, which runs
// with both charts on and its four start tiles, for KELVARA_BENCH_SECONDS seconds (10 by
// default). Two intervals: the default 0.100 s (one entry in 100 a point on each chart) and
// 0.001 s (every entry), each also with a recording running (a row per chart point, written in
// blocks of 100). Counters: the console's CPU (the process less the instrument's thread) in
// percent of one core, the entries the window took per second and, while recording, the rows
// written per second.

#include "bench_support.h"
#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "display_process_thread.h"
#include "foundation_resources.h"
#include "link_seams.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_qk5140d.h"
#include "windows_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

void window_with_charts(benchmark::State &state, const QString &interval, bool recording)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString record_file = dir.filePath(QStringLiteral("bench.csv"));
        instrument_thread instrument(QStringLiteral("QK5140D"), false);
        link_seams::set_system_serial_ports_listed(false);

        Device_Connect_Window dialog;
        device_connect_window_instance = &dialog;
        lock_in_data_packet_manager store;
        lock_in_data_packet_manager_instance = &store;
        lockin_amplifier_qk5140d window(nullptr);
        window.resize(1350, 730);
        window.show();
        auto *interval_field = window.findChild<QLineEdit *>(QStringLiteral("Sample_Rate_Value"));
        interval_field->setText(interval);
        QMetaObject::invokeMethod(interval_field, "editingFinished");
        window.set_record_file_chooser([&record_file](QWidget *, const QString &) { return record_file; });
        auto *record_button = window.findChild<QPushButton *>(QStringLiteral("SaveFile_Button"));

        Communication_Process_Thread thread;
        Display_Process_Thread display(store);
        QObject::connect(&thread, &Communication_Process_Thread::Send_QK5140D_Usb_Data_Buffer_Signal, &store,
                         &lock_in_data_packet_manager::usb_packet_analysis_qk5140d);
        if (!enter_lock_in_panel(state, dialog, thread, display, store, &window, instrument, false,
                                 function_qk5140d_panel))
            break;
        if (recording)
            record_button->click();
        if (!wait_for_chart_data(state, window.findChild<QCustomPlot *>(QStringLiteral("Chart_B"))->graph(0)))
            break;

        // Status rounds come every 100th entry: they count the entries.
        int rounds = 0;
        QObject counter;
        QObject::connect(&window, &lockin_amplifier_qk5140d::Send_PLL_A_State, &counter, [&rounds](bool) { ++rounds; });
        const int rows_before = record_file_rows(record_file, 3);
        const console_cpu_run run = measure_console_cpu(instrument, measured_seconds(10));
        const int rows = record_file_rows(record_file, 3) - rows_before;
        if (recording)
            record_button->click();
        disconnect_console(dialog, thread, display);

        state.counters["cpu %"] = run.cpu_percent;
        state.counters["entries/s"] = rounds * 100 / run.elapsed_seconds;
        if (recording)
            state.counters["rows/s"] = rows / run.elapsed_seconds;
        lock_in_data_packet_manager_instance = nullptr;
        device_connect_window_instance = nullptr;
    }
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    for (bool recording : {false, true}) {
        for (const char *interval : {"0.100", "0.001"}) {
            benchmark::RegisterBenchmark(QString("QK5140D window, serial, both charts at %1 s%2")
                                             .arg(interval, recording ? QStringLiteral(", recording") : QString())
                                             .toLatin1()
                                             .constData(),
                                         window_with_charts, QString::fromLatin1(interval), recording)
                ->Iterations(1)
                ->Unit(benchmark::kSecond)
                ->UseRealTime();
        }
    }
    return run_benchmarks(argc, argv);
}
