// The 60M window's status pass field by field: each reported setting taken from its own field
// into its own setting and both views, reports outside the window's limits never counted, and a
// list choice the instrument refused set back. Nothing here may send a command.

#include "lockin_60m_status_fixture.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_component_tools.h"
#include "lock_in_parameter_codes.h"
#include "window_sim_fixture.h"

#include <algorithm>
#include <cmath>

// Each slot below runs against a new window from init; cleanup fails the slot unless end_window
// returns an empty text.
class tst_lockin_60m_status_fields : public QObject, protected lockin_60m_status_fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void each_setting_is_taken_from_its_own_field_data();
    void each_setting_is_taken_from_its_own_field();
    void reports_outside_their_limits_never_count_data();
    void reports_outside_their_limits_never_count();
    void a_refused_list_choice_is_set_back_data();
    void a_refused_list_choice_is_set_back();
};

void tst_lockin_60m_status_fields::initTestCase()
{
    // Runs once, before the first slot of this class.
    init_window_test_resources();
}

void tst_lockin_60m_status_fields::init()
{
    start_window();
}

void tst_lockin_60m_status_fields::cleanup()
{
    // An empty text from end_window is the only result that passes.
    QCOMPARE(end_window(), QString());
}

// Every option from its own field: after three passes of a report that differs in that field
// alone, the setting is kept as reported and both views show it. Per-channel settings on the
// output channel or demodulator the panels show.
void tst_lockin_60m_status_fields::each_setting_is_taken_from_its_own_field_data()
{
    // field names a member of the record, which set_field writes and kept_value reads back;
    // channel picks the output channel or demodulator that the panels show.
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("shown");

    // The field name is both the row tag and the field column, so each row's tag is exactly what
    // set_field receives.
    const auto row = [](const char *field, double value, int option, int channel, const QStringList &shown) {
        QTest::newRow(field) << QString(field) << value << option << channel << shown;
    };
    // Most settings appear in both a diagram widget and a tab widget, and both must show the same
    // text. An entry such as "#3" names a list's current index, and "#-1" means the list shows no
    // item.
    const auto pair = [](const QString &diagram, const QString &tab, const QString &text) {
        return QStringList{diagram + '=' + text, tab + '=' + text};
    };
    // Input source and grounding appear only in the tab page's list.
    row("input_source", 1, change_input_source, 0, {"IntputSource_Combobox_Tab=#1"});
    row("input_grounding", 0, change_input_grounding, 0, {"Grounding_ComBox_Tab=#0"});
    row("input_impedance", 1, change_input_impedance, 0, pair("Impedance_ComboBox", "Impedance_Combox_Tab", "#1"));
    row("input_coupling", 1, change_input_coupling, 0, pair("Coupling_ComboBox", "Coupling_Combox_Tab", "#1"));
    row("gain", 3, change_gain, 0, pair("Gain_ComboBox", "Gain_Combox_Tab", "#3"));
    row("filter_slope", 3, change_filter_slope, 0, pair("Filter_ComboBox", "Filter_Combox_Tab", "#3"));
    row("time_constant", 12, change_time_constant, 0, pair("TimeConstant_ComboBox", "Time_Combox_Tab", "#12"));
    row("sync", 1, change_sync, 0, pair("Sync_ComboBox", "Sync_Combox_Tab", "#1"));
    row("sensitivity", 21, change_sensitivity, 0, pair("Sensitivity_ComboBox", "Sensitivity_Combox_Tab", "#21"));
    row("reference_source", 1, change_reference_source, 0,
        pair("ReferenceSource_Combox", "ReferenceSource_Combox_Tab", "#1"));
    row("phase", 12.5, change_phase, 0, pair("Phase_Value", "Phase_Value_Tab", "+12.500"));
    // Units follow the value's size, as these rows show: 2500 Hz as 2.5000 kHz, 0.5 Hz as 500.0000
    // mHz, 10 Hz as 10.0000 Hz.
    row("frequency", 2500, change_internal_frequency, 0,
        pair("Internal_Frequency_Value_Edit", "Internal_Frequency_Value_Tab", "2.5000")
            + pair("Internal_Frequency_Unit_Edit", "Internal_Frequency_Unit_Tab", "kHz"));
    row("start_frequency", 0.5, change_start_frequency, 0,
        pair("StartFrequency_Value_SubWidget", "StartFrequency_Value_Tab", "500.0000")
            + pair("StartFrequency_Unit_SubWidget", "StartFrequency_Unit_Tab", "mHz"));
    row("stop_frequency", 2.5e6, change_stop_frequency, 0,
        pair("StopFrequency_Value_SubWidget", "StopFrequency_Value_Tab", "2.5000")
            + pair("StopFrequency_Unit_SubWidget", "StopFrequency_Unit_Tab", "MHz"));
    row("step_frequency", 10, change_step_frequency, 0,
        pair("StepFrequency_Value_SubWidget", "StepFrequency_Value_Tab", "10.0000")
            + pair("StepFrequency_Unit_SubWidget", "StepFrequency_Unit_Tab", "Hz"));
    row("step_percent", 12.5, change_step_percent, 0,
        pair("StepPercent_Value_SubWidget", "StepPercent_Value_Tab", "12.500"));
    row("step_time", 250, change_step_time, 0, pair("StepTime_Value_SubWidget", "StepTime_Value_Tab", "250"));
    row("sweep_type", 1, change_sweep_type, 0, pair("Sweep_Type_Combox_SubWidget", "Sweep_Type_Combox_Tab", "#1"));
    row("trigger_mode", 1, change_trigger_mode, 0, pair("TriggerMode_Combox", "TriggerMode_Combox_Tab", "#1"));
    row("sweep_run_mode", 2, change_sweep_run_mode, 0,
        pair("SweepRunMode_Combox_SubWidget", "SweepRunMode_Combox_Tab", "#2"));
    row("sineout_add_mode", 1, change_sineout_add_mode, 0, {"AddMode_Combox_Tab=#1"});
    // Amplitudes are passed as widened floats, so the float comparison of the kept value matches
    // exactly; 0.25 V is shown as 250.000 mVrms and 0.0005 V as 500.000 uVrms.
    row("fix_sineout", double(0.25f), change_fix_sineout, 0,
        pair("FixSineout_Value_Edit", "FixSineout_Value_Tab", "250.000")
            + pair("FixSineout_Unit_Edit", "FixFSineout_Unit_Tab", "mVrms"));
    row("start_sineout", double(0.0005f), change_start_sineout, 0,
        pair("StartSineout_Value_SubWidget", "StartSineout_Value_Tab", "500.000")
            + pair("StartFSineout_Unit_SubWidget", "StartSineout_Unit_Tab", "uVrms"));
    row("stop_sineout", 2, change_stop_sineout, 0,
        pair("StopSineout_Value_SubWidget", "StopSineout_Value_Tab", "2.000")
            + pair("StopSineout_Unit_SubWidget", "StopSineout_Unit_Tab", "Vrms"));
    row("step_sineout", double(0.002f), change_step_sineout, 0,
        pair("StepSineout_Value_SubWidget", "StepSineout_Value_Tab", "2.000")
            + pair("StepSineout_Unit_SubWidget", "StepSineout_Unit_Tab", "mVrms"));
    row("sineout_step_percent", 20, change_sineout_step_percent, 0,
        pair("StepPercentV_Value_SubWidget", "StepPercentV_Value_Tab", "20.000"));
    row("sineout_step_time", 300, change_sineout_step_time, 0,
        pair("StepTimeSineout_Value_SubWidget", "StepTimeSineout_Value_Tab", "300"));
    // One reported sine type sets three lists, and they do not all show the same index: 3 in the
    // tab list and 1 in the other two.
    row("sineout_type", 3, change_sineout_type, 0,
        {"SweepSineout_Type_Combox_Tab=#3", "SineoutMode_Combox=#1", "SweepVoltage_Type_Combox_SubWidget=#1"});
    row("sineout_run_mode", 1, change_sineout_run_mode, 0,
        pair("SweepSineoutRunMode_Combox_SubWidget", "SweepSineoutRunMode_Combox_Tab", "#1"));
    // -0.75 V on AUX channel 1 is shown as -750.000 mV.
    row("auxout", double(-0.75f), change_auxout, 1,
        pair("AUXOUT_Value_SubWidget", "AUXOUT_Value_Tab", "-750.000") + pair("AUXOUT_Unit_SubWidget", "AUXOUT_Unit_Tab", "mV"));
    row("offset", double(-12.345f), change_offset, 3, pair("Offset_Value_SubWidget", "Offset_Value_Tab", "-12.35"));
    row("expand", 7, change_expand, 2, pair("Expand_Value_SubWidget", "Expand_Value_Tab", "7"));
    row("output_speed_mode", 1, change_output_speed, 0,
        pair("Output_Speed_Combox_SubWidget", "Output_Speed_Combox_Tab", "#1"));
    row("output_source", 3, change_output_source, 2,
        pair("Output_Source_Combox_SubWidget", "Output_Source_Combox_Tab", "#3"));
    row("harmonic", 5, change_harmonic, 2, pair("Harmonic_Value_SubWidget", "Harmonic_Value_Tab", "5"));
    row("arbitrary_frequency", 1500, change_arbitrary_frequency, 1,
        pair("Arbitrary_Frequency_Value_SubWidget", "Arbitrary_Frequency_Value_Tab", "1.5000")
            + pair("Arbitrary_Frequency_Unit_SubWidget", "Arbitrary_Frequency_Unit_Tab", "kHz"));
    row("equation_a", 40000, change_equation_a, 0, pair("Equation_A_Value_SubWidget", "Equation_A_Value_Tab", "40000"));
    row("equation_b", 3, change_equation_b, 1, pair("Equation_B_Value_SubWidget", "Equation_B_Value_Tab", "3"));
    row("equation_f1", 3.5e6, change_equation_f1, 2,
        pair("Equation_F1_Value_SubWidget", "Equation_F1_Value_Tab", "3.5000")
            + pair("Equation_F1_Unit_SubWidget", "Equation_F1_Unit_Tab", "MHz"));
    row("equation_f2", 0.25, change_equation_f2, 0,
        pair("Equation_F2_Value_SubWidget", "Equation_F2_Value_Tab", "250.0000")
            + pair("Equation_F2_Unit_SubWidget", "Equation_F2_Unit_Tab", "mHz"));
    row("demodulator_mode", 2, change_demodulator_mode, 1,
        pair("Demodulator_Mode_Combox_SubWidget", "Demodulator_Mode_Combox_Tab", "#2"));
    row("trigger_sample_mode", 2, change_trigger_sample_mode, 0, {"trigger_mode_combobox_tab=#2"});
    // Input source 2 names no item of the tab list, which then shows none.
    QTest::newRow("input source 2") << "input_source" << 2.0 << int(change_input_source) << 0
                                    << QStringList{"IntputSource_Combobox_Tab=#-1"};
}

