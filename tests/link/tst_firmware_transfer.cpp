/*
 * Tests the firmware transfer to a simulated instrument, first by calling the link processor on
 * the test thread, then through the communication thread. A recording_client plays the upgrade
 * dialog: it hands out one transfer order, counts the bytes sent, records the phases and progress
 * shown, and can ask to cancel. Each test serves an instrument and opens the dialog and the links.
 * It then compares the transfer's return value, the phases, the progress signals and the command
 * lines the instrument received. cleanup stops the thread before it closes the links and drops the
 * instruments.
 */
#include "communication.h"
#include "communication_process_thread.h"
#include "firmware_transfer_client.h"
#include "firmware_transfer_variant.h"
#include "instruments_link_tranfser_processer.h"
#include "link_test_support.h"
#include "worker_sleeper.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QRandomGenerator>

#include <atomic>
#include <functional>

// Registers the simulated firmware's silent stage with the meta-type system so it can serve as a
// QTest data column in firmware_pass_data.
Q_DECLARE_METATYPE(sim_firmware::silent_stage)

namespace {

using phase_list = QList<QPair<int, QString>>;

// The text expected with phase 1, the finished burn.
const QString restart_text = QStringLiteral("Please Restart The Instrument");

// Every byte value, "\r" and firmware commands included, in a fixed order.
QByteArray test_image(int size)
{
    // Seed 14 gives the same bytes on every run, and bounded(256) draws each value from 0 to 255.
    QByteArray image(size, Qt::Uninitialized);
    QRandomGenerator bytes(14);
    for (char &byte : image)
        byte = char(bytes.bounded(256));
    // Images of 16 bytes or more get 13 bytes of command text with line ends at offset 3. The
    // instrument's lines are compared exactly, and its received image must equal this one, so
    // those bytes have to travel as plain data.
    if (size >= 16)
        image.replace(3, 13, "STUP\rCPLCLUP\r");
    return image;
}

// A size of 250 gives 250.025, truncated to 250, while 20000 gives 20002. The maximum exceeds the
// size only from 10000 bytes up.
int progress_maximum_of(int size)
{
    return int(size + size * 0.0001);
}

// The running totals of an image sent in blocks, then the progress maximum.
QList<int> progress_of(int size, int block_size)
{
    // For 250 bytes in blocks of 100 this gives 100, 200, 250, then the maximum of 250. A block
    // larger than the image gives a single total equal to the size.
    QList<int> totals;
    for (int sent = 0; sent < size;) {
        sent = std::min(size, sent + block_size);
        totals.append(sent);
    }
    totals.append(progress_maximum_of(size));
    return totals;
}

// Takes the first argument of each recorded emission, which is the progress value.
QList<int> values_of(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

// The link's test timing, with the firmware's long waits shortened further and a short
// patience for answers that never come.
void install_firmware_test_timing()
{
    // The test timing has to be installed first, because the copy below starts from the active
    // profile. The four firmware fields are then overridden and the whole set is written back.
    install_test_link_timing();
    link_timing timing = timing_profile::active().link;
    timing.firmware_finish_poll_ms = 20;
    timing.firmware_empty_poll_limit = 20;
    timing.firmware_close_wait_ms = 50;
    timing.firmware_spaced_close_wait_ms = 100;
    set_link_timing(timing);
}

// Stands in for the upgrade dialog: hands out one order, records the phases and the
// progress, counts the bytes and asks to cancel when cancel_when says so. Called from the communication thread.
class recording_client : public firmware_transfer_client
{
public:
    // The order carries the image, a size equal to its length and the matching progress maximum.
    // Tests that need a refused order change image_size afterwards.
    explicit recording_client(const QByteArray &image)
        : order{image, int(image.size()), progress_maximum_of(int(image.size()))}
    {
    }

    firmware_transfer_order transfer_order() const override { return order; }

    void set_burn_state_display(int phase, const QString &text) override
    {
        QMutexLocker lock(&phase_mutex);
        shown.append({phase, text});
    }

    // Returns the new running total. The atomic add keeps it correct while the test thread reads
    // sent.
    int advance_bytes_sent(int block_length) override { return sent += block_length; }

    // With no cancel_when set this is always false, so the transfer runs to its end.
    bool cancel_requested() const override { return cancel_when && cancel_when(sent); }

    void upgrade_process_bar_display(int bar_value) override
    {
        QMutexLocker lock(&phase_mutex);
        progress.append(bar_value);
    }

    phase_list phases() const
    {
        QMutexLocker lock(&phase_mutex);
        return shown;
    }

    QList<int> progress_shown() const
    {
        QMutexLocker lock(&phase_mutex);
        return progress;
    }

    // The order is public so tests can read the image and size, or change the order before the
    // transfer starts.
    firmware_transfer_order order;
    std::function<bool(int sent)> cancel_when;   // set before the transfer starts
    std::atomic<int> sent{0};

private:
    // Guards shown and progress, which the transfer's thread writes and the test reads through
    // phases and progress_shown; both return copies taken under the lock.
    mutable QMutex phase_mutex;
    phase_list shown;
    QList<int> progress;
};

} // namespace

// The firmware transfer against the simulated instrument: its variants by link and model,
// the blocks and progress, cancelling, failures handled as a lost link, and mode 32 of the
// communication thread.
class tst_firmware_transfer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void variant_by_link_and_model_data();
    void variant_by_link_and_model();
    void answers_data();
    void answers();

