#include "ethernet_driver.h"

#include "link_seams.h"
#include "timing_profile.h"

#include <QHostAddress>
#include <QTcpSocket>

ethernet_driver::ethernet_driver()
    : tcp_socket(std::make_unique<QTcpSocket>())
{
    tcp_socket->setPauseMode(QAbstractSocket::PauseNever);
    tcp_socket->setReadBufferSize(socket_buffer_size);
}

ethernet_driver::~ethernet_driver() = default;

bool ethernet_driver::open(const QString &address)
{
    drop_connection();
    tcp_socket->connectToHost(QHostAddress(address), link_seams::tcp_port(), QIODevice::ReadWrite);
    if (!tcp_socket->waitForConnected(timing_profile::active().link.tcp_connect_wait_ms)) {
        tcp_socket->abort();
        return false;
    }
    // Socket options take effect only on a connected socket.
    tcp_socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, socket_buffer_size);
    tcp_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, socket_buffer_size);
    connect(tcp_socket.get(), &QTcpSocket::readyRead, this, &ethernet_driver::ethernet_read_handle);
    connection_opened = true;
    receive_buffer.start_link();
    return true;
}

void ethernet_driver::close()
{
    connection_opened = false;
    // Removing every connection of the socket leaves exactly one read connection per open.
    tcp_socket->disconnect();
    tcp_socket->close();
}

bool ethernet_driver::is_open() const
{
    return tcp_socket->state() == QAbstractSocket::ConnectedState;
}

// A peer that closes or resets the connection takes the socket out of its connected state.
bool ethernet_driver::is_lost() const
{
    return connection_opened && !is_open();
}

void ethernet_driver::write(const QByteArray &bytes)
{
    if (!is_open())
        return;
    tcp_socket->write(bytes);
    tcp_socket->waitForBytesWritten(timing_profile::active().link.tcp_write_wait_ms);
}

QByteArray ethernet_driver::take_all()
{
    return receive_buffer.take_all();
}

int ethernet_driver::take_into(char *destination, int capacity)
{
    return receive_buffer.take_into(destination, capacity);
}

// A zero wait takes in what the system holds for the socket without waiting for more (and
// notices a peer that has gone meanwhile); its time-out is no fault of the connection. All of it
// is taken in before the drop, so that a peer that keeps sending is not taken for a quiet one; the
// rounds are bounded, so such a peer cannot hold the thread here.
void ethernet_driver::drop_received()
{
    constexpr int most_rounds = 16;
    for (int round = 0; round < most_rounds && is_open(); ++round) {
        if (!tcp_socket->waitForReadyRead(0))
            break;
    }
    if (is_open())
        receive_buffer.append_available(*tcp_socket);
    receive_buffer.clear();
}

void ethernet_driver::set_receive_limit(int bytes)
{
    receive_buffer.set_limit(bytes);
}

bool ethernet_driver::is_flooded() const
{
    return receive_buffer.flooded();
}

receive_state ethernet_driver::received() const
{
    return receive_buffer.state();
}

void ethernet_driver::ethernet_read_handle()
{
    receive_buffer.append_available(*tcp_socket);
}

void ethernet_driver::drop_connection()
{
    connection_opened = false;
    tcp_socket->disconnect();
    tcp_socket->abort();
}
