/*
 * Keeps one active link_timing behind a mutex, handed out and replaced as whole copies, and
 * derives scaled profiles from a given one.
 */
#include "link_timing.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <initializer_list>

namespace {

QMutex active_mutex;
link_timing active_profile;

int scaled_ms(int ms, double factor)
{
    // Rounds, then clamps to at least 1 ms and at most 1e9: 200 ms at 0.25 gives 50, and 1 ms at
    // 0.3 gives 1.
    const double value = std::round(ms * factor);
    if (value < 1.0)
        return 1;
    return value > 1e9 ? 1000000000 : int(value);
}

} // namespace

link_timing link_timing::scaled(double factor) const
{
    // A NaN, infinite, zero or negative factor returns an unchanged copy.
    if (!std::isfinite(factor) || factor <= 0.0)
        return *this;
    link_timing result = *this;
    // Only these time fields are scaled; poll limits such as scan_poll_limit keep their counts.
    for (int link_timing::*time : {&link_timing::serial_write_wait_ms, &link_timing::tcp_write_wait_ms,
                                   &link_timing::tcp_connect_wait_ms, &link_timing::thread_start_wait_ms,
                                   &link_timing::scan_pause_ms, &link_timing::idle_pass_wait_ms,
                                   &link_timing::identification_poll_ms, &link_timing::port_pause_ms,
                                   &link_timing::connect_reset_wait_ms, &link_timing::connect_progress_wait_ms,
                                   &link_timing::connect_success_wait_ms, &link_timing::command_settle_ms,
                                   &link_timing::command_poll_ms, &link_timing::qk5230_repeat_wait_ms})
        result.*time = scaled_ms(this->*time, factor);
    return result;
}

link_timing link_timing::active()
{
    QMutexLocker lock(&active_mutex);
    return active_profile;
}

void link_timing::set_active(const link_timing &timing)
{
    QMutexLocker lock(&active_mutex);
    active_profile = timing;
}
