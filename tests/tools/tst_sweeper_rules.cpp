// The sweeper's pure rules: kinds by name, the start range of each model, the model limits and
// unit carries of typed values, the time-constant tables and the value texts.

#include "sweeper_rules.h"

#include <QtTest>

using namespace sweeper;

// Runs without an application object, so every check here calls the rule functions directly and
// reads back plain values.
class tst_sweeper_rules : public QObject
{
    Q_OBJECT

private slots:
    void frequencies_data();
    void frequencies();
    void voltages_data();
    void voltages();
    void times_data();
    void times();
    void time_constant_tables_data();
    void time_constant_tables();
    void unit_texts_and_menu_items();
    void kinds_by_name();
    void initial_ranges();
};

// Each row gives an instrument type, a typed mantissa and unit in hertz, and what
// normalize_frequency must show. Out-of-range input is clamped to the model's edge rather than
// rejected: type 2 turns 250 kHz into 102 kHz and turns zero or a negative value into 1 mHz, and
// type 12 turns 500 MHz into 400 MHz. Type 0 has no limits, so 5000 MHz passes unchanged.
void tst_sweeper_rules::frequencies_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("mantissa");
    QTest::addColumn<double>("unit");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("shown_unit");

    QTest::newRow("QK5140 above") << 2 << 250.0 << 1000.0 << 102.0 << 1000.0;
    QTest::newRow("QK5140 zero") << 2 << 0.0 << 1000.0 << 1.0 << 0.001;
    QTest::newRow("QK5140 negative") << 2 << -5.0 << 1.0 << 1.0 << 0.001;
    QTest::newRow("QK5140 at the top") << 2 << 102.0 << 1000.0 << 102.0 << 1000.0;
    // A mantissa that would print as 1000.0000 at four decimals moves up one unit, so 999.99996 Hz
    // becomes 1 kHz, while 999.9999 Hz stays as typed.
    QTest::newRow("QK6151 carry into kHz") << 7 << 999.99996 << 1.0 << 1.0 << 1000.0;
    QTest::newRow("QK6151 keeps 999.9999") << 7 << 999.9999 << 1.0 << 999.9999 << 1.0;
    QTest::newRow("QK6151 carry into Hz") << 7 << 999.99996 << 0.001 << 1.0 << 1.0;
    QTest::newRow("QK6151 carry into MHz") << 7 << 999.99996 << 1000.0 << 1.0 << 1e6;
    QTest::newRow("QK6151 above") << 7 << 100.0 << 1e6 << 60.0 << 1e6;
    // Below the floor the result need not be 1 or more in its unit: 1 uHz on type 7 comes back as
    // 0.01 mHz.
    QTest::newRow("QK6151 below") << 7 << 1.0 << 1e-6 << 0.01 << 0.001;
    QTest::newRow("PXIe MHz") << 8 << 1.0 << 1e6 << 1.0 << 1e6;
    QTest::newRow("PXIe above") << 8 << 2.0 << 1e6 << 1.0 << 1e6;
    QTest::newRow("PXIe below") << 10 << 0.0 << 1.0 << 0.001 << 0.001;
    QTest::newRow("QK6160 above") << 12 << 500.0 << 1e6 << 400.0 << 1e6;
    QTest::newRow("QK6160 below") << 12 << 0.0 << 1.0 << 0.0001 << 0.001;
    QTest::newRow("QK6160 300 MHz") << 12 << 300.0 << 1e6 << 300.0 << 1e6;
    QTest::newRow("no limits") << 0 << 5000.0 << 1e6 << 5000.0 << 1e6;
}

// Both the mantissa and the unit are checked, since a carry changes both.
void tst_sweeper_rules::frequencies()
{
    QFETCH(int, type);
    QFETCH(double, mantissa);
    QFETCH(double, unit);
    QFETCH(double, shown);
    QFETCH(double, shown_unit);
    const unit_value value = normalize_frequency(mantissa, unit, type);
    QCOMPARE(value.mantissa, shown);
    QCOMPARE(value.unit, shown_unit);
}

