#ifndef QK6120_STATUS_PASS_H
#define QK6120_STATUS_PASS_H

// The rules of the QK6120 window's status pass: the lists a reported setting must name an item
// of, the filter's keys and which demodulator the panel shows. Pure.

#include "lock_in_component_update_type.h"
#include "qk6120_settings.h"

#include <QtGlobal>

namespace qk6120 {

// How many items the list of a reported setting has: a report naming no item is refused. 0 for
// the settings that are numbers.
constexpr quint32 list_items(lock_in_component_update_type code)
{
    switch (code) {
    case update_input_source: return 3;
    case update_grounding: return 2;
    case update_coupling: return 2;
    case update_input_range: return 7;
    case update_sync_filter: return 2;
    case update_filter_slope: return 8;
    case update_reference_source: return 2;
    case update_reference_slope: return 3;
    case update_demodulator_mode: return 4;
    case update_equation_oscillator: return 2;
    case update_equation_frequency_source: return 3;
    case update_output_source: return 37;
    case update_output_sensitivity: return sensitivity_items;
    case update_sine_switch: return 2;
    case update_ttl_switch: return 2;
    case update_pll_lock: return 2;
    default: return 0;
    }
}

// One count per setting and entry: the group (0, 1) of a group setting, the demodulator (0..7)
// or the channel output (0..3). The phase has one count for both groups (entry 0).
constexpr int report_key(lock_in_component_update_type code, int entry)
{
    return int(code) * demodulator_count + entry;
}

// Whether demodulator `demodulator` is the one the panel shows, by the tool page's selector:
// with CH-2 viewed its items stand for demodulators 4..7.
constexpr bool demodulator_shown(int demodulator, int selector_index, int view)
{
    return demodulator_of_selector(selector_index, view) == demodulator
        && (view != view_group_b || demodulator >= group_demodulators);
}

} // namespace qk6120

#endif
