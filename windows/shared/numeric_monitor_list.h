#ifndef NUMERIC_MONITOR_LIST_H
#define NUMERIC_MONITOR_LIST_H

#include "lock_in_numeric_monitor_tools.h"

#include <QList>
#include <QPushButton>

#include <memory>

// The numeric monitor panels of a multi-demodulator lock-in window (QK6160, QK6120): the list
// of panels in the order they were opened, after an anchor one slot before the first (index -1
// at (-255, 10)), the panels inside the monitor area, laid out in rows as wide as the display
// area less 250 pixels, with the end marker in the slot after the last. The list owns its
// anchor; each panel's node goes with its panel. GUI thread.
class numeric_monitor_list
{
public:
    // `monitor_area` holds the panels and grows to show every row; `end_marker` is placed after
    // the last panel; `display_area` gives the width.
    numeric_monitor_list(QWidget *monitor_area, QPushButton *end_marker, QWidget *display_area);
    ~numeric_monitor_list();
    numeric_monitor_list(const numeric_monitor_list &) = delete;
    numeric_monitor_list &operator=(const numeric_monitor_list &) = delete;

    // Opens a panel of `quantity` after the last one, its close button connected to
    // `receiver`'s `close_slot`, and lays the panels out again.
    template <typename Receiver>
    numeric_monitor_node *open(quint32 quantity, Receiver *receiver, void (Receiver::*close_slot)())
    {
        numeric_monitor_node *node = append(quantity);
        QObject::connect(node->close, &QPushButton::clicked, receiver, close_slot);
        lay_out();
        return node;
    }
    // Closes the panel whose close button this is (no panel for any other object) and lays the
    // rest out again.
    void close(QObject *close_button);
    // Places every panel and the end marker; the monitor area's minimum height grows when a
    // new row starts after the last panel and is kept otherwise.
    void lay_out();

    const numeric_monitor_node *anchor() const { return head.get(); }
    numeric_monitor_node *tail() const { return last; }
    // The panels' nodes, first opened first.
    QList<numeric_monitor_node *> nodes() const;

private:
    numeric_monitor_node *append(quint32 quantity);

    QWidget *area;
    QPushButton *marker;
    QWidget *display;
    std::unique_ptr<numeric_monitor_node> head;
    numeric_monitor_node *last;
};

#endif
