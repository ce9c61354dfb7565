#ifndef LOCK_IN_COMMAND_TOOLS_H
#define LOCK_IN_COMMAND_TOOLS_H

#include <QString>
#include <QStringList>

// True when a value text may go into a command line: it holds no ";" and no control
// character ("\r", "\n" and the rest), so it cannot end the command or start another.
bool is_command_value_allowed(const QString &value);

// A setting followed by its read-back query: "MNEMv;MNEM?", or for a channel (or other argument)
// "MNEMc,v;MNEM?c". Empty when the value or the channel may not go into a command line.
QString setting_with_query(const QString &mnemonic, const QString &value, const QString &channel = QString());

// Number texts of command lines and settings files. A real in the shortest form with at most six
// significant digits ("0", "12.5", "1e-07").
QString general_value_text(double value);
// value x unit formed in single precision (an amplitude held as a number and its unit) in fixed
// notation with `decimals` decimals.
QString single_product_text(float value, float unit, int decimals);
// A whole number in decimal digits: "12", "-3".
QString integer_value_text(qint64 value);
// Fixed notation with `decimals` decimals: "1.500", "-0.25".
QString fixed_value_text(double value, int decimals);
// A frequency kept as a number and its unit factor (hertz per unit), in hertz with three decimals
// ("1000.000"); an amplitude kept so (volts per unit), formed in single precision, in volts with
// six decimals so amplitudes below 1 mV keep their value ("0.000010"). The forms the single-channel
// text-protocol lock-ins (QK5140, QK5230, each channel of the QK5140D) write both into their
// commands and into their settings files.
QString hertz_text(double value, double unit);
QString volts_text(float value, float unit);

// Type codes of lock_in_command_create by what they set (the mnemonic in the comment).
enum lock_in_command_code : int
{
    command_input_source = 0,          // ISRC
    command_input_grounding = 1,       // IGND
    command_input_impedance = 2,       // INHZ
    command_input_adc = 3,             // ISAM
    command_input_coupling = 4,        // ICPL
    command_input_gain = 5,            // IRAG
    command_input_range = 6,           // IRNG
    command_auto_range = 7,            // ARNG
    command_auto_offset = 8,           // AOFS
    command_phase = 9,                 // PHAS
    command_reference_source = 10,     // FMOD
    command_reference_input = 11,      // FEMS
    command_reference_slope = 12,      // RSLP
    command_frequency = 13,            // FREQ
    command_reference_range = 14,      // RRAG
    command_time_constant = 15,        // OFLT
    command_filter_slope = 16,         // OFSL
    command_sync_filter = 17,          // SYNC; the code of sync_filter_enable_command_create
    command_demodulator_mode = 18,     // DMOD
    command_harmonic = 19,             // HARM
    command_demodulator_frequency = 20,  // DARF
    command_equation = 21,             // DEQU
    command_equation_frequency = 22,   // DEAF
    command_demodulator_input = 23,    // DSEL
    command_sine_unit = 26,            // SUIT
    command_sine_impedance = 27,       // SNHZ
    command_sine_switch = 28,          // SWVT
    command_ttl_output = 29,           // STTL
    command_sine_output = 30,          // SIGO
    command_sine_amplitude = 31,       // SLVL
    command_sine_offset = 32,          // SOFF
    command_output_source = 33,        // COUT
    command_output_sensitivity = 34,   // SENS
    command_output_aux = 35,           // CAUX
    command_output_dc_level = 36,      // CHDC
    command_output_offset = 37,        // COFP
    command_output_expand = 38,        // CEXP
    command_output_mode = 39,          // CMOD
};

// Builders of single instrument commands; the caller joins them with ";" and sends the line.
// A stateless tool base. Every builder returns an empty text when a value is not allowed
// (see is_command_value_allowed).
class lock_in_command_tools
{
public:
    lock_in_command_tools() {}

    // Mnemonic of the code (0..39; none for 24, 25 and other codes), then, unless
    // channel_flag is 1, "D" and channel + 1 (channel counts from 0), then the values, all
    // parts after the mnemonic joined by ",": (13, 1, {"1000"}) gives "FREQ1000",
    // (15, 2, {"5", "1"}, 3) gives "OFLTD4,5,1".
    QString lock_in_command_create(int code, int channel_flag, const QStringList &values, qint8 channel) const;

    // ":SCOP:..." command of type 0..10: the query form when value is exactly "?", otherwise
    // the set prefix (ending in a blank) followed by value. Empty for other types.
    QString scope_command_create(int type, const QString &value) const;

    // For code 17 "DEM<channel>:FILT:SYNC:ENAB " (the channel as it is, empty when
    // channel_flag is 1) followed by the values joined by ","; other codes give the values only.
    QString sync_filter_enable_command_create(int code, int channel_flag, const QStringList &values,
                                              qint8 channel) const;
};

#endif
