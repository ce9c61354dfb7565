#pragma once

#include "device_connect_window.h"
#include "link_seams.h"
#include "link_timing.h"
#include "sim_data_service.h"
#include "sim_pty_server.h"
#include "sim_tcp_server.h"
#include "simulated_instrument.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A simulated instrument served on a pseudo-terminal or on TCP, answering its model's data
// queries and recording every command line it takes. It runs on the thread that made it, during that thread's event waits.
struct served_instrument
{
    served_instrument(const QString &model_name, sim_link link)
        : instrument(find_sim_model(model_name).value_or(sim_model{}), link)
    {
        QObject::connect(&instrument, &simulated_instrument::line_received,
                         [this](const QString &line) { lines.append(line); });
        if (link == sim_link::serial) {
            pty = std::make_unique<sim_pty_server>(instrument);
            if (!pty->open())
                qFatal("pseudo-terminal: %s", qPrintable(pty->error_text()));
        } else {
            tcp = std::make_unique<sim_tcp_server>(instrument);
            if (!tcp->listen(QHostAddress::LocalHost, 0))
                qFatal("listen: %s", qPrintable(tcp->error_text()));
        }
    }

    QString port() const { return pty ? pty->slave_path() : QString(); }
    quint16 tcp_port() const { return tcp ? tcp->port() : 0; }

    simulated_instrument instrument;
    sim_data_service data{instrument};
    std::unique_ptr<sim_pty_server> pty;
    std::unique_ptr<sim_tcp_server> tcp;
    QStringList lines;
};

// The link's time constants at a tenth, and a port list that only the test fills.
inline void install_test_link_timing(double factor = 0.1)
{
    link_timing::set_active(link_timing().scaled(factor));
    link_seams::set_system_serial_ports_listed(false);
    link_seams::set_extra_serial_ports({});
}

inline void restore_link_seams()
{
    link_seams::set_extra_serial_ports({});
    link_seams::set_tcp_port(0);
}
