#pragma once

// Time constants of the instrument link, in milliseconds. The product runs on the
// default values; tests may install a scaled profile to run faster.
struct link_timing
{
    int serial_write_wait_ms = 10;   // longest wait for a serial write to leave
    int tcp_write_wait_ms = 1;       // longest wait for a TCP write to leave
    int tcp_connect_wait_ms = 5000;  // longest wait for the instrument to accept a TCP connection

    // Every time multiplied by factor, rounded, at least 1 ms. A factor that is not a
    // finite number above 0 leaves the profile unchanged.
    link_timing scaled(double factor) const;

    // The profile the link uses now. Install a profile only while no link is in use.
    static link_timing active();
    static void set_active(const link_timing &timing);
};