void tst_lockin_60m_status_fields::each_setting_is_taken_from_its_own_field()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, option);
    QFETCH(int, channel);
    QFETCH(QStringList, shown);

    ui().Output_Channel_Combox_Tab->setCurrentIndex(channel);
    // The demodulator list is capped at its last index, so rows whose channel is beyond the
    // demodulators show the last demodulator.
    ui().Demodulator_Channel_Combox_Tab->setCurrentIndex(std::min(channel, lockin_60m_demodulators - 1));
    // Changing channels in the lists may record commands; those are cleared so that only the
    // passes are checked.
    commands_sent->clear();
    lockin_60m_status_record status = shown_status();
    set_field(status, field, channel, value);
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    QCOMPARE(int(confirmed->at(0).at(3).value<display_changeparameters_60m_enum>()), option);
    // Compared in single precision, so float-held settings match the double in the table.
    QCOMPARE(float(kept_value(field, channel)), float(value));
    check_shown(shown);
    // Taken: the same report counts no more.
    pass(status, 3);
    QCOMPARE(confirmed->count(), 1);
}

// One row per limit kind: a report the window's limits refuse is never counted, and nothing the
// panel shows or keeps changes.
void tst_lockin_60m_status_fields::reports_outside_their_limits_never_count_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");

    // Rows cover list indexes beyond their lists, negative or too-large frequencies and
    // amplitudes, and step, offset, expand, harmonic and equation values outside their ranges.
    QTest::newRow("time constant 38") << "time_constant" << 38.0;
    QTest::newRow("output source 24") << "output_source" << 24.0;
    QTest::newRow("trigger sample mode 5") << "trigger_sample_mode" << 5.0;
    QTest::newRow("input source 3") << "input_source" << 3.0;
    QTest::newRow("sensitivity 255") << "sensitivity" << 255.0;
    QTest::newRow("demodulator mode 3") << "demodulator_mode" << 3.0;
    QTest::newRow("sweep type 7") << "sweep_type" << 7.0;
    QTest::newRow("negative frequency") << "frequency" << -5.0;
    QTest::newRow("frequency of 1000 MHz") << "stop_frequency" << 1e9;
    QTest::newRow("frequency 1e300") << "arbitrary_frequency" << 1e300;
    QTest::newRow("negative amplitude") << "fix_sineout" << -0.5;
    QTest::newRow("AUX beyond 10 V") << "auxout" << 12.5;
    QTest::newRow("step percent 150") << "step_percent" << 150.0;
    QTest::newRow("step time 0") << "sineout_step_time" << 0.0;
    QTest::newRow("step time -1") << "step_time" << -1.0;
    QTest::newRow("offset 150") << "offset" << 150.0;
    QTest::newRow("expand 0") << "expand" << 0.0;
    QTest::newRow("expand 300") << "expand" << 300.0;
    QTest::newRow("harmonic 0") << "harmonic" << 0.0;
    QTest::newRow("equation B 0") << "equation_b" << 0.0;
}

