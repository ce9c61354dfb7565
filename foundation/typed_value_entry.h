#ifndef TYPED_VALUE_ENTRY_H
#define TYPED_VALUE_ENTRY_H

// Typed number fields of the lock-in windows: the focus guard that lets one finished entry
// go out once, the number read in a unit, the text a command carries and the way back to the
// text the panel showed. GUI thread for the widget operations; the rest is pure.

#include "number_reading.h"
#include "sample_interval.h"
#include "setting_limits.h"

#include <QLineEdit>
#include <QString>
#include <QtGlobal>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

class QAction;
class QObject;
class QPushButton;

// The edit whose entry has finished, once it has lost the focus. While it still has the focus
// (Return) the focus is taken away, and the editingFinished of that focus loss sends: so Return
// sends once, and so does leaving the field. Null while the focus is taken, or for a sender that
// is no line edit.
QLineEdit *finished_entry_edit(QObject *sender);

// A finished entry of a window's sample interval field, once the focus guard lets it through:
// the interval its text gives within `limits`, the countdown restarted on that decimation (the
// next kept reading comes a whole interval later) and the field showing the interval's text.
// False while the focus was only taken away; sends nothing.
bool take_sample_interval_entry(QLineEdit *field, const sample_interval_limits &limits, sample_interval &interval,
                                sample_countdown &countdown);

// The toolkit reports the end of an edit on Return always, but on a focus loss only when the text
// changed since its last report. A typed field finishes its entry whenever it is left (Return's
// focus loss included), so leaving a field unchanged sends the value it shows again: for `edits`
// a focus loss that the toolkit does not report is reported as editingFinished (not a focus loss
// to the field's own pop-up menu, nor to another window, whose return gives the field its focus
// back). The watch is a child of `owner`.
void finish_entries_on_leaving(QObject *owner, std::initializer_list<QLineEdit *> edits);

// Each of `edits` finishes its entries in `slot` of `receiver`, on Return and whenever it is left.
template <typename receiver_type>
void connect_finished_entries(receiver_type *receiver, std::initializer_list<QLineEdit *> edits,
                              void (receiver_type::*slot)())
{
    for (QLineEdit *edit : edits)
        QObject::connect(edit, &QLineEdit::editingFinished, receiver, slot);
    finish_entries_on_leaving(receiver, edits);
}

// First thing in a window's destructor: hiding the dying window takes the focus from its field,
// whose finished entry would otherwise reach a slot of a half-destroyed window. Every connection
// from a child of `window` to it is cut.
void disconnect_child_signals(QObject *window);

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
constexpr number_format fixed_2{'f', 2};
constexpr number_format general_6{'g', 6};
// Whole numbers go out without decimals.
constexpr number_format whole_number_format{'f', 0};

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

// A whole number of the integer `kind`, also when written with decimals ("1.000" reads as 1);
// nothing for a fraction ("2.5"), a number beyond the kind, or text that is no number.
std::optional<double> read_whole_number(const QString &text, number_kind kind);

// A typed entry of a setting: a whole number for an integer `kind` (read_whole_number, no unit),
// else the number times its field's unit (read_typed_value); nothing when that is no value the
// setting's limits admit, so the entry is refused.
std::optional<double> read_limited_entry(const QString &text, number_kind kind, double unit,
                                         const setting_limits &limits);

// True when `object` is one of `objects`: the field or menu that sent a signal among its kind.
bool is_one_of(const QObject *object, std::initializer_list<const QObject *> objects);

// One typed value of a panel: its two fields, how its text reads, the unit it is multiplied by,
// the limits of the setting, how it is written into the command, the code its sender takes, its
// entry mark, and an item of the window's own (-1 for none).
struct typed_entry_field
{
    QLineEdit *edit;
    QLineEdit *tab_edit;
    number_kind kind;
    double unit;
    setting_limits limits;
    number_format format;
    int code;
    bool *mark;
    int item = -1;
};

