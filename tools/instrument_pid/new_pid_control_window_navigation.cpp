// The instrument PID window's tool pages, its collapsible tool panel and the separators that
// drag each channel page's diagram.

#include "new_pid_control_window.h"

#include "ui_new_pid_control_window.h"

#include "page_button_looks.h"
#include "panel_geometry.h"

#include <QTabBar>

namespace {

// "&Configure" and "&Sample"; neither sets a width.
const page_button_row &tool_page_buttons()
{
    static const page_button_row row{
        {"&Configure", ":/pid/Icon/pid/Input_On.png", ":/pid/Icon/pid/Input_off.png", 0, 0},
        {"&Sample", ":/pid/Icon/pid/Set_on.png", ":/pid/Icon/pid/Set_off.png", 0, 0},
    };
    return row;
}

// Right after a collapse the expand handle sits this far above the window's middle.
constexpr int expand_offset_after_collapse = 66;

} // namespace

// Only the two tool-bar buttons turn the panel's pages. A press on a panel handle toggles the
// panel and still reaches the handle.
void new_pid_control_window::setup_tool_buttons()
{
    ui->pid_tool_widget->tabBar()->hide();
    show_tool_page(configure_page);
    tool_panel.create(this, ui->pid_toolbar_widget, ui->pid_separate_widget, expand_offset_after_collapse,
                      tool_bar_expand_right_gap, tool_panel_handles::handle_press::passed_on);
}

void new_pid_control_window::watch_separators()
{
    ui->pid_separate_channel_1->installEventFilter(this);
    ui->pid_separate_channel_2->installEventFilter(this);
}

void new_pid_control_window::show_tool_page(int page)
{
    apply_page_button_looks(tool_page_buttons(), {ui->pid_configure_button, ui->pid_sample_button}, {}, page,
                            lock_in_page_palette);
    ui->pid_tool_widget->setCurrentIndex(page);
}

void new_pid_control_window::on_pid_configure_button_clicked()
{
    show_tool_page(configure_page);
}

void new_pid_control_window::on_pid_sample_button_clicked()
{
    show_tool_page(sample_page);
}

// One drag flag serves both separators; a move stores the page's share of the height from the
// dragged height, also where the diagram is held at its lowest height.
bool new_pid_control_window::drag_diagram_separator(QEvent *event, QWidget *container, int page)
{
    return separator_drag.handle_event(event, container, this, lock_in_diagram_drag_limits_dragged_ratio,
                                       diagram_height_ratio[std::size_t(page)]);
}

void new_pid_control_window::apply_diagram_heights()
{
    lock_in_windows_auxiliary_tools tools;
    tools.set_widget_minimum_height(diagram_height_ratio[0], ui->pid_process_widget, this);
    tools.set_widget_minimum_height(diagram_height_ratio[1], ui->pid_process_widget_2, this);
}
