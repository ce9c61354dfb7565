#pragma once

// What window tests need to run a window against the simulated instrument: the resources, a data
// store behind the global pointer, an instrument served on TCP where the link dials, and the
// window's commands and replies wired through the communication thread as the main window wires
// them.

#include "link_test_support.h"

#include "display_process_thread.h"
#include "foundation_resources.h"
#include "lock_in_data_packet_manager.h"
#include "windows_resources.h"

#include <QSignalSpy>

#include <memory>

inline void init_window_test_resources()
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

// A simulated `model` on TCP, where the link's TCP connection goes.
inline std::unique_ptr<served_instrument> serve_on_tcp(const QString &model)
{
    auto instrument = std::make_unique<served_instrument>(model, sim_link::tcp);
    link_seams::set_tcp_port(instrument->tcp_port());
    return instrument;
}

// Connects the dialog to the served instrument over TCP; true once the function widget is asked for.
inline bool connect_to_served_instrument(Device_Connect_Window &dialog)
{
    QSignalSpy created(&dialog, &Device_Connect_Window::Send_Creator_Function_Widget);
    dialog.connect_device_by_link_type("127.0.0.1", tcp_link);
    return created.wait(15000);
}

// The window's commands go out through the thread, and each reply comes back with its line to the
// window's two-text reply slot.
template <typename Window, typename Signal, typename Slot>
void wire_window_to_thread(Window &window, Signal command_signal, Slot reply_slot, Communication_Process_Thread &thread)
{
    QObject::connect(&window, command_signal, &thread, &Communication_Process_Thread::device_command_get_handle_activate);
    QObject::connect(&thread, &Communication_Process_Thread::Send_Command_Line_Reply, &window, reply_slot);
}

// The road of an instrument's data as the main window lays it: the simulated `model` on TCP, the
// communication thread polling it, the data store decoding on the GUI thread (the test connects
// the decoder it needs) and the display thread handing the ring slots to the window. The road
// goes before the window it feeds; stop() ends both threads first.
class data_road
{
public:
    explicit data_road(const QString &model)
    {
        install_test_link_timing();
        store = install_data_store();
        dialog = std::make_unique<Device_Connect_Window>();
        device_connect_window_instance = dialog.get();
        link_thread = std::make_unique<Communication_Process_Thread>();
        display_thread = std::make_unique<Display_Process_Thread>(*store);
        connect_dialog_to_thread(*dialog, *link_thread, dialog_requests::connect_and_disconnect);
        instrument = serve_on_tcp(model);
    }

    ~data_road()
    {
        link_thread.reset();
        display_thread.reset();
        instrument.reset();
        device_connect_window_instance = nullptr;
        dialog.reset();
        lock_in_data_packet_manager_instance = nullptr;
        store.reset();
        restore_link_seams();
        link_timing::set_active(link_timing());
    }

    // Connects to the instrument and opens `function` on both threads with `window` as the
    // lock-in panel, from an empty ring; false when the link does not come up.
    bool open(connect_instrument_type instrument_type, control_interface_serialnum function, QObject *window)
    {
        display_thread->set_display_window(display_window_role::lock_in_panel, window);
        link_thread->start();
        display_thread->start();
        if (!connect_to_served_instrument(*dialog)) {
            qWarning("data_road: no connection to the simulated instrument");
            return false;
        }
        display_thread->set_connected_instrument(instrument_type, tcp_link);
        if (!QTest::qWaitFor(
                [this] { return link_thread->current_work_mode() == int(Communication_Process_Thread::mode_scan); },
                15000)) {
            qWarning("data_road: the link did not start scanning");
            return false;
        }
        link_thread->device_transfer_type_handle_activate(function);
        display_thread->set_dsiplay_thread_mode(function);
        store->reset_ring_buffers();
        return true;
    }

    void stop()
    {
        link_thread->stop();
        display_thread->stop();
        link_thread->wait();
        display_thread->wait();
    }

    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Device_Connect_Window> dialog;
    std::unique_ptr<Communication_Process_Thread> link_thread;
    std::unique_ptr<Display_Process_Thread> display_thread;
    std::unique_ptr<served_instrument> instrument;
};
