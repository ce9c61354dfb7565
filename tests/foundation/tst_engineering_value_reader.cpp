// Typed engineering values: the number run and the letter run read apart, the unit looked up in
// the kind's table, every text that is not plainly one number refused; and the unit ladder walk.

#include "engineering_value_reader.h"
#include "unit_format.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr engineering_unit volt_units[] = {{"mV", 1e-3}, {"V", 1}};
// This one-entry table is built with unit_table_of's second argument set to true. Rows read with
// it accept a trailing "deg" or "°" and return the bare number.
constexpr engineering_unit no_units[] = {{"x", 1}};

} // namespace

class tst_engineering_value_reader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void emptied_entry_by_window();
    void ladder_texts_data();
    void ladder_texts();
};

void tst_engineering_value_reader::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("any_unit");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");

    QTest::newRow("plain") << "2.5" << false << true << 2.5;
    QTest::newRow("signed") << "-0.25" << false << true << -0.25;
    QTest::newRow("plus") << "+3" << false << true << 3.0;
    // The number is read in single precision and the unit factor is then applied, so the expected
    // value is double(1.5f) × 1e-3 rather than 1.5e-3.
    QTest::newRow("unit after") << "1.5 mV" << false << true << double(1.5f) * 1e-3;
    QTest::newRow("unit before") << "mV1.5" << false << true << double(1.5f) * 1e-3;
    QTest::newRow("single precision") << "0.1" << false << true << double(0.1f);
    QTest::newRow("unit not in table") << "1.5 kV" << false << false << 0.0;
    // Units match by case, so "MV" is not "mV" and the text is refused.
    QTest::newRow("unit case") << "1.5 MV" << false << false << 0.0;
    QTest::newRow("any unit ignored") << "12 deg" << true << true << 12.0;
    QTest::newRow("no letters in a unitless kind") << "12 °" << true << true << 12.0;
    QTest::newRow("empty") << "" << false << false << 0.0;
    QTest::newRow("no digit") << "V" << false << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << false << 0.0;
    // Exponent forms are refused even when any unit is allowed, so the "e" is never taken as a
    // unit.
    QTest::newRow("exponent") << "1.5e3" << true << false << 0.0;
    QTest::newRow("negative exponent") << "1e-3" << true << false << 0.0;
    QTest::newRow("leading point") << ".5" << false << false << 0.0;
    QTest::newRow("signed leading point") << "-.5" << false << false << 0.0;
    // Forty nines is about 1e40, which is beyond the largest single-precision value, so the text
    // is refused.
    QTest::newRow("beyond single") << QString(40, QLatin1Char('9')) << false << false << 0.0;
}

void tst_engineering_value_reader::reads()
{
    QFETCH(QString, text);
    QFETCH(bool, any_unit);
    QFETCH(bool, taken);
    QFETCH(double, value);
    // Rows flagged any_unit use the permissive one-entry table, and all others use the volt table.
    const engineering_unit_table table = any_unit ? unit_table_of(no_units, true) : unit_table_of(volt_units);
    const std::optional<double> read = read_engineering_value(text, table);
    QCOMPARE(read.has_value(), taken);
    if (taken)
        QCOMPARE(*read, value);
}

// A window may take an emptied entry (nothing but blanks) as 0; any other text without a number
// stays refused there too.
void tst_engineering_value_reader::emptied_entry_by_window()
{
    for (const char *text : {"", "  "}) {
        QVERIFY(!read_engineering_value(text, unit_table_of(volt_units)));
        // An empty or all-blank entry reads as 0 only with emptied_entry::zero, and it does so for
        // both tables. The value_or(-1) makes a refusal show up as -1.
        QCOMPARE(read_engineering_value(text, unit_table_of(volt_units), emptied_entry::zero).value_or(-1), 0.0);
        QCOMPARE(read_engineering_value(text, unit_table_of(no_units, true), emptied_entry::zero).value_or(-1), 0.0);
    }
    // A sign, a point or a unit on its own is still refused under emptied_entry::zero, because
    // each has characters but no digit.
    for (const char *text : {"-", ".", "V", " mV ", "+ V"})
        QVERIFY2(!read_engineering_value(text, unit_table_of(volt_units), emptied_entry::zero), text);
    // Blanks around a complete entry do not stop it being read: " 2 V " gives 2.
    QCOMPARE(read_engineering_value(" 2 V ", unit_table_of(volt_units), emptied_entry::zero).value_or(-1), 2.0);
}

void tst_engineering_value_reader::ladder_texts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("carry");
    QTest::addColumn<QString>("text");

    // The value is divided by the chosen rung's scale and printed with three decimals. 5e-10 falls
    // below every rung and uses the first one, giving 0.500 n. 2500 uses 1e3, giving 2.500 k.
    QTest::newRow("below the first rung") << 5e-10 << false << "0.500 n";
    QTest::newRow("negative milli") << -0.0025 << false << "-2.500 m";
    QTest::newRow("no unit") << 12.5 << false << "12.500";
    QTest::newRow("kilo") << 2500.0 << false << "2.500 k";
    // 999.9996 rounds to 1000.000 on the unit rung, and only ladder_carry::above_1000 moves it up
    // to 1.000 k. 999.9994 rounds to 999.999 and stays put. Past the last rung there is nothing to
    // carry to, so 2.5e9 stays 2500.000 M.
    QTest::newRow("no carry") << 999.9996 << false << "1000.000";
    QTest::newRow("carry") << 999.9996 << true << "1.000 k";
    QTest::newRow("just below the carry") << 999.9994 << true << "999.999";
    QTest::newRow("no carry past the last rung") << 2.5e9 << true << "2500.000 M";
}

void tst_engineering_value_reader::ladder_texts()
{
    // The rungs ascend by factors of 1000. Each label carries its own leading blank, so the unit
    // rung adds nothing after the digits.
    static constexpr unit_rung ladder[] = {{1e-9, " n"}, {1e-6, " u"}, {1e-3, " m"}, {1, ""}, {1e3, " k"}, {1e6, " M"}};
    QFETCH(double, value);
    QFETCH(bool, carry);
    QFETCH(QString, text);
    QCOMPARE(ladder_value_text(value, ladder, carry ? ladder_carry::above_1000 : ladder_carry::none), text);
}

QTEST_APPLESS_MAIN(tst_engineering_value_reader)
#include "tst_engineering_value_reader.moc"
