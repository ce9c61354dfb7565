#pragma once

// The qk6120 window's rows of the setting-limits table (tst_rule_setting_limits.cpp): typed
// entries, unit menus and the instrument's status reports of a one-group window (QK6120); what it
// keeps shows in the lines it pushes on the next set-up.

#include "limit_row_checks.h"

#include "lock_in_setup_source.h"

namespace qk6120_limit_rows {

inline std::unique_ptr<QWidget> make_window()
{
    return factory_window(model_window_kind::qk6120, instrument_qk6120, true);
}

// The command of `mnemonic` in the configuration line of `part`.
inline kept_setting pushed(lock_in_configuration_part part, const QString &mnemonic)
{
    return [part, mnemonic](const QWidget *window) {
        const auto *source = dynamic_cast<const lock_in_setup_source *>(window);
        if (!source)
            return QString();
        for (const QString &command :
             source->configuration_command(part, lock_in_setup_source::no_channel).split(QLatin1Char(';'))) {
            if (command.startsWith(mnemonic))
                return command;
        }
        return QString();
    };
}

// Six frames carry at least three status passes.
inline void check_report(const QByteArray &beyond, const QByteArray &within, const kept_setting &kept,
                         const QString &before, const QString &after)
{
    const model_poll frames{"QK6120", sim_link::tcp, "RALL?",
                            &reading_answers::frame<&lock_in_data_packet_manager::qk6120_data_packet_analysis>};
    check_report_refused(make_window, frames, 6, beyond, within, kept, before, after);
}

} // namespace qk6120_limit_rows

inline void add_qk6120_limit_rows(rule_cases &rows)
{
    using namespace qk6120_limit_rows;
    using part = lock_in_configuration_part;
    add_typed_entry_rows(rows, "QK6120", make_window, {
        {"time constant -1 s", "time_constant_value_a", "time_constant_unit_a", "s", "-1"},
        {"time constant 1000 ks", "time_constant_value_tab_a", "time_constant_unit_tab_a", "ks", "1000"},
        {"harmonic 0", "demo_harm_value_edit_tab_a", nullptr, nullptr, "0"},
        {"internal frequency -5 kHz", "internal_frequency_value_edit_a", "internal_frequency_unit_button_a", "kHz", "-5"},
        {"internal frequency 1000 MHz", "internal_ref_value_edit_tab_a", "internal_ref_unit_button_tab_a", "MHz",
         "1000"},
        {"demodulator frequency -1 Hz", "demo_frequency_value_tab_a", "demo_frequency_unit_tab_a", "Hz", "-1"},
        {"arbitrary frequency -1 Hz", "equation_f2_value_tab", "equation_f2_unit_tab", "Hz", "-1"},
        {"DC level 1000 V", "auxout_value_tab_a", "auxout_unit_tab_a", "V", "1000"},
        {"sine amplitude -1 Vrms", "fix_sineout_value_tab_a", "fix_sineout_unit_tab_a", "Vrms", "-1"},
        {"sine offset 1000 Vrms", "offset_sineout_value_a", "offset_sineout_unit_a", "Vrms", "1000"},
    });

    rows.push_back({"QK6120: unit menu, 1000 in MHz", [] {
                        check_unit_choice_refused(make_window, "internal_frequency_value_edit_a", "1000",
                                                  "internal_ref_unit_button_tab_a", " MHz");
                    }});
    rows.push_back({"QK6120: unit menu, -1 in mVrms", [] {
                        check_unit_choice_refused(make_window, "fix_sineout_value_a", "-1", "fix_sineout_unit_tab_a",
                                                  " mVrms");
                    }});

    rows.push_back({"QK6120: reported internal frequency 2 GHz", [] {
                        check_report("FREQ0,2000000000", "FREQ0,2000", pushed(part::reference, "FREQ0,"),
                                     "FREQ0,1000.000000", "FREQ0,2000.000000");
                    }});
    rows.push_back({"QK6120: reported time constant -1 s", [] {
                        check_report("OFLT0,-1", "OFLT0,0.3", pushed(part::demodulator, "OFLT0,"), "OFLT0,0.100000",
                                     "OFLT0,0.300000");
                    }});
    rows.push_back({"QK6120: reported sine amplitude -1 Vrms", [] {
                        check_report("SLVL-1", "SLVL0.5", pushed(part::output, "SLVL0,"), "SLVL0,1.0000000",
                                     "SLVL0,0.5000000");
                    }});
    rows.push_back({"QK6120: reported DC level 5000 V", [] {
                        check_report("CHDC0,5000", "CHDC0,2.5", pushed(part::output, "CHDC0,"), "CHDC0,0", "CHDC0,2.5");
                    }});
    rows.push_back({"QK6120: reported harmonic 0", [] {
                        check_report("HARM0,0", "HARM0,3", shown_in("demo_harm_value_edit_tab_a"), "1", "3");
                    }});
}
