// The PC-side PID window's settings in its model's file: the defaults and the nine keys written on
// the first close, a round trip per model, and hand-edited files read with every value checked.

#include "pid_control_window.h"
#include "ui_PID_Control_Window.h"

#include "foundation_resources.h"
#include "pid_control_settings.h"
#include "settings_file.h"
#include "tools_resources.h"

#include "qcustomplot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace pid_control;

namespace {

// Each key holds two items, one per channel. In this order they make up the 18-item settings text,
// so items 2k and 2k+1 belong to key k.
const char *const pid_keys[] = {"PID/Input_Source", "PID/Set_Point", "PID/Output_Up_Limit", "PID/Output_Down_Limit",
                                "PID/Center",       "PID/Output_Source", "PID/P_Value", "PID/I_Value",
                                "PID/D_Value"};

QString settings_path(int type)
{
    // Each model type has its own settings file, located by the type's file name.
    return SettingsFile::settings_file_path(pid_settings_file_name(type));
}

void write_settings_text(int type, const QString &text)
{
    SettingsFile file(settings_path(type));
    // The comma-joined settings text is written as the PID parameters of that file.
    file.write_pid_parameters({text});
}

} // namespace

class tst_pid_control_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void first_close_writes_the_defaults();
    void round_trip_data();
    void round_trip();
    void hostile_file_data();
    void hostile_file();
    void restore_takes_the_first_18_items_and_sends_nothing();

private:
    void make(int type) { window = std::make_unique<PID_Control_Window>(nullptr, type); }
    QLineEdit *field(int which, int channel, int copy)
    {
        // Each field has two copies in the form, indexed by [field][copy].
        return window->view_of(channel).fields[std::size_t(which)][std::size_t(copy)];
    }
    // Both copies of every field and source list, and both records, as one text.
    QString shown()
    {
        QStringList texts;
        for (int channel = 0; channel < 2; ++channel) {
            const auto view = window->view_of(channel);
            for (int copy = 0; copy < 2; ++copy) {
                texts << view.inputs[std::size_t(copy)]->currentText() << view.outputs[std::size_t(copy)]->currentText();
                for (int which = 0; which < PID_Control_Window::field_count; ++which)
                    texts << field(which, channel, copy)->text();
            }
            // The charts' upper bounds are included so that a restored axis range is also
            // compared.
            texts << QString::number(view.input_chart->yAxis->range().upper)
                  << QString::number(view.output_chart->yAxis->range().upper);
        }
        // The settings text after '#' adds the records' values to what the widgets show.
        return texts.join('|') + '#' + window->pid_settings_text();
    }

    std::unique_ptr<PID_Control_Window> window;
};

void tst_pid_control_settings::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_pid_control_settings::cleanup()
{
    window.reset();
}

// The model window's groups in the same file stay as they were.
void tst_pid_control_settings::first_close_writes_the_defaults()
{
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(this, &first);  // the test's own settings directory
    {
        // A group that belongs to another part of the program is written before the window exists;
        // it must survive the window's save.
        QSettings raw(settings_path(2), QSettings::IniFormat);
        raw.setValue("Input/Coupling", "1");
    }
    make(2);
    // The expected default text of each field index, the same on both channels and both copies.
    const QString texts[] = {"1.000 V", "100.000 m", "10.000 m", "0.000", "1.000 V", "1.000 mV", "0.000"};
    for (int channel = 0; channel < 2; ++channel)
        for (int which = 0; which < PID_Control_Window::field_count; ++which)
            for (int copy = 0; copy < 2; ++copy)
                QCOMPARE(field(which, channel, copy)->text(), texts[which]);
    // Closing the window writes the PID keys for the first time.
    window.reset();

    QSettings raw(settings_path(2), QSettings::IniFormat);
    for (const char *key : pid_keys)
        QVERIFY2(raw.value(key).toStringList().size() == 2, key);
    // Values are stored with 15 decimals.
    QCOMPARE(raw.value("PID/Set_Point").toStringList(), QStringList({"1.000000000000000", "1.000000000000000"}));
    QCOMPARE(raw.value("PID/Input_Source").toStringList(), QStringList({"0", "0"}));
    QCOMPARE(raw.value("Input/Coupling").toString(), QString("1"));
}

void tst_pid_control_settings::round_trip_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("QK5230") << 1;
    QTest::newRow("QK5140") << 2;
    QTest::newRow("QK5140D") << 3;
    QTest::newRow("QK6151") << 6;
}

// Non-default sources and values survive closing and reopening; loading sends nothing.
void tst_pid_control_settings::round_trip()
{
    QFETCH(int, type);
    make(type);
    const auto inputs = input_source_list(type);
    const auto outputs = output_source_list(type);
    // The chosen sources differ from the defaults so that a silent fallback would show.
    window->view_of(0).inputs[1]->setCurrentText(inputs.at(1));                    // X
    window->view_of(1).inputs[0]->setCurrentText(inputs.at(3));                    // Xita
    window->view_of(0).outputs[0]->setCurrentText(outputs.last());
    window->view_of(1).outputs[1]->setCurrentText(outputs.at(0));
    const double values[2][PID_Control_Window::field_count] = {{-0.25, 2.5, 0.3, 0.04, 0.8, -0.2, 0.1},
                                                               {45.0, 0.7, 1.5, 0.0, 0.9, 0.002, -0.3}};
    for (int channel = 0; channel < 2; ++channel)
        for (int which = 0; which < PID_Control_Window::field_count; ++which)
            window->apply_field(channel, PID_Control_Window::field(which), values[channel][which]);
    const QString before = shown();
    // Confirms that setCurrentText found the Xita name in the list.
    QVERIFY(before.contains(inputs.at(3)));
    window.reset();

    make(type);
    // A fresh window of the same type reads the file that was written on close.
    QCOMPARE(shown(), before);
}

