// The PC-side PID window's two tool pages and its collapsible tool area.

#include "pid_control_window.h"

#include "ui_PID_Control_Window.h"

#include "page_button_looks.h"

#include <QTabBar>

namespace {

enum tool_page : int { configure_page = 0, sample_page = 1 };

// No width rule: the layout shares the row out.
const page_button_row &pid_page_buttons()
{
    static const page_button_row row{
        {"&Configure", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 0, 0},
        {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 0, 0}};
    return row;
}

// Right after a collapse the expand handle sits this far above the window's middle.
constexpr int expand_offset_after_collapse = 66;

} // namespace

void PID_Control_Window::tool_bar_init()
{
    ui->ToolWidget->tabBar()->hide();
    show_tool_page(configure_page);
}

// The press goes on to the handle once the window has toggled the area.
void PID_Control_Window::tool_area_handles_init()
{
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget, expand_offset_after_collapse,
                      tool_bar_expand_right_gap, tool_panel_handles::handle_press::passed_on);
}

void PID_Control_Window::show_tool_page(int page)
{
    apply_page_button_looks(pid_page_buttons(), {ui->Configure_Button, ui->Sample_Button}, {}, page,
                            lock_in_page_palette);
    ui->ToolWidget->setCurrentIndex(page);
}

void PID_Control_Window::on_Configure_Button_clicked()
{
    show_tool_page(configure_page);
}

void PID_Control_Window::on_Sample_Button_clicked()
{
    show_tool_page(sample_page);
}
