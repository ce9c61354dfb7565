#include "communication_process_thread.h"
#include "link_test_support.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <limits>

Q_DECLARE_METATYPE(sim_link)

namespace {

// Replies that take 200 ms, well within the time a query is waited for.
constexpr int slow_reply_ms = 200;

void wait_longer_for_replies()
{
    link_timing timing = timing_profile::active().link;
    timing.command_poll_ms = 10;
    timing.lock_in_read_interval_ms = 10;   // the data polls wait for slow answers too
    set_link_timing(timing);
}

// The lines that are not the poll steps' data queries.
QStringList command_lines(const QStringList &lines)
{
    QStringList commands;
    for (const QString &line : lines)
        if (!line.startsWith("RALL?"))
            commands.append(line);
    return commands;
}

QStringList items_of(const QStringList &lines)
{
    QStringList items;
    for (const QString &line : lines)
        items += line.split(QLatin1Char(';'));
    return items;
}

} // namespace

// The thread's signals re-emitted on the test's thread: each comes over queued, so the spies on
// them are touched by the test's thread alone, never by the worker.
class thread_signals_here : public QObject
{
    Q_OBJECT

public:
    explicit thread_signals_here(Communication_Process_Thread &thread)
    {
        using t = Communication_Process_Thread;
        connect(&thread, &t::Send_Flush_Connecting_Instrument_List, this, &thread_signals_here::published);
        connect(&thread, &t::Send_Callback_Configure_Parameters, this, &thread_signals_here::replied);
        connect(&thread, &t::Send_Command_Line_Reply, this, &thread_signals_here::answered);
    }

signals:
    void published(QStringList names, QList<int> types, QStringList serial_numbers);
    void replied(QString reply);
    void answered(QString command_line, QString reply);
};

// The communication thread running against simulated instruments, driven as the main
// window drives it: through the connection dialog and the thread's slots.
class tst_communication_thread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void serial_connect_and_disconnect_through_the_dialog();
    void tcp_failure_leaves_the_panel_usable();
    void a_second_connect_request_is_refused();
    void commands_queued_before_a_pass_go_as_one_line();
    void command_during_the_sweeper_set_up_resumes_its_poll();
    void hub_commands_do_not_switch_to_the_command_pass();
    void commands_after_a_disconnect_request_are_dropped();
    void link_ended_by_the_peer_is_lost_at_once_data();
    void link_ended_by_the_peer_is_lost_at_once();
    void firmware_pass_returns_to_the_resume_mode();
    void commands_reach_the_instrument_once_and_in_order();

    void stop_joins_promptly_data();
    void stop_joins_promptly();

private:
    served_instrument &serve(const QString &model, sim_link link);
    void start_thread();
    void connect_tcp(const QString &model);
    // The QK5140 on TCP, its panel polled, the thread in the command pass of PHAS?, whose answer
    // comes slowly.
    void start_slow_qk5140_command_pass();

    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<Communication_Process_Thread> thread;
    // Made before the worker starts, gone after it has stopped.
    std::unique_ptr<thread_signals_here> relay;
    std::unique_ptr<QSignalSpy> published;
    std::unique_ptr<QSignalSpy> replies;
    std::unique_ptr<QSignalSpy> answered;
    std::vector<std::unique_ptr<served_instrument>> instruments;
};

void tst_communication_thread::init()
{
    install_test_link_timing();
    dialog = open_connect_dialog();
}

void tst_communication_thread::cleanup()
{
    thread.reset();
    answered.reset();
    replies.reset();
    published.reset();
    relay.reset();
    instruments.clear();
    close_connect_dialog(dialog);
    restore_link_seams();
}

served_instrument &tst_communication_thread::serve(const QString &model, sim_link link)
{
    return serve_instrument(instruments, model, link);
}

void tst_communication_thread::start_thread()
{
    thread = std::make_unique<Communication_Process_Thread>();
    relay = std::make_unique<thread_signals_here>(*thread);
    published = std::make_unique<QSignalSpy>(relay.get(), &thread_signals_here::published);
    replies = std::make_unique<QSignalSpy>(relay.get(), &thread_signals_here::replied);
    answered = std::make_unique<QSignalSpy>(relay.get(), &thread_signals_here::answered);
    connect_dialog_to_thread(*dialog, *thread);
    thread->start();
}

void tst_communication_thread::connect_tcp(const QString &model)
{
    const served_instrument &instrument = serve(model, sim_link::tcp);
    start_thread();
    connect_through_thread(*dialog, *thread, instrument);
}

