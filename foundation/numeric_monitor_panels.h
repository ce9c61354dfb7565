#ifndef NUMERIC_MONITOR_PANELS_H
#define NUMERIC_MONITOR_PANELS_H

#include "lock_in_numeric_monitor_tools.h"
#include "panel_value_texts.h"

#include <QModelIndex>
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QPoint;
class QPushButton;
class QTreeView;
class QWidget;

// The "Numeric" page of a lock-in window (QK5140, 60M and their like): panels of 250 x 100 that
// each show one quantity of the window's readings, a tree of quantities whose double-click adds
// a panel, and a close button on each panel. Each window passes its own set of kinds and looks.

// How a kind's value reads.
enum class monitor_value_kind
{
    amplitude,   // on the window's amplitude range step (or one chosen from each value)
    phase,       // degrees, the bar full at ±180
    frequency,   // hertz, the bar filling from the left
    auxiliary,   // on the fixed 10 V step, range texts of their own
};

// What a panel shows for one reading. `range` is set when the panel's range texts follow the
// value.
struct monitor_reading_display
{
    QString text;
    level_bar_rects bars;
    std::optional<range_end_texts> range;
};

// One quantity a panel can show.
struct numeric_monitor_kind
{
    qint32 mode;             // the window's numeric_mode_enum value
    const char *tree_group;  // top-level tree item the quantity stands under
    const char *tree_text;   // its tree item, the text a double-click is looked up by
    const char *title;       // panel title ("Demod 2"); may be empty; "%1" is the channel
    const char *symbol;      // UTF-8: "θ="
    const char *icon;        // file in the numeric monitor icon folder
    std::size_t value_index; // the value in the readings (in a channel's block) the window hands over
    monitor_value_kind value;
    quint16 channel = 1;     // the channel a panel made from the tree or the defaults shows
};

// Everything a window's monitors differ in.
struct numeric_monitor_set
{
    std::vector<numeric_monitor_kind> kinds;    // in tree order
    std::vector<const char *> tree_groups;      // in tree order
    std::vector<qint32> default_modes;          // the panels a window starts with
    int font_pixels = 32;                       // symbol and value
    int angle_decimals = 2;
    frequency_text_style frequency_text{3, false, false};
    double frequency_bar_full_scale = 102000;
    range_end_texts phase_range;
    range_end_texts frequency_range;
    range_end_texts auxiliary_range;
    // The amplitude panels pick their range step from each value (and show its range texts)
    // rather than from the window's sensitivity.
    bool amplitude_range_follows_value = false;
    // The frequency panels show the amplitude range texts of the window's sensitivity in place of
    // `frequency_range`.
    bool frequency_range_follows_amplitude = false;
    // Multi-channel readings: each channel's values form a block of this many, channel 1 first
    // (0: one block for every panel).
    std::size_t channel_block = 0;
    // A window's own amplitude rules, in place of the shared range steps: the range texts of a
    // scale and what a value shows (the scale's step is then the window's own numbering).
    std::function<std::optional<range_end_texts>(const amplitude_scale &)> amplitude_range;
    std::function<monitor_reading_display(double, const amplitude_scale &)> amplitude_reading;
};

// The mode that names no panel.
constexpr qint32 no_monitor_mode = 100;

// The kind of `mode`; null for a mode outside the set.
const numeric_monitor_kind *find_monitor_kind(const numeric_monitor_set &set, qint32 mode);
// The mode of a tree text (exact, case-sensitive); no_monitor_mode for any other text, the
// group rows included.
qint32 monitor_mode_of_tree_text(const numeric_monitor_set &set, const QString &text);

// The texts under the two ends of a panel's bar: the set's texts for the phase, frequency and
// auxiliary kinds, the full scale of `scale` with both signs for the amplitude kinds (and for the
// frequency kinds of a set whose frequency range follows the amplitude). Nothing for
// a mode outside the set or an amplitude step without a full scale.
std::optional<range_end_texts> monitor_range_texts(const numeric_monitor_set &set, qint32 mode,
                                                   const amplitude_scale &scale);

// What a panel of `mode` shows for one reading; nothing for a mode outside the set.
std::optional<monitor_reading_display> monitor_reading_display_of(const numeric_monitor_set &set,
                                                                  qint32 mode, double value,
                                                                  const amplitude_scale &scale);

