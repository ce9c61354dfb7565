#include "usb_driver.h"

#include "link_seams.h"
#include "timing_profile.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <limits>

namespace {

QStringList enumerate_system_ports()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        names.append(port.portName());
    return names;
}

// Listing the system's serial ports reads sysfs and opens the legacy ports: tens of
// milliseconds, which the scan would spend every 500 ms. On Linux the list is read again
// only when the terminal device nodes have changed.
QStringList system_port_names()
{
#ifdef Q_OS_LINUX
    static QMutex cache_mutex;
    static bool cached = false;
    static QStringList cached_nodes;
    static QStringList cached_names;
    const QStringList nodes = QDir(QStringLiteral("/dev"))
                                  .entryList({QStringLiteral("tty*")}, QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QMutexLocker lock(&cache_mutex);
    if (!cached || nodes != cached_nodes) {
        cached_names = enumerate_system_ports();
        cached_nodes = nodes;
        cached = true;
    }
    return cached_names;
#else
    return enumerate_system_ports();
#endif
}

} // namespace

usb_driver::usb_driver() = default;

usb_driver::~usb_driver() = default;

QStringList usb_driver::available_port_names()
{
    QStringList names;
    if (link_seams::system_serial_ports_listed())
        names = system_port_names();
    names.append(link_seams::extra_serial_ports());
    return names;
}

bool usb_driver::open(const QString &port_name, quint32 baud_rate)
{
    close();
    if (baud_rate == 0 || baud_rate > quint32(std::numeric_limits<qint32>::max()))
        return false;

    auto port = std::make_unique<QSerialPort>(port_name);
    port->setDataBits(QSerialPort::Data8);
    port->setBaudRate(qint32(baud_rate), QSerialPort::AllDirections);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setReadBufferSize(port_read_buffer_size);
    connect(port.get(), &QSerialPort::readyRead, this, &usb_driver::usb_read_handle);
    if (!port->open(QIODevice::ReadWrite))
        return false;
    port->setRequestToSend(true);
    port->setDataTerminalReady(true);
    serial_port = std::move(port);
    receive_buffer.start_link();
    return true;
}

void usb_driver::close()
{
    if (serial_port) {
        serial_port->close();
        serial_port.reset();
    }
}

bool usb_driver::is_open() const
{
    return serial_port != nullptr;
}

bool usb_driver::is_lost() const
{
    if (!serial_port)
        return false;
    const QSerialPort::SerialPortError error = serial_port->error();
    return !serial_port->isOpen() || error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
}

void usb_driver::write(const QByteArray &bytes)
{
    if (!serial_port)
        return;
    serial_port->write(bytes);
    serial_port->waitForBytesWritten(timing_profile::active().link.serial_write_wait_ms);
}

QByteArray usb_driver::take_all()
{
    return receive_buffer.take_all();
}

int usb_driver::take_into(char *destination, int capacity)
{
    return receive_buffer.take_into(destination, capacity);
}

void usb_driver::clear_port_buffers()
{
    if (!serial_port)
        return;
    // What the system holds for the port is taken in first, so that a line that keeps sending
    // is not taken for a quiet one. A zero wait that finds nothing is no fault of the port; a
    // failed port keeps its error.
    if (!is_lost())
        serial_port->waitForReadyRead(0);
    receive_buffer.clear();
    // Only the input: clearing the output as well would discard a line just written that has not
    // left yet (on a pseudo-terminal, one its reader has not taken yet).
    serial_port->clear(QSerialPort::Input);
}

void usb_driver::set_receive_limit(int bytes)
{
    receive_buffer.set_limit(bytes);
}

bool usb_driver::is_flooded() const
{
    return receive_buffer.flooded();
}

receive_state usb_driver::received() const
{
    return receive_buffer.state();
}

void usb_driver::usb_read_handle()
{
    if (serial_port)
        receive_buffer.append_available(*serial_port);
}
