// The 60M window's parameter commands and panel setters: what each list and button of the panels
// sends, what the senders' codes name, and how the setters show a setting in both views without
// sending anything.

#include "lockin_amplifier_60m.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "form_checks.h"
#include "lock_in_component_tools.h"
#include "lockin_60m_panel_rules.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Collects the object names of the widgets in the list that were not explicitly hidden, keeping
// the list's order. It uses isHidden rather than isVisible, so the check also works on a window
// that was never shown, where every widget would report itself invisible.
QStringList visible_names(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets) {
        if (!widget->isHidden())
            names << widget->objectName();
    }
    return names;
}

// Checks only the icon for the Normal mode and the Off state against a resource path. A button
// whose checked picture differs is therefore judged by its unchecked one.
bool icon_is(const QAbstractButton *button, const char *path)
{
    return icon_shows(button->icon(), QIcon::Normal, QIcon::Off, QString::fromLatin1(path));
}

} // namespace

// Qt calls init before each test function and before each data row, so every row starts from a
// freshly built window. Tests reach the form's widgets through ui() and count the emitted
// instrument commands through the spy.
class tst_lockin_60m_panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void a_list_never_moves_its_twin();
    void toggles_send_the_same_until_the_instrument_reports();
    void choosing_a_demodulator_asks_for_its_stored_mode();
    void sender_codes_data();
    void sender_codes();

    void setters_send_nothing();
    void reference_source_layout_data();
    void reference_source_layout();
    void sweep_and_sine_output_layouts();
    void output_channel_layout();
    void demodulator_layout_data();
    void demodulator_layout();
    void values_with_units_data();
    void values_with_units();
    void clamped_texts_data();
    void clamped_texts();
    void channels_not_shown_keep_their_values();
    void output_speed_greys_the_slow_sources();
    void trigger_sample_mode_and_switches();

private:
    // Valid only between init and cleanup, while window holds an object; it dereferences the
    // window's form pointer directly.
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }

    // Owned per test; cleanup releases it after the spy.
    std::unique_ptr<Lockin_Amplifier_60M> window;
    // Records each Send_Instrument_Command emission. Tests read its count and the text of its last
    // entry.
    std::unique_ptr<QSignalSpy> commands_sent;
};

void tst_lockin_60m_panels::initTestCase()
{
    // Runs once, before the first init builds a window.
    init_window_test_resources();
}

void tst_lockin_60m_panels::init()
{
    // A window with no parent, owned by the unique_ptr. The spy is attached only after
    // construction, so any command the constructor emits is not counted.
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    commands_sent = command_spy(window.get(), &Lockin_Amplifier_60M::Send_Instrument_Command);
}

void tst_lockin_60m_panels::cleanup()
{
    // The spy is released before the window it watches, so it is never left connected to a
    // destroyed object.
    commands_sent.reset();
    window.reset();
}

// ---- Commands -----------------------------------------------------------------------------------

void tst_lockin_60m_panels::commands_data()
{
    // An empty state leaves the window as constructed. Other values are phrases that commands()
    // matches either exactly or by their ending.
    QTest::addColumn<QString>("state");   // what the panel shows first
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("index");       // -1: a click
    // Each action is expected to send one line made of the set command, a semicolon and the
    // matching query. For example, "SENS23;SENS?" asks the instrument to report the value back.
    QTest::addColumn<QString>("expected");

    // Each row gives a tag, a starting state, the widget's object name, a list index or -1, and
    // the expected line.
    const auto row = [](const char *tag, const char *state, const char *widget, int index, const char *expected) {
        QTest::newRow(tag) << state << widget << index << expected;
    };
    // The diagram's list and the tab's list for the same setting send the same line for the same
    // index.
    row("sensitivity", "", "Sensitivity_ComboBox", 23, "SENS23;SENS?");
    row("sensitivity, tab", "", "Sensitivity_Combox_Tab", 23, "SENS23;SENS?");
    row("input source, tab", "", "IntputSource_Combobox_Tab", 1, "ISRC1;ISRC?");
    row("grounding, tab", "", "Grounding_ComBox_Tab", 0, "IGND0;IGND?");
    row("impedance", "", "Impedance_ComboBox", 1, "INHZ1;INHZ?");
    row("impedance, tab", "", "Impedance_Combox_Tab", 1, "INHZ1;INHZ?");
    row("coupling", "", "Coupling_Combox_Tab", 1, "ICPL1;ICPL?");
    row("gain", "", "Gain_ComboBox", 5, "GAIN5;GAIN?");
    row("filter slope", "", "Filter_Combox_Tab", 7, "OFSL7;OFSL?");
    row("time constant", "", "TimeConstant_ComboBox", 37, "OFLT37;OFLT?");
    row("time constant, tab", "", "Time_Combox_Tab", 0, "OFLT0;OFLT?");
    row("sync", "", "Sync_ComboBox", 1, "SYNC1;SYNC?");
    row("reference source", "", "ReferenceSource_Combox_Tab", 3, "FMOD3;FMOD?");
    row("trigger slope", "", "TriggerMode_Combox", 1, "RSLP1;RSLP?");
    row("sweep type", "", "Sweep_Type_Combox_SubWidget", 1, "SWPT1;SWPT?");
    row("sweep run mode", "", "SweepRunMode_Combox_Tab", 2, "SWRM2;SWRM?");
    row("sine run mode", "", "SweepSineoutRunMode_Combox_SubWidget", 1, "SVRM1;SVRM?");
    // With output channel 2 shown, the source list puts the channel before the value, as in
    // "COUT2,5", and queries that channel. The tab row that follows runs with the default channel
    // 0.
    row("output source of channel 2", "output channel 2", "Output_Source_Combox_SubWidget", 5, "COUT2,5;COUT?2");
    row("output source, tab", "", "Output_Source_Combox_Tab", 23, "COUT0,23;COUT?0");
    // Output speed carries no channel number, even while channel 2 is the one shown.
    row("output speed: no channel", "output channel 2", "Output_Speed_Combox_Tab", 1, "CSPE1;CSPE?");
    row("output speed, diagram", "", "Output_Speed_Combox_SubWidget", 1, "CSPE1;CSPE?");
    // The demodulator mode uses the same channel-then-value form, here with demodulator 0 as the
    // default.
    row("demodulator mode", "", "Demodulator_Mode_Combox_Tab", 1, "DMOD0,1;DMOD?0");
    row("sampling trigger", "", "trigger_mode_combobox_tab", 3, "TRIG3;TRIG?");
    row("add mode, tab", "", "AddMode_Combox_Tab", 1, "SADD1;SADD?");
    // Toggles: the opposite of what the panel shows.
    row("single-ended: differential", "", "Diff_Swtich", -1, "ISRC1;ISRC?");
    row("differential: single-ended", "differential", "Diff_Swtich", -1, "ISRC0;ISRC?");
    // Both toggles read the stored state from the window's parameters, so the state column alone
    // decides which value a click sends.
    row("grounded: float", "", "Ground_Float_Swtich", -1, "IGND0;IGND?");
    row("add mode off: on", "", "AddMode_Button", -1, "SADD1;SADD?");
    // The sine output type.
    row("switch, output on: off", "output on", "Sineout_Switch_Button", -1, "SWVT0;SWVT?");
    row("switch, off on Sweep Log", "output off, sweep log", "Sineout_Switch_Button", -1, "SWVT3;SWVT?");
    row("switch, off on Fix", "output off, fix", "Sineout_Switch_Button", -1, "SWVT1;SWVT?");
    // The Sweep and Log lists decide the type together: the mode list at 1 with the sweep list at
    // 1 gives 3. The tab's type list instead sends its own index, so 2 gives SWVT2.
    row("Fix", "", "SineoutMode_Combox", 0, "SWVT1;SWVT?");
    row("Sweep, Log", "sweep log", "SineoutMode_Combox", 1, "SWVT3;SWVT?");
    row("Log", "", "SweepVoltage_Type_Combox_SubWidget", 1, "SWVT3;SWVT?");
    row("tab list", "", "SweepSineout_Type_Combox_Tab", 2, "SWVT2;SWVT?");
}

