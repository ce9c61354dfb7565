/*
 * Builds the three link presets and the answer test they share. The TCP preset is the base for the
 * burst preset, which overrides the block size, the waits and the pause per model. The spaced
 * preset starts from the struct defaults instead.
 */
#include "firmware_transfer_variant.h"

#include "instrument_types.h"

firmware_transfer_variant firmware_transfer_variant::tcp_link(const link_timing &timing)
{
    firmware_transfer_variant variant;
    variant.path = tcp;
    variant.prepare_link = true;
    variant.prepare_wait_ms = timing.firmware_prepare_wait_ms;
    variant.block_size = 100;
    variant.pause_ms = timing.firmware_short_pause_ms;
    variant.end_wait_ms = timing.firmware_end_wait_ms;
    variant.cancel_while_burning = true;
    variant.close_wait_ms = timing.firmware_close_wait_ms;
    return variant;
}

firmware_transfer_variant firmware_transfer_variant::serial_link_bursts(int instrument_type,
                                                                        const link_timing &timing)
{
    // The burst preset inherits the prepare step, the end wait, cancel-while-burning and the close
    // wait from the TCP preset.
    firmware_transfer_variant variant = tcp_link(timing);
    variant.path = serial_bursts;
    // Only the QK6120 family gets 512-byte blocks and a wait before each block; other models keep
    // 100-byte blocks.
    if (is_qk6120_family(instrument_type)) {
        variant.block_size = 512;
        variant.wait_before_block_ms = timing.firmware_burst_block_wait_ms;
    }
    variant.pause_ms =
        instrument_type == instrument_qk6160 ? timing.firmware_short_pause_ms : timing.firmware_long_pause_ms;
    return variant;
}

firmware_transfer_variant firmware_transfer_variant::serial_link_spaced(const link_timing &timing)
{
    firmware_transfer_variant variant;
    variant.path = serial_spaced;
    // The spaced preset has no prepare step, no pauses and no cancel during the burn, and it waits
    // after each block instead.
    variant.answers_end_lines = true;
    variant.block_size = 200;
    variant.wait_after_block_ms = timing.firmware_spaced_block_wait_ms;
    variant.clear_before_end = true;
    variant.close_wait_ms = timing.firmware_spaced_close_wait_ms;
    return variant;
}

bool firmware_transfer_variant::uses_serial_bursts(int instrument_type)
{
    return is_60m_lock_in(instrument_type) || instrument_type == instrument_qk6160
        || is_qk6120_family(instrument_type);
}

bool firmware_transfer_variant::answered(const QString &reply, const QString &answer) const
{
    // The answer may appear anywhere in the reply; with answers_end_lines, "burn finish" only
    // counts once a "\r" follows it.
    return reply.contains(answers_end_lines ? answer + QLatin1Char('\r') : answer);
}
