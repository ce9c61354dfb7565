#include "link_receive_buffer.h"

#include <QIODevice>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

void link_receive_buffer::append_available(QIODevice &device)
{
    QMutexLocker lock(&receive_mutex);
    while (device.bytesAvailable() > 0)
        receive_buffer.append(device.readAll());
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
    if (count > 0) {
        std::memcpy(destination, receive_buffer.constData(), size_t(count));
        receive_buffer.remove(0, count);
    }
    return count;
}

void link_receive_buffer::clear()
{
    QMutexLocker lock(&receive_mutex);
    receive_buffer.clear();
}
