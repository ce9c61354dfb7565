/*
 * Data-driven Qt tests for the static parsers in instrument_identification, checked against
 * identification replies. Each *_data slot builds a table, and QtTest runs the paired slot once
 * per row, with QFETCH pulling the columns by name. The tests pin down case-sensitive substring
 * matching, the order in which patterns are tried, where version and serial text starts and ends,
 * and how model suffixes are built and removed from port list entries. The last pair feeds each
 * simulated model's identification text through all three parsers, so the simulator and the parser
 * must stay in step.
 */
#include "instrument_identification.h"
#include "sim_models.h"

#include <QtTest>

// Each private slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class tst_instrument_identification : public QObject
{
    Q_OBJECT

private slots:
    void identifies_type_data();
    void identifies_type();
    void extracts_version_data();
    void extracts_version();
    void extracts_serial_number_data();
    void extracts_serial_number();
    void model_suffix_data();
    void model_suffix();
    void port_name_of_list_entry_data();
    void port_name_of_list_entry();
    void simulated_models_are_identified_data();
    void simulated_models_are_identified();
};

void tst_instrument_identification::identifies_type_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("type");

    // Every row of the table, with text around it.
    QTest::newRow("QK6140-10M") << "x KVA LIA-QK6140-10M y\r" << 5;
    QTest::newRow("QK6150") << "KVA LIA-QK6150:V1" << 6;
    QTest::newRow("QK6151") << "KVA LIA-QK6151" << 7;
    // Two different patterns map to type 8, so a type number does not identify a single reply
    // text.
    QTest::newRow("PXIE-100k") << "KVA LIA-PXIE-100k" << 8;
    QTest::newRow("QK5361") << "KVA LIA-QK5361" << 8;
    QTest::newRow("QK5371") << "KVA LIA-QK5371" << 9;
    QTest::newRow("QK5391") << "KVA LIA-QK5391" << 10;
    // Only "LIA-Multi QK5360" is matched here, so the vendor prefix before it does not matter.
    QTest::newRow("QK5360 hub") << "anything LIA-Multi QK5360" << 11;
    // "KVA LIA-QK5140D" also contains "KVA LIA-QK5140", so the D pattern must be tried before the
    // plain one; otherwise this row would yield 2.
    QTest::newRow("QK5140D") << "KVA LIA-QK5140D" << 3;
    QTest::newRow("QK5140") << "KVA LIA-QK5140" << 2;
    QTest::newRow("QK5230") << "KVA LIA-QK5230" << 1;
    QTest::newRow("MBX725QT") << "Marbeck MBX725QT" << 1;
    // The blanks are part of the pattern: only exactly three blanks match, as the one- and
    // two-blank rows below show.
    QTest::newRow("QK7210 three blanks") << "KVA   QK7210" << 4;
    QTest::newRow("MBX733") << "Marbeck MBX733" << 4;
    QTest::newRow("QK6160") << "anything LIA-QK6160" << 12;
    QTest::newRow("QK6120") << "Kelvara,QK6120" << 13;
    QTest::newRow("QK6121") << "Kelvara,QK6121" << 14;
    QTest::newRow("QK6130") << "Kelvara,QK6130" << 15;
    QTest::newRow("QK6131") << "Kelvara,QK6131" << 16;

    // Order and exact text.
    QTest::newRow("first row found wins") << "KVA LIA-QK5140 KVA LIA-QK6151" << 7;
    // The QK6140 pattern includes "-10M", so a bare QK6140 reply matches nothing.
    QTest::newRow("QK6140 without -10M") << "KVA LIA-QK6140:V2.0 ,:L1," << 0;
    QTest::newRow("lower case") << "kva lia-qk5140" << 0;
    QTest::newRow("QK7210 one blank") << "KVA QK7210" << 0;
    QTest::newRow("QK7210 two blanks") << "KVA  QK7210" << 0;
    QTest::newRow("blank instead of comma") << "Kelvara QK6120" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("unknown model") << "KVA LIA-QK9999" << 0;
}

