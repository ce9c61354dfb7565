// The 65536-point windowed dB spectrum against a bare FFTW real-to-complex transform of the
// same length on the same data. The spectrum (window, transform, dB conversion) should stay
// within twice the bare transform's time.

#include "data_arithmetic.h"
#include "fft_plan_cache.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr unsigned points = 65536;

std::vector<double> test_signal()
{
    std::vector<double> samples(points);
    for (unsigned i = 0; i < points; ++i)
        samples[i] = std::sin(0.0123 * i) + 0.3 * std::sin(0.71 * i + 0.2) + 0.01 * std::cos(2.9 * i);
    return samples;
}

void bare_fftw_r2c(benchmark::State &state)
{
    const std::vector<double> samples = test_signal();
    double *in = fftw_alloc_real(points);
    fftw_complex *out = fftw_alloc_complex(points / 2 + 1);
    const fftw_plan plan = fft_r2c_plan(int(points));
    std::copy(samples.begin(), samples.end(), in);   // an out-of-place r2c leaves its input intact
    for (auto _ : state) {
        fftw_execute_dft_r2c(plan, in, out);
        benchmark::DoNotOptimize(out[points / 4][0]);
    }
    fftw_free(in);
    fftw_free(out);
}

void windowed_spectrum_db(benchmark::State &state)
{
    init_fft_window_resources();
    const std::vector<double> samples = test_signal();
    const data_arithmetic arithmetic;
    const int window = int(state.range(0));
    // The first call reads the window table and makes the plan; only later calls are timed.
    arithmetic.compute_spectrum_db(samples.data(), qsizetype(samples.size()), points, 1.0e6, window,
                                   data_arithmetic::qk6160_spectrum);
    for (auto _ : state) {
        const auto spectrum = arithmetic.compute_spectrum_db(samples.data(), qsizetype(samples.size()), points,
                                                             1.0e6, window, data_arithmetic::qk6160_spectrum);
        benchmark::DoNotOptimize(spectrum.second.constData());
    }
}

} // namespace

BENCHMARK(bare_fftw_r2c)->Unit(benchmark::kMicrosecond);
BENCHMARK(windowed_spectrum_db)->Arg(data_arithmetic::hanning_window)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
