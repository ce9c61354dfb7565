// The QK5140 window and its settings file: a closing window saves its five records, a new one
// loads them and shows every panel as it was without sending anything, and malformed files leave
// the defaults.

#include "lockin_amplifier_qk5140.h"
#include "qk5140_test_support.h"
#include "settings_file.h"
#include "ui_lockin_amplifier_QK5140.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <memory>

namespace {

// The texts a window with untouched records saves, in section order prime amplifier, frequency,
// sine out, channel out, demodulator.
const QStringList default_sections{
    "0,1,0,9,1,0,25,1,0",
    "0.00,0,0,1000.000,0,1000.000,1000.000,1000.000,0.00,1,0",
    "0,1.000000,1.000000,1.000000,1.000000,0.00,1,0",
    "0,0,0,0,0.00,1,0",
    "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
};

} // namespace

class tst_qk5140_settings_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fresh_window_saves_the_five_sections();
    void new_window_opens_as_the_last_one_closed();
    void load_splits_units_and_derives_the_input_flags();
    void malformed_file_keeps_the_defaults_data();
    void malformed_file_keeps_the_defaults();

private:
    using code = lockin_amplifier_QK5140::reply_code;
    // An answer of the instrument to a query of the window.
    static void answer(lockin_amplifier_QK5140 &window, code parameter, int context, const QString &reply)
    {
        // The pair of parameter and context keys the reply. Context tells apart answers for one
        // parameter, as with output_source 0 and 1 in change_every_panel.
        window.apply_reply({parameter, context}, reply);
    }
    static void change_every_panel(lockin_amplifier_QK5140 &window);
    // The configuration lines and everything the panels show.
    static QStringList window_state(const lockin_amplifier_QK5140 &window);
    // Reads the file back through SettingsFile, giving the same five section texts the window
    // writes.
    QStringList saved_sections() const;

    std::unique_ptr<QTemporaryDir> directory;
};

void tst_qk5140_settings_window::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_settings_window::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    // The window reads and writes QK5140.ini in this directory, which starts empty for each test,
    // as the first test checks.
    SettingsFile::set_program_directory(directory->path());
}

void tst_qk5140_settings_window::cleanup()
{
    // Cleared before the directory goes away, so no later test inherits its path.
    SettingsFile::set_program_directory(QString());
    directory.reset();
}

QStringList tst_qk5140_settings_window::saved_sections() const
{
    const SettingsFile file(directory->filePath("QK5140.ini"));
    return file.read_qk5140_parameters();
}

// Every saved setting away from its default, as the instrument's answers set them; two
// amplitudes below 1 mV and a frequency of 2 MHz among them.
void tst_qk5140_settings_window::change_every_panel(lockin_amplifier_QK5140 &window)
{
    const struct
    {
        code parameter;
        int context;
        const char *reply;
    } answers[] = {
        {code::input_source, 0, "3"},          {code::grounding, 0, "0"},
        {code::coupling, 0, "1"},              {code::time_constant, 0, "12"},
        {code::filter_slope, 0, "3"},          {code::sync_filter, 0, "1"},
        {code::sensitivity, 0, "20"},          {code::reserve_mode, 0, "2"},
        {code::notch_filter, 0, "3"},          {code::phase, 0, "-45.5"},
        {code::reference_source, 0, "2"},      {code::trigger_mode, 0, "2"},
        {code::frequency, 0, "2500"},          {code::sweep_type, 0, "1"},
        {code::start_frequency, 0, "0.5"},     {code::stop_frequency, 0, "2000000"},
        {code::step_frequency, 0, "12.5"},     {code::sweep_step_percent, 0, "12.5"},
        {code::sweep_step_time, 0, "250"},     {code::sweep_run_mode, 0, "1"},
        {code::sineout_type, 0, "1"},          {code::fix_sineout, 0, "0.0004"},
        {code::start_sineout, 0, "0.0125"},    {code::stop_sineout, 0, "2.5"},
        {code::step_sineout, 0, "0.0008"},     {code::sineout_step_percent, 0, "5"},
        {code::sineout_step_time, 0, "40"},    {code::sineout_run_mode, 0, "2"},
        {code::output_source, 0, "5"},         {code::output_source, 1, "9"},
        {code::output_speed, 0, "1"},          {code::harmonic1, 0, "3"},
        {code::harmonic2, 0, "7"},             {code::equation_units, 2, "4,5,6"},
        {code::equation_c1, 0, "-2.5"},        {code::equation_c2, 0, "0.5"},
    };
    // Applied in table order, ahead of the channel, offset and demodulator selections below.
    for (const auto &a : answers)
        answer(window, a.parameter, a.context, a.reply);
    window.select_output_channel(1);
    window.select_offset_source(3);
    answer(window, code::offset_expand, 3, "12.35,10");
    window.on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(2);
}

