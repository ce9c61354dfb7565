#pragma once

// The qk5140 window's rows of the setting-limits table (tst_rule_setting_limits.cpp): its
// harmonics keep to 1 .. 65535, as every lock-in panel's, in the typed entry, the answers and the
// settings reader.

#include "limit_row_checks.h"

#include "instrument_types.h"
#include "lockin_amplifier_qk5140.h"
#include "qk5140_settings_store.h"

inline const limit_row_window<lockin_amplifier_QK5140> &qk5140_limit_row_window()
{
    using w = lockin_amplifier_QK5140;
    static const limit_row_window<w> window{model_window_kind::qk5140,
                                            instrument_qk5140,
                                            &w::Send_Instrument_Command,
                                            &qk5140::settings_file_path,
                                            [](const w &made) { return lock_in_download_lines(made); },
                                            {"Harmonic1_Value_SubWidget", "Harmonic1_Value_Tab",
                                             "Harmonic2_Value_SubWidget", "Harmonic2_Value_Tab"}};
    return window;
}

inline void add_qk5140_limit_rows(rule_cases &rows)
{
    limit_rows<lockin_amplifier_QK5140> row(rows, "QK5140", &qk5140_limit_row_window);

    row.typed("typed harmonic -5", "Harmonic1_Value_Tab", "-5");
    row.typed("typed harmonic 70000", "Harmonic2_Value_SubWidget", "70000");
    row.typed("typed harmonic 0", "Harmonic1_Value_SubWidget", "0");
    row.answered("answer HARM 0", "Harmonic1_Value_Tab", "0", "HARM1,1;HARM?1");
    row.answered("answer HARM 70000", "Harmonic2_Value_Tab", "70000", "HARM2,1;HARM?2");
    row.saved("saved harmonics 0 and 70000", "Demodulator_Parameters/Harmonic", QStringList{"0", "70000"});

    // The answer to a typed harmonic: the fields show the kept one again, not the typed one.
    row.answered("answer HARM 0 to a typed 3", "Harmonic1_Value_Tab", "0", "HARM1,3;HARM?1", "3");
    row.typed_sent("typed harmonic 65535", {{"Harmonic2_Value_SubWidget", "65535"}}, {"HARM2,65535;HARM?2"});
}
