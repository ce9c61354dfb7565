#ifndef LOCK_IN_NUMERIC_MONITOR_TOOLS_H
#define LOCK_IN_NUMERIC_MONITOR_TOOLS_H

#include "unit_format.h"

#include <QList>
#include <QString>

class QAbstractItemModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeView;
class QWidget;

// One numeric monitor panel (250 x 100) in a window's doubly linked list. The list starts with
// a head node that the window owns: no widgets, index -1, placed one slot before the first
// panel (the lock-in windows use (-255, 10)). Every other node belongs to its panel and is freed
// when the panel is destroyed, so a window's panels and their nodes go with its monitor area.
struct numeric_monitor_node
{
    QWidget *panel = nullptr;
    QLabel *title = nullptr;
    QLabel *symbol = nullptr;
    QLabel *value = nullptr;
    QLabel *lower_end = nullptr;
    QLabel *upper_end = nullptr;
    QProgressBar *bar_a = nullptr;  // left half of unipolar bars
    QProgressBar *bar_b = nullptr;  // bipolar bars, right half of unipolar ones
    QPushButton *close = nullptr;   // also the node's key for removal
    qint32 x = 0;
    qint32 y = 0;
    qint32 index = -1;              // -1 for the head, then 0, 1, 2 ... without gaps
    quint32 quantity = 0;           // quantity code, see numeric_monitor_quantity()
    quint16 channel = 1;            // the instrument channel shown (multi-channel windows)
    numeric_monitor_node *previous = nullptr;
    numeric_monitor_node *next = nullptr;
};

// One measurement panel (200 x 25) of the oscilloscope, same list rules; the scope's head sits
// at (10, -25).
struct measure_monitor_node
{
    qint32 x = 0;
    qint32 y = 0;
    QWidget *panel = nullptr;
    QToolButton *badge = nullptr;
    QPushButton *name = nullptr;
    QLabel *value = nullptr;
    QPushButton *close = nullptr;
    qint32 index = -1;
    quint32 type = 0;               // measurement_mode_enum value, 0 .. 8
    measure_monitor_node *previous = nullptr;
    measure_monitor_node *next = nullptr;
};

// How a numeric monitor panel draws its symbol and value: the pixel size of both (bold), the
// phase symbol's size (in the phase font, 36 high), and the wide "ADC=" symbol of the auxiliary
// inputs, which moves the value to the right.
struct numeric_panel_look
{
    int value_font_pixels = 26;
    int phase_font_pixels = 32;
    bool phase = false;
    bool auxiliary = false;
};

// Numeric monitor panels of the QK6160 and QK6120 windows and measurement panels of the
// oscilloscope: building, linking, laying out, removing, and writing values, scale ends and
// level bars. No state; GUI thread only. A null node or widget argument is skipped.
class lock_in_numeric_monitor_tools
{
public:
    // Builds the panel of `quantity` inside `monitor_area` at (0, 0), shown, and returns its new
    // unlinked node.
    numeric_monitor_node *create_numeric_monitor_panel(quint32 quantity, QWidget *monitor_area);
    // The same panel drawn by `look`, with no quantity and no titles yet.
    numeric_monitor_node *create_numeric_monitor_panel(const numeric_panel_look &look,
                                                       QWidget *monitor_area);
    // Stores the code in the node and writes its title and symbol (empty for untitled codes).
    void set_numeric_monitor_titles(quint32 quantity, numeric_monitor_node *node);
    // Links `node` after `tail` with the next index and returns it as the new tail.
    numeric_monitor_node *append_numeric_monitor_node(numeric_monitor_node *node,
                                                      numeric_monitor_node *tail);
    // Places every panel after the head in rows that wrap at `available_width`, then the
    // new-monitor button; returns the height the monitor area needs, or -1 when it need not grow
    // (also when there is no panel, and then nothing moves).
    int layout_numeric_monitor_nodes(QPushButton *new_monitor_button, quint32 available_width,
                                     numeric_monitor_node *tail);
    // Moves the button into the slot after `node`; the needed height, or -1 (also for the head).
    int place_new_monitor_button(QPushButton *button, quint32 available_width,
                                 numeric_monitor_node *node);
    // Unlinks the node whose close button is `close_button`, renumbers the rest and returns the
    // last node (the head when no panel is left). The panel is hidden at once and deleted
    // later, so this may run inside that button's clicked(). An unknown button removes nothing.
    numeric_monitor_node *delete_numeric_monitor_node(QPushButton *close_button,
                                                      numeric_monitor_node *tail);
    // Minimum height for `widget` unless `height` is -1.
    void set_widget_minimum_height_checked(int height, QWidget *widget);

    // A panel's texts and bars for `value` of its quantity. `current_input` shows amperes for
    // the general quantities; `instrument_type` (connect_instrument_type) picks the frequency
    // scale.
    void numeric_value_unit_display(double value, bool current_input, numeric_monitor_node *node);
    void numeric_range_labels_display(double value, bool current_input, int instrument_type,
                                      numeric_monitor_node *node);
    void numeric_level_bar_display(double value, int instrument_type, numeric_monitor_node *node);

    // The same text into every label of the list (null entries skipped).
    void signed_value_text_display(double value, double multiplier, value_text_mode mode,
                                   const QString &unit, const QList<QLabel *> &labels);
    void frequency_value_text_display(double value, double multiplier,
                                      const QList<QLabel *> &labels);
    void range_labels_display(double range, value_text_mode mode, const QString &unit,
                              QLabel *lower, QLabel *upper);
    void frequency_range_labels_display(double lowest, double highest, QLabel *lower,
                                        QLabel *upper);
    void level_bar_bipolar_display(double value, double divisor_1, double divisor_2,
                                   QWidget *bar_a, QWidget *bar_b);
    void level_bar_unipolar_display(double value, double full_scale, QWidget *bar_a,
                                    QWidget *bar_b);
    double si_prefix_multiplier(double value);

    // Measurement panels: built at (0, 0) inside `parent`, stacked every 35 pixels.
    measure_monitor_node *create_measure_monitor_panel(quint32 type, QWidget *parent);
    measure_monitor_node *append_measure_monitor_node(measure_monitor_node *node,
                                                      measure_monitor_node *tail);
    // Stacks the panels below the head and the button below them; returns the needed height.
    int layout_measure_monitor_nodes(QPushButton *new_measure_button, measure_monitor_node *tail);
    int place_new_measure_button(QPushButton *button, measure_monitor_node *node);
    measure_monitor_node *delete_measure_monitor_node(QPushButton *close_button,
                                                      measure_monitor_node *tail);
    void measure_value_display(double value, measure_monitor_node *node);

    void initialize_numeric_unit_tree_view(QAbstractItemModel *model, QTreeView *view);
};

#endif
