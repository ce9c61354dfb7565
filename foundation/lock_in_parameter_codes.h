#ifndef LOCK_IN_PARAMETER_CODES_H
#define LOCK_IN_PARAMETER_CODES_H

#include <QtGlobal>

#include <optional>

// The code of a lock-in parameter that a model's lock-in window and the sweeper and PID windows
// push to each other with a double value (carried as an unsigned byte). Each window acts only on
// the codes its own panel has. Channel 2 is the second channel of a two-channel model.
enum lockin_parameters_update_type : quint8
{
    parameter_sineout_amplitude = 0,        // volts
    parameter_reference_frequency = 1,      // hertz
    parameter_harmonic_frequency_1 = 2,     // 2 .. 8: harmonics 1 .. 7
    parameter_sineout_amplitude_2 = 9,
    parameter_reference_frequency_2 = 10,
    parameter_harmonic_frequency_2_1 = 11,  // 11, 12: harmonics 1 and 2 of channel 2
    parameter_auxiliary_output_1 = 13,      // 13 .. 16: auxiliary outputs 1 .. 4, volts
    parameter_time_constant = 17,           // a list index (seconds on the PXIe models and the QK6160)
    parameter_time_constant_2 = 18,
    parameter_filter_slope = 19,            // a list index
    parameter_filter_slope_2 = 20,
    parameter_sync_filter = 21,             // 0 off
    parameter_sync_filter_2 = 22,
};

// A pushed list index or switch state: a whole number of at most 8 bits after truncation;
// anything else (negative, too large, NaN, infinite) is no value.
inline std::optional<quint32> pushed_list_index(double value)
{
    if (!(value >= 0.0 && value < 256.0))
        return std::nullopt;
    return quint32(value);
}

#endif