// The field of `fields` that `edit` is one of, with the command text of its entry: an integer
// field takes a whole number also written with decimals ("1.000"); a real is read in its field's
// precision and multiplied by its unit there (read_limited_entry). Nothing for an edit of none of
// them, or for a refused entry, one its limits refuse too (the field then shows its last good
// text again).
std::optional<std::pair<const typed_entry_field *, QString>> typed_entry(QLineEdit *edit, const typed_entry_field *fields,
                                                                        std::size_t count);
template <std::size_t n>
std::optional<std::pair<const typed_entry_field *, QString>> typed_entry(QLineEdit *edit,
                                                                        const typed_entry_field (&fields)[n])
{
    return typed_entry(edit, fields, n);
}

// A finished entry of a window's own table of typed field pairs [first, last), whose rows name
// their two fields (`edit`, `tab_edit`) and how both show the stored value again
// (`show_stored_value`): the row of `edit`, its text read by read(row, text); text that gives no
// value makes both fields show the stored value again, a value goes to send(row, value). An edit
// of no row does nothing.
template <typename Row, typename Read, typename Send>
void take_table_entry(QLineEdit *edit, const Row *first, const Row *last, Read read, Send send)
{
    const Row *row = std::find_if(first, last, [edit](const Row &r) { return is_one_of(edit, {r.edit, r.tab_edit}); });
    if (row == last)
        return;
    const std::optional<double> value = read(*row, edit->text());
    if (!value) {
        row->show_stored_value();
        return;
    }
    send(*row, *value);
}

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

// The frequency units of the fields that show no megahertz (shown_frequency_of): kHz, Hz, mHz.
constexpr unit_choice kilohertz_frequency_units[] = {
    {" kHz", 1000.0, "kHz"}, {" Hz", 1.0, "Hz"}, {" mHz", 0.001, "mHz"}};
// The amplitude units of the sine outputs and the voltage units of the AUX outputs.
constexpr unit_choice sine_amplitude_units[] = {
    {" Vrms", 1.0, "Vrms"}, {" mVrms", 0.001, "mVrms"}, {" uVrms", 0.000001, "uVrms"}};
constexpr unit_choice aux_voltage_units[] = {{" V", 1.0, "V"}, {" mV", 0.001, "mV"}};

// The same text on every button of a value's unit pair.
void set_button_texts(const QString &text, std::initializer_list<QPushButton *> buttons);

// The chosen item's text; empty for no action.
QString action_text(const QAction *action);

// The choice `action` names stored in `factor` (in the value's precision) and written into
// `buttons`; an item of none of `units` changes nothing. True when it named one.
template <typename number_type, std::size_t n>
bool take_unit_choice(const unit_choice (&units)[n], const QAction *action, number_type &factor,
                      std::initializer_list<QPushButton *> buttons)
{
    const unit_choice *choice = find_unit_choice(units, action_text(action));
    if (!choice)
        return false;
    factor = number_type(choice->factor);
    set_button_texts(QLatin1String(choice->button), buttons);
    return true;
}

// The same for a value whose stored `number` keeps its meaning in the chosen unit: taken only when
// `number` times the chosen factor, formed in the value's precision, is a value `limits` admit.
// True when the choice was taken.
template <typename number_type, std::size_t n>
bool take_limited_unit_choice(const unit_choice (&units)[n], const QAction *action, number_type number,
                              const setting_limits &limits, number_type &factor,
                              std::initializer_list<QPushButton *> buttons)
{
    const unit_choice *choice = find_unit_choice(units, action_text(action));
    if (!choice || !limits.admits(double(number * number_type(choice->factor))))
        return false;
    return take_unit_choice(units, action, factor, buttons);
}

// The value pair a unit menu belongs to, when menus are kept two by two (diagram, tool page):
// the index of `menu` halved, or nothing for a menu not among them.
template <typename menu_type, std::size_t n>
std::optional<std::size_t> unit_menu_pair(const std::array<menu_type *, n> &menus, const QObject *menu)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (menus[i] == menu)
            return i / 2;
    }
    return std::nullopt;
}

// Returns the edit to the text the program last set. setText starts a new undo history, so
// undoing what was typed since gives that text back, whether or not the setter blocked the
// edit's signals.
void restore_shown_text(QLineEdit *edit);

#endif
