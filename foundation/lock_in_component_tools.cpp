/*
 * Turns settings and readings that the instrument reports into widget states for two twin views at
 * once. Combo boxes go through set_combobox_index_silently, line edits and unit buttons through
 * small setters that skip null widgets, and switch pictures through style sheets chosen by
 * panel_switch kind. The texts, styles and bar rectangles come from helper functions in the
 * included headers; the methods here only route one computed result into every widget they were
 * given. The one piece of state is the namespace-level blink level that overload labels step
 * through, so every call must come from the GUI thread that owns the widgets.
 */
#include "lock_in_component_tools.h"

#include "panel_geometry.h"
#include "panel_style_texts.h"
#include "panel_value_texts.h"
#include "unit_format.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

namespace {

// One blink level for every overload indicator of the program (GUI thread only).
overload_blink shared_overload_blink;

// Each combo box is checked against its own item count, so when the two lists differ in length an
// index valid for one only (say 5 with 6 and 4 items) moves that one and leaves the other where it
// was.
void set_combo_pair(int index, QComboBox *main, QComboBox *tab)
{
    set_combobox_index_silently(index, main);
    set_combobox_index_silently(index, tab);
}

// A null edit is skipped, which lets a window pass only one of the twin views.
void set_edit_text(QLineEdit *edit, const QString &text)
{
    if (edit)
        edit->setText(text);
}

void set_button_text(QAbstractButton *button, const QString &text)
{
    if (button)
        button->setText(text);
}

// Any of the four widgets may be null; the others still get the same number and unit texts from
// the one value_unit_text.
void show_value_with_unit(const value_unit_text &text, QLineEdit *main_value,
                          QAbstractButton *main_unit, QLineEdit *tab_value,
                          QAbstractButton *tab_unit)
{
    set_button_text(main_unit, text.unit);
    set_button_text(tab_unit, text.unit);
    set_edit_text(main_value, text.value);
    set_edit_text(tab_value, text.value);
}

// Only 0 and 1 restyle the switch picture and its line; a value such as 2 changes neither, yet
// still reaches the tab combo, where it is applied only if that combo has at least three items.
void show_switch(panel_switch kind, quint16 value, QAbstractButton *switch_button,
                 QWidget *line, QComboBox *tab)
{
    if (value == 0 || value == 1) {
        const bool on = value == 1;
        if (switch_button)
            switch_button->setStyleSheet(switch_button_style(kind, on));
        if (line)
            line->setStyleSheet(switch_line_style(kind, on));
    }
    // The tab combo shows the raw value even when the switch picture was left alone above.
    set_combobox_index_silently(value, tab);
}

void set_widget_shown(QWidget *widget, bool shown)
{
    if (widget)
        widget->setHidden(!shown);
}

} // namespace

// Labels and bars are handled independently, so either list may be empty; a null entry is passed
// over without stopping the loop.
void show_no_reading_yet(std::initializer_list<QLabel *> labels, std::initializer_list<QWidget *> bars)
{
    for (QLabel *label : labels) {
        if (label)
            label->setText(QLatin1String(no_value_text));
    }
    for (QWidget *bar : bars) {
        if (bar)
            bar->hide();
    }
}

