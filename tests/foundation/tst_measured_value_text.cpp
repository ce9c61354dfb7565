// The read-out of a measured quantity: volts up to V, degrees as they are, hertz with the uHz band
// and the carry; a negative volt or hertz value as "-" and its magnitude's text.

#include "measured_value_text.h"

#include <QtTest>

class tst_measured_value_text : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void tst_measured_value_text::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const int volts = int(measured_value_kind::volts);
    const int degrees = int(measured_value_kind::degrees);
    const int hertz = int(measured_value_kind::hertz);

    QTest::newRow("Hz carry") << hertz << 999.9996 << "1.000 kHz";
    QTest::newRow("Hz zero") << hertz << 0.0 << "0.000 uHz";
    QTest::newRow("Hz negative") << hertz << -2500.0 << "-2.500 kHz";
    QTest::newRow("Hz mega") << hertz << 3.5e6 << "3.500 MHz";
    QTest::newRow("V nano negative") << volts << -0.25e-6 << "-250.000 nV";
    QTest::newRow("V micro") << volts << 5e-6 << "5.000 uV";
    QTest::newRow("V milli") << volts << 0.0125 << "12.500 mV";
    QTest::newRow("V no kV") << volts << 1500.0 << "1500.000 V";
    QTest::newRow("phase") << degrees << -12.3456 << "-12.346 °";
    QTest::newRow("phase positive") << degrees << 90.0 << "90.000 °";
}

void tst_measured_value_text::texts()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(measured_value_text(value, measured_value_kind(kind)), text);
}

QTEST_APPLESS_MAIN(tst_measured_value_text)
#include "tst_measured_value_text.moc"
