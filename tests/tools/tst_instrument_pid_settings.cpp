// The instrument PID window's loops in "PXIE.ini": the defaults shown and written on the first
// close, a round trip per type, files of the PXIe window and hand-edited files read with every
// value checked, and the last known value kept while an edit waits for its report.

#include "ui_new_pid_control_window.h"

#include "form_checks.h"
#include "foundation_resources.h"
#include "instrument_pid_settings.h"
#include "new_pid_control_window.h"
#include "settings_file.h"
#include "settings_texts.h"
#include "tools_resources.h"
#include "window_commands.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace instrument_pid;

namespace {

// Key k holds settings-text values 2k and 2k+1, one per loop. keys_are_read_by_name relies on this
// pairing. For example, Set_Point is key 1 and so holds positions 2 and 3, and SAMPLE_INTERVAL is
// key 12 and holds positions 24 and 25.
const char *const pid_keys[] = {"PID/Input_Source", "PID/Set_Point",         "PID/Output_Up_Limit",
                                "PID/Output_Down_Limit", "PID/Center",      "PID/Output_Source",
                                "PID/P_Value",      "PID/I_Value",           "PID/D_Value",
                                "PID/Integral_Up_Limit", "PID/Integral_Down_Limit", "PID/Filter",
                                "PID/SAMPLE_INTERVAL"};

// The ten fields of a loop in the defaults' order, with their texts when nothing is stored.
const char *const field_names[] = {"set_point_value",
                                   "p_value",
                                   "i_value",
                                   "d_value",
                                   "pid_up_limit_integral_value",
                                   "pid_down_limit_integral_value",
                                   "pid_filter_value",
                                   "pid_center_value",
                                   "up_limit_range_value",
                                   "down_limit_range_value"};
// These texts run in parallel with field_names, so the filter shows "1.000 k" and the down range
// limit shows "1.000 mV" when nothing is stored.
const char *const default_texts[] = {"1.000 V", "100.000 m", "10.000 m", "0.000",   "10.000",
                                     "-10.000", "1.000 k",   "0.000",    "1.000 V", "1.000 mV"};

// The PID loops share the file named for the PXIe window, next to that window's own groups.
QString settings_path()
{
    return SettingsFile::settings_file_path(settings_file_names::pxie);
}

// Only the new PID parameter list is written, as a single text that holds both loops.
void write_settings_text(const QString &text)
{
    SettingsFile file(settings_path());
    file.write_new_pid_parameters({text});
}

// A text of values apart from the defaults, valid on every type: input 1, output 1, rate 5.
QString stored_text()
{
    // The same record is passed for both loops, so each key's two items start out equal. That lets
    // a malformed row change one item and predict the other.
    channel_record record = default_channel_record();
    record.input_source = 1;
    record.output_source = 1;
    record.sample_interval = 5;
    record.set_point = 0.2;
    record.p_value = 0.2;
    record.i_value = 0.02;
    record.filter = 50.0;
    return settings_text(record, record);
}

} // namespace

class tst_instrument_pid_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void types_data();
    // Both data functions reuse types_data, so these tests run once for type 8 and once for type
    // 12.
    void first_close_writes_the_defaults_data() { types_data(); }
    void first_close_writes_the_defaults();
    void round_trip_data() { types_data(); }
    void round_trip();
    void keys_are_read_by_name();
    void pxie_groups_alone_give_the_defaults_and_stay();
    void malformed_file_data();
    void malformed_file();
    void edit_without_report_saves_the_last_known_value();

