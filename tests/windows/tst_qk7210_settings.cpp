// The chopper window's settings file "QK7210.ini": what a closing window writes, what a new window
// shows of a file (every value range-checked on its own), and that loading sends nothing.

#include "chopper_qk7210.h"
#include "ui_Chopper_QK7210.h"

#include "chart_checks.h"
#include "form_checks.h"
#include "qk7210_settings_store.h"
#include "settings_file.h"
#include "settings_texts.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr auto reply_slot = &Chopper_QK7210::lcok_in_windows_object_update_slot_set;

// Internal, 2500 Hz, QKWA60: none of them a default.
const QStringList saved_texts{"0,2500.000,5"};

void write_settings_texts(const QStringList &texts)
{
    SettingsFile file(qk7210::settings_file_path());
    file.write_chopper_parameters(texts);
}

} // namespace

class tst_qk7210_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closing_writes_what_a_new_window_shows();
    void loading_data();
    void loading();

private:
    // What the window shows: reference, frequency, unit, blade, and the chart's value axis.
    static QStringList shown(const Chopper_QK7210 &window);

    // The test's own settings directory, made before it writes a file.
    std::unique_ptr<QTemporaryDir> directory;
};

void tst_qk7210_settings::initTestCase()
{
    init_window_test_resources();
}

void tst_qk7210_settings::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    SettingsFile::set_program_directory(directory->path());
}

void tst_qk7210_settings::cleanup()
{
    SettingsFile::set_program_directory(QString());
    directory.reset();
}

QStringList tst_qk7210_settings::shown(const Chopper_QK7210 &window)
{
    const auto *chart = window.findChild<QCustomPlot *>("Chart");
    return {window.findChild<QComboBox *>("ReferenceSource_Combox_Tab")->currentText(),
            window.findChild<QLineEdit *>("Frequency_Value_Tab")->text(),
            window.findChild<QPushButton *>("Frequency_Unit_Tab")->text(),
            window.findChild<QComboBox *>("BladeType_Combox_Tab")->currentText(),
            QString::number(chart->yAxis->range().lower), QString::number(chart->yAxis->range().upper)};
}

// The settings the instrument confirmed (External, a blade and the frequency asked after it) are
// written when the window goes, and a new window starts from them: they are shown and make its
// configuration line.
void tst_qk7210_settings::closing_writes_what_a_new_window_shows()
{
    {
        Chopper_QK7210 window(nullptr);
        const auto commands = command_spy(&window, &Chopper_QK7210::Send_Instrument_Command);
        choose(window.findChild<QComboBox *>("BladeType_Combox_Tab"), 5);
        answer_last_command(window, reply_slot, *commands, "BLAD=120\r");
        QCOMPARE(last_command(*commands), QString("FREQ=120.000;FREQ?"));
        answer_last_command(window, reply_slot, *commands, "FREQ=2500.000\r");
    }
    QSettings file(qk7210::settings_file_path(), QSettings::IniFormat);
    QCOMPARE(file.value("Chopper_Parameters/Reference").toString(), QString("1"));
    QCOMPARE(file.value("Chopper_Parameters/Internal_Frequency").toString(), QString("2500.000"));
    QCOMPARE(file.value("Chopper_Parameters/Blade_Type").toString(), QString("5"));

    Chopper_QK7210 next(nullptr);
    QCOMPARE(shown(next), (QStringList{"External", "2.500", "kHz", "QKWA60", "-6000", "6000"}));
    QCOMPARE(next.build_chopper_configuration_command(), QString("REFE=1;FREQ=2500.000;BLAD=120"));
}

void tst_qk7210_settings::loading_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shown");

    const QStringList defaults{"External", "4.000", "Hz", "QKWA02", "-200", "200"};
    const QStringList saved{"Internal", "2.500", "kHz", "QKWA60", "-6000", "6000"};
    const auto with = [](QStringList values, int position, const QString &value) {
        values[position] = value;
        return values;
    };

    QTest::newRow("no file: the defaults") << false << QStringList{} << defaults;
    QTest::newRow("as saved") << true << saved_texts << saved;
    QTest::newRow("999.999 Hz") << true << with_section_value(saved_texts, 0, 1, "999.999")
                                << with(with(saved, 1, "999.999"), 2, "Hz");
    QTest::newRow("1000 Hz: in kHz") << true << with_section_value(saved_texts, 0, 1, "1000.000")
                                     << with(saved, 1, "1.000");
    QTest::newRow("keys missing") << true << QStringList{} << defaults;
    QTest::newRow("values empty") << true << QStringList{",,"} << defaults;
    QTest::newRow("blade 9") << true << with_section_value(saved_texts, 0, 2, "9")
                             << with(with(with(saved, 3, "QKWA02"), 4, "-200"), 5, "200");
    QTest::newRow("blade -1") << true << with_section_value(saved_texts, 0, 2, "-1")
                              << with(with(with(saved, 3, "QKWA02"), 4, "-200"), 5, "200");
    QTest::newRow("reference 5") << true << with_section_value(saved_texts, 0, 0, "5") << with(saved, 0, "External");
    QTest::newRow("frequency no number") << true << with_section_value(saved_texts, 0, 1, "abc")
                                         << with(with(saved, 1, "4.000"), 2, "Hz");
    QTest::newRow("frequency -3") << true << with_section_value(saved_texts, 0, 1, "-3")
                                  << with(with(saved, 1, "4.000"), 2, "Hz");
    QTest::newRow("frequency not finite") << true << with_section_value(saved_texts, 0, 1, "inf")
                                          << with(with(saved, 1, "4.000"), 2, "Hz");
}

// Each value of the file is taken within its limits, else its default; what is loaded is shown
// with the lists set silently, so nothing is sent (every command leaves a query pending).
void tst_qk7210_settings::loading()
{
    QFETCH(bool, file);
    QFETCH(QStringList, texts);

    if (file && texts.isEmpty())
        QSettings(qk7210::settings_file_path(), QSettings::IniFormat).setValue("Other_Window/Value", 1);
    else if (file)
        write_settings_texts(texts);
    QCOMPARE(QFileInfo::exists(qk7210::settings_file_path()), file);
    Chopper_QK7210 window(nullptr);
    QTEST(shown(window), "shown");
    QVERIFY(window.pending_replies.isEmpty());
}

QTEST_MAIN(tst_qk7210_settings)
#include "tst_qk7210_settings.moc"
