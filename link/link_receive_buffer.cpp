/*
 * Holds a transport's received bytes behind one mutex, capped at a limit. append_available moves a
 * device's bytes in and drops the excess, which marks the buffer flooded, while take_all and
 * take_into hand bytes out and trim memory. The flood mark ends only through a clear that finds
 * the buffer empty, or through start_link; set_limit restarts the peak count.
 */
#include "link_receive_buffer.h"

#include <QIODevice>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

void link_receive_buffer::set_limit(int bytes)
{
    QMutexLocker lock(&receive_mutex);
    // A limit below least_limit is raised to it: set_limit(100) gives 4096. Bytes already held
    // beyond a lower limit are not cut.
    byte_limit = std::max(bytes, least_limit);
    most_held = receive_buffer.size();
}

void link_receive_buffer::append_available(QIODevice &device)
{
    QMutexLocker lock(&receive_mutex);
    // Availability is asked again each round, so bytes that arrive during a read are handled in
    // the same call.
    for (qint64 available = device.bytesAvailable(); available > 0; available = device.bytesAvailable()) {
        const int held = receive_buffer.size();
        const int wanted = int(std::min<qint64>(available, std::max(byte_limit - held, 0)));
        qint64 moved = 0;
        if (wanted > 0) {
            // Grows as a byte array would, but never reserves beyond the limit.
            if (receive_buffer.capacity() < held + wanted)
                receive_buffer.reserve(std::min(byte_limit, std::max(held + wanted, 2 * receive_buffer.capacity())));
            receive_buffer.resize(held + wanted);
            moved = std::max<qint64>(device.read(receive_buffer.data() + held, wanted), 0);
            receive_buffer.resize(held + int(moved));
        }
        if (moved < wanted) {
            if (moved == 0)
                break;   // the device reports bytes it does not hand over
            continue;
        }
        // The limit was reached: with limit 4096, 4000 held and 200 available, 96 are kept, the
        // other 104 are skipped, and the buffer is flooded.
        if (available > moved) {
            dropping = true;
            if (device.skip(available - moved) <= 0)
                break;
        }
    }
    most_held = std::max(most_held, receive_buffer.size());
}

QByteArray link_receive_buffer::take_all()
{
    QMutexLocker lock(&receive_mutex);
    QByteArray taken;
    taken.swap(receive_buffer);
    return taken;
}

int link_receive_buffer::take_into(char *destination, int capacity)
{
    if (destination == nullptr || capacity <= 0)
        return 0;
    QMutexLocker lock(&receive_mutex);
    const int count = std::min(capacity, receive_buffer.size());
    if (count == 0)
        return 0;
    std::memcpy(destination, receive_buffer.constData(), size_t(count));
    receive_buffer.remove(0, count);
    // What is left keeps no more memory than it needs.
    if (receive_buffer.isEmpty())
        receive_buffer = QByteArray();
    else if (receive_buffer.capacity() > 2 * receive_buffer.size())
        receive_buffer.squeeze();
    return count;
}

void link_receive_buffer::clear()
{
    QMutexLocker lock(&receive_mutex);
    // A clear that drops bytes leaves the flood mark set, so only a quiet clear ends it.
    if (receive_buffer.isEmpty())
        dropping = false;
    receive_buffer = QByteArray();
}

void link_receive_buffer::start_link()
{
    QMutexLocker lock(&receive_mutex);
    dropping = false;
}

bool link_receive_buffer::flooded() const
{
    QMutexLocker lock(&receive_mutex);
    return dropping;
}

receive_state link_receive_buffer::state() const
{
    QMutexLocker lock(&receive_mutex);
    return {byte_limit, receive_buffer.size(), receive_buffer.capacity(), most_held, dropping};
}
