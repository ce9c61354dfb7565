/*
 * Builds a model parented to the view: one top-level item per row, each item a child with its
 * icon. Model and view then go to the numeric monitor tools for the tree's look.
 */
#include "measure_tree.h"

#include "lock_in_numeric_monitor_tools.h"

#include <QIcon>
#include <QStandardItemModel>
#include <QTreeView>

void show_measure_tree(QTreeView *view, const QList<measure_tree_row> &rows)
{
    auto *model = new QStandardItemModel(view);
    for (const measure_tree_row &row : rows) {
        auto *parent = new QStandardItem(row.text);
        for (const measure_tree_item &item : row.items)
            parent->appendRow(new QStandardItem(QIcon(item.icon), item.text));
        model->appendRow(parent);
    }
    // The model is filled before it is handed over.
    lock_in_numeric_monitor_tools().initialize_numeric_unit_tree_view(model, view);
}
