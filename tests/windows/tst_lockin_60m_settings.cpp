// The 60M window and its settings file "QK6151.ini": a closing window saves its six records, a
// new one loads them and shows them in both views without sending anything, and damaged files
// leave the damaged settings at their defaults, so the configuration download never carries an
// out-of-range code. The PID window's group of the same file survives every save.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "communication_process_thread.h"
#include "lock_in_setup_source.h"
#include "lockin_60m_settings_store.h"
#include "lockin_60m_settings_texts.h"
#include "settings_file.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QFile>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<Lockin_Amplifier_60M> make_window()
{
    return std::make_unique<Lockin_Amplifier_60M>(nullptr);
}

QSettings saved_file()
{
    return QSettings(lockin_60m::settings_file_path(), QSettings::IniFormat);
}

// Highest code each mnemonic of the configuration lines may carry, and the highest channel or
// demodulator of the items that name one.
struct code_limit
{
    const char *mnemonic;
    int last_code;
};
const code_limit code_limits[] = {
    {"ISRC", 1}, {"IGND", 1}, {"INHZ", 1}, {"ICPL", 1}, {"OFLT", 37}, {"OFSL", 7}, {"SYNC", 1},
    {"SENS", 27}, {"GAIN", 5}, {"FMOD", 3}, {"RSLP", 1}, {"SWPT", 1}, {"SWRM", 2}, {"SADD", 1},
    {"SWVT", 3}, {"SVRM", 2}, {"CSPE", 1}, {"COUT", 23}, {"DMOD", 2}, {"TRIG", 4},
};
const QStringList output_items{"COUT", "CAUX", "COFP", "CEXP"};
const QStringList demodulator_items{"DMOD", "HARM", "DARB", "DEQU"};

// The items of the six lines whose code, channel or number is out of range.
QStringList out_of_range_items(const Lockin_Amplifier_60M &window)
{
    const QStringList lines = configuration_lines(Communication_Process_Thread::mode_qk6151_setup, &window);
    QStringList wrong;
    for (const QString &item : lines.join(';').split(';', Qt::SkipEmptyParts)) {
        const QString mnemonic = item.left(4);
        QStringList values = item.mid(4).split(',');
        bool ok = true;
        if (output_items.contains(mnemonic) || demodulator_items.contains(mnemonic)) {
            const int channel = values.takeFirst().toInt(&ok);
            const int last = output_items.contains(mnemonic) ? 3 : 2;
            ok = ok && channel >= 0 && channel <= last;
        }
        for (const QString &value : values) {
            bool number = false;
            ok = ok && std::isfinite(value.toDouble(&number)) && number;
        }
        for (const code_limit &limit : code_limits) {
            if (mnemonic == QLatin1String(limit.mnemonic)) {
                const int code = values.value(0).toInt();
                ok = ok && code >= 0 && code <= limit.last_code;
            }
        }
        if (!ok)
            wrong << item;
    }
    return wrong;
}

} // namespace

class tst_lockin_60m_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fresh_window_writes_every_key();
    void new_window_opens_as_the_last_one_closed();
    void loading_shows_every_group_and_sends_nothing();
    void malformed_file_keeps_the_defaults_data();
    void malformed_file_keeps_the_defaults();

private:
    static Ui_Lockin_Amplifier_60M &ui(Lockin_Amplifier_60M &window) { return *window.ui; }
    static QStringList settings_texts(const Lockin_Amplifier_60M &window)
    {
        return {window.build_prime_amplifier_settings_text(), window.build_frequency_settings_text(),
                window.build_sineout_settings_text(),         window.build_channel_out_settings_text(),
                window.build_demodulator_settings_text(),     window.build_trigger_sample_settings_text()};
    }

    std::unique_ptr<QTemporaryDir> directory;
};

void tst_lockin_60m_settings::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_settings::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    SettingsFile::set_program_directory(directory->path());
}

void tst_lockin_60m_settings::cleanup()
{
    SettingsFile::set_program_directory(QString());
    directory.reset();
}

