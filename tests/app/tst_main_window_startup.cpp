/*
 * Runs the console as a child process on the offscreen platform, with an environment variable
 * telling it to quit after a chosen delay. It must then end normally with code 0 and without the
 * warning Qt prints for a thread destroyed while still running. A second run lists unusable paths
 * in the extra-ports variable and expects one warning line for each. In-process, a MainWindow
 * connected to a simulated QK6151 is destroyed during a ten-minute set-up pause, and both of its
 * threads must have finished when destruction returns.
 */
#include "main_window_test_support.h"
#include "program_test_support.h"

#include "device_connect_window.h"
#include "display_process_thread.h"
#include "extra_serial_ports.h"
#include "link_seams.h"
#include "main_window.h"
#include "timing_test_support.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <atomic>
#include <memory>

// Start-up and shutdown: the program itself, closed at chosen moments, and a window closed
// while its communication thread downloads a set-up.
class tst_main_window_startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void program_closes_cleanly_data();
    void program_closes_cleanly();
    void program_warns_of_unusable_named_ports();
    void close_during_setup_step_joins_both_threads();
};

void tst_main_window_startup::initTestCase()
{
    init_console_resources();
}

// Each row gives the delay in milliseconds after which the console is asked to quit, so shutdown
// is tried at two stages of its start-up.
void tst_main_window_startup::program_closes_cleanly_data()
{
    QTest::addColumn<int>("close_after_ms");
    // 300 ms: the communication thread still waits before its first pass.
    QTest::newRow("after 300 ms") << 300;
    QTest::newRow("after 3 s") << 3000;
}

void tst_main_window_startup::program_closes_cleanly()
{
    QFETCH(int, close_after_ms);
    const QString console = console_program();
    QVERIFY2(is_program(console), qPrintable(console));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KELVARA_CONSOLE_QUIT_AFTER_MS"), QString::number(close_after_ms));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(console, QStringList());
    QVERIFY(process.waitForStarted(10000));
    // Sixty seconds bounds the wait, so a shutdown that hangs fails here instead of stalling the
    // run.
    QVERIFY2(process.waitForFinished(60000), "the console did not end");
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QVERIFY2(process.exitCode() == 0, qPrintable(errors));
    // QThread prints this text when a running thread's object is destroyed, so its absence means
    // the program stopped its threads before deleting them.
    QVERIFY2(!errors.contains(QStringLiteral("QThread: Destroyed while thread is still running")), qPrintable(errors));
    // The clock started before the process did, so a shorter elapsed time would mean the program
    // ended before the quit request.
    QVERIFY(clock.elapsed() >= close_after_ms);
}

// The program reads the named serial ports at start-up: one warning line for each it leaves out.
void tst_main_window_startup::program_warns_of_unusable_named_ports()
{
    const QString console = console_program();
    QVERIFY2(is_program(console), qPrintable(console));
    const QString missing = QStringLiteral("/nonexistent/kelvara-port");

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KELVARA_CONSOLE_QUIT_AFTER_MS"), QStringLiteral("0"));
    // Two entries separated by ':': a path that does not exist, and /dev/null, which exists but is
    // not a terminal, so each reason appears once.
    environment.insert(QLatin1String(extra_serial_ports_variable), missing + QStringLiteral(":/dev/null"));
    process.setProcessEnvironment(environment);
    process.start(console, QStringList());
    QVERIFY(process.waitForStarted(10000));
    QVERIFY2(process.waitForFinished(60000), "the console did not end");
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(errors));
    QStringList warnings;
    // Only lines that name the variable count as port warnings; any other standard-error output is
    // ignored.
    for (const QString &line : errors.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String(extra_serial_ports_variable)))
            warnings << line;
    }
    const QString tail = QStringLiteral("; it is left out of the port list");
    // The list comparison demands exactly these two lines, in the order the entries have in the
    // variable.
    QCOMPARE(warnings, (QStringList{QStringLiteral("KELVARA_EXTRA_SERIAL_PORTS: %1 does not exist").arg(missing) + tail,
                                    QStringLiteral("KELVARA_EXTRA_SERIAL_PORTS: /dev/null is not a terminal") + tail}));
}

void tst_main_window_startup::close_during_setup_step_joins_both_threads()
{
    sim_process sim;
    QVERIFY2(sim.start(QStringLiteral("QK6151")), qPrintable(sim_program() + QStringLiteral(" did not start")));
    link_seams::set_system_serial_ports_listed(false);
    link_seams::set_tcp_port(sim.port);
    install_scaled_timing(0.2);
    // The set-up's pauses last ten minutes each: the window returns from its destruction only
    // because closing cuts the pause under way short.
    use_timing([](link_timing &timing) {
        timing.setup_long_pause_ms = 600000;
        timing.bias_settle_wait_ms = 600000;
        timing.setup_final_wait_ms = 600000;
    });

    auto window = std::make_unique<MainWindow>();
    std::atomic<int> finished{0};
    auto *communication = window->findChild<Communication_Process_Thread *>();
    auto *display = window->findChild<Display_Process_Thread *>();
    QVERIFY(communication && display);
    // The cast gives the initializer list one element type. The direct connection runs the counter
    // in the finishing thread, because no event loop turns during window.reset(); that is also why
    // the counter is atomic.
    for (QThread *thread : {static_cast<QThread *>(communication), static_cast<QThread *>(display)})
        connect(thread, &QThread::finished, thread, [&finished] { ++finished; }, Qt::DirectConnection);

    QSignalSpy connected(device_connect_window_instance, &Device_Connect_Window::Send_Creator_Function_Widget);
    device_connect_window_instance->connect_device_by_link_type(QStringLiteral("127.0.0.1"), 1);
    // Waits up to twenty seconds for the connect window to report the instrument it created; the
    // first argument must be the QK6151.
    QVERIFY(connected.wait(20000));
    QCOMPARE(connected.first().first().value<connect_instrument_type>(), instrument_qk6151);

    emit window->Send_Sub_Thread_Active_Mode(function_qk6151_panel);
    // The set-up runs from the moment the pass leaves its entry mode.
    QTRY_COMPARE_WITH_TIMEOUT(communication->current_work_mode(), int(Communication_Process_Thread::mode_qk6151_poll),
                              10000);
    window.reset();
    // Two means both finished signals came before the destructor returned, so the window joined
    // both threads.
    QCOMPARE(finished.load(), 2);
    QVERIFY(!device_connect_window_instance && !upgrade_instance);

    // Restores production timing and port 0, so later test functions do not inherit this test's
    // settings.
    install_production_timing();
    link_seams::set_tcp_port(0);
}

QTEST_MAIN(tst_main_window_startup)
#include "tst_main_window_startup.moc"
