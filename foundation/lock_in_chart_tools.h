#ifndef LOCK_IN_CHART_TOOLS_H
#define LOCK_IN_CHART_TOOLS_H

#include "lock_in_chart_tools_cursors.h"
#include "lock_in_chart_tools_feed.h"

#include <qcustomplot.h>

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QAbstractButton;
class QEvent;
class QGraphicsDropShadowEffect;
class QLabel;
class QObject;
class QWidget;

// What the mouse does on a chart (chart_context::range_mode).
enum chart_range_mode : quint32
{
    chart_range_value_axis = 0,   // drags and zooms the value axis
    chart_range_key_axis = 1,     // drags and zooms the key axis
    chart_range_automatic = 2,    // automatic range, mouse interaction off
};

// One per chart, made by initialize_chart_style and kept by the window. A window keeps the
// fields only it uses beside this record.
struct chart_context
{
    quint32 wave_class = 0;            // quantity the chart shows (wave class code)
    QCustomPlot *chart = nullptr;
    QVector<QCPGraph *> graphs;        // in channel order, as add_styled_chart_graph made them
    qint32 selected_graph = -1;        // index in `graphs`, from select_chart_graph
    double sample_key = 0;             // key of the next strip-chart point
    quint32 range_mode = chart_range_value_axis;
};

// The floating value panel of a chart: a panel under the window with two label lists that the
// window fills. The panel owns its shadow and its labels.
struct chart_value_tooltip
{
    QGraphicsDropShadowEffect *shadow = nullptr;
    QWidget *panel = nullptr;
    QVector<QLabel *> labels_a;
    QVector<QLabel *> labels_b;
};

struct chart_axis_pair
{
    QCPAxis *key = nullptr;
    QCPAxis *value = nullptr;
};

// Unit and range that a wave class gives its value axis; an empty optional leaves it as it is.
struct chart_axis_class
{
    std::optional<QString> unit;
    std::optional<QCPRange> range;
};

// Wave classes 0-23, 55-59, 91, 93, 95-98: "V", -1 .. 1; 24-31, 60: "°", -200 .. 200; 32-47,
// 89: "V/√Hz"; 48-53, 94: "Hz" with a range by model type (12: 1e-7 .. 4e8; 13, 14:
// 1e-5 .. 250000; 15, 16: 1e-5 .. 1500000); 54: no unit text; any other code: nothing.
chart_axis_class chart_axis_class_for_wave(quint32 wave_class, int model_type);

// The look every lock-in chart gives an axis: tick labels inside in the chart font, ten ticks
// with sub-ticks, white base and tick pens, grey grid and sub-grid.
void style_chart_axis(QCPAxis *axis, int tick_count = 10);

// The strip chart of the lock-in windows with one chart (QK5140, PXIe): the mouse drags and
// zooms the value axis only, key axis -100 .. 100, both axes styled, value numbers "gbc" with
// the unit "V", the left 85 pixels fading from blue into white, outer margins of -10 and one
// graph in the chart's blue, which it returns. The window connects the chart's mouse press.
// A window whose chart draws in other colours gives its band tint, curve colour and tick count.
struct strip_chart_look
{
    QColor band_tint{108, 135, 253};
    QColor curve{79, 104, 211};
    int tick_count = 10;
};
QCPGraph *set_up_lock_in_strip_chart(QCustomPlot *chart, const strip_chart_look &look = strip_chart_look());
// The operator drags and wheel-zooms the value axis only.
void allow_vertical_drag_and_zoom(QCustomPlot *chart);
// The strip chart's zoom buttons. Vertical: the operator drags and zooms the value axis.
// Automatic: the window fits the range to the data and the mouse does not move it.
void set_strip_chart_zoom_mode(QCustomPlot *chart, QAbstractButton *vertical_button,
                               QAbstractButton *automatic_button, bool automatic);
// The wave display switch of the one-chart lock-in windows: on, the display area, its split bar
// and the zero marker show and the record button is enabled; off, the reverse.
struct wave_display_widgets
{
    QWidget *record_button;
    QWidget *split_bar;
    QWidget *display_area;
    QWidget *zero_marker;
    QAbstractButton *switch_button;
};
void show_wave_display(const wave_display_widgets &widgets, bool on);

// Icon paths of the zoom and run/single buttons.
QString vertical_zoom_icon_path(bool on);
QString horizontal_zoom_icon_path(bool on);
QString automatic_range_icon_path(bool on);
QString run_stop_icon_path(int run_state);     // 0 "Stop", 1 "Run", 2 "Run_Stop_Idle"
QString single_icon_path(bool on);

// Chart construction and styling shared by the QK6160, QK6120, spectrum and oscilloscope
// windows. No state: every operation acts on the chart, graph or widgets it is given; a null
// argument is skipped. GUI thread only.
class lock_in_chart_tools
{
public:
    // Hides the default value axes (every graph brings its own), gives axis rectangle 0 a
    // horizontal gradient from colours[0] to colours[1] over its first 85 pixels, margins of
    // -10 and the layers "topLayer" (above "main") and "bottomLayer" (below the topmost layer),
    // each added once.
    chart_context initialize_chart_style(const QList<QColor> &colours, QCustomPlot *chart);

