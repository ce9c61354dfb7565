/*
 * Splits a written command line into its queries and pairs each one with the reply line in the
 * same position.
 */
#include "command_reply_matching.h"

#include <QStringList>

QVector<query_answer> pair_queries_with_answers(const QString &command_line, const QString &reply)
{
    QVector<query_answer> queries;
    for (const QString &item : command_line.split(QLatin1Char(';'))) {
        // Items without "?" are settings that get no answer, so they are skipped.
        const int mark = item.indexOf(QLatin1Char('?'));
        if (mark < 0)
            continue;
        query_answer query;
        query.mnemonic = item.left(mark).trimmed();
        query.argument = item.mid(mark + 1).trimmed();
        queries.append(query);
    }

    QStringList answers = reply.split(QLatin1Char('\r'));
    // The text after the last line end is not a whole answer.
    answers.removeLast();
    if (answers.size() != queries.size())
        return queries;
    for (int i = 0; i < queries.size(); ++i) {
        QString answer = answers[i];
        // Removing "\n" leaves the bare answer when lines end in "\r\n".
        answer.remove(QLatin1Char('\n'));
        queries[i].answer = answer;
        queries[i].answered = true;
    }
    return queries;
}
