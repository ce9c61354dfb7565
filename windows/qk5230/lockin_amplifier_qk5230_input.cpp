// The QK5230 window's input panel: input source, grounding, coupling, sensitivity, reserve,
// notch, filter slope, time constant and sync filter, each on the diagram and on the "Lock-in"
// tab page. A choice sends its setting; only the answer changes the record and the widgets.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_component_tools.h"
#include "lock_in_diagram_looks.h"
#include "lock_in_input_panel.h"
#include "lock_in_panel_pairs.h"

namespace {

namespace list_size = qk5230::list_size;

} // namespace

// ---- Operator choices ----

// The switches ask for the opposite of what the instrument last confirmed.
void Lockin_amplifier_qk5230::on_Diff_Swtich_clicked()
{
    // Sends 0 when the differential input was last confirmed and 1 otherwise; the switch itself
    // changes only when the answer arrives.
    send_setting(reply_code::input_source, QString::number(prime_amplifier_parameters.input_differential ? 0 : 1));
}

// The mode list chooses again what the other mode remembered: A or A-B, first or second gain.
void Lockin_amplifier_qk5230::on_InputMode_ComboBox_currentIndexChanged(int index)
{
    // The mode list's new source depends on which input and gain the instrument last reported.
    const qk5230::prime_amplifier_parameters &p = prime_amplifier_parameters;
    // No value from the helper means nothing is sent.
    if (const std::optional<int> source = input_mode_source(index, p.input_differential, p.current_gain))
        send_setting(reply_code::input_source, QString::number(*source));
}

void Lockin_amplifier_qk5230::on_IntputSource_Combobox_Tab_currentIndexChanged(int index)
{
    // The tab's input list sends its index as the source value.
    send_list_choice(reply_code::input_source, index, list_size::input_source);
}

void Lockin_amplifier_qk5230::on_Current_Gain_ComboBox_currentIndexChanged(int index)
{
    // The gain list passes first_current_source as its offset, so it is read against the
    // current-input sources rather than from zero.
    send_list_choice(reply_code::input_source, index, list_size::current_gain, first_current_source);
}

void Lockin_amplifier_qk5230::on_Ground_Float_Swtich_clicked()
{
    // Same rule as the differential switch: 0 when grounding was last confirmed on, else 1.
    send_setting(reply_code::grounding, QString::number(prime_amplifier_parameters.grounding ? 0 : 1));
}

void Lockin_amplifier_qk5230::on_Grounding_ComBox_Tab_currentIndexChanged(int index)
{
    // Index 0 or 1 of the tab's grounding list goes out as the grounding value.
    send_list_choice(reply_code::grounding, index, list_size::grounding);
}

void Lockin_amplifier_qk5230::on_Coupling_ComboBox_currentIndexChanged(int index)
{
    // Index 1 sends coupling on and index 0 sends it off.
    send_list_choice(reply_code::coupling, index, list_size::coupling);
}

void Lockin_amplifier_qk5230::on_Coupling_Combox_Tab_currentIndexChanged(int index)
{
    // The tab list shares the diagram list's sender, so both send the same code and value.
    on_Coupling_ComboBox_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Filter_ComboBox_currentIndexChanged(int index)
{
    // Here the diagram list defers to the tab's handler; either way one sender builds the filter
    // slope command.
    on_Filter_Combox_Tab_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Filter_Combox_Tab_currentIndexChanged(int index)
{
    send_list_choice(reply_code::filter_slope, index, list_size::filter_slope);
}

// The QK5230 takes the time constant and the sensitivity as the list index itself.
void Lockin_amplifier_qk5230::on_TimeConstant_ComboBox_currentIndexChanged(int index)
{
    // Index 3 of the time constant list sends 3.
    send_list_choice(reply_code::time_constant, index, list_size::time_constant);
}

void Lockin_amplifier_qk5230::on_TimeConstant_ComboBox_Tab_currentIndexChanged(int index)
{
    on_TimeConstant_ComboBox_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Sync_ComboBox_currentIndexChanged(int index)
{
    // Index 1 sends the sync filter on and index 0 sends it off.
    send_list_choice(reply_code::sync_filter, index, list_size::sync_filter);
}

void Lockin_amplifier_qk5230::on_Sync_Combox_Tab_currentIndexChanged(int index)
{
    on_Sync_ComboBox_currentIndexChanged(index);
}

// The voltage and the current lists send the same index; the instrument reads it by its input.
void Lockin_amplifier_qk5230::on_Sensitivity_ComboBox_currentIndexChanged(int index)
{
    // All four sensitivity lists, voltage and current on diagram and tab, end here.
    send_list_choice(reply_code::sensitivity, index, list_size::sensitivity);
}

void Lockin_amplifier_qk5230::on_Sensitivity_A_ComboBox_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Sensitivity_Combox_Tab_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Sensitivity_A_Combox_Tab_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Reserve_ComboBox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::reserve, index, list_size::reserve);
}

void Lockin_amplifier_qk5230::on_Reserve_ComboBox_Tab_currentIndexChanged(int index)
{
    on_Reserve_ComboBox_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Notch_ComboBox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::notch, index, list_size::notch);
}

