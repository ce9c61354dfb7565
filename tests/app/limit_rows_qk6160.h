#pragma once

// The qk6160 window's rows of the setting-limits table (tst_rule_setting_limits.cpp): its typed
// entries, unit menus, the instrument's status reports and the values the sweeper pushes keep to
// the window's one table of limits. It keeps no settings file and pushes no lines.

#include "limit_row_checks.h"

#include "instrument_types.h"
#include "lock_in_qk6160_window.h"

inline const limit_row_window<lock_in_qk6160_window> &qk6160_limit_row_window()
{
    using w = lock_in_qk6160_window;
    static const limit_row_window<w> window{
        model_window_kind::qk6160,
        instrument_qk6160,
        &w::send_instrument_command,
        nullptr,
        [](const w &) { return QStringList(); },
        {"time_constant_value_a", "time_constant_unit_a", "harm_value_a", "internal_frequency_value_a",
         "internal_frequency_value_tab_a", "internal_frequency_unit_a", "auxout_value_tab_a", "fix_sineout_value_a",
         "reference_source_combox_a"}};
    return window;
}

inline void add_qk6160_limit_rows(rule_cases &rows)
{
    limit_rows<lock_in_qk6160_window> row(rows, "QK6160", &qk6160_limit_row_window);

    // Beyond the limits in any unit the buttons show.
    row.typed("typed time constant -1", "time_constant_value_a", "-1");
    row.typed("typed harmonic 0", "harm_value_a", "0");
    row.typed("typed frequency -5", "internal_frequency_value_a", "-5");
    row.typed("typed frequency 1e12", "internal_frequency_value_tab_a", "1e12");
    row.typed("typed AUX 1e6", "auxout_value_tab_a", "1e6");
    row.typed("typed sine amplitude -1", "fix_sineout_value_a", "-1");

    row.unit_chosen("unit menu: 1000 in MHz", "internal_frequency_value_a", "1000", "internal_frequency_unit_tab_a",
                    " MHz");

    // Six frames carry six status passes. The window fed the refused report keeps what one does
    // whose instrument reports the value it keeps.
    const model_poll &frames = frame_polls::qk6160;
    row.reported("reported harmonic 0", frames, 6, "HARMD1,0,0", "HARMD1,0,1", "HARMD1,0,4");
    row.reported("reported frequency 2 GHz", frames, 6, "FREQD1,2000000000", "FREQD1,1000", "FREQD1,2000");

    // The sweeper's frequency of demodulator 1.
    row.pushed("pushed frequency -5 Hz", -5.0, 1);
    row.pushed("pushed frequency 2 GHz", 2e9, 1);
    row.pushed_within("pushed frequency 2000 Hz", 2000.0, 1);
}
