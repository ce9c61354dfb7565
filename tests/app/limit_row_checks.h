#pragma once

// Checks that rows of the setting-limits table share: a value a window's settings reader refuses
// is sent by no typed entry or unit menu, and kept, shown or saved after no answer, status report,
// push or settings file, while a value within the limits goes out and reaches the window. The
// window is made through the console's factory; the row compares what it downloads, shows and
// saves with what a reference window of the same row does (a fresh one, or one whose instrument
// reported or whose settings file held the value the window keeps).

#include "model_reading_feed.h"
#include "window_rule_support.h"

#include "form_checks.h"
#include "lock_in_setup_source.h"
#include "window_commands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// One window of the rows: how it is made, the signal of its command lines, its settings file (none
// for a window that keeps none), the configuration lines it would download and the object names of
// its value fields, unit buttons and lists.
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
        if (!settings_file_path)
            return {};
        QSettings file(settings_file_path(), QSettings::IniFormat);
        QStringList values;
        for (const QString &key : file.allKeys())
            values << key + QLatin1Char('=') + file.value(key).toStringList().join(QLatin1Char(','));
        return values;
    }

    QLineEdit *field(Window &window, const char *name) const
    {
        QLineEdit *edit = window.template findChild<QLineEdit *>(QLatin1String(name));
        if (!edit)
            QTest::qFail(qPrintable(QStringLiteral("no field %1").arg(QLatin1String(name))), __FILE__, __LINE__);
        return edit;
    }
};

// The download of a lock-in panel: its configuration lines, part by part, channel by channel.
inline QStringList lock_in_download_lines(const lock_in_setup_source &window)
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

// The row's own settings directory is made when the row's first event passes
// (tests/common/settings_directory_per_test.cpp).
inline void enter_row_settings_directory()
{
    QObject target;
    QEvent nudge(QEvent::User);
    QCoreApplication::sendEvent(&target, &nudge);
}

// Values for keys of a window's settings file ("Group/Key" and its value or values).
using settings_values = QList<QPair<QString, QVariant>>;

// The row's settings file as a window of the row saved it, with `values` written over its keys
// (each a key the window saves); none leaves the file as it is.
template <typename Window>
void write_settings(const limit_row_window<Window> &w, const settings_values &values)
{
    if (values.isEmpty())
        return;
    QVERIFY(w.settings_file_path);
    if (!QFileInfo::exists(w.settings_file_path()))
        QVERIFY(w.make());  // saves its settings as it goes
    QSettings file(w.settings_file_path(), QSettings::IniFormat);
    for (const QPair<QString, QVariant> &value : values) {
        QVERIFY2(file.contains(value.first), qPrintable("no key " + value.first));
        file.setValue(value.first, value.second);
    }
}

// What is done to a window of a row: the command lines it sends are spied on.
template <typename Window>
using window_act = std::function<void(Window &, const QSignalSpy &)>;

// One window a row compares: the values written into the settings file before it is made, and
// what is then done to it.
template <typename Window>
struct compared_window
{
    settings_values settings;
    window_act<Window> act;
};

// `window` made in the row's settings directory after its values were written, then acted on.
template <typename Window>
std::unique_ptr<Window> made_and_acted(const limit_row_window<Window> &w, const compared_window<Window> &window,
                                       std::unique_ptr<QSignalSpy> &commands)
{
    write_settings(w, window.settings);
    if (QTest::currentTestFailed())
        return nullptr;
    std::unique_ptr<Window> made = w.make();
    if (!made) {
        QTest::qFail("the factory made no window of the row", __FILE__, __LINE__);
        return nullptr;
    }
    commands = std::make_unique<QSignalSpy>(made.get(), w.command_signal);
    if (window.act)
        window.act(*made, *commands);
    return made;
}

// What a window of a row downloads and shows.
struct seen_settings
{
    QStringList lines;
    QStringList shown;
};

template <typename Window>
seen_settings seen_in(const limit_row_window<Window> &w, const Window &window)
{
    return {w.lines(window), w.shown(window)};
}

// The row's window (made after the reference saved its settings) sends `sent` only, and
// downloads, shows and saves what the reference window did; `reference_seen`, when given, gets
// what the reference downloaded and showed.
template <typename Window>
void keeps_the_settings_of(const limit_row_window<Window> &w, const compared_window<Window> &reference,
                           const compared_window<Window> &row, const QStringList &sent,
                           seen_settings *reference_seen = nullptr)
{
    enter_row_settings_directory();
    std::unique_ptr<QSignalSpy> commands;
    std::unique_ptr<Window> kept = made_and_acted(w, reference, commands);
    if (!kept || QTest::currentTestFailed())
        return;
    const seen_settings seen = seen_in(w, *kept);
    if (reference_seen)
        *reference_seen = seen;
    commands.reset();
    kept.reset();
    const QStringList saved = w.saved();
    QVERIFY(!w.settings_file_path || !saved.isEmpty());

    std::unique_ptr<Window> window = made_and_acted(w, row, commands);
    if (!window || QTest::currentTestFailed())
        return;
    QCOMPARE(sent_commands(*commands), sent);
    QCOMPARE(w.lines(*window), seen.lines);
    QCOMPARE(w.shown(*window), seen.shown);
    commands.reset();
    window.reset();
    QCOMPARE(w.saved(), saved);
}

