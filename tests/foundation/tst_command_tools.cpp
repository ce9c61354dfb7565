/*
 * Checks the text builders that turn a command code, a form flag, values and a channel into
 * lock-in, scope and sync-filter command strings. It also checks the test that refuses values able
 * to break a command line, and the helper that appends a query to a setting. A single tools
 * instance serves every slot. Results are compared to exact strings, including empty results for
 * unknown codes and refused values.
 */
#include "lock_in_command_tools.h"

#include <QtTest>

class tst_command_tools : public QObject
{
    Q_OBJECT

private slots:
    void lock_in_command_data();
    void lock_in_command();
    void mnemonic_table();
    void scope_command_data();
    void scope_command();
    void sync_filter_command_data();
    void sync_filter_command();
    void values_that_would_break_the_line_data();
    void values_that_would_break_the_line();
    void settings_with_their_queries_data();
    void settings_with_their_queries();

private:
    lock_in_command_tools tools;
};

void tst_command_tools::lock_in_command_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expected");

    // Flag 1 writes the mnemonic followed by the values joined by commas. Flag 2 inserts D and the
    // channel plus one, then a comma before the values.
    QTest::newRow("plain setting") << 13 << 1 << QStringList{"1000"} << 0 << "FREQ1000";
    QTest::newRow("channel form") << 13 << 2 << QStringList{"1000"} << 0 << "FREQD1,1000";
    QTest::newRow("channel form, no values") << 7 << 2 << QStringList() << 1 << "ARNGD2";
    QTest::newRow("channel form, two values") << 15 << 2 << QStringList{"5", "1"} << 3 << "OFLTD4,5,1";
    QTest::newRow("plain, two values") << 10 << 1 << QStringList{"0", "1"} << 0 << "FMOD0,1";
    // Codes 24 and 25, and codes outside 0 to 39, have no mnemonic, so only the values or the
    // channel part remain; in this row flag 0 also produces the channel form.
    QTest::newRow("no mnemonic (24)") << 24 << 1 << QStringList{"5"} << 0 << "5";
    QTest::newRow("no mnemonic (25), channel") << 25 << 0 << QStringList{"5"} << 0 << "D1,5";
    QTest::newRow("code above 39") << 40 << 1 << QStringList{"5"} << 0 << "5";
    QTest::newRow("negative code") << -1 << 1 << QStringList{"5"} << 0 << "5";
    QTest::newRow("bare mnemonic") << 13 << 1 << QStringList() << 0 << "FREQ";
    // A '?' value follows the mnemonic directly, and in the channel form it follows the channel's
    // comma.
    QTest::newRow("query") << 13 << 1 << QStringList{"?"} << 0 << "FREQ?";
    QTest::newRow("channel query") << 34 << 2 << QStringList{"?"} << 2 << "SENSD3,?";
    // The channel from the qint8 argument is numbered plus one without wrapping: −1 gives D0 and
    // 127 gives D128.
    QTest::newRow("channel -1") << 0 << 2 << QStringList{"1"} << -1 << "ISRCD0,1";
    QTest::newRow("channel 127") << 0 << 2 << QStringList() << 127 << "ISRCD128";
    // Values are joined exactly as given, so two empty values leave a single comma.
    QTest::newRow("empty values keep their commas") << 9 << 1 << QStringList{"", ""} << 0 << "PHAS,";
    QTest::newRow("last code") << 39 << 1 << QStringList{"2"} << 0 << "CMOD2";
}

void tst_command_tools::lock_in_command()
{
    QFETCH(int, code);
    QFETCH(int, flag);
    QFETCH(QStringList, values);
    QFETCH(int, channel);
    QFETCH(QString, expected);
    QCOMPARE(tools.lock_in_command_create(code, flag, values, qint8(channel)), expected);
}

void tst_command_tools::mnemonic_table()
{
    // Codes 24 and 25 give empty mnemonics, which leave three spaces after DSEL once the list is
    // joined.
    const QString expected = "ISRC IGND INHZ ISAM ICPL IRAG IRNG ARNG AOFS PHAS "
                             "FMOD FEMS RSLP FREQ RRAG OFLT OFSL SYNC DMOD HARM "
                             "DARF DEQU DEAF DSEL   SUIT SNHZ SWVT STTL "
                             "SIGO SLVL SOFF COUT SENS CAUX CHDC COFP CEXP CMOD";
    QStringList mnemonics;
    for (int code = 0; code < 40; ++code)
        mnemonics << tools.lock_in_command_create(code, 1, {}, 0);
    QCOMPARE(mnemonics.join(' '), expected);
}

void tst_command_tools::scope_command_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // Types 0 to 10 map to these eleven prefixes in order. A setting adds a blank and the value; a
    // query appends the question mark directly.
    const char *const prefixes[] = {":SCOP:TRIG:SOUR", ":SCOP:TRIG:SLOP", ":SCOP:TRIG:LEV", ":SCOP:TRIG:HYST",
                                    ":SCOP:SOUR0", ":SCOP:SOUR1", ":SCOP:SOUR2", ":SCOP:SOUR3",
                                    ":SCOP:TRIG:POS", ":SCOP:RATE", ":SCOP:LENG"};
    for (int type = 0; type < 11; ++type) {
        QTest::addRow("set %d", type) << type << "4" << QString(prefixes[type]) + " 4";
        QTest::addRow("query %d", type) << type << "?" << QString(prefixes[type]) + "?";
    }
    // Only a value that is exactly '?' counts as a query; ' ?' is treated as a setting, which
    // gives two blanks.
    QTest::newRow("query is case- and blank-sensitive") << 9 << " ?" << ":SCOP:RATE  ?";
    QTest::newRow("empty value") << 10 << "" << ":SCOP:LENG ";
    // Any type outside 0 to 10 gives an empty command.
    QTest::newRow("type 11") << 11 << "4" << "";
    QTest::newRow("type 12 query") << 12 << "?" << "";
    QTest::newRow("negative type") << -1 << "4" << "";
}