    void burns_in_blocks_data();
    void burns_in_blocks();
    void cancel_data();
    void cancel();
    void refused_orders_send_nothing_data();
    void refused_orders_send_nothing();

    void firmware_pass_data();
    void firmware_pass();
    void stop_ends_a_transfer_promptly();

private:
    // The instrument is kept in instruments until cleanup. The reference stays valid as the vector
    // grows, because the vector holds unique pointers.
    served_instrument &serve(const QString &model, sim_link link);
    // Connects the processor run on the test's thread.
    void connect_processor(served_instrument &instrument);
    // The client is set before start so that the thread has it from its first pass.
    void start_thread(firmware_transfer_client *client);
    void connect_thread(served_instrument &instrument);

    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<worker_sleeper> sleeper;
    std::unique_ptr<instruments_link_tranfser_processer> links;
    std::unique_ptr<Communication_Process_Thread> thread;
    std::vector<std::unique_ptr<served_instrument>> instruments;
};

// The firmware timing is installed before the dialog opens, so every link in the test runs with
// the shortened waits.
void tst_firmware_transfer::init()
{
    install_firmware_test_timing();
    dialog = open_connect_dialog();
}

// The thread goes first, so it no longer uses the links or the dialog when they close. The
// instruments go before the dialog, and the link seams are restored last, ready for the next row.
void tst_firmware_transfer::cleanup()
{
    thread.reset();
    close_links(*dialog, sleeper, links);
    instruments.clear();
    close_connect_dialog(dialog);
    restore_link_seams();
}

served_instrument &tst_firmware_transfer::serve(const QString &model, sim_link link)
{
    return serve_instrument(instruments, model, link);
}

// The lines are cleared after connecting so that the comparisons see only the transfer's commands.
void tst_firmware_transfer::connect_processor(served_instrument &instrument)
{
    open_links(*dialog, sleeper, links);
    dialog->connect_device_by_link_type(instrument.address(), instrument.link_type());
    links->connect_instrument(instrument.address());
    QVERIFY(dialog->link_open());
    instrument.lines.clear();
}

void tst_firmware_transfer::start_thread(firmware_transfer_client *client)
{
    thread = std::make_unique<Communication_Process_Thread>();
    thread->set_firmware_transfer_client(client);
    connect_dialog_to_thread(*dialog, *thread);
    thread->start();
}

