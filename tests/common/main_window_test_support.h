#pragma once

#include "app_resources.h"
#include "communication_process_thread.h"
#include "foundation_resources.h"
#include "storage_resources.h"
#include "windows_resources.h"

#include <QtTest>

// The named descendant of `parent`; a missing one ends the test program.
template <typename T = QWidget>
T *child(QObject &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

inline void init_console_resources()
{
    init_app_resources();
    init_foundation_resources();
    init_storage_resources();
    init_windows_resources();
}

// Ends the communication thread's loop, so that no scan result arrives while a test feeds the
// card list its own. The window's destructor still stops and joins it.
template <typename Window>
void stop_scanning(Window &window)
{
    auto *thread = window.template findChild<Communication_Process_Thread *>();
    QVERIFY(thread);
    thread->stop();
    QVERIFY(thread->wait(10000));
}
