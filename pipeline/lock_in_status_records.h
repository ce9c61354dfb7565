#ifndef LOCK_IN_STATUS_RECORDS_H
#define LOCK_IN_STATUS_RECORDS_H

// Per-model status records of the data store: the settings and states each instrument reports
// with its data. Each field notes the frame byte it comes from (for the per-channel arrays the
// byte within the channel block). Flags hold 1 when their frame byte is non-zero, else 0.
// 16-bit fields are kept as words: their readers decide the sign. Fields named raw_<offset>
// are copied from the frame but have no known meaning.

#include <QtGlobal>

#include <array>

// QK6140, QK6150, QK6151: offsets within the status area (6000 serial, 12000 TCP).
struct lockin_60m_status_record
{
    quint8 input_source;              // 0
    quint8 input_impedance;           // 1
    quint8 input_grounding;           // 2
    quint8 input_coupling;            // 3
    quint8 sensitivity;               // 8
    quint8 gain;                      // 9
    quint8 time_constant;             // 10
    quint8 filter_slope;              // 11
    quint8 sync;                      // 12, flag
    quint8 reference_source;          // 13
    quint8 trigger_mode;              // 14
    float phase;                      // 15
    double frequency;                 // 19
    quint8 sweep_type;                // 27
    quint8 sweep_run_mode;            // 28
    double start_frequency;           // 29
    double stop_frequency;            // 37
    double step_frequency;            // 45
    float step_percent;               // 53
    qint32 step_time;                 // 57
    quint8 demodulator_mode[3];       // 81..83
    quint16 harmonic[3];              // 84..89
    double arbitrary_frequency[3];    // 90..113
    quint16 equation_a[3];            // 114..119
    quint16 equation_b[3];            // 120..125
    double equation_f1[3];            // 126..149
    double equation_f2[3];            // 150..173
    quint8 sineout_add_mode;          // 214
    quint8 sineout_type;              // 215
    float fix_sineout;                // 216
    float start_sineout;              // 220
    float stop_sineout;               // 224
    float step_sineout;               // 228
    float sineout_step_percent;       // 232
    qint32 sineout_step_time;         // 236
    quint8 sineout_run_mode;          // 240
    quint8 output_source[4];          // 261..264
    float auxout[4];                  // 265..280
    float offset[4];                  // 281..296
    quint16 expand[4];                // 297..304
    quint8 output_speed_mode;         // 305
    quint8 input_overload;            // 322, flag
    quint8 gain_overload;             // 323, flag
    quint8 pll_locked;                // 324, flag
    quint8 trigger_sample_mode;       // 325
};

// PXIe lock-ins and the hub: absolute frame offsets of the TCP frame.
struct pxie_status_record
{
    quint8 raw_29600[3];
    double raw_29603;
    quint8 raw_29611[2];
    quint8 raw_29650[2];
    float raw_29652[8];
    double raw_29684;
    quint8 raw_29720[7];
    quint16 harmonic_state[7];        // 29727..29740, demodulators 2..8 (TCP frame)
    quint16 harmonic_state_text[7];   // the same states as the serial reply reports them
    double raw_29741[7];
    quint8 raw_29861;
    double raw_29862;
    quint8 raw_29890[2];
    double raw_29892[6];
    quint8 overload[10];              // per channel; channel 1 also from 29990, flag
    quint8 pll_locked[10];            // per channel; channel 1 also from 29991, flag
    float raw_29992;
    quint8 raw_29996;
};

// QK5230 and QK5140 status bytes.
using qk5230_status_bytes = std::array<quint8, 3>;  // [0] input, [1] PLL lock, [2] ADC (gain) overload
using qk5140_status_bytes = std::array<quint8, 3>;  // [0] input overload, [1] PLL lock, [2] gain overload