// The row's window, acted on, downloads or shows other than the reference did (`reference`): the
// values the row gives within the limits reach the window.
template <typename Window>
void reaches_the_window(const limit_row_window<Window> &w, const seen_settings &reference,
                        const compared_window<Window> &row)
{
    enter_row_settings_directory();
    std::unique_ptr<QSignalSpy> commands;
    const std::unique_ptr<Window> window = made_and_acted(w, row, commands);
    if (!window || QTest::currentTestFailed())
        return;
    const seen_settings seen = seen_in(w, *window);
    QVERIFY2(seen.lines != reference.lines || seen.shown != reference.shown,
             "the values within the limits do not reach the window");
}

// The operator types `text` into the field named `name`.
template <typename Window>
void typed_value_is_refused(const limit_row_window<Window> &w, const char *name, const char *text)
{
    keeps_the_settings_of<Window>(w, {}, {{}, [&w, name, text](Window &window, const QSignalSpy &) {
                                              if (QLineEdit *edit = w.field(window, name))
                                                  type_and_finish(edit, QLatin1String(text));
                                          }},
                                  {});
}

// The operator types each text of `typed` into its field, in turn, in one window: it sends `sent`.
using typed_entries = std::vector<std::pair<const char *, const char *>>;
template <typename Window>
void typed_values_go_out(const limit_row_window<Window> &w, const typed_entries &typed, const QStringList &sent)
{
    enter_row_settings_directory();
    std::unique_ptr<QSignalSpy> commands;
    const std::unique_ptr<Window> window =
        made_and_acted(w, compared_window<Window>{{}, [&w, &typed](Window &made, const QSignalSpy &) {
                                                      for (const auto &[name, text] : typed) {
                                                          QLineEdit *edit = w.field(made, name);
                                                          if (!edit)
                                                              return;
                                                          type_and_finish(edit, QLatin1String(text));
                                                      }
                                                  }},
                       commands);
    if (!window || QTest::currentTestFailed())
        return;
    QCOMPARE(sent_commands(*commands), sent);
}

// The operator finishes the field named `name` as it shows the fresh value (or types `typed` into
// it), which sends `sent`; the instrument answers `answer`.
template <typename Window>
void answer_is_refused(const limit_row_window<Window> &w, const char *name, const char *answer, const QString &sent,
                       const char *typed)
{
    keeps_the_settings_of<Window>(
        w, {}, {{}, [&w, name, answer, typed](Window &window, const QSignalSpy &commands) {
                    QLineEdit *edit = w.field(window, name);
                    if (!edit)
                        return;
                    type_and_finish(edit, typed ? QString::fromLatin1(typed) : edit->text());
                    QCOMPARE(commands.count(), 1);
                    window.lcok_in_windows_object_update_slot_set(last_command(commands),
                                                                  QLatin1String(answer) + '\r');
                }},
        {sent});
}

// The sweeper or PID window pushes `value` as parameter `code`.
template <typename Window>
window_act<Window> function_window_push(double value, uchar code)
{
    return [value, code](Window &window, const QSignalSpy &) {
        window.function_callback_data_display_update(value, code);
    };
}

template <typename Window>
void pushed_value_is_refused(const limit_row_window<Window> &w, double value, uchar code)
{
    keeps_the_settings_of<Window>(w, {}, {{}, function_window_push<Window>(value, code)}, {});
}

// Pushed `value` as parameter `code`, the window downloads or shows other than a fresh one.
template <typename Window>
void pushed_value_reaches_the_window(const limit_row_window<Window> &w, double value, uchar code)
{
    enter_row_settings_directory();
    const std::unique_ptr<Window> fresh = w.make();
    QVERIFY(fresh);
    reaches_the_window<Window>(w, seen_in(w, *fresh), {{}, function_window_push<Window>(value, code)});
}

// The operator types `text` into the field named `field` (without finishing it) and chooses
// `item` of the unit menu of the button named `button`: nothing goes out, and the field shows its
// last good text again.
template <typename Window>
void unit_choice_is_refused(const limit_row_window<Window> &w, const char *field, const char *text,
                            const char *button, const char *item)
{
    keeps_the_settings_of<Window>(
        w, {}, {{}, [&w, field, text, button, item](Window &window, const QSignalSpy &) {
                    QLineEdit *edit = w.field(window, field);
                    if (!edit)
                        return;
                    edit->selectAll();
                    edit->del();
                    QTest::keyClicks(edit, QLatin1String(text));
                    choose_menu_item(window.template findChild<QPushButton *>(QLatin1String(button)),
                                     QLatin1String(item));
                }},
        {});
}

