/*
 * Tests SettingsFile, which keeps each window's parameter lists in an INI file through QSettings.
 * Every section is one comma-joined string whose values are spread over named keys in a group, a
 * one-value key as a string and a many-value key as a string list, and reading joins them back by
 * position. The helpers turn short descriptions into the expected key names and counts, and they
 * generate awkward values to write. The tests then check the stored keys, absent and hand-edited
 * keys, groups of other windows that must survive a save, failures logged as warnings, and the
 * choice of settings directory with its per-user fallback.
 */
#include "settings_file.h"

#include <QtTest>

#include <memory>

namespace {

// A key as the file must hold it and how many values it keeps.
struct expected_key {
    QString name;
    int count;
};
using expected_layout = QVector<QVector<expected_key>>;

// "Group: Name Name*2 ..." — one section; a name without "*n" holds one value.
QVector<expected_key> section(const QString &description, const QString &suffix = QString())
{
    const QString group = description.section(':', 0, 0);
    QVector<expected_key> keys;
    for (const QString &entry : description.section(':', 1).split(' ', Qt::SkipEmptyParts)) {
        const QString name = entry.section('*', 0, 0);
        // A name without "*" holds one value; the number after "*" is read with toInt.
        const int count = entry.contains('*') ? entry.section('*', 1).toInt() : 1;
        keys.append({group + '/' + name + suffix, count});
    }
    return keys;
}

// Repeats every key for channels 0 to 10 with the channel number appended, so a section holds 11
// times its per-channel count: 6 keys give 66 values.
QVector<expected_key> per_channel(const QString &description)
{
    QVector<expected_key> keys;
    for (int channel = 0; channel <= 10; ++channel)
        keys += section(description, QString::number(channel));
    return keys;
}

// The frequency keys are the same for the qk5140 and qk6151 lists.
const QString qk5140_frequency =
    "Frequency_Parameters: Phase Reference Trigger_Mode Internal_Frequency Sweep_Freuqncy_Type "
    "Start_Frequency Stop_Frequency Step_Frequency Step_Percent Step_Time Run_Mode";
// The PID keys, which the new_pid layout extends with four more two-value keys.
const QString pid_keys = "PID: Input_Source*2 Set_Point*2 Output_Up_Limit*2 Output_Down_Limit*2 "
                         "Center*2 Output_Source*2 P_Value*2 I_Value*2 D_Value*2";

// Any name not matched here, "chopper" among them, gets the chopper layout.
expected_layout layout_of(const QString &list)
{
    if (list == "qk5230")
        return {section("Prime_Amplifier_Parameters: Input_Source Grounding Coupling Time_Constant "
                        "Filter_Slope Sync Sensitivity Reserve Notch"),
                section("Frequency_Parameters: Phase Reference Trigger_Mode Internal_Frequency"),
                section("Sineout_Parameters: Fix_Voltage"),
                section("Channel_Out_Parameters: Output_Channel Output_Source*2 Offset*2 Expand*2"),
                section("Demodulator_Parameters: Harmonic")};
    if (list == "qk5140")
        return {section("Prime_Amplifier_Parameters: Input_Source Grounding Coupling Time_Constant "
                        "Filter_Slope Sync Sensitivity Reserve Notch"),
                section(qk5140_frequency),
                section("Sineout_Parameters: Sineout_Type Fix_Voltage Start_Sineout Stop_Sineout "
                        "Step_Sineout Step_Percent Step_Time Run_Mode"),
                section("Channel_Out_Parameters: Output_Channel Output_Source*2 Offset_Source "
                        "Offset Expand Speed_Mode"),
                section("Demodulator_Parameters: Harmonic*2 Equation_Channel Equation_Unit1*4 "
                        "Equation_Unit2*4 Equation_Unit3*4 Equation_CS1 Equation_CS2")};
    if (list == "qk5140d")
        return {section("Prime_Amplifier_Parameters: Input_Source*2 Grounding*2 Coupling*2 "
                        "Time_Constant*2 Filter_Slope*2 Sync*2 Sensitivity*2 Reserve*2 Notch*2"),
                section("Frequency_Parameters: Phase*2 Reference*2 Trigger_Mode*2 "
                        "Internal_Frequency*2 Sweep_Freuqncy_Type*2 Start_Frequency*2 "
                        "Stop_Frequency*2 Step_Frequency*2 Step_Percent*2 Step_Time*2 Run_Mode*2"),
                section("Sineout_Parameters: Sineout_Type*2 Fix_Voltage*2 Start_Sineout*2 "
                        "Stop_Sineout*2 Step_Sineout*2 Step_Percent*2 Step_Time*2 Run_Mode*2"),
                section("Channel_Out_Parameters: Output_Channel Output_Source*2 Offset_Source*2 "
                        "AUXOUT*2 Offset*2 Expand*2 Speed_Mode*2"),
                section("Demodulator_Parameters: Harmonic*4 Equation_Channel*2 Equation_Unit1*8 "
                        "Equation_Unit2*8 Equation_Unit3*8 Equation_CS1*2 Equation_CS2*2")};
    if (list == "qk6151")
        return {section("Prime_Amplifier_Parameters: Input_Source Grounding Impedance Coupling "
                        "Time_Constant Filter_Slope Sync Sensitivity Gain"),
                section(qk5140_frequency),
                section("Sineout_Parameters: Add_Mode Sineout_Type Fix_Voltage Start_Sineout "
                        "Stop_Sineout Step_Sineout Step_Percent Step_Time Run_Mode"),
                section("Channel_Out_Parameters: Output_Channel Output_Source*4 AUXOUT*4 Offset*4 "
                        "Expand*4 Speed_Mode"),
                section("Demodulator_Parameters: Demodulator_Channel Demodulator_Mode*3 Harmonic*3 "
                        "Arbitrary*3 Equation_A*3 Equation_B*3 Equation_F1*3 Equation_F2*3"),
                section("Trigger_Sample_Parameters: Trigger_Sample_Mode")};
    if (list == "pxie")
        return {per_channel("Prime_Amplifier_Parameters: Input_Source Coupling Time_Constant "
                            "Filter_Slope Sync Gain"),
                per_channel("Frequency_Parameters: Phase*8 Reference Trigger_Mode Internal_Frequency"),
                per_channel("Sineout_Parameters: Sineout_Type Fix_Voltage Offset_Voltage"),
                per_channel("Channel_Out_Parameters: Output_Channel Output_Source*2 AUXOUT*2 "
                            "Offset*2 Expand*2"),
                per_channel("Demodulator_Parameters: Demodulator_Channel Demodulator_Mode*7 "
                            "Harmonic*7 Arbitrary*7"),
                section("Trigger_Sample_Parameters: Trigger_Sample_Source Trigger_Sample_Mode"),
                section("Hub_Frequency_Parameters: Hub_Reference Hub_Internal_Frequency")};
    if (list == "pid")
        return {section(pid_keys)};
    if (list == "new_pid")
        return {section(pid_keys + " Integral_Up_Limit*2 Integral_Down_Limit*2 Filter*2 "
                                   "SAMPLE_INTERVAL*2")};
    return {section("Chopper_Parameters: Reference Internal_Frequency Blade_Type")};
}

// The test name "qk6151" maps to the lockin_60m writer; any unmatched name writes the chopper
// list.
void write_list(SettingsFile &file, const QString &list, const QStringList &sections)
{
    if (list == "qk5230")
        file.write_qk5230_parameters(sections);
    else if (list == "qk5140")
        file.write_qk5140_parameters(sections);
    else if (list == "qk5140d")
        file.write_qk5140d_parameters(sections);
    else if (list == "qk6151")
        file.write_lockin_60m_parameters(sections);
    else if (list == "pxie")
        file.write_pxie_parameters(sections);
    else if (list == "pid")
        file.write_pid_parameters(sections);
    else if (list == "new_pid")
        file.write_new_pid_parameters(sections);
    else
        file.write_chopper_parameters(sections);
}

// Uses the same name-to-method mapping as write_list, so a list is read back by the reader that
// belongs to its writer.
QStringList read_list(const SettingsFile &file, const QString &list)
{
    if (list == "qk5230")
        return file.read_qk5230_parameters();
    if (list == "qk5140")
        return file.read_qk5140_parameters();
    if (list == "qk5140d")
        return file.read_qk5140d_parameters();
    if (list == "qk6151")
        return file.read_lockin_60m_parameters();
    if (list == "pxie")
        return file.read_pxie_parameters();
    if (list == "pid")
        return file.read_pid_parameters();
    if (list == "new_pid")
        return file.read_new_pid_parameters();
    return file.read_chopper_parameters();
}

// Values of every kind a window or a hand edit may leave: numbers, empty values, inner and
// outer blanks, non-ASCII text, INI escapes. No two neighbours are both empty.
QString generated_value(const QString &tag, int section, int position)
{
    // Cycles through six kinds by position, so the only empty value sits at position 1 of each
    // group of six and no value holds a comma, which would break the split at ','. For section 0
    // and position 0, case 0 gives -(0.25) * 1e-3 * 1 = -0.00025.
    switch (position % 6) {
    case 0: return QString::number(-(position + 0.25) * 1e-3 * (section + 1), 'g', 6);
    case 1: return QString();
    // Blanks at both ends and a µ check that the text round-trips exactly.
    case 2: return QStringLiteral(" %1 \u00b5V%2 ").arg(tag).arg(position);
    // Text that QSettings reads back as an invalid variant instead of as a string.
    case 3: return QStringLiteral("@Invalid()");
    // A backslash, a quote, an equals sign and a semicolon, all of which the INI format must
    // escape.
    case 4: return QStringLiteral("a\\b\"c=%1;").arg(section);
    default: return QString::number(position * 1000 + section);
    }
}

// Positions count from 0 in each section, so every section begins with the same kinds of values.
QStringList generated_sections(const expected_layout &layout, const QString &tag)
{
    QStringList sections;
    for (int s = 0; s < layout.size(); ++s) {
        QStringList values;
        for (const expected_key &key : layout.at(s)) {
            for (int i = 0; i < key.count; ++i)
                values << generated_value(tag, s, values.size());
        }
        sections << values.join(',');
    }
    return sections;
}

// The number of values a section holds, to compare with the counts the data rows state.
int value_count(const QVector<expected_key> &keys)
{
    int count = 0;
    for (const expected_key &key : keys)
        count += key.count;
    return count;
}

// Collects warnings while alive.
class warning_log
{
public:
    warning_log() { active = this; previous = qInstallMessageHandler(handler); }
    ~warning_log() { qInstallMessageHandler(previous); active = nullptr; }
    QStringList messages;

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            active->messages << message;
    }
    static inline warning_log *active = nullptr;
    QtMessageHandler previous;
};

} // namespace

