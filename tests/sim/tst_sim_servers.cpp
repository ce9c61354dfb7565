/*
 * Tests a simulated instrument through its two transports: a TCP server on a loopback port the
 * system picks, and a pseudo-terminal whose slave device is opened like a serial port. Each test
 * builds a simulated_instrument for the QK5140 model, wraps it in a server, writes command lines
 * ending in "\r" and compares the bytes that come back. Replies are gathered by read_lines or a
 * similar poll loop that waits for enough "\r" ends, so a reply arriving in several segments still
 * matches. The TCP tests also check that clients are served one at a time, that a departed
 * client's partial line is discarded, and that server and instrument keep working after moving to
 * another thread.
 */
#include "sim_pty_server.h"
#include "sim_tcp_server.h"
#include "simulated_instrument.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// If the table has no "QK5140", value_or gives a default sim_model, and every expected
// identification becomes just "\r".
const sim_model qk5140 = find_sim_model("QK5140").value_or(sim_model{});
// The expected answer to "*IDN?": the model's identification followed by the "\r" that ends every
// reply.
const QByteArray identification = qk5140.identification.toUtf8() + '\r';

// Reads from the socket until the bytes hold `lines` line ends or the wait ends; the
// caller compares what arrived.
QByteArray read_lines(QTcpSocket &socket, int lines, int timeout_ms = 5000)
{
    QByteArray received;
    (void)QTest::qWaitFor([&] {
        // readAll returns only bytes not yet taken, so each poll appends to what earlier polls
        // collected.
        received += socket.readAll();
        return received.count('\r') >= lines;
    }, timeout_ms);
    // On timeout the partial bytes are still returned, so the caller's QCOMPARE shows what did
    // arrive.
    return received;
}

} // namespace

class tst_sim_servers : public QObject
{
    Q_OBJECT

private slots:
    void tcp_round_trip();
    void tcp_serves_one_client_at_a_time();
    void tcp_forgets_partial_input_of_a_client_that_left();
    void pty_round_trip();
    void runs_on_its_own_thread();
};

void tst_sim_servers::tcp_round_trip()
{
    simulated_instrument instrument(qk5140, sim_link::tcp);
    sim_tcp_server server(instrument);
    // Port 0 lets the system choose a free port, and port() must then report the one actually
    // bound.
    QVERIFY2(server.listen(QHostAddress::LocalHost, 0), qPrintable(server.error_text()));
    QVERIFY(server.port() != 0);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(client.waitForConnected(5000));
    // Both lines go in one write, so the server must split them itself; FREQ3 draws no reply,
    // leaving exactly two reply lines.
    client.write("*IDN?\rFREQ3;FREQ?\r");
    QCOMPARE(read_lines(client, 2), identification + "3\r");
}

void tst_sim_servers::tcp_serves_one_client_at_a_time()
{
    simulated_instrument instrument(qk5140, sim_link::tcp);
    sim_tcp_server server(instrument);
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QSignalSpy connected(&server, &sim_tcp_server::client_connected);

    QTcpSocket first;
    first.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(first.waitForConnected(5000));
    // QTRY_COMPARE spins the event loop so the server can accept the client and emit the signal.
    QTRY_COMPARE(connected.count(), 1);

    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, server.port());
    // The connection itself succeeds; the test checks only that this client gets no answer yet.
    QVERIFY(second.waitForConnected(5000));
    second.write("*IDN?\r");
    QVERIFY(!second.waitForReadyRead(200));   // waits while the first client is served

    first.write("FREQ?\r");
    // FREQ was never set on this instrument, so it answers "0".
    QCOMPARE(read_lines(first, 1), QByteArray("0\r"));
    first.disconnectFromHost();
    // Once the first client leaves, the second is served and its buffered "*IDN?" is answered.
    QCOMPARE(read_lines(second, 1), identification);
    QCOMPARE(connected.count(), 2);
}

