// The QK5140D window's input panel of both channels: the operator's choices, each sending its one
// item; the buttons that open the diagram's lists; and the setters that show a confirmed value in
// every view without sending. Slots of channel B carry "_B" and send with channel 2.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "panel_style_texts.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

// The input panel's views of one channel.
struct input_views
{
    // Index 0 is Voltage and index 1 is Current, as apply_input_source sets them.
    QComboBox *inputmode_combobox;
    // The tab's source list, whose index is the source value 0..3 itself.
    QComboBox *intputsource_combobox_tab;
    // Index 0 stands for source 2 and index 1 for source 3.
    QComboBox *current_gain_combobox;
    QComboBox *grounding_combox_tab;
    QComboBox *coupling_combobox;
    QComboBox *coupling_combox_tab;
    // Voltage sensitivity list; the _a lists hold currents, and input_mode_display shows one pair
    // or the other.
    QComboBox *sensitivity_combobox;
    QComboBox *sensitivity_a_combobox;
    QComboBox *sensitivity_combox_tab;
    QComboBox *sensitivity_a_combox_tab;
    QComboBox *filter_combobox;
    QComboBox *filter_combox_tab;
    QComboBox *timeconstant_combobox;
    QComboBox *timeconstant_combobox_tab;
    QComboBox *sync_combobox;
    QComboBox *sync_combox_tab;
    QComboBox *reserve_combobox;
    QComboBox *reserve_combox_tab;
    QComboBox *notch_combobox;
    QComboBox *notch_combox_tab;
    // From here to lockin_line_5 come the pieces of the diagram's voltage path, visible only while
    // a voltage source is confirmed; the last two fields form the current path.
    QWidget *intput_b;
    QWidget *inputb_line;
    QWidget *diff_swtich;
    QWidget *diff_switch_line;
    QWidget *inputa_to_coupling_line;
    QWidget *ground_float_swtich;
    QWidget *ground_label;
    QWidget *ground_switch_road;
    QWidget *lockin_line_5;
    QWidget *current_widget;
    QWidget *current_to_coupling_line;
};

// Channel 0 returns channel A's widgets; any other channel, even a negative one, returns the _B
// widgets. Only pointers are copied, so each call builds the struct anew.
input_views views_of(const Ui_lockin_amplifier_qk5140d &ui, int channel)
{
    if (channel == 0)
        return {ui.InputMode_ComboBox,
                ui.IntputSource_Combobox_Tab,
                ui.Current_Gain_ComboBox,
                ui.Grounding_ComBox_Tab,
                ui.Coupling_ComboBox,
                ui.Coupling_Combox_Tab,
                ui.Sensitivity_ComboBox,
                ui.Sensitivity_A_ComboBox,
                ui.Sensitivity_Combox_Tab,
                ui.Sensitivity_A_Combox_Tab,
                ui.Filter_ComboBox,
                ui.Filter_Combox_Tab,
                ui.TimeConstant_ComboBox,
                ui.TimeConstant_ComboBox_Tab,
                ui.Sync_ComboBox,
                ui.Sync_Combox_Tab,
                ui.Reserve_ComboBox,
                ui.Reserve_Combox_Tab,
                ui.Notch_ComboBox,
                ui.Notch_Combox_Tab,
                ui.Intput_B,
                ui.InputB_Line,
                ui.Diff_Swtich,
                ui.Diff_Switch_Line,
                ui.InputA_To_Coupling_Line,
                ui.Ground_Float_Swtich,
                ui.Ground_Label,
                ui.Ground_Switch_Road,
                ui.LockIn_Line_5,
                ui.Current_widget,
                ui.Current_To_Coupling_Line};
    return {ui.InputMode_ComboBox_B,
                ui.IntputSource_Combobox_Tab_B,
                ui.Current_Gain_ComboBox_B,
                ui.Grounding_ComBox_Tab_B,
                ui.Coupling_ComboBox_B,
                ui.Coupling_Combox_Tab_B,
                ui.Sensitivity_ComboBox_B,
                ui.Sensitivity_A_ComboBox_B,
                ui.Sensitivity_Combox_Tab_B,
                ui.Sensitivity_A_Combox_Tab_B,
                ui.Filter_ComboBox_B,
                ui.Filter_Combox_Tab_B,
                ui.TimeConstant_ComboBox_B,
                ui.TimeConstant_ComboBox_Tab_B,
                ui.Sync_ComboBox_B,
                ui.Sync_Combox_Tab_B,
                ui.Reserve_ComboBox_B,
                ui.Reserve_Combox_Tab_B,
                ui.Notch_ComboBox_B,
                ui.Notch_Combox_Tab_B,
                ui.Intput_B_B,
                ui.InputB_Line_B,
                ui.Diff_Swtich_B,
                ui.Diff_Switch_Line_B,
                ui.InputA_To_Coupling_Line_B,
                ui.Ground_Float_Swtich_B,
                ui.Ground_Label_B,
                ui.Ground_Switch_Road_B,
                ui.LockIn_Line_5_B,
                ui.Current_widget_B,
                ui.Current_To_Coupling_Line_B};
}