private:
    // The new window is built before the old one is released. Tests that need a fresh file read
    // therefore call window.reset() first.
    void make(int type) { window = std::make_unique<new_pid_control_window>(nullptr, type); }
    // Every field and box of both loops on both pages, as one text.
    QString shown() const
    {
        QStringList texts;
        for (const QString suffix : {"", "_tab", "_2", "_tab_2"}) {
            for (const char *name : field_names)
                texts << window->findChild<QLineEdit *>(name + suffix)->text();
            for (const char *box : {"pid_input_source_combox", "output_source_combox",
                                    "pid_sample_interval_value_combox"})
                texts << window->findChild<QComboBox *>(box + suffix)->currentText();
        }
        return texts.join('|');
    }
    void make_settings_directory()
    {
        QEvent first(QEvent::User);
        QCoreApplication::sendEvent(this, &first);
    }

    // The tests read the settings file only after reset, because they rely on the window's
    // destruction to save its loops.
    std::unique_ptr<new_pid_control_window> window;
};

void tst_instrument_pid_settings::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

// The window is destroyed after every test function, so its save finishes before the next test
// writes the file.
void tst_instrument_pid_settings::cleanup()
{
    window.reset();
}

void tst_instrument_pid_settings::types_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("PXIe") << 8;
    QTest::newRow("QK6160") << 12;
}

// Showing the defaults again sends nothing; the file gets all thirteen keys.
void tst_instrument_pid_settings::first_close_writes_the_defaults()
{
    // The second pass applies an empty text and must leave every field, and sample interval index
    // 0, exactly as the first pass found them.
    QFETCH(int, type);
    make(type);
    const auto commands = command_spy(window.get(), &new_pid_control_window::Send_Instrument_Command);
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString suffix : {"", "_tab", "_2", "_tab_2"}) {
            for (int field = 0; field < 10; ++field)
                QCOMPARE(window->findChild<QLineEdit *>(field_names[field] + suffix)->text(),
                         QString(default_texts[field]));
            QCOMPARE(window->findChild<QComboBox *>("pid_sample_interval_value_combox" + suffix)->currentIndex(), 0);
        }
        window->apply_pid_settings(QString());
    }
    QVERIFY(commands->isEmpty());
    window.reset();

    // Each of the thirteen keys must hold a two-item list, one item for each loop.
    QSettings raw(settings_path(), QSettings::IniFormat);
    for (const char *key : pid_keys)
        QVERIFY2(raw.value(key).toStringList().size() == 2, key);
    SettingsFile file(settings_path());
    const QString text = file.read_new_pid_parameters().value(0);
    // Positions 0 and 1 are the inputs (0), 2 and 3 the set points (1.0), 4 and 5 the output up
    // limits (1.0), and 6 and 7 the output down limits (0.001). These match "1.000 V" and "1.000
    // mV" shown by default.
    QVERIFY(text.startsWith("0,0,1.000000000000000,1.000000000000000,1.000000000000000,1.000000000000000,"
                            "0.001000000000000,0.001000000000000,"));
    QCOMPARE(text.split(',').size(), settings_value_count);
    QVERIFY(!text.endsWith(','));
}

// Values below the file's last decimal come back as 0; restoring sends nothing.
void tst_instrument_pid_settings::round_trip()
{
    QFETCH(int, type);
    make(type);
    // Each row is one loop's values in the order of keys below, fed as reports with 17 significant
    // digits so each double arrives unchanged.
    const double values[2][10] = {{-0.25, 2.5, 0.3, 0.04, 8.0, -0.2, 120.0, 0.1, 0.9, -0.5},
                                  {0.75, 0.0, 1.5, 0.0, 5.0, -3.0, 0.5, -0.3, 0.002, -0.004}};
    const int keys[] = {key_set_point, key_p, key_i, key_d, key_integral_up_limit, key_integral_down_limit,
                        key_filter, key_center, key_output_up_limit, key_output_down_limit};
    for (uchar channel = 0; channel < 2; ++channel) {
        // Loop 0 gets input 2, output 2 and rate 7. Loop 1 gets input 35, output 3 and rate 8.
        window->component_display(key_input, QString::number(channel == 0 ? 2 : 35), channel);
        window->component_display(key_output, QString::number(channel + 2), channel);
        window->component_display(key_rate, QString::number(channel + 7), channel);
        for (int i = 0; i < 10; ++i)
            window->component_display(keys[i], QString::number(values[channel][i], 'g', 17), channel);
    }
    const QString text = window->pid_settings_text();
    const QString before = shown();
    // 4e-16 prints as 0.000000000000000 at 15 decimals, the same as the 0.0 already stored, so the
    // record changes but the text does not.
    window->component_display(key_p, "4e-16", 1);
    QCOMPARE(window->channel_records[1].p_value, 4e-16);
    QCOMPARE(window->pid_settings_text(), text);
    window.reset();

    // After reopening, loop 1's p reads back as 0.0 and every field matches. Applying the same
    // text again must send no command.
    make(type);
    const auto commands = command_spy(window.get(), &new_pid_control_window::Send_Instrument_Command);
    QCOMPARE(window->pid_settings_text(), text);
    QCOMPARE(shown(), before);
    QCOMPARE(window->channel_records[1].p_value, 0.0);
    window->apply_pid_settings(text);
    QCOMPARE(shown(), before);
    QVERIFY(commands->isEmpty());
}

