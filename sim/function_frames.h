#ifndef FUNCTION_FRAMES_H
#define FUNCTION_FRAMES_H

// The function data an instrument sends: oscilloscope and spectrum sample blocks, QK6160
// converter packets, the hub's chunked streams, and the PID and sweeper snapshot replies,
// with where each value belongs in the console's data store.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// ---- Oscilloscope and spectrum sample blocks ("RADC?") -------------------------------------

// Bytes of one sample word: 2 for the QK6140, QK6150 and QK6151 (14-bit samples), 4 for the
// PXIe lock-ins (24-bit samples), 0 for a model without sample blocks.
int sample_word_bytes(int instrument_type);
// The sample codes as big-endian words of the model's width, scale factors 1 and 2 as
// big-endian doubles, then the tag byte: 2N + 17 or 4N + 17 bytes.
QByteArray sample_block(int instrument_type, const QVector<quint32> &codes, double scale_factor_1,
                        double scale_factor_2, quint8 tag);

// ---- QK6160 converter packets ("SCOP:DATA?") -----------------------------------------------

class adc_packet_builder
{
public:
    static constexpr int packet_size = 525312;
    static constexpr int arrays = 4;
    static constexpr int array_samples = 65536;
    static constexpr int trailer_values = 16;

    adc_packet_builder();  // every sample and trailer value 0

    // Array 0..3 (A..D), sample 0..65535; the raw 16-bit word, sent low byte first.
    void set_sample(int array, int index, qint16 raw);
    void set_trailer(int index, double value);
    QByteArray packet() const;

private:
    QByteArray bytes;
};

// ---- The hub's chunked streams -------------------------------------------------------------

// One stream: every payload as a chunk (8-digit hexadecimal length, CR LF, payload, CR LF),
// then "0\r\n\r\n".
QByteArray chunked_stream(const QList<QByteArray> &payloads);

struct hub_measurement
{
    qint8 channel;  // the code byte, 1..10 for the hub's channels
    QByteArray text;
};

// A measurement stream ("MTRL"): one sample set, an entry per channel.
QByteArray hub_measurement_stream(const QVector<hub_measurement> &entries);
// A stream of one named entry: "*PLL" or "OVLD" with a channel's flag, or a configuration
// answer under any other name.
QByteArray hub_named_stream(const QByteArray &name, qint8 code, const QByteArray &text);

constexpr int hub_measurement_fields = 19;
// The comma-joined fields of a measurement entry.
QByteArray hub_measurement_text(const QVector<double> &fields);
// The value block a field of a hub channel (1..10) lands in: fields 2d and 2d + 1 are X and Y
// of demodulator d + 1, then X noise, Y noise and the reference frequency.
int hub_field_block(int channel, int field);

// ---- PID and sweeper snapshot replies ------------------------------------------------------

enum class function_reply_kind { pid, sweeper };

enum class function_field_role {
    real,               // a real into `block`
    pair_x,             // X of a demodulator into `block`; R and θ are computed with its Y
    pair_y,             // Y of that demodulator into `block`
    overload_flag,      // the input overload of `channel` (0 or 1) as a flag
    overload_low_byte,  // the input overload of `channel`, the low byte of a 16-bit value
    unread              // sent by the instrument, not taken
};

struct function_field_layout
{
    function_field_role role;
    int block;
    int channel;
};

// The fields of a model's reply, in order; empty for a model without one.
QVector<function_field_layout> function_reply_layout(function_reply_kind kind, int instrument_type);
// The values joined with "," as the polling step hands them on.
QString function_reply_text(const QVector<double> &fields);

#endif
