// Panel navigation of the QK5140 window: the page button row, the diagram's pop-ups, the drag
// handle above the display area and the collapsible tool panel.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_windows_auxiliary_tools.h"
#include "panel_geometry.h"
#include "qk5140_panel_rules.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>

#include <array>

namespace {

constexpr int reference_internal = 1;
constexpr int reference_sweep = 2;
constexpr int sineout_fixed = 0;
constexpr int sineout_last_sweep_type = 2;

void select_and_focus(QLineEdit *edit)
{
    edit->selectAll();
    edit->setFocus(Qt::OtherFocusReason);
}

} // namespace

void lockin_amplifier_QK5140::initialize_tool_bar()
{
    ui->ToolWidget->tabBar()->hide();
    show_page(qk5140_page_input);
    ui->LockIn_Button->setText(qk5140_first_input_button_text());
}

void lockin_amplifier_QK5140::show_page(int page)
{
    const std::array<QPushButton *, qk5140_page_count> buttons{ui->LockIn_Button, ui->Reference_Button,
                                                               ui->Output_Button, ui->Demodulator_Button,
                                                               ui->Sample_Button};
    const auto apply = [&](int button) {
        const qk5140_page_button_look look = qk5140_page_button_look_of(button, page);
        buttons[size_t(button)]->setText(look.text);
        buttons[size_t(button)]->setIcon(QIcon(look.icon));
        buttons[size_t(button)]->setStyleSheet(look.style);
    };
    for (int button = 0; button < qk5140_page_count; ++button) {
        if (button != page)
            apply(button);
    }
    apply(page);
    const std::array<QWidget *, 4> separators{ui->Separator_1, ui->Separator_2, ui->Separator_3, ui->Separator_4};
    for (size_t i = 0; i < separators.size(); ++i)
        separators[i]->setVisible(!qk5140_separator_hidden(int(i) + 1, page));
    ui->ToolWidget->setCurrentIndex(page);
}

void lockin_amplifier_QK5140::on_LockIn_Button_clicked()
{
    show_page(qk5140_page_input);
}

void lockin_amplifier_QK5140::on_Reference_Button_clicked()
{
    show_page(qk5140_page_reference);
}

void lockin_amplifier_QK5140::on_Output_Button_clicked()
{
    show_page(qk5140_page_output);
}

void lockin_amplifier_QK5140::on_Demodulator_Button_clicked()
{
    show_page(qk5140_page_demodulator);
}

void lockin_amplifier_QK5140::on_Sample_Button_clicked()
{
    show_page(qk5140_page_sample);
}

QWidget *lockin_amplifier_QK5140::popup(int which) const
{
    switch (which) {
    case frequency_sweep_popup:
        return ui->Internal_SweeoFrequency_SubWidget;
    case sineout_sweep_popup:
        return ui->Sineout_Sweep_SubWidget;
    case channel_out_popup:
        return ui->CH_Out_SubWidget;
    default:
        return ui->Demodulator_SubWidget;
    }
}

// Edges count as inside.
bool lockin_amplifier_QK5140::cursor_outside_popup(int which) const
{
    const QWidget *shown = popup(which);
    return !shown->rect().contains(shown->mapFromGlobal(QCursor::pos()));
}

// A pop-up under the mouse stays open.
void lockin_amplifier_QK5140::hide_popup_outside_cursor(int which)
{
    if (!popup(which)->isHidden() && cursor_outside_popup(which))
        popup(which)->hide();
}

bool lockin_amplifier_QK5140::hide_popups_outside_cursor()
{
    for (int which = 0; which < popup_count; ++which)
        hide_popup_outside_cursor(which);
    return true;
}

void lockin_amplifier_QK5140::show_popup(int which)
{
    popup(which)->show();
    for (int other = 0; other < popup_count; ++other) {
        if (other != which)
            hide_popup_outside_cursor(other);
    }
}

