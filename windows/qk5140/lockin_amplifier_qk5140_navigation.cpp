// Panel navigation of the QK5140 window: the page button row, the diagram's pop-ups, the drag
// handle above the display area and the collapsible tool panel.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "page_button_looks.h"
#include "panel_geometry.h"
#include "tool_page_row.h"

#include <QCursor>
#include <QEvent>
#include <QTabBar>

#include <array>

namespace {

// The page buttons, in row order; the index is the page of ToolWidget each one shows.
enum tool_page : int { input_page, reference_page, output_page, demodulator_page, sample_page, page_count };

// The diagram panel is never lower than 363 pixels and more than 70 stay below it; its share of
// the window height is never below the lowest height's.
constexpr panel_drag_limits diagram_drag_limits{70, false, 363, true};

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
    show_page(input_page);
    ui->LockIn_Button->setText(first_input_page_button_text());
}

void lockin_amplifier_QK5140::show_page(int page)
{
    show_tool_page_row(lock_in_page_buttons(),
                       {{ui->LockIn_Button, ui->Reference_Button, ui->Output_Button, ui->Demodulator_Button, ui->Sample_Button},
                        {ui->Separator_1, ui->Separator_2, ui->Separator_3, ui->Separator_4},
                        ui->ToolWidget},
                       page);
}

void lockin_amplifier_QK5140::on_LockIn_Button_clicked()
{
    show_page(input_page);
}

void lockin_amplifier_QK5140::on_Reference_Button_clicked()
{
    show_page(reference_page);
}

void lockin_amplifier_QK5140::on_Output_Button_clicked()
{
    show_page(output_page);
}

void lockin_amplifier_QK5140::on_Demodulator_Button_clicked()
{
    show_page(demodulator_page);
}

void lockin_amplifier_QK5140::on_Sample_Button_clicked()
{
    show_page(sample_page);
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
    return split_drag.handle_event(event, ui->Process_widget, this, diagram_drag_limits, split_ratio);
}

void lockin_amplifier_QK5140::spetaratespace_display_change()
{
    tool_panel.highlight(true);
}
