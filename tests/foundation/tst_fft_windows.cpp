/*
 * Tests the spectrum arithmetic end to end. The packaged window coefficient files are checked
 * against closed-form formulas, and the loader that samples and normalises those tables to a
 * requested length is checked too. The windowed FFT is compared with a direct transform and
 * natural_log with std::log. compute_spectrum_db is checked for its levels, frequency axis,
 * refusals, floor and use from several threads. All slots share one data_arithmetic member, so
 * tables and plans it caches carry over from row to row. The two spectrum views are passed through
 * QTest columns as a declared metatype.
 */
#include "data_arithmetic.h"
#include "natural_log.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <numeric>
#include <thread>
#include <vector>

namespace {

const double pi = 3.14159265358979323846;
// The index into this array is the window number used throughout: 0 rectangular, 1 Hanning, 2
// Blackman, 3 Hamming. window_formula's switch uses the same numbering.
const char *const window_names[] = {"Rectangular", "Hanning", "Blackman", "Hamming"};

// Gives point n of a symmetric window of the given number of points. x runs from 0 to 2π, so n = 0
// and n = points - 1 are the two ends. For example, Hanning gives 0.5 - 0.5 = 0 at each end and
// Hamming gives 0.54 - 0.46 = 0.08. Any window number other than 1, 2 or 3 gives 1.
double window_formula(int window, int n, int points)
{
    const double x = 2.0 * pi * n / (points - 1);
    switch (window) {
    case 1: return 0.5 - 0.5 * std::cos(x);
    case 2: return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2.0 * x);
    case 3: return 0.54 - 0.46 * std::cos(x);
    default: return 1.0;
    }
}

// Point i of the n-point window the loader should give from a table of table_points.
std::vector<double> expected_window(int window, int n, int step, int table_points)
{
    // The sum covers only the points actually taken (0, step, 2·step and so on below
    // table_points), so the values sum to 1 when n·step spans the whole table. For example, table
    // 65536, n 4096 and step 16 take points 0, 16, …, 65520.
    double sum = 0.0;
    for (int i = 0; i < table_points; i += step)
        sum += window_formula(window, i, table_points);
    std::vector<double> values(size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
        values[size_t(i)] = window_formula(window, i * step, table_points) / sum;
    return values;
}

// The two spectrum views, as test data.
const spectrum_parameters &qk6160 = data_arithmetic::qk6160_spectrum;
const spectrum_parameters &analyser = data_arithmetic::frequency_analyser_spectrum;

// Pairs a view with the name used as a row-name prefix.
struct named_parameters
{
    const char *name;
    spectrum_parameters parameters;
};
const named_parameters both_views[] = {{"QK6160", qk6160}, {"analyser", analyser}};

// A cosine that completes exactly `bin` cycles over n samples, so a rectangular transform puts all
// of its energy in bin `bin`. The offset adds a DC level.
QVector<double> tone(int n, int bin, double amplitude, double offset = 0.0)
{
    QVector<double> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = offset + amplitude * std::cos(2.0 * pi * double(bin) * i / n);
    return values;
}

// Distance in units in the last place between two doubles of the same sign.
quint64 ulps_apart(double a, double b)
{
    // Copying the bits into signed 64-bit integers keeps the value order for finite doubles of one
    // sign. Their difference is then the count of representable doubles between them; for example,
    // 1.0 and the next double above it are 1 apart.
    std::int64_t x;
    std::int64_t y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x > y ? quint64(x - y) : quint64(y - x);
}

bool all_levels_at_floor(const QVector<double> &levels)
{
    // Uses exact equality, because floored bins are set to the constant itself rather than
    // computed near it.
    return std::all_of(levels.begin(), levels.end(),
                       [](double level) { return level == data_arithmetic::spectrum_floor_db; });
}

} // namespace

// Registers spectrum_parameters so it can be a QTest column and carry a whole view per row.
Q_DECLARE_METATYPE(spectrum_parameters)

