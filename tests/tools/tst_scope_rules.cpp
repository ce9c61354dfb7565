// The scope window's pure rules: the run table, the whole configuration line, the setting
// commands and how answers are taken.

#include "scope_rules.h"

#include "number_reading.h"

#include <QtTest>

using namespace qk6160_scope;

// Registering the enum lets the data columns and QFETCH carry a run_event inside a QVariant;
// without it the run_event column does not compile.
Q_DECLARE_METATYPE(qk6160_scope::run_event)

class tst_scope_rules : public QObject
{
    Q_OBJECT

private slots:
    void run_table_data();
    void run_table();
    void configuration_line_of_start_values();
    void configuration_line_numbers();
    void settings_with_read_back_data();
    void settings_with_read_back();
    void answers_data();
    void answers();
};

// The states travel as plain ints cast to run_state, and the row names read 0 as stopped, 1 as
// running and 2 as single. Run toggles running and stopped and takes single back to running. A
// block ends single (2 to 0), keeps running as it is, and is neither drawn nor changes anything
// while stopped.
void tst_scope_rules::run_table_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<run_event>("event");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("running, Run") << 1 << run_event::run_pressed << 0 << true;
    QTest::newRow("stopped, Run") << 0 << run_event::run_pressed << 1 << false;
    QTest::newRow("single, Run") << 2 << run_event::run_pressed << 1 << true;
    QTest::newRow("stopped, Single") << 0 << run_event::single_pressed << 2 << false;
    QTest::newRow("running, block") << 1 << run_event::block_arrived << 1 << true;
    QTest::newRow("single, block") << 2 << run_event::block_arrived << 0 << true;
    QTest::newRow("stopped, block") << 0 << run_event::block_arrived << 0 << false;
}

// `drawn`: whether a block arriving in the first state is drawn.
void tst_scope_rules::run_table()
{
    QFETCH(int, from);
    QFETCH(run_event, event);
    QFETCH(int, to);
    QFETCH(bool, drawn);
    // Both sides are compared as ints, so the table needs no printable form of run_state.
    QCOMPARE(int(next_run_state(run_state(from), event)), to);
    QCOMPARE(draws_block(run_state(from)), drawn);
}

// The aggregate's order, as the expected line shows, is: trigger source, slope, level, hysteresis,
// position, the four channel sources, rate index, length index. The result is eleven commands
// joined by ';' with no trailing separator.
void tst_scope_rules::configuration_line_of_start_values()
{
    const configuration start{2, "RISING", 0.0, 0.05, 0.5, {0, 1, 2, 3}, 0, 3};
    QCOMPARE(configuration_line(start),
             QString(":SCOP:TRIG:SOUR 2;:SCOP:TRIG:SLOP RISING;:SCOP:TRIG:LEV 0;:SCOP:TRIG:HYST 0.05;"
                     ":SCOP:TRIG:POS 0.5;:SCOP:SOUR0 0;:SCOP:SOUR1 1;:SCOP:SOUR2 2;:SCOP:SOUR3 3;"
                     ":SCOP:RATE 0;:SCOP:LENG 3"));
}

// Numbers in the "g" form with six significant digits, in the C locale.
void tst_scope_rules::configuration_line_numbers()
{
    // Worked through the "g" form: 1e-7 has an exponent below -4, so it prints 1e-07; 0.1234567
    // rounds at the sixth digit to 0.123457; 1.0 loses its zeros and prints 1.
    const configuration settings{17, "BOTH", 1e-7, 0.1234567, 1.0, {15, 0, 7, 3}, 15, 0};
    QCOMPARE(configuration_line(settings),
             QString(":SCOP:TRIG:SOUR 17;:SCOP:TRIG:SLOP BOTH;:SCOP:TRIG:LEV 1e-07;:SCOP:TRIG:HYST 0.123457;"
                     ":SCOP:TRIG:POS 1;:SCOP:SOUR0 15;:SCOP:SOUR1 0;:SCOP:SOUR2 7;:SCOP:SOUR3 3;"
                     ":SCOP:RATE 15;:SCOP:LENG 0"));
}

// Kinds are ints cast to setting_kind: 1 trigger source, 2 slope, 5 position, 8 the third channel
// (SOUR2, counted from zero), 10 rate, 11 length. A value holding ';' or a bare "?" yields an
// empty command rather than a line carrying a second command or a query, and the mnemonic is still
// returned.
void tst_scope_rules::settings_with_read_back_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("mnemonic");
    QTest::newRow("trigger source") << 1 << "4" << ":SCOP:TRIG:SOUR 4;:SCOP:TRIG:SOUR?" << ":SCOP:TRIG:SOUR";
    QTest::newRow("position") << 5 << "0.25" << ":SCOP:TRIG:POS 0.25;:SCOP:TRIG:POS?" << ":SCOP:TRIG:POS";
    QTest::newRow("channel 3") << 8 << "15" << ":SCOP:SOUR2 15;:SCOP:SOUR2?" << ":SCOP:SOUR2";
    QTest::newRow("length") << 11 << "2" << ":SCOP:LENG 2;:SCOP:LENG?" << ":SCOP:LENG";
    QTest::newRow("a value ending the line") << 2 << "RISING;*RST" << "" << ":SCOP:TRIG:SLOP";
    QTest::newRow("a bare query") << 10 << "?" << "" << ":SCOP:RATE";
}

void tst_scope_rules::settings_with_read_back()
{
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(QString, command);
    QFETCH(QString, mnemonic);
    QCOMPARE(setting_with_read_back(setting_kind(kind), value), command);
    QCOMPARE(query_mnemonic(setting_kind(kind)), mnemonic);
}

// One answer is read three ways. An index is taken from 0 to 15 but not 16. A slope is taken only
// as exact upper-case FALLING, giving 1. A number must be finite, so "-1" and "0.1234" pass while
// nan, inf, text and the empty string fail.
void tst_scope_rules::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("index");       // as an index below 16, -1 for none
    QTest::addColumn<int>("slope");       // -1 for none
    QTest::addColumn<bool>("number");
    QTest::newRow("5") << "5" << 5 << -1 << true;
    QTest::newRow("15") << "15" << 15 << -1 << true;
    QTest::newRow("16") << "16" << -1 << -1 << true;
    QTest::newRow("-1") << "-1" << -1 << -1 << true;
    QTest::newRow("FALLING") << "FALLING" << -1 << 1 << false;
    QTest::newRow("falling") << "falling" << -1 << -1 << false;
    QTest::newRow("0.1234") << "0.1234" << -1 << -1 << true;
    QTest::newRow("nan") << "nan" << -1 << -1 << false;
    QTest::newRow("inf") << "inf" << -1 << -1 << false;
    QTest::newRow("abc") << "abc" << -1 << -1 << false;
    QTest::newRow("empty") << "" << -1 << -1 << false;
}

void tst_scope_rules::answers()
{
    QFETCH(QString, answer);
    QFETCH(int, index);
    QFETCH(int, slope);
    QFETCH(bool, number);
    // 0xffff marks "no value" on both sides; a taken index stays below 16 and so never collides
    // with it.
    QCOMPARE(int(read_index_answer(answer, channel_source_count).value_or(quint16(0xffff))), index < 0 ? 0xffff : index);
    QCOMPARE(int(slope_answer(answer).value_or(quint16(0xffff))), slope < 0 ? 0xffff : slope);
    QCOMPARE(number_answer(answer).has_value(), number);
}

// QTEST_MAIN builds the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_scope_rules)
#include "tst_scope_rules.moc"
