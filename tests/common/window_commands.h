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
