// The 60M window following the instrument's status record: the rule that takes a reported
// setting on its third differing report, the slot that shows a confirmed setting, and the values
// the sweeper and the PID window push. Nothing here may send a command.

#include "lockin_60m_status_fixture.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_component_tools.h"
#include "form_checks.h"
#include "lock_in_parameter_codes.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// Each slot below runs against the window that init creates and cleanup ends. The record sent
// through pass() starts from shown_status(), a record that agrees with the panel, and then has one
// or more fields altered. The results are read from the confirmed spy (Send_Display_Change_State)
// and the to_sweeper spy.
class tst_lockin_60m_status : public QObject, protected lockin_60m_status_fixture
{
    Q_OBJECT

private slots:
    // Runs once before the first slot, so the resources are shared by every slot of the run.
    void initTestCase();
    void init();
    void cleanup();

    // The slots up to settings_an_instrument_never_sends_are_ignored drive the counting rule
    // through pass(); the second argument of pass is used as a count of passes of the same record.
    void what_the_panel_shows_never_counts();
    void agreeing_reports_keep_the_count();
    void disagreeing_time_constant_lists_count();
    void frequencies_compare_as_six_decimal_texts();
    void amplitudes_compare_in_single_precision();
    void an_entry_mark_counts_agreeing_reports();
    void output_channels_share_one_counter();
    void demodulators_count_their_harmonics_apart();
    void a_second_window_continues_the_counters();
    void settings_an_instrument_never_sends_are_ignored();

    // Each _data slot fills a table, and QtTest runs the slot of the same name once per row.
    void confirmed_settings_data();
    void confirmed_settings();
    void a_channel_not_shown_keeps_its_widgets();
    void a_confirmed_sensitivity_ranges_the_chart();

    void pushed_values_data();
    void pushed_values();
    void a_pushed_arbitrary_frequency_counts_like_a_report();

};

void tst_lockin_60m_status::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_status::init()
{
    // Runs before each slot and gives it a new window, along with the commands_sent, confirmed and
    // to_sweeper spies the slots read.
    start_window();
}

// No path of the status application, the confirmed settings or the pushed values sends anything.
void tst_lockin_60m_status::cleanup()
{
    // a_second_window_continues_the_counters also calls this partway through, to end its first
    // window before it builds a second one.
    QCOMPARE(end_window(), QString());
}

// ---- The 3-report rule --------------------------------------------------------------------------

// Every setting of a record that agrees with the panel, frequencies compared as texts included.
void tst_lockin_60m_status::what_the_panel_shows_never_counts()
{
    // Set through the apply_ calls, these values come back unchanged in shown_status(); ten passes
    // are well beyond the three that would confirm a differing setting.
    window->apply_internal_frequency(12345.678);
    window->apply_fix_sineout(0.0125f);
    window->apply_auxout(-0.75f, 1);
    window->apply_equation_f2(3.5e6, 2);
    pass(shown_status(), 10);
    QCOMPARE(confirmed->count(), 0);
}

void tst_lockin_60m_status::agreeing_reports_keep_the_count()
{
    window->apply_gain(2);
    lockin_60m_status_record status = shown_status();
    // Traced: 3 differs (count 1), the three 2s agree and neither add nor reset, 4 differs (count
    // 2), and the last 2 agrees, so nothing is confirmed. Differing reports need not repeat one
    // value or come in a row.
    for (quint8 gain : {3, 2, 2, 2, 4, 2}) {
        status.gain = gain;
        pass(status);
    }
    QCOMPARE(confirmed->count(), 0);
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 2);

    // Third differing report: the setting takes this report's value, 5, and not either earlier
    // one.
    status.gain = 5;
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    // Argument 3 of the confirmation signal is the option that was confirmed.
    QCOMPARE(confirmed->at(0).at(3).value<display_changeparameters_60m_enum>(), change_gain);
    QCOMPARE(window->input_parameters.gain, 5);
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 5);
    QCOMPARE(ui().Gain_Combox_Tab->currentIndex(), 5);
}
void tst_lockin_60m_status::disagreeing_time_constant_lists_count()
{
    window->apply_time_constant(3);
    // Only the tab list moves to 4. The kept setting and the diagram list stay at 3, so the report
    // agrees with the setting but not with both lists.
    set_combobox_index_silently(4, ui().Time_Combox_Tab);
    lockin_60m_status_record status = shown_status();
    QCOMPARE(int(status.time_constant), 3);

    // Because the two lists disagree, every report counts even though its value matches the kept
    // setting.
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    QCOMPARE(ui().TimeConstant_ComboBox->currentIndex(), 3);
    QCOMPARE(ui().Time_Combox_Tab->currentIndex(), 3);
    // The lists agree now: the same report no longer counts.
    pass(status, 3);
    QCOMPARE(confirmed->count(), 1);
}

