#pragma once

// What tests of the console's main window share: its resources as the program registers them, a
// named child, its top-level windows, and a scan that stops.

#include "app_resources.h"
#include "communication_process_thread.h"

#include <QApplication>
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

// The top-level widgets of class T, such as the windows the console makes without a parent.
template <typename T>
QList<T *> top_level_widgets_of()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget))
            found.append(window);
    }
    return found;
}

// The app's resources and those of every layer below, as the program registers them.
inline void init_console_resources()
{
    init_app_resources();
    init_layer_resources();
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