// Connects the dialog through the running thread, then clears the lines for the same reason as
// connect_processor.
void tst_firmware_transfer::connect_thread(served_instrument &instrument)
{
    connect_through_thread(*dialog, *thread, instrument);
    instrument.lines.clear();
}

// Rows pair a link and an instrument type with the variant's path, block size, waits before and
// after each block, and pause. Over TCP every type uses the tcp path. Over serial the type decides
// between bursts and spaced blocks, and the burst rows differ in block size, wait and pause.
void tst_firmware_transfer::variant_by_link_and_model_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("block_size");
    QTest::addColumn<int>("wait_before_block");
    QTest::addColumn<int>("wait_after_block");
    QTest::addColumn<int>("pause");

    using v = firmware_transfer_variant;
    QTest::newRow("TCP, QK5140") << int(tcp_link) << int(instrument_qk5140) << int(v::tcp) << 100 << 0 << 0 << 20;
    QTest::newRow("TCP, QK6131") << int(tcp_link) << int(instrument_qk6131) << int(v::tcp) << 100 << 0 << 0 << 20;
    QTest::newRow("serial, QK6140") << int(serial_link) << int(instrument_qk6140) << int(v::serial_bursts) << 100
                                    << 0 << 0 << 50;
    QTest::newRow("serial, QK6151") << int(serial_link) << int(instrument_qk6151) << int(v::serial_bursts) << 100
                                    << 0 << 0 << 50;
    QTest::newRow("serial, QK6160") << int(serial_link) << int(instrument_qk6160) << int(v::serial_bursts) << 100
                                    << 0 << 0 << 20;
    QTest::newRow("serial, QK6120") << int(serial_link) << int(instrument_qk6120) << int(v::serial_bursts) << 512
                                    << 2 << 0 << 50;
    QTest::newRow("serial, QK6131") << int(serial_link) << int(instrument_qk6131) << int(v::serial_bursts) << 512
                                    << 2 << 0 << 50;
    QTest::newRow("serial, QK5230") << int(serial_link) << int(instrument_qk5230) << int(v::serial_spaced) << 200
                                    << 0 << 10 << 0;
    QTest::newRow("serial, QK7210") << int(serial_link) << int(instrument_qk7210) << int(v::serial_spaced) << 200
                                    << 0 << 10 << 0;
    QTest::newRow("serial, PXIe") << int(serial_link) << int(instrument_pxie) << int(v::serial_spaced) << 200 << 0
                                  << 10 << 0;
    QTest::newRow("serial, hub") << int(serial_link) << int(instrument_qk5360) << int(v::serial_spaced) << 200 << 0
                                 << 10 << 0;
}

// The variant is chosen the way the transfer chooses it: TCP first, otherwise by
// uses_serial_bursts for the type. The values checked are those of a default-constructed
// link_timing. The remaining fields depend only on whether the path is spaced. Spaced blocks skip
// link preparation and the end wait, clear before the end, do not cancel while burning, and wait
// 1000 ms to close instead of 100.
void tst_firmware_transfer::variant_by_link_and_model()
{
    QFETCH(int, link);
    QFETCH(int, type);
    const link_timing timing;
    const firmware_transfer_variant variant =
        link == tcp_link ? firmware_transfer_variant::tcp_link(timing)
        : firmware_transfer_variant::uses_serial_bursts(type) ? firmware_transfer_variant::serial_link_bursts(type, timing)
                                                              : firmware_transfer_variant::serial_link_spaced(timing);
    QTEST(int(variant.path), "path");
    QTEST(variant.block_size, "block_size");
    QTEST(variant.wait_before_block_ms, "wait_before_block");
    QTEST(variant.wait_after_block_ms, "wait_after_block");
    QTEST(variant.pause_ms, "pause");

    const bool spaced = variant.path == firmware_transfer_variant::serial_spaced;
    QCOMPARE(variant.prepare_link, !spaced);
    QCOMPARE(variant.end_wait_ms, spaced ? 0 : 1000);
    QCOMPARE(variant.clear_before_end, spaced);
    QCOMPARE(variant.cancel_while_burning, !spaced);
    QCOMPARE(variant.close_wait_ms, spaced ? 1000 : 100);
}

