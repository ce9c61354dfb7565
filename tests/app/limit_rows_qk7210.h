#pragma once

// The qk7210 window's rows of the setting-limits table (tst_rule_setting_limits.cpp).

#include "window_rule_support.h"

#include "chopper_qk7210.h"
#include "form_checks.h"
#include "instrument_types.h"
#include "qk7210_settings_store.h"
#include "settings_file.h"
#include "window_commands.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace qk7210_limit_rows {

// The chopper window the console makes, with its command lines noted.
struct chopper
{
    chopper()
        : window(factory_window_as<Chopper_QK7210>(model_window_kind::chopper_qk7210, instrument_qk7210))
        , commands(command_spy(window.get(), &Chopper_QK7210::Send_Instrument_Command))
    {
    }

    QLineEdit *frequency() const { return window->findChild<QLineEdit *>(QStringLiteral("Frequency_Value_Tab")); }
    QPushButton *unit() const { return window->findChild<QPushButton *>(QStringLiteral("Frequency_Unit_Tab")); }
    void answer(const QString &answers)
    {
        answer_last_command(*window, &Chopper_QK7210::lcok_in_windows_object_update_slot_set, *commands, answers);
    }
    // The frequency the set-up line sends, and so the file keeps.
    QString kept_frequency() const { return window->build_chopper_configuration_command().section(';', 1, 1); }

    std::unique_ptr<Chopper_QK7210> window;
    std::unique_ptr<QSignalSpy> commands;
};

} // namespace qk7210_limit_rows

// The internal frequency's limits, 0 .. 10000 Hz: a typed entry and a unit choice go out at most
// at 10000 Hz, an answer or a settings value beyond it is not taken.
inline void add_qk7210_limit_rows(rule_cases &rows)
{
    using qk7210_limit_rows::chopper;
    rows.push_back({"QK7210: a typed frequency above 10 kHz goes out at 10 kHz", [] {
                        chopper c;
                        QVERIFY(c.window);
                        type_and_finish(c.frequency(), "12000");
                        QCOMPARE(last_command(*c.commands), QString("FREQ=10000.000;FREQ?"));
                    }});
    rows.push_back({"QK7210: an answer above 10 kHz is not taken, nor sent by the unit menu", [] {
                        chopper c;
                        QVERIFY(c.window);
                        type_and_finish(c.frequency(), "25");
                        c.answer("FREQ=99999\r");
                        QCOMPARE(c.kept_frequency(), QString("FREQ=4.000"));
                        choose_menu_item(c.unit(), " Hz");
                        QCOMPARE(last_command(*c.commands), QString("FREQ=4.000;FREQ?"));
                    }});
    rows.push_back({"QK7210: kHz chosen at 20 Hz goes out and is kept at 10 kHz", [] {
                        chopper c;
                        QVERIFY(c.window);
                        type_and_finish(c.frequency(), "20");
                        c.answer("FREQ=20.000\r");
                        choose_menu_item(c.unit(), " kHz");
                        QCOMPARE(last_command(*c.commands), QString("FREQ=10000.000;FREQ?"));
                        QCOMPARE(c.kept_frequency(), QString("FREQ=10000.000"));
                        QCOMPARE(c.frequency()->text(), QString("10.000"));
                        QCOMPARE(c.unit()->text(), QString("kHz"));
                    }});
    rows.push_back({"QK7210: a saved frequency above 10 kHz reads as the default", [] {
                        QTemporaryDir directory;
                        QVERIFY(directory.isValid());
                        SettingsFile::set_program_directory(directory.path());
                        {
                            SettingsFile file(qk7210::settings_file_path());
                            file.write_chopper_parameters({"0,99999.000,4"});
                        }
                        {
                            chopper c;
                            QVERIFY(c.window);
                            QCOMPARE(c.window->build_chopper_configuration_command(),
                                     QString("REFE=0;FREQ=4.000;BLAD=60"));
                            QCOMPARE(c.frequency()->text(), QString("4.000"));
                        }
                        const QString saved = QSettings(qk7210::settings_file_path(), QSettings::IniFormat)
                                                  .value("Chopper_Parameters/Internal_Frequency")
                                                  .toString();
                        SettingsFile::set_program_directory(QString());
                        QCOMPARE(saved, QString("4.000"));
                    }});
}
