// One step of a PID window on the GUI thread, with both channels on and each channel's input and
// output charts full (501 points each) on automatic range; the window shown at its form's size.
// Each window's case times its step alone and its step with what the step queues on the GUI
// thread (the four charts' replots and the window's repaint). Target: far below the 100 ms
// display pace at which the steps come. Runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.
//
// The PC-side window (PID_Control_Window) runs on a QK5140's ring slots, filled through the
// store's own decoder with a slow sine on every value; channel 1 drives "Sineout", channel 2
// "Int_Frequency". The instrument PID window (new_pid_control_window) runs on a QK6160 whose
// decoded frame reports both loops on with their values: each step also compares the 28 reported
// settings and records its line into a temporary file.

#include "bench_support.h"
#include "foundation_resources.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "new_pid_control_window.h"
#include "pid_control_window.h"
#include "settings_file.h"
#include "tools_resources.h"

#include <benchmark/benchmark.h>

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double pi = 3.14159265358979323846;
// Steps before the timing: 501 points on each chart after the 501st.
constexpr int filling_steps = 600;
constexpr int full_chart_points = 501;

// What the timing needs of a PID window: its n-th step and its four charts.
struct pid_step_case
{
    std::function<void(int)> step;
    std::array<QCustomPlot *, 4> charts{};
};

// Fills the charts, then times one step a pass; with `queued_work` the events the step posts
// run in the pass too. Skipped when a chart is not full.
void time_pid_steps(benchmark::State &state, const pid_step_case &bench, bool queued_work)
{
    int n = 0;
    for (; n < filling_steps; ++n)
        bench.step(n);
    QCoreApplication::processEvents();
    for (QCustomPlot *chart : bench.charts) {
        if (chart->graph(0)->dataCount() != full_chart_points) {
            state.SkipWithError("a chart is not full");
            return;
        }
    }
    for (auto _ : state) {
        bench.step(n++);
        if (queued_work)
            QCoreApplication::processEvents();
    }
}

// Clicks the window's button named `name`.
void click(QWidget &window, const QString &name)
{
    window.findChild<QAbstractButton *>(name)->click();
}

// Types `text` into the window's field named `name`, as a finished entry.
void enter(QWidget &window, const QString &name, const QString &text)
{
    auto *field = window.findChild<QLineEdit *>(name);
    field->setText(text);
    QMetaObject::invokeMethod(field, "editingFinished");
}

// A QK5140 reply (18 values and 3 flags) whose values all lie on a sine of period 250 at `index`.
QString qk5140_reply(int index)
{
    const double value = 0.5 + 0.3 * std::sin(2 * pi * index / 250.0);
    QStringList fields;
    for (int i = 0; i < 18; ++i)
        fields << QString::number(value + 0.001 * i, 'g', 9);
    fields << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    return fields.join(QLatin1Char(','));
}

// The data store a PID window reads, and the directory of its settings; the window goes first.
struct pid_window_surroundings
{
    QTemporaryDir settings;
    lock_in_data_packet_manager store;

    pid_window_surroundings()
    {
        SettingsFile::set_program_directory(settings.path());
        lock_in_data_packet_manager_instance = &store;
    }
    ~pid_window_surroundings()
    {
        lock_in_data_packet_manager_instance = nullptr;
        SettingsFile::set_program_directory(QString());
    }
};

// The window shown at its form's size.
void show_pid_window(QWidget &window)
{
    window.resize(1350, 730);
    window.show();
    QCoreApplication::processEvents();
}

// A window's step with its four charts.
pid_step_case pid_step_of(QWidget &window, std::function<void(int)> step)
{
    pid_step_case bench;
    bench.step = std::move(step);
    int c = 0;
    for (const char *name : {"chart_pid_channel_1_input", "chart_pid_channel_1_output", "chart_pid_channel_2_input",
                             "chart_pid_channel_2_output"})
        bench.charts[std::size_t(c++)] = window.findChild<QCustomPlot *>(QLatin1String(name));
    return bench;
}

// The PC-side PID window of a QK5140 on a full ring, its settings kept in a directory of its own.
struct pc_side_pid_window : pid_window_surroundings
{
    std::unique_ptr<PID_Control_Window> window;

