/*
 * Process-wide seam settings: the extra port list is copied under a mutex, the other two settings
 * are atomics, and tcp_port falls back to instrument_tcp_port while the override is 0.
 */
#include "link_seams.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {

QMutex ports_mutex;
QStringList extra_ports;
std::atomic<bool> system_ports_listed{true};
std::atomic<quint16> tcp_port_override{0};

} // namespace

namespace link_seams {

void set_extra_serial_ports(const QStringList &port_names)
{
    QMutexLocker lock(&ports_mutex);
    extra_ports = port_names;
}

QStringList extra_serial_ports()
{
    QMutexLocker lock(&ports_mutex);
    return extra_ports;
}

void set_system_serial_ports_listed(bool listed)
{
    system_ports_listed = listed;
}

bool system_serial_ports_listed()
{
    return system_ports_listed;
}

void set_tcp_port(quint16 port)
{
    tcp_port_override = port;
}

quint16 tcp_port()
{
    const quint16 port = tcp_port_override;
    return port != 0 ? port : instrument_tcp_port;
}

} // namespace link_seams