// The upper bound comes from each row, as an instrument might report it; the lower bound is always
// default_output_level_min. A value below 1 in its unit steps down, so 0.5 mV shows as 500 uV, and
// 0 mV rises to 1 uV.
void tst_sweeper_rules::voltages_data()
{
    QTest::addColumn<double>("mantissa");
    QTest::addColumn<double>("unit");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("shown_unit");

    QTest::newRow("above") << 20.0 << 1.0 << 10.0 << 10.0 << 1.0;
    QTest::newRow("reported upper") << 3.0 << 1.0 << 2.5 << 2.5 << 1.0;
    QTest::newRow("mV into uV") << 0.5 << 0.001 << 10.0 << 500.0 << 1e-6;
    QTest::newRow("below") << 0.0 << 0.001 << 10.0 << 1.0 << 1e-6;
    // As with frequencies, 999.99996 of a unit carries into the next unit up, from uV to mV and
    // from mV to V.
    QTest::newRow("carry into mV") << 999.99996 << 1e-6 << 10.0 << 1.0 << 0.001;
    QTest::newRow("carry into V") << 999.99996 << 0.001 << 10.0 << 1.0 << 1.0;
    QTest::newRow("mV") << 100.0 << 0.001 << 10.0 << 100.0 << 0.001;
}

void tst_sweeper_rules::voltages()
{
    QFETCH(double, mantissa);
    QFETCH(double, unit);
    QFETCH(double, upper);
    QFETCH(double, shown);
    QFETCH(double, shown_unit);
    const unit_value value = normalize_voltage(mantissa, unit, default_output_level_min, upper);
    QCOMPARE(value.mantissa, shown);
    QCOMPARE(value.unit, shown_unit);
}

// limited selects the 50 ms to 100 ks range, and dwell is the whole milliseconds that
// dwell_milliseconds derives from the shown value. For example, 10 ms rises to 50 ms with a dwell
// of 50, and 200000 s falls to 100 ks with a dwell of 100000000.
void tst_sweeper_rules::times_data()
{
    QTest::addColumn<double>("mantissa");
    QTest::addColumn<double>("unit");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("shown_unit");
    QTest::addColumn<uint>("dwell");

    QTest::newRow("below 50 ms") << 10.0 << 0.001 << true << 50.0 << 0.001 << 50u;
    QTest::newRow("above 100 ks") << 200000.0 << 1.0 << true << 100.0 << 1000.0 << 100000000u;
    QTest::newRow("two seconds") << 2.0 << 1.0 << true << 2.0 << 1.0 << 2000u;
    QTest::newRow("carry into s") << 999.9996 << 0.001 << true << 1.0 << 1.0 << 1000u;
    // Dwell truncates rather than rounds: 999.999 ms gives 999, and an unlimited 30 us gives 0.
    QTest::newRow("keeps 999.999 ms") << 999.999 << 0.001 << true << 999.999 << 0.001 << 999u;
    QTest::newRow("carry into ks") << 999.9996 << 1.0 << true << 1.0 << 1000.0 << 1000000u;
    QTest::newRow("ks") << 2.0 << 1000.0 << true << 2.0 << 1000.0 << 2000000u;
    QTest::newRow("unlimited us") << 30.0 << 1e-6 << false << 30.0 << 1e-6 << 0u;
    // Without limits the same carry applies lower down, so 999.9996 us becomes 1 ms with a dwell
    // of 1.
    QTest::newRow("unlimited carry into ms") << 999.9996 << 1e-6 << false << 1.0 << 0.001 << 1u;
}

void tst_sweeper_rules::times()
{
    QFETCH(double, mantissa);
    QFETCH(double, unit);
    QFETCH(bool, limited);
    QFETCH(double, shown);
    QFETCH(double, shown_unit);
    QFETCH(uint, dwell);
    const unit_value value = normalize_time(mantissa, unit, limited);
    QCOMPARE(value.mantissa, shown);
    QCOMPARE(value.unit, shown_unit);
    QCOMPARE(dwell_milliseconds(value), dwell);
}

