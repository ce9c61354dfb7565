// Spectra of known signals as the frequency analyser draws them, written for the outside check
// (tests/spectrum_reference.py), which recomputes them from the window formulas with numpy: every
// window and length, for a sine on a bin, an off-bin sine on a DC level and two tones.
//
// The files go to $KELVARA_SPECTRUM_REFERENCE_DIR (the working directory without it).

#include "frequency_analyser_test_support.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

using signal_of = std::function<double(int i, int n)>;

struct test_signal
{
    const char *name;
    signal_of sample;
};

const test_signal signals_written[] = {
    {"bin_sine", [](int i, int n) { return 0.4 * std::sin(2.0 * M_PI * (n / 16) * i / n); }},
    {"off_bin_sine_dc", [](int i, int n) { return 0.05 + 0.3 * std::sin(2.0 * M_PI * 123.37 * i / n + 0.4); }},
    {"two_tones",
     [](int i, int n) {
         return 0.8 * std::cos(2.0 * M_PI * 37 * i / n) + 0.002 * std::sin(2.0 * M_PI * (n / 3 + 0.5) * i / n);
     }},
};

// The length box item of each length on the 60M models.
int length_index(int n)
{
    return n == 32768 ? 0 : n == 8192 ? 2 : 3;
}

} // namespace

class tst_frequency_analyser_reference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void write_spectra_data();
    void write_spectra();

private:
    QDir out;
};

void tst_frequency_analyser_reference::initTestCase()
{
    init_frequency_analyser_test_resources();
    out = QDir(qEnvironmentVariable("KELVARA_SPECTRUM_REFERENCE_DIR", QDir::currentPath()));
    QVERIFY(out.mkpath("."));
    for (const QString &old : out.entryList({"spectrum_*.txt"}, QDir::Files))
        QVERIFY(out.remove(old));
}

void tst_frequency_analyser_reference::write_spectra_data()
{
    QTest::addColumn<int>("window_index");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("signal");
    for (int window = 0; window < 4; ++window) {
        for (const int n : {4096, 8192, 32768}) {
            for (int s = 0; s < int(std::size(signals_written)); ++s)
                QTest::addRow("spectrum_%d_%d_%s", window, n, signals_written[s].name) << window << n << s;
        }
    }
}

// One file a case: "window n rate", the n samples, then "key value" of every drawn point.
void tst_frequency_analyser_reference::write_spectra()
{
    QFETCH(int, window_index);
    QFETCH(int, n);
    QFETCH(int, signal);
    FrequencyAnalyser window(nullptr, instrument_qk6151);
    choose(window.findChild<QComboBox *>("FFT_Window_Value"), window_index);
    choose(window.findChild<QComboBox *>("Sample_Length_Value_Combox_60m"), length_index(n));
    QVector<double> samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = signals_written[signal].sample(i, n);
    window.display_spectrum_data(samples);
    const QCPGraphDataContainer &drawn = *window.findChild<QCustomPlot *>("Chart")->graph(0)->data();
    QCOMPARE(drawn.size(), n / 2);

    QFile file(out.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream text(&file);
    text << window_index << ' ' << n << ' ' << QString::number(125e6, 'g', 17) << '\n';
    for (const double sample : samples)
        text << QString::number(sample, 'g', 17) << '\n';
    for (auto point = drawn.constBegin(); point != drawn.constEnd(); ++point)
        text << QString::number(point->key, 'g', 17) << ' ' << QString::number(point->value, 'g', 17) << '\n';
    text.flush();
    QCOMPARE(file.error(), QFile::NoError);
}

QTEST_MAIN(tst_frequency_analyser_reference)
#include "tst_frequency_analyser_reference.moc"
