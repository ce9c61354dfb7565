#include "worker_sleeper.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

worker_sleeper::worker_sleeper()
{
    timer.setSingleShot(true);
    // A coarse timer may end a wait up to 5 % early, and a paced step would then wake once more
    // to wait out the rest.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
}

void worker_sleeper::sleep_ms(int ms)
{
    Q_ASSERT(!loop.isRunning());
    if (stop)
        return;
    timer.start(ms);
    loop.exec();
    timer.stop();
}

void worker_sleeper::block_ms(int ms)
{
    QMutexLocker lock(&block_mutex);
    const QDeadlineTimer deadline(ms);
    while (!stop && !deadline.hasExpired())
        block_wake.wait(&block_mutex, deadline);
}

void worker_sleeper::sleep_until_woken()
{
    Q_ASSERT(!loop.isRunning());
    if (stop)
        return;
    loop.exec();
}

void worker_sleeper::wake()
{
    // Queued for the same reason as in interrupt(): a quit that arrives before the wait ends it
    // as soon as it starts.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
}

void worker_sleeper::interrupt()
{
    stop = true;
    // Queued: the loop belongs to the worker thread. A quit that arrives between two
    // waits is harmless, since every later wait returns at once.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    QMutexLocker lock(&block_mutex);
    block_wake.wakeAll();
}

bool worker_sleeper::interrupted() const
{
    return stop;
}
