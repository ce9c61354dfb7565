#ifndef LOCKIN_60M_PARAMETERS_H
#define LOCKIN_60M_PARAMETERS_H

#include <QtGlobal>

#include <array>

// The 60M window's settings, one record per group of its settings file, with the values a fresh
// window starts from. A frequency is held as the number shown and its unit in hertz, an amplitude
// as the number shown and its unit in volts rms (both single precision); the instrument gets the
// product. A pending mark is set when the operator sends that setting and cleared when the
// instrument's reports confirm it. Combo codes are item indexes of the form's lists.

struct lockin_60m_input_parameters
{
    qint32 input_source = 0;          // ISRC
    bool input_differential = false;  // the diagram shows the differential input; not saved
    quint8 input_grounding = 1;       // IGND
    quint8 input_impedance = 0;       // INHZ
    quint8 input_coupling = 0;        // ICPL
    quint8 sync_filter = 0;           // SYNC, as saved and downloaded
    qint32 gain = 0;                  // GAIN
    qint32 time_constant = 13;        // OFLT: "250us"
    qint32 filter_slope = 1;          // OFSL: "12 dB/oct"
    quint8 sync_display = 1;          // the sync choice the instrument confirmed; not saved
    qint32 sensitivity_index = 24;    // SENS: "100mV"
};

struct lockin_60m_reference_parameters
{
    qint32 reference_source = 0;  // FMOD: 0 external, 1 internal, 2 sweep, 3 self
    double internal_frequency = 1.0;
    double internal_frequency_unit = 1000.0;  // FREQ
    bool internal_frequency_pending = false;
    float phase = 0.0f;  // PHAS, degrees
    bool phase_pending = false;
    qint32 trigger_mode = 0;  // RSLP
    qint16 sweep_type = 0;    // SWPT
    double start_frequency = 1.0;
    double start_frequency_unit = 1000.0;  // SLLM
    bool start_frequency_pending = false;
    double stop_frequency = 1.0;
    double stop_frequency_unit = 1000.0;  // SULM
    bool stop_frequency_pending = false;
    double step_frequency = 1.0;
    double step_frequency_unit = 1000.0;  // SSLL
    bool step_frequency_pending = false;
    double step_percent = 0.0;  // SSLG
    bool step_percent_pending = false;
    qint32 step_time = 1;  // STLM
    bool step_time_pending = false;
    qint32 sweep_run_mode = 0;  // SWRM
};

struct lockin_60m_sineout_parameters
{
    quint8 sineout_add_mode = 0;  // SADD
    bool sineout_add_mode_pending = false;
    quint8 sineout_switch_state = 0;  // 1 while the diagram draws the output switch on
    qint32 sineout_type = 1;          // SWVT: 0 off, 1 fixed, 2 linear sweep, 3 log sweep
    float fix_sineout = 1.0f;
    float fix_sineout_unit = 1.0f;  // SLVL
    bool fix_sineout_pending = false;
    float start_sineout = 1.0f;
    float start_sineout_unit = 1.0f;  // SVLL
    bool start_sineout_pending = false;
    float step_sineout = 1.0f;
    float step_sineout_unit = 1.0f;  // SVSL
    bool step_sineout_pending = false;
    float stop_sineout = 1.0f;
    float stop_sineout_unit = 1.0f;  // SVUL
    bool stop_sineout_pending = false;
    float sineout_step_percent = 0.0f;  // SVSG
    bool sineout_step_percent_pending = false;
    qint32 sineout_step_time = 1;  // SVTM
    bool sineout_step_time_pending = false;
    qint32 sineout_run_mode = 0;  // SVRM
};

constexpr int lockin_60m_output_channels = 4;
constexpr int lockin_60m_demodulators = 3;

struct lockin_60m_channel_out_parameters
{
    using per_channel_float = std::array<float, lockin_60m_output_channels>;
    using per_channel_flag = std::array<bool, lockin_60m_output_channels>;

    quint8 output_speed_mode = 0;  // CSPE: 0 slow, 1 fast
    qint16 output_channel = 0;     // the channel the panels show
    std::array<qint32, lockin_60m_output_channels> output_source{};  // COUT; 0 is the AUX voltage
    per_channel_float auxout{1.0f, 1.0f, 1.0f, 1.0f};                // CAUX
    per_channel_float auxout_unit{1.0f, 1.0f, 1.0f, 1.0f};           // volts per shown unit
    per_channel_flag auxout_pending{};
    per_channel_float offset{};  // COFP, percent
    per_channel_flag offset_pending{};
    std::array<qint32, lockin_60m_output_channels> expand{1, 1, 1, 1};  // CEXP
    per_channel_flag expand_pending{};
};

// The equation coefficients A and B are unsigned 16-bit, as the instrument reports them.
struct lockin_60m_demodulator_parameters
{
    using per_demodulator_double = std::array<double, lockin_60m_demodulators>;
    using per_demodulator_word = std::array<quint16, lockin_60m_demodulators>;
    using per_demodulator_flag = std::array<bool, lockin_60m_demodulators>;

    qint32 demodulator_channel = 0;  // the demodulator the panels show
    std::array<qint32, lockin_60m_demodulators> demodulator_mode{};  // DMOD: 0 harmonic, 1 arbitrary, 2 equation
    per_demodulator_word harmonic{1, 1, 1};                          // HARM
    per_demodulator_flag harmonic_pending{};
    per_demodulator_double arbitrary_frequency{1.0, 1.0, 1.0};  // DARB
    per_demodulator_double arbitrary_frequency_unit{1000.0, 1000.0, 1000.0};
    per_demodulator_flag arbitrary_frequency_pending{};
    per_demodulator_word equation_a{1, 1, 1};  // DEQU a
    per_demodulator_flag equation_a_pending{};
    per_demodulator_double equation_f1{1.0, 1.0, 1.0};  // DEQU F1
    per_demodulator_double equation_f1_unit{1000.0, 1000.0, 1000.0};
    per_demodulator_flag equation_f1_pending{};
    per_demodulator_word equation_b{1, 1, 1};  // DEQU b
    per_demodulator_flag equation_b_pending{};
    per_demodulator_double equation_f2{1.0, 1.0, 1.0};  // DEQU F2
    per_demodulator_double equation_f2_unit{1000.0, 1000.0, 1000.0};
    per_demodulator_flag equation_f2_pending{};
};

struct lockin_60m_trigger_parameters
{
    // TRIG: 0 internal (every sample interval), 1..4 the records the instrument flags.
    qint32 trigger_sample_mode = 0;
};

#endif
