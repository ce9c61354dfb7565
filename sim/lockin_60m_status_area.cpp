/*
 * Builds the status area of a lock-in data frame from a table of fields, each with an offset
 * relative to the area, a binary kind, a power-on text, an optional channel count and the index of
 * one comma-separated item. `write_lockin_60m_status` walks the table and, for each field and
 * channel, looks up the stored value under the field's key and picks its item. It writes that item
 * big-endian when it is a number that fits the field's kind. Otherwise it writes the same item of
 * the power-on text. Fields that would fall outside the frame are left untouched.
 */
#include "lockin_60m_status_area.h"

#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The binary kinds a field can have; `width_of` gives their size in bytes, which both steps the
// channel copies and bounds-checks each write.
enum class field_type { byte, word16, int32, real32, real64 };

// One row of the status table: with `channels` above 0 the field repeats at consecutive offsets
// one field width apart, so HARM at 84 with 3 channels of word16 covers 84, 86 and 88.
struct status_field
{
    const char *mnemonic;
    int offset;
    field_type type;
    const char *power_on;  // the value before the console sets one
    int channels = 0;      // 0: one field; otherwise one per channel "#0", "#1", ...
    // Picks one item of the value, counting from 0: the DEQU row with index 1 takes "1000" from
    // "1,1000,1,1000" and writes it as a real64 at 126, 134 and 142.
    int value_index = 0;   // the item of a "," separated value
};

int width_of(field_type type)
{
    switch (type) {
    case field_type::byte: return 1;
    case field_type::word16: return 2;
    case field_type::int32:
    case field_type::real32: return 4;
    case field_type::real64: return 8;
    }
    // Reached only for a value outside the enumerators listed above.
    return 1;
}

using t = field_type;
// Each field with the value a freshly started instrument reports (those of a fresh panel).
const status_field status_fields[] = {
    {"ISRC", 0, t::byte, "0"},        {"INHZ", 1, t::byte, "0"},         {"IGND", 2, t::byte, "1"},
    {"ICPL", 3, t::byte, "0"},        {"SENS", 8, t::byte, "24"},        {"GAIN", 9, t::byte, "0"},
    {"OFLT", 10, t::byte, "13"},      {"OFSL", 11, t::byte, "1"},        {"SYNC", 12, t::byte, "0"},
    {"FMOD", 13, t::byte, "0"},       {"RSLP", 14, t::byte, "0"},        {"PHAS", 15, t::real32, "0"},
    {"FREQ", 19, t::real64, "1000"},  {"SWPT", 27, t::byte, "0"},        {"SWRM", 28, t::byte, "0"},
    {"SLLM", 29, t::real64, "1000"},  {"SULM", 37, t::real64, "1000"},   {"SSLL", 45, t::real64, "1000"},
    {"SSLG", 53, t::real32, "0"},     {"STLM", 57, t::int32, "1"},
    {"DMOD", 81, t::byte, "0", 3},    {"HARM", 84, t::word16, "1", 3},   {"DARB", 90, t::real64, "1000", 3},
    {"DEQU", 114, t::word16, "1,1000,1,1000", 3, 0}, {"DEQU", 126, t::real64, "1,1000,1,1000", 3, 1},
    {"DEQU", 120, t::word16, "1,1000,1,1000", 3, 2}, {"DEQU", 150, t::real64, "1,1000,1,1000", 3, 3},
    {"SADD", 214, t::byte, "0"},      {"SWVT", 215, t::byte, "1"},       {"SLVL", 216, t::real32, "1"},
    {"SVLL", 220, t::real32, "1"},    {"SVUL", 224, t::real32, "1"},     {"SVSL", 228, t::real32, "1"},
    {"SVSG", 232, t::real32, "0"},    {"SVTM", 236, t::int32, "1"},      {"SVRM", 240, t::byte, "0"},
    {"COUT", 261, t::byte, "0", 4},   {"CAUX", 265, t::real32, "1", 4},  {"COFP", 281, t::real32, "0", 4},
    {"CEXP", 297, t::word16, "1", 4}, {"CSPE", 305, t::byte, "0"},
    {"TRIG", 325, t::byte, "0"},
};

