// The QK5140 window's channel output panel: the source of each output channel (CH1, CH2), the
// output speed and the offset and expand of a chosen quantity, in the diagram's pop-up and on
// the output page of the settings pages. The output channel and the offset quantity are chosen
// in the window; the other choices send their setting, and only the answer changes the record
// and the widgets.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_panel_pairs.h"

#include "qk5140_settings_store.h"
#include "unit_format.h"

#include <algorithm>
#include <array>

namespace {

namespace list_size = qk5140::list_size;

constexpr quint8 output_speed_slow = 0;

constexpr qint32 smallest_shown_expand = 1;

// Channels and equation numbers go out counted from 1.
QString channel_number(int channel)
{
    return QString::number(channel + 1);
}

} // namespace

// ---- Choices ----

void lockin_amplifier_QK5140::on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    select_output_channel(index);
}

void lockin_amplifier_QK5140::on_Output_Channel_Combox_Tab_currentIndexChanged(int index)
{
    select_output_channel(index);
}

void lockin_amplifier_QK5140::on_Output_Source_Combox_SubWidget_currentIndexChanged(int index)
{
    if (!is_list_entry(index, list_size::output_source))
        return;
    const int channel = channel_out_parameters.output_channel;
    send_setting(reply_code::output_source, QString::number(index), channel_number(channel), channel);
}

void lockin_amplifier_QK5140::on_Output_Source_Combox_Tab_currentIndexChanged(int index)
{
    on_Output_Source_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Output_Speed_Combox_SubWidget_currentIndexChanged(int index)
{
    send_list_choice(reply_code::output_speed, index, list_size::output_speed);
}

void lockin_amplifier_QK5140::on_Output_Speed_Combox_Tab_currentIndexChanged(int index)
{
    on_Output_Speed_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Output_Offset_Source_SubWidget_currentIndexChanged(int index)
{
    select_offset_source(index);
}

void lockin_amplifier_QK5140::on_Output_Offset_Source_Combox_Tab_currentIndexChanged(int index)
{
    select_offset_source(index);
}

// Shows the source stored for the channel; nothing is asked of the instrument.
void lockin_amplifier_QK5140::select_output_channel(int index)
{
    if (!is_list_entry(index, list_size::output_channel))
        return;
    channel_out_parameters.output_channel = qint16(index);
    set_combo_pair_silently(index, ui->Output_Channel_Combox_SubWidget, ui->Output_Channel_Combox_Tab);
    output_channel_source_display();
}

// Asks the instrument for the offset and expand of the quantity; the fields keep showing the
// previous quantity's values until the answer comes.
void lockin_amplifier_QK5140::select_offset_source(int index)
{
    if (!is_list_entry(index, list_size::offset_source))
        return;
    channel_out_parameters.offset_source = index;
    set_combo_pair_silently(index, ui->Output_Offset_Source_SubWidget, ui->Output_Offset_Source_Combox_Tab);
    // Only the question: the fields of a newly chosen quantity must not send another quantity's
    // numbers to it.
    send_query(reply_code::offset_expand, QString::number(index), index);
}

// ---- Answers ----

// Stored for the channel the query named, whichever channel is selected now.
void lockin_amplifier_QK5140::apply_output_source_reply(const reply_fields &fields)
{
    output_source_display(qint32(fields.values[0]), fields.context);
}

// An answer for a quantity that is no longer selected is dropped: its numbers are not those of
// the quantity the fields now stand for.
void lockin_amplifier_QK5140::apply_offset_expand_reply(const reply_fields &fields)
{
    if (fields.context != channel_out_parameters.offset_source)
        return;
    output_offset_expand_display(float(fields.values[0]), qint32(fields.values[1]));
}

void lockin_amplifier_QK5140::apply_output_speed_reply(const reply_fields &fields)
{
    output_speed_display(qint32(fields.values[0]));
}

// ---- Refreshers ----

void lockin_amplifier_QK5140::output_speed_display(qint32 speed)
{
    if (!is_list_entry(speed, list_size::output_speed))
        return;
    channel_out_parameters.output_speed = quint8(speed);
    set_combo_pair_silently(speed, ui->Output_Speed_Combox_SubWidget, ui->Output_Speed_Combox_Tab);
    output_source_speed_limits_display(quint8(speed));
}

// Only the tab's list is limited: the phases, the noise and the four equations cannot go out
// fast. An item already chosen stays chosen.
void lockin_amplifier_QK5140::output_source_speed_limits_display(quint8 speed)
{
    set_items_selectable(ui->Output_Source_Combox_Tab, {3, 7, 11, 12, 13, 14, 15, 16}, speed == output_speed_slow);
}

void lockin_amplifier_QK5140::output_source_display(qint32 source, int channel)
{
    if (!is_list_entry(source, list_size::output_source) || !is_list_entry(channel, list_size::output_channel))
        return;
    channel_out_parameters.output_source[std::size_t(channel)] = source;
    if (channel == channel_out_parameters.output_channel)
        set_combo_pair_silently(source, ui->Output_Source_Combox_SubWidget, ui->Output_Source_Combox_Tab);
}

void lockin_amplifier_QK5140::output_channel_source_display()
{
    const qk5140_channel_out_parameters &p = channel_out_parameters;
    if (!is_list_entry(p.output_channel, list_size::output_channel))
        return;
    set_combo_pair_silently(p.output_source[std::size_t(p.output_channel)], ui->Output_Source_Combox_SubWidget,
                           ui->Output_Source_Combox_Tab);
}

void lockin_amplifier_QK5140::output_offset_expand_display(float offset, qint32 expand)
{
    channel_out_parameters.output_offset = offset;
    output_offset_display(offset, ui->Offset_Value_SubWidget, ui->Offset_Value_Tab);
    channel_out_parameters.output_expand = expand;
    output_expand_display(expand, ui->Expand_Value_SubWidget, ui->Expand_Value_Tab);
}

void lockin_amplifier_QK5140::output_offset_display(float offset, QLineEdit *edit, QLineEdit *tab_edit)
{
    set_text_pair(offset_field_text(offset), edit, tab_edit);
}

void lockin_amplifier_QK5140::output_expand_display(qint32 expand, QLineEdit *edit, QLineEdit *tab_edit)
{
    set_text_pair(QString::number(std::max(expand, smallest_shown_expand)), edit, tab_edit);
}