// Over TCP the expected words count even inside other text, but fail when cut short. The spaced
// path needs them followed by "\r", so a reply with no line end, or with "\n", is not an answer.
void tst_firmware_transfer::answers_data()
{
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("answered");

    QTest::newRow("TCP: the words") << false << "open flash burn" << true;
    QTest::newRow("TCP: among other text") << false << "xx\ropen flash burn\r" << true;
    QTest::newRow("TCP: cut short") << false << "open flash bur" << false;
    QTest::newRow("spaced: with its line end") << true << "open flash burn\r" << true;
    QTest::newRow("spaced: without a line end") << true << "open flash burn" << false;
    QTest::newRow("spaced: another line end") << true << "open flash burn\n" << false;
}

void tst_firmware_transfer::answers()
{
    QFETCH(bool, spaced);
    QFETCH(QString, reply);
    const link_timing timing;
    const firmware_transfer_variant variant = spaced ? firmware_transfer_variant::serial_link_spaced(timing)
                                                     : firmware_transfer_variant::tcp_link(timing);
    QTEST(variant.answered(reply, "open flash burn"), "answered");
}

// Each row gives the model, the link, the image size, the block size its variant uses, and whether
// the instrument splits its replies over two reads. The row names spell out the expected split.
// For example, 20000 bytes in blocks of 100 give 200 totals before the maximum of 20002.
void tst_firmware_transfer::burns_in_blocks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("block_size");
    QTest::addColumn<bool>("split_answers");

    QTest::newRow("TCP, 250 bytes: 100, 100, 50") << "QK5140" << int(sim_link::tcp) << 250 << 100 << false;
    QTest::newRow("serial spaced, 250 bytes: 200, 50") << "QK5140" << int(sim_link::serial) << 250 << 200 << false;
    QTest::newRow("serial QK6120, 250 bytes: one block") << "QK6120" << int(sim_link::serial) << 250 << 512 << false;
    QTest::newRow("serial QK6151, 250 bytes: 100, 100, 50") << "QK6151" << int(sim_link::serial) << 250 << 100
                                                            << false;
    QTest::newRow("serial QK6130, 3000 bytes in 512s") << "QK6130" << int(sim_link::serial) << 3000 << 512 << false;
    QTest::newRow("TCP, 20000 bytes: 200 blocks, then the end") << "QK6160" << int(sim_link::tcp) << 20000 << 100
                                                                << false;
    QTest::newRow("TCP, answers split over two reads") << "QK6150" << int(sim_link::tcp) << 1000 << 100 << true;
    QTest::newRow("serial spaced, answers split over two reads") << "QK5230" << int(sim_link::serial) << 1000 << 200
                                                                 << true;
}

// transfer_firmware runs on the test thread and returns the end phase, 1 for a burn. The phases
// shown are 0, then 1 with the restart text. The progress signals equal the running totals plus
// the maximum, and the client saw the same values. The instrument received exactly the
// announcement with the size, STUP and CLUP, burned once and holds the same bytes. The link stays
// open with no disconnect.
void tst_firmware_transfer::burns_in_blocks()
{
    QFETCH(QString, model);
    QFETCH(int, link);
    QFETCH(int, size);
    QFETCH(int, block_size);
    QFETCH(bool, split_answers);

    served_instrument &instrument = serve(model, sim_link(link));
    connect_processor(instrument);
    // With split replies, the transfer still has to recognise each answer that arrives in two
    // reads.
    instrument.instrument.set_split_replies(split_answers);
    QSignalSpy burned(&instrument.instrument.firmware(), &sim_firmware::burn_finished);
    QSignalSpy progress(links.get(), &instruments_link_tranfser_processer::Send_Upgrade_Process_Bar_Signal);
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    recording_client client(test_image(size));
    links->set_firmware_transfer_client(&client);

    QCOMPARE(links->transfer_firmware(), 1);
    QCOMPARE(client.phases(), phase_list({{0, QString()}, {1, restart_text}}));
    QCOMPARE(values_of(progress), progress_of(size, block_size));
    QCOMPARE(client.progress_shown(), values_of(progress));
    QCOMPARE(client.sent.load(), size);
    QCOMPARE(instrument.lines, QStringList({QString("OPUP%1").arg(size), "STUP", "CLUP"}));
    QCOMPARE(burned.count(), 1);
    QCOMPARE(instrument.instrument.firmware().received_image(), client.order.firmware_image);
    QCOMPARE(disconnected.count(), 0);
    QVERIFY(dialog->link_open());
}

