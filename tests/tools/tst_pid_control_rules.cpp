// The PC-side PID window's pure rules: the input and output names both ways, the store block of
// an input, the models' lists, the value kinds and the chart axes by source.

#include "pid_control_rules.h"

#include "lock_in_data_store_layout.h"

#include <QtTest>

#include <vector>

using namespace pid_control;

class tst_pid_control_rules : public QObject
{
    Q_OBJECT

private slots:
    void every_input_name_round_trips();
    void names_data();
    void names();
    void input_value_reads_its_block();
    void model_lists_data();
    void model_lists();
    void kinds_and_axes_data();
    void kinds_and_axes();
};

void tst_pid_control_rules::every_input_name_round_trips()
{
    // Every input from 0 up to input_source_count - 1 must map to its name and back; 54 and -1
    // have no name.
    for (int input = 0; input < input_source_count; ++input)
        QCOMPARE(input_source_from_name(input_source_name(input)), input);
    QCOMPARE(input_source_name(54), QString());
    QCOMPARE(input_source_name(-1), QString());
    // Only these output codes have names; 2 is a gap that yields an empty name.
    for (int code : {0, 1, 9, 10, 13, 14, 15, 16})
        QCOMPARE(output_source_from_name(output_source_name(code)), code);
    QCOMPARE(output_source_name(2), QString());
    // No name, or one in the wrong case, falls to the last input and output.
    for (const QString name : {QString(), QStringLiteral("r")}) {
        QCOMPARE(input_source_from_name(name), 53);
        QCOMPARE(output_source_from_name(name), 16);
    }
}

void tst_pid_control_rules::names_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("block");
    // The block numbering follows the rows. R, X and Xita start at blocks 0, 80 and 240. Each
    // harmonic adds its number to the base, e.g. RH7 is block 7 and Xita H1 is 241. Noise,
    // Frequency and their "_B" forms use blocks from 320 up.
    QTest::newRow("R") << 0 << "R" << 0;
    QTest::newRow("X") << 1 << "X" << 80;
    QTest::newRow("Xita") << 3 << "Xita" << 240;
    QTest::newRow("RH1") << 4 << "RH1" << 1;
    QTest::newRow("Xita H1") << 7 << "Xita H1" << 241;
    QTest::newRow("Xita H6") << 27 << "Xita H6" << 246;
    QTest::newRow("RH7") << 28 << "RH7" << 7;
    QTest::newRow("Xita H7") << 31 << "Xita H7" << 247;
    QTest::newRow("Noise") << 32 << "Noise" << 330;
    QTest::newRow("X Noise") << 33 << "X Noise" << 340;
    QTest::newRow("Y Noise") << 34 << "Y Noise" << 350;
    QTest::newRow("Frequency") << 35 << "Frequency" << 320;
    QTest::newRow("Xita H2_B") << 47 << "Xita H2_B" << 250;
    QTest::newRow("Frequency_B") << 49 << "Frequency_B" << 321;
    QTest::newRow("Auxin 4") << 53 << "Auxin 4" << 363;
}

void tst_pid_control_rules::names()
{
    QFETCH(int, input);
    QFETCH(QString, name);
    QFETCH(int, block);
    QCOMPARE(input_source_name(input), name);
    QCOMPARE(input_source_block(input), block);
    // An input name is never an output name, so it falls to the last output, 16.
    QCOMPARE(output_source_from_name(name), 16);
}

void tst_pid_control_rules::input_value_reads_its_block()
{
    // Each element holds its own index, so the value read back reveals which element was read.
    std::vector<double> store(std::size_t(store_layout::value_block_count) * store_layout::ring_slots);
    for (std::size_t i = 0; i < store.size(); ++i)
        store[i] = double(i);
    const int slot = 17;
    // Y Noise (34) reads block 350 and X Noise (33) block 340, at the same slot.
    QCOMPARE(read_input_value(store.data(), slot, 34), double(350 * store_layout::ring_slots + slot));
    QCOMPARE(read_input_value(store.data(), slot, 33), double(340 * store_layout::ring_slots + slot));
    // Slot 999 is still read inside the ring.
    QCOMPARE(read_input_value(store.data(), 999, 7), double(241 * store_layout::ring_slots + 999));
    // An out-of-range input, a slot equal to ring_slots, or a null store each give 0 instead of a
    // read.
    QCOMPARE(read_input_value(store.data(), slot, 54), 0.0);
    QCOMPARE(read_input_value(store.data(), slot, -1), 0.0);
    QCOMPARE(read_input_value(store.data(), store_layout::ring_slots, 0), 0.0);
    QCOMPARE(read_input_value(nullptr, slot, 0), 0.0);
}

