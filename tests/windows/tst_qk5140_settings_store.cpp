/*
 * Checks how the QK5140 settings store turns the window's five parameter records into
 * comma-separated section texts and an INI file, and back again. window_records holds one set of
 * records. Its refs() hands them to save_settings, load_settings and apply_settings_texts, and its
 * texts() renders them for comparison against the hand-written default_texts and changed_texts.
 * init points SettingsFile at a fresh temporary directory before every test and cleanup clears it,
 * so each test starts without a file. The data-driven tests feed spoilt values, unit boundaries
 * and truncated sections, and they expect each bad value to fall back to its own default only.
 */
#include "qk5140_settings_store.h"
#include "settings_file.h"
#include "settings_texts.h"

#include <QtTest>

#include <memory>

using namespace qk5140;

namespace {

// The five records of one window.
struct window_records
{
    qk5140_prime_amplifier_parameters prime_amplifier;
    qk5140_frequency_parameters frequency;
    qk5140_sineout_parameters sineout;
    qk5140_channel_out_parameters channel_out;
    qk5140_demodulator_parameters demodulator;

    // Groups the five records in the order of the five section texts. The round-trip and load
    // tests rely on load_settings and apply_settings_texts changing this object's own fields
    // through it.
    settings_records refs()
    {
        return {prime_amplifier, frequency, sineout, channel_out, demodulator};
    }
    QStringList texts() { return build_settings_texts(refs()); }
};

// What untouched records produce, one text per section in the order prime amplifier, frequency,
// sine out, channel out, demodulator. The first test checks a fresh window_records against it, and
// the other tests use it as the all-default expectation.
const QStringList default_texts{
    "0,1,0,9,1,0,25,1,0",
    "0.00,0,0,1000.000,0,1000.000,1000.000,1000.000,0.00,1,0",
    "0,1.000000,1.000000,1.000000,1.000000,0.00,1,0",
    "0,0,0,0,0.00,1,0",
    "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
};

// Every setting away from its default; the sine-out amplitudes include two below 1 mV.
window_records changed_records()
{
    window_records r;
    auto &p = r.prime_amplifier;
    // Input source 1 is paired with differential_input set, which is what loading a saved 1 gives
    // (see the input-source rows), so the round trip reproduces both.
    p.input_source = 1;
    p.differential_input = true;
    p.grounding = 0;
    p.coupling = 1;
    p.time_constant = 12;
    p.filter_slope = 3;
    p.sync_filter = 1;
    p.sensitivity = 20;
    p.reserve_mode = 2;
    p.notch_filter = 3;

    auto &f = r.frequency;
    f.phase = -45.5f;
    f.reference_source = 1;
    f.trigger_mode = 2;
    // Frequencies are saved as value times unit. 2.5 with the record's own unit is written as
    // 2500.000 in changed_texts, start 10 × 1 as 10.000 and stop 500 × 0.001 as 0.500.
    f.frequency_value = 2.5;
    f.sweep_type = 1;
    f.start_frequency_value = 10.0;
    f.start_frequency_unit = 1.0;
    f.stop_frequency_value = 500.0;
    f.stop_frequency_unit = 0.001;
    f.step_frequency_value = 2.0;
    f.sweep_step_percent = 12.5;
    f.sweep_step_time = 250;
    f.sweep_run_mode = 2;

    auto &s = r.sineout;
    s.sineout_type = 2;
    // 0.5 × 0.001 V is 0.5 mV, saved as 0.000500, and on loading it comes back as 500 in
    // microvolts. Step 250 × 0.000001 likewise saves as 0.000250.
    s.fix_sineout_value = 0.5f;
    s.fix_sineout_unit = 0.001f;
    s.start_sineout_value = 5.0f;
    s.start_sineout_unit = 0.001f;
    s.stop_sineout_value = 2.0f;
    s.step_sineout_value = 250.0f;
    s.step_sineout_unit = 0.000001f;
    s.sineout_step_percent = 3.25f;
    s.sineout_step_time = 40;
    s.sineout_run_mode = 1;

    auto &c = r.channel_out;
    c.output_channel = 1;
    c.output_source = {5, 16};
    c.offset_source = 9;
    c.output_offset = 12.5f;
    c.output_expand = 10;
    c.output_speed = 1;

    auto &d = r.demodulator;
    d.harmonic1 = 3;
    // 65535 is the largest 16-bit value and must survive; the bad-value rows show 70000 falling
    // back.
    d.harmonic2 = 65535;
    d.equation_channel = 3;
    d.equation_unit1 = {1, 2, 3, 4};
    // 19 is kept here, while 20 at the same place falls back to 0 in the bad-value rows.
    d.equation_unit2 = {5, 6, 7, 19};
    d.equation_unit3 = {18, 0, 12, 17};
    d.equation_c1 = 0.5f;
    d.equation_c2 = -2.25f;
    return r;
}

// The expected texts of changed_records, written out by hand. Fixed-decimal fields use two, three
// or six places, while the two demodulator constants appear in shortest form as 0.5 and -2.25.
const QStringList changed_texts{
    "1,0,1,12,3,1,20,2,3",
    "-45.50,1,2,2500.000,1,10.000,0.500,2000.000,12.50,250,2",
    "2,0.000500,0.005000,2.000000,0.000250,3.25,40,1",
    "1,5,16,9,12.50,10,1",
    "3,65535,3,1,2,3,4,5,6,7,19,18,0,12,17,0.5,-2.25",
};

} // namespace

