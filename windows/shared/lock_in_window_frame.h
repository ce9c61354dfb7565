#ifndef LOCK_IN_WINDOW_FRAME_H
#define LOCK_IN_WINDOW_FRAME_H

#include "lock_in_panel_navigation.h"
#include "numeric_monitor_panels.h"
#include "record_file_control.h"

#include <QtGlobal>

#include <memory>
#include <utility>

class QAbstractButton;
class QCustomPlot;
class QTextEdit;
class QToolButton;
class QWidget;
class SaveFile;

// What the lock-in windows with a display area below their diagram share of the frame around it:
// the chart's zero marker, the record file with its button, the resize that lays out the numeric
// monitors, and the widgets of the "Numeric" page. GUI thread only.

// The "OSC" button that the chart's value axis keeps beside its zero tick, with a 20-pixel icon;
// hidden until the wave display shows it.
QToolButton *create_hidden_zero_marker(QCustomPlot *chart);

// The window's record file writer, a child of `window` kept in `save_file`, and the record button
// over it, the chosen file's name shown in `file_name_view`.
std::unique_ptr<record_file_control> create_record_file(const data_record_format &format, QWidget *window,
                                                        QAbstractButton *button, QTextEdit *file_name_view,
                                                        SaveFile *&save_file);

// The window's resize: the frame placed, then the monitors laid out for the display area's new
// width, `monitor_height` taking the height their rows need. A resize during the form's own set-up
// finds no monitors yet and keeps the height.
void place_diagram_window_frame(const diagram_window_frame &frame, numeric_monitor_panels *monitors,
                                qint32 &monitor_height);

// The widgets of the "Numeric" page, for the forms that name them alike.
template <typename Ui>
numeric_monitor_widgets numeric_page_widgets(Ui &ui)
{
    return {ui.Display_Option, ui.Monitor_Widget, ui.New, ui.Unit_treeView};
}

// The monitors of the "Numeric" page of `ui`, a child of `window`, with the set's default panels
// taking the range texts of `scale`.
template <typename Ui>
numeric_monitor_panels *create_default_monitors(numeric_monitor_set set, Ui &ui, const amplitude_scale &scale,
                                                QObject *window)
{
    auto *monitors = new numeric_monitor_panels(std::move(set), numeric_page_widgets(ui), scale, window);
    monitors->create_default_numeric_monitors();
    return monitors;
}

#endif
