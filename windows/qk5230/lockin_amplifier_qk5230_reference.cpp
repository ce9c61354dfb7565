// The QK5230 window's reference panel: reference source, trigger mode, phase and internal
// frequency, each on the diagram and on the reference page. A choice sends its setting; only the
// answer changes the record and the widgets.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_component_tools.h"
#include "lock_in_diagram_looks.h"
#include "lock_in_panel_pairs.h"
#include "panel_field_values.h"
#include "typed_value_entry.h"
#include "unit_format.h"

namespace {

namespace list_size = qk5230::list_size;

enum reference_kind : qint32 { reference_external = 0, reference_internal = 1 };

} // namespace

// ---- Operator choices ----

void Lockin_amplifier_qk5230::on_ReferenceSource_Combox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::reference_source, index, list_size::reference_source);
}

void Lockin_amplifier_qk5230::on_ReferenceSource_Combox_Tab_currentIndexChanged(int index)
{
    on_ReferenceSource_Combox_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_TriggerMode_Combox_currentIndexChanged(int index)
{
    on_TriggerMode_Combox_Tab_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_TriggerMode_Combox_Tab_currentIndexChanged(int index)
{
    send_list_choice(reply_code::trigger_mode, index, list_size::trigger_mode);
}

void Lockin_amplifier_qk5230::on_TriggerMode_Button_clicked()
{
    ui->TriggerMode_Combox->showPopup();
}

// Only the internal reference has a frequency to type.
void Lockin_amplifier_qk5230::on_Frequency_Button_clicked()
{
    if (frequency_parameters.reference_source == reference_internal)
        lock_in_component_tools().select_line_edit_text_and_focus(ui->Internal_Frequency_Value_Edit);
}

void Lockin_amplifier_qk5230::on_Phase_Button_clicked()
{
    lock_in_component_tools().select_line_edit_text_and_focus(ui->Phase_Value);
}

// ---- Appliers ----

void Lockin_amplifier_qk5230::apply_reference_source(qint32 value)
{
    if (value < 0 || value >= list_size::reference_source)
        return;
    set_combo_pair_silently(value, ui->ReferenceSource_Combox, ui->ReferenceSource_Combox_Tab);
    show_reference_source(value);
    frequency_parameters.reference_source = value;
}

void Lockin_amplifier_qk5230::apply_trigger_mode(qint32 value)
{
    if (value < 0 || value >= list_size::trigger_mode)
        return;
    frequency_parameters.trigger_mode = value;
    set_combo_pair_silently(value, ui->TriggerMode_Combox, ui->TriggerMode_Combox_Tab);
}

void Lockin_amplifier_qk5230::apply_phase(float degrees)
{
    if (!qk5230::limits::phase.admits(double(degrees)))
        return;
    frequency_parameters.phase = degrees;
    show_phase(degrees, ui->Phase_Value, ui->Phase_Value_Tab);
}

// ---- Displays ----

// The external reference shows the trigger mode and the PLL state, the internal one the
// frequency fields.
void Lockin_amplifier_qk5230::show_reference_source(qint32 source)
{
    if (source != reference_external && source != reference_internal)
        return;
    show_reference_source_look(*ui, source == reference_external, source == reference_internal);
}

float Lockin_amplifier_qk5230::show_phase(float degrees, QLineEdit *first, QLineEdit *second)
{
    set_text_pair(phase_readback_text(degrees), first, second);
    return second->text().toFloat();
}

void Lockin_amplifier_qk5230::show_frequency_with_unit(double value, double unit)
{
    const shown_value<double> shown = shown_frequency_of(value * unit);
    set_button_texts(shown.unit, {ui->Internal_Frequency_Unit_Edit, ui->Internal_Frequency_Unit_Tab});
    set_text_pair(QString::number(shown.number, 'f', 3), ui->Internal_Frequency_Value_Edit,
                  ui->Internal_Frequency_Value_Tab);
}
