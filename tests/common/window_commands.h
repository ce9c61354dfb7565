#pragma once

// A window's command lines as the tests see them, for every window: the spy on its command
// signal, the last line it sent, and answers to that line through its two-text reply slot.

#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

// Notes every command line `window` sends through `command_signal`.
template <typename Window, typename Signal>
std::unique_ptr<QSignalSpy> command_spy(Window *window, Signal command_signal)
{
    return std::make_unique<QSignalSpy>(window, command_signal);
}

inline QString last_command(const QSignalSpy &commands)
{
    return commands.last().at(0).toString();
}

// `pattern` with %1 written as each of from .. to, joined: the commands of a fan-out,
// "OFLT%1,0.1;" from 0 to 3 gives "OFLT0,0.1;OFLT1,0.1;OFLT2,0.1;OFLT3,0.1;".
inline QString repeated(const QString &pattern, int from, int to)
{
    QString text;
    for (int n = from; n <= to; ++n)
        text += pattern.arg(n);
    return text;
}

// Every line the spy noted, in order.
inline QStringList sent_commands(const QSignalSpy &commands)
{
    QStringList lines;
    for (const QList<QVariant> &emission : commands)
        lines << emission.at(0).toString();
    return lines;
}

// Answers the window's last command with `answers` (one line per query) through `reply_slot`,
// which takes the command line and its reply.
template <typename Window, typename ReplySlot>
void answer_last_command(Window &window, ReplySlot reply_slot, const QSignalSpy &commands, const QString &answers)
{
    QVERIFY(!commands.isEmpty());
    (window.*reply_slot)(last_command(commands), answers);
}
