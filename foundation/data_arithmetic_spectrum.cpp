#include "data_arithmetic.h"
#include "fft_plan_cache.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

void init_fft_window_resources()
{
    Q_INIT_RESOURCE(fft_windows);
}

namespace {

// Peak span of the samples that the spectrum puts at 0 dB.
constexpr double zero_db_span = 0.63236004114151;
// 20 log10(sqrt(p)) as 10 / ln 10 times ln p: the same level, at a fraction of the cost.
constexpr double power_to_db = 4.3429448190325182765;

const char *const window_table_paths[] = {
    ":/FFT Window Data/Constant/Rectangular_Coefficient_65536.txt",
    ":/FFT Window Data/Constant/Hanning_Coefficient_65536.txt",
    ":/FFT Window Data/Constant/Blackman_Coefficient_65536.txt",
    ":/FFT Window Data/Constant/Hamming_Coefficient_65536.txt",
};
constexpr int window_count = 4;

// Decimation steps 1, 2, 4, 8, 16, indexed by their base-2 logarithm.
constexpr int step_count = 5;

int step_log2(unsigned n)
{
    switch (n) {
    case 4096: return 4;
    case 8192: return 3;
    case 16384: return 2;
    case 32768: return 1;
    default: return 0;
    }
}

// The points of a 65536-point table taken at every step-th point, each divided by the sum of
// the points taken: the window of every transform length with that step starts here.
using decimated_window = std::vector<double>;

struct window_table
{
    std::array<decimated_window, step_count> by_step_log2;
};

// One line per point; anything else (a short table, a line that is not a number) is refused.
std::vector<double> read_table_points(const char *path)
{
    static std::once_flag resources_registered;
    std::call_once(resources_registered, init_fft_window_resources);

    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QByteArray text = file.readAll();
    file.close();
    text.truncate(text.lastIndexOf('\n') + 1);   // a trailing fragment without a line end is dropped

    std::vector<double> points;
    points.reserve(data_arithmetic::fft_table_points);
    int line_start = 0;
    while (line_start < text.size()) {
        const int line_end = text.indexOf('\n', line_start);
        bool ok = false;
        const double value = text.mid(line_start, line_end - line_start).toDouble(&ok);
        if (!ok || points.size() == data_arithmetic::fft_table_points)
            return {};
        points.push_back(value);
        line_start = line_end + 1;
    }
    if (points.size() != data_arithmetic::fft_table_points)
        return {};
    return points;
}

std::unique_ptr<window_table> read_window_table(const char *path)
{
    const std::vector<double> points = read_table_points(path);
    if (points.empty())
        return nullptr;
    auto table = std::make_unique<window_table>();
    for (int s = 0; s < step_count; ++s) {
        const size_t step = size_t(1) << s;
        decimated_window &window = table->by_step_log2[size_t(s)];
        double sum = 0.0;
        for (size_t i = 0; i < points.size(); i += step) {
            window.push_back(points[i]);
            sum += points[i];
        }
        for (double &value : window)
            value /= sum;
    }
    return table;
}

// Tables live from their first use to the end of the program; a table that cannot be read
// is tried again on the next call.
const window_table *cached_window_table(int window_index)
{
    static std::mutex mutex;
    static std::array<std::unique_ptr<window_table>, window_count> tables;
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<window_table> &table = tables[size_t(window_index)];
    if (!table)
        table = read_window_table(window_table_paths[window_index]);
    return table.get();
}

// The n coefficients of the window for an n-point transform, or nullptr.
const double *find_window(unsigned n, int window_index)
{
    if (window_index < 0 || window_index >= window_count || n == 0 || n > data_arithmetic::fft_table_points)
        return nullptr;
    const window_table *table = cached_window_table(window_index);
    return table ? table->by_step_log2[size_t(step_log2(n))].data() : nullptr;
}

// Transform buffers of one thread, kept from call to call: buffers of this size would
// otherwise come fresh from the system, and be faulted in, on every call.
class transform_buffers
{
public:
    ~transform_buffers() { release(); }

    bool reserve(unsigned n)
    {
        if (n <= capacity)
            return true;
        release();
        input = fftw_alloc_real(n);
        output = fftw_alloc_complex(n / 2 + 1);
        capacity = input && output ? n : 0;
        return capacity != 0;
    }

    double *input = nullptr;
    fftw_complex *output = nullptr;

private:
    void release()
    {
        fftw_free(input);
        fftw_free(output);
        input = nullptr;
        output = nullptr;
        capacity = 0;
    }

