#ifndef QK6160_STATUS_PASS_H
#define QK6160_STATUS_PASS_H

// The rules of the QK6160 window's status pass: what the panel shows while a pass runs, the
// lists a reported setting must name an item of, the filter's keys and the codes the sweeper
// window is told. Pure.

#include "lock_in_component_update_type.h"
#include "qk6160_settings.h"

#include <QtGlobal>

#include <optional>

namespace qk6160 {

// What the panel shows, fixed at the start of a pass: the selected demodulator, its signal input
// and reference input, the selected sine output and the output page's channel output.
struct shown_selection
{
    quint16 demodulator = 0;
    quint16 input = 0;
    quint16 reference = 0;
    quint16 sine_output = 0;
    int output = 0;
};

inline shown_selection shown_at(const remembered_settings &remembered, quint16 demodulator, quint16 sine_output,
                                int output)
{
    const quint16 d = demodulator < demodulator_count ? demodulator : 0;
    return {d, remembered.demodulator_input[d], remembered.reference_input[d], sine_output, output};
}

// How many items the list of a reported setting has: a report naming no item is refused. The
// reference source names one of its three layouts (the lists show the first two). 0 for the
// settings that are numbers.
constexpr quint16 list_items(lock_in_component_update_type code)
{
    switch (code) {
    case update_differential_input: return 2;
    case update_input_impedance: return 2;
    case update_coupling: return 2;
    case update_input_range: return 7;
    case update_adc: return 2;
    case update_demodulator_input: return 2;
    case update_filter_slope: return 6;
    case update_sync_filter: return 2;
    case update_reference_source: return 3;
    case update_reference_input: return 2;
    case update_reference_slope: return 3;
    case update_reference_range: return 2;
    case update_sine_switch: return 2;
    case update_sine_unit: return 2;
    case update_sine_impedance: return 2;
    case update_output_source: return 23;
    case update_output_sensitivity: return 28;
    case update_output_mode: return 3;
    default: return 0;
    }
}

// One count per setting and entry.
constexpr int report_key(lock_in_component_update_type code, int entry)
{
    return int(code) * 4 + entry;
}

// SIGIN1's range is set back once its selectors have disagreed with it on this many passes.
constexpr quint8 input_range_marks = 5;

// What the sweeper window is told of a taken demodulator setting: channel A's code for
// demodulator 1, channel B's for demodulator 2; nothing for demodulators 3 and 4 or for any other
// setting.
constexpr std::optional<uchar> sweeper_code(lock_in_component_update_type code, int demodulator)
{
    if (demodulator != 0 && demodulator != 1)
        return std::nullopt;
    const uchar channel = uchar(demodulator);
    switch (code) {
    case update_time_constant: return uchar(17 + channel);
    case update_filter_slope: return uchar(19 + channel);
    case update_sync_filter: return uchar(21 + channel);
    default: return std::nullopt;
    }
}

} // namespace qk6160

#endif
