// The hub window's configuration reaching the simulated QK5360 over TCP when the lock-in
// function is chosen: its seven lines in order, with their pauses, before the first poll; and a
// setting the window took surviving the window and the link into the next download.

#include "communication.h"
#include "communication_process_thread.h"
#include "lockin_amplifier_pxie.h"
#include "timing_test_support.h"
#include "window_sim_fixture.h"

#include <QElapsedTimer>

#include <memory>

class tst_pxie_download : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hub_downloads_its_lines_and_keeps_a_taken_setting();

private:
    // Connects the link to the simulated instrument, as the connect dialog does.
    // Chooses the lock-in function and returns the lines the instrument got until the first poll,
    // with the time each came.
    QStringList download(Communication_Process_Thread &thread, QList<qint64> &arrivals);

    std::unique_ptr<served_instrument> instrument;
};

void tst_pxie_download::initTestCase()
{
    init_window_test_resources();
}

void tst_pxie_download::init()
{
    // Connecting runs at a tenth of its time; the set-up keeps its own pauses, which are checked.
    install_test_link_timing();
    use_timing([](link_timing &timing) {
        timing.setup_long_pause_ms = link_timing().setup_long_pause_ms;
        timing.setup_final_wait_ms = link_timing().setup_final_wait_ms;
    });
    instrument = serve_on_tcp("QK5360");
}

void tst_pxie_download::cleanup()
{
    instrument.reset();
    device_connect_window_instance = nullptr;
    restore_link_seams();
    install_production_timing();
}

QStringList tst_pxie_download::download(Communication_Process_Thread &thread, QList<qint64> &arrivals)
{
    QElapsedTimer clock;
    instrument->lines.clear();
    const QMetaObject::Connection stamp = connect(&instrument->instrument, &simulated_instrument::line_received,
                                                  this, [&] { arrivals << clock.elapsed(); });
    clock.start();
    thread.device_transfer_type_handle_activate(function_pxie_panel);
    // A real event loop, so each line is stamped as it comes in.
    QSignalSpy received(&instrument->instrument, &simulated_instrument::line_received);
    while (received.count() < 8 && received.wait(5000)) {
    }
    disconnect(stamp);
    return instrument->lines.mid(0, 8);
}

void tst_pxie_download::hub_downloads_its_lines_and_keeps_a_taken_setting()
{
    {
        Device_Connect_Window dialog;
        device_connect_window_instance = &dialog;
        Lockin_Amplifier_PXIE window(nullptr, 10, 1e-6, 1e6, false);
        Communication_Process_Thread thread;
        thread.set_setup_source(lock_in_setup_window::pxie, &window);
        connect_thread_to_served_instrument(dialog, thread);
        if (QTest::currentTestFailed())
            return;

        QList<qint64> arrivals;
        const QStringList lines = download(thread, arrivals);
        QCOMPARE(lines.size(), 8);
        const QStringList expected{window.build_input_configuration_command(),
                                   window.build_reference_configuration_command(),
                                   window.build_hub_reference_configuration_command(),
                                   window.build_sineout_configuration_command(),
                                   window.build_output_configuration_command(),
                                   window.build_demodulator_configuration_command(),
                                   window.build_trigger_configuration_command()};
        QCOMPARE(lines.mid(0, 7), expected);
        QCOMPARE(lines.at(2), QString("FMOD0;FREQ1000.000000"));
        QVERIFY2(lines.at(7).startsWith("MTRL?"), qPrintable(lines.at(7)));
        // 100 ms after each line (timers may end a little early), 500 ms more after the last.
        for (int line = 1; line < 7; ++line) {
            const qint64 gap = arrivals[line] - arrivals[line - 1];
            QVERIFY2(gap >= 80, qPrintable(QString("line %1 after %2 ms").arg(line + 1).arg(gap)));
        }
        const qint64 poll_gap = arrivals[7] - arrivals[6];
        QVERIFY2(poll_gap >= 500, qPrintable(QString("first poll after %1 ms").arg(poll_gap)));

        // Channel 3 reports a new input range; the window keeps it when it goes.
        window.select_channel(3);
        QVERIFY(window.input_range_display(7));
        window.select_channel(1);
    }

    Device_Connect_Window dialog;
    device_connect_window_instance = &dialog;
    Lockin_Amplifier_PXIE reopened(nullptr, 10, 1e-6, 1e6, false);
    Communication_Process_Thread thread;
    thread.set_setup_source(lock_in_setup_window::pxie, &reopened);
    connect_thread_to_served_instrument(dialog, thread);
    if (QTest::currentTestFailed())
        return;
    QList<qint64> arrivals;
    const QStringList lines = download(thread, arrivals);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.first().contains(";IRNG3,7;"), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(";IRNG2,2;"), qPrintable(lines.first()));
}

QTEST_MAIN(tst_pxie_download)
#include "tst_pxie_download.moc"
