/*
 * Exercises device_link_facade directly against a simulated instrument, without the connect
 * dialog. The instrument is served on a local TCP server or on a pseudo-terminal. start_tcp and
 * start_pty build the instrument with extra test queries, point a link seam at its port or slave
 * path, then create the transport and set the matching link type. cleanup destroys the transport
 * before the servers and the instrument, then resets both seams. The tests cover round trips,
 * reopening, zero bytes in text, partial buffer reads, clearing, failed opens and the receive
 * buffer's limit.
 */
#include "device_link_facade.h"
#include "link_receive_buffer.h"
#include "link_seams.h"
#include "sim_pty_server.h"
#include "sim_tcp_server.h"
#include "simulated_instrument.h"
#include "timing_test_support.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// Falls back to a default-constructed sim_model if the lookup finds nothing.
const sim_model qk5140 = find_sim_model("QK5140").value_or(sim_model{});
// The reply expected to *IDN?: the model's identification text ended by a CR.
const QByteArray identification = qk5140.identification.toUtf8() + '\r';
// The length is given explicitly so the zero byte in the middle stays part of the array.
const QByteArray nul_reply("ab\0cd\r", 6);

QByteArray bulk_reply()
{
    // The bytes count 0 to 250 and start over. Because 1000 is not a multiple of 251, a block that
    // is shifted, dropped or repeated shows up as a mismatch.
    QByteArray bytes(1000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

// Takes everything the link receives until `count` bytes are in, or the wait ends;
// the caller compares what arrived.
QByteArray read_count(device_link_facade &link, int count)
{
    // Appends every read, so a reply split over several reads is joined. The result can run past
    // count if more bytes were already in.
    QByteArray received;
    (void)QTest::qWaitFor([&] {
        received += link.read_bytes();
        return received.size() >= count;
    }, 5000);
    return received;
}

// Takes everything the link receives until `lines` line ends are in, or the wait ends;
// the caller compares what arrived.
QByteArray read_lines(device_link_facade &link, int lines)
{
    QByteArray received;
    (void)QTest::qWaitFor([&] {
        received += link.read_bytes();
        // Counts every CR byte, including any inside binary data such as the bulk reply.
        return received.count('\r') >= lines;
    }, 5000);
    return received;
}

// Adds two queries for these tests: NULS? returns bytes with a zero in the middle, and BULK?
// returns the 1000-byte block.
void add_test_replies(simulated_instrument &instrument)
{
    instrument.set_query_handler("NULS", [](const sim_command_item &, sim_link) { return nul_reply; });
    instrument.set_query_handler("BULK", [](const sim_command_item &, sim_link) { return bulk_reply(); });
}

} // namespace

class tst_link_transports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void without_transport_nothing_happens();
    void other_link_types_do_nothing();

    void tcp_round_trip();
    void tcp_reopen_delivers_each_byte_once();
    void text_read_ends_at_zero_byte();
    void text_write_ends_at_zero_character();
    void read_into_buffer_keeps_what_does_not_fit();
    void receive_buffer_keeps_to_its_limit();
    void tcp_refused_connection_fails_cleanly_data();
    void tcp_refused_connection_fails_cleanly();

    void serial_ports_include_the_seam();
    void serial_never_opens_at_rate_zero_data();
    void serial_never_opens_at_rate_zero();
    void serial_round_trip_data();
    void serial_round_trip();
    void serial_reopen_delivers_each_byte_once();
    void serial_clear_drops_received_bytes();
    void clear_keeps_what_was_written_data();
    void clear_keeps_what_was_written();
    void serial_missing_port_fails_cleanly();

private:
    void start_tcp();
    void start_pty();

    std::unique_ptr<device_link_facade> link;
    std::unique_ptr<simulated_instrument> instrument;
    std::unique_ptr<sim_tcp_server> tcp_server;
    std::unique_ptr<sim_pty_server> pty_server;
};

void tst_link_transports::initTestCase()
{
    // Set once for the run; no test here changes the timing.
    install_scaled_timing(0.2);
}

void tst_link_transports::init()
{
    link = std::make_unique<device_link_facade>();
}