void tst_instrument_pid_settings::keys_are_read_by_name()
{
    make_settings_directory();
    const QStringList values = stored_text().split(',');
    {
        QFile file(settings_path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QByteArray ini = "[PID]\n";
        // Keys are written in reverse order, without the "PID/" prefix, under a [PID] section,
        // with ", " between items. The expected result shows that keys are matched by name and
        // that the space is tolerated.
        for (int k = 12; k >= 0; --k)
            ini += QByteArray(pid_keys[k]).mid(4) + '=' + values.at(2 * k).toLatin1() + ", " +
                   values.at(2 * k + 1).toLatin1() + '\n';
        file.write(ini);
    }
    make(9);
    QCOMPARE(window->pid_settings_text(), stored_text());
}

// Only the PXIe window's groups are stored. The type 10 window must show the defaults, and closing
// it must add the defaults text without altering those groups.
void tst_instrument_pid_settings::pxie_groups_alone_give_the_defaults_and_stay()
{
    make_settings_directory();
    QStringList pxie_texts;
    {
        SettingsFile file(settings_path());
        file.write_pxie_parameters({"1,2", "3", "4", "5", "6", "7", "8"});
    }
    {
        const SettingsFile file(settings_path());
        pxie_texts = file.read_pxie_parameters();
    }
    QVERIFY(!pxie_texts.isEmpty());
    make(10);
    const QString defaults = settings_text(default_channel_record(), default_channel_record());
    QCOMPARE(window->pid_settings_text(), defaults);
    window.reset();

    const SettingsFile file(settings_path());
    QCOMPARE(file.read_pxie_parameters(), pxie_texts);
    QCOMPARE(file.read_new_pid_parameters(), QStringList{defaults});
}

void tst_instrument_pid_settings::malformed_file_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("position");  // of the settings text changed; -1: all defaults
    QTest::addColumn<QString>("value");

    // A key with one, three or two empty items cannot be read, so all loops fall back to defaults.
    // A bad single item only resets its own position.
    QTest::newRow("one item") << 8 << "PID/P_Value" << QStringList({"0.3"}) << -1 << "";
    QTest::newRow("three items") << 8 << "PID/Filter" << QStringList({"1", "2", "3"}) << -1 << "";
    QTest::newRow("empty") << 8 << "PID/Center" << QStringList({"", ""}) << -1 << "";
    QTest::newRow("abc") << 8 << "PID/P_Value" << QStringList({"abc", "0.2"}) << 12 << "0.100000000000000";
    QTest::newRow("nan") << 8 << "PID/Set_Point" << QStringList({"nan", "0.2"}) << 2 << "1.000000000000000";
    QTest::newRow("inf") << 12 << "PID/I_Value" << QStringList({"inf", "0.02"}) << 14 << "0.010000000000000";
    // 65539 keeps its low 16 bits, which is 3. Code 4 is past the PXIe list and code 1.5 is not
    // whole, so both take default 0.
    QTest::newRow("output 65539 cut") << 8 << "PID/Output_Source" << QStringList({"65539", "1"}) << 10 << "3";
    QTest::newRow("output 4 on a PXIe") << 8 << "PID/Output_Source" << QStringList({"4", "1"}) << 10 << "0";
    QTest::newRow("output 1.5") << 12 << "PID/Output_Source" << QStringList({"1", "1.5"}) << 11 << "0";
    // Rate 31 is kept on a PXIe type, while 40 there, 16 on a QK6160 and 256 all give 0.
    QTest::newRow("rate 256 cut") << 9 << "PID/SAMPLE_INTERVAL" << QStringList({"256", "5"}) << 24 << "0";
    QTest::newRow("rate 40 on a PXIe") << 10 << "PID/SAMPLE_INTERVAL" << QStringList({"40", "5"}) << 24 << "0";
    QTest::newRow("rate 31 on a PXIe") << 10 << "PID/SAMPLE_INTERVAL" << QStringList({"31", "5"}) << 24 << "31";
    QTest::newRow("rate 16 on a QK6160") << 12 << "PID/SAMPLE_INTERVAL" << QStringList({"5", "16"}) << 25 << "0";
    // Input 33 has no name on a PXIe type, and input 20 on a QK6160 and -1 are refused. Input 34
    // (Frequency) is kept.
    QTest::newRow("input 33") << 8 << "PID/Input_Source" << QStringList({"33", "1"}) << 0 << "0";
    QTest::newRow("input 34 Frequency") << 8 << "PID/Input_Source" << QStringList({"1", "34"}) << 1 << "34";
    QTest::newRow("input 20 on a QK6160") << 12 << "PID/Input_Source" << QStringList({"20", "1"}) << 0 << "0";
    QTest::newRow("input -1") << 12 << "PID/Input_Source" << QStringList({"1", "-1"}) << 1 << "0";
}

