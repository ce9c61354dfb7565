#include "command_transfer_processer.h"
#include "communication.h"
#include "frame_builder.h"
#include "instruments_link_tranfser_processer.h"
#include "link_test_support.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_test_support.h"
#include "lock_in_transfer_processer.h"
#include "receive_bound.h"
#include "worker_sleeper.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <functional>

using poll_call = std::function<void(lock_in_transfer_processer &)>;
Q_DECLARE_METATYPE(poll_call)
Q_DECLARE_METATYPE(sim_link)

namespace {

// Every answer a processor hands on, in order, with the time it left.
struct emissions
{
    explicit emissions(lock_in_transfer_processer &processor)
    {
        using p = lock_in_transfer_processer;
        for (auto signal : {&p::Send_QK6151_Usb_Data_Buffer_Signal, &p::Send_QK6151_Ethernet_Data_Buffer_Signal,
                            &p::Send_Pxie_Ethernet_Data_Buffer_Signal, &p::Send_Pxie_Chunk_Data_Buffer_Signal,
                            &p::Send_QK5140D_Usb_Data_Buffer_Signal, &p::Send_Qk6160_Usb_Data_Buffer_Signal,
                            &p::Send_Qk6120_Usb_Data_Buffer_Signal})
            QObject::connect(&processor, signal, &context, [this](const QByteArray &bytes) { add(bytes, false); });
        for (auto signal : {&p::Send_Pxie_Usb_Data_Buffer_Signal, &p::Send_QK5140_Usb_Data_Buffer_Signal,
                            &p::Send_QK7210_Usb_Data_Buffer_Signal, &p::Send_QK5230_Usb_Data_Buffer_Signal,
                            &p::Send_Bias_Initial_Signal})
            QObject::connect(&processor, signal, &context, [this](const QString &text) { add(text.toUtf8(), true); });
        clock.start();
    }

    void add(const QByteArray &bytes, bool text)
    {
        payloads.append(bytes);
        texts.append(text);
        times.append(clock.elapsed());
    }

    QObject context;
    QList<QByteArray> payloads;
    QList<bool> texts;
    QList<qint64> times;
    QElapsedTimer clock;
};

// Passes of the step, with the events served between them, until one is answered (a flood's
// backlog drains slowly on a loaded machine). A pass is made only until one is answered: the
// check is evaluated again after it holds.
void pass_until_answered(const poll_call &step, lock_in_transfer_processer &processor, const emissions &answers)
{
    bool recovered = false;
    QTRY_VERIFY_WITH_TIMEOUT(recovered || [&] {
        const int before = answers.payloads.size();
        step(processor);
        recovered = answers.payloads.size() > before;
        return recovered;
    }(),
                             60000);
}

poll_call poll(void (lock_in_transfer_processer::*step)())
{
    return [step](lock_in_transfer_processer &processor) { (processor.*step)(); };
}

poll_call poll_hub_alone()
{
    return [](lock_in_transfer_processer &processor) { processor.poll_hub(QString()); };
}

QString fields_of(reply_kind kind, int count)
{
    return reply_builder(kind).text().split(',').mid(0, count).join(',');
}

} // namespace

// The lock-in set-up and poll steps run on this thread against simulated instruments,
// which answer during the steps' waits.
class tst_lock_in_steps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeouts_report_link_loss_through_the_link_in_use_data();
    void timeouts_report_link_loss_through_the_link_in_use();
    void tcp_asks_again_for_a_late_frame();
    void streaming_or_slow_peers_never_overflow_data();
    void streaming_or_slow_peers_never_overflow();
    void flooding_instrument_is_reported_lost_data();
    void flooding_instrument_is_reported_lost();
    void qk6160_takes_only_whole_frames_data();
    void qk6160_takes_only_whole_frames();
    void text_replies_need_their_fields_data();
    void text_replies_need_their_fields();
    void hub_sends_pending_commands_with_its_query();
    void late_replies_never_answer_the_next_request_data();
    void late_replies_never_answer_the_next_request();
    void qk6151_set_up_reads_the_bias_table_in_order_data();
    void qk6151_set_up_reads_the_bias_table_in_order();
    void paced_steps_keep_their_step_length();

