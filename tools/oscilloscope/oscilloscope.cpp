// Construction, set-up, lifecycle and events of the Oscilloscope window.

#include "oscilloscope.h"
#include "oscilloscope_form.h"

#include "ui_Oscilloscope.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"

#include <QEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

const QColor trace_colour(79, 104, 211);

} // namespace

Oscilloscope::Oscilloscope(QWidget *parent, int instrument_type)
    : QWidget(parent)
    , ui(std::make_unique<Ui_Oscilloscope>())
    , parent_widget(parent)
{
    set_up_frameless_window(*ui, this);
    load_window_style_sheet();
    wheel_timer = new QTimer(this);
    configure_for_instrument_type(instrument_type);
    create_level_unit_menu();
    setup_chart();
    create_cursors();
    initialize_tool_pages();
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget);
    ui->Separate->installEventFilter(this);
    ui->Chart_Range_Ovld_State_label->hide();
    qRegisterMetaType<measurement_mode_enum>("measurement_mode_enum");
    monitor_head = std::make_unique<measure_monitor_node>();
    monitor_head->x = oscilloscope::monitor_head_x;
    monitor_head->y = oscilloscope::monitor_head_y;
    last_monitor = monitor_head.get();
}

Oscilloscope::~Oscilloscope()
{
    // Hiding the dying window takes the focus from its line edits, whose editingFinished would
    // otherwise reach a slot of a half-destroyed window.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    ui.reset();
}

void Oscilloscope::load_window_style_sheet()
{
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(
        QStringLiteral(":/Style/Css/Oscilloscope_Style.qss")));
}

// Each family shows its own rate and length lists, at the same places.
void Oscilloscope::configure_for_instrument_type(int instrument_type)
{
    const oscilloscope::family_settings family = oscilloscope::family_settings_of(instrument_type);
    if (!family.pxie_lists) {
        ui->Sample_Rate_Value_pxie->hide();
        ui->Sample_Length_Value_ComboBox_pxie->hide();
    }
    if (!family.lockin_60m_lists) {
        ui->Sample_Rate_Value_60M->hide();
        ui->Sample_Length_Value_ComboBox_60m->hide();
    }
    sample_interval = oscilloscope::default_sample_interval;
    sample_period = family.sample_period;
    longest_typed_length = family.longest_length;
    // The typed length lies outside its page and is never seen: Tab passes it by.
    ui->Sample_Length_Value->setFocusPolicy(Qt::NoFocus);
}

void Oscilloscope::setup_chart()
{
    QCustomPlot *chart = ui->TopChart;
    graph = chart->addGraph(chart->xAxis, chart->yAxis);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    graph->setAdaptiveSampling(false);
    graph->setPen(QPen(trace_colour, 1.0));

    // The mouse drags and zooms the value axis until a zoom button says otherwise.
    set_zoom_mode(chart_range_value_axis);
    const double key_step = sample_period * sample_interval;
    chart->xAxis->setRange(x_span[0] * key_step, x_span[1] * key_step);
    chart->yAxis->setRange(-1, 1);
    for (QCPAxis *axis : {chart->xAxis, chart->yAxis}) {
        style_chart_axis(axis);
        axis->setSelectedTickLabelFont(axis->tickLabelFont());
    }
    chart->yAxis->setNumberFormat(QStringLiteral("gbc"));
    chart->xAxis2->setVisible(false);
    chart->yAxis2->setVisible(false);
    chart->legend->setVisible(false);
    set_tick_label_unit(chart->xAxis, QStringLiteral("s"));
    set_tick_label_unit(chart->yAxis, QStringLiteral("V"));

    // The left 85 pixels of the plot fade from blue into white.
    QLinearGradient background(0, chart->height(), 85, chart->height());
    background.setColorAt(0, QColor(108, 135, 253));
    background.setColorAt(1, Qt::white);
    chart->axisRect()->setBackground(QBrush(background));

    create_zero_badge();
}

// The "OSC" badge the value axis keeps beside its zero tick.
void Oscilloscope::create_zero_badge()
{
    zero_badge = create_chart_zero_marker(QStringLiteral("OSC"), ui->TopChart, trace_colour);
    zero_badge->show();
}

bool Oscilloscope::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Separate) {
        if (separator_event(event))
            return true;
    } else if (tool_panel.is_handle(watched)) {
        if (tool_panel.handle_event(event))
            return true;
    } else {
        cursor_block.drag_event(watched, event);
    }
    return QWidget::eventFilter(watched, event);
}

void Oscilloscope::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    tool_panel.place();
    if (const auto height = panel_minimum_height(chart_height_ratio, this->height()))
        ui->TopChart->setMinimumHeight(*height);
    ui->Measure_Widget->setMinimumHeight(measure_area_height);
    relayout_measurement_monitors();
}

void Oscilloscope::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui->TopChart->replot(QCustomPlot::rpQueuedReplot);
}
