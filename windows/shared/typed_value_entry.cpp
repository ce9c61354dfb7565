/*
 * Helpers for typed number fields: a focus guard that passes each finished entry once, number
 * formatting and unit scaling, reading a number with a non-finite result refused, and undoing an
 * edit back to the text the program set.
 */
#include "typed_value_entry.h"

#include "lock_in_component_tools.h"
#include "unit_format.h"

#include <QLineEdit>

#include <cmath>

QLineEdit *finished_entry_edit(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    // True from clear_widget_focus means the focus was taken away just now; the editingFinished
    // that follows brings the edit back.
    if (!edit || lock_in_component_tools().clear_widget_focus(edit))
        return nullptr;
    return edit;
}

QString format_entry_number(double value, number_format format)
{
    return QString::number(value, format.letter, format.precision);
}

std::optional<double> entry_unit_scale(const QString &unit_text)
{
    const double scale = unit_text_to_scale(unit_text);
    // A scale of 0 stands for text naming no known unit.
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
    // An overflowing product, such as 1e308 times 1e3, becomes infinite and is refused.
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
    // Both factors are rounded to float before they are multiplied, so the value matches what a
    // single-precision setting holds.
    const double value = double(float(*number) * float(unit));
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

void restore_shown_text(QLineEdit *edit)
{
    if (!edit)
        return;
    // Undo runs until the history is empty, which reaches the text from the last setText.
    while (edit->isUndoAvailable())
        edit->undo();
}
