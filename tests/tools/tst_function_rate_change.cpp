// A new sampling rate in the oscilloscope or the frequency analyser: the blocks sampled before it,
// waiting in the data store or already on their way to the window, are dropped, so none is drawn
// with the new rate; the blocks after it are drawn at the new rate.

#include "direct_display.h"
#include "form_checks.h"
#include "frequency_analyser.h"
#include "function_frames.h"
#include "instrument_types.h"
#include "oscilloscope.h"

#include "foundation_resources.h"
#include "tools_resources.h"

#include <QComboBox>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A ramp of `count` codes in the model's block format.
QByteArray ramp_block(int instrument_type, int count, quint8 tag)
{
    QVector<quint32> codes(count);
    for (int i = 0; i < count; ++i)
        codes[i] = quint32(i % 1000) * 8;
    return sample_block(instrument_type, codes, 1, 1, tag);
}

// The store the windows reach through the program's pointer, for the life of the test.
struct program_store
{
    explicit program_store(lock_in_data_packet_manager &store) { lock_in_data_packet_manager_instance = &store; }
    ~program_store() { lock_in_data_packet_manager_instance = nullptr; }
};

} // namespace

class tst_function_rate_change : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void blocks_before_a_rate_command_are_not_drawn_data();
    void blocks_before_a_rate_command_are_not_drawn();
};

void tst_function_rate_change::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_function_rate_change::blocks_before_a_rate_command_are_not_drawn_data()
{
    QTest::addColumn<bool>("oscilloscope");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("rate_list");
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("key_step");   // at rate index 2: every fourth sample
    QTest::newRow("oscilloscope QK6151") << true << int(instrument_qk6151) << "Sample_Rate_Value_60M" << 8192
                                         << 4 * double(4e-9f);
    QTest::newRow("oscilloscope PXIe") << true << int(instrument_pxie) << "Sample_Rate_Value_pxie" << 8192
                                       << 4 * double(2.5e-7f);
    QTest::newRow("frequency analyser QK6151") << false << int(instrument_qk6151) << "Sample_Rate_Value_60M" << 4096
                                               << 62.5e6 / 4096;
    QTest::newRow("frequency analyser PXIe") << false << int(instrument_pxie) << "Sample_Rate_Value_pxie" << 4096
                                             << 1e6 / 4096;
}

void tst_function_rate_change::blocks_before_a_rate_command_are_not_drawn()
{
    QFETCH(bool, oscilloscope);
    QFETCH(int, type);
    QFETCH(QString, rate_list);
    QFETCH(int, samples);
    QFETCH(double, key_step);
    direct_display d;
    // A pass waits for nothing, so the entries it hands over run only when the test lets them.
    d.sleeper.interrupt();
    const program_store installed(d.store);
    d.instrument.set(connect_instrument_type(type), 1);
    std::unique_ptr<QWidget> window;
    if (oscilloscope)
        window = std::make_unique<Oscilloscope>(nullptr, type);
    else
        window = std::make_unique<FrequencyAnalyser>(nullptr, type);
    d.windows.set_window(oscilloscope ? display_window_role::oscilloscope : display_window_role::frequency_analyser,
                         window.get());
    QCPGraph *graph = window->findChild<QCustomPlot *>(oscilloscope ? "TopChart" : "Chart")->graph(0);
    const auto display_pass = [&] {
        if (oscilloscope)
            d.functions.show_waveform();
        else
            d.functions.show_spectrum();
    };
    const auto decode = [&](quint8 tag) {
        const QByteArray block = ramp_block(type, samples, tag);
        if (oscilloscope)
            d.store.oscilloscope_data_packet_analysis(block, samples, uchar(type));
        else
            d.store.fft_data_packet_analysis(block, samples, uchar(type));
    };

    // One block taken by the display side and on its way to the window, one waiting in the store.
    decode(1);
    display_pass();
    decode(2);
    choose(window->findChild<QComboBox *>(rate_list), 2);
    QCoreApplication::processEvents();
    display_pass();
    QCoreApplication::processEvents();
    QVERIFY(graph->data()->isEmpty());

    // A block sampled after the command is drawn, at the new rate.
    decode(3);
    display_pass();
    QTRY_VERIFY(!graph->data()->isEmpty());
    const double step = (graph->data()->constBegin() + 1)->key - graph->data()->constBegin()->key;
    QVERIFY2(std::fabs(step - key_step) <= 1e-9 * key_step, qPrintable(QString::number(step, 'g', 17)));
}

QTEST_MAIN(tst_function_rate_change)
#include "tst_function_rate_change.moc"
