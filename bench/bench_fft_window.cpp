// The QK6160 spectrum window's work per converter block. One 65536-point channel's spectrum as the
// window computes it (compute_spectrum_db on the handed-over array, graph replacement apart)
// beside the bare FFTW transform of the same samples; the window's entry for four enabled
// channels at 65536 samples (spectra, graph replacement, the overload check; hidden, so the queued
// replot is not run); and the replot of the four graphs. Targets: the one channel within 2x of
// the bare transform, the entry under 10 ms. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include "bench_support.h"
#include "data_arithmetic.h"
#include "fft.h"
#include "fft_plan_cache.h"
#include "foundation_resources.h"
#include "tools_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned points = 65536;

// Four tones with a little of a second one, as a converter block hands them over.
scope_channel_buffers four_tone_block()
{
    scope_channel_buffers block;
    for (int array = 0; array < 4; ++array) {
        block.channels[array].resize(int(points));
        for (int i = 0; i < int(points); ++i)
            block.channels[array][i] = 0.4 * std::cos(2 * M_PI * (1000.5 + 700 * array) * i / points)
                                       + 0.001 * std::sin(2 * M_PI * 12345.25 * i / points);
    }
    return block;
}

void bare_fftw_r2c(benchmark::State &state)
{
    const scope_channel_buffers block = four_tone_block();
    double *in = fftw_alloc_real(points);
    fftw_complex *out = fftw_alloc_complex(points / 2 + 1);
    const fftw_plan plan = fft_r2c_plan(int(points));
    std::copy(block.channels[0].begin(), block.channels[0].end(), in);
    for (auto _ : state) {
        fftw_execute_dft_r2c(plan, in, out);
        benchmark::DoNotOptimize(out[points / 4][0]);
    }
    fftw_free(in);
    fftw_free(out);
}
BENCHMARK(bare_fftw_r2c)->Unit(benchmark::kMicrosecond);

// The call draw_channel_spectra makes for one channel, on the block's own array.
void one_channel_spectrum(benchmark::State &state)
{
    const scope_channel_buffers block = four_tone_block();
    const QVector<double> &samples = block.channels[0];
    const data_arithmetic arithmetic;
    // The first call reads the window table and makes the plan; only later calls are timed.
    arithmetic.compute_spectrum_db(samples.constData(), samples.size(), points, 1e9, data_arithmetic::hanning_window,
                                   data_arithmetic::qk6160_spectrum);
    for (auto _ : state) {
        const auto spectrum = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), points, 1e9,
                                                             data_arithmetic::hanning_window,
                                                             data_arithmetic::qk6160_spectrum);
        benchmark::DoNotOptimize(spectrum.second.constData());
    }
}
BENCHMARK(one_channel_spectrum)->Unit(benchmark::kMicrosecond);

// A window at its form's size with all four channels enabled at 65536 samples.
struct bench_window
{
    fft window{nullptr};

    bench_window()
    {
        window.resize(1350, 730);
        window.show();
        for (const char *name : {"channel_2_tab_combobox", "channel_3_tab_combobox", "channel_4_tab_combobox"})
            window.findChild<QComboBox *>(QLatin1String(name))->setCurrentIndex(1);
        QMetaObject::invokeMethod(&window, "scope_configure_sync_flush_slot", Q_ARG(QList<quint32>, (QList<quint32>{0, 0})));
        QCoreApplication::processEvents();
    }

    QCustomPlot *chart() { return window.findChild<QCustomPlot *>(QStringLiteral("chart")); }
};

// The entry without painting: the window is hidden, so the queued replot is not run.
void window_entry(benchmark::State &state)
{
    bench_window bench;
    bench.window.hide();
    const scope_channel_buffers block = four_tone_block();
    bench.window.display_spectrum_data(block);
    for (auto _ : state)
        bench.window.display_spectrum_data(block);
}
BENCHMARK(window_entry)->Unit(benchmark::kMillisecond);

void replot_four_graphs(benchmark::State &state)
{
    bench_window bench;
    bench.window.display_spectrum_data(four_tone_block());
    for (auto _ : state)
        bench.chart()->replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(replot_four_graphs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    use_offscreen_platform_by_default();
    QApplication app(argc, argv);
    init_foundation_resources();
    init_tools_resources();
    init_fft_window_resources();
    return run_benchmarks(argc, argv);
}
