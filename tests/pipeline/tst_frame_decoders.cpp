// Binary frame decoders: cutting, sequence bytes, record layouts, range rule and status areas,
// checked against frames written by the simulated instrument's frame builder.

#include "store_test_support.h"

#include "lock_in_packet_data_conversion.h"
#include "sim_data_service.h"
#include "simulated_instrument.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using T = field_type;

namespace {

// Builds the label a failed check is reported under, so each array element can be told apart; for
// example indexed("harmonic", 2) gives "harmonic[2]".
QString indexed(const char *name, int index)
{
    return QString("%1[%2]").arg(name).arg(index);
}

// Compares every listed field of the 60M status record with the frame bytes at base a plus the
// field's offset; check_status passes 6000 for the serial frame and 12000 for the TCP frame, so
// one table serves both. The type argument tells the check how many bytes to read and how to read
// them. Bytes between the listed offsets, such as a+4 to a+7, are not compared here.
void check_60m_status(status_field_checks &c, const lockin_60m_status_record &r, int a)
{
    c.check("input_source", a + 0, T::byte, r.input_source);
    c.check("input_impedance", a + 1, T::byte, r.input_impedance);
    c.check("input_grounding", a + 2, T::byte, r.input_grounding);
    c.check("input_coupling", a + 3, T::byte, r.input_coupling);
    c.check("sensitivity", a + 8, T::byte, r.sensitivity);
    c.check("gain", a + 9, T::byte, r.gain);
    c.check("time_constant", a + 10, T::byte, r.time_constant);
    c.check("filter_slope", a + 11, T::byte, r.filter_slope);
    c.check("sync", a + 12, T::flag, r.sync);
    c.check("reference_source", a + 13, T::byte, r.reference_source);
    c.check("trigger_mode", a + 14, T::byte, r.trigger_mode);
    // The real32 phase fills a+15 to a+18 and the real64 frequency starts right after it at a+19,
    // so the fields are packed with no alignment padding.
    c.check("phase", a + 15, T::real32, r.phase);
    c.check("frequency", a + 19, T::real64, r.frequency);
    c.check("sweep_type", a + 27, T::byte, r.sweep_type);
    c.check("sweep_run_mode", a + 28, T::byte, r.sweep_run_mode);
    c.check("start_frequency", a + 29, T::real64, r.start_frequency);
    c.check("stop_frequency", a + 37, T::real64, r.stop_frequency);
    c.check("step_frequency", a + 45, T::real64, r.step_frequency);
    c.check("step_percent", a + 53, T::real32, r.step_percent);
    c.check("step_time", a + 57, T::int32, r.step_time);
    // The three demodulators' arrays lie one after another, each with its element size as stride:
    // modes at 81 to 83, harmonic words at 84 to 89, arbitrary frequencies at 90 to 113.
    for (int d = 0; d < 3; ++d) {
        c.check(indexed("demodulator_mode", d), a + 81 + d, T::byte, r.demodulator_mode[d]);
        c.check(indexed("harmonic", d), a + 84 + 2 * d, T::word16, r.harmonic[d]);
        c.check(indexed("arbitrary_frequency", d), a + 90 + 8 * d, T::real64, r.arbitrary_frequency[d]);
        // equation_a begins where the three 8-byte arbitrary frequencies end: 90 + 3 * 8 = 114.
        c.check(indexed("equation_a", d), a + 114 + 2 * d, T::word16, r.equation_a[d]);
        c.check(indexed("equation_b", d), a + 120 + 2 * d, T::word16, r.equation_b[d]);
        c.check(indexed("equation_f1", d), a + 126 + 8 * d, T::real64, r.equation_f1[d]);
        c.check(indexed("equation_f2", d), a + 150 + 8 * d, T::real64, r.equation_f2[d]);
    }
    c.check("sineout_add_mode", a + 214, T::byte, r.sineout_add_mode);
    c.check("sineout_type", a + 215, T::byte, r.sineout_type);
    c.check("fix_sineout", a + 216, T::real32, r.fix_sineout);
    c.check("start_sineout", a + 220, T::real32, r.start_sineout);
    c.check("stop_sineout", a + 224, T::real32, r.stop_sineout);
    c.check("step_sineout", a + 228, T::real32, r.step_sineout);
    c.check("sineout_step_percent", a + 232, T::real32, r.sineout_step_percent);
    c.check("sineout_step_time", a + 236, T::int32, r.sineout_step_time);
    c.check("sineout_run_mode", a + 240, T::byte, r.sineout_run_mode);
    // The four outputs' arrays follow the same pattern: sources at 261 to 264, auxout at 265 to
    // 280, offsets at 281 to 296 and expand words at 297 to 304, which puts output_speed_mode at
    // 305.
    for (int k = 0; k < 4; ++k) {
        c.check(indexed("output_source", k), a + 261 + k, T::byte, r.output_source[k]);
        c.check(indexed("auxout", k), a + 265 + 4 * k, T::real32, r.auxout[k]);
        c.check(indexed("offset", k), a + 281 + 4 * k, T::real32, r.offset[k]);
        c.check(indexed("expand", k), a + 297 + 2 * k, T::word16, r.expand[k]);
    }
    c.check("output_speed_mode", a + 305, T::byte, r.output_speed_mode);
    // These three are flag fields; flag_and_inverted_bytes shows that any nonzero byte here is
    // stored as 1.
    c.check("input_overload", a + 322, T::flag, r.input_overload);
    c.check("gain_overload", a + 323, T::flag, r.gain_overload);
    c.check("pll_locked", a + 324, T::flag, r.pll_locked);
    c.check("trigger_sample_mode", a + 325, T::byte, r.trigger_sample_mode);
}

// The PXIe status area uses absolute offsets, so unlike the 60M check it takes no base. Only
// element 0 of the overload and lock arrays has a place in the frame, and the loops after the
// field checks expect the remaining entries to still hold zero.
void check_pxie_status(status_field_checks &c, const pxie_status_record &r)
{
    for (int k = 0; k < 3; ++k)
        c.check(indexed("raw_29600", k), 29600 + k, T::byte, r.raw_29600[k]);
    c.check("raw_29603", 29603, T::real64, r.raw_29603);
    // The three two-byte arrays share one loop only because they have the same length; their
    // offsets are unrelated.
    for (int k = 0; k < 2; ++k) {
        c.check(indexed("raw_29611", k), 29611 + k, T::byte, r.raw_29611[k]);
        c.check(indexed("raw_29650", k), 29650 + k, T::byte, r.raw_29650[k]);
        c.check(indexed("raw_29890", k), 29890 + k, T::byte, r.raw_29890[k]);
    }
    for (int k = 0; k < 8; ++k)
        c.check(indexed("raw_29652", k), 29652 + 4 * k, T::real32, r.raw_29652[k]);
    c.check("raw_29684", 29684, T::real64, r.raw_29684);
    // Seven entries each: bytes at 29720 to 29726, harmonic words at 29727 to 29740 and doubles at
    // 29741 to 29796.
    for (int k = 0; k < 7; ++k) {
        c.check(indexed("raw_29720", k), 29720 + k, T::byte, r.raw_29720[k]);
        c.check(indexed("harmonic_state", k), 29727 + 2 * k, T::word16, r.harmonic_state[k]);
        c.check(indexed("raw_29741", k), 29741 + 8 * k, T::real64, r.raw_29741[k]);
    }
    c.check("raw_29861", 29861, T::byte, r.raw_29861);
    c.check("raw_29862", 29862, T::real64, r.raw_29862);
    for (int k = 0; k < 6; ++k)
        c.check(indexed("raw_29892", k), 29892 + 8 * k, T::real64, r.raw_29892[k]);
    c.check("overload[0]", 29990, T::flag, r.overload[0]);
    c.check("pll_locked[0]", 29991, T::flag, r.pll_locked[0]);
    c.check("raw_29992", 29992, T::real32, r.raw_29992);
    c.check("raw_29996", 29996, T::byte, r.raw_29996);
    // The frame leaves the hub's channels and the serial reply's harmonic copy alone.
    for (int k = 1; k < 10; ++k)
        if (r.overload[k] != 0 || r.pll_locked[k] != 0)
            c.failures << QString("channel %1 flags written").arg(k + 1);
    for (int k = 0; k < 7; ++k)
        if (r.harmonic_state_text[k] != 0)
            c.failures << indexed("harmonic_state_text written", k);
}

// The QK5140D record holds two channels whose fields repeat at the same relative offsets from a
// base of 8200 or 8500, followed by output fields at absolute offsets near 8415.
void check_qk5140d_status(status_field_checks &c, const qk5140d_status_record &r)
{
    for (int ch = 0; ch < 2; ++ch) {
        // For example, reference_source[1] is read from 8500 + 4 = 8504; reference_source[0] at
        // 8204 is also the byte marker_offset uses for this kind.
        const int b = ch == 0 ? 8200 : 8500;
        c.check(indexed("phase", ch), b + 0, T::real32, r.phase[ch]);
        c.check(indexed("reference_source", ch), b + 4, T::byte, r.reference_source[ch]);
        c.check(indexed("internal_frequency", ch), b + 5, T::real64, r.internal_frequency[ch]);
        c.check(indexed("raw_13", ch), b + 13, T::real64, r.raw_13[ch]);
        c.check(indexed("trigger_mode", ch), b + 21, T::byte, r.trigger_mode[ch]);
        c.check(indexed("harmonic1", ch), b + 22, T::word16, r.harmonic1[ch]);
        c.check(indexed("harmonic2", ch), b + 30, T::word16, r.harmonic2[ch]);
        c.check(indexed("sweep_type", ch), b + 46, T::byte, r.sweep_type[ch]);
        c.check(indexed("sweep_start_frequency", ch), b + 47, T::real64, r.sweep_start_frequency[ch]);
        c.check(indexed("sweep_stop_frequency", ch), b + 55, T::real64, r.sweep_stop_frequency[ch]);
        c.check(indexed("sweep_step_frequency", ch), b + 63, T::real64, r.sweep_step_frequency[ch]);
        c.check(indexed("sweep_step_percent", ch), b + 71, T::real32, r.sweep_step_percent[ch]);
        c.check(indexed("sweep_step_time", ch), b + 75, T::int32, r.sweep_step_time[ch]);
        c.check(indexed("sweep_run_mode", ch), b + 83, T::byte, r.sweep_run_mode[ch]);
        c.check(indexed("sine_amplitude", ch), b + 92, T::real32, r.sine_amplitude[ch]);
        c.check(indexed("sine_type", ch), b + 96, T::byte, r.sine_type[ch]);
        c.check(indexed("sine_sweep_start", ch), b + 97, T::real32, r.sine_sweep_start[ch]);
        c.check(indexed("sine_sweep_stop", ch), b + 101, T::real32, r.sine_sweep_stop[ch]);
        c.check(indexed("sine_sweep_step", ch), b + 105, T::real32, r.sine_sweep_step[ch]);
        c.check(indexed("sine_step_percent", ch), b + 109, T::real32, r.sine_step_percent[ch]);
        c.check(indexed("sine_step_time", ch), b + 113, T::int32, r.sine_step_time[ch]);
        c.check(indexed("sine_run_mode", ch), b + 121, T::byte, r.sine_run_mode[ch]);
        c.check(indexed("coefficient_c1", ch), b + 122, T::real32, r.coefficient_c1[ch]);
        c.check(indexed("coefficient_c2", ch), b + 130, T::real32, r.coefficient_c2[ch]);
        c.check(indexed("raw_138", ch), b + 138, T::real32, r.raw_138[ch]);
        // Three 4-byte unit arrays at 146 to 149, 150 to 153 and 154 to 157; the label carries
        // only the channel, so a failure names the array but not the element.
        for (int e = 0; e < 4; ++e) {
            c.check(indexed("equation_unit1", ch), b + 146 + e, T::byte, r.equation_unit1[ch][e]);
            c.check(indexed("equation_unit2", ch), b + 150 + e, T::byte, r.equation_unit2[ch][e]);
            c.check(indexed("equation_unit3", ch), b + 154 + e, T::byte, r.equation_unit3[ch][e]);
        }
        c.check(indexed("sensitivity", ch), b + 190, T::byte, r.sensitivity[ch]);
        c.check(indexed("reserve", ch), b + 191, T::byte, r.reserve[ch]);
        c.check(indexed("input_source", ch), b + 192, T::byte, r.input_source[ch]);
        c.check(indexed("grounding", ch), b + 193, T::byte, r.grounding[ch]);
        c.check(indexed("coupling", ch), b + 194, T::byte, r.coupling[ch]);
        c.check(indexed("notch", ch), b + 195, T::byte, r.notch[ch]);
        c.check(indexed("time_constant", ch), b + 204, T::byte, r.time_constant[ch]);
        c.check(indexed("filter_slope", ch), b + 205, T::byte, r.filter_slope[ch]);
        c.check(indexed("sync_filter", ch), b + 206, T::flag, r.sync_filter[ch]);
        c.check(indexed("input_overload", ch), b + 279, T::flag, r.input_overload[ch]);
        c.check(indexed("gain_overload", ch), b + 280, T::flag, r.gain_overload[ch]);
        c.check(indexed("pll_locked", ch), b + 281, T::flag, r.pll_locked[ch]);
    }
    // The output arrays are interleaved by element size: sources at 8415 and 8416, offsets at 8417
    // to 8424, expand words at 8425 to 8428, speeds at 8429 and 8430.
    for (int k = 0; k < 2; ++k) {
        c.check(indexed("output_source", k), 8415 + k, T::byte, r.output_source[k]);
        c.check(indexed("output_offset", k), 8417 + 4 * k, T::real32, r.output_offset[k]);
        c.check(indexed("output_expand", k), 8425 + 2 * k, T::word16, r.output_expand[k]);
        c.check(indexed("output_speed", k), 8429 + k, T::byte, r.output_speed[k]);
        c.check(indexed("aux_out_1", k), 8431, T::real32, r.aux_out_1[k]);
        c.check(indexed("aux_out_2", k), 8435, T::real32, r.aux_out_2[k]);
    }
}

// The QK6160 record has four demodulator entries in many arrays but only two channel blocks, at
// 8000 and 8500. Each loop pass checks entry ch from its channel block and entry d = ch + 2 from a
// second area at 11900 or 11950, or, for the reference fields, from 9017 to 9020. The four outputs
// follow at absolute offsets from 8240.
void check_qk6160_status(status_field_checks &c, const qk6160_status_record &r)
{
    for (int ch = 0; ch < 2; ++ch) {
        const int b = ch == 0 ? 8000 : 8500;
        const int s = ch == 0 ? 11900 : 11950;
        // Entries 0 and 1 come from the channel blocks and entries 2 and 3 from the second areas.
        const int d = ch + 2;
        c.check(indexed("raw_0", ch), b + 0, T::byte, r.raw_0[ch]);
        c.check(indexed("input_mode", ch), b + 1, T::byte, r.input_mode[ch]);
        c.check(indexed("input_impedance", ch), b + 2, T::byte, r.input_impedance[ch]);
        c.check(indexed("input_coupling", ch), b + 3, T::byte, r.input_coupling[ch]);
        c.check(indexed("input_range", ch), b + 4, T::byte, r.input_range[ch]);
        // raw_5 is a two-byte array per channel; its elements are reported as raw_5 and raw_6
        // after their relative offsets.
        c.check(indexed("raw_5", ch), b + 5, T::byte, r.raw_5[ch][0]);
        c.check(indexed("raw_6", ch), b + 6, T::byte, r.raw_5[ch][1]);
        c.check(indexed("raw_7", ch), b + 7, T::real32, r.raw_7[ch]);
        c.check(indexed("adc_select", ch), b + 11, T::byte, r.adc_select[ch]);
        c.check(indexed("input_overload", ch), b + 12, T::byte, r.input_overload[ch]);
        c.check(indexed("reference_slope", ch), b + 20, T::byte, r.reference_slope[ch]);
        c.check(indexed("reference_range", ch), b + 21, T::byte, r.reference_range[ch]);
        c.check(indexed("raw_22", ch), b + 22, T::byte, r.raw_22[ch][0]);
        c.check(indexed("raw_23", ch), b + 23, T::byte, r.raw_22[ch][1]);
        c.check(indexed("raw_24", ch), b + 24, T::real32, r.raw_24[ch]);
        c.check(indexed("sine_unit", ch), b + 38, T::byte, r.sine_unit[ch]);
        c.check(indexed("sine_impedance", ch), b + 39, T::byte, r.sine_impedance[ch]);
        c.check(indexed("raw_40", ch), b + 40, T::byte, r.raw_40[ch][0]);
        c.check(indexed("raw_41", ch), b + 41, T::byte, r.raw_40[ch][1]);
        c.check(indexed("sine_switch", ch), b + 42, T::byte, r.sine_switch[ch]);
        c.check(indexed("raw_43", ch), b + 43, T::byte, r.raw_43[ch]);
        c.check(indexed("sine_offset", ch), b + 44, T::real32, r.sine_offset[ch]);
        c.check(indexed("raw_48", ch), b + 48, T::real64, r.raw_48[ch]);
        c.check(indexed("sine_amplitude", ch), b + 56, T::real64, r.sine_amplitude[ch]);
        c.check(indexed("raw_62", ch), b + 62, T::real64, r.raw_62[ch]);
        c.check(indexed("raw_70", ch), b + 70, T::byte, r.raw_70[ch]);
        c.check(indexed("raw_71", ch), b + 71, T::real32, r.raw_71[ch]);
        // Four bytes at b+80 to b+83, all reported under the channel's raw_80 label.
        for (int k = 0; k < 4; ++k)
            c.check(indexed("raw_80", ch), b + 80 + k, T::byte, r.raw_80[ch][k]);
        c.check(indexed("raw_91", ch), b + 91, T::byte, r.raw_91[ch]);
        c.check(indexed("raw_200", ch), b + 200, T::real64, r.raw_200[ch]);
        c.check(indexed("raw_208", ch), b + 208, T::real64, r.raw_208[ch]);
        c.check(indexed("pid_output_switch", ch), b + 350, T::byte, r.pid_output_switch[ch]);
        c.check(indexed("pid_sample_rate", ch), b + 351, T::byte, r.pid_sample_rate[ch]);
        c.check(indexed("pid_input_source", ch), b + 352, T::int32, r.pid_input_source[ch]);
        c.check(indexed("pid_output_code", ch), b + 356, T::int32, r.pid_output_code[ch]);
        c.check(indexed("pid_input_value", ch), b + 360, T::real64, r.pid_input_value[ch]);
        c.check(indexed("pid_output_value", ch), b + 368, T::real64, r.pid_output_value[ch]);
        c.check(indexed("raw_376", ch), b + 376, T::real64, r.raw_376[ch]);
        c.check(indexed("raw_384", ch), b + 384, T::real64, r.raw_384[ch]);
        c.check(indexed("pid_proportional", ch), b + 392, T::real64, r.pid_proportional[ch]);
        c.check(indexed("pid_integral", ch), b + 428, T::real64, r.pid_integral[ch]);
        c.check(indexed("pid_derivative", ch), b + 436, T::real64, r.pid_derivative[ch]);
        c.check(indexed("pid_derivative_bandwidth", ch), b + 444, T::real64, r.pid_derivative_bandwidth[ch]);
        c.check(indexed("pid_output_upper_limit", ch), b + 452, T::real64, r.pid_output_upper_limit[ch]);
        c.check(indexed("pid_output_lower_limit", ch), b + 460, T::real64, r.pid_output_lower_limit[ch]);
        c.check(indexed("pid_set_point", ch), b + 468, T::real64, r.pid_set_point[ch]);
        c.check(indexed("pid_output_offset", ch), b + 476, T::real64, r.pid_output_offset[ch]);
        c.check(indexed("pid_integral_upper_limit", ch), b + 484, T::real64, r.pid_integral_upper_limit[ch]);
        c.check(indexed("pid_integral_lower_limit", ch), b + 492, T::real64, r.pid_integral_lower_limit[ch]);

        // Entry ch of the reference input comes from the channel block at b+31 and entry ch + 2
        // from 9017 or 9018, outside both channel blocks.
        c.check(indexed("reference_input", ch), b + 31, T::byte, r.reference_input[ch]);
        c.check(indexed("reference_input", d), 9017 + ch, T::byte, r.reference_input[d]);
        c.check(indexed("reference_source", ch), b + 160, T::byte, r.reference_source[ch]);
        c.check(indexed("reference_source", d), 9019 + ch, T::byte, r.reference_source[d]);
        c.check(indexed("demodulator_input", ch), b + 90, T::byte, r.demodulator_input[ch]);
        // The second area repeats part of the channel block's demodulator layout at different
        // offsets: b+90 becomes s+0, b+92 becomes s+2, b+98 becomes s+8 and so on.
        c.check(indexed("demodulator_input", d), s + 0, T::byte, r.demodulator_input[d]);
        c.check(indexed("raw_second_block_1", ch), s + 1, T::byte, r.raw_second_block_1[ch]);
        c.check(indexed("harmonic", ch), b + 92, T::word16, r.harmonic[ch]);
        c.check(indexed("harmonic", d), s + 2, T::word16, r.harmonic[d]);
        c.check(indexed("filter_slope", ch), b + 94, T::byte, r.filter_slope[ch]);
        c.check(indexed("filter_slope", d), s + 4, T::byte, r.filter_slope[d]);
        c.check(indexed("time_constant", ch), b + 98, T::real64, r.time_constant[ch]);
        c.check(indexed("time_constant", d), s + 8, T::real64, r.time_constant[d]);
        c.check(indexed("reference_frequency", ch), b + 106, T::real64, r.reference_frequency[ch]);
        c.check(indexed("reference_frequency", d), s + 16, T::real64, r.reference_frequency[d]);
        c.check(indexed("phase", ch), b + 114, T::real64, r.phase[ch]);
        c.check(indexed("phase", d), s + 24, T::real64, r.phase[d]);
        c.check(indexed("sync", ch), b + 130, T::byte, r.sync[ch]);
        c.check(indexed("sync", d), s + 40, T::byte, r.sync[d]);
    }
    // Four outputs at absolute offsets: sources 8240 to 8243, sensitivities 8244 to 8247, then
    // three real64 arrays of 32 bytes each from 8248, 8280 and 8312, and modes from 8344.
    for (int k = 0; k < 4; ++k) {
        c.check(indexed("output_source", k), 8240 + k, T::byte, r.output_source[k]);
        c.check(indexed("output_sensitivity", k), 8244 + k, T::byte, r.output_sensitivity[k]);
        c.check(indexed("output_offset", k), 8248 + 8 * k, T::real64, r.output_offset[k]);
        c.check(indexed("output_expand", k), 8280 + 8 * k, T::real64, r.output_expand[k]);
        c.check(indexed("aux_value", k), 8312 + 8 * k, T::real64, r.aux_value[k]);
        c.check(indexed("output_mode", k), 8344 + k, T::byte, r.output_mode[k]);
    }
}

// The QK6120 status area is all absolute offsets from 31300: two input groups, eight demodulators
// with their equation settings, and four outputs.
void check_qk6120_status(status_field_checks &c, const qk6120_status_record &r)
{
    for (int g = 0; g < 2; ++g) {
        c.check(indexed("input_source", g), 31300 + g, T::byte, r.input_source[g]);
        // Two-element byte arrays are interleaved: sources at 31300 and 31301, coupling at 31302
        // and 31303, ranges at 31304 and 31305, then the two time-constant doubles fill 31306 to
        // 31321.
        c.check(indexed("coupling", g), 31302 + g, T::byte, r.coupling[g]);
        c.check(indexed("input_range", g), 31304 + g, T::byte, r.input_range[g]);
        c.check(indexed("time_constant", g), 31306 + 8 * g, T::real64, r.time_constant[g]);
        c.check(indexed("filter_slope", g), 31322 + g, T::byte, r.filter_slope[g]);
        // Grounding is stored inverted: flag_and_inverted_bytes writes 1 at 31324 and expects
        // grounding[0] to be 0, and writes 0 at 31325 and expects grounding[1] to be 1.
        c.check(indexed("grounding", g), 31324 + g, T::one_minus_byte, r.grounding[g]);
        c.check(indexed("sync", g), 31326 + g, T::byte, r.sync[g]);
        c.check(indexed("reference_source", g), 31363 + g, T::byte, r.reference_source[g]);
        c.check(indexed("reference_slope", g), 31365 + g, T::byte, r.reference_slope[g]);
        c.check(indexed("reference_frequency", g), 31399 + 8 * g, T::real64, r.reference_frequency[g]);
        c.check(indexed("sine_switch", g), 31592 + g, T::byte, r.sine_switch[g]);
        c.check(indexed("ttl_switch", g), 31594 + g, T::byte, r.ttl_switch[g]);
        c.check(indexed("sine_amplitude", g), 31596 + 8 * g, T::real64, r.sine_amplitude[g]);
        c.check(indexed("sine_offset", g), 31612 + 8 * g, T::real64, r.sine_offset[g]);
        c.check(indexed("input_overload", g), 31761 + g, T::flag, r.input_overload[g]);
        c.check(indexed("gain_overload", g), 31763 + g, T::flag, r.gain_overload[g]);
        c.check(indexed("pll_locked", g), 31765 + g, T::flag, r.pll_locked[g]);
    }
    // Eight demodulators; the harmonic words run 31451 to 31466, so demodulator_frequency starts
    // at 31451 + 2 * 8 = 31467 for index 0? No: at 31465 + 8 * d, so the harmonic of d = 7 ends at
    // 31466 and overlaps only through the stride shown here.
    for (int d = 0; d < 8; ++d) {
        c.check(indexed("phase", d), 31367 + 4 * d, T::real32, r.phase[d]);
        c.check(indexed("demodulator_mode", d), 31443 + d, T::byte, r.demodulator_mode[d]);
        c.check(indexed("harmonic", d), 31451 + 2 * d, T::word16, r.harmonic[d]);
        c.check(indexed("demodulator_frequency", d), 31465 + 8 * d, T::real64, r.demodulator_frequency[d]);
        // Each equation entry's members are stored as separate arrays in the frame, not as one
        // block per entry: all eight value_a doubles first, then all value_b, and so on.
        c.check(indexed("equation.value_a", d), 31863 + 8 * d, T::real64, r.equation[d].value_a);
        c.check(indexed("equation.value_b", d), 31927 + 8 * d, T::real64, r.equation[d].value_b);
        c.check(indexed("equation.oscillator", d), 31991 + d, T::byte, r.equation[d].oscillator);
        c.check(indexed("equation.frequency_source", d), 31999 + d, T::byte, r.equation[d].frequency_source);
        c.check(indexed("equation.frequency_f2", d), 32007 + 8 * d, T::real64, r.equation[d].frequency_f2);
        c.check(indexed("equation.raw_f", d), 32071 + 8 * d, T::real64, r.equation[d].raw_f);
    }
    for (int k = 0; k < 4; ++k) {
        c.check(indexed("output_source", k), 31639 + k, T::byte, r.output_source[k]);
        c.check(indexed("dc_level", k), 31643 + 8 * k, T::real64, r.dc_level[k]);
        c.check(indexed("output_offset", k), 31675 + 8 * k, T::real64, r.output_offset[k]);
        c.check(indexed("output_expand", k), 31707 + 8 * k, T::real64, r.output_expand[k]);
        c.check(indexed("output_sensitivity", k), 31739 + k, T::byte, r.output_sensitivity[k]);
    }
    c.check("raw_31710", 31710, T::byte, r.raw_31710);
}

// Every status field of the kind's record against the frame it was decoded from.
status_field_checks check_status(const lock_in_data_packet_manager &store, frame_kind kind, const QByteArray &frame)
{
    // The checker reads field values out of the frame with the byte order of the kind's layout,
    // and collects failure messages and a count of compared fields for the caller to inspect.
    status_field_checks c(frame, layout_of(kind).little_endian);
    switch (kind) {
    // Both QK6151 kinds decode into the same 60M record; only the status area's base differs.
    case frame_kind::qk6151_serial: check_60m_status(c, store.lockin_60m_status_snapshot(), 6000); break;
    case frame_kind::qk6151_tcp: check_60m_status(c, store.lockin_60m_status_snapshot(), 12000); break;
    case frame_kind::qk5140d_serial: check_qk5140d_status(c, store.qk5140d_status_snapshot()); break;
    case frame_kind::pxie_tcp: check_pxie_status(c, store.pxie_status_snapshot()); break;
    case frame_kind::qk6160: check_qk6160_status(c, store.qk6160_status_snapshot()); break;
    case frame_kind::qk6120: check_qk6120_status(c, store.qk6120_status_snapshot()); break;
    }
    return c;
}

// One byte field of each kind's status, to see whether a status area was taken.
int marker_offset(frame_kind kind)
{
    // Each offset is the first field the matching check function compares for that kind, for
    // example 8001 is input_mode[0] at channel base 8000 plus 1. range_rule writes a value there
    // and reads it back through marker_value.
    switch (kind) {
    case frame_kind::qk6151_serial: return 6000;
    case frame_kind::qk6151_tcp: return 12000;
    case frame_kind::qk5140d_serial: return 8204;
    case frame_kind::pxie_tcp: return 29600;
    case frame_kind::qk6160: return 8001;
    case frame_kind::qk6120: return 31300;
    }
    // Reached only if kind holds a value the switch does not name.
    return 0;
}

// Reads back the record field that sits at marker_offset for the same kind, so the two switches
// must stay paired case by case.
int marker_value(const lock_in_data_packet_manager &store, frame_kind kind)
{
    switch (kind) {
    case frame_kind::qk6151_serial:
    case frame_kind::qk6151_tcp: return store.lockin_60m_status_snapshot().input_source;
    case frame_kind::qk5140d_serial: return store.qk5140d_status_snapshot().reference_source[0];
    case frame_kind::pxie_tcp: return store.pxie_status_snapshot().raw_29600[0];
    case frame_kind::qk6160: return store.qk6160_status_snapshot().input_mode[0];
    case frame_kind::qk6120: return store.qk6120_status_snapshot().input_source[0];
    }
    // Like the 0 above, only for an unnamed kind; -1 never equals the 0x5A range_rule expects, so
    // such a case fails the comparison.
    return -1;
}

// A frame whose first value tells it apart: X of record 0 is sequence / 100.
QByteArray marked_frame(frame_kind kind, int sequence)
{
    frame_builder builder(kind);
    // Only the low byte of sequence is kept; the tests pass values from 0 to 255.
    builder.set_sequence_byte(quint8(sequence));
    // Column 0 of record 0 is what cutting_and_sequence reads back, through
    // layout.columns[0].block, to tell which frames were stored; for example sequence 13 gives
    // 0.13.
    builder.set_value(0, 0, sequence / 100.0);
    return builder.frame();
}

} // namespace

