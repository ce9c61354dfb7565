#include "link_timing.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {

QMutex active_mutex;
link_timing active_profile;

int scaled_ms(int ms, double factor)
{
    const double value = std::round(ms * factor);
    if (value < 1.0)
        return 1;
    return value > 1e9 ? 1000000000 : int(value);
}

} // namespace

link_timing link_timing::scaled(double factor) const
{
    if (!std::isfinite(factor) || factor <= 0.0)
        return *this;
    link_timing result = *this;
    result.serial_write_wait_ms = scaled_ms(serial_write_wait_ms, factor);
    result.tcp_write_wait_ms = scaled_ms(tcp_write_wait_ms, factor);
    result.tcp_connect_wait_ms = scaled_ms(tcp_connect_wait_ms, factor);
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