QStringList tst_qk5140_settings_window::window_state(const lockin_amplifier_QK5140 &window)
{
    // The five configuration lines come first, so a list comparison reports a record difference
    // before any widget difference.
    QStringList state{window.build_prime_amplifier_configuration_command(),
                      window.build_frequency_configuration_command(), window.build_sineout_configuration_command(),
                      window.build_channel_out_configuration_command(),
                      window.build_demodulator_configuration_command()};
    for (const QComboBox *box : window.findChildren<QComboBox *>()) {
        QString flags;
        // Combo boxes keep their items in a QStandardItemModel by default. Each item adds 1 if
        // enabled and 0 if greyed, so lists with disabled entries compare too.
        if (const auto *model = qobject_cast<const QStandardItemModel *>(box->model())) {
            for (int row = 0; row < model->rowCount(); ++row)
                flags += model->item(row)->isEnabled() ? '1' : '0';
        }
        state << box->objectName() + '=' + QString::number(box->currentIndex()) + ' ' + flags;
    }
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>())
        state << edit->objectName() + '=' + edit->text();
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        state << button->objectName() + '=' + button->text();
    for (const QLabel *label : window.findChildren<QLabel *>())
        state << label->objectName() + '=' + label->text();
    // isHidden reflects explicit hiding alone, while isVisible also depends on whether the window
    // itself has been shown.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty())
            state << widget->objectName() + (widget->isHidden() ? " hidden" : " shown");
    }
    const QCPRange range = window.ui->Chart->yAxis->range();
    state << QString("chart %1 .. %2").arg(range.lower).arg(range.upper);
    return state;
}

void tst_qk5140_settings_window::fresh_window_saves_the_five_sections()
{
    QVERIFY(!QFile::exists(directory->filePath("QK5140.ini")));
    // A window made and destroyed at once; its destruction writes the file.
    std::make_unique<lockin_amplifier_QK5140>(nullptr).reset();
    QCOMPARE(saved_sections(), default_sections);
}

// The records, the configuration lines, every list, field, label and shown widget, and the
// chart's range come back; loading sends nothing and waits for no answer.
void tst_qk5140_settings_window::new_window_opens_as_the_last_one_closed()
{
    auto closing = std::make_unique<lockin_amplifier_QK5140>(nullptr);
    change_every_panel(*closing);
    const QStringList closed = window_state(*closing);
    // Destroying the window saves the file, and the state was taken just before.
    closing.reset();
    const QStringList saved = saved_sections();
    QCOMPARE(saved.size(), default_sections.size());
    // Each section must differ from its default, which shows every section was written from the
    // changed panels.
    for (int section = 0; section < saved.size(); ++section)
        QVERIFY2(saved.at(section) != default_sections.at(section), qPrintable(saved.at(section)));
    // The sine-out replies in volts come back as written: type 1, 0.0004 as 0.000400, 0.0125 as
    // 0.012500, 2.5 as 2.500000, 0.0008 as 0.000800, percent 5 as 5.00, time 40 and run mode 2.
    QCOMPARE(saved.at(2), QString("1,0.000400,0.012500,2.500000,0.000800,5.00,40,2"));

    lockin_amplifier_QK5140 opened(nullptr);
    // Counting starts after construction. processEvents lets any queued work run before the
    // commands and pending replies are checked.
    QSignalSpy commands(&opened, &lockin_amplifier_QK5140::Send_Instrument_Command);
    QCoreApplication::processEvents();

    QCOMPARE(window_state(opened), closed);
    QCOMPARE(commands.count(), 0);
    QVERIFY(opened.pending_replies.isEmpty());
}

