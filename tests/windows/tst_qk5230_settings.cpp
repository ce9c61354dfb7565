// The QK5230 window's settings file "QK5230.ini": written when the window goes, read while it is
// built, every value range-checked on the way in; loading shows the values and sends nothing.

#include "lockin_amplifier_qk5230.h"
#include "ui_Lockin_amplifier_qk5230.h"

#include "form_checks.h"
#include "settings_file.h"
#include "settings_texts.h"
#include "window_sim_fixture.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The five comma-joined sections in the layout read_qk5230_parameters returns for a window built
// without a file. The tests below index into them: section 0 position 0 holds the input source,
// section 1 position 3 the frequency in hertz, and section 2 position 0 the sine amplitude in
// volts with six decimals.
const QStringList default_sections{"0,1,0,9,1,0,23,0,0", "0.00,0,0,1000.000", "1.000000", "0,2,2,0.00,0.00,1,1",
                                   "1"};

// The file is written when the window goes, so tests reset their window before calling this;
// reading earlier would see an old file or none.
QStringList saved_sections()
{
    const SettingsFile file(qk5230::settings_file_path());
    return file.read_qk5230_parameters();
}

// Writes sections in the same layout before a window is built, so the window's constructor loads
// them.
void write_sections(const QStringList &sections)
{
    SettingsFile file(qk5230::settings_file_path());
    file.write_qk5230_parameters(sections);
}

// What a window shows and would download: its configuration lines and the panel's texts and
// choices.
QStringList window_state(Lockin_amplifier_qk5230 &window)
{
    // Five configuration lines in download order, followed by the panel's texts and choices. When
    // two windows give equal lists, they would both send and show the same thing.
    return QStringList{window.build_prime_amplifier_configuration_command(),
                       window.build_frequency_configuration_command(), window.build_sineout_configuration_command(),
                       window.build_channel_out_configuration_command(),
                       window.build_demodulator_configuration_command()}
           + panel_state(&window);
}

} // namespace

// Each test points SettingsFile at a fresh temporary directory, so qk5230::settings_file_path
// resolves inside it and no test sees another test's file.
class tst_qk5230_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void a_fresh_window_shows_and_writes_the_defaults();
    void changed_values_survive_the_window();
    void loaded_values_show_in_the_unit_of_their_size_data();
    void loaded_values_show_in_the_unit_of_their_size();
    void a_current_input_with_the_second_gain_comes_back();
    void hostile_files_keep_the_defaults_data();
    void hostile_files_keep_the_defaults();

private:
    std::unique_ptr<QTemporaryDir> directory;
};

void tst_qk5230_settings::initTestCase()
{
    init_window_test_resources();
}

// Each test keeps its file in a directory of its own, chosen before it writes.
void tst_qk5230_settings::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    // This must run before any window is made, because a window reads its file while it is being
    // built.
    SettingsFile::set_program_directory(directory->path());
}

void tst_qk5230_settings::cleanup()
{
    // Resets the program directory to an empty path before the temporary directory and its file
    // are removed.
    SettingsFile::set_program_directory(QString());
    directory.reset();
}

void tst_qk5230_settings::a_fresh_window_shows_and_writes_the_defaults()
{
    // No file exists yet, so every value checked below comes from the window's built-in defaults.
    QVERIFY(!QFile::exists(qk5230::settings_file_path()));
    auto window = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
    const Ui_Lockin_amplifier_qk5230 &ui = *window->ui;
    QCOMPARE(ui.Internal_Frequency_Value_Edit->text(), QString("1.000"));
    QCOMPARE(ui.Internal_Frequency_Unit_Tab->text(), QString("kHz"));
    QCOMPARE(ui.FixSineout_Value_Tab->text(), QString("1.000"));
    QCOMPARE(ui.FixSineout_Unit_Edit->text(), QString("Vrms"));
    QCOMPARE(ui.Phase_Value->text(), QString("+0.00"));
    QCOMPARE(ui.Harmonic_Value_Tab->text(), QString("1"));
    QCOMPARE(ui.TimeConstant_ComboBox->currentIndex(), 9);
    QCOMPARE(ui.Filter_Combox_Tab->currentIndex(), 1);
    QCOMPARE(ui.Sensitivity_ComboBox->currentIndex(), 23);
    QCOMPARE(ui.Output_Source_Combox_Tab->currentText(), QString("R"));
    QCOMPARE(ui.Expand_Value_SubWidget->text(), QString("1"));
    QCOMPARE(ui.Grounding_ComBox_Tab->currentIndex(), 1);
    // The loaded sensitivity ranges the charted R.
    QCOMPARE(ui.Chart->yAxis->range(), QCPRange(-0.1, 0.1));
    // Destroying the window is what writes the file, so the sections are read only after this.
    window.reset();
    QCOMPARE(saved_sections(), default_sections);
    // A raw QSettings view checks the stored form: the amplitude keeps six decimals, and the
    // output source is a two-item list with one entry per channel.
    QSettings raw(qk5230::settings_file_path(), QSettings::IniFormat);
    QCOMPARE(raw.value("Sineout_Parameters/Fix_Voltage").toString(), QString("1.000000"));
    QCOMPARE(raw.value("Channel_Out_Parameters/Output_Source").toStringList(), QStringList({"2", "2"}));
}

