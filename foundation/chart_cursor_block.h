#ifndef CHART_CURSOR_BLOCK_H
#define CHART_CURSOR_BLOCK_H

#include "lock_in_chart_tools.h"

#include <QPointF>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class QEvent;
class QLabel;
class QObject;
class QTimer;
class QWidget;
class tool_panel_handles;

// The seven labels of a cursor read-out box, in the order the box holds them.
enum chart_readout_label : int
{
    readout_delta_y,
    readout_y1,
    readout_y2,
    readout_delta_x,
    readout_inverse_x,
    readout_x1,
    readout_x2,
    readout_label_count
};

// How a window writes its read-out: the texts of a value (y1, y2, their difference), of a key
// (x1, x2, their difference) and of the inverse of the key difference (1/x).
struct chart_readout_units
{
    QString (*value)(double);
    QString (*key)(double);
    QString (*inverse_key)(double);
};

// The read-outs of a waveform chart (volts, seconds, hertz) and of a spectrum chart (dBm, hertz,
// seconds).
const chart_readout_units &waveform_readout_units();
const chart_readout_units &spectrum_readout_units();

using chart_readout_texts = std::array<std::optional<QString>, readout_label_count>;

// The texts of one read-out: type 1 (horizontal cursors) the three value labels, type 2
// (vertical cursors) the four key labels, types 0 and 3 all seven; a label without a text keeps
// its own. Each text is its "△y: ", "y1: ", "y2: ", "△x: ", "1/x: ", "x1: " or "x2: " prefix and
// the formatted number; x1 = x2 gives the inverse formatter's text of an infinite value.
chart_readout_texts chart_cursor_readout_texts(int cursor_type, double x1, double x2, double y1, double y2,
                                               const chart_readout_units &units);

// The read-out box of the horizontal pair alone is shorter than the one the chart tools lay
// out: it holds three labels.
constexpr QSize horizontal_readout_box_size(130, 95);

// A chart window's measuring cursors with their read-out box: the four cursors of the chart
// tools over the chart, converted through the chart axes the window names, the cursor type and
// link its two selectors chose, and the box with its seven labels at (80, 35). The cursors are
// fixed in pixels: a resize puts them back on their axis values, while a drag or a wheel zoom of
// the chart changes the values under them. The window forwards its chart's signals, its event
// filter's events and its selectors' indexes. GUI thread only.
class chart_cursor_block
{
public:
    // Builds the hidden cursors over `chart` (the `window` filters their events) at their start
    // points by chart_cursor_number, and the hidden box with its labels. The window's wheel
    // timer becomes single-shot; the window connects its timeout to refresh_values.
    void create(QCustomPlot *chart, QWidget *window, const chart_axis_pair &axes,
                const std::array<QPointF, chart_cursor_count> &start_points, const chart_readout_units &units,
                QTimer *wheel_timer);

    // Cursor type selector (chart_cursor_type): shows the cursors of the type, lays the box out
    // (the value labels in the first column, the key labels beside them; the key labels alone
    // in the first column for the vertical pair) and writes the texts. Type 0 hides the box and
    // its labels.
    void set_type(int cursor_type);
    // Cursor link selector: 1 makes a drag move both cursors of the pair; it acts on the next drag.
    void set_link(int link);
    // The axes the cursors read through from now on, for a chart whose cursors follow the graph
    // chosen on it; the cursors keep their pixels until the next refresh or resize.
    void set_axes(const chart_axis_pair &chart_axes);

    // Writes the texts of the current type from the cursors' positions.
    void update_readouts();
    // chart_window_size_send: each cursor back on its axis value, strips resized to the chart.
    void follow_resize();
    // After the axes moved under the cursors: the values now under their pixels.
    void refresh_values();
    // The window's event filter hands every event here; a cursor dragged by its strip or button
    // moves within the chart and the read-out follows. Consumes nothing.
    void drag_event(QObject *watched, QEvent *event);

    // The chart's mouse: while a button is down on it, every move refreshes the values; its
    // release refreshes them once more, since the chart moves its axes after announcing a move.
    // Each wheel step restarts the wheel timer with the profile's cursor wheel settling time.
    void chart_pressed();
    void chart_released();
    void chart_moved();
    void wheel_turned();

    int type() const { return cursor_type; }
    int link() const { return cursor_link; }
    QWidget *readout_box() const { return readout.panel; }
    const std::array<QLabel *, readout_label_count> &labels() const { return readout_labels; }

    // The cursors' widgets and positions, as the chart tools keep them.
    chart_cursor_set cursors;

private:
    QCustomPlot *chart = nullptr;
    chart_axis_pair axes;
    chart_readout_units units{};
    QTimer *wheel_timer = nullptr;
    int cursor_type = chart_cursors_none;
    int cursor_link = 0;
    bool chart_mouse_down = false;
    chart_value_tooltip readout;
    std::array<QLabel *, readout_label_count> readout_labels{};
};

// The event filter of a window with a collapsible tool bar and cursors: the bar's handles'
// events go to the tool panel, every other watched object's to the cursors. True when the event
// is consumed (a press on a handle).
bool filter_tool_panel_and_cursor_event(tool_panel_handles &tool_panel, chart_cursor_block &cursors,
                                        QObject *watched, QEvent *event);

#endif
