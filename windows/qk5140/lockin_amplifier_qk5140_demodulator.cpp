// The QK5140 window's demodulator panel: the two harmonic numbers, or the four equations (three
// operands each) with the constants C1 and C2, in the diagram's pop-up and on the demodulator
// page of the settings pages. The view and the equation channel are chosen in the window; an
// operand choice sends the whole equation, and only the answer changes the record and the
// widgets.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_panel_pairs.h"

#include "lock_in_component_tools.h"
#include "qk5140_settings_store.h"
#include "unit_format.h"

#include <algorithm>
#include <array>

namespace {

namespace list_size = qk5140::list_size;

// The view lists: "Harmonic", "Equation".
enum demodulator_view : int { harmonic_view, equation_view, demodulator_mode_count };
// The two harmonic demodulators.
enum harmonic_demodulator : int { first_harmonic, second_harmonic };
// Operands per equation: it bounds the operand positions 0 to 2 when sending, in the answer loop
// and in the array size.
constexpr int operand_count = 3;

} // namespace

// ---- Choices ----

void lockin_amplifier_QK5140::on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int index)
{
    // Any index outside the two views is ignored, including the -1 a cleared combo box reports.
    if (!is_list_entry(index, demodulator_mode_count))
        return;
    // The view is kept locally and shown at once; no setting is sent to the instrument.
    demodulator_parameters.demodulator_mode = index;
    demodulator_mode_display();
}

void lockin_amplifier_QK5140::on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int index)
{
    // Both copies of the list go through one handler, so they change the record the same way.
    on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(index);
}

// Shows the operands stored for the channel; nothing is asked of the instrument.
void lockin_amplifier_QK5140::on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    if (!is_list_entry(index, list_size::equation_channel))
        return;
    // The display then loads this channel's stored operands into the three operand lists.
    demodulator_parameters.equation_channel = index;
    equation_channel_display();
}

