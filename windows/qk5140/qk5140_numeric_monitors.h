#ifndef QK5140_NUMERIC_MONITORS_H
#define QK5140_NUMERIC_MONITORS_H

#include "lock_in_numeric_monitor_tools.h"
#include "qk5140_live_data.h"

#include <QMetaType>
#include <QModelIndex>
#include <QObject>
#include <QString>

#include <optional>

class QPoint;
class QPushButton;
class QTreeView;
class QWidget;

namespace qk5140 {

// Quantity of a numeric monitor panel; 100 names none.
enum numeric_mode_enum : qint32
{
    r_base = 0, r_harmonic1 = 1, r_harmonic2 = 2,
    x_base = 8, x_harmonic1 = 9, x_harmonic2 = 10,
    y_base = 16, y_harmonic1 = 17, y_harmonic2 = 18,
    theta_base = 24, theta_harmonic1 = 25, theta_harmonic2 = 26,
    noise_base = 32,
    reference_frequency = 52,
    adc_input1 = 95, adc_input2 = 96, adc_input3 = 97, adc_input4 = 98,
    no_numeric_mode = 100,
};

// The mode of a quantity's text in the tree ("Xita Harmonic 2"); no_numeric_mode for any other
// text, the group rows included. Exact and case-sensitive.
numeric_mode_enum numeric_mode_from_unit_name(const QString &name);

// Title and name of a mode's panel: "Demod 2" and "θ=". Empty texts for modes without a panel.
struct numeric_monitor_titles
{
    QString title;
    QString name;
};
numeric_monitor_titles numeric_monitor_panel_titles(numeric_mode_enum mode);

// The texts under the two ends of a panel's bar: "-180°" and "+180°" for the phases, "1mHz" and
// "102kHz" for the frequency, "-5V" and "+5V" for the auxiliary inputs, and for every other mode
// the full scale of `sensitivity` (1 .. 28) with both signs, in volts or, on a current input, in
// amperes ("-100mV", "+100nA"). Nothing for a sensitivity-ranged mode at any other sensitivity.
std::optional<range_end_texts> numeric_monitor_range_texts(quint32 sensitivity,
                                                           numeric_mode_enum mode,
                                                           quint32 input_source);

// The value text and bars a panel of `mode` shows for one reading; nothing for a mode that
// shows no value. The auxiliary inputs are shown on their fixed 10 V range.
struct numeric_monitor_display
{
    QString text;
    level_bar_rects bars;
};
std::optional<numeric_monitor_display> numeric_monitor_reading_display(numeric_mode_enum mode,
                                                                       const reading &values,
                                                                       quint32 sensitivity,
                                                                       quint32 input_source);

// The widgets of the form's "Numeric" page that the monitors work on.
struct numeric_monitor_widgets
{
    QWidget *display_area = nullptr;  // Display_Option: its width less the side panel is the room
    QWidget *monitor_area = nullptr;  // Monitor_Widget: holds the panels
    QPushButton *new_button = nullptr;  // New: kept in the slot after the last panel
    QTreeView *unit_tree = nullptr;   // Unit_treeView: the quantities to watch
};

// The QK5140 window's numeric monitor panels: a list that starts with a head node one slot
// before the first panel, panels flowing left to right in rows of the display area's width, a
// tree of quantities whose double-click adds a panel, and each panel's close button removing it.
// Every panel shows one quantity of each reading with its bar and the range of the current
// sensitivity and input source. The panels, and with them their nodes, belong to the monitor
// area. GUI thread only.
class numeric_monitors : public QObject
{
    Q_OBJECT

public:
    // The sensitivity and input source give the range texts of the panels made before the next
    // numeric_monitor_ranges_display.
    numeric_monitors(const numeric_monitor_widgets &widgets, quint32 sensitivity,
                     quint32 input_source, QObject *parent = nullptr);

    // The R and θ panels of the reference channel.
    void create_default_numeric_monitors();
    // The tree of quantities: three collapsed groups, each quantity with its icon.
    void build_numeric_unit_tree();

    // Re-places every panel and the New button for the display area's current width and gives
    // the monitor area the minimum height its rows need; returns that height.
    int layout_numeric_monitor_nodes();
    int numeric_widget_min_height() const { return minimum_height; }

    // A new sensitivity or input source: the range texts of every open panel follow, unless the
    // sensitivity has none.
    void numeric_monitor_ranges_display(quint32 sensitivity, quint32 input_source);
    // The value texts and bars of one reading into every open panel.
    void update_values(const reading &values, quint32 sensitivity, quint32 input_source);

    // The last panel's node; the head (index -1, no widgets) while no panel is open.
    const numeric_monitor_node *numeric_monitor_tail() const { return tail; }

public slots:
    // Adds a panel for `numeric_mode` after the last one; no_numeric_mode adds nothing.
    void new_create_numeric_monitor(qk5140::numeric_mode_enum numeric_mode);

private slots:
    void on_Unit_treeView_doubleClicked(const QModelIndex &index);

private:
    quint32 available_width() const;
    numeric_monitor_node *append_numeric_monitor_node(numeric_mode_enum mode);
    numeric_monitor_node *create_numeric_monitor_panel(numeric_mode_enum mode,
                                                       const QPoint &position);
    void set_range_texts(numeric_monitor_node *node);
    void relayout();
    void place_monitor_new_button();
    void close_numeric_widget(QPushButton *close_button);
    void take_needed_height(int height);

    numeric_monitor_widgets widgets;
    quint32 current_sensitivity;
    quint32 current_input_source;
    int minimum_height = 103;
    numeric_monitor_node head;
    numeric_monitor_node *tail = &head;
    lock_in_numeric_monitor_tools tools;
};

} // namespace qk5140

Q_DECLARE_METATYPE(qk5140::numeric_mode_enum)

#endif
