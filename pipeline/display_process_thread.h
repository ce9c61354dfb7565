#ifndef DISPLAY_PROCESS_THREAD_H
#define DISPLAY_PROCESS_THREAD_H

#include "display_context.h"
#include "display_window_sinks.h"
#include "instrument_types.h"
#include "window_entry_relay.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class auxiliary_function_display_processer;
class lock_in_data_packet_manager;
class lock_in_display_processer;
class worker_sleeper;

// The display thread. Its run() makes the two display processors on this thread and runs one
// step a pass, chosen by the display mode (the chosen function, 1 to 12; with 0 or any other
// value it waits, without a timer, until the mode is set again). The steps read the data store and hand what they take to the registered
// windows, whose entries run on the GUI thread.
//
// The thread object lives on the GUI thread: its slot and setters only set fields that the
// passes read (atomics), and the window registry belongs to the GUI thread. The main window
// starts it at low priority; the destructor stops and joins it.
class Display_Process_Thread : public QThread
{
    Q_OBJECT

public:
    explicit Display_Process_Thread(lock_in_data_packet_manager &store, QObject *parent = nullptr);
    ~Display_Process_Thread() override;

    // Any thread. Ends the wait under way and the loop after the pass under way (also when
    // asked before the first pass); the owner then joins with wait().
    void stop();

    int dsiplay_thread_mode() const;

    // Any thread: the connected model and link (0 serial, 1 TCP), set on every connection.
    void set_connected_instrument(connect_instrument_type type, int link_type);
    // GUI thread: the window that receives the entries of a role (nullptr for none).
    void set_display_window(display_window_role role, QObject *window);
    // GUI thread: the window registered for a role, and how many entries of data taken from the
    // store have reached a window of that role so far.
    QObject *display_window(display_window_role role) const;
    quint64 handed_over_entries(display_window_role role) const;

public slots:
    void set_dsiplay_thread_mode(control_interface_serialnum mode);

protected:
    void run() override;

private:
    void run_display_mode_step(lock_in_display_processer &lock_in, auxiliary_function_display_processer &functions,
                               paced_waits &waits);
    void attach_sleeper(worker_sleeper *waits);

    lock_in_data_packet_manager &store;
    window_entry_relay windows;
    connected_instrument instrument;
    std::atomic<int> display_mode{function_none};
    std::atomic<bool> stop_requested{false};

    QMutex sleeper_mutex;
    worker_sleeper *sleeper = nullptr;
};

#endif
