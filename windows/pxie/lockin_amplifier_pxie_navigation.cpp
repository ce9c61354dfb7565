// Navigation of the PXIe window: the diagram's buttons lead to the setting they picture or open
// their pop-up, a press elsewhere closes the pop-ups the mouse is not over, the page buttons choose
// the tool page, the handles fold the tool panel away and the bar below the diagram sets its
// height. Nothing here sends a command.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "page_button_looks.h"

namespace {

// The tool panel's page buttons, in row order.
const page_button_row &pxie_page_buttons()
{
    static const page_button_row row{
        {"&Input", ":/LockIn/Icon/LockIn/Input_On.png", ":/LockIn/Icon/LockIn/Input_off.png", 50, 90},
        {"&Frequency", ":/LockIn/Icon/LockIn/Wave_on.png", ":/LockIn/Icon/LockIn/Wave_off.png", 40, 120},
        {"&Output", ":/LockIn/Icon/LockIn/Output_On.png", ":/LockIn/Icon/LockIn/Output_Off.png", 50, 90},
        {"&Sample", ":/LockIn/Icon/LockIn/Set_on.png", ":/LockIn/Icon/LockIn/Set_off.png", 50, 90},
    };
    return row;
}

constexpr qint32 current_input = 2;
constexpr qint32 internal_reference = 1;

} // namespace

void Lockin_Amplifier_PXIE::on_Coupling_Button_clicked()
{
    ui->Coupling_ComboBox->showPopup();
}

void Lockin_Amplifier_PXIE::on_Range_Button_clicked()
{
    const bool current = tables.input_settings[std::size_t(selected_record())].input_source >= current_input;
    (current ? ui->Range_A_ComboBox : ui->Range_ComboBox)->showPopup();
}

void Lockin_Amplifier_PXIE::on_Filter_Button_clicked()
{
    select_line_edit_text_and_focus(ui->TimeConstant_Value);
}

void Lockin_Amplifier_PXIE::on_Sync_Button_clicked()
{
    ui->Sync_ComboBox->showPopup();
}

// Only the internal reference has a frequency to type.
void Lockin_Amplifier_PXIE::on_Frequency_Button_clicked()
{
    if (tables.reference_settings[std::size_t(selected_record())].reference_source == internal_reference)
        select_line_edit_text_and_focus(ui->Internal_Frequency_Value_Edit);
}

void Lockin_Amplifier_PXIE::on_TriggerMode_Button_clicked()
{
    ui->TriggerMode_Combox->showPopup();
}

void Lockin_Amplifier_PXIE::on_Sineout_Button_clicked()
{
    select_line_edit_text_and_focus(ui->FixSineout_Value_Edit);
}

// A pop-up's button opens it and closes the first other open one, unless the mouse is over that.
void Lockin_Amplifier_PXIE::on_Phase_Button_clicked()
{
    popups.show_panel(phase_popup, diagram_popups::closing::first_open_other);
}

void Lockin_Amplifier_PXIE::on_Channel_Button_clicked()
{
    popups.show_panel(channel_out_popup, diagram_popups::closing::first_open_other);
}

void Lockin_Amplifier_PXIE::on_Harm_Button_clicked()
{
    popups.show_panel(demodulator_popup, diagram_popups::closing::first_open_other);
}

void Lockin_Amplifier_PXIE::on_LockIn_Button_clicked()
{
    show_page(input_page);
}

void Lockin_Amplifier_PXIE::on_Reference_Button_clicked()
{
    show_page(frequency_page);
}

void Lockin_Amplifier_PXIE::on_Output_Button_clicked()
{
    show_page(output_page);
}

void Lockin_Amplifier_PXIE::on_Sample_Button_clicked()
{
    show_page(sample_page);
}

void Lockin_Amplifier_PXIE::show_page(int page)
{
    apply_page_button_looks(pxie_page_buttons(),
                            {ui->LockIn_Button, ui->Reference_Button, ui->Output_Button, ui->Sample_Button},
                            {ui->Separator_1, ui->Separator_2, ui->Separator_3}, page);
    ui->ToolWidget->setCurrentIndex(page);
}

// The bar between the diagram and the display area drags the diagram's height.
diagram_window_frame Lockin_Amplifier_PXIE::diagram_frame()
{
    return {this, ui->Separate, ui->Process_widget, &split_drag, &process_height_ratio, &tool_panel, &popups};
}
