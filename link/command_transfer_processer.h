#pragma once

#include <QObject>
#include <QString>

class worker_sleeper;

// The command exchange of the communication thread's command pass: writes the windows'
// pending commands as one line and collects one "\r"-terminated reply line per query
// ("?") in it. Lives on the communication thread.
class command_transfer_processer : public QObject
{
    Q_OBJECT

public:
    explicit command_transfer_processer(worker_sleeper &sleeper);
    ~command_transfer_processer() override;

    // Writes text followed by "\r" over the current link and returns the replies, in the
    // order they came, each with its "\r"; empty for an empty text, which is not written.
    QString transfer_command(const QString &text);
    QString exchange_serial(const QString &text);
    QString exchange_tcp(const QString &text);

    void sleep_ms(int ms);

private:
    QString collect_replies(const QString &text);
    QString collect_reply_line();

    worker_sleeper &sleeper;
};
