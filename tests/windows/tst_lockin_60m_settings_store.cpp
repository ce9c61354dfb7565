// The 60M window's settings records as the group texts of "QK6151.ini" and back: the texts of
// fresh records, units chosen again on reading, and every value read at its own position, a bad
// or out-of-range one giving that setting's default and nothing else.

#include "lockin_60m_settings_store.h"

#include "lockin_60m_settings_texts.h"
#include "settings_texts.h"

#include <QtTest>

namespace {

// Holds one default-constructed record of each group, kept in the same group order as the lists in
// lockin_60m_texts.
struct records
{
    lockin_60m_input_parameters input;
    lockin_60m_reference_parameters reference;
    lockin_60m_sineout_parameters sineout;
    lockin_60m_channel_out_parameters channel_out;
    lockin_60m_demodulator_parameters demodulator;
    lockin_60m_trigger_parameters trigger;

    // Builds the six group texts from the records, in the order of group_names.
    QStringList texts() const
    {
        using namespace lockin_60m;
        return {prime_amplifier_settings_text(input), frequency_settings_text(reference),
                sineout_settings_text(sineout),       channel_out_settings_text(channel_out),
                demodulator_settings_text(demodulator), trigger_sample_settings_text(trigger)};
    }

    // value() gives an empty text for any group missing from the list. The tests show that an
    // empty text leaves that record as it was.
    void read(const QStringList &texts)
    {
        using namespace lockin_60m;
        read_prime_amplifier_settings(input, texts.value(0));
        read_frequency_settings(reference, texts.value(1));
        read_sineout_settings(sineout, texts.value(2));
        read_channel_out_settings(channel_out, texts.value(3));
        read_demodulator_settings(demodulator, texts.value(4));
        read_trigger_sample_settings(trigger, texts.value(5));
    }
};

// Reads into fresh default records and writes them out again, so any position that fails to read
// shows up as its default text.
QStringList read_back(const QStringList &texts)
{
    records r;
    r.read(texts);
    return r.texts();
}

// Indexed by group number, for the failure messages and the data row names.
const char *const group_names[] = {"prime amplifier", "frequency", "sine output", "channel output", "demodulator",
                                   "trigger"};

} // namespace

class tst_lockin_60m_settings_store : public QObject
{
    Q_OBJECT

private slots:
    void fresh_records_give_the_default_texts();
    void changed_texts_read_back_unchanged();
    void bad_value_gives_its_default_only_data();
    void bad_value_gives_its_default_only();
    void out_of_range_value_gives_its_default_data();
    void out_of_range_value_gives_its_default();
    void wrong_value_count_keeps_the_group_data();
    void wrong_value_count_keeps_the_group();
    void units_chosen_by_size_data();
    void units_chosen_by_size();
    void input_source_sets_the_differential_flag();
};

void tst_lockin_60m_settings_store::fresh_records_give_the_default_texts()
{
    QCOMPARE(records().texts(), lockin_60m_texts::defaults);
}

void tst_lockin_60m_settings_store::changed_texts_read_back_unchanged()
{
    // Reading the changed texts and writing them again gives the same strings, so every stored
    // value survives a round trip.
    QCOMPARE(read_back(lockin_60m_texts::changed), lockin_60m_texts::changed);
}

// Every value of every group, in turn: the others keep their (changed) values.
void tst_lockin_60m_settings_store::bad_value_gives_its_default_only_data()
{
    QTest::addColumn<QString>("bad");
    // The bad values are empty, plain text, NaN, infinity, a number that overflows a double,
    // trailing characters and a lone space. The empty one needs its own row name.
    for (const char *bad : {"", "abc", "nan", "inf", "1e999", "1.5x", " "})
        QTest::newRow(bad[0] ? bad : "empty") << QString(bad);
}

void tst_lockin_60m_settings_store::bad_value_gives_its_default_only()
{
    QFETCH(QString, bad);
    const QStringList &changed = lockin_60m_texts::changed;
    // The count of comma-separated values sets how many positions each group has. Every position
    // of every group gets the bad value once.
    for (int group = 0; group < changed.size(); ++group) {
        const int count = changed.at(group).split(',').size();
        for (int position = 0; position < count; ++position) {
            const QStringList expected =
                lockin_60m_texts::with_values_of(changed, lockin_60m_texts::defaults, group, {position});
            // Only the one replaced position may fall back to its default. A failure names the
            // group and the position.
            QVERIFY2(read_back(with_section_value(changed, group, position, bad)) == expected,
                     qPrintable(QString("%1 value %2").arg(group_names[group]).arg(position)));
        }
    }
}