void tst_lockin_60m_panels::commands()
{
    QFETCH(QString, state);
    QFETCH(QString, widget);
    QFETCH(int, index);
    QFETCH(QString, expected);

    // The state phrases are written straight into the parameter structs and, without signals, into
    // the lists. The setup should therefore send nothing, and the count below sees only the
    // action.
    if (state == "output channel 2")
        window->channel_out_parameters.output_channel = 2;
    if (state == "differential")
        window->input_parameters.input_differential = true;
    // Every row resets sineout_type: it is 2 only for "output on" and 0 otherwise, so each switch
    // row starts from a known on/off state.
    window->sineout_parameters.sineout_type = state == "output on" ? 2 : 0;
    // endsWith matches both "sweep log" and "output off, sweep log". The same applies to "fix" and
    // "output off, fix".
    if (state.endsWith("sweep log")) {
        set_combobox_index_silently(1, ui().SineoutMode_Combox);
        set_combobox_index_silently(1, ui().SweepVoltage_Type_Combox_SubWidget);
    }
    if (state.endsWith("fix"))
        set_combobox_index_silently(0, ui().SineoutMode_Combox);

    // Looks the widget up by object name. An index of -1 clicks it as a button; any other index
    // chooses that item as a list.
    QObject *sender = required_child<QObject>(window.get(), widget);
    if (index < 0)
        qobject_cast<QAbstractButton *>(sender)->click();
    else
        choose(qobject_cast<QComboBox *>(sender), index);
    // Exactly one emission per action. A second send, for example through the twin list reacting,
    // would fail here.
    QCOMPARE(commands_sent->count(), 1);
    QCOMPARE(last_command(*commands_sent), expected);
}

// Both lists of a setting send the same; the twin follows only the instrument's report.
void tst_lockin_60m_panels::a_list_never_moves_its_twin()
{
    // Records what each twin shows before the other list of the pair is chosen.
    const int sensitivity_shown = ui().Sensitivity_ComboBox->currentIndex();
    const int time_constant_shown = ui().Time_Combox_Tab->currentIndex();
    choose(ui().Sensitivity_Combox_Tab, 23);
    QCOMPARE(ui().Sensitivity_ComboBox->currentIndex(), sensitivity_shown);
    choose(ui().TimeConstant_ComboBox, 2);
    QCOMPARE(ui().Time_Combox_Tab->currentIndex(), time_constant_shown);
    // The stored indices are expected to be 24 and 13, not the chosen 23 and 2. A choice only
    // sends a command, and the model changes when the instrument's report arrives.
    QCOMPARE(window->input_parameters.sensitivity_index, 24);
    QCOMPARE(window->input_parameters.time_constant, 13);
}

void tst_lockin_60m_panels::toggles_send_the_same_until_the_instrument_reports()
{
    // Both clicks send ISRC1 because input_differential is still false after the first one. A
    // click reads the stored state, and only the instrument's report would change it.
    ui().Diff_Swtich->click();
    ui().Diff_Swtich->click();
    QCOMPARE(commands_sent->count(), 2);
    QCOMPARE(commands_sent->at(0).at(0).toString(), QString("ISRC1;ISRC?"));
    QCOMPARE(commands_sent->at(1).at(0).toString(), QString("ISRC1;ISRC?"));
    QVERIFY(!window->input_parameters.input_differential);

    // The add-mode button sets a pending flag instead of flipping sineout_add_mode, which stays at
    // 0.
    QVERIFY(!window->sineout_parameters.sineout_add_mode_pending);
    ui().AddMode_Button->click();
    QVERIFY(window->sineout_parameters.sineout_add_mode_pending);
    QCOMPARE(window->sineout_parameters.sineout_add_mode, quint8(0));
}

void tst_lockin_60m_panels::choosing_a_demodulator_asks_for_its_stored_mode()
{
    // Stores mode 2 and an equation coefficient for demodulator 2 directly, so choosing that
    // demodulator must show both from the stored values.
    window->demodulator_parameters.demodulator_mode[2] = 2;
    window->demodulator_parameters.equation_a[2] = 40000;
    // Choosing the channel sends one DMOD line built from the stored mode, "DMOD2,2;DMOD?2". It
    // also moves the tab's channel list and both mode lists to 2 and shows the equation widget,
    // with A reading 40000.
    choose(ui().Demodulator_Channel_Combox_SubWidget, 2);
    QCOMPARE(commands_sent->count(), 1);
    QCOMPARE(last_command(*commands_sent), QString("DMOD2,2;DMOD?2"));
    QCOMPARE(window->demodulator_parameters.demodulator_channel, 2);
    QCOMPARE(ui().Demodulator_Channel_Combox_Tab->currentIndex(), 2);
    QCOMPARE(ui().Demodulator_Mode_Combox_SubWidget->currentIndex(), 2);
    QCOMPARE(ui().Demodulator_Mode_Combox_Tab->currentIndex(), 2);
    QVERIFY(!ui().Equation_widget_SubWidget->isHidden() && ui().Harmonic_SubWidget->isHidden());
    QCOMPARE(ui().Equation_A_Value_Tab->text(), QString("40000"));

    // A mode choice asks for it; the stored mode waits for the instrument.
    choose(ui().Demodulator_Mode_Combox_SubWidget, 0);
    // The line carries demodulator 2 and mode 0, while demodulator_mode[2] keeps its stored 2.
    QCOMPARE(last_command(*commands_sent), QString("DMOD2,0;DMOD?2"));
    QCOMPARE(window->demodulator_parameters.demodulator_mode[2], 2);

    // Choosing demodulator 0 in the tab's list sends that demodulator's stored mode, 0 here, and
    // moves the diagram's channel list. That makes three commands in all, one per choice.
    choose(ui().Demodulator_Channel_Combox_Tab, 0);
    QCOMPARE(last_command(*commands_sent), QString("DMOD0,0;DMOD?0"));
    QCOMPARE(ui().Demodulator_Channel_Combox_SubWidget->currentIndex(), 0);
    QCOMPARE(commands_sent->count(), 3);
}