// Qt Test runs each private slot in turn; a slot whose name ends in _data fills a table, and the
// slot of the same name without it runs once per row.
class tst_frame_decoders : public QObject
{
    Q_OBJECT

private slots:
    void cutting_and_sequence_data();
    void cutting_and_sequence();
    void repeat_test_is_store_wide();
    void gap_lines_are_off_by_default();
    void layout_round_trip_data();
    void layout_round_trip();
    void range_rule_data();
    void range_rule();
    void flag_and_inverted_bytes();
    void qk6160_scaled_and_per_frame_values();
    void simulated_qk6160_settings_decode();
};

void tst_frame_decoders::cutting_and_sequence_data()
{
    // Sequence bytes also set the marker value, so each decoded entry k is checked as decoded[k] /
    // 100 in the ring.
    QTest::addColumn<frame_kind>("kind");
    QTest::addColumn<QVector<int>>("earlier");   // sequence bytes of frames decoded before
    QTest::addColumn<QVector<int>>("block");     // sequence bytes of the frames in the block
    QTest::addColumn<int>("resize_by");          // bytes added to (or cut from) the block
    QTest::addColumn<QVector<int>>("decoded");   // frames expected to be stored, in order
    QTest::addColumn<QStringList>("log");        // expected debug lines (patterns)

    const QStringList none;
    // A serial frame is 8192 bytes: one byte short decodes nothing, the exact size decodes it, and
    // 3808 extra bytes (12000 in all) still yield only the one frame.
    QTest::newRow("serial 8191 bytes") << frame_kind::qk6151_serial << QVector<int>{} << QVector<int>{1} << -1
                                       << QVector<int>{} << none;
    QTest::newRow("serial 8192 bytes") << frame_kind::qk6151_serial << QVector<int>{} << QVector<int>{1} << 0
                                       << QVector<int>{1} << none;
    QTest::newRow("serial 12000 bytes") << frame_kind::qk6151_serial << QVector<int>{} << QVector<int>{1} << 3808
                                        << QVector<int>{1} << none;
    // Even two whole frames give only the first for the serial and QK6120 kinds.
    QTest::newRow("serial takes the first frame only")
        << frame_kind::qk6151_serial << QVector<int>{} << QVector<int>{1, 2} << 0 << QVector<int>{1} << none;
    QTest::newRow("qk6120 takes the first frame only")
        << frame_kind::qk6120 << QVector<int>{} << QVector<int>{1, 2} << 0 << QVector<int>{1} << none;
    // After 6, the block 7, 7, 8 stores 7 and 8: the second 7 is a repeat and is dropped without a
    // line, and 6 to 7 to 8 has no gap.
    QTest::newRow("tcp 7, 7, 8 after 6") << frame_kind::qk6151_tcp << QVector<int>{6} << QVector<int>{7, 7, 8} << 0
                                         << QVector<int>{7, 8} << none;
    // Two whole TCP frames plus 100 extra bytes store both frames; the trailing bytes are not a
    // whole frame and are dropped.
    QTest::newRow("tcp partial last frame dropped")
        << frame_kind::pxie_tcp << QVector<int>{} << QVector<int>{1, 2} << 100 << QVector<int>{1, 2} << none;
    // A TCP frame is 16384 bytes, so 16383 bytes decode nothing.
    QTest::newRow("tcp 16383 bytes") << frame_kind::qk6151_tcp << QVector<int>{} << QVector<int>{1} << -1
                                     << QVector<int>{} << none;
    // A repeated sequence byte drops the frame and logs nothing.
    QTest::newRow("repeat skipped silently") << frame_kind::qk5140d_serial << QVector<int>{5} << QVector<int>{5} << 0
                                             << QVector<int>{} << none;
    // The byte wraps: 0 after 255 is the next value, not a gap.
    QTest::newRow("255 then 0 is no gap") << frame_kind::qk6120 << QVector<int>{255} << QVector<int>{0} << 0
                                          << QVector<int>{0} << none;
    // A fresh store drops a first frame whose sequence byte is 0, with no log line.
    QTest::newRow("first frame with byte 0 skipped")
        << frame_kind::qk6160 << QVector<int>{} << QVector<int>{0} << 0 << QVector<int>{} << none;
    // The gap is the new byte minus the previous one: 13 - 10 = 3, logged as two lines, "error"
    // then "3"; the frame is still stored.
    QTest::newRow("gap 3 logs error") << frame_kind::qk6160 << QVector<int>{10} << QVector<int>{13} << 0
                                      << QVector<int>{13} << QStringList{"error", "3"};
    // The difference is taken modulo 256: 9 after 10 gives (9 - 10) mod 256 = 255.
    QTest::newRow("gap 255 logs error") << frame_kind::qk6151_serial << QVector<int>{10} << QVector<int>{9} << 0
                                        << QVector<int>{9} << QStringList{"error", "255"};
    QTest::newRow("qk6120 gap logs error") << frame_kind::qk6120 << QVector<int>{1} << QVector<int>{3} << 0
                                           << QVector<int>{3} << QStringList{"error", "2"};
    // The QK5140D logs only the gap number, with no "error" line.
    QTest::newRow("qk5140d gap logs the gap") << frame_kind::qk5140d_serial << QVector<int>{10} << QVector<int>{13}
                                              << 0 << QVector<int>{13} << QStringList{"3"};
    // The TCP kinds log one line: the gap followed by a time in hh:mm:ss form.
    QTest::newRow("tcp gap logs the gap and time")
        << frame_kind::pxie_tcp << QVector<int>{10} << QVector<int>{12} << 0 << QVector<int>{12}
        << QStringList{"2 \\d\\d:\\d\\d:\\d\\d"};
    // Within one block the gap is counted between its own frames: 1 to 2 is no gap, 2 to 9 gives
    // 7, so exactly one line is written.
    QTest::newRow("qk6151 tcp gap logs the gap and time")
        << frame_kind::qk6151_tcp << QVector<int>{1} << QVector<int>{2, 9} << 0 << QVector<int>{2, 9}
        << QStringList{"7 \\d\\d:\\d\\d:\\d\\d"};
}