// Every key of the six groups, in its text form.
void tst_lockin_60m_settings::fresh_window_writes_every_key()
{
    // The test starts in the empty temporary directory from init(), so no earlier test's saved
    // file can be here.
    QVERIFY(!QFile::exists(lockin_60m::settings_file_path()));
    // No record is changed before the window is destroyed, so the file now holds only what a fresh
    // window saves.
    make_window().reset();
    {
        // The SettingsFile lives in its own block so that it is gone before the QSettings below
        // opens the same file.
        const SettingsFile file(lockin_60m::settings_file_path());
        QCOMPARE(file.read_lockin_60m_parameters(), lockin_60m_texts::defaults);
    }
    const QSettings file = saved_file();
    // Frequencies are stored in hertz with seven decimals, so the default of 1 kHz appears as
    // 1000.0000000.
    QCOMPARE(file.value("/Frequency_Parameters/Internal_Frequency").toString(), QString("1000.0000000"));
    QCOMPARE(file.value("/Frequency_Parameters/Sweep_Freuqncy_Type").toString(), QString("0"));
    // The Expand key is a list with one entry per output channel, each written with three
    // decimals.
    QCOMPARE(file.value("/Channel_Out_Parameters/Expand").toStringList(), (QStringList{"1.000", "1.000", "1.000", "1.000"}));
    QCOMPARE(file.value("/Sineout_Parameters/Fix_Voltage").toString(), QString("1.000000"));
    QCOMPARE(file.value("/Trigger_Sample_Parameters/Trigger_Sample_Mode").toString(), QString("0"));
}