void lockin_amplifier_QK5140::on_Frequency_Button_clicked()
{
    if (frequency_parameters.reference_source == reference_internal)
        select_and_focus(ui->Internal_Frequency_Value_Edit);
    else if (frequency_parameters.reference_source == reference_sweep)
        show_popup(frequency_sweep_popup);
}

void lockin_amplifier_QK5140::on_Sineout_Button_clicked()
{
    if (sineout_parameters.sineout_type == sineout_fixed)
        select_and_focus(ui->FixSineout_Value_Edit);
    else if (sineout_parameters.sineout_type > sineout_fixed
             && sineout_parameters.sineout_type <= sineout_last_sweep_type)
        show_popup(sineout_sweep_popup);
}

void lockin_amplifier_QK5140::on_Channel_Button_clicked()
{
    show_popup(channel_out_popup);
}

void lockin_amplifier_QK5140::on_Harm_Button_clicked()
{
    show_popup(demodulator_popup);
}

// The handle between the diagram and the display area: a press starts the drag, moves set the
// diagram's height, the release ends it.
bool lockin_amplifier_QK5140::splitter_handle_event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        split_dragging = true;
        return true;
    case QEvent::MouseButtonRelease:
        split_dragging = false;
        return true;
    case QEvent::MouseMove: {
        if (!split_dragging)
            return true;
        const int pointer_y = qRound(static_cast<QMouseEvent *>(event)->localPos().y());
        if (const auto step = qk5140_split_drag(pointer_y, ui->Process_widget->height(), height())) {
            ui->Process_widget->setMinimumHeight(step->minimum_height);
            split_ratio = step->ratio;
        }
        return true;
    }
    default:
        return false;
    }
}

bool lockin_amplifier_QK5140::tool_panel_button_event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        toggle_tool_panel();
        return true;
    case QEvent::HoverEnter:
        highlight_tool_panel_edge(true);
        return false;
    case QEvent::HoverLeave:
        highlight_tool_panel_edge(false);
        return false;
    default:
        return false;
    }
}

void lockin_amplifier_QK5140::highlight_tool_panel_edge(bool on)
{
    ui->ToolBar_widget->setStyleSheet(qk5140_tool_bar_style(on));
}

void lockin_amplifier_QK5140::spetaratespace_display_change()
{
    highlight_tool_panel_edge(true);
}

void lockin_amplifier_QK5140::toggle_tool_panel()
{
    tool_panel_collapsed = !tool_panel_collapsed;
    tool_panel_collapse_button->setVisible(!tool_panel_collapsed);
    tool_panel_expand_button->setVisible(tool_panel_collapsed);
    if (tool_panel_collapsed) {
        ui->ToolBar_widget->setFixedWidth(tool_bar_collapsed_width);
        tool_panel_expand_button->setGeometry(qk5140_expand_button_rect_after_collapse(size()));
    } else {
        ui->ToolBar_widget->setFixedWidth(tool_bar_expanded_width);
        tool_panel_collapse_button->setGeometry(tool_bar_collapse_button_rect(ui->ToolBar_widget->height()));
    }
}

void lockin_amplifier_QK5140::create_tool_panel_buttons()
{
    lock_in_windows_auxiliary_tools tools;
    const QRect collapse = tool_bar_collapse_button_rect(ui->Separate_widget->height());
    const QRect expand = tool_bar_expand_button_rect(size());
    const QIcon collapse_icon(QStringLiteral(":/Icon/Icon/Separate_Sign.png"));
    tool_panel_collapse_button = tools.create_tool_bar_button(collapse.x(), collapse.y(), collapse.width(),
                                                              collapse.height(), collapse_icon, false,
                                                              ui->Separate_widget);
    tool_panel_expand_button =
        tools.create_tool_bar_button(expand.x(), expand.y(), expand.width(), expand.height(),
                                     QIcon(QStringLiteral(":/Icon/Icon/Separate_Sign1.png")), true, this);
    tool_panel_expand_button->hide();
    tool_panel_collapse_button->show();
    for (QPushButton *button : {tool_panel_collapse_button, tool_panel_expand_button}) {
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);
    }
}
