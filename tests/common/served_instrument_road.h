#pragma once

// What a test needs to run a window of any layer against the simulated instrument: a data store
// behind the global pointer, an instrument served on TCP where the link dials, and the window's
// commands and replies wired through the communication thread as the main window wires them.

#include "link_test_support.h"

#include "lock_in_data_packet_manager.h"
#include "sim_function_service.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// A data store the window and the decoders find through the global pointer; the test clears the
// pointer before it lets the store go.
inline std::unique_ptr<lock_in_data_packet_manager> install_data_store()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    lock_in_data_packet_manager_instance = store.get();
    return store;
}

// A simulated `model` on TCP, where the link's TCP connection goes.
inline std::unique_ptr<served_instrument> serve_on_tcp(const QString &model)
{
    auto instrument = std::make_unique<served_instrument>(model, sim_link::tcp);
    link_seams::set_tcp_port(instrument->tcp_port());
    return instrument;
}

// Connects the dialog to the served instrument over TCP; true once the function widget is asked
// for, false as soon as the connect step fails.
inline bool connect_to_served_instrument(Device_Connect_Window &dialog)
{
    QSignalSpy created(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget);
    dialog.connect_device_by_link_type("127.0.0.1", tcp_link);
    return wait_for_connect_step(dialog, created);
}

// Starts the thread on the dialog's connect requests and connects to the served instrument over
// TCP; returns once the thread scans (a failed QVERIFY otherwise).
inline void connect_thread_to_served_instrument(Device_Connect_Window &dialog, Communication_Process_Thread &thread)
{
    connect_dialog_to_thread(dialog, thread, dialog_requests::connect_only);
    thread.start();
    QVERIFY(connect_to_served_instrument(dialog));
    QTRY_COMPARE(thread.current_work_mode(), int(Communication_Process_Thread::mode_scan));
}

// The window's commands go out through the thread, and each reply comes back with its line to the
// window's two-text reply slot.
template <typename Window, typename Signal, typename Slot>
void wire_window_to_thread(Window &window, Signal command_signal, Slot reply_slot, Communication_Process_Thread &thread)
{
    QObject::connect(&window, command_signal, &thread, &Communication_Process_Thread::device_command_get_handle_activate);
    QObject::connect(&thread, &Communication_Process_Thread::Send_Command_Line_Reply, &window, reply_slot);
}

// The time each line the instrument takes from now on came, as the instrument's event loop took
// it: arrival(n) is that of its line n.
class line_arrivals
{
public:
    explicit line_arrivals(served_instrument &instrument) : first_line(instrument.lines.size())
    {
        clock.start();
        stamp = QObject::connect(&instrument.instrument, &simulated_instrument::line_received,
                                 [this] { times << clock.elapsed(); });
    }
    ~line_arrivals() { QObject::disconnect(stamp); }
    line_arrivals(const line_arrivals &) = delete;
    line_arrivals &operator=(const line_arrivals &) = delete;

    // -1 for a line taken before the stamping began.
    qint64 arrival(int line) const { return times.value(line - first_line, -1); }

private:
    const int first_line;
    QElapsedTimer clock;
    QList<qint64> times;
    QMetaObject::Connection stamp;
};

// A configuration download as the instrument takes it. Waits, in a real event loop so that each
// line is stamped as it comes, for the line after the download; then checks that the download came
// whole and in order, a pause of `pause_ms` after each line and the line after it (which `closes`
// accepts) `final_ms` after its last line. A line is stamped when the instrument's event loop gets
// to it, which a loaded machine may delay by some milliseconds: each gap must be at least half its
// time, which still tells a missing pause or wait.
inline void check_timed_download(served_instrument &instrument, const line_arrivals &arrivals,
                                 const QStringList &download, const std::function<bool(const QString &)> &closes,
                                 int pause_ms, int final_ms, int wait_ms)
{
    const QStringList &lines = instrument.lines;
    const int count = download.size();
    const auto closing_line = [&] {
        const int first = lines.indexOf(download.first());
        return first < 0 || lines.size() <= first + count ? -1 : first + count;
    };
    QSignalSpy received(&instrument.instrument, &simulated_instrument::line_received);
    while (closing_line() < 0 && received.wait(wait_ms)) {
    }
    const int closing = closing_line();
    QVERIFY2(closing >= 0, qPrintable(lines.join(" | ")));
    QCOMPARE(lines.mid(closing - count, count), download);
    QVERIFY2(arrivals.arrival(closing - count) >= 0, "the download began before the stamping");
    QVERIFY2(closes(lines.at(closing)), qPrintable(lines.at(closing)));
    for (int line = closing - count + 1; line <= closing; ++line) {
        const qint64 gap = arrivals.arrival(line) - arrivals.arrival(line - 1);
        const qint64 least_gap = (line < closing ? pause_ms : final_ms) / 2;
        QVERIFY2(gap >= least_gap,
                 qPrintable(QString("%1 came %2 ms after the line before").arg(lines.at(line)).arg(gap)));
    }
}

// The simulated QK6160 with a sine on each of its first two converter arrays, on TCP where the
// link dials: what the scope and spectrum windows' road tests serve.
struct qk6160_scope_instrument
{
    qk6160_scope_instrument(const sim_function_service::test_sine &array_1,
                            const sim_function_service::test_sine &array_2)
        : served(QStringLiteral("QK6160"), sim_link::tcp)
        , functions(served.instrument)
    {
        functions.set_scope_wave(0, array_1);
        functions.set_scope_wave(1, array_2);
        link_seams::set_tcp_port(served.tcp_port());
    }

    served_instrument served;
    sim_function_service functions;
};