    // A graph in colours[0] (selected: colours[1]) on the shared key axis `xAxis` and a new left
    // value axis of its own, both styled; units[0] goes to the key axis, units[1] to the value
    // axis. Ranges -100 .. 100 and -1 .. 1.
    QCPGraph *add_styled_chart_graph(quint16 pen_width, const QList<QColor> &colours,
                                     const QStringList &units, QCustomPlot *chart);
    // The chart's `xAxis` and a new left axis of axis rectangle 0.
    chart_axis_pair make_chart_axis_pair(QCustomPlot *chart);

    // Unit text and range of the graph's value axis by chart_axis_class_for_wave.
    void set_chart_axis_unit_by_class(quint32 wave_class, int model_type, QCPGraph *graph);

    void set_chart_graph_visible(bool visible, QCPLayerable *item);
    // Shows or hides the graph's key axis and value axis.
    void set_graph_axes_visible(bool visible, QCPGraph *graph);

    // The first graph of the chart, in graph order, that has a selection; null when none.
    QCPGraph *first_selected_graph(QCustomPlot *chart);

    // A hidden graph is made visible and returned, for the caller to select; a visible one
    // gives null.
    QCPGraph *show_chart_graph(QCPGraph *graph);
    // Hides the graph. When it was the chart's selected graph, its axes are hidden too and the
    // first other visible graph of `graphs` is returned (the last graph of the list when there
    // is none), for the caller to select; otherwise null.
    QCPGraph *hide_chart_graph(QCPGraph *graph, const QVector<QCPGraph *> &graphs,
                               QCustomPlot *chart);
    // Clears every selection and hides every graph's axes, then selects all of `graph`, moves
    // it to the top of "topLayer" and shows its axes.
    void highlight_chart_graph(QCPGraph *graph, QCustomPlot *chart);
    // highlight_chart_graph, then the graph's index in `graphs`.
    int select_chart_graph(QCPGraph *graph, const QVector<QCPGraph *> &graphs,
                           QCustomPlot *chart);
    // Position of the graph in the list, -1 when absent.
    int chart_graph_index(const QCPGraph *graph, const QVector<QCPGraph *> &graphs);

    // Zoom buttons (vertical, automatic) or (vertical, horizontal, automatic) and the chart's
    // mouse interaction for a range mode. Two-button mode 1 and unknown modes change nothing;
    // fewer than two buttons change nothing; more than three use the first three.
    void set_chart_zoom_buttons(quint32 range_mode, QCPGraph *graph, QCustomPlot *chart,
                                const QList<QAbstractButton *> &buttons);
    // The same for a chart that drags and zooms the axes it names (a chart without a graph yet).
    void set_chart_zoom_buttons(quint32 range_mode, const chart_axis_pair &axes, QCustomPlot *chart,
                                const QList<QAbstractButton *> &buttons);
    // buttons[0] the run/stop button, buttons[1] the single button; run state 0 stopped,
    // 1 running, 2 single acquisition; other states change nothing.
    void set_run_single_button_icons(int run_state, const QList<QAbstractButton *> &buttons);

    // Builds the hidden value panel under `parent` with `count_a` and `count_b` hidden labels.
    void create_chart_value_tooltip(chart_value_tooltip &tooltip, int count_a, int count_b,
                                    QWidget *parent);

    // Data feed (lock_in_chart_tools_feed.cpp). Like everything here it changes charts and
    // stores on the GUI thread only: a data entry that runs on the display thread hands the
    // GUI thread copies of its samples through a queued call and feeds the chart there.

    void add_chart_graph_point(double key, double value, QCPGraph *graph);
    // Strip chart of the last 1000 keys: at key 1e7 the graph is emptied, from key 1000 on
    // the points below key - 1000 are dropped; then the point is appended and the key axis
    // shows key - 1000 .. key.
    void append_chart_strip_point(double key, double value, QCPGraph *graph);
    // Replaces the graph's data (sorted by key) and asks for a queued replot.
    void set_graph_data_replot(const QVector<double> &keys, const QVector<double> &values,
                               QCPGraph *graph, QCustomPlot *chart);
    // Replaces the graph's data; in automatic range mode fits the value axis, then the key
    // axis, to the data (nothing is fitted to empty data). No replot.
    void set_chart_graph_data(const QVector<double> &keys, const QVector<double> &values,
                              quint32 range_mode, QCPGraph *graph);
    // Several requests within one pass of the event loop give one replot. A chart that is not
    // on screen (hidden, on a hidden page, or in a minimised window) is not replotted; it is
    // replotted once when it is shown again.
    void replot_chart_queued(QCustomPlot *chart);

