#pragma once

#include "app_resources.h"
#include "communication_process_thread.h"
#include "foundation_resources.h"
#include "storage_resources.h"
#include "windows_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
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

// A program of the build tree (the tests live in <build>/tests/app); empty when it is not built.
inline QString build_tree_program(const QString &relative_path)
{
    const QString path = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../..")).filePath(relative_path);
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() ? info.canonicalFilePath() : QString();
}

inline void init_console_resources()
{
    init_app_resources();
    init_foundation_resources();
    init_storage_resources();
    init_windows_resources();
}

// kelvara-sim serving one model on a free TCP port of 127.0.0.1; stopped when destroyed.
class sim_process
{
public:
    ~sim_process()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // False when kelvara-sim is not built or does not come up.
    bool start(const QString &model)
    {
        const QString program = build_tree_program(QStringLiteral("sim/kelvara-sim"));
        if (program.isEmpty())
            return false;
        process.start(program, {QStringLiteral("--model"), model, QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:0")});
        if (!process.waitForStarted(5000))
            return false;
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000))
                return false;
        }
        const QString where = QString::fromLatin1(process.readLine()).trimmed();  // "127.0.0.1:PORT"
        bool number = false;
        const uint value = where.section(QLatin1Char(':'), -1).toUInt(&number);
        port = number && value > 0 && value <= 65535 ? quint16(value) : 0;
        return port != 0;
    }

    quint16 port = 0;

private:
    QProcess process;
};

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
