// The frequency analyser's tool panel: the Trigger, Cursor and Advanced page buttons and the
// handles that collapse the panel to the window's edge and expand it again.

#include "frequency_analyser.h"

#include "ui_FrequencyAnalyser.h"

#include "lock_in_windows_auxiliary_tools.h"
#include "panel_geometry.h"
#include "panel_style_texts.h"

#include <QEvent>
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

void FrequencyAnalyser::create_panel_toggle_buttons()
{
    lock_in_windows_auxiliary_tools tools;
    const QRect collapse = tool_bar_collapse_button_rect(ui->Separate_widget->height());
    const QRect expand = tool_bar_expand_button_rect(size(), tool_bar_expand_offset, expand_handle_gap);
    collapse_button = tools.create_tool_bar_button(collapse.x(), collapse.y(), collapse.width(), collapse.height(),
                                                   QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign.png")), false,
                                                   ui->Separate_widget);
    expand_button = tools.create_tool_bar_button(expand.x(), expand.y(), expand.width(), expand.height(),
                                                 QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign1.png")), true, this);
    collapse_button->show();
    expand_button->hide();
    for (QPushButton *button : {collapse_button, expand_button}) {
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);
    }
}

// Hovering a handle marks the tool bar's edge green; a press collapses or expands the panel.
void FrequencyAnalyser::panel_button_event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        set_toolbar_hover_style(true);
        break;
    case QEvent::HoverLeave:
        set_toolbar_hover_style(false);
        break;
    case QEvent::MouseButtonPress:
        toggle_tool_panel();
        break;
    default:
        break;
    }
}

void FrequencyAnalyser::set_toolbar_hover_style(bool hovered)
{
    ui->ToolBar_widget->setStyleSheet(tool_bar_style(hovered, QStringLiteral("ToolBar_widget")));
}

// Collapsed, the tool bar keeps 2 pixels and the expand handle sits at the window's right edge.
void FrequencyAnalyser::toggle_tool_panel()
{
    collapsed = !collapsed;
    lock_in_windows_auxiliary_tools().set_tool_bar_expanded(!collapsed, collapse_button, expand_button,
                                                            ui->ToolBar_widget, this, expand_offset_after_collapse,
                                                            expand_handle_gap);
}
