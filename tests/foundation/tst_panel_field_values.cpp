// What the lock-in panels' value fields show: frequencies and amplitudes in the unit of their
// size, the pairs a reported amount is kept as, and the AUX output voltages with and without a
// floor for small negative voltages.

#include "panel_field_values.h"

#include <QtTest>

#include <limits>

class tst_panel_field_values : public QObject
{
    Q_OBJECT

private slots:
    void shown_values_data();
    void shown_values();
    void kept_pairs();
    void auxout_data();
    void auxout();
};

namespace {

const double not_a_number = std::numeric_limits<double>::quiet_NaN();

} // namespace

void tst_panel_field_values::shown_values_data()
{
    QTest::addColumn<bool>("frequency");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    // Frequencies take kHz, Hz or mHz by size, and number times factor gives back the value. For
    // example, 2.5e6 Hz reads 2500 with factor 1000, and 0.25 Hz reads 250 with factor 0.001.
    // Anything under 1 mHz, and NaN, is shown as 1 mHz.
    QTest::newRow("2.5 MHz in kHz") << true << 2.5e6 << 2500.0 << "kHz" << 1000.0;
    QTest::newRow("12 Hz") << true << 12.0 << 12.0 << "Hz" << 1.0;
    QTest::newRow("0.25 Hz") << true << 0.25 << 250.0 << "mHz" << 0.001;
    QTest::newRow("below 1 mHz") << true << 0.0001 << 1.0 << "mHz" << 0.001;
    QTest::newRow("frequency NaN") << true << not_a_number << 1.0 << "mHz" << 0.001;
    QTest::newRow("2 Vrms") << false << 2.0 << 2.0 << "Vrms" << 1.0;
    // Amplitudes are held between 10 uVrms and 5 Vrms. So 7 Vrms is shown as 5 Vrms, while 1 uVrms
    // or a negative amplitude is shown as 10 uVrms.
    QTest::newRow("above 5 Vrms") << false << 7.0 << 5.0 << "Vrms" << 1.0;
    QTest::newRow("25 mVrms") << false << 0.025 << 25.0 << "mVrms" << 0.001;
    QTest::newRow("below 10 uVrms") << false << 0.000001 << 10.0 << "uVrms" << 0.000001;
    QTest::newRow("negative amplitude") << false << -1.0 << 10.0 << "uVrms" << 0.000001;
}

void tst_panel_field_values::shown_values()
{
    QFETCH(bool, frequency);
    QFETCH(double, value);
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(double, factor);
    // Both helpers return the same shown_value<double>, so one set of checks serves frequency and
    // amplitude rows alike.
    const shown_value<double> shown = frequency ? shown_frequency_of(value) : shown_amplitude_of(value);
    // The number comes out of a division by the unit's factor, so it is compared fuzzily rather
    // than exactly; the message prints the number actually shown.
    QVERIFY2(qFuzzyCompare(shown.number, number), qPrintable(QString::number(shown.number)));
    QCOMPARE(shown.unit, unit);
    QCOMPARE(shown.factor, factor);
}

// Never megahertz for a frequency; amplitudes kept in single precision.
void tst_panel_field_values::kept_pairs()
{
    // A kept pair holds the number in its unit and the unit's factor, as the shown values do. For
    // example, 2.5e6 Hz keeps 2500 with unit 1000, and 0.5 Hz keeps unit 0.001.
    QCOMPARE(saved_frequency_pair(2.5e6).unit, 1000.0);
    QCOMPARE(saved_frequency_pair(2.5e6).value, 2500.0);
    QCOMPARE(saved_frequency_pair(0.5).unit, 0.001);
    QCOMPARE(saved_amplitude_pair(0.0005f).unit, 0.000001f);
    QCOMPARE(saved_amplitude_pair(0.5f).unit, 0.001f);
    QCOMPARE(saved_amplitude_pair(2.0f).value, 2.0f);
}

void tst_panel_field_values::auxout_data()
{
    QTest::addColumn<float>("volts");
    QTest::addColumn<float>("floor");
    QTest::addColumn<float>("number");
    QTest::addColumn<QString>("unit");
    // Readings are in mV below 1 V and in V from 1 V on. A floor below zero moves a small negative
    // reading down to it: -0.5 mV over a -1 mV floor becomes -1 mV. A reading of -2 mV, already
    // past the floor, stays, and exactly zero stays zero. With floor 0 nothing moves.
    QTest::newRow("zero") << 0.0f << 0.0f << 0.0f << "mV";
    QTest::newRow("-0.5 mV") << -0.0005f << 0.0f << -0.5f << "mV";
    QTest::newRow("-0.5 mV, floor -1 mV") << -0.0005f << -0.001f << -1.0f << "mV";
    QTest::newRow("-2 mV, floor -1 mV") << -0.002f << -0.001f << -2.0f << "mV";
    QTest::newRow("zero, floor -1 mV") << 0.0f << -0.001f << 0.0f << "mV";
    QTest::newRow("1 V") << 1.0f << 0.0f << 1.0f << "V";
    // Outputs are clamped to ±10 V whatever the floor.
    QTest::newRow("above 10 V") << 12.0f << 0.0f << 10.0f << "V";
    QTest::newRow("below -10 V") << -12.0f << -0.001f << -10.0f << "V";
}

void tst_panel_field_values::auxout()
{
    QFETCH(float, volts);
    QFETCH(float, floor);
    QFETCH(float, number);
    QFETCH(QString, unit);
    const shown_value<float> shown = normalised_auxout(volts, 1.0f, floor);
    // Floats are compared within 1e-4 in the shown unit, since -0.0005f scaled to millivolts need
    // not come out as exactly -0.5f.
    QVERIFY2(qAbs(shown.number - number) < 1e-4f, qPrintable(QString::number(double(shown.number))));
    QCOMPARE(shown.unit, unit);
    // The factor follows the unit: 1 for V, 0.001 for mV.
    QCOMPARE(shown.factor, unit == "V" ? 1.0f : 0.001f);
}

// Builds no QApplication, so the helpers run with no application object.
QTEST_APPLESS_MAIN(tst_panel_field_values)
#include "tst_panel_field_values.moc"
