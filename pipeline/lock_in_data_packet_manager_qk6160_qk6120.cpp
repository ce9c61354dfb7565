// Frame decoders of the QK6160 and of the QK6120 family, with their status areas.

#include "lock_in_data_packet_manager.h"

using namespace store_layout;

void lock_in_data_packet_manager::qk6160_data_packet_analysis(const QByteArray &block)
{
    decode_frame_block(block, qk6160_frame, &lock_in_data_packet_manager::copy_qk6160_status);
}

// One decoder (and one previous sequence byte) serves the serial and the TCP link.
void lock_in_data_packet_manager::qk6120_data_packet_analysis(const QByteArray &block)
{
    // Uses qk6120_frame, whose 32768-byte frame is the only one of the six kinds not marked
    // big-endian. Its sequence byte is at 31862, and its slot status byte of record i sits at
    // offset 0 + i.
    decode_frame_block(block, qk6120_frame, &lock_in_data_packet_manager::copy_qk6120_status);
}

// Only fixed frame offsets are read here; no record data is touched. Channel offsets count from
// each channel's start, while output offsets are absolute.
void lock_in_data_packet_manager::copy_qk6160_status(const frame_reader &frame)
{
    update_status(store->qk6160, [&frame](qk6160_status_record &r) {
        for (int c = 0; c < 2; ++c) {
            // Channel 0 starts at 8000 and channel 1 at 8500, so byte(k) of channel 1 reads frame
            // byte 8500 + k.
            const frame_reader channel = frame.shifted(c == 0 ? 8000 : 8500);
            r.raw_0[c] = channel.byte(0);
            r.input_mode[c] = channel.byte(1);
            r.input_impedance[c] = channel.byte(2);
            r.input_coupling[c] = channel.byte(3);
            r.input_range[c] = channel.byte(4);
            r.raw_5[c][0] = channel.byte(5);
            r.raw_5[c][1] = channel.byte(6);
            // real32 reads four bytes, 7..10, which is why the next field starts at 11.
            r.raw_7[c] = channel.real32(7);
            r.adc_select[c] = channel.byte(11);
            r.input_overload[c] = channel.byte(12);
            r.reference_slope[c] = channel.byte(20);
            r.reference_range[c] = channel.byte(21);
            r.raw_22[c][0] = channel.byte(22);
            r.raw_22[c][1] = channel.byte(23);
            r.raw_24[c] = channel.real32(24);
            r.sine_unit[c] = channel.byte(38);
            r.sine_impedance[c] = channel.byte(39);
            r.raw_40[c][0] = channel.byte(40);
            r.raw_40[c][1] = channel.byte(41);
            r.sine_switch[c] = channel.byte(42);
            r.raw_43[c] = channel.byte(43);
            r.sine_offset[c] = channel.real32(44);
            r.raw_48[c] = channel.real64(48);
            r.sine_amplitude[c] = channel.real64(56);
            r.raw_62[c] = channel.real64(62);
            r.raw_70[c] = channel.byte(70);
            r.raw_71[c] = channel.real32(71);
            for (int k = 0; k < 4; ++k)
                r.raw_80[c][k] = channel.byte(80 + k);
            r.raw_91[c] = channel.byte(91);
            r.raw_200[c] = channel.real64(200);
            r.raw_208[c] = channel.real64(208);

            // The PID fields fill channel offsets 350..499. For channel 1, real64(492) ends at
            // byte 8999, just below the reference bytes at 9017.
            r.pid_output_switch[c] = channel.byte(350);
            r.pid_sample_rate[c] = channel.byte(351);
            r.pid_input_source[c] = channel.int32(352);
            r.pid_output_code[c] = channel.int32(356);
            r.pid_input_value[c] = channel.real64(360);
            r.pid_output_value[c] = channel.real64(368);
            r.raw_376[c] = channel.real64(376);
            r.raw_384[c] = channel.real64(384);
            r.pid_proportional[c] = channel.real64(392);
            r.pid_integral[c] = channel.real64(428);
            r.pid_derivative[c] = channel.real64(436);
            r.pid_derivative_bandwidth[c] = channel.real64(444);
            r.pid_output_upper_limit[c] = channel.real64(452);
            r.pid_output_lower_limit[c] = channel.real64(460);
            r.pid_set_point[c] = channel.real64(468);
            r.pid_output_offset[c] = channel.real64(476);
            r.pid_integral_upper_limit[c] = channel.real64(484);
            r.pid_integral_lower_limit[c] = channel.real64(492);

            // Demodulator c + 1 from the channel block, demodulator c + 3 from the second block.
            const frame_reader second = frame.shifted(c == 0 ? 11900 : 11950);
            // d indexes the third and fourth entries of the four-demodulator arrays. When c is 0,
            // d is 2 and reads the second block at 11900 and frame bytes 9017 and 9019. When c is
            // 1, d is 3 and reads 11950, 9018 and 9020.
            const int d = c + 2;
            r.reference_input[c] = channel.byte(31);
            // These absolute bytes sit just after the sequence byte at 9016 that qk6160_frame
            // names.
            r.reference_input[d] = frame.byte(9017 + c);
            r.reference_source[c] = channel.byte(160);
            r.reference_source[d] = frame.byte(9019 + c);
            r.demodulator_input[c] = channel.byte(90);
            r.demodulator_input[d] = second.byte(0);
            r.raw_second_block_1[c] = second.byte(1);
            r.harmonic[c] = channel.word16(92);
            r.harmonic[d] = second.word16(2);
            r.filter_slope[c] = channel.byte(94);
            r.filter_slope[d] = second.byte(4);
            r.time_constant[c] = channel.real64(98);
            r.time_constant[d] = second.real64(8);
            r.reference_frequency[c] = channel.real64(106);
            r.reference_frequency[d] = second.real64(16);
            r.phase[c] = channel.real64(114);
            r.phase[d] = second.real64(24);
            r.sync[c] = channel.byte(130);
            r.sync[d] = second.byte(40);
        }
        // The four outputs sit at channel 0 offsets 240..347, between its reads at 208..215 and
        // its PID block at 350. For k = 3, offset is read at 8248 + 24 = 8272.
        for (int k = 0; k < 4; ++k) {
            r.output_source[k] = frame.byte(8240 + k);
            r.output_sensitivity[k] = frame.byte(8244 + k);
            r.output_offset[k] = frame.real64(8248 + 8 * k);
            r.output_expand[k] = frame.real64(8280 + 8 * k);
            r.aux_value[k] = frame.real64(8312 + 8 * k);
            r.output_mode[k] = frame.byte(8344 + k);
        }
    });
}

