#ifndef QK5230_PARAMETERS_H
#define QK5230_PARAMETERS_H

#include "setting_limits.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The QK5230 window's settings, one record per settings group, with the values a fresh window
// starts from. Only the instrument's answers, the values other windows push and the settings file
// write them; the configuration lines below read them.
namespace qk5230 {

struct prime_amplifier_parameters
{
    qint32 input_source = 0;          // ISRC: 0 A, 1 A-B, 2 and 3 current (first, second gain)
    bool input_differential = false;  // A-B remembered while the current input is chosen
    bool current_gain = false;        // second gain remembered while a voltage input is chosen
    bool grounding = true;            // IGND
    bool coupling = false;            // ICPL
    bool sync_filter = false;         // SYNC
    qint32 time_constant = 9;         // OFLT, list index
    qint32 filter_slope = 1;          // OFSL
    qint32 sensitivity = 23;          // SENS, list index (100 mV or 100 nA)
    qint32 reserve = 0;               // RMOD
    qint32 notch = 0;                 // ILIN
};

// The internal frequency is a value and the unit factor its fields show (hertz per unit).
struct frequency_parameters
{
    qint32 reference_source = 0;  // FMOD: 0 external, 1 internal
    double frequency_value = 1.0;
    double frequency_unit = 1000.0;  // FREQ
    float phase = 0.0f;              // PHAS
    qint32 trigger_mode = 0;         // RSLP: 0 TTL, 1 sine
};

// The amplitude is a value and a unit factor in volts rms per unit, both single precision.
struct sineout_parameters
{
    float sine_amplitude_value = 1.0f;
    float sine_amplitude_unit = 1.0f;  // SLVL
};

struct channel_out_parameters
{
    qint16 output_channel = 0;                    // the channel the panel shows: 0 CH1, 1 CH2
    std::array<qint32, 2> output_source{{2, 2}};  // FPOP1, FPOP2: list index, sent as index + 1
    std::array<float, 2> output_offset{};         // OEXP1, OEXP2: offset in percent ...
    std::array<qint32, 2> output_expand{{1, 1}};  // ... and expand
};

struct demodulator_parameters
{
    quint16 harmonic = 1;  // HARM1
};

// Item counts of the window's lists. A value read from the file, an answer or a list is a valid
// index only below these counts.
namespace list_size {
constexpr int input_source = 4;      // "A(Single-Ended)" .. "I_10M"
constexpr int input_mode = 2;        // "Voltage", "Current"
constexpr int current_gain = 2;      // "1M", "100M": sources 2 and 3
constexpr int grounding = 2;         // "Float", "Ground"
constexpr int coupling = 2;          // "AC", "DC"
constexpr int time_constant = 18;    // "10us" .. "3000s"
constexpr int filter_slope = 4;      // "6 dB/oct" .. "24 dB/oct"
constexpr int sync_filter = 2;       // "OFF", "ON"
constexpr int sensitivity = 27;      // "2nV" .. "1V" (or "2fA" .. "1uA")
constexpr int reserve = 3;           // "High Reserve" .. "Low Reserve"
constexpr int notch = 4;             // "None" .. "Both"
constexpr int reference_source = 2;  // "External", "Internal"
constexpr int trigger_mode = 2;      // "TTL", "Sine"
constexpr int output_channel = 2;    // "CH1", "CH2"
constexpr int output_source = 4;     // "X", "Y", "R", "Xita"; FPOP is index + 1
} // namespace list_size

// The window's one table of limits of its typed values: what its settings reader refuses no
// typed entry or unit menu sends, and no answer or pushed value stores, shows or saves.
namespace limits {
// The internal frequency in hertz and the sine amplitude in volts rms.
constexpr setting_limits frequency = panel_limits::frequency;
constexpr setting_limits sine_amplitude = panel_limits::sine_amplitude;
// The reference phase in degrees, a whole turn either way.
constexpr setting_limits phase = number_limits(-360.0, 360.0);
// The output offset in percent and the output expand, as their fields show them.
constexpr setting_limits output_offset = number_limits(-100.0, 100.0);
constexpr setting_limits output_expand = whole_number_limits(1.0, 256.0);
// The harmonic, any unsigned 16-bit number (0 is sent and kept; its fields show 1).
constexpr setting_limits harmonic = whole_number_limits(0.0, 65535.0);
} // namespace limits

// The five configuration lines (items joined by ";", no line end), numbers in the C locale.
QString prime_amplifier_line(const prime_amplifier_parameters &p);
QString frequency_line(const frequency_parameters &p);
// The amplitude in volts, formed in single precision, with six decimals.
QString sineout_line(const sineout_parameters &p);
QString channel_out_line(const channel_out_parameters &p);
QString demodulator_line(const demodulator_parameters &p);

} // namespace qk5230

#endif