// A choice the instrument refused: one view shows another item than the kept setting while the
// reports agree with it. Each report counts, and the third sets the lists back.
void tst_lockin_60m_status::frequencies_compare_as_six_decimal_texts()
{
    window->apply_internal_frequency(1000.0);
    lockin_60m_status_record status = shown_status();
    status.frequency = 1000.0000004;
    // Rounded to six decimals, 1000.0000004 gives the same text as 1000, so nine passes add
    // nothing.
    pass(status, 9);
    QCOMPARE(confirmed->count(), 0);

    // 1000.002 gives a different six-decimal text, so the third pass confirms it.
    status.frequency = 1000.002;
    pass(status, 3);
    QCOMPARE(confirmed->count(), 1);
    // The window keeps a frequency as a value and a unit factor, so only their product can be
    // compared with the reported hertz.
    QCOMPARE(window->reference_parameters.internal_frequency * window->reference_parameters.internal_frequency_unit,
             1000.002);
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("kHz"));
}

// 250 typed in mVrms: the float product 250 x 0.001 is 0.25f, though the double product is
// not, so the report agrees.
void tst_lockin_60m_status::amplitudes_compare_in_single_precision()
{
    // The fields are written directly, as a typed 250 in mVrms would leave them, and not through
    // apply_fix_sineout.
    window->sineout_parameters.fix_sineout = 250.0f;
    window->sineout_parameters.fix_sineout_unit = 0.001f;
    // This guards the premise: if the comparison were done in double, the report would differ and
    // would be counted.
    QVERIFY(250.0 * double(0.001f) != double(0.25f));
    lockin_60m_status_record status = shown_status();
    status.fix_sineout = 0.25f;
    pass(status, 9);
    QCOMPARE(confirmed->count(), 0);
}

// After an entry the same phase counts three times and is shown again; the mark is then clear.
void tst_lockin_60m_status::an_entry_mark_counts_agreeing_reports()
{
    window->apply_phase(12.5f);
    // The pending mark and the typed text stand for an entry the instrument has not yet answered.
    window->reference_parameters.phase_pending = true;
    ui().Phase_Value->setText("typed");
    const lockin_60m_status_record status = shown_status();

    // The reported 12.5 equals the kept phase, but while the mark is set each agreeing report
    // still counts.
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    QVERIFY(window->reference_parameters.phase_pending);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    QVERIFY(!window->reference_parameters.phase_pending);
    // The confirmed phase is written back as sign plus three decimals, replacing the typed text in
    // both views.
    QCOMPARE(ui().Phase_Value->text(), QString("+12.500"));
    QCOMPARE(ui().Phase_Value_Tab->text(), QString("+12.500"));
    pass(status, 3);
    QCOMPARE(confirmed->count(), 1);
}

// AUX outputs 0 and 2 both differing: one counter, so channel 0 is taken on the second pass and
// channel 2 starts again from there.
void tst_lockin_60m_status::output_channels_share_one_counter()
{
    lockin_60m_status_record status = shown_status();
    status.auxout[0] = 2.0f;
    status.auxout[2] = -3.0f;

    // The counts fit one counter that steps once for each differing channel. The first pass adds
    // 2. Channel 0 brings it to 3 on the second pass and is taken, and channel 2 then restarts the
    // count at 1 on that same pass. The third pass makes 2 and the fourth makes 3.
    pass(status);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    // Argument 2 is the channel and argument 1 the confirmed real value.
    QCOMPARE(confirmed->at(0).at(2).value<short>(), short(0));
    QCOMPARE(confirmed->at(0).at(1).toDouble(), 2.0);
    QCOMPARE(window->channel_out_parameters.auxout[0] * window->channel_out_parameters.auxout_unit[0], 2.0f);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    pass(status);
    QCOMPARE(confirmed->count(), 2);
    QCOMPARE(confirmed->at(1).at(2).value<short>(), short(2));
    QCOMPARE(window->channel_out_parameters.auxout[2] * window->channel_out_parameters.auxout_unit[2], -3.0f);
}