void tst_lockin_60m_settings_store::out_of_range_value_gives_its_default_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");

    // Each row names a group, a comma position in that group's text, and a value just outside what
    // that setting accepts. For example, group 0 position 7 with 99 is a sensitivity past its
    // range, and 65536 and 4294967296 are one past the largest 16-bit and 32-bit unsigned values.
    const struct
    {
        const char *name;
        int group;
        int position;
        const char *value;
    } rows[] = {
        {"input source 3", 0, 0, "3"},         {"grounding 2", 0, 1, "2"},
        {"impedance -1", 0, 2, "-1"},           {"time constant 38", 0, 4, "38"},
        {"filter slope 8", 0, 5, "8"},          {"sync 2", 0, 6, "2"},
        {"sensitivity 99", 0, 7, "99"},         {"gain 6", 0, 8, "6"},
        {"reference source 4", 1, 1, "4"},      {"trigger mode 2", 1, 2, "2"},
        {"negative frequency", 1, 3, "-1000"},  {"sweep type 2", 1, 4, "2"},
        {"sweep type beyond 16 bits", 1, 4, "65536"},
        {"step time beyond 32 bits", 1, 9, "4294967296"},
        {"run mode 3", 1, 10, "3"},             {"add mode 2", 2, 0, "2"},
        {"sine output type 4", 2, 1, "4"},      {"negative amplitude", 2, 2, "-0.5"},
        {"sine run mode 3", 2, 8, "3"},         {"output channel 7", 3, 0, "7"},
        {"output source 24", 3, 4, "24"},       {"expand beyond 16 bits", 3, 13, "70000.000"},
        {"negative expand", 3, 16, "-2.000"},   {"output speed 2", 3, 17, "2"},
        {"demodulator channel 5", 4, 0, "5"},   {"demodulator mode 3", 4, 3, "3"},
        {"harmonic beyond 16 bits", 4, 5, "65536"},
        {"negative arbitrary frequency", 4, 8, "-1.0"},
        {"negative equation A", 4, 10, "-1"},   {"negative F2", 4, 21, "-0.5"},
        {"sample trigger 5", 5, 0, "5"},
        // The limits the window's typed entries and status reports share.
        {"frequency of 1000 MHz", 1, 5, "1000000000"},  {"amplitude of 1000 Vrms", 2, 3, "1000"},
        {"AUX beyond 10 V", 3, 5, "12.500"},           {"step percent beyond 100", 1, 8, "150"},
        {"step time 0", 1, 9, "0"},                    {"sine step time -1", 2, 7, "-1"},
        {"offset beyond 100", 3, 9, "150.00"},         {"expand 0", 3, 13, "0.000"},
        {"expand 300", 3, 14, "300.000"},              {"harmonic 0", 4, 4, "0"},
        {"equation B 0", 4, 13, "0"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.group << row.position << QString(row.value);
}

void tst_lockin_60m_settings_store::out_of_range_value_gives_its_default()
{
    QFETCH(int, group);
    QFETCH(int, position);
    QFETCH(QString, value);
    const QStringList &changed = lockin_60m_texts::changed;
    // Only the out-of-range position takes its default. Every other value keeps the changed text.
    QCOMPARE(read_back(with_section_value(changed, group, position, value)),
             lockin_60m_texts::with_values_of(changed, lockin_60m_texts::defaults, group, {position}));
}

void tst_lockin_60m_settings_store::wrong_value_count_keeps_the_group_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");
    const QStringList &changed = lockin_60m_texts::changed;
    for (int group = 0; group < changed.size(); ++group) {
        const QString name = group_names[group];
        // Appending ",1" gives the group one value more than it holds, and section(',', 0, -2)
        // drops its last value.
        QTest::newRow(qPrintable(name + ", one value more")) << group << changed.at(group) + ",1";
        QTest::newRow(qPrintable(name + ", empty")) << group << QString();
        if (group != 5)
            QTest::newRow(qPrintable(name + ", one value less")) << group << changed.at(group).section(',', 0, -2);
    }
    // The 10,000 expand value splits into two fields. The line then holds 19 values where the
    // channel output group has 18, so the whole group is kept.
    QTest::newRow("channel output, a value holding a comma") << 3 << "2,0,3,7,23,-0.500,2.000,0.250,-5.000,12.35,"
                                                                   "-50.00,1.25,99.99,10,000,2.000,256.000,3.000,1";
}

// The record keeps what it held, here the changed values.
void tst_lockin_60m_settings_store::wrong_value_count_keeps_the_group()
{
    QFETCH(int, group);
    QFETCH(QString, text);
    // The records first take the changed values. A second read then gives text to only one group,
    // leaving the others empty.
    records r;
    r.read(lockin_60m_texts::changed);
    QStringList texts;
    texts.reserve(6);
    for (int g = 0; g < 6; ++g)
        texts << (g == group ? text : QString());
    r.read(texts);
    QCOMPARE(r.texts(), lockin_60m_texts::changed);
}