void tst_communication_thread::serial_connect_and_disconnect_through_the_dialog()
{
    served_instrument &qk5140 = serve("QK5140", sim_link::serial);
    link_seams::set_extra_serial_ports({qk5140.port()});
    start_thread();
    QVERIFY(published->wait(5000));
    QCOMPARE(published->at(0).at(0).toStringList(), QStringList{qk5140.port()});
    QCOMPARE(published->at(0).at(1).value<QList<int>>(), QList<int>{instrument_qk5140});
    QCOMPARE(published->at(0).at(2).toStringList(), QStringList{"L514022071"});
    auto *list = dialog->findChild<QComboBox *>("USB_Device");
    QTRY_COMPARE(list->currentText(), qk5140.port() + " -> QK5140");

    dialog->show();
    QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);
    auto *button = dialog->findChild<QPushButton *>("USB_Connect_Button");
    button->click();
    QVERIFY(wait_for_connect_step(*dialog, created));
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).value<connect_instrument_type>(), instrument_qk5140);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(button->text(), QString("Disconnect"));
    QCOMPARE(dialog->instrument_type(), instrument_qk5140);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    QCOMPARE(thread->current_resume_mode(), int(Communication_Process_Thread::mode_scan));

    // A command right after connecting returns to scanning, not to connecting again.
    thread->device_command_get_handle_activate("FREQ?");
    QVERIFY(replies->wait(5000));
    QCOMPARE(replies->at(0).at(0).toString(), QString("0\r"));
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    QCOMPARE(qk5140.lines.count("CPLCLUP"), 1);

    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    button->click();
    QCOMPARE(disconnected.count(), 1);
    QTRY_COMPARE(dialog->instrument_type(), instrument_none);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
}

void tst_communication_thread::tcp_failure_leaves_the_panel_usable()
{
    start_thread();
    link_seams::set_tcp_port(1);   // nobody listens there
    QSignalSpy failed(dialog.get(), &Device_Connect_Window::Send_Connect_Fail_Tips_Display);
    dialog->connect_device_by_link_type("127.0.0.1", 1);
    QVERIFY(failed.wait(5000));
    QVERIFY(dialog->findChild<QMessageBox *>()->isVisible());
    auto *button = dialog->findChild<QPushButton *>("Ethernet_Connect_Button");
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QString("Connect"));

    served_instrument &qk6150 = serve("QK6150", sim_link::tcp);
    QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);
    button->click();
    QVERIFY(wait_for_connect_step(*dialog, created));
    QCOMPARE(created.at(0).at(0).value<connect_instrument_type>(), instrument_qk6150);
    QCOMPARE(qk6150.lines, QStringList({"CPLCLUP", "*IDN?"}));
}

void tst_communication_thread::a_second_connect_request_is_refused()
{
    served_instrument &first = serve("QK5140D", sim_link::serial);
    served_instrument &second = serve("QK7210", sim_link::serial);
    start_thread();
    QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);
    dialog->start_usb_connect(first.port());
    thread->device_connect_handle_activate(second.port());
    QVERIFY(wait_for_connect_step(*dialog, created));
    QCOMPARE(created.at(0).at(0).value<connect_instrument_type>(), instrument_qk5140d);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    QVERIFY(second.lines.isEmpty());
}

void tst_communication_thread::start_slow_qk5140_command_pass()
{
    connect_tcp("QK5140");
    served_instrument &qk5140 = *instruments.back();
    // Every poll waits long enough for the slow answers: a poll that gave up would leave its late
    // reply to the command pass (a fault of its own, not these tests' subject).
    wait_longer_for_replies();
    thread->device_transfer_type_handle_activate(function_qk5140_panel);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_qk5140_poll));
    qk5140.instrument.set_reply_delay_ms(slow_reply_ms);
    thread->device_command_get_handle_activate("PHAS?");
    QTRY_VERIFY(qk5140.lines.contains("PHAS?"));
}

void tst_communication_thread::commands_queued_before_a_pass_go_as_one_line()
{
    // A slow answer keeps the thread in its command pass while two more commands come.
    start_slow_qk5140_command_pass();
    if (QTest::currentTestFailed())
        return;
    served_instrument &qk5140 = *instruments.back();
    thread->device_command_get_handle_activate("FREQ5;FREQ?");
    thread->device_command_get_handle_activate("SLVL2");
    QTRY_COMPARE(answered->count(), 2);
    QCOMPARE(command_lines(qk5140.lines).mid(2), QStringList({"PHAS?", "FREQ5;FREQ?;SLVL2"}));
    QCOMPARE(answered->at(0), QVariantList({"PHAS?", "0\r"}));
    QCOMPARE(answered->at(1), QVariantList({"FREQ5;FREQ?;SLVL2", "5\r"}));
    QCOMPARE(replies->count(), 2);
    QCOMPARE(replies->at(1).at(0).toString(), QString("5\r"));
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_qk5140_poll));

    // The next command is sent alone.
    qk5140.instrument.set_reply_delay_ms(0);
    thread->device_command_get_handle_activate("SLVL?");
    QTRY_COMPARE(answered->count(), 3);
    QCOMPARE(answered->at(2), QVariantList({"SLVL?", "2\r"}));
}

