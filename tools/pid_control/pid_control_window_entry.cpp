// The PC-side PID window's typed parameters: each field in the channel's diagram and in the tool
// area's list, read with its unit, held to the channel's range and shown in both copies.

#include "pid_control_window.h"

#include "ui_PID_Control_Window.h"

#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"

#include <QLineEdit>

using namespace pid_control;

// Index 0 of each pair is the diagram copy and index 1 is the tool-area list copy, matching the
// `copy` argument of finish_field_entry. Any channel other than 0 gets channel 2's widgets.
PID_Control_Window::channel_view PID_Control_Window::view_of(int channel) const
{
    if (channel == 0)
        return {{{{ui->set_point_value_channel_1, ui->set_point_value_tab_channel_1},
                  {ui->p_value_channel_1, ui->p_value_tab_channel_1},
                  {ui->i_value_channel_1, ui->i_value_tab_channel_1},
                  {ui->d_value_channel_1, ui->d_value_tab_channel_1},
                  {ui->up_limit_value_channel_1, ui->up_limit_value_tab_channel_1},
                  {ui->dn_limit_value_channel_1, ui->dn_limit_value_tab_channel_1},
                  {ui->pid_offset_value_channel_1, ui->pid_offset_value_tab_channel_1}}},
                {ui->pid_inputsource_combox_channel_1_input, ui->pid_inputsource_combox_tab_channel_1_input},
                {ui->select_combox_channel_1_output, ui->select_combox_tab_channel_1_output},
                ui->chart_pid_channel_1_input,
                ui->chart_pid_channel_1_output};
    return {{{{ui->set_point_value_channel_2, ui->set_point_value_tab_channel_2},
              {ui->p_value_channel_2, ui->p_value_tab_channel_2},
              {ui->i_value_channel_2, ui->i_value_tab_channel_2},
              {ui->d_value_channel_2, ui->d_value_tab_channel_2},
              {ui->up_limit_value_channel_2, ui->up_limit_value_tab_channel_2},
              {ui->dn_limit_value_channel_2, ui->dn_limit_value_tab_channel_2},
              {ui->pid_offset_value_channel_2, ui->pid_offset_value_tab_channel_2}}},
            {ui->pid_inputsource_combox_channel_2_input, ui->pid_inputsource_combox_tab_channel_2_input},
            {ui->select_combox_channel_2_output, ui->select_combox_tab_channel_2_output},
            ui->chart_pid_channel_2_input,
            ui->chart_pid_channel_2_output};
}

pid_channel_record &PID_Control_Window::record_of(int channel)
{
    // Only 1 selects channel 2's record; every other value, including 0, selects channel 1's.
    return channel == 1 ? channel_record_2 : channel_record_1;
}

value_range PID_Control_Window::field_range(int channel, field which) const
{
    // The const accessor is used because this method is const; the ranges depend on the record's
    // current sources.
    const pid_channel_record &record = channel_record(channel);
    // The set point's range follows the input source and instrument type, and the limits and
    // offset follow the output source and type. The gains have fixed ranges, so a source change
    // moves only some fields' ranges.
    switch (which) {
    case set_point_field:
        return set_point_range(record.input_source, instrument_type);
    case p_field:
    case d_field:
        return gain_range();
    case i_field:
        return integral_gain_range();
    case up_limit_field:
    case dn_limit_field:
        return output_limit_range(record.output_source, instrument_type);
    // offset_field, and any value outside the enum, fall out of the switch to the offset range
    // below, so every path returns a range.
    case offset_field:
        break;
    }
    return output_offset_range(record.output_source, instrument_type);
}

double &PID_Control_Window::field_value(pid_channel_record &record, field which)
{
    // Returns a reference into `record`, so callers can both read and assign the field through it.
    switch (which) {
    case set_point_field:
        return record.set_point;
    case p_field:
        return record.p_value;
    case i_field:
        return record.i_value;
    case d_field:
        return record.d_value;
    case up_limit_field:
        return record.up_limit;
    case dn_limit_field:
        return record.dn_limit;
    // As in field_range, offset_field breaks out so that the return after the switch covers it and
    // any unlisted value.
    case offset_field:
        break;
    }
    return record.pid_offset;
}

void PID_Control_Window::apply_field(int channel, field which, double value)
{
    // The value is clamped first, then shown, then stored, so the record never holds a value the
    // fields do not show. For example, with a range of 0 to 10 and 12 typed, both copies show the
    // text for 10 and the record stores 10.
    const value_range range = field_range(channel, which);
    const double clamped = clamp_to(value, range);
    const channel_view view = view_of(channel);
    // Both copies get the same text, formatted by the range, so the diagram and the list never
    // disagree.
    set_text_pair(range_text(clamped, range), view.fields[which][0], view.fields[which][1]);
    field_value(record_of(channel), which) = clamped;
}