class tst_settings_file : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lists_write_and_read_back_data();
    void lists_write_and_read_back();
    void joined_values();
    void absent_groups_read_as_empty_positions();
    void absent_list_key_keeps_later_positions();
    void pid_reader_needs_every_key();
    void shared_file_keeps_other_groups();
    void short_section_text_leaves_file_values();
    void hand_edited_file();
    void unwritable_file_is_logged();
    void settings_directory_data();
    void settings_directory();
    void model_file_loaded_and_saved_whole();

private:
    QString path(const QString &name) const { return directory->filePath(name); }

    std::unique_ptr<QTemporaryDir> directory;
};

void tst_settings_file::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the per-user fallback never touches
    // the real configuration.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_settings_file::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
}

void tst_settings_file::cleanup()
{
    // The program directory is global, so it is reset to keep one test's choice out of the next.
    SettingsFile::set_program_directory(QString());
    directory.reset();
}

void tst_settings_file::lists_write_and_read_back_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVector<int>>("values_per_section");

    QTest::newRow("QK5230") << "qk5230" << QVector<int>{9, 4, 1, 7, 1};
    // For example the demodulator section holds 2+1+4+4+4+1+1 = 17 values.
    QTest::newRow("QK5140") << "qk5140" << QVector<int>{9, 11, 8, 7, 17};
    QTest::newRow("QK5140D") << "qk5140d" << QVector<int>{18, 22, 16, 13, 34};
    QTest::newRow("QK6151") << "qk6151" << QVector<int>{9, 11, 9, 18, 22, 1};
    // Per channel, the frequency section holds Phase's 8 values plus 3 single ones; 11 × 11
    // channels = 121.
    QTest::newRow("PXIe") << "pxie" << QVector<int>{66, 121, 33, 99, 242, 2, 2};
    QTest::newRow("PC-side PID") << "pid" << QVector<int>{18};
    QTest::newRow("instrument PID") << "new_pid" << QVector<int>{26};
    QTest::newRow("chopper") << "chopper" << QVector<int>{3};
}

