#include "communication.h"
#include "communication_process_thread.h"
#include "frame_builder.h"
#include "link_test_support.h"
#include "lock_in_test_support.h"

#include <QPushButton>

Q_DECLARE_METATYPE(sim_link)

namespace {

QStringList bias_queries()
{
    QStringList lines;
    for (int entry = 0; entry < sim_data_service::bias_table_entries; ++entry)
        lines << QStringLiteral("BIAS?%1").arg(entry);
    return lines;
}

// The value the simulated instrument sends for a block in its first record.
double first_frame_value(frame_kind kind, int block)
{
    const frame_builder frame(kind);
    return frame.value(frame.column_of_block(block), 0);
}

double first_reply_value(reply_kind kind, int block)
{
    const reply_builder reply(kind);
    return reply.field(reply.field_of_block(block));
}

} // namespace

// Each lock-in model driven as the main window drives it: connected through the dialog,
// its panel chosen, its window's lines handed over with the work mode, its data decoded
// by the store on this (the GUI) thread.
class tst_lock_in_thread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void models_set_up_and_poll_data();
    void models_set_up_and_poll();
    void a_silent_instrument_is_reported_lost_through_its_link();
    void closing_during_the_qk6151_set_up_joins_the_thread();
    void a_command_before_the_set_up_goes_after_it();

private:
    served_instrument &serve(const QString &model, sim_link link);
    void connect_instrument(served_instrument &instrument);

    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Communication_Process_Thread> thread;
    std::vector<std::unique_ptr<served_instrument>> instruments;
};

void tst_lock_in_thread::init()
{
    install_test_link_timing();
    // The instruments answer on this thread, whose waits in QTRY sleep between event passes:
    // the waits for one answer keep their production length.
    link_timing timing = timing_profile::active().link;
    timing.bias_reply_poll_ms = 5;
    timing.handshake_wait_ms = 50;
    timing.qk6160_attempt_wait_ms = 80;
    set_link_timing(timing);
    dialog = open_connect_dialog();
    store = std::make_unique<lock_in_data_packet_manager>();
    thread = std::make_unique<Communication_Process_Thread>();
    connect_dialog_to_thread(*dialog, *thread);
    connect_store(*thread, *store);
}

void tst_lock_in_thread::cleanup()
{
    thread.reset();
    instruments.clear();
    store.reset();
    close_connect_dialog(dialog);
    restore_link_seams();
}

served_instrument &tst_lock_in_thread::serve(const QString &model, sim_link link)
{
    return serve_instrument(instruments, model, link);
}

void tst_lock_in_thread::connect_instrument(served_instrument &instrument)
{
    connect_through_thread(*dialog, *thread, instrument);
    instrument.lines.clear();
}

