#pragma once

// What lock-in window tests need to run a window against the simulated instrument: the resources,
// the pieces of served_instrument_road.h, and the whole data road up to the window.

#include "served_instrument_road.h"

#include "display_process_thread.h"
#include "foundation_resources.h"
#include "timing_test_support.h"
#include "windows_resources.h"

inline void init_window_test_resources()
{
    init_foundation_resources();
    init_windows_resources();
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
        install_production_timing();
    }

    // Connects to the instrument and opens `function` on both threads with `window` as the
    // lock-in panel, from an empty ring; false when the link does not come up. The threads start
    // with the first connection and serve the ones after a disconnect.
    bool open(connect_instrument_type instrument_type, control_interface_serialnum function, QObject *window)
    {
        display_thread->set_display_window(display_window_role::lock_in_panel, window);
        if (!link_thread->isRunning())
            link_thread->start();
        if (!display_thread->isRunning())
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

    // The operator's disconnect as the main window carries it out: both threads leave the
    // function, the lock-in panel is fed no more (the test may then delete it), and the link
    // closes. True once the instrument has lost the connection and the link scans again.
    bool disconnect()
    {
        link_thread->device_transfer_type_handle_activate(function_none);
        display_thread->set_dsiplay_thread_mode(function_none);
        display_thread->set_display_window(display_window_role::lock_in_panel, nullptr);
        QSignalSpy gone(instrument->tcp.get(), &sim_tcp_server::client_disconnected);
        dialog->disconnect_ethernet_device();
        if (!QTest::qWaitFor([&gone] { return !gone.isEmpty(); }, connect_step_wait_ms())) {
            qWarning("data_road: the link did not close");
            return false;
        }
        if (!QTest::qWaitFor(
                [this] { return link_thread->current_work_mode() == int(Communication_Process_Thread::mode_scan); },
                connect_step_wait_ms())) {
            qWarning("data_road: the link did not return to scanning");
            return false;
        }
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
