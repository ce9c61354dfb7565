#include "data_arithmetic.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <limits>
#include <numeric>
#include <thread>
#include <vector>

namespace {

const double pi = 3.14159265358979323846;
const char *const window_names[] = {"Rectangular", "Hanning", "Blackman", "Hamming"};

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

// Point i of the n-point window the loader should give.
std::vector<double> expected_window(int window, int n, int step)
{
    double sum = 0.0;
    for (int i = 0; i < 65536; i += step)
        sum += window_formula(window, i, 65536);
    std::vector<double> values(size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
        values[size_t(i)] = window_formula(window, i * step, 65536) / sum;
    return values;
}

QVector<double> tone(int n, int bin, double amplitude, double offset = 0.0)
{
    QVector<double> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = offset + amplitude * std::cos(2.0 * pi * double(bin) * i / n);
    return values;
}

bool all_levels_at_floor(const QVector<double> &levels)
{
    return std::all_of(levels.begin(), levels.end(),
                       [](double level) { return level == data_arithmetic::spectrum_floor_db; });
}

} // namespace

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

    void spectrum_of_tone_data();
    void spectrum_of_tone();
    void spectrum_frequency_axis_follows_rate_and_length();
    void spectrum_guards_data();
    void spectrum_guards();
    void spectrum_floor_data();
    void spectrum_floor();
    void spectrum_empty_bins_are_never_the_peak();
    void spectra_from_several_threads();

private:
    data_arithmetic arithmetic;
};

void tst_fft_windows::initTestCase()
{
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

    QFile file(QStringLiteral(":/FFT Window Data/Constant/%1_Coefficient_%2.%3")
                   .arg(QLatin1String(window_names[window])).arg(points).arg(extension));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray text = file.readAll();
    QVERIFY(text.endsWith("\r\n"));
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();   // after the last line end
    QCOMPARE(lines.size(), points);

    double sum = 0.0;
    for (int n = 0; n < points; ++n)
        sum += window_formula(window, n, points);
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
        const QByteArray zeros(decimals - (window == 3 ? 2 : 0), '0');
        QCOMPARE(lines.first().trimmed(), end + zeros);
        QCOMPARE(lines.last().trimmed(), end + zeros);
    }
}

void tst_fft_windows::loader_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("step");

    for (int w = 0; w < 4; ++w) {
        QTest::addRow("%s 4096", window_names[w]) << w << 4096 << 16;
        QTest::addRow("%s 8192", window_names[w]) << w << 8192 << 8;
        QTest::addRow("%s 65536", window_names[w]) << w << 65536 << 1;
    }
    QTest::newRow("Hanning 16384") << 1 << 16384 << 4;
    QTest::newRow("Blackman 32768") << 2 << 32768 << 2;
    QTest::newRow("Hanning 1024 (first of all 65536)") << 1 << 1024 << 1;
    QTest::newRow("Hamming 1") << 3 << 1 << 1;
}

void tst_fft_windows::loader()
{
    QFETCH(int, window);
    QFETCH(int, n);
    QFETCH(int, step);

    const QVector<double> coefficients = arithmetic.load_fft_window_coefficients(unsigned(n), window);
    const std::vector<double> expected = expected_window(window, n, step);
    QCOMPARE(coefficients.size(), n);
    for (int i = 0; i < n; ++i)
        QVERIFY2(qAbs(coefficients[i] - expected[size_t(i)]) <= 1e-18, qPrintable(QString::number(i)));
    if (65536 / step == n)
        QVERIFY(qAbs(std::accumulate(coefficients.begin(), coefficients.end(), 0.0) - 1.0) < 1e-12);
    if (window == 0 && n == 65536)
        QVERIFY(std::all_of(coefficients.begin(), coefficients.end(), [](double c) { return c == 1.0 / 65536; }));
    if (window == 1 || window == 2)
        QCOMPARE(coefficients.first(), 0.0);
    // A second call comes from the cached table and gives the same values.
    QCOMPARE(arithmetic.load_fft_window_coefficients(unsigned(n), window), coefficients);
}

void tst_fft_windows::loader_refuses_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<unsigned>("n");
    QTest::newRow("window -1") << -1 << 8192u;
    QTest::newRow("window 4") << 4 << 8192u;
    QTest::newRow("n = 0") << 1 << 0u;
    QTest::newRow("n = 65537") << 1 << 65537u;
    QTest::newRow("huge n") << 1 << 0xFFFFFFFFu;
}