class tst_fft_windows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void generated_table_data();
    void generated_table();

    void loader_data();
    void loader();
    void loader_refuses_data();
    void loader_refuses();

    void windowed_fft_matches_direct_transform_data();
    void windowed_fft_matches_direct_transform();
    void windowed_fft_refuses_missing_samples();

    void natural_log_special_values_data();
    void natural_log_special_values();
    void natural_log_within_one_unit();

    void spectrum_of_tone_data();
    void spectrum_of_tone();
    void spectrum_matches_direct_computation_data();
    void spectrum_matches_direct_computation();
    void spectrum_frequency_axis_follows_rate_and_length();
    void spectrum_held_by_the_caller_stays_as_it_was();
    void spectrum_guards_data();
    void spectrum_guards();
    void spectrum_floor_data();
    void spectrum_floor();
    void spectrum_empty_bins_are_never_the_peak();
    void spectra_from_several_threads();

private:
    // One instance serves every slot and row, so whatever it caches persists between rows. The
    // "reused plan" row depends on this.
    data_arithmetic arithmetic;
};

void tst_fft_windows::initTestCase()
{
    // Runs before any slot opens the ":/FFT Window Data" files or loads coefficients.
    init_fft_window_resources();
}

void tst_fft_windows::generated_table_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("normalised");

    // The decimal count of each 32768-point file, in window order. In the rows, those files also
    // end each line with a blank, except for Hamming (w != 3). The 65536-point files have 20
    // decimals and no blank. The 4096-point files use the upper-case "TXT" extension and hold
    // values already divided by their sum.
    const int decimals_32768[] = {18, 19, 19, 16};
    for (int w = 0; w < 4; ++w) {
        QTest::addRow("%s 65536", window_names[w]) << w << 65536 << "txt" << 20 << false << false;
        QTest::addRow("%s 32768", window_names[w]) << w << 32768 << "txt" << decimals_32768[w] << (w != 3) << false;
        QTest::addRow("%s 4096", window_names[w]) << w << 4096 << "TXT" << 20 << false << true;
    }
}

void tst_fft_windows::generated_table()
{
    QFETCH(int, window);
    QFETCH(int, points);
    QFETCH(QString, extension);
    QFETCH(int, decimals);
    QFETCH(bool, blank);
    QFETCH(bool, normalised);

    // The file name is built from the window name, the point count and the extension.
    QFile file(QStringLiteral(":/FFT Window Data/Constant/%1_Coefficient_%2.%3")
                   .arg(QLatin1String(window_names[window])).arg(points).arg(extension));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray text = file.readAll();
    // Lines end in CRLF. Splitting on '\n' leaves each '\r' on its line and one empty element
    // after the last line end.
    QVERIFY(text.endsWith("\r\n"));
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();   // after the last line end
    QCOMPARE(lines.size(), points);

    double sum = 0.0;
    for (int n = 0; n < points; ++n)
        sum += window_formula(window, n, points);
    // For example, a 65536-point file with 20 decimals and no blank gives 2 + 20 + 0 + 1 = 23
    // bytes per line, and Blackman 32768 gives 2 + 19 + 1 + 1 = 23.
    const int width = 2 + decimals + (blank ? 1 : 0) + 1;   // "d." decimals [blank] CR
    for (int n = 0; n < points; ++n) {
        const QByteArray &line = lines[n];
        QVERIFY2(line.size() == width && line.endsWith(blank ? " \r" : "\r") && line.at(1) == '.',
                 qPrintable(QStringLiteral("line %1: %2").arg(n).arg(QString::fromLatin1(line))));
        const double expected = window_formula(window, n, points) / (normalised ? sum : 1.0);
        QVERIFY2(qAbs(line.trimmed().toDouble() - expected) <= 1e-15, qPrintable(QString::number(n)));
    }

    if (!normalised) {   // Hanning and Blackman end in 0, Hamming in 0.08
        const QByteArray end = window == 3 ? "0.08" : window == 0 ? "1." : "0.";
        // Hamming's "0.08" already uses two decimals, so it gets decimals - 2 zeros. Hamming 65536
        // is therefore "0.08" plus 18 zeros, and every end value keeps the full decimal count.
        const QByteArray zeros(decimals - (window == 3 ? 2 : 0), '0');
        QCOMPARE(lines.first().trimmed(), end + zeros);
        QCOMPARE(lines.last().trimmed(), end + zeros);
    }
}

