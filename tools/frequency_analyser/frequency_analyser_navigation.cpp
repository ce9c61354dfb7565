// The frequency analyser's tool panel: the Trigger, Cursor and Advanced page buttons. The
// handles that collapse and expand it are the shared tool_panel_handles.

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

#include <QTabBar>

#include <array>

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
    const std::array<QPushButton *, tool_page_count> buttons{ui->Trigger_Button, ui->Cursor_Button,
                                                             ui->Advanced_Button};
    for (int button = 0; button < tool_page_count; ++button) {
        const page_button_look look = page_button_look_of(tool_page_buttons(), button, page, function_page_palette);
        buttons[size_t(button)]->setText(look.text);
        buttons[size_t(button)]->setIcon(QIcon(look.icon));
        buttons[size_t(button)]->setStyleSheet(look.style);
    }
    ui->Separator_1->setVisible(!page_separator_hidden(1, page));
    ui->Separator_2->setVisible(!page_separator_hidden(2, page));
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
