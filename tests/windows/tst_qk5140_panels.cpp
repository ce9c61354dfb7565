// The QK5140 window's reference, sine-out, channel output and demodulator panels: what each
// choice sends, how the answers are split into value and unit and limited on the screen, which
// widgets each setting shows, and that an answer lands on the channel or quantity its query
// named.

#include "lockin_amplifier_qk5140.h"
#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_component_tools.h"
#include "qk5140_settings_store.h"
#include "qk5140_test_support.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <limits>
#include <memory>


// Qt Test fixture for the QK5140 window's panels. QTest runs each private slot as a test function,
// and a slot ending in _data fills the rows its namesake reads with QFETCH. The fixture keeps one
// window and one spy on its command signal, and the helpers below reach both.
class tst_qk5140_panels : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init, to prepare what every window in the run needs.
    void initTestCase();
    // Called before each test function, and before each data row of a data-driven one, so no row
    // sees another row's window or command count.
    void init();
    // Called after each test function or data row. It drops the spy and then the window, so the
    // next init builds both from nothing.
    void cleanup();

    // Rows name a list, the index to pick and the exact command text that pick must send: setting
    // and query joined by ';'.
    void list_choice_sends_its_setting_data();
    void list_choice_sends_its_setting();
    void cleared_box_sends_nothing();

    void frequency_answer_is_split_into_value_and_unit_data();
    void frequency_answer_is_split_into_value_and_unit();
    void amplitude_answer_is_split_into_value_and_unit_data();
    void amplitude_answer_is_split_into_value_and_unit();
    void answers_outside_the_limits_change_nothing_data();
    void answers_outside_the_limits_change_nothing();
    void displays_are_limited_the_record_is_not_data();
    void displays_are_limited_the_record_is_not();

    void answer_shows_its_widgets_data();
    void answer_shows_its_widgets();
    void answer_outside_its_list_or_short_changes_nothing_data();
    void answer_outside_its_list_or_short_changes_nothing();

    void output_channel_shows_its_source_and_sends_nothing();
    void source_answer_is_stored_for_the_channel_asked();
    void fast_output_greys_the_slow_only_sources();
    void offset_source_asks_for_its_own_offset_and_expand();
    void offset_answer_for_a_deselected_quantity_is_dropped();

    void operand_choice_sends_the_whole_equation();
    void equation_answer_is_stored_for_the_channel_asked();

    void pushed_value_switches_mode_and_shows_without_a_command_data();
    void pushed_value_switches_mode_and_shows_without_a_command();

private:
    // Dereferences the current window's form. It is only valid between init and cleanup, because
    // cleanup resets the window.
    Ui_lockin_amplifier_QK5140 &ui() { return *window->ui; }
    template <typename T>
    T *child(const QString &name) const
    {
        // The lookup is rooted at the current window, so the names in the data rows must be object
        // names of widgets inside it.
        return required_child<T>(window.get(), name);
    }
    // The leading :: reaches the free helper of the same name, which this member would otherwise
    // hide. It reads the text of the most recent emission the spy recorded.
    QString last_command() const { return ::last_command(*commands); }
    // Answers the last command with `answers` (one line per query).
    void answer_last_command(const QString &answers);
    // Sends a setting of a value-entry field the way the panels' senders do.
    void send_value(const QString &mnemonic, const QString &value, const QString &argument = {});

    // Created without a parent in init, so this pointer alone owns it and cleanup's reset destroys
    // it.
    std::unique_ptr<lockin_amplifier_QK5140> window;
    // Records every command the window emits. Its count is what most cases compare against.
    std::unique_ptr<QSignalSpy> commands;
};

void tst_qk5140_panels::initTestCase()
{
    init_window_test_resources();
}

// Every case starts from a fresh window: the settings the previous window saved are removed.
void tst_qk5140_panels::init()
{
    QFile::remove(qk5140::settings_file_path());
    // A null parent leaves ownership with the unique_ptr alone.
    window = std::make_unique<lockin_amplifier_QK5140>(nullptr);
    // The spy is attached only after construction, so anything the constructor emits is not
    // counted and each case starts at a count of zero.
    commands = command_spy(window.get(), qk5140_command_signal);
}

void tst_qk5140_panels::cleanup()
{
    // The spy is released before the window whose signal it watches.
    commands.reset();
    window.reset();
}

// Passes the window's reply slot and the spy, so the shared helper can pair the answer text with
// the last recorded command.
void tst_qk5140_panels::answer_last_command(const QString &answers)
{
    ::answer_last_command(*window, qk5140_reply_slot, *commands, answers);
}

// Stands in for an entry field's sender: it maps the mnemonic to its reply code and hands the
// value to send_setting. That sends a command whose answer the case then supplies.
void tst_qk5140_panels::send_value(const QString &mnemonic, const QString &value, const QString &argument)
{
    using code = lockin_amplifier_QK5140::reply_code;
    // Keys with a trailing digit serve mnemonics whose argument picks the code, such as HARM with
    // "1" or "2". Keys without one serve the rest.
    const QHash<QString, code> codes{
        {"FREQ", code::frequency},      {"SLLM", code::start_frequency},   {"SULM", code::stop_frequency},
        {"SSLL", code::step_frequency}, {"PHAS", code::phase},             {"SSLG", code::sweep_step_percent},
        {"STLM", code::sweep_step_time}, {"SLVL", code::fix_sineout},      {"SVLL", code::start_sineout},
        {"SVUL", code::stop_sineout},   {"SVSL", code::step_sineout},      {"SVSG", code::sineout_step_percent},
        {"SVTM", code::sineout_step_time}, {"HARM1", code::harmonic1},     {"HARM2", code::harmonic2},
        {"EQCS1", code::equation_c1},   {"EQCS2", code::equation_c2},      {"OEXP", code::offset_expand}};
    // Accepts either the joined key or the bare mnemonic. A failure is recorded against the
    // running case and returns only from this helper.
    QVERIFY2(codes.contains(mnemonic + argument) || codes.contains(mnemonic), qPrintable(mnemonic));
    // The argument doubles as the context number. For example "2" gives 2, and an empty argument
    // gives 0.
    const int context = argument.isEmpty() ? 0 : argument.toInt();
    // Tries the joined key first, then the bare one. For example "HARM"+"1" finds "HARM1", while
    // "OEXP"+"0" finds no "OEXP0" and falls back to "OEXP".
    window->send_setting(codes.value(mnemonic + argument, codes.value(mnemonic)), value, argument, context);
}

