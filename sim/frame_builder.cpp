/*
 * Builds simulated binary data frames and comma-separated text replies, laid out by the frame or
 * reply layout it is given. frame_builder starts from a zero-filled byte array of the layout's
 * size, fills every column with a deterministic pattern, and lets callers overwrite values, raw
 * words, slot statuses and status fields, all through put and get, which apply the layout's byte
 * order. Scaled columns convert through a scale double read from the frame bytes themselves.
 * reply_builder keeps one double per field until text() writes them out.
 */
#include "frame_builder.h"

#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Maps a byte size to the unsigned word of that size; the primary template has no body, so put or
// get on a type of any other size does not compile.
template <int Size>
struct word_of_size;
template <>
struct word_of_size<1> { using type = quint8; };
template <>
struct word_of_size<2> { using type = quint16; };
template <>
struct word_of_size<4> { using type = quint32; };
template <>
struct word_of_size<8> { using type = quint64; };

// Non-finite input gives 0; anything else is clamped first and then rounded half away from zero,
// so 40000.4 against qint16 bounds gives 32767.
qint64 clamped_round(double value, qint64 lowest, qint64 highest)
{
    if (!std::isfinite(value))
        return 0;
    return qint64(std::round(qBound(double(lowest), value, double(highest))));
}

} // namespace

frame_builder::frame_builder(frame_kind kind)
    : format(layout_of(kind)), bytes(format.size, '\0')
{
    if (kind == frame_kind::qk6160) {
        set_status_real64(8772, 2.0);
        set_status_real64(8780, 0.5);
        set_status_real64(8788, 4.0);
    }
    for (int column = 0; column < format.columns.size(); ++column) {
        const frame_column_layout &c = format.columns[column];
        // A frame_real64 column holds one value for the whole frame, every other type one per
        // record.
        const int records = c.type == frame_value_type::frame_real64 ? 1 : format.records;
        for (int record = 0; record < records; ++record) {
            // Scaled columns get raw words spread over their full signed range: an int16 column 1,
            // record 2 gives 97 + 262 - 32768 = -32409.
            if (c.type == frame_value_type::int16_scaled)
                set_raw_value(column, record, (column * 97 + record * 131) % 65536 - 32768);
            else if (c.type == frame_value_type::int32_scaled)
                set_raw_value(column, record, (column * 1000003 + record * 7919) % 2000000000 - 1000000000);
            else
                set_value(column, record, default_value(column, record));
        }
    }
    for (int record = 0; record < format.records && format.slot_status_offset >= 0; ++record)
        set_slot_status(record, quint8((record * 37 + 11) & 0xFF));
    set_sequence_byte(1);
}

const frame_layout &frame_builder::layout() const
{
    return format;
}

void frame_builder::set_sequence_byte(quint8 sequence)
{
    bytes[format.sequence_offset] = char(sequence);
}

void frame_builder::set_value(int column, int record, double value)
{
    const frame_column_layout &c = format.columns.at(column);
    switch (c.type) {
    case frame_value_type::real64:
    case frame_value_type::frame_real64:
        put<double>(element_offset(column, record), value);
        break;
    // The raw word is value / (2^-14 × scale), rounded and clamped to qint16: with scale 2.0, a
    // value of 1.0 stores 8192 and 10.0 clamps to 32767.
    case frame_value_type::int16_scaled:
        set_raw_value(column, record, qint32(clamped_round(value / (std::ldexp(1.0, -14) * scale_of(c)),
                                                           std::numeric_limits<qint16>::min(),
                                                           std::numeric_limits<qint16>::max())));
        break;
    // The same with a 2^-24 step and qint32 bounds; a scale of 0 makes the quotient non-finite,
    // which stores 0.
    case frame_value_type::int32_scaled:
        set_raw_value(column, record, qint32(clamped_round(value / (std::ldexp(1.0, -24) * scale_of(c)),
                                                           std::numeric_limits<qint32>::min(),
                                                           std::numeric_limits<qint32>::max())));
        break;
    }
}

