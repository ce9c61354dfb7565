// The PXIe window's commands and replies: the senders' texts and channel fan-out, the delayed
// follow-up queries, answers applied to the window's own queries only, and the values the
// sweeper and PID windows push.

#include "lockin_amplifier_pxie.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include "lock_in_parameter_codes.h"
#include "timing_test_support.h"
#include "window_commands.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using window_action = std::function<void(Lockin_Amplifier_PXIE &, Ui_Lockin_Amplifier_PXIE &)>;

// Picks `index` in a combo box as the operator does.
void choose(QComboBox *box, int index)
{
    // QComboBox emits its change signal only when the index really changes, so picking the index
    // already shown sends nothing; rows that need a change from the current choice first move the
    // box with its signals blocked.
    box->setCurrentIndex(index);
}

} // namespace

// Lets a std::function be stored in a QTest data column and read back with QFETCH; the macro
// stands at global scope, outside the anonymous namespace that defines the alias.
Q_DECLARE_METATYPE(window_action)

class tst_pxie_commands : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function, so resources and timing hold for every row.
    void initTestCase();
    // Runs after every test function and every data row, so each starts with no window and no spy
    // left over.
    void cleanup();

    void construction_sends_nothing();
    void senders_data();
    void senders();
    void follow_ups_come_later_per_channel();
    void deleted_window_sends_no_follow_up();

    // Each reply row acts on a fresh one-channel window, answers its last line with the row's
    // text, and then checks the record and the fields.
    void replies_data();
    void replies();
    void answers_to_other_queries_apply_nothing();
    void reference_answer_asks_the_frequency();
    void two_answers_in_one_reply();
    void answers_reach_the_output_or_demodulator_asked();
    void hub_frequency_answers();
    void all_channels_take_their_answers();
    void hub_answers_reach_their_own_channels();

    void pushes();

private:
    // Builds a window with the given number of channels and points the `commands` spy at it; the
    // caller stores the result in `window`.
    std::unique_ptr<Lockin_Amplifier_PXIE> make(int channels);
    Ui_Lockin_Amplifier_PXIE &ui() { return *window->ui; }
    pxie_settings_tables &tables() { return window->tables; }
    // Chooses a hub channel (0 = All) as its button does.
    void select(int channel) { window->select_channel(channel); }
    // The window's last line answered with `answers`.
    void answer(const QString &answers)
    {
        // The cast picks the overload taking a command line and its answer text, because the slot
        // also has the three-argument form `hub_answer` uses; the helper pairs `answers` with the
        // last line the spy saw.
        answer_last_command(*window,
                            static_cast<void (Lockin_Amplifier_PXIE::*)(QString, QString)>(
                                &Lockin_Amplifier_PXIE::lcok_in_windows_object_update_slot_set),
                            *commands, answers);
    }

    // One answer of the hub's data stream.
    void hub_answer(const QString &name, int channel, const QString &text)
    {
        // Hub answers carry their channel and name, not a command line, so they go straight to the
        // three-argument overload without the spy.
        window->lcok_in_windows_object_update_slot_set(name, channel, text);
    }

    // Owns the window under test; replacing it deletes the previous window.
    std::unique_ptr<Lockin_Amplifier_PXIE> window;
    // Records every line the window emits, in order; `sent_commands` and `last_command` read it.
    std::unique_ptr<QSignalSpy> commands;
};

void tst_pxie_commands::initTestCase()
{
    // Registers the resources the window's forms need before the first window is built.
    init_window_test_resources();
    // Scales the timing by 0.05 for the whole run, so the delayed follow-up queries that the QTRY
    // checks wait for come sooner.
    install_scaled_timing(0.05);
}

void tst_pxie_commands::cleanup()
{
    // The spy goes before the window it watches, so it never holds a connection to a deleted
    // object.
    commands.reset();
    window.reset();
}

std::unique_ptr<Lockin_Amplifier_PXIE> tst_pxie_commands::make(int channels)
{
    // The spy is attached right after construction, so every later line the window emits is
    // recorded from its first.
    auto made = std::make_unique<Lockin_Amplifier_PXIE>(nullptr, channels, 1e-6, 1e6, true);
    commands = command_spy(made.get(), &Lockin_Amplifier_PXIE::instrument_command_send);
    return made;
}

void tst_pxie_commands::construction_sends_nothing()
{
    // Both a one-channel window and a ten-channel hub must start with no line sent and no reply
    // awaited.
    for (int channels : {1, 10}) {
        // `make` has already replaced the spy, so the previous window goes while nothing watches
        // it.
        window = make(channels);
        QVERIFY(commands->isEmpty());
        QCOMPARE(window->pending_replies.size(), 0);
    }
}

