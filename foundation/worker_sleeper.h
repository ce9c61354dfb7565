#pragma once

#include <QEventLoop>
#include <QMutex>
#include <QTimer>
#include <QWaitCondition>

#include <atomic>

// The waits of a worker thread: one event loop and one timer, made on the worker thread
// and reused by every wait of that thread. A stop request from another thread ends the
// wait under way and makes every later wait return at once, so the worker's loops run
// out quickly and the thread can be joined.
class worker_sleeper
{
public:
    worker_sleeper();

    worker_sleeper(const worker_sleeper &) = delete;
    worker_sleeper &operator=(const worker_sleeper &) = delete;

    // Waits ms milliseconds serving the thread's events (received data, queued calls,
    // timers). Worker thread only; waits do not nest.
    void sleep_ms(int ms);
    // Waits ms milliseconds without serving any event. Worker thread only.
    void block_ms(int ms);
    // Waits, serving the thread's events, until wake() or interrupt(); no timer runs meanwhile.
    // Worker thread only.
    void sleep_until_woken();

    // Any thread. Ends the serving wait under way, or the next one when none is under way (so a
    // wake just before a wait is not lost; a paced wait it cuts short goes on waiting).
    void wake();
    // Any thread.
    void interrupt();
    bool interrupted() const;

private:
    QEventLoop loop;
    QTimer timer;
    std::atomic<bool> stop{false};
    QMutex block_mutex;
    QWaitCondition block_wake;
};
