// The QK5140 window's input panel: input source, grounding, coupling, sensitivity, reserve,
// notch filter, filter slope, time constant and sync filter, each on the diagram and on the
// "Lock-in" tab page. A choice sends its setting; only the answer changes the record and the
// widgets.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_component_tools.h"
#include "lock_in_diagram_looks.h"
#include "lock_in_panel_pairs.h"
#include "panel_style_texts.h"
#include "qk5140_settings_store.h"

namespace {

namespace list_size = qk5140::list_size;

// The diagram's current gain list ("1M", "100M") chooses sources 2 and 3.
constexpr int current_gain_count = 2;
constexpr int current_low_gain_source = 2;
// OFLT and SENS count their lists from 1.
constexpr int list_start = 1;

} // namespace

void lockin_amplifier_QK5140::send_list_choice(reply_code code, int index, int item_count, int value_offset)
{
    if (const std::optional<QString> value = list_choice_value(index, item_count, value_offset))
        send_setting(code, *value);
}

// ---- Operator choices ----

// The switches ask for the opposite of what the instrument last confirmed.
void lockin_amplifier_QK5140::on_Diff_Swtich_clicked()
{
    send_setting(reply_code::input_source, QString::number(prime_amplifier_parameters.differential_input ? 0 : 1));
}

// The mode list chooses again what the other mode remembered: A or A-B, low or high gain.
void lockin_amplifier_QK5140::on_InputMode_ComboBox_currentIndexChanged(int index)
{
    const qk5140_prime_amplifier_parameters &p = prime_amplifier_parameters;
    if (index == 0)
        send_setting(reply_code::input_source, QString::number(p.differential_input ? 1 : 0));
    else if (index == 1)
        send_setting(reply_code::input_source, QString::number(p.current_gain_high ? 3 : 2));
}

void lockin_amplifier_QK5140::on_IntputSource_Combobox_Tab_currentIndexChanged(int index)
{
    send_list_choice(reply_code::input_source, index, list_size::input_source);
}

void lockin_amplifier_QK5140::on_Current_Gain_ComboBox_currentIndexChanged(int index)
{
    send_list_choice(reply_code::input_source, index, current_gain_count, current_low_gain_source);
}

void lockin_amplifier_QK5140::on_Ground_Float_Swtich_clicked()
{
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
    on_Notch_Combox_Tab_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Current_Gain_Button_clicked()
{
    ui->Current_Gain_ComboBox->showPopup();
}

void lockin_amplifier_QK5140::on_Coupling_Button_clicked()
{
    ui->Coupling_ComboBox->showPopup();
}

void lockin_amplifier_QK5140::on_Sensitivity_Button_clicked()
{
    const bool voltage_input = prime_amplifier_parameters.input_source < current_low_gain_source;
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
    if (value >= quint32(list_size::input_source))
        return;
    qk5140_prime_amplifier_parameters &p = prime_amplifier_parameters;
    p.input_source = qint32(value);
    if (value < quint32(current_low_gain_source)) {
        p.differential_input = value != 0;
        set_combobox_index_silently(0, ui->InputMode_ComboBox);
    } else {
        p.current_gain_high = value != quint32(current_low_gain_source);
        set_combobox_index_silently(1, ui->InputMode_ComboBox);
        set_combobox_index_silently(p.current_gain_high ? 1 : 0, ui->Current_Gain_ComboBox);
    }
    input_source_widgets_display(p.input_source);
    set_combobox_index_silently(p.input_source, ui->IntputSource_Combobox_Tab);
    numeric_monitor_ranges_display();
    refresh_chart_value_range();
}

void lockin_amplifier_QK5140::sensitivity_display(quint32 value)
{
    if (value < quint32(list_start) || value >= quint32(list_size::sensitivity + list_start))
        return;
    prime_amplifier_parameters.sensitivity = qint32(value);
    const int index = int(value) - list_start;
    set_combo_pair_silently(index, ui->Sensitivity_ComboBox, ui->Sensitivity_Combox_Tab);
    set_combo_pair_silently(index, ui->Sensitivity_A_ComboBox, ui->Sensitivity_A_Combox_Tab);
    numeric_monitor_ranges_display();
    refresh_chart_value_range();
}

void lockin_amplifier_QK5140::grounding_display(quint32 value)
{
    if (value >= quint32(list_size::grounding))
        return;
    prime_amplifier_parameters.grounding = quint8(value);
    grounding_switch_display(qint32(value));
}

void lockin_amplifier_QK5140::coupling_display(quint32 value)
{
    if (value >= quint32(list_size::coupling))
        return;
    prime_amplifier_parameters.coupling = quint8(value);
    set_combo_pair_silently(int(value), ui->Coupling_ComboBox, ui->Coupling_Combox_Tab);
}

bool lockin_amplifier_QK5140::filter_slope_display(quint32 value)
{
    if (value >= quint32(list_size::filter_slope))
        return false;
    prime_amplifier_parameters.filter_slope = qint32(value);
    set_combo_pair_silently(int(value), ui->Filter_ComboBox, ui->Filter_Combox_Tab);
    return true;
}

bool lockin_amplifier_QK5140::time_constant_display(quint32 value)
{
    if (value < quint32(list_start) || value >= quint32(list_size::time_constant + list_start))
        return false;
    prime_amplifier_parameters.time_constant = qint32(value);
    set_combo_pair_silently(int(value) - list_start, ui->TimeConstant_ComboBox, ui->TimeConstant_ComboBox_Tab);
    return true;
}

bool lockin_amplifier_QK5140::sync_filter_display(quint32 value)
{
    if (value >= quint32(list_size::sync_filter))
        return false;
    prime_amplifier_parameters.sync_filter = quint8(value);
    set_combo_pair_silently(int(value), ui->Sync_ComboBox, ui->Sync_Combox_Tab);
    return true;
}

void lockin_amplifier_QK5140::reserve_mode_display(quint32 value)
{
    if (value >= quint32(list_size::reserve))
        return;
    prime_amplifier_parameters.reserve_mode = qint32(value);
    set_combo_pair_silently(int(value), ui->Reserve_ComboBox, ui->Reserve_Combox_Tab);
}

void lockin_amplifier_QK5140::notch_filter_display(quint32 value)
{
    if (value >= quint32(list_size::notch))
        return;
    prime_amplifier_parameters.notch_filter = qint32(value);
    set_combo_pair_silently(int(value), ui->Notch_ComboBox, ui->Notch_Combox_Tab);
}

void lockin_amplifier_QK5140::input_source_widgets_display(qint32 source)
{
    if (source < 0 || source >= list_size::input_source)
        return;
    const bool current = source >= current_low_gain_source;
    show_diagram_input_widgets(*ui, current);
    if (current)
        return;
    prime_amplifier_parameters.differential_input = source != 0;
    diff_switch_style_display(source);
}

void lockin_amplifier_QK5140::diff_switch_style_display(qint32 differential)
{
    show_differential_switch_look(*ui, differential == 1);
}

void lockin_amplifier_QK5140::grounding_switch_display(qint32 grounded)
{
    show_grounding_switch_look(*ui, grounded == 1);
}
