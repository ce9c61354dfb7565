#pragma once

// The qk6160 window's rows of the setting-limits table (tst_rule_setting_limits.cpp): typed
// entries, unit menus, the instrument's status reports and the sweeper's pushes.

#include "limit_row_checks.h"

namespace qk6160_limit_rows {

inline std::unique_ptr<QWidget> make_window()
{
    return factory_window(model_window_kind::qk6160, instrument_qk6160, true);
}

// Six frames carry several status passes.
inline void check_report(const QByteArray &beyond, const QByteArray &within, const char *field, const QString &before,
                         const QString &after)
{
    const model_poll frames{"QK6160", sim_link::tcp, "RALL?",
                            &reading_answers::frame<&lock_in_data_packet_manager::qk6160_data_packet_analysis>};
    check_report_refused(make_window, frames, 6, beyond, within, shown_in(field), before, after);
}

// The sweeper's frequency of demodulator 1 pushed as the console wires it: beyond the limits it
// changes nothing, within them it shows.
inline void check_pushed_frequency()
{
    const std::unique_ptr<QWidget> window = make_window();
    QVERIFY(window);
    QLineEdit *shown = named_child<QLineEdit>(window.get(), "internal_frequency_value_a");
    const QString before = shown->text();
    const auto push = [&](double hertz) {
        QVERIFY(QMetaObject::invokeMethod(window.get(), "function_callback_data_display_update",
                                          Q_ARG(double, hertz), Q_ARG(uchar, 1)));
    };
    for (double beyond : {-5.0, 2e9, qInf()}) {
        push(beyond);
        QCOMPARE(shown->text(), before);
    }
    push(2000.0);
    QCOMPARE(shown->text(), QString("2.000"));
}

} // namespace qk6160_limit_rows

inline void add_qk6160_limit_rows(rule_cases &rows)
{
    using namespace qk6160_limit_rows;
    add_typed_entry_rows(rows, "QK6160", make_window, {
        {"time constant -1 s", "time_constant_value_a", "time_constant_unit_a", "s", "-1"},
        {"harmonic 0", "harm_value_a", nullptr, nullptr, "0"},
        {"internal frequency -5 kHz", "internal_frequency_value_a", "internal_frequency_unit_a", "kHz", "-5"},
        {"internal frequency 1000 MHz", "internal_frequency_value_tab_a", "internal_frequency_unit_tab_a", "MHz",
         "1000"},
        {"AUX 1000 V", "auxout_value_tab_a", "auxout_unit_tab_a", "V", "1000"},
        {"sine amplitude -1 V", "fix_sineout_value_a", "fix_sineout_unit_a", "V", "-1"},
    });

    rows.push_back({"QK6160: unit menu, 1000 in MHz", [] {
                        check_unit_choice_refused(make_window, "internal_frequency_value_a", "1000",
                                                  "internal_frequency_unit_tab_a", " MHz");
                    }});
    rows.push_back({"QK6160: reported harmonic 0",
                    [] { check_report("HARMD1,0,0", "HARMD1,0,4", "harm_value_a", "1", "4"); }});
    rows.push_back({"QK6160: reported frequency 2 GHz", [] {
                        check_report("FREQD1,2000000000", "FREQD1,2000", "internal_frequency_value_a", "1.000",
                                     "2.000");
                    }});
    rows.push_back({"QK6160: sweeper's frequency beyond the limits", [] { check_pushed_frequency(); }});
}