// Values kept in hertz or volts come back in the unit of their size.
void tst_lockin_60m_settings::new_window_opens_as_the_last_one_closed()
{
    {
        // Everything set here is saved when the window is destroyed at the block's closing brace.
        // The next window then reads it back.
        auto closing = make_window();
        lockin_60m_input_parameters &in = closing->input_parameters;
        in.input_source = 2;
        lockin_60m_reference_parameters &ref = closing->reference_parameters;
        // Each frequency is stored as number times unit. For example, 1.5 × 1000 is saved as 1500
        // Hz, 60000 × 1000 as 60000000 Hz, and 0.0005 × 1 as 0.0005 Hz.
        ref.internal_frequency = 1.5;
        ref.internal_frequency_unit = 1000;
        ref.start_frequency = 1000;
        ref.start_frequency_unit = 1;
        ref.stop_frequency = 0.0005;
        ref.stop_frequency_unit = 1;
        ref.step_frequency = 60000;
        ref.step_frequency_unit = 1000;
        // Phase is saved with three decimals, so 12.3456 becomes 12.346, and the next window reads
        // that rounded value.
        ref.phase = 12.3456f;
        closing->sineout_parameters.fix_sineout = 0.5f;
        closing->sineout_parameters.fix_sineout_unit = 1;
        lockin_60m_channel_out_parameters &out = closing->channel_out_parameters;
        // An AUX voltage is saved in volts: -0.5 with unit 1 is written as -0.500. The next window
        // reads it back as -500 with the millivolt factor.
        out.auxout[0] = -0.5f;
        out.auxout_unit[0] = 1;
        out.expand[1] = 10;
        lockin_60m_demodulator_parameters &dem = closing->demodulator_parameters;
        dem.demodulator_mode[2] = 1;
        // The arbitrary frequency needs more than single precision. Its seven saved decimals keep
        // the tenth of a hertz.
        dem.arbitrary_frequency[2] = 12345678.9;
        dem.arbitrary_frequency_unit[2] = 1;
    }
    {
        // This QSettings is scoped so that it is destroyed before the next window opens the file.
        const QSettings file = saved_file();
        QCOMPARE(file.value("/Frequency_Parameters/Internal_Frequency").toString(), QString("1500.0000000"));
        QCOMPARE(file.value("/Frequency_Parameters/Step_Frequency").toString(), QString("60000000.0000000"));
        QCOMPARE(file.value("/Frequency_Parameters/Phase").toString(), QString("12.346"));
        QCOMPARE(file.value("/Sineout_Parameters/Fix_Voltage").toString(), QString("0.500000"));
        QCOMPARE(file.value("/Channel_Out_Parameters/AUXOUT").toStringList().value(0), QString("-0.500"));
        QCOMPARE(file.value("/Channel_Out_Parameters/Expand").toStringList().value(1), QString("10.000"));
        QCOMPARE(file.value("/Demodulator_Parameters/Arbitrary").toStringList().value(2), QString("12345678.9000000"));
    }

    auto window = make_window();
    Ui_Lockin_Amplifier_60M &form = ui(*window);
    const lockin_60m_reference_parameters &ref = window->reference_parameters;
    // Each row pairs a restored number and factor with the values expected from the unit choice,
    // and with the two widgets that show them. For example, the stop frequency of 0.0005 Hz comes
    // back as 500 with the factor 1e-6, shown as uHz.
    const struct
    {
        double number;
        double factor;
        double expected_number;
        double expected_factor;
        QLineEdit *value;
        QPushButton *unit;
        const char *text;
        const char *unit_text;
    } frequencies[] = {
        {ref.internal_frequency, ref.internal_frequency_unit, 1.5, 1000, form.Internal_Frequency_Value_Tab,
         form.Internal_Frequency_Unit_Tab, "1.5000", "kHz"},
        {ref.start_frequency, ref.start_frequency_unit, 1, 1000, form.StartFrequency_Value_SubWidget,
         form.StartFrequency_Unit_SubWidget, "1.0000", "kHz"},
        {ref.stop_frequency, ref.stop_frequency_unit, 500, 1e-6, form.StopFrequency_Value_Tab,
         form.StopFrequency_Unit_Tab, "500.0000", "uHz"},
        {ref.step_frequency, ref.step_frequency_unit, 60, 1e6, form.StepFrequency_Value_SubWidget,
         form.StepFrequency_Unit_SubWidget, "60.0000", "MHz"},
    };
    // The record, the value field and the unit button must all agree for each frequency.
    for (const auto &f : frequencies) {
        QCOMPARE(f.number, f.expected_number);
        QCOMPARE(f.factor, f.expected_factor);
        QCOMPARE(f.value->text(), QString(f.text));
        QCOMPARE(f.unit->text(), QString(f.unit_text));
    }
    // The phase comes back already rounded to three decimals, and the tab shows it with an
    // explicit sign.
    QCOMPARE(ref.phase, 12.346f);
    QCOMPARE(form.Phase_Value_Tab->text(), QString("+12.346"));

    const lockin_60m_sineout_parameters &sine = window->sineout_parameters;
    // 0.5 Vrms with unit 1 comes back as 500 with the factor 0.001, shown as mVrms.
    QCOMPARE(sine.fix_sineout_unit, 0.001f);
    QCOMPARE(sine.fix_sineout, 500.0f);
    QCOMPARE(form.FixSineout_Value_Edit->text(), QString("500.000"));
    QCOMPARE(form.FixFSineout_Unit_Tab->text(), QString("mVrms"));

    const lockin_60m_channel_out_parameters &out = window->channel_out_parameters;
    QCOMPARE(out.auxout_unit[0], 0.001f);
    QCOMPARE(out.auxout[0], -500.0f);
    QCOMPARE(form.AUXOUT_Value_Tab->text(), QString("-500.000"));
    QCOMPARE(form.AUXOUT_Unit_SubWidget->text(), QString("mV"));
    QCOMPARE(out.expand[1], 10);

    // The current input (2) is not restored: the diagram's switch keeps single-ended.
    QCOMPARE(window->input_parameters.input_source, 0);
    // The combo box shows the same single-ended index as the record.
    QCOMPARE(form.IntputSource_Combobox_Tab->currentIndex(), 0);

    // The download sends what was saved, the arbitrary frequency to the tenth of a hertz.
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency_unit[2], 1e6);
    // The 1.5 kHz internal frequency downloads in hertz, with the same seven decimals as in the
    // file.
    QVERIFY(window->build_reference_configuration_command().contains(";FREQ1500.0000000;"));
    // The second argument prints the whole demodulator command if the check fails.
    QVERIFY2(window->build_demodulator_configuration_command().contains("DARB2,12345678.9000000;"),
             qPrintable(window->build_demodulator_configuration_command()));
    QVERIFY(window->build_sineout_configuration_command().contains("SLVL0.500000;"));
    // AUX output 0 downloads in volts, the unit it was saved in, although the window now shows it
    // as -500 mV.
    QVERIFY(window->build_output_configuration_command().contains("CAUX0,-0.500;"));
}