private:
    served_instrument &connect_to(const QString &model, sim_link link);

    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<worker_sleeper> sleeper;
    std::unique_ptr<instruments_link_tranfser_processer> links;
    std::unique_ptr<lock_in_transfer_processer> lock_in;
    std::vector<std::unique_ptr<served_instrument>> instruments;
};

void tst_lock_in_steps::init()
{
    install_test_link_timing();
    dialog = open_connect_dialog();
    open_links(*dialog, sleeper, links);
    lock_in = std::make_unique<lock_in_transfer_processer>(*sleeper);
}

void tst_lock_in_steps::cleanup()
{
    lock_in.reset();
    close_links(*dialog, sleeper, links);
    instruments.clear();
    close_connect_dialog(dialog);
    restore_link_seams();
}

served_instrument &tst_lock_in_steps::connect_to(const QString &model, sim_link link)
{
    served_instrument &instrument = serve_instrument(instruments, model, link);
    connect_on_this_thread(*dialog, *links, instrument);
    instrument.lines.clear();
    return instrument;
}

void tst_lock_in_steps::timeouts_report_link_loss_through_the_link_in_use_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<poll_call>("step");
    QTest::addColumn<int>("queries_per_timeout");

    using p = lock_in_transfer_processer;
    // Over TCP a frame query is repeated after every ten empty reads of the hundred.
    QTest::newRow("QK6151 serial") << "QK6151" << sim_link::serial << poll(&p::poll_qk6151) << 1;
    QTest::newRow("QK6151 TCP") << "QK6151" << sim_link::tcp << poll(&p::poll_qk6151) << 11;
    QTest::newRow("PXIe serial") << "PXIe" << sim_link::serial << poll(&p::poll_pxie) << 1;
    QTest::newRow("PXIe TCP") << "QK5391" << sim_link::tcp << poll(&p::poll_pxie) << 11;
    QTest::newRow("hub") << "QK5360" << sim_link::serial << poll_hub_alone() << 1;
    QTest::newRow("QK5140") << "QK5140" << sim_link::serial << poll(&p::poll_qk5140) << 1;
    QTest::newRow("QK7210") << "QK7210" << sim_link::serial << poll(&p::poll_qk7210) << 1;
    QTest::newRow("QK6120 serial") << "QK6121" << sim_link::serial << poll(&p::poll_qk6120) << 1;
    QTest::newRow("QK6120 TCP") << "QK6130" << sim_link::tcp << poll(&p::poll_qk6120) << 1;
    // Models whose loss used to go to the serial panel whatever the link.
    QTest::newRow("QK5140D TCP") << "QK5140D" << sim_link::tcp << poll(&p::poll_qk5140d) << 1;
    QTest::newRow("QK5230 TCP") << "QK5230" << sim_link::tcp << poll(&p::poll_qk5230) << 1;
    QTest::newRow("QK6160 TCP") << "QK6160" << sim_link::tcp << poll(&p::poll_qk6160) << 100;
}

// Four time-outs, a good pass, then five time-outs: the fifth in a row, and only it,
// reports the loss, through the panel of the link in use.
void tst_lock_in_steps::timeouts_report_link_loss_through_the_link_in_use()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(poll_call, step);
    QFETCH(int, queries_per_timeout);
    use_timing([](link_timing &timing) { timing.qk6160_attempt_wait_ms = 3; });
    served_instrument &instrument = connect_to(model, link);
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    const emissions answers(*lock_in);
    // Silent passes; the instrument takes every query they wrote (the last one may still be
    // on its way) before it answers again.
    const auto timeouts = [&](int count) {
        const int taken = instrument.lines.size();
        for (int pass = 0; pass < count; ++pass)
            step(*lock_in);
        QTRY_COMPARE(instrument.lines.size(), taken + count * queries_per_timeout);
    };

    instrument.instrument.set_silent(true);
    timeouts(4);
    QVERIFY(answers.payloads.isEmpty());
    instrument.instrument.set_silent(false);
    step(*lock_in);
    QCOMPARE(answers.payloads.size(), 1);
    instrument.instrument.set_silent(true);
    timeouts(4);
    QCOMPARE(disconnected.count(), 0);
    QCOMPARE(panel_button(*dialog, link)->text(), QString("Disconnect"));
    timeouts(1);
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(panel_button(*dialog, link)->text(), QString("Connect"));
    QCOMPARE(answers.payloads.size(), 1);
}

