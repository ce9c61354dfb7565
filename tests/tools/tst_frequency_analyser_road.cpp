// The frequency analyser on the console's road: the simulated instrument serves a test sine over
// TCP, the communication thread sets it up with the window's line and polls its blocks, the data
// store decodes them, the display thread hands them to the window, which draws the spectrum.

#include "frequency_analyser_test_support.h"
#include "ui_FrequencyAnalyser.h"

#include "communication_process_thread.h"
#include "display_process_thread.h"
#include "served_instrument_road.h"
#include "sim_function_service.h"

#include <cmath>


namespace {

constexpr double test_amplitude = 0.25;

// An instrument with its function data, serving a sine on TCP where the link dials.
struct sine_instrument
{
    sine_instrument(const QString &model, double frequency)
        : served(model, sim_link::tcp)
        , functions(served.instrument)
    {
        functions.set_test_sine(sim_function_service::test_sine{test_amplitude, frequency});
        link_seams::set_tcp_port(served.tcp_port());
    }

    served_instrument served;
    sim_function_service functions;
};

const QCPGraphDataContainer &points(const FrequencyAnalyser &window)
{
    return *window.findChild<QCustomPlot *>("Chart")->graph(0)->data();
}

QCPGraphData strongest_point(const FrequencyAnalyser &window)
{
    auto peak = points(window).constBegin();
    for (auto point = peak; point != points(window).constEnd(); ++point) {
        if (point->value > peak->value)
            peak = point;
    }
    return *peak;
}

} // namespace

class tst_frequency_analyser_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spectrum_of_the_instrument_data();
    void spectrum_of_the_instrument();

private:
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<Communication_Process_Thread> link_thread;
    std::unique_ptr<Display_Process_Thread> display_thread;
};

void tst_frequency_analyser_road::initTestCase()
{
    init_frequency_analyser_test_resources();
}

void tst_frequency_analyser_road::init()
{
    install_test_link_timing();
    store = install_data_store();
    dialog = open_connect_dialog();
    link_thread = std::make_unique<Communication_Process_Thread>();
    display_thread = std::make_unique<Display_Process_Thread>(*store);
    connect_dialog_to_thread(*dialog, *link_thread, dialog_requests::connect_and_disconnect);
    connect(link_thread.get(), &Communication_Process_Thread::Send_Fft_Data_Buffer_Signal, store.get(),
            &lock_in_data_packet_manager::fft_data_packet_analysis);
}

// The threads go before the window they hand data to.
void tst_frequency_analyser_road::cleanup()
{
    link_thread.reset();
    display_thread.reset();
    close_connect_dialog(dialog);
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    restore_link_seams();
    install_production_timing();
}

void tst_frequency_analyser_road::spectrum_of_the_instrument_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("frequency");   // on bin 256 of 4096 points at the default rate
    QTest::addColumn<QString>("length_box");
    QTest::addColumn<int>("length_index");   // 8192 points
    QTest::newRow("QK6151") << "QK6151" << int(instrument_qk6151) << 7812500.0 << "Sample_Length_Value_Combox_60m"
                            << 2;
    QTest::newRow("PXIe") << "PXIe" << int(instrument_pxie) << 125000.0 << "Sample_Length_Value_Combox_pxie" << 0;
}

// The set-up line goes out before the first block is asked for; the drawn peak stands at the
// sine's frequency and RMS level; a new length reaches the instrument and its blocks are drawn.
void tst_frequency_analyser_road::spectrum_of_the_instrument()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QFETCH(double, frequency);
    QFETCH(QString, length_box);
    QFETCH(int, length_index);
    sine_instrument instrument(model, frequency);
    FrequencyAnalyser window(nullptr, type);
    connect(&window, &FrequencyAnalyser::Send_Instrument_Command, link_thread.get(),
            &Communication_Process_Thread::device_command_get_handle_activate);
    link_thread->set_function_setup_source(function_setup_window::frequency_analyser, &window);
    display_thread->set_display_window(display_window_role::frequency_analyser, &window);
    link_thread->start();
    display_thread->start();

    // Connect, then choose the spectrum on both threads as the main window does.
    QVERIFY(connect_to_served_instrument(*dialog));
    display_thread->set_connected_instrument(connect_instrument_type(type), tcp_link);
    QTRY_COMPARE(link_thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    instrument.served.lines.clear();
    link_thread->device_transfer_type_handle_activate(function_spectrum);
    display_thread->set_dsiplay_thread_mode(function_spectrum);
    store->reset_ring_buffers();

    QTRY_VERIFY_WITH_TIMEOUT(points(window).size() == 2048, 20000);
    const QStringList &lines = instrument.served.lines;
    QCOMPARE(lines.value(0), QString("SPLL4096;INTV1"));
    QCOMPARE(lines.value(1), QString("SPLL?"));
    const QCPGraphData peak = strongest_point(window);
    QCOMPARE(peak.key, frequency);
    const double rms_level = 20.0 * std::log10(test_amplitude / std::sqrt(2.0));
    QVERIFY2(std::fabs(peak.value - rms_level) < 0.01, qPrintable(QString::number(peak.value, 'f', 6)));

    choose(window.findChild<QComboBox *>(length_box), length_index);
    QTRY_VERIFY_WITH_TIMEOUT(points(window).size() == 4096, 20000);
    QVERIFY(lines.contains("SPLL8192"));
    QCOMPARE(strongest_point(window).key, frequency);
    QVERIFY(std::fabs(strongest_point(window).value - rms_level) < 0.01);

    link_thread->stop();
    display_thread->stop();
    QVERIFY(link_thread->wait(5000));
    QVERIFY(display_thread->wait(5000));
}

QTEST_MAIN(tst_frequency_analyser_road)
#include "tst_frequency_analyser_road.moc"
