// The 60M window following the instrument's status record: the rule that takes a reported
// setting on its third differing report, the slot that shows a confirmed setting, and the values
// the sweeper and the PID window push. Nothing here may send a command.

#include "lockin_amplifier_60m.h"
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

class tst_lockin_60m_status : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void what_the_panel_shows_never_counts();
    void agreeing_reports_keep_the_count();
    void each_setting_is_taken_from_its_own_field_data();
    void each_setting_is_taken_from_its_own_field();
    void reports_outside_their_limits_never_count_data();
    void reports_outside_their_limits_never_count();
    void disagreeing_time_constant_lists_count();
    void a_refused_list_choice_is_set_back_data();
    void a_refused_list_choice_is_set_back();
    void frequencies_compare_as_six_decimal_texts();
    void amplitudes_compare_in_single_precision();
    void an_entry_mark_counts_agreeing_reports();
    void output_channels_share_one_counter();
    void demodulators_count_their_harmonics_apart();
    void a_second_window_continues_the_counters();
    void settings_an_instrument_never_sends_are_ignored();

    void confirmed_settings_data();
    void confirmed_settings();
    void a_channel_not_shown_keeps_its_widgets();
    void a_confirmed_sensitivity_ranges_the_chart();

    void pushed_values_data();
    void pushed_values();
    void a_pushed_arbitrary_frequency_counts_like_a_report();

private:
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    // A status record of exactly what the panel shows.
    lockin_60m_status_record shown_status() const;
    // Runs `passes` status passes of `status`.
    void pass(const lockin_60m_status_record &status, int passes = 1);
    // Every list index and text of the panel, to see that nothing changed.
    QStringList panel_snapshot() const;
    // Each "widget=text" pair shows that text ("widget=#n": a list at item n).
    void check_shown(const QStringList &pairs) const;
    // The status field `field` (of output channel or demodulator `channel`) set to `value`.
    static void set_field(lockin_60m_status_record &status, const QString &field, int channel, double value);
    // The setting the panel keeps for `field`, in the field's units (hertz, volts).
    double kept_value(const QString &field, int channel) const;

    std::unique_ptr<Lockin_Amplifier_60M> window;
    std::unique_ptr<QSignalSpy> commands_sent;
    std::unique_ptr<QSignalSpy> confirmed;
    std::unique_ptr<QSignalSpy> to_sweeper;
};

void tst_lockin_60m_status::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_status::init()
{
    Lockin_Amplifier_60M::reset_status_counters();
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    commands_sent = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
    confirmed = std::make_unique<QSignalSpy>(window.get(), &Lockin_Amplifier_60M::Send_Display_Change_State);
    to_sweeper =
        std::make_unique<QSignalSpy>(window.get(), &Lockin_Amplifier_60M::Send_Sweeper_Parameters_Update_Display);
}

// No path of the status application, the confirmed settings or the pushed values sends anything.
void tst_lockin_60m_status::cleanup()
{
    const QString sent = commands_sent->isEmpty() ? QString() : last_command(*commands_sent);
    commands_sent.reset();
    confirmed.reset();
    to_sweeper.reset();
    window.reset();
    QCOMPARE(sent, QString());
}

