/*
 * Helpers that show one setting in two combo boxes or line edits without emitting change signals,
 * and grey out list items by writing item flags through the model's flags role.
 */
#include "lock_in_panel_pairs.h"

#include "lock_in_component_tools.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The combo box's item model takes this role as the item's flags.
constexpr int item_flags_role = Qt::UserRole - 1;
constexpr Qt::ItemFlags selectable_item_flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags greyed_item_flags = Qt::NoItemFlags;

} // namespace

void set_combo_pair_silently(int index, QComboBox *diagram, QComboBox *tab)
{
    set_combobox_index_silently(index, diagram);
    set_combobox_index_silently(index, tab);
}

void set_list_item_or_none_silently(qint64 value, QComboBox *list)
{
    if (!list)
        return;
    // The blocker restores the signals when it leaves scope.
    const QSignalBlocker blocker(list);
    // The range check runs on the 64-bit value, so a value beyond int's range becomes -1 (no item)
    // rather than wrapping.
    list->setCurrentIndex(value >= 0 && value < list->count() ? int(value) : -1);
}

void set_text_pair(const QString &text, QLineEdit *diagram, QLineEdit *tab)
{
    diagram->setText(text);
    tab->setText(text);
}

void set_items_selectable(QComboBox *list, std::initializer_list<int> items, bool selectable)
{
    set_item_flags(list, items, selectable ? selectable_item_flags : greyed_item_flags);
}

void set_item_flags(QComboBox *list, std::initializer_list<int> items, Qt::ItemFlags flags)
{
    for (int item : items)
        list->setItemData(item, int(flags), item_flags_role);
}
