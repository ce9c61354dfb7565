/*
 * Helpers behind the typed number fields. A focus-out filter makes leaving a field report
 * editingFinished exactly once. finished_entry_edit and take_sample_interval_entry let a finished
 * entry through only after the focus has gone. Readers turn the field text into a number of a
 * given kind and unit within limits, and typed_entry looks up the field's row, reads the value and
 * formats its command text. For a refused entry, restore_shown_text undoes the typing back to the
 * last text the program set.
 */
#include "typed_value_entry.h"

#include "lock_in_component_tools.h"
#include "unit_format.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Watches the focus losses of the fields it is installed on.
class entry_leave_watch : public QObject
{
public:
    explicit entry_leave_watch(QObject *owner)
        : QObject(owner)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // Only focus losses of line edits are handled; every other event passes through untouched.
        if (!edit || event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus that moves to another window, or that leaves a hidden field, does not end the
        // entry.
        if (reason == Qt::ActiveWindowFocusReason || !edit->isVisible())
            return false;
        const QWidget *popup = QApplication::activePopupWidget();
        // A pop-up whose parent is the field itself, such as its context menu, does not end the
        // entry either.
        if (reason == Qt::PopupFocusReason && popup && popup->parentWidget() == edit)
            return false;
        // The field takes its focus loss first; the toolkit may report the end itself.
        bool reported = false;
        // The lambda captures the local by reference. It is disconnected before the function
        // returns, so it never outlives that local.
        const QMetaObject::Connection seen =
            connect(edit, &QLineEdit::editingFinished, this, [&reported] { reported = true; });
        // The event is delivered to the field now, so the toolkit's own focus-out handling runs
        // and may emit editingFinished while the connection is watching.
        static_cast<QObject *>(edit)->event(event);
        disconnect(seen);
        if (!reported)
            emit edit->editingFinished();
        // The event was already delivered above; returning false would deliver it a second time.
        return true;
    }
};

} // namespace

void finish_entries_on_leaving(QObject *owner, std::initializer_list<QLineEdit *> edits)
{
    // Each call makes one watch, owned by `owner` and deleted with it. Null edits are skipped.
    auto *watch = new entry_leave_watch(owner);
    for (QLineEdit *edit : edits) {
        if (edit)
            edit->installEventFilter(watch);
    }
}

void disconnect_child_signals(QObject *window)
{
    // findChildren searches recursively, so every connection from any descendant to the window is
    // cut. Connections from the window itself stay.
    for (QObject *child : window->findChildren<QObject *>())
        QObject::disconnect(child, nullptr, window, nullptr);
}

QLineEdit *finished_entry_edit(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    // When clear_widget_focus returns true, this call yields null and the later focus loss does
    // the sending.
    if (!edit || lock_in_component_tools().clear_widget_focus(edit))
        return nullptr;
    return edit;
}

bool take_sample_interval_entry(QLineEdit *field, const sample_interval_limits &limits, sample_interval &interval,
                                sample_countdown &countdown)
{
    if (!field || lock_in_component_tools().clear_widget_focus(field))
        return false;
    // The countdown restarts on the new decimation. The field then shows the parsed interval's own
    // text, not what was typed.
    interval = parse_sample_interval(field->text(), limits);
    countdown.restart(interval.decimation);
    field->setText(interval.text);
    return true;
}

QString format_entry_number(double value, number_format format)
{
    // The letter 'f' or 'g' and the precision go straight to QString::number.
    return QString::number(value, format.letter, format.precision);
}

std::optional<double> entry_unit_scale(const QString &unit_text)
{
    const double scale = unit_text_to_scale(unit_text);
    // A scale of 0 is unit_text_to_scale's answer for "no unit", so it becomes empty here.
    if (scale == 0.0)
        return std::nullopt;
    return scale;
}

std::optional<double> read_entry_number(const QString &text, number_kind kind, double scale)
{
    const std::optional<double> number = read_number(text, kind);
    if (!number)
        return std::nullopt;
    const double value = *number * scale;
    // An overflowing product is refused: 1e308 with a scale of 1000 is infinite and gives nothing.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> read_typed_value(const QString &text, number_kind kind, double unit)
{
    if (kind != number_kind::single)
        return read_entry_number(text, kind, unit);
    const std::optional<double> number = read_number(text, kind);
    if (!number)
        return std::nullopt;
    // Both operands are rounded to float and multiplied in float before being widened. For
    // example, "0.3" with a unit of 1 gives 0.30000001192092896.
    const double value = double(float(*number) * float(unit));
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

template <typename integer>
bool fits(double value)
{
    // The bounds are compared in double; each bound of these integer types is exact there.
    return value >= double(std::numeric_limits<integer>::min()) && value <= double(std::numeric_limits<integer>::max());
}

bool fits_kind(double value, number_kind kind)
{
    switch (kind) {
    case number_kind::unsigned_32: return fits<quint32>(value);
    case number_kind::signed_32: return fits<qint32>(value);
    case number_kind::unsigned_16: return fits<quint16>(value);
    case number_kind::signed_16: return fits<qint16>(value);
    case number_kind::single:
    // Real kinds have no integer range to check, so they always fit.
    case number_kind::double_precision: break;
    }
    return true;
}

} // namespace

std::optional<double> read_whole_number(const QString &text, number_kind kind)
{
    // The text is read as a double whatever the kind, so "1.000" passes. NaN fails the trunc test,
    // and infinity fails the range check of every integer kind.
    const std::optional<double> value = read_number(text, number_kind::double_precision);
    if (!value || std::trunc(*value) != *value || !fits_kind(*value, kind))
        return std::nullopt;
    // "-0" reads as 0.
    return *value + 0.0;
}

std::optional<double> read_limited_entry(const QString &text, number_kind kind, double unit,
                                         const setting_limits &limits)
{
    // Integer kinds ignore `unit` entirely.
    const bool integer = kind != number_kind::single && kind != number_kind::double_precision;
    return admitted(integer ? read_whole_number(text, kind) : read_typed_value(text, kind, unit), limits);
}

bool is_one_of(const QObject *object, std::initializer_list<const QObject *> objects)
{
    for (const QObject *candidate : objects) {
        if (candidate == object)
            return true;
    }
    return false;
}

void set_button_texts(const QString &text, std::initializer_list<QPushButton *> buttons)
{
    for (QPushButton *button : buttons)
        button->setText(text);
}

QString action_text(const QAction *action)
{
    return action ? action->text() : QString();
}

std::optional<std::pair<const typed_entry_field *, QString>> typed_entry(QLineEdit *edit, const typed_entry_field *fields,
                                                                        std::size_t count)
{
    const typed_entry_field *end = fields + count;
    // A row matches through either of its two fields, and the first matching row wins.
    const typed_entry_field *field = std::find_if(fields, end, [edit](const typed_entry_field &f) {
        return is_one_of(edit, {f.edit, f.tab_edit});
    });
    if (field == end)
        return std::nullopt;
    const std::optional<double> value = read_limited_entry(edit->text(), field->kind, field->unit, field->limits);
    if (!value) {
        // A refused entry puts the field back to its last set text.
        restore_shown_text(edit);
        return std::nullopt;
    }
    return std::make_pair(field, format_entry_number(*value, field->format));
}

void restore_shown_text(QLineEdit *edit)
{
    if (!edit)
        return;
    // When nothing was typed since the last setText, the loop runs zero times.
    while (edit->isUndoAvailable())
        edit->undo();
}
