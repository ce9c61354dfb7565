// The waits of a worker thread: served events, interruption from another thread.

#include "worker_sleeper.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <thread>

class tst_worker_sleeper : public QObject
{
    Q_OBJECT

private slots:
    void sleep_serves_queued_calls_block_does_not();
    void interrupt_ends_waits_from_another_thread();
};

void tst_worker_sleeper::sleep_serves_queued_calls_block_does_not()
{
    worker_sleeper sleeper;
    QObject target;
    int served = 0;
    QMetaObject::invokeMethod(&target, [&served] { ++served; }, Qt::QueuedConnection);
    sleeper.block_ms(20);
    QCOMPARE(served, 0);

    QElapsedTimer clock;
    clock.start();
    sleeper.sleep_ms(20);
    QCOMPARE(served, 1);
    QVERIFY(clock.elapsed() >= 15);
}

void tst_worker_sleeper::interrupt_ends_waits_from_another_thread()
{
    worker_sleeper sleeper;
    std::atomic<bool> waiting{false};
    std::thread stopper([&] {
        while (!waiting)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sleeper.interrupt();
    });
    // Ten-minute waits: the test goes on only because the interrupt ends them.
    waiting = true;
    sleeper.sleep_ms(600000);
    stopper.join();
    QVERIFY(sleeper.interrupted());

    // Every later wait returns at once.
    sleeper.sleep_ms(600000);
    sleeper.block_ms(600000);
    QVERIFY(sleeper.interrupted());
}

QTEST_GUILESS_MAIN(tst_worker_sleeper)
#include "tst_worker_sleeper.moc"
