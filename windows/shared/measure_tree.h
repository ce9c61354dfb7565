#ifndef MEASURE_TREE_H
#define MEASURE_TREE_H

#include <QList>
#include <QString>

class QTreeView;

// The measure tree of a multi-demodulator lock-in window's "Numeric" page (QK6160, QK6120): its
// top-level rows, each with the items a double-click opens a monitor panel of.
struct measure_tree_item
{
    QString text;
    QString icon;   // resource path
};
struct measure_tree_row
{
    QString text;
    QList<measure_tree_item> items;
};

// Gives `view` a model of `rows` (top-level rows without pictures, their items with), owned by
// the view, and the tree's look. GUI thread.
void show_measure_tree(QTreeView *view, const QList<measure_tree_row> &rows);

#endif