void tst_pxie_commands::senders_data()
{
    // Columns: the window's channel count, the hub channel to select (1 means none), the
    // operator's action, and the exact lines expected, in order.
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("selected");
    QTest::addColumn<window_action>("act");
    QTest::addColumn<QStringList>("sent");

    using a = window_action;
    using w = Lockin_Amplifier_PXIE;
    using u = Ui_Lockin_Amplifier_PXIE;
    // With All selected, a hub sends one line per channel, 1 to 10 in order; for channel 3, sync
    // ON gives "SYNC3,1;SYNC?3".
    QStringList all_sync;
    QStringList all_x;
    QStringList all_overload;
    for (int ch = 1; ch <= 10; ++ch) {
        all_sync << QString("SYNC%1,1;SYNC?%1").arg(ch);
        all_x << QString("COUT%1,0,1;COUT?%1,0").arg(ch);
        all_overload << QString("OVLD?%1").arg(ch);
    }
    // A one-channel window's lines name no channel: the value follows the code directly, then the
    // query.
    QTest::newRow("coupling DC") << 1 << 1 << a([](w &, u &f) { choose(f.Coupling_ComboBox, 1); })
                                 << QStringList{"ICPL1;ICPL?"};
    // On a hub the channel comes first, then the value, and the query names the channel: slope
    // index 3 on channel 4 gives "OFSL4,3;OFSL?4".
    QTest::newRow("hub channel 4, slope tab") << 10 << 4 << a([](w &, u &f) { choose(f.Filter_Combox_Tab, 3); })
                                              << QStringList{"OFSL4,3;OFSL?4"};
    QTest::newRow("All, sync ON") << 10 << 0 << a([](w &, u &f) { choose(f.Sync_ComboBox, 1); }) << all_sync;
    // The list index and the sent code differ: index 1 (current) sends ISRC2.
    QTest::newRow("Current") << 1 << 1 << a([](w &, u &f) { choose(f.InputMode_ComboBox, 1); })
                             << QStringList{"ISRC2;ISRC?"};
    // The record is made differential and the box moved to index 1 with signals blocked, so
    // choosing 0 is a real change; voltage after A-B must send ISRC1.
    QTest::newRow("Voltage after A-B") << 1 << 1 << a([](w &win, u &f) {
        win.tables.input_settings[1].differential = true;
        f.InputMode_ComboBox->blockSignals(true);
        f.InputMode_ComboBox->setCurrentIndex(1);
        f.InputMode_ComboBox->blockSignals(false);
        choose(f.InputMode_ComboBox, 0);
    }) << QStringList{"ISRC1;ISRC?"};
    // The A/A-B switch, starting from the default record, also sends ISRC1.
    QTest::newRow("A/A-B switch on A") << 1 << 1 << a([](w &, u &f) { f.Diff_Swtich->click(); })
                                       << QStringList{"ISRC1;ISRC?"};
    // An overload query asks only the selected channel, or every channel under All.
    QTest::newRow("hub channel 2, overload query") << 10 << 2 << a([](w &win, u &) { win.query_overload(); })
                                                   << QStringList{"OVLD?2"};
    QTest::newRow("All, overload query") << 10 << 0 << a([](w &win, u &) { win.query_overload(); }) << all_overload;
    QTest::newRow("Internal") << 1 << 1 << a([](w &, u &f) { choose(f.ReferenceSource_Combox, 1); })
                              << QStringList{"FMOD1;FMOD?"};
    QTest::newRow("hub channel 2, Sine") << 10 << 2 << a([](w &, u &f) { choose(f.TriggerMode_Combox_Tab, 2); })
                                         << QStringList{"RSLP2,2;RSLP?2"};
    // The hub's own reference source names no channel even while channel 3 is selected.
    QTest::newRow("hub reference, channel 3 selected")
        << 10 << 3 << a([](w &, u &f) { choose(f.hub_reference_source_tab, 1); }) << QStringList{"FMOD1;FMOD?"};
    QTest::newRow("sine output on") << 1 << 1 << a([](w &, u &f) { f.Sineout_Switch_Button->click(); })
                                    << QStringList{"SWVT1;SWVT?"};
    // The switch toggles from the record, not from the button: with sine_on already true, a click
    // sends SWVT0.
    QTest::newRow("sine output off") << 1 << 1 << a([](w &win, u &f) {
        win.tables.sineout_settings[1].sine_on = true;
        f.Sineout_Switch_Button->click();
    }) << QStringList{"SWVT0;SWVT?"};
    // The record's output_channel 1, the row's "output 2", goes into the line as the index after
    // the channel.
    QTest::newRow("hub channel 3, output 2, R D1") << 10 << 3 << a([](w &win, u &f) {
        win.tables.channel_out_settings[3].output_channel = 1;
        choose(f.Output_Source_Combox_SubWidget, 7);
    }) << QStringList{"COUT3,1,7;COUT?3,1"};
    // The record's demodulator_channel 3, the row's "demodulator 4", is the number the DMOD line
    // carries.
    QTest::newRow("demodulator 4 arbitrary") << 1 << 1 << a([](w &win, u &f) {
        win.tables.demodulator_settings[1].demodulator_channel = 3;
        choose(f.Demodulator_Mode_Combox_Tab, 1);
    }) << QStringList{"DMOD3,1;DMOD?3"};
    QTest::newRow("All, output source X") << 10 << 0
                                          << a([](w &, u &f) { choose(f.Output_Source_Combox_Tab, 1); }) << all_x;
    // Auto phase sends its line with no query in it; the PHAS? follow-up comes later, as
    // follow_ups_come_later_per_channel checks.
    QTest::newRow("auto phase 3 at once") << 1 << 1 << a([](w &, u &f) { f.auto_phase_button_3->click(); })
                                          << QStringList{"APHS4"};
    QTest::newRow("hub channel 5, first tab auto phase")
        << 10 << 5 << a([](w &, u &f) { f.auto_phase_button_tab->click(); }) << QStringList{"APHS5,1"};
    // A value holding a semicolon would split the line into another command, so nothing must be
    // sent at all.
    QTest::newRow("a value that could end the command") << 1 << 1 << a([](w &win, u &) {
        win.send_phase(1, "1;*RST");
    }) << QStringList{};
    // Channel 11 is set straight on the field because `senders` selects only channels up to 10; a
    // channel above 10 must send nothing.
    QTest::newRow("a channel above 10") << 10 << 11 << a([](w &win, u &f) {
        win.selected_channel = 11;
        choose(f.Coupling_ComboBox, 1);
    }) << QStringList{};
}