lockin_60m_status_record tst_lockin_60m_status::shown_status() const
{
    const Lockin_Amplifier_60M &w = *window;
    const auto &in = w.input_parameters;
    const auto &ref = w.reference_parameters;
    const auto &sine = w.sineout_parameters;
    const auto &out = w.channel_out_parameters;
    const auto &dem = w.demodulator_parameters;
    lockin_60m_status_record s{};
    s.input_source = quint8(in.input_source);
    s.input_impedance = in.input_impedance;
    s.input_grounding = in.input_grounding;
    s.input_coupling = in.input_coupling;
    s.sensitivity = quint8(in.sensitivity_index);
    s.gain = quint8(in.gain);
    s.time_constant = quint8(in.time_constant);
    s.filter_slope = quint8(in.filter_slope);
    s.sync = in.sync_display;
    s.reference_source = quint8(ref.reference_source);
    s.trigger_mode = quint8(ref.trigger_mode);
    s.phase = ref.phase;
    s.frequency = ref.internal_frequency * ref.internal_frequency_unit;
    s.sweep_type = quint8(ref.sweep_type);
    s.sweep_run_mode = quint8(ref.sweep_run_mode);
    s.start_frequency = ref.start_frequency * ref.start_frequency_unit;
    s.stop_frequency = ref.stop_frequency * ref.stop_frequency_unit;
    s.step_frequency = ref.step_frequency * ref.step_frequency_unit;
    s.step_percent = float(ref.step_percent);
    s.step_time = ref.step_time;
    for (std::size_t d = 0; d < lockin_60m_demodulators; ++d) {
        s.demodulator_mode[d] = quint8(dem.demodulator_mode[d]);
        s.harmonic[d] = dem.harmonic[d];
        s.arbitrary_frequency[d] = dem.arbitrary_frequency[d] * dem.arbitrary_frequency_unit[d];
        s.equation_a[d] = dem.equation_a[d];
        s.equation_b[d] = dem.equation_b[d];
        s.equation_f1[d] = dem.equation_f1[d] * dem.equation_f1_unit[d];
        s.equation_f2[d] = dem.equation_f2[d] * dem.equation_f2_unit[d];
    }
    s.sineout_add_mode = sine.sineout_add_mode;
    s.sineout_type = quint8(sine.sineout_type);
    s.fix_sineout = sine.fix_sineout * sine.fix_sineout_unit;
    s.start_sineout = sine.start_sineout * sine.start_sineout_unit;
    s.stop_sineout = sine.stop_sineout * sine.stop_sineout_unit;
    s.step_sineout = sine.step_sineout * sine.step_sineout_unit;
    s.sineout_step_percent = sine.sineout_step_percent;
    s.sineout_step_time = sine.sineout_step_time;
    s.sineout_run_mode = quint8(sine.sineout_run_mode);
    for (std::size_t c = 0; c < lockin_60m_output_channels; ++c) {
        s.output_source[c] = quint8(out.output_source[c]);
        s.auxout[c] = out.auxout[c] * out.auxout_unit[c];
        s.offset[c] = out.offset[c];
        s.expand[c] = quint16(out.expand[c]);
    }
    s.output_speed_mode = out.output_speed_mode;
    s.trigger_sample_mode = quint8(w.trigger_parameters.trigger_sample_mode);
    return s;
}

void tst_lockin_60m_status::pass(const lockin_60m_status_record &status, int passes)
{
    for (int n = 0; n < passes; ++n)
        window->apply_instrument_status(status);
}

QStringList tst_lockin_60m_status::panel_snapshot() const
{
    return panel_state(window.get()) << QString::number(window->input_parameters.sync_filter);
}

void tst_lockin_60m_status::check_shown(const QStringList &pairs) const
{
    for (const QString &pair : pairs) {
        const QString name = pair.section('=', 0, 0);
        const QWidget *widget = window->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        const auto *list = qobject_cast<const QComboBox *>(widget);
        if (list && pair.section('=', 1).startsWith('#'))
            QCOMPARE(name + "=#" + QString::number(list->currentIndex()), pair);
        else
            QCOMPARE(name + '=' + shown_text(widget), pair);
    }
}