double frame_builder::value(int column, int record) const
{
    const frame_column_layout &c = format.columns.at(column);
    const int offset = element_offset(column, record);
    switch (c.type) {
    case frame_value_type::int16_scaled:
        // The unsigned word is reinterpreted as signed before scaling, so 0x8000 reads as -32768
        // steps; raw 8192 with scale 2.0 gives back 1.0.
        return double(qint16(get<quint16>(offset))) * std::ldexp(1.0, -14) * scale_of(c);
    case frame_value_type::int32_scaled:
        return double(qint32(get<quint32>(offset))) * std::ldexp(1.0, -24) * scale_of(c);
    case frame_value_type::real64:
    case frame_value_type::frame_real64:
        break;
    }
    return get<double>(offset);
}

void frame_builder::set_raw_value(int column, int record, qint32 raw)
{
    const frame_column_layout &c = format.columns.at(column);
    // Real columns are left untouched; an int16 column keeps only the low 16 bits of `raw`.
    if (c.type == frame_value_type::int16_scaled)
        put<quint16>(element_offset(column, record), quint16(raw));
    else if (c.type == frame_value_type::int32_scaled)
        put<quint32>(element_offset(column, record), quint32(raw));
}

int frame_builder::column_of_block(int block) const
{
    for (int column = 0; column < format.columns.size(); ++column)
        if (format.columns[column].block == block)
            return column;
    return -1;
}

void frame_builder::set_slot_status(int record, quint8 status)
{
    // Writes outside the slot range, or in a layout without slots, are ignored.
    if (format.slot_status_offset >= 0 && record >= 0 && record < format.records)
        bytes[format.slot_status_offset + record] = char(status);
}

quint8 frame_builder::slot_status(int record) const
{
    // Out-of-range reads give 0, which cannot be told apart from a stored status of 0.
    if (format.slot_status_offset < 0 || record < 0 || record >= format.records)
        return 0;
    return quint8(bytes.at(format.slot_status_offset + record));
}

void frame_builder::set_status_byte(int offset, quint8 value)
{
    // Every status setter goes through put: the layout's byte order applies and a field that would
    // run past the end is not written at all.
    put<quint8>(offset, value);
}

void frame_builder::set_status_word16(int offset, quint16 value)
{
    put<quint16>(offset, value);
}

void frame_builder::set_status_int32(int offset, qint32 value)
{
    put<quint32>(offset, quint32(value));
}

void frame_builder::set_status_real32(int offset, float value)
{
    put<float>(offset, value);
}

void frame_builder::set_status_real64(int offset, double value)
{
    put<double>(offset, value);
}

void frame_builder::fill_status_pattern()
{
    // Each range is inclusive at both ends, and the pattern overwrites whatever status values were
    // set there before.
    for (const QPair<int, int> &range : format.status_ranges)
        for (int offset = range.first; offset <= range.second; ++offset)
            bytes[offset] = char(status_pattern_byte(offset));
}

quint8 frame_builder::status_pattern_byte(int offset)
{
    // 0x21..0x5D: as the leading byte of a float or double this keeps the value finite.
    return quint8(0x21 + offset % 61);
}

QByteArray frame_builder::frame() const
{
    return bytes;
}

template <typename T>
void frame_builder::put(int offset, T value)
{
    // An access that does not fit entirely in the frame is dropped, so no partial value is ever
    // written.
    if (offset < 0 || offset + int(sizeof(T)) > bytes.size())
        return;
    typename word_of_size<sizeof(T)>::type word;
    std::memcpy(&word, &value, sizeof word);
    word = format.little_endian ? qToLittleEndian(word) : qToBigEndian(word);
    std::memcpy(bytes.data() + offset, &word, sizeof word);
}