// The record area ends where this status area begins. QK6120 column 37 starts at 30500, and 100
// doubles end at byte 31299, so the first status byte is 31300.
void lock_in_data_packet_manager::copy_qk6120_status(const frame_reader &frame)
{
    update_status(store->qk6120, [&frame](qk6120_status_record &r) {
        // Each per-group byte pairs with its neighbour, so group 1's input source is at 31301.
        // Each per-group double sits 8 bytes after group 0's.
        for (int g = 0; g < 2; ++g) {
            r.input_source[g] = frame.byte(31300 + g);
            r.coupling[g] = frame.byte(31302 + g);
            r.input_range[g] = frame.byte(31304 + g);
            r.time_constant[g] = frame.real64(31306 + 8 * g);
            r.filter_slope[g] = frame.byte(31322 + g);
            // The stored byte is one minus the frame byte: 1 becomes 0 and 0 becomes 1. Other
            // values wrap in quint8, so 2 becomes 255.
            r.grounding[g] = quint8(1 - frame.byte(31324 + g));
            r.sync[g] = frame.byte(31326 + g);
            r.reference_source[g] = frame.byte(31363 + g);
            r.reference_slope[g] = frame.byte(31365 + g);
            r.reference_frequency[g] = frame.real64(31399 + 8 * g);
            r.sine_switch[g] = frame.byte(31592 + g);
            r.ttl_switch[g] = frame.byte(31594 + g);
            r.sine_amplitude[g] = frame.real64(31596 + 8 * g);
            r.sine_offset[g] = frame.real64(31612 + 8 * g);
            r.input_overload[g] = frame.flag(31761 + g);
            r.gain_overload[g] = frame.flag(31763 + g);
            r.pll_locked[g] = frame.flag(31765 + g);
        }
        for (int d = 0; d < 8; ++d) {
            // Eight 4-byte phases fill bytes 31367..31398, ending just before reference_frequency
            // at 31399.
            r.phase[d] = frame.real32(31367 + 4 * d);
            r.demodulator_mode[d] = frame.byte(31443 + d);
            r.harmonic[d] = frame.word16(31451 + 2 * d);
            r.demodulator_frequency[d] = frame.real64(31465 + 8 * d);
            // Taken by reference so that the assignments below land in r.equation[d] itself.
            qk6120_equation_record &equation = r.equation[d];
            // value_a of demodulator 0 starts at 31863, right after the sequence byte at 31862.
            equation.value_a = frame.real64(31863 + 8 * d);
            equation.value_b = frame.real64(31927 + 8 * d);
            equation.oscillator = frame.byte(31991 + d);
            equation.frequency_source = frame.byte(31999 + d);
            equation.frequency_f2 = frame.real64(32007 + 8 * d);
            equation.raw_f = frame.real64(32071 + 8 * d);
        }
        for (int k = 0; k < 4; ++k) {
            r.output_source[k] = frame.byte(31639 + k);
            r.dc_level[k] = frame.real64(31643 + 8 * k);
            r.output_offset[k] = frame.real64(31675 + 8 * k);
            r.output_expand[k] = frame.real64(31707 + 8 * k);
            r.output_sensitivity[k] = frame.byte(31739 + k);
        }
        r.raw_31710 = frame.byte(31710);
    });
}
