/*
 * Encodes the simulated instruments' function data and describes where its values land in the data
 * store. Sample blocks and converter packets are filled into zeroed byte arrays at computed
 * offsets, and hub streams wrap payloads in length-prefixed chunks. The PID and sweeper tables
 * list each reply field's role and block, in reply order, per instrument type. Numbers in the text
 * forms are written with 17 significant digits through joined_numbers.
 */
#include "function_frames.h"

#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace {

template <typename Word>
void put_big_endian(QByteArray &bytes, int offset, Word word)
{
    // The caller must keep offset + sizeof(Word) inside bytes; there is no bounds check here.
    qToBigEndian(word, bytes.data() + offset);
}

void put_big_endian_double(QByteArray &bytes, int offset, double value)
{
    // The double goes through its 64-bit pattern so that the byte swap acts on an integer.
    quint64 word;
    std::memcpy(&word, &value, sizeof word);
    put_big_endian(bytes, offset, word);
}

QString joined_numbers(const QVector<double> &values)
{
    QStringList texts;
    // 17 significant digits let every double be read back exactly; whole numbers print without a
    // fraction, so 3 gives "3".
    for (double value : values)
        texts.append(QString::number(value, 'g', 17));
    return texts.join(QLatin1Char(','));
}

} // namespace

// ---- Sample blocks -------------------------------------------------------------------------

int sample_word_bytes(int instrument_type)
{
    // Instrument types 5..7 use 16-bit words and types 8..10 use 32-bit words.
    if (instrument_type >= 5 && instrument_type <= 7)
        return 2;
    if (instrument_type >= 8 && instrument_type <= 10)
        return 4;
    return 0;
}

QByteArray sample_block(int instrument_type, const QVector<quint32> &codes, double scale_factor_1,
                        double scale_factor_2, quint8 tag)
{
    const int width = sample_word_bytes(instrument_type);
    const int trailer = width * codes.size();
    // Codes come first, then the two doubles and the tag: for 3 codes of width 2 the block is 23
    // bytes, with scale factors at 6 and 14 and the tag at 22.
    QByteArray bytes(trailer + 17, '\0');
    for (int i = 0; i < codes.size(); ++i) {
        if (width == 2)
            put_big_endian(bytes, 2 * i, quint16(codes[i]));
        else
            put_big_endian(bytes, 4 * i, quint32(codes[i]));
    }
    put_big_endian_double(bytes, trailer, scale_factor_1);
    put_big_endian_double(bytes, trailer + 8, scale_factor_2);
    bytes[trailer + 16] = char(tag);
    return bytes;
}

// ---- Converter packets ---------------------------------------------------------------------

adc_packet_builder::adc_packet_builder()
    : bytes(packet_size, '\0')
{
}

void adc_packet_builder::set_sample(int array, int index, qint16 raw)
{
    // Arrays A and B share the first half, C and D the second; group k of a pair carries
    // samples 4k..4k + 3, the first array's group before the second's.
    const int offset = (array / 2) * 262144 + 16 * (index / 4) + 8 * (array % 2) + 2 * (index % 4);
    // Example: array B (1), sample 5 gives 0 + 16 × 1 + 8 + 2 = 26; array C (2), sample 0 starts
    // the second half at 262144.
    qToLittleEndian(raw, bytes.data() + offset);
}

void adc_packet_builder::set_trailer(int index, double value)
{
    // Trailer doubles follow both sample halves from 524288, 8 bytes each and big-endian, unlike
    // the little-endian samples.
    put_big_endian_double(bytes, 524288 + 8 * index, value);
}

QByteArray adc_packet_builder::packet() const
{
    return bytes;
}

// ---- Hub streams ---------------------------------------------------------------------------

QByteArray chunked_stream(const QList<QByteArray> &payloads)
{
    QByteArray stream;
    for (const QByteArray &payload : payloads)
        stream += QByteArray::number(payload.size(), 16).rightJustified(8, '0') + "\r\n" + payload + "\r\n";
    // With no payloads, the stream is only the terminator.
    return stream + "0\r\n\r\n";
}

QByteArray hub_measurement_stream(const QVector<hub_measurement> &entries)
{
    // After the two header chunks, each entry adds two chunks: its channel code byte, then its
    // text.
    QList<QByteArray> payloads = {"HUB", "MTRL"};
    for (const hub_measurement &entry : entries) {
        payloads.append(QByteArray(1, char(entry.channel)));
        payloads.append(entry.text);
    }
    return chunked_stream(payloads);
}

