// Frame decoders of the QK6151 family, the PXIe lock-ins and the QK5140D, with their status areas.

#include "lock_in_data_packet_manager.h"

using namespace store_layout;

// decode_frame_block walks the block's frames in the given layout and hands each copier a reader
// that starts at that kind's status area. The serial and TCP decoders of the QK6151 family share
// copy_60m_status and differ only in frame layout.
void lock_in_data_packet_manager::usb_packet_analysis_60m(const QByteArray &block)
{
    decode_frame_block(block, qk6151_serial_frame, &lock_in_data_packet_manager::copy_60m_status);
}

void lock_in_data_packet_manager::ethernet_packet_analysis_60m(const QByteArray &block)
{
    decode_frame_block(block, qk6151_tcp_frame, &lock_in_data_packet_manager::copy_60m_status);
}

void lock_in_data_packet_manager::usb_packet_analysis_qk5140d(const QByteArray &block)
{
    decode_frame_block(block, qk5140d_serial_frame, &lock_in_data_packet_manager::copy_qk5140d_status);
}

void lock_in_data_packet_manager::ethernet_packet_analysis_pxie(const QByteArray &block)
{
    decode_frame_block(block, pxie_tcp_frame, &lock_in_data_packet_manager::copy_pxie_status);
}

// The offsets are bytes from the start of the status area, and the fields are packed with no
// alignment. For example, phase is a 4-byte real at 15, so frequency starts at 19, and as an
// 8-byte real it runs to 26, so sweep_type is at 27. Bytes that no field names (4 to 7, 61 to 80,
// 174 to 213 and others) are skipped. Every field goes into one copy, which update_status
// publishes whole, so a snapshot never mixes two frames.
void lock_in_data_packet_manager::copy_60m_status(const frame_reader &area)
{
    update_status(store->lockin_60m, [&area](lockin_60m_status_record &r) {
        r.input_source = area.byte(0);
        r.input_impedance = area.byte(1);
        r.input_grounding = area.byte(2);
        r.input_coupling = area.byte(3);
        r.sensitivity = area.byte(8);
        r.gain = area.byte(9);
        r.time_constant = area.byte(10);
        r.filter_slope = area.byte(11);
        // flag() turns any nonzero byte into 1, so these fields only ever hold 0 or 1.
        r.sync = area.flag(12);
        r.reference_source = area.byte(13);
        r.trigger_mode = area.byte(14);
        r.phase = area.real32(15);
        r.frequency = area.real64(19);
        r.sweep_type = area.byte(27);
        r.sweep_run_mode = area.byte(28);
        r.start_frequency = area.real64(29);
        r.stop_frequency = area.real64(37);
        r.step_frequency = area.real64(45);
        r.step_percent = area.real32(53);
        r.step_time = area.int32(57);
        // There is one entry per demodulator, and each array is laid out back to back. The
        // harmonic words take 84 to 89 and the arbitrary frequencies take 90 to 113. equation_a
        // takes 114 to 119, equation_b 120 to 125, equation_f1 126 to 149 and equation_f2 150 to
        // 173.
        for (int d = 0; d < 3; ++d) {
            r.demodulator_mode[d] = area.byte(81 + d);
            r.harmonic[d] = area.word16(84 + 2 * d);
            r.arbitrary_frequency[d] = area.real64(90 + 8 * d);
            r.equation_a[d] = area.word16(114 + 2 * d);
            r.equation_b[d] = area.word16(120 + 2 * d);
            r.equation_f1[d] = area.real64(126 + 8 * d);
            r.equation_f2[d] = area.real64(150 + 8 * d);
        }
        r.sineout_add_mode = area.byte(214);
        r.sineout_type = area.byte(215);
        r.fix_sineout = area.real32(216);
        r.start_sineout = area.real32(220);
        r.stop_sineout = area.real32(224);
        r.step_sineout = area.real32(228);
        r.sineout_step_percent = area.real32(232);
        r.sineout_step_time = area.int32(236);
        r.sineout_run_mode = area.byte(240);
        // There are four output channels. The sources are at 261 to 264, the auxiliary outputs at
        // 265 to 280, the offsets at 281 to 296 and the expand words at 297 to 304, so the speed
        // mode that follows sits at 305.
        for (int k = 0; k < 4; ++k) {
            r.output_source[k] = area.byte(261 + k);
            r.auxout[k] = area.real32(265 + 4 * k);
            r.offset[k] = area.real32(281 + 4 * k);
            r.expand[k] = area.word16(297 + 2 * k);
        }
        r.output_speed_mode = area.byte(305);
        r.input_overload = area.flag(322);
        r.gain_overload = area.flag(323);
        r.pll_locked = area.flag(324);
        r.trigger_sample_mode = area.byte(325);
    });
}