void set_combobox_index_silently(int index, QComboBox *combo)
{
    // The range test runs before anything else, so -1, a negative number or an index equal to
    // count() (4 for a four-item box) returns with the box untouched instead of reaching
    // setCurrentIndex, which would clear the selection on -1.
    if (!combo || index < 0 || index >= combo->count())
        return;
    // The blocker restores the box's previous blocked state when it goes out of scope, so
    // currentIndexChanged is not emitted for this change only.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

// The reported number is used directly as the item index, so the order of the combo's items must
// follow the instrument's numbering; a number past the last item leaves both boxes unchanged.
void lock_in_component_tools::sync_filter_component_display(quint16 value, QComboBox *main,
                                                            QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::filter_slope_component_display(quint16 value, QComboBox *main,
                                                             QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::reference_source_component_display(quint16 value,
                                                                 QComboBox *main,
                                                                 QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::reference_input_select_component_display(quint16 value,
                                                                       QComboBox *main,
                                                                       QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::slope_mode_component_display(quint16 value, QComboBox *main,
                                                           QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::reference_range_component_display(quint16 value, QComboBox *main,
                                                                QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::demodulator_mode_component_display(quint16 value,
                                                                 QComboBox *main,
                                                                 QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::demodulator_select_component_display(quint16 value,
                                                                   QComboBox *main,
                                                                   QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::sineout_unit_component_display(quint16 value, QComboBox *main,
                                                             QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::sineout_impedance_component_display(quint16 value,
                                                                  QComboBox *main,
                                                                  QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::impedance_component_display(quint16 value, QComboBox *main,
                                                          QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::coupling_component_display(quint16 value, QComboBox *main,
                                                         QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::gain_component_display(quint16 value, QComboBox *main,
                                                     QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::adc_select_component_display(quint16 value, QComboBox *main,
                                                           QComboBox *tab)
{
    set_combo_pair(value, main, tab);
}

void lock_in_component_tools::channel_output_channel_component_display(int value,
                                                                       QComboBox *main,
                                                                       QComboBox *tab)
{
    // Only the low byte counts: 0x0102 selects index 2, and -1 becomes 255, which is skipped
    // unless the box has 256 items.
    set_combo_pair(value & 0xFF, main, tab);
}

void lock_in_component_tools::channel_output_source_component_display(int value,
                                                                      QComboBox *main,
                                                                      QComboBox *tab)
{
    set_combo_pair(value & 0xFF, main, tab);
}

void lock_in_component_tools::channel_output_sensitivity_component_display(int value,
                                                                           QComboBox *main,
                                                                           QComboBox *tab)
{
    set_combo_pair(value & 0xFF, main, tab);
}

void lock_in_component_tools::channel_output_mode_component_display(int value, QComboBox *main,
                                                                    QComboBox *tab)
{
    set_combo_pair(value & 0xFF, main, tab);
}

void lock_in_component_tools::input_source_component_display(quint16 value,
                                                             QWidget *voltage_widget,
                                                             QWidget *current_widget,
                                                             QComboBox *main, QComboBox *tab)
{
    // The main combo has a two-way view where 0 and 1 both mean voltage input, while 2 means
    // current input; the tab combo below keeps the instrument's three-way number, so main 0 may
    // stand beside tab 0 or tab 1.
    if (value <= 2) {
        const bool current_input = value == 2;
        set_widget_shown(voltage_widget, !current_input);
        set_widget_shown(current_widget, current_input);
        set_combobox_index_silently(current_input ? 1 : 0, main);
    }
    // Values above 2 still reach the tab combo and are dropped there only by the item-count check.
    set_combobox_index_silently(value, tab);
}

void lock_in_component_tools::differential_input_component_display(
    quint16 value, QAbstractButton *switch_button, QWidget *line, QComboBox *tab)
{
    // The panel_switch kind selects which pair of on/off styles the switch picture and its line
    // receive.
    show_switch(panel_switch::differential, value, switch_button, line, tab);
}

void lock_in_component_tools::grounding_component_display(quint16 value,
                                                          QAbstractButton *switch_button,
                                                          QWidget *line, QComboBox *tab)
{
    show_switch(panel_switch::grounding, value, switch_button, line, tab);
}

void lock_in_component_tools::output_switch_component_display(quint16 value,
                                                              QAbstractButton *switch_button,
                                                              QWidget *line, QComboBox *tab)
{
    show_switch(panel_switch::output, value, switch_button, line, tab);
}

void lock_in_component_tools::phase_component_display(float degrees, QLineEdit *main,
                                                      QLineEdit *tab)
{
    // The text is formed once so both line edits are certain to show the same characters.
    const QString text = phase_readback_text(degrees);
    set_edit_text(main, text);
    set_edit_text(tab, text);
}

void lock_in_component_tools::harmonic_component_display(quint16 harmonic, QLineEdit *main,
                                                         QLineEdit *tab)
{
    const QString text = harmonic_readback_text(harmonic);
    set_edit_text(main, text);
    set_edit_text(tab, text);
}

void lock_in_component_tools::channel_output_offset_component_display(float value,
                                                                      QLineEdit *main,
                                                                      QLineEdit *tab)
{
    const QString text = output_offset_text(value);
    set_edit_text(main, text);
    set_edit_text(tab, text);
}

void lock_in_component_tools::channel_output_expand_component_display(float value,
                                                                      QLineEdit *main,
                                                                      QLineEdit *tab)
{
    const QString text = output_expand_text(value);
    set_edit_text(main, text);
    set_edit_text(tab, text);
}

void lock_in_component_tools::time_constant_component_display(float seconds,
                                                              QLineEdit *main_value,
                                                              QAbstractButton *main_unit,
                                                              QLineEdit *tab_value,
                                                              QAbstractButton *tab_unit)
{
    show_value_with_unit(time_constant_text(seconds), main_value, main_unit, tab_value,
                         tab_unit);
}

void lock_in_component_tools::auxout_component_display(float volts, QLineEdit *main_value,
                                                       QAbstractButton *main_unit,
                                                       QLineEdit *tab_value,
                                                       QAbstractButton *tab_unit)
{
    // The aux output always passes true, the same flag that a nonzero unit_style gives the sine
    // output displays below.
    show_value_with_unit(signed_voltage_text(volts, true), main_value, main_unit, tab_value,
                         tab_unit);
}

void lock_in_component_tools::fix_sineout_component_display(float volts, int unit_style,
                                                            QLineEdit *main_value,
                                                            QAbstractButton *main_unit,
                                                            QLineEdit *tab_value,
                                                            QAbstractButton *tab_unit)
{
    // The fixed sine output formats with amplitude_voltage_text, while the added sine output below
    // uses the same signed_voltage_text as the aux output.
    show_value_with_unit(amplitude_voltage_text(volts, unit_style != 0), main_value, main_unit,
                         tab_value, tab_unit);
}

void lock_in_component_tools::add_sineout_component_display(float volts, int unit_style,
                                                            QLineEdit *main_value,
                                                            QAbstractButton *main_unit,
                                                            QLineEdit *tab_value,
                                                            QAbstractButton *tab_unit)
{
    show_value_with_unit(signed_voltage_text(volts, unit_style != 0), main_value, main_unit,
                         tab_value, tab_unit);
}

void lock_in_component_tools::internal_frequency_component_display(double hertz,
                                                                   QLineEdit *main_value,
                                                                   QAbstractButton *main_unit,
                                                                   QLineEdit *tab_value,
                                                                   QAbstractButton *tab_unit)
{
    show_value_with_unit(frequency_unit_text(hertz), main_value, main_unit, tab_value, tab_unit);
}

void lock_in_component_tools::overload_state_component_display(quint16 overloaded,
                                                               QLabel *label)
{
    // Without a blink of its own the label steps the namespace-level level, so every label calling
    // this overload moves the same object: with two overloaded labels, each call also advances the
    // level the other one will see.
    overload_state_component_display(overloaded, label, shared_overload_blink);
}

void lock_in_component_tools::overload_state_component_display(quint16 overloaded, QLabel *label,
                                                               overload_blink &blink)
{
    if (!label)
        return;
    // The isHidden tests keep repeated readings of the same state from calling hide() or show()
    // each time; the blink is not touched on this path.
    if (overloaded == 0) {
        if (!label->isHidden())
            label->hide();
        return;
    }
    if (label->isHidden())
        label->show();
    // Each nonzero reading applies the next style from the blink, so the pulse advances once per
    // call rather than on a timer.
    label->setStyleSheet(next_overload_label_style(blink));
}

void lock_in_component_tools::pll_state_component_display(bool locked, QLabel *label)
{
    if (!label)
        return;
    const QString text = pll_label_text(locked);
    // The text is the only thing compared, so the style is reapplied only when pll_label_text
    // gives a different text for the new state; a restyle with the same text would be skipped.
    if (label->text() == text)
        return;
    label->setStyleSheet(pll_label_style(locked));
    label->setText(text);
}

void lock_in_component_tools::frequency_state_component_display(double hertz, QLabel *label)
{
    // Always three decimals, whatever the size of the value.
    if (label)
        label->setText(frequency_value_text(hertz, three_decimal_frequency_text));
}

void lock_in_component_tools::equation_value_component_display(double value, QLineEdit *edit)
{
    // The empty unit leaves only the number and its SI prefix.
    set_edit_text(edit, si_prefixed_text(value, QString()));
}

void lock_in_component_tools::set_combobox_index_blocked(int index, QComboBox *combo)
{
    set_combobox_index_silently(index, combo);
}

void lock_in_component_tools::append_combobox_items_silently(const QStringList &texts,
                                                             QComboBox *combo)
{
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    // Inserting at count() appends after any existing items; the blocker matters when the box was
    // empty, since the first inserted item then becomes current and would otherwise emit
    // currentIndexChanged.
    combo->insertItems(combo->count(), texts);
}

void lock_in_component_tools::adc_range_bar_display(double lower, double upper, QWidget *bar)
{
    if (!bar)
        return;
    // An empty result from adc_range_bar_rect leaves the bar's geometry and visibility as they
    // were, so a bar still hidden by show_no_reading_yet stays hidden.
    if (const auto rect = adc_range_bar_rect(lower, upper)) {
        bar->setGeometry(*rect);
        bar->show();
    }
}

void lock_in_component_tools::adc_numeric_value_display(double value, const QString &unit,
                                                        QLabel *label)
{
    // A null label is skipped; the unit is passed unchanged to the formatter.
    if (label)
        label->setText(si_prefixed_reading(value, unit));
}

void lock_in_component_tools::toggle_widget_visible(QWidget *widget)
{
    // Flips only the widget's own hidden flag; a widget inside a hidden parent stays invisible
    // after being shown.
    if (widget)
        widget->setHidden(!widget->isHidden());
}

bool lock_in_component_tools::is_cursor_outside_widget(QWidget *widget)
{
    if (!widget)
        return false;
    // The screen position of the cursor is mapped into widget coordinates; QRect(0, 0, w, h) spans
    // 0..w-1, so on a 100-pixel-wide widget x = 100 already counts as outside.
    const QPoint cursor = widget->mapFromGlobal(QCursor::pos());
    return !QRect(0, 0, widget->width(), widget->height()).contains(cursor);
}

bool lock_in_component_tools::clear_widget_focus(QWidget *widget)
{
    // A null widget or one without focus returns false and nothing changes.
    if (!widget || !widget->hasFocus())
        return false;
    widget->clearFocus();
    return true;
}

void lock_in_component_tools::select_line_edit_text_and_focus(QLineEdit *edit)
{
    if (!edit)
        return;
    // The text is selected before focus arrives, so typing replaces the whole value.
    edit->selectAll();
    edit->setFocus(Qt::OtherFocusReason);
}

void lock_in_component_tools::set_line_edit_number_text(double value, QLineEdit *edit)
{
    // Fixed notation with three decimals: 1.5 gives "1.500". setText emits textChanged; it is not
    // blocked here.
    set_edit_text(edit, QString::number(value, 'f', 3));
}

void lock_in_component_tools::set_button_checked_silently(int flag, QAbstractButton *button)
{
    if (!button)
        return;
    const QSignalBlocker blocker(button);
    // Only the low byte counts: 0x100 unchecks, 0x101 checks. The blocker keeps toggled and
    // clicked from firing.
    button->setChecked((flag & 0xFF) != 0);
}

void lock_in_component_tools::set_channel_checkbox_silently(int flag, QCheckBox *check_box)
{
    // QCheckBox is a QAbstractButton, so the shared low-byte rule and signal blocking apply
    // unchanged.
    set_button_checked_silently(flag, check_box);
}

void lock_in_component_tools::set_widgets_hidden(int flag, const QList<QWidget *> &widgets)
{
    // Low byte again: 0x100 shows every widget, any nonzero low byte hides them all.
    const bool hidden = (flag & 0xFF) != 0;
    for (QWidget *widget : widgets) {
        if (widget)
            widget->setHidden(hidden);
    }
}

void lock_in_component_tools::set_exclusive_button_checked(
    QAbstractButton *button, const QList<QAbstractButton *> &buttons)
{
    // Signals are not blocked, so toggled fires for each button whose state changes. A null or
    // absent button leaves every button of the list unchecked; null entries are skipped.
    for (QAbstractButton *b : buttons) {
        if (b)
            b->setChecked(b == button);
    }
}
