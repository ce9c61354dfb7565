// A change in the PXIe panel travels through the console's communication thread to the simulated
// instrument and its answer comes back into both copies of the control: the one-channel QK5361
// over TCP, answering line by line (also slowly, and with two answers in one write), and the
// QK5360 hub, whose answers ride on its data stream through the data store.

#include "data_road.h"
#include "form_checks.h"
#include "lockin_amplifier_pxie.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int road_wait_ms = 15000;
constexpr int slow_reply_ms = 200;

// Set before the console connects: the link reads the profile at every pass, and a pass that began
// with the shorter waits would give up on the slowed answers. A slow answer stays well inside the
// command time-out, and the data poll waits for its slowed frames too, repeating its query only
// well after a slow answer was due, so that two frames answered in one write end the poll with none
// still to come: a frame still on its way would be read as the next command line's answer.
void wait_longer_for_replies()
{
    use_timing([](link_timing &timing) {
        timing.command_poll_ms = 10;
        timing.lock_in_read_interval_ms = 3 * slow_reply_ms / timing.tcp_repeat_quiet_reads;
    });
}

} // namespace

class tst_pxie_command_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void one_channel_answers_come_back_into_both_copies();
    void hub_answers_come_back_to_their_channels();

private:
    // Connects the console to the served `model` and runs `work` with its window while the
    // console serves it.
    void on_connected(const QString &model, const std::function<void(Lockin_Amplifier_PXIE &, instrument_thread &)> &work,
                      const std::function<void()> &before_connect = {});
};

void tst_pxie_command_road::initTestCase()
{
    init_console_resources();
}

void tst_pxie_command_road::on_connected(const QString &model,
                                         const std::function<void(Lockin_Amplifier_PXIE &, instrument_thread &)> &work,
                                         const std::function<void()> &before_connect)
{
    data_road road(model);
    if (before_connect)
        before_connect();
    QVERIFY2(road.connect(), qPrintable("the simulated " + model + " could not be connected"));
    Lockin_Amplifier_PXIE *window = road.window<Lockin_Amplifier_PXIE>(model_window_kind::pxie);
    QVERIFY(window);
    work(*window, *road.instrument);
}

void tst_pxie_command_road::one_channel_answers_come_back_into_both_copies()
{
    on_connected("QK5361", [](Lockin_Amplifier_PXIE &window, instrument_thread &instrument) {
        Ui_Lockin_Amplifier_PXIE &ui = *window.ui;
        choose(ui.Coupling_Combox_Tab, 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.tables.input_settings[1].coupling, road_wait_ms);
        QCOMPARE(ui.Coupling_ComboBox->currentIndex(), 1);
        QCOMPARE(instrument.stored_value("ICPL"), QString("1"));

        // The frequency, its sync follow-up, and the frequency a reference change produced.
        window.send_frequency("2000.000000");
        choose(ui.Sync_Combox_Tab, 1);
        QTRY_COMPARE_WITH_TIMEOUT(ui.Internal_Frequency_Value_Tab->text(), QString("2.000"), road_wait_ms);
        QCOMPARE(ui.Internal_Frequency_Unit_Edit->text(), QString("kHz"));
        QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "SYNC?"), road_wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(window.pending_replies.isEmpty(), road_wait_ms);
        QVERIFY(window.tables.input_settings[1].sync);
        QCOMPARE(ui.Sync_ComboBox->currentIndex(), 1);

        window.tables.reference_settings[1].frequency_value = 0;
        choose(ui.ReferenceSource_Combox, 1);
        QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines(), "FREQ?1"), road_wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(window.tables.reference_settings[1].frequency_value, 2.0, road_wait_ms);
        QCOMPARE(ui.ReferenceSource_Combox_Tab->currentIndex(), 1);

        // A slow answer holds the thread while two changes come: they go as one line and their
        // two answers arrive in one write.
        instrument.call([](served_instrument &served) { served.instrument.set_reply_delay_ms(slow_reply_ms); });
        choose(ui.TriggerMode_Combox_Tab, 2);
        QTRY_VERIFY_WITH_TIMEOUT(instrument.lines().contains("RSLP2;RSLP?"), road_wait_ms);
        instrument.call([](served_instrument &served) { served.instrument.set_merge_replies(true); });
        choose(ui.Range_Combox_Tab, 3);
        choose(ui.Filter_ComboBox, 2);
        QTRY_VERIFY_WITH_TIMEOUT(window.pending_replies.isEmpty(), road_wait_ms);
        QVERIFY(instrument.lines().contains("IRNG3;IRNG?;OFSL2;OFSL?"));
        QCOMPARE(window.tables.reference_settings[1].trigger_mode, 2);
        QCOMPARE(ui.TriggerMode_Combox->currentIndex(), 2);
        QCOMPARE(window.tables.input_settings[1].input_range, 3);
        QCOMPARE(ui.Range_ComboBox->currentIndex(), 3);
        QCOMPARE(window.tables.input_settings[1].filter_slope, 2);
        QCOMPARE(ui.Filter_Combox_Tab->currentIndex(), 2);
    }, wait_longer_for_replies);
}

void tst_pxie_command_road::hub_answers_come_back_to_their_channels()
{
    on_connected("QK5360", [](Lockin_Amplifier_PXIE &window, instrument_thread &instrument) {
        Ui_Lockin_Amplifier_PXIE &ui = *window.ui;
        // The console shows the hub's panel: its set-up, then its polls.
        QTRY_VERIFY_WITH_TIMEOUT(instrument.lines().contains("MTRL?"), road_wait_ms);

        // Channel 4, output 2: a setting with a channel and an index.
        window.select_channel(4);
        window.tables.channel_out_settings[4].output_channel = 1;
        choose(ui.Filter_Combox_Tab, 3);
        choose(ui.Output_Source_Combox_Tab, 7);
        QTRY_VERIFY_WITH_TIMEOUT(window.pending_replies.isEmpty(), road_wait_ms);
        QCOMPARE(window.tables.input_settings[4].filter_slope, 3);
        QCOMPARE(ui.Filter_ComboBox->currentIndex(), 3);
        QCOMPARE(window.tables.channel_out_settings[4].output_source[1], 7);
        QCOMPARE(ui.Output_Source_Combox_SubWidget->currentIndex(), 7);
        QCOMPARE(instrument.stored_value("COUT#4,1"), QString("7"));

        // All: one change per channel, each answer to its own record.
        window.select_channel(0);
        choose(ui.Sync_ComboBox, 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.pending_replies.isEmpty(), road_wait_ms);
        for (const pxie_input_settings &record : window.tables.input_settings)
            QVERIFY(record.sync);
        QCOMPARE(ui.Sync_Combox_Tab->currentIndex(), 1);
        QCOMPARE(window.tables.input_settings[4].filter_slope, 3);
    });
}

QTEST_MAIN(tst_pxie_command_road)
#include "tst_pxie_command_road.moc"
