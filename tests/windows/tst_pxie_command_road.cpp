// A change in the PXIe panel travels through the communication thread to the simulated
// instrument and its answer comes back into both copies of the control: the one-channel QK5361
// over TCP, answering line by line (also slowly, and with two answers in one write), and the
// QK5360 hub, whose answers ride on its data stream through the data store.

#include "communication.h"
#include "communication_process_thread.h"
#include "lockin_amplifier_pxie.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include "timing_test_support.h"
#include "window_sim_fixture.h"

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

void choose(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
}

// A slow answer stays well inside the command time-out.
void wait_longer_for_replies()
{
    use_timing([](link_timing &timing) { timing.command_poll_ms = 10; });
}

} // namespace

class tst_pxie_command_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void one_channel_answers_come_back_into_both_copies();
    void hub_answers_come_back_to_their_channels();

private:
    // Connects the thread to the served instrument and runs `work` while the thread serves.
    void on_connected(Lockin_Amplifier_PXIE &window, const QString &model,
                      const std::function<void(Communication_Process_Thread &, served_instrument &)> &work);
};

void tst_pxie_command_road::initTestCase()
{
    init_window_test_resources();
}

void tst_pxie_command_road::init()
{
    install_test_link_timing();
}

void tst_pxie_command_road::cleanup()
{
    device_connect_window_instance = nullptr;
    restore_link_seams();
    install_production_timing();
}

void tst_pxie_command_road::on_connected(
    Lockin_Amplifier_PXIE &window, const QString &model,
    const std::function<void(Communication_Process_Thread &, served_instrument &)> &work)
{
    Device_Connect_Window dialog;
    device_connect_window_instance = &dialog;
    const std::unique_ptr<served_instrument> instrument = serve_on_tcp(model);
    const std::unique_ptr<lock_in_data_packet_manager> store = install_data_store();
    {
        Communication_Process_Thread thread;
        connect_dialog_to_thread(dialog, thread, dialog_requests::connect_only);
        thread.set_setup_source(lock_in_setup_window::pxie, &window);
        // As the main window and the program's plan wire them.
        wire_window_to_thread(window, &Lockin_Amplifier_PXIE::instrument_command_send,
                              static_cast<void (Lockin_Amplifier_PXIE::*)(QString, QString)>(
                                  &Lockin_Amplifier_PXIE::lcok_in_windows_object_update_slot_set),
                              thread);
        connect(&thread, &Communication_Process_Thread::Send_Pxie_Chunk_Data_Buffer_Signal, store.get(),
                &lock_in_data_packet_manager::chunk_packet_analysis_pxie);
        connect(store.get(), &lock_in_data_packet_manager::chunk_configure_data_analysis_answer_send, &window,
                static_cast<void (Lockin_Amplifier_PXIE::*)(QString, int, QString)>(
                    &Lockin_Amplifier_PXIE::lcok_in_windows_object_update_slot_set));
        thread.start();
        if (connect_to_served_instrument(dialog))
            work(thread, *instrument);
        else
            QTest::qFail(qPrintable("the simulated " + model + " could not be connected"), __FILE__, __LINE__);
    }
    lock_in_data_packet_manager_instance = nullptr;
}

void tst_pxie_command_road::one_channel_answers_come_back_into_both_copies()
{
    Lockin_Amplifier_PXIE window(nullptr, 1, 1e-6, 1e6, true);
    Ui_Lockin_Amplifier_PXIE &ui = *window.ui;
    on_connected(window, "QK5361", [&](Communication_Process_Thread &, served_instrument &instrument) {
        choose(ui.Coupling_Combox_Tab, 1);
        QTRY_VERIFY_WITH_TIMEOUT(window.tables.input_settings[1].coupling, road_wait_ms);
        QCOMPARE(ui.Coupling_ComboBox->currentIndex(), 1);
        QCOMPARE(instrument.instrument.stored_value("ICPL"), QString("1"));

        // The frequency, its sync follow-up, and the frequency a reference change produced.
        window.send_frequency("2000.000000");
        choose(ui.Sync_Combox_Tab, 1);
        QTRY_COMPARE_WITH_TIMEOUT(ui.Internal_Frequency_Value_Tab->text(), QString("2.000"), road_wait_ms);
        QCOMPARE(ui.Internal_Frequency_Unit_Edit->text(), QString("kHz"));
        QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines, "SYNC?"), road_wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(window.pending_replies.isEmpty(), road_wait_ms);
        QVERIFY(window.tables.input_settings[1].sync);
        QCOMPARE(ui.Sync_ComboBox->currentIndex(), 1);

        window.tables.reference_settings[1].frequency_value = 0;
        choose(ui.ReferenceSource_Combox, 1);
        QTRY_VERIFY_WITH_TIMEOUT(took_command(instrument.lines, "FREQ?1"), road_wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(window.tables.reference_settings[1].frequency_value, 2.0, road_wait_ms);
        QCOMPARE(ui.ReferenceSource_Combox_Tab->currentIndex(), 1);

        // A slow answer holds the thread while two changes come: they go as one line and their
        // two answers arrive in one write.
        wait_longer_for_replies();
        instrument.instrument.set_reply_delay_ms(slow_reply_ms);
        choose(ui.TriggerMode_Combox_Tab, 2);
        QTRY_VERIFY_WITH_TIMEOUT(instrument.lines.contains("RSLP2;RSLP?"), road_wait_ms);
        instrument.instrument.set_merge_replies(true);
        choose(ui.Range_Combox_Tab, 3);
        choose(ui.Filter_ComboBox, 2);
        QTRY_VERIFY_WITH_TIMEOUT(window.pending_replies.isEmpty(), road_wait_ms);
        QVERIFY(instrument.lines.contains("IRNG3;IRNG?;OFSL2;OFSL?"));
        QCOMPARE(window.tables.reference_settings[1].trigger_mode, 2);
        QCOMPARE(ui.TriggerMode_Combox->currentIndex(), 2);
        QCOMPARE(window.tables.input_settings[1].input_range, 3);
        QCOMPARE(ui.Range_ComboBox->currentIndex(), 3);
        QCOMPARE(window.tables.input_settings[1].filter_slope, 2);
        QCOMPARE(ui.Filter_Combox_Tab->currentIndex(), 2);
    });
}

void tst_pxie_command_road::hub_answers_come_back_to_their_channels()
{
    Lockin_Amplifier_PXIE window(nullptr, 10, 1e-6, 1e6, false);
    Ui_Lockin_Amplifier_PXIE &ui = *window.ui;
    on_connected(window, "QK5360", [&](Communication_Process_Thread &thread, served_instrument &instrument) {
        thread.device_transfer_type_handle_activate(function_pxie_panel);
        QTRY_VERIFY_WITH_TIMEOUT(instrument.lines.contains("MTRL?"), road_wait_ms);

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
        QCOMPARE(instrument.instrument.stored_value("COUT#4,1"), QString("7"));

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