class tst_qk5140_settings_store : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fresh_records_save_the_five_sections();
    void changed_records_survive_a_round_trip();
    void saved_frequency_loads_as_value_and_unit_data();
    void saved_frequency_loads_as_value_and_unit();
    void saved_amplitude_loads_as_value_and_unit_data();
    void saved_amplitude_loads_as_value_and_unit();
    void input_source_sets_its_remembered_choice_data();
    void input_source_sets_its_remembered_choice();
    void bad_value_falls_back_to_its_default_data();
    void bad_value_falls_back_to_its_default();
    void malformed_file_keeps_defaults_data();
    void malformed_file_keeps_defaults();
    void short_section_is_not_read_data();
    void short_section_is_not_read();

private:
    void write_file(const QByteArray &content) const;

    std::unique_ptr<QTemporaryDir> dir;
};

void tst_qk5140_settings_store::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The store's file path follows the program directory; the comparison checks that it resolves
    // to QK5140.ini inside the fresh directory before any test writes.
    SettingsFile::set_program_directory(dir->path());
    QCOMPARE(settings_file_path(), dir->filePath("QK5140.ini"));
}

void tst_qk5140_settings_store::cleanup()
{
    // Cleared before the directory is deleted, so no path into the removed directory remains set
    // for later tests.
    SettingsFile::set_program_directory(QString());
    dir.reset();
}

