#pragma once

// Checks that rows of the setting-limits table share: a value a window's settings reader refuses
// is sent by no typed entry, and kept, shown or saved after no answer, push or settings file. The
// window is made through the console's factory; the row compares what it downloads, shows and
// saves with what a fresh window of the same row does.

#include "window_rule_support.h"

#include "form_checks.h"
#include "window_commands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// One window of the rows: how it is made, the signal of its command lines, its settings file, the
// configuration lines it would download and the object names of its value fields, unit buttons
// and lists.
template <typename Window>
struct limit_row_window
{
    model_window_kind kind;
    int instrument_type;
    void (Window::*command_signal)(QString);
    QString (*settings_file_path)();
    std::function<QStringList(const Window &)> lines;
    QStringList shown_names;

    std::unique_ptr<Window> make() const { return factory_window_as<Window>(kind, instrument_type); }

    // What the named fields and buttons show, and the lists' items.
    QStringList shown(const Window &window) const
    {
        QStringList texts;
        for (const QString &name : shown_names) {
            const QWidget *widget = window.template findChild<QWidget *>(name);
            if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
                texts << edit->text();
            else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                texts << button->text();
            else if (const auto *list = qobject_cast<const QComboBox *>(widget))
                texts << QString::number(list->currentIndex());
            else
                texts << QStringLiteral("<no %1>").arg(name);
        }
        return texts;
    }

    // Every key and value of the settings file.
    QStringList saved() const
    {
        QSettings file(settings_file_path(), QSettings::IniFormat);
        QStringList values;
        for (const QString &key : file.allKeys())
            values << key + QLatin1Char('=') + file.value(key).toStringList().join(QLatin1Char(','));
        return values;
    }

    QLineEdit *field(Window &window, const char *name) const
    {
        return window.template findChild<QLineEdit *>(QLatin1String(name));
    }
};

// The row's own settings directory is made when the row's first event passes
// (tests/common/settings_directory_per_test.cpp).
inline void enter_row_settings_directory()
{
    QObject target;
    QEvent nudge(QEvent::User);
    QCoreApplication::sendEvent(&target, &nudge);
}

// A window opened after `change` altered the settings file a fresh window saved, then `act`ed on:
// it sends `sent` only, and downloads, shows and saves what the fresh window did.
template <typename Window>
void keeps_the_fresh_settings(const limit_row_window<Window> &w, const std::function<void()> &change,
                              const std::function<void(Window &, const QSignalSpy &)> &act, const QStringList &sent)
{
    enter_row_settings_directory();
    std::unique_ptr<Window> fresh = w.make();
    QVERIFY(fresh);
    const QStringList lines = w.lines(*fresh);
    const QStringList shown = w.shown(*fresh);
    fresh.reset();
    const QStringList saved = w.saved();
    QVERIFY(!saved.isEmpty());

    change();
    std::unique_ptr<Window> window = w.make();
    QSignalSpy commands(window.get(), w.command_signal);
    act(*window, commands);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(sent_commands(commands), sent);
    QCOMPARE(w.lines(*window), lines);
    QCOMPARE(w.shown(*window), shown);
    window.reset();
    QCOMPARE(w.saved(), saved);
}

// The operator types `text` into the field named `name`.
template <typename Window>
void typed_value_is_refused(const limit_row_window<Window> &w, const char *name, const char *text)
{
    keeps_the_fresh_settings<Window>(
        w, [] {}, [&w, name, text](Window &window, const QSignalSpy &) {
            type_and_finish(w.field(window, name), QLatin1String(text));
        },
        {});
}

// The operator finishes the field named `name` as it shows the fresh value, which sends `sent`;
// the instrument answers `answer`.
template <typename Window>
void answer_is_refused(const limit_row_window<Window> &w, const char *name, const char *answer, const QString &sent)
{
    keeps_the_fresh_settings<Window>(
        w, [] {}, [&w, name, answer](Window &window, const QSignalSpy &commands) {
            QLineEdit *edit = w.field(window, name);
            type_and_finish(edit, edit->text());
            QCOMPARE(commands.count(), 1);
            window.lcok_in_windows_object_update_slot_set(last_command(commands), QLatin1String(answer) + '\r');
        },
        {sent});
}

// The sweeper or PID window pushes `value` as parameter `code`.
template <typename Window>
void pushed_value_is_refused(const limit_row_window<Window> &w, double value, uchar code)
{
    keeps_the_fresh_settings<Window>(
        w, [] {}, [value, code](Window &window, const QSignalSpy &) {
            window.function_callback_data_display_update(value, code);
        },
        {});
}

// The settings file holds `value` under `key`.
template <typename Window>
void saved_value_is_refused(const limit_row_window<Window> &w, const char *key, const QVariant &value)
{
    keeps_the_fresh_settings<Window>(
        w,
        [&w, key, value] {
            QSettings file(w.settings_file_path(), QSettings::IniFormat);
            file.setValue(QLatin1String(key), value);
        },
        [](Window &, const QSignalSpy &) {}, {});
}

// The rows of one window, each "<label>: <case>" with one of the checks above.
template <typename Window>
class limit_rows
{
public:
    using window_of = const limit_row_window<Window> &(*)();

    limit_rows(rule_cases &rows, const char *label, window_of window) : rows(rows), label(label), window(window) {}

    void add(const char *name, std::function<void()> check)
    {
        rows.push_back({label + QLatin1String(": ") + QLatin1String(name), std::move(check)});
    }
    void typed(const char *name, const char *field, const char *text)
    {
        add(name, [w = window, field, text] { typed_value_is_refused(w(), field, text); });
    }
    void answered(const char *name, const char *field, const char *answer, const char *sent)
    {
        add(name, [w = window, field, answer, sent] { answer_is_refused(w(), field, answer, QLatin1String(sent)); });
    }
    void pushed(const char *name, double value, uchar code)
    {
        add(name, [w = window, value, code] { pushed_value_is_refused(w(), value, code); });
    }
    void saved(const char *name, const char *key, const QVariant &value)
    {
        add(name, [w = window, key, value] { saved_value_is_refused(w(), key, value); });
    }

private:
    rule_cases &rows;
    QString label;
    window_of window;
};
