#include "lockin_60m_status_area.h"

#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

enum class field_type { byte, word16, int32, real32, real64 };

struct status_field
{
    const char *mnemonic;
    int offset;
    field_type type;
    int channels = 0;      // 0: one field; otherwise one per channel "#0", "#1", ...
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
    return 1;
}

using t = field_type;
const status_field status_fields[] = {
    {"ISRC", 0, t::byte},       {"INHZ", 1, t::byte},       {"IGND", 2, t::byte},       {"ICPL", 3, t::byte},
    {"SENS", 8, t::byte},       {"GAIN", 9, t::byte},       {"OFLT", 10, t::byte},      {"OFSL", 11, t::byte},
    {"SYNC", 12, t::byte},      {"FMOD", 13, t::byte},      {"RSLP", 14, t::byte},      {"PHAS", 15, t::real32},
    {"FREQ", 19, t::real64},    {"SWPT", 27, t::byte},      {"SWRM", 28, t::byte},      {"SLLM", 29, t::real64},
    {"SULM", 37, t::real64},    {"SSLL", 45, t::real64},    {"SSLG", 53, t::real32},    {"STLM", 57, t::int32},
    {"DMOD", 81, t::byte, 3},   {"HARM", 84, t::word16, 3}, {"DARB", 90, t::real64, 3},
    {"DEQU", 114, t::word16, 3, 0}, {"DEQU", 126, t::real64, 3, 1}, {"DEQU", 120, t::word16, 3, 2},
    {"DEQU", 150, t::real64, 3, 3},
    {"SADD", 214, t::byte},     {"SWVT", 215, t::byte},     {"SLVL", 216, t::real32},   {"SVLL", 220, t::real32},
    {"SVUL", 224, t::real32},   {"SVSL", 228, t::real32},   {"SVSG", 232, t::real32},   {"SVTM", 236, t::int32},
    {"SVRM", 240, t::byte},
    {"COUT", 261, t::byte, 4},  {"CAUX", 265, t::real32, 4}, {"COFP", 281, t::real32, 4},
    {"CEXP", 297, t::word16, 4}, {"CSPE", 305, t::byte},
    {"TRIG", 325, t::byte},
};

template <typename T>
void put(QByteArray &frame, int offset, T value)
{
    qToBigEndian(value, frame.data() + offset);
}

bool whole_in(double value, double lowest, double highest)
{
    return value == std::trunc(value) && value >= lowest && value <= highest;
}

// The value written in the field's kind; false when it is none.
bool write_field(QByteArray &frame, int offset, field_type type, const QString &text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (!number || !std::isfinite(value))
        return false;
    switch (type) {
    case field_type::byte:
        if (!whole_in(value, 0, 255))
            return false;
        frame[offset] = char(quint8(value));
        return true;
    case field_type::word16:
        if (!whole_in(value, 0, 65535))
            return false;
        put(frame, offset, quint16(value));
        return true;
    case field_type::int32:
        if (!whole_in(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
            return false;
        put(frame, offset, qint32(value));
        return true;
    case field_type::real32: {
        if (std::abs(value) > double(std::numeric_limits<float>::max()))
            return false;
        const float real = float(value);
        quint32 bits;
        std::memcpy(&bits, &real, sizeof bits);
        put(frame, offset, bits);
        return true;
    }
    case field_type::real64: {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        put(frame, offset, bits);
        return true;
    }
    }
    return false;
}

} // namespace

void write_lockin_60m_status(QByteArray &frame, int area, const stored_setting &stored)
{
    for (const status_field &field : status_fields) {
        const QString mnemonic = QString::fromLatin1(field.mnemonic);
        const int copies = field.channels == 0 ? 1 : field.channels;
        for (int channel = 0; channel < copies; ++channel) {
            const QString key = field.channels == 0 ? mnemonic : mnemonic + QLatin1Char('#') + QString::number(channel);
            const QString value = stored(key);
            if (value.isEmpty())
                continue;
            const int offset = area + field.offset + channel * width_of(field.type);
            if (offset < 0 || offset + width_of(field.type) > frame.size())
                continue;
            write_field(frame, offset, field.type, value.section(QLatin1Char(','), field.value_index, field.value_index));
        }
    }
}
