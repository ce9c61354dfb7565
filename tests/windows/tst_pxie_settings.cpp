// The PXIe window's configuration lines and its settings file "PXIE.ini": the seven builders in
// both forms, the lines a set-up step takes, the round trip through the file, a fresh window's
// defaults and damaged files.

#include "lockin_amplifier_pxie.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include "communication_process_thread.h"
#include "pxie_configuration.h"
#include "pxie_settings_store.h"
#include "settings_file.h"
#include "window_sim_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using tables_change = std::function<void(pxie_settings_tables &)>;
using line_builder = std::function<QString(const pxie_settings_tables &)>;
using table_check = std::function<bool(const pxie_settings_tables &)>;

// The two sets differ in their first member, the channel count the builders expand over: 1 gives
// the single-channel form and 10 the hub form, with a channel number in each item.
const pxie::configuration_channels one_channel{1, 1};
const pxie::configuration_channels hub{10, 1};

std::unique_ptr<Lockin_Amplifier_PXIE> make_window(int channels)
{
    // The window is TCP only when it has one channel. A window's settings are written to the file
    // when it is destroyed, as fresh_window_shows_the_defaults checks, and a later window reads
    // them back.
    return std::make_unique<Lockin_Amplifier_PXIE>(nullptr, channels, 1e-6, 1e6, channels == 1);
}

} // namespace

// These std::function types need metatypes so they can be QTest data columns.
Q_DECLARE_METATYPE(tables_change)
Q_DECLARE_METATYPE(line_builder)
Q_DECLARE_METATYPE(table_check)

class tst_pxie_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void builders_data();
    void builders();
    void builders_ignore_the_system_locale();
    void hub_input_line_has_sixty_items();
    void window_hands_the_set_up_steps_its_lines();

    void values_survive_the_file_with_new_units();
    void sine_offset_is_kept_per_channel_and_other_groups_stay();
    void fresh_window_shows_the_defaults();
    void damaged_file_data();
    void damaged_file();

private:
    Ui_Lockin_Amplifier_PXIE &ui(Lockin_Amplifier_PXIE &window) { return *window.ui; }
    // The tests read and change the window's settings tables directly; values set here reach the
    // file when the window is destroyed.
    static pxie_settings_tables &tables(Lockin_Amplifier_PXIE &window) { return window.tables; }
    // A window whose record 3 differs from the defaults in every kept value, saved.
    void save_changed_record_3();
};

void tst_pxie_settings::initTestCase()
{
    init_window_test_resources();
}

void tst_pxie_settings::cleanup()
{
    // The locale test changes the default locale, so the C locale is restored after every test.
    QLocale::setDefault(QLocale::c());
}

