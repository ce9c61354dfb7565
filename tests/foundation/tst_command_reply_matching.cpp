// Pairing the queries of a written command line with the answer lines of its reply, and the
// list of a window's own pending queries.

#include "command_reply_matching.h"

#include <QtTest>

class tst_command_reply_matching : public QObject
{
    Q_OBJECT

private slots:
    void pairing_data();
    void pairing();
    void pending_queries_take_the_oldest_of_a_key();
    void pending_queries_are_bounded();
    void settling_own_queries_data();
    void settling_own_queries();
};

// Each row pairs the command line that was written with the raw reply text; settings without a
// question mark expect no answer line.
void tst_command_reply_matching::pairing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reply");
    // "mnemonic|argument=answer" per query; "=" alone when unanswered.
    QTest::addColumn<QStringList>("expected");

    // One answer line ended by a carriage return goes to the single query, which carries no
    // argument.
    QTest::newRow("one query") << "OFLT7;OFLT?" << "7\r" << QStringList{"OFLT|=7"};
    QTest::newRow("two answers stay apart") << "OFLT5;OFLT?;SYNC1;SYNC?" << "5\r1\r"
                                            << QStringList{"OFLT|=5", "SYNC|=1"};
    // The query argument is kept apart from the answer, a CR LF terminator is accepted as well as
    // a lone CR, and commas inside the answer stay in it.
    QTest::newRow("argument and fields") << "EQCD3,12,18,19;EQCD?3" << "12,18,19\r\n"
                                         << QStringList{"EQCD|3=12,18,19"};
    QTest::newRow("settings only") << "FREQ1000" << "" << QStringList{};
    // Whenever the number of complete answer lines differs from the number of queries, every query
    // of the line is left unanswered: one line for two queries, or two lines for one.
    QTest::newRow("timed out") << "OFLT7;OFLT?" << "" << QStringList{"OFLT|="};
    QTest::newRow("one of two lost") << "OFLT5;OFLT?;SYNC1;SYNC?" << "5\r" << QStringList{"OFLT|=", "SYNC|="};
    QTest::newRow("late answer of an earlier line") << "SENS3;SENS?" << "7\r3\r" << QStringList{"SENS|="};
    // A line lacking its terminator is not complete, and an empty terminated line is not an
    // answer.
    QTest::newRow("partial line") << "SENS3;SENS?" << "3" << QStringList{"SENS|="};
    QTest::newRow("empty answer line") << "PHAS?" << "\r" << QStringList{"PHAS|="};
}

void tst_command_reply_matching::pairing()
{
    QFETCH(QString, line);
    QFETCH(QString, reply);
    QFETCH(QStringList, expected);

    QStringList got;
    // Each pair becomes text in the form of the expected column, with the answer left out when the
    // query is unanswered.
    for (const query_answer &query : pair_queries_with_answers(line, reply))
        got << query.mnemonic + QLatin1Char('|') + query.argument + QLatin1Char('=')
                   + (query.answered ? query.answer : QString());
    QCOMPARE(got, expected);
}

void tst_command_reply_matching::pending_queries_take_the_oldest_of_a_key()
{
    // Entries queue per mnemonic and argument; take removes and returns the oldest under that
    // exact pair, or std::nullopt when none is left.
    pending_queries<int> pending;
    pending.add("FPOP", "1", 29);
    pending.add("OFLT", "", 5);
    pending.add("FPOP", "2", 290);
    pending.add("FPOP", "1", 291);

    QCOMPARE(pending.take("FPOP", "2"), std::optional<int>(290));
    // 291 was added after 29 under the same key, so 29 comes out first.
    QCOMPARE(pending.take("FPOP", "1"), std::optional<int>(29));
    QCOMPARE(pending.take("FPOP", "1"), std::optional<int>(291));
    QCOMPARE(pending.take("FPOP", "1"), std::nullopt);
    QCOMPARE(pending.take("SENS", ""), std::nullopt);
    // Only the OFLT entry remains.
    QCOMPARE(pending.size(), 1);

    // An answer that names less than the query: the oldest of that mnemonic whose entry fits.
    pending.add("PHAS", "3,0", 30);
    pending.add("PHAS", "5,1", 51);
    pending.add("PHAS", "3,2", 32);
    // take_first tests the predicate on the entries of that mnemonic alone, oldest first. 30 and
    // 32 satisfy entry / 10 == 3; 51 and the leftover OFLT entry 5 do not, and entries that fail
    // stay queued.
    const auto channel_3 = [](int entry) { return entry / 10 == 3; };
    QCOMPARE(pending.take_first("PHAS", channel_3), std::optional<int>(30));
    QCOMPARE(pending.take_first("PHAS", channel_3), std::optional<int>(32));
    QCOMPARE(pending.take_first("PHAS", channel_3), std::nullopt);
    QCOMPARE(pending.take_first("OFLT", channel_3), std::nullopt);
    QCOMPARE(pending.take("PHAS", "5,1"), std::optional<int>(51));
}

