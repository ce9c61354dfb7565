/*
 * Paces display steps with a millisecond tick count that advances only by the time spent in
 * sleep_ms, measured and summed in waited_ns.
 */
#include "display_waits.h"

#include "worker_sleeper.h"

#include <QElapsedTimer>

display_waits::display_waits(worker_sleeper &sleeper)
    : sleeper(sleeper)
{
}

void display_waits::sleep_ms(int ms)
{
    QElapsedTimer clock;
    clock.start();
    sleeper.sleep_ms(ms);
    waited_ns += clock.nsecsElapsed();
}

void display_waits::block_ms(int ms)
{
    sleeper.block_ms(ms);
}

void display_waits::wait_for_ticks(qint64 &step_mark, int ticks)
{
    // Sleeps the ticks still missing: with mark 10, ticks 5 and count 12 it sleeps 3 ms. An
    // interrupt ends the loop, and the mark then moves to the current count.
    for (qint64 passed = tick_count() - step_mark; passed < ticks && !interrupted(); passed = tick_count() - step_mark)
        sleep_ms(int(ticks - passed));
    step_mark = tick_count();
}

qint64 display_waits::tick_count() const
{
    return waited_ns / 1000000;
}

bool display_waits::interrupted() const
{
    return sleeper.interrupted();
}