void tst_pxie_settings::builders_data()
{
    QTest::addColumn<tables_change>("change");
    QTest::addColumn<line_builder>("build");
    QTest::addColumn<QString>("line");

    // Rows without a change build from freshly made default tables.
    const tables_change defaults = [](pxie_settings_tables &) {};
    // Binds a builder to the one-channel set, so every row calls its builder the same way.
    const auto one = [](auto builder) {
        return line_builder([builder](const pxie_settings_tables &t) { return builder(t, one_channel); });
    };
    // The hub's items of channel 4.
    const auto channel_4 = [](auto builder) {
        return line_builder([builder](const pxie_settings_tables &t) {
            const QStringList items = builder(t, hub).split(';').filter(QRegularExpression("^[A-Z]+4,"));
            return items.join(';') + ';';
        });
    };
    const line_builder reference_one = one(pxie::reference_configuration_line);
    const line_builder output_one = one(pxie::output_configuration_line);

    // The single-channel input line has no channel numbers and no trailing ';'.
    QTest::newRow("input") << defaults << one(pxie::input_configuration_line)
                           << "ISRC0;ICPL0;IRNG2;OFLT0.100000;OFSL1;SYNC0";
    // Eight phases with 2 decimals, then the slope, the reference mode and the frequency with 6
    // decimals.
    QTest::newRow("reference") << defaults << reference_one
                               << "PHAS0,0.00;PHAS1,0.00;PHAS2,0.00;PHAS3,0.00;PHAS4,0.00;PHAS5,0.00;PHAS6,0.00;"
                                  "PHAS7,0.00;RSLP0;FMOD0;FREQ1000.000000";
    QTest::newRow("sine output") << defaults << one(pxie::sineout_configuration_line)
                                 << "SWVT0;SLVL1.000000;SOFF1.000000";
    // By default both outputs are on AUX (source 0), so each sends CAUX with 3 decimals; this line
    // ends with ';'.
    QTest::newRow("outputs on AUX") << defaults << output_one << "COUT0,0;COUT1,0;CAUX0,1.000;CAUX1,1.000;";
    // Seven demodulators, each sending DMOD and its harmonic, from the default harmonics 2 to 8.
    QTest::newRow("demodulators") << defaults << one(pxie::demodulator_configuration_line)
                                  << "DMOD0,0;HARM0,2;DMOD1,0;HARM1,3;DMOD2,0;HARM2,4;DMOD3,0;HARM3,5;DMOD4,0;HARM4,6;"
                                     "DMOD5,0;HARM5,7;DMOD6,0;HARM6,8;";
    // The trigger builder takes only the tables, with no channel set.
    QTest::newRow("trigger") << defaults << line_builder(pxie::trigger_configuration_line) << "TRIG0;TRIM0";
    QTest::newRow("hub reference")
        << defaults
        << line_builder([](const pxie_settings_tables &t) { return pxie::hub_reference_configuration_line(t.hub_reference); })
        << "FMOD0;FREQ1000.000000";

    // Once output 2 follows a quantity (source 3), its CAUX item is replaced by COFP1 and CEXP1
    // with its offset and expand.
    QTest::newRow("output 2 follows a quantity")
        << tables_change([](pxie_settings_tables &t) { t.channel_out_settings[1].output_source[1] = 3; }) << output_one
        << "COUT0,0;COUT1,3;CAUX0,1.000;COFP1,0;CEXP1,1";
    QTest::newRow("output 1 follows a quantity, general numbers")
        << tables_change([](pxie_settings_tables &t) {
               t.channel_out_settings[1].output_source[0] = 7;
               // The offset is written in general form to 6 significant digits, so 12.345678
               // becomes 12.3457, and the expand of 100 becomes "100".
               t.channel_out_settings[1].offset[0] = 12.345678f;
               t.channel_out_settings[1].expand[0] = 100;
           })
        << output_one << "COUT0,7;COUT1,0;COFP0,12.3457;CEXP0,100;CAUX1,1.000;";
    // Mode 2 sends only DMOD0,2. Mode 1 sends DMOD1,1 followed by DARB1, where an arbitrary value
    // of 2.5 goes out as 2500.000000; the first three items cover both.
    QTest::newRow("demodulator mode 2 sends only DMOD")
        << tables_change([](pxie_settings_tables &t) {
               t.demodulator_settings[1].mode[0] = 2;
               t.demodulator_settings[1].mode[1] = 1;
               t.demodulator_settings[1].arbitrary_value[1] = 2.5;
           })
        << line_builder([](const pxie_settings_tables &t) {
               return pxie::demodulator_configuration_line(t, one_channel).section(';', 0, 2);
           })
        << "DMOD0,2;DMOD1,1;DARB1,2500.000000";
    // The minus sign is kept, with 2 decimals.
    QTest::newRow("negative phase") << tables_change([](pxie_settings_tables &t) {
        t.reference_settings[1].phase[0] = -12.5f;
    }) << line_builder([reference_one](const pxie_settings_tables &t) { return reference_one(t).section(';', 0, 0); })
                                    << "PHAS0,-12.50";
    // The line carries the value times its unit: 3 × 1000 goes out as OFLT3000.000000.
    QTest::newRow("time constant of 3 ks") << tables_change([](pxie_settings_tables &t) {
        t.input_settings[1].time_constant_value = 3;
        t.input_settings[1].time_constant_unit = 1000;
    }) << line_builder([](const pxie_settings_tables &t) {
        return pxie::input_configuration_line(t, one_channel).section(';', 3, 3);
    }) << "OFLT3000.000000";
    // 1 × 0.001 goes out as 0.001000, the last item of the reference line.
    QTest::newRow("frequency of 1 mHz") << tables_change([](pxie_settings_tables &t) {
        t.reference_settings[1].frequency_value = 1;
        t.reference_settings[1].frequency_unit = 0.001;
    }) << line_builder([reference_one](const pxie_settings_tables &t) { return reference_one(t).section(';', -1); })
                                        << "FREQ0.001000";
    // 0.4 × 0.001 = 0.0004, which rounds to 0.000 with CAUX's 3 decimals.
    QTest::newRow("AUX of 0.4 mV") << tables_change([](pxie_settings_tables &t) {
        t.channel_out_settings[1].auxout_value[0] = 0.4f;
        t.channel_out_settings[1].auxout_unit[0] = 0.001f;
    }) << line_builder([output_one](const pxie_settings_tables &t) { return output_one(t).section(';', 2, 2) + ';'; })
                                   << "CAUX0,0.000;";

    // In the hub form every item carries the channel and then the output index, and every item
    // ends with ';'. Output 2 following source 5 sends COFP4,1 and CEXP4,1 in place of its CAUX.
    QTest::newRow("hub: every channel's items end with ';'")
        << tables_change([](pxie_settings_tables &t) { t.channel_out_settings[4].output_source[1] = 5; })
        << channel_4(pxie::output_configuration_line) << "COUT4,0,0;COUT4,1,5;CAUX4,0,1.000;COFP4,1,0;CEXP4,1,1;";
    // Phase index 6 of channel 4 set to 3 shows as PHAS4,6,3.00, and the other hub items are
    // numbered the same way.
    QTest::newRow("hub: the reference items carry the channel")
        << tables_change([](pxie_settings_tables &t) { t.reference_settings[4].phase[6] = 3; })
        << channel_4(pxie::reference_configuration_line)
        << "PHAS4,0,0.00;PHAS4,1,0.00;PHAS4,2,0.00;PHAS4,3,0.00;PHAS4,4,0.00;PHAS4,5,0.00;PHAS4,6,3.00;PHAS4,7,0.00;"
           "RSLP4,0;FMOD4,0;FREQ4,1000.000000;";
}

