// The QK5140D window's output panel: the two analogue outputs edited through one selected output
// that all four views (both tool pages, both diagram pop-ups) show. Choosing the output is a view
// change; a source or speed choice sends its items and stores nothing; the setters show what the
// instrument confirms.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "qk5140d_output_rules.h"
#include "unit_format.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Sender type codes of the output items.
enum output_item : int
{
    speed_item = 0,
    source_item = 1,
    offset_expand_item = 2,
};

bool is_output(int output)
{
    return output >= 0 && output < qk5140d::output_count;
}

} // namespace

// ---- The four views ---------------------------------------------------------------------------------

// Channel A's tool page, channel B's tool page, A's pop-up, B's pop-up.
lockin_amplifier_qk5140d::output_views lockin_amplifier_qk5140d::output_view_set() const
{
    return {
        {ui->Output_Channel_Combox_SubWidget, ui->Output_Channel_Combox_Tab, ui->Output_Channel_Combox_SubWidget_B,
         ui->Output_Channel_Combox_Tab_B},
        {ui->Output_Source_Combox_SubWidget, ui->Output_Source_Combox_SubWidget_B, ui->Output_Source_Combox_Tab,
         ui->Output_Source_Combox_Tab_B},
        {ui->output_speed_combox_subwidget, ui->output_speed_combox_tab, ui->output_speed_combox_subwidget_b,
         ui->output_speed_combox_tab_b},
        {ui->Offset_Expand_Subwidget, ui->Offset_Expand_Widget_Tab, ui->Offset_Expand_Subwidget_b,
         ui->Offset_Expand_Widget_Tab_b},
        {ui->AUXOUT_Subwidget, ui->AUXOUT_widget_Tab, ui->AUXOUT_Subwidget_b, ui->AUXOUT_widget_Tab_b},
        {ui->offset_value_subwidget, ui->offset_value_tab, ui->offset_value_subwidget_b, ui->offset_value_tab_b},
        {ui->expand_value_subwidget, ui->expand_value_tab, ui->expand_value_subwidget_b, ui->expand_value_tab_b},
        {ui->auxout_value_subwidget, ui->auxout_value_tab, ui->auxout_value_subwidget_b, ui->auxout_value_tab_b},
        {ui->auxout_unit_subwidget, ui->auxout_unit_tab, ui->auxout_unit_subwidget_b, ui->auxout_unit_tab_b},
    };
}

// ---- Choices --------------------------------------------------------------------------------------

void lockin_amplifier_qk5140d::select_output(int index)
{
    if (!is_output(index))
        return;
    parameters.output.selected_output = qint16(index);
    output_panel_display();
}

void lockin_amplifier_qk5140d::on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    select_output(index);
}

void lockin_amplifier_qk5140d::on_Output_Channel_Combox_Tab_currentIndexChanged(int index)
{
    select_output(index);
}

void lockin_amplifier_qk5140d::on_Output_Channel_Combox_SubWidget_B_currentIndexChanged(int index)
{
    select_output(index);
}

void lockin_amplifier_qk5140d::on_Output_Channel_Combox_Tab_B_currentIndexChanged(int index)
{
    select_output(index);
}

// The source, then the offset and expand the panel holds under the source's quantity, which the
// selected output keeps for its later offsets and expands.
void lockin_amplifier_qk5140d::send_output_source(int index)
{
    const int output = parameters.output.selected_output;
    if (!is_output(output) || index < 0)
        return;
    const auto k = std::size_t(output);
    parameters.output.quantity[k] = qk5140d::offset_expand_quantity(index);
    send_output_command(short(output), QString::number(index), QString(), source_item);
    const qk5140d::output_parameters &p = parameters.output;
    send_output_command(short(output),
                        QString::number(double(p.offset[k]), 'f', 2) + QLatin1Char(',') + QString::number(p.expand[k]),
                        QString::number(p.quantity[k]), offset_expand_item);
}

void lockin_amplifier_qk5140d::on_Output_Source_Combox_SubWidget_currentIndexChanged(int index)
{
    send_output_source(index);
}

void lockin_amplifier_qk5140d::on_Output_Source_Combox_SubWidget_B_currentIndexChanged(int index)
{
    send_output_source(index);
}

void lockin_amplifier_qk5140d::on_Output_Source_Combox_Tab_currentIndexChanged(int index)
{
    send_output_source(index);
}

void lockin_amplifier_qk5140d::on_Output_Source_Combox_Tab_B_currentIndexChanged(int index)
{
    send_output_source(index);
}

void lockin_amplifier_qk5140d::send_output_speed(int index)
{
    const int output = parameters.output.selected_output;
    if (is_output(output) && index >= 0)
        send_output_command(short(output), QString::number(index), QString(), speed_item);
}