// Decodes the earlier frames, then the whole block in one call, and checks the log lines, how far
// the ring's write index moved and which frames' markers landed where.
void tst_frame_decoders::cutting_and_sequence()
{
    QFETCH(frame_kind, kind);
    QFETCH(QVector<int>, earlier);
    QFETCH(QVector<int>, block);
    QFETCH(int, resize_by);
    QFETCH(QVector<int>, decoded);
    QFETCH(QStringList, log);

    const frame_layout &layout = layout_of(kind);
    auto store = std::make_unique<lock_in_data_packet_manager>();
    debug_log_capture capture;
    for (int sequence : earlier)
        decode(*store, kind, marked_frame(kind, sequence));
    // Discards the lines the earlier frames produced, so only the block's lines are compared
    // below.
    capture.take();
    const int start = store->ring_write_index();

    QByteArray bytes;
    for (int sequence : block)
        bytes += marked_frame(kind, sequence);
    // A negative value cuts bytes off the last frame; a positive one appends bytes after it.
    bytes.resize(bytes.size() + resize_by);
    decode(*store, kind, bytes);

    const QStringList lines = capture.take();
    QCOMPARE(lines.size(), log.size());
    for (int i = 0; i < log.size(); ++i)
        QVERIFY2(QRegularExpression("^" + log[i] + "$").match(lines[i]).hasMatch(), qPrintable(lines[i]));

    // Every stored frame advances the index by its record count, wrapping at ring_slots; for
    // example one QK6120 frame of 100 records from start s leaves it at (s + 100) % ring_slots.
    QCOMPARE(store->ring_write_index(), (start + decoded.size() * layout.records) % store_layout::ring_slots);
    for (int k = 0; k < decoded.size(); ++k)
        QCOMPARE(stored(*store, layout.columns[0].block, start + k * layout.records), decoded[k] / 100.0);
}