void tst_pxie_settings::builders()
{
    QFETCH(tables_change, change);
    QFETCH(line_builder, build);
    QFETCH(QString, line);
    // Each row starts from default tables, so only its change affects the line.
    pxie_settings_tables tables;
    change(tables);
    QCOMPARE(build(tables), line);
}

// Numbers are written in the C locale whatever the program's locale is.
void tst_pxie_settings::builders_ignore_the_system_locale()
{
    // German formatting would use a comma as the decimal separator; the lines must keep '.', which
    // would otherwise also clash with the ',' between fields.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    pxie_settings_tables tables;
    tables.reference_settings[1].phase[3] = 1.5f;
    QCOMPARE(pxie::input_configuration_line(tables, one_channel), QString("ISRC0;ICPL0;IRNG2;OFLT0.100000;OFSL1;SYNC0"));
    QVERIFY(pxie::reference_configuration_line(tables, one_channel).contains("PHAS3,1.50;"));
    QCOMPARE(pxie::hub_reference_configuration_line(tables.hub_reference), QString("FMOD0;FREQ1000.000000"));
}

void tst_pxie_settings::hub_input_line_has_sixty_items()
{
    const pxie_settings_tables tables;
    const QString line = pxie::input_configuration_line(tables, hub);
    // Six items for each of 10 channels: 60. The items are grouped by channel, so item 6 is
    // channel 2's first item, and channel numbers start at 1.
    const QStringList items = line.split(';', Qt::SkipEmptyParts);
    QCOMPARE(items.size(), 60);
    QVERIFY(line.endsWith(';'));
    QCOMPARE(items.first(), QString("ISRC1,0"));
    QCOMPARE(items.last(), QString("SYNC10,0"));
    QCOMPARE(items.at(6), QString("ISRC2,0"));
    // A channel count of 0 yields an empty line.
    QCOMPARE(pxie::input_configuration_line(tables, {0, 1}), QString());
}

