/*
 * Checks, for each type code from -1 to 17, which of seven instrument_types predicates hold.
 * model_families_data gives one row per code with the seven expected flags, and model_families
 * fetches the code and runs all seven predicates against the named columns, so a new code needs
 * only a new row. Codes 1 to 16 are known, and the rows on either side bound the table.
 */
#include "instrument_types.h"

#include <QtTest>

class tst_instrument_types : public QObject
{
    Q_OBJECT

private slots:
    void model_families_data();
    void model_families();
};

// One row per type: which families it belongs to.
void tst_instrument_types::model_families_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("lock_in_60m");
    QTest::addColumn<bool>("pxie");
    QTest::addColumn<bool>("qk6120");
    QTest::addColumn<bool>("console_pid");
    QTest::addColumn<bool>("instrument_pid");
    QTest::addColumn<bool>("bias_calibration");

    // -1 and 17 sit just outside the known codes and 0 is the none type, so every predicate must
    // answer false for them.
    QTest::newRow("-1") << -1 << false << false << false << false << false << false << false;
    QTest::newRow("none") << 0 << false << false << false << false << false << false << false;
    QTest::newRow("QK5230") << 1 << true << false << false << false << true << false << false;
    QTest::newRow("QK5140") << 2 << true << false << false << false << true << false << false;
    QTest::newRow("QK5140D") << 3 << true << false << false << false << true << false << false;
    QTest::newRow("QK7210") << 4 << true << false << false << false << false << false << false;
    // Codes 5 to 7 form the 60M family, each with console PID and bias calibration.
    QTest::newRow("QK6140") << 5 << true << true << false << false << true << false << true;
    QTest::newRow("QK6150") << 6 << true << true << false << false << true << false << true;
    QTest::newRow("QK6151") << 7 << true << true << false << false << true << false << true;
    // Codes 8 to 10 form the PXIe family, with instrument PID and bias calibration but no console
    // PID.
    QTest::newRow("PXIe") << 8 << true << false << true << false << false << true << true;
    QTest::newRow("QK5371") << 9 << true << false << true << false << false << true << true;
    QTest::newRow("QK5391") << 10 << true << false << true << false << false << true << true;
    QTest::newRow("hub") << 11 << true << false << false << false << false << false << false;
    // Code 12 has instrument PID without belonging to either lock-in family.
    QTest::newRow("QK6160") << 12 << true << false << false << false << false << true << false;
    QTest::newRow("QK6120") << 13 << true << false << false << true << false << false << false;
    QTest::newRow("QK6121") << 14 << true << false << false << true << false << false << false;
    QTest::newRow("QK6130") << 15 << true << false << false << true << false << false << false;
    QTest::newRow("QK6131") << 16 << true << false << false << true << false << false << false;
    QTest::newRow("17") << 17 << false << false << false << false << false << false << false;
}

void tst_instrument_types::model_families()
{
    QFETCH(int, type);
    QTEST(is_known_instrument_type(type), "known");
    QTEST(is_60m_lock_in(type), "lock_in_60m");
    QTEST(is_pxie_lock_in(type), "pxie");
    QTEST(is_qk6120_family(type), "qk6120");
    QTEST(has_console_pid(type), "console_pid");
    QTEST(has_instrument_pid(type), "instrument_pid");
    QTEST(has_bias_calibration(type), "bias_calibration");
}

QTEST_APPLESS_MAIN(tst_instrument_types)
#include "tst_instrument_types.moc"
