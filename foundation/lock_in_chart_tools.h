#ifndef LOCK_IN_CHART_TOOLS_H
#define LOCK_IN_CHART_TOOLS_H

#include <qcustomplot.h>

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QAbstractButton;
class QGraphicsDropShadowEffect;
class QLabel;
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
    // buttons[0] the run/stop button, buttons[1] the single button; run state 0 stopped,
    // 1 running, 2 single acquisition; other states change nothing.
    void set_run_single_button_icons(int run_state, const QList<QAbstractButton *> &buttons);

    // Builds the hidden value panel under `parent` with `count_a` and `count_b` hidden labels.
    void create_chart_value_tooltip(chart_value_tooltip &tooltip, int count_a, int count_b,
                                    QWidget *parent);
};

#endif
