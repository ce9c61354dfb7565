#ifndef QK6160_SETTINGS_H
#define QK6160_SETTINGS_H

// What the QK6160 window remembers of the instrument's settings: the values its panel shows,
// which the status reports are compared with and the command handlers read or reset. Pure.

#include "qk6160_quantities.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace qk6160 {

struct remembered_settings
{
    // Per signal input, SIGIN1 and SIGIN2.
    std::array<quint16, signal_input_count> input_mode{};
    std::array<quint16, signal_input_count> input_impedance{};
    std::array<quint16, signal_input_count> coupling{};
    std::array<quint16, signal_input_count> input_range{};
    std::array<quint16, signal_input_count> adc{};
    // Per demodulator, D1..D4.
    std::array<quint16, demodulator_count> demodulator_input{};
    std::array<float, demodulator_count> time_constant{0.1f, 0.1f, 0.1f, 0.1f};
    std::array<quint16, demodulator_count> sync{};
    std::array<quint16, demodulator_count> filter_slope{};
    std::array<quint16, demodulator_count> harmonic{1, 1, 1, 1};
    std::array<float, demodulator_count> phase{};
    std::array<double, demodulator_count> reference_frequency{1000.0, 1000.0, 1000.0, 1000.0};
    std::array<quint16, demodulator_count> reference_source{};
    std::array<quint16, demodulator_count> reference_input{};
    // Per reference input, REFIN1 and REFIN2.
    std::array<quint16, reference_count> reference_slope{};
    std::array<quint16, reference_count> reference_range{1, 1};
    // Known only once a frame's status carries it.
    std::array<std::optional<quint16>, reference_count> pll_lock{};
    // Per sine output; the unit and impedance start at their first item.
    std::array<quint8, sine_output_count> sine_unit{};
    std::array<quint8, sine_output_count> sine_impedance{};
    std::array<quint16, sine_output_count> sine_switch{};
    std::array<float, sine_output_count> sine_amplitude{1.0f, 1.0f};
    std::array<float, sine_output_count> sine_offset{};
    // Per channel output, CH1..CH4.
    std::array<quint8, channel_output_count> output_source{};
    std::array<quint8, channel_output_count> output_sensitivity{};
    std::array<double, channel_output_count> output_offset{};
    std::array<double, channel_output_count> output_expand{};
    std::array<double, channel_output_count> aux_value{};
    std::array<quint8, channel_output_count> output_mode{};
};

// Two-entry lists (signal inputs, references, sine outputs) are indexed only by 0 or 1.
constexpr bool is_pair_index(quint32 index)
{
    return index < 2;
}

} // namespace qk6160

#endif