// Every key lands in the file under its exact name, as a plain string or a string list, and
// the reader gives every value back at its position.
void tst_settings_file::lists_write_and_read_back()
{
    QFETCH(QString, list);
    QFETCH(QVector<int>, values_per_section);

    const expected_layout layout = layout_of(list);
    // Checks that the layout description agrees with the stated counts before either is used to
    // judge the file.
    QCOMPARE(layout.size(), values_per_section.size());
    for (int s = 0; s < layout.size(); ++s)
        QCOMPARE(value_count(layout.at(s)), values_per_section.at(s));

    const QString file = path("model.ini");
    const QStringList sections = generated_sections(layout, list);
    {
        SettingsFile settings(file);
        write_list(settings, list, sections);
    }

    QSettings raw(file, QSettings::IniFormat);
    QStringList expected_names;
    for (int s = 0; s < layout.size(); ++s) {
        const QStringList values = sections.at(s).split(',');
        int position = 0;
        for (const expected_key &key : layout.at(s)) {
            expected_names << key.name;
            const QVariant stored = raw.value(key.name);
            // One-value keys must be stored as plain strings and many-value keys as string lists,
            // holding the values from their positions in the section.
            if (key.count == 1) {
                QCOMPARE(stored.userType(), int(QMetaType::QString));
                QCOMPARE(stored.toString(), values.at(position));
            } else {
                QCOMPARE(stored.userType(), int(QMetaType::QStringList));
                QCOMPARE(stored.toStringList(), values.mid(position, key.count));
            }
            position += key.count;
        }
    }
    // Comparing the sorted key names shows the writer added no key beyond the layout's and left
    // none out.
    QStringList stored_names = raw.allKeys();
    stored_names.sort();
    expected_names.sort();
    QCOMPARE(stored_names, expected_names);

    SettingsFile settings(file);
    QCOMPARE(read_list(settings, list), sections);
}