    // Appends each sample to its code's slot, codes in ascending order; codes without a slot
    // are skipped.
    void append_chart_sample_map(const chart_sample_map &samples, chart_sample_store &store);
    // Drops the oldest sample of every non-empty slot, keys included, so the slots stay in step.
    void trim_chart_sample_store(chart_sample_store &store);
    void clear_chart_sample_store(chart_sample_store &store);
    // sample_max_min of the code's slot; empty for codes above 98 (the keys included).
    QVector<double> chart_wave_class_max_min(const chart_sample_store &store, quint32 wave_class);

    // Fits the graph's value axis to extremes (max, min) by fitted_axis_bounds; fewer than two
    // extremes change nothing.
    void autorange_value_axis_from_extremes(const QVector<double> &extremes, QCPGraph *graph);
    // The same, only for exactly two extremes.
    void autorange_value_axis_if_extremes(const QVector<double> &extremes, QCPGraph *graph);
    // Fits the value axis, then the key axis.
    void autorange_graph_axes_from_extremes(const QVector<double> &key_extremes,
                                            const QVector<double> &value_extremes,
                                            QCPGraph *graph);
    // In automatic range mode fits the value axis to the code's stored samples (when there are
    // any); in every mode then asks for a queued replot.
    void autorange_chart_value_axis(const chart_sample_store &store, quint32 wave_class,
                                    quint32 range_mode, QCPGraph *graph, QCustomPlot *chart);

    // Value of the point at `index`, the index held to 0 .. count - 1; NaN for an empty graph
    // (si_prefixed_reading shows it as "--").
    double graph_value_at_index(int index, const QCPGraph *graph);
    double negative_scaled_value(quint32 factor, double x);   // -x * factor
    // True when a point lies above or below the value axis range (bounds are inside).
    bool is_graph_out_of_value_range(const QCPGraph *graph);
    // Shows a hidden label when the flag is set, hides a shown one when it is clear.
    void set_overload_label_visible(bool overload, QWidget *label);

    // Measuring cursors (lock_in_chart_tools_cursors.cpp). The chart's first selected graph, or
    // the axes a window names, convert between chart pixels and (key, value); without them
    // nothing is converted.

    // Builds the hidden strips, lines and buttons of the four cursors under `parent` (their
    // event filter) and gives the cursors their initial data positions. Nothing is placed
    // until move_chart_cursor_on_resize.
    void create_chart_cursor_frame(chart_cursor_set &cursors, QCustomPlot *chart,
                                   QWidget *parent);
    // Shows the cursors of a chart_cursor_type and lays out the value panel for it; other
    // types change nothing.
    void set_chart_cursor_type(int cursor_type, chart_cursor_set &cursors,
                               chart_value_tooltip &tooltip);
    // The window's event filter: drags a cursor by its strip or button, the pair together when
    // `pair_locked`, within the chart. True (consumed) for every move while the cursor is
    // pressed, whether it moved or not; false for anything else.
    bool move_chart_cursor_items(bool pair_locked, QObject *watched, QEvent *event,
                                 QCustomPlot *chart, chart_cursor_set &cursors);
    // Stores the cursor's chart pixel point and its (key, value) under the selected graph.
    void store_chart_cursor_position(QPoint pixel, int cursor, QCustomPlot *chart,
                                     chart_cursor_set &cursors);
    // For chart_window_size_send: places and sizes the cursors from their data positions.
    void move_chart_cursor_on_resize(chart_cursor_set &cursors, QCustomPlot *chart);
    // After a pan or zoom: the cursors keep their pixels and take the readings under them.
    void update_chart_cursor_position(chart_cursor_set &cursors, QCustomPlot *chart);

    // The same four with the chart's key and value axes in place of its selected graph, for
    // charts whose cursors move while no graph is selected. Without both axes nothing is
    // converted (a drag is still consumed, as above).
    bool move_chart_cursor_items(bool pair_locked, QObject *watched, QEvent *event,
                                 QCustomPlot *chart, const chart_axis_pair &axes,
                                 chart_cursor_set &cursors);
    void store_chart_cursor_position(QPoint pixel, int cursor, const chart_axis_pair &axes,
                                     chart_cursor_set &cursors);
    void move_chart_cursor_on_resize(chart_cursor_set &cursors, QCustomPlot *chart,
                                     const chart_axis_pair &axes);
    void update_chart_cursor_position(chart_cursor_set &cursors, const chart_axis_pair &axes);
};

// An axis range fitted to the finite numbers of `values` by fitted_axis_bounds with `share`, in
// order; nothing when there is no finite number, or the range is not finite or has no width.
std::optional<QCPRange> fitted_axis_range(const QVector<double> &values, double share);

// The automatic ranges of a drawn graph: its keys widened by a tenth of their span, its values
// by a fifth (fitted_axis_range). An axis given no range keeps the one it has.
struct graph_axis_fit
{
    std::optional<QCPRange> keys;
    std::optional<QCPRange> values;
};
graph_axis_fit fitted_graph_ranges(const QCPGraphDataContainer &data);
// Both axes of `graph` fitted to its points; no replot.
void fit_graph_axes(QCPGraph *graph);

#endif