void tst_link_transports::cleanup()
{
    // destroy_communication runs even for tests that never created a transport.
    if (link)
        link->destroy_communication();
    link.reset();
    tcp_server.reset();
    pty_server.reset();
    instrument.reset();
    // Resetting the seams keeps one test's port or path from reaching the next.
    link_seams::set_tcp_port(0);
    link_seams::set_extra_serial_ports({});
}

void tst_link_transports::start_tcp()
{
    instrument = std::make_unique<simulated_instrument>(qk5140, sim_link::tcp);
    add_test_replies(*instrument);
    tcp_server = std::make_unique<sim_tcp_server>(*instrument);
    // Port 0 lets the system pick a free port; the seam then sends the link there.
    QVERIFY(tcp_server->listen(QHostAddress::LocalHost, 0));
    link_seams::set_tcp_port(tcp_server->port());
    // The transport is created before the link type selects it: 1 for TCP here, 0 for serial in
    // start_pty.
    link->create_communication();
    link->set_link_type(1);
}

void tst_link_transports::start_pty()
{
    instrument = std::make_unique<simulated_instrument>(qk5140, sim_link::serial);
    add_test_replies(*instrument);
    pty_server = std::make_unique<sim_pty_server>(*instrument);
    QVERIFY2(pty_server->open(), qPrintable(pty_server->error_text()));
    // The slave path joins the ports the link lists and can open.
    link_seams::set_extra_serial_ports({pty_server->slave_path()});
    link->create_communication();
    link->set_link_type(0);
}

// With no transport created, opening fails, reads return nothing and writes and clears have no
// effect.
void tst_link_transports::without_transport_nothing_happens()
{
    char buffer[8];
    QVERIFY(!link->open_link({"127.0.0.1"}));
    link->write_text("*IDN?\r");
    link->clear_port_buffers();
    link->close_link();
    QVERIFY(link->read_text().isEmpty());
    QVERIFY(link->read_bytes().isEmpty());
    QCOMPARE(link->read_into_buffer(buffer, sizeof buffer), 0);
}

void tst_link_transports::other_link_types_do_nothing()
{
    start_tcp();
    QSignalSpy connected(tcp_server.get(), &sim_tcp_server::client_connected);
    // Link type 2 matches neither transport, so every call below does nothing.
    link->set_link_type(2);
    char buffer[8];
    QVERIFY(!link->open_link({"127.0.0.1"}));
    QVERIFY(link->list_available_ports().isEmpty());
    link->write_text("*IDN?\r");
    link->write_bytes("*IDN?\r");
    link->clear_port_buffers();
    link->close_link();
    QVERIFY(link->read_text().isEmpty());
    QVERIFY(link->read_bytes().isEmpty());
    QCOMPARE(link->read_into_buffer(buffer, sizeof buffer), 0);
    // The server sees no client within 100 ms, so nothing tried to connect.
    QVERIFY(!connected.wait(100));
}

void tst_link_transports::tcp_round_trip()
{
    start_tcp();
    // TCP lists no ports.
    QVERIFY(link->list_available_ports().isEmpty());
    QVERIFY(link->open_link({"127.0.0.1"}));
    QVERIFY(link->read_text().isEmpty());
    link->write_text("*IDN?\r");
    QCOMPARE(read_lines(*link, 1), identification);
    // The identification came once, with nothing after it.
    QVERIFY(link->read_bytes().isEmpty());
    link->write_bytes("FREQ5;FREQ?\r");
    QString text;
    // read_text is polled and appended until the answer ends in a CR.
    QVERIFY(QTest::qWaitFor([&] { text += link->read_text(); return text.endsWith('\r'); }, 5000));
    QCOMPARE(text, QString("5\r"));
    QVERIFY(link->read_text().isEmpty());
    link->close_link();
}

void tst_link_transports::tcp_reopen_delivers_each_byte_once()
{
    start_tcp();
    for (int round = 0; round < 3; ++round) {
        QVERIFY(link->open_link({"127.0.0.1"}));
        link->write_text("*IDN?;BULK?\r");
        // Both queries share one line, so their answers come back back to back in query order.
        QByteArray expected = identification + bulk_reply();
        const QByteArray received = read_count(*link, expected.size());
        QCOMPARE(received, expected);
        // A duplicate would follow the reply at once; the next reply shows none came between.
        link->write_text("FREQ?\r");
        QCOMPARE(read_lines(*link, 1), QByteArray("0\r"));
        link->close_link();
    }
}

