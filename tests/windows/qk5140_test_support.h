#pragma once

// Fixture pieces the QK5140 window tests share: resources, combo choices made as the operator
// makes them, widget look-up, the window's command spy, and the simulated instrument on TCP with
// a communication thread wired as the main window wires it.

#include "../link/link_test_support.h"

#include "communication.h"
#include "communication_process_thread.h"
#include "foundation_resources.h"
#include "lock_in_data_packet_manager.h"
#include "lockin_amplifier_qk5140.h"
#include "windows_resources.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

inline void init_qk5140_test_resources()
{
    init_foundation_resources();
    init_windows_resources();
}

// A data store the window and the decoders find through the global pointer; the test clears the
// pointer before it lets the store go.
inline std::unique_ptr<lock_in_data_packet_manager> install_data_store()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    lock_in_data_packet_manager_instance = store.get();
    return store;
}

// Puts the box at `index` as the operator would, so its change signal fires even when the box
// already shows that index.
inline void choose(QComboBox *combo, int index)
{
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(-1);
    }
    combo->setCurrentIndex(index);
}

// The named child of `parent`; a missing one ends the test program.
template <typename T>
T *required_child(const QObject *parent, const QString &name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// Notes every command line the window sends.
inline std::unique_ptr<QSignalSpy> command_spy(lockin_amplifier_QK5140 *window)
{
    return std::make_unique<QSignalSpy>(window, &lockin_amplifier_QK5140::Send_Instrument_Command);
}

inline QString last_command(const QSignalSpy &commands)
{
    return commands.last().at(0).toString();
}

// Answers the window's last command with `answers` (one line per query).
inline void answer_last_command(lockin_amplifier_QK5140 &window, const QSignalSpy &commands, const QString &answers)
{
    QVERIFY(!commands.isEmpty());
    window.lcok_in_windows_object_update_slot_set(last_command(commands), answers);
}

// A simulated QK5140 on TCP, where the link's TCP connection goes.
inline std::unique_ptr<served_instrument> serve_qk5140_on_tcp()
{
    auto instrument = std::make_unique<served_instrument>("QK5140", sim_link::tcp);
    link_seams::set_tcp_port(instrument->tcp_port());
    return instrument;
}

enum class dialog_requests
{
    connect_only,
    connect_and_disconnect,
};

// Hands the dialog's requests to the communication thread.
inline void wire_dialog_to_thread(Device_Connect_Window &dialog, Communication_Process_Thread &thread,
                                  dialog_requests requests)
{
    QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Connect, &thread,
                     &Communication_Process_Thread::device_connect_handle_activate);
    if (requests == dialog_requests::connect_and_disconnect)
        QObject::connect(&dialog, &Device_Connect_Window::Send_Device_Disconnect, &thread,
                         &Communication_Process_Thread::device_disconnect_handle_activate);
}

// The window's commands go out through the thread, and each reply comes back with its line.
inline void wire_window_to_thread(lockin_amplifier_QK5140 &window, Communication_Process_Thread &thread)
{
    QObject::connect(&window, &lockin_amplifier_QK5140::Send_Instrument_Command, &thread,
                     &Communication_Process_Thread::device_command_get_handle_activate);
    QObject::connect(&thread, &Communication_Process_Thread::Send_Command_Line_Reply, &window,
                     qOverload<QString, QString>(&lockin_amplifier_QK5140::lcok_in_windows_object_update_slot_set));
}

// Connects the dialog to the served instrument over TCP; true once the function widget is asked for.
inline bool connect_to_served_instrument(Device_Connect_Window &dialog)
{
    QSignalSpy created(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget);
    dialog.connect_device_by_link_type("127.0.0.1", tcp_link);
    return created.wait(15000);
}
