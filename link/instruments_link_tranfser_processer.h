#pragma once

#include "instrument_types.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Device_Connect_Window;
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

    // Outcome of the firmware transfer: 1 done, 2 cancelled, 3 failed.
    int transfer_firmware();

    void sleep_ms(int ms);

signals:
    void Send_Upgrade_Process_Bar_Signal(int value);

private:
    using progress_entry = void (Device_Connect_Window::*)(int);
    using outcome_entry = void (Device_Connect_Window::*)();

    QString probe_identification();
    void reset_instrument_and_query_identification(progress_entry progress);
    void finish_connection(connect_instrument_type type, progress_entry progress, outcome_entry succeeded);

    worker_sleeper &sleeper;
    QString reply_text;
    // Port count at the last probing scan; -1 after a scan that stopped early.
    int last_port_count = 0;
};
