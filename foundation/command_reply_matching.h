#ifndef COMMAND_REPLY_MATCHING_H
#define COMMAND_REPLY_MATCHING_H

#include "lock_in_command_tools.h"
#include "number_reading.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// One query of a written command line ("OFLT?" or "EQCD?3": mnemonic "OFLT", argument "" or
// mnemonic "EQCD", argument "3") and, when the reply could be paired with the line, its answer
// without the line end.
struct query_answer
{
    QString mnemonic;
    QString argument;
    QString answer;
    bool answered = false;
};

// The queries of a command line as the communication thread wrote it (items joined by ";"), in
// order, paired with the "\r"-ended answer lines of its reply. The instrument answers each query
// with one line, so the pairing holds only when the counts agree: with an answer missing (a time-
// out) or one too many (a late answer to an earlier line) no query counts as answered.
QVector<query_answer> pair_queries_with_answers(const QString &command_line, const QString &reply);

// The queries a window has sent and not yet seen in a reported command line, oldest first, each
// with what the window needs to apply its answer and, for a read-back, the value the window sent
// with the query.
template <typename Entry>
class pending_queries
{
public:
    // An instrument that never answers must not grow the list without end.
    static constexpr int maximum_count = 256;

    // sent_value: the setting's value as it went out ("19"), the form its answer takes; empty
    // for a query sent alone.
    void add(const QString &mnemonic, const QString &argument, Entry entry, const QString &sent_value = QString())
    {
        if (entries.size() >= maximum_count)
            entries.removeFirst();
        entries.append({mnemonic, argument, std::move(entry), sent_value, false});
    }

    // The oldest entry sent with this query, removed from the list; none when the query is not
    // the window's own.
    std::optional<Entry> take(const QString &mnemonic, const QString &argument)
    {
        const int i = index_of(mnemonic, argument);
        if (i < 0)
            return std::nullopt;
        Entry entry = std::move(entries[i].entry);
        entries.removeAt(i);
        return entry;
    }

    // The oldest entry sent with a query of this mnemonic whose entry `matches`, removed from the
    // list: for answers that name less than the whole query (the hub names the channel only).
    template <typename Match>
    std::optional<Entry> take_first(const QString &mnemonic, Match matches)
    {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].mnemonic == mnemonic && matches(std::as_const(entries[i].entry))) {
                Entry entry = std::move(entries[i].entry);
                entries.removeAt(i);
                return entry;
            }
        }
        return std::nullopt;
    }

    // Settles the window's own queries of a reported line, each with its oldest entry. An answer
    // is applied: apply(entry, answer). A query left unanswered (a time-out, or a reply that could
    // not be paired) is asked once more, alone: ask_again("MNEM?<argument>"), its entry waiting
    // in its place. Unanswered again, the value the window sent with it is applied as its answer
    // would be, so every view shows the operator's choice, unless a newer change of the same
    // parameter still waits for its own answer; a query sent alone is then given up.
    template <typename Apply, typename AskAgain>
    void settle(const QString &command_line, const QString &reply, Apply apply, AskAgain ask_again)
    {
        for (const query_answer &query : pair_queries_with_answers(command_line, reply)) {
            const int i = index_of(query.mnemonic, query.argument);
            if (i < 0)
                continue;
            if (!query.answered && !entries[i].asked_again) {
                entries[i].asked_again = true;
                ask_again(query.mnemonic + QLatin1Char('?') + query.argument);
                continue;
            }
            pending taken = entries.takeAt(i);
            if (query.answered)
                apply(taken.entry, query.answer);
            else if (!taken.sent_value.isEmpty() && index_of(query.mnemonic, query.argument) < 0)
                apply(taken.entry, taken.sent_value);
        }
    }

    bool isEmpty() const { return entries.isEmpty(); }
    int size() const { return entries.size(); }

private:
    struct pending
    {
        QString mnemonic;
        QString argument;
        Entry entry;
        QString sent_value;
        bool asked_again;
    };

    int index_of(const QString &mnemonic, const QString &argument) const
    {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].mnemonic == mnemonic && entries[i].argument == argument)
                return i;
        }
        return -1;
    }

    QVector<pending> entries;
};

// The setting `value` of `mnemonic` with its read-back query ("MNEMv;MNEM?", "MNEMc,v;MNEM?c" with
// the argument c), the query kept in `pending` with `entry` and the value as sent. Empty, and
// nothing kept, for a value or argument that may not go into a command line.
template <typename Entry>
QString pending_setting(pending_queries<Entry> &pending, const QString &mnemonic, const QString &value,
                        const QString &argument, Entry entry)
{
    const QString command = setting_with_query(mnemonic, value, argument);
    if (!command.isEmpty())
        pending.add(mnemonic, argument, std::move(entry), value);
    return command;
}

// The fields of an answer split at ",", each read as its kind: nothing when the answer holds
// another number of fields than `field_count` (at most n) or a field is not a finite number of its
// kind.
template <std::size_t n>
std::optional<std::array<double, n>> read_answer_fields(const QString &answer, int field_count,
                                                        const std::array<number_kind, n> &kinds)
{
    const QStringList texts = answer.split(QLatin1Char(','));
    if (field_count < 1 || field_count > int(n) || texts.size() != field_count)
        return std::nullopt;
    std::array<double, n> values{};
    for (int i = 0; i < field_count; ++i) {
        const std::optional<double> value = read_number(texts[i], kinds[std::size_t(i)]);
        if (!value)
            return std::nullopt;
        values[std::size_t(i)] = *value;
    }
    return values;
}

#endif
