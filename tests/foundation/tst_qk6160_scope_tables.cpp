// The QK6160 scope's rate and length tables and the check of a rate/length pair.

#include "qk6160_scope_tables.h"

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
};

void tst_qk6160_scope_tables::rates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("rate");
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

QTEST_MAIN(tst_qk6160_scope_tables)
#include "tst_qk6160_scope_tables.moc"
