// The frequency analyser's measuring cursors: two vertical cursors on frequencies, two
// horizontal ones on levels, dragged over the chart, and the read-out panel of their positions
// and differences.

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

#include "kelvara_chart.h"

#include <QLabel>
#include <QTimer>

using namespace frequency_analyser;

void FrequencyAnalyser::connect_cursor_signals()
{
    create_cursor_lines();
    create_cursor_readout_panel();
    auto *chart = ui->Chart;
    using w = FrequencyAnalyser;
    connect(chart, &kelvara_chart::chart_window_size_send, this, &w::update_cursor_display);
    connect(chart, &QCustomPlot::mousePress, this, &w::chart_mouseprress);
    connect(chart, &QCustomPlot::mouseRelease, this, &w::chart_mouserelease);
    connect(chart, &QCustomPlot::mouseMove, this, &w::chart_mousemove);
    connect(chart, &QCustomPlot::mouseWheel, this, &w::chart_mousewheel);
    wheel_timer->setSingleShot(true);
    connect(wheel_timer, &QTimer::timeout, this, &w::refresh_cursor_values);
}

// The strips, lines and markers of the four cursors, hidden, at their start points: an eighth and
// three eighths of the sample rate, -75 and -225 dBm with the initial ranges.
void FrequencyAnalyser::create_cursor_lines()
{
    lock_in_chart_tools().create_chart_cursor_frame(cursors, ui->Chart, this);
    const std::array<QPointF, 4> start = cursor_start_points(ui->Chart->xAxis->range(), ui->Chart->yAxis->range());
    std::copy(start.begin(), start.end(), cursors.data_positions.begin());
}

// The panel at (80, 35) with its seven labels, hidden until a cursor type is chosen.
void FrequencyAnalyser::create_cursor_readout_panel()
{
    lock_in_chart_tools().create_chart_value_tooltip(readout, readout_label_count, 0, this);
    std::copy(readout.labels_a.begin(), readout.labels_a.end(), readout_labels.begin());
}

void FrequencyAnalyser::on_Cursor_Type_Value_currentIndexChanged(int index)
{
    cursor_type = index;
    show_cursor_lines();
    arrange_cursor_readout();
    update_cursor_readout();
}

void FrequencyAnalyser::on_Cursor_Line_Value_currentIndexChanged(int index)
{
    cursor_line_mode = index;
}

// The chart tools show the cursors of a type and lay the panel's two columns out: the levels
// (or, for the vertical pair alone, the frequencies) in the first, the frequencies beside them.
void FrequencyAnalyser::show_cursor_lines()
{
    chart_value_tooltip columns;
    columns.panel = readout.panel;
    const QVector<QLabel *> levels{readout_labels[readout_delta_y], readout_labels[readout_y1],
                                   readout_labels[readout_y2]};
    const QVector<QLabel *> frequencies{readout_labels[readout_delta_x], readout_labels[readout_inverse_x],
                                        readout_labels[readout_x1], readout_labels[readout_x2]};
    const bool frequencies_alone = cursor_type == chart_cursors_vertical;
    columns.labels_a = frequencies_alone ? frequencies : levels;
    columns.labels_b = frequencies_alone ? levels : frequencies;
    lock_in_chart_tools().set_chart_cursor_type(cursor_type, cursors, columns);
}

void FrequencyAnalyser::arrange_cursor_readout()
{
    if (cursor_type == chart_cursors_none) {
        for (QLabel *label : readout_labels)
            label->hide();
    } else if (cursor_type == chart_cursors_horizontal) {
        readout.panel->resize(level_readout_panel_size);
    }
}

void FrequencyAnalyser::update_cursor_readout()
{
    const QPointF *points = cursors.data_positions.data();
    const auto texts =
        cursor_readout_texts(cursor_type, points[chart_cursor_vertical_a].x(), points[chart_cursor_vertical_b].x(),
                             points[chart_cursor_horizontal_a].y(), points[chart_cursor_horizontal_b].y());
    for (int label = 0; label < readout_label_count; ++label) {
        if (texts[size_t(label)])
            readout_labels[size_t(label)]->setText(*texts[size_t(label)]);
    }
}

// On every chart resize the cursors go back to their frequencies and levels.
void FrequencyAnalyser::update_cursor_display(QSize)
{
    lock_in_chart_tools().move_chart_cursor_on_resize(cursors, ui->Chart, chart_axes());
}

void FrequencyAnalyser::refresh_cursor_values()
{
    lock_in_chart_tools().update_chart_cursor_position(cursors, chart_axes());
    update_cursor_readout();
}

// A cursor follows the mouse by its strip or its marker (line mode "Both": the pair together),
// within the chart; the read-out follows every move.
void FrequencyAnalyser::cursor_drag_event(QObject *watched, QEvent *event)
{
    const auto positions = cursors.data_positions;
    lock_in_chart_tools().move_chart_cursor_items(cursor_line_mode == 1, watched, event, ui->Chart, chart_axes(),
                                                  cursors);
    if (cursors.data_positions != positions)
        update_cursor_readout();
}
