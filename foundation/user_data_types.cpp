/*
 * Turns raw bytes into numbers: each decoder copies its type's width of bytes into a local buffer,
 * reversed when asked, and copy_value_bytes then moves that buffer into the result through a
 * temporary of the type its code picks. The decoders use codes 5 to 9; codes 0 to 4 pick the same
 * types.
 */
#include "user_data_types.h"

#include <cstring>

namespace {

// Going through a local T with memcpy needs no alignment of either pointer; both must hold at
// least sizeof(T) bytes.
template <typename T>
void copy_through(const void *source, void *destination)
{
    T value;
    std::memcpy(&value, source, sizeof(T));
    std::memcpy(destination, &value, sizeof(T));
}

// Reads `width` bytes, reversed if asked, into a local buffer and copies them as `code`.
template <typename T>
T read_value(const char *bytes, bool reversed, int code)
{
    char buffer[sizeof(T)];
    // With reversed set, a float's bytes b0 b1 b2 b3 land in the buffer as b3 b2 b1 b0.
    for (size_t i = 0; i < sizeof(T); ++i)
        buffer[i] = reversed ? bytes[sizeof(T) - 1 - i] : bytes[i];
    T value{};
    copy_value_bytes(buffer, &value, code);
    return value;
}

} // namespace

void copy_value_bytes(const void *source, void *destination, int type_code)
{
    switch (type_code) {
    case 0: case 5: copy_through<qint16>(source, destination); break;
    case 1: case 6: copy_through<qint32>(source, destination); break;
    case 2: case 7: copy_through<qint64>(source, destination); break;
    case 3: case 8: copy_through<float>(source, destination); break;
    case 4: case 9: copy_through<double>(source, destination); break;
    default: break;
    }
}

float user_data_types::bytes_to_float(const char *bytes, bool reversed) const
{
    return read_value<float>(bytes, reversed, 8);
}

double user_data_types::bytes_to_double(const char *bytes, bool reversed) const
{
    return read_value<double>(bytes, reversed, 9);
}

qint16 user_data_types::bytes_to_int16(const char *bytes, bool reversed) const
{
    return read_value<qint16>(bytes, reversed, 5);
}

qint32 user_data_types::bytes_to_int32(const char *bytes, bool reversed) const
{
    return read_value<qint32>(bytes, reversed, 6);
}
