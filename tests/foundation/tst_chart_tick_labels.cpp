/*
 * Checks the tick-label helpers. format_tick_label_with_unit rewrites a numeric label with an SI
 * prefix and a unit, using a general ladder, an ampere ladder that reaches lower, and no prefix
 * for degrees. leading_number_text extracts the first number-like run of a label, and
 * is_zero_tick_label tells whether that run is exactly "0".
 */
#include "kelvara_chart_tick_labels.h"

#include <QtTest>

class tst_chart_tick_labels : public QObject
{
    Q_OBJECT

private slots:
    void label_with_unit_data();
    void label_with_unit();
    void zero_tick_data();
    void zero_tick();
};

void tst_chart_tick_labels::label_with_unit_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");

    const QString degree = QStringLiteral("\u00B0");
    // Unchanged: zero, text that is not a number, NaN and infinities.
    QTest::newRow("zero") << "0" << "V" << "0";
    QTest::newRow("negative zero") << "-0" << "V" << "-0";
    QTest::newRow("not a number") << "abc" << "V" << "abc";
    QTest::newRow("comma decimal") << "0,5" << "V" << "0,5";
    QTest::newRow("nan") << "nan" << "V" << "nan";
    QTest::newRow("inf") << "-inf" << "V" << "-inf";
    // General ladder.
    QTest::newRow("500 mV") << "0.5" << "V" << "500 mV";
    QTest::newRow("-2 uV") << "-2e-06" << "V" << "-2 uV";
    QTest::newRow("1 uV on the single-precision bound") << "1e-06" << "V" << "1 uV";
    QTest::newRow("just below the micro bound") << "9.99999e-07" << "V" << "999.999 nV";
    QTest::newRow("0.001 V is milli") << "0.001" << "V" << "1 mV";
    QTest::newRow("1 V") << "1" << "V" << "1 V";
    QTest::newRow("999.5 V") << "999.5" << "V" << "999.5 V";
    QTest::newRow("1.5 kHz") << "1500" << "Hz" << "1.5 kHz";
    QTest::newRow("2.5 MHz") << "2.5e+06" << "Hz" << "2.5 MHz";
    QTest::newRow("100 nHz") << "1e-07" << "Hz" << "100 nHz";
    QTest::newRow("no femto in the general ladder") << "5e-13" << "V" << "0.0005 nV";
    QTest::newRow("empty unit milli") << "0.002" << "" << "2 m";
    QTest::newRow("empty unit kilo") << "20000" << "" << "20 k";
    QTest::newRow("empty unit no prefix keeps the blank") << "5" << "" << "5 ";
    QTest::newRow("lower-case a is general") << "0.001" << "a" << "1 ma";
    QTest::newRow("general top of the ladder") << "2e+09" << "V" << "2000 MV";
    // Ampere ladder.
    QTest::newRow("500 fA") << "5e-13" << "A" << "500 fA";
    QTest::newRow("20 pA") << "2e-11" << "A" << "20 pA";
    QTest::newRow("0.001 A lies below the micro bound") << "0.001" << "A" << "1000 uA";
    QTest::newRow("500 mA") << "0.5" << "A" << "500 mA";
    QTest::newRow("-3 A") << "-3" << "A" << "-3 A";
    QTest::newRow("ampere top of the ladder") << "1500" << "A" << "1500 A";
    // Degrees: never a prefix.
    QTest::newRow("45 degrees") << "45" << degree << "45 " + degree;
    QTest::newRow("-180 degrees") << "-180" << degree << "-180 " + degree;
    QTest::newRow("0.001 degrees") << "0.001" << degree << "0.001 " + degree;
}

void tst_chart_tick_labels::label_with_unit()
{
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(format_tick_label_with_unit(label, unit), expected);
}

void tst_chart_tick_labels::zero_tick_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("leading");
    QTest::addColumn<bool>("zero");

    // Only a leading run that is exactly "0" counts as zero; "0.0" and "-0" do not. Text before
    // the number is skipped (t=0), while a leading comma run is taken as the number.
    QTest::newRow("0") << "0" << "0" << true;
    QTest::newRow("0 with unit") << "0 V" << "0" << true;
    QTest::newRow("0.0") << "0.0" << "0.0" << false;
    QTest::newRow("-0") << "-0" << "-0" << false;
    QTest::newRow("500 m") << "500 m" << "500" << false;
    QTest::newRow("0.5 u") << "0.5 u" << "0.5" << false;
    QTest::newRow("comma run first") << "x, 0" << "," << false;
    QTest::newRow("text before the number") << "t=0" << "0" << true;
    QTest::newRow("no number") << "zero" << "" << false;
    QTest::newRow("empty") << "" << "" << false;
}

void tst_chart_tick_labels::zero_tick()
{
    QFETCH(QString, label);
    QFETCH(QString, leading);
    QFETCH(bool, zero);
    QCOMPARE(leading_number_text(label).toString(), leading);
    QCOMPARE(is_zero_tick_label(label), zero);
}

QTEST_GUILESS_MAIN(tst_chart_tick_labels)
#include "tst_chart_tick_labels.moc"