void tst_pxie_commands::senders()
{
    QFETCH(int, channels);
    QFETCH(int, selected);
    QFETCH(window_action, act);
    QFETCH(QStringList, sent);
    window = make(channels);
    // Channel 1 needs no selection; rows with a channel above 10 set it inside their action
    // instead.
    if (selected != 1 && selected <= 10)
        select(selected);
    act(*window, ui());
    // Whole lists are compared, so a missing, extra or reordered line fails the row.
    QCOMPARE(sent_commands(*commands), sent);
}

void tst_pxie_commands::follow_ups_come_later_per_channel()
{
    window = make(10);
    select(0);
    // With All on ten channels, the frequency goes out at once as ten lines, the last for channel
    // 10.
    window->send_frequency("1000.000000");
    QCOMPARE(commands->count(), 10);
    QCOMPARE(last_command(*commands), QString("FREQ10,1000.000000;FREQ?10"));
    // The ten SYNC? follow-ups come only after a delay, hence the QTRY wait, and in channel order
    // from index 10.
    QTRY_COMPARE(commands->count(), 20);
    QCOMPARE(commands->at(10).at(0).toString(), QString("SYNC?1"));
    QCOMPARE(last_command(*commands), QString("SYNC?10"));

    window = make(1);
    // Auto phase 3 sends one line at once and its PHAS?3 follow-up later.
    ui().auto_phase_button_3->click();
    QCOMPARE(commands->count(), 1);
    QTRY_COMPARE(commands->count(), 2);
    QCOMPARE(last_command(*commands), QString("PHAS?3"));
    // The phase answer lands in record 1's phase[3], the phase the follow-up asked.
    answer("12.5\r");
    QCOMPARE(tables().reference_settings[1].phase[3], 12.5f);
}

// A twin window sends its frequency at the same time and stays: once its follow-up has come, the
// deleted window's would have come too, had its timer outlived it.
void tst_pxie_commands::deleted_window_sends_no_follow_up()
{
    window = make(1);
    // The twin is built like the window and sends the same frequency at the same moment, so its
    // follow-up marks when the deleted window's would have come.
    auto twin = std::make_unique<Lockin_Amplifier_PXIE>(nullptr, 1, 1e-6, 1e6, true);
    QSignalSpy twin_commands(twin.get(), &Lockin_Amplifier_PXIE::instrument_command_send);
    int deleted_sent = 0;
    QObject listener;
    // The listener counts the deleted window's lines through a connection that dies with the
    // window, so a follow-up fired after deletion could not be counted unless the window's timer
    // still reached it.
    connect(window.get(), &Lockin_Amplifier_PXIE::instrument_command_send, &listener, [&] { ++deleted_sent; });
    window->send_frequency("5.000000");
    twin->send_frequency("5.000000");
    // The frequency line itself is sent at once; only the follow-up is delayed.
    QCOMPARE(deleted_sent, 1);
    // The spy is released before its window, as `cleanup` does.
    commands.reset();
    window.reset();
    // Once the twin has sent its SYNC? follow-up, the count for the deleted window must still be
    // 1.
    QTRY_COMPARE(twin_commands.count(), 2);
    QCOMPARE(twin_commands.last().at(0).toString(), QString("SYNC?"));
    QCOMPARE(deleted_sent, 1);
}