void tst_sim_servers::tcp_forgets_partial_input_of_a_client_that_left()
{
    simulated_instrument instrument(qk5140, sim_link::tcp);
    sim_tcp_server server(instrument);
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QSignalSpy disconnected(&server, &sim_tcp_server::client_disconnected);

    QTcpSocket first;
    first.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(first.waitForConnected(5000));
    // "FREQ9\r" is a full line that stores 9; the trailing "FREQ" has no line end and stays
    // pending.
    first.write("FREQ9\rFREQ");
    // The bytes must leave before the disconnect, or the server might never see the partial line.
    first.waitForBytesWritten(1000);
    first.disconnectFromHost();
    QTRY_COMPARE(disconnected.count(), 1);

    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(second.waitForConnected(5000));
    second.write("?;FREQ?\r");
    // Had the pending "FREQ" survived, the input would read "FREQ?;FREQ?" and give "9\r9\r";
    // instead the bare "?" answers 0 and FREQ? gives the 9 the first client stored, so settings
    // outlive a client while partial input does not.
    QCOMPARE(read_lines(second, 2), QByteArray("0\r9\r"));
}

void tst_sim_servers::pty_round_trip()
{
    simulated_instrument instrument(qk5140, sim_link::serial);
    sim_pty_server server(instrument);
    QVERIFY2(server.open(), qPrintable(server.error_text()));
    QVERIFY(server.slave_path().startsWith("/dev/"));

    // O_NOCTTY keeps the slave from becoming the test's controlling terminal; O_NONBLOCK makes
    // read return at once when nothing is waiting, so the poll loop below never blocks.
    const int fd = ::open(server.slave_path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    termios settings;
    QCOMPARE(::tcgetattr(fd, &settings), 0);
    QVERIFY(!(settings.c_lflag & ECHO));    // raw: "\r" passes unchanged, nothing is echoed
    QVERIFY(!(settings.c_iflag & ICRNL));

    const QByteArray query = "FREQ2;*IDN?;FREQ?\r";
    QCOMPARE(::write(fd, query.constData(), size_t(query.size())), ssize_t(query.size()));
    QByteArray received;
    const bool answered = QTest::qWaitFor([&] {
        char chunk[256];
        // A count of 0 or -1 (no data yet) adds nothing, and polling goes on until the timeout.
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count > 0)
            received.append(chunk, int(count));
        return received.count('\r') >= 2;
    }, 5000);
    ::close(fd);
    // The descriptor is closed before the check, so a failing QVERIFY does not leak it.
    QVERIFY(answered);
    // FREQ2 draws no reply, so the two lines are the identification and then the stored "2".
    QCOMPARE(received, identification + "2\r");
}

void tst_sim_servers::runs_on_its_own_thread()
{
    QThread thread;
    // Both objects are created with new because, after the move, they are destroyed through
    // deleteLater when the thread finishes, not at the end of this scope.
    auto *instrument = new simulated_instrument(qk5140, sim_link::tcp);
    auto *server = new sim_tcp_server(*instrument);
    // Listening and reading the port happen before the move, while the objects still belong to
    // this thread.
    QVERIFY(server->listen(QHostAddress::LocalHost, 0));
    const quint16 port = server->port();
    instrument->moveToThread(&thread);
    server->moveToThread(&thread);
    connect(&thread, &QThread::finished, server, &QObject::deleteLater);
    connect(&thread, &QThread::finished, instrument, &QObject::deleteLater);
    thread.start();

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(client.waitForConnected(5000));
    instrument->set_silent(true);   // fault switches may be set from any thread
    // While silent, FREQ4 is still stored but the FREQ? query draws no answer.
    client.write("FREQ4;FREQ?\r");
    QVERIFY(!client.waitForReadyRead(200));
    instrument->set_silent(false);
    client.write("FREQ?\r");
    // Only "4\r" arrives: the setting made while silent was kept, and the query from the silent
    // period is not answered late.
    QCOMPARE(read_lines(client, 1), QByteArray("4\r"));

    // abort closes the socket at once, before the server's thread is asked to stop.
    client.abort();
    thread.quit();
    QVERIFY(thread.wait(5000));
}

QTEST_GUILESS_MAIN(tst_sim_servers)
#include "tst_sim_servers.moc"
