/*
 * Registers the PXIe lock-in window's setting-limit rows on a shared rule_cases table. One
 * function-local static limit_row_window describes the window: its kind, instrument type, command
 * sender, settings path, download lines and a list of field names. add_pxie_limit_rows hands that
 * accessor to a limit_rows helper, and each typed, answered, pushed and saved call on it adds one
 * named case.
 */
#pragma once

// The pxie window's rows of the setting-limits table (tst_rule_setting_limits.cpp): on a QK5361
// (up to 1 MHz), its typed entries, the answers to its read-backs, the values the sweeper and PID
// windows push and its settings reader keep to the window's one table of limits.

#include "limit_row_checks.h"

#include "instrument_types.h"
#include "lockin_amplifier_pxie.h"
#include "pxie_settings_store.h"

inline const limit_row_window<Lockin_Amplifier_PXIE> &pxie_limit_row_window()
{
    using w = Lockin_Amplifier_PXIE;
    // A static local is built on the first call and returned by reference after that, so every row
    // refers to the one description.
    static const limit_row_window<w> window{
        model_window_kind::pxie,
        instrument_pxie,
        &w::instrument_command_send,
        &pxie::settings_file_path,
        [](const w &made) {
            // The download is these five configuration lines in this order, each built by the
            // window itself, not the part-by-part walk that lock_in_download_lines does.
            return QStringList{made.build_input_configuration_command(), made.build_reference_configuration_command(),
                               made.build_sineout_configuration_command(), made.build_output_configuration_command(),
                               made.build_demodulator_configuration_command()};
        },
        {"TimeConstant_Value", "TimeConstant_Value_Tab", "TimeConstant_Unit", "Internal_Frequency_Value_Edit",
         "Internal_Frequency_Value_Tab", "Internal_Frequency_Unit_Edit", "Internal_Frequency_Unit_Tab",
         "PhaseBase_Value_SubWidget", "PhaseBase_Value_Tab", "FixSineout_Value_Edit", "FixSineout_Value_Tab",
         "FixSineout_Unit_Edit", "FixFSineout_Unit_Tab", "offset_sineout_value", "offset_sineout_value_tab",
         "AUXOUT_Value_SubWidget", "AUXOUT_Value_Tab", "Offset_Value_SubWidget", "Expand_Value_SubWidget",
         "Harmonic_Value_SubWidget", "Harmonic_Value_Tab", "ReferenceSource_Combox"}};
    return window;
}

inline void add_pxie_limit_rows(rule_cases &rows)
{
    limit_rows<Lockin_Amplifier_PXIE> row(rows, "PXIe", &pxie_limit_row_window);

    row.typed("typed time constant 1e9 ms", "TimeConstant_Value", "1e9");
    row.typed("typed frequency 2000 kHz", "Internal_Frequency_Value_Tab", "2000");
    row.typed("typed amplitude -1 Vrms", "FixSineout_Value_Edit", "-1");
    row.typed("typed sine offset 1000 Vrms", "offset_sineout_value_tab", "1000");
    row.typed("typed AUX 1e6", "AUXOUT_Value_Tab", "1e6");
    row.typed("typed harmonic 0", "Harmonic_Value_SubWidget", "0");

    // In each answered row the last string is the command line the row expects for that field. For
    // an answer of 2e6 it is FREQ1000.000000;FREQ?.
    row.answered("answer FREQ 2e6", "Internal_Frequency_Value_Edit", "2e6", "FREQ1000.000000;FREQ?");
    row.answered("answer SLVL -1", "FixSineout_Value_Tab", "-1", "SLVL1.000000;SLVL?");
    row.answered("answer HARM 0", "Harmonic_Value_Tab", "0", "HARM0,2;HARM?0");

    // The third argument is the parameter code the push goes to: 1 with the frequency rows and 0
    // with the amplitude row.
    row.pushed("pushed frequency -1000 Hz", -1000.0, 1);
    row.pushed("pushed frequency 2e6 Hz", 2e6, 1);
    row.pushed("pushed amplitude 1000 Vrms", 1000.0, 0);

    // The keys here end in 1. The harmonic key holds seven values, and of these only the first, 0,
    // is outside 1 .. 65535.
    row.saved("saved frequency 2 MHz", "Frequency_Parameters/Internal_Frequency1", "2000000");
    row.saved("saved amplitude -1 Vrms", "Sineout_Parameters/Fix_Voltage1", "-1");
    row.saved("saved harmonic 0", "Demodulator_Parameters/Harmonic1", QStringList{"0", "3", "4", "5", "6", "7", "8"});
}