// The set-up steps take the builders' lines in their order; the hub's reference line is third.
void tst_pxie_settings::window_hands_the_set_up_steps_its_lines()
{
    auto one = make_window(1);
    // The one-channel set-up takes the six lines in builder order: input, reference, sine, output,
    // demodulator, trigger.
    QCOMPARE(configuration_lines(Communication_Process_Thread::mode_pxie_setup, one.get()),
             (QStringList{one->build_input_configuration_command(), one->build_reference_configuration_command(),
                          one->build_sineout_configuration_command(), one->build_output_configuration_command(),
                          one->build_demodulator_configuration_command(),
                          one->build_trigger_configuration_command()}));
    QCOMPARE(one->build_input_configuration_command(), QString("ISRC0;ICPL0;IRNG2;OFLT0.100000;OFSL1;SYNC0"));

    auto ten = make_window(10);
    // All is chosen first, so the hub set-up lines are in the hub form that starts with channel 1.
    ui(*ten).lock_in_channel_all_option_button->click();
    // The hub set-up takes seven lines, with the hub reference line inserted third.
    const QStringList lines = configuration_lines(Communication_Process_Thread::mode_hub_setup, ten.get());
    QCOMPARE(lines,
             (QStringList{ten->build_input_configuration_command(), ten->build_reference_configuration_command(),
                          ten->build_hub_reference_configuration_command(),
                          ten->build_sineout_configuration_command(), ten->build_output_configuration_command(),
                          ten->build_demodulator_configuration_command(),
                          ten->build_trigger_configuration_command()}));
    QVERIFY(lines.first().startsWith("ISRC1,0;"));
    QCOMPARE(lines.at(2), QString("FMOD0;FREQ1000.000000"));
}

void tst_pxie_settings::values_survive_the_file_with_new_units()
{
    {
        auto window = make_window(10);
        pxie_settings_tables &t = tables(*window);
        t.input_settings[2].time_constant_value = 0.5;
        t.input_settings[2].time_constant_unit = 0.001;
        t.reference_settings[2].frequency_value = 0.25;
        t.reference_settings[2].frequency_unit = 1;
        t.reference_settings[3].frequency_value = 1;
        t.reference_settings[3].frequency_unit = 1;
        t.reference_settings[4].frequency_value = 999.999999;
        t.reference_settings[4].frequency_unit = 1000;
        t.reference_settings[5].frequency_value = 1000;
        t.reference_settings[5].frequency_unit = 1000;
        t.channel_out_settings[2].auxout_value[0] = -0.5f;
        t.channel_out_settings[2].auxout_value[1] = -1;
        t.channel_out_settings[7].output_channel = 1;
        t.demodulator_settings[9].demodulator_channel = 6;
        t.demodulator_settings[9].arbitrary_value[4] = 0.5;
        t.demodulator_settings[9].arbitrary_unit[4] = 1;
        t.hub_reference.frequency_value = 2500;
        t.hub_reference.frequency_unit = 1;
        t.trigger_sample_mode = 4;
    }
    auto window = make_window(10);
    const pxie_settings_tables &t = tables(*window);
    // After the round trip each value has a unit that puts it between 1 and 1000 where possible.
    // For example, 0.5 × 0.001 s becomes 500 × 1e-6, 0.25 Hz becomes 250 mHz, and 1000 kHz becomes
    // 1 MHz. Values already in range, such as 1 Hz, 999.999999 kHz and -1 V, keep their unit.
    QCOMPARE(t.input_settings[2].time_constant_value, 500.0);
    QCOMPARE(t.input_settings[2].time_constant_unit, 1e-6);
    QCOMPARE(t.reference_settings[1].frequency_value, 1.0);
    QCOMPARE(t.reference_settings[1].frequency_unit, 1000.0);
    QCOMPARE(t.reference_settings[2].frequency_value, 250.0);
    QCOMPARE(t.reference_settings[2].frequency_unit, 0.001);
    QCOMPARE(t.reference_settings[3].frequency_unit, 1.0);
    QCOMPARE(t.reference_settings[4].frequency_unit, 1000.0);
    QCOMPARE(t.reference_settings[4].frequency_value, 999.999999);
    QCOMPARE(t.reference_settings[5].frequency_value, 1.0);
    QCOMPARE(t.reference_settings[5].frequency_unit, 1e6);
    QCOMPARE(t.channel_out_settings[2].auxout_value[0], -500.0f);
    QCOMPARE(t.channel_out_settings[2].auxout_unit[0], 0.001f);
    QCOMPARE(t.channel_out_settings[2].auxout_value[1], -1.0f);
    QCOMPARE(t.channel_out_settings[2].auxout_unit[1], 1.0f);
    // Only record 7's output channel was changed; every other record keeps 0.
    for (int r = 0; r < pxie_record_count; ++r)
        QCOMPARE(t.channel_out_settings[size_t(r)].output_channel, qint16(r == 7 ? 1 : 0));
    QCOMPARE(t.demodulator_settings[9].demodulator_channel, qint16(6));
    QCOMPARE(t.demodulator_settings[9].arbitrary_value[4], 500.0);
    QCOMPARE(t.demodulator_settings[9].arbitrary_unit[4], 0.001);
    QCOMPARE(t.hub_reference.frequency_value, 2.5);
    QCOMPARE(t.hub_reference.frequency_unit, 1000.0);
    // The hub's 2500 Hz is shown as 2.500 kHz on the tool page.
    QCOMPARE(ui(*window).hub_internal_frequency_value_tab->text(), QString("2.500"));
    QCOMPARE(ui(*window).hub_internal_frequency_unit_tab->text(), QString("kHz"));
    QCOMPARE(t.trigger_sample_mode, 4);
}