void tst_fft_windows::loader_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("step");

    for (int w = 0; w < 4; ++w) {
        // In each row, step is table / n. For example, 65536 / 4096 = 16, so every 16th table
        // point is taken.
        QTest::addRow("%s 4096", window_names[w]) << 65536 << w << 4096 << 16;
        QTest::addRow("%s 8192", window_names[w]) << 65536 << w << 8192 << 8;
        QTest::addRow("%s 65536", window_names[w]) << 65536 << w << 65536 << 1;
        QTest::addRow("%s 4096 of 32768", window_names[w]) << 32768 << w << 4096 << 8;
        QTest::addRow("%s 32768 of 32768", window_names[w]) << 32768 << w << 32768 << 1;
    }
    QTest::newRow("Hanning 16384") << 65536 << 1 << 16384 << 4;
    QTest::newRow("Blackman 32768") << 65536 << 2 << 32768 << 2;
    // Step 1 with n below the table length takes the first 1024 points without decimation. Here
    // table / step ≠ n, so the sum-to-1 check below is skipped.
    QTest::newRow("Hanning 1024 (first of all 65536)") << 65536 << 1 << 1024 << 1;
    QTest::newRow("Hamming 1") << 65536 << 3 << 1 << 1;
    QTest::newRow("Blackman 8192 of 32768") << 32768 << 2 << 8192 << 4;
    QTest::newRow("Hamming 16384 of 32768") << 32768 << 3 << 16384 << 2;
}

void tst_fft_windows::loader()
{
    QFETCH(int, table);
    QFETCH(int, window);
    QFETCH(int, n);
    QFETCH(int, step);

    const QVector<double> coefficients = arithmetic.load_fft_window_coefficients(unsigned(n), window, unsigned(table));
    const std::vector<double> expected = expected_window(window, n, step, table);
    QCOMPARE(coefficients.size(), n);
    for (int i = 0; i < n; ++i)
        QVERIFY2(qAbs(coefficients[i] - expected[size_t(i)]) <= 1e-18, qPrintable(QString::number(i)));
    // Only when the decimated points span the whole table do the coefficients sum to 1 within
    // 1e-12.
    if (table / step == n)
        QVERIFY(qAbs(std::accumulate(coefficients.begin(), coefficients.end(), 0.0) - 1.0) < 1e-12);
    // The full-length rectangular window is exactly 1/table at every point, with no rounding
    // allowed.
    if (window == 0 && n == table)
        QVERIFY(std::all_of(coefficients.begin(), coefficients.end(), [&](double c) { return c == 1.0 / table; }));
    // Hanning and Blackman start at exactly zero, so the first sample of a windowed frame counts
    // for nothing.
    if (window == 1 || window == 2)
        QCOMPARE(coefficients.first(), 0.0);
    // A second call comes from the cached table and gives the same values.
    QCOMPARE(arithmetic.load_fft_window_coefficients(unsigned(n), window, unsigned(table)), coefficients);
}

void tst_fft_windows::loader_refuses_data()
{
    QTest::addColumn<unsigned>("table");
    QTest::addColumn<int>("window");
    QTest::addColumn<unsigned>("n");
    // Rows cover a window outside 0..3, an n of 0 or above the table length, a huge n, and table
    // lengths of 4096, 16384 and 0. Each row must give an empty vector.
    QTest::newRow("window -1") << 65536u << -1 << 8192u;
    QTest::newRow("window 4") << 32768u << 4 << 8192u;
    QTest::newRow("n = 0") << 65536u << 1 << 0u;
    QTest::newRow("n = 65537") << 65536u << 1 << 65537u;
    QTest::newRow("n = 32769 of 32768") << 32768u << 1 << 32769u;
    QTest::newRow("huge n") << 65536u << 1 << 0xFFFFFFFFu;
    QTest::newRow("no 4096-point tables are read") << 4096u << 1 << 4096u;
    QTest::newRow("no 16384-point tables") << 16384u << 1 << 4096u;
    QTest::newRow("table length 0") << 0u << 1 << 1u;
}

void tst_fft_windows::loader_refuses()
{
    QFETCH(unsigned, table);
    QFETCH(int, window);
    QFETCH(unsigned, n);
    QVERIFY(arithmetic.load_fft_window_coefficients(n, window, table).isEmpty());
}