// read_text stops at the first zero byte, while read_bytes and read_into_buffer pass on all six
// bytes.
void tst_link_transports::text_read_ends_at_zero_byte()
{
    start_tcp();
    QVERIFY(link->open_link({"127.0.0.1"}));

    link->write_text("NULS?\r");
    QString text;
    // Assigns rather than appends, so the check covers what one read_text call returned.
    QVERIFY(QTest::qWaitFor([&] { text = link->read_text(); return !text.isEmpty(); }, 5000));
    QCOMPARE(text, QString("ab"));

    link->write_text("NULS?\r");
    // The exact compare shows that the rest of the first reply was not left behind for this read.
    QCOMPARE(read_count(*link, nul_reply.size()), nul_reply);

    link->write_text("NULS?\r");
    char buffer[64];
    QByteArray copied;
    QVERIFY(QTest::qWaitFor([&] {
        copied.append(buffer, link->read_into_buffer(buffer, sizeof buffer));
        return copied.size() >= nul_reply.size();
    }, 5000));
    QCOMPARE(copied, nul_reply);
}

void tst_link_transports::text_write_ends_at_zero_character()
{
    start_tcp();
    QVERIFY(link->open_link({"127.0.0.1"}));
    // A QChar(0) ends the written text, so FREQ5 goes out and FREQ7 does not. The query below
    // therefore still answers 5.
    link->write_text(QString("FREQ5\r") + QChar(0) + "\rFREQ7\r");
    link->write_text("FREQ?\r");
    QCOMPARE(read_lines(*link, 1), QByteArray("5\r"));
}

void tst_link_transports::read_into_buffer_keeps_what_does_not_fit()
{
    start_tcp();
    QVERIFY(link->open_link({"127.0.0.1"}));
    link->write_text("BULK?\r");

    constexpr int capacity = 300;
    constexpr char guard = 0x5a;
    // Sixteen guard bytes past the capacity show whether a read ever writes beyond the size it was
    // given.
    char buffer[capacity + 16];
    std::fill(std::begin(buffer), std::end(buffer), guard);
    QByteArray copied;
    int reads = 0;
    while (copied.size() < bulk_reply().size()) {
        int count = 0;
        QVERIFY(QTest::qWaitFor([&] { count = link->read_into_buffer(buffer, capacity); return count > 0; }, 5000));
        QVERIFY(count <= capacity);
        QVERIFY(std::all_of(buffer + capacity, std::end(buffer), [](char c) { return c == guard; }));
        // A null buffer or a zero capacity returns 0, and the final compare shows those calls took
        // no bytes.
        QCOMPARE(link->read_into_buffer(nullptr, capacity), 0);
        QCOMPARE(link->read_into_buffer(buffer, 0), 0);
        copied.append(buffer, count);
        ++reads;
    }
    // 1000 bytes in reads of at most 300 need at least four reads, as three give only 900.
    QVERIFY(reads >= 4);
    QCOMPARE(copied, bulk_reply());
}

