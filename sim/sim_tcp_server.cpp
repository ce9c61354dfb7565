#include "sim_tcp_server.h"

#include "simulated_instrument.h"

#include <QTcpSocket>

sim_tcp_server::sim_tcp_server(simulated_instrument &instrument, QObject *parent)
    : QObject(parent)
    , instrument(instrument)
    , server(this)
{
    // Clients beyond the one waiting stay in the system's queue.
    server.setMaxPendingConnections(1);
    connect(&server, &QTcpServer::newConnection, this, &sim_tcp_server::serve_next_client);
    connect(&instrument, &simulated_instrument::transmit, this, &sim_tcp_server::send);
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

void sim_tcp_server::serve_next_client()
{
    if (client || !server.hasPendingConnections())
        return;
    client = server.nextPendingConnection();
    instrument.reset_connection();
    connect(client, &QTcpSocket::readyRead, this, &sim_tcp_server::read_client);
    connect(client, &QTcpSocket::disconnected, this, &sim_tcp_server::drop_client);
    emit client_connected();
    // What the client sent, or its leaving, while it waited has not been signalled.
    read_client();
    if (client && client->state() != QAbstractSocket::ConnectedState)
        drop_client();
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