void tst_pxie_commands::replies_data()
{
    // Columns: the action that sends, the instrument's answer text (each answer ends with "\r",
    // empty stands for a time-out), and the check.
    QTest::addColumn<window_action>("act");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<window_action>("check");

    using a = window_action;
    using w = Lockin_Amplifier_PXIE;
    using u = Ui_Lockin_Amplifier_PXIE;
    // Input source answer 2 shows in the other list as index 1, matching the ISRC2 that index 1
    // sends.
    QTest::newRow("current input") << a([](w &, u &f) { choose(f.IntputSource_Combobox_Tab, 2); }) << "2\r"
                                   << a([](w &win, u &f) {
                                          QCOMPARE(win.tables.input_settings[1].input_source, 2);
                                          QCOMPARE(f.InputMode_ComboBox->currentIndex(), 1);
                                      });
    // An answer of 0 sets input A and clears the differential flag.
    QTest::newRow("input A") << a([](w &win, u &) { win.send_input_source(0); }) << "0\r"
                             << a([](w &win, u &) {
                                    QCOMPARE(win.tables.input_settings[1].input_source, 0);
                                    QVERIFY(!win.tables.input_settings[1].differential);
                                });
    // Only the first of two fields is the value: 0.2 s is stored as 200 with the field's unit
    // shown as ms.
    QTest::newRow("first of two fields") << a([](w &win, u &) { win.send_to_channels(5, "0.2"); }) << "0.2,5\r"
                                         << a([](w &win, u &f) {
                                                QCOMPARE(win.tables.input_settings[1].time_constant_value, 200.0);
                                                QCOMPARE(f.TimeConstant_Unit_Tab->text(), QString("ms"));
                                            });
    // A "nan" answer changes nothing: sending alone leaves the record at 100, and 100 stays.
    QTest::newRow("nan") << a([](w &win, u &) { win.send_to_channels(5, "2"); }) << "nan\r"
                         << a([](w &win, u &) {
                                QCOMPARE(win.tables.input_settings[1].time_constant_value, 100.0);
                            });
    // A time-out keeps the stored range 2 and drops the query from the pending replies.
    QTest::newRow("time-out") << a([](w &win, u &) { win.send_to_channels(3, "5"); }) << ""
                              << a([](w &win, u &) {
                                     QCOMPARE(win.tables.input_settings[1].input_range, 2);
                                     QCOMPARE(win.pending_replies.size(), 0);
                                 });
    // Answer 2 is no choice in the hub's reference list, so the stored source stays 0.
    QTest::newRow("hub reference source 2 is no choice")
        << a([](w &, u &f) { choose(f.hub_reference_source_tab, 1); }) << "2\r"
        << a([](w &win, u &) { QCOMPARE(win.tables.hub_reference.source, 0); });
    QTest::newRow("trigger sample mode") << a([](w &win, u &) { win.send_setting(30, "3", {}); }) << "3\r"
                                         << a([](w &win, u &f) {
                                                QCOMPARE(win.tables.trigger_sample_mode, 3);
                                                QCOMPARE(f.trigger_mode_combobox_tab->currentIndex(), 3);
                                            });
    QTest::newRow("trigger source") << a([](w &win, u &) { win.send_setting(31, "1", {}); }) << "1\r"
                                    << a([](w &win, u &f) {
                                           QCOMPARE(win.tables.trigger_sample_source, 1);
                                           QCOMPARE(f.trigger_source_combobox_tab->currentIndex(), 1);
                                       });
    QTest::newRow("sine output on") << a([](w &, u &f) { f.Sineout_Switch_Button->click(); }) << "1\r"
                                    << a([](w &win, u &f) {
                                           QVERIFY(win.tables.sineout_settings[1].sine_on);
                                           QCOMPARE(f.SweepSineout_Type_Combox_Tab->currentIndex(), 1);
                                       });
    // 0.25 is stored as 250 with its unit 0.001, shown as "250.000" mVrms.
    QTest::newRow("sine amplitude") << a([](w &win, u &) { win.send_to_channels(21, "0.250000"); }) << "0.25\r"
                                    << a([](w &win, u &f) {
                                           QCOMPARE(win.tables.sineout_settings[1].amplitude_value, 250.0f);
                                           QCOMPARE(f.FixSineout_Value_Tab->text(), QString("250.000"));
                                           QCOMPARE(f.FixFSineout_Unit_Tab->text(), QString("mVrms"));
                                       });
    // -0.5 becomes -500 with unit 0.001, shown as "-500.000" mVrms.
    QTest::newRow("sine offset") << a([](w &win, u &) { win.send_to_channels(22, "-0.500000"); }) << "-0.5\r"
                                 << a([](w &win, u &f) {
                                        QCOMPARE(win.tables.sineout_settings[1].offset_value, -500.0f);
                                        QCOMPARE(win.tables.sineout_settings[1].offset_unit, 0.001f);
                                        QCOMPARE(f.offset_sineout_value_tab->text(), QString("-500.000"));
                                        QCOMPARE(f.offset_sineout_unit->text(), QString("mVrms"));
                                    });
    // The last argument 0 picks the first output, whose AUX value 0.25 shows as 250 mV.
    QTest::newRow("AUX output") << a([](w &win, u &) { win.send_to_channels(23, "0.250", 0); }) << "0.25\r"
                                << a([](w &win, u &f) {
                                       QCOMPARE(win.tables.channel_out_settings[1].auxout_value[0], 250.0f);
                                       QCOMPARE(f.AUXOUT_Value_Tab->text(), QString("250.000"));
                                       QCOMPARE(f.AUXOUT_Unit_SubWidget->text(), QString("mV"));
                                   });
    // The output offset field shows two decimals, "12.50", while the other value fields show
    // three.
    QTest::newRow("output offset") << a([](w &win, u &) { win.send_to_channels(25, "12.500", 0); }) << "12.5\r"
                                   << a([](w &win, u &f) {
                                          QCOMPARE(win.tables.channel_out_settings[1].offset[0], 12.5f);
                                          QCOMPARE(f.Offset_Value_Tab->text(), QString("12.50"));
                                      });
    QTest::newRow("output expand") << a([](w &win, u &) { win.send_to_channels(26, "10.000", 0); }) << "10\r"
                                   << a([](w &win, u &f) {
                                          QCOMPARE(win.tables.channel_out_settings[1].expand[0], 10.0f);
                                          QCOMPARE(f.Expand_Value_SubWidget->text(), QString("10.000"));
                                      });
    // Demodulator mode 1 also shows the arbitrary frequency widget.
    QTest::newRow("demodulator mode") << a([](w &win, u &) { win.send_to_channels(27, "1", 0); }) << "1\r"
                                      << a([](w &win, u &f) {
                                             QCOMPARE(win.tables.demodulator_settings[1].mode[0], 1);
                                             QCOMPARE(f.Demodulator_Mode_Combox_Tab->currentIndex(), 1);
                                             QVERIFY(!f.Arbitrary_Frequency_widget_Tab->isHidden());
                                         });
    QTest::newRow("harmonic") << a([](w &win, u &) { win.send_to_channels(28, "9", 0); }) << "9\r"
                              << a([](w &win, u &f) {
                                     QCOMPARE(win.tables.demodulator_settings[1].harmonic[0], quint16(9));
                                     QCOMPARE(f.Harmonic_Value_Tab->text(), QString("9"));
                                 });
    // 2500 Hz is stored as 2.5 with the kHz unit shown, the same split the hub frequency test
    // checks with unit 1000.
    QTest::newRow("arbitrary frequency") << a([](w &win, u &) { win.send_to_channels(29, "2500.000000", 0); })
                                         << "2500\r" << a([](w &win, u &f) {
                                                QCOMPARE(win.tables.demodulator_settings[1].arbitrary_value[0], 2.5);
                                                QCOMPARE(f.Arbitrary_Frequency_Value_Tab->text(), QString("2.500"));
                                                QCOMPARE(f.Arbitrary_Frequency_Unit_Tab->text(), QString("kHz"));
                                            });
    // Values the window's limits refuse are not stored, shown, saved or downloaded.
    QTest::newRow("frequency beyond the model") << a([](w &win, u &) { win.send_to_channels(18, "5"); }) << "1e300\r"
                                                << a([](w &win, u &f) {
                                                       // A refused 1e300 leaves the stored 1.0 (kHz), so
                                                       // the configuration command still ends with
                                                       // FREQ1000.000000.
                                                       QCOMPARE(win.tables.reference_settings[1].frequency_value, 1.0);
                                                       QCOMPARE(f.Internal_Frequency_Value_Tab->text(), QString("1.000"));
                                                       QVERIFY(win.build_reference_configuration_command().endsWith(
                                                           "FREQ1000.000000"));
                                                   });
    // A time constant too large for its field is refused; the stored 100 ms stays.
    QTest::newRow("time constant beyond the field") << a([](w &win, u &) { win.send_to_channels(5, "2"); })
                                                    << "1e300\r" << a([](w &win, u &f) {
                                                           QCOMPARE(win.tables.input_settings[1].time_constant_value,
                                                                    100.0);
                                                           QCOMPARE(f.TimeConstant_Unit->text(), QString("ms"));
                                                       });
    // A refused arbitrary frequency keeps both its value 1.0 and its unit 1000.
    QTest::newRow("arbitrary frequency beyond the model")
        << a([](w &win, u &) { win.send_to_channels(29, "5", 0); }) << "1e300\r" << a([](w &win, u &) {
               QCOMPARE(win.tables.demodulator_settings[1].arbitrary_value[0], 1.0);
               QCOMPARE(win.tables.demodulator_settings[1].arbitrary_unit[0], 1000.0);
           });
    // A negative frequency is refused like one beyond the limit.
    QTest::newRow("negative frequency") << a([](w &win, u &) { win.send_to_channels(18, "5"); }) << "-5\r"
                                        << a([](w &win, u &) {
                                               QCOMPARE(win.tables.reference_settings[1].frequency_value, 1.0);
                                           });
    // Harmonic 0 is refused; the stored harmonic 2 stays.
    QTest::newRow("harmonic 0") << a([](w &win, u &) { win.send_to_channels(28, "0", 0); }) << "0\r"
                                << a([](w &win, u &) {
                                       QCOMPARE(win.tables.demodulator_settings[1].harmonic[0], quint16(2));
                                   });
    // A list choice the instrument refuses or loses: both lists show the kept setting again.
    QTest::newRow("slope refused") << a([](w &, u &f) { choose(f.Filter_Combox_Tab, 5); }) << "9\r"
                                   << a([](w &win, u &f) {
                                          QCOMPARE(win.tables.input_settings[1].filter_slope, 1);
                                          QCOMPARE(f.Filter_Combox_Tab->currentIndex(), 1);
                                          QCOMPARE(f.Filter_ComboBox->currentIndex(), 1);
                                      });
    // A lost answer (time-out) sets both lists back to the stored source 0 as well.
    QTest::newRow("output source lost") << a([](w &, u &f) { choose(f.Output_Source_Combox_SubWidget, 4); }) << ""
                                        << a([](w &win, u &f) {
                                               QCOMPARE(win.tables.channel_out_settings[1].output_source[0], 0);
                                               QCOMPARE(f.Output_Source_Combox_SubWidget->currentIndex(), 0);
                                               QCOMPARE(f.Output_Source_Combox_Tab->currentIndex(), 0);
                                           });
}