void tst_lockin_60m_status::set_field(lockin_60m_status_record &s, const QString &field, int channel, double value)
{
    const auto c = std::size_t(channel);
    // Only the fields of a byte or word take the value as one.
    const quint8 byte = value >= 0 && value < 256 ? quint8(value) : 0;
    const quint16 word = value >= 0 && value < 65536 ? quint16(value) : 0;
    if (field == "input_source") s.input_source = byte;
    else if (field == "input_grounding") s.input_grounding = byte;
    else if (field == "input_impedance") s.input_impedance = byte;
    else if (field == "input_coupling") s.input_coupling = byte;
    else if (field == "gain") s.gain = byte;
    else if (field == "filter_slope") s.filter_slope = byte;
    else if (field == "time_constant") s.time_constant = byte;
    else if (field == "sync") s.sync = byte;
    else if (field == "sensitivity") s.sensitivity = byte;
    else if (field == "reference_source") s.reference_source = byte;
    else if (field == "phase") s.phase = float(value);
    else if (field == "frequency") s.frequency = value;
    else if (field == "start_frequency") s.start_frequency = value;
    else if (field == "stop_frequency") s.stop_frequency = value;
    else if (field == "step_frequency") s.step_frequency = value;
    else if (field == "step_percent") s.step_percent = float(value);
    else if (field == "step_time") s.step_time = qint32(value);
    else if (field == "sweep_type") s.sweep_type = byte;
    else if (field == "trigger_mode") s.trigger_mode = byte;
    else if (field == "sweep_run_mode") s.sweep_run_mode = byte;
    else if (field == "sineout_add_mode") s.sineout_add_mode = byte;
    else if (field == "fix_sineout") s.fix_sineout = float(value);
    else if (field == "start_sineout") s.start_sineout = float(value);
    else if (field == "stop_sineout") s.stop_sineout = float(value);
    else if (field == "step_sineout") s.step_sineout = float(value);
    else if (field == "sineout_step_percent") s.sineout_step_percent = float(value);
    else if (field == "sineout_step_time") s.sineout_step_time = qint32(value);
    else if (field == "sineout_type") s.sineout_type = byte;
    else if (field == "sineout_run_mode") s.sineout_run_mode = byte;
    else if (field == "output_source") s.output_source[c] = byte;
    else if (field == "auxout") s.auxout[c] = float(value);
    else if (field == "offset") s.offset[c] = float(value);
    else if (field == "expand") s.expand[c] = word;
    else if (field == "output_speed_mode") s.output_speed_mode = byte;
    else if (field == "demodulator_mode") s.demodulator_mode[c] = byte;
    else if (field == "harmonic") s.harmonic[c] = word;
    else if (field == "arbitrary_frequency") s.arbitrary_frequency[c] = value;
    else if (field == "equation_a") s.equation_a[c] = word;
    else if (field == "equation_b") s.equation_b[c] = word;
    else if (field == "equation_f1") s.equation_f1[c] = value;
    else if (field == "equation_f2") s.equation_f2[c] = value;
    else if (field == "trigger_sample_mode") s.trigger_sample_mode = byte;
    else QFAIL(qPrintable(field));
}

