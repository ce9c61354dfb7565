// The main road of PXIe records: the simulated QK5361 serves its frames over TCP, the
// communication thread hands them to the data store, the display thread hands the ring slots to
// the window, and the window draws one chart point per 100 records and shows the frame's values
// in its monitors.

#include "communication.h"
#include "communication_process_thread.h"
#include "display_process_thread.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_pxie.h"
#include "numeric_monitor_panels.h"
#include "pxie_live_data.h"
#include "window_sim_fixture.h"

#include <QLabel>
#include <QtTest>

#include <memory>

class tst_pxie_live_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frames_of_the_instrument_reach_the_chart_and_the_monitors();
    void hub_chunks_drive_the_monitors_of_channel_3();

private:
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<Communication_Process_Thread> link_thread;
    std::unique_ptr<Display_Process_Thread> display_thread;
    std::unique_ptr<served_instrument> instrument;
};

void tst_pxie_live_road::initTestCase()
{
    init_window_test_resources();
}

void tst_pxie_live_road::init()
{
    install_test_link_timing();
    store = install_data_store();
    dialog = std::make_unique<Device_Connect_Window>();
    device_connect_window_instance = dialog.get();
    link_thread = std::make_unique<Communication_Process_Thread>();
    display_thread = std::make_unique<Display_Process_Thread>(*store);
    connect_dialog_to_thread(*dialog, *link_thread, dialog_requests::connect_and_disconnect);
    connect(link_thread.get(), &Communication_Process_Thread::Send_Pxie_Ethernet_Data_Buffer_Signal, store.get(),
            &lock_in_data_packet_manager::ethernet_packet_analysis_pxie);
    connect(link_thread.get(), &Communication_Process_Thread::Send_Pxie_Chunk_Data_Buffer_Signal, store.get(),
            &lock_in_data_packet_manager::chunk_packet_analysis_pxie);
}

// The threads go before the window they hand data to.
void tst_pxie_live_road::cleanup()
{
    link_thread.reset();
    display_thread.reset();
    instrument.reset();
    device_connect_window_instance = nullptr;
    dialog.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    restore_link_seams();
    link_timing::set_active(link_timing());
}

void tst_pxie_live_road::frames_of_the_instrument_reach_the_chart_and_the_monitors()
{
    instrument = serve_on_tcp("QK5361");
    Lockin_Amplifier_PXIE window(nullptr, 1, 1e-6, 1e6, true);
    display_thread->set_display_window(display_window_role::lock_in_panel, &window);
    link_thread->start();
    display_thread->start();

    QVERIFY(connect_to_served_instrument(*dialog));
    display_thread->set_connected_instrument(instrument_pxie, tcp_link);
    QTRY_COMPARE(link_thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    link_thread->device_transfer_type_handle_activate(function_pxie_panel);
    display_thread->set_dsiplay_thread_mode(function_pxie_panel);
    store->reset_ring_buffers();

    // Five frames of 100 records give five points, and the numeric refresh has come by then.
    QTRY_VERIFY_WITH_TIMEOUT(window.chart_records.keys().size() >= 5, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.numeric_monitors->numeric_monitor_tail()->previous->value->text().isEmpty(),
                             30000);
    link_thread->stop();
    display_thread->stop();
    link_thread->wait();
    display_thread->wait();
    QCoreApplication::processEvents();

    // Every point is the R of one of the frame's records, drawn at one key per 100 records.
    const frame_builder frame(frame_kind::pxie_tcp);
    const int r_column = frame.column_of_block(0);
    QStringList r_texts;
    QVector<double> r_values;
    for (int record = 0; record < frame.layout().records; ++record) {
        r_values << frame.value(r_column, record);
        r_texts << pxie::amplitude_monitor_reading(r_values.last(), false).text;
    }
    const QVector<double> &charted = window.chart_records.values(0);
    QVERIFY(charted.size() >= 5);
    for (double value : charted)
        QVERIFY2(r_values.contains(value), qPrintable(QString::number(value)));
    QCOMPARE(window.chart_records.keys().size(), window.chart_graph->dataCount());
    const numeric_monitor_node *r_panel = window.numeric_monitors->numeric_monitor_tail()->previous;
    QVERIFY2(r_texts.contains(r_panel->value->text()), qPrintable(r_panel->value->text()));
}

// The hub's streams carry X = 0.001 × channel and the frequency 1000 + channel of every channel.
void tst_pxie_live_road::hub_chunks_drive_the_monitors_of_channel_3()
{
    instrument = serve_on_tcp("QK5360");
    Lockin_Amplifier_PXIE window(nullptr, 10, 1e-6, 1e6, true);
    window.sample_countdown.restart(1);
    window.numeric_monitors->new_create_numeric_monitor(8, 3, {2, false});
    window.numeric_monitors->new_create_numeric_monitor(52, 3, {2, false});
    display_thread->set_display_window(display_window_role::lock_in_panel, &window);
    link_thread->start();
    display_thread->start();

    QVERIFY(connect_to_served_instrument(*dialog));
    display_thread->set_connected_instrument(instrument_qk5360, tcp_link);
    QTRY_COMPARE(link_thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    link_thread->device_transfer_type_handle_activate(function_pxie_panel);
    display_thread->set_dsiplay_thread_mode(function_pxie_panel);
    store->reset_ring_buffers();

    const numeric_monitor_node *frequency = window.numeric_monitors->numeric_monitor_tail();
    const numeric_monitor_node *x = frequency->previous;
    QTRY_COMPARE_WITH_TIMEOUT(x->value->text(), QString("+3.0000 mV"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(frequency->value->text(), QString("1.003 kHz"), 30000);
    QCOMPARE(x->title->text(), QString("CH 3 Base"));
    link_thread->stop();
    display_thread->stop();
    link_thread->wait();
    display_thread->wait();
}

QTEST_MAIN(tst_pxie_live_road)
#include "tst_pxie_live_road.moc"
