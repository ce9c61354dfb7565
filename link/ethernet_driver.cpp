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
    return true;
}

void ethernet_driver::close()
{
    // Removing every connection of the socket leaves exactly one read connection per open.
    tcp_socket->disconnect();
    tcp_socket->close();
}

bool ethernet_driver::is_open() const
{
    return tcp_socket->state() == QAbstractSocket::ConnectedState;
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

void ethernet_driver::ethernet_read_handle()
{
    receive_buffer.append_available(*tcp_socket);
}

void ethernet_driver::drop_connection()
{
    tcp_socket->disconnect();
    tcp_socket->abort();
}