// QK5140D: per-channel fields indexed by channel, from the channel blocks at 8200 and 8500.
struct qk5140d_status_record
{
    float phase[2];                   // 0
    quint8 reference_source[2];       // 4
    double internal_frequency[2];     // 5
    double raw_13[2];                 // 13
    quint8 trigger_mode[2];           // 21
    quint16 harmonic1[2];             // 22
    quint16 harmonic2[2];             // 30
    quint8 sweep_type[2];             // 46
    double sweep_start_frequency[2];  // 47
    double sweep_stop_frequency[2];   // 55
    double sweep_step_frequency[2];   // 63
    float sweep_step_percent[2];      // 71
    qint32 sweep_step_time[2];        // 75
    quint8 sweep_run_mode[2];         // 83
    float sine_amplitude[2];          // 92
    quint8 sine_type[2];              // 96
    float sine_sweep_start[2];        // 97
    float sine_sweep_stop[2];         // 101
    float sine_sweep_step[2];         // 105
    float sine_step_percent[2];       // 109
    qint32 sine_step_time[2];         // 113
    quint8 sine_run_mode[2];          // 121
    float coefficient_c1[2];          // 122
    float coefficient_c2[2];          // 130
    float raw_138[2];                 // 138
    quint8 equation_unit1[2][4];      // 146..149
    quint8 equation_unit2[2][4];      // 150..153
    quint8 equation_unit3[2][4];      // 154..157
    quint8 sensitivity[2];            // 190
    quint8 reserve[2];                // 191
    quint8 input_source[2];           // 192
    quint8 grounding[2];              // 193
    quint8 coupling[2];               // 194
    quint8 notch[2];                  // 195
    quint8 time_constant[2];          // 204
    quint8 filter_slope[2];           // 205
    quint8 sync_filter[2];            // 206, flag
    quint8 input_overload[2];         // 279, flag
    quint8 gain_overload[2];          // 280, flag
    quint8 pll_locked[2];             // 281, flag
    // Absolute offsets, once for the instrument, indexed by output.
    quint8 output_source[2];          // 8415, 8416
    float output_offset[2];           // 8417, 8421
    quint16 output_expand[2];         // 8425, 8427
    quint8 output_speed[2];           // 8429, 8430
    // The frame carries these two values once; both channel entries receive each.
    float aux_out_1[2];               // 8431
    float aux_out_2[2];               // 8435
};

