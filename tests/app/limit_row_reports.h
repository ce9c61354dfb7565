#pragma once

// For the setting-limits rows of the lock-in panels whose status pass follows the instrument's
// reports (limit_row_checks.h has the other checks): a report the window's limits refuse, and the
// download of any lock-in panel for a row's window.

#include "limit_row_checks.h"
#include "reported_settings_feed.h"

#include "lock_in_setup_source.h"

// The panel's download: its configuration lines, part by part, channel by channel.
inline QStringList download_lines(const lock_in_setup_source &window)
{
    using part = lock_in_configuration_part;
    QStringList lines;
    for (part p : {part::input, part::reference, part::sineout, part::output, part::demodulator, part::trigger}) {
        for (int channel : {lock_in_setup_source::no_channel, 0, 1}) {
            const QString line = window.configuration_command(p, channel);
            if (!line.isEmpty())
                lines << line;
        }
    }
    return lines;
}

// The instrument reports the settings of `line` for ten status passes and more.
template <typename Window>
void reported_value_is_refused(const limit_row_window<Window> &w, const QString &line)
{
    keeps_the_fresh_settings<Window>(
        w, [] {},
        [&w, line](Window &window, const QSignalSpy &) {
            reported_settings_feed instrument(w.instrument_type);
            instrument.take(line);
            instrument.feed_frames(window, 24);
        },
        {});
}

// The stored AUX voltage of 500 mV (from the settings file under `key`, `saved`) switched to " V"
// by the unit menu of `button` is 500 V, which the menu holds at 10 V: it sends `sent` and the
// field `field` shows 10.000.
template <typename Window>
void auxout_unit_menu_holds_the_limit(const limit_row_window<Window> &w, const char *key, const QVariant &saved,
                                      const char *button, const char *field, const QString &sent)
{
    enter_row_settings_directory();
    QVERIFY(w.make());  // saves its settings as it goes
    {
        QSettings file(w.settings_file_path(), QSettings::IniFormat);
        file.setValue(QLatin1String(key), saved);
    }
    std::unique_ptr<Window> window = w.make();
    QVERIFY(window);
    QCOMPARE(w.field(*window, field)->text(), QString("500.000"));
    QSignalSpy commands(window.get(), w.command_signal);
    choose_menu_item(window->template findChild<QPushButton *>(QLatin1String(button)), " V");
    QCOMPARE(sent_commands(commands), QStringList{sent});
    QCOMPARE(w.field(*window, field)->text(), QString("10.000"));
}