void tst_fft_windows::windowed_fft_matches_direct_transform_data()
{
    QTest::addColumn<unsigned>("table");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("n");
    QTest::newRow("Hanning 64") << 65536u << 1 << 64;
    QTest::newRow("Blackman 63 (odd)") << 65536u << 2 << 63;
    QTest::newRow("Hamming 4096") << 65536u << 3 << 4096;
    QTest::newRow("Hanning 64 again (reused plan)") << 65536u << 1 << 64;
    QTest::newRow("Blackman 4096 of 32768") << 32768u << 2 << 4096;
}

void tst_fft_windows::windowed_fft_matches_direct_transform()
{
    QFETCH(unsigned, table);
    QFETCH(int, window);
    QFETCH(int, n);

    // A non-periodic mix with a DC term, so the bins checked below are generally nonzero and a
    // wrong bin shows up.
    QVector<double> samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = std::sin(0.37 * i) + 0.25 * std::cos(1.9 * i) + 0.1;
    // These are the same coefficients the transform multiplies the samples by. Loading them first
    // also fills the cache before compute_windowed_fft runs.
    const QVector<double> w = arithmetic.load_fft_window_coefficients(unsigned(n), window, table);
    fftw_complex *out =
        arithmetic.compute_windowed_fft(samples.constData(), samples.size(), unsigned(n), window, table);
    QVERIFY(out);
    // Only bins 0 through n/2 are compared: the half that a real input's spectrum does not repeat.
    // For the odd length 63, n/2 = 31.
    for (int k = 0; k <= n / 2; ++k) {
        std::complex<double> direct;
        for (int i = 0; i < n; ++i)
            direct += samples[i] * w[i] * std::polar(1.0, -2.0 * pi * double(k) * i / n);
        QVERIFY2(std::abs(direct - std::complex<double>(out[k][0], out[k][1])) < 1e-12, qPrintable(QString::number(k)));
    }
    // The caller owns the returned array and releases it with fftw_free.
    fftw_free(out);
}

void tst_fft_windows::windowed_fft_refuses_missing_samples()
{
    const QVector<double> samples(100, 1.0);
    // Each call is refused with a null result. The cases are n above the sample count, null
    // samples, a negative count, window 7, and a table length of 1000.
    QVERIFY(!arithmetic.compute_windowed_fft(samples.constData(), samples.size(), 101, 1, 65536));
    QVERIFY(!arithmetic.compute_windowed_fft(nullptr, 100, 100, 1, 65536));
    QVERIFY(!arithmetic.compute_windowed_fft(samples.constData(), -1, 1, 1, 32768));
    QVERIFY(!arithmetic.compute_windowed_fft(samples.constData(), samples.size(), 100, 7, 65536));
    QVERIFY(!arithmetic.compute_windowed_fft(samples.constData(), samples.size(), 100, 1, 1000));
}

void tst_fft_windows::natural_log_special_values_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    // Zero of either sign gives −∞. Negative values and −∞ give NaN.
    QTest::newRow("0") << 0.0 << -inf;
    QTest::newRow("-0") << -0.0 << -inf;
    QTest::newRow("inf") << inf << inf;
    QTest::newRow("NaN") << nan << nan;
    QTest::newRow("-1") << -1.0 << nan;
    QTest::newRow("-inf") << -inf << nan;
    QTest::newRow("1") << 1.0 << 0.0;
    QTest::newRow("e") << 2.718281828459045 << 1.0;
    const double smallest = std::numeric_limits<double>::denorm_min();
    // Subnormal inputs test the range below the smallest normal double, where the exponent field
    // alone does not give the scale.
    QTest::newRow("smallest subnormal") << smallest << std::log(smallest);
    QTest::newRow("largest subnormal") << std::nextafter(std::numeric_limits<double>::min(), 0.0)
                                       << std::log(std::nextafter(std::numeric_limits<double>::min(), 0.0));
    const double normal = std::numeric_limits<double>::min();
    QTest::newRow("smallest normal") << normal << std::log(normal);
    QTest::newRow("largest") << std::numeric_limits<double>::max() << std::log(std::numeric_limits<double>::max());
}

void tst_fft_windows::natural_log_special_values()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    const double result = natural_log(x);
    // NaN cannot equal itself, so it is checked with isnan. Infinities and the exact 0 from ln 1
    // are compared exactly, and everything else within 1 ulp.
    if (std::isnan(expected))
        QVERIFY(std::isnan(result));
    else if (std::isinf(expected) || expected == 0.0)
        QCOMPARE(result, expected);
    else
        QVERIFY2(ulps_apart(result, expected) <= 1, qPrintable(QString::number(result, 'g', 17)));
}