// Types share tables by group, as the row names show: types 5 to 7 read one table whose index 0 is
// 30 ns, and types 8 to 10 read another that runs to index 37 (4.4 ks). Types 1, 2 and 3 end
// differently: index 17 is type 1's last, type 3 still has index 18, and type 2 has nothing at 19.
// An index outside the table, whether negative or past the end, yields no value rather than a
// clamped one.
void tst_sweeper_rules::time_constant_tables_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("mantissa");
    QTest::addColumn<double>("unit");

    QTest::newRow("60M first") << 5 << 0 << true << 30.0 << 1e-9;
    QTest::newRow("60M 4") << 7 << 4 << true << 500.0 << 1e-9;
    QTest::newRow("60M 11") << 7 << 11 << true << 65.0 << 1e-6;
    QTest::newRow("60M 22") << 6 << 22 << true << 125.0 << 0.001;
    QTest::newRow("PXIe 25") << 8 << 25 << true << 1.0 << 1.0;
    QTest::newRow("PXIe 29") << 9 << 29 << true << 17.0 << 1.0;
    QTest::newRow("PXIe 34") << 10 << 34 << true << 550.0 << 1.0;
    QTest::newRow("PXIe last") << 10 << 37 << true << 4.4 << 1000.0;
    QTest::newRow("PXIe past the end") << 8 << 38 << false << 0.0 << 0.0;
    QTest::newRow("PXIe negative") << 8 << -1 << false << 0.0 << 0.0;
    QTest::newRow("QK5140 first") << 2 << 0 << true << 10.0 << 1e-6;
    QTest::newRow("QK5140 8") << 2 << 8 << true << 100.0 << 0.001;
    QTest::newRow("QK5140 10") << 2 << 10 << true << 1.0 << 1.0;
    QTest::newRow("QK5230 last") << 1 << 17 << true << 3.0 << 1000.0;
    QTest::newRow("QK5140D one past") << 3 << 18 << true << 3.0 << 1000.0;
    QTest::newRow("QK5140 two past") << 2 << 19 << false << 0.0 << 0.0;
    QTest::newRow("QK6160 short table") << 12 << 16 << true << 1.0 << 1000.0;
}

// A missing entry shows only as the empty optional, so the mantissa and unit columns of those rows
// are never read.
void tst_sweeper_rules::time_constant_tables()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(bool, found);
    QFETCH(double, mantissa);
    QFETCH(double, unit);
    const std::optional<unit_value> value = time_constant_by_index(index, type);
    QCOMPARE(value.has_value(), found);
    if (found) {
        QCOMPARE(value->mantissa, mantissa);
        QCOMPARE(value->unit, unit);
    }
}

// A unit is named only where it is one of the ladder's; the menus' items read back as units.
void tst_sweeper_rules::unit_texts_and_menu_items()
{
    QCOMPARE(frequency_unit_text_of(1e-6), QString("uHz"));
    QCOMPARE(frequency_unit_text_of(0.001), QString("mHz"));
    QCOMPARE(frequency_unit_text_of(1e6), QString("MHz"));
    QCOMPARE(frequency_unit_text_of(2.0), QString());
    // Voltage texts depend on the type: type 2 adds "rms" and type 12 does not.
    QCOMPARE(voltage_unit_text_of(1e-6, 2), QString("uVrms"));
    QCOMPARE(voltage_unit_text_of(0.001, 12), QString("mV"));
    QCOMPARE(voltage_unit_text_of(7.0, 12), QString("V"));
    QCOMPARE(time_unit_text_of(1e-6), QString("us"));
    QCOMPARE(time_unit_text_of(1.0), QString("s"));
    QCOMPARE(time_unit_text_of(3.0), QString("ks"));
    // Frequency numbers print with four decimals and time numbers with three, the precision at
    // which the carries in the tables above occur.
    QCOMPARE(frequency_number_text(102), QString("102.0000"));
    QCOMPARE(time_number_text(50), QString("50.000"));

    // Menu items run from the largest unit down, and each item text must read back, through the
    // matching unit_of function, to the unit at its position.
    const QList<double> frequency_units{1e6, 1000, 1, 0.001};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(frequency_unit_of(frequency_menu_items().at(i)), frequency_units.at(i));
    const QList<double> voltage_units{1, 0.001, 1e-6};
    QCOMPARE(voltage_menu_items(12), QStringList({" V", " mV", " uV"}));
    QCOMPARE(voltage_menu_items(2), QStringList({" Vrms", " mVrms", " uVrms"}));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(voltage_unit_of(voltage_menu_items(12).at(i)), voltage_units.at(i));
        QCOMPARE(voltage_unit_of(voltage_menu_items(2).at(i)), voltage_units.at(i));
    }
    const QList<double> time_units{1000, 1, 0.001, 1e-6};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(time_unit_of(time_constant_menu_items().at(i)), time_units.at(i));
    // The step time menu offers no us item; limited times never go below 50 ms.
    QCOMPARE(step_time_menu_items(), QStringList({" ks", " s", " ms"}));
}