// A PXIe whose answer has not come after ten empty reads is asked again; the step then waits for
// both frames and hands them on together.
void tst_lock_in_steps::tcp_asks_again_for_a_late_frame()
{
    served_instrument &pxie = connect_to("QK5371", sim_link::tcp);
    install_production_timing();
    const emissions answers(*lock_in);
    // The first answer is held until the second query comes, then leaves right before its own.
    pxie.instrument.set_late_replies(true);
    connect(&pxie.instrument, &simulated_instrument::line_received, [&] {
        if (pxie.lines.count("RALL?") == 2)
            pxie.instrument.set_late_replies(false);
    });
    lock_in->poll_pxie();
    QCOMPARE(pxie.lines, QStringList({"RALL?", "RALL?"}));
    QCOMPARE(answers.payloads.size(), 1);
    QCOMPARE(answers.payloads.at(0).size(), 2 * lock_in_transfer_processer::pxie_tcp_frame_size);

    lock_in_data_packet_manager store;
    store.ethernet_packet_analysis_pxie(answers.payloads.at(0));
    QCOMPARE(store.ring_write_index(), 200);
}

void tst_lock_in_steps::streaming_or_slow_peers_never_overflow_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<poll_call>("step");
    QTest::addColumn<int>("extra_bytes");
    QTest::addColumn<int>("delay_ms");
    QTest::addColumn<int>("frame_size");   // of every block handed on; 0: any size that fits

    using p = lock_in_transfer_processer;
    constexpr int flood = 600000;   // more than the frame buffer holds
    QTest::newRow("QK6151 serial streaming") << "QK6151" << sim_link::serial << poll(&p::poll_qk6151) << flood << 0
                                             << p::qk6151_serial_frame_size;
    QTest::newRow("QK6151 TCP streaming") << "QK6150" << sim_link::tcp << poll(&p::poll_qk6151) << flood << 0 << 0;
    QTest::newRow("QK6120 TCP streaming") << "QK6120" << sim_link::tcp << poll(&p::poll_qk6120) << flood << 0
                                          << p::qk6120_frame_size;
    QTest::newRow("QK6160 streaming") << "QK6160" << sim_link::serial << poll(&p::poll_qk6160) << flood << 0
                                      << p::qk6160_frame_size;
    QTest::newRow("QK5140 streaming") << "QK5140" << sim_link::serial << poll(&p::poll_qk5140) << 70000 << 0 << 0;
    QTest::newRow("hub streaming") << "QK5360" << sim_link::tcp << poll_hub_alone() << flood << 0 << 0;
    QTest::newRow("PXIe TCP slow") << "PXIe" << sim_link::tcp << poll(&p::poll_pxie) << 0 << 300 << 0;
    QTest::newRow("QK6120 serial slow") << "QK6131" << sim_link::serial << poll(&p::poll_qk6120) << 0 << 300
                                        << p::qk6120_frame_size;
    QTest::newRow("QK5230 TCP slow") << "QK5230" << sim_link::tcp << poll(&p::poll_qk5230) << 0 << 300 << 0;
}

// Whatever arrives, every read stays within the frame buffer and every block handed on
// fits it (the sanitizer build checks the bounds themselves).
void tst_lock_in_steps::streaming_or_slow_peers_never_overflow()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(poll_call, step);
    QFETCH(int, frame_size);
    // Every QK6160 attempt draws a whole flood; a few show the bound.
    use_timing([](link_timing &timing) { timing.qk6160_attempt_limit = 3; });
    served_instrument &instrument = connect_to(model, link);
    QFETCH(int, extra_bytes);
    instrument.data.set_extra_bytes(extra_bytes);
    QFETCH(int, delay_ms);
    instrument.instrument.set_reply_delay_ms(delay_ms);
    const emissions answers(*lock_in);

    for (int pass = 0; pass < 4; ++pass)
        step(*lock_in);
    for (int answer = 0; answer < answers.payloads.size(); ++answer) {
        const int size = answers.payloads.at(answer).size();
        if (answers.texts.at(answer))
            QVERIFY(size <= lock_in_transfer_processer::reply_text_capacity);
        else
            QVERIFY(size <= lock_in_transfer_processer::frame_buffer_size);
        if (frame_size > 0)
            QCOMPARE(size, frame_size);
    }
    // The link still works once the peer behaves.
    instrument.data.set_extra_bytes(0);
    instrument.instrument.set_reply_delay_ms(0);
    pass_until_answered(step, *lock_in, answers);
}