// QK6160: per-channel fields from the status blocks at 8000 and 8500 (offsets within the
// block). Per-demodulator fields: demodulators 1 and 2 from those blocks, demodulators 3 and
// 4 from the second blocks at 11900 and 11950 and from 9017..9020.
struct qk6160_status_record
{
    quint8 raw_0[2];                  // 0
    quint8 input_mode[2];             // 1
    quint8 input_impedance[2];        // 2
    quint8 input_coupling[2];         // 3
    quint8 input_range[2];            // 4
    quint8 raw_5[2][2];               // 5, 6
    float raw_7[2];                   // 7
    quint8 adc_select[2];             // 11, 0 HF, 1 LF
    quint8 input_overload[2];         // 12
    quint8 reference_slope[2];        // 20
    quint8 reference_range[2];        // 21
    quint8 raw_22[2][2];              // 22, 23
    float raw_24[2];                  // 24
    quint8 sine_unit[2];              // 38
    quint8 sine_impedance[2];         // 39
    quint8 raw_40[2][2];              // 40, 41
    quint8 sine_switch[2];            // 42
    quint8 raw_43[2];                 // 43
    float sine_offset[2];             // 44
    double raw_48[2];                 // 48
    double sine_amplitude[2];         // 56
    double raw_62[2];                 // 62
    quint8 raw_70[2];                 // 70
    float raw_71[2];                  // 71
    quint8 raw_80[2][4];              // 80..83
    quint8 raw_91[2];                 // 91
    double raw_200[2];                // 200
    double raw_208[2];                // 208
    // PID loops 1 and 2.
    quint8 pid_output_switch[2];      // 350
    quint8 pid_sample_rate[2];        // 351
    qint32 pid_input_source[2];       // 352
    qint32 pid_output_code[2];        // 356
    double pid_input_value[2];        // 360
    double pid_output_value[2];       // 368
    double raw_376[2];                // 376
    double raw_384[2];                // 384
    double pid_proportional[2];       // 392
    double pid_integral[2];           // 428
    double pid_derivative[2];         // 436
    double pid_derivative_bandwidth[2];   // 444
    double pid_output_upper_limit[2];     // 452
    double pid_output_lower_limit[2];     // 460
    double pid_set_point[2];              // 468
    double pid_output_offset[2];          // 476
    double pid_integral_upper_limit[2];   // 484
    double pid_integral_lower_limit[2];   // 492
    // Demodulators 1..4.
    quint8 reference_input[4];        // 31; 9017, 9018
    quint8 reference_source[4];       // 160; 9019, 9020
    quint8 demodulator_input[4];      // 90; second block 0
    quint16 harmonic[4];              // 92; second block 2
    quint8 filter_slope[4];           // 94; second block 4
    double time_constant[4];          // 98; second block 8
    double reference_frequency[4];    // 106; second block 16
    double phase[4];                  // 114; second block 24
    quint8 sync[4];                   // 130; second block 40
    quint8 raw_second_block_1[2];     // second block 1 (demodulators 3, 4)
    // Channel outputs 1..4.
    quint8 output_source[4];          // 8240 + k
    quint8 output_sensitivity[4];     // 8244 + k
    double output_offset[4];          // 8248 + 8k
    double output_expand[4];          // 8280 + 8k
    double aux_value[4];              // 8312 + 8k
    quint8 output_mode[4];            // 8344 + k
};

// One demodulator's equation settings in the QK6120 frame.
struct qk6120_equation_record
{
    double value_a;                   // 31863 + 8d
    double value_b;                   // 31927 + 8d
    quint8 oscillator;                // 31991 + d
    quint8 frequency_source;          // 31999 + d
    double frequency_f2;              // 32007 + 8d
    double raw_f;                     // 32071 + 8d
};

// QK6120 family (little-endian frame): per-group fields indexed by group A, B; per-demodulator
// fields by demodulator 1..8; per-output fields by channel output 1..4.
struct qk6120_status_record
{
    quint8 input_source[2];           // 31300 + g
    quint8 coupling[2];               // 31302 + g
    quint8 input_range[2];            // 31304 + g
    double time_constant[2];          // 31306 + 8g
    quint8 filter_slope[2];           // 31322 + g
    quint8 grounding[2];              // 1 minus the byte at 31324 + g
    quint8 sync[2];                   // 31326 + g
    quint8 reference_source[2];       // 31363 + g
    quint8 reference_slope[2];        // 31365 + g
    double phase[8];                  // float at 31367 + 4d
    double reference_frequency[2];    // 31399 + 8g
    quint8 demodulator_mode[8];       // 31443 + d
    quint16 harmonic[8];              // 31451 + 2d
    double demodulator_frequency[8];  // 31465 + 8d
    quint8 sine_switch[2];            // 31592 + g
    quint8 ttl_switch[2];             // 31594 + g
    double sine_amplitude[2];         // 31596 + 8g
    double sine_offset[2];            // 31612 + 8g
    quint8 output_source[4];          // 31639 + k
    double dc_level[4];               // 31643 + 8k
    double output_offset[4];          // 31675 + 8k
    double output_expand[4];          // 31707 + 8k
    quint8 output_sensitivity[4];     // 31739 + k
    quint8 raw_31710;                 // a byte inside the first expand value
    quint8 input_overload[2];         // 31761 + g, flag
    quint8 gain_overload[2];          // 31763 + g, flag
    quint8 pll_locked[2];             // 31765 + g, flag
    qk6120_equation_record equation[8];
};

#endif
