#pragma once

#include <QByteArray>
#include <QMutex>

class QIODevice;

// What a receive buffer holds and has held.
struct receive_state
{
    int limit = 0;
    int held = 0;        // bytes held now
    int reserved = 0;    // memory reserved for them
    int peak = 0;        // the most held at once since the limit was last set
    bool flooded = false;
};

// Bytes a transport has received and its caller has not taken yet. The read handler
// appends and the caller takes, both under receive_mutex, so no byte is lost or taken
// twice. Opening and closing a link leave the bytes in place.
//
// The buffer holds at most its limit: bytes that arrive beyond it are dropped as they
// arrive, and the link counts as flooded (no answer collected meanwhile can be whole) until
// a clear finds nothing held, or a new link starts. Memory held for a flood is given back
// as the bytes are taken.
class link_receive_buffer
{
public:
    // The limit until the owner sets one, and the least there is.
    static constexpr int default_limit = 2 * 1024 * 1024;
    static constexpr int least_limit = 4096;

    // Bytes beyond a lower limit stay until they are taken. Starts the peak afresh.
    void set_limit(int bytes);

    // Moves everything the device holds into the buffer, up to the limit; drops the rest.
    void append_available(QIODevice &device);
    QByteArray take_all();
    // Copies at most capacity bytes to destination and removes them; the rest stays
    // for the next take. Returns the number of bytes copied.
    int take_into(char *destination, int capacity);
    // Drops every byte held; when none was held, the link is quiet and no longer flooded.
    void clear();
    // A new link: what was dropped before does not count against it.
    void start_link();

    bool flooded() const;
    receive_state state() const;

private:
    mutable QMutex receive_mutex;
    QByteArray receive_buffer;
    int byte_limit = default_limit;
    int most_held = 0;
    bool dropping = false;
};
