// Spectra of known signals as the QK6160 spectrum window draws them, written for the outside check
// (tests/spectrum_reference.py), which recomputes them with numpy from the window formulas, the
// 65536-point tables and the level divisor named in each file: every window and length, with the
// four channels enabled and a different signal on each, every graph checked against its own.
//
// The files go to $KELVARA_FFT_REFERENCE_DIR (the working directory without it).

#include "qk6160_spectrum_test_support.h"
#include "ui_fft.h"

#include "data_arithmetic.h"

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

// One per channel.
const test_signal signals_written[] = {
    {"bin_sine", [](int i, int n) { return 0.4 * std::sin(2.0 * M_PI * (n / 16) * i / n); }},
    {"off_bin_sine_dc", [](int i, int n) { return 0.05 + 0.3 * std::sin(2.0 * M_PI * 123.37 * i / n + 0.4); }},
    {"two_tones",
     [](int i, int n) {
         return 0.8 * std::cos(2.0 * M_PI * 37 * i / n) + 0.002 * std::sin(2.0 * M_PI * (n / 3 + 0.5) * i / n);
     }},
    {"low_sine", [](int i, int n) { return 1.5 * std::sin(2.0 * M_PI * 3.25 * i / n); }},
};

} // namespace

class tst_fft_reference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void write_spectra_data();
    void write_spectra();

private:
    QDir out;
};

void tst_fft_reference::initTestCase()
{
    init_fft_test_resources();
    out = QDir(qEnvironmentVariable("KELVARA_FFT_REFERENCE_DIR", QDir::currentPath()));
    QVERIFY(out.mkpath("."));
    for (const QString &old : out.entryList({"spectrum_*.txt"}, QDir::Files))
        QVERIFY(out.remove(old));
}

void tst_fft_reference::write_spectra_data()
{
    QTest::addColumn<int>("window_index");
    QTest::addColumn<int>("length_index");
    for (int window = 0; window < 4; ++window) {
        for (int length = 0; length < 4; ++length)
            QTest::addRow("window %d, %d points", window, 65536 >> length) << window << length;
    }
}

// One file a channel: "window n rate table_points level_divisor", the n samples, then "key value"
// of every drawn point. The rate index follows the window, so the keys differ too.
void tst_fft_reference::write_spectra()
{
    QFETCH(int, window_index);
    QFETCH(int, length_index);
    fft window(nullptr);
    Ui_fft &ui = *window.ui;
    choose(ui.fft_window_combobox, window_index);
    for (QComboBox *box : {ui.channel_2_tab_combobox, ui.channel_3_tab_combobox, ui.channel_4_tab_combobox})
        choose(box, 1);
    window.scope_configure_sync_flush_slot({quint32(window_index), quint32(length_index)});
    const int n = window.sampling.length;
    scope_channel_buffers block;
    for (std::size_t channel = 0; channel < 4; ++channel) {
        block.channels[channel].resize(65536);
        for (int i = 0; i < 65536; ++i)
            block.channels[channel][i] = signals_written[channel].sample(i, n);
    }
    window.display_spectrum_data(block);

    const spectrum_parameters &parameters = data_arithmetic::qk6160_spectrum;
    for (int channel = 0; channel < 4; ++channel) {
        const QCPGraphDataContainer &drawn = *window.chart_state.graphs[channel]->data();
        QCOMPARE(drawn.size(), n / 2);
        QFile file(out.filePath(QStringLiteral("spectrum_%1_%2_ch%3_%4.txt")
                                    .arg(window_index)
                                    .arg(n)
                                    .arg(channel + 1)
                                    .arg(QLatin1String(signals_written[channel].name))));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream text(&file);
        text << window_index << ' ' << n << ' ' << QString::number(window.sampling.rate, 'g', 17) << ' '
             << parameters.table_points << ' ' << QString::number(parameters.level_divisor, 'g', 17) << '\n';
        for (int i = 0; i < n; ++i)
            text << QString::number(block.channels[std::size_t(channel)][i], 'g', 17) << '\n';
        for (auto point = drawn.constBegin(); point != drawn.constEnd(); ++point)
            text << QString::number(point->key, 'g', 17) << ' ' << QString::number(point->value, 'g', 17) << '\n';
        text.flush();
        QCOMPARE(file.error(), QFile::NoError);
    }
}

QTEST_MAIN(tst_fft_reference)
#include "tst_fft_reference.moc"