void tst_pxie_commands::replies()
{
    QFETCH(window_action, act);
    QFETCH(QString, answers);
    QFETCH(window_action, check);
    // A fresh window per row gives every row the same starting records.
    window = make(1);
    act(*window, ui());
    // The answer is paired with the window's last line, as the instrument's reply to it would be.
    answer(answers);
    check(*window, ui());
}

void tst_pxie_commands::answers_to_other_queries_apply_nothing()
{
    window = make(1);
    // Nothing pending: another window's line and answer.
    window->lcok_in_windows_object_update_slot_set("IRNG5;IRNG?", "5\r");
    QCOMPARE(tables().input_settings[1].input_range, 2);
    // A late answer: the window's query was dropped with its time-out.
    window->send_to_channels(3, "5");
    // The empty answer times the query out, so the same line's answer arriving afterwards is no
    // longer awaited.
    answer("");
    window->lcok_in_windows_object_update_slot_set(last_command(*commands), "5\r");
    QCOMPARE(tables().input_settings[1].input_range, 2);
}

void tst_pxie_commands::reference_answer_asks_the_frequency()
{
    window = make(1);
    // Switching the reference to internal and getting "1" back makes the window ask that
    // reference's frequency.
    choose(ui().ReferenceSource_Combox, 1);
    answer("1\r");
    QCOMPARE(last_command(*commands), QString("FREQ?1"));
    // 1000 Hz shows as 1.000 kHz.
    answer("1000\r");
    QCOMPARE(ui().Internal_Frequency_Value_Tab->text(), QString("1.000"));
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("kHz"));

    window->send_query(18, {1, -1});
    // An answer just under 1 Hz that rounds to 1.000 shows as 1.000 Hz, not as a millihertz value.
    answer("0.9999996\r");
    QCOMPARE(ui().Internal_Frequency_Value_Tab->text(), QString("1.000"));
    QCOMPARE(ui().Internal_Frequency_Unit_Edit->text(), QString("Hz"));
}

