#ifndef CONVERTER_CHART_WINDOW_H
#define CONVERTER_CHART_WINDOW_H

#include "chart_cursor_block.h"

#include <QSize>
#include <QString>
#include <QWidget>

class QCPGraph;
class QLabel;
class QMouseEvent;
class QTimer;
class kelvara_chart;

// What the QK6160's scope and spectrum windows share around their chart of the instrument's
// converter blocks: the command and range overload signals with the overload label's slot, the
// chart's press passed on to the window, and the four cursors with their read-out box following
// the chart's resizes, presses, drags and wheel turns and the cursor selectors. GUI thread only.
class converter_chart_window : public QWidget
{
    Q_OBJECT

public:
    explicit converter_chart_window(QWidget *parent);

signals:
    void scope_command_signal_send(QString command);
    void chart_range_overload_signal_send(bool state, QLabel *label_text);

protected slots:
    void chart_range_overload_display_slot(bool state, QLabel *label_text);
    // Posts a left press at the window's middle; nothing connects it.
    void chart_mouse_press_handle_slot(QMouseEvent *event);
    // On every chart resize the cursors go back to their values.
    void cursor_position_flush_event_slot(QSize size);
    // While the chart is dragged the cursors keep their pixels and show the values under them; a
    // wheel zoom is followed once its steps have stopped.
    void chart_mouse_press_event_slot();
    void chart_mouse_release_event_slot();
    void chart_mouse_move_event_slot();
    void chart_mouse_wheel_event_slot();

    void on_cursor_type_value_combobox_currentIndexChanged(int index);
    void on_cursor_line_combobox_currentIndexChanged(int index);

protected:
    // The cursors over `chart`, hidden at their own start points on the axes of `graph`, read out
    // in `units`; the chart's size and mouse signals reach the slots above, and the window's
    // `wheel_timer` refreshes the read-out when it fires.
    void create_chart_cursors(kelvara_chart *chart, const QCPGraph *graph, const chart_readout_units &units,
                              QTimer *wheel_timer);

    // The two key cursors, the two value cursors and their read-out box.
    chart_cursor_block cursor_block;
};

#endif
