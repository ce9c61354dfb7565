#pragma once

#include "link_receive_buffer.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QSerialPort;

// Serial transport (USB virtual port or RS232): 8N1, no flow control, request-to-send
// and data-terminal-ready raised. Lives on the communication thread.
class usb_driver : public QObject
{
    Q_OBJECT

public:
    static constexpr int port_read_buffer_size = 1048576;

    usb_driver();
    ~usb_driver() override;

    // Full system names of the serial ports ("ttyUSB0") unless the test seam turns them
    // off, then the seam's extra ports.
    static QStringList available_port_names();

    // Opens the port at the rate, replacing any port held before. A rate of 0 is
    // refused: on Linux it would hang the line up.
    bool open(const QString &port_name, quint32 baud_rate);
    void close();
    bool is_open() const;
    // The open port has failed: the device went away (unplugged) or can no longer be read.
    bool is_lost() const;

    // Without an open port, writes and clears do nothing; takes still return what
    // was received before.
    void write(const QByteArray &bytes);
    QByteArray take_all();
    int take_into(char *destination, int capacity);
    // Drops what was received and not taken, also what the port has not yet handed over.
    // What was written still goes out: a line written just before is never lost.
    void clear_port_buffers();

    // The most received bytes kept for a take; see link_receive_buffer.
    void set_receive_limit(int bytes);
    bool is_flooded() const;
    receive_state received() const;

public slots:
    void usb_read_handle();

private:
    std::unique_ptr<QSerialPort> serial_port;
    link_receive_buffer receive_buffer;
};
