#pragma once

#include <QByteArray>
#include <QMutex>

class QIODevice;

// Bytes a transport has received and its caller has not taken yet. The read handler
// appends and the caller takes, both under receive_mutex, so no byte is lost or taken
// twice. Opening and closing a link leave the bytes in place.
class link_receive_buffer
{
public:
    // Moves everything the device holds into the buffer.
    void append_available(QIODevice &device);
    QByteArray take_all();
    // Copies at most capacity bytes to destination and removes them; the rest stays
    // for the next take. Returns the number of bytes copied.
    int take_into(char *destination, int capacity);
    void clear();

private:
    QMutex receive_mutex;
    QByteArray receive_buffer;
};
