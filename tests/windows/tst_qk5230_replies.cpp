// The QK5230 window's answers and pushes: each answer to the window's own read-back reaches its
// parameter and both views; answers are paired with the queries of the line they answer; the
// sweeper hears of what the panel took; values the sweeper and PID windows push show without a
// command.

#include "lockin_amplifier_qk5230.h"
#include "ui_Lockin_amplifier_qk5230.h"

#include "form_checks.h"
#include "kelvara_chart_axis_painter.h"
#include "numeric_monitor_checks.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Picks the (QString, QString) overload of the update slot. answer() uses it to deliver text as
// the answer to the last command sent.
constexpr auto reply_slot = qOverload<QString, QString>(&Lockin_amplifier_qk5230::lcok_in_windows_object_update_slot_set);

} // namespace

class tst_qk5230_replies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void input_source_answer_shows_the_current_input();
    void frequency_answers_data();
    void frequency_answers();
    void a_frequency_of_megahertz_is_kept_in_kilohertz();
    void amplitude_answers_data();
    void amplitude_answers();
    void sweeper_hears_what_the_panel_took_data();
    void sweeper_hears_what_the_panel_took();
    void answers_that_change_nothing_data();
    void answers_that_change_nothing();
    void offset_expand_and_harmonic_answers();

    void two_changes_in_one_line_both_apply();
    void answers_that_are_not_the_windows_own();
    void unanswered_read_back_is_asked_again_then_shows_the_value_sent();

    void pushes_data();
    void pushes();

private:
    Ui_Lockin_amplifier_qk5230 &ui() { return *window->ui; }
    QStringList configuration() const;
    // Pairs the text with the last command the spy recorded and passes both to the window as the
    // instrument's answer.
    void answer(const QString &text) { answer_last_command(*window, reply_slot, *commands, text); }

    std::unique_ptr<Lockin_amplifier_qk5230> window;
    std::unique_ptr<QSignalSpy> commands;
    // Records each update the window sends to the sweeper window, so tests can check both the
    // value and the code.
    std::unique_ptr<QSignalSpy> sweeper;
};

void tst_qk5230_replies::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5230_replies::init()
{
    // The spies are attached after construction, so they count only what each test triggers.
    // Cleanup destroys them before the window.
    window = std::make_unique<Lockin_amplifier_qk5230>(nullptr);
    commands = command_spy(window.get(), &Lockin_amplifier_qk5230::Send_Instrument_Command);
    sweeper = std::make_unique<QSignalSpy>(window.get(), &Lockin_amplifier_qk5230::Send_Sweeper_Parameters_Update_Display);
}

void tst_qk5230_replies::cleanup()
{
    sweeper.reset();
    commands.reset();
    window.reset();
}

// Gives the five configuration lines built from the window's parameter groups. Comparing the lists
// taken before and after an answer shows whether any stored parameter changed.
QStringList tst_qk5230_replies::configuration() const
{
    return {window->build_prime_amplifier_configuration_command(), window->build_frequency_configuration_command(),
            window->build_sineout_configuration_command(), window->build_channel_out_configuration_command(),
            window->build_demodulator_configuration_command()};
}

void tst_qk5230_replies::input_source_answer_shows_the_current_input()
{
    // Choosing index 2 sends a set command followed by its query. The "2" answer then switches the
    // window to current input: the current widget appears, the chart axis uses amperes up to 100
    // nA, and the R tile reads +100nA. No further command is sent.
    choose(ui().IntputSource_Combobox_Tab, 2);
    QCOMPARE(last_command(*commands), QString("ISRC2;ISRC?"));
    answer("2\r");
    QCOMPARE(window->prime_amplifier_parameters.input_source, 2);
    QCOMPARE(ui().InputMode_ComboBox->currentText(), QString("Current"));
    QCOMPARE(ui().Current_Gain_ComboBox->currentIndex(), 0);
    QCOMPARE(ui().IntputSource_Combobox_Tab->currentIndex(), 2);
    QVERIFY(!ui().Current_widget->isHidden());
    QCOMPARE(tick_label_unit(ui().Chart->yAxis), QString("A"));
    QVERIFY(qFuzzyCompare(ui().Chart->yAxis->range().upper, 100e-9));
    const numeric_monitor_node *r_tile = monitor_panels(*window->numeric_monitors).first();
    QCOMPARE(r_tile->upper_end->text(), QString("+100nA"));
    QCOMPARE(commands->count(), 1);
}