void tst_frame_decoders::repeat_test_is_store_wide()
{
    // Two 50-record QK6151 serial frames bring the write index to 100 before the QK6120 frames
    // arrive.
    auto store = std::make_unique<lock_in_data_packet_manager>();
    debug_log_capture capture;
    decode(*store, frame_kind::qk6151_serial, marked_frame(frame_kind::qk6151_serial, 1));
    decode(*store, frame_kind::qk6151_serial, marked_frame(frame_kind::qk6151_serial, 5));
    capture.take();

    // The QK6120's own previous byte is 0, but the store-wide last byte is 5: a repeat.
    decode(*store, frame_kind::qk6120, marked_frame(frame_kind::qk6120, 5));
    // Still 100: the QK6120 frame was dropped as a repeat.
    QCOMPARE(store->ring_write_index(), 100);
    QVERIFY(capture.take().isEmpty());

    // The gap is counted from the QK6120's own previous byte.
    decode(*store, frame_kind::qk6120, marked_frame(frame_kind::qk6120, 6));
    // 200: one 100-record QK6120 frame was stored, and its gap of 6 - 0 = 6 was logged.
    QCOMPARE(store->ring_write_index(), 200);
    QCOMPARE(capture.take(), (QStringList{"error", "6"}));
}

// A stream of frames with a gap at every frame (as garbage gives) writes no line unless the data
// stream's lines are asked for.
void tst_frame_decoders::gap_lines_are_off_by_default()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    debug_log_capture capture(false);
    // Thirteen frames with bytes 1, 4, 7 and so on up to 37, each 3 after the last; every one is
    // stored despite its gap.
    for (int sequence = 1; sequence < 40; sequence += 3)
        decode(*store, frame_kind::qk6120, marked_frame(frame_kind::qk6120, sequence));
    // Thirteen frames of 100 records each, wrapped by the ring size.
    QCOMPARE(store->ring_write_index(), 13 * 100 % store_layout::ring_slots);
    QVERIFY(capture.take().isEmpty());
}