void tst_communication_thread::command_during_the_sweeper_set_up_resumes_its_poll()
{
    connect_tcp("QK5140");
    served_instrument &qk5140 = *instruments.back();
    wait_longer_for_replies();
    qk5140.instrument.set_reply_delay_ms(slow_reply_ms);
    thread->device_command_get_handle_activate("PHAS?");
    QTRY_VERIFY(qk5140.lines.contains("PHAS?"));
    // While the thread waits for that answer: the sweeper is chosen and a command comes,
    // so the next pass is a command pass whose resume mode is the sweeper's set-up.
    thread->device_transfer_type_handle_activate(function_sweeper);
    QCOMPARE(thread->current_resume_mode(), int(Communication_Process_Thread::mode_sweeper_setup));
    thread->device_command_get_handle_activate("SWEP1");
    QTRY_COMPARE(answered->count(), 2);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_sweeper_poll));
}

void tst_communication_thread::hub_commands_do_not_switch_to_the_command_pass()
{
    connect_tcp("QK5360");
    QCOMPARE(dialog->instrument_type(), instrument_qk5360);
    thread->device_transfer_type_handle_activate(function_pxie_panel);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_hub_poll));
    thread->device_command_get_handle_activate("FREQ5");
    QCOMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_hub_poll));
}

// A window that closes because the link ends may still send a command: it comes right after the
// disconnect request and is dropped, so the disconnect pass runs and the link closes. A command
// still waiting then goes with the closed link, never to the next one.
void tst_communication_thread::commands_after_a_disconnect_request_are_dropped()
{
    // PHAS? waits for its slow answer while SLVL2 is queued behind it and the operator
    // disconnects; a closing window's command follows the request at once.
    start_slow_qk5140_command_pass();
    if (QTest::currentTestFailed())
        return;
    served_instrument &qk5140 = *instruments.back();
    thread->device_command_get_handle_activate("SLVL2");
    connect(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect, thread.get(),
            [this] { thread->device_command_get_handle_activate("FREQ5;FREQ?"); });
    panel_button(*dialog, sim_link::tcp)->click();
    QVERIFY(thread->current_work_mode() != int(Communication_Process_Thread::mode_command));
    QTRY_VERIFY(!dialog->link_open());
    QTRY_COMPARE(dialog->instrument_type(), instrument_none);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    QCOMPARE(thread->current_resume_mode(), int(Communication_Process_Thread::mode_scan));
    QVERIFY(!items_of(qk5140.lines).contains("FREQ5"));

    // The next link takes its own commands alone. The slow PHAS?'s answer was posted before the
    // disconnect pass began: it is taken here, not counted for the next link.
    QCoreApplication::sendPostedEvents();
    qk5140.instrument.set_reply_delay_ms(0);
    qk5140.lines.clear();
    answered->clear();
    connect_through_thread(*dialog, *thread, qk5140);
    thread->device_command_get_handle_activate("FREQ?");
    QTRY_COMPARE(answered->count(), 1);
    QCOMPARE(answered->at(0).at(0).toString(), QString("FREQ?"));
    QCOMPARE(command_lines(qk5140.lines), QStringList({"CPLCLUP", "*IDN?", "FREQ?"}));
}

void tst_communication_thread::link_ended_by_the_peer_is_lost_at_once_data()
{
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("reason");

    QTest::newRow("peer closes the connection") << sim_link::tcp << "close"
                                                << "Link lost on TCP/IP: the instrument closed the connection";
    QTest::newRow("peer resets the connection") << sim_link::tcp << "reset"
                                                << "Link lost on TCP/IP: the instrument closed the connection";
    QTest::newRow("serial port goes away") << sim_link::serial << "hang up" << "Link lost on USB/RS232: the port failed";
}

