// Construction, set-up, lifecycle and events of the QK6160 spectrum window.

#include "fft.h"
#include "fft_form.h"

#include "ui_fft.h"

#include "lock_in_chart_tools.h"
#include "lock_in_windows_auxiliary_tools.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QShowEvent>

using namespace qk6160_spectrum;

fft::fft(QWidget *parent)
    : converter_chart_window(parent)
    , ui(std::make_unique<Ui_fft>())
    , parent_widget(parent)
{
    set_up_frameless_window(*ui, this);
    load_style_sheet();
    initialize_parameters();
    initialize_spectrum_chart();
    connect_chart_events();
    initialize_tool_bar();
    connect_range_overload();
}

// The form record goes first; the chart, cursors, read-out box, handles and timer go with the
// widget tree.
fft::~fft()
{
    ui.reset();
}

void fft::load_style_sheet()
{
    setStyleSheet(lock_in_windows_auxiliary_tools().read_style_sheet_file(
        QStringLiteral(":/Style/Css/FrequencyAnalyser_Style.qss")));
}

// The same settings the form's start items show, so building the form sent nothing.
void fft::initialize_parameters()
{
    channel_enabled = default_channel_enabled;
    fft_window_type = default_window_type;
    sampling = qk6160_scope_sampling();
}

// The overload flag comes back to the window through its own signal.
void fft::connect_range_overload()
{
    installEventFilter(this);
    connect(this, &fft::chart_range_overload_signal_send, this, &fft::chart_range_overload_display_slot);
}

bool fft::eventFilter(QObject *watched, QEvent *event)
{
    if (filter_tool_panel_and_cursor_event(tool_panel, cursor_block, watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void fft::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    tool_panel.place();
}

void fft::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lock_in_chart_tools().replot_chart_queued(ui->chart);
}