void tst_qk5140_panels::list_choice_sends_its_setting_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sweep_kind");  // index the pop-up's Linear/Log list shows first
    QTest::addColumn<QString>("command");

    // The sent text is the mnemonic with the chosen index, then the same mnemonic with '?' so the
    // instrument reports back what it took.
    QTest::newRow("Sweep reference on the tab") << "ReferenceSource_Combox_Tab" << 2 << 0 << "FMOD2;FMOD?";
    QTest::newRow("Internal reference") << "ReferenceSource_Combox" << 1 << 0 << "FMOD1;FMOD?";
    QTest::newRow("Sine trigger") << "TriggerMode_Combox_Tab" << 2 << 0 << "RSLP2;RSLP?";
    QTest::newRow("Log sweep") << "Sweep_Type_Combox_SubWidget" << 1 << 0 << "SWPT1;SWPT?";
    QTest::newRow("Loop frequency sweep") << "SweepRunMode_Combox_Tab" << 2 << 0 << "SWRM2;SWRM?";
    // The same mode index sends a different code depending on the pop-up's Linear/Log list: Log
    // gives 2 here, Linear gives 1 in the next row.
    QTest::newRow("Sweep while the pop-up shows Log") << "SineoutMode_Combox" << 1 << 1 << "SWVT2;SWVT?";
    QTest::newRow("Sweep while the pop-up shows Linear") << "SineoutMode_Combox" << 1 << 0 << "SWVT1;SWVT?";
    QTest::newRow("Fix") << "SineoutMode_Combox" << 0 << 1 << "SWVT0;SWVT?";
    // In the pop-up the code is the index plus one, so index 1 (Log) sends 2 and index 0 (Linear)
    // sends 1, whatever the pop-up showed before.
    QTest::newRow("Log in the pop-up") << "SweepVoltage_Type_Combox_SubWidget" << 1 << 0 << "SWVT2;SWVT?";
    QTest::newRow("Linear in the pop-up") << "SweepVoltage_Type_Combox_SubWidget" << 0 << 1 << "SWVT1;SWVT?";
    QTest::newRow("Sweep Linear on the tab") << "SweepSineout_Type_Combox_Tab" << 1 << 0 << "SWVT1;SWVT?";
    QTest::newRow("Fix on the tab") << "SweepSineout_Type_Combox_Tab" << 0 << 0 << "SWVT0;SWVT?";
    QTest::newRow("Loop sine-out sweep") << "SweepSineoutRunMode_Combox_SubWidget" << 2 << 0 << "SVRM2;SVRM?";
    QTest::newRow("Loop sine-out sweep on the tab") << "SweepSineoutRunMode_Combox_Tab" << 2 << 0 << "SVRM2;SVRM?";
    // Output source settings carry the channel first. Index 1 on the first channel sends "FPOP1,1"
    // and queries with the channel number.
    QTest::newRow("X on CH1") << "Output_Source_Combox_Tab" << 1 << 0 << "FPOP1,1;FPOP?1";
    QTest::newRow("Fast") << "Output_Speed_Combox_Tab" << 1 << 0 << "SPED1;SPED?";
    // An operand choice sends the whole equation of the channel: channel 1, the two untouched
    // operands still 0, then the chosen 19.
    QTest::newRow("operand 3 of CH1") << "Equation_Unit3_Combox_Tab" << 19 << 0 << "EQCD1,0,0,19;EQCD?1";
}

// Only the touched list changes: the record and the twin wait for the answer.
void tst_qk5140_panels::list_choice_sends_its_setting()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(int, sweep_kind);
    QFETCH(QString, command);

    // Puts the pop-up's list into the row's state before the snapshot. The count of one checked
    // later shows this step sends no command.
    set_combobox_index_silently(sweep_kind, ui().SweepVoltage_Type_Combox_SubWidget);
    // Concatenates all four configuration lines, so any record change anywhere in the window shows
    // up in the comparison after the pick.
    const QString lines_before = window->build_frequency_configuration_command()
                                 + window->build_sineout_configuration_command()
                                 + window->build_channel_out_configuration_command()
                                 + window->build_demodulator_configuration_command();
    // The pick is made on the list named by the row, looked up by object name.
    choose(child<QComboBox>(control), index);

    // One emission carries both the setting and its query.
    QCOMPARE(commands->count(), 1);
    QCOMPARE(last_command(), command);
    QCOMPARE(window->build_frequency_configuration_command() + window->build_sineout_configuration_command()
                 + window->build_channel_out_configuration_command()
                 + window->build_demodulator_configuration_command(),
             lines_before);
}

void tst_qk5140_panels::cleared_box_sends_nothing()
{
    // An index of -1 clears each list. The handlers reached this way must treat that as nothing
    // chosen: no command, and the stored channel and offset source keep 0.
    for (QComboBox *box :
         {ui().ReferenceSource_Combox, ui().SineoutMode_Combox, ui().SweepVoltage_Type_Combox_SubWidget,
          ui().Output_Source_Combox_SubWidget, ui().Output_Channel_Combox_Tab, ui().Output_Offset_Source_SubWidget,
          ui().Equation_Unit1_Combox_SubWidget, ui().Demodulator_Channel_Combox_Tab})
        box->setCurrentIndex(-1);
    QCOMPARE(commands->count(), 0);
    // Cast so both sides of QCOMPARE have the field's own type, which the template needs.
    QCOMPARE(window->channel_out_parameters.output_channel, qint16(0));
    QCOMPARE(window->channel_out_parameters.offset_source, 0);
    QCOMPARE(window->demodulator_parameters.equation_channel, 0);
}

