// The QK5140 window's input panel: input source, grounding, coupling, sensitivity, reserve,
// notch filter, filter slope, time constant and sync filter, each on the diagram and on the
// "Lock-in" tab page. A choice sends its setting; only the answer changes the record and the
// widgets.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_component_tools.h"
#include "lock_in_diagram_looks.h"
#include "lock_in_input_panel.h"
#include "lock_in_panel_pairs.h"
#include "panel_style_texts.h"
#include "qk5140_settings_store.h"

namespace {

namespace list_size = qk5140::list_size;

// The diagram's current gain list ("1M", "100M") chooses sources 2 and 3.
constexpr int current_gain_count = 2;
// OFLT and SENS count their lists from 1.
constexpr int list_start = 1;

} // namespace

// list_choice_value turns the index into the value to send using item_count and value_offset. When
// it yields nothing, nothing is sent and the record is left as it is.
void lockin_amplifier_QK5140::send_list_choice(reply_code code, int index, int item_count, int value_offset)
{
    if (const std::optional<QString> value = list_choice_value(index, item_count, value_offset))
        send_setting(code, *value);
}

// ---- Operator choices ----

// The switches ask for the opposite of what the instrument last confirmed.
void lockin_amplifier_QK5140::on_Diff_Swtich_clicked()
{
    // The record is not changed here; input_source_display updates it when the answer arrives. A
    // second click before that answer asks for the same value again.
    send_setting(reply_code::input_source, QString::number(prime_amplifier_parameters.differential_input ? 0 : 1));
}

// The mode list chooses again what the other mode remembered: A or A-B, low or high gain.
void lockin_amplifier_QK5140::on_InputMode_ComboBox_currentIndexChanged(int index)
{
    const qk5140_prime_amplifier_parameters &p = prime_amplifier_parameters;
    // When input_mode_source yields no source, nothing is sent.
    if (const std::optional<int> source = input_mode_source(index, p.differential_input, p.current_gain_high))
        send_setting(reply_code::input_source, QString::number(*source));
}

void lockin_amplifier_QK5140::on_IntputSource_Combobox_Tab_currentIndexChanged(int index)
{
    send_list_choice(reply_code::input_source, index, list_size::input_source);
}

void lockin_amplifier_QK5140::on_Current_Gain_ComboBox_currentIndexChanged(int index)
{
    // The offset first_current_source makes this two-entry list choose current sources rather than
    // the voltage ones.
    send_list_choice(reply_code::input_source, index, current_gain_count, first_current_source);
}

void lockin_amplifier_QK5140::on_Ground_Float_Swtich_clicked()
{
    // This uses the same toggle pattern as the differential switch: grounding 1 asks for 0,
    // anything else asks for 1.
    send_setting(reply_code::grounding, QString::number(prime_amplifier_parameters.grounding ? 0 : 1));
}

void lockin_amplifier_QK5140::on_Grounding_ComBox_Tab_currentIndexChanged(int index)
{
    send_list_choice(reply_code::grounding, index, list_size::grounding);
}

void lockin_amplifier_QK5140::on_Coupling_ComboBox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::coupling, index, list_size::coupling);
}

void lockin_amplifier_QK5140::on_Coupling_Combox_Tab_currentIndexChanged(int index)
{
    // The page copy forwards here, so both lists send the same setting.
    on_Coupling_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Filter_ComboBox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::filter_slope, index, list_size::filter_slope);
}

void lockin_amplifier_QK5140::on_Filter_Combox_Tab_currentIndexChanged(int index)
{
    on_Filter_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_TimeConstant_ComboBox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::time_constant, index, list_size::time_constant, list_start);
}

void lockin_amplifier_QK5140::on_TimeConstant_ComboBox_Tab_currentIndexChanged(int index)
{
    on_TimeConstant_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Sync_ComboBox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::sync_filter, index, list_size::sync_filter);
}

void lockin_amplifier_QK5140::on_Sync_Combox_Tab_currentIndexChanged(int index)
{
    on_Sync_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Sensitivity_ComboBox_currentIndexChanged(int index)
{
    // Four lists lead here: voltage and current, each on the diagram and on the page. All of them
    // send the same SENS setting.
    send_list_choice(reply_code::sensitivity, index, list_size::sensitivity, list_start);
}

void lockin_amplifier_QK5140::on_Sensitivity_A_ComboBox_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Sensitivity_Combox_Tab_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Sensitivity_A_Combox_Tab_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Reserve_ComboBox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::reserve_mode, index, list_size::reserve);
}

