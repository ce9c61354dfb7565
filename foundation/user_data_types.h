#ifndef USER_DATA_TYPES_H
#define USER_DATA_TYPES_H

#include <QtGlobal>

// Plain byte copy through a temporary of the value's type (codes 0..9, see the .cpp);
// other codes do nothing. Never converts between types, never reverses bytes.
void copy_value_bytes(const void *source, void *destination, int type_code);

// Raw bytes to values. `reversed` means the source holds the most significant byte first
// (the instruments' frame order); the bytes are then taken in reverse. Each decoder reads
// exactly its width; the caller's bytes are never modified.
class user_data_types
{
public:
    float bytes_to_float(const char *bytes, bool reversed) const;
    double bytes_to_double(const char *bytes, bool reversed) const;
    qint16 bytes_to_int16(const char *bytes, bool reversed) const;
    qint32 bytes_to_int32(const char *bytes, bool reversed) const;
};

#endif