void tst_lock_in_thread::models_set_up_and_poll_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("slots_per_answer");
    QTest::addColumn<double>("first_x");   // block 80 of the first slot

    using w = lock_in_setup_window;
    const QStringList panel_60m = configuration({"INPUT", "REFERENCE", "SINEOUT", "OUTPUT", "DEMODULATOR", "TRIGGER"});
    const QStringList qk6151_setup = panel_60m + bias_queries() + QStringList{"*IDN?", "SAMP1"};
    const QStringList panel_5140 = configuration({"INPUT", "REFERENCE", "SINEOUT", "OUTPUT", "DEMODULATOR"});
    const QString all = "RALL?";

    QTest::newRow("QK6151 serial") << "QK6151" << sim_link::serial << 1 << int(w::lockin_60m) << qk6151_setup << all
                                   << 50 << first_frame_value(frame_kind::qk6151_serial, 80);
    QTest::newRow("QK6150 TCP") << "QK6150" << sim_link::tcp << 1 << int(w::lockin_60m) << qk6151_setup << all << 100
                                << first_frame_value(frame_kind::qk6151_tcp, 80);
    QTest::newRow("PXIe serial") << "PXIe" << sim_link::serial << 2 << int(w::pxie) << panel_60m
                                 << "RALL?;OVLD?;*PLL?;HARM?0;HARM?1;HARM?2;HARM?3;HARM?4;HARM?5;HARM?6" << 1
                                 << first_reply_value(reply_kind::pxie_serial, 80);
    QTest::newRow("QK5371 TCP") << "QK5371" << sim_link::tcp << 2 << int(w::pxie) << panel_60m << all << 100
                                << first_frame_value(frame_kind::pxie_tcp, 80);
    QTest::newRow("QK5360 hub serial")
        << "QK5360" << sim_link::serial << 2 << int(w::pxie)
        << configuration({"INPUT", "REFERENCE", "HUBREFERENCE", "SINEOUT", "OUTPUT", "DEMODULATOR", "TRIGGER"})
        << "MTRL?" << 1 << 0.001;
    QTest::newRow("QK5140 serial") << "QK5140" << sim_link::serial << 3 << int(w::qk5140) << panel_5140
                                   << "RALL?;INOV?;*PLL?;GNOV?" << 1 << first_reply_value(reply_kind::qk5140, 80);
    QTest::newRow("QK5140 TCP") << "QK5140" << sim_link::tcp << 3 << int(w::qk5140) << panel_5140
                                << "RALL?;INOV?;*PLL?;GNOV?" << 1 << first_reply_value(reply_kind::qk5140, 80);
    QTest::newRow("QK5140D serial") << "QK5140D" << sim_link::serial << 4 << int(w::qk5140d)
                                    << configuration({"INPUT:A", "INPUT:B", "REFERENCE:A", "REFERENCE:B", "SINEOUT:A",
                                                      "SINEOUT:B", "OUTPUT", "DEMODULATOR:A", "DEMODULATOR:B"})
                                    << all << 50 << first_frame_value(frame_kind::qk5140d_serial, 80);
    QTest::newRow("QK5230 serial") << "QK5230" << sim_link::serial << 6 << int(w::qk5230) << panel_5140
                                   << "RALL?;RSTU?" << 1 << first_reply_value(reply_kind::qk5230, 80);
    // The chopper writes only block 320.
    QTest::newRow("QK7210 serial") << "QK7210" << sim_link::serial << 5 << int(w::qk7210) << configuration({"CHOPPER"})
                                   << "FRUN?" << 1 << 0.0;
    QTest::newRow("QK6160 serial") << "QK6160" << sim_link::serial << 7 << int(w::none) << QStringList{"SCOP:ENAB 0"}
                                   << all << 100 << first_frame_value(frame_kind::qk6160, 80);
    QTest::newRow("QK6120 serial") << "QK6120" << sim_link::serial << 8 << int(w::qk6120)
                                   << configuration({"INPUT", "DEMODULATOR", "REFERENCE", "OUTPUT"}) << all << 100
                                   << first_frame_value(frame_kind::qk6120, 80);
    QTest::newRow("QK6131 TCP") << "QK6131" << sim_link::tcp << 8 << int(w::qk6120)
                                << configuration({"INPUT", "DEMODULATOR", "REFERENCE", "OUTPUT"}) << all << 100
                                << first_frame_value(frame_kind::qk6120, 80);
}

void tst_lock_in_thread::models_set_up_and_poll()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(int, function);
    QFETCH(int, window);
    QFETCH(QStringList, setup);
    QFETCH(QString, query);
    QFETCH(int, slots_per_answer);

    served_instrument &instrument = serve(model, link);
    named_setup_source panel;
    thread->set_setup_source(lock_in_setup_window(window), &panel);
    thread->start();
    connect_instrument(instrument);

    thread->device_transfer_type_handle_activate(control_interface_serialnum(function));
    // The lines were taken when the mode switched, not by the worker.
    QCOMPARE(panel.asked, setup.filter(QRegularExpression("^CFG:")).size());
    QTRY_VERIFY_WITH_TIMEOUT(store->ring_write_index() >= 2 * slots_per_answer, 10000);

    const QStringList lines = instrument.lines;
    QCOMPARE(lines.mid(0, setup.size()), setup);
    QVERIFY(lines.size() > setup.size());
    for (const QString &line : lines.mid(setup.size()))
        QCOMPARE(line, query);
    QTEST(store->value_blocks()[80 * 1000 + 0], "first_x");
    if (model == "QK7210")
        QCOMPARE(store->value_blocks()[320 * 1000 + 0], first_reply_value(reply_kind::qk7210, 320));
    if (setup.contains("SAMP1")) {
        for (int entry = 0; entry < sim_data_service::bias_table_entries; ++entry)
            QCOMPARE(store->bias_calibration_table()[entry], sim_data_service::bias_entry(entry));
    }
}