void tst_qk5140_panels::frequency_answer_is_split_into_value_and_unit_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("fields");  // value edits and unit buttons: prefix of the four names
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("shown_unit");

    // 0.5 Hz is stored as 500 in units of 0.001, so 500 × 0.001 gives back 0.5, and it is shown as
    // 500.000 mHz.
    QTest::newRow("0.5 Hz") << "FREQ" << "0.5" << "Internal_Frequency" << 500.0 << 0.001 << "500.000" << "mHz";
    // 2500 Hz becomes 2.5 × 1000 and is shown as 2.500 kHz.
    QTest::newRow("2500 Hz") << "FREQ" << "2500" << "Internal_Frequency" << 2.5 << 1000.0 << "2.500" << "kHz";
    QTest::newRow("2 MHz is kept in the kHz it shows")
        << "FREQ" << "2000000" << "Internal_Frequency" << 2000.0 << 1000.0 << "2000.000" << "kHz";
    // A 0 Hz answer is recorded as 0 in mHz, while both fields show 1.000 mHz.
    QTest::newRow("0 Hz") << "FREQ" << "0" << "Internal_Frequency" << 0.0 << 0.001 << "1.000" << "mHz";
    QTest::newRow("sweep start 12.5 Hz") << "SLLM" << "12.5" << "StartFrequency" << 12.5 << 1.0 << "12.500" << "Hz";
    QTest::newRow("sweep stop 1 kHz") << "SULM" << "1000" << "StopFrequency" << 1.0 << 1000.0 << "1.000" << "kHz";
    // 0.001 Hz is recorded as 1 × 0.001 and shown as 1.000 mHz.
    QTest::newRow("sweep step 1 mHz") << "SSLL" << "0.001" << "StepFrequency" << 1.0 << 0.001 << "1.000" << "mHz";
}

// Both copies show the answer; the stored pair is what the fields show, so a number typed into a
// field is taken in the unit beside it.
void tst_qk5140_panels::frequency_answer_is_split_into_value_and_unit()
{
    QFETCH(QString, mnemonic);
    QFETCH(QString, answer);
    QFETCH(QString, fields);
    QFETCH(double, value);
    QFETCH(double, unit);
    QFETCH(QString, shown);
    QFETCH(QString, shown_unit);

    // Sends a setting first so a query is waiting. The answer below is then matched to that
    // query's mnemonic.
    send_value(mnemonic, "1");
    // The carriage return ends the answer line.
    answer_last_command(answer + '\r');

    const qk5140_frequency_parameters &p = window->frequency_parameters;
    // Maps the row's field prefix to the record pair it must fill, so one case body serves all
    // four frequency settings.
    const QHash<QString, std::pair<double, double>> pairs{
        {"Internal_Frequency", {p.frequency_value, p.frequency_unit}},
        {"StartFrequency", {p.start_frequency_value, p.start_frequency_unit}},
        {"StopFrequency", {p.stop_frequency_value, p.stop_frequency_unit}},
        {"StepFrequency", {p.step_frequency_value, p.step_frequency_unit}}};
    QCOMPARE(pairs.value(fields).first, value);
    QCOMPARE(pairs.value(fields).second, unit);
    // Only the internal frequency's main copy uses the _Edit suffix. The sweep fields' main copies
    // end in _SubWidget.
    const bool internal = fields == "Internal_Frequency";
    const QString main_suffix = internal ? "_Edit" : "_SubWidget";
    // Each pair of value and unit widgets is checked on the main panel and on its _Tab twin.
    for (const QString &suffix : {main_suffix, QString("_Tab")}) {
        QCOMPARE(child<QLineEdit>(fields + "_Value" + suffix)->text(), shown);
        QCOMPARE(child<QPushButton>(fields + "_Unit" + suffix)->text(), shown_unit);
    }
    // Still only the sent setting: storing and showing the answer emits nothing more.
    QCOMPARE(commands->count(), 1);
}

void tst_qk5140_panels::amplitude_answer_is_split_into_value_and_unit_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("widgets");  // main edit, tab edit, main unit, tab unit
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("shown_unit");

    // The names are the form's object names as they stand. They are looked up one by one, so they
    // must match exactly.
    const QStringList fixed{"FixSineout_Value_Edit", "FixSineout_Value_Tab", "FixSineout_Unit_Edit",
                            "FixFSineout_Unit_Tab"};
    const QStringList start{"StartSineout_Value_SubWidget", "StartSineout_Value_Tab", "StartFSineout_Unit_SubWidget",
                            "StartSineout_Unit_Tab"};
    const QStringList step{"StepSineout_Value_SubWidget", "StepSineout_Value_Tab", "StepSineout_Unit_SubWidget",
                           "StepSineout_Unit_Tab"};
    // 0.5 V is recorded as 500 × 0.001 and shown as 500.000 mVrms.
    QTest::newRow("0.5 V") << "SLVL" << "0.5" << fixed << 500.0f << 0.001f << "500.000" << "mVrms";
    // The record keeps the full 7 V, while both fields show 5.000 Vrms.
    QTest::newRow("7 V is shown as 5 V") << "SLVL" << "7" << fixed << 7.0f << 1.0f << "5.000" << "Vrms";
    // 5 µV is recorded as 5 × 0.000001, but the fields show 10.000 uVrms.
    QTest::newRow("5 uV is shown as 10 uV") << "SVLL" << "0.000005" << start << 5.0f << 0.000001f << "10.000"
                                             << "uVrms";
    QTest::newRow("1 mV") << "SVLL" << "0.001" << start << 1.0f << 0.001f << "1.000" << "mVrms";
    QTest::newRow("1 V") << "SVSL" << "1" << step << 1.0f << 1.0f << "1.000" << "Vrms";
    // 0 V is recorded as 0 in the µV unit and shown as 10.000 uVrms.
    QTest::newRow("0 V") << "SVSL" << "0" << step << 0.0f << 0.000001f << "10.000" << "uVrms";
}

void tst_qk5140_panels::amplitude_answer_is_split_into_value_and_unit()
{
    QFETCH(QString, mnemonic);
    QFETCH(QString, answer);
    QFETCH(QStringList, widgets);
    // Float columns match the float record fields, so QCOMPARE uses its fuzzy float comparison.
    // Values such as 0.000001f then compare equal.
    QFETCH(float, value);
    QFETCH(float, unit);
    QFETCH(QString, shown);
    QFETCH(QString, shown_unit);

    // The value text sent does not matter here; only the answer decides what is recorded and
    // shown.
    send_value(mnemonic, "1.000000");
    answer_last_command(answer + '\r');

    const qk5140_sineout_parameters &p = window->sineout_parameters;
    const QHash<QString, std::pair<float, float>> pairs{{"SLVL", {p.fix_sineout_value, p.fix_sineout_unit}},
                                                        {"SVLL", {p.start_sineout_value, p.start_sineout_unit}},
                                                        {"SVSL", {p.step_sineout_value, p.step_sineout_unit}}};
    QCOMPARE(pairs.value(mnemonic).first, value);
    QCOMPARE(pairs.value(mnemonic).second, unit);
    QCOMPARE(child<QLineEdit>(widgets[0])->text(), shown);
    QCOMPARE(child<QLineEdit>(widgets[1])->text(), shown);
    QCOMPARE(child<QPushButton>(widgets[2])->text(), shown_unit);
    QCOMPARE(child<QPushButton>(widgets[3])->text(), shown_unit);
}