// A refused text leaves the record as it is and shows its value again.
void PID_Control_Window::finish_field_entry(int channel, field which, int copy)
{
    QLineEdit *edit = view_of(channel).fields[which][copy];
    // A true result ends the call without reading the text; the reading is left to the later call
    // that comes with the focus loss.
    if (lock_in_component_tools().clear_widget_focus(edit))
        return;
    // The unit in the text is read according to the range's kind; an empty result means the text
    // was refused.
    const std::optional<double> typed = parse_value_with_unit(edit->text(), field_range(channel, which).kind);
    // On refusal, the stored value goes back through apply_field, which overwrites the refused
    // text in both copies.
    apply_field(channel, which, typed ? *typed : field_value(record_of(channel), which));
}

void PID_Control_Window::apply_defaults()
{
    for (int channel = 0; channel < 2; ++channel) {
        // The defaults are built from the channel's current record, so they are derived with that
        // record's present sources in hand.
        pid_channel_record defaults = default_channel_values(record_of(channel));
        // Each default goes through apply_field, so it is held to the current range and shown in
        // both copies like a typed value.
        for (int which = 0; which < field_count; ++which)
            apply_field(channel, field(which), field_value(defaults, field(which)));
        // The error terms are cleared only after every field of the channel has been set.
        clear_error_terms(record_of(channel));
    }
}

// Each slot passes its channel (0 or 1), its field, and which copy was edited: 0 for the diagram's
// field, 1 for the tool list's.
void PID_Control_Window::on_set_point_value_channel_1_editingFinished() { finish_field_entry(0, set_point_field, 0); }
void PID_Control_Window::on_set_point_value_tab_channel_1_editingFinished() { finish_field_entry(0, set_point_field, 1); }
void PID_Control_Window::on_p_value_channel_1_editingFinished() { finish_field_entry(0, p_field, 0); }
void PID_Control_Window::on_p_value_tab_channel_1_editingFinished() { finish_field_entry(0, p_field, 1); }
void PID_Control_Window::on_i_value_channel_1_editingFinished() { finish_field_entry(0, i_field, 0); }
void PID_Control_Window::on_i_value_tab_channel_1_editingFinished() { finish_field_entry(0, i_field, 1); }
void PID_Control_Window::on_d_value_channel_1_editingFinished() { finish_field_entry(0, d_field, 0); }
void PID_Control_Window::on_d_value_tab_channel_1_editingFinished() { finish_field_entry(0, d_field, 1); }
void PID_Control_Window::on_up_limit_value_channel_1_editingFinished() { finish_field_entry(0, up_limit_field, 0); }
void PID_Control_Window::on_up_limit_value_tab_channel_1_editingFinished() { finish_field_entry(0, up_limit_field, 1); }
void PID_Control_Window::on_dn_limit_value_channel_1_editingFinished() { finish_field_entry(0, dn_limit_field, 0); }
void PID_Control_Window::on_dn_limit_value_tab_channel_1_editingFinished() { finish_field_entry(0, dn_limit_field, 1); }
void PID_Control_Window::on_pid_offset_value_channel_1_editingFinished() { finish_field_entry(0, offset_field, 0); }
void PID_Control_Window::on_pid_offset_value_tab_channel_1_editingFinished() { finish_field_entry(0, offset_field, 1); }
void PID_Control_Window::on_set_point_value_channel_2_editingFinished() { finish_field_entry(1, set_point_field, 0); }
void PID_Control_Window::on_set_point_value_tab_channel_2_editingFinished() { finish_field_entry(1, set_point_field, 1); }
void PID_Control_Window::on_p_value_channel_2_editingFinished() { finish_field_entry(1, p_field, 0); }
void PID_Control_Window::on_p_value_tab_channel_2_editingFinished() { finish_field_entry(1, p_field, 1); }
void PID_Control_Window::on_i_value_channel_2_editingFinished() { finish_field_entry(1, i_field, 0); }
void PID_Control_Window::on_i_value_tab_channel_2_editingFinished() { finish_field_entry(1, i_field, 1); }
void PID_Control_Window::on_d_value_channel_2_editingFinished() { finish_field_entry(1, d_field, 0); }
void PID_Control_Window::on_d_value_tab_channel_2_editingFinished() { finish_field_entry(1, d_field, 1); }
void PID_Control_Window::on_up_limit_value_channel_2_editingFinished() { finish_field_entry(1, up_limit_field, 0); }
void PID_Control_Window::on_up_limit_value_tab_channel_2_editingFinished() { finish_field_entry(1, up_limit_field, 1); }
void PID_Control_Window::on_dn_limit_value_channel_2_editingFinished() { finish_field_entry(1, dn_limit_field, 0); }
void PID_Control_Window::on_dn_limit_value_tab_channel_2_editingFinished() { finish_field_entry(1, dn_limit_field, 1); }
void PID_Control_Window::on_pid_offset_value_channel_2_editingFinished() { finish_field_entry(1, offset_field, 0); }
void PID_Control_Window::on_pid_offset_value_tab_channel_2_editingFinished() { finish_field_entry(1, offset_field, 1); }