void tst_settings_file::joined_values()
{
    const QString file = path("QK5140.ini");
    {
        SettingsFile settings(file);
        // A plain string holding a comma, next to real lists, shows that only lists are joined.
        settings.set_string_value("/G/Plain", "0,3 as text");
        settings.set_string_list_value("/G/List", {"0", "3"});
        settings.set_string_list_value("/G/One", {"7"});
    }
    SettingsFile settings(file);
    QCOMPARE(settings.read_joined_value("/G/Plain"), QString("0,3 as text"));
    QCOMPARE(settings.read_joined_value("/G/List"), QString("0,3"));
    QCOMPARE(settings.read_joined_value("/G/One"), QString("7"));
    // An absent key reads as an empty string.
    QCOMPARE(settings.read_joined_value("/G/Absent"), QString());
}

void tst_settings_file::absent_groups_read_as_empty_positions()
{
    const QString file = path("QK5140.ini");
    {
        SettingsFile settings(file);
        settings.write_pid_parameters(generated_sections(layout_of("pid"), "pid"));
    }
    SettingsFile settings(file);
    const QStringList sections = settings.read_qk5140_parameters();
    // The file holds only the PID group, so every qk5140 section comes back as empty values
    // joined: 9 values give 8 commas.
    QCOMPARE(sections, (QStringList{QString(8, ','), QString(10, ','), QString(7, ','),
                                    QString(6, ','), QString(16, ',')}));
}

