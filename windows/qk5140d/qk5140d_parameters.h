#ifndef QK5140D_PARAMETERS_H
#define QK5140D_PARAMETERS_H

#include <QtGlobal>

#include <array>

// The QK5140D window's settings: per channel (0 = A, 1 = B) the input, reference, sine output and
// demodulator records, and one record for the two analogue outputs (index 0 = CH1, 1 = CH2). Both
// channels start from the same values. A value typed with a unit is kept as the number shown and
// its unit factor (1000 = kilo, 0.001 = milli); the setting is their product. Each typed value has
// an entry mark (`..._resync`): set by a confirmed entry or a unit change, it makes the next
// reports of the instrument count until the setting is taken.
namespace qk5140d {

constexpr int channel_count = 2;
constexpr int output_count = 2;
constexpr int equation_count = 4;
constexpr int harmonic_count = 2;

struct input_parameters
{
    qint32 source = 0;               // ISRC: 0 A, 1 A-B, 2 current at 1M, 3 current at 100M
    bool differential = false;       // the voltage input is A-B
    bool current_gain_high = false;  // the current input's gain is 100M
    quint8 grounding = 1;            // IGND: 0 float, 1 ground
    quint8 coupling = 0;             // ICPL: 0 AC, 1 DC
    quint8 sync_filter = 0;          // SYNC
    qint32 time_constant = 9;        // OFLT
    qint32 filter_slope = 1;         // OFSL
    qint32 sensitivity = 24;         // SENS
    qint32 reserve = 1;              // RMOD
    qint32 notch = 0;                // ILIN
};

// Frequencies in hertz per unit, double precision.
struct reference_parameters
{
    qint32 source = 0;  // FMOD: 0 external, 1 internal, 2 sweep; B also 3 channel A
    double frequency_value = 1.0;
    double frequency_unit = 1000.0;  // FREQ
    bool frequency_resync = false;
    float phase = 0.0f;  // PHAS
    bool phase_resync = false;
    qint32 trigger_mode = 0;  // RSLP
    qint16 sweep_type = 0;    // SWPT: 0 linear, 1 log
    double sweep_start_value = 1.0;
    double sweep_start_unit = 1000.0;  // SLLM
    bool sweep_start_resync = false;
    double sweep_stop_value = 1.0;
    double sweep_stop_unit = 1000.0;  // SULM
    bool sweep_stop_resync = false;
    double sweep_step_value = 1.0;
    double sweep_step_unit = 1000.0;  // SSLL
    bool sweep_step_resync = false;
    double sweep_step_percent = 0.0;  // SSLG
    bool sweep_step_percent_resync = false;
    qint32 sweep_step_time = 1;  // STLM
    bool sweep_step_time_resync = false;
    qint32 sweep_run_mode = 0;  // SWRM
};

// Amplitudes in volts rms per unit, single precision.
struct sineout_parameters
{
    qint32 mode = 0;  // SWVT: 0 fix, 1 sweep linear, 2 sweep log
    float level_value = 1.0f;
    float level_unit = 1.0f;  // SLVL
    bool level_resync = false;
    float sweep_start_value = 1.0f;
    float sweep_start_unit = 1.0f;  // SVLL
    bool sweep_start_resync = false;
    float sweep_step_value = 1.0f;
    float sweep_step_unit = 1.0f;  // SVSL
    bool sweep_stop_resync = false;
    float sweep_stop_value = 1.0f;
    float sweep_stop_unit = 1.0f;  // SVUL
    bool sweep_step_resync = false;
    float sweep_step_percent = 0.0f;  // SVSG
    bool sweep_step_percent_resync = false;
    qint32 sweep_step_time = 1;  // SVTM
    bool sweep_step_time_resync = false;
    qint32 sweep_run_mode = 0;  // SVRM
};

struct output_parameters
{
    std::array<quint8, output_count> speed{};  // SPED: 0 slow, 1 fast
    qint16 selected_output = 0;                // the output the panels show
    std::array<qint32, output_count> source{};    // FPOP; 34 is the AUX output
    std::array<qint32, output_count> quantity{};  // OEXP's quantity of the source
    std::array<float, output_count> aux_value{1.0f, 1.0f};
    std::array<float, output_count> aux_unit{1.0f, 1.0f};  // CAUX, volts per unit
    std::array<bool, output_count> aux_resync{};
    std::array<float, output_count> offset{};  // OEXP offset
    std::array<bool, output_count> offset_resync{};
    std::array<qint32, output_count> expand{1, 1};  // OEXP expand
    std::array<bool, output_count> expand_resync{};
};

struct demodulator_parameters
{
    qint32 mode = 0;  // the view the panels show
    std::array<quint16, harmonic_count> harmonic{1, 1};  // HARM of demodulators 1 and 2, 1..65535
    std::array<bool, harmonic_count> harmonic_resync{};
    qint32 selected_channel = 0;  // the equation the panels show, 0..3
    std::array<quint8, equation_count> equation_unit1{};  // EQCD units of equations 1..4
    std::array<quint8, equation_count> equation_unit2{};
    std::array<quint8, equation_count> equation_unit3{};
    float coefficient_c1 = 0.0f;  // EQCS 1
    bool coefficient_c1_resync = false;
    float coefficient_c2 = 0.0f;  // EQCS 2
    bool coefficient_c2_resync = false;
};

// The window's whole block.
struct parameter_block
{
    std::array<input_parameters, channel_count> input{};
    std::array<reference_parameters, channel_count> reference{};
    std::array<sineout_parameters, channel_count> sineout{};
    output_parameters output{};
    std::array<demodulator_parameters, channel_count> demodulator{};
};

} // namespace qk5140d

#endif