// "1\r2\r" answers two queries, never one with 12.
void tst_pxie_commands::two_answers_in_one_reply()
{
    window = make(1);
    window->send_to_channels(3, "1");
    window->send_to_channels(4, "2");
    // Two answers in one write go to the two pending queries in order: range 1, then slope 2.
    window->lcok_in_windows_object_update_slot_set("IRNG1;IRNG?;OFSL2;OFSL?", "1\r2\r");
    QCOMPARE(tables().input_settings[1].input_range, 1);
    QCOMPARE(tables().input_settings[1].filter_slope, 2);

    // A FREQ? answer arriving after the SYNC? follow-up was sent.
    window->send_frequency("2000.000000");
    const QString frequency_line = last_command(*commands);
    // The frequency answer is held back until the SYNC? follow-up has gone out, so both queries
    // are pending at once.
    QTRY_COMPARE(last_command(*commands), QString("SYNC?"));
    // The late FREQ? answer still reaches the frequency, and the SYNC? answer after it the sync
    // flag.
    window->lcok_in_windows_object_update_slot_set(frequency_line, "2000\r");
    window->lcok_in_windows_object_update_slot_set("SYNC?", "1\r");
    QCOMPARE(tables().reference_settings[1].frequency_value, 2.0);
    QVERIFY(tables().input_settings[1].sync);
}

// An answer goes to the output or demodulator its query named, while the panel shows another:
// the record takes it, the fields keep the shown one's value.
void tst_pxie_commands::answers_reach_the_output_or_demodulator_asked()
{
    window = make(1);
    // The query is sent for demodulator 2, then the panel switches to demodulator 4 before the
    // answer comes.
    window->set_demodulator_channel(2);
    window->send_to_channels(28, "9", 2);
    window->set_demodulator_channel(4);
    answer("9\r");
    // Record 1's harmonic[2] takes the 9; demodulator 4 keeps its 6, and so does the field that
    // shows it.
    QCOMPARE(tables().demodulator_settings[1].harmonic[2], quint16(9));
    QCOMPARE(tables().demodulator_settings[1].harmonic[4], quint16(6));
    QCOMPARE(ui().Harmonic_Value_Tab->text(), QString("6"));

    window->set_output_channel(1);
    window->send_to_channels(23, "0.500", 1);
    window->set_output_channel(0);
    // The AUX answer for output 1 arrives while output 0 is shown: the field keeps output 0's
    // "1.000".
    answer("0.5\r");
    QCOMPARE(tables().channel_out_settings[1].auxout_value[1], 500.0f);
    QCOMPARE(tables().channel_out_settings[1].auxout_unit[1], 0.001f);
    QCOMPARE(ui().AUXOUT_Value_Tab->text(), QString("1.000"));
    // Showing output 1 again brings up the stored 500 mV.
    window->set_output_channel(1);
    QCOMPARE(ui().AUXOUT_Value_Tab->text(), QString("500.000"));
}

