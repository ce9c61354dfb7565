#pragma once

#include "instrument_types.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Device_Connect_Window;
class firmware_transfer_client;
struct firmware_transfer_order;
struct firmware_transfer_variant;
class worker_sleeper;

// What a probing scan found: entry i of each list belongs to the i-th port that answered.
// probed is false when nothing was probed; then nothing is published.
struct serial_scan_result
{
    bool probed = false;
    QStringList port_names;
    QStringList model_types;     // decimal text; empty for an answer of no known model
    QStringList serial_numbers;
};

// The communication thread's worker for finding instruments and opening and closing the
// link to one: the scan step (work mode 0), the connect step (1), the disconnect step (2)
// and the firmware transfer (32). It reaches the instrument only through the connection
// dialog's link facade and reports to the dialog, whose entries carry every widget change
// over to the GUI thread. Lives on the communication thread.
class instruments_link_tranfser_processer : public QObject
{
    Q_OBJECT

public:
    explicit instruments_link_tranfser_processer(worker_sleeper &sleeper);
    ~instruments_link_tranfser_processer() override;

    // Probes the serial ports when their number has changed since the last probing scan,
    // only on the serial link and never while a link is open. may_probe is asked before
    // each port and each rate; when it says no, the scan stops, publishes nothing and the
    // next scan probes again.
    serial_scan_result scan_serial_ports(const std::function<bool()> &may_probe = {});

    void connect_instrument(const QString &target);
    void connect_serial_instrument(const QString &target);
    void connect_tcp_instrument(const QString &address);
    void disconnect_instrument();

    // The upgrade dialog's side of the firmware transfer; set before the thread starts.
    void set_firmware_transfer_client(firmware_transfer_client *client);

    // Work mode 32: sends the image the client's accepted Start ordered and shows how it
    // ends. Outcome 1 burned, 2 cancelled (also: not started, with nothing sent), 3 failed,
    // which has been reported as a lost link through the link in use when this returns.
    int transfer_firmware();

    void sleep_ms(int ms);

signals:
    // Firmware transfer progress; the processor hands it on to the firmware transfer client.
    void Send_Upgrade_Process_Bar_Signal(int value);

private:
    using progress_entry = void (Device_Connect_Window::*)(int);

    QString probe_identification();
    void reset_instrument_and_query_identification(progress_entry progress);
    bool finish_connection(connect_instrument_type type, progress_entry progress);

    int transfer_firmware_tcp(const firmware_transfer_order &order);
    int transfer_firmware_serial_bursts(const firmware_transfer_order &order);
    int transfer_firmware_serial_spaced(const firmware_transfer_order &order);
    int run_firmware_transfer(const firmware_transfer_order &order, const firmware_transfer_variant &variant);
    void show_firmware_outcome(int outcome);

    worker_sleeper &sleeper;
    QString reply_text;
    // Port count at the last probing scan; -1 after a scan that stopped early.
    int last_port_count = 0;
    firmware_transfer_client *firmware_client = nullptr;
};