void tst_fft_windows::loader_refuses()
{
    QFETCH(int, window);
    QFETCH(unsigned, n);
    QVERIFY(arithmetic.load_fft_window_coefficients(n, window).isEmpty());
}

void tst_fft_windows::windowed_fft_matches_direct_transform_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("n");
    QTest::newRow("Hanning 64") << 1 << 64;
    QTest::newRow("Blackman 63 (odd)") << 2 << 63;
    QTest::newRow("Hamming 4096") << 3 << 4096;
    QTest::newRow("Hanning 64 again (reused plan)") << 1 << 64;
}

void tst_fft_windows::windowed_fft_matches_direct_transform()
{
    QFETCH(int, window);
    QFETCH(int, n);

    QVector<double> samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = std::sin(0.37 * i) + 0.25 * std::cos(1.9 * i) + 0.1;
    const QVector<double> w = arithmetic.load_fft_window_coefficients(unsigned(n), window);
    fftw_complex *out = arithmetic.compute_windowed_fft(samples.constData(), samples.size(), unsigned(n), window);
    QVERIFY(out);
    for (int k = 0; k <= n / 2; ++k) {
        std::complex<double> direct;
        for (int i = 0; i < n; ++i)
            direct += samples[i] * w[i] * std::polar(1.0, -2.0 * pi * double(k) * i / n);
        QVERIFY2(std::abs(direct - std::complex<double>(out[k][0], out[k][1])) < 1e-12, qPrintable(QString::number(k)));
    }
    fftw_free(out);
}

void tst_fft_windows::windowed_fft_refuses_missing_samples()
{
    const QVector<double> samples(100, 1.0);
    QVERIFY(!arithmetic.compute_windowed_fft(samples.constData(), samples.size(), 101, 1));
    QVERIFY(!arithmetic.compute_windowed_fft(nullptr, 100, 100, 1));
    QVERIFY(!arithmetic.compute_windowed_fft(samples.constData(), -1, 1, 1));
    QVERIFY(!arithmetic.compute_windowed_fft(samples.constData(), samples.size(), 100, 7));
}

void tst_fft_windows::spectrum_of_tone_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("bin");
    QTest::addColumn<double>("amplitude");

    for (int w = 0; w < 4; ++w)
        QTest::addRow("%s 8192", window_names[w]) << w << 8192 << 512 << 1.0;
    QTest::newRow("Hanning 65536") << 1 << 65536 << 3000 << 1.0;
    QTest::newRow("Blackman 32768, small tone") << 2 << 32768 << 64 << 1e-4;
    QTest::newRow("Hanning 4096, tone near the top") << 1 << 4096 << 2040 << 0.5;
}

void tst_fft_windows::spectrum_of_tone()
{
    QFETCH(int, window);
    QFETCH(int, n);
    QFETCH(int, bin);
    QFETCH(double, amplitude);

    const double rate = 1.25e6;
    const QVector<double> samples = tone(n, bin, amplitude);
    const auto spectrum = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), unsigned(n), rate, window);
    const QVector<double> &frequencies = spectrum.first;
    const QVector<double> &levels = spectrum.second;
    QCOMPARE(frequencies.size(), n / 2);
    QCOMPARE(levels.size(), n / 2);

    const int peak = int(std::max_element(levels.begin(), levels.end()) - levels.begin());
    QCOMPARE(peak, bin);
    // Extremes +-amplitude: the peak sits at 20 log10(2 amplitude / 0.63236004114151).
    QVERIFY(qAbs(levels[peak] - 20.0 * std::log10(2.0 * amplitude / 0.63236004114151)) < 1e-9);
    QCOMPARE(frequencies[peak], bin * rate / n);
    QCOMPARE(frequencies.first(), 0.0);
    QCOMPARE(frequencies.last(), (n / 2 - 1) * rate / n);
    QVERIFY(std::all_of(levels.begin(), levels.end(), [](double level) {
        return std::isfinite(level) && level >= data_arithmetic::spectrum_floor_db;
    }));
    // Far from the tone the windowed leakage is far below the peak.
    if (window != 0)
        QVERIFY(levels[bin / 2] < levels[peak] - 100.0);
}

