/*
 * Registers the QK5230 window's setting-limit rows. A static limit_row_window built on the first
 * call describes the window, and limit_rows adds the typed, answered, pushed and saved cases. One
 * hand-written case added through row.add follows a frequency inside the limits. It goes from the
 * typed field, through the sent command and the instrument's reply, to a freshly made window.
 */
#pragma once

// The qk5230 window's rows of the setting-limits table (tst_rule_setting_limits.cpp): its typed
// entries, the answers to its read-backs, the values the sweeper and PID windows push and its
// settings reader keep to the window's one table of limits.

#include "limit_row_checks.h"

#include "instrument_types.h"
#include "lockin_amplifier_qk5230.h"
#include "qk5230_settings_store.h"

inline const limit_row_window<Lockin_amplifier_qk5230> &qk5230_limit_row_window()
{
    using w = Lockin_amplifier_qk5230;
    static const limit_row_window<w> window{
        model_window_kind::qk5230,
        instrument_qk5230,
        &w::Send_Instrument_Command,
        &qk5230::settings_file_path,
        [](const w &made) {
            // The download is four lines the window builds, in this order: frequency, sine-out,
            // channel out and demodulator.
            return QStringList{made.build_frequency_configuration_command(), made.build_sineout_configuration_command(),
                               made.build_channel_out_configuration_command(),
                               made.build_demodulator_configuration_command()};
        },
        {"Internal_Frequency_Value_Edit", "Internal_Frequency_Value_Tab", "Internal_Frequency_Unit_Edit",
         "Internal_Frequency_Unit_Tab", "Phase_Value", "Phase_Value_Tab", "FixSineout_Value_Edit",
         "FixSineout_Value_Tab", "FixSineout_Unit_Edit", "FixFSineout_Unit_Tab", "Offset_Value_SubWidget",
         "Offset_Value_Tab", "Expand_Value_SubWidget", "Expand_Value_Tab", "Harmonic_Value", "Harmonic_Value_Tab",
         "ReferenceSource_Combox"}};
    return window;
}

inline void add_qk5230_limit_rows(rule_cases &rows)
{
    limit_rows<Lockin_amplifier_qk5230> row(rows, "QK5230", &qk5230_limit_row_window);

    row.typed("typed frequency -5 kHz", "Internal_Frequency_Value_Edit", "-5");
    // Extreme values such as 1e300 and 1e30 sit next to plain out-of-range ones like -5 and 400.
    row.typed("typed frequency 1e300 kHz", "Internal_Frequency_Value_Tab", "1e300");
    row.typed("typed phase 1e30", "Phase_Value", "1e30");
    row.typed("typed phase 400", "Phase_Value_Tab", "400");
    row.typed("typed amplitude -1 Vrms", "FixSineout_Value_Edit", "-1");
    row.typed("typed offset 150", "Offset_Value_Tab", "150");
    row.typed("typed expand 0", "Expand_Value_SubWidget", "0");
    row.typed("typed expand 300", "Expand_Value_Tab", "300");
    row.typed("typed harmonic 70000", "Harmonic_Value", "70000");

    row.answered("answer FREQ -5000", "Internal_Frequency_Value_Tab", "-5000", "FREQ1000.000;FREQ?");
    row.answered("answer FREQ 1e300", "Internal_Frequency_Value_Edit", "1e300", "FREQ1000.000;FREQ?");
    row.answered("answer SLVL -1", "FixSineout_Value_Tab", "-1", "SLVL1.000000;SLVL?");
    row.answered("answer PHAS 1e30", "Phase_Value", "1e30", "PHAS0.00;PHAS?");
    // The offset and expand answers are given as a comma pair. In both rows the expected line is
    // OEXP1,0.00,1;OEXP?1.
    row.answered("answer OEXP 150,0", "Offset_Value_SubWidget", "150,0", "OEXP1,0.00,1;OEXP?1");
    row.answered("answer OEXP -100.5,300", "Expand_Value_Tab", "-100.5,300", "OEXP1,0.00,1;OEXP?1");

    row.pushed("pushed frequency -1000 Hz", -1000.0, 1);
    row.pushed("pushed frequency 1e300 Hz", 1e300, 1);
    row.pushed("pushed amplitude -0.5 Vrms", -0.5, 0);
    row.pushed("pushed amplitude 1e30 Vrms", 1e30, 0);

    row.saved("saved frequency -5 Hz", "Frequency_Parameters/Internal_Frequency", "-5");
    row.saved("saved frequency 1e300 Hz", "Frequency_Parameters/Internal_Frequency", "1e300");
    row.saved("saved phase 1e30", "Frequency_Parameters/Phase", "1e30");
    row.saved("saved amplitude 1000 Vrms", "Sineout_Parameters/Fix_Voltage", "1000");
    row.saved("saved offset 150", "Channel_Out_Parameters/Offset", QStringList{"150", "0.00"});
    // The expand key holds 1 and then 0, and the 0 is the value the row is named for.
    row.saved("saved expand 0", "Channel_Out_Parameters/Expand", QStringList{"1", "0"});

    // The largest frequency within the limits goes out, is kept when the instrument confirms it,
    // and comes back with the next window.
    row.add("frequency within the limits", [] {
        const limit_row_window<Lockin_amplifier_qk5230> &w = qk5230_limit_row_window();
        enter_row_settings_directory();
        auto window = w.make();
        QVERIFY(window);
        QSignalSpy commands(window.get(), w.command_signal);
        // The field takes kHz, so 999999.999 kHz goes out as FREQ999999999.000, in Hz.
        type_and_finish(w.field(*window, "Internal_Frequency_Value_Edit"), "999999.999");
        QCOMPARE(sent_commands(commands), QStringList{"FREQ999999999.000;FREQ?"});
        // Feeds the window its own last command, along with the reply 999999999 and a carriage
        // return. This confirmation is what the row relies on for the value to be kept.
        window->lcok_in_windows_object_update_slot_set(last_command(commands), "999999999\r");
        // The first window is destroyed before the second is made, so the second one starts from
        // what the first left in the settings directory.
        window.reset();
        auto opened = w.make();
        // The value must show up in two places: as 999999999.000 Hz in the download line, and as
        // 999999.999 kHz in the tab field.
        QVERIFY(opened->build_frequency_configuration_command().endsWith("FREQ999999999.000"));
        QCOMPARE(w.field(*opened, "Internal_Frequency_Value_Tab")->text(), QString("999999.999"));
    });
}