void tst_pid_control_settings::hostile_file_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("items");  // none: the key removed
    QTest::addColumn<int>("position");       // of the settings text changed; -1: all defaults
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field_text"); // channel 1's upper limit as shown; empty: unchecked

    QTest::newRow("Center missing") << 2 << "PID/Center" << QStringList() << -1 << "" << "";
    QTest::newRow("one item") << 2 << "PID/P_Value" << QStringList({"0.2"}) << -1 << "" << "";
    // In the settings text, position 12 is channel 1's P, 2 its set point and 14 its I. A bad item
    // there takes its default alone.
    QTest::newRow("abc") << 2 << "PID/P_Value" << QStringList({"abc", "0.2"}) << 12 << "0.100000000000000" << "";
    QTest::newRow("nan") << 2 << "PID/Set_Point" << QStringList({"nan", "0.2"}) << 2 << "1.000000000000000" << "";
    QTest::newRow("inf") << 2 << "PID/I_Value" << QStringList({"inf", "0.02"}) << 14 << "0.010000000000000" << "";
    // 1e300 is held to the P maximum of 10000.
    QTest::newRow("1e300 P clamped") << 2 << "PID/P_Value" << QStringList({"1e300", "0.2"}) << 12
                                     << "10000.000000000000000" << "";
    // On a Sineout output the upper limit is held to 1, and both copies of the field show 1.000 V.
    QTest::newRow("limit 100 on Sineout") << 2 << "PID/Output_Up_Limit" << QStringList({"100", "0.6"}) << 4
                                          << "1.000000000000000" << "1.000 V";
    // Type 1 lists only 5 inputs, so input 27 falls back to 0. Likewise, output code 2, which has
    // no name, falls back to 0.
    QTest::newRow("input 27 on a QK5230") << 1 << "PID/Input_Source" << QStringList({"27", "0"}) << 0 << "0" << "";
    QTest::newRow("output 2 on a QK5230") << 1 << "PID/Output_Source" << QStringList({"2", "0"}) << 10 << "0" << "";
}

// Every item is checked: a bad one takes its setting's default, a key that cannot be read gives
// the defaults throughout, a value beyond its range is held to it in the record too.
void tst_pid_control_settings::hostile_file()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QStringList, items);
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(QString, field_text);

    make(type);
    // The defaults are taken from a fresh window before the file is rewritten by hand.
    const QString defaults = window->pid_settings_text();
    window.reset();
    // Every value apart from the defaults, so that a default read back shows.
    QStringList base = defaults.split(',');
    for (int i = 0; i < 2; ++i) {
        base[2 + i] = "0.200000000000000";
        base[4 + i] = "0.600000000000000";
        base[12 + i] = "0.200000000000000";
        base[14 + i] = "0.020000000000000";
    }
    write_settings_text(type, base.join(','));
    {
        QSettings raw(settings_path(type), QSettings::IniFormat);
        // An empty list removes the key. A single item is written as a plain value rather than a
        // list.
        if (items.isEmpty())
            raw.remove(key);
        else
            raw.setValue(key, items.size() == 1 ? QVariant(items.first()) : QVariant(items));
    }

    make(type);
    QStringList expected = base;
    // -1 means the whole file was rejected, so every setting is back at its default.
    if (position < 0)
        expected = defaults.split(',');
    else
        expected[position] = value;
    QCOMPARE(window->pid_settings_text(), expected.join(','));
    if (!field_text.isEmpty()) {
        QCOMPARE(field(PID_Control_Window::up_limit_field, 0, 0)->text(), field_text);
        QCOMPARE(field(PID_Control_Window::up_limit_field, 0, 1)->text(), field_text);
    }
}

void tst_pid_control_settings::restore_takes_the_first_18_items_and_sends_nothing()
{
    make(6);
    QSignalSpy commands(window.get(), &PID_Control_Window::Send_Instrument_Command);
    QStringList items = window->pid_settings_text().split(',');
    // Item 2 is channel 1's set point, and item 11 is channel 2's output source, code 13.
    items[2] = "0.300000000000000";
    items[11] = "13";
    const QString text = items.join(',');
    // Three extra items are appended; only the first 18 are used.
    window->pid_settings_restore(text + ",5,9.5,abc");
    QCOMPARE(window->pid_settings_text(), text);
    // Code 13 shows as Auxout 1 in channel 2's second output list.
    QCOMPARE(window->view_of(1).outputs[1]->currentText(), QString("Auxout 1"));
    // Restoring sets the fields and lists without emitting any instrument command.
    QVERIFY(commands.isEmpty());
}

QTEST_MAIN(tst_pid_control_settings)
#include "tst_pid_control_settings.moc"
