#ifndef COMMAND_REPLY_MATCHING_H
#define COMMAND_REPLY_MATCHING_H

#include <QString>
#include <QVector>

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
// with what the window needs to apply its answer.
template <typename Entry>
class pending_queries
{
public:
    // An instrument that never answers must not grow the list without end.
    static constexpr int maximum_count = 256;

    void add(const QString &mnemonic, const QString &argument, Entry entry)
    {
        if (entries.size() >= maximum_count)
            entries.removeFirst();
        entries.append({mnemonic, argument, std::move(entry)});
    }

    // The oldest entry sent with this query, removed from the list; none when the query is not
    // the window's own.
    std::optional<Entry> take(const QString &mnemonic, const QString &argument)
    {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].mnemonic == mnemonic && entries[i].argument == argument) {
                Entry entry = std::move(entries[i].entry);
                entries.removeAt(i);
                return entry;
            }
        }
        return std::nullopt;
    }

    bool isEmpty() const { return entries.isEmpty(); }
    int size() const { return entries.size(); }

private:
    struct pending
    {
        QString mnemonic;
        QString argument;
        Entry entry;
    };
    QVector<pending> entries;
};

#endif