void tst_qk5230_settings::changed_values_survive_the_window()
{
    // Each apply_* call moves one setting away from its default, so a value that failed to save or
    // load would make the later window_state comparison differ.
    auto window = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
    window->apply_reported_input_source(1);
    window->apply_grounding(false);
    window->apply_coupling(true);
    window->apply_time_constant(4);
    window->apply_filter_slope(3);
    window->apply_sync(true);
    window->apply_reported_sensitivity(12);
    window->apply_reserve(2);
    window->apply_notch(3);
    window->apply_phase(-45.5f);
    window->apply_reference_source(1);
    window->apply_trigger_mode(1);
    window->apply_reported_frequency(0.25);
    // 0.0004 V is saved as "0.000400", which the check after the window goes confirms.
    window->apply_reported_sine_amplitude(0.0004f);
    window->select_output_channel(1);
    window->apply_output_source(0, 0);
    window->apply_output_source(3, 1);
    window->apply_output_offset_expand(-7.25f, 12, 1);
    window->apply_harmonic(7);
    const QStringList closed = window_state(*window);
    window.reset();
    QCOMPARE(saved_sections().at(2), QString("0.000400"));

    Lockin_amplifier_qk5230 opened(nullptr);
    QSignalSpy commands(&opened, &Lockin_amplifier_qk5230::Send_Instrument_Command);
    // Runs queued events, so a command the constructor queued would reach the spy before the
    // count.
    QCoreApplication::processEvents();
    QCOMPARE(window_state(opened), closed);
    // Traced from the applied values: input source 1, grounding off, coupling on, time constant 4,
    // slope 3, sync on, sensitivity 12, reserve 2 and notch 3 give ISRC1, IGND0, ICPL1, OFLT4,
    // OFSL3, SYNC1, SENS12, RMOD2 and ILIN3.
    QCOMPARE(opened.build_prime_amplifier_configuration_command(), QString("ISRC1;IGND0;ICPL1;OFLT4;OFSL3;SYNC1;SENS12;RMOD2;ILIN3"));
    QCOMPARE(commands.count(), 0);
}

void tst_qk5230_settings::loaded_values_show_in_the_unit_of_their_size_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit_button");
    QTest::addColumn<QString>("unit");

    // Section and position pick one item of default_sections and value replaces it. The named line
    // edit and unit button must then show the value rescaled: 0.500 Hz as 500.000 mHz, 2500000 Hz
    // as 2500.000 kHz, 0.0005 V as 500.000 uVrms.
    QTest::newRow("0.5 Hz") << 1 << 3 << "0.500" << "Internal_Frequency_Value_Tab" << "500.000"
                            << "Internal_Frequency_Unit_Edit" << "mHz";
    QTest::newRow("2.5 MHz in kHz") << 1 << 3 << "2500000.000" << "Internal_Frequency_Value_Edit" << "2500.000"
                                    << "Internal_Frequency_Unit_Tab" << "kHz";
    QTest::newRow("500 uVrms") << 2 << 0 << "0.0005" << "FixSineout_Value_Edit" << "500.000"
                               << "FixFSineout_Unit_Tab" << "uVrms";
    // A saved amplitude with three decimals instead of six still loads: 0.010 V shows as 10.000
    // mVrms.
    QTest::newRow("three decimals still load") << 2 << 0 << "0.010" << "FixSineout_Value_Tab" << "10.000"
                                               << "FixSineout_Unit_Edit" << "mVrms";
}

