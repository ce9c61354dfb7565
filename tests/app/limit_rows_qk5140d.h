#pragma once

// The qk5140d window's rows of the setting-limits table (tst_rule_setting_limits.cpp).

#include "limit_row_checks.h"
#include "reported_settings_feed.h"
#include "window_rule_support.h"

#include "lock_in_parameter_codes.h"
#include "lockin_amplifier_qk5140d.h"

#include <QPushButton>

namespace qk5140d_limit_rows {

inline const char *command_signal()
{
    return SIGNAL(Send_Instrument_Command(QString));
}

inline std::unique_ptr<QWidget> make_window()
{
    return factory_window(model_window_kind::qk5140d, instrument_qk5140d);
}

inline void typed_row(rule_cases &rows, const QString &name, const QString &field, const QStringList &refused,
                      const QString &taken_field, const QString &taken, const QString &command)
{
    rows.push_back({"QK5140D: typed " + name, [=] {
                        std::unique_ptr<QWidget> window = make_window();
                        QVERIFY(window);
                        limit_rows::check_typed_refused(window.get(), command_signal(), field, refused);
                        limit_rows::check_typed_sent(window.get(), command_signal(), taken_field, taken, command);
                    }});
}

// The instrument reports the settings of `line` for ten status passes and more: the download
// keeps `kept` and each field of `shown` ("name=text") shows its text.
inline void report_row(rule_cases &rows, const QString &name, const QString &line, const QStringList &kept,
                       const QStringList &shown)
{
    rows.push_back({"QK5140D: reported " + name, [=] {
                        std::unique_ptr<QWidget> window = make_window();
                        QVERIFY(window);
                        auto *sink = dynamic_cast<lock_in_data_sink *>(window.get());
                        QVERIFY(sink);
                        reported_settings_feed instrument(instrument_qk5140d);
                        instrument.take(line);
                        instrument.feed_frames(*sink, 24);
                        limit_rows::check_download(window.get(), kept);
                        if (QTest::currentTestFailed())
                            return;
                        for (const QString &field : shown) {
                            QLineEdit *edit = limit_rows::field_of(window.get(), field.section('=', 0, 0));
                            QVERIFY(edit);
                            QCOMPARE(edit->text(), field.section('=', 1));
                        }
                    }});
}

} // namespace qk5140d_limit_rows