    unsigned capacity = 0;
};

transform_buffers *thread_buffers(unsigned n)
{
    thread_local transform_buffers buffers;
    return buffers.reserve(n) ? &buffers : nullptr;
}

// Transforms samples[i] * window[i] into out (at least n / 2 + 1 complex values).
bool run_windowed_transform(const double *samples, unsigned n, const double *window, double *in,
                            fftw_complex *out)
{
    const fftw_plan plan = fft_r2c_plan(int(n));
    if (!plan)
        return false;
    for (unsigned i = 0; i < n; ++i)
        in[i] = samples[i] * window[i];
    fftw_execute_dft_r2c(plan, in, out);
    return true;
}

bool has_samples(const double *samples, qsizetype sample_count, unsigned n)
{
    return samples && sample_count >= 0 && quint64(sample_count) >= n;
}

// Bin frequencies k * rate / n, k < n / 2. The spectra of one block share their axis, so the
// last one built on this thread is handed out again (the lists are shared, copy on write).
QVector<double> bin_frequencies(unsigned n, double rate)
{
    thread_local QVector<double> frequencies;
    thread_local unsigned frequencies_n = 0;
    thread_local double frequencies_rate = 0.0;
    if (frequencies_n != n || frequencies_rate != rate || frequencies.isEmpty()) {
        // rate / n is exact for the power-of-two lengths, so k times it equals k * rate / n.
        const double bin_spacing = rate / double(n);
        frequencies.resize(static_cast<int>(n / 2));
        double *frequency = frequencies.data();
        for (unsigned k = 0; k < n / 2; ++k)
            frequency[k] = double(k) * bin_spacing;
        frequencies_n = n;
        frequencies_rate = rate;
    }
    return frequencies;
}

// Level of the strongest bin: 0 dB for a sample span of zero_db_span. A span of 0, or one
// that is not a number, has no level; it goes to the floor.
double peak_level_db(double span)
{
    const double level = 20.0 * std::log10(span / zero_db_span);
    return std::isfinite(level) ? level : data_arithmetic::spectrum_floor_db;
}

} // namespace

QVector<double> data_arithmetic::load_fft_window_coefficients(unsigned n, int window_index) const
{
    const double *window = find_window(n, window_index);
    if (!window)
        return {};
    QVector<double> coefficients(static_cast<int>(n));
    std::copy(window, window + n, coefficients.begin());
    return coefficients;
}

fftw_complex *data_arithmetic::compute_windowed_fft(const double *samples, qsizetype sample_count, unsigned n,
                                                    int window_index) const
{
    const double *window = has_samples(samples, sample_count, n) ? find_window(n, window_index) : nullptr;
    if (!window)
        return nullptr;
    transform_buffers *buffers = thread_buffers(n);
    fftw_complex *out = buffers ? fftw_alloc_complex(n) : nullptr;
    if (out && !run_windowed_transform(samples, n, window, buffers->input, out)) {
        fftw_free(out);
        out = nullptr;
    }
    return out;
}

QPair<QVector<double>, QVector<double>> data_arithmetic::compute_spectrum_db(const double *samples,
                                                                            qsizetype sample_count, unsigned n,
                                                                            double rate, int window_index) const
{
    const double *window = n >= 2 && has_samples(samples, sample_count, n) ? find_window(n, window_index) : nullptr;
    if (!window)
        return {};
    transform_buffers *buffers = thread_buffers(n);
    if (!buffers || !run_windowed_transform(samples, n, window, buffers->input, buffers->output))
        return {};
    const fftw_complex *bins = buffers->output;
    const unsigned half = n / 2;

    // Raw levels and their peak and, over the same k, the extremes of the first half of the
    // samples. An empty bin gives ln 0 = -inf: never the peak, and floored below.
    QVector<double> levels(static_cast<int>(half));
    double *level = levels.data();
    double peak = -std::numeric_limits<double>::max();
    double largest = samples[0];
    double smallest = samples[0];
    for (unsigned k = 0; k < half; ++k) {
        level[k] = power_to_db * std::log(bins[k][0] * bins[k][0] + bins[k][1] * bins[k][1]);
        if (level[k] > peak)
            peak = level[k];
        if (samples[k] > largest)
            largest = samples[k];
        else if (samples[k] < smallest)
            smallest = samples[k];
    }

    const double offset = peak_level_db(largest - smallest);
    for (unsigned k = 0; k < half; ++k) {
        const double relative = level[k] - peak + offset;
        level[k] = relative > spectrum_floor_db ? relative : spectrum_floor_db;   // also catches NaN
    }
    return qMakePair(bin_frequencies(n, rate), levels);
}
