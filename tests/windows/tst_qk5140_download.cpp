// The QK5140 window's configuration reaching the simulated instrument over TCP when the lock-in
// function is first chosen: the five lines in order, with their pauses, before the first poll.

#include "communication.h"
#include "communication_process_thread.h"
#include "lockin_amplifier_qk5140.h"
#include "qk5140_test_support.h"

#include <QElapsedTimer>

#include <memory>

class tst_qk5140_download : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choosing_the_lock_in_function_downloads_the_window_first();

private:
    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<Communication_Process_Thread> thread;
    std::unique_ptr<served_instrument> instrument;
};

void tst_qk5140_download::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_download::init()
{
    // Connecting runs at a tenth of its time; the set-up keeps its own pauses, which are checked.
    install_test_link_timing();
    link_timing timing = timing_profile::active().link;
    timing.setup_short_pause_ms = link_timing().setup_short_pause_ms;
    timing.setup_final_wait_ms = link_timing().setup_final_wait_ms;
    set_link_timing(timing);

    dialog = std::make_unique<Device_Connect_Window>();
    device_connect_window_instance = dialog.get();
    thread = std::make_unique<Communication_Process_Thread>();
    connect_dialog_to_thread(*dialog, *thread, dialog_requests::connect_and_disconnect);
    instrument = serve_on_tcp("QK5140");
}

void tst_qk5140_download::cleanup()
{
    thread.reset();
    instrument.reset();
    device_connect_window_instance = nullptr;
    dialog.reset();
    restore_link_seams();
    install_production_timing();
}

void tst_qk5140_download::choosing_the_lock_in_function_downloads_the_window_first()
{
    lockin_amplifier_QK5140 window(nullptr);
    thread->set_setup_source(lock_in_setup_window::qk5140, &window);
    thread->start();

    QVERIFY(connect_to_served_instrument(*dialog));
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));

    QElapsedTimer clock;
    QList<qint64> arrivals;
    instrument->lines.clear();
    connect(&instrument->instrument, &simulated_instrument::line_received, this,
            [&] { arrivals << clock.elapsed(); });
    clock.start();
    thread->device_transfer_type_handle_activate(function_qk5140_panel);

    // A real event loop, so each line is stamped as it comes in.
    QSignalSpy received(&instrument->instrument, &simulated_instrument::line_received);
    while (received.count() < 6)
        QVERIFY(received.wait(5000));

    const QStringList expected{
        window.build_prime_amplifier_configuration_command(), window.build_frequency_configuration_command(),
        window.build_sineout_configuration_command(), window.build_channel_out_configuration_command(),
        window.build_demodulator_configuration_command(), "RALL?;INOV?;*PLL?;GNOV?"};
    QCOMPARE(instrument->lines.mid(0, 6), expected);
    QCOMPARE(expected.at(2),
             QString("SWVT0;SLVL1.000000;SVLL1.000000;SVUL1.000000;SVSL1.000000;SVSG0.00;SVTM1;SVRM0"));

    // 50 ms after each line, 500 ms more after the fifth (timers may end a little early). Each
    // line is stamped when the instrument takes it, which a loaded machine may delay but never
    // advance, so the stamps are checked against the earliest each line may be written, counted
    // from before the first one.
    const link_timing timing = timing_profile::active().link;
    const int pause_ms = timing.setup_short_pause_ms - 10;
    for (int line = 1; line < 5; ++line) {
        QVERIFY2(arrivals[line] >= line * pause_ms,
                 qPrintable(QString("line %1 at %2 ms").arg(line + 1).arg(arrivals[line])));
    }
    const int poll_ms = 5 * pause_ms + timing.setup_final_wait_ms - 10;
    QVERIFY2(arrivals[5] >= poll_ms, qPrintable(QString("first poll at %1 ms").arg(arrivals[5])));
}

QTEST_MAIN(tst_qk5140_download)
#include "tst_qk5140_download.moc"