void lockin_amplifier_QK5140::on_Reserve_Combox_Tab_currentIndexChanged(int index)
{
    on_Reserve_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Notch_Combox_Tab_currentIndexChanged(int index)
{
    send_list_choice(reply_code::notch_filter, index, list_size::notch);
}

void lockin_amplifier_QK5140::on_Notch_ComboBox_currentIndexChanged(int index)
{
    // Here the diagram list forwards to the page handler, the reverse of the other pairs; both
    // send the same setting.
    on_Notch_Combox_Tab_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Current_Gain_Button_clicked()
{
    // The buttons only open a list's pop-up; the choice then goes through that list's handler.
    ui->Current_Gain_ComboBox->showPopup();
}

void lockin_amplifier_QK5140::on_Coupling_Button_clicked()
{
    ui->Coupling_ComboBox->showPopup();
}

void lockin_amplifier_QK5140::on_Sensitivity_Button_clicked()
{
    // Sources below first_current_source use the voltage sensitivity list, the others the current
    // one.
    const bool voltage_input = prime_amplifier_parameters.input_source < first_current_source;
    (voltage_input ? ui->Sensitivity_ComboBox : ui->Sensitivity_A_ComboBox)->showPopup();
}

// The filter button stands for the time constant.
void lockin_amplifier_QK5140::on_Filter_Button_clicked()
{
    ui->TimeConstant_ComboBox->showPopup();
}

void lockin_amplifier_QK5140::on_Sync_Button_clicked()
{
    ui->Sync_ComboBox->showPopup();
}

void lockin_amplifier_QK5140::on_Notch_Button_clicked()
{
    ui->Notch_ComboBox->showPopup();
}

// ---- Refreshers ----

void lockin_amplifier_QK5140::input_source_display(quint32 value)
{
    qk5140_prime_amplifier_parameters &p = prime_amplifier_parameters;
    // When take_input_source refuses the answer, no widgets, monitor ranges or chart range are
    // refreshed.
    if (!take_input_source(*ui, value, p.input_source, p.differential_input, p.current_gain_high))
        return;
    input_source_widgets_display(p.input_source);
    // The monitors' amplitude scale is derived from the input source and the sensitivity, so the
    // ranges follow a source change.
    numeric_monitor_ranges_display();
    refresh_chart_value_range();
}

void lockin_amplifier_QK5140::sensitivity_display(quint32 value)
{
    if (!take_list_setting(value, list_size::sensitivity, prime_amplifier_parameters.sensitivity,
                           ui->Sensitivity_ComboBox, ui->Sensitivity_Combox_Tab, list_start))
        return;
    // The current lists are set to the same position: an answer of 5 puts index 4 in all four
    // lists.
    set_combo_pair_silently(int(value) - list_start, ui->Sensitivity_A_ComboBox, ui->Sensitivity_A_Combox_Tab);
    numeric_monitor_ranges_display();
    refresh_chart_value_range();
}

void lockin_amplifier_QK5140::grounding_display(quint32 value)
{
    // An answer beyond the grounding list is dropped before the record changes.
    if (value >= quint32(list_size::grounding))
        return;
    prime_amplifier_parameters.grounding = quint8(value);
    grounding_switch_display(qint32(value));
}

void lockin_amplifier_QK5140::coupling_display(quint32 value)
{
    take_list_setting(value, list_size::coupling, prime_amplifier_parameters.coupling, ui->Coupling_ComboBox,
                      ui->Coupling_Combox_Tab);
}

// The result of take_list_setting is passed back to the caller.
bool lockin_amplifier_QK5140::filter_slope_display(quint32 value)
{
    return take_list_setting(value, list_size::filter_slope, prime_amplifier_parameters.filter_slope,
                             ui->Filter_ComboBox, ui->Filter_Combox_Tab);
}

bool lockin_amplifier_QK5140::time_constant_display(quint32 value)
{
    return take_list_setting(value, list_size::time_constant, prime_amplifier_parameters.time_constant,
                             ui->TimeConstant_ComboBox, ui->TimeConstant_ComboBox_Tab, list_start);
}

bool lockin_amplifier_QK5140::sync_filter_display(quint32 value)
{
    return take_list_setting(value, list_size::sync_filter, prime_amplifier_parameters.sync_filter, ui->Sync_ComboBox,
                             ui->Sync_Combox_Tab);
}

void lockin_amplifier_QK5140::reserve_mode_display(quint32 value)
{
    take_list_setting(value, list_size::reserve, prime_amplifier_parameters.reserve_mode, ui->Reserve_ComboBox,
                      ui->Reserve_Combox_Tab);
}

void lockin_amplifier_QK5140::notch_filter_display(quint32 value)
{
    take_list_setting(value, list_size::notch, prime_amplifier_parameters.notch_filter, ui->Notch_ComboBox,
                      ui->Notch_Combox_Tab);
}

void lockin_amplifier_QK5140::input_source_widgets_display(qint32 source)
{
    // The differential flag comes from the record, so it reflects the last answer taken.
    show_input_source_look(*ui, source, prime_amplifier_parameters.differential_input);
}

void lockin_amplifier_QK5140::diff_switch_style_display(qint32 differential)
{
    // Only 1 shows the switch as differential; any other value shows it off.
    show_differential_switch_look(*ui, differential == 1);
}

void lockin_amplifier_QK5140::grounding_switch_display(qint32 grounded)
{
    // Only 1 shows the switch as grounded.
    show_grounding_switch_look(*ui, grounded == 1);
}
