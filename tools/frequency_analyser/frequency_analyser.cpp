// Construction, assembly, lifecycle and events of the frequency analyser.

#include "frequency_analyser.h"
#include "frequency_analyser_form.h"

#include "ui_FrequencyAnalyser.h"

#include "lock_in_windows_auxiliary_tools.h"

#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

FrequencyAnalyser::FrequencyAnalyser(QWidget *parent, int type)
    : QWidget(parent)
    , ui(std::make_unique<Ui_FrequencyAnalyser>())
{
    set_up_frameless_window(*ui, this);
    assemble_window(type);
}

// The form record goes first; the chart, the cursors, the read-out panel with its shadow and
// the timer go with the widget tree.
FrequencyAnalyser::~FrequencyAnalyser()
{
    ui.reset();
}

void FrequencyAnalyser::assemble_window(int type)
{
    apply_style_sheet();
    wheel_timer = new QTimer(this);
    configure_model_panel(type);
    setup_chart();
    create_zero_marker();
    set_initial_zoom_icons();
    connect_cursor_signals();
    init_tool_tabs();
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget, frequency_analyser::expand_offset_after_collapse,
                      frequency_analyser::expand_handle_gap, tool_panel_handles::handle_press::passed_on);
    load_window_tables();
    show_range_overload(false);
}

void FrequencyAnalyser::apply_style_sheet()
{
    const QString path = QStringLiteral(":/Style/Css/FrequencyAnalyser_Style.qss");
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(path));
}

// Each family has its own rate and length lists at the same place; the other pair is hidden.
void FrequencyAnalyser::configure_model_panel(int type)
{
    const sampling_family family = sampling_family_of(type);
    if (family == sampling_family::none)
        return;
    const bool pxie = family == sampling_family::pxie;
    ui->Sample_Rate_Value_60M->setVisible(!pxie);
    ui->Sample_Length_Value_Combox_60m->setVisible(!pxie);
    ui->Sample_Rate_Value_pxie->setVisible(pxie);
    ui->Sample_Length_Value_Combox_pxie->setVisible(pxie);
    sample_interval = frequency_analyser::default_sample_interval;
    sample_rate = frequency_analyser::default_sample_rate(family);
}

// The panel's handles pass their presses on (made so at assembly): nothing is consumed.
bool FrequencyAnalyser::eventFilter(QObject *watched, QEvent *event)
{
    if (filter_tool_panel_and_cursor_event(tool_panel, cursor_block, watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void FrequencyAnalyser::resizeEvent(QResizeEvent *)
{
    tool_panel.place();
}

void FrequencyAnalyser::showEvent(QShowEvent *)
{
    ui->Chart->replot(QCustomPlot::rpQueuedReplot);
}
