// The waits of a worker thread: served events, interruption from another thread.

#include "worker_sleeper.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Calls `call` from another thread a little after this thread says it is about to wait.
class call_from_another_thread
{
public:
    explicit call_from_another_thread(std::function<void()> call)
        : other([this, call] {
              while (!waiting)
                  std::this_thread::yield();
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              call();
          })
    {
    }
    ~call_from_another_thread() { join(); }

    void about_to_wait() { waiting = true; }
    void join()
    {
        if (other.joinable())
            other.join();
    }

private:
    std::atomic<bool> waiting{false};
    std::thread other;
};

} // namespace

class tst_worker_sleeper : public QObject
{
    Q_OBJECT

private slots:
    void sleep_serves_queued_calls_block_does_not();
    void interrupt_ends_waits_from_another_thread();
    void wake_ends_one_wait_and_is_not_lost();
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
    call_from_another_thread stopper([&sleeper] { sleeper.interrupt(); });
    stopper.about_to_wait();
    // A ten-minute wait: the test goes on only because the interrupt ends it.
    sleeper.sleep_ms(600000);
    stopper.join();
    QVERIFY(sleeper.interrupted());

    // Every later wait returns at once.
    sleeper.sleep_ms(600000);
    sleeper.block_ms(600000);
    QVERIFY(sleeper.interrupted());
}

void tst_worker_sleeper::wake_ends_one_wait_and_is_not_lost()
{
    worker_sleeper sleeper;
    call_from_another_thread waker([&sleeper] { sleeper.wake(); });
    waker.about_to_wait();
    sleeper.sleep_until_woken();  // returns only because of the wake
    waker.join();
    QVERIFY(!sleeper.interrupted());

    // A wake that comes before the wait ends the wait as it starts, and is used up by it.
    sleeper.wake();
    sleeper.sleep_until_woken();
    QElapsedTimer clock;
    clock.start();
    sleeper.sleep_ms(30);
    QVERIFY(clock.elapsed() >= 25);
}

QTEST_GUILESS_MAIN(tst_worker_sleeper)
#include "tst_worker_sleeper.moc"
