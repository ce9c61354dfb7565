#pragma once

// Time constants and poll limits of the instrument link, in milliseconds and counts. The
// product runs on the default values; tests may install a scaled profile to run faster.
struct link_timing
{
    // Transports
    int serial_write_wait_ms = 10;   // longest wait for a serial write to leave
    int tcp_write_wait_ms = 1;       // longest wait for a TCP write to leave
    int tcp_connect_wait_ms = 5000;  // longest wait for the instrument to accept a TCP connection

    // Communication thread
    int thread_start_wait_ms = 1000; // before the first pass
    int scan_pause_ms = 500;         // after each scan pass
    int idle_pass_wait_ms = 50;      // a pass of a mode that has no step yet

    // Scan and connect steps
    int identification_poll_ms = 50;     // between two reads of an "*IDN?" reply
    int scan_poll_limit = 50;            // reads of a probed port's reply
    int port_pause_ms = 200;             // blocking pause after a probed or refused port is closed
    int connect_reset_wait_ms = 100;     // after "CPLCLUP"
    int connect_progress_wait_ms = 300;  // after the ring is at 50
    int connect_success_wait_ms = 800;   // after the ring is at 100
    int connect_empty_poll_limit = 100;  // empty reads of the serial identification reply
    int tcp_identification_polls = 5;    // reads of the TCP identification reply

    // Command exchange
    int command_settle_ms = 10;          // after the command line is written
    int command_poll_ms = 5;             // between two reads of a reply line
    int command_empty_poll_limit = 100;  // empty reads before a query is given up
    int qk5230_repeat_wait_ms = 100;     // before the QK5230's second write

    // Every time multiplied by factor, rounded, at least 1 ms; poll limits stay. A factor
    // that is not a finite number above 0 leaves the profile unchanged.
    link_timing scaled(double factor) const;

    // The profile the link uses now. Install a profile only while no link is in use.
    static link_timing active();
    static void set_active(const link_timing &timing);
};
