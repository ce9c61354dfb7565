#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;
class simulated_instrument;

// Serves the instrument on TCP, one client at a time: a client that connects while
// another is served waits, connected, until the first one leaves.
class sim_tcp_server : public QObject
{
    Q_OBJECT

public:
    explicit sim_tcp_server(simulated_instrument &instrument, QObject *parent = nullptr);
    ~sim_tcp_server() override;

    // Port 0 picks a free port; port() tells which.
    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const;
    QString error_text() const;

signals:
    void client_connected();
    void client_disconnected();

private:
    void serve_next_client();
    void read_client();
    void drop_client();
    void send(const QByteArray &bytes);

    simulated_instrument &instrument;
    QTcpServer server;
    QPointer<QTcpSocket> client;
};