// Kind names match case-sensitively, so "sineout" and an empty name give no kind. Several names
// can map to one kind: "Frequency" and "Int_Frequency_A" both give 0.
void tst_sweeper_rules::kinds_by_name()
{
    QCOMPARE(sweep_kind_of("Frequency"), std::optional<int>(0));
    QCOMPARE(sweep_kind_of("Int_Frequency_A"), std::optional<int>(0));
    QCOMPARE(sweep_kind_of("Harm6_Frequency"), std::optional<int>(6));
    QCOMPARE(sweep_kind_of("Int_Frequency_B"), std::optional<int>(8));
    QCOMPARE(sweep_kind_of("Noise"), std::optional<int>(11));
    QCOMPARE(sweep_kind_of("Sineout_A"), std::optional<int>(12));
    QCOMPARE(sweep_kind_of("Sineout_B"), std::optional<int>(13));
    QCOMPARE(sweep_kind_of("Auxout 4"), std::optional<int>(17));
    QCOMPARE(sweep_kind_of("sineout"), std::nullopt);
    QCOMPARE(sweep_kind_of(QString()), std::nullopt);
    // Across all kinds, channel B owns only kinds 8, 9, 10 and 13, and every kind from 12 up
    // sweeps a voltage.
    for (int kind = 0; kind < sweep_kind_count; ++kind) {
        const bool b = kind == 8 || kind == 9 || kind == 10 || kind == 13;
        QCOMPARE(channel_of_kind(kind), b ? channel_b : channel_a);
        QCOMPARE(is_voltage_kind(kind), kind >= 12);
    }
}

// Type 2 starts its frequency kinds 0 and 8 at 1 kHz and stops them at 10 kHz in 1 kHz steps,
// which makes ten points, the same pass the console road test sweeps.
void tst_sweeper_rules::initial_ranges()
{
    const sweep_range range = initial_sweep_range(2);
    for (int kind : {0, 8}) {
        QCOMPARE(range.current_value[kind], 1000.0);
        QCOMPARE(range.stop_absolute[kind], 10000.0);
        QCOMPARE(range.step_absolute[kind], 1000.0);
    }
    QCOMPARE(range.start_value[12], 1.0);
    QCOMPARE(range.start_unit[12], 0.001);
    // The absolute stop is the value times its unit, so 100 in mV gives 0.1 V for kind 13.
    QCOMPARE(range.stop_value[13], 100.0);
    QCOMPARE(range.stop_absolute[13], 0.1);
    QCOMPARE(range.current_value[5], 1.0);
    QCOMPARE(range.step_percent[17], 0.1);
    // Type 12 has its own range: kind 8 starts at 10 kHz, and kind 0 stops at 300 MHz in 100 kHz
    // steps.
    const sweep_range qk6160 = initial_sweep_range(12);
    QCOMPARE(qk6160.current_value[8], 10000.0);
    QCOMPARE(qk6160.stop_value[0], 300.0);
    QCOMPARE(qk6160.stop_unit[0], 1e6);
    QCOMPARE(qk6160.step_absolute[0], 100000.0);
}

QTEST_APPLESS_MAIN(tst_sweeper_rules)
#include "tst_sweeper_rules.moc"
