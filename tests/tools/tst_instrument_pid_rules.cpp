// The instrument PID window's pure rules: engineering values read and written by unit kind, the
// kind of each loop parameter and the whole-channel configuration text.

#include "instrument_pid_rules.h"
#include "instrument_pid_settings.h"

#include <QtTest>

using namespace instrument_pid;

class tst_instrument_pid_rules : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void kinds_of_inputs_and_outputs_data();
    void kinds_of_inputs_and_outputs();
    void names_and_value_texts_data();
    void names_and_value_texts();
    void configuration_text();
    void keyword_commands();
};

// Each row pairs a text and a kind with the value expected as text with 15 decimals, or with
// refusal. The rows expect a plain number to come back at single precision: "0.1" gives
// 0.100000001490116 and "123.456" gives 123.456001281738281. A number with a prefix comes back
// exact, so "100m" gives 0.100000000000000. Unit letters are checked per kind: "1 khz" and "3 Mhz"
// pass, "1 KHz" and "5 MV" fail. "5 Hz" is refused as plain. Kind 4 refuses even a bare "12".
void tst_instrument_pid_rules::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("sent");   // the value with 15 decimals

    // A null sent pointer marks a refused row, so one table holds both outcomes.
    const struct
    {
        const char *text;
        int kind;
        const char *sent;   // null: refused
    } rows[] = {
        {"100m", plain_kind, "0.100000000000000"},
        {"2.5k", plain_kind, "2500.000000000000000"},
        {"2 M", plain_kind, "2000000.000000000000000"},
        {"100.000 m", plain_kind, "0.100000000000000"},
        {"2.500 M", plain_kind, "2500000.000000000000000"},
        {"0.1", plain_kind, "0.100000001490116"},
        {"123.456", plain_kind, "123.456001281738281"},
        {"5 Hz", plain_kind, nullptr},
        {"-5mV", voltage_kind, "-0.005000000000000"},
        {"5 MV", voltage_kind, nullptr},
        {"5 mVrms", voltage_kind, nullptr},
        {"1 v", voltage_kind, "1.000000000000000"},
        {"1kHz", frequency_kind, "1000.000000000000000"},
        {"1 khz", frequency_kind, "1000.000000000000000"},
        {"1 KHz", frequency_kind, nullptr},
        {"3 Mhz", frequency_kind, "3000000.000000000000000"},
        {"12 \u00b0", phase_kind, "12.000000000000000"},
        {"12 deg", phase_kind, "12.000000000000000"},
        {"12", phase_kind, "12.000000000000000"},
        {"12", 4, nullptr},
    };
    // bool(row.sent) gives the accepted column from the same pointer, and QString(nullptr) gives
    // an empty expected text for refused rows.
    for (const auto &row : rows) {
        QTest::addRow("%s kind %d", row.text, row.kind)
            << QString::fromUtf8(row.text) << row.kind << bool(row.sent) << QString(row.sent);
    }
    // Refused, never misread: no digit, a digit outside the number run, a point before it.
    for (const char *text : {"", ".5", "-.5", "1,5 V", "1.5e3", "1e-3"}) {
        // Each refused text runs with both the plain kind and the phase kind, so refusal does not
        // depend on whether a unit may follow.
        for (int kind : {plain_kind, phase_kind})
            QTest::addRow("refused '%s' kind %d", text, kind) << QString(text) << kind << false << QString();
    }
    // Forty nines is about 1e40, which is past the largest single-precision float (about 3.4e38),
    // so the text must be refused, not read as infinity.
    QTest::newRow("beyond single precision") << QString(40, QLatin1Char('9')) << int(plain_kind) << false << QString();
}

// The value is printed with 15 decimals before the comparison, so a value that differs only in its
// low binary digits still fails the test.
void tst_instrument_pid_rules::parse()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, accepted);
    QFETCH(QString, sent);
    const std::optional<double> value = parse_engineering_value(text, kind);
    QCOMPARE(value.has_value(), accepted);
    // The value is read only on accepted rows, because dereferencing an empty std::optional is
    // undefined.
    if (accepted)
        QCOMPARE(QString::number(*value, 'f', 15), sent);
}