// A loaded group shows in both views, with the layouts its values ask for, through a load that
// sends no command.
void tst_lockin_60m_settings::loading_shows_every_group_and_sends_nothing()
{
    {
        // Each index set here changes what the loaded window must lay out. The values are saved
        // when this window closes.
        auto closing = make_window();
        closing->input_parameters.sensitivity_index = 10;
        closing->reference_parameters.sweep_type = 1;
        closing->reference_parameters.reference_source = 2;
        closing->sineout_parameters.sineout_type = 3;
        lockin_60m_channel_out_parameters &out = closing->channel_out_parameters;
        out.output_speed_mode = 1;
        out.output_channel = 2;
        out.output_source[2] = 5;
        closing->demodulator_parameters.demodulator_channel = 1;
        closing->demodulator_parameters.demodulator_mode[1] = 2;
        closing->trigger_parameters.trigger_sample_mode = 2;
    }
    auto window = make_window();
    // The spy is attached after construction, so only the explicit load below is watched.
    auto commands = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
    // The file is loaded a second time, on purpose, by a window that already exists. processEvents
    // then lets any queued emission arrive, so a deferred command would still fail the test.
    window->load_settings_file();
    QCoreApplication::processEvents();
    QVERIFY(commands->isEmpty());

    Ui_Lockin_Amplifier_60M &form = ui(*window);
    // Fast outputs: the sources that cannot go out fast are greyed on the tab's list only.
    const auto *sources = qobject_cast<const QStandardItemModel *>(form.Output_Source_Combox_Tab->model());
    QVERIFY(sources);
    for (int item = 0; item < sources->rowCount(); ++item)
        QVERIFY2(sources->item(item)->isEnabled() == (item >= 1 && item <= 16), qPrintable(QString::number(item)));
    QCOMPARE(form.Output_Speed_Combox_SubWidget->currentIndex(), 1);

    // An external sampling trigger takes no sample interval.
    QVERIFY(!form.Sample_Rate_Value->isEnabled());
    // Trigger mode index 2 is the loaded external sampling trigger, which disables the sample
    // interval above.
    QCOMPARE(form.trigger_mode_combobox_tab->currentIndex(), 2);

    // The log sweep steps by percent.
    QCOMPARE(form.Sweep_Type_Combox_SubWidget->currentIndex(), 1);
    QCOMPARE(form.Sweep_Type_Combox_Tab->currentIndex(), 1);
    // Sweep type 1 shows the percent step field and hides the frequency step field on the tab.
    QVERIFY(!form.StepPercent_Value_Tab->isHidden());
    QVERIFY(form.StepFrequency_Value_Tab->isHidden());
    QVERIFY(!form.Sweep_Frequency_widget_Tab->isHidden());

    // The sine output sweeps logarithmically, switched on.
    QCOMPARE(window->sineout_parameters.sineout_switch_state, quint8(1));
    QCOMPARE(form.SweepSineout_Type_Combox_Tab->currentIndex(), 3);
    QCOMPARE(form.SineoutMode_Combox->currentIndex(), 1);
    QCOMPARE(form.SweepVoltage_Type_Combox_SubWidget->currentIndex(), 1);

    // Output channel 3 follows a quantity; demodulator 2 an equation.
    QCOMPARE(form.Output_Channel_Combox_Tab->currentIndex(), 2);
    QCOMPARE(form.Output_Channel_Combox_SubWidget->currentIndex(), 2);
    QCOMPARE(form.Output_Source_Combox_SubWidget->currentIndex(), 5);
    QVERIFY(!form.Offset_Expand_Widget_Tab->isHidden());
    QVERIFY(form.AUXOUT_widget_Tab->isHidden());
    QCOMPARE(form.Demodulator_Channel_Combox_Tab->currentIndex(), 1);
    QCOMPARE(form.Demodulator_Mode_Combox_SubWidget->currentIndex(), 2);
    QVERIFY(!form.Equation_widget_Tab->isHidden());

    // The chart shows R: its value axis takes the loaded sensitivity's range.
    QCOMPARE(form.Sensitivity_ComboBox->currentIndex(), 10);
    QCOMPARE(form.Sensitivity_Combox_Tab->currentIndex(), 10);
    // The chart's value axis must take the range that the axis table gives for sensitivity 10.
    const QCPRange range = form.Chart->yAxis->range();
    QCOMPARE(range, *lockin_60m::sensitivity_axis(10).range);
    // The default sensitivity's range must differ from the loaded one, so the check above cannot
    // pass with an unchanged axis.
    QVERIFY(range != *lockin_60m::sensitivity_axis(lockin_60m_input_parameters().sensitivity_index).range);
}