void tst_qk5230_replies::frequency_answers_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit_text");

    // An answer in hertz is split into a value and a unit. 1.5e5 becomes 150 kHz, and 2e6 stays at
    // 2000 kHz rather than moving to MHz. 0.0005 is stored as 0.5 mHz but shown as 1.000, the
    // smallest value shown.
    QTest::newRow("1.5e5") << "1.5e5" << 150.0 << 1000.0 << "150.000" << "kHz";
    QTest::newRow("0.0005: shown at least 1 mHz") << "0.0005" << 0.5 << 0.001 << "1.000" << "mHz";
    QTest::newRow("2e6") << "2e6" << 2000.0 << 1000.0 << "2000.000" << "kHz";
    QTest::newRow("25") << "25" << 25.0 << 1.0 << "25.000" << "Hz";
}

void tst_qk5230_replies::frequency_answers()
{
    QFETCH(QString, reply);
    QFETCH(double, value);
    QFETCH(double, unit);
    QFETCH(QString, shown);
    QFETCH(QString, unit_text);

    // Typing a value first sends a frequency command, which gives the answer below a query to pair
    // with.
    type_and_finish(ui().Internal_Frequency_Value_Tab, "3");
    answer(reply + "\r");
    QCOMPARE(window->frequency_parameters.frequency_value, value);
    QCOMPARE(window->frequency_parameters.frequency_unit, unit);
    for (QLineEdit *edit : {ui().Internal_Frequency_Value_Edit, ui().Internal_Frequency_Value_Tab})
        QCOMPARE(edit->text(), shown);
    for (QPushButton *button : {ui().Internal_Frequency_Unit_Edit, ui().Internal_Frequency_Unit_Tab})
        QCOMPARE(button->text(), unit_text);
}

// The stored unit is the one the fields show, so a typed number means what they say.
void tst_qk5230_replies::a_frequency_of_megahertz_is_kept_in_kilohertz()
{
    // After the 2e6 answer the fields show kHz. Typing 1500 therefore sends 1500 × 1000 =
    // 1500000.000 Hz.
    type_and_finish(ui().Internal_Frequency_Value_Tab, "3");
    answer("2e6\r");
    commands->clear();
    type_and_finish(ui().Internal_Frequency_Value_Edit, "1500");
    QCOMPARE(sent_commands(*commands), QStringList{"FREQ1500000.000;FREQ?"});
}

void tst_qk5230_replies::amplitude_answers_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<float>("volts");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit_text");

    // The stored amplitude is the answered value, but the fields never show more than 5. So 7 V is
    // stored as 7 and shown as "5.000 Vrms".
    QTest::newRow("20 uV") << "0.00002" << 0.00002f << "20.000" << "uVrms";
    QTest::newRow("7 V shown at most 5") << "7" << 7.0f << "5.000" << "Vrms";
}

void tst_qk5230_replies::amplitude_answers()
{
    QFETCH(QString, reply);
    QFETCH(float, volts);
    QFETCH(QString, shown);
    QFETCH(QString, unit_text);

    type_and_finish(ui().FixSineout_Value_Edit, "1");
    answer(reply + "\r");
    const qk5230::sineout_parameters &p = window->sineout_parameters;
    // Value times unit must give back the answered volts, whichever unit was chosen.
    QVERIFY(qFuzzyCompare(p.sine_amplitude_value * p.sine_amplitude_unit, volts));
    QCOMPARE(ui().FixSineout_Value_Tab->text(), shown);
    QCOMPARE(ui().FixSineout_Value_Edit->text(), shown);
    QCOMPARE(ui().FixFSineout_Unit_Tab->text(), unit_text);
}

void tst_qk5230_replies::sweeper_hears_what_the_panel_took_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("stored");    // the setting's item of the configuration line
    QTest::addColumn<QVariantList>("told");  // value and code, or empty

    // The sweeper is told the value with code 19 for slope, 17 for time constant and 21 for sync.
    // For the refused answers 9 and 18, the configuration still holds OFSL1 and OFLT9 rather than
    // the chosen index, so choosing alone stores nothing and the sweeper is not told.
    QTest::newRow("slope 3") << "Filter_ComboBox" << 3 << "3" << "OFSL3" << QVariantList{3.0, 19};
    QTest::newRow("time constant 7") << "TimeConstant_ComboBox_Tab" << 7 << "7" << "OFLT7" << QVariantList{7.0, 17};
    QTest::newRow("sync on") << "Sync_Combox_Tab" << 1 << "1" << "SYNC1" << QVariantList{1.0, 21};
    QTest::newRow("slope 9 refused") << "Filter_Combox_Tab" << 3 << "9" << "OFSL1" << QVariantList{};
    QTest::newRow("time constant 18 refused") << "TimeConstant_ComboBox" << 17 << "18" << "OFLT9" << QVariantList{};
}