// The hub's one reference frequency, within the model's limits.
void tst_pxie_commands::hub_frequency_answers()
{
    window = make(10);
    // The hub's own frequency line carries no channel.
    window->send_hub_frequency("2500.000000");
    QCOMPARE(last_command(*commands), QString("FREQ2500.000000;FREQ?"));
    // Channel 0 is the hub itself; 2500 is stored as 2.5 with unit 1000.
    hub_answer("FREQ", 0, "2500");
    QCOMPARE(tables().hub_reference.frequency_value, 2.5);
    QCOMPARE(tables().hub_reference.frequency_unit, 1000.0);
    QCOMPARE(ui().hub_internal_frequency_value_tab->text(), QString("2.500"));

    window->send_hub_frequency("5.000000");
    // 1e300 is refused: value, field and the hub's configuration command keep 2500 Hz.
    hub_answer("FREQ", 0, "1e300");
    QCOMPARE(tables().hub_reference.frequency_value, 2.5);
    QCOMPARE(ui().hub_internal_frequency_value_tab->text(), QString("2.500"));
    QCOMPARE(window->build_hub_reference_configuration_command(), QString("FMOD0;FREQ2500.000000"));
}

// With All, each channel's answer writes its own record and the shown record 0.
void tst_pxie_commands::all_channels_take_their_answers()
{
    window = make(10);
    select(0);
    QSignalSpy sweeper(window.get(), &Lockin_Amplifier_PXIE::sweeper_parameters_update_display_send);
    // One line goes to each of the ten channels.
    window->send_to_channels(5, "0.300000");
    QCOMPARE(commands->count(), 10);
    // Each channel's answer comes through the data stream with its own channel number.
    for (int channel = 1; channel <= 10; ++channel)
        hub_answer("OFLT", channel, "0.3");
    // The loop covers every record, including record 0 that the All panel shows.
    for (const pxie_input_settings &record : tables().input_settings) {
        QCOMPARE(record.time_constant_value, 300.0);
        QCOMPARE(record.time_constant_unit, 0.001);
    }
    QCOMPARE(ui().TimeConstant_Value->text(), QString("300.000"));
    // The sweeper is told the new time constant in seconds with its parameter code.
    QVERIFY(!sweeper.isEmpty());
    QCOMPARE(sweeper.last().at(0).toDouble(), 0.3);
    QCOMPARE(sweeper.last().at(1).value<uchar>(), uchar(parameter_time_constant));
}