void lockin_amplifier_QK5140::on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int index)
{
    on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Equation_Unit1_Combox_SubWidget_currentIndexChanged(int index)
{
    // Operand positions 0, 1 and 2 correspond to equation_unit1, equation_unit2 and
    // equation_unit3.
    send_equation_operand(0, index);
}

void lockin_amplifier_QK5140::on_Equation_Unit2_Combox_SubWidget_currentIndexChanged(int index)
{
    send_equation_operand(1, index);
}

void lockin_amplifier_QK5140::on_Equation_Unit3_Combox_SubWidget_currentIndexChanged(int index)
{
    send_equation_operand(2, index);
}

void lockin_amplifier_QK5140::on_Equation_Unit1_Combox_Tab_currentIndexChanged(int index)
{
    on_Equation_Unit1_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Equation_Unit2_Combox_Tab_currentIndexChanged(int index)
{
    on_Equation_Unit2_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Equation_Unit3_Combox_Tab_currentIndexChanged(int index)
{
    on_Equation_Unit3_Combox_SubWidget_currentIndexChanged(index);
}

// The two other operands come from the record; the query names the equation channel.
void lockin_amplifier_QK5140::send_equation_operand(int operand, int operand_index)
{
    const qk5140_demodulator_parameters &p = demodulator_parameters;
    const int channel = p.equation_channel;
    // If the operand choice, the position or the stored channel is out of range, nothing is sent.
    if (!is_list_entry(operand_index, list_size::equation_operand) || !is_list_entry(operand, operand_count)
        || !is_list_entry(channel, list_size::equation_channel))
        return;
    const auto c = std::size_t(channel);
    // The record itself is not changed here; apply_equation_units_reply does that when the answer
    // comes. For example, channel 1 storing 2, 5, 7 with operand 1 changed to 4 sends "2,4,7" with
    // the argument "2", and the channel as the last argument.
    std::array<qint32, operand_count> operands{p.equation_unit1[c], p.equation_unit2[c], p.equation_unit3[c]};
    operands[std::size_t(operand)] = operand_index;
    const QString value = QStringLiteral("%1,%2,%3").arg(operands[0]).arg(operands[1]).arg(operands[2]);
    send_setting(reply_code::equation_units, value, QString::number(channel + 1), channel);
}

// ---- Answers ----

// A harmonic outside the window's limits (0) is not kept: the fields show the kept one again.
void lockin_amplifier_QK5140::apply_harmonic1_reply(const reply_fields &fields)
{
    // Only the first field is read. An admitted answer is cut to quint16, and a rejected one
    // writes the kept harmonic back, which also replaces what the operator had typed.
    const double answer = fields.values[0];
    const qk5140_demodulator_parameters &p = demodulator_parameters;
    harmonic_display(qk5140::limits::harmonic.admits(answer) ? quint16(answer) : p.harmonic1, first_harmonic);
}

void lockin_amplifier_QK5140::apply_harmonic2_reply(const reply_fields &fields)
{
    const double answer = fields.values[0];
    const qk5140_demodulator_parameters &p = demodulator_parameters;
    harmonic_display(qk5140::limits::harmonic.admits(answer) ? quint16(answer) : p.harmonic2, second_harmonic);
}

// Each operand outside the operand list is left as it was; the others of the same answer still
// count. They belong to the equation channel the query named.
void lockin_amplifier_QK5140::apply_equation_units_reply(const reply_fields &fields)
{
    // The fields are cut to qint32 one by one. For example, an answer 3, 99, 1 with 99 outside the
    // operand list updates operands 0 and 2 only.
    for (int operand = 0; operand < operand_count; ++operand) {
        const auto operand_index = qint32(fields.values[std::size_t(operand)]);
        if (is_list_entry(operand_index, list_size::equation_operand))
            equation_unit_display(operand_index, operand, fields.context);
    }
}

void lockin_amplifier_QK5140::apply_equation_c1_reply(const reply_fields &fields)
{
    // The constants are taken with no range check and narrowed to float before being stored and
    // shown.
    demodulator_parameters.equation_c1 = float(fields.values[0]);
    equation_constant_display(demodulator_parameters.equation_c1, ui->C1_Value_SubWidget, ui->C1_Value_Tab);
}

void lockin_amplifier_QK5140::apply_equation_c2_reply(const reply_fields &fields)
{
    demodulator_parameters.equation_c2 = float(fields.values[0]);
    equation_constant_display(demodulator_parameters.equation_c2, ui->C2_Value_SubWidget, ui->C2_Value_Tab);
}

// ---- Refreshers ----

void lockin_amplifier_QK5140::demodulator_mode_display()
{
    const qint32 mode = demodulator_parameters.demodulator_mode;
    // The lists are set even for a mode out of range; the early return then leaves the widgets'
    // visibility as it was.
    set_combo_pair_silently(mode, ui->Demodulator_Mode_Combox_SubWidget, ui->Demodulator_Mode_Combox_Tab);
    if (!is_list_entry(mode, demodulator_mode_count))
        return;
    // The harmonic view hides the equation widgets and shows the harmonic ones, and the equation
    // view does the reverse, on both the pop-up and the page.
    const bool harmonics = mode == harmonic_view;
    lock_in_component_tools tools;
    tools.set_widgets_hidden(harmonics, {ui->Equation_widget_SubWidget, ui->Equation_widget_Tab});
    tools.set_widgets_hidden(!harmonics, {ui->Harmonic_SubWidget, ui->Harmonic_widget_Tab});
}

void lockin_amplifier_QK5140::equation_channel_display()
{
    const qk5140_demodulator_parameters &p = demodulator_parameters;
    // With a stored channel out of range, neither the channel lists nor the operand lists are
    // touched.
    if (!is_list_entry(p.equation_channel, list_size::equation_channel))
        return;
    const auto c = std::size_t(p.equation_channel);
    // The channel list and all three operand lists are set from the same channel's record, so the
    // operands shown always belong to the channel shown.
    set_combo_pair_silently(p.equation_channel, ui->Demodulator_Channel_Combox_SubWidget,
                           ui->Demodulator_Channel_Combox_Tab);
    set_combo_pair_silently(p.equation_unit1[c], ui->Equation_Unit1_Combox_SubWidget, ui->Equation_Unit1_Combox_Tab);
    set_combo_pair_silently(p.equation_unit2[c], ui->Equation_Unit2_Combox_SubWidget, ui->Equation_Unit2_Combox_Tab);
    set_combo_pair_silently(p.equation_unit3[c], ui->Equation_Unit3_Combox_SubWidget, ui->Equation_Unit3_Combox_Tab);
}

void lockin_amplifier_QK5140::equation_unit_display(qint32 operand_index, int operand, int channel)
{
    if (!is_list_entry(operand_index, list_size::equation_operand)
        || !is_list_entry(channel, list_size::equation_channel))
        return;
    qk5140_demodulator_parameters &p = demodulator_parameters;
    const auto c = std::size_t(channel);
    // The record is updated for any channel, but the lists only when the answer's channel is the
    // one on screen. An answer for channel 3 while channel 1 is shown changes only the record.
    const bool shown = channel == p.equation_channel;
    switch (operand) {
    case 0:
        p.equation_unit1[c] = operand_index;
        if (shown)
            set_combo_pair_silently(operand_index, ui->Equation_Unit1_Combox_SubWidget, ui->Equation_Unit1_Combox_Tab);
        break;
    case 1:
        p.equation_unit2[c] = operand_index;
        if (shown)
            set_combo_pair_silently(operand_index, ui->Equation_Unit2_Combox_SubWidget, ui->Equation_Unit2_Combox_Tab);
        break;
    case 2:
        p.equation_unit3[c] = operand_index;
        if (shown)
            set_combo_pair_silently(operand_index, ui->Equation_Unit3_Combox_SubWidget, ui->Equation_Unit3_Combox_Tab);
        break;
    // An operand position outside 0 to 2 changes nothing.
    default:
        break;
    }
}

void lockin_amplifier_QK5140::harmonic_display(quint16 value, int which)
{
    // Any value of which other than the two harmonics changes nothing.
    if (which == first_harmonic) {
        demodulator_parameters.harmonic1 = value;
        harmonic_value_display(value, ui->Harmonic1_Value_SubWidget, ui->Harmonic1_Value_Tab);
    } else if (which == second_harmonic) {
        demodulator_parameters.harmonic2 = value;
        harmonic_value_display(value, ui->Harmonic2_Value_SubWidget, ui->Harmonic2_Value_Tab);
    }
}

void lockin_amplifier_QK5140::harmonic_value_display(quint16 value, QLineEdit *edit, QLineEdit *tab_edit)
{
    // The pop-up field and the page field always get the same text.
    set_text_pair(demodulator_integer_field_text(value), edit, tab_edit);
}

void lockin_amplifier_QK5140::equation_constant_display(float value, QLineEdit *edit, QLineEdit *tab_edit)
{
    set_text_pair(constant_field_text(value), edit, tab_edit);
}