void tst_lockin_60m_panels::sender_codes_data()
{
    // block selects which send method the lambda calls. mnemonics lists the expected mnemonic for
    // each code, in code order, so input code 0 is ISRC and input code 4 is GAIN.
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("mnemonics");   // by code
    QTest::newRow("input") << "input"
                           << QStringList{"ISRC", "IGND", "INHZ", "ICPL", "GAIN", "OFSL", "OFLT", "SYNC", "SENS"};
    QTest::newRow("reference") << "reference"
                               << QStringList{"PHAS", "RSLP", "FMOD", "FREQ", "SWPT", "SLLM", "SULM", "SSLL", "SSLG",
                                              "STLM", "SWRM"};
    QTest::newRow("output") << "output" << QStringList{"CSPE", "COUT", "CAUX", "COFP", "CEXP"};
    QTest::newRow("sine output") << "sineout"
                                 << QStringList{"SADD", "SWVT", "SLVL", "SVLL", "SVUL", "SVSL", "SVSG", "SVTM", "SVRM"};
    QTest::newRow("demodulator") << "demodulator" << QStringList{"DMOD", "HARM", "DARB", "DEQU"};
}

// Each code names its mnemonic; codes outside the table, and values that would break the line,
// send nothing.
void tst_lockin_60m_panels::sender_codes()
{
    QFETCH(QString, block);
    QFETCH(QStringList, mnemonics);

    // Dispatches on block. Output commands use channel "3" and demodulator commands use channel
    // "1"; the other blocks take no channel.
    const std::function<void(const QString &, int)> send = [&](const QString &value, int code) {
        if (block == "input")
            window->send_input_command(value, code);
        else if (block == "reference")
            window->send_reference_command(value, code);
        else if (block == "output")
            window->send_output_command(value, "3", code);
        else if (block == "sineout")
            window->send_sineout_command(value, code);
        else
            window->send_demodulator_command(value, "1", code);
    };
    // Walks codes 0 through size-1; each code must produce the set-and-query line for its
    // mnemonic.
    for (int code = 0; code < mnemonics.size(); ++code) {
        send("7", code);
        const QString m = mnemonics[code];
        // For example, input code 8 with value "7" gives "SENS7;SENS?".
        QString expected = m + "7;" + m + "?";
        // Output code 0 (CSPE) has no channel, matching the speed rows above, while the other
        // output codes put the channel first: code 1 gives "COUT3,7;COUT?3". Every demodulator
        // code carries channel 1, so code 3 gives "DEQU1,7;DEQU?1".
        if ((block == "output" && code != 0))
            expected = m + "3,7;" + m + "?3";
        else if (block == "demodulator")
            expected = m + "1,7;" + m + "?1";
        QCOMPARE(last_command(*commands_sent), expected);
    }
    // Counts the commands before the invalid calls. Codes -1 and size lie just outside the table,
    // and "7;*RST" contains the separator used between set and query. None of the three may emit
    // anything.
    const int sent = commands_sent->count();
    send("7", -1);
    send("7", int(mnemonics.size()));
    send("7;*RST", 0);
    QCOMPARE(commands_sent->count(), sent);
}

// ---- Setters ------------------------------------------------------------------------------------

// Every setter and layout shows without sending, and no list slot runs.
void tst_lockin_60m_panels::setters_send_nothing()
{
    // The window is shown so that the layout changes act on visible widgets too.
    window->show();
    Lockin_Amplifier_60M &w = *window;
    // Four passes, with % 2 and % 3 keeping two- and three-valued settings in range. Indexed
    // setters get channel or demodulator value, or value % 3 for the demodulator ones.
    for (int value : {0, 1, 2, 3}) {
        w.apply_input_impedance(value % 2);
        w.apply_input_coupling(value % 2);
        w.apply_gain(value);
        w.apply_time_constant(value + 10);
        w.apply_filter_slope(value);
        w.apply_sync(value % 2);
        w.apply_trigger_mode(value % 2);
        w.apply_sweep_run_mode(value % 3);
        w.apply_sineout_run_mode(value % 3);
        w.apply_reference_source(value);
        w.apply_output_speed(value % 2);
        w.apply_trigger_sample_mode(value);
        w.apply_differential_switch(value);
        w.apply_input_source(value);
        w.apply_grounding(value % 2);
        w.apply_sineout_add_mode(value % 2);
        w.apply_sineout_type(value);
        w.apply_sweep_type(value % 2);
        // Sources 0, 7, 14 and 21 go to channels 0 through 3 in turn.
        w.apply_output_source(value * 7, value);
        w.apply_demodulator_mode(value % 3, value % 3);
        w.show_demodulator_mode(value % 3);
        w.apply_phase(value * 100.0f);
        w.apply_step_percent(value * 40.0);
        w.apply_sineout_step_percent(value * 40.0f);
        w.apply_step_time(value * 1000);
        w.apply_sineout_step_time(value * 1000);
        w.apply_offset(value * 10.0f, value);
        w.apply_expand(value * 10, value);
        w.apply_harmonic(value + 1, value % 3);
        w.apply_equation_a(value + 1, value % 3);
        w.apply_equation_b(value + 1, value % 3);
        w.apply_internal_frequency(value * 1234.5);
        w.apply_start_frequency(value * 12.5);
        w.apply_stop_frequency(value * 1e6);
        w.apply_step_frequency(value * 0.01);
        w.apply_arbitrary_frequency(value * 50.0, value % 3);
        w.apply_equation_f1(value * 50.0, value % 3);
        w.apply_equation_f2(value * 50.0, value % 3);
        w.apply_fix_sineout(value * 0.3f);
        w.apply_start_sineout(value * 0.3f);
        w.apply_stop_sineout(value * 0.3f);
        w.apply_step_sineout(value * 0.3f);
        w.apply_auxout(value * 3.0f - 4.0f, value);
        // The last pass picks 3 in the diagram's list and then 0 in the tab's. The diagram list
        // ending at 0 and output_channel reading 0 show that a channel choice moves both lists and
        // the stored channel while sending nothing.
        choose(ui().Output_Channel_Combox_SubWidget, value);
        choose(ui().Output_Channel_Combox_Tab, 3 - value);
    }
    // Not one command over all four passes of about fifty setters each.
    QCOMPARE(commands_sent->count(), 0);
    QCOMPARE(ui().Output_Channel_Combox_SubWidget->currentIndex(), 0);
    QCOMPARE(window->channel_out_parameters.output_channel, qint16(0));
}

