// The Oscilloscope window's tool pages, its collapsible tool column and the divider between
// the chart and the measurement area.

#include "oscilloscope.h"

#include "ui_Oscilloscope.h"

#include <QEvent>
#include <QIcon>
#include <QTabBar>

namespace {

enum tool_page : int { trigger_page = 0, cursor_page = 1 };

const QString active_page_style = QStringLiteral(
    "QPushButton{background-color: rgb(250, 250, 250);color: rgb(70, 80, 98);border-style:none;"
    "text-align : center;font-size:13px;font-weight:bold;font-family:\"Microsoft New Tai Lue\";}");
const QString inactive_page_style = QStringLiteral(
    "QPushButton{background-color: rgb(226, 226, 226);color: rgb(70, 80, 98);border-style:none;"
    "text-align : center;}");

QString page_icon(const char *name)
{
    return QStringLiteral(":/Oscilloscope/Icon/Oscilloscope_Icon/") + QLatin1String(name);
}

// The chart is never lower than 363 pixels and at least 110 stay below it; the ratio is the
// dragged height's.
constexpr panel_drag_limits chart_drag_limits{110, true, 363, false};

} // namespace

void Oscilloscope::initialize_tool_pages()
{
    ui->ToolWidget->tabBar()->hide();
    show_tool_page(trigger_page, true);
    ui->ToolWidget->installEventFilter(this);
}

// The chosen page's button shows its caption, its lit icon and the active style; the other an
// empty text. Only the window's set-up gives the trigger caption its shortcut.
void Oscilloscope::show_tool_page(int page, bool first_showing)
{
    const bool trigger = page == trigger_page;
    ui->Trigger_Button->setText(!trigger ? QString()
                                         : first_showing ? QStringLiteral("&Trigger") : QStringLiteral("Trigger"));
    ui->Trigger_Button->setIcon(QIcon(page_icon(trigger ? "Trigger_On.png" : "Trigger_Off.png")));
    ui->Trigger_Button->setStyleSheet(trigger ? active_page_style : inactive_page_style);
    ui->Cursor_Button->setText(trigger ? QString() : QStringLiteral("&Cursor"));
    ui->Cursor_Button->setIcon(QIcon(page_icon(trigger ? "Cursor_Off.png" : "Cursor_On.png")));
    ui->Cursor_Button->setStyleSheet(trigger ? inactive_page_style : active_page_style);
    ui->ToolWidget->setCurrentIndex(page);
}

void Oscilloscope::on_Trigger_Button_clicked()
{
    show_tool_page(trigger_page, false);
}

void Oscilloscope::on_Cursor_Button_clicked()
{
    show_tool_page(cursor_page, false);
}

void Oscilloscope::spetaratespace_display_change()
{
    tool_panel.highlight(true);
}

// The divider under the chart: a press starts the drag, moves set the chart's height, the
// release ends it.
bool Oscilloscope::separator_event(QEvent *event)
{
    return separator_drag.handle_event(event, ui->TopChart, this, chart_drag_limits, chart_height_ratio);
}