// Bytes beyond the limit are dropped as they arrive, and the link counts as flooded until a clear
// finds it quiet; the memory a flood took is given back as its bytes are taken.
void tst_link_transports::receive_buffer_keeps_to_its_limit()
{
    // Three times the smallest limit, so the limit set here is kept as given.
    constexpr int limit = 3 * link_receive_buffer::least_limit;
    link_receive_buffer buffer;
    buffer.set_limit(limit);
    // Integer division gives a whole number of 1000-byte blocks, about five times the limit.
    QByteArray flood = bulk_reply().repeated(5 * limit / bulk_reply().size());
    QBuffer device(&flood);
    QVERIFY(device.open(QIODevice::ReadOnly));

    // Every available byte is read from the device, but only the first `limit` bytes are kept.
    buffer.append_available(device);
    QCOMPARE(device.bytesAvailable(), 0);
    receive_state state = buffer.state();
    QCOMPARE(state.held, limit);
    QCOMPARE(state.peak, limit);
    QVERIFY(state.reserved <= limit);
    QVERIFY(state.flooded);

    // The bytes kept are the first that came; what is left after a take holds no more memory
    // than it needs, and nothing once all is taken.
    std::vector<char> taken(limit);
    // take_into copies the first limit - 100 bytes in arrival order and returns how many it
    // copied.
    QCOMPARE(buffer.take_into(taken.data(), limit - 100), limit - 100);
    QCOMPARE(QByteArray(taken.data(), limit - 100), flood.left(limit - 100));
    state = buffer.state();
    QCOMPARE(state.held, 100);
    QVERIFY(state.reserved <= 2 * state.held);
    // take_all hands over the last 100 kept bytes and leaves nothing reserved.
    QCOMPARE(buffer.take_all(), flood.mid(limit - 100, 100));
    QCOMPARE(buffer.state().reserved, 0);
    QVERIFY2(buffer.flooded(), "a take does not tell whether the link has gone quiet");

    // A clear that finds bytes leaves the link flooded; one that finds none ends it.
    QByteArray more("late bytes");
    QBuffer late(&more);
    QVERIFY(late.open(QIODevice::ReadOnly));
    // Bytes arriving after the takes put something in the buffer for the next clear to find.
    buffer.append_available(late);
    buffer.clear();
    QVERIFY(buffer.flooded());
    buffer.clear();
    QVERIFY(!buffer.flooded());
    QCOMPARE(buffer.state().reserved, 0);
    // Clearing leaves the peak as it was.
    QCOMPARE(buffer.state().peak, limit);

    // A new limit counts its peak afresh; a new link starts unflooded.
    buffer.set_limit(0);
    // A limit of 0 is raised to least_limit.
    QCOMPARE(buffer.state().limit, link_receive_buffer::least_limit);
    QCOMPARE(buffer.state().peak, 0);
    // The flood device is rewound so the same bytes can be fed again.
    QVERIFY(device.seek(0));
    buffer.append_available(device);
    QCOMPARE(buffer.state().held, link_receive_buffer::least_limit);
    QVERIFY(buffer.flooded());
    // start_link ends the flooded state even while bytes are still held.
    buffer.start_link();
    QVERIFY(!buffer.flooded());
}

void tst_link_transports::tcp_refused_connection_fails_cleanly_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("nobody listening") << "127.0.0.1";
    QTest::newRow("not an address") << "instrument.local";
    QTest::newRow("empty") << "";
}

void tst_link_transports::tcp_refused_connection_fails_cleanly()
{
    QFETCH(QString, address);
    // The listener closes when the block ends, so the port it was given has nothing listening when
    // the link tries it.
    quint16 closed_port;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closed_port = probe.serverPort();
    }
    link_seams::set_tcp_port(closed_port);
    // The transport is created for a port where every open fails, whatever the address.
    link->create_communication();
    link->set_link_type(1);
    QVERIFY(!link->open_link({address}));
    link->write_text("*IDN?\r");
    QVERIFY(link->read_bytes().isEmpty());
    link->close_link();

    // start_tcp creates the transport again on the now-listening server's port.
    start_tcp();   // the same transport connects once a peer listens
    QVERIFY(link->open_link({"127.0.0.1"}));
    link->write_text("*IDN?\r");
    QCOMPARE(read_lines(*link, 1), identification);
}

void tst_link_transports::serial_ports_include_the_seam()
{
    start_pty();
    QVERIFY(link->list_available_ports().contains(pty_server->slave_path()));
}

void tst_link_transports::serial_never_opens_at_rate_zero_data()
{
    QTest::addColumn<QString>("rate");
    QTest::newRow("-1") << "-1";
    QTest::newRow("0") << "0";
    QTest::newRow("not a number") << "fast";
    QTest::newRow("missing") << QString();
    // 4294967295 does not fit in an int, and it is refused like the other rates.
    QTest::newRow("beyond int") << "4294967295";
}

void tst_link_transports::serial_never_opens_at_rate_zero()
{
    QFETCH(QString, rate);
    start_pty();
    QStringList arguments = {pty_server->slave_path()};
    // A null QString means the arguments hold only the port, with no rate at all.
    if (!rate.isNull())
        arguments.append(rate);
    QVERIFY(!link->open_link(arguments));
    link->write_text("*IDN?\r");
    QVERIFY(link->read_bytes().isEmpty());
    // The same port still opens at a real rate afterwards, so the refused open left it free.
    QVERIFY(link->open_link({pty_server->slave_path(), "115200"}));
}

void tst_link_transports::serial_round_trip_data()
{
    QTest::addColumn<QString>("rate");
    QTest::newRow("921600") << "921600";
    QTest::newRow("115200") << "115200";
}

