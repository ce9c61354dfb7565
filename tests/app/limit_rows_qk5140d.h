#pragma once

// The qk5140d window's rows of the setting-limits table (tst_rule_setting_limits.cpp): its typed
// entries, its unit menus, the reports of its status pass, the values the sweeper and PID window
// push and its settings reader keep to the window's one table of limits.

#include "limit_row_reports.h"

#include "instrument_types.h"
#include "lock_in_parameter_codes.h"
#include "lockin_amplifier_qk5140d.h"
#include "qk5140d_settings_store.h"

inline const limit_row_window<lockin_amplifier_qk5140d> &qk5140d_limit_row_window()
{
    using w = lockin_amplifier_qk5140d;
    static const limit_row_window<w> window{
        model_window_kind::qk5140d,
        instrument_qk5140d,
        &w::Send_Instrument_Command,
        &qk5140d::settings_file_path,
        [](const w &made) { return download_lines(made); },
        {"Internal_Frequency_Value_Edit", "Internal_Frequency_Unit_Edit", "StopFrequency_Value_Tab_B",
         "ReferenceSource_Combox", "StepTime_Value_Tab", "StepTimeSineout_Value_Tab_B", "StepPercent_Value_Tab_B",
         "FixSineout_Value_Tab", "FixFSineout_Unit_Tab", "SweepSineout_Type_Combox_Tab", "auxout_value_tab",
         "auxout_unit_tab", "offset_value_tab", "expand_value_tab", "Output_Source_Combox_Tab",
         "Harmonic1_Value_Tab", "Harmonic1_Value_SubWidget", "Harmonic2_Value_SubWidget_B"}};
    return window;
}

inline void add_qk5140d_limit_rows(rule_cases &rows)
{
    limit_rows<lockin_amplifier_qk5140d> row(rows, "QK5140D", &qk5140d_limit_row_window);

    row.typed("typed AUX 50 V", "auxout_value_tab", "50");
    row.typed("typed AUX -10.5 V", "auxout_value_subwidget_b", "-10.5");
    row.typed("typed harmonic -5", "Harmonic1_Value_Tab", "-5");
    row.typed("typed harmonic 70000", "Harmonic2_Value_SubWidget_B", "70000");
    row.typed("typed harmonic 0", "Harmonic1_Value_SubWidget", "0");
    row.typed("typed step time -1", "StepTime_Value_Tab", "-1");
    row.typed("typed sine-out step time 100001", "StepTimeSineout_Value_SubWidget_B", "100001");
    row.typed("typed expand 0", "expand_value_tab", "0");
    row.typed("typed expand 257", "expand_value_subwidget_b", "257");
    row.typed("typed offset 100.5", "offset_value_tab_b", "100.5");
    row.typed("typed step percent 101", "StepPercent_Value_Tab_B", "101");
    row.typed("typed frequency -5 kHz", "Internal_Frequency_Value_Edit", "-5");
    row.typed("typed frequency 1000000 kHz", "StopFrequency_Value_Tab_B", "1000000");
    row.typed("typed amplitude -0.5 Vrms", "FixSineout_Value_Tab", "-0.5");

    row.add("AUX unit menu", [] {
        auxout_unit_menu_holds_the_limit(qk5140d_limit_row_window(), "Channel_Out_Parameters/AUXOUT",
                                         QStringList{"0.500", "1.000"}, "auxout_unit_tab", "auxout_value_tab",
                                         "CAUX1,10.000");
    });

    row.add("reported harmonic 0", [] {
        reported_value_is_refused(qk5140d_limit_row_window(), "HARMD1,1,0;HARMD2,2,0");
    });
    row.add("reported expand 300", [] { reported_value_is_refused(qk5140d_limit_row_window(), "OEXP1,0,0.00,300"); });
    row.add("reported AUX 50 V", [] { reported_value_is_refused(qk5140d_limit_row_window(), "CAUX1,50.000"); });
    row.add("reported step times 0 and 200000", [] {
        reported_value_is_refused(qk5140d_limit_row_window(), "STLMD1,0;SVTMD2,200000");
    });
    row.add("reported negative frequencies", [] {
        reported_value_is_refused(qk5140d_limit_row_window(), "FREQD1,-5;SULMD2,-1");
    });

    row.pushed("pushed frequency -5 Hz", -5.0, parameter_reference_frequency);
    row.pushed("pushed frequency 1000 MHz on B", 1e9, parameter_reference_frequency_2);
    row.pushed("pushed amplitude -0.5 Vrms", -0.5, parameter_sineout_amplitude);
    row.pushed("pushed amplitude 1000 Vrms on B", 1000.0, parameter_sineout_amplitude_2);

    row.saved("saved harmonics 0 and 70000", "Demodulator_Parameters/Harmonic", QStringList{"0", "70000", "1", "1"});
    row.saved("saved AUX 50 V", "Channel_Out_Parameters/AUXOUT", QStringList{"50.000", "1.000"});
    row.saved("saved offset 150", "Channel_Out_Parameters/Offset", QStringList{"150.00", "0.00"});
    row.saved("saved expand 300", "Channel_Out_Parameters/Expand", QStringList{"300", "1"});
    row.saved("saved frequency 1000 MHz", "Frequency_Parameters/Internal_Frequency",
              QStringList{"1000.000", "1000000000.000"});
    row.saved("saved step time -1", "Frequency_Parameters/Step_Time", QStringList{"-1", "1"});
    row.saved("saved step percent 150", "Sineout_Parameters/Step_Percent", QStringList{"0.00", "150.00"});

    // Values within the limits go out.
    row.add("typed values at the limits", [] {
        const limit_row_window<lockin_amplifier_qk5140d> &w = qk5140d_limit_row_window();
        enter_row_settings_directory();
        auto window = w.make();
        QVERIFY(window);
        QSignalSpy commands(window.get(), w.command_signal);
        type_and_finish(w.field(*window, "auxout_value_subwidget_b"), "-10");
        type_and_finish(w.field(*window, "Harmonic2_Value_SubWidget_B"), "65535");
        type_and_finish(w.field(*window, "StepTimeSineout_Value_SubWidget_B"), "100000");
        type_and_finish(w.field(*window, "expand_value_subwidget_b"), "256");
        type_and_finish(w.field(*window, "StopFrequency_Value_Tab_B"), "999999");
        QCOMPARE(sent_commands(commands), (QStringList{"CAUX1,-10.000", "HARMD2,2,65535", "SVTMD2,100000",
                                                       "OEXP1,0,0.00,256", "SULMD2,999999000.000"}));
    });
}
