#pragma once

// The display side of the data road made on the test's own (GUI) thread, for driving single
// display steps: a data store, the window entry relay, the display context and both processors.

#include "auxiliary_function_display_processer.h"
#include "display_context.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_display_processer.h"
#include "paced_waits.h"
#include "window_entry_relay.h"
#include "worker_sleeper.h"

struct direct_display
{
    lock_in_data_packet_manager store;
    worker_sleeper sleeper;
    paced_waits waits{sleeper};
    window_entry_relay windows{store};
    connected_instrument instrument;
    display_context context{store, windows, waits, instrument};
    lock_in_display_processer lock_in{context};
    auxiliary_function_display_processer functions{context};
};

// The store a window reaches through the program's pointer (the resets of a new sampling setting),
// for the life of the object.
struct program_store
{
    explicit program_store(lock_in_data_packet_manager &store) { lock_in_data_packet_manager_instance = &store; }
    ~program_store() { lock_in_data_packet_manager_instance = nullptr; }
    program_store(const program_store &) = delete;
    program_store &operator=(const program_store &) = delete;
};