void tst_lockin_60m_panels::reference_source_layout_data()
{
    // source is the value applied. shown lists the widgets expected not to be hidden, pll_label
    // the expected PLL_Label position, and icon the Frequency_Button picture.
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QPoint>("pll_label");
    QTest::addColumn<QString>("icon");

    // The widgets the external and self sources both show.
    const QStringList external_and_self{"PLL_Button", "Frequency_State_label", "PLL_State_label", "PLL_Label"};
    // External places PLL_Label at (445, 252) and self at (460, 252). The internal and sweep rows
    // pass a null point, which skips the position check.
    QTest::newRow("external") << 0
                              << (external_and_self + QStringList{"REFIN_Label", "Not_Self_Road",
                                                                  "Internal_External_widget", "Slope_Oscillatorlabel",
                                                                  "TriggerMode_Button", "TriggerMode_Combox",
                                                                  "External_Frequency_widget_Tab"})
                              << QPoint(445, 252) << ":/LockIn/Icon/LockIn/Extern.png";
    QTest::newRow("internal") << 1
                              << QStringList{"Not_Self_Road", "Internal_External_widget", "Local_Oscillatorlabel",
                                             "Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit",
                                             "Internal_Frequency_widget_Tab"}
                              << QPoint() << ":/LockIn/Icon/LockIn/Oscillator.png";
    QTest::newRow("sweep") << 2
                           << QStringList{"Not_Self_Road", "Internal_External_widget", "Local_Oscillatorlabel",
                                          "Sweep_Frequency_widget_Tab"}
                           << QPoint() << ":/LockIn/Icon/LockIn/Oscillator.png";
    // Self keeps the trigger widgets and the internal frequency field as the sweep left them.
    QTest::newRow("self") << 3 << (external_and_self + QStringList{"Self_Road", "Self_Point"}) << QPoint(460, 252)
                          << ":/LockIn/Icon/LockIn/Oscillator.png";
}

void tst_lockin_60m_panels::reference_source_layout()
{
    QFETCH(int, source);
    QFETCH(QStringList, shown);
    QFETCH(QPoint, pll_label);
    QFETCH(QString, icon);

    // The eighteen widgets the reference source can show or hide. Anything outside this list is
    // not checked.
    const QList<QWidget *> widgets{
        ui().PLL_Label, ui().PLL_Button, ui().Frequency_State_label, ui().PLL_State_label, ui().REFIN_Label,
        ui().Self_Road, ui().Self_Point, ui().Not_Self_Road, ui().Internal_External_widget,
        ui().Local_Oscillatorlabel, ui().Slope_Oscillatorlabel, ui().TriggerMode_Button, ui().TriggerMode_Combox,
        ui().External_Frequency_widget_Tab, ui().Internal_Frequency_Value_Edit, ui().Internal_Frequency_Unit_Edit,
        ui().Internal_Frequency_widget_Tab, ui().Sweep_Frequency_widget_Tab};
    // Applying the sweep source first makes every row start from the same layout. The self row
    // relies on this for the widgets it leaves alone.
    window->apply_reference_source(2);
    window->apply_reference_source(source);
    // The setter stores the source and moves both source lists.
    QCOMPARE(window->reference_parameters.reference_source, source);
    QCOMPARE(ui().ReferenceSource_Combox->currentIndex(), source);
    QCOMPARE(ui().ReferenceSource_Combox_Tab->currentIndex(), source);
    // Both lists are sorted, so only which widgets are shown matters, not their order.
    QStringList expected = shown;
    std::sort(expected.begin(), expected.end());
    QStringList visible = visible_names(widgets);
    std::sort(visible.begin(), visible.end());
    QCOMPARE(visible, expected);
    if (!pll_label.isNull())
        QCOMPARE(ui().PLL_Label->pos(), pll_label);
    // Source 0 gets the external picture; sources 1 to 3 get the oscillator one.
    QVERIFY(icon_is(ui().Frequency_Button, icon.toLatin1().constData()));

    // A source outside the list changes nothing.
    const QStringList before = visible_names(widgets);
    // 4 lies past the four sources, so this layout call must leave every visibility as it was.
    window->show_reference_source_layout(4);
    QCOMPARE(visible_names(widgets), before);
}

void tst_lockin_60m_panels::sweep_and_sine_output_layouts()
{
    // Six widgets in each group, three per view.
    const QList<QWidget *> step_percent{ui().StepPercent_Label_SubWidget, ui().StepPercent_Unit_SubWidget,
                                        ui().StepPercent_Value_SubWidget, ui().StepPercent_Label_Tab,
                                        ui().StepPercent_Unit_Tab, ui().StepPercent_Value_Tab};
    const QList<QWidget *> step_frequency{ui().StepFrequency_Label_SubWidget, ui().StepFrequency_Unit_SubWidget,
                                          ui().StepFrequency_Value_SubWidget, ui().StepFrequency_Label,
                                          ui().StepFrequency_Unit_Tab, ui().StepFrequency_Value_Tab};
    // Sweep type 1 shows all six step-percent widgets and hides the step-frequency ones; type 0
    // does the reverse. Each time both sweep type lists follow the stored type.
    window->apply_sweep_type(1);
    QCOMPARE(window->reference_parameters.sweep_type, qint16(1));
    QCOMPARE(visible_names(step_percent).size(), 6);
    QVERIFY(visible_names(step_frequency).isEmpty());
    QCOMPARE(ui().Sweep_Type_Combox_SubWidget->currentIndex(), 1);
    window->apply_sweep_type(0);
    QVERIFY(visible_names(step_percent).isEmpty());
    QCOMPARE(visible_names(step_frequency).size(), 6);
    QCOMPARE(ui().Sweep_Type_Combox_Tab->currentIndex(), 0);

    const QList<QWidget *> sine_widgets{ui().FixSineout_widget_Tab, ui().FixSineout_Unit_Edit,
                                        ui().FixSineout_Value_Edit, ui().SweepSineout_widget_Tab,
                                        ui().StepSineout_widget_Tab, ui().StepSineout_widget_SubWidget,
                                        ui().StepPercentV_widget_Tab, ui().StepPercentV_widget_SubWidget};
    // type goes to show_sineout_type_layout. shown is compared in list order, not sorted. mode and
    // sweep are the expected indices of the sine mode list and the sweep voltage list.
    struct sine_row { int type; QStringList shown; int mode; int sweep; };
    // Type 3 shows the sweep fields with step-percent fields and sets both lists to 1. Type 2
    // shows the sweep fields with step fields and the sweep list at 0. Type 1 shows the fixed
    // fields with step fields and the mode list at 0.
    for (const sine_row &row :
         {sine_row{3, {"SweepSineout_widget_Tab", "StepPercentV_widget_Tab", "StepPercentV_widget_SubWidget"}, 1, 1},
          sine_row{2, {"SweepSineout_widget_Tab", "StepSineout_widget_Tab", "StepSineout_widget_SubWidget"}, 1, 0},
          sine_row{1, {"FixSineout_widget_Tab", "FixSineout_Unit_Edit", "FixSineout_Value_Edit",
                       "StepSineout_widget_Tab", "StepSineout_widget_SubWidget"}, 0, 0}}) {
        window->show_sineout_type_layout(row.type);
        QCOMPARE(visible_names(sine_widgets), row.shown);
        QCOMPARE(ui().SineoutMode_Combox->currentIndex(), row.mode);
        QCOMPARE(ui().SweepVoltage_Type_Combox_SubWidget->currentIndex(), row.sweep);
    }
    // Type 0 leaves the fields as type 1 left them. None of these layout calls sends anything.
    const QStringList fixed = visible_names(sine_widgets);
    window->show_sineout_type_layout(0);
    QCOMPARE(visible_names(sine_widgets), fixed);
    QCOMPARE(commands_sent->count(), 0);
}

