// The QK5230 window's outputs: the sine output's amplitude, the two channel outputs (source,
// offset, expand) in the diagram's pop-up and on the output page, and the demodulator's
// harmonic. The output channel is chosen in the window; the other choices send their setting,
// and only the answer changes the record and the widgets.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "panel_field_values.h"
#include "typed_value_entry.h"
#include "unit_format.h"

#include <algorithm>

namespace {

namespace list_size = qk5230::list_size;

bool is_channel(int channel)
{
    return channel >= 0 && channel < list_size::output_channel;
}

} // namespace

// ---- Operator choices ----

// FPOP counts the sources from 1; the query names the channel shown.
void Lockin_amplifier_qk5230::on_Output_Source_Combox_SubWidget_currentIndexChanged(int index)
{
    if (index < 0 || index >= list_size::output_source)
        return;
    send_channel_out_command(QString::number(index + 1), channel_out_parameters.output_channel + 1, 0);
}

void Lockin_amplifier_qk5230::on_Output_Source_Combox_Tab_currentIndexChanged(int index)
{
    on_Output_Source_Combox_SubWidget_currentIndexChanged(index);
}

void Lockin_amplifier_qk5230::on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    select_output_channel(index);
}

void Lockin_amplifier_qk5230::on_Output_Channel_Combox_Tab_currentIndexChanged(int index)
{
    select_output_channel(index);
}

void Lockin_amplifier_qk5230::on_Channel_Button_clicked()
{
    popups.show_panel(channel_out_popup);
}

void Lockin_amplifier_qk5230::on_Sineout_Button_clicked()
{
    lock_in_component_tools().select_line_edit_text_and_focus(ui->FixSineout_Value_Edit);
}

void Lockin_amplifier_qk5230::on_Harm_Button_clicked()
{
    lock_in_component_tools().select_line_edit_text_and_focus(ui->Harmonic_Value);
}

// Shows the values stored for the channel; nothing is sent.
void Lockin_amplifier_qk5230::select_output_channel(int index)
{
    if (!is_channel(index))
        return;
    channel_out_parameters.output_channel = qint16(index);
    set_combo_pair_silently(index, ui->Output_Channel_Combox_SubWidget, ui->Output_Channel_Combox_Tab);
    show_output_channel();
}

// ---- Appliers ----

// Stored for the channel the query named; the lists show it while that channel is shown.
void Lockin_amplifier_qk5230::apply_output_source(qint32 value, int channel)
{
    if (value < 0 || value >= list_size::output_source || !is_channel(channel))
        return;
    channel_out_parameters.output_source[std::size_t(channel)] = value;
    if (channel == channel_out_parameters.output_channel)
        set_combo_pair_silently(value, ui->Output_Source_Combox_SubWidget, ui->Output_Source_Combox_Tab);
}

// Offset and expand are each taken on their own, when the window's limits admit them; the fields
// of the channel shown show what is kept.
void Lockin_amplifier_qk5230::apply_output_offset_expand(float offset, qint32 expand, int channel)
{
    if (!is_channel(channel))
        return;
    const std::size_t c = std::size_t(channel);
    qk5230::channel_out_parameters &p = channel_out_parameters;
    if (qk5230::limits::output_offset.admits(double(offset)))
        p.output_offset[c] = offset;
    if (qk5230::limits::output_expand.admits(double(expand)))
        p.output_expand[c] = expand;
    if (channel != p.output_channel)
        return;
    show_output_offset(p.output_offset[c], ui->Offset_Value_SubWidget, ui->Offset_Value_Tab);
    show_output_expand(p.output_expand[c], ui->Expand_Value_SubWidget, ui->Expand_Value_Tab);
}

void Lockin_amplifier_qk5230::apply_harmonic(quint16 value)
{
    if (!qk5230::limits::harmonic.admits(value))
        return;
    demodulator_parameters.harmonic = value;
    show_harmonic(value, ui->Harmonic_Value, ui->Harmonic_Value_Tab);
}

// ---- Displays ----

void Lockin_amplifier_qk5230::show_output_channel()
{
    const qk5230::channel_out_parameters &p = channel_out_parameters;
    if (!is_channel(p.output_channel))
        return;
    const std::size_t channel = std::size_t(p.output_channel);
    set_combo_pair_silently(p.output_source[channel], ui->Output_Source_Combox_SubWidget, ui->Output_Source_Combox_Tab);
    show_output_offset(p.output_offset[channel], ui->Offset_Value_SubWidget, ui->Offset_Value_Tab);
    show_output_expand(p.output_expand[channel], ui->Expand_Value_SubWidget, ui->Expand_Value_Tab);
}

float Lockin_amplifier_qk5230::show_output_offset(float offset, QLineEdit *first, QLineEdit *second)
{
    set_text_pair(offset_field_text(offset), first, second);
    return second->text().toFloat();
}

// Expands below 1 show 1, above 256 show 256 (the record keeps none of them).
qint32 Lockin_amplifier_qk5230::show_output_expand(qint32 expand, QLineEdit *first, QLineEdit *second)
{
    set_text_pair(expand_field_text(expand), first, second);
    return second->text().toInt();
}

quint16 Lockin_amplifier_qk5230::show_harmonic(quint16 harmonic, QLineEdit *first, QLineEdit *second)
{
    set_text_pair(demodulator_integer_field_text(harmonic), first, second);
    return quint16(std::max<quint16>(harmonic, 1));
}

void Lockin_amplifier_qk5230::show_sine_amplitude_with_unit(float value, float unit)
{
    const shown_value<double> shown = shown_amplitude_of(double(value * unit));
    set_button_texts(shown.unit, {ui->FixSineout_Unit_Edit, ui->FixFSineout_Unit_Tab});
    set_text_pair(QString::number(shown.number, 'f', 3), ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab);
}
