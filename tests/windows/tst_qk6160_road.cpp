// The QK6160 window against the simulated QK6160 over TCP, wired as the main window wires it: the
// communication thread polls, the data store decodes, the display thread hands the ring slots to
// the window. A setting made on the panel goes to the instrument, comes back in the status area of
// its frames and is shown in both twins; so is one the instrument changes by itself.

#include "communication.h"
#include "communication_process_thread.h"
#include "display_process_thread.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_qk6160_window.h"
#include "ui_lock_in_qk6160_window.h"
#include "sweeper_stub.h"
#include "window_sim_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// What a column of the simulated frames carries, over its records.
QList<double> builder_values(int block)
{
    const frame_builder frames(frame_kind::qk6160);
    QList<double> values;
    for (int record = 0; record < frames.layout().records; ++record)
        values << frames.value(frames.column_of_block(block), record);
    return values;
}


} // namespace

class tst_qk6160_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settings_travel_through_the_status_area();

private:
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<Communication_Process_Thread> link_thread;
    std::unique_ptr<Display_Process_Thread> display_thread;
    std::unique_ptr<served_instrument> instrument;
};

void tst_qk6160_road::initTestCase()
{
    init_window_test_resources();
}

void tst_qk6160_road::init()
{
    install_test_link_timing();
    lock_in_qk6160_window::reset_entry_counters();
    lock_in_qk6160_window::reset_report_counts();
    store = install_data_store();
    dialog = std::make_unique<Device_Connect_Window>();
    device_connect_window_instance = dialog.get();
    link_thread = std::make_unique<Communication_Process_Thread>();
    display_thread = std::make_unique<Display_Process_Thread>(*store);
    connect_dialog_to_thread(*dialog, *link_thread, dialog_requests::connect_and_disconnect);
    connect(link_thread.get(), &Communication_Process_Thread::Send_Qk6160_Usb_Data_Buffer_Signal, store.get(),
            &lock_in_data_packet_manager::qk6160_data_packet_analysis);
    instrument = serve_on_tcp("QK6160");
}

// The threads go before the window they hand data to.
void tst_qk6160_road::cleanup()
{
    link_thread.reset();
    display_thread.reset();
    instrument.reset();
    device_connect_window_instance = nullptr;
    dialog.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    restore_link_seams();
    install_production_timing();
}

void tst_qk6160_road::settings_travel_through_the_status_area()
{
    lock_in_qk6160_window window(nullptr);
    Ui_lock_in_qk6160_window &ui = *window.ui;
    QSignalSpy commands(&window, &lock_in_qk6160_window::send_instrument_command);
    QSignalSpy monitor_lists(&window, &lock_in_qk6160_window::sned_monitor_numeric_display_signal);
    connect(&window, &lock_in_qk6160_window::send_instrument_command, link_thread.get(),
            &Communication_Process_Thread::device_command_get_handle_activate);
    sweeper_stub sweeper;
    connect(&window, &lock_in_qk6160_window::send_sweeper_parameters_update_display_signal, &sweeper,
            &sweeper_stub::function_callback_data_display_update);
    display_thread->set_display_window(display_window_role::lock_in_panel, &window);
    link_thread->start();
    display_thread->start();

    // 1. Connected over TCP, the lock-in function chosen on both threads: the set-up line
    //    reaches the instrument and polling starts.
    QVERIFY(connect_to_served_instrument(*dialog));
    display_thread->set_connected_instrument(instrument_qk6160, tcp_link);
    QTRY_COMPARE(link_thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    link_thread->device_transfer_type_handle_activate(function_qk6160_panel);
    display_thread->set_dsiplay_thread_mode(function_qk6160_panel);
    store->reset_ring_buffers();
    QTRY_VERIFY_WITH_TIMEOUT(instrument->lines.contains("SCOP:ENAB 0"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(instrument->data.answers_served() >= 3, 15000);

    // 2. The frame builder's values on both charts and in the six default monitors.
    QTRY_VERIFY_WITH_TIMEOUT(ui.chart_a->graph(0)->dataCount() > 0 && ui.chart_b->graph(0)->dataCount() > 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!monitor_lists.isEmpty(), 15000);
    const QList<double> r1 = builder_values(0);
    const QList<double> theta1 = builder_values(240);
    QVERIFY(r1.contains(ui.chart_a->graph(0)->data()->constBegin()->value));
    QVERIFY(theta1.contains(ui.chart_b->graph(0)->data()->constBegin()->value));
    const QList<qreal> shown = monitor_lists.first().at(0).value<QList<qreal>>();
    QCOMPARE(shown.size(), 30);
    const int record = r1.indexOf(shown.at(0));
    QVERIFY(record >= 0);
    for (int demodulator = 0; demodulator < 2; ++demodulator) {
        QCOMPARE(shown.at(5 * demodulator), builder_values(demodulator).at(record));
        QCOMPARE(shown.at(5 * demodulator + 3), builder_values(240 + demodulator).at(record));
        QCOMPARE(shown.at(5 * demodulator + 4), builder_values(320 + demodulator).at(record));
    }
    for (const numeric_monitor_node *node : window.numeric_monitors->nodes())
        QVERIFY2(!node->value->text().isEmpty(), qPrintable(node->title->text()));

    // 3. A range chosen on the tool page goes out, comes back in the status area and, after the
    //    third status pass, shows in both twins, with no further command.
    ui.gain_combox_tab_a->setCurrentIndex(ui.gain_combox_tab_a->findText("10mV"));
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), QString("IRAGD1,3"));
    QTRY_VERIFY_WITH_TIMEOUT(instrument->lines.contains("IRAGD1,3"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(ui.gain_combobox_a->currentText(), QString("10mV"), 15000);
    QCOMPARE(ui.gain_combox_tab_a->currentText(), QString("10mV"));
    QCOMPARE(window.remembered.input_range[0], quint16(3));

    //    The instrument changes demodulator 1's time constant by itself: both twins show it, the
    //    sweeper hears of it.
    instrument->data.qk6160_status().set_real64(8000 + 98, 0.3);
    QTRY_COMPARE_WITH_TIMEOUT(ui.time_constant_value_a->text(), QString("300.000"), 15000);
    QCOMPARE(ui.time_constant_value_tab_a->text(), QString("300.000"));
    QCOMPARE(ui.time_constant_unit_a->text(), QString("ms"));
    QCOMPARE(ui.time_constant_unit_tab_a->text(), QString("ms"));
    QTRY_VERIFY(sweeper.received.contains(qMakePair(0.3, 17)));
    QCOMPARE(commands.count(), 1);
    QCOMPARE(ui.gain_combobox_a->currentText(), QString("10mV"));

    link_thread->stop();
    display_thread->stop();
    link_thread->wait();
    display_thread->wait();
}

QTEST_MAIN(tst_qk6160_road)
#include "tst_qk6160_road.moc"