void tst_qk5140_settings_store::write_file(const QByteArray &content) const
{
    // Writes raw bytes at the store's path without going through QSettings, so tests can plant
    // files the store itself would never write.
    QFile file(settings_file_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

void tst_qk5140_settings_store::fresh_records_save_the_five_sections()
{
    window_records fresh;
    QCOMPARE(fresh.texts(), default_texts);

    save_settings(fresh.refs());
    // Reads the raw INI keys the store wrote. List settings such as Output_Source and
    // Equation_Unit3 are stored as string lists, one entry per value.
    QSettings file(settings_file_path(), QSettings::IniFormat);
    QCOMPARE(file.value("Prime_Amplifier_Parameters/Sensitivity").toString(), QString("25"));
    QCOMPARE(file.value("Frequency_Parameters/Sweep_Freuqncy_Type").toString(), QString("0"));
    QCOMPARE(file.value("Sineout_Parameters/Fix_Voltage").toString(), QString("1.000000"));
    QCOMPARE(file.value("Channel_Out_Parameters/Output_Source").toStringList(),
             QStringList({"0", "0"}));
    QCOMPARE(file.value("Demodulator_Parameters/Equation_Unit3").toStringList(),
             QStringList({"0", "0", "0", "0"}));
    QCOMPARE(file.value("Demodulator_Parameters/Equation_CS2").toString(), QString("0"));
}

void tst_qk5140_settings_store::changed_records_survive_a_round_trip()
{
    window_records changed = changed_records();
    QCOMPARE(changed.texts(), changed_texts);
    save_settings(changed.refs());

    window_records loaded;
    load_settings(loaded.refs());
    // The texts match even though the fix amplitude's unit changes, because each text holds value
    // times unit.
    QCOMPARE(loaded.texts(), changed_texts);
    // A sub-millivolt amplitude comes back whole, in microvolts.
    QCOMPARE(loaded.sineout.fix_sineout_unit, 0.000001f);
    QVERIFY(qAbs(loaded.sineout.fix_sineout_value - 500.0f) < 0.01f);
    QCOMPARE(loaded.prime_amplifier.differential_input, true);
    QCOMPARE(loaded.channel_out.output_speed, quint8(1));
    QCOMPARE(loaded.demodulator.equation_unit3, (std::array<qint32, 4>{18, 0, 12, 17}));
    QCOMPARE(loaded.demodulator.equation_c2, -2.25f);
    // The view choice is not kept.
    QCOMPARE(loaded.demodulator.demodulator_mode, 0);
}

void tst_qk5140_settings_store::saved_frequency_loads_as_value_and_unit_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("unit");

    // The rows trace the unit choice. 2000000 Hz stays at 2000 kHz since no MHz unit is chosen,
    // 999.999 stays in Hz, 0.5 Hz becomes 500 mHz, and zero gets the smallest unit, 0.001.
    QTest::newRow("2 MHz stays in kHz") << "2000000.000" << 2000.0 << 1000.0;
    QTest::newRow("50 kHz") << "50000.000" << 50.0 << 1000.0;
    QTest::newRow("just below 1 kHz") << "999.999" << 999.999 << 1.0;
    QTest::newRow("1 Hz") << "1.000" << 1.0 << 1.0;
    QTest::newRow("0.5 Hz in mHz") << "0.500" << 500.0 << 0.001;
    QTest::newRow("zero") << "0.000" << 0.0 << 0.001;
}

void tst_qk5140_settings_store::saved_frequency_loads_as_value_and_unit()
{
    QFETCH(QString, saved);
    QFETCH(double, value);
    QFETCH(double, unit);

    qk5140_frequency_parameters p;
    // The saved text fills field 3 (frequency) and field 5 (start frequency) of an otherwise
    // default section, so both must split the same way.
    apply_frequency_settings(p, "0.00,1,0," + saved + ",0," + saved
                                    + ",1000.000,1000.000,0.00,1,0");
    QCOMPARE(p.frequency_unit, unit);
    // A tolerance instead of exact equality, since values such as 999.999 have no exact binary
    // form.
    QVERIFY2(qAbs(p.frequency_value - value) < 1e-9,
             qPrintable(QString::number(p.frequency_value)));
    QCOMPARE(p.start_frequency_unit, unit);
    QCOMPARE(p.start_frequency_value, p.frequency_value);
}

void tst_qk5140_settings_store::saved_amplitude_loads_as_value_and_unit_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("unit");

    // Amplitudes below 1 mV load in microvolts, from 1 mV up to below 1 V in millivolts, and 1 V
    // and above in volts; zero takes microvolts. For example, 0.000400 becomes 400 with unit
    // 0.000001.
    QTest::newRow("0.5 mV in uV") << "0.000500" << 500.0f << 0.000001f;
    QTest::newRow("0.4 mV in uV") << "0.000400" << 400.0f << 0.000001f;
    QTest::newRow("1 mV") << "0.001000" << 1.0f << 0.001f;
    QTest::newRow("500 mV") << "0.500000" << 500.0f << 0.001f;
    QTest::newRow("1 V") << "1.000000" << 1.0f << 1.0f;
    QTest::newRow("zero") << "0.000000" << 0.0f << 0.000001f;
}

void tst_qk5140_settings_store::saved_amplitude_loads_as_value_and_unit()
{
    QFETCH(QString, saved);
    QFETCH(float, value);
    QFETCH(float, unit);

    qk5140_sineout_parameters p;
    // saved is field 4 (step amplitude) of eight. The fix amplitude and the type in field 0 are
    // checked to stay at 1.0 and 1.
    apply_sineout_settings(p, "1,1.000000,1.000000,1.000000," + saved + ",0.00,1,0");
    QCOMPARE(p.step_sineout_unit, unit);
    // A float tolerance, since scaling such as 0.0005 V to 500 microvolts is not exact in float.
    QVERIFY2(qAbs(p.step_sineout_value - value) < 0.01f,
             qPrintable(QString::number(p.step_sineout_value)));
    QCOMPARE(p.fix_sineout_unit, 1.0f);
    QCOMPARE(p.sineout_type, 1);
}