// Outcome 2 is a cancel the instrument answered, and 3 is one it left silent, which counts as a
// failure. A cancel after the first block sends CPLCLUP without STUP, so only the first total
// appears. A cancel during the burn comes after STUP, so every block total is there but not the
// maximum. The spaced path does not cancel while burning, so that row burns to outcome 1 with the
// usual lines and full progress.
void tst_firmware_transfer::cancel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("link");
    QTest::addColumn<bool>("while_burning");   // else after the first block
    QTest::addColumn<bool>("cancel_answered");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("progress");

    const QStringList in_blocks = {"OPUP1000", "CPLCLUP"};
    const QStringList while_burning = {"OPUP1000", "STUP", "CPLCLUP"};
    QList<int> every_block = progress_of(1000, 100);
    every_block.removeLast();   // no progress maximum without a burn
    QTest::newRow("TCP, in the blocks, answered")
        << "QK5140" << int(sim_link::tcp) << false << true << 2 << in_blocks << QList<int>{100};
    QTest::newRow("TCP, in the blocks, silent")
        << "QK5140" << int(sim_link::tcp) << false << false << 3 << in_blocks << QList<int>{100};
    QTest::newRow("TCP, while burning, answered")
        << "QK6121" << int(sim_link::tcp) << true << true << 2 << while_burning << every_block;
    QTest::newRow("TCP, while burning, silent")
        << "QK6121" << int(sim_link::tcp) << true << false << 3 << while_burning << every_block;
    QTest::newRow("serial bursts, while burning")
        << "QK6151" << int(sim_link::serial) << true << true << 2 << while_burning << every_block;
    QTest::newRow("serial spaced, in the blocks")
        << "QK7210" << int(sim_link::serial) << false << true << 2 << in_blocks << QList<int>{200};
    QTest::newRow("serial spaced, while burning: not seen")
        << "QK7210" << int(sim_link::serial) << true << true << 1 << QStringList({"OPUP1000", "STUP", "CLUP"})
        << progress_of(1000, 200);
}

