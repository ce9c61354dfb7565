#ifndef LOCK_IN_PANEL_PAIRS_H
#define LOCK_IN_PANEL_PAIRS_H

#include <QString>
#include <Qt>
#include <QtGlobal>

#include <initializer_list>

class QComboBox;
class QLineEdit;

// Every setting of the diagram windows (QK5140, 60M) shows in two views, the diagram's widget and
// its tool page twin. These show a value in both without sending anything, and grey out the list
// items a mode cannot take (any lock-in window's lists). GUI thread only.

// Both lists at `index`, their signals blocked (an index outside a list leaves it as it is).
void set_combo_pair_silently(int index, QComboBox *diagram, QComboBox *tab);
// A confirmed list setting: `value` names item value - first of a list of `item_count` items; it
// is kept in `stored` and both lists show its item, their signals blocked. A value that names no
// item changes nothing. True when the value was taken.
template <typename Stored>
bool take_list_setting(quint32 value, int item_count, Stored &stored, QComboBox *diagram, QComboBox *tab,
                       int first = 0)
{
    if (value < quint32(first) || value >= quint32(item_count + first))
        return false;
    stored = Stored(value);
    set_combo_pair_silently(int(value) - first, diagram, tab);
    return true;
}
// The item `value` of `list`, its signals blocked; a value that names no item leaves the list
// showing no item (a reported value the list has no entry for).
void set_list_item_or_none_silently(qint64 value, QComboBox *list);
// The same text in both fields.
void set_text_pair(const QString &text, QLineEdit *diagram, QLineEdit *tab);
// The items of `list` that a mode cannot take greyed out (not selectable), or selectable again;
// the item already chosen stays chosen.
void set_items_selectable(QComboBox *list, std::initializer_list<int> items, bool selectable);
// The items of `list` given `flags` of their own (an item shown but not to be chosen, say).
void set_item_flags(QComboBox *list, std::initializer_list<int> items, Qt::ItemFlags flags);

#endif