void tst_lockin_60m_panels::output_channel_layout()
{
    // Channel 2 gets source 7, channels 1 and 3 get AUX values, and channel 2 gets offset and
    // expand. Channel 1's unit factor is 0.001.
    lockin_60m_channel_out_parameters &p = window->channel_out_parameters;
    p.output_source = {0, 0, 7, 0};
    p.auxout[1] = 250;
    p.auxout_unit[1] = 0.001f;
    p.auxout[3] = 12.5f;
    p.offset[2] = -12.345f;
    p.expand[2] = 300;

    // Choosing channel 1 in the tab moves the diagram's list, shows the AUXOUT fields in both
    // views and hides the offset and expand fields.
    choose(ui().Output_Channel_Combox_Tab, 1);
    QCOMPARE(ui().Output_Channel_Combox_SubWidget->currentIndex(), 1);
    QVERIFY(!ui().AUXOUT_Subwidget->isHidden() && !ui().AUXOUT_widget_Tab->isHidden());
    QVERIFY(ui().Offset_Expand_Subwidget->isHidden() && ui().Offset_Expand_Widget_Tab->isHidden());
    // 250 with factor 0.001 shows as "250.000" with "mV": the number is kept in its unit and shown
    // with three decimals.
    QCOMPARE(ui().AUXOUT_Value_SubWidget->text(), QString("250.000"));
    QCOMPARE(ui().AUXOUT_Unit_Tab->text(), QString("mV"));

    // Unclamped here; "V" only for the unit 1.
    choose(ui().Output_Channel_Combox_SubWidget, 3);
    // Channel 3's 12.5 shows "12.500". In values_with_units, apply_auxout shows 12.5 as 10.000, so
    // choosing a channel displays the stored number as it stands.
    QCOMPARE(ui().AUXOUT_Value_Tab->text(), QString("12.500"));
    QCOMPARE(ui().AUXOUT_Unit_SubWidget->text(), QString("V"));

    // Channel 2 shows the offset and expand fields instead of AUX, and source 7 in both source
    // lists.
    choose(ui().Output_Channel_Combox_SubWidget, 2);
    QCOMPARE(ui().Output_Channel_Combox_Tab->currentIndex(), 2);
    QCOMPARE(p.output_channel, qint16(2));
    QVERIFY(ui().AUXOUT_Subwidget->isHidden() && ui().AUXOUT_widget_Tab->isHidden());
    QVERIFY(!ui().Offset_Expand_Subwidget->isHidden() && !ui().Offset_Expand_Widget_Tab->isHidden());
    QCOMPARE(ui().Output_Source_Combox_SubWidget->currentIndex(), 7);
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 7);
    // -12.345 shows with two decimals as "-12.35". Expand 300 shows as stored, whereas
    // apply_expand displays 256 for the same value.
    QCOMPARE(ui().Offset_Value_SubWidget->text(), QString("-12.35"));
    QCOMPARE(ui().Expand_Value_Tab->text(), QString("300"));
    QCOMPARE(commands_sent->count(), 0);
}

void tst_lockin_60m_panels::demodulator_layout_data()
{
    // mode is the demodulator mode; shown is the only diagram widget expected to be visible.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");
    QTest::newRow("harmonic") << 0 << "Harmonic_SubWidget";
    QTest::newRow("arbitrary frequency") << 1 << "Arbitrary_Frequency_SubWidget";
    QTest::newRow("equation") << 2 << "Equation_widget_SubWidget";
}

void tst_lockin_60m_panels::demodulator_layout()
{
    QFETCH(int, mode);
    QFETCH(QString, shown);
    // Fills every mode's values for demodulator 0 so that each row can check its own fields. The
    // unit factors 1e6, 0.001 and 1 are expected to show as MHz, mHz and Hz.
    lockin_60m_demodulator_parameters &p = window->demodulator_parameters;
    p.harmonic[0] = 7;
    p.arbitrary_frequency[0] = 12.5;
    p.arbitrary_frequency_unit[0] = 1e6;
    p.equation_a[0] = 65535;
    p.equation_b[0] = 3;
    p.equation_f1[0] = 2;
    p.equation_f1_unit[0] = 0.001;
    p.equation_f2[0] = 3;
    p.equation_f2_unit[0] = 1;

    // Demodulator 0 is the one shown, so the setter updates the layout and the tab's mode list at
    // once.
    window->apply_demodulator_mode(mode, 0);
    QCOMPARE(ui().Demodulator_Mode_Combox_Tab->currentIndex(), mode);
    const QList<QWidget *> diagram{ui().Harmonic_SubWidget, ui().Arbitrary_Frequency_SubWidget,
                                   ui().Equation_widget_SubWidget};
    const QList<QWidget *> tab{ui().Harmonic_widget_Tab, ui().Arbitrary_Frequency_widget_Tab, ui().Equation_widget_Tab};
    // Exactly one mode widget is visible in each view. In the tab, the visible one sits at the
    // mode's position in the tab list.
    QCOMPARE(visible_names(diagram), QStringList{shown});
    QCOMPARE(visible_names(tab).size(), 1);
    // Resolves the visible tab widget's name back to the widget, so indexOf can give its position.
    QCOMPARE(tab.indexOf(required_child<QWidget>(window.get(), visible_names(tab).value(0))), mode);
    if (mode == 0) {
        QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("7"));
    } else if (mode == 1) {
        // 12.5 shows with four decimals, next to MHz for factor 1e6.
        QCOMPARE(ui().Arbitrary_Frequency_Value_SubWidget->text(), QString("12.5000"));
        QCOMPARE(ui().Arbitrary_Frequency_Unit_Tab->text(), QString("MHz"));
        // An unknown unit leaves both unit texts.
        p.arbitrary_frequency_unit[0] = 0.5;
        // show_demodulator redraws from the stored values. The factor 0.5 matches no unit, so both
        // unit texts keep MHz.
        window->show_demodulator();
        QCOMPARE(ui().Arbitrary_Frequency_Unit_SubWidget->text(), QString("MHz"));
        QCOMPARE(ui().Arbitrary_Frequency_Unit_Tab->text(), QString("MHz"));
    } else {
        // A and B show as integers, while F1 shows with four decimals next to mHz for factor
        // 0.001.
        QCOMPARE(ui().Equation_A_Value_SubWidget->text(), QString("65535"));
        QCOMPARE(ui().Equation_B_Value_Tab->text(), QString("3"));
        QCOMPARE(ui().Equation_F1_Value_Tab->text(), QString("2.0000"));
        QCOMPARE(ui().Equation_F1_Unit_SubWidget->text(), QString("mHz"));
        QCOMPARE(ui().Equation_F2_Unit_Tab->text(), QString("Hz"));
    }
}