void tst_lock_in_steps::flooding_instrument_is_reported_lost_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<sim_link>("link");
    QTest::addColumn<poll_call>("step");

    using p = lock_in_transfer_processer;
    QTest::newRow("QK6151 TCP") << "QK6151" << sim_link::tcp << poll(&p::poll_qk6151);
    QTest::newRow("QK6151 serial") << "QK6151" << sim_link::serial << poll(&p::poll_qk6151);
    QTest::newRow("PXIe serial") << "PXIe" << sim_link::serial << poll(&p::poll_pxie);
    QTest::newRow("hub TCP") << "QK5360" << sim_link::tcp << poll_hub_alone();
}

// An instrument that only sends, faster than the steps take it: the link keeps no more than its
// bound of the model's answers and drops the rest where it arrives, so no pass gets an answer and
// the link loss follows as for a silent instrument. Once the flood ends the link answers again
// and the memory the flood took is given back.
void tst_lock_in_steps::flooding_instrument_is_reported_lost()
{
    QFETCH(QString, model);
    QFETCH(sim_link, link);
    QFETCH(poll_call, step);
    served_instrument &instrument = connect_to(model, link);
    QCOMPARE(dialog->received().limit, receive_bound::bytes_for_model(dialog->instrument_type()));
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    const emissions answers(*lock_in);

    instrument.instrument.set_flooding(true);
    QTRY_VERIFY(dialog->link_flooded());
    const int timeout_limit = timing_profile::active().link.lock_in_timeout_limit;
    for (int pass = 1; pass < timeout_limit; ++pass)
        step(*lock_in);
    QCOMPARE(disconnected.count(), 0);
    step(*lock_in);
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(panel_button(*dialog, link)->text(), QString("Connect"));
    QVERIFY(answers.payloads.isEmpty());
    const receive_state flooded = dialog->received();
    QCOMPARE(flooded.peak, flooded.limit);
    QVERIFY(flooded.reserved <= flooded.limit);

    instrument.instrument.set_flooding(false);
    pass_until_answered(step, *lock_in, answers);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!dialog->link_flooded());
    QVERIFY(dialog->received().reserved < flooded.limit / receive_bound::answers_held);
    links->disconnect_instrument();
    QCOMPARE(dialog->received().limit, receive_bound::bytes_for_model(instrument_none));
}

void tst_lock_in_steps::qk6160_takes_only_whole_frames_data()
{
    QTest::addColumn<int>("truncated_bytes");
    QTest::addColumn<int>("extra_bytes");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("queries");
    QTest::addColumn<int>("attempt_wait_ms");

    // An attempt reads what came within its wait: the whole frame must have come by then (a
    // frame crosses the terminal in 4 kB pieces, slowly on a loaded machine); the attempts of a
    // frame that is never whole are many and quick.
    QTest::newRow("20000 bytes") << 0 << 0 << 1 << 1 << 1000;
    QTest::newRow("19999 bytes") << 1 << 0 << 0 << 100 << 10;
    QTest::newRow("20001 bytes") << 0 << 1 << 0 << 100 << 10;
}

void tst_lock_in_steps::qk6160_takes_only_whole_frames()
{
    QFETCH(int, attempt_wait_ms);
    use_timing([&](link_timing &timing) { timing.qk6160_attempt_wait_ms = attempt_wait_ms; });
    served_instrument &qk6160 = connect_to("QK6160", sim_link::serial);
    QFETCH(int, truncated_bytes);
    qk6160.data.set_truncated_bytes(truncated_bytes);
    QFETCH(int, extra_bytes);
    qk6160.data.set_extra_bytes(extra_bytes);
    const emissions answers(*lock_in);

    lock_in->poll_qk6160();
    QTEST(int(answers.payloads.size()), "answers");
    QTEST(int(qk6160.lines.count("RALL?")), "queries");
    QCOMPARE(qk6160.lines.size(), qk6160.lines.count("RALL?"));
    if (!answers.payloads.isEmpty()) {
        const QByteArray frame = answers.payloads.at(0);
        QCOMPARE(frame.size(), lock_in_transfer_processer::qk6160_frame_size);
        QCOMPARE(quint8(frame.at(layout_of(frame_kind::qk6160).sequence_offset)), quint8(1));
    }
}