double tst_lockin_60m_status::kept_value(const QString &field, int channel) const
{
    const Lockin_Amplifier_60M &w = *window;
    const auto c = std::size_t(channel);
    const auto &in = w.input_parameters;
    const auto &ref = w.reference_parameters;
    const auto &sine = w.sineout_parameters;
    const auto &out = w.channel_out_parameters;
    const auto &dem = w.demodulator_parameters;
    const QHash<QString, double> kept{
        {"input_source", in.input_source},
        {"input_grounding", in.input_grounding},
        {"input_impedance", in.input_impedance},
        {"input_coupling", in.input_coupling},
        {"gain", in.gain},
        {"filter_slope", in.filter_slope},
        {"time_constant", in.time_constant},
        {"sync", in.sync_display},
        {"sensitivity", in.sensitivity_index},
        {"reference_source", ref.reference_source},
        {"phase", double(ref.phase)},
        {"frequency", ref.internal_frequency * ref.internal_frequency_unit},
        {"start_frequency", ref.start_frequency * ref.start_frequency_unit},
        {"stop_frequency", ref.stop_frequency * ref.stop_frequency_unit},
        {"step_frequency", ref.step_frequency * ref.step_frequency_unit},
        {"step_percent", ref.step_percent},
        {"step_time", ref.step_time},
        {"sweep_type", ref.sweep_type},
        {"trigger_mode", ref.trigger_mode},
        {"sweep_run_mode", ref.sweep_run_mode},
        {"sineout_add_mode", sine.sineout_add_mode},
        {"fix_sineout", double(sine.fix_sineout * sine.fix_sineout_unit)},
        {"start_sineout", double(sine.start_sineout * sine.start_sineout_unit)},
        {"stop_sineout", double(sine.stop_sineout * sine.stop_sineout_unit)},
        {"step_sineout", double(sine.step_sineout * sine.step_sineout_unit)},
        {"sineout_step_percent", double(sine.sineout_step_percent)},
        {"sineout_step_time", sine.sineout_step_time},
        {"sineout_type", sine.sineout_type},
        {"sineout_run_mode", sine.sineout_run_mode},
        {"output_source", out.output_source[c]},
        {"auxout", double(out.auxout[c] * out.auxout_unit[c])},
        {"offset", double(out.offset[c])},
        {"expand", out.expand[c]},
        {"output_speed_mode", out.output_speed_mode},
        {"demodulator_mode", dem.demodulator_mode[c]},
        {"harmonic", dem.harmonic[c]},
        {"arbitrary_frequency", dem.arbitrary_frequency[c] * dem.arbitrary_frequency_unit[c]},
        {"equation_a", dem.equation_a[c]},
        {"equation_b", dem.equation_b[c]},
        {"equation_f1", dem.equation_f1[c] * dem.equation_f1_unit[c]},
        {"equation_f2", dem.equation_f2[c] * dem.equation_f2_unit[c]},
        {"trigger_sample_mode", w.trigger_parameters.trigger_sample_mode},
    };
    return kept.value(field, std::numeric_limits<double>::quiet_NaN());
}

// ---- The 3-report rule --------------------------------------------------------------------------

// Every setting of a record that agrees with the panel, frequencies compared as texts included.
void tst_lockin_60m_status::what_the_panel_shows_never_counts()
{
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
    for (quint8 gain : {3, 2, 2, 2, 4, 2}) {
        status.gain = gain;
        pass(status);
    }
    QCOMPARE(confirmed->count(), 0);
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 2);

    status.gain = 5;
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    QCOMPARE(confirmed->at(0).at(3).value<display_changeparameters_60m_enum>(), change_gain);
    QCOMPARE(window->input_parameters.gain, 5);
    QCOMPARE(ui().Gain_ComboBox->currentIndex(), 5);
    QCOMPARE(ui().Gain_Combox_Tab->currentIndex(), 5);
}

// Every option from its own field: after three passes of a report that differs in that field
// alone, the setting is kept as reported and both views show it. Per-channel settings on the
// output channel or demodulator the panels show.
void tst_lockin_60m_status::each_setting_is_taken_from_its_own_field_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("shown");

    const auto row = [](const char *field, double value, int option, int channel, const QStringList &shown) {
        QTest::newRow(field) << QString(field) << value << option << channel << shown;
    };
    const auto pair = [](const QString &diagram, const QString &tab, const QString &text) {
        return QStringList{diagram + '=' + text, tab + '=' + text};
    };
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
    row("sineout_type", 3, change_sineout_type, 0,
        {"SweepSineout_Type_Combox_Tab=#3", "SineoutMode_Combox=#1", "SweepVoltage_Type_Combox_SubWidget=#1"});
    row("sineout_run_mode", 1, change_sineout_run_mode, 0,
        pair("SweepSineoutRunMode_Combox_SubWidget", "SweepSineoutRunMode_Combox_Tab", "#1"));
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