void tst_settings_file::absent_list_key_keeps_later_positions()
{
    const QString file = path("QK5140.ini");
    const QStringList written{"0,1,0,9,1,0,25,1,0", "0.00,0,0,1000.000,0,1000.000,1000.000,1000.000,0.00,1,0",
                              "0,1.000,1.000,1.000,1.000,0.00,1,0", "1,5,6,2,0.50,3,1",
                              "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"};
    {
        SettingsFile settings(file);
        settings.write_qk5140_parameters(written);
    }
    {
        QSettings raw(file, QSettings::IniFormat);
        // Removing Output_Source empties its two positions, 1 and 2, in section 3; Equation_Unit2
        // empties positions 7 to 10 and Equation_CS1 position 15 in section 4, while every later
        // value keeps its place.
        raw.remove("Channel_Out_Parameters/Output_Source");
        raw.remove("Demodulator_Parameters/Equation_Unit2");
        raw.remove("Demodulator_Parameters/Equation_CS1");
    }
    SettingsFile settings(file);
    const QStringList sections = settings.read_qk5140_parameters();
    QCOMPARE(sections.mid(0, 3), written.mid(0, 3));
    QCOMPARE(sections.at(3), QString("1,,,2,0.50,3,1"));
    QCOMPARE(sections.at(4), QString("1,2,3,4,5,6,7,,,,,12,13,14,15,,17"));
}

void tst_settings_file::pid_reader_needs_every_key()
{
    const QString file = path("QK5140.ini");
    {
        SettingsFile settings(file);
        settings.write_qk5140_parameters(generated_sections(layout_of("qk5140"), "lock-in"));
    }
    {
        SettingsFile settings(file);
        // With no PID group in the file both PID readers give an empty list instead of empty
        // positions.
        QVERIFY(settings.read_pid_parameters().isEmpty());
        QVERIFY(settings.read_new_pid_parameters().isEmpty());
        // The new PID list holds the 18 PID values first, then Integral_Up_Limit's two empty
        // values.
        settings.write_new_pid_parameters({"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,,,21,22,23,24,25,26"});
    }
    SettingsFile settings(file);
    // The PID reader finds its 18 keys among those the new PID writer stored, because the new PID
    // layout starts with the PID keys.
    QCOMPARE(settings.read_pid_parameters(), QStringList{"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"});
    // Integral_Up_Limit holds two empty values: the instrument list falls back as a whole.
    QVERIFY(settings.read_new_pid_parameters().isEmpty());
}

void tst_settings_file::shared_file_keeps_other_groups()
{
    const QString file = path("QK5140.ini");
    // Different tags make the first and the second values differ, so a second write that fails to
    // replace the first one would be seen.
    const QStringList lockin_first = generated_sections(layout_of("qk5140"), "first");
    const QStringList lockin_second = generated_sections(layout_of("qk5140"), "second");
    const QStringList pid_first = generated_sections(layout_of("pid"), "first");
    const QStringList pid_second = generated_sections(layout_of("pid"), "second");

    {
        SettingsFile settings(file);
        settings.write_qk5140_parameters(lockin_first);
    }
    {
        SettingsFile settings(file);
        settings.write_pid_parameters(pid_first);
    }
    {
        SettingsFile settings(file);
        QCOMPARE(settings.read_qk5140_parameters(), lockin_first);
        QCOMPARE(settings.read_pid_parameters(), pid_first);
        settings.write_qk5140_parameters(lockin_second);
    }
    {
        SettingsFile settings(file);
        // Rewriting the qk5140 groups left the PID group as it was.
        QCOMPARE(settings.read_pid_parameters(), pid_first);
        settings.write_pid_parameters(pid_second);
    }
    SettingsFile settings(file);
    QCOMPARE(settings.read_qk5140_parameters(), lockin_second);
    QCOMPARE(settings.read_pid_parameters(), pid_second);
}