void tst_qk5140_panels::answers_outside_the_limits_change_nothing_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("edits");

    // A negative answer to a frequency query is refused. The two edits named are the copies that
    // must keep their text.
    QTest::newRow("negative frequency") << "FREQ" << "" << "-2500"
                                        << QStringList{"Internal_Frequency_Value_Edit", "Internal_Frequency_Value_Tab"};
    QTest::newRow("negative sweep stop") << "SULM" << "" << "-0.5"
                                         << QStringList{"StopFrequency_Value_SubWidget", "StopFrequency_Value_Tab"};
    QTest::newRow("negative amplitude") << "SLVL" << "" << "-0.25"
                                        << QStringList{"FixSineout_Value_Edit", "FixSineout_Value_Tab"};
    QTest::newRow("negative sweep step amplitude")
        << "SVSL" << "" << "-1" << QStringList{"StepSineout_Value_SubWidget", "StepSineout_Value_Tab"};
    // With argument "1" the helper maps HARM to HARM1, and a harmonic of 0 is refused.
    QTest::newRow("harmonic 0") << "HARM" << "1" << "0"
                                << QStringList{"Harmonic1_Value_SubWidget", "Harmonic1_Value_Tab"};
}

// What the settings reader refuses, an answer neither stores nor shows.
void tst_qk5140_panels::answers_outside_the_limits_change_nothing()
{
    QFETCH(QString, mnemonic);
    QFETCH(QString, argument);
    QFETCH(QString, answer);
    QFETCH(QStringList, edits);

    // Rebuilt after the answer, so any record change in these three panels would differ from the
    // snapshot.
    const auto lines = [this] {
        return window->build_frequency_configuration_command() + window->build_sineout_configuration_command()
               + window->build_demodulator_configuration_command();
    };
    const QString before = lines();
    // Both copies are compared with the first one's text, so they have to show the same thing
    // before the answer too.
    const QString shown = child<QLineEdit>(edits[0])->text();
    send_value(mnemonic, "1", argument);
    answer_last_command(answer + '\r');

    QCOMPARE(lines(), before);
    for (const QString &edit : edits)
        QCOMPARE(child<QLineEdit>(edit)->text(), shown);
    // A refused answer still uses up its query, so nothing is left waiting for a later reply.
    QVERIFY(window->pending_replies.isEmpty());
}

void tst_qk5140_panels::displays_are_limited_the_record_is_not_data()
{
    QTest::addColumn<QString>("mnemonic");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");  // the configuration line item that holds the record

    const QStringList phase{"Phase_Value", "Phase_Value_Tab"};
    // The record keeps 200.00, while both fields show +180.00, signed and with two decimals.
    QTest::newRow("phase 200") << "PHAS" << "" << "200" << phase << "+180.00" << "PHAS200.00";
    QTest::newRow("phase -45.5") << "PHAS" << "" << "-45.5" << phase << "-45.50" << "PHAS-45.50";
    QTest::newRow("phase 0") << "PHAS" << "" << "0" << phase << "+0.00" << "PHAS0.00";
    QTest::newRow("step percent 150")
        << "SSLG" << "" << "150" << QStringList{"StepPercent_Value_SubWidget", "StepPercent_Value_Tab"} << "100.000"
        << "SSLG150.00";
    // A step time of 0 is recorded as 0 but shown as 1.
    QTest::newRow("step time 0") << "STLM" << "" << "0" << QStringList{"StepTime_Value_SubWidget", "StepTime_Value_Tab"}
                                 << "1" << "STLM0";
    QTest::newRow("sine-out step percent -5")
        << "SVSG" << "" << "-5" << QStringList{"StepPercentV_Value_SubWidget", "StepPercentV_Value_Tab"} << "0.000"
        << "SVSG-5.00";
    // 200000 is recorded in full and shown as 100000.
    QTest::newRow("sine-out step time 200000")
        << "SVTM" << "" << "200000"
        << QStringList{"StepTimeSineout_Value_SubWidget", "StepTimeSineout_Value_Tab"} << "100000" << "SVTM200000";
    QTest::newRow("harmonic 65535") << "HARM" << "2" << "65535"
                                    << QStringList{"Harmonic2_Value_SubWidget", "Harmonic2_Value_Tab"} << "65535"
                                    << "HARM2,65535";
    // The C1 record keeps 12.5, while both fields show 10.000.
    QTest::newRow("C1 12.5") << "EQCS" << "1" << "12.5" << QStringList{"C1_Value_SubWidget", "C1_Value_Tab"}
                             << "10.000" << "EQCS1,12.5";
    QTest::newRow("C2 -0.25") << "EQCS" << "2" << "-0.25" << QStringList{"C2_Value_SubWidget", "C2_Value_Tab"}
                              << "-0.250" << "EQCS2,-0.25";
    // With argument "0", OEXP answers "offset,expand". Offset 150 is shown as 100.00, and the
    // record item holds quantity, offset and expand: OEXP0,150,0.
    QTest::newRow("offset 150, expand 0") << "OEXP" << "0" << "150,0"
                                          << QStringList{"Offset_Value_SubWidget", "Offset_Value_Tab"} << "100.00"
                                          << "OEXP0,150,0";
    // The display rounds -12.345 to two decimals, -12.35, while the record keeps -12.345.
    QTest::newRow("offset -12.345, expand 8") << "OEXP" << "0" << "-12.345,8"
                                              << QStringList{"Offset_Value_SubWidget", "Offset_Value_Tab"} << "-12.35"
                                              << "OEXP0,-12.345,8";
}

void tst_qk5140_panels::displays_are_limited_the_record_is_not()
{
    QFETCH(QString, mnemonic);
    QFETCH(QString, argument);
    QFETCH(QString, answer);
    QFETCH(QStringList, edits);
    QFETCH(QString, shown);
    QFETCH(QString, stored);

    send_value(mnemonic, "1", argument);
    answer_last_command(answer + '\r');

    for (const QString &edit : edits)
        QCOMPARE(child<QLineEdit>(edit)->text(), shown);
    const QStringList lines{window->build_frequency_configuration_command(),
                            window->build_sineout_configuration_command(),
                            window->build_channel_out_configuration_command(),
                            window->build_demodulator_configuration_command()};
    // Joining with ';' and splitting again turns all four lines into single items. For example
    // "OEXP0,150,0" must match one item whole. On failure the joined lines are printed.
    QVERIFY2(lines.join(';').split(';').contains(stored), qPrintable(lines.join(';')));
}

