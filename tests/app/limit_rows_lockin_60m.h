#pragma once

// The lockin_60m window's rows of the setting-limits table (tst_rule_setting_limits.cpp): the
// limits the QK5140D and QK5140 take where their settings are the same (AUX voltage, harmonic,
// frequency), through the typed entries, the unit menus, the reports of its status pass, the
// values the sweeper and PID window push and its settings reader.

#include "limit_row_checks.h"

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
        [](const w &made) { return lock_in_download_lines(made); },
        {"Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit", "AUXOUT_Value_SubWidget",
         "AUXOUT_Value_Tab", "AUXOUT_Unit_Tab", "Harmonic_Value_SubWidget", "Harmonic_Value_Tab"}};
    return window;
}

inline void add_lockin_60m_limit_rows(rule_cases &rows)
{
    limit_rows<Lockin_Amplifier_60M> row(rows, "60M", &lockin_60m_limit_row_window);

    row.typed("typed AUX 50 V", "AUXOUT_Value_Tab", "50");
    row.typed("typed AUX -10.5 V", "AUXOUT_Value_Tab", "-10.5");
    row.typed("typed harmonic -5", "Harmonic_Value_Tab", "-5");
    row.typed("typed harmonic 70000", "Harmonic_Value_SubWidget", "70000");
    row.typed("typed harmonic 0", "Harmonic_Value_Tab", "0");
    row.typed_sent("typed values at the limits",
                   {{"AUXOUT_Value_SubWidget", "-10"}, {"Harmonic_Value_SubWidget", "65535"}},
                   {"CAUX0,-10.000;CAUX?0", "HARM0,65535;HARM?0"});

    // 500 mV kept; " V" makes it 500 V, which the unit menu holds at 10 V.
    row.unit_held("AUX unit menu",
                  {{"Channel_Out_Parameters/AUXOUT", QStringList{"0.500", "1.000", "1.000", "1.000"}}},
                  "AUXOUT_Value_Tab", "500.000", "AUXOUT_Unit_Tab", " V", "CAUX0,10.000;CAUX?0", "10.000");

    // Six frames carry six status passes.
    row.reported("reported harmonic 0 and AUX 50 V", frame_polls::qk6151_tcp, 6, "HARM0,0;CAUX0,50",
                 "HARM0,1;CAUX0,1", "HARM0,3;CAUX0,2.5");

    row.pushed("pushed frequency -5 Hz", -5.0, parameter_reference_frequency);

    // A value the reader refuses falls back to the default; the other values of its key are read.
    const QString harmonic = QStringLiteral("Demodulator_Parameters/Harmonic");
    row.saved("saved harmonics 0 and 70000", {{harmonic, QStringList{"0", "70000", "3"}}},
              {{harmonic, QStringList{"1", "1", "3"}}});
    row.saved("saved AUX 50 V", "Channel_Out_Parameters/AUXOUT", QStringList{"50.000", "1.000", "1.000", "1.000"});
    row.saved("saved frequency -5 Hz", "Frequency_Parameters/Internal_Frequency", "-5.0000000");
}