void tst_lockin_60m_status::each_setting_is_taken_from_its_own_field()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, option);
    QFETCH(int, channel);
    QFETCH(QStringList, shown);

    ui().Output_Channel_Combox_Tab->setCurrentIndex(channel);
    ui().Demodulator_Channel_Combox_Tab->setCurrentIndex(std::min(channel, lockin_60m_demodulators - 1));
    commands_sent->clear();
    lockin_60m_status_record status = shown_status();
    set_field(status, field, channel, value);
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    QCOMPARE(int(confirmed->at(0).at(3).value<display_changeparameters_60m_enum>()), option);
    QCOMPARE(float(kept_value(field, channel)), float(value));
    check_shown(shown);
    // Taken: the same report counts no more.
    pass(status, 3);
    QCOMPARE(confirmed->count(), 1);
}

// One row per limit kind: a report the window's limits refuse is never counted, and nothing the
// panel shows or keeps changes.
void tst_lockin_60m_status::reports_outside_their_limits_never_count_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");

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

void tst_lockin_60m_status::reports_outside_their_limits_never_count()
{
    QFETCH(QString, field);
    QFETCH(double, value);

    lockin_60m_status_record status = shown_status();
    set_field(status, field, 1, value);
    const QStringList before = panel_snapshot();
    const QString settings = window->build_frequency_settings_text() + window->build_sineout_settings_text()
                             + window->build_channel_out_settings_text() + window->build_demodulator_settings_text();
    pass(status, 9);
    QCOMPARE(confirmed->count(), 0);
    QCOMPARE(panel_snapshot(), before);
    QCOMPARE(window->build_frequency_settings_text() + window->build_sineout_settings_text()
                 + window->build_channel_out_settings_text() + window->build_demodulator_settings_text(),
             settings);
}

// The diagram's list at 3 and the tool page's at 4, the instrument reporting 3: each report
// counts, and the third sets both lists.
void tst_lockin_60m_status::disagreeing_time_constant_lists_count()
{
    window->apply_time_constant(3);
    set_combobox_index_silently(4, ui().Time_Combox_Tab);
    lockin_60m_status_record status = shown_status();
    QCOMPARE(int(status.time_constant), 3);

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
void tst_lockin_60m_status::a_refused_list_choice_is_set_back_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("shown");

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
    QTest::newRow("sine output mode") << "SineoutMode_Combox" << 1
                                      << QStringList{"SineoutMode_Combox=#0", "SweepSineout_Type_Combox_Tab=#1"};
    QTest::newRow("sample trigger") << "trigger_mode_combobox_tab" << 3 << QStringList{"trigger_mode_combobox_tab=#0"};
}

void tst_lockin_60m_status::a_refused_list_choice_is_set_back()
{
    QFETCH(QString, list);
    QFETCH(int, chosen);
    QFETCH(QStringList, shown);

    set_combobox_index_silently(chosen, window->findChild<QComboBox *>(list));
    const lockin_60m_status_record status = shown_status();
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    check_shown(shown);
    pass(status, 3);
    QCOMPARE(confirmed->count(), 1);
}

// 1.000000 kHz shown: 1000.0000004 Hz reads "1.000000" too and never counts; 1000.002 Hz does.
void tst_lockin_60m_status::frequencies_compare_as_six_decimal_texts()
{
    window->apply_internal_frequency(1000.0);
    lockin_60m_status_record status = shown_status();
    status.frequency = 1000.0000004;
    pass(status, 9);
    QCOMPARE(confirmed->count(), 0);

    status.frequency = 1000.002;
    pass(status, 3);
    QCOMPARE(confirmed->count(), 1);
    QCOMPARE(window->reference_parameters.internal_frequency * window->reference_parameters.internal_frequency_unit,
             1000.002);
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("kHz"));
}