void tst_qk5140_panels::answer_shows_its_widgets_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");  // empty: a window-local choice, nothing sent
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QList<int>>("list_indexes");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    // Both reference lists must end on the answered index, whichever of the two was touched.
    const QStringList reference_lists{"ReferenceSource_Combox", "ReferenceSource_Combox_Tab"};
    const QStringList external_widgets{"PLL_Label",      "PLL_Button",        "REFIN_Label",
                                       "Frequency_State_label", "PLL_State_label", "Slope_Oscillatorlabel",
                                       "TriggerMode_Button", "TriggerMode_Combox", "External_Frequency_widget_Tab"};
    const QStringList internal_widgets{"Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit",
                                       "Internal_Frequency_widget_Tab"};
    // Shown in all three reference rows, so each row starts with them hidden.
    const QStringList always{"Not_Self_Road", "Internal_External_widget"};
    // Answer 0 puts both lists at 0 and shows the external widgets. The internal frequency
    // widgets, the sweep tab and the local-oscillator label are hidden.
    QTest::newRow("external reference")
        << "ReferenceSource_Combox" << 0 << "0" << reference_lists << QList<int>{0, 0} << external_widgets + always
        << internal_widgets + QStringList{"Sweep_Frequency_widget_Tab", "Local_Oscillatorlabel"};
    QTest::newRow("internal reference")
        << "ReferenceSource_Combox_Tab" << 1 << "1" << reference_lists << QList<int>{1, 1}
        << internal_widgets + always + QStringList{"Local_Oscillatorlabel"}
        << external_widgets + QStringList{"Sweep_Frequency_widget_Tab"};
    QTest::newRow("sweep reference")
        << "ReferenceSource_Combox_Tab" << 2 << "2" << reference_lists << QList<int>{2, 2}
        << always + QStringList{"Sweep_Frequency_widget_Tab", "Local_Oscillatorlabel"}
        << external_widgets + internal_widgets;

    const QStringList step_frequency{"StepFrequency_Label_SubWidget", "StepFrequency_Unit_SubWidget",
                                     "StepFrequency_Value_SubWidget", "StepFrequency_Label", "StepFrequency_Unit_Tab",
                                     "StepFrequency_Value_Tab"};
    const QStringList step_percent{"StepPercent_Label_SubWidget", "StepPercent_Unit_SubWidget",
                                   "StepPercent_Value_SubWidget", "StepPercent_Label_Tab", "StepPercent_Unit_Tab",
                                   "StepPercent_Value_Tab"};
    const QStringList sweep_lists{"Sweep_Type_Combox_SubWidget", "Sweep_Type_Combox_Tab"};
    // Log sweep shows the step-percent widgets on both panels and hides the step-frequency ones.
    // The linear row is the reverse.
    QTest::newRow("log frequency sweep") << "Sweep_Type_Combox_Tab" << 1 << "1" << sweep_lists << QList<int>{1, 1}
                                         << step_percent << step_frequency;
    QTest::newRow("linear frequency sweep") << "Sweep_Type_Combox_SubWidget" << 0 << "0" << sweep_lists
                                            << QList<int>{0, 0} << step_frequency << step_percent;

    const QStringList sineout_lists{"SweepSineout_Type_Combox_Tab", "SineoutMode_Combox",
                                    "SweepVoltage_Type_Combox_SubWidget"};
    const QStringList fixed_widgets{"FixSineout_widget_Tab", "FixSineout_Unit_Edit", "FixSineout_Value_Edit"};
    const QStringList linear_widgets{"StepSineout_widget_Tab", "StepSineout_widget_SubWidget"};
    const QStringList log_widgets{"StepPercentV_widget_Tab", "StepPercentV_widget_SubWidget"};
    // The three lists are the tab type, the mode and the pop-up. A fix answer of 0 sets the first
    // two and leaves the pop-up at the Log index set before the pick.
    QTest::newRow("fixed amplitude, the pop-up keeps Log")
        << "SineoutMode_Combox" << 0 << "0" << sineout_lists << QList<int>{0, 0, 1} << fixed_widgets
        << QStringList{"SweepSineout_widget_Tab"};
    // Answer 1 is Linear: the tab and the mode go to 1 and the pop-up goes to 0.
    QTest::newRow("linear amplitude sweep")
        << "SweepSineout_Type_Combox_Tab" << 1 << "1" << sineout_lists << QList<int>{1, 1, 0}
        << linear_widgets + QStringList{"SweepSineout_widget_Tab"} << fixed_widgets + log_widgets;
    // Picking Log (index 1) in the pop-up sends 2, and answer 2 puts the tab list at 2, the mode
    // at 1 and the pop-up at 1.
    QTest::newRow("log amplitude sweep")
        << "SweepVoltage_Type_Combox_SubWidget" << 1 << "2" << sineout_lists << QList<int>{2, 1, 1}
        << log_widgets + QStringList{"SweepSineout_widget_Tab"} << fixed_widgets + linear_widgets;

    const QStringList mode_lists{"Demodulator_Mode_Combox_SubWidget", "Demodulator_Mode_Combox_Tab"};
    const QStringList harmonic_groups{"Harmonic_SubWidget", "Harmonic_widget_Tab"};
    const QStringList equation_groups{"Equation_widget_SubWidget", "Equation_widget_Tab"};
    // The demodulator mode lists send nothing, so no answer is given. Both lists follow the pick
    // and switch the harmonic and equation groups.
    QTest::newRow("equations") << "Demodulator_Mode_Combox_Tab" << 1 << "" << mode_lists << QList<int>{1, 1}
                               << equation_groups << harmonic_groups;
    QTest::newRow("harmonics") << "Demodulator_Mode_Combox_SubWidget" << 0 << "" << mode_lists << QList<int>{0, 0}
                               << harmonic_groups << equation_groups;
}

