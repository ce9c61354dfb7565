// Random bytes into the chunk-stream router, cut into pieces at places the input chooses.
#include "fuzz_quiet_messages.h"
#include "lock_in_packet.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    install_quiet_message_handler();
    lock_in_packet packets;
    chunk_stream_buffer buffer;
    // First byte: piece length for feeding the rest (1..256).
    const size_t piece = size_t(data[0]) + 1;
    for (size_t at = 1; at < size; at += piece) {
        const size_t n = (size - at) < piece ? (size - at) : piece;
        buffer.append(QByteArray(reinterpret_cast<const char *>(data + at), int(n)));
        packets.function_packet_stream_analysis(buffer);
        while (!packets.is_mtrl_queue_empty())
            packets.take_mtrl_packet();
        while (!packets.is_function_queue_empty())
            packets.take_function_packet();
        while (!packets.is_pll_queue_empty())
            packets.take_pll_packet();
    }
    return 0;
}
