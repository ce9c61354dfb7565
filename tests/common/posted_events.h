#pragma once

// Waiting on the event loop instead of the clock.

#include <QTimer>
#include <QtTest>

// Runs the events posted so far at normal priority: whatever was queued before the call (a queued
// replot, a queued call) has run when it returns; low-priority ones such as a widget's update
// request may still wait. To show that something did not happen, without waiting a time.
inline void run_posted_events()
{
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    QTRY_VERIFY(done);
}
