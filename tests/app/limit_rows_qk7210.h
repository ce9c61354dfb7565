#pragma once

// The qk7210 window's rows of the setting-limits table (tst_rule_setting_limits.cpp): its typed
// frequency, its unit menu, the answers to its read-backs and its settings reader keep to the
// chopper's internal frequency of 0 .. 10000 Hz.

#include "limit_row_checks.h"

#include "chopper_qk7210.h"
#include "instrument_types.h"
#include "qk7210_settings_store.h"

inline const limit_row_window<Chopper_QK7210> &qk7210_limit_row_window()
{
    using w = Chopper_QK7210;
    static const limit_row_window<w> window{
        model_window_kind::chopper_qk7210,
        instrument_qk7210,
        &w::Send_Instrument_Command,
        &qk7210::settings_file_path,
        [](const w &made) { return QStringList{made.build_chopper_configuration_command()}; },
        {"Frequency_Value_Tab", "Frequency_Unit_Tab", "ReferenceSource_Combox_Tab", "BladeType_Combox_Tab"}};
    return window;
}

inline void add_qk7210_limit_rows(rule_cases &rows)
{
    using w = Chopper_QK7210;
    limit_rows<w> row(rows, "QK7210", &qk7210_limit_row_window);

    row.typed("typed frequency -5 Hz", "Frequency_Value_Tab", "-5");
    row.answered("answer FREQ=99999", "Frequency_Value_Tab", "FREQ=99999", "FREQ=4.000;FREQ?");
    row.answered("answer FREQ=-5", "Frequency_Value_Tab", "FREQ=-5", "FREQ=4.000;FREQ?");
    row.saved("saved frequency 99999 Hz", "Chopper_Parameters/Internal_Frequency", "99999.000");
    row.saved("saved frequency -5 Hz", "Chopper_Parameters/Internal_Frequency", "-5.000");

    // A typed frequency above the limits goes out at the highest one.
    row.typed_sent("typed frequency 12000 Hz goes out at 10 kHz", {{"Frequency_Value_Tab", "12000"}},
                   {"FREQ=10000.000;FREQ?"});

    // kHz chosen while a confirmed 20.000 Hz is shown would make 20 kHz: the unit is not taken and
    // nothing goes out; at 10.000 Hz it makes the highest frequency, which goes out and is kept
    // once the instrument confirms it.
    row.add("unit menu kHz at 20 Hz", [] {
        enter_row_settings_directory();
        const limit_row_window<w> &chopper = qk7210_limit_row_window();
        auto window = chopper.make();
        QVERIFY(window);
        QSignalSpy commands(window.get(), chopper.command_signal);
        auto *unit = window->findChild<QPushButton *>(QStringLiteral("Frequency_Unit_Tab"));
        for (const char *hertz : {"20", "10"}) {
            type_and_finish(chopper.field(*window, "Frequency_Value_Tab"), QLatin1String(hertz));
            window->lcok_in_windows_object_update_slot_set(last_command(commands),
                                                           QStringLiteral("FREQ=%1.000\r").arg(QLatin1String(hertz)));
            commands.clear();
            choose_menu_item(unit, " kHz");
            if (QLatin1String(hertz) == QLatin1String("20")) {
                QVERIFY(commands.isEmpty());
                QCOMPARE(unit->text(), QString("Hz"));
                QCOMPARE(chopper.lines(*window), QStringList{"REFE=1;FREQ=20.000;BLAD=4"});
            }
        }
        QCOMPARE(sent_commands(commands), QStringList{"FREQ=10000.000;FREQ?"});
        window->lcok_in_windows_object_update_slot_set(last_command(commands), "FREQ=10000.000\r");
        window.reset();
        QCOMPARE(chopper.make()->build_chopper_configuration_command(), QString("REFE=1;FREQ=10000.000;BLAD=4"));
    });
}
