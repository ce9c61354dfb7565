#ifndef LOCK_IN_VALUE_ENTRIES_H
#define LOCK_IN_VALUE_ENTRIES_H

#include "lock_in_windows_auxiliary_tools.h"
#include "panel_style_texts.h"
#include "typed_value_entry.h"

#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPushButton>

#include <array>
#include <cstddef>
#include <optional>

class QAction;

// What the value entries of the single-channel windows (QK5140, QK5230), whose forms name their
// fields alike, share: the offset and expand entry, and the unit menus of the frequency and
// amplitude fields. GUI thread only.

// The offset and expand texts of a finished entry of either pair (they go out together): the
// finished field's text, and the other part's from the diagram's field. Nothing for an edit of
// neither pair.
struct offset_expand_texts
{
    QString offset;
    QString expand;
};
template <typename Ui>
std::optional<offset_expand_texts> offset_expand_entry(Ui &ui, const QLineEdit *edit)
{
    const bool offset_entry = is_one_of(edit, {ui.Offset_Value_SubWidget, ui.Offset_Value_Tab});
    const bool expand_entry = is_one_of(edit, {ui.Expand_Value_SubWidget, ui.Expand_Value_Tab});
    if (!offset_entry && !expand_entry)
        return std::nullopt;
    return offset_expand_texts{(offset_entry ? edit : ui.Offset_Value_SubWidget)->text(),
                               (expand_entry ? edit : ui.Expand_Value_SubWidget)->text()};
}

// The unit menus of the frequency and amplitude fields, one on each unit button.
enum class value_unit_menus
{
    // kHz, Hz, mHz: the diagram's main field 45 pixels wide with a blue border, the others 35.
    frequency,
    // Vrms, mVrms, uVrms: 50 pixels wide, the diagram's main field with a teal border.
    amplitude,
};

// A menu on each of `buttons`, the first the diagram's main field, every other one grey; each a
// child of `window` whose choices reach `slot`.
template <typename Window, std::size_t n>
std::array<QMenu *, n> create_value_unit_menus(Window *window, value_unit_menus kind,
                                               const std::array<QPushButton *, n> &buttons,
                                               void (Window::*slot)(QAction *))
{
    constexpr qint8 frequency_main_width = 45;
    constexpr qint8 frequency_width = 35;
    constexpr qint8 amplitude_width = 50;
    const bool frequency = kind == value_unit_menus::frequency;
    const QStringList units =
        frequency ? unit_choice_entries(kilohertz_frequency_units) : unit_choice_entries(sine_amplitude_units);
    lock_in_windows_auxiliary_tools tools;
    std::array<QMenu *, n> menus{};
    for (std::size_t i = 0; i < n; ++i) {
        const bool main_field = i == 0;
        const qint8 width = !frequency ? amplitude_width : main_field ? frequency_main_width : frequency_width;
        const QString border = !main_field ? unit_menu_grey() : frequency ? unit_menu_blue() : unit_menu_teal();
        menus[i] = tools.create_push_button_drop_menu(units, width, no_menu_separator,
                                                      unit_menu_style(border, unit_menu_item_height), buttons[i],
                                                      window);
        QObject::connect(menus[i], &QMenu::triggered, window, slot);
    }
    return menus;
}

#endif