void tst_qk5140_settings_store::input_source_sets_its_remembered_choice_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("differential_before");
    QTest::addColumn<bool>("gain_before");
    QTest::addColumn<int>("input_source");
    QTest::addColumn<bool>("differential_input");
    QTest::addColumn<bool>("current_gain_high");

    // The rows show that 0 and 1 set differential_input and keep the gain flag, and that 2 and 3
    // set current_gain_high and keep differential_input. Any other value becomes 0 and clears
    // differential_input while keeping the gain flag.
    QTest::newRow("3: high gain, A-B kept") << "3" << true << false << 3 << true << true;
    QTest::newRow("2: low gain, A kept") << "2" << false << true << 2 << false << false;
    QTest::newRow("1: A-B, gain kept") << "1" << false << true << 1 << true << true;
    QTest::newRow("0: A, gain kept") << "0" << true << true << 0 << false << true;
    QTest::newRow("4: default A") << "4" << true << true << 0 << false << true;
    QTest::newRow("-1: default A") << "-1" << true << false << 0 << false << false;
}

void tst_qk5140_settings_store::input_source_sets_its_remembered_choice()
{
    QFETCH(QString, saved);
    QFETCH(bool, differential_before);
    QFETCH(bool, gain_before);

    qk5140_prime_amplifier_parameters p;
    // The flags are preset to differ from what the saved source sets, so the rows tell a set flag
    // from a kept one.
    p.differential_input = differential_before;
    p.current_gain_high = gain_before;
    apply_prime_amplifier_settings(p, saved + ",1,0,9,1,0,25,1,0");
    QTEST(int(p.input_source), "input_source");
    QTEST(p.differential_input, "differential_input");
    QTEST(p.current_gain_high, "current_gain_high");
}

// One key of a saved file is spoilt; its setting alone takes its default and every other value
// keeps its place.
void tst_qk5140_settings_store::bad_value_falls_back_to_its_default_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("expected");

    // Rows where one scalar falls back build their expectation from changed_texts with that
    // position's default. Rows whose key holds a list spell the whole section out, since only the
    // bad list entries fall back.
    const auto changed_with = [](int section, int position, const QString &value) {
        return with_section_value(changed_texts, section, position, value).at(section);
    };
    const auto row = [](const char *name, const char *key, const QVariant &stored, int section,
                        const QString &expected) {
        QTest::newRow(name) << QString(key) << stored << section << expected;
    };

    row("input source out of list", "Prime_Amplifier_Parameters/Input_Source", "4", 0,
        changed_with(0, 0, "0"));
    row("time constant not a number", "Prime_Amplifier_Parameters/Time_Constant", "abc", 0,
        changed_with(0, 3, "9"));
    row("time constant 0", "Prime_Amplifier_Parameters/Time_Constant", "0", 0,
        changed_with(0, 3, "9"));
    row("sensitivity above list", "Prime_Amplifier_Parameters/Sensitivity", "29", 0,
        changed_with(0, 6, "25"));
    row("phase nan", "Frequency_Parameters/Phase", "nan", 1, changed_with(1, 0, "0.00"));
    row("frequency not a number", "Frequency_Parameters/Internal_Frequency", "fast", 1,
        changed_with(1, 3, "1000.000"));
    row("frequency negative", "Frequency_Parameters/Internal_Frequency", "-5", 1,
        changed_with(1, 3, "1000.000"));
    row("amplitude not a number", "Sineout_Parameters/Fix_Voltage", "loud", 2,
        changed_with(2, 1, "1.000000"));
    // 1e40 is a valid number but exceeds the float range, so it also falls back.
    row("step percent beyond float", "Sineout_Parameters/Step_Percent", "1e40", 2,
        changed_with(2, 5, "0.00"));
    row("output channel 5", "Channel_Out_Parameters/Output_Channel", "5", 3,
        changed_with(3, 0, "0"));
    // Of the list {17, 3} only 17 falls back, to 0, and 3 takes the second place, giving 1,0,3.
    row("output source 17", "Channel_Out_Parameters/Output_Source", QStringList{"17", "3"}, 3,
        "1,0,3,9,12.50,10,1");
    row("speed 2", "Channel_Out_Parameters/Speed_Mode", "2", 3, changed_with(3, 6, "0"));
    row("equation channel 7", "Demodulator_Parameters/Equation_Channel", "7", 4,
        changed_with(4, 2, "0"));
    // A list key saved as one plain string is not read as a one-entry list, so both harmonics
    // return to their default 1.
    row("list key as plain string", "Demodulator_Parameters/Harmonic", "5", 4,
        "1,1,3,1,2,3,4,5,6,7,19,18,0,12,17,0.5,-2.25");
    row("harmonic beyond 16 bits", "Demodulator_Parameters/Harmonic", QStringList{"70000", "2"},
        4, "1,2,3,1,2,3,4,5,6,7,19,18,0,12,17,0.5,-2.25");
    row("operand 20", "Demodulator_Parameters/Equation_Unit2", QStringList{"5", "6", "20", "19"},
        4, "3,65535,3,1,2,3,4,5,6,0,19,18,0,12,17,0.5,-2.25");
}

