#pragma once

// The road of an instrument's data as the main window lays it, for the window tests of any layer.

#include "served_instrument_road.h"

#include "display_process_thread.h"
#include "timing_test_support.h"

// The simulated `model` on TCP (or on a pseudo-terminal, where the serial link finds it), the
// communication thread polling it, the data store decoding on the GUI thread (the test connects
// the decoder it needs) and the display thread handing what it takes to the window. The road goes
// before the window it feeds; stop() ends both threads first.
class data_road
{
public:
    explicit data_road(const QString &model, sim_link link = sim_link::tcp)
    {
        install_test_link_timing();
        store = install_data_store();
        dialog = std::make_unique<Device_Connect_Window>();
        device_connect_window_instance = dialog.get();
        link_thread = std::make_unique<Communication_Process_Thread>();
        display_thread = std::make_unique<Display_Process_Thread>(*store);
        connect_dialog_to_thread(*dialog, *link_thread, dialog_requests::connect_and_disconnect);
        if (link == sim_link::tcp) {
            instrument = serve_on_tcp(model);
        } else {
            instrument = std::make_unique<served_instrument>(model, sim_link::serial);
            link_seams::set_extra_serial_ports({instrument->port()});
        }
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

    // Connects to the instrument and opens `function` on both threads with `window` fed in `role`
    // (the lock-in panel unless said otherwise), from an empty ring; false when the link does not
    // come up. The threads start with the first connection and serve the ones after a disconnect.
    bool open(connect_instrument_type instrument_type, control_interface_serialnum function, QObject *window,
              display_window_role role = display_window_role::lock_in_panel)
    {
        if (!connect(instrument_type, window, role))
            return false;
        enter(function);
        return true;
    }

    // The first half of open(): the window registered, the threads running and the link up and
    // scanning; false when it does not come up.
    bool connect(connect_instrument_type instrument_type, QObject *window,
                 display_window_role role = display_window_role::lock_in_panel)
    {
        fed_role = role;
        display_thread->set_display_window(role, window);
        if (!link_thread->isRunning())
            link_thread->start();
        if (!display_thread->isRunning())
            display_thread->start();
        QSignalSpy created(dialog.get(), &Device_Connect_Window::Send_Creator_Function_Widget);
        dialog->connect_device_by_link_type(instrument->address(), instrument->link_type());
        if (!wait_for_connect_step(*dialog, created)) {
            qWarning("data_road: no connection to the simulated instrument");
            return false;
        }
        display_thread->set_connected_instrument(instrument_type, instrument->link_type());
        if (!QTest::qWaitFor(
                [this] { return link_thread->current_work_mode() == int(Communication_Process_Thread::mode_scan); },
                15000)) {
            qWarning("data_road: the link did not start scanning");
            return false;
        }
        return true;
    }

    // The second half: `function` chosen on both threads, from an empty ring.
    void enter(control_interface_serialnum function)
    {
        link_thread->device_transfer_type_handle_activate(function);
        display_thread->set_dsiplay_thread_mode(function);
        store->reset_ring_buffers();
    }

    // The operator's disconnect as the main window carries it out: both threads leave the
    // function, the window is fed no more (the test may then delete it), and the link closes.
    // True once the link scans again (on TCP, once the instrument has lost the connection first).
    bool disconnect()
    {
        link_thread->device_transfer_type_handle_activate(function_none);
        display_thread->set_dsiplay_thread_mode(function_none);
        display_thread->set_display_window(fed_role, nullptr);
        if (instrument->tcp) {
            QSignalSpy gone(instrument->tcp.get(), &sim_tcp_server::client_disconnected);
            dialog->disconnect_ethernet_device();
            if (!QTest::qWaitFor([&gone] { return !gone.isEmpty(); }, connect_step_wait_ms())) {
                qWarning("data_road: the link did not close");
                return false;
            }
        } else {
            dialog->disconnect_usb_device();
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

private:
    display_window_role fed_role = display_window_role::lock_in_panel;
};
