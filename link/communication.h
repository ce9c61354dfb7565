#pragma once

#include "ethernet_driver.h"
#include "usb_driver.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Link types: what the connection dialog's link choice selects.
enum link_kind : int { serial_link = 0, tcp_link = 1 };

// Holds one transport of each kind and forwards every operation to the one the given
// link type selects. A link type other than serial_link and tcp_link selects none: the
// operation does nothing and reads return nothing.
class communication : public QObject
{
    Q_OBJECT

public:
    communication();
    ~communication() override;

    static QStringList list_available_ports(int link_type);

    // Serial: element 0 the port name, element 1 the rate as unsigned decimal text
    // (anything else gives rate 0, which no port is opened at). TCP: element 0 the address.
    bool open_link(int link_type, const QStringList &arguments);
    void close_link(int link_type);
    bool is_link_open(int link_type) const;
    // The open link has ended from the other side: the peer closed or reset the TCP
    // connection, or the serial port failed (device unplugged).
    bool is_link_lost(int link_type) const;

    // Sends the text's UTF-8 bytes up to its first zero character.
    void write_text(int link_type, const QString &text);
    void write_bytes(int link_type, const QByteArray &bytes);

    // Reads never wait: they take everything received so far. Text ends at the first zero byte.
    QString read_text(int link_type);
    QByteArray read_bytes(int link_type);
    int read_into_buffer(int link_type, char *destination, int capacity);

    // Drops what was received and not taken, on either link: what the serial port buffers for
    // reading or what the socket holds. What was written is kept.
    void clear_port_buffers(int link_type);

    // The most received bytes either transport keeps for a take; more is dropped as it
    // arrives. Until set, what receive_bound gives for no model.
    void set_receive_bound(int bytes);
    // The link has dropped received bytes beyond its bound and has not been found quiet since.
    bool is_link_flooded(int link_type) const;
    receive_state received(int link_type) const;

private:
    usb_driver serial_driver;
    ethernet_driver tcp_driver;
};