void tst_lockin_60m_panels::values_with_units_data()
{
    // value is given in the base unit (Hz, Vrms or V). text and unit are expected in both views;
    // number and factor are expected to be stored.
    QTest::addColumn<QString>("setter");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("number");   // kept
    QTest::addColumn<double>("factor");   // kept

    // 999.99996 Hz rounds to 1000.0000 at four decimals, so it carries into the next unit: it
    // shows 1.0000 kHz and is stored as 1 with factor 1000.
    QTest::newRow("999.99996 Hz carries into kHz") << "internal" << 999.99996 << "1.0000" << "kHz" << 1.0 << 1000.0;
    // Zero takes the smallest frequency unit, uHz with factor 1e-6, and shows "0.0000".
    QTest::newRow("0 Hz") << "internal" << 0.0 << "0.0000" << "uHz" << 0.0 << 1e-6;
    QTest::newRow("2.5 MHz") << "start" << 2.5e6 << "2.5000" << "MHz" << 2.5 << 1e6;
    QTest::newRow("0.5 Hz") << "start" << 0.5 << "500.0000" << "mHz" << 500.0 << 0.001;
    QTest::newRow("60 MHz") << "stop" << 6e7 << "60.0000" << "MHz" << 60.0 << 1e6;
    QTest::newRow("12 kHz") << "step" << 12000.0 << "12.0000" << "kHz" << 12.0 << 1000.0;
    // Sine levels use three decimals: 0.0005 Vrms shows as 500.000 uVrms and is stored as 500 with
    // factor 1e-6.
    QTest::newRow("0.5 mVrms") << "fix" << 0.0005 << "500.000" << "uVrms" << 500.0 << 1e-6;
    QTest::newRow("0.5 Vrms") << "start sine" << 0.5 << "500.000" << "mVrms" << 500.0 << 0.001;
    QTest::newRow("2 Vrms") << "stop sine" << 2.0 << "2.000" << "Vrms" << 2.0 << 1.0;
    // AUX texts are clamped to ±10 V, while the stored number stays 12.5 or -20 with factor 1.
    QTest::newRow("AUX 12.5 V shows 10 V") << "auxout" << 12.5 << "10.000" << "V" << 12.5 << 1.0;
    // AUX magnitudes below 1 V, zero included, show in mV: -0.5 V reads "-500.000" mV and is
    // stored as -500 with factor 0.001.
    QTest::newRow("AUX -0.4 mV") << "auxout" << -0.0004 << "-0.400" << "mV" << -0.4 << 0.001;
    QTest::newRow("AUX 0.4 mV") << "auxout" << 0.0004 << "0.400" << "mV" << 0.4 << 0.001;
    QTest::newRow("AUX -0.5 V") << "auxout" << -0.5 << "-500.000" << "mV" << -500.0 << 0.001;
    QTest::newRow("AUX -20 V") << "auxout" << -20.0 << "-10.000" << "V" << -20.0 << 1.0;
    QTest::newRow("AUX 0 V") << "auxout" << 0.0 << "0.000" << "mV" << 0.0 << 0.001;
    QTest::newRow("arbitrary 1.5 kHz") << "arbitrary" << 1500.0 << "1.5000" << "kHz" << 1.5 << 1000.0;
}

void tst_lockin_60m_panels::values_with_units()
{
    QFETCH(QString, setter);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(double, number);
    QFETCH(double, factor);

    Lockin_Amplifier_60M &w = *window;
    // The four widgets each setter fills: the value edit in each view and the unit button in each
    // view.
    struct fields { QLineEdit *value; QLineEdit *tab; QPushButton *unit; QPushButton *tab_unit; };
    double kept_number = 0;
    double kept_factor = 0;
    fields shown{};
    // keep casts the setter's stored number and factor to double, whatever their stored type.
    const auto keep = [&](auto n, auto f) { kept_number = double(n); kept_factor = double(f); };
    if (setter == "internal") {
        w.apply_internal_frequency(value);
        keep(w.reference_parameters.internal_frequency, w.reference_parameters.internal_frequency_unit);
        shown = {ui().Internal_Frequency_Value_Edit, ui().Internal_Frequency_Value_Tab,
                 ui().Internal_Frequency_Unit_Edit, ui().Internal_Frequency_Unit_Tab};
    } else if (setter == "start") {
        w.apply_start_frequency(value);
        keep(w.reference_parameters.start_frequency, w.reference_parameters.start_frequency_unit);
        shown = {ui().StartFrequency_Value_SubWidget, ui().StartFrequency_Value_Tab, ui().StartFrequency_Unit_SubWidget,
                 ui().StartFrequency_Unit_Tab};
    } else if (setter == "stop") {
        w.apply_stop_frequency(value);
        keep(w.reference_parameters.stop_frequency, w.reference_parameters.stop_frequency_unit);
        shown = {ui().StopFrequency_Value_SubWidget, ui().StopFrequency_Value_Tab, ui().StopFrequency_Unit_SubWidget,
                 ui().StopFrequency_Unit_Tab};
    } else if (setter == "step") {
        w.apply_step_frequency(value);
        keep(w.reference_parameters.step_frequency, w.reference_parameters.step_frequency_unit);
        shown = {ui().StepFrequency_Value_SubWidget, ui().StepFrequency_Value_Tab, ui().StepFrequency_Unit_SubWidget,
                 ui().StepFrequency_Unit_Tab};
    } else if (setter == "fix") {
        w.apply_fix_sineout(float(value));
        keep(w.sineout_parameters.fix_sineout, w.sineout_parameters.fix_sineout_unit);
        shown = {ui().FixSineout_Value_Edit, ui().FixSineout_Value_Tab, ui().FixSineout_Unit_Edit,
                 ui().FixFSineout_Unit_Tab};
    } else if (setter == "start sine") {
        w.apply_start_sineout(float(value));
        keep(w.sineout_parameters.start_sineout, w.sineout_parameters.start_sineout_unit);
        shown = {ui().StartSineout_Value_SubWidget, ui().StartSineout_Value_Tab, ui().StartFSineout_Unit_SubWidget,
                 ui().StartSineout_Unit_Tab};
    } else if (setter == "stop sine") {
        w.apply_stop_sineout(float(value));
        keep(w.sineout_parameters.stop_sineout, w.sineout_parameters.stop_sineout_unit);
        shown = {ui().StopSineout_Value_SubWidget, ui().StopSineout_Value_Tab, ui().StopSineout_Unit_SubWidget,
                 ui().StopSineout_Unit_Tab};
    } else if (setter == "auxout") {
        // AUX and arbitrary frequency are both set on index 0, the channel and demodulator the
        // panels show by default.
        w.apply_auxout(float(value), 0);
        keep(w.channel_out_parameters.auxout[0], w.channel_out_parameters.auxout_unit[0]);
        shown = {ui().AUXOUT_Value_SubWidget, ui().AUXOUT_Value_Tab, ui().AUXOUT_Unit_SubWidget,
                 ui().AUXOUT_Unit_Tab};
    } else {
        w.apply_arbitrary_frequency(value, 0);
        keep(w.demodulator_parameters.arbitrary_frequency[0], w.demodulator_parameters.arbitrary_frequency_unit[0]);
        shown = {ui().Arbitrary_Frequency_Value_SubWidget, ui().Arbitrary_Frequency_Value_Tab,
                 ui().Arbitrary_Frequency_Unit_SubWidget, ui().Arbitrary_Frequency_Unit_Tab};
    }
    QCOMPARE(shown.value->text(), text);
    QCOMPARE(shown.tab->text(), text);
    QCOMPARE(shown.unit->text(), unit);
    QCOMPARE(shown.tab_unit->text(), unit);
    // A relative tolerance of 1e-4, with a floor of 1, absorbs float storage: the bound is 1e-4
    // for 0.4 and 0.05 for 500. On failure the message prints the kept number.
    QVERIFY2(qAbs(kept_number - number) <= 1e-4 * qMax(1.0, qAbs(number)), qPrintable(QString::number(kept_number)));
    // Factors are compared as float because some setters store them as float.
    QCOMPARE(float(kept_factor), float(factor));
}