void tst_settings_file::short_section_text_leaves_file_values()
{
    const QString file = path("QK7210.ini");
    {
        SettingsFile settings(file);
        settings.write_qk5230_parameters({"0,1,2,3,4,5,6,7,8", "9,10,11,12", "13", "14,15,16,17,18,19,20", "21"});
    }
    {
        SettingsFile settings(file);
        // Section 4 stops inside Offset's two values; section 5 is not handed over.
        settings.write_qk5230_parameters({"a,b,c,d,e,f,g,h,i", "j,k,l,m", "n", "o,p,q,r"});
    }
    SettingsFile settings(file);
    // Offset received only its first value, so it keeps both of its old values, 17 and 18, as do
    // Expand and the whole fifth section.
    QCOMPARE(settings.read_qk5230_parameters(),
             (QStringList{"a,b,c,d,e,f,g,h,i", "j,k,l,m", "n", "o,p,q,17,18,19,20", "21"}));
}

// What a person may leave in the file: absent keys, a comma inside quotes, a list where one
// value belongs, a list of the wrong length, a comment, text that is no number, a broken line.
void tst_settings_file::hand_edited_file()
{
    const QString file = path("QK5140.ini");
    {
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Prime_Amplifier_Parameters]\n"
                  "Input_Source=3\n"
                  "Grounding=\"1,0\"\n"
                  "Coupling=1, 0\n"
                  "Time_Constant=12 ; comment\n"
                  "Filter_Slope=\n"
                  "Sync=on\n"
                  "Sensitivity=25;RST\n"
                  "Reserve=@Invalid()\n"
                  "\n"
                  "[Channel_Out_Parameters]\n"
                  "Output_Channel=1\n"
                  "Output_Source=4\n"
                  "Offset_Source=2\n"
                  "Offset=0.5\n"
                  "Expand=7, 8, 9\n"
                  "this line has no equals sign\n"
                  "Speed_Mode=1\n");
    }
    // The log must exist before the file is read, because the warning is logged during reading.
    warning_log log;
    // The reader is created and destroyed inside the lambda, so every warning it logs is collected
    // before the comparison.
    const QStringList sections = [&] {
        SettingsFile settings(file);
        return settings.read_qk5140_parameters();
    }();
    // Exactly one warning is expected, naming the file, even though the file contains several bad
    // entries.
    QCOMPARE(log.messages, QStringList{"Settings file " + file + " is not a valid INI file"});

    QCOMPARE(sections.size(), 5);
    // Every section keeps its full number of positions whatever the file holds.
    const QVector<int> values_per_section{9, 11, 8, 7, 17};
    for (int s = 0; s < sections.size(); ++s)
        QCOMPARE(sections.at(s).count(',') + 1, values_per_section.at(s));

    const QStringList prime = sections.at(0).split(',');
    QCOMPARE(prime.at(0), QString("3"));
    QCOMPARE(prime.at(1), QString());       // comma inside quotes
    QCOMPARE(prime.at(2), QString());       // a list where one value belongs
    // Text after ';' is dropped, so "12 ; comment" reads as 12 and "25;RST" as 25.
    QCOMPARE(prime.at(3), QString("12"));
    QCOMPARE(prime.at(4), QString());
    QCOMPARE(prime.at(5), QString("on"));
    QCOMPARE(prime.at(6), QString("25"));
    QCOMPARE(prime.at(7), QString());
    QCOMPARE(prime.at(8), QString());       // Notch absent

    // Output_Source holds a single value where two belong and Expand three where one belongs, so
    // both read as empty positions, while Offset's 0.5 and the keys around them survive the line
    // without '='.
    QCOMPARE(sections.at(3), QString("1,,,2,0.5,,1"));
}