template <typename T>
T frame_builder::get(int offset) const
{
    typename word_of_size<sizeof(T)>::type word = 0;
    // Reads outside the frame leave the word zero, so they return a value with all bits clear, 0
    // for integers and 0.0 for doubles.
    if (offset >= 0 && offset + int(sizeof(T)) <= bytes.size())
        std::memcpy(&word, bytes.constData() + offset, sizeof word);
    word = format.little_endian ? qFromLittleEndian(word) : qFromBigEndian(word);
    T value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

int frame_builder::element_offset(int column, int record) const
{
    const frame_column_layout &c = format.columns.at(column);
    // Offsets step by the element size per record: an int32 column starting at 100 puts record 3
    // at 112; a frame_real64 column ignores `record`.
    switch (c.type) {
    case frame_value_type::int16_scaled:
        return c.start + 2 * record;
    case frame_value_type::int32_scaled:
        return c.start + 4 * record;
    case frame_value_type::frame_real64:
        return c.start;
    case frame_value_type::real64:
        break;
    }
    return c.start + 8 * record;
}

double frame_builder::scale_of(const frame_column_layout &column) const
{
    // The scale lives in the frame bytes, so changing the double at scale_offset changes both
    // conversions of that column.
    return get<double>(column.scale_offset);
}

double frame_builder::default_value(int column, int record) const
{
    // Real columns' defaults depend on the range class: class 0 for column 0, record 0 gives -50 ×
    // 0.1 + 0.003125 = -4.996875; class 2 for column 1, record 4 gives 1101.
    switch (format.columns.at(column).range_class) {
    case 0:
        return ((column * 31 + record * 7) % 101 - 50) * 0.1 + 0.003125;    // -4.997 .. 5.003
    case 1:
        return ((column * 13 + record * 29) % 359 - 179) + 0.5;            // -178.5 .. 179.5
    case 2:
        return 1000.0 + column * 100 + record * 0.25;
    case 3:
        return ((column * 17 + record * 3) % 39 - 19) + 0.5;               // -18.5 .. 19.5
    default:
        return 1e-6 * (column + 1) * (record + 1);
    }
}

// ---- Text replies --------------------------------------------------------------------------

reply_builder::reply_builder(reply_kind kind)
    : format(layout_of(kind))
{
    for (int field = 0; field < format.fields.size(); ++field) {
        const reply_field_layout &f = format.fields[field];
        double value = 0;
        switch (f.type) {
        case reply_field_type::real:
            // Real fields on blocks 320..329 start at 1000 + field, those on 240..319 at 10 ×
            // field - 90, the rest at (field + 1) / 64.
            if (f.block >= 320 && f.block < 330)
                value = 1000.0 + field;
            else if (f.block >= 240 && f.block < 320)
                value = 10.0 * field - 90.0;
            else
                value = (field + 1) * 0.015625;
            break;
        case reply_field_type::int_flag:
        case reply_field_type::ushort_flag:
            value = field % 2;
            break;
        case reply_field_type::ushort_value:
            value = f.status_index;
            break;
        }
        values.append(value);
    }
}

const reply_layout &reply_builder::layout() const
{
    return format;
}

void reply_builder::set_field(int field, double value)
{
    if (field >= 0 && field < values.size())
        values[field] = value;
}

double reply_builder::field(int field) const
{
    return values.value(field);
}

int reply_builder::field_of_block(int block) const
{
    // Only real fields are matched; the first one on the block wins, -1 otherwise.
    for (int field = 0; field < format.fields.size(); ++field)
        if (format.fields[field].type == reply_field_type::real && format.fields[field].block == block)
            return field;
    return -1;
}

QString reply_builder::text() const
{
    QStringList fields;
    for (int field = 0; field < values.size(); ++field) {
        // Real fields are written with 17 significant digits so each double reads back unchanged;
        // the others are truncated to whole numbers, so 1.9 writes as 1.
        if (format.fields[field].type == reply_field_type::real)
            fields << QString::number(values[field], 'g', 17);
        else
            fields << QString::number(qint64(values[field]));
    }
    return fields.join(QLatin1Char(','));
}

// Unlike reply text, every entry is followed by a comma, the last included: {5, 7} gives "5,7,";
// an empty list gives an empty string.
QString bias_table_text(const QVector<uint> &entries)
{
    QString text;
    for (uint entry : entries)
        text += QString::number(entry) + QLatin1Char(',');
    return text;
}