void Lockin_amplifier_qk5230::on_Notch_ComboBox_Tab_currentIndexChanged(int index)
{
    on_Notch_ComboBox_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Current_Gain_Button_clicked()
{
    // The diagram buttons only open a list; the choice then goes out through that list's change
    // handler.
    ui->Current_Gain_ComboBox->showPopup();
}

void Lockin_amplifier_qk5230::on_Coupling_Button_clicked()
{
    ui->Coupling_ComboBox->showPopup();
}

void Lockin_amplifier_qk5230::on_Sensitivity_Button_clicked()
{
    // A source below first_current_source counts as a voltage input and opens the voltage list;
    // any other opens the current list.
    const bool voltage_input = prime_amplifier_parameters.input_source < first_current_source;
    (voltage_input ? ui->Sensitivity_ComboBox : ui->Sensitivity_A_ComboBox)->showPopup();
}

// The filter button stands for the time constant.
void Lockin_amplifier_qk5230::on_Filter_Button_clicked()
{
    // Choosing from this list sends the time constant, not the filter slope.
    ui->TimeConstant_ComboBox->showPopup();
}

void Lockin_amplifier_qk5230::on_Sync_Button_clicked()
{
    ui->Sync_ComboBox->showPopup();
}

void Lockin_amplifier_qk5230::on_Notch_Button_clicked()
{
    ui->Notch_ComboBox->showPopup();
}

// ---- Appliers ----

void Lockin_amplifier_qk5230::apply_coupling(bool on)
{
    // The record is set from the answer before the widgets follow it.
    prime_amplifier_parameters.coupling = on;
    // Both the diagram and the tab list show index 1 for on and 0 for off.
    set_combo_pair_silently(on ? 1 : 0, ui->Coupling_ComboBox, ui->Coupling_Combox_Tab);
}

bool Lockin_amplifier_qk5230::apply_filter_slope(quint32 value)
{
    // The helper's result is passed back to the caller.
    return take_list_setting(value, list_size::filter_slope, prime_amplifier_parameters.filter_slope,
                             ui->Filter_ComboBox, ui->Filter_Combox_Tab);
}

bool Lockin_amplifier_qk5230::apply_time_constant(quint32 value)
{
    // As with the filter slope, the result of taking the value goes back to the reply handler.
    return take_list_setting(value, list_size::time_constant, prime_amplifier_parameters.time_constant,
                             ui->TimeConstant_ComboBox, ui->TimeConstant_ComboBox_Tab);
}

void Lockin_amplifier_qk5230::apply_sync(bool on)
{
    // The answer sets the record first, then both sync lists.
    prime_amplifier_parameters.sync_filter = on;
    set_combo_pair_silently(on ? 1 : 0, ui->Sync_ComboBox, ui->Sync_Combox_Tab);
}

void Lockin_amplifier_qk5230::apply_reserve(quint32 value)
{
    // The result of take_list_setting is not used here.
    take_list_setting(value, list_size::reserve, prime_amplifier_parameters.reserve, ui->Reserve_ComboBox,
                      ui->Reserve_ComboBox_Tab);
}

void Lockin_amplifier_qk5230::apply_notch(quint32 value)
{
    // As with the reserve, the notch result is not used.
    take_list_setting(value, list_size::notch, prime_amplifier_parameters.notch, ui->Notch_ComboBox,
                      ui->Notch_ComboBox_Tab);
}

void Lockin_amplifier_qk5230::apply_grounding(bool on)
{
    prime_amplifier_parameters.grounding = on;
    // The bool becomes 1 or 0 so it matches the switch look's state test.
    show_grounding(on ? 1 : 0);
}

// ---- Displays ----

void Lockin_amplifier_qk5230::show_input_source(qint32 source)
{
    // The look depends on both the source and the recorded differential flag, so a stale flag
    // shows a stale look.
    show_input_source_look(*ui, source, prime_amplifier_parameters.input_differential);
}

void Lockin_amplifier_qk5230::show_differential_switch(qint32 state)
{
    // Only a state of 1 shows the switch on; 0, 2 or -1 all show it off.
    show_differential_switch_look(*ui, state == 1);
}

void Lockin_amplifier_qk5230::show_grounding(qint32 state)
{
    // As with the differential switch, only 1 shows grounding on.
    show_grounding_switch_look(*ui, state == 1);
}