// Formats the value sent with an item as plain decimal text.
QString number(qint64 value)
{
    return QString::number(value);
}

// Sender type codes of the input items.
enum input_item : unsigned
{
    // Each value is passed to send_input_command as the item code. The source item carries the
    // values 0..3: 0 and 1 are voltage inputs, 2 and 3 are current gains.
    source_item = 0,
    grounding_item = 1,
    coupling_item = 2,
    filter_slope_item = 3,
    time_constant_item = 4,
    sync_item = 5,
    sensitivity_item = 6,
    reserve_item = 7,
    notch_item = 8,
};

} // namespace

// ---- What the choices send ----------------------------------------------------------------------

void lockin_amplifier_qk5140d::send_input_source(int channel, int value)
{
    // Only sends; the stored source and the views change later, when apply_input_source shows the
    // confirmed value.
    send_input_command(short(channel), number(value), source_item);
}

// "Voltage" picks the voltage input the channel used last, "Current" the gain it used last.
void lockin_amplifier_qk5140d::on_InputMode_ComboBox_currentIndexChanged(int index)
{
    const qk5140d::input_parameters &in = parameters.input[0];
    // Index 0 with a differential voltage input remembered sends 1; index 1 with the low gain
    // remembered sends 2.
    send_input_source(0, index == 0 ? (in.differential ? 1 : 0) : (in.current_gain_high ? 3 : 2));
}

void lockin_amplifier_qk5140d::on_InputMode_ComboBox_B_currentIndexChanged(int index)
{
    const qk5140d::input_parameters &in = parameters.input[1];
    // Channel B reads parameters.input[1] and sends with channel index 1.
    send_input_source(1, index == 0 ? (in.differential ? 1 : 0) : (in.current_gain_high ? 3 : 2));
}

// The switch asks for the other voltage input than the one shown.
void lockin_amplifier_qk5140d::on_Diff_Swtich_clicked()
{
    // A differential input asks for source 0, and any other input asks for 1.
    send_input_source(0, parameters.input[0].differential ? 0 : 1);
}

void lockin_amplifier_qk5140d::on_Diff_Swtich_B_clicked()
{
    send_input_source(1, parameters.input[1].differential ? 0 : 1);
}

void lockin_amplifier_qk5140d::on_IntputSource_Combobox_Tab_currentIndexChanged(int index)
{
    // The tab list's index is sent unchanged as the source.
    send_input_source(0, index);
}

void lockin_amplifier_qk5140d::on_IntputSource_Combobox_Tab_B_currentIndexChanged(int index)
{
    send_input_source(1, index);
}

// "1M" is source 2, "100M" source 3.
void lockin_amplifier_qk5140d::on_Current_Gain_ComboBox_currentIndexChanged(int index)
{
    // Index 0 sends source 2 and index 1 sends source 3.
    send_input_source(0, index + 2);
}

void lockin_amplifier_qk5140d::on_Current_Gain_ComboBox_B_currentIndexChanged(int index)
{
    send_input_source(1, index + 2);
}

void lockin_amplifier_qk5140d::on_Ground_Float_Swtich_clicked()
{
    // Toggles from the stored confirmed grounding: any nonzero value asks for 0, and zero asks for
    // 1.
    send_input_command(0, number(parameters.input[0].grounding != 0 ? 0 : 1), grounding_item);
}

