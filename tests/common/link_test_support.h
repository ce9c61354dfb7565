#pragma once

// Link fixtures every test area shares: a simulated instrument served on a pseudo-terminal or TCP,
// the scaled link timing, the connect dialog and its wiring to the communication thread.

#include "communication.h"
#include "communication_process_thread.h"
#include "device_connect_window.h"
#include "instruments_link_tranfser_processer.h"
#include "link_seams.h"
#include "sim_data_service.h"
#include "sim_pty_server.h"
#include "sim_tcp_server.h"
#include "simulated_instrument.h"
#include "timing_test_support.h"
#include "worker_sleeper.h"

#include <QHash>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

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
    // What the connect dialog is given for this instrument, and over which link.
    QString address() const { return pty ? pty->slave_path() : QStringLiteral("127.0.0.1"); }
    int link_type() const { return pty ? serial_link : tcp_link; }

    simulated_instrument instrument;
    sim_data_service data{instrument};
    std::unique_ptr<sim_pty_server> pty;
    std::unique_ptr<sim_tcp_server> tcp;
    QStringList lines;
};

// True when a line the instrument took carries `item` among its commands: the link joins the
// commands waiting for it into one line.
inline bool took_command(const QStringList &lines, const QString &item)
{
    for (const QString &line : lines)
        if (line.split(QLatin1Char(';')).contains(item))
            return true;
    return false;
}

// True when the lines carry every item of `commands`, each at least as often as the commands hold
// it, so a command sent again counts only once it came again.
inline bool took_commands(const QStringList &lines, const QStringList &commands)
{
    QHash<QString, int> missing;
    for (const QString &command : commands)
        for (const QString &item : command.split(QLatin1Char(';')))
            ++missing[item];
    for (const QString &line : lines) {
        for (const QString &item : line.split(QLatin1Char(';'))) {
            const auto found = missing.find(item);
            if (found != missing.end())
                --*found;
        }
    }
    return std::all_of(missing.cbegin(), missing.cend(), [](int left) { return left <= 0; });
}

// The profile's times at a tenth (but the waits below), and a port list that only the test fills.
inline void install_test_link_timing(double factor = 0.1)
{
    install_scaled_timing(factor);
    keep_production_timing({
        // Ends as soon as the networked identification is whole: kept, it never fails a connect
        // on a loaded machine.
        &link_timing::tcp_identification_wait_ms,
        // Runs out only for a reading no window takes; scaled, a loaded GUI thread could outlast
        // it and the next reading would come before the step.
        &link_timing::sweeper_step_wait_ms,
        // A QK6160 scope packet (half a megabyte) or lock-in frame is taken only when all of it is
        // in by the wait after its query, and every other attempt asks again: scaled, a loaded
        // machine serves them slower than the queries come, the answers pile up and no read is
        // one packet any more (link lost).
        &link_timing::scope_attempt_wait_ms,
        &link_timing::qk6160_attempt_wait_ms,
        // A bias entry's reply that comes after its wait is taken for the next entry's: scaled,
        // a loaded machine shifts the table.
        &link_timing::bias_reply_poll_ms,
    });
    link_seams::set_system_serial_ports_listed(false);
    link_seams::set_extra_serial_ports({});
}

inline void restore_link_seams()
{
    link_seams::set_extra_serial_ports({});
    link_seams::set_tcp_port(0);
}

// The connect dialog, made the one the link steps report to.
inline std::unique_ptr<Device_Connect_Window> open_connect_dialog()
{
    auto dialog = std::make_unique<Device_Connect_Window>();
    device_connect_window_instance = dialog.get();
    return dialog;
}

inline void close_connect_dialog(std::unique_ptr<Device_Connect_Window> &dialog)
{
    device_connect_window_instance = nullptr;
    dialog.reset();
}

// The dialog's link with the link steps run on the test's thread, which wait on the sleeper.
inline void open_links(Device_Connect_Window &dialog, std::unique_ptr<worker_sleeper> &sleeper,
                       std::unique_ptr<instruments_link_tranfser_processer> &links)
{
    dialog.create_communication();
    sleeper = std::make_unique<worker_sleeper>();
    links = std::make_unique<instruments_link_tranfser_processer>(*sleeper);
}