void tst_lockin_60m_panels::clamped_texts_data()
{
    // setter picks the apply call, value is its argument, and text is expected in both views.
    QTest::addColumn<QString>("setter");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Phase shows signed with three decimals and clamped to ±180, so 190 reads "+180.000" while
    // the stored phase stays 190.
    QTest::newRow("phase 190") << "phase" << 190.0 << "+180.000";
    QTest::newRow("phase -200") << "phase" << -200.0 << "-180.000";
    QTest::newRow("phase 0") << "phase" << 0.0 << "+0.000";
    QTest::newRow("phase -45.5") << "phase" << -45.5 << "-45.500";
    // Expand shows within 1 to 256, step time within 1 to 100000, percent within 0 to 100 with
    // three decimals, and offset up to 100 with two decimals.
    QTest::newRow("expand 300") << "expand" << 300.0 << "256";
    QTest::newRow("expand 0") << "expand" << 0.0 << "1";
    QTest::newRow("step time 0") << "step time" << 0.0 << "1";
    QTest::newRow("step time 200000") << "step time" << 200000.0 << "100000";
    QTest::newRow("percent -5") << "percent" << -5.0 << "0.000";
    QTest::newRow("percent 150") << "sine percent" << 150.0 << "100.000";
    QTest::newRow("offset 120") << "offset" << 120.0 << "100.00";
    QTest::newRow("coefficient 40000") << "equation a" << 40000.0 << "40000";
    QTest::newRow("harmonic 0") << "harmonic" << 0.0 << "1";
    // Harmonic is stored in 16 bits, so 65537 & 0xffff is 1. A stored 0 shows as "1".
    QTest::newRow("harmonic 65536: low 16 bits") << "harmonic" << 65537.0 << "1";
}

void tst_lockin_60m_panels::clamped_texts()
{
    QFETCH(QString, setter);
    QFETCH(double, value);
    QFETCH(QString, text);

    Lockin_Amplifier_60M &w = *window;
    // The first edit is the diagram's, the second the tab's.
    QPair<QLineEdit *, QLineEdit *> shown;
    if (setter == "phase") {
        w.apply_phase(float(value));
        // The phase, expand, percent, coefficient and harmonic rows also check that the stored
        // value is the raw argument and not the clamped text.
        QCOMPARE(w.reference_parameters.phase, float(value));
        shown = {ui().Phase_Value, ui().Phase_Value_Tab};
    } else if (setter == "expand") {
        w.apply_expand(int(value), 0);
        QCOMPARE(w.channel_out_parameters.expand[0], int(value));
        shown = {ui().Expand_Value_SubWidget, ui().Expand_Value_Tab};
    } else if (setter == "step time") {
        w.apply_step_time(int(value));
        shown = {ui().StepTime_Value_SubWidget, ui().StepTime_Value_Tab};
    } else if (setter == "percent") {
        w.apply_step_percent(value);
        QCOMPARE(w.reference_parameters.step_percent, value);
        shown = {ui().StepPercent_Value_SubWidget, ui().StepPercent_Value_Tab};
    } else if (setter == "sine percent") {
        w.apply_sineout_step_percent(float(value));
        shown = {ui().StepPercentV_Value_SubWidget, ui().StepPercentV_Value_Tab};
    } else if (setter == "offset") {
        w.apply_offset(float(value), 0);
        shown = {ui().Offset_Value_SubWidget, ui().Offset_Value_Tab};
    } else if (setter == "equation a") {
        w.apply_equation_a(int(value), 0);
        QCOMPARE(w.demodulator_parameters.equation_a[0], quint16(value));
        shown = {ui().Equation_A_Value_SubWidget, ui().Equation_A_Value_Tab};
    } else {
        w.apply_harmonic(int(value), 0);
        // The stored harmonic is the argument's low 16 bits.
        QCOMPARE(w.demodulator_parameters.harmonic[0], quint16(int(value) & 0xffff));
        shown = {ui().Harmonic_Value_SubWidget, ui().Harmonic_Value_Tab};
    }
    // Both views show the same text.
    QCOMPARE(shown.first->text(), text);
    QCOMPARE(shown.second->text(), text);
}

// A channel or demodulator the panels do not show keeps the value; choosing it shows it.
void tst_lockin_60m_panels::channels_not_shown_keep_their_values()
{
    // Demodulator 0 and output channel 0 are shown at the start, so these setters aimed at other
    // indices must leave the shown texts and lists alone.
    const QString harmonic_text = ui().Harmonic_Value_SubWidget->text();
    window->apply_harmonic(5, 2);
    // 1500 Hz is stored for demodulator 1 as 1.5 with factor 1000.
    window->apply_arbitrary_frequency(1500, 1);
    window->apply_demodulator_mode(1, 1);
    window->apply_auxout(-0.0004f, 3);
    window->apply_offset(50, 1);
    window->apply_output_source(4, 1);
    QCOMPARE(ui().Harmonic_Value_SubWidget->text(), harmonic_text);
    QCOMPARE(window->demodulator_parameters.harmonic[2], quint16(5));
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency[1], 1.5);
    QCOMPARE(window->demodulator_parameters.arbitrary_frequency_unit[1], 1000.0);
    QCOMPARE(ui().Demodulator_Mode_Combox_SubWidget->currentIndex(), 0);
    QCOMPARE(ui().Output_Source_Combox_SubWidget->currentIndex(), 0);
    // AUXOUT keeps its text because channel 3's value is stored but not shown.
    QCOMPARE(ui().AUXOUT_Value_SubWidget->text(), QString("1.000"));

    // Choosing each demodulator or channel shows the values stored for it earlier.
    choose(ui().Demodulator_Channel_Combox_Tab, 2);
    QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("5"));
    choose(ui().Demodulator_Channel_Combox_Tab, 1);
    QCOMPARE(ui().Arbitrary_Frequency_Value_SubWidget->text(), QString("1.5000"));
    QCOMPARE(ui().Arbitrary_Frequency_Unit_SubWidget->text(), QString("kHz"));
    choose(ui().Output_Channel_Combox_Tab, 1);
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 4);
    QCOMPARE(ui().Offset_Value_Tab->text(), QString("50.00"));
    choose(ui().Output_Channel_Combox_Tab, 3);
    // -0.0004 V on channel 3 reads "-0.400" mV once that channel is chosen.
    QCOMPARE(ui().AUXOUT_Value_Tab->text(), QString("-0.400"));
    QCOMPARE(ui().AUXOUT_Unit_Tab->text(), QString("mV"));

    // Channels and demodulators outside the panel's change nothing.
    const auto parameters = window->demodulator_parameters.harmonic;
    window->apply_harmonic(9, 3);
    window->apply_harmonic(9, -1);
    window->apply_auxout(1, 4);
    window->apply_output_source(1, -1);
    QCOMPARE(window->demodulator_parameters.harmonic, parameters);
}