// Each case starts from the other look, so every widget named has to change.
void tst_qk5140_panels::answer_shows_its_widgets()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(QStringList, lists);
    QFETCH(QList<int>, list_indexes);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    for (const QString &name : shown)
        child<QWidget>(name)->hide();
    for (const QString &name : hidden)
        child<QWidget>(name)->show();
    // Sets the pop-up to Log before each row, so the fixed-amplitude row can check that it stays
    // there.
    set_combobox_index_silently(1, ui().SweepVoltage_Type_Combox_SubWidget);

    choose(child<QComboBox>(control), index);
    // Rows with an answer must have sent exactly one command before it is given.
    if (!answer.isEmpty()) {
        QCOMPARE(commands->count(), 1);
        answer_last_command(answer + '\r');
    }

    // Answering adds no command, and window-local rows send none at all.
    QCOMPARE(commands->count(), answer.isEmpty() ? 0 : 1);
    for (const QString &name : shown)
        QVERIFY2(!child<QWidget>(name)->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(child<QWidget>(name)->isHidden(), qPrintable(name));
    // The row lists each pair of lists in the order of its expected indexes.
    for (int i = 0; i < lists.size(); ++i)
        QCOMPARE(child<QComboBox>(lists[i])->currentIndex(), list_indexes[i]);
}

void tst_qk5140_panels::answer_outside_its_list_or_short_changes_nothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");

    QTest::newRow("reference source 3") << "ReferenceSource_Combox" << 1 << "3";
    QTest::newRow("reference source -1") << "ReferenceSource_Combox" << 1 << "-1";
    QTest::newRow("trigger edge 3") << "TriggerMode_Combox" << 1 << "3";
    QTest::newRow("sweep type 2") << "Sweep_Type_Combox_Tab" << 1 << "2";
    QTest::newRow("frequency sweep run mode 3") << "SweepRunMode_Combox_SubWidget" << 1 << "3";
    QTest::newRow("sine-out type 3") << "SweepSineout_Type_Combox_Tab" << 1 << "3";
    QTest::newRow("sine-out run mode 3") << "SweepSineoutRunMode_Combox_Tab" << 1 << "3";
    // 17 is past the source list.
    QTest::newRow("output source 17") << "Output_Source_Combox_SubWidget" << 1 << "17";
    QTest::newRow("output speed 2") << "Output_Speed_Combox_SubWidget" << 1 << "2";
    // Three operands, each past the list, change none of the operand lists.
    QTest::newRow("operands all past the list") << "Equation_Unit1_Combox_SubWidget" << 1 << "20,25,99";
    // An answer with two values where three operands are expected changes nothing.
    QTest::newRow("two operands for three") << "Equation_Unit1_Combox_SubWidget" << 1 << "12,18";
    // The offset answer needs both offset and expand; a lone offset is refused.
    QTest::newRow("offset without expand") << "Output_Offset_Source_SubWidget" << 0 << "12.5";
    QTest::newRow("letters") << "ReferenceSource_Combox" << 1 << "abc";
    // Only the carriage return arrives.
    QTest::newRow("empty answer") << "TriggerMode_Combox" << 1 << "";
}

// The query is answered and forgotten; no record, list or field changes but the touched one.
void tst_qk5140_panels::answer_outside_its_list_or_short_changes_nothing()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, answer);

    // The snapshot below is taken after the pick, so the touched list's own change is part of the
    // baseline and only the answer's effect is compared.
    QComboBox *touched = child<QComboBox>(control);
    choose(touched, index);
    const QStringList state = panel_state(window.get());
    const QStringList lines{window->build_frequency_configuration_command(),
                            window->build_sineout_configuration_command(),
                            window->build_channel_out_configuration_command(),
                            window->build_demodulator_configuration_command()};

    answer_last_command(answer + '\r');

    QCOMPARE(panel_state(window.get()), state);
    QCOMPARE((QStringList{window->build_frequency_configuration_command(),
                          window->build_sineout_configuration_command(),
                          window->build_channel_out_configuration_command(),
                          window->build_demodulator_configuration_command()}),
             lines);
    // A refused answer still uses up its query.
    QVERIFY(window->pending_replies.isEmpty());
    // Only the pick's command: refusing the answer sends nothing.
    QCOMPARE(commands->count(), 1);
}

void tst_qk5140_panels::output_channel_shows_its_source_and_sends_nothing()
{
    // Per-channel source indexes: the first slot is the first channel, the second is the second.
    window->channel_out_parameters.output_source = {4, 9};
    // Runs once per channel list. The second pass starts on the first channel because the first
    // pass ends by choosing it.
    for (QComboBox *list : {ui().Output_Channel_Combox_SubWidget, ui().Output_Channel_Combox_Tab}) {
        choose(list, 1);
        QCOMPARE(window->channel_out_parameters.output_channel, qint16(1));
        QCOMPARE(ui().Output_Channel_Combox_SubWidget->currentIndex(), 1);
        QCOMPARE(ui().Output_Channel_Combox_Tab->currentIndex(), 1);
        // Choosing the second channel loads its stored source, 9, into both source lists without
        // sending.
        QCOMPARE(ui().Output_Source_Combox_SubWidget->currentIndex(), 9);
        QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 9);
        choose(list, 0);
        // Going back to the first channel brings back its 4.
        QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 4);
    }
    QCOMPARE(commands->count(), 0);
}

// "X" asked for CH2 is CH2's source even when CH1 is selected by the time the answer comes.
void tst_qk5140_panels::source_answer_is_stored_for_the_channel_asked()
{
    // Index 1 is the second channel, as the FPOP2 in the next check shows.
    choose(ui().Output_Channel_Combox_Tab, 1);
    choose(ui().Output_Source_Combox_SubWidget, 1);
    QCOMPARE(last_command(), QString("FPOP2,1;FPOP?2"));
    answer_last_command("1\r");
    QCOMPARE(window->channel_out_parameters.output_source[1], 1);
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 1);

    choose(ui().Output_Source_Combox_Tab, 5);
    // Keeps the second channel's command text, so the answer can be handed in later paired with
    // it.
    const QString asked_for_ch2 = last_command();
    // Switching the channel sends nothing, so the spy's count stays at two.
    choose(ui().Output_Channel_Combox_SubWidget, 0);
    // Delivers the answer straight to the window's reply slot together with the saved command, so
    // the reply is matched by the query it came from, not by the current selection.
    window->lcok_in_windows_object_update_slot_set(asked_for_ch2, "5\r");

    // The first channel keeps its 0 and the second gets 5. Both lists still show the selected
    // first channel's 0.
    QCOMPARE(window->channel_out_parameters.output_source[0], 0);
    QCOMPARE(window->channel_out_parameters.output_source[1], 5);
    QCOMPARE(ui().Output_Source_Combox_SubWidget->currentIndex(), 0);
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 0);
    // One command per source choice. The channel switches and the late answer add none.
    QCOMPARE(commands->count(), 2);
}

