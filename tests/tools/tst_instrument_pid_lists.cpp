// The instrument PID window's name lists and lookups: names to input indexes and output codes,
// and an input index to its value in the data store.

#include "instrument_pid_lists.h"
#include "lock_in_data_store_layout.h"

#include <QtTest>

#include <vector>

using namespace instrument_pid;

// Each `*_data` slot fills a table whose rows are run through the slot of the same name without
// the suffix, which reads the row's columns back with `QFETCH`.
class tst_instrument_pid_lists : public QObject
{
    Q_OBJECT

private slots:
    void lists_by_type_data();
    void lists_by_type();
    void input_and_output_names_data();
    void input_and_output_names();
    void type_12_input_indexes_data();
    void type_12_input_indexes();
    void value_from_store_data();
    void value_from_store();
};

// Each row lists a few names per type that must appear in that type's lists in the given order.
// The first and last inputs must also be the input list's two ends. Type 12 is the QK6160.
void tst_instrument_pid_lists::lists_by_type_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("PXIe 8") << 8 << QStringList{"X", "Y", "R", "Xita", "XD1", "Xita D7", "Frequency", "Auxin 2"}
                            << QStringList{"Auxout 1", "Auxout 2", "Sineout", "Int_Frequency"};
    QTest::newRow("PXIe 10") << 10 << QStringList{"X", "RD3", "Xita D3", "Auxin 1", "Auxin 2"}
                             << QStringList{"Auxout 1", "Int_Frequency"};
    QTest::newRow("QK6160") << 12 << QStringList{"DEMOD1X", "DEMOD4Z", "AUXIN1", "AUXOUT4"}
                            << QStringList{"OSC1FREQ", "DEMOD4PHASE", "SIGOUT2AMP", "AUXOUT4"};
}

// Each type's lists hold their names in order, the sizes the combo boxes show.
void tst_instrument_pid_lists::lists_by_type()
{
    QFETCH(int, type);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    // Only type 12 gets 24 inputs and 16 outputs. Types 8 and 10 both get 35 inputs and 4 outputs.
    const bool qk6160 = type == 12;
    QCOMPARE(input_list(type).size(), qk6160 ? 24 : 35);
    QCOMPARE(output_list(type).size(), qk6160 ? 16 : 4);
    // `indexOf` gives -1 for a missing name, so starting at -1 and requiring strictly rising
    // positions fails a missing name and a wrong order alike.
    int last = -1;
    for (const QString &name : inputs) {
        const int at = input_list(type).indexOf(name);
        QVERIFY2(at > last, qPrintable(name));
        last = at;
    }
    last = -1;
    for (const QString &name : outputs) {
        const int at = output_list(type).indexOf(name);
        QVERIFY2(at > last, qPrintable(name));
        last = at;
    }
    // Only the input list is pinned at both ends; the output names are checked for order alone.
    QCOMPARE(input_list(type).first(), inputs.first());
    QCOMPARE(input_list(type).last(), inputs.last());
    // The rate list doesn't depend on the type, so every row checks it the same way.
    QCOMPARE(rate_list_type_12().size(), 16);
    QCOMPARE(rate_list_type_12().at(6), QString("61.04kHz"));
    QCOMPARE(rate_list_type_12().at(7), QString("30.52kHz"));
}

// Names that are not inputs ("x", the empty string, output names) give 36, which is also Auxin 2's
// own index. Names that are not outputs give code 1, as Auxout 2 does. Matching is case-sensitive:
// "x" misses "X".
void tst_instrument_pid_lists::input_and_output_names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("input_index");
    QTest::addColumn<int>("output_code");
    QTest::newRow("X") << "X" << 0 << 1;
    QTest::newRow("Xita D3") << "Xita D3" << 15 << 1;
    // Indexes jump from 31 to 34, and the store rows below read nothing for 32 and 33.
    QTest::newRow("Xita D7") << "Xita D7" << 31 << 1;
    QTest::newRow("Frequency") << "Frequency" << 34 << 1;
    QTest::newRow("Auxin 1") << "Auxin 1" << 35 << 1;
    QTest::newRow("Auxin 2") << "Auxin 2" << 36 << 1;
    QTest::newRow("lower case x") << "x" << 36 << 1;
    QTest::newRow("empty") << "" << 36 << 1;
    QTest::newRow("Sineout") << "Sineout" << 36 << 2;
    QTest::newRow("Int_Frequency") << "Int_Frequency" << 36 << 3;
    QTest::newRow("Auxout 1") << "Auxout 1" << 36 << 0;
    QTest::newRow("Auxout 2") << "Auxout 2" << 36 << 1;
}