void tst_pid_control_rules::model_lists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QString>("last_input");
    QTest::addColumn<QString>("last_output");
    QTest::newRow("QK5230") << 1 << 5 << 2 << "Frequency" << "Int_Frequency";
    QTest::newRow("QK5140") << 2 << 18 << 2 << "Auxin 4" << "Int_Frequency";
    QTest::newRow("QK5140D") << 3 << 32 << 4 << "Auxin 4" << "Int_Frequency_B";
    // Types 4 and 12 have no sources at all.
    QTest::newRow("QK7210") << 4 << 0 << 0 << "" << "";
    QTest::newRow("QK6151") << 7 << 23 << 6 << "Auxin 4" << "Auxout 4";
    QTest::newRow("PXIe") << 8 << 37 << 4 << "Auxin 2" << "Auxout 2";
    QTest::newRow("QK6160") << 12 << 0 << 0 << "" << "";
}

void tst_pid_control_rules::model_lists()
{
    QFETCH(int, type);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(QString, last_input);
    QFETCH(QString, last_output);
    QCOMPARE(input_source_list(type).size(), inputs);
    QCOMPARE(output_source_list(type).size(), outputs);
    // The first-and-last checks are skipped for the empty lists.
    if (inputs) {
        QCOMPARE(input_source_list(type).first(), QString("R"));
        QCOMPARE(input_source_list(type).last(), last_input);
        QCOMPARE(output_source_list(type).first(), QString("Sineout"));
        QCOMPARE(output_source_list(type).last(), last_output);
    }
}

void tst_pid_control_rules::kinds_and_axes_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("set_range");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("unit");
    // Kind 0 covers volt readings and Auxin, kind 1 frequency, kind 2 phase.
    QTest::newRow("R") << 0 << 2 << 0 << true << -1.0 << 1.0 << "V";
    QTest::newRow("Xita H2_B") << 47 << 3 << 2 << true << -200.0 << 200.0 << "°";
    // Frequency axes depend on the model type: type 2 spans 0.001 to 102000 Hz, type 6 spans 1e-5
    // to 6e7 Hz, and type 13 sets no range but keeps the unit.
    QTest::newRow("Frequency QK5140") << 35 << 2 << 1 << true << 0.001 << 102000.0 << "Hz";
    QTest::newRow("Frequency_B 60M") << 49 << 6 << 1 << true << 1e-5 << 6e7 << "Hz";
    QTest::newRow("Frequency other type") << 35 << 13 << 1 << false << 0.0 << 0.0 << "Hz";
    QTest::newRow("Auxin 1") << 50 << 2 << 0 << true << -10.0 << 10.0 << "V";
    // Input 54 lies past the table, so no range and no unit are set.
    QTest::newRow("beyond the table") << 54 << 2 << 0 << false << 0.0 << 0.0 << "";
}

void tst_pid_control_rules::kinds_and_axes()
{
    QFETCH(int, input);
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(bool, set_range);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, unit);
    QCOMPARE(int(input_value_kind(input)), kind);
    const chart_axis axis = input_chart_axis(input, type);
    QCOMPARE(axis.set_range, set_range);
    if (set_range) {
        QCOMPARE(axis.low, low);
        QCOMPARE(axis.high, high);
    }
    QCOMPARE(axis.unit, unit);
    // These output checks do not depend on the row. Codes 1 and 10 are the frequency outputs; code
    // 13 plots in volts and unknown code 2 has no unit.
    QCOMPARE(is_frequency_output(1), true);
    QCOMPARE(is_frequency_output(10), true);
    QCOMPARE(is_frequency_output(0), false);
    QCOMPARE(output_chart_axis(13, type).unit, QString("V"));
    QCOMPARE(output_chart_axis(2, type).unit, QString());
}

QTEST_APPLESS_MAIN(tst_pid_control_rules)
#include "tst_pid_control_rules.moc"