inline void add_qk5140d_limit_rows(rule_cases &rows)
{
    using namespace qk5140d_limit_rows;

    typed_row(rows, "AUX voltage", "auxout_value_tab", {"50", "-10.5"}, "auxout_value_subwidget_b", "-10",
              "CAUX1,-10.000");
    typed_row(rows, "harmonic", "Harmonic1_Value_Tab", {"-5", "70000", "0"}, "Harmonic2_Value_SubWidget_B", "65535",
              "HARMD2,2,65535");
    typed_row(rows, "step time", "StepTime_Value_Tab", {"-1", "0", "100001"}, "StepTimeSineout_Value_SubWidget_B",
              "100000", "SVTMD2,100000");
    typed_row(rows, "expand", "expand_value_tab", {"0", "257"}, "expand_value_subwidget_b", "256", "OEXP1,0,0.00,256");
    typed_row(rows, "offset", "offset_value_tab_b", {"100.5", "-150"}, "offset_value_subwidget", "-100",
              "OEXP1,0,-100.00,1");
    typed_row(rows, "step percent", "StepPercent_Value_Tab_B", {"101", "-1"}, "StepPercentV_Value_SubWidget", "100",
              "SVSGD1,100.000");
    // The fields' unit is kHz: 1000000 kHz is 1000 MHz.
    typed_row(rows, "frequency", "Internal_Frequency_Value_Edit", {"-5", "1000000"}, "StopFrequency_Value_Tab_B",
              "999999", "SULMD2,999999000.000");
    typed_row(rows, "amplitude", "FixSineout_Value_Tab", {"-0.5", "1000"}, "StartSineout_Value_SubWidget_B", "5",
              "SVLLD2,5.000000");

    // 500 mV kept; " V" makes it 500 V, which the unit menu holds at 10 V.
    rows.push_back({"QK5140D: AUX unit menu", [] {
                        limit_rows::save_settings_with(model_window_kind::qk5140d, instrument_qk5140d,
                                                       settings_file_names::qk5140d,
                                                       {{"Channel_Out_Parameters/Output_Source", {"34", "0"}},
                                                        {"Channel_Out_Parameters/AUXOUT", {"0.500", "1.000"}}});
                        std::unique_ptr<QWidget> window = make_window();
                        QVERIFY(window);
                        QCOMPARE(limit_rows::field_of(window.get(), "auxout_value_tab")->text(), QString("500.000"));
                        QSignalSpy commands(window.get(), command_signal());
                        choose_menu_item(window->findChild<QPushButton *>("auxout_unit_tab"), " V");
                        QCOMPARE(commands.count(), 1);
                        QCOMPARE(commands.first().first().toString(), QString("CAUX1,10.000"));
                        QCOMPARE(limit_rows::field_of(window.get(), "auxout_value_tab")->text(), QString("10.000"));
                    }});

    report_row(rows, "harmonic 0", "HARMD1,1,0;HARMD2,2,0", {"HARMD1,1,1", "HARMD2,2,1"},
               {"Harmonic1_Value_Tab=1", "Harmonic2_Value_SubWidget_B=1"});
    report_row(rows, "expand above 256", "OEXP1,0,0.00,300", {"OEXP1,0,0,1"}, {"expand_value_tab=1"});
    report_row(rows, "AUX voltage 50 V", "FPOP1,34;CAUX1,50.000", {"FPOP1,34", "CAUX1,1.000"},
               {"auxout_value_tab=1.000"});
    report_row(rows, "step times 0 and 200000", "STLMD1,0;SVTMD2,200000", {"STLMD1,1", "SVTMD2,1"},
               {"StepTime_Value_Tab=1", "StepTimeSineout_Value_Tab_B=1"});
    report_row(rows, "negative frequencies", "FREQD1,-5;SLLMD2,-1", {"FREQD1,1000.000", "SLLMD2,1000.000"},
               {"Internal_Frequency_Value_Tab=1.000"});

    // Values the sweeper or the PID window push beyond the limits change nothing; one within
    // them is shown and kept.
    rows.push_back({"QK5140D: pushed frequencies and amplitudes", [] {
                        std::unique_ptr<lockin_amplifier_qk5140d> window =
                            factory_window_as<lockin_amplifier_qk5140d>(model_window_kind::qk5140d, instrument_qk5140d);
                        QVERIFY(window);
                        window->function_callback_data_display_update(-5.0, parameter_reference_frequency);
                        window->function_callback_data_display_update(2e9, parameter_reference_frequency_2);
                        window->function_callback_data_display_update(-0.5, parameter_sineout_amplitude);
                        window->function_callback_data_display_update(1000.0, parameter_sineout_amplitude_2);
                        limit_rows::check_download(window.get(), {"FMODD1,0", "FREQD1,1000.000", "FMODD2,0",
                                                                  "FREQD2,1000.000", "SLVLD1,1.000000",
                                                                  "SLVLD2,1.000000"});
                        window->function_callback_data_display_update(2500.0, parameter_reference_frequency);
                        limit_rows::check_download(window.get(), {"FMODD1,1", "FREQD1,2500.000"});
                    }});

    rows.push_back({"QK5140D: settings the reader refuses", [] {
                        limit_rows::save_settings_with(
                            model_window_kind::qk5140d, instrument_qk5140d, settings_file_names::qk5140d,
                            {{"Demodulator_Parameters/Harmonic", {"0", "70000", "3", "1"}},
                             {"Channel_Out_Parameters/Output_Source", {"34", "0"}},
                             {"Channel_Out_Parameters/AUXOUT", {"50.000", "1.000"}},
                             {"Channel_Out_Parameters/Offset", {"0.00", "150.00"}},
                             {"Channel_Out_Parameters/Expand", {"1", "300"}},
                             {"Frequency_Parameters/Internal_Frequency", {"-5.000", "2000000000.000"}},
                             {"Frequency_Parameters/Step_Time", {"-1", "0"}}});
                        std::unique_ptr<QWidget> window = make_window();
                        QVERIFY(window);
                        limit_rows::check_download(window.get(),
                                                   {"HARMD1,1,1", "HARMD2,1,1", "HARMD1,2,3", "FPOP1,34",
                                                    "CAUX1,1.000", "OEXP2,0,0,1", "FREQD1,1000.000",
                                                    "FREQD2,1000.000", "STLMD1,1", "STLMD2,1"});
                    }});
}
