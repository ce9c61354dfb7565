#pragma once

#include <QString>
#include <QStringList>

// Serial ports the operator adds to the console's port list, such as a simulated instrument's
// pseudo-terminal: the variable holds their paths separated by ':'.
inline constexpr char extra_serial_ports_variable[] = "KELVARA_EXTRA_SERIAL_PORTS";

// The terminals among the ':'-separated `paths`, in their order. A path that does not exist,
// cannot be opened or is not a terminal is left out with one warning line; empty entries are
// skipped. A name that is not a path lies in /dev, as the serial port takes it.
QStringList usable_serial_ports(const QString &paths);

// Read once at start-up, before the communication thread first lists the ports: the usable
// ports of the variable join the link's port list. Without the variable nothing changes.
void add_serial_ports_from_environment();