void tst_qk5140_panels::fast_output_greys_the_slow_only_sources()
{
    const QList<int> slow_only{3, 7, 11, 12, 13, 14, 15, 16};
    const auto enabled_items = [](QComboBox *list) {
        QList<int> enabled;
        // A combo box's default model is a QStandardItemModel, which lets each item's enabled flag
        // be read.
        const auto *model = qobject_cast<QStandardItemModel *>(list->model());
        for (int i = 0; i < list->count(); ++i) {
            if (model->item(i)->isEnabled())
                enabled << i;
        }
        return enabled;
    };
    // Every index of the list, 0 up to its count minus one, used as the fully enabled state.
    QList<int> all;
    for (int i = 0; i < ui().Output_Source_Combox_Tab->count(); ++i)
        all << i;
    QList<int> fast_ones = all;
    for (int item : slow_only)
        fast_ones.removeOne(item);
    // Selects a slow-only source before going fast, to check that the choice survives being
    // greyed.
    ui().Output_Source_Combox_Tab->setCurrentIndex(12);
    // Discards whatever that selection sent, so the later count covers only the two speed choices.
    commands->clear();

    choose(ui().Output_Speed_Combox_SubWidget, 1);
    QCOMPARE(last_command(), QString("SPED1;SPED?"));
    answer_last_command("1\r");
    QCOMPARE(window->channel_out_parameters.output_speed, quint8(1));
    QCOMPARE(ui().Output_Speed_Combox_Tab->currentIndex(), 1);
    // Only the tab's source list greys the slow-only items; the sub-widget's list keeps every item
    // enabled.
    QCOMPARE(enabled_items(ui().Output_Source_Combox_Tab), fast_ones);
    QCOMPARE(enabled_items(ui().Output_Source_Combox_SubWidget), all);
    // The selected item stays selected although it is now greyed.
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), 12);

    choose(ui().Output_Speed_Combox_Tab, 0);
    answer_last_command("0\r");
    QCOMPARE(ui().Output_Speed_Combox_SubWidget->currentIndex(), 0);
    // Going back to the slow speed enables every item again.
    QCOMPARE(enabled_items(ui().Output_Source_Combox_Tab), all);
    QCOMPARE(commands->count(), 2);
}

// Picking a quantity only asks: the offset and expand shown for the previous one are not sent
// to the new one.
void tst_qk5140_panels::offset_source_asks_for_its_own_offset_and_expand()
{
    // Values a new quantity's command would carry if the shown ones were sent. The check below
    // shows only a query goes out.
    window->channel_out_parameters.output_offset = 12.5f;
    window->channel_out_parameters.output_expand = 10;
    choose(ui().Output_Offset_Source_SubWidget, 5);

    QCOMPARE(commands->count(), 1);
    // Only a query for quantity 5: no setting is sent with it.
    QCOMPARE(last_command(), QString("OEXP?5"));
    // The chosen quantity is recorded and mirrored in the tab list before the answer arrives.
    QCOMPARE(window->channel_out_parameters.offset_source, 5);
    QCOMPARE(ui().Output_Offset_Source_Combox_Tab->currentIndex(), 5);

    answer_last_command("-12.345,8\r");
    QCOMPARE(window->channel_out_parameters.output_offset, -12.345f);
    QCOMPARE(window->channel_out_parameters.output_expand, 8);
    QCOMPARE(ui().Offset_Value_Tab->text(), QString("-12.35"));
    QCOMPARE(ui().Expand_Value_SubWidget->text(), QString("8"));
    // The channel-out line now carries quantity 5 with the answered offset and expand, next to
    // both channel sources still 0 and speed 0.
    QCOMPARE(window->build_channel_out_configuration_command(), QString("FPOP1,0;FPOP2,0;OEXP5,-12.345,8;SPED0"));
}

void tst_qk5140_panels::offset_answer_for_a_deselected_quantity_is_dropped()
{
    choose(ui().Output_Offset_Source_Combox_Tab, 5);
    // Keeps the query for quantity 5 before the selection moves to 2.
    const QString asked_for_5 = last_command();
    choose(ui().Output_Offset_Source_SubWidget, 2);
    QCOMPARE(last_command(), QString("OEXP?2"));

    // An answer to the query for 5 arrives after 2 was chosen. Offset and expand keep 0.0 and 1.
    window->lcok_in_windows_object_update_slot_set(asked_for_5, "12.5,10\r");
    QCOMPARE(window->channel_out_parameters.output_offset, 0.0f);
    QCOMPARE(window->channel_out_parameters.output_expand, 1);

    // The answer to the latest query, for 2, is applied and shown with two decimals.
    answer_last_command("3.5,2\r");
    QCOMPARE(window->channel_out_parameters.output_offset, 3.5f);
    QCOMPARE(window->channel_out_parameters.output_expand, 2);
    QCOMPARE(ui().Offset_Value_SubWidget->text(), QString("3.50"));
    // The dropped answer still used up its query, so nothing stays pending.
    QVERIFY(window->pending_replies.isEmpty());
}

void tst_qk5140_panels::operand_choice_sends_the_whole_equation()
{
    // The operand arrays are indexed by channel, so index 2 is the third channel, the one EQCD3
    // names.
    window->demodulator_parameters.equation_unit2[2] = 18;
    window->demodulator_parameters.equation_unit3[2] = 19;
    // A channel choice sends nothing. It loads that channel's stored operands into both panels'
    // operand lists.
    choose(ui().Demodulator_Channel_Combox_Tab, 2);
    QCOMPARE(commands->count(), 0);
    QCOMPARE(ui().Demodulator_Channel_Combox_SubWidget->currentIndex(), 2);
    QCOMPARE(ui().Equation_Unit2_Combox_SubWidget->currentIndex(), 18);
    QCOMPARE(ui().Equation_Unit3_Combox_Tab->currentIndex(), 19);

    // The command carries the new first operand with the stored second and third: 12,18,19 for
    // channel 3.
    choose(ui().Equation_Unit1_Combox_SubWidget, 12);
    QCOMPARE(last_command(), QString("EQCD3,12,18,19;EQCD?3"));
    // The record and the twin list wait for the answer.
    QCOMPARE(window->demodulator_parameters.equation_unit1[2], 0);
    QCOMPARE(ui().Equation_Unit1_Combox_Tab->currentIndex(), 0);

    // The second operand, 25, is past the list: the record keeps 18 while 12 and 19 are applied.
    answer_last_command("12,25,19\r");
    QCOMPARE(window->demodulator_parameters.equation_unit1[2], 12);
    QCOMPARE(window->demodulator_parameters.equation_unit2[2], 18);
    QCOMPARE(ui().Equation_Unit1_Combox_Tab->currentIndex(), 12);
    QCOMPARE(ui().Equation_Unit2_Combox_Tab->currentIndex(), 18);
    QCOMPARE(commands->count(), 1);
}

