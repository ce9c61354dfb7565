#pragma once

#include "timing_profile.h"

#include <QString>

// How a firmware image goes out over one link to one model: the block size, the waits
// around the blocks, the pauses, and how the instrument's answers are recognised. Waits of
// 0 ms are not made.
struct firmware_transfer_variant
{
    enum path_kind { tcp, serial_bursts, serial_spaced };

    static constexpr int blocks_per_pause = 200;

    path_kind path = tcp;
    bool prepare_link = false;          // wait prepare_wait_ms and clear the port buffers before "OPUP"
    int prepare_wait_ms = 0;
    bool answers_end_lines = false;     // the ready and finish answers count only when "\r" follows them
    int block_size = 100;
    int wait_before_block_ms = 0;
    int wait_after_block_ms = 0;
    int pause_ms = 0;                   // after every blocks_per_pause blocks
    int end_wait_ms = 0;                // before "STUP"
    bool clear_before_end = false;      // clear the port buffers before "STUP"
    bool cancel_while_burning = false;  // the cancel request is also tested while waiting for the burn
    int close_wait_ms = 0;              // after "CLUP"

    // TCP, every model.
    static firmware_transfer_variant tcp_link(const link_timing &timing);
    // Serial link, the models of uses_serial_bursts: the QK6151 family, the QK6160 and the
    // QK6120 family (512-byte blocks for the latter).
    static firmware_transfer_variant serial_link_bursts(int instrument_type, const link_timing &timing);
    // Serial link, every other model.
    static firmware_transfer_variant serial_link_spaced(const link_timing &timing);
    static bool uses_serial_bursts(int instrument_type);

    // Whether reply holds answer as this variant recognises it.
    bool answered(const QString &reply, const QString &answer) const;
};