// Through the running thread: five empty passes in a row report the loss once, through the
// TCP panel for a model whose poll step otherwise names the serial one; the thread goes back
// to scanning.
void tst_lock_in_thread::a_silent_instrument_is_reported_lost_through_its_link()
{
    served_instrument &qk5230 = serve("QK5230", sim_link::tcp);
    thread->start();
    connect_instrument(qk5230);
    thread->device_transfer_type_handle_activate(function_qk5230_panel);
    QTRY_VERIFY(store->ring_write_index() >= 1);

    QSignalSpy deleted(dialog.get(), &Device_Connect_Window::Send_Delte_Function_Widget);
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    qk5230.instrument.set_silent(true);
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 10000);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<connect_instrument_type>(), instrument_qk5230);
    QCOMPARE(dialog->findChild<QPushButton *>("Ethernet_Connect_Button")->text(), QString("Connect"));
    QTRY_COMPARE(dialog->instrument_type(), instrument_none);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    QCOMPARE(disconnected.count(), 1);
}

// The QK6151 set-up waits for 70 bias replies; a console closed meanwhile still ends the
// thread: here each reply is waited for ten minutes, which only the stop cuts short.
void tst_lock_in_thread::closing_during_the_qk6151_set_up_joins_the_thread()
{
    served_instrument &qk6151 = serve("QK6151", sim_link::serial);
    named_setup_source panel;
    thread->set_setup_source(lock_in_setup_window::lockin_60m, &panel);
    thread->start();
    connect_instrument(qk6151);

    install_production_timing();
    use_timing([](link_timing &timing) { timing.bias_reply_poll_ms = 600000; });
    qk6151.instrument.set_silent(true);
    thread->device_transfer_type_handle_activate(function_qk6151_panel);
    QTRY_VERIFY_WITH_TIMEOUT(qk6151.lines.contains("BIAS?0"), 20000);

    thread->stop();
    QVERIFY(thread->wait(60000));
    QVERIFY(!qk6151.lines.contains("BIAS?1"));
    QVERIFY(!qk6151.lines.contains("SAMP1"));
}

// The panel's lines are taken when its function is chosen; a change the operator makes before the
// set-up step has run goes after the download, which would otherwise undo it on the instrument.
void tst_lock_in_thread::a_command_before_the_set_up_goes_after_it()
{
    served_instrument &qk5140 = serve("QK5140", sim_link::tcp);
    named_setup_source panel;
    thread->set_setup_source(lock_in_setup_window::qk5140, &panel);
    thread->start();
    connect_instrument(qk5140);

    // A slow answer holds the thread in a command pass while the panel is chosen and the change
    // comes: the next pass is a command pass whose resume mode is the panel's set-up.
    use_timing([](link_timing &timing) { timing.command_poll_ms = 10; });
    qk5140.instrument.set_reply_delay_ms(200);
    thread->device_command_get_handle_activate("PHAS?");
    QTRY_VERIFY(qk5140.lines.contains("PHAS?"));
    thread->device_transfer_type_handle_activate(function_qk5140_panel);
    thread->device_command_get_handle_activate("CFG:INPUT 2");
    QTRY_VERIFY(qk5140.lines.contains("CFG:INPUT 2"));

    const QStringList setup = configuration({"INPUT", "REFERENCE", "SINEOUT", "OUTPUT", "DEMODULATOR"});
    const int download = qk5140.lines.indexOf(setup.first());
    QVERIFY2(download >= 0 && qk5140.lines.mid(download, setup.size()) == setup, qPrintable(qk5140.lines.join(" | ")));
    QVERIFY2(qk5140.lines.indexOf("CFG:INPUT 2") > download + setup.size() - 1, qPrintable(qk5140.lines.join(" | ")));
    QCOMPARE(qk5140.instrument.stored_value("CFG:INPUT"), QString("2"));
}

QTEST_MAIN(tst_lock_in_thread)
#include "tst_lock_in_thread.moc"
