#pragma once

// The qk6120 window's rows of the setting-limits table (tst_rule_setting_limits.cpp): the typed
// entries, unit menus and status reports of a one-group window (QK6120) keep to the window's one
// table of limits. It keeps no settings file; what it keeps shows in the lines it pushes on the
// next set-up.

#include "limit_row_checks.h"

#include "instrument_types.h"
#include "lock_in_qk6120_window.h"

inline const limit_row_window<lock_in_qk6120_window> &qk6120_limit_row_window()
{
    using w = lock_in_qk6120_window;
    static const limit_row_window<w> window{
        model_window_kind::qk6120,
        instrument_qk6120,
        &w::send_instrument_command,
        nullptr,
        [](const w &made) {
            return QStringList{made.build_input_configuration_command(), made.build_demodulator_configuration_command(),
                               made.build_reference_configuration_command(),
                               made.build_output_configuration_command()};
        },
        {"time_constant_value_a", "time_constant_value_tab_a", "time_constant_unit_a", "demo_harm_value_edit_tab_a",
         "internal_frequency_value_edit_a", "internal_ref_value_edit_tab_a", "internal_frequency_unit_button_a",
         "demo_frequency_value_tab_a", "equation_f2_value_tab", "auxout_value_sub_widget_a", "auxout_value_tab_a",
         "fix_sineout_value_a", "fix_sineout_value_tab_a", "fix_sineout_unit_a", "offset_sineout_value_a"}};
    return window;
}

inline void add_qk6120_limit_rows(rule_cases &rows)
{
    limit_rows<lock_in_qk6120_window> row(rows, "QK6120", &qk6120_limit_row_window);

    // Beyond the limits in any unit the buttons show.
    row.typed("typed time constant -1", "time_constant_value_a", "-1");
    row.typed("typed time constant 1e12", "time_constant_value_tab_a", "1e12");
    row.typed("typed harmonic 0", "demo_harm_value_edit_tab_a", "0");
    row.typed("typed frequency -5", "internal_frequency_value_edit_a", "-5");
    row.typed("typed frequency 1e12", "internal_ref_value_edit_tab_a", "1e12");
    row.typed("typed demodulator frequency -1", "demo_frequency_value_tab_a", "-1");
    row.typed("typed arbitrary frequency -1", "equation_f2_value_tab", "-1");
    row.typed("typed DC level 1e6", "auxout_value_tab_a", "1e6");
    row.typed("typed sine amplitude -1", "fix_sineout_value_tab_a", "-1");
    row.typed("typed sine offset 1e9", "offset_sineout_value_a", "1e9");

    row.unit_chosen("unit menu: 1000 in MHz", "internal_frequency_value_edit_a", "1000", "internal_ref_unit_button_tab_a",
                    " MHz");
    row.unit_chosen("unit menu: -1 in mVrms", "fix_sineout_value_a", "-1", "fix_sineout_unit_tab_a", " mVrms");

    // Six frames carry at least three status passes.
    const model_poll frames = frame_polls::qk6120_family("QK6120");
    row.reported("reported frequency 2 GHz", frames, 6, "FREQ0,2000000000", "FREQ0,1000", "FREQ0,2000");
    row.reported("reported time constant -1 s", frames, 6, "OFLT0,-1", "OFLT0,0.1", "OFLT0,0.3");
    row.reported("reported sine amplitude -1 Vrms", frames, 6, "SLVL-1", "SLVL1", "SLVL0.5");
    row.reported("reported DC level 5000 V", frames, 6, "CHDC0,5000", "CHDC0,0", "CHDC0,2.5");
    row.reported("reported harmonic 0", frames, 6, "HARM0,0", "HARM0,1", "HARM0,3");
}