void tst_settings_file::unwritable_file_is_logged()
{
    // A plain file, so no directory can be made beneath it and the settings file cannot be written
    // there.
    const QString blocker = path("blocker");
    QFile(blocker).open(QIODevice::WriteOnly);
    warning_log log;
    {
        SettingsFile settings(blocker + "/QK5140.ini");
        settings.write_chopper_parameters({"1,2,3"});
    }
    // A single warning names the failure and the full path of the settings file.
    QCOMPARE(log.messages.size(), 1);
    QVERIFY(log.messages.first().contains("cannot be written"));
    QVERIFY(log.messages.first().contains(blocker + "/QK5140.ini"));
}

void tst_settings_file::settings_directory_data()
{
    QTest::addColumn<QString>("program_directory");
    QTest::addColumn<bool>("writable");

    // An empty entry means the temporary directory itself, which is writable.
    QTest::newRow("writable program directory") << "" << true;
    QTest::newRow("missing program directory") << "missing" << false;
    QTest::newRow("program directory is a file") << "a-file" << false;
}

void tst_settings_file::settings_directory()
{
    QFETCH(QString, program_directory);
    QFETCH(bool, writable);

    QFile(path("a-file")).open(QIODevice::WriteOnly);
    const QString program = program_directory.isEmpty() ? directory->path() : path(program_directory);
    SettingsFile::set_program_directory(program);

    warning_log log;
    // Two calls give the same path and, taken together, log at most one warning.
    const QString first = SettingsFile::settings_file_path(settings_file_names::qk5140);
    const QString second = SettingsFile::settings_file_path(settings_file_names::qk5140);
    QCOMPARE(second, first);

    if (writable) {
        QCOMPARE(first, program + "/QK5140.ini");
        QVERIFY(log.messages.isEmpty());
        return;
    }
    // When the program directory cannot take the file, the path falls back to the per-user
    // configuration directory, which is then created.
    const QString per_user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QCOMPARE(first, per_user + "/QK5140.ini");
    QVERIFY(QFileInfo(per_user).isDir());
    QCOMPARE(log.messages.size(), 1);
    QVERIFY(log.messages.first().contains(program));
    QVERIFY(log.messages.first().contains(per_user));

    // The per-user file takes the settings.
    {
        SettingsFile settings(first);
        settings.write_chopper_parameters({"1,2,3"});
    }
    SettingsFile settings(first);
    QCOMPARE(settings.read_chopper_parameters(), QStringList{"1,2,3"});
    // Removed so the per-user file does not carry over into the next data row.
    QFile::remove(first);
}

// A model's file read and written whole by its key list in the settings directory: no file
// gives nothing (and makes none), a save leaves the other windows' groups as they are.
void tst_settings_file::model_file_loaded_and_saved_whole()
{
    SettingsFile::set_program_directory(directory->path());
    const QString file_name = path("QK5140.ini");
    // With no file, load_sections gives no value and does not create the file.
    QVERIFY(!SettingsFile::load_sections(settings_file_names::qk5140, qk5140_key_list()));
    QVERIFY(!QFileInfo::exists(file_name));

    {
        SettingsFile file(file_name);
        file.write_pid_parameters({"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"});
    }
    const QStringList sections{"3,1,0,9,1,0,25,1,0", "0.00,1,0,1000.000,0,1.000,2.000,3.000,0.00,1,0"};
    // Only two sections are handed over; the save keeps the PID group already in the file.
    SettingsFile::save_sections(settings_file_names::qk5140, qk5140_key_list(), sections);

    const std::optional<QStringList> loaded = SettingsFile::load_sections(settings_file_names::qk5140,
                                                                           qk5140_key_list());
    QVERIFY(loaded);
    // The loaded list begins with the two sections just saved and matches, in full, what the
    // qk5140 reader gives for the same file.
    QCOMPARE(loaded->mid(0, 2), sections);
    const SettingsFile file(file_name);
    QCOMPARE(file.read_qk5140_parameters(), *loaded);
    QCOMPARE(file.read_pid_parameters(), QStringList{"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"});
}

QTEST_MAIN(tst_settings_file)
#include "tst_settings_file.moc"
