#include "data_arithmetic.h"
#include "fft_plan_cache.h"
#include "natural_log.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

void init_fft_window_resources()
{
    Q_INIT_RESOURCE(fft_windows);
}

namespace {

// 20 log10(sqrt(p)) as 10 / ln 10 times ln p: the same level, at a fraction of the cost.
constexpr double power_to_db = 4.3429448190325182765;

const char *const window_names[] = {"Rectangular", "Hanning", "Blackman", "Hamming"};
constexpr int window_count = 4;

// The table lengths compiled in.
constexpr unsigned table_lengths[] = {65536, 32768};
constexpr int table_length_count = 2;

int table_slot(unsigned table_points)
{
    for (int t = 0; t < table_length_count; ++t) {
        if (table_lengths[t] == table_points)
            return t;
    }
    return -1;
}

// Transforms of 4096 points and more, powers of two, take every (table_points / n)-th point of
// a table; every other length takes every point. Steps 1, 2, 4, 8, 16 are indexed by their
// base-2 logarithm.
constexpr unsigned shortest_thinned_points = 4096;
constexpr int step_count = 5;

int step_log2(unsigned n, unsigned table_points)
{
    if (n < shortest_thinned_points || (n & (n - 1)) != 0)
        return 0;
    int log2 = 0;
    while ((n << log2) < table_points)
        ++log2;
    return log2;
}

// The points of a table taken at every step-th point, each divided by the sum of the points
// taken: the window of every transform length with that step starts here.
using decimated_window = std::vector<double>;

struct window_table
{
    std::array<decimated_window, step_count> by_step_log2;
};

// One line per point; anything else (a short table, a line that is not a number) is refused.
std::vector<double> read_table_points(const QString &path, unsigned table_points)
{
    static std::once_flag resources_registered;
    std::call_once(resources_registered, init_fft_window_resources);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QByteArray text = file.readAll();
    file.close();
    text.truncate(text.lastIndexOf('\n') + 1);   // a trailing fragment without a line end is dropped

    std::vector<double> points;
    points.reserve(table_points);
    int line_start = 0;
    while (line_start < text.size()) {
        const int line_end = text.indexOf('\n', line_start);
        bool ok = false;
        const double value = text.mid(line_start, line_end - line_start).toDouble(&ok);   // blanks around are ignored
        if (!ok || points.size() == table_points)
            return {};
        points.push_back(value);
        line_start = line_end + 1;
    }
    if (points.size() != table_points)
        return {};
    return points;
}

std::unique_ptr<window_table> read_window_table(int window_index, unsigned table_points)
{
    const QString path = QStringLiteral(":/FFT Window Data/Constant/%1_Coefficient_%2.txt")
                             .arg(QLatin1String(window_names[window_index]))
                             .arg(table_points);
    const std::vector<double> points = read_table_points(path, table_points);
    if (points.empty())
        return nullptr;
    auto table = std::make_unique<window_table>();
    for (int s = 0; s < step_count && (table_points >> s) >= shortest_thinned_points; ++s) {
        const size_t step = size_t(1) << s;
        decimated_window &window = table->by_step_log2[size_t(s)];
        window.reserve(points.size() / step);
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
const window_table *cached_window_table(int window_index, int slot)
{
    static std::mutex mutex;
    static std::array<std::array<std::unique_ptr<window_table>, window_count>, table_length_count> tables;
    std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<window_table> &table = tables[size_t(slot)][size_t(window_index)];
    if (!table)
        table = read_window_table(window_index, table_lengths[slot]);
    return table.get();
}

// The n coefficients of the window for an n-point transform, or nullptr.
const double *find_window(unsigned n, int window_index, unsigned table_points)
{
    const int slot = table_slot(table_points);
    if (slot < 0 || window_index < 0 || window_index >= window_count || n == 0 || n > table_points)
        return nullptr;
    const window_table *table = cached_window_table(window_index, slot);
    return table ? table->by_step_log2[size_t(step_log2(n, table_points))].data() : nullptr;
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

bool has_samples(const double *samples, qsizetype sample_count, unsigned n)
{
    return samples && sample_count >= 0 && quint64(sample_count) >= n;
}

// Two doubles handled as one value: plain vector arithmetic that the compiler maps onto the
// machine's vector registers.
using double2 = double __attribute__((vector_size(2 * sizeof(double))));

inline double2 load2(const double *values)
{
    double2 v;
    std::memcpy(&v, values, sizeof v);
    return v;
}

inline void store2(double *values, double2 v)
{
    std::memcpy(values, &v, sizeof v);
}

struct extremes
{
    double largest;
    double smallest;
};

// in[i] = samples[i] * window[i] for i < n, and the extremes of samples[0..extent-1] (extent <= n)
// as one running pair starting at samples[0] finds them: a NaN is never taken, unless it starts.
// Four lanes run pairs of their own, combined at the end, so that no long chain of dependent
// comparisons holds the loop up.
extremes window_samples(const double *samples, const double *window, unsigned n, unsigned extent, double *in)
{
    constexpr unsigned lanes = 4;
    double2 largest[2] = {double2{} + samples[0], double2{} + samples[0]};
    double2 smallest[2] = {largest[0], largest[0]};
    unsigned i = 0;
    for (; i + lanes <= extent; i += lanes) {
        for (unsigned h = 0; h < 2; ++h) {
            const double2 s = load2(samples + i + 2 * h);
            store2(in + i + 2 * h, s * load2(window + i + 2 * h));
            largest[h] = s > largest[h] ? s : largest[h];
            smallest[h] = s < smallest[h] ? s : smallest[h];
        }
    }
    extremes found{samples[0], samples[0]};
    for (unsigned j = 0; j < lanes; ++j) {
        found.largest = largest[j / 2][j % 2] > found.largest ? largest[j / 2][j % 2] : found.largest;
        found.smallest = smallest[j / 2][j % 2] < found.smallest ? smallest[j / 2][j % 2] : found.smallest;
    }
    for (; i < extent; ++i) {
        in[i] = samples[i] * window[i];
        found.largest = samples[i] > found.largest ? samples[i] : found.largest;
        found.smallest = samples[i] < found.smallest ? samples[i] : found.smallest;
    }
    for (; i < n; ++i)
        in[i] = samples[i] * window[i];
    return found;
}

// powers[k] = |bins[k]|^2 for k < count; returns the largest of them, 0 when none is above 0 (a
// NaN is never taken). Four lanes keep running maxima of their own, as above.
double bin_powers(const fftw_complex *bins, unsigned count, double *powers)
{
    constexpr unsigned lanes = 4;
    double largest[lanes] = {};
    unsigned k = 0;
    for (; k + lanes <= count; k += lanes) {
        for (unsigned j = 0; j < lanes; ++j) {
            const double2 squares = load2(bins[k + j]) * load2(bins[k + j]);
            powers[k + j] = squares[0] + squares[1];
            largest[j] = powers[k + j] > largest[j] ? powers[k + j] : largest[j];
        }
    }
    for (; k < count; ++k) {
        powers[k] = bins[k][0] * bins[k][0] + bins[k][1] * bins[k][1];
        largest[0] = powers[k] > largest[0] ? powers[k] : largest[0];
    }
    for (unsigned j = 1; j < lanes; ++j)
        largest[0] = largest[j] > largest[0] ? largest[j] : largest[0];
    return largest[0];
}

// Each power (values[k]) becomes its level relative to the level of the largest power, plus
// offset, never below the floor. An empty bin (ln 0 = -inf), a NaN and every level of a spectrum
// whose largest power is 0 or infinite go to the floor.
template <double (*log_of)(double)>
inline __attribute__((always_inline)) void levels_from_powers_with(double *values, unsigned count,
                                                                   double largest_power, double offset)
{
    const double peak = power_to_db * log_of(largest_power);
    for (unsigned k = 0; k < count; ++k) {
        const double relative = power_to_db * log_of(values[k]) - peak + offset;
        values[k] = relative > data_arithmetic::spectrum_floor_db ? relative : data_arithmetic::spectrum_floor_db;
    }
}

double library_log(double x)
{
    return std::log(x);
}

using levels_function = void (*)(double *values, unsigned count, double largest_power, double offset);

#if defined(__GNUC__) && defined(__x86_64__)
// The level loop is most of the spectrum's own work. Compiled for AVX-512 or AVX2 it takes eight
// or four levels at a time with natural_log, which vectorises where the library's log does not.
// Contraction is off for this file, so both give the scalar natural_log's levels to the bit.
__attribute__((target("avx512f,avx512dq,avx512vl"))) void levels_from_powers_avx512(double *values, unsigned count,
                                                                                  double largest_power, double offset)
{
    levels_from_powers_with<natural_log>(values, count, largest_power, offset);
}

__attribute__((target("avx2"))) void levels_from_powers_avx2(double *values, unsigned count, double largest_power,
                                                             double offset)
{
    levels_from_powers_with<natural_log>(values, count, largest_power, offset);
}
#endif

void levels_from_powers_library(double *values, unsigned count, double largest_power, double offset)
{
    levels_from_powers_with<library_log>(values, count, largest_power, offset);
}

// The widest level loop this processor runs; the library's log on processors without AVX2,
// where natural_log gains nothing.
levels_function levels_from_powers()
{
    static const levels_function chosen = []() -> levels_function {
#if defined(__GNUC__) && defined(__x86_64__)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")
            && __builtin_cpu_supports("avx512vl"))
            return levels_from_powers_avx512;
        if (__builtin_cpu_supports("avx2"))
            return levels_from_powers_avx2;
#endif
        return levels_from_powers_library;
    }();
    return chosen;
}

// The level list of this thread's spectra, ready to be written: the list handed out last time
// when its caller has let go of it, otherwise (or for another length) a new one. Handed out as
// a shared copy.
QVector<double> &level_list(unsigned count)
{
    thread_local QVector<double> levels;
    if (!levels.isDetached() || levels.size() != int(count))
        levels = QVector<double>(int(count));
    return levels;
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
        frequencies = QVector<double>(static_cast<int>(n / 2));   // the last axis may still be in use
        double *frequency = frequencies.data();
        for (unsigned k = 0; k < n / 2; ++k)
            frequency[k] = double(k) * bin_spacing;
        frequencies_n = n;
        frequencies_rate = rate;
    }
    return frequencies;
}

// Level of the strongest bin: 0 dB for a sample span of divisor. A span of 0, or one that is
// not a number, has no level; it goes to the floor.
double peak_level_db(double span, double divisor)
{
    const double level = 20.0 * std::log10(span / divisor);
    return std::isfinite(level) ? level : data_arithmetic::spectrum_floor_db;
}

} // namespace

QVector<double> data_arithmetic::load_fft_window_coefficients(unsigned n, int window_index,
                                                              unsigned table_points) const
{
    const double *window = find_window(n, window_index, table_points);
    if (!window)
        return {};
    QVector<double> coefficients(static_cast<int>(n));
    std::copy(window, window + n, coefficients.begin());
    return coefficients;
}

fftw_complex *data_arithmetic::compute_windowed_fft(const double *samples, qsizetype sample_count, unsigned n,
                                                    int window_index, unsigned table_points) const
{
    const double *window = has_samples(samples, sample_count, n) ? find_window(n, window_index, table_points)
                                                                  : nullptr;
    const fftw_plan plan = window ? fft_r2c_plan(int(n)) : nullptr;
    transform_buffers *buffers = plan ? thread_buffers(n) : nullptr;
    fftw_complex *out = buffers ? fftw_alloc_complex(n) : nullptr;
    if (!out)
        return nullptr;
    window_samples(samples, window, n, 0, buffers->input);
    fftw_execute_dft_r2c(plan, buffers->input, out);
    return out;
}

QPair<QVector<double>, QVector<double>> data_arithmetic::compute_spectrum_db(const double *samples,
                                                                            qsizetype sample_count, unsigned n,
                                                                            double rate, int window_index,
                                                                            const spectrum_parameters &parameters) const
{
    const double *window = n >= 2 && has_samples(samples, sample_count, n)
                               ? find_window(n, window_index, parameters.table_points)
                               : nullptr;
    const fftw_plan plan = window ? fft_r2c_plan(int(n)) : nullptr;
    transform_buffers *buffers = plan ? thread_buffers(n) : nullptr;
    if (!buffers)
        return {};
    const unsigned half = n / 2;
    const extremes span = window_samples(samples, window, n, half, buffers->input);
    fftw_execute_dft_r2c(plan, buffers->input, buffers->output);

    QVector<double> &levels = level_list(half);
    double *level = levels.data();   // not shared: no copy
    const double largest_power = bin_powers(buffers->output, half, level);
    levels_from_powers()(level, half, largest_power,
                         peak_level_db(span.largest - span.smallest, parameters.level_divisor));
    return qMakePair(bin_frequencies(n, rate), levels);
}