// Each channel's sine offset is kept beside its amplitude, shown in both views when its channel is
// selected, and downloaded; a file without the key reads the default. The instrument PID window's
// group in the same file stays as it was.
void tst_pxie_settings::sine_offset_is_kept_per_channel_and_other_groups_stay()
{
    // A window is made and destroyed first, so the file exists with its groups before another
    // group is added.
    make_window(10).reset();
    {
        // The QSettings object is scoped so its write reaches the file before the next window
        // reads it.
        QSettings other(pxie::settings_file_path(), QSettings::IniFormat);
        other.setValue("/PID/Kp", "0.5");
    }
    {
        auto window = make_window(10);
        pxie_sineout_settings &record = tables(*window).sineout_settings[3];
        record.offset_value = -500;
        record.offset_unit = 0.001f;
        tables(*window).sineout_settings[4].offset_value = 7;
        tables(*window).sineout_settings[1].amplitude_value = 2;
    }
    {
        // The window's save leaves the PID group alone. Voltages are stored in volts with 6
        // decimals, so -500 × 0.001 is stored as "-0.500000".
        QSettings file(pxie::settings_file_path(), QSettings::IniFormat);
        QCOMPARE(file.value("/PID/Kp").toString(), QString("0.5"));
        QCOMPARE(file.value("/Sineout_Parameters/Fix_Voltage1").toString(), QString("2.000000"));
        QCOMPARE(file.value("/Sineout_Parameters/Offset_Voltage3").toString(), QString("-0.500000"));
        QCOMPARE(file.value("/Sineout_Parameters/Offset_Voltage4").toString(), QString("7.000000"));
        // A file written before the offset was kept.
        file.remove("/Sineout_Parameters/Offset_Voltage4");
    }
    auto window = make_window(10);
    const pxie_settings_tables &t = tables(*window);
    QCOMPARE(t.sineout_settings[3].offset_value, -500.0f);
    QCOMPARE(t.sineout_settings[3].offset_unit, 0.001f);
    // The missing key reads as the default of 1 V.
    QCOMPARE(t.sineout_settings[4].offset_value, 1.0f);
    QCOMPARE(t.sineout_settings[4].offset_unit, 1.0f);
    QCOMPARE(t.sineout_settings[1].amplitude_value, 2.0f);
    // The download carries the offsets in hub form: channel 3's -0.5 V, and channel 4's default
    // after its key was removed.
    QVERIFY(window->build_sineout_configuration_command().contains("SOFF3,-0.500000;"));
    QVERIFY(window->build_sineout_configuration_command().contains("SOFF4,1.000000;"));

    // Channel 1 at the start, then channel 3 and 4: both views show the channel's offset.
    Ui_Lockin_Amplifier_PXIE &form = ui(*window);
    // Channel 1 is selected when the window opens, so both views show its default of 1.000 Vrms.
    QCOMPARE(form.offset_sineout_value->text(), QString("1.000"));
    QCOMPARE(form.offset_sineout_value_tab->text(), QString("1.000"));
    QCOMPARE(form.offset_sineout_unit_tab->text(), QString("Vrms"));
    window->select_channel(3);
    // Channel 3's -500 mV appears in both views with the unit mVrms.
    QCOMPARE(form.offset_sineout_value->text(), QString("-500.000"));
    QCOMPARE(form.offset_sineout_value_tab->text(), QString("-500.000"));
    QCOMPARE(form.offset_sineout_unit->text(), QString("mVrms"));
    window->select_channel(4);
    QCOMPARE(form.offset_sineout_value_tab->text(), QString("1.000"));
    QCOMPARE(form.offset_sineout_unit_tab->text(), QString("Vrms"));
}