    pc_side_pid_window()
    {
        for (int i = 0; i < store_layout::ring_slots; ++i)
            store.usart_buffer_analysis_qk5140(qk5140_reply(i));
        window = std::make_unique<PID_Control_Window>(nullptr, 2);
        auto *output_2 = window->findChild<QComboBox *>(QStringLiteral("select_combox_channel_2_output"));
        output_2->setCurrentIndex(output_2->findText(QStringLiteral("Int_Frequency")));
        // Outputs that follow the input within their limits: offset less gain times input.
        const QString offsets[] = {QStringLiteral("0.9"), QStringLiteral("1000")};
        const QString gains[] = {QStringLiteral("1"), QStringLiteral("100")};
        const QString up_limits[] = {QStringLiteral("1"), QStringLiteral("2000")};
        const QString dn_limits[] = {QStringLiteral("0.001"), QStringLiteral("1")};
        for (int channel = 0; channel < 2; ++channel) {
            const QString suffix = QStringLiteral("_channel_%1").arg(channel + 1);
            enter(*window, QStringLiteral("set_point_value") + suffix, QStringLiteral("0"));
            enter(*window, QStringLiteral("p_value") + suffix, gains[channel]);
            enter(*window, QStringLiteral("i_value") + suffix, QStringLiteral("0"));
            enter(*window, QStringLiteral("d_value") + suffix, QStringLiteral("0"));
            enter(*window, QStringLiteral("up_limit_value") + suffix, up_limits[channel]);
            enter(*window, QStringLiteral("dn_limit_value") + suffix, dn_limits[channel]);
            enter(*window, QStringLiteral("pid_offset_value") + suffix, offsets[channel]);
            click(*window, QStringLiteral("pid_switch_button") + suffix + QStringLiteral("_output"));
            for (const char *side : {"_input", "_output"})
                click(*window, QStringLiteral("auto_button") + suffix + QLatin1String(side));
        }
        show_pid_window(*window);
    }

    pid_step_case step_case()
    {
        return pid_step_of(*window, [this](int n) { window->run_pid_step_from_packet(n % store_layout::ring_slots); });
    }
};

void pc_side_step(benchmark::State &state)
{
    pc_side_pid_window bench;
    time_pid_steps(state, bench.step_case(), state.range(0) != 0);
}

// The instrument PID window of a QK6160 whose last decoded frame reports both loops on, with
// their input and output values; the window takes the loops' switches over from the reports
// while the charts fill.
struct instrument_pid_window : pid_window_surroundings
{
    QTemporaryDir records;
    std::unique_ptr<new_pid_control_window> window;

    instrument_pid_window()
    {
        frame_builder frame(frame_kind::qk6160);
        for (int loop = 0; loop < 2; ++loop) {
            const int block = loop == 0 ? 8000 : 8500;
            frame.set_status_byte(block + 350, 1);
            frame.set_status_real64(block + 360, 0.5 + loop);
            frame.set_status_real64(block + 368, -0.25 - loop);
        }
        frame.set_sequence_byte(1);
        store.qk6160_data_packet_analysis(frame.frame());
        window = std::make_unique<new_pid_control_window>(nullptr, 12);
        for (const char *chart : {"_channel_1_input", "_channel_1_output", "_channel_2_input", "_channel_2_output"})
            click(*window, QStringLiteral("auto_button") + QLatin1String(chart));
        const QString record = records.filePath(QStringLiteral("pid.csv"));
        window->set_record_file_chooser([record](QWidget *, const QString &) { return record; });
        click(*window, QStringLiteral("save_file_button"));
        show_pid_window(*window);
    }

    pid_step_case step_case()
    {
        return pid_step_of(*window, [this](int n) { window->update_display_from_packet(n % store_layout::ring_slots); });
    }
};

void instrument_step(benchmark::State &state)
{
    instrument_pid_window bench;
    if (!bench.window->is_recording()) {
        state.SkipWithError("the window does not record");
        return;
    }
    time_pid_steps(state, bench.step_case(), state.range(0) != 0);
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_tools_resources();
    benchmark::RegisterBenchmark("PC-side PID window, one step", pc_side_step)->Arg(0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PC-side PID window, one step with its replots", pc_side_step)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Instrument PID window, one entry", instrument_step)
        ->Arg(0)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Instrument PID window, one entry with its replots", instrument_step)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
    return run_benchmarks(argc, argv);
}