void tst_lockin_60m_status::demodulators_count_their_harmonics_apart()
{
    lockin_60m_status_record status = shown_status();
    status.harmonic[0] = 2;
    status.harmonic[1] = 5;

    // Unlike the AUX outputs, each demodulator counts its own harmonic, so both reach three on the
    // third pass and give two confirmations together.
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 2);
    QCOMPARE(window->demodulator_parameters.harmonic[0], quint16(2));
    QCOMPARE(window->demodulator_parameters.harmonic[1], quint16(5));
    // Only demodulator 0's harmonic reaches this widget, because that demodulator is the one
    // shown.
    QCOMPARE(ui().Harmonic_Value_SubWidget->text(), QString("2"));
}

// The counters belong to the program: two reports to one window and one to the next take it.
void tst_lockin_60m_status::a_second_window_continues_the_counters()
{
    lockin_60m_status_record status = shown_status();
    status.gain = 3;
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);

    // cleanup ends the first window and checks that it sent nothing.
    cleanup();
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    // The spies are rebuilt on the new window, so the confirmation and the commands that the final
    // cleanup checks belong to this window.
    commands_sent = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
    confirmed = std::make_unique<QSignalSpy>(window.get(), &Lockin_Amplifier_60M::Send_Display_Change_State);
    // One pass is enough here, as two reports were already counted by the earlier window.
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 3);
}

// A real that is no number never counts, so nothing the panel keeps or downloads becomes "nan".
void tst_lockin_60m_status::settings_an_instrument_never_sends_are_ignored()
{
    lockin_60m_status_record status = shown_status();
    status.frequency = std::numeric_limits<double>::quiet_NaN();
    status.phase = std::numeric_limits<float>::infinity();
    // A negative NaN is covered as well, and equation_f1 is altered on channel 1 instead of
    // channel 0.
    status.auxout[3] = -std::numeric_limits<float>::quiet_NaN();
    status.equation_f1[1] = -std::numeric_limits<double>::infinity();
    const QStringList before = panel_snapshot();
    pass(status, 9);
    QCOMPARE(confirmed->count(), 0);
    QCOMPARE(panel_snapshot(), before);
}

// ---- Confirmed settings -------------------------------------------------------------------------

void tst_lockin_60m_status::confirmed_settings_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("real");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("shown");       // "widget=text" after the slot
    QTest::addColumn<QVariantList>("to_sweeper");  // value and code, when the sweeper hears of it

    // Rows left without a sweeper list expect no to_sweeper signal at all.
    const auto row = [](const char *tag, int option, int integer, double real, int channel, QStringList shown,
                        QVariantList sweeper = {}) {
        QTest::newRow(tag) << option << integer << real << channel << shown << sweeper;
    };
    // The sweeper receives the index as a double, together with the parameter code.
    row("time constant 12", change_time_constant, 12, 0, 0,
        {"TimeConstant_ComboBox=125us", "Time_Combox_Tab=125us"}, {12.0, int(parameter_time_constant)});
    row("filter slope 3", change_filter_slope, 3, 0, 0, {"Filter_ComboBox=24 dB/oct", "Filter_Combox_Tab=24 dB/oct"},
        {3.0, int(parameter_filter_slope)});
    row("sync on", change_sync, 1, 0, 0, {"Sync_ComboBox=ON", "Sync_Combox_Tab=ON"},
        {1.0, int(parameter_sync_filter)});
    row("equation A 40000", change_equation_a, 40000, 0, 0,
        {"Equation_A_Value_SubWidget=40000", "Equation_A_Value_Tab=40000"});
    // A real is shown with two decimals, so -12.345 is shown as -12.35.
    row("offset of the shown channel", change_offset, 0, -12.345, 0x100,
        {"Offset_Value_SubWidget=-12.35", "Offset_Value_Tab=-12.35"});
    row("step time", change_step_time, 250, 0, 0, {"StepTime_Value_SubWidget=250", "StepTime_Value_Tab=250"});
    // Frequencies are shown with four decimals in a unit that suits their size: 2.5e6 Hz is shown
    // as 2.5000 MHz.
    row("internal frequency", change_internal_frequency, 0, 2.5e6, 0,
        {"Internal_Frequency_Value_Edit=2.5000", "Internal_Frequency_Unit_Edit=MHz"});
    // The row passes the float 0.002 widened to double; it is shown as 2.000 mVrms.
    row("sine stop", change_stop_sineout, 0, double(0.002f), 0,
        {"StopSineout_Value_SubWidget=2.000", "StopSineout_Unit_SubWidget=mVrms"});
    // Neither change_none nor an option past the listed ones may touch the panel or the sweeper.
    row("option 0", change_none, 5, 5, 0, {});
    row("option 43", 43, 5, 5, 0, {});
}