void tst_instrument_pid_lists::input_and_output_names()
{
    QFETCH(QString, name);
    QFETCH(int, input_index);
    QFETCH(int, output_code);
    QCOMPARE(input_source_index(name), input_index);
    QCOMPARE(int(output_source_code(name)), output_code);
}

// Positions 0 to 15 keep their number, and 16 to 23 become 35 to 42. For example, AUXIN1 at 16
// gives 16 + 19 = 35. Positions -1 and 24 lie outside the 24-entry list and give no index.
void tst_instrument_pid_lists::type_12_input_indexes_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::newRow("DEMOD1X") << 0 << 0;
    QTest::newRow("DEMOD4Z") << 15 << 15;
    QTest::newRow("AUXIN1") << 16 << 35;
    QTest::newRow("AUXOUT4") << 23 << 42;
    QTest::newRow("before the list") << -1 << -1;
    QTest::newRow("past the list") << 24 << -1;
}

void tst_instrument_pid_lists::type_12_input_indexes()
{
    QFETCH(int, position);
    QFETCH(int, index);
    // `value_or(-1)` turns an empty optional into -1 so it can be compared with the table.
    QCOMPARE(type_12_input_index(position).value_or(-1), index);
}

// The block is the store block the index reads. For example, Xita D1 (index 7) reads block 241 and
// Auxin 2 reads block 361. Slot 999 is still read, while 1000 and -1 are not.
void tst_instrument_pid_lists::value_from_store_data()
{
    QTest::addColumn<int>("input_index");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("block");   // -1: nothing read
    QTest::newRow("X at 0") << 0 << 0 << 80;
    QTest::newRow("R at 12") << 2 << 12 << 0;
    QTest::newRow("Xita D1 at 999") << 7 << 999 << 241;
    QTest::newRow("YD7 at 3") << 29 << 3 << 167;
    QTest::newRow("Frequency at 5") << 34 << 5 << 320;
    QTest::newRow("Auxin 1 at 7") << 35 << 7 << 360;
    QTest::newRow("Auxin 2 at 8") << 36 << 8 << 361;
    QTest::newRow("index 32") << 32 << 5 << -1;
    QTest::newRow("index 33") << 33 << 5 << -1;
    QTest::newRow("index -1") << -1 << 5 << -1;
    QTest::newRow("index 37") << 37 << 5 << -1;
    QTest::newRow("position 1000") << 36 << 1000 << -1;
    QTest::newRow("position -1") << 0 << -1 << -1;
}

// Every element of the store holds its own number plus one, so 0.0 means nothing was read.
void tst_instrument_pid_lists::value_from_store()
{
    QFETCH(int, input_index);
    QFETCH(int, position);
    QFETCH(int, block);
    // One ring of `ring_slots` values per block, laid out block after block.
    std::vector<double> store(std::size_t(store_layout::value_block_count) * store_layout::ring_slots);
    for (std::size_t e = 0; e < store.size(); ++e)
        store[e] = double(e + 1);
    // For example, R at 12 reads block 0, so it expects 0 * ring_slots + 12 + 1 = 13.
    const double expected = block < 0 ? 0.0 : double(block * store_layout::ring_slots + position + 1);
    QCOMPARE(input_value_from_store(store.data(), position, input_index), expected);
    // A null store gives 0.0 whatever the indexes are.
    QCOMPARE(input_value_from_store(nullptr, position, input_index), 0.0);
}

// `QTEST_MAIN` supplies `main`. The `.moc` include is needed because the Q_OBJECT class is defined
// in this `.cpp`.
QTEST_MAIN(tst_instrument_pid_lists)
#include "tst_instrument_pid_lists.moc"
