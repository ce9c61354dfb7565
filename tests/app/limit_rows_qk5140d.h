/*
 * Registers the QK5140D window's setting-limit rows. A function-local static limit_row_window,
 * reached through qk5140d_limit_row_window, describes the window once, with download lines from
 * lock_in_download_lines. add_qk5140d_limit_rows passes that accessor to limit_rows. Each typed,
 * typed_sent, unit_held, reported, pushed, pushed_within and saved call then adds one named case
 * to `rows`, all checked against the same description.
 */
#pragma once

// The qk5140d window's rows of the setting-limits table (tst_rule_setting_limits.cpp): its typed
// entries, its unit menus, the reports of its status pass, the values the sweeper and PID window
// push and its settings reader keep to the window's one table of limits.

#include "limit_row_checks.h"

#include "instrument_types.h"
#include "lock_in_parameter_codes.h"
#include "lockin_amplifier_qk5140d.h"
#include "qk5140d_settings_store.h"

inline const limit_row_window<lockin_amplifier_qk5140d> &qk5140d_limit_row_window()
{
    using w = lockin_amplifier_qk5140d;
    // The object is built on the first call and the same one backs every row.
    static const limit_row_window<w> window{
        model_window_kind::qk5140d,
        instrument_qk5140d,
        &w::Send_Instrument_Command,
        &qk5140d::settings_file_path,
        [](const w &made) { return lock_in_download_lines(made); },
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
    // Both -1 and 0 are typed as values beyond the limits, so the step time's lower limit lies
    // above 0.
    row.typed("typed step time -1", "StepTime_Value_Tab", "-1");
    row.typed("typed step time 0", "StepTime_Value_Tab", "0");
    // 100001 is one past 100000, which the limits row below sends as SVTMD2,100000.
    row.typed("typed sine-out step time 100001", "StepTimeSineout_Value_SubWidget_B", "100001");
    row.typed("typed expand 0", "expand_value_tab", "0");
    // 257 is one above 256, which goes out below as OEXP1,0,0.00,256.
    row.typed("typed expand 257", "expand_value_subwidget_b", "257");
    row.typed("typed offset 100.5", "offset_value_tab_b", "100.5");
    row.typed("typed offset -150", "offset_value_tab_b", "-150");
    row.typed("typed step percent 101", "StepPercent_Value_Tab_B", "101");
    row.typed("typed step percent -1", "StepPercent_Value_Tab_B", "-1");
    row.typed("typed frequency -5 kHz", "Internal_Frequency_Value_Edit", "-5");
    // The field takes kHz. 1000000 kHz is refused, while 999999 kHz goes out below as
    // SULMD2,999999000.000, which is the value times 1000 in Hz.
    row.typed("typed frequency 1000000 kHz", "StopFrequency_Value_Tab_B", "1000000");
    row.typed("typed amplitude -0.5 Vrms", "FixSineout_Value_Tab", "-0.5");
    row.typed("typed amplitude 1000 Vrms", "FixSineout_Value_Tab", "1000");

    // Values at the limits go out.
    row.typed_sent("typed values at the limits",
                   {{"auxout_value_subwidget_b", "-10"},
                    {"Harmonic2_Value_SubWidget_B", "65535"},
                    {"StepTimeSineout_Value_SubWidget_B", "100000"},
                    {"expand_value_subwidget_b", "256"},
                    {"StopFrequency_Value_Tab_B", "999999"}},
                   {"CAUX1,-10.000", "HARMD2,2,65535", "SVTMD2,100000", "OEXP1,0,0.00,256", "SULMD2,999999000.000"});
    // A second set of values at the limits in other fields. Offset -100, step percent 100 and
    // amplitude 5 go out as OEXP1,0,-100.00,1, SVSGD1,100.000 and SVLLD2,5.000000.
    row.typed_sent("typed offset, step percent and amplitude at the limits",
                   {{"offset_value_subwidget", "-100"},
                    {"StepPercentV_Value_SubWidget", "100"},
                    {"StartSineout_Value_SubWidget_B", "5"}},
                   {"OEXP1,0,-100.00,1", "SVSGD1,100.000", "SVLLD2,5.000000"});

    // 500 mV kept for the AUX output; " V" makes it 500 V, which the unit menu holds at 10 V.
    row.unit_held("AUX unit menu",
                  {{"Channel_Out_Parameters/Output_Source", QStringList{"34", "0"}},
                   {"Channel_Out_Parameters/AUXOUT", QStringList{"0.500", "1.000"}}},
                  "auxout_value_tab", "500.000", "auxout_unit_tab", " V", "CAUX1,10.000", "10.000");

    // Twelve frames carry six status passes (one in every two frames).
    const model_poll &frames = frame_polls::qk5140d;
    // Each reported row takes the frame poll, the number of frames fed, the report beyond the
    // limits and two further report lines. Here harmonic 0 is reported for both groups.
    row.reported("reported harmonic 0", frames, 12, "HARMD1,1,0;HARMD2,2,0", "HARMD1,1,1;HARMD2,2,1",
                 "HARMD1,1,3;HARMD2,2,3");
    row.reported("reported expand 300", frames, 12, "OEXP1,0,0.00,300", "OEXP1,0,0.00,1", "OEXP1,0,0.00,3");
    row.reported("reported AUX 50 V", frames, 12, "FPOP1,34;CAUX1,50.000", "FPOP1,34;CAUX1,1.000",
                 "FPOP1,34;CAUX1,5.000");
    // One report holds a step time on each side of the range: 0 below it, and 200000 above the
    // 100000 the limits row sends.
    row.reported("reported step times 0 and 200000", frames, 12, "STLMD1,0;SVTMD2,200000", "STLMD1,1;SVTMD2,1",
                 "STLMD1,5;SVTMD2,7");
    row.reported("reported negative frequencies", frames, 12, "FREQD1,-5;SULMD2,-1", "FREQD1,1000;SULMD2,1000",
                 "FREQD1,2500;SULMD2,5000");

    // Push rows name their target by parameter code. The _2 codes go with the rows marked "on B".
    row.pushed("pushed frequency -5 Hz", -5.0, parameter_reference_frequency);
    row.pushed("pushed frequency 1000 MHz on B", 1e9, parameter_reference_frequency_2);
    row.pushed("pushed amplitude -0.5 Vrms", -0.5, parameter_sineout_amplitude);
    row.pushed("pushed amplitude 1000 Vrms on B", 1000.0, parameter_sineout_amplitude_2);
    // pushed_within carries 2500 Hz, a value inside the limits, to the same code as the -5 Hz row.
    row.pushed_within("pushed frequency 2500 Hz", 2500.0, parameter_reference_frequency);

    // A value the reader refuses falls back to the default; the other values of its key are read.
    const QString output_source = QStringLiteral("Channel_Out_Parameters/Output_Source");
    const QString harmonic = QStringLiteral("Demodulator_Parameters/Harmonic");
    // Worked case: the stored values 0, 70000, 3, 1 are expected to read back as 1, 1, 3, 1.
    row.saved("saved harmonics 0 and 70000", {{harmonic, QStringList{"0", "70000", "3", "1"}}},
              {{harmonic, QStringList{"1", "1", "3", "1"}}});
    // The expected map lists Output_Source alone and has no AUXOUT entry for the refused 50 V.
    row.saved("saved AUX 50 V",
              {{output_source, QStringList{"34", "0"}},
               {"Channel_Out_Parameters/AUXOUT", QStringList{"50.000", "1.000"}}},
              {{output_source, QStringList{"34", "0"}}});
    row.saved("saved offset 150", "Channel_Out_Parameters/Offset", QStringList{"150.00", "0.00"});
    row.saved("saved expand 300", "Channel_Out_Parameters/Expand", QStringList{"300", "1"});
    // The second value, 1000000000.000 Hz, is the 1000 MHz of the row name. The first value,
    // 1000.000, is not the one the row is named for.
    row.saved("saved frequency 1000 MHz", "Frequency_Parameters/Internal_Frequency",
              QStringList{"1000.000", "1000000000.000"});
    row.saved("saved frequency -5 Hz", "Frequency_Parameters/Internal_Frequency", QStringList{"-5.000", "1000.000"});
    // Both values of this key are among the step times typed as beyond the limits above.
    row.saved("saved step times -1 and 0", "Frequency_Parameters/Step_Time", QStringList{"-1", "0"});
    row.saved("saved step percent 150", "Sineout_Parameters/Step_Percent", QStringList{"0.00", "150.00"});
}