void tst_command_reply_matching::pending_queries_are_bounded()
{
    pending_queries<int> pending;
    // Going past maximum_count drops the oldest entries: after maximum_count + 10 adds, values 0
    // to 9 are gone and 10 is the oldest left.
    for (int i = 0; i < pending_queries<int>::maximum_count + 10; ++i)
        pending.add("OFLT", "", i);
    QCOMPARE(pending.size(), pending_queries<int>::maximum_count);
    QCOMPARE(pending.take("OFLT", ""), std::optional<int>(10));
}

void tst_command_reply_matching::settling_own_queries_data()
{
    // Sent: "MNEMONIC|argument|value", the value empty for a query sent alone; the entry is named
    // after the value. Reported: "command line>reply".
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("settled");

    QTest::newRow("answered") << QStringList{"OFLT||7"} << QStringList{"OFLT7;OFLT?>7\r"}
                              << QStringList{"apply OFLT=7: 7"};
    QTest::newRow("asked again, then answered")
        << QStringList{"SENS||19"} << QStringList{"SENS19;SENS?>", "SENS?>18\r"}
        << QStringList{"ask SENS?", "apply SENS=19: 18"};
    // After a second unanswered report, the sent value is applied in place of an answer.
    QTest::newRow("unanswered twice: the value sent")
        << QStringList{"SENS||19"} << QStringList{"SENS19;SENS?>", "SENS?>"}
        << QStringList{"ask SENS?", "apply SENS=19: 19"};
    QTest::newRow("late answer of an earlier line: asked again")
        << QStringList{"SENS||3"} << QStringList{"SENS3;SENS?>7\r3\r", "SENS?>3\r"}
        << QStringList{"ask SENS?", "apply SENS=3: 3"};
    // A query sent without a value has nothing to fall back on, so it is dropped after being asked
    // once more.
    QTest::newRow("query sent alone, unanswered twice: given up")
        << QStringList{"OEXP|3|"} << QStringList{"OEXP?3>", "OEXP?3>"} << QStringList{"ask OEXP?3"};
    // Only the newest change of a key is applied; both queries are asked again, but the older
    // value never reaches the apply callback.
    QTest::newRow("a newer change still waits: the older value is not shown")
        << QStringList{"SENS||1", "SENS||2"}
        << QStringList{"SENS1;SENS?>", "SENS2;SENS?>", "SENS?>", "SENS?>"}
        << QStringList{"ask SENS?", "ask SENS?", "apply SENS=2: 2"};
    // The first reply has one answer line for two queries, so both are asked again before either
    // is applied.
    QTest::newRow("two of a line, each on its own")
        << QStringList{"OFLT||5", "SYNC||1"} << QStringList{"OFLT5;OFLT?;SYNC1;SYNC?>5\r", "OFLT?;SYNC?>5\r1\r"}
        << QStringList{"ask OFLT?", "ask SYNC?", "apply OFLT=5: 5", "apply SYNC=1: 1"};
    // Reports that match nothing pending call neither callback.
    QTest::newRow("another window's query") << QStringList{} << QStringList{"PHAS?>1\r", "PHAS?>"}
                                            << QStringList{};
}

void tst_command_reply_matching::settling_own_queries()
{
    QFETCH(QStringList, sent);
    QFETCH(QStringList, reported);

    pending_queries<QString> pending;
    for (const QString &query : sent) {
        const QStringList parts = query.split('|');
        // add takes the mnemonic, the argument, the entry name handed to the apply callback, and
        // the sent value, which is applied if no answer ever arrives.
        pending.add(parts[0], parts[1], parts[0] + '=' + parts[2], parts[2]);
    }
    QStringList settled;
    for (const QString &report : reported) {
        // Each report is split at its first '>' into the command line and the reply.
        const int end = report.indexOf('>');
        // settle matches the reported line against the pending queries. It calls apply with an
        // entry and an answer, or ask with a query to send again.
        pending.settle(
            report.left(end), report.mid(end + 1),
            [&](const QString &entry, const QString &answer) { settled << "apply " + entry + ": " + answer; },
            [&](const QString &query) { settled << "ask " + query; });
    }
    QTEST(settled, "settled");
    // In every row, nothing is left pending once the reports are processed, whether an entry was
    // applied, given up or never added.
    QVERIFY(pending.isEmpty());
}

QTEST_GUILESS_MAIN(tst_command_reply_matching)
#include "tst_command_reply_matching.moc"
