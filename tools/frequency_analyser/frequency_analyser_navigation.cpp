// The frequency analyser's tool panel: the Trigger, Cursor and Advanced page buttons. The
// handles that collapse and expand it are the shared tool_panel_handles.

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

#include <QTabBar>

using namespace frequency_analyser;

void FrequencyAnalyser::init_tool_tabs()
{
    ui->ToolWidget->tabBar()->hide();
    show_tool_page(trigger_page);
    ui->ToolWidget->installEventFilter(this);
}

// The chosen button shows its caption, its "on" icon and the wide style, the others only
// their "off" icons; the separators beside the chosen button are hidden.
void FrequencyAnalyser::show_tool_page(int page)
{
    apply_page_button_looks(tool_page_buttons(), {ui->Trigger_Button, ui->Cursor_Button, ui->Advanced_Button},
                            {ui->Separator_1, ui->Separator_2}, page, function_page_palette);
    ui->ToolWidget->setCurrentIndex(page);
}

void FrequencyAnalyser::on_Trigger_Button_clicked()
{
    show_tool_page(trigger_page);
}

void FrequencyAnalyser::on_Cursor_Button_clicked()
{
    show_tool_page(cursor_page);
}

void FrequencyAnalyser::on_Advanced_Button_clicked()
{
    show_tool_page(advanced_page);
}