// 250 typed in mVrms: the float product 250 x 0.001 is 0.25f, though the double product is
// not, so the report agrees.
void tst_lockin_60m_status::amplitudes_compare_in_single_precision()
{
    window->sineout_parameters.fix_sineout = 250.0f;
    window->sineout_parameters.fix_sineout_unit = 0.001f;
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
    window->reference_parameters.phase_pending = true;
    ui().Phase_Value->setText("typed");
    const lockin_60m_status_record status = shown_status();

    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    QVERIFY(window->reference_parameters.phase_pending);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
    QVERIFY(!window->reference_parameters.phase_pending);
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

    pass(status);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 1);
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

    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);
    pass(status);
    QCOMPARE(confirmed->count(), 2);
    QCOMPARE(window->demodulator_parameters.harmonic[0], quint16(2));
    QCOMPARE(window->demodulator_parameters.harmonic[1], quint16(5));
    QCOMPARE(ui().Harmonic_Value_SubWidget->text(), QString("2"));
}

// The counters belong to the program: two reports to one window and one to the next take it.
void tst_lockin_60m_status::a_second_window_continues_the_counters()
{
    lockin_60m_status_record status = shown_status();
    status.gain = 3;
    pass(status, 2);
    QCOMPARE(confirmed->count(), 0);

    cleanup();
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    commands_sent = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
    confirmed = std::make_unique<QSignalSpy>(window.get(), &Lockin_Amplifier_60M::Send_Display_Change_State);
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

    const auto row = [](const char *tag, int option, int integer, double real, int channel, QStringList shown,
                        QVariantList sweeper = {}) {
        QTest::newRow(tag) << option << integer << real << channel << shown << sweeper;
    };
    row("time constant 12", change_time_constant, 12, 0, 0,
        {"TimeConstant_ComboBox=125us", "Time_Combox_Tab=125us"}, {12.0, int(parameter_time_constant)});
    row("filter slope 3", change_filter_slope, 3, 0, 0, {"Filter_ComboBox=24 dB/oct", "Filter_Combox_Tab=24 dB/oct"},
        {3.0, int(parameter_filter_slope)});
    row("sync on", change_sync, 1, 0, 0, {"Sync_ComboBox=ON", "Sync_Combox_Tab=ON"},
        {1.0, int(parameter_sync_filter)});
    row("equation A 40000", change_equation_a, 40000, 0, 0,
        {"Equation_A_Value_SubWidget=40000", "Equation_A_Value_Tab=40000"});
    row("offset of the shown channel", change_offset, 0, -12.345, 0x100,
        {"Offset_Value_SubWidget=-12.35", "Offset_Value_Tab=-12.35"});
    row("step time", change_step_time, 250, 0, 0, {"StepTime_Value_SubWidget=250", "StepTime_Value_Tab=250"});
    row("internal frequency", change_internal_frequency, 0, 2.5e6, 0,
        {"Internal_Frequency_Value_Edit=2.5000", "Internal_Frequency_Unit_Edit=MHz"});
    row("sine stop", change_stop_sineout, 0, double(0.002f), 0,
        {"StopSineout_Value_SubWidget=2.000", "StopSineout_Unit_SubWidget=mVrms"});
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

    window->apply_confirmed_sync(0);
    const QStringList before = panel_snapshot();
    window->dynamic_flush_display(integer, real, short(channel), display_changeparameters_60m_enum(option));

    if (shown.isEmpty())
        QCOMPARE(panel_snapshot(), before);
    check_shown(shown);
    if (to_sweeper.isEmpty()) {
        QCOMPARE(this->to_sweeper->count(), 0);
    } else {
        QCOMPARE(this->to_sweeper->count(), 1);
        QCOMPARE(this->to_sweeper->at(0).at(0).toDouble(), to_sweeper.at(0).toDouble());
        QCOMPARE(int(this->to_sweeper->at(0).at(1).value<uchar>()), to_sweeper.at(1).toInt());
    }
    // A confirmed sync is also the choice the settings file and the download keep.
    QCOMPARE(int(window->input_parameters.sync_filter), option == change_sync ? 1 : 0);
}

