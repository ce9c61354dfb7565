/*
 * Routes each link operation by link type to the serial or the TCP driver; any other type gets an
 * empty, false or zero result and writes nothing. Text going out or coming in is cut at its first
 * zero byte. Both drivers share one receive bound, set at construction to the bound for no model
 * and changed only through set_receive_bound.
 */
#include "communication.h"

#include "instrument_types.h"
#include "receive_bound.h"

namespace {

// Keeps only what precedes the first zero byte, e.g. "AB\0C" becomes "AB"; bytes with no zero come
// back whole.
QByteArray up_to_first_zero(QByteArray bytes)
{
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

} // namespace

communication::communication()
{
    set_receive_bound(receive_bound::bytes_for_model(instrument_none));
}

communication::~communication() = default;

QStringList communication::list_available_ports(int link_type)
{
    // Only the serial link has ports to list; a TCP link gets an empty list.
    return link_type == serial_link ? usb_driver::available_port_names() : QStringList();
}

bool communication::open_link(int link_type, const QStringList &arguments)
{
    switch (link_type) {
    case serial_link:
        // Arguments are the port name and a decimal number; a missing or non-decimal second
        // argument gives 0.
        return serial_driver.open(arguments.value(0), arguments.value(1).toUInt(nullptr, 10));
    case tcp_link:
        return tcp_driver.open(arguments.value(0));
    default:
        return false;
    }
}

void communication::close_link(int link_type)
{
    if (link_type == serial_link)
        serial_driver.close();
    else if (link_type == tcp_link)
        tcp_driver.close();
}

bool communication::is_link_open(int link_type) const
{
    switch (link_type) {
    case serial_link:
        return serial_driver.is_open();
    case tcp_link:
        return tcp_driver.is_open();
    default:
        return false;
    }
}

bool communication::is_link_lost(int link_type) const
{
    switch (link_type) {
    case serial_link:
        return serial_driver.is_lost();
    case tcp_link:
        return tcp_driver.is_lost();
    default:
        return false;
    }
}

void communication::write_text(int link_type, const QString &text)
{
    // The UTF-8 text is cut at its first zero byte, so nothing after it is sent.
    write_bytes(link_type, up_to_first_zero(text.toUtf8()));
}

void communication::write_bytes(int link_type, const QByteArray &bytes)
{
    if (link_type == serial_link)
        serial_driver.write(bytes);
    else if (link_type == tcp_link)
        tcp_driver.write(bytes);
}

QString communication::read_text(int link_type)
{
    // Cut at the first zero byte before decoding, so a zero ends the received text.
    return QString::fromUtf8(up_to_first_zero(read_bytes(link_type)));
}

QByteArray communication::read_bytes(int link_type)
{
    switch (link_type) {
    case serial_link:
        return serial_driver.take_all();
    case tcp_link:
        return tcp_driver.take_all();
    default:
        return QByteArray();
    }
}

int communication::read_into_buffer(int link_type, char *destination, int capacity)
{
    switch (link_type) {
    case serial_link:
        return serial_driver.take_into(destination, capacity);
    case tcp_link:
        return tcp_driver.take_into(destination, capacity);
    default:
        return 0;
    }
}

void communication::clear_port_buffers(int link_type)
{
    if (link_type == serial_link)
        serial_driver.clear_port_buffers();
    else if (link_type == tcp_link)
        tcp_driver.drop_received();
}

void communication::set_receive_bound(int bytes)
{
    // Both drivers get the bound whichever link is open, so a later link switch keeps it.
    serial_driver.set_receive_limit(bytes);
    tcp_driver.set_receive_limit(bytes);
}

bool communication::is_link_flooded(int link_type) const
{
    switch (link_type) {
    case serial_link:
        return serial_driver.is_flooded();
    case tcp_link:
        return tcp_driver.is_flooded();
    default:
        return false;
    }
}

receive_state communication::received(int link_type) const
{
    switch (link_type) {
    case serial_link:
        return serial_driver.received();
    case tcp_link:
        return tcp_driver.received();
    default:
        // An unknown link type reports a default receive state.
        return receive_state();
    }
}