// The offsets here are large and count from the reader's start, so this kind's status area lies
// far into its frame.
void lock_in_data_packet_manager::copy_pxie_status(const frame_reader &frame)
{
    // Channel 1 of the overload and lock arrays only: the hub fills the other channels, and
    // the serial reply its own copy of the harmonic states.
    update_status(store->pxie, [&frame](pxie_status_record &r) {
        for (int k = 0; k < 3; ++k)
            r.raw_29600[k] = frame.byte(29600 + k);
        r.raw_29603 = frame.real64(29603);
        for (int k = 0; k < 2; ++k) {
            r.raw_29611[k] = frame.byte(29611 + k);
            r.raw_29650[k] = frame.byte(29650 + k);
            r.raw_29890[k] = frame.byte(29890 + k);
        }
        for (int k = 0; k < 8; ++k)
            r.raw_29652[k] = frame.real32(29652 + 4 * k);
        r.raw_29684 = frame.real64(29684);
        // There are seven harmonic entries. Their bytes are at 29720 to 29726, their state words
        // at 29727 to 29740 and their reals at 29741 to 29796, each array packed straight after
        // the one before.
        for (int k = 0; k < 7; ++k) {
            r.raw_29720[k] = frame.byte(29720 + k);
            r.harmonic_state[k] = frame.word16(29727 + 2 * k);
            r.raw_29741[k] = frame.real64(29741 + 8 * k);
        }
        r.raw_29861 = frame.byte(29861);
        r.raw_29862 = frame.real64(29862);
        for (int k = 0; k < 6; ++k)
            r.raw_29892[k] = frame.real64(29892 + 8 * k);
        r.overload[0] = frame.flag(29990);
        r.pll_locked[0] = frame.flag(29991);
        r.raw_29992 = frame.real32(29992);
        r.raw_29996 = frame.byte(29996);
    });
}

// The QK5140D carries one parameter block per channel, at 8200 and at 8500. shifted() moves the
// reader's start there, so one table of relative offsets serves both channels. For example,
// channel 2's lock flag is read at 8500 + 281 = 8781.
void lock_in_data_packet_manager::copy_qk5140d_status(const frame_reader &frame)
{
    update_status(store->qk5140d, [&frame](qk5140d_status_record &r) {
        for (int c = 0; c < 2; ++c) {
            const frame_reader channel = frame.shifted(c == 0 ? 8200 : 8500);
            r.phase[c] = channel.real32(0);
            r.reference_source[c] = channel.byte(4);
            r.internal_frequency[c] = channel.real64(5);
            r.raw_13[c] = channel.real64(13);
            r.trigger_mode[c] = channel.byte(21);
            r.harmonic1[c] = channel.word16(22);
            r.harmonic2[c] = channel.word16(30);
            r.sweep_type[c] = channel.byte(46);
            r.sweep_start_frequency[c] = channel.real64(47);
            r.sweep_stop_frequency[c] = channel.real64(55);
            r.sweep_step_frequency[c] = channel.real64(63);
            r.sweep_step_percent[c] = channel.real32(71);
            r.sweep_step_time[c] = channel.int32(75);
            r.sweep_run_mode[c] = channel.byte(83);
            r.sine_amplitude[c] = channel.real32(92);
            r.sine_type[c] = channel.byte(96);
            r.sine_sweep_start[c] = channel.real32(97);
            r.sine_sweep_stop[c] = channel.real32(101);
            r.sine_sweep_step[c] = channel.real32(105);
            r.sine_step_percent[c] = channel.real32(109);
            r.sine_step_time[c] = channel.int32(113);
            r.sine_run_mode[c] = channel.byte(121);
            r.coefficient_c1[c] = channel.real32(122);
            r.coefficient_c2[c] = channel.real32(130);
            r.raw_138[c] = channel.real32(138);
            for (int e = 0; e < 4; ++e) {
                r.equation_unit1[c][e] = channel.byte(146 + e);
                r.equation_unit2[c][e] = channel.byte(150 + e);
                r.equation_unit3[c][e] = channel.byte(154 + e);
            }
            r.sensitivity[c] = channel.byte(190);
            r.reserve[c] = channel.byte(191);
            r.input_source[c] = channel.byte(192);
            r.grounding[c] = channel.byte(193);
            r.coupling[c] = channel.byte(194);
            r.notch[c] = channel.byte(195);
            r.time_constant[c] = channel.byte(204);
            r.filter_slope[c] = channel.byte(205);
            r.sync_filter[c] = channel.flag(206);
            r.input_overload[c] = channel.flag(279);
            r.gain_overload[c] = channel.flag(280);
            r.pll_locked[c] = channel.flag(281);
        }
        // The two output channels are not per-channel blocks, so they are read at fixed offsets
        // from the unshifted reader. These offsets fall between the two channel blocks.
        for (int k = 0; k < 2; ++k) {
            r.output_source[k] = frame.byte(8415 + k);
            r.output_offset[k] = frame.real32(8417 + 4 * k);
            r.output_expand[k] = frame.word16(8425 + 2 * k);
            r.output_speed[k] = frame.byte(8429 + k);
            r.aux_out_1[k] = frame.real32(8431);
            r.aux_out_2[k] = frame.real32(8435);
        }
    });
}
