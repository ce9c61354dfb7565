// The QK6160 spectrum window's tool column: the Configure and Cursor page buttons over the hidden
// tab bar, and the handles that collapse and expand the column (the shared tool_panel_handles).

#include "fft.h"

#include "ui_fft.h"

#include <QTabBar>

using namespace qk6160_spectrum;

void fft::initialize_tool_bar()
{
    tool_panel.create(this, ui->tool_bar_menu, ui->tool_bar_separator_widget);
    ui->tool_bar_function_tab_widget->tabBar()->hide();
    show_tool_bar_tab(configure_page);
}

void fft::show_tool_bar_tab(int page)
{
    apply_page_button_looks(page_buttons(), {ui->trigger_tab_button, ui->cursor_tab_button}, {}, page);
    ui->tool_bar_function_tab_widget->setCurrentIndex(page);
}

void fft::on_trigger_tab_button_clicked()
{
    show_tool_bar_tab(configure_page);
}

void fft::on_cursor_tab_button_clicked()
{
    show_tool_bar_tab(cursor_page);
}
