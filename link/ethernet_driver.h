#pragma once

#include "link_receive_buffer.h"

#include <QObject>

#include <memory>

class QTcpSocket;

// TCP transport to the instrument's port 10001. The socket is made once and reused by
// every open. Lives on the communication thread.
class ethernet_driver : public QObject
{
    Q_OBJECT

public:
    static constexpr int socket_buffer_size = 132096;

    ethernet_driver();
    ~ethernet_driver() override;

    // Connects to the address (an IP address text), waiting at most the profile's
    // connection wait; any earlier connection is dropped first.
    bool open(const QString &address);
    void close();
    bool is_open() const;
    // The open connection has ended from the peer's side (closed or reset) or by a socket
    // error; noticed while the thread serves its events. False once closed by us.
    bool is_lost() const;

    void write(const QByteArray &bytes);
    QByteArray take_all();
    int take_into(char *destination, int capacity);
    // Drops what was received and not taken, also what the socket holds and has not
    // signalled yet.
    void drop_received();

    // The most received bytes kept for a take; see link_receive_buffer.
    void set_receive_limit(int bytes);
    bool is_flooded() const;
    receive_state received() const;

public slots:
    void ethernet_read_handle();

private:
    void drop_connection();

    std::unique_ptr<QTcpSocket> tcp_socket;
    link_receive_buffer receive_buffer;
    bool connection_opened = false;
};