void tst_pxie_settings::fresh_window_shows_the_defaults()
{
    auto window = make_window(1);
    // No settings file exists while this window is open, so every value shown here is a default.
    QVERIFY(!QFile::exists(pxie::settings_file_path()));
    Ui_Lockin_Amplifier_PXIE &form = ui(*window);
    // The defaults shown: a 100 ms time constant, filter index 1, range index 2 and a frequency of
    // 1 kHz.
    QCOMPARE(form.TimeConstant_Value->text(), QString("100.000"));
    QCOMPARE(form.TimeConstant_Unit_Tab->text(), QString("ms"));
    QCOMPARE(form.Filter_Combox_Tab->currentIndex(), 1);
    QCOMPARE(form.Range_ComboBox->currentIndex(), 2);
    QCOMPARE(form.Internal_Frequency_Value_Tab->text(), QString("1.000"));
    QCOMPARE(form.Internal_Frequency_Unit_Edit->text(), QString("kHz"));
    const pxie_demodulator_settings &demodulators = tables(*window).demodulator_settings[1];
    QCOMPARE(demodulators.harmonic, (std::array<quint16, 7>{{2, 3, 4, 5, 6, 7, 8}}));
    QCOMPARE(form.Harmonic_Value_Tab->text(), QString("2"));
    for (QLineEdit *edit : {form.PhaseBase_Value_SubWidget, form.PhaseDemo7_Value_Tab})
        QCOMPARE(edit->text(), QString("+0.00"));
    window.reset();
    // Destroying the window writes the file.
    QVERIFY(QFile::exists(pxie::settings_file_path()));
}

void tst_pxie_settings::save_changed_record_3()
{
    auto window = make_window(10);
    pxie_settings_tables &t = tables(*window);
    // Record 3 is moved off its defaults, and the window writes it when it leaves scope at the end
    // of this function.
    t.input_settings[3].filter_slope = 6;
    t.input_settings[3].sync = true;
    t.input_settings[3].input_range = 7;
    t.input_settings[3].time_constant_value = 3;
    t.input_settings[3].time_constant_unit = 1;
    t.reference_settings[3].phase = {{1, 2, 3, 4, 5, 6, 7, 8}};
    t.reference_settings[3].reference_source = 2;
    t.channel_out_settings[3].output_channel = 1;
    t.channel_out_settings[3].output_source = {{4, 9}};
    t.demodulator_settings[3].demodulator_channel = 5;
    t.demodulator_settings[3].mode[0] = 1;
}

