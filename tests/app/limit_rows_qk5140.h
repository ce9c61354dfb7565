#pragma once

// The qk5140 window's rows of the setting-limits table (tst_rule_setting_limits.cpp).

#include "limit_row_checks.h"
#include "window_rule_support.h"

#include "lockin_amplifier_qk5140.h"

namespace qk5140_limit_rows {

inline const char *command_signal()
{
    return SIGNAL(Send_Instrument_Command(QString));
}

} // namespace qk5140_limit_rows

// The harmonics take 1 .. 65535, as every lock-in panel's.
inline void add_qk5140_limit_rows(rule_cases &rows)
{
    using namespace qk5140_limit_rows;

    rows.push_back({"QK5140: typed harmonic", [] {
                        std::unique_ptr<QWidget> window = factory_window(model_window_kind::qk5140, instrument_qk5140);
                        QVERIFY(window);
                        limit_rows::check_typed_refused(window.get(), command_signal(), "Harmonic1_Value_Tab",
                                                        {"-5", "70000", "0"});
                        limit_rows::check_typed_sent(window.get(), command_signal(), "Harmonic2_Value_SubWidget",
                                                     "65535", "HARM2,65535");
                    }});

    // The answer to the window's own query: 0 is neither kept nor shown; the fields show the kept
    // harmonic again.
    rows.push_back({"QK5140: answered harmonic 0", [] {
                        std::unique_ptr<lockin_amplifier_QK5140> window =
                            factory_window_as<lockin_amplifier_QK5140>(model_window_kind::qk5140, instrument_qk5140);
                        QVERIFY(window);
                        QSignalSpy commands(window.get(), command_signal());
                        type_and_finish(limit_rows::field_of(window.get(), "Harmonic1_Value_Tab"), "3");
                        QCOMPARE(commands.count(), 1);
                        window->lcok_in_windows_object_update_slot_set(commands.first().first().toString(), "0\r");
                        limit_rows::check_download(window.get(), {"HARM1,1"});
                        QCOMPARE(limit_rows::field_of(window.get(), "Harmonic1_Value_Tab")->text(), QString("1"));
                        QCOMPARE(limit_rows::field_of(window.get(), "Harmonic1_Value_SubWidget")->text(), QString("1"));
                    }});

    rows.push_back({"QK5140: settings the reader refuses", [] {
                        limit_rows::save_settings_with(model_window_kind::qk5140, instrument_qk5140,
                                                       settings_file_names::qk5140,
                                                       {{"Demodulator_Parameters/Harmonic", {"0", "70000"}}});
                        std::unique_ptr<QWidget> window = factory_window(model_window_kind::qk5140, instrument_qk5140);
                        QVERIFY(window);
                        limit_rows::check_download(window.get(), {"HARM1,1", "HARM2,1"});
                    }});
}