void tst_lockin_60m_status::confirmed_settings()
{
    QFETCH(int, option);
    QFETCH(int, integer);
    QFETCH(double, real);
    QFETCH(int, channel);
    QFETCH(QStringList, shown);
    QFETCH(QVariantList, to_sweeper);

    // Sync is set to 0 first, so the final check can tell that only the change_sync row turns it
    // on.
    window->apply_confirmed_sync(0);
    const QStringList before = panel_snapshot();
    window->dynamic_flush_display(integer, real, short(channel), display_changeparameters_60m_enum(option));

    // With no widgets listed, the whole panel must match its earlier snapshot; otherwise only the
    // listed widgets are checked.
    if (shown.isEmpty())
        QCOMPARE(panel_snapshot(), before);
    check_shown(shown);
    if (to_sweeper.isEmpty()) {
        QCOMPARE(this->to_sweeper->count(), 0);
    } else {
        QCOMPARE(this->to_sweeper->count(), 1);
        QCOMPARE(this->to_sweeper->at(0).at(0).toDouble(), to_sweeper.at(0).toDouble());
        // The sweeper signal carries its code as uchar; it is widened here so it can be compared
        // with the table's int.
        QCOMPARE(int(this->to_sweeper->at(0).at(1).value<uchar>()), to_sweeper.at(1).toInt());
    }
    // A confirmed sync is also the choice the settings file and the download keep.
    QCOMPARE(int(window->input_parameters.sync_filter), option == change_sync ? 1 : 0);
}

void tst_lockin_60m_status::a_channel_not_shown_keeps_its_widgets()
{
    window->apply_output_source(3, 0);
    window->apply_output_source(3, 2);
    // Channel 2 is not the output channel shown, so these values are kept but not displayed.
    window->dynamic_flush_display(0, 42.5, 2, change_offset);
    window->dynamic_flush_display(7, 0, 2, change_expand);
    QCOMPARE(window->channel_out_parameters.offset[2], 42.5f);
    QCOMPARE(window->channel_out_parameters.expand[2], 7);
    // The widgets still hold channel 0's values, 0.00 and 1.
    QCOMPARE(ui().Offset_Value_SubWidget->text(), QString("0.00"));
    QCOMPARE(ui().Expand_Value_Tab->text(), QString("1"));

    // Choosing channel 2 in the tab list fills the widgets from channel 2's kept values.
    ui().Output_Channel_Combox_Tab->setCurrentIndex(2);
    QCOMPARE(ui().Offset_Value_SubWidget->text(), QString("42.50"));
    QCOMPARE(ui().Expand_Value_Tab->text(), QString("7"));
}

// The shown R takes the confirmed sensitivity's range, as an operator's choice would give it.
void tst_lockin_60m_status::a_confirmed_sensitivity_ranges_the_chart()
{
    window->dynamic_flush_display(21, 0, 0, change_sensitivity);
    check_shown({"Sensitivity_ComboBox=10mV", "Sensitivity_Combox_Tab=10mV"});
    QCOMPARE(window->input_parameters.sensitivity_index, 21);
    // Item 21 reads 10mV, so the axis runs from -0.01 to 0.01.
    QCOMPARE(window->chart_graph->valueAxis()->range(), QCPRange(-0.01, 0.01));
}

// ---- Pushed values ------------------------------------------------------------------------------