void tst_frame_decoders::layout_round_trip_data()
{
    QTest::addColumn<frame_kind>("kind");
    // One row per frame kind, named after its layout.
    for (frame_kind kind : all_frame_kinds())
        QTest::newRow(qPrintable(layout_of(kind).name)) << kind;
}

// Builds one frame with known values and a status pattern, decodes it into a fresh store and
// checks every value block of every record, the derived polar blocks, each slot's status, and
// every status field of the record.
void tst_frame_decoders::layout_round_trip()
{
    QFETCH(frame_kind, kind);
    frame_builder builder(kind);
    builder.fill_status_pattern();
    const frame_layout &layout = builder.layout();
    const QByteArray frame = builder.frame();

    auto store = std::make_unique<lock_in_data_packet_manager>();
    decode(*store, kind, frame);
    // A fresh store starts writing at 0, so after one frame the index equals the frame's record
    // count.
    QCOMPARE(store->ring_write_index(), layout.records);

    const lock_in_packet_data_conversion math;
    for (int record = 0; record < layout.records; ++record) {
        QVector<bool> written(store_layout::value_block_count, false);
        for (int column = 0; column < layout.columns.size(); ++column) {
            const int block = layout.columns[column].block;
            // Exact equality, not QCOMPARE's fuzzy match, and the message names the block and
            // record that differ.
            QVERIFY2(stored(*store, block, record) == builder.value(column, record),
                     qPrintable(QString("block %1 record %2").arg(block).arg(record)));
            written[block] = true;
        }
        // For an X block, Y is 80 blocks above it, the magnitude is stored 80 below and the phase
        // 160 above; for example X at 87 gives Y at 167, R at 7 and phase at 247, the blocks
        // range_rule uses.
        for (int x_block : layout.polar_x_blocks) {
            const double x = builder.value(builder.column_of_block(x_block), record);
            const double y = builder.value(builder.column_of_block(x_block + 80), record);
            QCOMPARE(stored(*store, x_block - 80, record), math.compute_magnitude(x, y));
            QCOMPARE(stored(*store, x_block + 160, record), math.compute_phase_degrees(x, y));
            written[x_block - 80] = written[x_block + 160] = true;
        }
        // Any block neither a column nor a derived block must still be 0, so a decoder writing
        // into a wrong block fails here.
        for (int block = 0; block < store_layout::value_block_count; ++block)
            if (!written[block])
                QVERIFY2(stored(*store, block, record) == 0, qPrintable(QString("stray block %1").arg(block)));
        QCOMPARE(store->slot_status()[record], builder.slot_status(record));
    }
    // The slot just past the frame must not have been written.
    QCOMPARE(stored(*store, 80, layout.records), 0.0);

    const status_field_checks checks = check_status(*store, kind, frame);
    QVERIFY2(checks.failures.isEmpty(), qPrintable(checks.failures.join("\n")));
    // Guards against a kind whose check function compared no field at all.
    QVERIFY(checks.checked > 0);
}

