#pragma once

// The checks of the setting-limits table's rows (tst_rule_setting_limits.cpp) that windows share:
// a typed entry, a unit menu and a status report beyond a setting's limits, each on a window the
// console's factory makes.

#include "model_reading_feed.h"
#include "window_rule_support.h"

#include "form_checks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <initializer_list>

// Makes the row's window through the console's factory.
using limit_row_window = std::function<std::unique_ptr<QWidget>()>;

template <typename Widget>
Widget *named_child(const QWidget *window, const char *name)
{
    Widget *found = window->findChild<Widget *>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// A typed value the setting's limits refuse: nothing goes out, the field shows its last good text.
// `unit_button` (may be null) is given the text `unit` first.
inline void check_typed_entry_refused(const limit_row_window &make, const char *field, const char *unit_button,
                                      const char *unit, const char *typed)
{
    const std::unique_ptr<QWidget> window = make();
    QVERIFY(window);
    QSignalSpy sent(window.get(), SIGNAL(send_instrument_command(QString)));
    QLineEdit *edit = named_child<QLineEdit>(window.get(), field);
    show_text(edit, QStringLiteral("7"));
    if (unit_button)
        named_child<QPushButton>(window.get(), unit_button)->setText(QLatin1String(unit));
    type_and_finish(edit, QLatin1String(typed));
    QCOMPARE(sent.count(), 0);
    QCOMPARE(edit->text(), QString("7"));
}

// A typed value beyond a setting's limits: the field, its unit button (may be null) with the unit
// it shows, the text typed.
struct typed_entry_case
{
    const char *name;
    const char *field;
    const char *unit_button;
    const char *unit;
    const char *typed;
};

// One row "<window>: typed <case>" a case.
inline void add_typed_entry_rows(rule_cases &rows, const QString &window, const limit_row_window &make,
                                 std::initializer_list<typed_entry_case> cases)
{
    for (const typed_entry_case &c : cases)
        rows.push_back({QString("%1: typed %2").arg(window, QLatin1String(c.name)),
                        [make, c] { check_typed_entry_refused(make, c.field, c.unit_button, c.unit, c.typed); }});
}

// A unit chosen that takes the entry showing `shown` beyond its limits: nothing goes out.
inline void check_unit_choice_refused(const limit_row_window &make, const char *entry, const char *shown,
                                      const char *unit_button, const char *item)
{
    const std::unique_ptr<QWidget> window = make();
    QVERIFY(window);
    QSignalSpy sent(window.get(), SIGNAL(send_instrument_command(QString)));
    show_text(named_child<QLineEdit>(window.get(), entry), QLatin1String(shown));
    choose_menu_item(named_child<QPushButton>(window.get(), unit_button), QLatin1String(item));
    QCOMPARE(sent.count(), 0);
}

// What a window keeps of one setting, as the check reads it.
using kept_setting = std::function<QString(const QWidget *)>;

inline kept_setting shown_in(const char *field)
{
    return [field](const QWidget *window) { return named_child<QLineEdit>(window, field)->text(); };
}

// The instrument reports a setting beyond its limits (it took `beyond` as set on its own front
// panel): over the status passes of `polls` polls the window neither keeps nor shows it; the value
// within the limits that follows (`within`) is taken.
inline void check_report_refused(const limit_row_window &make, const model_poll &poll, int polls,
                                 const QByteArray &beyond, const QByteArray &within, const kept_setting &kept,
                                 const QString &kept_before, const QString &kept_after)
{
    const std::unique_ptr<QWidget> window = make();
    QVERIFY(window);
    reading_feed feed(poll);
    lock_in_data_sink *sink = qobject_cast<lock_in_data_sink *>(window.get());
    QVERIFY(sink);
    QCOMPARE(kept(window.get()), kept_before);
    feed.set_on_instrument(beyond);
    feed.read_until(*sink, [] { return false; }, polls);
    QCOMPARE(kept(window.get()), kept_before);
    feed.set_on_instrument(within);
    feed.read_until(*sink, [] { return false; }, polls);
    QCOMPARE(kept(window.get()), kept_after);
}
