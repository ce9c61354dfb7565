// The sweeper window's two tool pages and its collapsible tool column.

#include "sweeper_window.h"

#include "ui_sweeper_window.h"

#include <QTabBar>

// Page 0 first, its button 120 px wide; the column folds by its handles.
void sweeper_window::setup_tool_bar()
{
    ui->sweeper_tool_widget->tabBar()->hide();
    show_tool_page(sweeper::configure_page, sweeper::tool_page_buttons_at_setup(), function_page_palette);
    tool_panel.create(this, ui->sweeper_tool_bar_widget, ui->sweeper_tool_bar_separate);
}

void sweeper_window::show_tool_page(int page, const page_button_row &row, const page_button_palette &palette)
{
    apply_page_button_looks(row, {ui->sweeper_configure_tool_button, ui->sweeper_save_tool_button}, {}, page,
                            palette);
    ui->sweeper_tool_widget->setCurrentIndex(page);
}

void sweeper_window::on_sweeper_configure_tool_button_clicked()
{
    show_tool_page(sweeper::configure_page, sweeper::tool_page_buttons(), sweeper::tool_page_palette);
}

void sweeper_window::on_sweeper_save_tool_button_clicked()
{
    show_tool_page(sweeper::save_page, sweeper::tool_page_buttons(), sweeper::tool_page_palette);
}
