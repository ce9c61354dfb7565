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

    // The instrument ends the connection to its client: closing it (the client's system is told
    // the connection ended) or resetting it (as a crashed or killed peer does).
    enum class hang_up_kind { close, reset };
    void hang_up(hang_up_kind kind);
    // Every byte written to the client has left and been acknowledged by the client's system,
    // so the client can read it without waiting (no client: true).
    bool client_took_everything() const;

signals:
    void client_connected();
    void client_disconnected();

private:
    void serve_next_client();
    void read_client();
    void drop_client();
    void send(const QByteArray &bytes);
    void keep_flooding();

    simulated_instrument &instrument;
    QTcpServer server;
    QPointer<QTcpSocket> client;
};