// Expected texts always have three decimals and a prefix chosen after rounding. 999.9996 Hz rounds
// to 1000.000, so it carries to "1.000 kHz", while 999.9994 stays "999.999 Hz". Volts behave
// differently in these rows: 0.9999996 V stays "1000.000 mV", and 1500 V stays in volts. 1e-13 V
// becomes "100.000 fV", and an unknown kind 7 gives an empty text.
void tst_instrument_pid_rules::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 V") << 0.0 << int(voltage_kind) << "0.000 V";
    QTest::newRow("0 Hz") << 0.0 << int(frequency_kind) << "0.000 Hz";
    QTest::newRow("0 plain") << 0.0 << int(plain_kind) << "0.000";
    QTest::newRow("0 phase") << 0.0 << int(phase_kind) << "0.000 \u00b0";
    QTest::newRow("-5 mV") << -0.005 << int(voltage_kind) << "-5.000 mV";
    QTest::newRow("100 fV") << 1e-13 << int(voltage_kind) << "100.000 fV";
    QTest::newRow("1500 V") << 1500.0 << int(voltage_kind) << "1500.000 V";
    QTest::newRow("carry into kHz") << 999.9996 << int(frequency_kind) << "1.000 kHz";
    QTest::newRow("no carry below") << 999.9994 << int(frequency_kind) << "999.999 Hz";
    QTest::newRow("carry into MHz") << 999999.9996 << int(frequency_kind) << "1.000 MHz";
    QTest::newRow("no carry in volts") << 0.9999996 << int(voltage_kind) << "1000.000 mV";
    QTest::newRow("2.5 M") << 2500000.0 << int(plain_kind) << "2.500 M";
    QTest::newRow("100 m") << 0.1 << int(plain_kind) << "100.000 m";
    QTest::newRow("-12.5 phase") << -12.5 << int(phase_kind) << "-12.500 \u00b0";
    QTest::newRow("kind 7") << 1.0 << 7 << "";
}

void tst_instrument_pid_rules::format()
{
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(format_engineering_value(value, kind), text);
}

