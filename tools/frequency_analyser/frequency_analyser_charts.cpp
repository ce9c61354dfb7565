// The frequency analyser's chart: its set-up, the zero marker, the three zoom modes and the
// chart's mouse tracking.

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

#include "kelvara_chart.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_windows_auxiliary_tools.h"

#include <QTimer>
#include <QToolButton>

namespace {

constexpr int wheel_settle_ms = 100;   // the read-out follows a wheel zoom this long after its last step

const QColor spectrum_colour(79, 104, 211);

void style_spectrum_axis(QCPAxis *axis)
{
    style_chart_axis(axis);
    axis->setSelectedTickLabelFont(axis->tickLabelFont());
}

} // namespace

void FrequencyAnalyser::setup_chart()
{
    QCustomPlot *chart = ui->Chart;
    chart->xAxis->setRange(0, 0.5 * sample_rate);
    chart->yAxis->setRange(25, -300);
    style_spectrum_axis(chart->xAxis);
    style_spectrum_axis(chart->yAxis);
    chart->yAxis->setNumberFormat(QStringLiteral("gbc"));
    chart->legend->setVisible(false);
    chart->xAxis2->setVisible(false);
    chart->yAxis2->setVisible(false);

    chart->axisRect()->setMinimumMargins(QMargins(0, 0, 0, 0));
    const QMargins outside(10, -9, 10, -9);
    chart->plotLayout()->setMargins(outside);
    chart->plotLayout()->setMinimumMargins(outside);
    // The left 85 pixels fade from blue into the white of the rest.
    const int height = chart->height();
    QLinearGradient background(0, height, 85, height);
    background.setColorAt(0, QColor(108, 135, 253));
    background.setColorAt(1, Qt::white);
    chart->axisRect()->setBackground(QBrush(background));

    set_tick_label_unit(chart->xAxis, QStringLiteral("Hz"));
    set_tick_label_unit(chart->yAxis, QStringLiteral("dBm"));

    spectrum_graph = chart->addGraph(chart->xAxis, chart->yAxis);
    spectrum_graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    spectrum_graph->setAdaptiveSampling(false);
    spectrum_graph->setPen(QPen(spectrum_colour, 1.0));

    // The mouse drags and wheel-zooms the value axis to start with.
    lock_in_chart_tools().set_chart_zoom_buttons(chart_range_value_axis, spectrum_graph, chart, zoom_buttons());

    connect(chart, &QCustomPlot::mousePress, this, &FrequencyAnalyser::chart_mouse_press_handle);
    chart->installEventFilter(this);
}

// An "OSC" button that the value axis keeps beside its zero tick.
void FrequencyAnalyser::create_zero_marker()
{
    zero_marker = create_chart_zero_marker(QStringLiteral("OSC"), ui->Chart, spectrum_colour);
}

void FrequencyAnalyser::set_initial_zoom_icons()
{
    ui->Vertical_Button->setIcon(QIcon(vertical_zoom_icon_path(true)));
    ui->Horizontal_Button->setIcon(QIcon(horizontal_zoom_icon_path(false)));
}

QList<QAbstractButton *> FrequencyAnalyser::zoom_buttons() const
{
    return {ui->Vertical_Button, ui->Horizontal_Button, ui->Auto_Button};
}

chart_axis_pair FrequencyAnalyser::chart_axes() const
{
    return {ui->Chart->xAxis, ui->Chart->yAxis};
}

// Vertical and horizontal: the mouse drags and zooms that axis. Automatic: every drawn spectrum
// sets both ranges and the mouse moves nothing.
void FrequencyAnalyser::set_zoom_mode(chart_range_mode mode)
{
    lock_in_chart_tools().set_chart_zoom_buttons(mode, spectrum_graph, ui->Chart, zoom_buttons());
    auto_range = mode == chart_range_automatic;
}

void FrequencyAnalyser::on_Vertical_Button_clicked()
{
    set_zoom_mode(chart_range_value_axis);
}

void FrequencyAnalyser::on_Horizontal_Button_clicked()
{
    set_zoom_mode(chart_range_key_axis);
}

void FrequencyAnalyser::on_Auto_Button_clicked()
{
    set_zoom_mode(chart_range_automatic);
}

void FrequencyAnalyser::chart_mouseprress()
{
    chart_pressed = true;
}

// The chart announces a move before it applies it to its axes, so the read-out catches up with
// the last move of a drag when the button is released.
void FrequencyAnalyser::chart_mouserelease()
{
    if (chart_pressed)
        refresh_cursor_values();
    chart_pressed = false;
}

// While the chart is dragged the cursors keep their pixels and show the readings under them.
void FrequencyAnalyser::chart_mousemove()
{
    if (chart_pressed)
        refresh_cursor_values();
}

// Each wheel step restarts the wait; the read-out follows once the steps have stopped.
void FrequencyAnalyser::chart_mousewheel()
{
    wheel_timer->start(wheel_settle_ms);
}

void FrequencyAnalyser::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}
