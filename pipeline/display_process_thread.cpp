/*
 * Runs the display thread. run() builds the sleeper, waits, context and both processors on the
 * thread's own stack, then repeats one mode-chosen step a pass until stop is requested. Setters
 * called from other threads write atomics or the relay. The mode setter and stop() reach the
 * running sleeper only under sleeper_mutex, which attach_sleeper fills at the start of run() and
 * clears at its end.
 */
#include "display_process_thread.h"

#include "auxiliary_function_display_processer.h"
#include "lock_in_display_processer.h"
#include "paced_waits.h"
#include "timing_profile.h"
#include "worker_sleeper.h"

#include <QMutexLocker>

Display_Process_Thread::Display_Process_Thread(lock_in_data_packet_manager &store, QObject *parent)
    : QThread(parent), store(store), windows(store)
{
    // Registered so these enum types can travel through queued signal and slot connections between
    // threads.
    qRegisterMetaType<control_interface_serialnum>("control_interface_serialnum");
    qRegisterMetaType<connect_instrument_type>("connect_instrument_type");
}

Display_Process_Thread::~Display_Process_Thread()
{
    stop();
    // Joins before the members are destroyed, since the running loop uses the store reference, the
    // relay and the instrument fields.
    wait();
}

void Display_Process_Thread::stop()
{
    // Set before the interrupt, so the loop sees it once the wait ends and leaves.
    stop_requested = true;
    QMutexLocker lock(&sleeper_mutex);
    if (sleeper)
        sleeper->interrupt();
}

int Display_Process_Thread::dsiplay_thread_mode() const
{
    return display_mode.load(std::memory_order_acquire);
}

void Display_Process_Thread::set_connected_instrument(connect_instrument_type type, int link_type)
{
    instrument.set(type, link_type);
}

void Display_Process_Thread::set_display_window(display_window_role role, QObject *window)
{
    windows.set_window(role, window);
}

QObject *Display_Process_Thread::display_window(display_window_role role) const
{
    return windows.window(role);
}

quint64 Display_Process_Thread::handed_over_entries(display_window_role role) const
{
    return windows.handed_over_count(role);
}

void Display_Process_Thread::set_dsiplay_thread_mode(control_interface_serialnum mode)
{
    display_mode.store(mode, std::memory_order_release);
    // An idle pass waits for this.
    QMutexLocker lock(&sleeper_mutex);
    if (sleeper)
        sleeper->wake();
}

void Display_Process_Thread::attach_sleeper(worker_sleeper *waits)
{
    QMutexLocker lock(&sleeper_mutex);
    sleeper = waits;
    // Covers a stop() that ran before run() attached its sleeper: the new sleeper starts
    // interrupted, so the first wait ends at once.
    if (sleeper && stop_requested)
        sleeper->interrupt();
}

void Display_Process_Thread::run()
{
    worker_sleeper sleeper_of_thread;
    attach_sleeper(&sleeper_of_thread);
    paced_waits waits(sleeper_of_thread);
    const display_context context{store, windows, waits, instrument};
    lock_in_display_processer lock_in(context);
    auxiliary_function_display_processer functions(context);

    while (!stop_requested)
        run_display_mode_step(lock_in, functions, waits);

    // Detached before sleeper_of_thread goes out of scope, so a later stop() or mode change never
    // reaches a destroyed sleeper.
    attach_sleeper(nullptr);
}

void Display_Process_Thread::run_display_mode_step(lock_in_display_processer &lock_in,
                                                   auxiliary_function_display_processer &functions,
                                                   paced_waits &waits)
{
    switch (display_mode.load(std::memory_order_acquire)) {
    case function_qk6151_panel: lock_in.show_qk6151(); break;
    case function_pxie_panel: lock_in.show_pxie(); break;
    case function_qk5140_panel: lock_in.show_qk5140(); break;
    case function_qk5140d_panel: lock_in.show_qk5140d(); break;
    case function_qk7210_panel: lock_in.show_qk7210(); break;
    case function_qk5230_panel: lock_in.show_qk5230(); break;
    case function_qk6160_panel: lock_in.show_qk6160(); break;
    case function_qk6120_panel: lock_in.show_qk6120(); break;
    case function_oscilloscope: functions.show_waveform(); break;
    case function_spectrum: functions.show_spectrum(); break;
    case function_pid: functions.show_pid(); break;
    case function_sweeper: functions.show_sweeper(); break;
    // Mode 0 and unknown values park the thread until set_dsiplay_thread_mode wakes the sleeper or
    // stop() interrupts it.
    default: waits.sleep_until_woken(); break;
    }
}
