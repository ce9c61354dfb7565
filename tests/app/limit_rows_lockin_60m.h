#pragma once

// The lockin_60m window's rows of the setting-limits table (tst_rule_setting_limits.cpp).

#include "limit_row_checks.h"
#include "reported_settings_feed.h"
#include "window_rule_support.h"

#include "lock_in_parameter_codes.h"
#include "lockin_amplifier_60m.h"

#include <QPushButton>

namespace lockin_60m_limit_rows {

inline const char *command_signal()
{
    return SIGNAL(Send_Instrument_Command(QString));
}

inline std::unique_ptr<QWidget> make_window()
{
    return factory_window(model_window_kind::lockin_60m, instrument_qk6151);
}

} // namespace lockin_60m_limit_rows

// The limits the QK5140D and QK5140 take theirs from: AUX -10 V .. 10 V, harmonics 1 .. 65535,
// frequencies 0 .. below 1000 MHz.
inline void add_lockin_60m_limit_rows(rule_cases &rows)
{
    using namespace lockin_60m_limit_rows;

    rows.push_back({"60M: typed AUX voltage and harmonic", [] {
                        std::unique_ptr<QWidget> window = make_window();
                        QVERIFY(window);
                        limit_rows::check_typed_refused(window.get(), command_signal(), "AUXOUT_Value_Tab",
                                                        {"50", "-10.5"});
                        limit_rows::check_typed_sent(window.get(), command_signal(), "AUXOUT_Value_SubWidget", "-10",
                                                     "CAUX0,-10.000");
                        limit_rows::check_typed_refused(window.get(), command_signal(), "Harmonic_Value_Tab",
                                                        {"-5", "70000", "0"});
                        limit_rows::check_typed_sent(window.get(), command_signal(), "Harmonic_Value_SubWidget",
                                                     "65535", "HARM0,65535");
                    }});

    // 500 mV kept; " V" makes it 500 V, which the unit menu holds at 10 V.
    rows.push_back({"60M: AUX unit menu", [] {
                        limit_rows::save_settings_with(model_window_kind::lockin_60m, instrument_qk6151,
                                                       settings_file_names::qk6151,
                                                       {{"Channel_Out_Parameters/AUXOUT",
                                                         {"0.500", "1.000", "1.000", "1.000"}}});
                        std::unique_ptr<QWidget> window = make_window();
                        QVERIFY(window);
                        QSignalSpy commands(window.get(), command_signal());
                        choose_menu_item(window->findChild<QPushButton *>("AUXOUT_Unit_Tab"), " V");
                        QCOMPARE(commands.count(), 1);
                        QCOMPARE(commands.first().first().toString().section(';', 0, 0), QString("CAUX0,10.000"));
                    }});

    rows.push_back({"60M: reported harmonic 0 and AUX voltage 50 V", [] {
                        std::unique_ptr<QWidget> window = make_window();
                        QVERIFY(window);
                        auto *sink = dynamic_cast<lock_in_data_sink *>(window.get());
                        QVERIFY(sink);
                        reported_settings_feed instrument(instrument_qk6151);
                        instrument.take("HARM0,0;CAUX0,50");
                        instrument.feed_frames(*sink, 24);
                        limit_rows::check_download(window.get(), {"HARM0,1", "CAUX0,1.000"});
                    }});

    rows.push_back({"60M: pushed negative frequency", [] {
                        std::unique_ptr<Lockin_Amplifier_60M> window =
                            factory_window_as<Lockin_Amplifier_60M>(model_window_kind::lockin_60m, instrument_qk6151);
                        QVERIFY(window);
                        window->function_callback_data_display_update(-5.0, parameter_reference_frequency);
                        limit_rows::check_download(window.get(), {"FREQ1000.0000000"});
                    }});

    rows.push_back({"60M: settings the reader refuses", [] {
                        limit_rows::save_settings_with(model_window_kind::lockin_60m, instrument_qk6151,
                                                       settings_file_names::qk6151,
                                                       {{"Demodulator_Parameters/Harmonic", {"0", "70000", "3"}},
                                                        {"Channel_Out_Parameters/AUXOUT",
                                                         {"50.000", "1.000", "1.000", "1.000"}},
                                                        {"Frequency_Parameters/Internal_Frequency", {"-5.0000000"}}});
                        std::unique_ptr<QWidget> window = make_window();
                        QVERIFY(window);
                        limit_rows::check_download(window.get(),
                                                   {"HARM0,1", "HARM1,1", "HARM2,3", "CAUX0,1.000", "FREQ1000.0000000"});
                    }});
}