void tst_qk5230_settings::loaded_values_show_in_the_unit_of_their_size()
{
    QFETCH(int, section);
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(QString, edit);
    QFETCH(QString, unit_button);

    write_sections(with_section_value(default_sections, section, position, value));
    Lockin_amplifier_qk5230 window(nullptr);
    // Widgets are looked up by object name. QTEST reads the row's "shown" and "unit" columns
    // directly, which is why those two are never fetched.
    QTEST(window.findChild<QLineEdit *>(edit)->text(), "shown");
    QTEST(window.findChild<QPushButton *>(unit_button)->text(), "unit");
}

void tst_qk5230_settings::a_current_input_with_the_second_gain_comes_back()
{
    write_sections(with_section_value(default_sections, 0, 0, "3"));
    Lockin_amplifier_qk5230 window(nullptr);
    const Ui_Lockin_amplifier_qk5230 &ui = *window.ui;
    // Input source 3 shows as input mode 1 with the second current gain, and
    // Sensitivity_A_ComboBox replaces Sensitivity_ComboBox. The download still starts with ISRC3.
    QCOMPARE(ui.InputMode_ComboBox->currentIndex(), 1);
    QCOMPARE(ui.Current_Gain_ComboBox->currentIndex(), 1);
    QCOMPARE(ui.IntputSource_Combobox_Tab->currentIndex(), 3);
    QVERIFY(ui.Sensitivity_ComboBox->isHidden() && !ui.Sensitivity_A_ComboBox->isHidden());
    QVERIFY(window.build_prime_amplifier_configuration_command().startsWith("ISRC3;"));
}

void tst_qk5230_settings::hostile_files_keep_the_defaults_data()
{
    QTest::addColumn<QByteArray>("content");   // replaces the file when not empty
    QTest::addColumn<QStringList>("changes");  // "group/key=value", stored as one text

    // The rows cover a file with only another group, and a file whose keys are missing apart from
    // an unparsable phase. The rest overwrite single keys with one-item lists, out-of-range
    // indices (sensitivity -1, time constant 18, harmonic 70000, reference 2, reserve 3) or
    // non-numbers (abc, nan, inf).
    QTest::newRow("only a PID group") << QByteArray("[PID]\nInput_Source=1, 2\nP_Value=0.5, 0.5\n") << QStringList();
    QTest::newRow("keys missing") << QByteArray("[Frequency_Parameters]\nPhase=abc\n") << QStringList();
    QTest::newRow("one-item output source") << QByteArray()
                                            << QStringList{"Channel_Out_Parameters/Output_Source=3"};
    QTest::newRow("output channel 7") << QByteArray() << QStringList{"Channel_Out_Parameters/Output_Channel=7"};
    QTest::newRow("no numbers")
        << QByteArray()
        << QStringList{"Prime_Amplifier_Parameters/Sensitivity=-1", "Frequency_Parameters/Internal_Frequency=abc",
                       "Sineout_Parameters/Fix_Voltage=nan", "Prime_Amplifier_Parameters/Time_Constant=18",
                       "Frequency_Parameters/Phase=inf", "Demodulator_Parameters/Harmonic=70000",
                       "Frequency_Parameters/Reference=2", "Prime_Amplifier_Parameters/Reserve=3"};
}

// The window opens exactly as a window without a file does, and a "PID" group survives its write.
void tst_qk5230_settings::hostile_files_keep_the_defaults()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, changes);

    auto fresh = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
    const QStringList defaults = window_state(*fresh);
    // Destroying the fresh window writes a full default file. Rows with empty content then change
    // only single keys of that file, while other rows replace it wholesale below.
    fresh.reset();
    const QString path = qk5230::settings_file_path();
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    {
        // Scoped so the QSettings object writes its changes to disk when destroyed, before the
        // window reads the file.
        QSettings settings(path, QSettings::IniFormat);
        for (const QString &change : changes)
            settings.setValue(change.section('=', 0, 0), change.section('=', 1));
    }

    auto window = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
    // The spy sees every command from here until the window is gone, including any sent while it
    // writes its file on destruction.
    QSignalSpy commands(window.get(), &Lockin_amplifier_qk5230::Send_Instrument_Command);
    QCOMPARE(window_state(*window), defaults);
    window.reset();
    QCOMPARE(commands.count(), 0);
    // Only the PID row checks this: the window's write on destruction must keep the foreign group,
    // whose "0.5, 0.5" reads back as a two-item list.
    if (content.startsWith("[PID]")) {
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value("PID/P_Value").toStringList(), QStringList({"0.5", "0.5"}));
    }
}

QTEST_MAIN(tst_qk5230_settings)
#include "tst_qk5230_settings.moc"