// The burn is made to last 200 ms, during which cancel_requested can see the burning stage. The
// in-block client cancels as soon as any byte is counted. The burning client checks the firmware's
// stage, which it captures by reference. The last phase equals the outcome, the firmware reports a
// cancel for every outcome but 1, and only outcome 3 disconnects and turns the panel button back
// to Connect.
void tst_firmware_transfer::cancel()
{
    QFETCH(QString, model);
    QFETCH(int, link);
    QFETCH(bool, while_burning);
    QFETCH(bool, cancel_answered);
    QFETCH(int, outcome);

    served_instrument &instrument = serve(model, sim_link(link));
    connect_processor(instrument);
    sim_firmware &firmware = instrument.instrument.firmware();
    firmware.set_burn_ms(200);
    if (!cancel_answered)
        firmware.set_silent_stage(sim_firmware::silent_stage::cancel);
    QSignalSpy cancelled(&firmware, &sim_firmware::update_cancelled);
    QSignalSpy progress(links.get(), &instruments_link_tranfser_processer::Send_Upgrade_Process_Bar_Signal);
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);
    recording_client client(test_image(1000));
    if (while_burning)
        client.cancel_when = [&](int) { return firmware.current_stage() == sim_firmware::stage::burning; };
    else
        client.cancel_when = [](int sent) { return sent > 0; };
    links->set_firmware_transfer_client(&client);

    QCOMPARE(links->transfer_firmware(), outcome);
    QTEST(instrument.lines, "lines");
    QCOMPARE(client.phases().size(), 2);
    QCOMPARE(client.phases().constLast().first, outcome);   // each outcome has the phase of its number
    QCOMPARE(cancelled.count(), outcome == 1 ? 0 : 1);
    QTEST(values_of(progress), "progress");
    // A failure is a lost link, reported once through the panel of the link in use.
    QCOMPARE(disconnected.count(), outcome == 3 ? 1 : 0);
    QCOMPARE(panel_button(*dialog, sim_link(link))->text(), QString(outcome == 3 ? "Connect" : "Disconnect"));
}

// Every row must be refused: an empty image, a size that differs from the image length in either
// direction, a negative size, or no open link.
void tst_firmware_transfer::refused_orders_send_nothing_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("connected");

    QTest::newRow("empty image") << QByteArray() << 0 << true;
    QTest::newRow("size above the image") << test_image(250) << 300 << true;
    QTest::newRow("size below the image") << test_image(250) << 200 << true;
    QTest::newRow("negative size") << test_image(250) << -250 << true;
    QTest::newRow("no open link") << test_image(250) << 250 << false;
}

// A refused order returns 2, shows only phase 2 with no text and emits no progress. When
// connected, a query written afterwards must be the instrument's only line. That shows nothing
// went out for the refused order and the link is still usable. Without a link, the instrument
// receives nothing.
void tst_firmware_transfer::refused_orders_send_nothing()
{
    QFETCH(QByteArray, image);
    QFETCH(int, size);
    QFETCH(bool, connected);

    served_instrument &instrument = serve("QK5140", sim_link::tcp);
    connect_processor(instrument);
    if (!connected)
        links->disconnect_instrument();
    QSignalSpy progress(links.get(), &instruments_link_tranfser_processer::Send_Upgrade_Process_Bar_Signal);
    recording_client client(image);
    client.order.image_size = size;
    links->set_firmware_transfer_client(&client);

    QCOMPARE(links->transfer_firmware(), 2);
    QCOMPARE(client.phases(), phase_list({{2, QString()}}));
    QVERIFY(progress.isEmpty());
    if (connected)
        dialog->write_text("*IDN?\r");   // the link is still in use, and nothing went before this
    QTRY_COMPARE(instrument.lines, connected ? QStringList{"*IDN?"} : QStringList());
}

// silent names the stage at which the simulated firmware gives no answer. Every silent row ends in
// phase 3, the failure, while s::none ends in phase 1.
void tst_firmware_transfer::firmware_pass_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("link");
    QTest::addColumn<sim_firmware::silent_stage>("silent");
    QTest::addColumn<int>("end_phase");

    using s = sim_firmware::silent_stage;
    QTest::newRow("TCP: burned") << "QK6140" << int(sim_link::tcp) << s::none << 1;
    QTest::newRow("pty: burned") << "QK5140D" << int(sim_link::serial) << s::none << 1;
    QTest::newRow("TCP: no ready answer") << "QK5140" << int(sim_link::tcp) << s::ready << 3;
    QTest::newRow("TCP: no finish answer") << "QK5140" << int(sim_link::tcp) << s::finish << 3;
    QTest::newRow("TCP: no answer to CLUP") << "QK6160" << int(sim_link::tcp) << s::close << 3;
    QTest::newRow("pty: no ready answer") << "QK6120" << int(sim_link::serial) << s::ready << 3;
    QTest::newRow("pty: no finish answer") << "QK5230" << int(sim_link::serial) << s::finish << 3;
    QTest::newRow("pty: no answer to CLUP") << "QK5230" << int(sim_link::serial) << s::close << 3;
}