void tst_qk5140_settings_store::bad_value_falls_back_to_its_default()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, section);
    QFETCH(QString, expected);

    // The whole changed set is saved first, so every other key still holds a changed value and
    // only the spoilt one can differ.
    window_records changed = changed_records();
    save_settings(changed.refs());
    {
        QSettings file(settings_file_path(), QSettings::IniFormat);
        file.setValue(key, stored);
    }

    window_records loaded;
    load_settings(loaded.refs());
    QStringList expected_texts = changed_texts;
    expected_texts[section] = expected;
    QCOMPARE(loaded.texts(), expected_texts);
}

// Loaded over changed records: a file without usable values gives every setting its default,
// no file leaves the records alone.
void tst_qk5140_settings_store::malformed_file_keeps_defaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("file_present");
    QTest::addColumn<QStringList>("expected");

    // A present file resets every key it lacks to its default. The PID-only and empty files have
    // none of the five groups, and the values-without-numbers file spoils some keys and omits the
    // rest.
    QTest::newRow("only the PID group")
        << QByteArray("[PID]\nInput_Source=0, 1\nSet_Point=0.5, 0.5\n") << true << default_texts;
    QTest::newRow("empty file") << QByteArray() << true << default_texts;
    QTest::newRow("binary garbage") << QByteArray::fromHex("0001fffe5b5b5b0a7f3d800a") << true
                                    << default_texts;
    QTest::newRow("values without numbers")
        << QByteArray("[Prime_Amplifier_Parameters]\nInput_Source=x\nTime_Constant=\n"
                      "Sensitivity=1e99\n[Demodulator_Parameters]\nEquation_Channel=-1\n"
                      "Harmonic=a, b\nEquation_CS1=nan\n")
        << true << default_texts;
    // Without a file, load_settings leaves the records as they were, so the changed texts remain.
    QTest::newRow("no file") << QByteArray() << false << changed_texts;
}

void tst_qk5140_settings_store::malformed_file_keeps_defaults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, file_present);

    if (file_present)
        write_file(content);
    // The records start changed, so any default in the result shows that the loader wrote it.
    window_records records = changed_records();
    load_settings(records.refs());
    QTEST(records.texts(), "expected");
}

void tst_qk5140_settings_store::short_section_is_not_read_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("text");

    // For each section there is one row with an empty text and one with the last value dropped,
    // e.g. the prime-amplifier text cut to eight of its nine values.
    for (int section = 0; section < 5; ++section) {
        const QStringList values = default_texts.at(section).split(',');
        QTest::addRow("section %d empty", section + 1) << section << QString();
        QTest::addRow("section %d one value short", section + 1)
            << section << values.mid(0, values.size() - 1).join(',');
    }
}

void tst_qk5140_settings_store::short_section_is_not_read()
{
    QFETCH(int, section);
    QFETCH(QString, text);

    window_records records = changed_records();
    // Only the chosen section is short; every other section is a full default text.
    QStringList texts = default_texts;
    texts[section] = text;
    apply_settings_texts(records.refs(), texts);

    QStringList expected = default_texts;
    // The short section is skipped whole and keeps its changed values, while the full sections are
    // applied.
    expected[section] = changed_texts.at(section);
    QCOMPARE(records.texts(), expected);

    // A list of fewer sections reads only those it has.
    window_records partial = changed_records();
    // A list with as many texts as the row's section index, from none up to four.
    apply_settings_texts(partial.refs(), default_texts.mid(0, section));
    expected = changed_texts;
    for (int s = 0; s < section; ++s)
        expected[s] = default_texts.at(s);
    QCOMPARE(partial.texts(), expected);
}

QTEST_GUILESS_MAIN(tst_qk5140_settings_store)
#include "tst_qk5140_settings_store.moc"
