// The QK6160 scope's rate and length tables and the check of a rate/length pair.

#include "qk6160_scope_tables.h"
#include "number_reading.h"

#include <QtTest>

class tst_qk6160_scope_tables : public QObject
{
    Q_OBJECT

private slots:
    void rates_data();
    void rates();
    void lengths_data();
    void lengths();
    void acquisition_pairs_data();
    void acquisition_pairs();
    void sampling_takes_only_indices_in_range();
    void settings_with_read_back();
    void index_answers_data();
    void index_answers();
};

void tst_qk6160_scope_tables::rates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("rate");
    // The rate table has 16 entries, indices 0 to 15. The shown entries halve per index (1e9,
    // 250e6 at 2, 31.25e6 at 5), but index 6 holds the rounded 15630000 rather than 15625000.
    // Outside the table the optional is empty, read here as -1.
    QTest::newRow("0") << 0 << 1e9;
    QTest::newRow("5") << 5 << 31250000.0;
    QTest::newRow("6: the rounded figure") << 6 << 15630000.0;
    QTest::newRow("15") << 15 << 30520.0;
    QTest::newRow("16") << 16 << -1.0;
    QTest::newRow("-1") << -1 << -1.0;
}

void tst_qk6160_scope_tables::rates()
{
    QFETCH(int, index);
    QFETCH(double, rate);
    QCOMPARE(qk6160_scope_sample_rate(index).value_or(-1.0), rate);
}

void tst_qk6160_scope_tables::lengths_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length");
    // The length table has four entries, halving from 65536 at index 0 through 32768 at index 1 to
    // 8192 at index 3.
    QTest::newRow("0") << 0 << 65536;
    QTest::newRow("3") << 3 << 8192;
    QTest::newRow("4") << 4 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void tst_qk6160_scope_tables::lengths()
{
    QFETCH(int, index);
    QFETCH(int, length);
    QCOMPARE(qk6160_scope_sample_length(index).value_or(-1), length);
}

void tst_qk6160_scope_tables::acquisition_pairs_data()
{
    QTest::addColumn<QList<quint32>>("list");
    QTest::addColumn<bool>("taken");
    // A pair is taken only from a list of exactly two indices, each inside its own table. [16, 2]
    // fails on the rate and [5, 4] on the length.
    QTest::newRow("[5, 2]") << QList<quint32>{5, 2} << true;
    QTest::newRow("[15, 3]") << QList<quint32>{15, 3} << true;
    QTest::newRow("[16, 2]") << QList<quint32>{16, 2} << false;
    QTest::newRow("[5, 4]") << QList<quint32>{5, 4} << false;
    QTest::newRow("[5]") << QList<quint32>{5} << false;
    QTest::newRow("[5, 2, 1]") << QList<quint32>{5, 2, 1} << false;
}

void tst_qk6160_scope_tables::acquisition_pairs()
{
    QFETCH(QList<quint32>, list);
    QFETCH(bool, taken);
    const std::optional<qk6160_scope_acquisition> pair = qk6160_scope_acquisition_of(list);
    QCOMPARE(pair.has_value(), taken);
    if (taken) {
        QCOMPARE(pair->rate_index, int(list[0]));
        QCOMPARE(pair->length_index, int(list[1]));
    }
}

// The pair a window holds: an index outside its table leaves the setting, a list is taken whole
// or not at all. Taking an index tells whether the setting changed.
void tst_qk6160_scope_tables::sampling_takes_only_indices_in_range()
{
    qk6160_scope_sampling sampling;
    // A new sampling starts at rate index 0 and length index 3.
    QCOMPARE(sampling.configure_list(), (QList<quint32>{0, 3}));
    // Taking an index returns true only when it lies in its table and differs from the held one. A
    // repeated or out-of-range index returns false and leaves rate and length as they were.
    QVERIFY(sampling.take_rate_index(6));
    QVERIFY(sampling.take_length_index(1));
    QCOMPARE(sampling.rate, 15630000.0);
    QCOMPARE(sampling.length, 32768);
    QVERIFY(!sampling.take_rate_index(6));
    QVERIFY(!sampling.take_length_index(1));
    QVERIFY(!sampling.take_rate_index(16));
    QVERIFY(!sampling.take_length_index(-1));
    QCOMPARE(sampling.configure_list(), (QList<quint32>{6, 1}));
    // A list with either index out of range is refused whole: the rate stays 15630000 even though
    // rate index 2 alone would be valid.
    QVERIFY(!sampling.take_configure_list({2, 4}));
    QCOMPARE(sampling.rate, 15630000.0);
    QVERIFY(sampling.take_configure_list({2, 0}));
    QCOMPARE(sampling.rate, 250e6);
    QCOMPARE(sampling.length, 65536);
}

void tst_qk6160_scope_tables::settings_with_read_back()
{
    // The setting is joined to its read-back query by a semicolon. A "?" as the value yields an
    // empty string instead.
    QCOMPARE(qk6160_scope_setting_with_read_back(qk6160_scope_rate_command, "5"), QString(":SCOP:RATE 5;:SCOP:RATE?"));
    QCOMPARE(qk6160_scope_setting_with_read_back(qk6160_scope_length_command, "0"),
             QString(":SCOP:LENG 0;:SCOP:LENG?"));
    QCOMPARE(qk6160_scope_setting_with_read_back(qk6160_scope_rate_command, "?"), QString());
    QCOMPARE(qk6160_scope_query_mnemonic(qk6160_scope_length_command), QString(":SCOP:LENG"));
}

void tst_qk6160_scope_tables::index_answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("index");   // -1: none
    // Only whole decimal numbers below the count are read; empty, non-numeric, negative and
    // fractional answers give none.
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("15") << "15" << 15;
    QTest::newRow("16") << "16" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("abc") << "abc" << -1;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("2.5") << "2.5" << -1;
}

// An instrument's index answer for a list of 16 items.
void tst_qk6160_scope_tables::index_answers()
{
    QFETCH(QString, answer);
    QFETCH(int, index);
    // The rate count is 16, so "16" is one past the last index and is refused.
    const std::optional<quint16> read = read_index_answer(answer, qk6160_scope_rate_count);
    QCOMPARE(read ? int(*read) : -1, index);
}

QTEST_MAIN(tst_qk6160_scope_tables)
#include "tst_qk6160_scope_tables.moc"
