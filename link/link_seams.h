#pragma once

#include <QStringList>
#include <QtGlobal>

// Seams of the link. Tests set them; the program sets only the extra serial ports, once at
// start-up from the operator's list, and always connects to TCP port 10001.
namespace link_seams {

constexpr quint16 instrument_tcp_port = 10001;

// Extra serial port names listed after the system's own, such as a pseudo-terminal
// ("pts/3" or "/dev/pts/3") standing in for a USB port.
void set_extra_serial_ports(const QStringList &port_names);
QStringList extra_serial_ports();

// Whether the system's own serial ports are listed (the default). A test that wants the
// port list in its own hands turns them off, so that no real port is ever probed.
void set_system_serial_ports_listed(bool listed);
bool system_serial_ports_listed();

// The TCP port the link connects to; 0 restores the instrument's port.
void set_tcp_port(quint16 port);
quint16 tcp_port();

} // namespace link_seams
