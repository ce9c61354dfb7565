#ifndef THREAD_HANDOVER_H
#define THREAD_HANDOVER_H

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <utility>

// Runs f on the thread `object` lives on: at once when the caller is already there, otherwise
// queued to that thread's event loop (dropped if the object is gone by then).
template <typename F>
void run_on_thread_of(QObject *object, F &&f)
{
    if (QThread::currentThread() == object->thread())
        f();
    else
        QMetaObject::invokeMethod(object, std::forward<F>(f), Qt::QueuedConnection);
}

#endif
