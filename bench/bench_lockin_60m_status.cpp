// One status pass of the 60M window (the 68 reported settings compared with what the panel
// shows), as the data entry runs it on the GUI thread every 100th record: with nothing differing,
// and with every setting differing (the record sent is always one the panel does not show, so
// every third pass or so takes them all and shows them through the panel setters). Counter: the
// settings taken per pass.

#include "bench_support.h"
#include "foundation_resources.h"
#include "lockin_amplifier_60m.h"
#include "windows_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// The window's status step, reached as the data entry reaches it.
struct bench_lockin_60m_status
{
    static void pass(Lockin_Amplifier_60M &window, const lockin_60m_status_record &status)
    {
        window.apply_instrument_status(status);
    }
    static void reset_counters() { Lockin_Amplifier_60M::reset_status_counters(); }
};

namespace {

// A record whose every setting is valid; the two variants differ in every setting.
lockin_60m_status_record status_variant(int v)
{
    lockin_60m_status_record s{};
    s.input_source = quint8(v);
    s.input_impedance = quint8(v);
    s.input_grounding = quint8(1 - v);
    s.input_coupling = quint8(v);
    s.sensitivity = quint8(20 + v);
    s.gain = quint8(2 + v);
    s.time_constant = quint8(10 + v);
    s.filter_slope = quint8(3 + v);
    s.sync = quint8(v);
    s.reference_source = quint8(1 + v);
    s.trigger_mode = quint8(v);
    s.phase = 10.5f + float(v);
    s.frequency = 1234.5 + v;
    s.sweep_type = quint8(v);
    s.sweep_run_mode = quint8(v);
    s.start_frequency = 100.0 + v;
    s.stop_frequency = 2e6 + v;
    s.step_frequency = 10.0 + v;
    s.step_percent = 1.5f + float(v);
    s.step_time = 100 + v;
    for (std::size_t d = 0; d < 3; ++d) {
        s.demodulator_mode[d] = quint8(v + 1);
        s.harmonic[d] = quint16(2 + v);
        s.arbitrary_frequency[d] = 5e3 + v;
        s.equation_a[d] = quint16(3 + v);
        s.equation_b[d] = quint16(4 + v);
        s.equation_f1[d] = 7e3 + v;
        s.equation_f2[d] = 9e3 + v;
    }
    s.sineout_add_mode = quint8(v);
    s.sineout_type = quint8(2 + v);
    s.fix_sineout = 0.25f + 0.25f * float(v);
    s.start_sineout = 0.5f + 0.25f * float(v);
    s.stop_sineout = 1.5f + 0.25f * float(v);
    s.step_sineout = 0.125f + 0.25f * float(v);
    s.sineout_step_percent = 2.5f + float(v);
    s.sineout_step_time = 50 + v;
    s.sineout_run_mode = quint8(v);
    for (std::size_t c = 0; c < 4; ++c) {
        s.output_source[c] = quint8(1 + v);
        s.auxout[c] = 2.0f + float(v);
        s.offset[c] = 12.5f + float(v);
        s.expand[c] = quint16(10 + v);
    }
    s.output_speed_mode = quint8(v);
    s.trigger_sample_mode = quint8(v);
    return s;
}

void status_pass(benchmark::State &state)
{
    const bool differing = state.range(0) != 0;
    Lockin_Amplifier_60M window(nullptr);
    bench_lockin_60m_status::reset_counters();
    const lockin_60m_status_record first = status_variant(0);
    const lockin_60m_status_record second = status_variant(1);
    // The panel takes the first record, so that it then agrees with it.
    for (int n = 0; n < 9; ++n)
        bench_lockin_60m_status::pass(window, first);

    // Differing: each pass sends the record the panel took least lately.
    int taken = 0;
    QObject::connect(&window, &Lockin_Amplifier_60M::Send_Display_Change_State, [&taken] { ++taken; });
    const lockin_60m_status_record *next = differing ? &second : &first;
    int passes = 0;
    for (auto _ : state) {
        const int before = taken;
        bench_lockin_60m_status::pass(window, *next);
        ++passes;
        if (differing && taken != before)
            next = next == &first ? &second : &first;
    }
    state.counters["taken per pass"] = double(taken) / double(passes);
}

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_windows_resources();
    benchmark::RegisterBenchmark("60M status pass, nothing differing", status_pass)
        ->Arg(0)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("60M status pass, every setting differing", status_pass)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond);
    return run_benchmarks(argc, argv);
}
