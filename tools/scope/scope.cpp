// Construction, set-up, lifecycle and events of the scope window.

#include "scope.h"
#include "scope_form.h"

#include "ui_scope.h"

#include "kelvara_chart.h"
#include "lock_in_windows_auxiliary_tools.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>

using namespace qk6160_scope;

scope::scope(QWidget *parent)
    : converter_chart_window(parent)
    , ui(std::make_unique<Ui_scope>())
    , parent_widget(parent)
{
    set_up_frameless_window(*ui, this);
    load_style_sheet();
    initialize_parameters();
    initialize_chart();
    initialize_cursor_and_mouse();
    initialize_tool_bar();
    monitor_head = std::make_unique<measure_monitor_node>();
    monitor_head->x = monitor_head_x;
    monitor_head->y = monitor_head_y;
    last_monitor = monitor_head.get();
    connect_internal_signals();
}

scope::~scope()
{
    // Hiding the dying window takes the focus from its line edits, whose editingFinished would
    // otherwise reach a slot of a half-destroyed window.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    ui.reset();
}

void scope::load_style_sheet()
{
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(
        QStringLiteral(":/Style/Css/Oscilloscope_Style.qss")));
}

void scope::initialize_parameters()
{
    trigger_source = default_trigger_source;
    trigger_slope = default_trigger_slope;
    trigger_level = default_trigger_level;
    trigger_hysteresis = default_trigger_hysteresis;
    trigger_position = default_trigger_position;
    for (int channel = 0; channel < channel_count; ++channel) {
        channels[channel].enabled = true;
        channels[channel].source = default_channel_sources[channel];
        channels[channel].samples = QVector<double>(samples_per_channel, 0.0);
    }
    sampling = qk6160_scope_sampling();
}

// Four graphs on the shared key axis, each with a value axis of its own; only channel 1's shows.
void scope::initialize_chart()
{
    const auto &pens = channel_pens();
    chart_state = build_channel_chart({QColor(255, 182, 195), QColor(255, 255, 255)},
                                      QVector<channel_graph_pen>(pens.begin(), pens.end()),
                                      {QString(), QStringLiteral("V")}, chart_controls());
    run = running;
    ui->overload_tips_label->hide();
    connect(ui->chart, &QCustomPlot::plottableClick, this, &scope::scope_chart_graph_select_slot);
}

void scope::initialize_tool_bar()
{
    tool_panel.create(this, ui->tool_bar_menu, ui->tool_bar_separator_widget);
    ui->tool_bar_function_tab_widget->tabBar()->hide();
    select_tool_bar_page(trigger_page);
}

// The overload flag and the measurement values come back to the window through its own signals.
void scope::connect_internal_signals()
{
    installEventFilter(this);
    connect(this, &scope::chart_range_overload_signal_send, this, &scope::chart_range_overload_display_slot);
    qRegisterMetaType<QList<qreal>>("QList<qreal>");
    connect(this, &scope::monitor_numeric_display_signal_send, this, &scope::adc_numeric_display_slot);
}

bool scope::eventFilter(QObject *watched, QEvent *event)
{
    if (filter_tool_panel_and_cursor_event(tool_panel, cursor_block, watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void scope::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    tool_panel.place();
}

void scope::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui->chart->replot(QCustomPlot::rpQueuedReplot);
}