// The hub names each answer's channel: out of order, with one lost, each still reaches its own
// record; a channel the panel does not show changes its record only.
void tst_pxie_commands::hub_answers_reach_their_own_channels()
{
    window = make(10);
    select(0);
    // With All, internal reference sends ten FMOD lines.
    choose(ui().ReferenceSource_Combox, 1);
    QCOMPARE(commands->count(), 10);
    // Answers arrive from channel 10 down; each asks its own channel's frequency, so the
    // follow-ups are compared sorted.
    for (int channel = 10; channel >= 1; --channel)
        hub_answer("FMOD", channel, "1\r");
    QStringList follow_ups;
    for (int i = 10; i < commands->count(); ++i)
        follow_ups << commands->at(i).at(0).toString();
    follow_ups.sort();
    QStringList expected;
    for (int channel = 1; channel <= 10; ++channel)
        expected << QString("FREQ?%1").arg(channel);
    expected.sort();
    QCOMPARE(follow_ups, expected);

    // Channel 4's answer is lost; the others come in any order.
    const double before = tables().reference_settings[4].frequency_value;
    // Channel 4's answer never comes; each other channel stores 100 times its number, value times
    // unit.
    for (int channel : {7, 2, 10, 1, 9, 3, 6, 8, 5})
        hub_answer("FREQ", channel, QString::number(100 * channel));
    for (int channel : {1, 2, 3, 5, 6, 7, 8, 9, 10}) {
        const pxie_reference_settings &record = tables().reference_settings[size_t(channel)];
        QCOMPARE(record.frequency_value * record.frequency_unit, 100.0 * channel);
        QCOMPARE(tables().reference_settings[size_t(channel)].reference_source, 1);
    }
    // Record 4 keeps what it had, and the panel shows record 0, which takes channel 5's 500 as the
    // last answer applied.
    QCOMPARE(tables().reference_settings[4].frequency_value, before);
    QCOMPARE(ui().Internal_Frequency_Value_Tab->text(), QString("500.000"));

    // The hub's own reference answers without a channel; a channel's FMOD is not its answer.
    choose(ui().hub_reference_source_tab, 1);
    // A channel's FMOD answer is not the hub reference's answer, so channel 3's record stays at 1.
    hub_answer("FMOD", 3, "0");
    QCOMPARE(tables().reference_settings[3].reference_source, 1);
    // The hub reference answers on channel 0 and takes the 1.
    hub_answer("FMOD", 0, "1");
    QCOMPARE(tables().hub_reference.source, 1);

    // Channel 3's output 2 answers after channel 2 was chosen: record 3 only.
    select(3);
    tables().channel_out_settings[3].output_channel = 1;
    // The output source query for channel 3's second output is sent while channel 3 is selected.
    choose(ui().Output_Source_Combox_SubWidget, 7);
    QCOMPARE(last_command(*commands), QString("COUT3,1,7;COUT?3,1"));
    choose(ui().Filter_Combox_Tab, 2);
    // Channel 2 is shown when channel 3's answers arrive.
    select(2);
    QSignalSpy sweeper(window.get(), &Lockin_Amplifier_PXIE::sweeper_parameters_update_display_send);
    const int shown = ui().Output_Source_Combox_Tab->currentIndex();
    // Channel 3's slope answer writes record 3 only; the list still shows channel 2's slope and
    // the sweeper hears nothing.
    hub_answer("OFSL", 3, "2");
    QCOMPARE(tables().input_settings[3].filter_slope, 2);
    QCOMPARE(ui().Filter_Combox_Tab->currentIndex(), tables().input_settings[2].filter_slope);
    QVERIFY(sweeper.isEmpty());
    // Channel 3's output source answer changes only record 3; channel 2's record and the shown
    // list stay.
    hub_answer("COUT", 3, "7");
    QCOMPARE(tables().channel_out_settings[3].output_source[1], 7);
    QCOMPARE(tables().channel_out_settings[2].output_source[1], 0);
    QCOMPARE(ui().Output_Source_Combox_Tab->currentIndex(), shown);

    // Another window's answer, or one for a channel never asked: nothing.
    hub_answer("OFSL", 6, "1");
    hub_answer("COUT", 3, "9");
    QCOMPARE(tables().input_settings[6].filter_slope, tables().input_settings[5].filter_slope);
    QCOMPARE(tables().channel_out_settings[3].output_source[1], 7);
}

void tst_pxie_commands::pushes()
{
    window = make(1);
    tables().channel_out_settings[1].output_source[0] = 4;
    // A pushed AUX output value sets the first output's source to 0 and stores -0.25 as -250 with
    // unit 0.001.
    window->function_callback_data_display_update(-0.25, parameter_auxiliary_output_1);
    QCOMPARE(tables().channel_out_settings[1].output_source[0], 0);
    QCOMPARE(tables().channel_out_settings[1].auxout_value[0], -250.0f);
    QCOMPARE(tables().channel_out_settings[1].auxout_unit[0], 0.001f);

    // A pushed reference frequency also switches the reference source to internal, 1.
    window->function_callback_data_display_update(250, parameter_reference_frequency);
    QCOMPARE(tables().reference_settings[1].reference_source, 1);
    QCOMPARE(tables().reference_settings[1].frequency_value, 250.0);

    // The code's offset from parameter_harmonic_frequency_1 picks demodulator 2; 1500 is stored as
    // 1.5.
    window->function_callback_data_display_update(1500, parameter_harmonic_frequency_1 + 2);
    QCOMPARE(tables().demodulator_settings[1].demodulator_channel, qint16(2));
    QCOMPARE(tables().demodulator_settings[1].arbitrary_value[2], 1.5);

    window->function_callback_data_display_update(2, parameter_time_constant);
    QCOMPARE(tables().input_settings[1].time_constant_value, 2.0);
    window->function_callback_data_display_update(3, parameter_filter_slope);
    QCOMPARE(tables().input_settings[1].filter_slope, 3);
    window->function_callback_data_display_update(1, parameter_sync_filter);
    QVERIFY(tables().input_settings[1].sync);
    window->function_callback_data_display_update(7, 40);
    // A NaN push leaves the time constant at 2.
    window->function_callback_data_display_update(qQNaN(), parameter_time_constant);
    QCOMPARE(tables().input_settings[1].time_constant_value, 2.0);

    // Pushed list indexes that are none: nothing changes (no bare cast of a huge value).
    for (double value : {1e300, -1.0, 300.0, qQNaN()}) {
        window->function_callback_data_display_update(value, parameter_filter_slope);
        window->function_callback_data_display_update(value, parameter_sync_filter);
    }
    QCOMPARE(tables().input_settings[1].filter_slope, 3);
    QVERIFY(tables().input_settings[1].sync);
    // Values beyond the window's limits: the reference stays as it was.
    window->function_callback_data_display_update(1e300, parameter_reference_frequency);
    QCOMPARE(tables().reference_settings[1].frequency_value, 250.0);
    // None of the pushes sends a line to the instrument.
    QVERIFY(commands->isEmpty());
}

QTEST_MAIN(tst_pxie_commands)
#include "tst_pxie_commands.moc"