template <typename T>
void put(QByteArray &frame, int offset, T value)
{
    // Stores the value's bytes most significant first at the given offset; the caller has already
    // checked that offset plus the field width lies within the frame.
    qToBigEndian(value, frame.data() + offset);
}

bool whole_in(double value, double lowest, double highest)
{
    // True only for a whole number in the closed range: 24.0 passes for a byte, while 24.5, -1 and
    // 256 fail.
    return value == std::trunc(value) && value >= lowest && value <= highest;
}

// The value written in the field's kind; false when it is none.
bool write_field(QByteArray &frame, int offset, field_type type, const QString &text)
{
    bool number = false;
    // Text that is not a number, including an empty item, fails here, which sends the caller to
    // the power-on value.
    const double value = text.trimmed().toDouble(&number);
    // Rejects "inf" and "nan" texts, so the integer casts and the float narrowing below only see
    // finite values.
    if (!number || !std::isfinite(value))
        return false;
    switch (type) {
    case field_type::byte:
        if (!whole_in(value, 0, 255))
            return false;
        // A single byte has no byte order, so it is stored directly.
        frame[offset] = char(quint8(value));
        return true;
    case field_type::word16:
        if (!whole_in(value, 0, 65535))
            return false;
        put(frame, offset, quint16(value));
        return true;
    case field_type::int32:
        // The range check comes before the cast, so a text such as 3e9 is refused rather than
        // wrapped.
        if (!whole_in(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
            return false;
        put(frame, offset, qint32(value));
        return true;
    case field_type::real32: {
        // Values beyond the largest float would narrow to infinity and are refused; smaller values
        // are rounded to float precision.
        if (std::abs(value) > double(std::numeric_limits<float>::max()))
            return false;
        const float real = float(value);
        quint32 bits;
        // Copies the float's bit pattern into an integer so that `put` can byte-swap the IEEE
        // representation.
        std::memcpy(&bits, &real, sizeof bits);
        put(frame, offset, bits);
        return true;
    }
    // Any finite double fits a real64 field, so no range check is needed.
    case field_type::real64: {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        put(frame, offset, bits);
        return true;
    }
    }
    // Reached only for a type outside the listed enumerators.
    return false;
}

} // namespace

// `area` is the frame offset of the status area; every table offset is added to it.
void write_lockin_60m_status(QByteArray &frame, int area, const stored_setting &stored)
{
    for (const status_field &field : status_fields) {
        const QString mnemonic = QString::fromLatin1(field.mnemonic);
        const int copies = field.channels == 0 ? 1 : field.channels;
        for (int channel = 0; channel < copies; ++channel) {
            // Channel fields are keyed from 0, as "HARM#0" to "HARM#2"; single fields use the bare
            // mnemonic.
            const QString key = field.channels == 0 ? mnemonic : mnemonic + QLatin1Char('#') + QString::number(channel);
            // Example: area 10, HARM channel 2 gives 10 + 84 + 2 * 2 = 98.
            const int offset = area + field.offset + channel * width_of(field.type);
            // Skips any field that would start before the frame or run past its end, for example
            // when the frame is shorter than the area needs.
            if (offset < 0 || offset + width_of(field.type) > frame.size())
                continue;
            const auto item = [&field](const QString &value) {
                // A section with equal start and end yields just that item. A value without commas
                // gives its whole text for index 0, and an index past the last item gives an empty
                // string, which then fails to parse.
                return value.section(QLatin1Char(','), field.value_index, field.value_index);
            };
            // The power-on write's result is ignored; it uses the same item index as the stored
            // value.
            if (!write_field(frame, offset, field.type, item(stored(key))))
                write_field(frame, offset, field.type, item(QString::fromLatin1(field.power_on)));
        }
    }
}
