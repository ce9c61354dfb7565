// Panel navigation of the 60M window: the page button row, the diagram buttons that open a list,
// focus a value or open a pop-up, the pop-ups a press outside them closes, the drag handle above
// the display area and the collapsible tool panel. Nothing here sends a command.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_component_tools.h"

namespace {

// The page buttons, in row order; the index is the page of ToolWidget each one shows.
enum tool_page : int { input_page, reference_page, output_page, demodulator_page, sample_page };

constexpr qint32 reference_internal = 1;
constexpr qint32 reference_sweep = 2;
constexpr qint32 sineout_fixed = 1;
constexpr qint32 sineout_linear_sweep = 2;
constexpr qint32 sineout_log_sweep = 3;

void select_and_focus(QLineEdit *edit)
{
    lock_in_component_tools().select_line_edit_text_and_focus(edit);
}

} // namespace

lock_in_page_row Lockin_Amplifier_60M::page_row() const
{
    return lock_in_page_row_of(*ui);
}

void Lockin_Amplifier_60M::initialize_tool_bar()
{
    show_first_lock_in_page(page_row());
}

void Lockin_Amplifier_60M::show_page(int page)
{
    show_lock_in_page(page_row(), page);
}

void Lockin_Amplifier_60M::on_LockIn_Button_clicked()
{
    show_page(input_page);
}

void Lockin_Amplifier_60M::on_Reference_Button_clicked()
{
    show_page(reference_page);
}

void Lockin_Amplifier_60M::on_Output_Button_clicked()
{
    show_page(output_page);
}

void Lockin_Amplifier_60M::on_Demodulator_Button_clicked()
{
    show_page(demodulator_page);
}

void Lockin_Amplifier_60M::on_Sample_Button_clicked()
{
    show_page(sample_page);
}

// The block buttons open their combo box's list; a choice there runs the box's own slot.
void Lockin_Amplifier_60M::on_Impedance_Button_clicked()
{
    ui->Impedance_ComboBox->showPopup();
}

void Lockin_Amplifier_60M::on_Coupling_Button_clicked()
{
    ui->Coupling_ComboBox->showPopup();
}

void Lockin_Amplifier_60M::on_Gain_Button_clicked()
{
    ui->Gain_ComboBox->showPopup();
}

// The filter block opens the time constant list.
void Lockin_Amplifier_60M::on_Filter_Button_clicked()
{
    ui->TimeConstant_ComboBox->showPopup();
}

void Lockin_Amplifier_60M::on_Sync_Button_clicked()
{
    ui->Sync_ComboBox->showPopup();
}

void Lockin_Amplifier_60M::on_Sensitivity_Button_clicked()
{
    ui->Sensitivity_ComboBox->showPopup();
}

void Lockin_Amplifier_60M::on_TriggerMode_Button_clicked()
{
    ui->TriggerMode_Combox->showPopup();
}

void Lockin_Amplifier_60M::on_Phase_Button_clicked()
{
    select_and_focus(ui->Phase_Value);
}

// Internal: its frequency to type; sweep: the sweep pop-up; external and self: nothing.
void Lockin_Amplifier_60M::on_Frequency_Button_clicked()
{
    if (reference_parameters.reference_source == reference_internal)
        select_and_focus(ui->Internal_Frequency_Value_Edit);
    else if (reference_parameters.reference_source == reference_sweep)
        popups.show_panel(frequency_sweep_popup);
}

// Fixed: its amplitude to type; a sweep: the sweep pop-up; off: nothing.
void Lockin_Amplifier_60M::on_Sineout_Button_clicked()
{
    const qint32 type = sineout_parameters.sineout_type;
    if (type == sineout_fixed)
        select_and_focus(ui->FixSineout_Value_Edit);
    else if (type == sineout_linear_sweep || type == sineout_log_sweep)
        popups.show_panel(sineout_sweep_popup);
}

void Lockin_Amplifier_60M::on_Channel_Button_clicked()
{
    popups.show_panel(channel_out_popup);
}

void Lockin_Amplifier_60M::on_Harm_Button_clicked()
{
    popups.show_panel(demodulator_popup);
}

bool Lockin_Amplifier_60M::close_pop_up_panels_outside_cursor()
{
    return popups.close_outside_cursor();
}

// The handle between the diagram and the display area drags the diagram's height.
diagram_window_frame Lockin_Amplifier_60M::diagram_frame()
{
    return {this, ui->Separate, ui->Process_widget, &separator_drag, &process_height_ratio, &tool_panel, &popups};
}

// The handles' style sheets write their hover selector with two colons.
void Lockin_Amplifier_60M::create_tool_panel_buttons()
{
    tool_panel.create(this, ui->ToolBar_widget, ui->Separate_widget, tool_bar_expand_offset, tool_bar_expand_right_gap,
                      tool_panel_handles::handle_press::consumed, handle_hover_selector::double_colon);
}