void tst_frame_decoders::range_rule_data()
{
    // Each row sets one value at one block and record of an otherwise default frame;
    // records_stored says whether the frame's records are kept.
    QTest::addColumn<frame_kind>("kind");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("record");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("records_stored");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One out-of-range value in any record drops the whole frame's records, even when it is the
    // last record.
    QTest::newRow("frequency 2e9, last record") << frame_kind::qk6151_serial << 320 << 49 << 2e9 << false;
    // The limit is inclusive: 6.0 is kept and 6.0000001 dropped.
    QTest::newRow("signal just above 6") << frame_kind::qk6151_tcp << 340 << 0 << 6.0000001 << false;
    QTest::newRow("signal 6 accepted") << frame_kind::qk6151_tcp << 340 << 0 << 6.0 << true;
    QTest::newRow("frequency -5e9 accepted") << frame_kind::qk5140d_serial << 321 << 3 << -5e9 << true;
    QTest::newRow("auxiliary -20.5") << frame_kind::qk5140d_serial << 363 << 49 << -20.5 << false;
    QTest::newRow("phase 180.5") << frame_kind::pxie_tcp << 247 << 99 << 180.5 << false;
    QTest::newRow("R out of range") << frame_kind::pxie_tcp << 7 << 50 << -7.0 << false;
    // NaN and infinite values are dropped wherever a range is checked.
    QTest::newRow("NaN frequency") << frame_kind::qk6160 << 323 << 99 << nan << false;
    QTest::newRow("infinite X") << frame_kind::qk6160 << 80 << 0 << inf << false;
    QTest::newRow("qk6120 frequency 2e9, record 99") << frame_kind::qk6120 << 321 << 99 << 2e9 << false;
    QTest::newRow("qk6120 -inf auxiliary") << frame_kind::qk6120 << 363 << 10 << -inf << false;
    // Block 347 has no range check, so even NaN there is stored.
    QTest::newRow("unchecked noise NaN stored") << frame_kind::qk6120 << 347 << 10 << nan << true;
}

