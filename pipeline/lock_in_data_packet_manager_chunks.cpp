// Chunk-stream decoders: the hub's packets and the QK6151's chunk stream.

#include "lock_in_data_packet_manager.h"
#include "reply_field_conversion.h"

#include <optional>

using namespace store_layout;
using namespace reply_fields;

namespace {

bool is_hub_channel(int code)
{
    return code >= 1 && code <= hub_channels;
}

// Blocks of a hub channel's values (channel counts from 1, demodulator from 0).
int hub_block(int group, int channel, int demodulator)
{
    return group + hub_demodulators * (channel - 1) + demodulator;
}

} // namespace

void lock_in_data_packet_manager::chunk_packet_analysis_pxie(const QByteArray &packet)
{
    frame_accumulator.append(packet);
    function_packet_stream_analysis(frame_accumulator);
    store_hub_measurements();
    while (!is_function_queue_empty()) {
        const function_packet answer = take_function_packet();
        emit chunk_configure_data_analysis_parameters_send(answer.text);
        emit chunk_configure_data_analysis_answer_send(answer.name, answer.code, answer.text);
    }
    store_hub_flags();
}

void lock_in_data_packet_manager::qk6151_new_data_packet_analysis(const QByteArray &packet)
{
    QByteArray bytes = packet;
    function_packet_stream_analysis(bytes);
    while (!is_mtrl_queue_empty())
        take_mtrl_packet();
    while (!is_function_queue_empty())
        take_function_packet();
}

// Every entry of one MTRL stream (one sample set of all channels) goes into the slot at the
// write index; the slot is published when the stream's entries are stored, so the display
// never hands out a slot that is being filled. A stream without an entry for a hub channel
// takes no slot.
void lock_in_data_packet_manager::store_hub_measurements()
{
    std::optional<qint32> stream;
    bool slot_filled = false;
    while (!is_mtrl_queue_empty()) {
        const mtrl_packet entry = take_mtrl_packet();
        if (stream && *stream != entry.stream_number && slot_filled) {
            advance_ring_write_index();
            slot_filled = false;
        }
        stream = entry.stream_number;
        if (!is_hub_channel(entry.code))
            continue;
        store_hub_channel(entry.code, entry.text, ring_write_index());
        slot_filled = true;
    }
    if (slot_filled)
        advance_ring_write_index();
}

// A payload of 19 numbers fills the channel's values, a "nan" or an infinity among them as
// not a number (never as a reading of 0); any other payload clears them for channels 5 to 10
// and leaves them for channels 1 to 4.
void lock_in_data_packet_manager::store_hub_channel(int channel, const QString &text, int slot)
{
    const QStringList fields = text.split(QLatin1Char(','));
    std::array<double, hub_entry_fields> values{};
    const bool valid = fields.size() == hub_entry_fields && to_reals(fields, values, to_real_or_nan);
    if (!valid) {
        if (channel < hub_first_cleared_channel)
            return;
        values.fill(0);
    }

    for (int d = 0; d < hub_demodulators; ++d) {
        const int x_block = hub_block(block_x, channel, d);
        write_block(x_block, slot, values[2 * d]);
        write_block(hub_block(block_y, channel, d), slot, values[2 * d + 1]);
        write_polar(x_block, slot);
    }
    write_block(block_x_noise + channel - 1, slot, values[hub_x_noise_field]);
    write_block(block_y_noise + channel - 1, slot, values[hub_y_noise_field]);
    write_block(block_frequency + channel - 1, slot, values[hub_frequency_field]);
}

void lock_in_data_packet_manager::store_hub_flags()
{
    if (is_pll_queue_empty())
        return;
    QList<function_packet> entries;
    while (!is_pll_queue_empty())
        entries.append(take_pll_packet());
    update_status(store->pxie, [&entries](pxie_status_record &r) {
        for (const function_packet &entry : entries) {
            if (!is_hub_channel(entry.code))
                continue;
            quint8 *flags = entry.name == QLatin1String("*PLL") ? r.pll_locked
                            : entry.name == QLatin1String("OVLD") ? r.overload
                                                                  : nullptr;
            if (flags)
                flags[entry.code - 1] = entry.text.toUInt(nullptr, 10) != 0 ? 1 : 0;
        }
    });
}