// Closes what open_links made, if it ran; processors using the sleeper go first.
inline void close_links(Device_Connect_Window &dialog, std::unique_ptr<worker_sleeper> &sleeper,
                        std::unique_ptr<instruments_link_tranfser_processer> &links)
{
    if (!links)
        return;
    links.reset();
    dialog.destroy_communication();
    sleeper.reset();
}

// Serves a new instrument; a TCP one becomes the port the link dials.
template <typename Instrument>
Instrument &serve_instrument(std::vector<std::unique_ptr<Instrument>> &instruments, const QString &model, sim_link link)
{
    instruments.push_back(std::make_unique<Instrument>(model, link));
    if (link == sim_link::tcp)
        link_seams::set_tcp_port(instruments.back()->tcp_port());
    return *instruments.back();
}

// The dialog's connect button of the serial or the TCP panel.
inline QPushButton *panel_button(const Device_Connect_Window &dialog, sim_link link)
{
    return dialog.findChild<QPushButton *>(link == sim_link::tcp ? "Ethernet_Connect_Button" : "USB_Connect_Button");
}

// Connects the link on this thread, as the connect step does, and waits for the panel to show it.
inline void connect_on_this_thread(Device_Connect_Window &dialog, instruments_link_tranfser_processer &links,
                                   served_instrument &instrument)
{
    const sim_link link = instrument.instrument.link();
    dialog.connect_device_by_link_type(instrument.address(), instrument.link_type());
    links.connect_instrument(instrument.address());
    QTRY_COMPARE(panel_button(dialog, link)->text(), QString("Disconnect"));
}

// The longest a connect step may take by the active profile, with room for a loaded machine: the
// thread's first wait and a scan pass before it, then the serial or the TCP connect with its
// reset, identification and success waits, all of it ten times over. Only a backstop: tests wait
// for the step's own end (success or failure).
inline int connect_step_wait_ms()
{
    const link_timing t = timing_profile::active().link;
    const int identification = t.connect_reset_wait_ms + t.connect_progress_wait_ms + t.connect_success_wait_ms;
    const int serial = 2 * (identification + t.connect_empty_poll_limit * t.identification_poll_ms + t.port_pause_ms);
    const int tcp = t.tcp_connect_wait_ms + identification + t.tcp_identification_wait_ms;
    return 10 * (t.thread_start_wait_ms + t.scan_pause_ms + serial + tcp);
}

// Waits for the end of the connect step the dialog asked for: true once the model's windows are
// asked for (created spies on Send_Creator_Function_Widget), false with the reason logged when the
// step failed or never ended.
inline bool wait_for_connect_step(Device_Connect_Window &dialog, const QSignalSpy &created)
{
    QSignalSpy failed(&dialog, &Device_Connect_Window::Send_Connect_Fail_Tips_Display);
    const int wait_ms = connect_step_wait_ms();
    if (!QTest::qWaitFor([&] { return !created.isEmpty() || !failed.isEmpty(); }, wait_ms))
        qWarning("the connect step did not end within %d ms", wait_ms);
    else if (created.isEmpty())
        qWarning("the connect step failed");
    return !created.isEmpty();
}

enum class dialog_requests
{
    connect_only,
    connect_and_disconnect,
};

// What the main window does: the dialog's connect (and disconnect) requests to the thread.
inline void connect_dialog_to_thread(Device_Connect_Window &dialog, Communication_Process_Thread &thread,
                                     dialog_requests requests = dialog_requests::connect_and_disconnect)
{
    QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Connect, &thread,
                     &Communication_Process_Thread::device_connect_handle_activate);
    if (requests == dialog_requests::connect_and_disconnect)
        QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Disconnect, &thread,
                         &Communication_Process_Thread::device_disconnect_handle_activate);
}

// Connects through the dialog and the running thread, and waits until the thread scans.
inline void connect_through_thread(Device_Connect_Window &dialog, Communication_Process_Thread &thread,
                                   const served_instrument &instrument)
{
    QSignalSpy created(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget);
    dialog.connect_device_by_link_type(instrument.address(), instrument.link_type());
    QVERIFY(wait_for_connect_step(dialog, created));
    QTRY_COMPARE(thread.current_work_mode(), int(Communication_Process_Thread::mode_scan));
}