void tst_lock_in_steps::text_replies_need_their_fields_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<poll_call>("step");
    QTest::addColumn<QString>("mnemonic");   // whose answer is replaced
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("handed_on");  // empty: a time-out

    using p = lock_in_transfer_processer;
    const auto line = [](const QString &text) { return text.toUtf8() + '\r'; };
    QTest::newRow("QK5140, 21 fields") << "QK5140" << poll(&p::poll_qk5140) << "RALL"
                                       << line(fields_of(reply_kind::qk5140, 18))
                                       << reply_builder(reply_kind::qk5140).text();
    QTest::newRow("QK5140, 20 fields") << "QK5140" << poll(&p::poll_qk5140) << "RALL"
                                       << line(fields_of(reply_kind::qk5140, 17)) << "";
    QTest::newRow("QK5230, 7 fields") << "QK5230" << poll(&p::poll_qk5230) << "RALL"
                                      << line(fields_of(reply_kind::qk5230, 4))
                                      << fields_of(reply_kind::qk5230, 4) + ','
                                             + reply_builder(reply_kind::qk5230).text().section(',', 5);
    QTest::newRow("QK5230, 6 fields") << "QK5230" << poll(&p::poll_qk5230) << "RALL"
                                      << line(fields_of(reply_kind::qk5230, 3)) << "";
    QTest::newRow("PXIe, 46 fields") << "PXIe" << poll(&p::poll_pxie) << "RALL"
                                     << line(fields_of(reply_kind::pxie_serial, 37))
                                     << reply_builder(reply_kind::pxie_serial).text();
    QTest::newRow("PXIe, 45 fields") << "PXIe" << poll(&p::poll_pxie) << "RALL"
                                     << line(fields_of(reply_kind::pxie_serial, 36)) << "";
    QTest::newRow("QK7210") << "QK7210" << poll(&p::poll_qk7210) << "FRUN" << QByteArray("FRUN=1000.5\r")
                            << "1000.5";
    QTest::newRow("QK7210 without line end") << "QK7210" << poll(&p::poll_qk7210) << "FRUN"
                                             << QByteArray("FRUN=1000.5") << "";
}

void tst_lock_in_steps::text_replies_need_their_fields()
{
    QFETCH(QString, model);
    QFETCH(poll_call, step);
    QFETCH(QString, mnemonic);
    QFETCH(QByteArray, answer);
    served_instrument &instrument = connect_to(model, sim_link::serial);
    instrument.instrument.set_query_handler(mnemonic, [answer](const sim_command_item &, sim_link) { return answer; });
    const emissions answers(*lock_in);

    step(*lock_in);
    QFETCH(QString, handed_on);
    if (handed_on.isEmpty())
        QVERIFY(answers.payloads.isEmpty());
    else
        QCOMPARE(answers.payloads, QList<QByteArray>{handed_on.toUtf8()});
}

// The pending commands ride along with the data query; the hub answers them with chunk
// streams, which reach the decoder with the data in one block.
void tst_lock_in_steps::hub_sends_pending_commands_with_its_query()
{
    served_instrument &hub = connect_to("QK5360", sim_link::serial);
    const emissions answers(*lock_in);
    lock_in->poll_hub("FREQ5;FREQ?");
    QCOMPARE(hub.lines, QStringList{"MTRL?;FREQ5;FREQ?"});
    QCOMPARE(answers.payloads,
             QList<QByteArray>{sim_data_service::hub_mtrl_stream() + sim_data_service::hub_function_stream("FREQ", 0, "5")});
}

void tst_lock_in_steps::late_replies_never_answer_the_next_request_data()
{
    QTest::addColumn<QString>("late");   // whose reply comes after its asker gave up
    QTest::newRow("a data poll's, then a command") << "poll";
    QTest::newRow("a command's, then a data poll") << "command";
}