// Values over the whole range (every exponent, around 1 and the sqrt 2 split of the mantissa)
// against the library's log.
void tst_fft_windows::natural_log_within_one_unit()
{
    std::vector<double> values;
    // A fixed-seed 64-bit linear congruential generator, so each run tests the same values.
    quint64 state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Shifting right clears the sign bit, so the bits make a positive double. isfinite then
        // drops the patterns that are infinity or NaN.
        quint64 bits = state >> 1;   // any positive double, subnormals included
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x))
            values.push_back(x);
    }
    // Targeted values: near 1, where ln is close to 0 and relative error is hardest to keep;
    // around √2; and √2-based values scaled by 2^(i/4), with exponents from −500 to 500.
    for (int i = -2000; i <= 2000; ++i) {
        values.push_back(1.0 + i * 1e-12);
        values.push_back(1.0 + i * 1e-4);
        values.push_back(std::sqrt(2.0) + i * 4e-16);
        values.push_back(std::ldexp(std::sqrt(2.0) + i * 1e-9, i / 4));
    }
    for (double x : values) {
        const double expected = std::log(x);
        if (ulps_apart(natural_log(x), expected) > 1)
            QFAIL(qPrintable(QStringLiteral("ln %1: %2, not %3").arg(x, 0, 'g', 17).arg(natural_log(x), 0, 'g', 17)
                                 .arg(expected, 0, 'g', 17)));
    }
}

void tst_fft_windows::spectrum_of_tone_data()
{
    QTest::addColumn<spectrum_parameters>("parameters");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("bin");
    QTest::addColumn<double>("amplitude");

    for (int w = 0; w < 4; ++w) {
        QTest::addRow("%s 8192", window_names[w]) << qk6160 << w << 8192 << 512 << 1.0;
        QTest::addRow("%s 4096, analyser", window_names[w]) << analyser << w << 4096 << 300 << 1.0;
    }
    // Extra rows use the longest length, small amplitudes to check the absolute level, and a tone
    // at bin 2040, close to the last returned bin 2047.
    QTest::newRow("Hanning 65536") << qk6160 << 1 << 65536 << 3000 << 1.0;
    QTest::newRow("Blackman 32768, small tone") << qk6160 << 2 << 32768 << 64 << 1e-4;
    QTest::newRow("Hanning 4096, tone near the top") << qk6160 << 1 << 4096 << 2040 << 0.5;
    QTest::newRow("Hanning 32768, analyser, small tone") << analyser << 1 << 32768 << 1000 << 1e-3;
}

void tst_fft_windows::spectrum_of_tone()
{
    QFETCH(spectrum_parameters, parameters);
    QFETCH(int, window);
    QFETCH(int, n);
    QFETCH(int, bin);
    QFETCH(double, amplitude);

    // At 1.25e6 and 8192 points, bin 512 sits at 512 × 1.25e6 / 8192 = 78125 Hz.
    const double rate = 1.25e6;
    const QVector<double> samples = tone(n, bin, amplitude);
    const auto spectrum =
        arithmetic.compute_spectrum_db(samples.constData(), samples.size(), unsigned(n), rate, window, parameters);
    const QVector<double> &frequencies = spectrum.first;
    const QVector<double> &levels = spectrum.second;
    // Both vectors hold n/2 entries: DC through bin n/2 − 1.
    QCOMPARE(frequencies.size(), n / 2);
    QCOMPARE(levels.size(), n / 2);

    // The loudest bin must be the tone's bin for every window, including the leakier rectangular
    // one.
    const int peak = int(std::max_element(levels.begin(), levels.end()) - levels.begin());
    QCOMPARE(peak, bin);
    // Extremes +-amplitude: the peak sits at 20 log10(2 amplitude / 0.63236004114151) for the
    // QK6160, at the RMS level 20 log10(amplitude / sqrt 2) for the analyser.
    const double peak_level = parameters.table_points == 65536 ? 20.0 * std::log10(2.0 * amplitude / 0.63236004114151)
                                                               : 20.0 * std::log10(amplitude / std::sqrt(2.0));
    // The tolerance is 1e-9 dB, well below any visible step, so a wrong divisor or reference
    // fails.
    QVERIFY(qAbs(levels[peak] - peak_level) < 1e-9);
    // Bin k lies at k × rate / n Hz, with the first at 0 and the last at (n/2 − 1) × rate / n.
    QCOMPARE(frequencies[peak], bin * rate / n);
    QCOMPARE(frequencies.first(), 0.0);
    QCOMPARE(frequencies.last(), (n / 2 - 1) * rate / n);
    // Every level is finite and at or above the floor, even in bins the tone leaves empty.
    QVERIFY(std::all_of(levels.begin(), levels.end(), [](double level) {
        return std::isfinite(level) && level >= data_arithmetic::spectrum_floor_db;
    }));
    // Far from the tone the windowed leakage is far below the peak.
    if (window != 0)
        QVERIFY(levels[bin / 2] < levels[peak] - 100.0);
}

