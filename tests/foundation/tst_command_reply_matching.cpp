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
};

void tst_command_reply_matching::pairing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reply");
    // "mnemonic|argument=answer" per query; "=" alone when unanswered.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one query") << "OFLT7;OFLT?" << "7\r" << QStringList{"OFLT|=7"};
    QTest::newRow("two answers stay apart") << "OFLT5;OFLT?;SYNC1;SYNC?" << "5\r1\r"
                                            << QStringList{"OFLT|=5", "SYNC|=1"};
    QTest::newRow("argument and fields") << "EQCD3,12,18,19;EQCD?3" << "12,18,19\r\n"
                                         << QStringList{"EQCD|3=12,18,19"};
    QTest::newRow("settings only") << "FREQ1000" << "" << QStringList{};
    QTest::newRow("timed out") << "OFLT7;OFLT?" << "" << QStringList{"OFLT|="};
    QTest::newRow("one of two lost") << "OFLT5;OFLT?;SYNC1;SYNC?" << "5\r" << QStringList{"OFLT|=", "SYNC|="};
    QTest::newRow("late answer of an earlier line") << "SENS3;SENS?" << "7\r3\r" << QStringList{"SENS|="};
    QTest::newRow("partial line") << "SENS3;SENS?" << "3" << QStringList{"SENS|="};
    QTest::newRow("empty answer line") << "PHAS?" << "\r" << QStringList{"PHAS|="};
}

void tst_command_reply_matching::pairing()
{
    QFETCH(QString, line);
    QFETCH(QString, reply);
    QFETCH(QStringList, expected);

    QStringList got;
    for (const query_answer &query : pair_queries_with_answers(line, reply))
        got << query.mnemonic + QLatin1Char('|') + query.argument + QLatin1Char('=')
                   + (query.answered ? query.answer : QString());
    QCOMPARE(got, expected);
}

void tst_command_reply_matching::pending_queries_take_the_oldest_of_a_key()
{
    pending_queries<int> pending;
    pending.add("FPOP", "1", 29);
    pending.add("OFLT", "", 5);
    pending.add("FPOP", "2", 290);
    pending.add("FPOP", "1", 291);

    QCOMPARE(pending.take("FPOP", "2"), std::optional<int>(290));
    QCOMPARE(pending.take("FPOP", "1"), std::optional<int>(29));
    QCOMPARE(pending.take("FPOP", "1"), std::optional<int>(291));
    QCOMPARE(pending.take("FPOP", "1"), std::nullopt);
    QCOMPARE(pending.take("SENS", ""), std::nullopt);
    QCOMPARE(pending.size(), 1);
}

void tst_command_reply_matching::pending_queries_are_bounded()
{
    pending_queries<int> pending;
    for (int i = 0; i < pending_queries<int>::maximum_count + 10; ++i)
        pending.add("OFLT", "", i);
    QCOMPARE(pending.size(), pending_queries<int>::maximum_count);
    QCOMPARE(pending.take("OFLT", ""), std::optional<int>(10));
}

QTEST_GUILESS_MAIN(tst_command_reply_matching)
#include "tst_command_reply_matching.moc"
