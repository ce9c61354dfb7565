#pragma once

#include "link_receive_buffer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class communication;

// The link operations the connection dialog offers to the scan, connect, command, poll
// and firmware steps. Each operation reads the link type at the moment of the call and
// uses the transport it selects (serial_link or tcp_link); any other link type, or a
// call before create_communication, does nothing and reads nothing (listing the serial
// ports needs no transport).
//
// The transports live on the thread that called create_communication; every other
// operation except the link type's accessors is called on that thread too.
class device_link_facade
{
public:
    device_link_facade();
    ~device_link_facade();

    device_link_facade(const device_link_facade &) = delete;
    device_link_facade &operator=(const device_link_facade &) = delete;

    // Written by the dialog's link choice (GUI thread) while no link is open.
    int link_type() const;
    void set_link_type(int type);

    void create_communication();
    // Deletes the transports; called by the thread that created them before it ends.
    void destroy_communication();

    // Serial port names ("ttyUSB0") on the serial link; nothing on any other.
    QStringList list_available_ports() const;
    bool open_link(const QStringList &arguments);
    void close_link();
    // Whether the transport of the current link type holds an open link.
    bool link_open() const;
    // Whether the open link has ended from the other side (peer closed or reset the
    // connection, serial port gone); noticed while the thread serves its events.
    bool link_lost() const;
    void write_text(const QString &text);
    void write_bytes(const QByteArray &bytes);
    QString read_text();
    QByteArray read_bytes();
    // Copies at most capacity received bytes; the rest stays for the next read.
    int read_into_buffer(char *destination, int capacity);
    // Drops whatever the link has received and nobody has taken, on serial and TCP alike.
    void clear_port_buffers();
    // Received bytes the transports keep for a take at most: receive_bound's for the connected
    // model. Kept for a transport made later.
    void set_receive_bound(int bytes);
    // The link in use has dropped received bytes beyond its bound: no answer collected
    // meanwhile can be whole. Ends when a clear finds the link quiet.
    bool link_flooded() const;
    receive_state received() const;

private:
    std::atomic<int> current_link_type;
    int receive_bound_bytes;
    std::unique_ptr<communication> communication_object;
};
