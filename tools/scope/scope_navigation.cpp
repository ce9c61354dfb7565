// The scope window's tool pages: the three page buttons over the hidden tab bar.

#include "scope.h"

#include "ui_scope.h"

using namespace qk6160_scope;

void scope::select_tool_bar_page(int page)
{
    apply_page_button_looks(page_buttons(), {ui->trigger_tab_button, ui->cursor_tab_button, ui->measure_tab_button},
                            {ui->tool_bar_separator_1, ui->tool_bar_separator_2}, page);
    ui->tool_bar_function_tab_widget->setCurrentIndex(page);
}

void scope::on_trigger_tab_button_clicked()
{
    select_tool_bar_page(trigger_page);
}

void scope::on_cursor_tab_button_clicked()
{
    select_tool_bar_page(cursor_page);
}

void scope::on_measure_tab_button_clicked()
{
    select_tool_bar_page(measure_page);
}