// With the settings file holding `given`, the field named `field` shows `shown`; choosing `item` of
// the unit menu of the button named `button` makes a value beyond the limits, which the menu holds
// at the limit: it sends `sent`, and the field shows `held`.
template <typename Window>
void unit_choice_holds_the_limit(const limit_row_window<Window> &w, const settings_values &given, const char *field,
                                 const QString &shown, const char *button, const char *item, const QString &sent,
                                 const QString &held)
{
    enter_row_settings_directory();
    std::unique_ptr<QSignalSpy> commands;
    const std::unique_ptr<Window> window = made_and_acted(w, compared_window<Window>{given, {}}, commands);
    if (!window || QTest::currentTestFailed())
        return;
    QLineEdit *edit = w.field(*window, field);
    QVERIFY(edit);
    QCOMPARE(edit->text(), shown);
    choose_menu_item(window->template findChild<QPushButton *>(QLatin1String(button)), QLatin1String(item));
    QCOMPARE(sent_commands(*commands), QStringList{sent});
    QCOMPARE(edit->text(), held);
}

// The instrument takes `line` (a setting line, as if set on its own front panel) and reports it in
// its answers to `polls` polls of `poll`.
template <typename Window>
window_act<Window> instrument_reports(const model_poll &poll, int polls, const QByteArray &line)
{
    return [poll, polls, line](Window &window, const QSignalSpy &) {
        reading_feed feed(poll);
        feed.set_on_instrument(line);
        feed.read_until(window, [] { return false; }, polls);
    };
}

// Reported `beyond`, the window keeps, shows and saves what one does whose instrument reported
// `kept` (the values the window keeps) instead; reported `within`, it shows that the reports reach
// it. The simulated instrument reports the same settings besides.
template <typename Window>
void reported_value_is_refused(const limit_row_window<Window> &w, const model_poll &poll, int polls,
                               const QByteArray &beyond, const QByteArray &kept, const QByteArray &within)
{
    seen_settings reference;
    keeps_the_settings_of<Window>(w, {{}, instrument_reports<Window>(poll, polls, kept)},
                                  {{}, instrument_reports<Window>(poll, polls, beyond)}, {}, &reference);
    if (QTest::currentTestFailed())
        return;
    reaches_the_window<Window>(w, reference, {{}, instrument_reports<Window>(poll, polls, within)});
}

// The settings file holds `values`: the window keeps, shows and saves what one does whose file
// held `kept` instead (the file a fresh window saved when there are none).
template <typename Window>
void saved_value_is_refused(const limit_row_window<Window> &w, const settings_values &values,
                            const settings_values &kept)
{
    keeps_the_settings_of<Window>(w, {kept, {}}, {values, {}}, {});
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
    void typed_sent(const char *name, const typed_entries &typed, const QStringList &sent)
    {
        add(name, [w = window, typed, sent] { typed_values_go_out(w(), typed, sent); });
    }
    void answered(const char *name, const char *field, const char *answer, const char *sent,
                  const char *typed = nullptr)
    {
        add(name, [w = window, field, answer, sent, typed] {
            answer_is_refused(w(), field, answer, QLatin1String(sent), typed);
        });
    }
    void pushed(const char *name, double value, uchar code)
    {
        add(name, [w = window, value, code] { pushed_value_is_refused(w(), value, code); });
    }
    // A pushed value within the limits reaches the window.
    void pushed_within(const char *name, double value, uchar code)
    {
        add(name, [w = window, value, code] { pushed_value_reaches_the_window(w(), value, code); });
    }
    void saved(const char *name, const char *key, const QVariant &value)
    {
        saved(name, {{QLatin1String(key), value}}, {});
    }
    void saved(const char *name, const settings_values &values, const settings_values &kept)
    {
        add(name, [w = window, values, kept] { saved_value_is_refused(w(), values, kept); });
    }
    void unit_chosen(const char *name, const char *field, const char *text, const char *button, const char *item)
    {
        add(name, [w = window, field, text, button, item] { unit_choice_is_refused(w(), field, text, button, item); });
    }
    void unit_held(const char *name, const settings_values &given, const char *field, const char *shown,
                   const char *button, const char *item, const char *sent, const char *held)
    {
        add(name, [w = window, given, field, shown, button, item, sent, held] {
            unit_choice_holds_the_limit(w(), given, field, QLatin1String(shown), button, item, QLatin1String(sent),
                                        QLatin1String(held));
        });
    }
    void reported(const char *name, const model_poll &poll, int polls, const char *beyond, const char *kept,
                  const char *within)
    {
        add(name, [w = window, poll, polls, beyond, kept, within] {
            reported_value_is_refused(w(), poll, polls, QByteArray(beyond), QByteArray(kept), QByteArray(within));
        });
    }

private:
    rule_cases &rows;
    QString label;
    window_of window;
};