// A bad value takes its setting's default and moves no other; a key that cannot be read gives
// the defaults throughout.
void tst_instrument_pid_settings::malformed_file()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QStringList, items);
    QFETCH(int, position);
    QFETCH(QString, value);

    // A valid text is written first, and then one raw key is overwritten. The QSettings object
    // goes out of scope and syncs before the window opens the file.
    make_settings_directory();
    write_settings_text(stored_text());
    {
        QSettings raw(settings_path(), QSettings::IniFormat);
        // A single item is stored as a plain string, not a one-item list, which matches how a
        // hand-edited line with no comma reads.
        raw.setValue(key, items.size() == 1 ? QVariant(items.first()) : QVariant(items));
    }
    make(type);
    // with_section_value replaces one position of section 0 in the stored text, so exactly one
    // value differs from stored_text().
    const QString expected =
        position < 0 ? settings_text(default_channel_record(), default_channel_record())
                     : with_section_value({stored_text()}, 0, position, value).first();
    QCOMPARE(window->pid_settings_text(), expected);
}

// A sent edit waits for the instrument's report: the file keeps what was last known.
void tst_instrument_pid_settings::edit_without_report_saves_the_last_known_value()
{
    // Two edits, one on each loop, must each send exactly one command.
    make(8);
    const auto commands = command_spy(window.get(), &new_pid_control_window::Send_Instrument_Command);
    type_and_finish(window->ui->p_value, "0.5");
    type_and_finish(window->ui->pid_filter_value_tab_2, "2k");
    QCOMPARE(commands->size(), 2);
    window.reset();

    // No report arrives, so both loops keep the defaults, 0.1 for P and 1000 for the filter,
    // instead of the typed 0.5 and 2k.
    QSettings raw(settings_path(), QSettings::IniFormat);
    QCOMPARE(raw.value("PID/P_Value").toStringList(), QStringList({"0.100000000000000", "0.100000000000000"}));
    QCOMPARE(raw.value("PID/Filter").toStringList(),
             QStringList({"1000.000000000000000", "1000.000000000000000"}));
}

// QTEST_MAIN supplies main() and runs every private slot in order. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_instrument_pid_settings)
#include "tst_instrument_pid_settings.moc"