void tst_qk5230_replies::sweeper_hears_what_the_panel_took()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, reply);
    QFETCH(QString, stored);
    QFETCH(QVariantList, told);

    auto *box = window->findChild<QComboBox *>(list);
    choose(box, index);
    answer(reply + "\r");
    QVERIFY2(window->build_prime_amplifier_configuration_command().split(';').contains(stored),
             qPrintable(window->build_prime_amplifier_configuration_command()));
    if (told.isEmpty()) {
        QVERIFY(sweeper->isEmpty());
    } else {
        QCOMPARE(sweeper->count(), 1);
        QCOMPARE(sweeper->first().at(0).toDouble(), told.at(0).toDouble());
        // The code travels as a uchar in the signal's second argument.
        QCOMPARE(int(sweeper->first().at(1).value<uchar>()), told.at(1).toInt());
    }
}

void tst_qk5230_replies::answers_that_change_nothing_data()
{
    QTest::addColumn<QString>("field_or_list");
    QTest::addColumn<QString>("typed_or_index");
    QTest::addColumn<QString>("reply");

    // Each row gives an answer that is out of range, malformed or missing a field. Such an answer
    // must leave the configuration unchanged, clear the pending query and trigger no second query:
    // the count stays at the single command sent by the choice.
    QTest::newRow("FPOP 0") << "Output_Source_Combox_Tab" << "1" << "0";
    QTest::newRow("FPOP 5") << "Output_Source_Combox_SubWidget" << "1" << "5";
    QTest::newRow("FPOP -2147483648") << "Output_Source_Combox_Tab" << "1" << "-2147483648";
    QTest::newRow("OEXP one field") << "Offset_Value_Tab" << "5" << "12.5";
    QTest::newRow("SENS abc") << "Sensitivity_Combox_Tab" << "3" << "abc";
    QTest::newRow("ISRC 4") << "IntputSource_Combobox_Tab" << "3" << "4";
    QTest::newRow("FREQ nan") << "Internal_Frequency_Value_Tab" << "2" << "nan";
    QTest::newRow("FMOD 2") << "ReferenceSource_Combox" << "1" << "2";
    QTest::newRow("HARM 70000") << "Harmonic_Value" << "3" << "70000";
}

void tst_qk5230_replies::answers_that_change_nothing()
{
    QFETCH(QString, field_or_list);
    QFETCH(QString, typed_or_index);
    QFETCH(QString, reply);

    const QStringList before = configuration();
    // The row names either a combo box or a line edit, and the string is used as an index or as
    // typed text accordingly.
    if (auto *box = window->findChild<QComboBox *>(field_or_list)) {
        choose(box, typed_or_index.toInt());
    } else {
        type_and_finish(window->findChild<QLineEdit *>(field_or_list), typed_or_index);
    }
    QCOMPARE(commands->count(), 1);
    answer(reply + "\r");
    QCOMPARE(configuration(), before);
    QVERIFY(window->pending_replies.isEmpty());
    QCOMPARE(commands->count(), 1);
}

void tst_qk5230_replies::offset_expand_and_harmonic_answers()
{
    type_and_finish(ui().Offset_Value_Tab, "12.5");
    // The offset command carries the value and then the channel, and its query names the channel.
    // The answer gives the offset followed by the expand value, and both views show them.
    QCOMPARE(last_command(*commands), QString("OEXP1,12.50,1;OEXP?1"));
    answer("12.5,3\r");
    for (QLineEdit *edit : {ui().Offset_Value_SubWidget, ui().Offset_Value_Tab})
        QCOMPARE(edit->text(), QString("12.50"));
    for (QLineEdit *edit : {ui().Expand_Value_SubWidget, ui().Expand_Value_Tab})
        QCOMPARE(edit->text(), QString("3"));
    QCOMPARE(window->channel_out_parameters.output_expand[0], 3);

    type_and_finish(ui().Harmonic_Value_Tab, "0");
    // A harmonic answer of 0 is stored as 0, but both fields show 1.
    answer("0\r");
    QCOMPARE(window->demodulator_parameters.harmonic, quint16(0));
    QCOMPARE(ui().Harmonic_Value->text(), QString("1"));
    QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("1"));
}

// The link joins what arrives before it writes; the answers come glued, one line per query.
void tst_qk5230_replies::two_changes_in_one_line_both_apply()
{
    // Two choices send two lines. One glued line then carries both answers in query order. Both
    // apply, nothing remains pending, and nothing is asked again: the count stays at the two
    // original sends.
    choose(ui().IntputSource_Combobox_Tab, 2);
    choose(ui().Grounding_ComBox_Tab, 1);
    window->lcok_in_windows_object_update_slot_set("ISRC2;ISRC?;IGND1;IGND?", "2\r1\r");
    QCOMPARE(window->prime_amplifier_parameters.input_source, 2);
    QCOMPARE(window->prime_amplifier_parameters.grounding, true);
    QVERIFY(window->pending_replies.isEmpty());
    QCOMPARE(commands->count(), 2);
}