void tst_fft_windows::spectrum_matches_direct_computation_data()
{
    QTest::addColumn<spectrum_parameters>("parameters");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("n");

    for (const named_parameters &view : both_views) {
        // Each view gets the same four rows, including a non-power-of-two length of 1000.
        QTest::addRow("%s Hanning 4096", view.name) << view.parameters << 1 << 4096;
        QTest::addRow("%s Blackman 8192", view.name) << view.parameters << 2 << 8192;
        QTest::addRow("%s Hamming 2048", view.name) << view.parameters << 3 << 2048;
        QTest::addRow("%s Rectangular 1000", view.name) << view.parameters << 0 << 1000;
    }
}

// Every bin against the plain computation: 20 log10 of each magnitude, relative to the largest,
// shifted by 20 log10(span / divisor) of the first half of the samples.
void tst_fft_windows::spectrum_matches_direct_computation()
{
    QFETCH(spectrum_parameters, parameters);
    QFETCH(int, window);
    QFETCH(int, n);

    // Two tones off the bins, an offset and a little deterministic noise: levels over a wide range.
    QVector<double> samples(n);
    // A fixed-seed 32-bit linear congruential generator. Dividing by 2^32 maps each value into [0,
    // 1), and the 1e-7 scale keeps it as faint noise.
    quint32 noise = 12345;
    for (int i = 0; i < n; ++i) {
        noise = noise * 1664525u + 1013904223u;
        samples[i] = 0.2 + 0.8 * std::sin(0.0731 * i) + 1e-3 * std::cos(1.234 * i) + 1e-7 * (noise / 4294967296.0);
    }
    const double rate = 2.0e6;
    // The reference comes from the same windowed transform and the same table length as the view.
    fftw_complex *bins = arithmetic.compute_windowed_fft(samples.constData(), samples.size(), unsigned(n), window,
                                                         parameters.table_points);
    QVERIFY(bins);
    std::vector<double> expected(size_t(n / 2));
    double peak = -std::numeric_limits<double>::max();
    for (int k = 0; k < n / 2; ++k) {
        expected[size_t(k)] = 20.0 * std::log10(std::sqrt(bins[k][0] * bins[k][0] + bins[k][1] * bins[k][1]));
        peak = std::max(peak, expected[size_t(k)]);
    }
    fftw_free(bins);
    // Only the first half of the frame sets the span, and the offset is 20 log10(span /
    // level_divisor).
    const auto extremes = std::minmax_element(samples.begin(), samples.begin() + n / 2);
    const double offset = 20.0 * std::log10((*extremes.second - *extremes.first) / parameters.level_divisor);

    const auto spectrum = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), unsigned(n), rate, window,
                                                         parameters);
    QCOMPARE(spectrum.second.size(), n / 2);
    QCOMPARE(spectrum.first.size(), n / 2);
    for (int k = 0; k < n / 2; ++k) {
        // Each expected level is the bin's dB minus the loudest bin's dB plus the offset, so the
        // loudest bin sits exactly at the offset.
        const double level = expected[size_t(k)] - peak + offset;
        QVERIFY2(qAbs(spectrum.second[k] - level) < 1e-9,
                 qPrintable(QStringLiteral("bin %1: %2, not %3").arg(k).arg(spectrum.second[k]).arg(level)));
        // Frequencies are compared with a tolerance relative to the rate, because k × rate / n may
        // round differently.
        QVERIFY(qAbs(spectrum.first[k] - k * rate / n) <= 1e-9 * rate);
    }
}