// A reply that comes after its request timed out is already received when the next request is
// written, and is dropped then: over TCP as over the serial link. The next request gets its own
// answer, round after round.
void tst_lock_in_steps::late_replies_never_answer_the_next_request()
{
    QFETCH(QString, late);
    // Quick time-outs: the rounds are many.
    use_timing([](link_timing &timing) {
        timing.lock_in_empty_read_limit = 5;
        timing.command_empty_poll_limit = 5;
    });
    served_instrument &qk5140 = connect_to("QK5140", sim_link::tcp);
    command_transfer_processer commands(*sleeper);
    const emissions answers(*lock_in);
    QCOMPARE(commands.transfer_command("PHAS12.5;PHAS?"), QString("12.5\r"));
    const QByteArray data = reply_builder(reply_kind::qk5140).text().toUtf8();
    const auto poll_gets_its_own_data = [&] {
        const int before = answers.payloads.size();
        lock_in->poll_qk5140();
        return answers.payloads.size() == before + 1 && answers.payloads.last() == data;
    };

    for (int round = 0; round < 100; ++round) {
        qk5140.instrument.set_late_replies(true);
        if (late == "poll")
            lock_in->poll_qk5140();
        else
            QCOMPARE(commands.transfer_command("PHAS?"), QString());
        // The late reply leaves after the time-out and reaches the console before the next request.
        qk5140.instrument.set_late_replies(false);
        QTRY_VERIFY(qk5140.tcp->client_took_everything());

        if (late == "poll")
            QCOMPARE(commands.transfer_command("PHAS?"), QString("12.5\r"));
        QVERIFY2(poll_gets_its_own_data(), qPrintable(QString("round %1").arg(round)));
    }
}

void tst_lock_in_steps::qk6151_set_up_reads_the_bias_table_in_order_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("bias_text");
    QTest::addColumn<int>("identification_queries");

    QVector<uint> entries;
    for (int entry = 0; entry < sim_data_service::bias_table_entries; ++entry)
        entries.append(sim_data_service::bias_entry(entry));
    QTest::newRow("answered") << "" << bias_table_text(entries) << 1;
    QTest::newRow("split replies") << "split" << bias_table_text(entries) << 1;
    QTest::newRow("silent") << "silent" << QString(sim_data_service::bias_table_entries, ',') << 5;
}

void tst_lock_in_steps::qk6151_set_up_reads_the_bias_table_in_order()
{
    QFETCH(QString, fault);
    // A split reply's second half comes 20 ms after the first.
    use_timing([&](link_timing &timing) {
        timing.bias_reply_poll_ms = fault == "split" ? 5 : 1;
        timing.handshake_wait_ms = 50;
    });
    served_instrument &qk6151 = connect_to("QK6151", sim_link::serial);
    qk6151.instrument.set_split_replies(fault == "split");
    qk6151.instrument.set_silent(fault == "silent");
    const emissions answers(*lock_in);
    const named_setup_source panel;
    const QStringList lines = configuration_lines(Communication_Process_Thread::mode_qk6151_setup, &panel);

    lock_in->setup_qk6151(lines);
    QTEST(QString::fromUtf8(answers.payloads.value(0)), "bias_text");
    QCOMPARE(answers.payloads.size(), 1);
    QStringList expected = lines;
    for (int entry = 0; entry < sim_data_service::bias_table_entries; ++entry)
        expected << QStringLiteral("BIAS?%1").arg(entry);
    QFETCH(int, identification_queries);
    for (int query = 0; query < identification_queries; ++query)
        expected << "*IDN?";
    expected << "SAMP1";
    QCOMPARE(qk6151.lines, expected);
    QCOMPARE(qk6151.instrument.stored_value("SAMP"), QString("1"));
}

// A paced step ends a whole step length after the previous one, however fast the
// instrument answers.
void tst_lock_in_steps::paced_steps_keep_their_step_length()
{
    use_timing([](link_timing &timing) { timing.frame_step_ms = 60; });
    connect_to("QK5140D", sim_link::serial);
    const emissions answers(*lock_in);
    for (int pass = 0; pass < 4; ++pass)
        lock_in->poll_qk5140d();
    QCOMPARE(answers.payloads.size(), 4);
    // Two whole step lengths lie between the first answer and the fourth.
    QVERIFY2(answers.times.at(3) - answers.times.at(0) >= 2 * 60,
             qPrintable(QString::number(answers.times.at(3) - answers.times.at(0))));
}

QTEST_MAIN(tst_lock_in_steps)
#include "tst_lock_in_steps.moc"