void lockin_amplifier_qk5140d::on_Ground_Float_Swtich_B_clicked()
{
    send_input_command(1, number(parameters.input[1].grounding != 0 ? 0 : 1), grounding_item);
}

void lockin_amplifier_qk5140d::on_Grounding_ComBox_Tab_currentIndexChanged(int index)
{
    // The tab box's index is sent directly as the grounding flag.
    send_input_command(0, number(index), grounding_item);
}

void lockin_amplifier_qk5140d::on_Grounding_ComBox_Tab_B_currentIndexChanged(int index)
{
    send_input_command(1, number(index), grounding_item);
}

// Both views of a setting send the same item.

void lockin_amplifier_qk5140d::on_Coupling_ComboBox_currentIndexChanged(int index)
{
    send_input_command(0, number(index), coupling_item);
}

void lockin_amplifier_qk5140d::on_Coupling_Combox_Tab_currentIndexChanged(int index)
{
    // The tab box forwards to the diagram box's handler, so both views send through one line with
    // channel 0.
    on_Coupling_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Coupling_ComboBox_B_currentIndexChanged(int index)
{
    send_input_command(1, number(index), coupling_item);
}

void lockin_amplifier_qk5140d::on_Coupling_Combox_Tab_B_currentIndexChanged(int index)
{
    on_Coupling_ComboBox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Filter_ComboBox_currentIndexChanged(int index)
{
    send_input_command(0, number(index), filter_slope_item);
}

void lockin_amplifier_qk5140d::on_Filter_Combox_Tab_currentIndexChanged(int index)
{
    on_Filter_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Filter_ComboBox_B_currentIndexChanged(int index)
{
    send_input_command(1, number(index), filter_slope_item);
}

void lockin_amplifier_qk5140d::on_Filter_Combox_Tab_B_currentIndexChanged(int index)
{
    on_Filter_ComboBox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_TimeConstant_ComboBox_currentIndexChanged(int index)
{
    send_input_command(0, number(index), time_constant_item);
}

void lockin_amplifier_qk5140d::on_TimeConstant_ComboBox_Tab_currentIndexChanged(int index)
{
    on_TimeConstant_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_TimeConstant_ComboBox_B_currentIndexChanged(int index)
{
    send_input_command(1, number(index), time_constant_item);
}

void lockin_amplifier_qk5140d::on_TimeConstant_ComboBox_Tab_B_currentIndexChanged(int index)
{
    on_TimeConstant_ComboBox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sync_Combox_Tab_currentIndexChanged(int index)
{
    // For sync the diagram box forwards to the tab handler instead; the item sent is the same
    // either way.
    send_input_command(0, number(index), sync_item);
}

void lockin_amplifier_qk5140d::on_Sync_ComboBox_currentIndexChanged(int index)
{
    on_Sync_Combox_Tab_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sync_Combox_Tab_B_currentIndexChanged(int index)
{
    send_input_command(1, number(index), sync_item);
}

void lockin_amplifier_qk5140d::on_Sync_ComboBox_B_currentIndexChanged(int index)
{
    on_Sync_Combox_Tab_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sensitivity_ComboBox_currentIndexChanged(int index)
{
    // All four sensitivity boxes of a channel send this item, so the voltage and current lists
    // share one index space.
    send_input_command(0, number(index), sensitivity_item);
}

void lockin_amplifier_qk5140d::on_Sensitivity_A_ComboBox_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sensitivity_Combox_Tab_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sensitivity_A_Combox_Tab_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sensitivity_ComboBox_B_currentIndexChanged(int index)
{
    send_input_command(1, number(index), sensitivity_item);
}

void lockin_amplifier_qk5140d::on_Sensitivity_A_ComboBox_B_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sensitivity_Combox_Tab_B_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Sensitivity_A_Combox_Tab_B_currentIndexChanged(int index)
{
    on_Sensitivity_ComboBox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Reserve_ComboBox_currentIndexChanged(int index)
{
    send_input_command(0, number(index), reserve_item);
}

void lockin_amplifier_qk5140d::on_Reserve_Combox_Tab_currentIndexChanged(int index)
{
    on_Reserve_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Reserve_ComboBox_B_currentIndexChanged(int index)
{
    send_input_command(1, number(index), reserve_item);
}

void lockin_amplifier_qk5140d::on_Reserve_Combox_Tab_B_currentIndexChanged(int index)
{
    on_Reserve_ComboBox_B_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Notch_ComboBox_currentIndexChanged(int index)
{
    send_input_command(0, number(index), notch_item);
}

void lockin_amplifier_qk5140d::on_Notch_Combox_Tab_currentIndexChanged(int index)
{
    on_Notch_ComboBox_currentIndexChanged(index);
}

void lockin_amplifier_qk5140d::on_Notch_ComboBox_B_currentIndexChanged(int index)
{
    send_input_command(1, number(index), notch_item);
}

void lockin_amplifier_qk5140d::on_Notch_Combox_Tab_B_currentIndexChanged(int index)
{
    on_Notch_ComboBox_B_currentIndexChanged(index);
}

// ---- Buttons that open the diagram's lists ---------------------------------------------------------

void lockin_amplifier_qk5140d::on_Current_Gain_Button_clicked()
{
    // Opens the diagram box's list; a choice made there fires that box's index-changed handler,
    // which does the sending.
    views_of(*ui, 0).current_gain_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Current_Gain_Button_B_clicked()
{
    views_of(*ui, 1).current_gain_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Coupling_Button_clicked()
{
    views_of(*ui, 0).coupling_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Coupling_Button_B_clicked()
{
    views_of(*ui, 1).coupling_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Filter_Button_clicked()
{
    views_of(*ui, 0).timeconstant_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Filter_Button_B_clicked()
{
    views_of(*ui, 1).timeconstant_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Sync_Button_clicked()
{
    views_of(*ui, 0).sync_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Sync_Button_B_clicked()
{
    views_of(*ui, 1).sync_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Notch_Button_clicked()
{
    views_of(*ui, 0).notch_combobox->showPopup();
}

void lockin_amplifier_qk5140d::on_Notch_Button_B_clicked()
{
    views_of(*ui, 1).notch_combobox->showPopup();
}

// The list of the confirmed input: voltages for sources 0 and 1, currents otherwise.
void lockin_amplifier_qk5140d::on_Sensitivity_Button_clicked()
{
    const input_views v = views_of(*ui, 0);
    (qk5140d::is_current_input(parameters.input[0].source) ? v.sensitivity_a_combobox : v.sensitivity_combobox)
        ->showPopup();
}

void lockin_amplifier_qk5140d::on_Sensitivity_Button_B_clicked()
{
    // Channel B's list follows parameters.input[1].source.
    const input_views v = views_of(*ui, 1);
    (qk5140d::is_current_input(parameters.input[1].source) ? v.sensitivity_a_combobox : v.sensitivity_combobox)
        ->showPopup();
}

// ---- Setters of confirmed values -------------------------------------------------------------------

// The diagram's voltage path (and the voltage lists) or its current path. A voltage source is
// also the voltage input the channel uses next.
void lockin_amplifier_qk5140d::input_mode_display(int channel, int source)
{
    const input_views v = views_of(*ui, channel);
    // The path is voltage whenever qk5140d::is_current_input rejects the source.
    const bool voltage = !qk5140d::is_current_input(source);
    // The current-path pieces and the current sensitivity boxes show only for a current source;
    // the list below is their mirror image.
    for (QWidget *w : {v.current_widget, v.current_to_coupling_line, static_cast<QWidget *>(v.sensitivity_a_combobox),
                       static_cast<QWidget *>(v.sensitivity_a_combox_tab)})
        w->setVisible(!voltage);
    for (QWidget *w : {static_cast<QWidget *>(v.sensitivity_combobox), static_cast<QWidget *>(v.sensitivity_combox_tab),
                       v.inputa_to_coupling_line, v.intput_b, v.inputb_line, v.diff_swtich, v.diff_switch_line,
                       v.ground_float_swtich, v.ground_label, v.ground_switch_road, v.lockin_line_5})
        w->setVisible(voltage);
    if (voltage) {
        // Source 1 stores differential as true and source 0 as false; a current source leaves it
        // as it was, so choosing Voltage in the mode box can return to it.
        parameters.input[std::size_t(channel)].differential = source != 0;
        // The source doubles as the switch flag, so only source 1 draws the switch on.
        diff_switch_display(channel, source);
    }
}

void lockin_amplifier_qk5140d::diff_switch_display(int channel, int flag)
{
    const input_views v = views_of(*ui, channel);
    // Flag 1 draws the switch and its line on; any other value draws them off.
    v.diff_swtich->setStyleSheet(switch_button_style(panel_switch::differential, flag == 1));
    v.diff_switch_line->setStyleSheet(switch_line_style(panel_switch::differential, flag == 1));
}

void lockin_amplifier_qk5140d::ground_switch_display(int channel, int flag)
{
    const input_views v = views_of(*ui, channel);
    // Flag 1 draws the ground switch on; its road is styled horizontally.
    v.ground_float_swtich->setStyleSheet(switch_button_style(panel_switch::grounding, flag == 1));
    v.ground_switch_road->setStyleSheet(switch_line_style(panel_switch::grounding, flag == 1, Qt::Horizontal));
    // The tab box takes the same flag as its index.
    set_combobox_index_silently(flag, v.grounding_combox_tab);
}

// A confirmed source: the input mode and gain it names, remembered for the next choice.
void lockin_amplifier_qk5140d::apply_input_source(int channel, int value)
{
    qk5140d::input_parameters &in = parameters.input[std::size_t(channel)];
    const input_views v = views_of(*ui, channel);
    // Stored first, so the voltage and current handlers and the sensitivity button read the
    // confirmed source from then on.
    in.source = value;
    if (!qk5140d::is_current_input(value)) {
        in.differential = value != 0;
        // Mode box index 0 is Voltage; the current gain box keeps its index.
        set_combobox_index_silently(0, v.inputmode_combobox);
    } else {
        // Source 2 is the low gain; any other current source counts as high and selects gain box
        // index 1.
        in.current_gain_high = value != 2;
        set_combobox_index_silently(1, v.inputmode_combobox);
        set_combobox_index_silently(in.current_gain_high ? 1 : 0, v.current_gain_combobox);
    }
    // Redraws the diagram for this source; for a voltage source it also sets differential and the
    // switch.
    input_mode_display(channel, value);
    // The tab list shows the source value itself.
    set_combobox_index_silently(value, v.intputsource_combobox_tab);
}

void lockin_amplifier_qk5140d::apply_grounding(int channel, int flag)
{
    // Stored so the next switch click toggles from the confirmed flag.
    parameters.input[std::size_t(channel)].grounding = quint8(flag);
    ground_switch_display(channel, flag);
}

void lockin_amplifier_qk5140d::apply_coupling(int channel, int flag)
{
    // Each apply_ setter stores the confirmed value, then shows it in both the diagram box and the
    // tab box of the channel.
    parameters.input[std::size_t(channel)].coupling = quint8(flag);
    const input_views v = views_of(*ui, channel);
    set_combo_pair_silently(flag, v.coupling_combobox, v.coupling_combox_tab);
}

void lockin_amplifier_qk5140d::apply_reserve(int channel, int value)
{
    parameters.input[std::size_t(channel)].reserve = value;
    const input_views v = views_of(*ui, channel);
    set_combo_pair_silently(value, v.reserve_combobox, v.reserve_combox_tab);
}

void lockin_amplifier_qk5140d::apply_notch(int channel, int value)
{
    parameters.input[std::size_t(channel)].notch = value;
    const input_views v = views_of(*ui, channel);
    set_combo_pair_silently(value, v.notch_combobox, v.notch_combox_tab);
}

void lockin_amplifier_qk5140d::apply_filter_slope(int channel, int value)
{
    parameters.input[std::size_t(channel)].filter_slope = value;
    const input_views v = views_of(*ui, channel);
    set_combo_pair_silently(value, v.filter_combobox, v.filter_combox_tab);
}

void lockin_amplifier_qk5140d::apply_time_constant(int channel, int value)
{
    parameters.input[std::size_t(channel)].time_constant = value;
    const input_views v = views_of(*ui, channel);
    set_combo_pair_silently(value, v.timeconstant_combobox, v.timeconstant_combobox_tab);
}

void lockin_amplifier_qk5140d::apply_sync(int channel, int flag)
{
    // The flag is stored in sync_filter as a quint8.
    parameters.input[std::size_t(channel)].sync_filter = quint8(flag);
    const input_views v = views_of(*ui, channel);
    set_combo_pair_silently(flag, v.sync_combobox, v.sync_combox_tab);
}
