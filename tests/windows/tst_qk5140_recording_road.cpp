// The main road of a QK5140 reading: the simulated instrument answers the polls over TCP, the
// communication thread hands the replies to the data store, the display thread hands the ring
// slots to the window, and the window records them.

#include "communication.h"
#include "communication_process_thread.h"
#include "display_process_thread.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_qk5140.h"
#include "qk5140_test_support.h"

#include <QPushButton>

#include <memory>

namespace {

// The record line of the instrument's poll reply: its texts as numbers, in the record's column
// order, in exponent notation with 10 decimals.
QString expected_record_line()
{
    const QStringList sent = reply_builder(reply_kind::qk5140).text().split(',');
    const int record_order[18] = {0, 1, 2, 3, 4, 13, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17};
    QStringList fields;
    for (int field : record_order)
        fields << QString::number(sent.at(field).toDouble(), 'e', 10);
    return fields.join(',');
}

int data_lines(const QString &file_name)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return std::max(int(file.readAll().count('\n')) - 1, 0);
}

} // namespace

class tst_qk5140_recording_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readings_of_the_instrument_reach_the_record_file();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<Communication_Process_Thread> link_thread;
    std::unique_ptr<Display_Process_Thread> display_thread;
    std::unique_ptr<served_instrument> instrument;
};

void tst_qk5140_recording_road::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_recording_road::init()
{
    install_test_link_timing();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    store = install_data_store();

    dialog = std::make_unique<Device_Connect_Window>();
    device_connect_window_instance = dialog.get();
    link_thread = std::make_unique<Communication_Process_Thread>();
    display_thread = std::make_unique<Display_Process_Thread>(*store);
    connect_dialog_to_thread(*dialog, *link_thread, dialog_requests::connect_and_disconnect);
    connect(link_thread.get(), &Communication_Process_Thread::Send_QK5140_Usb_Data_Buffer_Signal, store.get(),
            &lock_in_data_packet_manager::usart_buffer_analysis_qk5140);
    instrument = serve_on_tcp("QK5140");
}

// The threads go before the window they hand data to.
void tst_qk5140_recording_road::cleanup()
{
    link_thread.reset();
    display_thread.reset();
    instrument.reset();
    device_connect_window_instance = nullptr;
    dialog.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    dir.reset();
    restore_link_seams();
    install_production_timing();
}

void tst_qk5140_recording_road::readings_of_the_instrument_reach_the_record_file()
{
    lockin_amplifier_QK5140 window(nullptr);
    const QString record_file = QDir(dir->path()).filePath("road.csv");
    window.set_record_file_chooser([&record_file](QWidget *, const QString &) { return record_file; });
    QStringList notices;
    window.set_record_failure_notice([&notices](QWidget *, const QString &text) { notices << text; });
    link_thread->set_setup_source(lock_in_setup_window::qk5140, &window);
    display_thread->set_display_window(display_window_role::lock_in_panel, &window);
    link_thread->start();
    display_thread->start();

    // Connect, then open the lock-in function on both threads as the main window does.
    QVERIFY(connect_to_served_instrument(*dialog));
    display_thread->set_connected_instrument(instrument_qk5140, tcp_link);
    QTRY_COMPARE(link_thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    link_thread->device_transfer_type_handle_activate(function_qk5140_panel);
    display_thread->set_dsiplay_thread_mode(function_qk5140_panel);
    store->reset_ring_buffers();

    window.findChild<QPushButton *>("SaveFile_Button")->click();
    // Five seconds of polls at the instrument's pace (the link runs at a tenth of its time here).
    QTRY_VERIFY_WITH_TIMEOUT(data_lines(record_file) >= 50, 30000);
    window.findChild<QPushButton *>("SaveFile_Button")->click();
    link_thread->stop();
    display_thread->stop();
    link_thread->wait();
    display_thread->wait();

    QFile file(record_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
    QVERIFY2(lines.at(0).contains(",Sample Rate(S):,0.100"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith("X,Y,R,Theta,Frequency,Noise,"), qPrintable(lines.at(1)));
    const QString expected = expected_record_line();
    for (int line = 2; line < lines.size(); ++line)
        QCOMPARE(lines.at(line), expected);
    QVERIFY(notices.isEmpty());
}

QTEST_MAIN(tst_qk5140_recording_road)
#include "tst_qk5140_recording_road.moc"
