/*
 * Builds and drives a chart window's measuring cursors and their read-out box on top of the chart
 * tools. create sets up the cursor frame and the tooltip box, and set_type lays the box out and
 * shows the chosen cursors. The mouse, resize and timer hooks either move the cursors or re-read
 * the values under them, then rewrite the labels. Every read-out goes through
 * chart_cursor_readout_texts, which formats only the labels the current type owns; create has to
 * run before the calls that touch the widgets, axes or units it stores.
 */
#include "chart_cursor_block.h"

#include "timing_profile.h"
#include "tool_panel_handles.h"
#include "unit_format.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>

const chart_readout_units &waveform_readout_units()
{
    // Built once on first use; every call returns the same object, with time as the key and
    // frequency as its inverse.
    static const chart_readout_units units{format_voltage_text, format_time_text, format_frequency_text};
    return units;
}

const chart_readout_units &spectrum_readout_units()
{
    // On a spectrum the key is a frequency, so 1/x is a time.
    static const chart_readout_units units{format_dbm_text, format_frequency_text, format_time_text};
    return units;
}

chart_readout_texts chart_cursor_readout_texts(int cursor_type, double x1, double x2, double y1, double y2,
                                               const chart_readout_units &units)
{
    chart_readout_texts texts;
    // Types 0, 1 and 3 get value texts and types 0, 2 and 3 get key texts; for type 0 set_type
    // hides the labels anyway.
    if (cursor_type != chart_cursors_vertical) {
        texts[readout_delta_y] = QStringLiteral("\u25B3y: ") + units.value(y1 - y2);
        texts[readout_y1] = QStringLiteral("y1: ") + units.value(y1);
        texts[readout_y2] = QStringLiteral("y2: ") + units.value(y2);
    }
    if (cursor_type != chart_cursors_horizontal) {
        // The sign is kept: x1 = 3 ms, x2 = 1 ms gives △x 2 ms and 1/x 500 Hz, and swapping the
        // cursors makes both negative.
        const double span = x1 - x2;
        texts[readout_delta_x] = QStringLiteral("\u25B3x: ") + units.key(span);
        texts[readout_inverse_x] = QStringLiteral("1/x: ") + units.inverse_key(1.0 / span);
        texts[readout_x1] = QStringLiteral("x1: ") + units.key(x1);
        texts[readout_x2] = QStringLiteral("x2: ") + units.key(x2);
    }
    return texts;
}

void chart_cursor_block::create(QCustomPlot *chart_widget, QWidget *window, const chart_axis_pair &chart_axes,
                                const std::array<QPointF, chart_cursor_count> &start_points,
                                const chart_readout_units &readout_units, QTimer *timer)
{
    chart = chart_widget;
    axes = chart_axes;
    units = readout_units;
    wheel_timer = timer;
    lock_in_chart_tools tools;
    tools.create_chart_cursor_frame(cursors, chart, window);
    // The start points replace whatever positions the frame was created with.
    std::copy(start_points.begin(), start_points.end(), cursors.data_positions.begin());
    tools.create_chart_value_tooltip(readout, readout_label_count, 0, window);
    // These first-column labels become the block's fixed labels in chart_readout_label order, and
    // set_type regroups them into columns later.
    std::copy(readout.labels_a.begin(), readout.labels_a.end(), readout_labels.begin());
    // Without a timer, wheel_turned does nothing.
    if (wheel_timer)
        wheel_timer->setSingleShot(true);
}

void chart_cursor_block::set_type(int type)
{
    cursor_type = type;
    // Before create there is no box, so the type is stored but nothing is laid out or written.
    if (!readout.panel)
        return;
    // The chart tools lay out two columns: the first pair shown and, with both, the vertical
    // pair beside it.
    chart_value_tooltip columns;
    columns.panel = readout.panel;
    const QVector<QLabel *> values{readout_labels[readout_delta_y], readout_labels[readout_y1],
                                   readout_labels[readout_y2]};
    const QVector<QLabel *> keys{readout_labels[readout_delta_x], readout_labels[readout_inverse_x],
                                 readout_labels[readout_x1], readout_labels[readout_x2]};
    // For the vertical pair the key labels go first; otherwise the value labels do, with the key
    // labels as the second column.
    const bool keys_alone = cursor_type == chart_cursors_vertical;
    columns.labels_a = keys_alone ? keys : values;
    columns.labels_b = keys_alone ? values : keys;
    lock_in_chart_tools().set_chart_cursor_type(cursor_type, cursors, columns);

    // Type 0 hides every label after the tools have laid them out; the horizontal pair only needs
    // the shorter box.
    if (cursor_type == chart_cursors_none) {
        for (QLabel *label : readout_labels)
            label->hide();
    } else if (cursor_type == chart_cursors_horizontal) {
        readout.panel->resize(horizontal_readout_box_size);
    }
    update_readouts();
}

void chart_cursor_block::set_link(int link)
{
    cursor_link = link;
}

void chart_cursor_block::set_axes(const chart_axis_pair &chart_axes)
{
    axes = chart_axes;
}

void chart_cursor_block::update_readouts()
{
    // units is zero-initialised, so a null value formatter means create has not run.
    if (!units.value || !readout.panel)
        return;
    const QPointF *points = cursors.data_positions.data();
    const chart_readout_texts texts = chart_cursor_readout_texts(
        cursor_type, points[chart_cursor_vertical_a].x(), points[chart_cursor_vertical_b].x(),
        points[chart_cursor_horizontal_a].y(), points[chart_cursor_horizontal_b].y(), units);
    // A label with no text for this type keeps what it last showed.
    for (int label = 0; label < readout_label_count; ++label) {
        if (texts[size_t(label)])
            readout_labels[size_t(label)]->setText(*texts[size_t(label)]);
    }
}

void chart_cursor_block::follow_resize()
{
    lock_in_chart_tools().move_chart_cursor_on_resize(cursors, chart, axes);
}

void chart_cursor_block::refresh_values()
{
    lock_in_chart_tools().update_chart_cursor_position(cursors, axes);
    update_readouts();
}

void chart_cursor_block::drag_event(QObject *watched, QEvent *event)
{
    // The positions are copied before the drag so the labels are rewritten only when a cursor
    // actually moved.
    const auto positions = cursors.data_positions;
    // Link 1 moves both cursors of the dragged pair together.
    lock_in_chart_tools().move_chart_cursor_items(cursor_link == 1, watched, event, chart, axes, cursors);
    if (cursors.data_positions != positions)
        update_readouts();
}

void chart_cursor_block::chart_pressed()
{
    chart_mouse_down = true;
}

void chart_cursor_block::chart_released()
{
    // A release counts only after a press on the chart; a stray release just clears the flag.
    if (chart_mouse_down)
        refresh_values();
    chart_mouse_down = false;
}

void chart_cursor_block::chart_moved()
{
    if (chart_mouse_down)
        refresh_values();
}

void chart_cursor_block::wheel_turned()
{
    // Each step restarts the single-shot timer, so the timeout fires once, after the last step has
    // settled.
    if (wheel_timer)
        wheel_timer->start(timing_profile::active().windows.cursor_wheel_settle_ms);
}

bool filter_tool_panel_and_cursor_event(tool_panel_handles &tool_panel, chart_cursor_block &cursors,
                                        QObject *watched, QEvent *event)
{
    // A handle's events go only to the tool panel, and its answer is returned; the cursors never
    // see them.
    if (tool_panel.is_handle(watched))
        return tool_panel.handle_event(event);
    cursors.drag_event(watched, event);
    return false;
}