// Operands asked for CH3 belong to CH3 even when CH2 is selected by the time they come.
void tst_qk5140_panels::equation_answer_is_stored_for_the_channel_asked()
{
    // Index 2 selects the third channel, whose equation the next choice sends.
    choose(ui().Demodulator_Channel_Combox_SubWidget, 2);
    choose(ui().Equation_Unit1_Combox_Tab, 12);
    const QString asked_for_ch3 = last_command();
    // The selection moves to the second channel before the answer for the third is delivered.
    choose(ui().Demodulator_Channel_Combox_SubWidget, 1);
    window->lcok_in_windows_object_update_slot_set(asked_for_ch3, "12,18,19\r");

    const qk5140_demodulator_parameters &p = window->demodulator_parameters;
    QCOMPARE((QList<int>{p.equation_unit1[2], p.equation_unit2[2], p.equation_unit3[2]}), (QList<int>{12, 18, 19}));
    // The second channel's operands stay at 0.
    QCOMPARE((QList<int>{p.equation_unit1[1], p.equation_unit2[1], p.equation_unit3[1]}), (QList<int>{0, 0, 0}));
    // The lists show the selected second channel, so they stay at 0.
    for (QComboBox *list : {ui().Equation_Unit1_Combox_SubWidget, ui().Equation_Unit2_Combox_Tab,
                            ui().Equation_Unit3_Combox_SubWidget})
        QCOMPARE(list->currentIndex(), 0);
    // Selecting the third channel again shows the operands its answer stored.
    choose(ui().Demodulator_Channel_Combox_Tab, 2);
    QCOMPARE(ui().Equation_Unit3_Combox_SubWidget->currentIndex(), 19);
}

void tst_qk5140_panels::pushed_value_switches_mode_and_shows_without_a_command_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<int>("list_index");  // -1: as before
    QTest::addColumn<QStringList>("fields");  // edit, unit button
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("shown_unit");

    // Sine-out rows check the tab type list and the mode list; frequency rows check both reference
    // lists.
    const QStringList sineout_lists{"SweepSineout_Type_Combox_Tab", "SineoutMode_Combox"};
    const QStringList fixed{"FixSineout_Value_Tab", "FixSineout_Unit_Edit"};
    const QStringList reference_lists{"ReferenceSource_Combox", "ReferenceSource_Combox_Tab"};
    const QStringList frequency{"Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Tab"};
    // A value that is not a number must be refused like a negative one.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Code 0 carries an amplitude. Pushed while a sine-out sweep is shown, it switches both lists
    // to fix (0) and shows 250.000 mVrms.
    QTest::newRow("0.25 V during a sweep") << 0.25 << 0 << sineout_lists << 0 << fixed << "250.000" << "mVrms";
    // Code 1 carries a frequency. With the external reference it switches both reference lists to
    // 1, internal, and shows 1.000 kHz.
    QTest::newRow("1 kHz with the external reference")
        << 1000.0 << 1 << reference_lists << 1 << frequency << "1.000" << "kHz";
    // 1e300 does not fit a float, so the lists and the field keep the 1.000 Vrms set before the
    // push.
    QTest::newRow("amplitude beyond single precision")
        << 1e300 << 0 << sineout_lists << -1 << fixed << "1.000" << "Vrms";
    QTest::newRow("frequency not a number") << nan << 1 << reference_lists << -1 << frequency << "1.000" << "kHz";
    QTest::newRow("negative amplitude") << -0.5 << 0 << sineout_lists << -1 << fixed << "1.000" << "Vrms";
    QTest::newRow("negative frequency") << -1000.0 << 1 << reference_lists << -1 << frequency << "1.000" << "kHz";
}

void tst_qk5140_panels::pushed_value_switches_mode_and_shows_without_a_command()
{
    QFETCH(double, value);
    QFETCH(int, code);
    QFETCH(QStringList, lists);
    QFETCH(int, list_index);
    QFETCH(QStringList, fields);
    QFETCH(QString, shown);
    QFETCH(QString, shown_unit);

    // Baseline look: sine-out type 2, external reference, 1.0 V and 1000 Hz. Rejected rows must
    // still show 1.000 Vrms or 1.000 kHz.
    window->sineout_type_display(2);
    window->reference_source_display(0);
    window->fix_sineout_value_display(1.0f);
    window->frequency_display(1000.0);
    QList<int> before;
    for (const QString &list : lists)
        before << child<QComboBox>(list)->currentIndex();

    // Pushes the value with its code, as unsolicited data, without any query sent before.
    window->function_callback_data_display_update(value, uchar(code));

    for (int i = 0; i < lists.size(); ++i)
        QCOMPARE(child<QComboBox>(lists[i])->currentIndex(), list_index < 0 ? before[i] : list_index);
    QCOMPARE(child<QLineEdit>(fields[0])->text(), shown);
    QCOMPARE(child<QPushButton>(fields[1])->text(), shown_unit);
    // Where the mode switches, the record follows the list index. Only the edit of the pushed
    // quantity becomes visible, since the other panel stays in its baseline sweep or external
    // look.
    if (list_index >= 0) {
        const bool sineout = code == 0;
        QCOMPARE(sineout ? window->sineout_parameters.sineout_type : window->frequency_parameters.reference_source,
                 list_index);
        QCOMPARE(ui().FixSineout_Value_Edit->isHidden(), !sineout);
        QCOMPARE(ui().Internal_Frequency_Value_Edit->isHidden(), sineout);
    }
    // A pushed value is shown and recorded without emitting any command.
    QCOMPARE(commands->count(), 0);
}

// Generates main, which builds the application object and runs every test function of this class
// in order.
QTEST_MAIN(tst_qk5140_panels)
#include "tst_qk5140_panels.moc"