void tst_lockin_60m_status_fields::reports_outside_their_limits_never_count()
{
    QFETCH(QString, field);
    QFETCH(double, value);

    lockin_60m_status_record status = shown_status();
    // Channel 1 is altered, which is not the channel the panels show by default, so a per-channel
    // setting that changed would show up only in the settings texts.
    set_field(status, field, 1, value);
    const QStringList before = panel_snapshot();
    // The four settings texts capture kept values that panel_snapshot cannot see, such as settings
    // of channels not shown.
    const QString settings = window->build_frequency_settings_text() + window->build_sineout_settings_text()
                             + window->build_channel_out_settings_text() + window->build_demodulator_settings_text();
    // Nine passes, three times the number that would confirm an accepted value.
    pass(status, 9);
    QCOMPARE(confirmed->count(), 0);
    QCOMPARE(panel_snapshot(), before);
    QCOMPARE(window->build_frequency_settings_text() + window->build_sineout_settings_text()
                 + window->build_channel_out_settings_text() + window->build_demodulator_settings_text(),
             settings);
}

// The diagram's list at 3 and the tool page's at 4, the instrument reporting 3: each report
// counts, and the third sets both lists.
void tst_lockin_60m_status_fields::a_refused_list_choice_is_set_back_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("shown");

    // Each row moves one list silently away from the kept setting; the report agrees with the kept
    // setting, and after the third pass every list named returns to it.
    QTest::newRow("gain") << "Gain_Combox_Tab" << 4 << QStringList{"Gain_ComboBox=#0", "Gain_Combox_Tab=#0"};
    QTest::newRow("impedance") << "Impedance_ComboBox" << 1
                               << QStringList{"Impedance_ComboBox=#0", "Impedance_Combox_Tab=#0"};
    QTest::newRow("sweep type") << "Sweep_Type_Combox_SubWidget" << 1
                                << QStringList{"Sweep_Type_Combox_SubWidget=#0", "Sweep_Type_Combox_Tab=#0"};
    QTest::newRow("output speed") << "Output_Speed_Combox_Tab" << 1
                                  << QStringList{"Output_Speed_Combox_SubWidget=#0", "Output_Speed_Combox_Tab=#0"};
    QTest::newRow("output source") << "Output_Source_Combox_SubWidget" << 5
                                   << QStringList{"Output_Source_Combox_SubWidget=#0", "Output_Source_Combox_Tab=#0"};
    QTest::newRow("demodulator mode") << "Demodulator_Mode_Combox_Tab" << 2
                                      << QStringList{"Demodulator_Mode_Combox_SubWidget=#0",
                                                     "Demodulator_Mode_Combox_Tab=#0"};
    QTest::newRow("add mode") << "AddMode_Combox_Tab" << 1 << QStringList{"AddMode_Combox_Tab=#0"};
    // The sine output mode list goes back to 0, while the sweep sine type list shows 1 for that
    // same kept setting.
    QTest::newRow("sine output mode") << "SineoutMode_Combox" << 1
                                      << QStringList{"SineoutMode_Combox=#0", "SweepSineout_Type_Combox_Tab=#1"};
    QTest::newRow("sample trigger") << "trigger_mode_combobox_tab" << 3 << QStringList{"trigger_mode_combobox_tab=#0"};
}

void tst_lockin_60m_status_fields::a_refused_list_choice_is_set_back()
{
    QFETCH(QString, list);
    QFETCH(int, chosen);
    QFETCH(QStringList, shown);

    // The list is found by object name, so each name in the table must match a widget of the
    // window exactly.
    set_combobox_index_silently(chosen, window->findChild<QComboBox *>(list));
    const lockin_60m_status_record status = shown_status();
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    check_shown(shown);
    // With the lists agreeing again, later reports no longer count.
    pass(status, 3);
    QCOMPARE(confirmed->count(), 1);
}

// 1.000000 kHz shown: 1000.0000004 Hz reads "1.000000" too and never counts; 1000.002 Hz does.

QTEST_MAIN(tst_lockin_60m_status_fields)
#include "tst_lockin_60m_status_fields.moc"