// The file first holds the changed texts and the PID window's group; then one key is replaced
// (an invalid value removes it).
void tst_lockin_60m_settings::malformed_file_keeps_the_defaults_data()
{
    // Each row names the key to damage, the value to store there, and the six group texts the new
    // window must then hold.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("texts");  // what the window then holds

    using lockin_60m_texts::changed;
    using lockin_60m_texts::defaults;
    using lockin_60m_texts::with_values_of;
    // An empty key means no group text is written at all. Only the PID key exists, so every group
    // keeps its default.
    QTest::newRow("only a PID group") << QString() << QVariant() << defaults;
    // The expected texts are the changed ones with only the damaged positions reset to defaults.
    // Here output channel 7 resets position 0 of group 3.
    QTest::newRow("output channel 7") << "/Channel_Out_Parameters/Output_Channel" << QVariant("7")
                                      << with_values_of(changed, defaults, 3, {0});
    QTest::newRow("demodulator channel 5") << "/Demodulator_Parameters/Demodulator_Channel" << QVariant("5")
                                           << with_values_of(changed, defaults, 4, {0});
    QTest::newRow("sensitivity 99") << "/Prime_Amplifier_Parameters/Sensitivity" << QVariant("99")
                                    << with_values_of(changed, defaults, 0, {7});
    // Three entries where four are expected reset all four AUXOUT positions, 5 to 8, and nothing
    // else in the group.
    QTest::newRow("AUXOUT of 3 items") << "/Channel_Out_Parameters/AUXOUT" << QVariant(QStringList{"1", "2", "3"})
                                       << with_values_of(changed, defaults, 3, {5, 6, 7, 8});
    // The comma makes the value unreadable as one number. Only the internal frequency, position 3
    // of group 1, falls back to its default.
    QTest::newRow("a comma inside a value") << "/Frequency_Parameters/Internal_Frequency" << QVariant("1,5")
                                            << with_values_of(changed, defaults, 1, {3});
    QTest::newRow("nan") << "/Frequency_Parameters/Phase" << QVariant("nan") << with_values_of(changed, defaults, 1, {0});
    QTest::newRow("not a number") << "/Prime_Amplifier_Parameters/Time_Constant" << QVariant("abc")
                                  << with_values_of(changed, defaults, 0, {4});
    // An invalid QVariant removes the key instead of storing a value, so the sine output type is
    // simply absent.
    QTest::newRow("missing key") << "/Sineout_Parameters/Sineout_Type" << QVariant()
                                 << with_values_of(changed, defaults, 2, {1});
}

// None of them crashes; the damaged settings keep their defaults, all others the file's values;
// the download stays in range and the next save keeps the PID group.
void tst_lockin_60m_settings::malformed_file_keeps_the_defaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QStringList, texts);
    {
        // The PID key is written through a scoped QSettings, which stores it before anything else
        // opens the file. The 60M window's save must keep this group.
        QSettings file = saved_file();
        file.setValue("/PID/Kp", "0.5");
    }
    // The row with an empty key skips writing the changed texts, leaving only the PID group in the
    // file.
    if (!key.isEmpty()) {
        {
            SettingsFile file(lockin_60m::settings_file_path());
            // The changed texts go in through SettingsFile in their own block. QSettings then
            // edits the file that was written.
            file.write_lockin_60m_parameters(lockin_60m_texts::changed);
        }
        QSettings file = saved_file();
        // The key must already exist, so a misspelt key in a data row fails here instead of
        // damaging nothing.
        QVERIFY(file.contains(key));
        if (stored.isValid())
            file.setValue(key, stored);
        else
            file.remove(key);
    }

    auto window = make_window();
    // The new window has read the damaged file in its constructor.
    QCOMPARE(settings_texts(*window), texts);
    // Even a damaged file must not put an out-of-range code, channel or non-finite number into the
    // download.
    const QStringList wrong = out_of_range_items(*window);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(';')));
    // Destroying the window saves its records. The PID key written at the start must still read
    // 0.5 afterwards.
    window.reset();
    QCOMPARE(saved_file().value("/PID/Kp").toString(), QString("0.5"));
}

QTEST_MAIN(tst_lockin_60m_settings)
#include "tst_lockin_60m_settings.moc"