void tst_fft_windows::spectrum_frequency_axis_follows_rate_and_length()
{
    const QVector<double> samples = tone(8192, 5, 1.0);
    QVector<double> first = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 4096, 1000.0, 1).first;
    QCOMPARE(first.size(), 2048);
    QCOMPARE(first[1], 1000.0 / 4096);
    first[1] = -1.0;   // the caller's copy is its own
    QCOMPARE(arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 4096, 1000.0, 1).first[1],
             1000.0 / 4096);
    QCOMPARE(arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 4096, 3000.0, 2).first[1],
             3000.0 / 4096);
    const QVector<double> longer =
        arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 8192, 3000.0, 2).first;
    QCOMPARE(longer.size(), 4096);
    QCOMPARE(longer.last(), 4095 * 3000.0 / 8192);
    const QVector<double> odd = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 1001, 3000.0, 2).first;
    QCOMPARE(odd.size(), 500);
    QCOMPARE(odd[7], 7 * 3000.0 / 1001);
}

void tst_fft_windows::spectrum_guards_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<unsigned>("n");
    QTest::addColumn<int>("window");

    QTest::newRow("n = 0") << 8192 << 0u << 1;
    QTest::newRow("n = 1") << 8192 << 1u << 1;
    QTest::newRow("fewer samples than n") << 4095 << 4096u << 1;
    QTest::newRow("n above 65536") << 70000 << 65537u << 1;
    QTest::newRow("window -1") << 8192 << 8192u << -1;
    QTest::newRow("window 4") << 8192 << 8192u << 4;
}

void tst_fft_windows::spectrum_guards()
{
    QFETCH(int, available);
    QFETCH(unsigned, n);
    QFETCH(int, window);

    const QVector<double> samples = tone(available, 3, 1.0);
    const auto spectrum = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), n, 1000.0, window);
    QVERIFY(spectrum.first.isEmpty());
    QVERIFY(spectrum.second.isEmpty());
}

void tst_fft_windows::spectrum_floor_data()
{
    QTest::addColumn<QVector<double>>("samples");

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

    for (int window = 0; window < 4; ++window) {
        const QVector<double> levels =
            arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 4096, 1000.0, window).second;
        QCOMPARE(levels.size(), 2048);
        QVERIFY2(all_levels_at_floor(levels), window_names[window]);
    }
}

void tst_fft_windows::spectrum_empty_bins_are_never_the_peak()
{
    // Small DC plus a tone on the highest bin: rectangular-windowed, every bin but DC is
    // empty, so DC (far below 0 dB before scaling) must still be the peak.
    QVector<double> samples(64);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 0.001 + ((i % 2) ? -0.5 : 0.5);
    const QVector<double> levels =
        arithmetic.compute_spectrum_db(samples.constData(), samples.size(), 64, 1000.0, 0).second;
    QVERIFY(qAbs(levels[0] - 20.0 * std::log10(1.0 / 0.63236004114151)) < 1e-9);
    for (int k = 1; k < levels.size(); ++k)
        QVERIFY(levels[k] < levels[0]);
    QVERIFY(std::count(levels.begin(), levels.end(), data_arithmetic::spectrum_floor_db) > 0);
}

void tst_fft_windows::spectra_from_several_threads()
{
    // Plans for new lengths are made while other threads transform.
    const unsigned lengths[] = {4096, 8192, 16384, 32768, 1000, 3000, 5000, 7000};
    QVector<QVector<double>> results(int(std::size(lengths)));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < std::size(lengths); ++t) {
        threads.emplace_back([&, t] {
            const QVector<double> samples = tone(int(lengths[t]), 11, 1.0);
            for (int round = 0; round < 3; ++round)
                results[int(t)] = arithmetic.compute_spectrum_db(samples.constData(), samples.size(), lengths[t],
                                                                 1000.0, int(t % 4)).second;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (size_t t = 0; t < std::size(lengths); ++t) {
        const QVector<double> samples = tone(int(lengths[t]), 11, 1.0);
        QCOMPARE(results[int(t)], arithmetic.compute_spectrum_db(samples.constData(), samples.size(), lengths[t],
                                                                 1000.0, int(t % 4)).second);
    }
}

QTEST_GUILESS_MAIN(tst_fft_windows)
#include "tst_fft_windows.moc"
