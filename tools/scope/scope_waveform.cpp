// The scope window's data entry: each converter block scaled by its channels' sources and drawn
// against time around the trigger point; the channel check boxes and the overload tip.

#include "scope.h"

#include "ui_scope.h"

#include <QLabel>

void scope::display_waveform_data(const scope_channel_buffers &, const scope_source_scale_row &)
{
}

void scope::chart_range_overload_display_slot(bool state, QLabel *label_text)
{
    lock_in_chart_tools().set_overload_label_visible(state, label_text);
}

void scope::on_channel_1_checkbox_clicked()
{
}

void scope::on_channel_2_checkbox_clicked()
{
}

void scope::on_channel_3_checkbox_clicked()
{
}

void scope::on_channel_4_checkbox_clicked()
{
}
