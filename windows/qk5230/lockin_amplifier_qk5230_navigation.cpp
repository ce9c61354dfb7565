// Panel navigation of the QK5230 window: the page button row, the drag handle above the display
// area, the collapsible tool panel and the channel-output pop-up.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

namespace {

// The page buttons, in row order; the index is the page of ToolWidget each one shows.
enum tool_page : int { input_page, reference_page, output_page, demodulator_page, sample_page };

} // namespace

lock_in_page_row Lockin_amplifier_qk5230::page_row() const
{
    return lock_in_page_row_of(*ui);
}

void Lockin_amplifier_qk5230::show_page(int page)
{
    show_lock_in_page(page_row(), page, qk5230::page_buttons());
}

void Lockin_amplifier_qk5230::on_LockIn_Button_clicked()
{
    show_page(input_page);
}

void Lockin_amplifier_qk5230::on_Reference_Button_clicked()
{
    show_page(reference_page);
}

void Lockin_amplifier_qk5230::on_Output_Button_clicked()
{
    show_page(output_page);
}

void Lockin_amplifier_qk5230::on_Demodulator_Button_clicked()
{
    show_page(demodulator_page);
}

void Lockin_amplifier_qk5230::on_Sample_Button_clicked()
{
    show_page(sample_page);
}

// The handle between the diagram and the display area drags the diagram's height (more than 70
// pixels stay below it, never lower than 363, the share kept the dragged height's, even below
// that floor); a press on the diagram or the pop-up outside the open pop-up closes it.
diagram_window_frame Lockin_amplifier_qk5230::diagram_frame()
{
    return {this,         ui->Separate, ui->Process_widget, &split_drag, &process_height_ratio,
            &tool_panel,  &popups,      lock_in_diagram_drag_limits_dragged_ratio};
}
