// Text reply decoders: QK5140, QK5230, QK7210, PXIe on the serial link, and the bias table.

#include "lock_in_data_packet_manager.h"
#include "reply_field_conversion.h"

using namespace store_layout;
using namespace reply_fields;

// A reply needs at least 21 comma fields. Any field that fails to parse returns before the ring or
// status is written, so a bad reply leaves no partial entry.
void lock_in_data_packet_manager::usart_buffer_analysis_qk5140(const QString &reply)
{
    const QStringList fields = reply.split(QLatin1Char(','));
    if (fields.size() < qk5140_reply_fields)
        return;
    std::array<double, qk5140_reply_blocks.size()> values;
    qk5140_status_bytes flags{};
    // values holds the 18 reals, so the three flags are fields 18, 19 and 20.
    const int first_flag = int(values.size());
    if (!to_reals(fields, values))
        return;
    for (int k = 0; k < 3; ++k)
        if (!to_int_flag(fields.at(first_flag + k), flags[k]))
            return;

    // Every block is written into the same slot before the index moves on, so one reply fills
    // exactly one ring slot.
    const int slot = ring_write_index();
    for (std::size_t i = 0; i < values.size(); ++i)
        write_block(qk5140_reply_blocks[i], slot, values[i]);
    update_status(store->qk5140, [&flags](qk5140_status_bytes &bytes) { bytes = flags; });
    advance_ring_write_index();
}

void lock_in_data_packet_manager::usart_buffer_analysis_qk5230(const QString &reply)
{
    const QStringList fields = reply.split(QLatin1Char(','));
    if (fields.size() < qk5230_reply_fields)
        return;
    std::array<double, qk5230_reply_blocks.size()> values;
    if (!to_reals(fields, values))
        return;
    // Each field must parse as an unsigned 16-bit value or the reply is dropped.
    std::array<quint16, 3> words{};
    const int first_flag = int(values.size());
    for (int k = 0; k < 3; ++k)
        if (!to_ushort(fields.at(first_flag + k), words[k]))
            return;

    const int slot = ring_write_index();
    for (std::size_t i = 0; i < values.size(); ++i)
        write_block(qk5230_reply_blocks[i], slot, values[i]);
    // Nonzero words become 1, and field k goes to status byte qk5230_reply_status_bytes[k]. With
    // flag fields "0,3,1", byte 2 becomes 0 while bytes 0 and 1 become 1.
    update_status(store->qk5230, [&words](qk5230_status_bytes &bytes) {
        for (int k = 0; k < 3; ++k)
            bytes[qk5230_reply_status_bytes[k]] = words[k] != 0 ? 1 : 0;
    });
    advance_ring_write_index();
}

void lock_in_data_packet_manager::usart_buffer_analysis_qk7210(const QString &reply)
{
    // The whole reply is one number, stored as the frequency in block 320.
    double frequency = 0;
    if (!to_real(reply, frequency))
        return;
    write_block(qk7210_frequency_block, ring_write_index(), frequency);
    advance_ring_write_index();
}

void lock_in_data_packet_manager::usart_buffer_analysis_pxie(const QString &reply)
{
    const QStringList fields = reply.split(QLatin1Char(','));
    if (fields.size() < pxie_reply_fields)
        return;
    std::array<double, pxie_reply_blocks.size()> values;
    if (!to_reals(fields, values))
        return;
    quint8 overload = 0;
    quint8 pll_locked = 0;
    std::array<quint16, 7> harmonics{};
    if (!to_int_flag(fields.at(pxie_reply_overload_field), overload)
        || !to_int_flag(fields.at(pxie_reply_pll_field), pll_locked))
        return;
    // The seven harmonic states are fields 39..45, the last field the 46-field minimum requires.
    for (int k = 0; k < 7; ++k)
        if (!to_ushort(fields.at(pxie_reply_harmonic_field + k), harmonics[k]))
            return;

    const int slot = ring_write_index();
    for (std::size_t i = 0; i < values.size(); ++i)
        write_block(pxie_reply_blocks[i], slot, values[i]);
    update_status(store->pxie, [&](pxie_status_record &r) {
        r.overload[0] = overload;
        r.pll_locked[0] = pll_locked;
        for (int k = 0; k < 7; ++k)
            r.harmonic_state_text[k] = harmonics[k];
    });
    advance_ring_write_index();
}

void lock_in_data_packet_manager::bias_analysis_60m(const QString &text)
{
    // Carriage returns are removed first, and at most 70 fields are used. A field that fails to
    // parse keeps its old table entry, and fields past 70 are ignored.
    QString joined = text;
    joined.remove(QLatin1Char('\r'));
    const QStringList fields = joined.split(QLatin1Char(','));
    const int count = qMin(int(fields.size()), bias_table_entries);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const uint value = fields.at(i).toUInt(&ok, 10);
        // Only the low byte is kept, so a value of 300 is stored as 44.
        if (ok)
            store->bias_calibration_table[i] = quint8(value & 0xFF);
    }
}
