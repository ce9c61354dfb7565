#ifndef NEW_PID_CONTROL_WINDOW_VIEW_H
#define NEW_PID_CONTROL_WINDOW_VIEW_H

// The widgets of one loop of the instrument PID window, for the window's own files.

#include "new_pid_control_window.h"

#include <array>

class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Channel page then configuration page.
struct new_pid_control_window::channel_view
{
    QToolButton *switch_button;
    QLabel *switch_line;
    QPushButton *switch_page_button;
    QComboBox *input, *input_tab, *output, *output_tab, *rate, *rate_tab;
    std::array<std::array<QLineEdit *, 2>, instrument_pid::key_count> fields;
    QLabel *input_value, *output_value;
    QCustomPlot *input_chart, *output_chart;
};

#endif
