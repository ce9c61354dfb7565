#pragma once

// What a test needs to run a window of any layer against the simulated instrument: a data store
// behind the global pointer, an instrument served on TCP where the link dials, and the window's
// commands and replies wired through the communication thread as the main window wires them.

#include "link_test_support.h"

#include "lock_in_data_packet_manager.h"

#include <QSignalSpy>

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

// The window's commands go out through the thread, and each reply comes back with its line to the
// window's two-text reply slot.
template <typename Window, typename Signal, typename Slot>
void wire_window_to_thread(Window &window, Signal command_signal, Slot reply_slot, Communication_Process_Thread &thread)
{
    QObject::connect(&window, command_signal, &thread, &Communication_Process_Thread::device_command_get_handle_activate);
    QObject::connect(&thread, &Communication_Process_Thread::Send_Command_Line_Reply, &window, reply_slot);
}
