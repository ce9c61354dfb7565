#pragma once

// The lockin_60m window's rows of the setting-limits table (tst_rule_setting_limits.cpp): the
// limits the QK5140D and QK5140 take where their settings are the same (AUX voltage, harmonic,
// frequency), through the typed entries, the unit menus, the reports of its status pass, the
// values the sweeper and PID window push and its settings reader.

#include "limit_row_reports.h"

#include "instrument_types.h"
#include "lock_in_parameter_codes.h"
#include "lockin_60m_settings_store.h"
#include "lockin_amplifier_60m.h"

inline const limit_row_window<Lockin_Amplifier_60M> &lockin_60m_limit_row_window()
{
    using w = Lockin_Amplifier_60M;
    static const limit_row_window<w> window{
        model_window_kind::lockin_60m,
        instrument_qk6151,
        &w::Send_Instrument_Command,
        &lockin_60m::settings_file_path,
        [](const w &made) { return download_lines(made); },
        {"Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit", "AUXOUT_Value_SubWidget",
         "AUXOUT_Value_Tab", "AUXOUT_Unit_Tab", "Harmonic_Value_SubWidget", "Harmonic_Value_Tab"}};
    return window;
}

inline void add_lockin_60m_limit_rows(rule_cases &rows)
{
    limit_rows<Lockin_Amplifier_60M> row(rows, "60M", &lockin_60m_limit_row_window);

    row.typed("typed AUX 50 V", "AUXOUT_Value_Tab", "50");
    row.typed("typed harmonic -5", "Harmonic_Value_Tab", "-5");
    row.typed("typed harmonic 70000", "Harmonic_Value_SubWidget", "70000");
    row.add("AUX unit menu", [] {
        auxout_unit_menu_holds_the_limit(lockin_60m_limit_row_window(), "Channel_Out_Parameters/AUXOUT",
                                         QStringList{"0.500", "1.000", "1.000", "1.000"}, "AUXOUT_Unit_Tab",
                                         "AUXOUT_Value_Tab", "CAUX0,10.000;CAUX?0");
    });
    row.add("reported harmonic 0 and AUX 50 V", [] {
        reported_value_is_refused(lockin_60m_limit_row_window(), "HARM0,0;CAUX0,50");
    });
    row.pushed("pushed frequency -5 Hz", -5.0, parameter_reference_frequency);
    row.saved("saved harmonics 0 and 70000", "Demodulator_Parameters/Harmonic", QStringList{"0", "70000", "1"});
    row.saved("saved AUX 50 V", "Channel_Out_Parameters/AUXOUT", QStringList{"50.000", "1.000", "1.000", "1.000"});
}
