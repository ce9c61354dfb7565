// Panel navigation of the QK5140 window: the page button row, the diagram's pop-ups, the drag
// handle above the display area and the collapsible tool panel.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_component_tools.h"

namespace {

// The page buttons, in row order; the index is the page of ToolWidget each one shows.
enum tool_page : int { input_page, reference_page, output_page, demodulator_page, sample_page };

constexpr int reference_internal = 1;
constexpr int reference_sweep = 2;
constexpr int sineout_fixed = 0;
constexpr int sineout_last_sweep_type = 2;

} // namespace

lock_in_page_row lockin_amplifier_QK5140::page_row() const
{
    return lock_in_page_row_of(*ui);
}

void lockin_amplifier_QK5140::initialize_tool_bar()
{
    show_first_lock_in_page(page_row());
}

void lockin_amplifier_QK5140::show_page(int page)
{
    show_lock_in_page(page_row(), page);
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

void lockin_amplifier_QK5140::on_Frequency_Button_clicked()
{
    if (frequency_parameters.reference_source == reference_internal)
        lock_in_component_tools().select_line_edit_text_and_focus(ui->Internal_Frequency_Value_Edit);
    else if (frequency_parameters.reference_source == reference_sweep)
        popups.show_panel(frequency_sweep_popup);
}

void lockin_amplifier_QK5140::on_Sineout_Button_clicked()
{
    if (sineout_parameters.sineout_type == sineout_fixed)
        lock_in_component_tools().select_line_edit_text_and_focus(ui->FixSineout_Value_Edit);
    else if (sineout_parameters.sineout_type > sineout_fixed
             && sineout_parameters.sineout_type <= sineout_last_sweep_type)
        popups.show_panel(sineout_sweep_popup);
}

void lockin_amplifier_QK5140::on_Channel_Button_clicked()
{
    popups.show_panel(channel_out_popup);
}

void lockin_amplifier_QK5140::on_Harm_Button_clicked()
{
    popups.show_panel(demodulator_popup);
}

// The handle between the diagram and the display area drags the diagram's height.
diagram_window_frame lockin_amplifier_QK5140::diagram_frame()
{
    return {this, ui->Separate, ui->Process_widget, &split_drag, &split_ratio, &tool_panel, &popups};
}

void lockin_amplifier_QK5140::spetaratespace_display_change()
{
    tool_panel.highlight(true);
}