// The instrument goes while a poll waits for its answer. No run of unanswered polls can end the
// link here (a poll would wait for ever): the loss comes from the link's own state, with its
// reason, and the thread goes back to scanning.
void tst_communication_thread::link_ended_by_the_peer_is_lost_at_once()
{
    QFETCH(sim_link, link);
    QFETCH(QString, ending);
    QFETCH(QString, reason);
    served_instrument &qk5140 = serve("QK5140", link);
    if (link == sim_link::serial)
        link_seams::set_extra_serial_ports({qk5140.port()});
    start_thread();
    connect_through_thread(*dialog, *thread, qk5140);
    use_timing([](link_timing &timing) { timing.lock_in_empty_read_limit = std::numeric_limits<int>::max(); });
    thread->device_transfer_type_handle_activate(function_qk5140_panel);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_qk5140_poll));

    // The next data query is never answered; the instrument goes while the poll waits.
    qk5140.instrument.set_late_replies(true);
    QObject ending_context;
    connect(&qk5140.instrument, &simulated_instrument::line_received, &ending_context, [&](const QString &line) {
        if (!line.startsWith("RALL?"))
            return;
        QTimer::singleShot(0, &ending_context, [&] {
            if (ending == "hang up")
                qk5140.pty->hang_up();
            else
                qk5140.tcp->hang_up(ending == "reset" ? sim_tcp_server::hang_up_kind::reset
                                                      : sim_tcp_server::hang_up_kind::close);
        });
    });
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(reason));
    QVERIFY(disconnected.wait(15000));
    QCOMPARE(panel_button(*dialog, link)->text(), QString("Connect"));
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));
    QTRY_COMPARE(dialog->instrument_type(), instrument_none);
    QCOMPARE(disconnected.count(), 1);
}

void tst_communication_thread::firmware_pass_returns_to_the_resume_mode()
{
    connect_tcp("QK6151");
    thread->device_transfer_type_handle_activate(function_qk6151_panel);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_qk6151_poll));
    thread->device_update_program_handle_activate();
    QCOMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_firmware));
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_qk6151_poll));
}

void tst_communication_thread::commands_reach_the_instrument_once_and_in_order()
{
    connect_tcp("QK6130");
    served_instrument &qk6130 = *instruments.back();
    qk6130.lines.clear();
    thread->device_transfer_type_handle_activate(function_qk6120_panel);

    constexpr int command_count = 400;
    QStringList expected;
    QTimer sender;
    sender.setInterval(1);
    QRandomGenerator bursts(6130);
    connect(&sender, &QTimer::timeout, [&] {
        // Bursts of 0 to 3 commands; every fifth is a query, so some passes wait for answers.
        for (int burst = bursts.bounded(4); burst > 0 && expected.size() < command_count; --burst) {
            const int n = expected.size();
            expected.append(n % 5 == 4 ? QString("SEQ%1?").arg(n) : QString("SEQ%1").arg(n));
            thread->device_command_get_handle_activate(expected.last());
        }
        if (expected.size() == command_count)
            sender.stop();
    });
    sender.start();
    QTRY_COMPARE_WITH_TIMEOUT(items_of(command_lines(qk6130.lines)).size(), command_count, 30000);
    QCOMPARE(items_of(command_lines(qk6130.lines)), expected);

    QTRY_COMPARE(answered->count(), command_lines(qk6130.lines).size());
    for (const QList<QVariant> &pass : qAsConst(*answered)) {
        const QString line = pass.at(0).toString();
        QCOMPARE(pass.at(1).toString().count('\r'), line.count('?'));
    }
}

void tst_communication_thread::stop_joins_promptly_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("before the thread starts") << "before start";
    QTest::newRow("in its first second") << "start wait";
    QTest::newRow("while scanning") << "scanning";
    QTest::newRow("in a connect step, after the first second") << "connecting";
}

void tst_communication_thread::stop_joins_promptly()
{
    QFETCH(QString, when);
    // Production timing, but the wait under way at the stop lasts ten minutes: the thread ends
    // only because the stop cuts it short.
    install_production_timing();
    use_timing([&when](link_timing &timing) {
        if (when == "start wait")
            timing.thread_start_wait_ms = 600000;
        if (when == "scanning")
            timing.identification_poll_ms = 600000;
        if (when == "connecting")
            timing.connect_reset_wait_ms = 600000;
    });
    served_instrument &silent = serve("QK5140", sim_link::serial);
    silent.instrument.set_identification(sim_identification::none);
    link_seams::set_extra_serial_ports({silent.port()});

    if (when == "before start") {
        thread = std::make_unique<Communication_Process_Thread>();
        thread->stop();
        thread->start();
    } else {
        start_thread();
    }
    if (when == "scanning")
        QTRY_VERIFY_WITH_TIMEOUT(silent.lines.contains("*IDN?"), 20000);
    if (when == "connecting") {
        dialog->start_usb_connect(silent.port());
        QTRY_VERIFY_WITH_TIMEOUT(silent.lines.contains("CPLCLUP"), 30000);
    }

    thread->stop();
    QVERIFY(thread->wait(60000));
}

QTEST_MAIN(tst_communication_thread)
#include "tst_communication_thread.moc"