void tst_lockin_60m_status::pushed_values_data()
{
    // Each row pushes a value with a type code through function_callback_data_display_update, the
    // path the sweeper and the PID window use.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");  // "widget=text"; empty: nothing changes

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("sine amplitude") << 0.25 << 0 << QStringList{"FixSineout_Value_Edit=250.000",
                                                                "FixSineout_Unit_Edit=mVrms"};
    QTest::newRow("internal frequency") << 1000.0 << 1 << QStringList{"Internal_Frequency_Value_Edit=1.0000",
                                                                      "Internal_Frequency_Unit_Tab=kHz"};
    // For this row only the kept AUX value is checked, at the branch taken for this type.
    QTest::newRow("AUX channel 1") << -0.5 << 14 << QStringList{};
    QTest::newRow("time constant 12") << 12.0 << 17 << QStringList{"TimeConstant_ComboBox=125us",
                                                                   "Time_Combox_Tab=125us"};
    // 7.9 still selects an item of the slope list, while 8 selects none and changes nothing.
    QTest::newRow("filter slope 7.9") << 7.9 << 19 << QStringList{"Filter_ComboBox=48 dB/oct"};
    // A pushed sync reaches only the tab list of the two sync lists.
    QTest::newRow("sync on") << 1.0 << 21 << QStringList{"Sync_Combox_Tab=ON"};
    QTest::newRow("time constant 38") << 38.0 << 17 << QStringList{};
    QTest::newRow("filter slope 8") << 8.0 << 19 << QStringList{};
    QTest::newRow("filter slope NaN") << nan << 19 << QStringList{};
    QTest::newRow("sine amplitude infinite") << std::numeric_limits<double>::infinity() << 0 << QStringList{};
    // 1e300 cannot be held in single precision, so the AUX value stays as it was.
    QTest::newRow("AUX beyond single precision") << 1e300 << 13 << QStringList{};
    QTest::newRow("type 20") << 1.0 << 20 << QStringList{};
}

void tst_lockin_60m_status::pushed_values()
{
    QFETCH(double, value);
    QFETCH(int, type);
    QFETCH(QStringList, shown);

    // Start values chosen so that every pushed value differs from what the panel shows.
    window->apply_internal_frequency(5.0);
    window->apply_fix_sineout(2.0f);
    window->apply_confirmed_sync(0);
    const QStringList before = panel_snapshot();
    const auto auxout = window->channel_out_parameters.auxout;
    window->function_callback_data_display_update(value, uchar(type));

    if (type == parameter_auxiliary_output_1 + 1) {
        const auto &out = window->channel_out_parameters;
        QCOMPARE(out.auxout[1] * out.auxout_unit[1], -0.5f);
    } else if (shown.isEmpty()) {
        QCOMPARE(panel_snapshot(), before);
        QCOMPARE(window->channel_out_parameters.auxout, auxout);
    }
    check_shown(shown);
    // A single push never confirms anything or echoes to the sweeper; three differing pushes do
    // confirm, as the next slot shows.
    QCOMPARE(confirmed->count(), 0);
    QCOMPARE(to_sweeper->count(), 0);
    // sync_filter is 1 afterwards only for the sync row; every other type leaves the 0 set above.
    QCOMPARE(int(window->input_parameters.sync_filter), type == parameter_sync_filter ? 1 : 0);
}

// Three values pushed for demodulator 1, each other than the one it shows: the third is shown.
void tst_lockin_60m_status::a_pushed_arbitrary_frequency_counts_like_a_report()
{
    window->demodulator_parameters.demodulator_mode[1] = 1;
    ui().Demodulator_Channel_Combox_Tab->setCurrentIndex(1);
    // Discards whatever the setup recorded, so the final cleanup looks only at what the pushes
    // send.
    commands_sent->clear();
    const double shown = window->demodulator_parameters.arbitrary_frequency[1];

    // The first two pushes differ from the shown frequency and from each other, and each still
    // counts.
    window->function_callback_data_display_update(2000.0, parameter_harmonic_frequency_1 + 1);
    window->function_callback_data_display_update(3000.0, parameter_harmonic_frequency_1 + 1);
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency[1], shown);
    window->function_callback_data_display_update(4.5e6, parameter_harmonic_frequency_1 + 1);
    QCOMPARE(confirmed->count(), 1);
    // The third push, 4.5e6 Hz, is kept as 4.5 with a factor of 1e6 and shown in MHz.
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency[1], 4.5);
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency_unit[1], 1e6);
    QCOMPARE(ui().Arbitrary_Frequency_Value_Tab->text(), QString("4.5000"));
    QCOMPARE(ui().Arbitrary_Frequency_Unit_SubWidget->text(), QString("MHz"));
}

// Generates the main function, which runs every slot of this class.
QTEST_MAIN(tst_lockin_60m_status)
#include "tst_lockin_60m_status.moc"