void tst_lockin_60m_status::a_channel_not_shown_keeps_its_widgets()
{
    window->apply_output_source(3, 0);
    window->apply_output_source(3, 2);
    window->dynamic_flush_display(0, 42.5, 2, change_offset);
    window->dynamic_flush_display(7, 0, 2, change_expand);
    QCOMPARE(window->channel_out_parameters.offset[2], 42.5f);
    QCOMPARE(window->channel_out_parameters.expand[2], 7);
    QCOMPARE(ui().Offset_Value_SubWidget->text(), QString("0.00"));
    QCOMPARE(ui().Expand_Value_Tab->text(), QString("1"));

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
    QCOMPARE(window->chart_graph->valueAxis()->range(), QCPRange(-0.01, 0.01));
}

// ---- Pushed values ------------------------------------------------------------------------------

void tst_lockin_60m_status::pushed_values_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");  // "widget=text"; empty: nothing changes

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("sine amplitude") << 0.25 << 0 << QStringList{"FixSineout_Value_Edit=250.000",
                                                                "FixSineout_Unit_Edit=mVrms"};
    QTest::newRow("internal frequency") << 1000.0 << 1 << QStringList{"Internal_Frequency_Value_Edit=1.0000",
                                                                      "Internal_Frequency_Unit_Tab=kHz"};
    QTest::newRow("AUX channel 1") << -0.5 << 14 << QStringList{};
    QTest::newRow("time constant 12") << 12.0 << 17 << QStringList{"TimeConstant_ComboBox=125us",
                                                                   "Time_Combox_Tab=125us"};
    QTest::newRow("filter slope 7.9") << 7.9 << 19 << QStringList{"Filter_ComboBox=48 dB/oct"};
    QTest::newRow("sync on") << 1.0 << 21 << QStringList{"Sync_Combox_Tab=ON"};
    QTest::newRow("time constant 38") << 38.0 << 17 << QStringList{};
    QTest::newRow("filter slope 8") << 8.0 << 19 << QStringList{};
    QTest::newRow("filter slope NaN") << nan << 19 << QStringList{};
    QTest::newRow("sine amplitude infinite") << std::numeric_limits<double>::infinity() << 0 << QStringList{};
    QTest::newRow("AUX beyond single precision") << 1e300 << 13 << QStringList{};
    QTest::newRow("type 20") << 1.0 << 20 << QStringList{};
}

void tst_lockin_60m_status::pushed_values()
{
    QFETCH(double, value);
    QFETCH(int, type);
    QFETCH(QStringList, shown);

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
    QCOMPARE(confirmed->count(), 0);
    QCOMPARE(to_sweeper->count(), 0);
    QCOMPARE(int(window->input_parameters.sync_filter), type == parameter_sync_filter ? 1 : 0);
}

// Three values pushed for demodulator 1, each other than the one it shows: the third is shown.
void tst_lockin_60m_status::a_pushed_arbitrary_frequency_counts_like_a_report()
{
    window->demodulator_parameters.demodulator_mode[1] = 1;
    ui().Demodulator_Channel_Combox_Tab->setCurrentIndex(1);
    commands_sent->clear();
    const double shown = window->demodulator_parameters.arbitrary_frequency[1];

    window->function_callback_data_display_update(2000.0, parameter_harmonic_frequency_1 + 1);
    window->function_callback_data_display_update(3000.0, parameter_harmonic_frequency_1 + 1);
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency[1], shown);
    window->function_callback_data_display_update(4.5e6, parameter_harmonic_frequency_1 + 1);
    QCOMPARE(confirmed->count(), 1);
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency[1], 4.5);
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency_unit[1], 1e6);
    QCOMPARE(ui().Arbitrary_Frequency_Value_Tab->text(), QString("4.5000"));
    QCOMPARE(ui().Arbitrary_Frequency_Unit_SubWidget->text(), QString("MHz"));
}

QTEST_MAIN(tst_lockin_60m_status)
#include "tst_lockin_60m_status.moc"