void tst_link_transports::serial_round_trip()
{
    QFETCH(QString, rate);
    start_pty();
    QVERIFY(link->open_link({pty_server->slave_path(), rate}));
    link->write_text("*IDN?;FREQ?\r");
    // Two queries on one line bring two CR-ended answers, and nothing after them.
    QCOMPARE(read_lines(*link, 2), identification + "0\r");
    QVERIFY(link->read_bytes().isEmpty());
    link->close_link();
}

void tst_link_transports::serial_reopen_delivers_each_byte_once()
{
    start_pty();
    for (int round = 0; round < 3; ++round) {
        QVERIFY(link->open_link({pty_server->slave_path(), "115200"}));
        link->write_text("*IDN?;BULK?\r");
        const QByteArray expected = identification + bulk_reply();
        QCOMPARE(read_count(*link, expected.size()), expected);
        link->write_text("FREQ?\r");
        QCOMPARE(read_lines(*link, 1), QByteArray("0\r"));
        link->close_link();
    }
}

void tst_link_transports::serial_clear_drops_received_bytes()
{
    start_pty();
    QSignalSpy sent(instrument.get(), &simulated_instrument::transmit);
    QVERIFY(link->open_link({pty_server->slave_path(), "115200"}));
    link->write_text("*IDN?\r");
    // Waits until the instrument has transmitted its reply before the clear.
    QVERIFY(sent.wait());
    QTest::qWait(50);   // let the reply reach the receive buffer; the clear must drop it wherever it is
    link->clear_port_buffers();
    // The clear dropped the reply, and the query below shows the link still works after it.
    QVERIFY(link->read_bytes().isEmpty());
    link->write_text("FREQ?\r");
    QCOMPARE(read_lines(*link, 1), QByteArray("0\r"));
}

void tst_link_transports::clear_keeps_what_was_written_data()
{
    QTest::addColumn<int>("link_type");
    QTest::newRow("serial") << 0;
    QTest::newRow("TCP") << 1;
}

// Lines written right before a clear still reach the instrument whole. The instrument reads only
// while this thread serves its events, so at the clear the lines are still on their way; on the
// pseudo-terminal the first ones fill what its reader side holds, so the last wait in the
// terminal's own buffer, where a clear of the output would drop them.
void tst_link_transports::clear_keeps_what_was_written()
{
    QFETCH(int, link_type);
    if (link_type == 0) {
        start_pty();
        QVERIFY(link->open_link({pty_server->slave_path(), "115200"}));
    } else {
        start_tcp();
        QVERIFY(link->open_link({"127.0.0.1"}));
    }
    QSignalSpy taken(instrument.get(), &simulated_instrument::line_received);
    constexpr int filling_lines = 1000;
    // 1000 PHAS lines cycle through 0 to 9, so the last one sets 9 (999 % 10).
    for (int line = 0; line < filling_lines; ++line)
        link->write_text(QString("PHAS%1\r").arg(line % 10));
    link->write_text("FREQ5\r");
    link->clear_port_buffers();
    link->write_text("FREQ?;PHAS?\r");
    // The answers 5 and 9 show that FREQ5 and the last PHAS line arrived despite the clear in
    // between.
    QCOMPARE(read_lines(*link, 2), QByteArray("5\r9\r"));
    // 1002 lines in all: the 1000 filling lines, FREQ5 and the query line.
    QCOMPARE(taken.count(), filling_lines + 2);
}

void tst_link_transports::serial_missing_port_fails_cleanly()
{
    // No pseudo-terminal is served, so no port name given here can open.
    link->create_communication();
    link->set_link_type(0);
    char buffer[8];
    QVERIFY(!link->open_link({"ttyKELVARA_MISSING", "115200"}));
    // An empty port name fails the same way a missing port does.
    QVERIFY(!link->open_link({"", "115200"}));
    link->write_text("*IDN?\r");
    link->write_bytes("*IDN?\r");
    link->clear_port_buffers();
    QVERIFY(link->read_text().isEmpty());
    QCOMPARE(link->read_into_buffer(buffer, sizeof buffer), 0);
    link->close_link();
}

// No widget is used here, so the guiless main is enough.
QTEST_GUILESS_MAIN(tst_link_transports)
#include "tst_link_transports.moc"
