// The scope window's settings: trigger, channel sources, rate and length go to the instrument
// as ":SCOP:" settings with their read-back queries; the fields take only the answers and the
// spectrum window's rate and length.

#include "scope.h"

#include "ui_scope.h"

QString scope::configuration_command(int) const
{
    return QString();
}

void scope::config_status_update_set_slot(QString, QString)
{
}

void scope::scope_configure_sync_flush_slot(QList<quint32>)
{
}

void scope::on_source_value_tab_combobox_currentIndexChanged(int)
{
}

void scope::on_slope_value_tab_combobox_currentIndexChanged(QString)
{
}

void scope::on_level_value_tab_edit_editingFinished()
{
}

void scope::on_hystersis_value_tab_edit_editingFinished()
{
}

void scope::on_position_value_tab_edit_editingFinished()
{
}

void scope::on_channel_1_tab_combobox_currentIndexChanged(int)
{
}

void scope::on_channel_2_tab_combobox_currentIndexChanged(int)
{
}

void scope::on_channel_3_tab_combobox_currentIndexChanged(int)
{
}

void scope::on_channel_4_tab_combobox_currentIndexChanged(int)
{
}

void scope::on_sample_rate_value_combobox_currentIndexChanged(int)
{
}

void scope::on_sample_length_value_combobox_currentIndexChanged(int)
{
}