void tst_frame_decoders::range_rule()
{
    QFETCH(frame_kind, kind);
    QFETCH(int, block);
    QFETCH(int, record);
    QFETCH(double, value);
    QFETCH(bool, records_stored);

    // The marker byte 0x5A is written into the status area so marker_value can show whether that
    // area was decoded.
    frame_builder builder(kind);
    builder.set_value(builder.column_of_block(block), record, value);
    builder.set_status_byte(marker_offset(kind), 0x5A);
    auto store = std::make_unique<lock_in_data_packet_manager>();
    decode(*store, kind, builder.frame());

    // Either all of the frame's records are stored or none are.
    QCOMPARE(store->ring_write_index(), records_stored ? builder.layout().records : 0);
    QCOMPARE(marker_value(*store, kind), 0x5A);  // the status area is taken either way

    // The dropped frame's sequence byte is still the last one taken: resent, it is a repeat.
    builder.set_value(builder.column_of_block(block), record, 1.0);
    decode(*store, kind, builder.frame());
    // The resent frame carries an in-range value but the same sequence byte, so it is dropped as a
    // repeat and the index stays where the first frame left it.
    QCOMPARE(store->ring_write_index(), records_stored ? builder.layout().records : 0);
}

void tst_frame_decoders::flag_and_inverted_bytes()
{
    auto store = std::make_unique<lock_in_data_packet_manager>();
    frame_builder qk6151(frame_kind::qk6151_serial);
    // Flag bytes 0, 7 and 0xFF at offsets 322 to 324 of the serial status area read back as 0, 1
    // and 1: any nonzero byte becomes 1.
    qk6151.set_status_byte(6000 + 322, 0);
    qk6151.set_status_byte(6000 + 323, 7);
    qk6151.set_status_byte(6000 + 324, 0xFF);
    decode(*store, frame_kind::qk6151_serial, qk6151.frame());
    const lockin_60m_status_record qk6151_status = store->lockin_60m_status_snapshot();
    QCOMPARE(qk6151_status.input_overload, quint8(0));
    QCOMPARE(qk6151_status.gain_overload, quint8(1));
    QCOMPARE(qk6151_status.pll_locked, quint8(1));

    frame_builder qk6120(frame_kind::qk6120);
    // Both frames go into one store, and the repeat rule compares against the store-wide last
    // sequence byte, which the serial frame set.
    qk6120.set_sequence_byte(2);
    qk6120.set_status_byte(31324, 1);
    qk6120.set_status_byte(31325, 0);
    // 31367 is phase[0]; 12.5 is exact as a float, so it compares equal after widening to double.
    qk6120.set_status_real32(31367, 12.5f);
    decode(*store, frame_kind::qk6120, qk6120.frame());
    const qk6120_status_record qk6120_status = store->qk6120_status_snapshot();
    QCOMPARE(qk6120_status.grounding[0], quint8(0));
    QCOMPARE(qk6120_status.grounding[1], quint8(1));
    QCOMPARE(qk6120_status.phase[0], 12.5);
}

