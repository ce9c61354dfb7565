/*
 * Creates the chart's hidden "OSC" zero marker and the record file writer with its control. The
 * resize overload places the diagram frame first, then lays out the numeric monitors.
 */
#include "lock_in_window_frame.h"

#include "kelvara_chart_axis_painter.h"
#include "save_file.h"

#include <QSize>
#include <QToolButton>

QToolButton *create_hidden_zero_marker(QCustomPlot *chart)
{
    QToolButton *marker = create_chart_zero_marker(QStringLiteral("OSC"), chart);
    marker->setIconSize(QSize(20, 20));
    marker->hide();
    return marker;
}

std::unique_ptr<record_file_control> create_record_file(const data_record_format &format, QWidget *window,
                                                        QAbstractButton *button, QTextEdit *file_name_view,
                                                        SaveFile *&save_file)
{
    // The writer is a child of `window`, which owns it; the caller's pointer is set before the
    // control that uses it is made.
    save_file = new SaveFile(window);
    return std::make_unique<record_file_control>(format, save_file, window, button, file_name_view);
}

void place_diagram_window_frame(const diagram_window_frame &frame, numeric_monitor_panels *monitors,
                                qint32 &monitor_height)
{
    place_diagram_window_frame(frame);
    // Null monitors, as during the form's set-up, leave `monitor_height` unchanged.
    if (monitors)
        monitor_height = monitors->layout_numeric_monitor_nodes();
}