void tst_instrument_identification::identifies_type()
{
    QFETCH(QString, reply);
    QFETCH(int, type);
    QCOMPARE(instrument_identification::identify_instrument_type(reply), type);
}

void tst_instrument_identification::extracts_version_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("version");

    // The version is the text after the prefix, up to the first comma, CR or LF (or the end),
    // minus its last character: "3.12 " loses its trailing blank.
    QTest::newRow(":V") << "KVA LIA-QK5140:V3.12 ,:L514022071," << "3.12";
    // The prefix is ",Ver62" as a whole, so "1.4x" remains and loses its 'x'.
    QTest::newRow(",Ver62") << "LIA-QK6160,Ver621.4x,:L1," << "1.4";
    QTest::newRow("Ver:") << "KVA   QK7210 Ver:1.07 ,:L1," << "1.07";
    QTest::newRow("VER:") << "Kelvara,QK6120,VER:1.42 ,LM6120," << "1.42";
    QTest::newRow("up to carriage return") << "X:V2.5a\r" << "2.5";
    QTest::newRow("up to line feed") << "X:V2.5a\nrest" << "2.5";
    QTest::newRow("to the end of the reply") << "X:V2.5a" << "2.5";
    QTest::newRow("first prefix wins") << "Ver:1.0x,VER:2.0y" << "1.0";
    QTest::newRow(":V then comma") << "KVA:V,:L1," << "";
    QTest::newRow(":V then carriage return") << "KVA:V\r" << "";
    // One character before the comma is dropped entirely, which leaves an empty result.
    QTest::newRow("single character") << "KVA:V1," << "";
    QTest::newRow("lower-case prefix") << "ver:1.0x," << "";
    QTest::newRow("no prefix") << "KVA LIA-QK5140" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_instrument_identification::extracts_version()
{
    QFETCH(QString, reply);
    QFETCH(QString, version);
    QCOMPARE(instrument_identification::extract_version(reply), version);
}

void tst_instrument_identification::extracts_serial_number_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("serial");

    // The colon is skipped but the L or D is kept, and the text ends before the last comma, so a
    // trailing CR after it does no harm.
    QTest::newRow(":L") << "KVA LIA-QK5140:V3.12 ,:L514022071,\r" << "L514022071";
    QTest::newRow(":D") << "KVA LIA-QK5361:V1.16 ,:D536122047," << "D536122047";
    // With the ",L" form, both the comma and the L are dropped.
    QTest::newRow(",LM loses its L") << "Kelvara,QK6120,VER:1.42 ,LM612022310," << "M612022310";
    // The serial runs to the last comma, and commas inside it are removed: "12,34,56" gives
    // "123456".
    QTest::newRow("greedy to the last comma") << "A:L12,34,56,tail" << "L123456";
    QTest::newRow("only comma is the last character") << "A:L12 34," << "L12 34";
    QTest::newRow("no comma after :L") << "A:L1234" << "";
    // The leftmost start is ",L", so "M1,y:L2" is taken and its comma removed.
    QTest::newRow("leftmost start wins") << "x,LM1,y:L2," << "M1y:L2";
    QTest::newRow("lower case") << "A:l123," << "";
    QTest::newRow("empty") << "" << "";
}

void tst_instrument_identification::extracts_serial_number()
{
    QFETCH(QString, reply);
    QFETCH(QString, serial);
    QCOMPARE(instrument_identification::extract_serial_number(reply), serial);
}

void tst_instrument_identification::model_suffix_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    const char *codes[] = {"QK5230", "QK5140", "QK5140D", "QK7210", "QK6140", "QK6150", "QK6151", "QK5361",
                           "QK5371", "QK5391", "QK5360", "QK6160", "QK6120", "QK6121", "QK6130", "QK6131"};
    // Types 1 to 16 index the codes array from zero, so type n yields " -> " followed by
    // codes[n-1].
    for (int type = 1; type <= 16; ++type)
        QTest::newRow(codes[type - 1]) << type << QString(" -> ") + codes[type - 1];
    QTest::newRow("none") << 0 << "";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("beyond the table") << 17 << "";
}

