#ifndef QK5140_PARAMETERS_H
#define QK5140_PARAMETERS_H

#include <QString>
#include <QtGlobal>

#include <array>

// The QK5140 window's settings, one record per panel, with the values a fresh window starts
// from. Only the instrument's answers (and the settings file) write them; the configuration
// lines below read them.

struct qk5140_prime_amplifier_parameters
{
    qint32 input_source = 0;          // ISRC: 0 A, 1 A-B, 2 and 3 current (low, high gain)
    bool differential_input = false;  // A-B remembered while the current input is chosen
    bool current_gain_high = false;   // gain remembered while a voltage input is chosen
    quint8 grounding = 1;             // IGND
    quint8 coupling = 0;              // ICPL
    quint8 sync_filter = 0;           // SYNC
    qint32 time_constant = 9;         // OFLT
    qint32 filter_slope = 1;          // OFSL
    qint32 sensitivity = 25;          // SENS
    qint32 reserve_mode = 1;          // RMOD
    qint32 notch_filter = 0;          // ILIN
};

// Frequencies are a value and a unit factor in hertz per unit; the instrument gets the product.
struct qk5140_frequency_parameters
{
    qint32 reference_source = 0;  // FMOD: 0 external, 1 internal, 2 sweep
    double frequency_value = 1.0;
    double frequency_unit = 1000.0;  // FREQ
    float phase = 0.0f;              // PHAS
    qint32 trigger_mode = 0;         // RSLP
    qint16 sweep_type = 0;           // SWPT
    double start_frequency_value = 1.0;
    double start_frequency_unit = 1000.0;  // SLLM
    double stop_frequency_value = 1.0;
    double stop_frequency_unit = 1000.0;  // SULM
    double step_frequency_value = 1.0;
    double step_frequency_unit = 1000.0;  // SSLL
    double sweep_step_percent = 0.0;      // SSLG
    qint32 sweep_step_time = 1;           // STLM
    qint32 sweep_run_mode = 0;            // SWRM
};

// Amplitudes are a value and a unit factor in volts rms per unit, both single precision.
struct qk5140_sineout_parameters
{
    qint32 sineout_type = 0;  // SWVT: 0 fixed, 1 and 2 sweep
    float fix_sineout_value = 1.0f;
    float fix_sineout_unit = 1.0f;  // SLVL
    float start_sineout_value = 1.0f;
    float start_sineout_unit = 1.0f;  // SVLL
    float step_sineout_value = 1.0f;
    float step_sineout_unit = 1.0f;  // SVSL
    float stop_sineout_value = 1.0f;
    float stop_sineout_unit = 1.0f;     // SVUL
    float sineout_step_percent = 0.0f;  // SVSG
    qint32 sineout_step_time = 1;       // SVTM
    qint32 sineout_run_mode = 0;        // SVRM
};

struct qk5140_channel_out_parameters
{
    quint8 output_speed = 0;                // SPED
    qint16 output_channel = 0;              // the channel the panel shows
    std::array<qint32, 2> output_source{};  // FPOP1, FPOP2
    qint32 offset_source = 0;               // OEXP: source, offset, expand
    float output_offset = 0.0f;
    qint32 output_expand = 1;
};

struct qk5140_demodulator_parameters
{
    qint32 demodulator_mode = 0;  // the view the panel shows
    quint16 harmonic1 = 1;        // HARM1
    quint16 harmonic2 = 1;        // HARM2
    qint32 equation_channel = 0;  // the equation channel the panel shows, 0..3
    std::array<qint32, 4> equation_unit1{};  // EQCD, one entry per equation channel
    std::array<qint32, 4> equation_unit2{};
    std::array<qint32, 4> equation_unit3{};
    float equation_c1 = 0.0f;  // EQCS1
    float equation_c2 = 0.0f;  // EQCS2
};

// The five configuration lines of a panel's settings (items joined by ";", no line end).
QString qk5140_prime_amplifier_line(const qk5140_prime_amplifier_parameters &p);
QString qk5140_frequency_line(const qk5140_frequency_parameters &p);
QString qk5140_sineout_line(const qk5140_sineout_parameters &p);
QString qk5140_channel_out_line(const qk5140_channel_out_parameters &p);
QString qk5140_demodulator_line(const qk5140_demodulator_parameters &p);

#endif