// Frequencies come back in mHz, Hz or kHz (never MHz), amplitudes in uV, mV or V; the input
// source sets the remembered flag of its own input only.
void tst_qk5140_settings_window::load_splits_units_and_derives_the_input_flags()
{
    {
        SettingsFile file(directory->filePath("QK5140.ini"));
        // Written straight through SettingsFile: frequency 2000000, start 0.5, stop 999.999, fix
        // amplitude 0.0005, input source 3 and output sources 4 and 6 at speed 1.
        file.write_qk5140_parameters({"3,1,0,9,1,0,25,1,0",
                                      "0.00,1,0,2000000.000,0,0.500,999.999,1000.000,0.00,1,0",
                                      "2,0.000500,1.000000,1.000000,1.000000,0.00,1,1", "1,4,6,0,0.00,1,1",
                                      default_sections.at(4)});
    }
    lockin_amplifier_QK5140 window(nullptr);
    const Ui_lockin_amplifier_QK5140 &ui = *window.ui;

    // 2000000 splits into 2000 kHz, not 2 MHz. 0.5 becomes 500 mHz, 999.999 stays in Hz, and
    // 0.0005 becomes 500 uVrms.
    QCOMPARE(window.frequency_parameters.frequency_unit, 1000.0);
    QCOMPARE(ui.Internal_Frequency_Value_Tab->text(), QString("2000.000"));
    QCOMPARE(ui.Internal_Frequency_Unit_Edit->text(), QString("kHz"));
    QCOMPARE(ui.StartFrequency_Value_SubWidget->text(), QString("500.000"));
    QCOMPARE(ui.StartFrequency_Unit_Tab->text(), QString("mHz"));
    QCOMPARE(ui.StopFrequency_Value_Tab->text(), QString("999.999"));
    QCOMPARE(ui.StopFrequency_Unit_SubWidget->text(), QString("Hz"));
    QCOMPARE(ui.FixSineout_Value_Tab->text(), QString("500.000"));
    QCOMPARE(ui.FixFSineout_Unit_Tab->text(), QString("uVrms"));

    // With input source 3 the window holds current_gain_high set and differential_input clear. It
    // selects index 1 in both mode lists and 3 in the source list, and shows
    // Sensitivity_A_ComboBox in place of Sensitivity_ComboBox.
    QVERIFY(window.prime_amplifier_parameters.current_gain_high);
    QVERIFY(!window.prime_amplifier_parameters.differential_input);
    QCOMPARE(ui.InputMode_ComboBox->currentIndex(), 1);
    QCOMPARE(ui.Current_Gain_ComboBox->currentIndex(), 1);
    QCOMPARE(ui.IntputSource_Combobox_Tab->currentIndex(), 3);
    QVERIFY(ui.Sensitivity_ComboBox->isHidden());
    QVERIFY(!ui.Sensitivity_A_ComboBox->isHidden());

    // Sine-out type 2 shows as Sweep Log, and run mode 1 as Single in both run-mode lists.
    QCOMPARE(ui.SweepSineout_Type_Combox_Tab->currentText(), QString("Sweep Log"));
    QCOMPARE(ui.SweepSineoutRunMode_Combox_SubWidget->currentText(), QString("Single"));
    QCOMPARE(ui.SweepSineoutRunMode_Combox_Tab->currentText(), QString("Single"));

    // Channel 2 is shown with its source; at "Fast" the slow-only sources are greyed.
    QCOMPARE(ui.Output_Source_Combox_SubWidget->currentIndex(), 6);
    QCOMPARE(ui.Output_Source_Combox_Tab->currentIndex(), 6);
    const auto *sources = qobject_cast<const QStandardItemModel *>(ui.Output_Source_Combox_Tab->model());
    QVERIFY(sources);
    // Items 3, 7 and 11 to 16 must be disabled at speed 1, while item 0 stays enabled.
    for (int item : {3, 7, 11, 12, 13, 14, 15, 16})
        QVERIFY2(!sources->item(item)->isEnabled(), qPrintable(QString::number(item)));
    QVERIFY(sources->item(0)->isEnabled());
}

void tst_qk5140_settings_window::malformed_file_keeps_the_defaults_data()
{
    QTest::addColumn<QByteArray>("content");    // replaces the saved defaults when not empty
    QTest::addColumn<QStringList>("changes");   // "group/key=value", stored as one text

    // A file with only a foreign group holds none of the keys the window reads.
    QTest::newRow("only a PID group") << QByteArray("[PID]\nInput_Source=1, 2\nP_Value=0.5, 0.5\n") << QStringList();
    QTest::newRow("output channel 5") << QByteArray() << QStringList{"Channel_Out_Parameters/Output_Channel=5"};
    QTest::newRow("equation channel 7") << QByteArray()
                                        << QStringList{"Demodulator_Parameters/Equation_Channel=7"};
    // Each key is written as a single string, so these list settings are not stored as lists.
    QTest::newRow("lists stored as plain strings")
        << QByteArray()
        << QStringList{"Channel_Out_Parameters/Output_Source=3", "Demodulator_Parameters/Equation_Unit1=2",
                       "Demodulator_Parameters/Harmonic=4"};
    QTest::newRow("text that is no number")
        << QByteArray()
        << QStringList{"Frequency_Parameters/Internal_Frequency=abc", "Prime_Amplifier_Parameters/Time_Constant=x",
                       "Sineout_Parameters/Fix_Voltage=nan", "Prime_Amplifier_Parameters/Sensitivity=-1"};
    // The explicit length keeps the bytes after the first zero byte, where QByteArray's C-string
    // constructor would stop.
    static const char not_ini[] = "\xff\xfe[[[\n=\n\0\0==]]";
    QTest::newRow("not an INI file") << QByteArray(not_ini, sizeof not_ini - 1) << QStringList();
}

// The window opens exactly as a window without a file does.
void tst_qk5140_settings_window::malformed_file_keeps_the_defaults()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, changes);

    // Destroying the fresh window also saves its defaults to the file, which the rows then spoil
    // or overwrite.
    auto fresh = std::make_unique<lockin_amplifier_QK5140>(nullptr);
    const QStringList defaults = window_state(*fresh);
    fresh.reset();
    const QString path = directory->filePath("QK5140.ini");
    // Non-empty content truncates and replaces the saved defaults; empty content leaves them for
    // the changes below to spoil.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    {
        // The scope ends the QSettings before the window opens, so the changes are on disk when it
        // loads.
        QSettings settings(path, QSettings::IniFormat);
        for (const QString &change : changes)
            settings.setValue(change.section('=', 0, 0), change.section('=', 1));
    }

    lockin_amplifier_QK5140 window(nullptr);
    QCOMPARE(window_state(window), defaults);
}

// QTEST_MAIN starts a full application, which the widget window needs.
QTEST_MAIN(tst_qk5140_settings_window)
#include "tst_qk5140_settings_window.moc"
