#ifndef TYPED_VALUE_ENTRY_H
#define TYPED_VALUE_ENTRY_H

// Typed number fields of the lock-in windows: the focus guard that lets one finished entry
// go out once, the number read in a unit, the text a command carries and the way back to the
// text the panel showed. GUI thread for the widget operations; the rest is pure.

#include "number_reading.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

class QLineEdit;
class QObject;

// The edit whose entry has finished, once it has lost the focus. While it still has the focus
// (Return) the focus is taken away, and the editingFinished of that focus loss sends: so Return
// sends once, and so does leaving the field. Null while the focus is taken, or for a sender that
// is no line edit.
QLineEdit *finished_entry_edit(QObject *sender);

// How a number is written into a command: fixed-point with `precision` decimals ('f') or at most
// `precision` significant digits as C's "%g" writes them ('g').
struct number_format
{
    char letter;
    int precision;
};

constexpr number_format fixed_12{'f', 12};
constexpr number_format fixed_7{'f', 7};
constexpr number_format fixed_6{'f', 6};
constexpr number_format fixed_3{'f', 3};
constexpr number_format general_6{'g', 6};

// C locale, never grouped: ("0.3f" widened, fixed_12) gives "0.300000011921".
QString format_entry_number(double value, number_format format);

// The factor of the unit a unit button or menu item names (" ms", "kHz", "uV" …), or nothing
// when it names none.
std::optional<double> entry_unit_scale(const QString &unit_text);

// The number `text` holds as `kind` (a single-precision number is widened to double), times
// `scale` in double precision; nothing for text that is not a number of that kind, or when the
// product is not finite.
std::optional<double> read_entry_number(const QString &text, number_kind kind, double scale = 1.0);

// The number typed times the field's unit, formed in the field's precision: a single-precision
// field multiplies in float, as its settings do. Nothing when either is not finite.
std::optional<double> read_typed_value(const QString &text, number_kind kind, double unit);

// A unit menu item (" kHz"), the unit factor it stores and the text of the unit buttons ("kHz").
struct unit_choice
{
    const char *entry;
    double factor;
    const char *button;
};

// The choice whose item is `entry` exactly (leading blank and case included), or null.
template <std::size_t n>
const unit_choice *find_unit_choice(const unit_choice (&units)[n], const QString &entry)
{
    for (const unit_choice &unit : units) {
        if (entry == QLatin1String(unit.entry))
            return &unit;
    }
    return nullptr;
}

// The menu items of `units`, in order.
template <std::size_t n>
QStringList unit_choice_entries(const unit_choice (&units)[n])
{
    QStringList entries;
    for (const unit_choice &unit : units)
        entries << QLatin1String(unit.entry);
    return entries;
}

// Returns the edit to the text the program last set. setText starts a new undo history, so
// undoing what was typed since gives that text back, whether or not the setter blocked the
// edit's signals.
void restore_shown_text(QLineEdit *edit);

#endif
