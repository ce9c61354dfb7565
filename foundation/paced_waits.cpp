/*
 * Wraps a worker_sleeper so each event-serving wait adds its measured duration to waited_ns, which
 * tick_count turns into whole milliseconds; wait_for_ticks paces steps by that count, and block_ms
 * waits uncounted.
 */
#include "paced_waits.h"

#include "worker_sleeper.h"

#include <QElapsedTimer>

paced_waits::paced_waits(worker_sleeper &sleeper)
    : sleeper(sleeper)
{
}

void paced_waits::sleep_ms(int ms)
{
    QElapsedTimer clock;
    clock.start();
    sleeper.sleep_ms(ms);
    waited_ns += clock.nsecsElapsed();
}

void paced_waits::sleep_until_woken()
{
    QElapsedTimer clock;
    clock.start();
    sleeper.sleep_until_woken();
    waited_ns += clock.nsecsElapsed();
}

void paced_waits::block_ms(int ms)
{
    sleeper.block_ms(ms);
}

void paced_waits::wait_for_ticks(qint64 &step_mark, int ticks)
{
    // Each round sleeps only the ticks still missing and measures again; an interruption ends the
    // loop early.
    for (qint64 passed = tick_count() - step_mark; passed < ticks && !interrupted(); passed = tick_count() - step_mark)
        sleep_ms(int(ticks - passed));
    step_mark = tick_count();
}

qint64 paced_waits::tick_count() const
{
    return waited_ns / 1000000;
}

bool paced_waits::interrupted() const
{
    return sleeper.interrupted();
}