// The saved hertz or volts come back as a number in the unit of their size; the lower bound of
// each unit belongs to it.
void tst_lockin_60m_settings_store::units_chosen_by_size_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("factor");

    // Each unit includes its lower bound. So 1000 Hz becomes 1 kHz while 999.9 Hz stays in hertz,
    // and 0.0005 Hz, below 1 mHz, becomes 500 uHz. Zero falls to the smallest unit.
    QTest::newRow("1500 Hz") << "1500.0000000" << 1.5 << 1e3;
    QTest::newRow("1000 Hz") << "1000.0000000" << 1.0 << 1e3;
    QTest::newRow("999.9 Hz") << "999.9000000" << 999.9 << 1.0;
    QTest::newRow("1 Hz") << "1.0000000" << 1.0 << 1.0;
    QTest::newRow("1 mHz") << "0.0010000" << 1.0 << 1e-3;
    QTest::newRow("0.5 mHz") << "0.0005000" << 500.0 << 1e-6;
    QTest::newRow("60 MHz") << "60000000.0000000" << 60.0 << 1e6;
    QTest::newRow("0 Hz") << "0.0000000" << 0.0 << 1e-6;
    // 12345678.9 Hz is expected as 12.3456789 MHz compared as a double, a value single precision
    // could not keep.
    QTest::newRow("12345678.9 Hz, not single precision") << "12345678.9000000" << 12.3456789 << 1e6;
}

// The internal, arbitrary and equation frequencies all choose their units the same way.
void tst_lockin_60m_settings_store::units_chosen_by_size()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(double, factor);
    lockin_60m_reference_parameters reference;
    // The tested text fills position 3 of the frequency group. The other values are fixed and in
    // range.
    lockin_60m::read_frequency_settings(reference, QString("0.000,0,0,%1,0,1,1,1,0.00,1,0").arg(text));
    QCOMPARE(reference.internal_frequency, number);
    QCOMPARE(reference.internal_frequency_unit, factor);
    lockin_60m_demodulator_parameters demodulator;
    lockin_60m::read_demodulator_settings(
        demodulator, QString("0,0,0,0,1,1,1,1,1,%1,1,1,1,1,1,1,1,1,1,1,1,%1").arg(text));
    QCOMPARE(demodulator.arbitrary_frequency[2], number);
    QCOMPARE(demodulator.arbitrary_frequency_unit[2], factor);
    QCOMPARE(demodulator.equation_f2[2], number);
    QCOMPARE(demodulator.equation_f2_unit[2], factor);

    // Voltages: sine amplitudes in uVrms, mVrms or Vrms; AUX voltages in mV strictly between
    // -1 V and 1 V, otherwise in V.
    lockin_60m_sineout_parameters sineout;
    // 0.5 Vrms reads as 500 mVrms, 1.0 as 1 Vrms, and 0.000999 as 999 uVrms. The zero step voltage
    // falls to the smallest unit, uVrms.
    lockin_60m::read_sineout_settings(sineout, "0,1,0.500000,1.000000,0.000999,0.000000,0.00,1,0");
    QCOMPARE(sineout.fix_sineout_unit, 0.001f);
    QCOMPARE(sineout.fix_sineout, 500.0f);
    QCOMPARE(sineout.start_sineout_unit, 1.0f);
    QCOMPARE(sineout.start_sineout, 1.0f);
    QCOMPARE(sineout.stop_sineout_unit, 1e-6f);
    QCOMPARE(sineout.stop_sineout, 999.0f);
    QCOMPARE(sineout.step_sineout_unit, 1e-6f);
    lockin_60m_channel_out_parameters channels;
    // -0.5 V reads as -500 mV and 0.999 V as 999 mV. -1.0 V and 1.0 V are not strictly inside the
    // millivolt range, so they stay in volts. The expand text 10.000 reads as the integer 10.
    lockin_60m::read_channel_out_settings(channels,
                                          "0,0,0,0,0,-0.500,-1.000,0.999,1.000,0,0,0,0,1.000,10.000,1.000,1.000,0");
    QCOMPARE(channels.auxout_unit, (std::array<float, 4>{0.001f, 1.0f, 0.001f, 1.0f}));
    QCOMPARE(channels.auxout[0], -500.0f);
    QCOMPARE(channels.auxout[1], -1.0f);
    QCOMPARE(channels.auxout[2], 999.0f);
    QCOMPARE(channels.expand[1], 10);
}

// Single-ended or differential set the flag; the current input (2) leaves it as it was.
void tst_lockin_60m_settings_store::input_source_sets_the_differential_flag()
{
    lockin_60m_input_parameters input;
    // Source 1 sets the flag. The next call's source 2 is kept but leaves the flag as this call
    // set it, so the order of these calls matters.
    lockin_60m::read_prime_amplifier_settings(input, "1,1,0,0,13,1,0,24,0");
    QVERIFY(input.input_differential);
    lockin_60m::read_prime_amplifier_settings(input, "2,1,0,0,13,1,0,24,0");
    QCOMPARE(input.input_source, 2);
    QVERIFY(input.input_differential);
    lockin_60m::read_prime_amplifier_settings(input, "0,1,0,0,13,1,0,24,0");
    QVERIFY(!input.input_differential);
    // An unreadable source falls back to source 0, and that also clears the flag.
    lockin_60m::read_prime_amplifier_settings(input, "x,1,0,0,13,1,0,24,0");
    QCOMPARE(input.input_source, 0);
    QVERIFY(!input.input_differential);
}

QTEST_GUILESS_MAIN(tst_lockin_60m_settings_store)
#include "tst_lockin_60m_settings_store.moc"