void tst_instrument_identification::model_suffix()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    QCOMPARE(instrument_identification::model_suffix(type), suffix);
}

void tst_instrument_identification::port_name_of_list_entry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("port");
    QTest::newRow("with model code") << "ttyUSB0 -> QK5140" << "ttyUSB0";
    QTest::newRow("lower-case name kept whole") << "ttyACM12 -> QK6151" << "ttyACM12";
    QTest::newRow("plain") << "ttyUSB1" << "ttyUSB1";
    QTest::newRow("pseudo-terminal") << "/dev/pts/3 -> QK5140D" << "/dev/pts/3";
    QTest::newRow("empty") << "" << "";
}

void tst_instrument_identification::port_name_of_list_entry()
{
    QFETCH(QString, entry);
    QFETCH(QString, port);
    QCOMPARE(instrument_identification::port_name_of_list_entry(entry), port);
    // Type 3 has the suffix " -> QK5140D". Appending it to each expected port must round-trip,
    // even for the empty port.
    const int type = 3;
    QCOMPARE(instrument_identification::port_name_of_list_entry(port + instrument_identification::model_suffix(type)),
             port);
}

void tst_instrument_identification::simulated_models_are_identified_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("serial");

    QTest::newRow("QK5230") << "QK5230" << 1 << "1.21" << "L523019044";
    QTest::newRow("QK5140") << "QK5140" << 2 << "3.12" << "L514022071";
    QTest::newRow("QK5140D") << "QK5140D" << 3 << "3.05" << "L5140D2118";
    QTest::newRow("QK7210") << "QK7210" << 4 << "1.07" << "L721020013";
    QTest::newRow("QK6140") << "QK6140" << 5 << "2.08" << "L614020115";
    QTest::newRow("QK6150") << "QK6150" << 6 << "2.08" << "L615020087";
    QTest::newRow("QK6151") << "QK6151" << 7 << "2.10" << "L615121042";
    QTest::newRow("PXIe") << "PXIe" << 8 << "1.16" << "D100K22031";
    QTest::newRow("QK5361") << "QK5361" << 8 << "1.16" << "D536122047";
    QTest::newRow("QK5371") << "QK5371" << 9 << "1.16" << "D537122012";
    QTest::newRow("QK5391") << "QK5391" << 10 << "1.16" << "D539122008";
    QTest::newRow("QK5360") << "QK5360" << 11 << "1.03" << "D536021009";
    QTest::newRow("QK6160") << "QK6160" << 12 << "1.30" << "L616022005";
    QTest::newRow("QK6120") << "QK6120" << 13 << "1.42" << "M612022310";
    QTest::newRow("QK6121") << "QK6121" << 14 << "1.42" << "M612122077";
    QTest::newRow("QK6130") << "QK6130" << 15 << "1.40" << "M613022015";
    QTest::newRow("QK6131") << "QK6131" << 16 << "1.40" << "M613122003";
}

void tst_instrument_identification::simulated_models_are_identified()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(QString, serial);
    // QVERIFY on the optional makes the row fail if no simulated model has this name.
    const std::optional<sim_model> simulated = find_sim_model(model);
    QVERIFY(simulated);
    // The carriage return mimics the reply terminator, which the version and serial parsers must
    // stop at or ignore.
    const QString reply = simulated->identification + '\r';
    QCOMPARE(instrument_identification::identify_instrument_type(reply), type);
    QCOMPARE(instrument_identification::extract_version(reply), version);
    QCOMPARE(instrument_identification::extract_serial_number(reply), serial);
    // mid(4) removes the four-character " -> ". PXIe shares type 8 with QK5361, whose code is the
    // one the suffix carries.
    QCOMPARE(instrument_identification::model_suffix(type).mid(4), model == "PXIe" ? QString("QK5361") : model);
}

// The GUI-less main runs the tests under a QCoreApplication. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_instrument_identification)
#include "tst_instrument_identification.moc"