void tst_fft_windows::spectrum_frequency_axis_follows_rate_and_length()
{
    // There are 8192 samples but n is 4096, so only the first n samples form the frame. The axis
    // has 2048 bins spaced 1000 / 4096 ≈ 0.244 Hz apart.
    const QVector<double> samples = tone(8192, 5, 1.0);
    QVector<double> first =
        arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 4096, 1000.0, 1, qk6160).first;
    QCOMPARE(first.size(), 2048);
    QCOMPARE(first[1], 1000.0 / 4096);
    // Changing the returned vector must not alter what the next call returns.
    first[1] = -1.0;   // the caller's copy is its own
    QCOMPARE(arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 4096, 1000.0, 1, qk6160).first[1],
             1000.0 / 4096);
    QCOMPARE(arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 4096, 3000.0, 2, qk6160).first[1],
             3000.0 / 4096);
    const QVector<double> longer =
        arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 8192, 3000.0, 2, qk6160).first;
    QCOMPARE(longer.size(), 4096);
    QCOMPARE(longer.last(), 4095 * 3000.0 / 8192);
    const QVector<double> odd =
        arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 1001, 3000.0, 2, analyser).first;
    QCOMPARE(odd.size(), 500);
    QCOMPARE(odd[7], 7 * 3000.0 / 1001);
}

void tst_fft_windows::spectrum_held_by_the_caller_stays_as_it_was()
{
    const QVector<double> low = tone(4096, 5, 1.0);
    const QVector<double> high = tone(4096, 900, 0.1);
    const QVector<double> kept =
        arithmetic.compute_spectrum_db(low.constData(), low.size(), 4096, 1000.0, 1, qk6160).second;
    // Built from iterators, the copy has its own storage, so it records the values kept held
    // before the next call.
    const QVector<double> copy(kept.begin(), kept.end());
    const QVector<double> other =
        arithmetic.compute_spectrum_db(high.constData(), high.size(), 4096, 1000.0, 1, qk6160).second;
    QCOMPARE(kept, copy);
    QVERIFY(other != kept);
    // A list the caller has let go of is filled again in place, with nothing of the old spectrum.
    arithmetic.compute_spectrum_db(low.constData(), low.size(), 4096, 1000.0, 1, qk6160);
    // After the caller has let go, a later spectrum must match the earlier one exactly, with
    // nothing left over from the low tone.
    QCOMPARE(arithmetic.compute_spectrum_db(high.constData(), high.size(), 4096, 1000.0, 1, qk6160).second, other);
}

void tst_fft_windows::spectrum_guards_data()
{
    QTest::addColumn<spectrum_parameters>("parameters");
    QTest::addColumn<int>("available");
    QTest::addColumn<unsigned>("n");
    QTest::addColumn<int>("window");

    // Rows cover n below 2, too few samples, n above the view's table length (65537 for the QK6160
    // view, 65536 for the analyser), a window outside 0..3, and a view with a table length of
    // 8192, which has no table.
    QTest::newRow("n = 0") << qk6160 << 8192 << 0u << 1;
    QTest::newRow("n = 1") << analyser << 8192 << 1u << 1;
    QTest::newRow("fewer samples than n") << qk6160 << 4095 << 4096u << 1;
    QTest::newRow("n above 65536") << qk6160 << 70000 << 65537u << 1;
    QTest::newRow("n above 32768, analyser") << analyser << 70000 << 65536u << 1;
    QTest::newRow("window -1") << qk6160 << 8192 << 8192u << -1;
    QTest::newRow("window 4") << analyser << 8192 << 8192u << 4;
    QTest::newRow("no tables of that length") << spectrum_parameters{8192, 1.0} << 8192 << 8192u << 1;
}

void tst_fft_windows::spectrum_guards()
{
    QFETCH(spectrum_parameters, parameters);
    QFETCH(int, available);
    QFETCH(unsigned, n);
    QFETCH(int, window);

    const QVector<double> samples = tone(available, 3, 1.0);
    const auto spectrum =
        arithmetic.compute_spectrum_db(samples.constData(), samples.size(), n, 1000.0, window, parameters);
    // A refusal leaves both the axis and the levels empty, never just one of them.
    QVERIFY(spectrum.first.isEmpty());
    QVERIFY(spectrum.second.isEmpty());
}