void tst_qk5230_replies::answers_that_are_not_the_windows_own()
{
    const QStringList before = configuration();
    // The sweeper's line.
    window->lcok_in_windows_object_update_slot_set("OFLT3;OFLT?", "3\r");
    QCOMPARE(configuration(), before);
    // An answer that cannot be paired with its line (one too many) is no answer.
    choose(ui().Coupling_ComboBox, 1);
    commands->clear();
    // Two answers to one query cannot be paired. Nothing changes, the query is sent again and the
    // sweeper hears nothing.
    window->lcok_in_windows_object_update_slot_set("ICPL1;ICPL?", "0\r1\r");
    QCOMPARE(configuration(), before);
    QCOMPARE(sent_commands(*commands), QStringList{"ICPL?"});
    QVERIFY(sweeper->isEmpty());
}

void tst_qk5230_replies::unanswered_read_back_is_asked_again_then_shows_the_value_sent()
{
    choose(ui().Reserve_ComboBox_Tab, 2);
    commands->clear();
    // The first empty answer re-sends the query and keeps the old value, 0.
    window->lcok_in_windows_object_update_slot_set("RMOD2;RMOD?", "");
    QCOMPARE(sent_commands(*commands), QStringList{"RMOD?"});
    QCOMPARE(window->prime_amplifier_parameters.reserve, 0);
    // An empty answer to the re-sent query gives up and adopts the value sent, 2, in both views.
    // No third command follows; the one count is the re-send.
    window->lcok_in_windows_object_update_slot_set("RMOD?", "");
    QCOMPARE(window->prime_amplifier_parameters.reserve, 2);
    QCOMPARE(ui().Reserve_ComboBox->currentIndex(), 2);
    QCOMPARE(ui().Reserve_ComboBox_Tab->currentIndex(), 2);
    QCOMPARE(commands->count(), 1);
}

void tst_qk5230_replies::pushes_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");  // what changed, as "member=value"; empty: nothing

    // Codes 0, 1, 17, 19 and 21 select amplitude, frequency, time constant, filter slope and sync.
    // 7.9 is cut to 7. Negative, NaN, infinite and out-of-range values, and unknown codes, change
    // nothing. The frequency row checks that the internal frequency field ends up visible.
    QTest::newRow("amplitude 0.25 V") << 0.25 << 0 << "amplitude=250.000 mVrms";
    QTest::newRow("frequency 1 kHz, external shown") << 1000.0 << 1 << "frequency=1.000 kHz internal";
    QTest::newRow("time constant 7.9") << 7.9 << 17 << "time_constant=7";
    QTest::newRow("slope 3") << 3.0 << 19 << "filter_slope=3";
    QTest::newRow("sync 1") << 1.0 << 21 << "sync=1";
    QTest::newRow("time constant -1") << -1.0 << 17 << "";
    QTest::newRow("slope NaN") << std::numeric_limits<double>::quiet_NaN() << 19 << "";
    QTest::newRow("unknown code 5") << 1.0 << 5 << "";
    QTest::newRow("time constant 18") << 18.0 << 17 << "";
    QTest::newRow("sync 2") << 2.0 << 21 << "";
    QTest::newRow("frequency +inf") << std::numeric_limits<double>::infinity() << 1 << "";
}

void tst_qk5230_replies::pushes()
{
    QFETCH(double, value);
    QFETCH(int, code);
    QFETCH(QString, expected);

    const QStringList before = configuration();
    // A push only updates the display and the parameters. It must never send a command or echo
    // back to the sweeper.
    window->function_callback_data_display_update(value, uchar(code));
    QVERIFY(commands->isEmpty());
    QVERIFY(sweeper->isEmpty());
    if (expected.isEmpty()) {
        QCOMPARE(configuration(), before);
        return;
    }
    const auto &p = window->prime_amplifier_parameters;
    QString changed;
    if (code == 0)
        changed = "amplitude=" + ui().FixSineout_Value_Tab->text() + " " + ui().FixFSineout_Unit_Tab->text();
    else if (code == 1)
        changed = "frequency=" + ui().Internal_Frequency_Value_Edit->text() + " " + ui().Internal_Frequency_Unit_Edit->text()
                  + (ui().Internal_Frequency_Value_Edit->isHidden() ? " external" : " internal");
    else if (code == 17)
        changed = "time_constant=" + QString::number(ui().TimeConstant_ComboBox_Tab->currentIndex() == p.time_constant
                                                         ? p.time_constant
                                                         : -1);
    else if (code == 19)
        changed = "filter_slope=" + QString::number(p.filter_slope);
    else
        changed = "sync=" + QString::number(int(p.sync_filter));
    QCOMPARE(changed, expected);
}

QTEST_MAIN(tst_qk5230_replies)
#include "tst_qk5230_replies.moc"