void tst_command_tools::scope_command()
{
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(tools.scope_command_create(type, value), expected);
}

void tst_command_tools::sync_filter_command_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("expected");

    // Only code 17 builds the command. Flag 2 writes the channel number as given, unlike the plus
    // one of the lock-in channel form, and flag 1 leaves the number out.
    QTest::newRow("channel 3") << 17 << 2 << QStringList{"1"} << 3 << "DEM3:FILT:SYNC:ENAB 1";
    QTest::newRow("channel 0, no +1") << 17 << 2 << QStringList{"1"} << 0 << "DEM0:FILT:SYNC:ENAB 1";
    QTest::newRow("flag 1: no number") << 17 << 1 << QStringList{"1"} << 3 << "DEM:FILT:SYNC:ENAB 1";
    QTest::newRow("other code: values only") << 16 << 2 << QStringList{"1"} << 3 << "1";
    // The blank after the command stays even with no values, and '?' is written after it like any
    // other value.
    QTest::newRow("no values keeps the blank") << 17 << 2 << QStringList() << 3 << "DEM3:FILT:SYNC:ENAB ";
    QTest::newRow("two values") << 17 << 2 << QStringList{"1", "0"} << 1 << "DEM1:FILT:SYNC:ENAB 1,0";
    QTest::newRow("query") << 17 << 2 << QStringList{"?"} << 2 << "DEM2:FILT:SYNC:ENAB ?";
}

void tst_command_tools::sync_filter_command()
{
    QFETCH(int, code);
    QFETCH(int, flag);
    QFETCH(QStringList, values);
    QFETCH(int, channel);
    QFETCH(QString, expected);
    QCOMPARE(tools.sync_filter_enable_command_create(code, flag, values, qint8(channel)), expected);
}

void tst_command_tools::values_that_would_break_the_line_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("number") << "1.5e-3" << true;
    QTest::newRow("query") << "?" << true;
    QTest::newRow("blank and comma") << "1, 2" << true;
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("\xc2\xb5V") << true;
    // The semicolon separates commands on a line, as in OFLT7;OFLT?, so it is refused. CR, LF,
    // tab, NUL, DEL and C1 controls are refused too, while printable text, blanks, commas and
    // non-ASCII letters pass.
    QTest::newRow("semicolon") << "1;*RST" << false;
    QTest::newRow("carriage return") << "1\rCPLCLUP" << false;
    QTest::newRow("line feed") << "1\n" << false;
    QTest::newRow("tab") << "1\t2" << false;
    QTest::newRow("NUL") << QString(QChar(0)) << false;
    QTest::newRow("DEL") << QString(QChar(0x7f)) << false;
    QTest::newRow("C1 control") << QString(QChar(0x85)) << false;
}

void tst_command_tools::values_that_would_break_the_line()
{
    QFETCH(QString, value);
    QFETCH(bool, allowed);

    QCOMPARE(is_command_value_allowed(value), allowed);
    // A refused value empties the whole command, wherever it stands in the list.
    QCOMPARE(tools.lock_in_command_create(13, 1, {"1", value}, 0).isEmpty(), !allowed);
    QCOMPARE(tools.lock_in_command_create(13, 2, {value}, 0).isEmpty(), !allowed);
    QCOMPARE(tools.scope_command_create(9, value).isEmpty(), !allowed);
    QCOMPARE(tools.sync_filter_enable_command_create(17, 2, {value, "1"}, 0).isEmpty(), !allowed);
    QCOMPARE(setting_with_query("SENS", value).isEmpty(), !allowed);
    // Here the tested value is passed as the channel, the third argument, and a refused channel
    // empties the result as well.
    QCOMPARE(setting_with_query("COUT", "1", value).isEmpty(), !allowed);
}

void tst_command_tools::settings_with_their_queries_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("expected");
    // The setting and its query are joined by a semicolon. A channel goes before the value with a
    // comma and after the query mnemonic; an empty channel leaves out both.
    QTest::newRow("plain") << "SENS" << "23" << "" << "SENS23;SENS?";
    QTest::newRow("channel") << "COUT" << "5" << "2" << "COUT2,5;COUT?2";
    QTest::newRow("several values") << "DEQU" << "1,1000.0000000,1,2.5000000" << "0"
                                    << "DEQU0,1,1000.0000000,1,2.5000000;DEQU?0";
}

void tst_command_tools::settings_with_their_queries()
{
    QFETCH(QString, mnemonic);
    QFETCH(QString, value);
    QFETCH(QString, channel);
    QTEST(setting_with_query(mnemonic, value, channel), "expected");
}

QTEST_GUILESS_MAIN(tst_command_tools)
#include "tst_command_tools.moc"