// Mode 32 driven as the upgrade dialog drives it. A burn returns to the resume mode with the
// link open; a failure closes the dialog, is reported once as a lost link, and the transfer
// is not run again.
void tst_firmware_transfer::firmware_pass()
{
    QFETCH(QString, model);
    QFETCH(int, link);
    QFETCH(sim_firmware::silent_stage, silent);
    QFETCH(int, end_phase);

    served_instrument &instrument = serve(model, sim_link(link));
    recording_client client(test_image(1500));
    start_thread(&client);
    connect_thread(instrument);
    instrument.instrument.firmware().set_silent_stage(silent);
    QSignalSpy disconnected(dialog.get(), &Device_Connect_Window::Send_Device_Disconnect);

    // Starts the transfer on the thread. The test then waits up to 10 s for the two phases and for
    // the thread to return to mode_scan.
    thread->device_update_program_handle_activate();
    QTRY_COMPARE_WITH_TIMEOUT(client.phases().size(), 2, 10000);
    QCOMPARE(client.phases().at(0).first, 0);
    QCOMPARE(client.phases().at(1).first, end_phase);
    QTRY_COMPARE(thread->current_work_mode(), int(Communication_Process_Thread::mode_scan));

    // A burn leaves the instrument holding the image, the last progress at the maximum and the
    // instrument type still set. A failure is awaited as a single disconnect, after which the
    // dialog clears the instrument type.
    if (end_phase == 1) {
        QCOMPARE(instrument.instrument.firmware().received_image(), client.order.firmware_image);
        QCOMPARE(client.progress_shown().constLast(), client.order.progress_maximum);
        QCOMPARE(disconnected.count(), 0);
        QVERIFY(dialog->instrument_type() != instrument_none);
    } else {
        QTRY_COMPARE(disconnected.count(), 1);
        QTRY_COMPARE(dialog->instrument_type(), instrument_none);
    }
    // Another pass or two: still one announcement, one report, the dialog told once.
    QTest::qWait(2 * timing_profile::active().link.scan_pause_ms);
    QCOMPARE(instrument.lines.count(QString("OPUP%1").arg(1500)), 1);
    QCOMPARE(disconnected.count(), end_phase == 3 ? 1 : 0);
    QCOMPARE(client.phases().size(), 2);
}

void tst_firmware_transfer::stop_ends_a_transfer_promptly()
{
    // Ten minutes after every 200 blocks: the transfer ends only because the stop cuts it short.
    install_production_timing();
    // The short pause is raised to 600000 ms on top of production timing, and the 4 MiB image is
    // announced as 4194304 bytes.
    use_timing([](link_timing &timing) { timing.firmware_short_pause_ms = 600000; });
    served_instrument &instrument = serve("QK5140", sim_link::tcp);
    recording_client client(test_image(4 * 1024 * 1024));
    start_thread(&client);
    QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);
    dialog->connect_device_by_link_type("127.0.0.1", tcp_link);
    QVERIFY(wait_for_connect_step(*dialog, created));
    thread->device_update_program_handle_activate();
    // Waiting until bytes have been counted makes sure the stop lands inside the transfer rather
    // than before it.
    QTRY_VERIFY_WITH_TIMEOUT(client.sent > 0, 10000);
    QVERIFY(instrument.lines.contains("OPUP4194304"));

    // Despite the pending pause, the thread must end within 60 s, having sent only part of the
    // image and shown phase 3, the failure.
    thread->stop();
    QVERIFY(thread->wait(60000));
    QVERIFY(client.sent < client.order.image_size);
    QCOMPARE(client.phases().constLast().first, 3);
}

QTEST_MAIN(tst_firmware_transfer)
#include "tst_firmware_transfer.moc"