void tst_pxie_settings::damaged_file_data()
{
    // The key replaced (an empty value removes it), what it held, and what the record then
    // holds: the damaged setting at its default, the value after it kept.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<table_check>("holds");

    using check = table_check;
    // Filter_Slope3 is removed, so filter_slope reads its default of 1, while the sync and the
    // range of 7 saved beside it are kept.
    QTest::newRow("missing key") << "/Prime_Amplifier_Parameters/Filter_Slope3" << QVariant()
                                 << check([](const pxie_settings_tables &t) {
                                        return t.input_settings[3].filter_slope == 1 && t.input_settings[3].sync
                                               && t.input_settings[3].input_range == 7;
                                    });
    // Gain3 holds the input range; text that is not a number gives the default of 2, and the
    // filter slope of 6 is kept.
    QTest::newRow("text that is no number") << "/Prime_Amplifier_Parameters/Gain3" << QVariant("abc")
                                            << check([](const pxie_settings_tables &t) {
                                                   return t.input_settings[3].input_range == 2
                                                          && t.input_settings[3].filter_slope == 6;
                                               });
    // A time constant of "nan" falls back to the default of 100 ms, stored as 100 × 0.001.
    QTest::newRow("nan") << "/Prime_Amplifier_Parameters/Time_Constant3" << QVariant("nan")
                         << check([](const pxie_settings_tables &t) {
                                return t.input_settings[3].time_constant_value == 100
                                       && t.input_settings[3].time_constant_unit == 0.001
                                       && t.input_settings[3].filter_slope == 6;
                            });
    // Output channel 5 lies outside the accepted channels and reads back as 0.
    QTest::newRow("output channel 5") << "/Channel_Out_Parameters/Output_Channel3" << QVariant("5")
                                      << check([](const pxie_settings_tables &t) {
                                             return t.channel_out_settings[3].output_channel == 0
                                                    && t.channel_out_settings[3].output_source[1] == 9;
                                         });
    // Demodulator channel 9 reads back as 0, while the mode saved for record 3 is kept.
    QTest::newRow("demodulator channel 9") << "/Demodulator_Parameters/Demodulator_Channel3" << QVariant("9")
                                           << check([](const pxie_settings_tables &t) {
                                                  return t.demodulator_settings[3].demodulator_channel == 0
                                                         && t.demodulator_settings[3].mode[0] == 1;
                                              });
    // A list key stored as one string is refused as a whole: every phase reads 0, not 12.5 for the
    // first.
    QTest::newRow("list key stored as one string") << "/Frequency_Parameters/Phase3" << QVariant("12.5")
                                                   << check([](const pxie_settings_tables &t) {
                                                          return t.reference_settings[3].phase[0] == 0
                                                                 && t.reference_settings[3].phase[7] == 0
                                                                 && t.reference_settings[3].reference_source == 2;
                                                      });
    // One row per limit kind of the window's table, which its entries and replies share.
    QTest::newRow("frequency beyond the model") << "/Frequency_Parameters/Internal_Frequency3" << QVariant("2000000")
                                                << check([](const pxie_settings_tables &t) {
                                                       return t.reference_settings[3].frequency_value == 1
                                                              && t.reference_settings[3].frequency_unit == 1000
                                                              && t.reference_settings[3].reference_source == 2;
                                                   });
    // 1e6 s is beyond the time-constant limit, so the default of 100 is used.
    QTest::newRow("time constant of 1000 ks") << "/Prime_Amplifier_Parameters/Time_Constant3" << QVariant("1e6")
                                              << check([](const pxie_settings_tables &t) {
                                                     return t.input_settings[3].time_constant_value == 100
                                                            && t.input_settings[3].filter_slope == 6;
                                                 });
    // A harmonic of 0 is refused, so the first harmonic reads its default of 2.
    QTest::newRow("harmonic 0") << "/Demodulator_Parameters/Harmonic3"
                                << QVariant(QStringList{"0", "3", "4", "5", "6", "7", "8"})
                                << check([](const pxie_settings_tables &t) {
                                       return t.demodulator_settings[3].harmonic[0] == 2
                                              && t.demodulator_settings[3].mode[0] == 1;
                                   });
    // The limit is checked per item: the first AUX value of 1000 V falls back to 1 V, and the
    // second value, 2, is kept.
    QTest::newRow("AUX of 1000 V") << "/Channel_Out_Parameters/AUXOUT3" << QVariant(QStringList{"1000", "2"})
                                   << check([](const pxie_settings_tables &t) {
                                          const pxie_channel_out_settings &r = t.channel_out_settings[3];
                                          return r.auxout_value[0] == 1 && r.auxout_unit[0] == 1
                                                 && r.auxout_value[1] == 2 && r.output_source[1] == 9;
                                      });
    // A negative amplitude falls back to 1 V.
    QTest::newRow("negative amplitude") << "/Sineout_Parameters/Fix_Voltage3" << QVariant("-1")
                                        << check([](const pxie_settings_tables &t) {
                                               return t.sineout_settings[3].amplitude_value == 1
                                                      && t.sineout_settings[3].amplitude_unit == 1;
                                           });
    // Bytes that do not form an INI file leave every record of the file at its defaults.
    QTest::newRow("not an INI file") << QString() << QVariant()
                                     << check([](const pxie_settings_tables &t) {
                                            return t.input_settings[3].filter_slope == 1
                                                   && t.reference_settings[3].reference_source == 0;
                                        });
}

void tst_pxie_settings::damaged_file()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(table_check, holds);
    // A saved file with record 3 changed is the starting point, so each row shows which saved
    // values survive the damage.
    save_changed_record_3();
    if (key.isEmpty()) {
        QFile file(pxie::settings_file_path());
        // Truncate replaces the whole file with the raw bytes; sizeof - 1 leaves out the array's
        // closing null.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        static const char damaged[] = "\x00\xff[[[=\n\x01garbage,,,\n";
        file.write(damaged, sizeof damaged - 1);
    } else {
        QSettings file(pxie::settings_file_path(), QSettings::IniFormat);
        // The key must exist after the save, so that the row damages a real entry.
        QVERIFY(file.contains(key));
        // A row's invalid QVariant means the key is removed rather than replaced.
        if (stored.isValid())
            file.setValue(key, stored);
        else
            file.remove(key);
    }
    // A new window reads the damaged file at construction.
    auto window = make_window(10);
    QVERIFY(holds(tables(*window)));
}

QTEST_MAIN(tst_pxie_settings)
#include "tst_pxie_settings.moc"
