#pragma once

// What the setting-limits rows of the lock-in panels check (tst_rule_setting_limits.cpp): typed
// entries the window's limits refuse or take, the items of the window's download, and a settings
// file an earlier window saved with values its reader refuses.

#include "window_rule_support.h"

#include "form_checks.h"
#include "lock_in_setup_source.h"
#include "settings_file.h"

#include <QLineEdit>
#include <QPair>
#include <QSettings>
#include <QSignalSpy>

namespace limit_rows {

// Every item of the window's download: its configuration lines split at ";".
inline QStringList download_items(const QWidget *window)
{
    const auto *source = dynamic_cast<const lock_in_setup_source *>(window);
    QStringList items;
    if (!source)
        return items;
    using part = lock_in_configuration_part;
    for (part p : {part::input, part::reference, part::sineout, part::output, part::demodulator, part::trigger}) {
        for (int channel : {lock_in_setup_source::no_channel, 0, 1})
            items += source->configuration_command(p, channel).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return items;
}

// The download holds every item of `expected`.
inline void check_download(const QWidget *window, const QStringList &expected)
{
    const QStringList items = download_items(window);
    QStringList missing;
    for (const QString &item : expected) {
        if (!items.contains(item))
            missing << item;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("not in the download: " + missing.join(' ') + "\ndownload: " + items.join(';')));
}

inline QLineEdit *field_of(QWidget *window, const QString &name)
{
    auto *field = window->findChild<QLineEdit *>(name);
    if (!field)
        QTest::qFail(qPrintable("no field " + name), __FILE__, __LINE__);
    return field;
}

// Each of `texts` typed into `field` as the operator does: nothing goes out through
// `command_signal` (as SIGNAL() writes it), and the field shows what it showed before.
inline void check_typed_refused(QWidget *window, const char *command_signal, const QString &field,
                                const QStringList &texts)
{
    QLineEdit *edit = field_of(window, field);
    QVERIFY(edit);
    QSignalSpy commands(window, command_signal);
    for (const QString &text : texts) {
        const QString shown = edit->text();
        type_and_finish(edit, text);
        QVERIFY2(commands.isEmpty(), qPrintable(QStringLiteral("\"%1\" sent %2").arg(text, commands.value(0).value(0).toString())));
        QCOMPARE(edit->text(), shown);
    }
}

// `text` typed into `field` goes out as one line whose first item is `command` (a read-back
// query may follow it).
inline void check_typed_sent(QWidget *window, const char *command_signal, const QString &field, const QString &text,
                             const QString &command)
{
    QLineEdit *edit = field_of(window, field);
    QVERIFY(edit);
    QSignalSpy commands(window, command_signal);
    type_and_finish(edit, text);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.first().first().toString().section(QLatin1Char(';'), 0, 0), command);
}

// The window's settings file (`file_name`, one of settings_file_names) as a window of the same
// kind saved it, then with `values` written over its keys ("Group/Key"), as an earlier window
// that kept them would have saved them.
inline void save_settings_with(model_window_kind kind, int instrument_type, const QString &file_name,
                               const QList<QPair<QString, QStringList>> &values)
{
    QVERIFY(factory_window(kind, instrument_type));  // saves its settings as it goes
    QSettings file(SettingsFile::settings_file_path(file_name), QSettings::IniFormat);
    for (const QPair<QString, QStringList> &value : values) {
        QVERIFY2(file.contains(value.first), qPrintable(value.first));
        file.setValue(value.first, value.second.size() == 1 ? QVariant(value.second.first()) : QVariant(value.second));
    }
    file.sync();
    QCOMPARE(file.status(), QSettings::NoError);
}

} // namespace limit_rows