void tst_fft_windows::spectrum_floor_data()
{
    QTest::addColumn<QVector<double>>("samples");

    // Zeros and a constant give a zero span. The "constant first half" row has 2048 ones followed
    // by a tone, so the span from the first half is still zero. NaN or infinite samples, and a
    // tone of amplitude 1e-300, must also give only floor levels.
    QTest::newRow("zeros") << QVector<double>(4096, 0.0);
    QTest::newRow("constant") << QVector<double>(4096, 0.75);
    QTest::newRow("constant first half") << QVector<double>(2048, 1.0) + tone(2048, 7, 1.0);
    QVector<double> with_nan = tone(4096, 9, 1.0);
    with_nan[100] = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("a NaN sample") << with_nan;
    QVector<double> with_inf = tone(4096, 9, 1.0);
    with_inf[5] = std::numeric_limits<double>::infinity();
    QTest::newRow("an infinite sample") << with_inf;
    QTest::newRow("tiny tone") << tone(4096, 9, 1e-300);
}

void tst_fft_windows::spectrum_floor()
{
    QFETCH(QVector<double>, samples);

    // Each sample set is checked under both views and all four windows, 8 spectra per row.
    for (const named_parameters &view : both_views) {
        for (int window = 0; window < 4; ++window) {
            const QVector<double> levels = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 4096,
                                                                          1000.0, window, view.parameters).second;
            QCOMPARE(levels.size(), 2048);
            QVERIFY2(all_levels_at_floor(levels),
                     qPrintable(QStringLiteral("%1 %2").arg(view.name, window_names[window])));
        }
    }
}

void tst_fft_windows::spectrum_empty_bins_are_never_the_peak()
{
    // Small DC plus a tone on the highest bin: rectangular-windowed, every bin but DC is
    // empty, so DC (far below 0 dB before scaling) must still be the peak.
    QVector<double> samples(64);
    // 0.001 of DC plus an alternating ±0.5, which is the tone at bin 32 of 64, outside the 32
    // returned bins. With the rectangular window every returned bin but DC is empty, and the first
    // half's span is 0.501 − (−0.499) = 1.0. DC therefore lands at 20 log10(1 / 0.63236004114151).
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 0.001 + ((i % 2) ? -0.5 : 0.5);
    const QVector<double> levels =
        arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 64, 1000.0, 0, qk6160).second;
    QVERIFY(qAbs(levels[0] - 20.0 * std::log10(1.0 / 0.63236004114151)) < 1e-9);
    for (int k = 1; k < levels.size(); ++k)
        QVERIFY(levels[k] < levels[0]);
    // The empty bins land at the floor, so at least one floored bin must appear.
    QVERIFY(std::count(levels.begin(), levels.end(), data_arithmetic::spectrum_floor_db) > 0);
}

void tst_fft_windows::spectra_from_several_threads()
{
    // Plans for new lengths, and both views' tables, are made while other threads transform.
    const unsigned lengths[] = {4096, 8192, 16384, 32768, 1000, 3000, 5000, 7000};
    // Each thread writes only to its own slot in results, which is sized before any thread starts.
    QVector<QVector<double>> results(int(std::size(lengths)));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < std::size(lengths); ++t) {
        // t is captured by value so each thread keeps its own index while the loop moves on.
        threads.emplace_back([&, t] {
            const QVector<double> samples = tone(int(lengths[t]), 11, 1.0);
            for (int round = 0; round < 3; ++round)
                results[int(t)] = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), lengths[t],
                                                                 1000.0, int(t % 4), both_views[t % 2].parameters)
                                      .second;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    // Once the threads have joined, each result must equal a single-threaded recomputation
    // exactly.
    for (size_t t = 0; t < std::size(lengths); ++t) {
        const QVector<double> samples = tone(int(lengths[t]), 11, 1.0);
        QCOMPARE(results[int(t)], arithmetic.compute_spectrum_db(samples.constData(), samples.size(), lengths[t],
                                                                 1000.0, int(t % 4), both_views[t % 2].parameters)
                                      .second);
    }
}

QTEST_GUILESS_MAIN(tst_fft_windows)
#include "tst_fft_windows.moc"