void tst_lockin_60m_panels::output_speed_greys_the_slow_sources()
{
    // Lists the item indices whose model flags include ItemIsEnabled.
    const auto enabled_items = [](QComboBox *box) {
        QList<int> items;
        for (int i = 0; i < box->count(); ++i) {
            if (box->model()->flags(box->model()->index(i, 0)).testFlag(Qt::ItemIsEnabled))
                items << i;
        }
        return items;
    };
    // All 24 sources start enabled in the tab's list.
    QList<int> all;
    for (int i = 0; i < 24; ++i)
        all << i;
    QCOMPARE(enabled_items(ui().Output_Source_Combox_Tab), all);

    // Speed 1 stores mode 1, moves the diagram's speed list and leaves only items 1 to 16 enabled
    // in the tab's source list, which is all.mid(1, 16). Items 0, 17 and 23 read 0 under
    // Qt::UserRole - 1, the role where the combo box's standard model keeps item flags.
    window->apply_output_speed(1);
    QCOMPARE(window->channel_out_parameters.output_speed_mode, quint8(1));
    QCOMPARE(ui().Output_Speed_Combox_SubWidget->currentIndex(), 1);
    QList<int> fast = all.mid(1, 16);
    QCOMPARE(enabled_items(ui().Output_Source_Combox_Tab), fast);
    for (int item : {0, 17, 23})
        QCOMPARE(ui().Output_Source_Combox_Tab->itemData(item, Qt::UserRole - 1).toInt(), 0);
    // Only the tab's source list is greyed; the diagram's list stays fully enabled.
    QCOMPARE(enabled_items(ui().Output_Source_Combox_SubWidget), all);

    // Speed 0 enables every item again, and item 17's flags read 33, which is Qt::ItemIsSelectable
    // | Qt::ItemIsEnabled.
    window->apply_output_speed(0);
    QCOMPARE(enabled_items(ui().Output_Source_Combox_Tab), all);
    QCOMPARE(ui().Output_Source_Combox_Tab->itemData(17, Qt::UserRole - 1).toInt(), 33);
}

void tst_lockin_60m_panels::trigger_sample_mode_and_switches()
{
    // Only mode 0 enables the sample rate field, and the tab's list follows each mode. Mode 0
    // comes last, so the loop ends with the field editable.
    for (int mode : {1, 2, 3, 4, 0}) {
        window->apply_trigger_sample_mode(mode);
        QCOMPARE(ui().Sample_Rate_Value->isEnabled(), mode == 0);
        QCOMPARE(ui().trigger_mode_combobox_tab->currentIndex(), mode);
    }

    // The current input keeps the switch as it is, and its two-item list shows no item.
    window->apply_input_source(1);
    QVERIFY(window->input_parameters.input_differential);
    QVERIFY(ui().Diff_Swtich->styleSheet().contains("Switch_Diff.png"));
    // Source 2 keeps differential. The tab's two-item list can show no item for it, so its index
    // is -1.
    window->apply_input_source(2);
    QCOMPARE(window->input_parameters.input_source, 2);
    QVERIFY(window->input_parameters.input_differential);
    QVERIFY(ui().Diff_Swtich->styleSheet().contains("Switch_Diff.png"));
    QCOMPARE(ui().IntputSource_Combobox_Tab->currentIndex(), -1);
    // Source 0 shows single-ended, and the switch line's gradient starts grey.
    window->apply_input_source(0);
    QCOMPARE(ui().IntputSource_Combobox_Tab->currentIndex(), 0);
    QVERIFY(!window->input_parameters.input_differential);
    QVERIFY(ui().Diff_Swtich->styleSheet().contains("Switch_Single.png"));
    QVERIFY(ui().Diff_Switch_Line->styleSheet().contains("stop:0 rgb(171 , 171 , 171)"));

    // The grounding line runs rightwards in this diagram.
    window->apply_grounding(1);
    QVERIFY(ui().Ground_Float_Swtich->styleSheet().contains("Switch_Ground_ON.png"));
    QCOMPARE(ui().Ground_Switch_Road->styleSheet(),
             QString("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                     "stop:0 rgb(115 , 201 , 230), stop:1 rgb(115 , 201 , 230));"));
    window->apply_grounding(0);
    QVERIFY(ui().Ground_Float_Swtich->styleSheet().contains("Switch_Ground_OFF.png"));
    QCOMPARE(ui().Grounding_ComBox_Tab->currentIndex(), 0);

    // The value 5 shows the ADD icon and item 1 in the tab's list.
    window->apply_sineout_add_mode(5);
    QVERIFY(icon_is(ui().AddMode_Button, ":/LockIn/Icon/LockIn/ADD.png"));
    QCOMPARE(ui().AddMode_Combox_Tab->currentIndex(), 1);

    // Off while on: the switch turns off, the fixed or sweep fields stay.
    window->apply_sineout_type(1);
    // Type 1 stores switch state 1 and enables the sine mode list.
    QCOMPARE(window->sineout_parameters.sineout_switch_state, quint8(1));
    QVERIFY(ui().SineoutMode_Combox->isEnabled());
    window->apply_sineout_type(0);
    QCOMPARE(window->sineout_parameters.sineout_switch_state, quint8(0));
    QVERIFY(ui().Sineout_Switch_Button->styleSheet().contains("Switch_Sineout_OFF.png"));
    QVERIFY(!ui().SineoutMode_Combox->isEnabled());
    QVERIFY(!ui().FixSineout_Value_Edit->isHidden());
    QCOMPARE(ui().SweepSineout_Type_Combox_Tab->currentIndex(), 0);
    // Log sweep while off: the switch turns on and the log sweep's fields show.
    window->apply_sineout_type(3);
    QVERIFY(ui().Sineout_Switch_Button->styleSheet().contains("Switch_Sineout_ON.png"));
    QVERIFY(!ui().StepPercentV_widget_SubWidget->isHidden());
    QVERIFY(ui().FixSineout_Value_Edit->isHidden());
    QCOMPARE(ui().SweepSineout_Type_Combox_Tab->currentIndex(), 3);
    // No setter in this test sent a command.
    QCOMPARE(commands_sent->count(), 0);
}

QTEST_MAIN(tst_lockin_60m_panels)
#include "tst_lockin_60m_panels.moc"
