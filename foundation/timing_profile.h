#ifndef TIMING_PROFILE_H
#define TIMING_PROFILE_H

// The program's one timing profile: every time constant of the instrument link, the display
// thread and the windows, in milliseconds, and the link's poll limits. The program runs on the
// default values; tests install a scaled profile to run faster.

// The instrument link (communication thread).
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
    int tcp_identification_wait_ms = 1000;  // longest wait for a whole TCP identification reply

    // Command exchange
    int command_settle_ms = 10;          // after the command line is written
    int command_poll_ms = 5;             // between two reads of a reply line
    int command_empty_poll_limit = 100;  // empty reads before a query is given up
    int qk5230_repeat_wait_ms = 100;     // before the QK5230's second write

    // Lock-in poll steps
    int lock_in_read_interval_ms = 10;   // between two reads of an answer
    int qk6120_read_interval_ms = 20;    // the same for the QK6120 family
    int qk6160_attempt_wait_ms = 80;     // between a QK6160 data query and its read
    int lock_in_empty_read_limit = 100;  // empty reads before a pass times out
    int qk6160_attempt_limit = 100;      // QK6160 queries before a pass times out
    int lock_in_timeout_limit = 5;       // consecutive time-outs that mean the link is lost
    int tcp_repeat_quiet_reads = 10;     // empty reads before a TCP data query is repeated
    int text_timeout_wait_ms = 50;       // after a text step's time-out below the limit
    // Step lengths: the least time between the ends of two paced poll steps.
    int frame_step_ms = 30;              // QK6151 serial, QK5140D
    int tcp_frames_step_ms = 60;         // QK6151 and PXIe over TCP
    int text_step_ms = 100;              // text replies and the hub
    int qk6120_serial_step_ms = 90;
    int qk6120_tcp_step_ms = 50;

    // Lock-in set-up steps
    int setup_short_pause_ms = 50;       // after each line: PXIe, QK5140, QK5140D, QK5230
    int setup_long_pause_ms = 100;       // after each line: QK6151, hub, QK7210, QK6120
    int setup_final_wait_ms = 500;       // after a download, and after "SAMP1"
    int setup_drain_empty_reads = 100;   // reads that bring nothing before the QK6151 set-up goes on
    int bias_reply_poll_ms = 5;          // between two reads of a bias reply
    int bias_reply_poll_limit = 20;      // reads before a bias entry is given up
    int bias_settle_wait_ms = 100;       // after the bias table is handed over
    int handshake_wait_ms = 50;          // between "*IDN?" and its read in the QK6151 set-up
    int handshake_tries = 5;

    // Function set-up and poll steps
    int function_setup_pause_ms = 50;    // after each line of a function set-up
    int function_read_interval_ms = 10;  // after a sample or PID query, and between two reads
    int function_empty_read_limit = 100; // empty reads before a function pass times out
    int function_timeout_limit = 10;     // consecutive time-outs that mean the link is lost
    int function_step_ms = 100;          // oscilloscope, spectrum and PID
    int pid_timeout_wait_ms = 50;        // after a PID time-out below the limit
    int scope_attempt_wait_ms = 200;     // between a QK6160 scope query and its read
    int scope_attempt_limit = 100;       // scope queries before a pass times out
    int sweeper_idle_wait_ms = 50;       // a pass while no sweep runs (no events served)
    int sweeper_dwell_slice_ms = 10;     // one pass of the dwell wait (no events served)
    int sweeper_reading_ms = 50;         // the share of a step's dwell the reading itself takes
    int sweeper_step_wait_ms = 2000;     // longest wait after a reading for the next step's setting
    int sweeper_read_interval_ms = 5;    // between two reads of a sweep reading
    int sweeper_retry_wait_ms = 100;     // between two tries of a sweep reading
    int sweeper_tcp_tries = 10;
    int sweeper_serial_tries = 2;

    // Firmware transfer
    int firmware_prepare_wait_ms = 100;        // before the announcement (TCP, serial bursts)
    int firmware_ready_poll_ms = 100;          // between two reads of the ready answer
    int firmware_empty_poll_limit = 100;       // empty reads before the ready or finish answer is given up
    int firmware_burst_block_wait_ms = 2;      // before each block: serial, QK6120 family
    int firmware_spaced_block_wait_ms = 10;    // after each block: serial, spaced
    int firmware_short_pause_ms = 20;          // after every 200 blocks: TCP, QK6160 serial
    int firmware_long_pause_ms = 50;           // after every 200 blocks: other serial bursts
    int firmware_end_wait_ms = 1000;           // before "STUP" (TCP, serial bursts)
    int firmware_finish_poll_ms = 2000;        // between two reads of the finish answer
    int firmware_close_wait_ms = 100;          // after "CLUP" (TCP, serial bursts)
    int firmware_spaced_close_wait_ms = 1000;  // after "CLUP": serial, spaced
    int firmware_cancel_wait_ms = 100;         // before "CPLCLUP"
    int firmware_cancel_reply_wait_ms = 1000;  // after "CPLCLUP"
    int firmware_failure_wait_ms = 100;        // from the failure phase to the link-loss report
};

// The display thread's step lengths, in ticks (milliseconds spent in waits that serve events).
struct display_timing
{
    int step_ticks = 50;        // the lock-in panels, the oscilloscope and the spectra
    int slow_step_ticks = 100;  // the PID window and the QK6160 scope
    int sweeper_pause_ms = 50;  // the sweeper step's plain pause
};

// The windows' animations and delays (GUI thread).
struct window_timing
{
    int logo_edge_ms = 1000;         // a dot's run along one edge of the logo triangle
    int panel_open_ms = 500;         // the function panel sliding down
    int panel_close_ms = 200;        // the function panel sliding up
    int page_slide_ms = 500;         // one page sliding out of the page stack while the next slides in
    int window_set_delete_ms = 600;  // from the return to the home page to the model windows' deletion
    int launcher_switch_ms = 600;    // from a click on the function launcher to the switch
    int ring_turn_ms = 500;          // a progress ring's move to a new value
    int cursor_wheel_settle_ms = 100;  // a cursor read-out follows a wheel zoom this long after its last step
    int sync_query_delay_ms = 100;   // PXIe: from a frequency command to its "SYNC?"
    int phase_query_delay_ms = 1000; // PXIe: from an auto-phase command to its "PHAS?"
};

struct timing_profile
{
    link_timing link;
    display_timing display;
    window_timing windows;

    // Every time multiplied by factor by the rule of timing_scale.h; poll limits and tries are
    // counts and stay. A factor that is not a finite number above 0 leaves the profile unchanged.
    timing_profile scaled(double factor) const;

    // The profile in use (any thread). Install one only while no link is in use and before the
    // windows that read it are built.
    static timing_profile active();
    static void set_active(const timing_profile &profile);
};

#endif