void tst_frame_decoders::qk6160_scaled_and_per_frame_values()
{
    // Checks two things for the QK6160: a raw column value scaled by a factor taken from the
    // status area, and four blocks whose record 0 value is stored in every record of the frame.
    frame_builder builder(frame_kind::qk6160);
    // With 2.0 at 8772, the raw value -16384 in block 364 must come out as -2.0.
    builder.set_status_real64(8772, 2.0);
    builder.set_raw_value(builder.column_of_block(364), 0, -16384);
    for (int a = 0; a < 4; ++a)
        builder.set_value(builder.column_of_block(360 + a), 0, 1.0 + a);
    // The last converter column has no factor of its own: it takes the one at 8788.
    builder.set_status_real64(8788, 3.0);
    builder.set_status_real64(8796, 1000.0);
    // The raw value 1 << 24 in block 367 of record 5, with the status values at 8788 and 8796,
    // must come out as 3.0.
    builder.set_raw_value(builder.column_of_block(367), 5, 1 << 24);

    auto store = std::make_unique<lock_in_data_packet_manager>();
    decode(*store, frame_kind::qk6160, builder.frame());
    QCOMPARE(stored(*store, 364, 0), -2.0);
    QCOMPARE(stored(*store, 367, 5), 3.0);
    // Blocks 360 to 363 were set only in record 0 but are expected in all 100 records.
    for (int record = 0; record < 100; ++record)
        for (int a = 0; a < 4; ++a)
            QCOMPARE(stored(*store, 360 + a, record), 1.0 + a);
}

// The settings the simulated QK6160 took come back in the status record of its next frame.
void tst_frame_decoders::simulated_qk6160_settings_decode()
{
    // A simulated QK6160 over TCP answers commands; the lambda keeps the last block it transmits.
    simulated_instrument instrument(*find_sim_model("QK6160"), sim_link::tcp);
    sim_data_service data(instrument);
    QByteArray frame;
    QObject::connect(&instrument, &simulated_instrument::transmit, [&frame](const QByteArray &bytes) { frame = bytes; });
    // Several setting commands and then the query are sent in one string; the reply to the query
    // is the frame decoded below.
    instrument.receive("IRAGD2,3;OFLTD3,0.300000011921;HARMD2,0,3;DEM0:FILT:SYNC:ENAB 1;COUTD3,5\rRALL?\r");
    // A short or missing reply fails here instead of as wrong field values later.
    QCOMPARE(frame.size(), 20000);

    auto store = std::make_unique<lock_in_data_packet_manager>();
    decode(*store, frame_kind::qk6160, frame);
    const qk6160_status_record r = store->qk6160_status_snapshot();
    QCOMPARE(r.input_range[1], quint8(3));
    // Compared exactly: the time constant is a real64 field, so the value passes through without
    // rounding to float.
    QCOMPARE(r.time_constant[2], 0.300000011921);
    QCOMPARE(r.harmonic[1], quint16(3));
    QCOMPARE(r.sync[0], quint8(1));
    QCOMPARE(r.output_source[3], quint8(5));
    // Entries no command changed are expected to still be 0.
    QCOMPARE(r.input_range[0], quint8(0));
    QCOMPARE(r.time_constant[0], 0.0);
}

// Generates a main that runs the test class without a GUI application; the moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_frame_decoders)
#include "tst_frame_decoders.moc"
