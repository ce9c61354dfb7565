#ifndef PACED_WAITS_H
#define PACED_WAITS_H

#include <QtGlobal>

class worker_sleeper;

// A worker thread's waits and step pacing. Its tick count is the time spent in waits that
// serve events, in milliseconds: a paced step ends at least n ticks after the previous paced
// step of the same processor ended. No timer runs between waits.
class paced_waits
{
public:
    explicit paced_waits(worker_sleeper &sleeper);

    // Waits ms milliseconds serving the thread's events; counted as ticks.
    void sleep_ms(int ms);
    // Waits, serving the thread's events, until the sleeper is woken; counted as ticks.
    void sleep_until_woken();
    // Waits ms milliseconds without serving events; not counted.
    void block_ms(int ms);
    // Waits until `ticks` ticks have passed since step_mark, then sets step_mark to now.
    void wait_for_ticks(qint64 &step_mark, int ticks);

    qint64 tick_count() const;
    bool interrupted() const;

private:
    worker_sleeper &sleeper;
    qint64 waited_ns = 0;
};

#endif