// The widgets of a window's "Numeric" page that the monitors work on.
struct numeric_monitor_widgets
{
    QWidget *display_area = nullptr;  // its width less the 250-pixel tree column is the room
    QWidget *monitor_area = nullptr;  // holds the panels
    QPushButton *new_button = nullptr;  // kept in the slot after the last panel
    QTreeView *unit_tree = nullptr;   // the quantities to watch
};

// The panels and their list, which starts with a head node one slot before the first panel;
// panels flow left to right in rows of the display area's width. Every panel shows one value
// of each reading with its bar and range texts. The panels, and with them their nodes, belong to
// the monitor area. GUI thread only.
class numeric_monitor_panels : public QObject
{
    Q_OBJECT

public:
    // `scale` gives the range texts of the panels made before the next
    // numeric_monitor_ranges_display.
    numeric_monitor_panels(numeric_monitor_set set, const numeric_monitor_widgets &widgets,
                           const amplitude_scale &scale, QObject *parent = nullptr);

    // The set's default panels, in order.
    void create_default_numeric_monitors();
    // The tree of quantities: the set's groups, collapsed, each quantity with its icon.
    void build_numeric_unit_tree();

    // Re-places every panel and the New button for the display area's current width and gives
    // the monitor area the minimum height its rows need; returns that height.
    int layout_numeric_monitor_nodes();
    int numeric_widget_min_height() const { return minimum_height; }

    // A new sensitivity or input source: the range texts of every open amplitude panel follow,
    // unless the step has none.
    void numeric_monitor_ranges_display(const amplitude_scale &scale);
    // The same with each panel on the scale of its channel.
    using channel_scales = std::function<amplitude_scale(quint16 channel)>;
    void numeric_monitor_ranges_display(const channel_scales &scale_of);
    // Where the panels made from the tree or the defaults take their range texts when each
    // channel has its own scale: asked afresh for each new panel, with the kind's channel.
    void take_channel_scales_from(channel_scales source);
    // Where a new panel's range texts come from when the window keeps no scale in step here (its
    // amplitude panels follow their values): asked afresh for each new panel.
    void take_new_panel_scale_from(std::function<amplitude_scale()> source);
    // The value texts and bars of one reading into every open panel; a value outside the
    // reading shows as NaN.
    void update_values(const double *values, std::size_t value_count, const amplitude_scale &scale);
    template <std::size_t count>
    void update_values(const std::array<double, count> &values, const amplitude_scale &scale)
    {
        update_values(values.data(), count, scale);
    }
    // The same with each panel on the scale of its channel.
    void update_values(const double *values, std::size_t value_count, const channel_scales &scale_of);
    template <std::size_t count>
    void update_values(const std::array<double, count> &values, const channel_scales &scale_of)
    {
        update_values(values.data(), count, scale_of);
    }

    // The last panel's node; the head (index -1, no widgets) while no panel is open.
    const numeric_monitor_node *numeric_monitor_tail() const { return tail; }

public slots:
    // Adds a panel of `numeric_mode` after the last one, on the kind's channel; no_monitor_mode
    // adds nothing, a mode outside the set adds an empty panel.
    void new_create_numeric_monitor(qint32 numeric_mode);
    // The same for `channel`, its range texts from `scale`.
    void new_create_numeric_monitor(qint32 numeric_mode, quint16 channel, const amplitude_scale &scale);

private slots:
    void on_Unit_treeView_doubleClicked(const QModelIndex &index);

private:
    quint32 available_width() const;
    numeric_monitor_node *create_numeric_monitor_panel(qint32 mode, quint16 channel, const QPoint &position);
    void set_range_texts(numeric_monitor_node *node, const std::optional<range_end_texts> &ends);
    void relayout();
    void place_monitor_new_button();
    void close_numeric_widget(QPushButton *close_button);
    void take_needed_height(int height);

    numeric_monitor_set set;
    numeric_monitor_widgets widgets;
    amplitude_scale current_scale;
    std::function<amplitude_scale()> new_panel_scale;
    channel_scales channel_scale;
    int minimum_height = 103;
    numeric_monitor_node head;
    numeric_monitor_node *tail = &head;
    lock_in_numeric_monitor_tools tools;
};

#endif
