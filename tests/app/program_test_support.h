#pragma once

// The programs of the build that the start-up and screenshot tests run. Both are part of every
// build (tests/app/CMakeLists.txt gives their paths), so a missing one fails the test.

#include <QFileInfo>
#include <QProcess>
#include <QString>

inline QString console_program()
{
    return QStringLiteral(KELVARA_CONSOLE_PROGRAM);
}

inline QString sim_program()
{
    return QStringLiteral(KELVARA_SIM_PROGRAM);
}

inline bool is_program(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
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

    // False when kelvara-sim does not come up.
    bool start(const QString &model)
    {
        process.start(sim_program(), {QStringLiteral("--model"), model, QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:0")});
        if (!process.waitForStarted(30000))
            return false;
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(30000))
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
