/*
 * Serves the instrument to one TCP client at a time. serve_next_client takes a connection only
 * while none is held, resets the instrument's connection state and feeds the socket's data to
 * instrument.receive; drop_client undoes this and immediately takes the next waiting client.
 * Replies from the transmit signal reach the client only while it is connected. While the
 * instrument floods, keep_flooding keeps about 1 MiB queued and refills it on each bytesWritten.
 * The client sits in a QPointer, so a socket deleted elsewhere reads as null.
 */
#include "sim_tcp_server.h"

#include "simulated_instrument.h"

#include <QTcpSocket>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <linux/sockios.h>

sim_tcp_server::sim_tcp_server(simulated_instrument &instrument, QObject *parent)
    : QObject(parent)
    , instrument(instrument)
    , server(this)
{
    // Clients beyond the one waiting stay in the system's queue.
    server.setMaxPendingConnections(1);
    connect(&server, &QTcpServer::newConnection, this, &sim_tcp_server::serve_next_client);
    connect(&instrument, &simulated_instrument::transmit, this, &sim_tcp_server::send);
    // The instrument's own hang-up always uses the orderly close.
    connect(&instrument, &simulated_instrument::hang_up, this, [this] { hang_up(hang_up_kind::close); });
    connect(&instrument, &simulated_instrument::flooding_changed, this, &sim_tcp_server::keep_flooding);
}

sim_tcp_server::~sim_tcp_server()
{
    if (client)
        client->abort();
}

bool sim_tcp_server::listen(const QHostAddress &address, quint16 port)
{
    return server.listen(address, port);
}

quint16 sim_tcp_server::port() const
{
    return server.serverPort();
}

QString sim_tcp_server::error_text() const
{
    return server.errorString();
}

// With no client nothing happens. A reset aborts and drops the client at once; a close only starts
// the disconnect, and drop_client runs later from the disconnected signal.
void sim_tcp_server::hang_up(hang_up_kind kind)
{
    if (!client)
        return;
    if (kind == hang_up_kind::reset) {
        // Closing with a zero linger time resets the connection instead of ending it in order.
        const linger reset_on_close{1, 0};
        ::setsockopt(int(client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset_on_close, sizeof reset_on_close);
        client->abort();
        drop_client();
        return;
    }
    client->disconnectFromHost();
}

// Two checks: Qt's write buffer must be empty, and the kernel's send queue (SIOCOUTQ) must hold no
// unacknowledged bytes; a failing ioctl gives false.
bool sim_tcp_server::client_took_everything() const
{
    if (!client)
        return true;
    if (client->bytesToWrite() > 0)
        return false;
    int unacknowledged = 0;
    return ::ioctl(int(client->socketDescriptor()), SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
}

void sim_tcp_server::serve_next_client()
{
    // While a client is served, later ones stay queued; drop_client calls back here to take the
    // next.
    if (client || !server.hasPendingConnections())
        return;
    client = server.nextPendingConnection();
    // Clears partial input and pending replies left from the previous client.
    instrument.reset_connection();
    connect(client, &QTcpSocket::readyRead, this, &sim_tcp_server::read_client);
    connect(client, &QTcpSocket::disconnected, this, &sim_tcp_server::drop_client);
    connect(client, &QTcpSocket::bytesWritten, this, &sim_tcp_server::keep_flooding);
    emit client_connected();
    // What the client sent, or its leaving, while it waited has not been signalled.
    read_client();
    // A client that left while waiting is dropped now, which in turn serves the next one.
    if (client && client->state() != QAbstractSocket::ConnectedState)
        drop_client();
    keep_flooding();
}

void sim_tcp_server::read_client()
{
    if (client)
        instrument.receive(client->readAll());
}

void sim_tcp_server::drop_client()
{
    if (!client)
        return;
    // Detaching every signal first keeps a late readyRead or disconnected from running these slots
    // for a socket that is going away.
    client->disconnect(this);
    client->deleteLater();
    client = nullptr;
    instrument.reset_connection();
    emit client_disconnected();
    serve_next_client();
}

void sim_tcp_server::send(const QByteArray &bytes)
{
    if (client && client->state() == QAbstractSocket::ConnectedState)
        client->write(bytes);
}

// A flooding instrument keeps a backlog queued for its client: whenever some has left, more
// follows, so the client's side never runs dry.
void sim_tcp_server::keep_flooding()
{
    // Writes 64 KiB chunks until at least 1 MiB is queued: 16 chunks from an empty buffer.
    constexpr qint64 backlog = 1 << 20;
    if (!instrument.is_flooding() || !client || client->state() != QAbstractSocket::ConnectedState)
        return;
    while (client->bytesToWrite() < backlog)
        client->write(simulated_instrument::flood_chunk());
}
