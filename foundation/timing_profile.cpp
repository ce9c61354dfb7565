/*
 * Holds the process-wide timing profile behind a mutex and builds scaled copies of a profile.
 * scaled() copies the profile and rescales, through scaled_milliseconds, only the time fields
 * named in three pointer-to-member lists, one per section. Counts such as poll limits and tries
 * are absent from the lists and stay as they are. active() and set_active() copy the whole profile
 * under the same lock.
 */
#include "timing_profile.h"

#include "timing_scale.h"

#include <QMutex>
#include <QMutexLocker>

#include <initializer_list>

namespace {

// Guards active_profile, and readers get a copy, so a later set_active does not change a profile
// already taken.
QMutex active_mutex;
timing_profile active_profile;

// Applies one factor to each listed int member of a section; a member missing from the list keeps
// its value.
template <typename Section>
void scale_times(Section &section, std::initializer_list<int Section::*> times, double factor)
{
    for (int Section::*time : times)
        section.*time = scaled_milliseconds(section.*time, factor);
}

} // namespace

timing_profile timing_profile::scaled(double factor) const
{
    if (!is_timing_scale_factor(factor))
        return *this;
    timing_profile result = *this;
    // With factor 0.1, tcp_connect_wait_ms 5000 becomes 500 and serial_write_wait_ms 10 becomes 1,
    // while scan_poll_limit is not listed and stays 50. A new time field of link_timing scales
    // only once it is added to this list.
    scale_times(result.link,
                {&link_timing::serial_write_wait_ms, &link_timing::tcp_write_wait_ms,
                 &link_timing::tcp_connect_wait_ms, &link_timing::thread_start_wait_ms, &link_timing::scan_pause_ms,
                 &link_timing::idle_pass_wait_ms, &link_timing::identification_poll_ms, &link_timing::port_pause_ms,
                 &link_timing::connect_reset_wait_ms, &link_timing::connect_progress_wait_ms,
                 &link_timing::connect_success_wait_ms, &link_timing::tcp_identification_wait_ms,
                 &link_timing::command_settle_ms,
                 &link_timing::command_poll_ms, &link_timing::qk5230_repeat_wait_ms,
                 &link_timing::lock_in_read_interval_ms, &link_timing::qk6120_read_interval_ms,
                 &link_timing::qk6160_attempt_wait_ms, &link_timing::text_timeout_wait_ms,
                 &link_timing::frame_step_ms, &link_timing::tcp_frames_step_ms, &link_timing::text_step_ms,
                 &link_timing::qk6120_serial_step_ms, &link_timing::qk6120_tcp_step_ms,
                 &link_timing::setup_short_pause_ms, &link_timing::setup_long_pause_ms,
                 &link_timing::setup_final_wait_ms, &link_timing::bias_reply_poll_ms,
                 &link_timing::bias_settle_wait_ms, &link_timing::handshake_wait_ms,
                 &link_timing::function_setup_pause_ms, &link_timing::function_read_interval_ms,
                 &link_timing::function_step_ms, &link_timing::pid_timeout_wait_ms,
                 &link_timing::scope_attempt_wait_ms, &link_timing::sweeper_idle_wait_ms,
                 &link_timing::sweeper_dwell_slice_ms, &link_timing::sweeper_reading_ms,
                 &link_timing::sweeper_step_wait_ms, &link_timing::sweeper_read_interval_ms,
                 &link_timing::sweeper_retry_wait_ms,
                 &link_timing::firmware_prepare_wait_ms, &link_timing::firmware_ready_poll_ms,
                 &link_timing::firmware_burst_block_wait_ms, &link_timing::firmware_spaced_block_wait_ms,
                 &link_timing::firmware_short_pause_ms, &link_timing::firmware_long_pause_ms,
                 &link_timing::firmware_end_wait_ms, &link_timing::firmware_finish_poll_ms,
                 &link_timing::firmware_close_wait_ms, &link_timing::firmware_spaced_close_wait_ms,
                 &link_timing::firmware_cancel_wait_ms, &link_timing::firmware_cancel_reply_wait_ms,
                 &link_timing::firmware_failure_wait_ms},
                factor);
    // step_ticks and slow_step_ticks are ticks, yet they are scaled like the millisecond times.
    scale_times(result.display,
                {&display_timing::step_ticks, &display_timing::slow_step_ticks, &display_timing::sweeper_pause_ms},
                factor);
    // Every window_timing field is listed here, so all window animations and query delays scale.
    scale_times(result.windows,
                {&window_timing::logo_edge_ms, &window_timing::panel_open_ms,
                 &window_timing::panel_close_ms, &window_timing::page_slide_ms, &window_timing::window_set_delete_ms,
                 &window_timing::launcher_switch_ms, &window_timing::ring_turn_ms,
                 &window_timing::cursor_wheel_settle_ms, &window_timing::sync_query_delay_ms,
                 &window_timing::phase_query_delay_ms},
                factor);
    return result;
}

timing_profile timing_profile::active()
{
    // Returns a copy made under the lock, so the caller can keep reading it while another thread
    // installs a new profile.
    QMutexLocker lock(&active_mutex);
    return active_profile;
}

void timing_profile::set_active(const timing_profile &profile)
{
    QMutexLocker lock(&active_mutex);
    active_profile = profile;
}
