#pragma once

#include "fuzz_quiet_messages.h"
#include "lock_in_data_packet_manager.h"

// The one data store a fuzz target feeds, made on first use with Qt's messages silenced (a
// decoder's warnings about bad input would flood the run).
inline lock_in_data_packet_manager &fuzzed_store()
{
    static lock_in_data_packet_manager *instance = [] {
        install_quiet_message_handler();
        return new lock_in_data_packet_manager();
    }();
    return *instance;
}