void lockin_amplifier_qk5140d::on_output_speed_combox_subwidget_currentIndexChanged(int index)
{
    send_output_speed(index);
}

void lockin_amplifier_qk5140d::on_output_speed_combox_subwidget_b_currentIndexChanged(int index)
{
    send_output_speed(index);
}

void lockin_amplifier_qk5140d::on_output_speed_combox_tab_currentIndexChanged(int index)
{
    send_output_speed(index);
}

void lockin_amplifier_qk5140d::on_output_speed_combox_tab_b_currentIndexChanged(int index)
{
    send_output_speed(index);
}

// ---- Displays -----------------------------------------------------------------------------------------

// The selected output in all four views: the AUX voltage group for the AUX source, the offset and
// expand group with the speed otherwise.
void lockin_amplifier_qk5140d::output_panel_display()
{
    const int output = parameters.output.selected_output;
    if (!is_output(output))
        return;
    const auto k = std::size_t(output);
    const qk5140d::output_parameters &p = parameters.output;
    const output_views v = output_view_set();
    for (QComboBox *box : v.channel)
        set_combobox_index_silently(output, box);
    for (QComboBox *box : v.source)
        set_combobox_index_silently(p.source[k], box);
    const bool aux = p.source[k] == qk5140d::auxout_source;
    for (QWidget *group : v.offset_expand_group)
        group->setVisible(!aux);
    for (QWidget *group : v.aux_group)
        group->setVisible(aux);
    if (aux) {
        const QString value = QString::number(double(p.aux_value[k]), 'f', 3);
        const QString unit = p.aux_unit[k] == 1.0f ? QStringLiteral("V") : QStringLiteral("mV");
        for (QLineEdit *edit : v.aux_value)
            edit->setText(value);
        for (QPushButton *button : v.aux_unit)
            button->setText(unit);
        return;
    }
    const QString offset = QString::number(double(p.offset[k]), 'f', 2);
    const QString expand = QString::number(p.expand[k]);
    for (QLineEdit *edit : v.offset)
        edit->setText(offset);
    for (QLineEdit *edit : v.expand)
        edit->setText(expand);
    for (QComboBox *box : v.speed)
        set_combobox_index_silently(p.speed[k], box);
    output_source_items_display(p.speed[k]);
}

// At the fast speed the sources an output cannot carry are greyed in all four lists; the shown
// source stays as it is.
void lockin_amplifier_qk5140d::output_source_items_display(quint8 speed)
{
    for (QComboBox *box : output_view_set().source)
        set_items_selectable(box, qk5140d::slow_only_sources, speed == 0);
}

// ---- Setters --------------------------------------------------------------------------------------------

// Kept for its output; shown when it is the selected one.
void lockin_amplifier_qk5140d::apply_output_speed(int output, bool fast)
{
    if (!is_output(output))
        return;
    const quint8 speed = fast ? 1 : 0;
    parameters.output.speed[std::size_t(output)] = speed;
    if (output != parameters.output.selected_output)
        return;
    for (QComboBox *box : output_view_set().speed)
        set_combobox_index_silently(speed, box);
    output_source_items_display(speed);
}

// The fields show the offset within -100 .. 100; the block keeps the reported value.
void lockin_amplifier_qk5140d::apply_output_offset(int output, float offset)
{
    if (!is_output(output))
        return;
    parameters.output.offset[std::size_t(output)] = offset;
    if (output != parameters.output.selected_output)
        return;
    const output_views v = output_view_set();
    set_text_pair(offset_field_text(offset), v.offset[0], v.offset[1]);
    set_text_pair(offset_field_text(offset), v.offset[2], v.offset[3]);
}

// The fields show the expand within 1 .. 256; the block keeps the reported value.
void lockin_amplifier_qk5140d::apply_output_expand(int output, int expand)
{
    if (!is_output(output))
        return;
    parameters.output.expand[std::size_t(output)] = expand;
    if (output != parameters.output.selected_output)
        return;
    const output_views v = output_view_set();
    set_text_pair(expand_field_text(expand), v.expand[0], v.expand[1]);
    set_text_pair(expand_field_text(expand), v.expand[2], v.expand[3]);
}

// The source the instrument confirms also sets the quantity later offsets and expands name.
void lockin_amplifier_qk5140d::apply_output_source(int output, int source)
{
    if (!is_output(output) || source < 0 || source > qk5140d::last_output_source)
        return;
    const auto k = std::size_t(output);
    parameters.output.source[k] = source;
    parameters.output.quantity[k] = qk5140d::offset_expand_quantity(source);
    if (output == parameters.output.selected_output)
        output_panel_display();
}