QByteArray hub_named_stream(const QByteArray &name, qint8 code, const QByteArray &text)
{
    return chunked_stream({"HUB", name, QByteArray(1, char(code)), text});
}

QByteArray hub_measurement_text(const QVector<double> &fields)
{
    return joined_numbers(fields).toUtf8();
}

int hub_field_block(int channel, int field)
{
    const int c = channel - 1;
    // Even fields go to the X range starting at 80 and odd fields to the Y range starting at 160:
    // channel 2, field 5 gives 160 + 8 + 2 = 170.
    if (field < 16)
        return (field % 2 == 0 ? 80 : 160) + 8 * c + field / 2;
    // Fields 16..18 select X noise, Y noise and frequency, at the group base plus the channel
    // index; field must stay below hub_measurement_fields.
    const int groups[3] = {340, 350, 320};
    return groups[field - 16] + c;
}

// ---- PID and sweeper replies ---------------------------------------------------------------

namespace {

using role = function_field_role;

function_field_layout real(int block)
{
    return {role::real, block, 0};
}

// X and Y of a demodulator.
QVector<function_field_layout> pair(int x_block)
{
    // The Y block is the X block + 80, so pair(80) gives blocks 80 and 160.
    return {{role::pair_x, x_block, 0}, {role::pair_y, x_block + 80, 0}};
}

QVector<function_field_layout> qk5230_fields()
{
    return {real(80), real(160), real(0), real(240), real(320)};
}

QVector<function_field_layout> qk5140_fields()
{
    return pair(80) + QVector<function_field_layout>{real(320)} + pair(81) + pair(82);
}

QVector<function_field_layout> qk5140d_fields()
{
    return pair(80) + QVector<function_field_layout>{real(320)} + pair(81) + pair(82)
           + QVector<function_field_layout>{real(330)} + pair(88) + QVector<function_field_layout>{real(321)}
           + pair(89) + pair(90) + QVector<function_field_layout>{real(331)};
}

QVector<function_field_layout> lockin_60m_fields()
{
    return pair(80) + QVector<function_field_layout>{real(320)} + pair(81) + pair(82) + pair(83)
           + QVector<function_field_layout>{real(340), real(350)};
}

QVector<function_field_layout> pxie_demodulator_fields()
{
    QVector<function_field_layout> fields;
    for (int d = 0; d < 8; ++d)
        fields += pair(80 + d);
    return fields;
}

function_field_layout flag(int channel)
{
    // The block is left 0 for flags; channel selects the input.
    return {role::overload_flag, 0, channel};
}

QVector<function_field_layout> pid_layout(int type)
{
    switch (type) {
    case 1: return qk5230_fields();
    case 2: return qk5140_fields();
    case 3: return qk5140d_fields();
    case 5:
    case 6:
    case 7: return lockin_60m_fields();
    case 8:
    case 9:
    case 10:
        return pxie_demodulator_fields()
               + QVector<function_field_layout>{real(340), real(350), real(320), real(360), real(361), real(368),
                                                real(369)};
    // Types without a PID reply, such as 4, get an empty list.
    default: return {};
    }
}

QVector<function_field_layout> sweeper_layout(int type)
{
    switch (type) {
    case 1: return qk5230_fields() + QVector<function_field_layout>{flag(0)};
    case 2: return qk5140_fields() + QVector<function_field_layout>{real(330), flag(0)};
    case 3: return qk5140d_fields() + QVector<function_field_layout>{flag(0), flag(1)};
    case 5:
    case 6:
    case 7: return lockin_60m_fields() + QVector<function_field_layout>{flag(0)};
    case 8:
    case 9:
    case 10:
        return pxie_demodulator_fields()
               + QVector<function_field_layout>{real(340), real(350), real(320), {role::unread, 0, 0}};
    // Type 12 has only a sweeper reply; its two overloads are low bytes of 16-bit values for
    // channels 0 and 1.
    case 12:
        return {real(80), real(160), real(0), real(240), real(320), real(88), real(168), real(8), real(248), real(321),
                {role::overload_low_byte, 0, 0}, {role::overload_low_byte, 0, 1}};
    default: return {};
    }
}

} // namespace

QVector<function_field_layout> function_reply_layout(function_reply_kind kind, int instrument_type)
{
    // Any kind other than pid is treated as a sweeper reply.
    return kind == function_reply_kind::pid ? pid_layout(instrument_type) : sweeper_layout(instrument_type);
}

QString function_reply_text(const QVector<double> &fields)
{
    return joined_numbers(fields);
}
