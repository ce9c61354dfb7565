/*
 * Keeps the diagram's and the tab's copies of a setting alike: both combo boxes move to one index
 * through set_combobox_index_silently, and both line edits take one text. It also greys list items
 * or makes them choosable again by writing their flags role.
 */
#include "lock_in_panel_pairs.h"

#include "lock_in_component_tools.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The combo box's item model takes this role as the item's flags.
constexpr int item_flags_role = Qt::UserRole - 1;
constexpr int selectable_item_flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
// No flags at all makes the item neither enabled nor selectable, so it shows grey and cannot be
// chosen.
constexpr int greyed_item_flags = 0;

} // namespace

void set_combo_pair_silently(int index, QComboBox *diagram, QComboBox *tab)
{
    set_combobox_index_silently(index, diagram);
    set_combobox_index_silently(index, tab);
}

void set_text_pair(const QString &text, QLineEdit *diagram, QLineEdit *tab)
{
    diagram->setText(text);
    tab->setText(text);
}

void set_items_selectable(QComboBox *list, std::initializer_list<int> items, bool selectable)
{
    // Each listed index takes the same flags; an empty list changes nothing.
    for (int item : items)
        list->setItemData(item, selectable ? selectable_item_flags : greyed_item_flags, item_flags_role);
}