// Types 8 to 10 use one output list and type 12 uses another. In these rows, an output code past
// the end of either list gives voltage, as does input index -1.
void tst_instrument_pid_rules::kinds_of_inputs_and_outputs_data()
{
    QTest::addColumn<int>("input_index");
    QTest::addColumn<int>("input_kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("output_code");
    QTest::addColumn<int>("output_kind");
    QTest::newRow("X, Auxout 1") << 0 << int(voltage_kind) << 8 << 0 << int(voltage_kind);
    QTest::newRow("Xita, Sineout") << 3 << int(phase_kind) << 9 << 2 << int(voltage_kind);
    QTest::newRow("Xita D7, Int_Frequency") << 31 << int(phase_kind) << 10 << 3 << int(frequency_kind);
    QTest::newRow("Frequency, code past the list") << 34 << int(frequency_kind) << 8 << 4 << int(voltage_kind);
    QTest::newRow("Auxin 1, OSC1FREQ") << 35 << int(voltage_kind) << 12 << 0 << int(frequency_kind);
    QTest::newRow("AUXOUT4 index, DEMOD1PHASE") << 42 << int(voltage_kind) << 12 << 6 << int(phase_kind);
    QTest::newRow("AUXOUT1 index, SIGOUT1AMP") << 39 << int(voltage_kind) << 12 << 10 << int(voltage_kind);
    QTest::newRow("negative, code past the QK6160 list") << -1 << int(voltage_kind) << 12 << 16 << int(voltage_kind);
}

// Both lookups are checked directly, and then again through entry_kind, which must take the set
// point's kind from the input and the two output limits' kind from the output.
void tst_instrument_pid_rules::kinds_of_inputs_and_outputs()
{
    QFETCH(int, input_index);
    QFETCH(int, input_kind);
    QFETCH(int, type);
    QFETCH(int, output_code);
    QFETCH(int, output_kind);
    QCOMPARE(input_value_kind(input_index), input_kind);
    QCOMPARE(range_value_kind(quint16(output_code), type), output_kind);

    // Only the two sources are set. Every other field keeps its default, so the kinds checked here
    // depend on the sources alone.
    channel_record record;
    record.input_source = input_index;
    record.output_source = quint16(output_code);
    QCOMPARE(entry_kind(key_set_point, record, type), input_kind);
    QCOMPARE(entry_kind(key_output_up_limit, record, type), output_kind);
    QCOMPARE(entry_kind(key_output_down_limit, record, type), output_kind);
    // These seven keys stay plain whatever the input and output are.
    for (int key : {key_p, key_i, key_d, key_filter, key_center, key_integral_up_limit, key_integral_down_limit})
        QCOMPARE(entry_kind(key, record, type), int(plain_kind));
}

// An index or code without a name gives an empty name and never reads past the list.
void tst_instrument_pid_rules::names_and_value_texts_data()
{
    // On a PXIe type, index 33 has neither a name nor a value text, but unnamed index 37 still
    // formats as volts. An unnamed output code, including 65535, has no name but still formats as
    // volts.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("input_index");
    QTest::addColumn<QString>("input_name");
    QTest::addColumn<QString>("input_text");
    QTest::addColumn<int>("output_code");
    QTest::addColumn<QString>("output_name");
    QTest::addColumn<QString>("output_text");

    QTest::newRow("pxie phase, first output") << 9 << 3 << "Xita" << "1.500 °" << 0 << "Auxout 1" << "1.500 V";
    QTest::newRow("pxie frequency") << 8 << 34 << "Frequency" << "1.500 Hz" << 3 << "Int_Frequency" << "1.500 Hz";
    QTest::newRow("pxie auxiliary input") << 10 << 36 << "Auxin 2" << "1.500 V" << 2 << "Sineout" << "1.500 V";
    QTest::newRow("pxie 32 and 33 unnamed") << 9 << 33 << "" << "" << 4 << "" << "1.500 V";
    QTest::newRow("pxie 37 unnamed, shown") << 9 << 37 << "" << "1.500 V" << 65535 << "" << "1.500 V";
    QTest::newRow("qk6160 demodulator") << 12 << 15 << "DEMOD4Z" << "1.500 °" << 6 << "DEMOD1PHASE" << "1.500 °";
    QTest::newRow("qk6160 auxiliary") << 12 << 42 << "AUXOUT4" << "1.500 V" << 16 << "" << "1.500 V";
    QTest::newRow("qk6160 16 unnamed") << 12 << 16 << "" << "1.500 V" << 0 << "OSC1FREQ" << "1.500 Hz";
    QTest::newRow("negative index") << 12 << -1 << "" << "" << 1 << "OSC2FREQ" << "1.500 Hz";
}

// QTEST compares against the named column of the current row. input_value_text is given no type,
// so its text depends on the index alone.
void tst_instrument_pid_rules::names_and_value_texts()
{
    QFETCH(int, type);
    QFETCH(int, input_index);
    QFETCH(int, output_code);
    QTEST(input_source_name(input_index, type), "input_name");
    QTEST(input_value_text(1.5, input_index), "input_text");
    QTEST(output_source_name(quint16(output_code), type), "output_name");
    QTEST(output_value_text(1.5, quint16(output_code), type), "output_text");
}

// Fourteen settings, fields 1 to 4 whole and 6 to 15 with six significant digits, no field 5,
// no query and no final ";". A field waiting for its report goes out with its last known value.
void tst_instrument_pid_rules::configuration_text()
{
    // The default record gives zeros for fields 1 to 4, and the coefficients and limits as the
    // short numbers shown.
    channel_record record = default_channel_record();
    QCOMPARE(configuration_command(0, record),
             QString("*PID0,1,0;*PID0,2,0;*PID0,3,0;*PID0,4,0;*PID0,6,0.1;*PID0,7,0.01;*PID0,8,0;*PID0,9,1000;"
                     "*PID0,10,1;*PID0,11,0.001;*PID0,12,1;*PID0,13,0;*PID0,14,10;*PID0,15,-10"));
    // With six significant digits, a filter of 2500000 is written as 2.5e+06 and a center of 1e-5
    // as 1e-05.
    record.enable = 1;
    record.input_source = 34;
    record.output_source = 3;
    record.sample_interval = 31;
    record.filter = 2500000;
    record.center = 1e-5;
    record.report_pending[key_p] = true;
    QCOMPARE(configuration_command(1, record),
             QString("*PID1,1,1;*PID1,2,34;*PID1,3,3;*PID1,4,31;*PID1,6,0.1;*PID1,7,0.01;*PID1,8,0;"
                     "*PID1,9,2.5e+06;*PID1,10,1;*PID1,11,0.001;*PID1,12,1;*PID1,13,1e-05;*PID1,14,10;"
                     "*PID1,15,-10"));
}

// The QK6160's settings carry the channel, the keyword and the value; key 4 and keys past 14
// have none.
void tst_instrument_pid_rules::keyword_commands()
{
    // The channel number follows "PID", and the value text is appended untouched before the final
    // ";". Even "%1" is copied literally.
    QCOMPARE(keyword_command(1, key_set_point, "2.5"), QString("PID1:COE:SETP 2.5;"));
    QCOMPARE(keyword_command(0, key_input, "DEMOD1X"), QString("PID0:INP DEMOD1X;"));
    QCOMPARE(keyword_command(0, key_enable, "%1"), QString("PID0:ENABLE %1;"));
    QCOMPARE(keyword_command(1, key_integral_down_limit, "0"), QString("PID1:COE:IMIN 0;"));
    // Key 4, key 15 and key -1 give an empty command, not a malformed one.
    QCOMPARE(keyword_command(0, 4, "1"), QString());
    QCOMPARE(keyword_command(0, 15, "1"), QString());
    QCOMPARE(keyword_command(0, -1, "1"), QString());
    // Read-back ids expected: channel 0 enable gives 1, and channel 1 integral down limit gives
    // 30.
    QCOMPARE(readback_id(0, key_enable), 1);
    QCOMPARE(readback_id(1, key_integral_down_limit), 30);
}

// QTEST_MAIN supplies main() and runs every private slot in order. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_instrument_pid_rules)
#include "tst_instrument_pid_rules.moc"
