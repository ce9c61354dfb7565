// The PC-side PID window's source lists: filling them, and what choosing an input or an output
// does to its channel.

#include "pid_control_window.h"

#include "ui_PID_Control_Window.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"

#include <QComboBox>

using namespace pid_control;

namespace {

// Filling is not silent: an empty list takes its first item and runs its handler.
void append_items(QComboBox *combo, const QStringList &items)
{
    // Because filling runs the handler, filling the source lists also sets the channel's input and
    // output sources in its record.
    combo->addItems(items);
}

// The twin shows `text` without running its handler; a text it does not hold leaves it.
void set_twin_silently(QComboBox *twin, const QString &text)
{
    set_combobox_index_silently(twin->findText(text), twin);
}

// The unit and the range are independent: an axis can carry either, both or neither, and the chart
// is replotted in every case.
void set_chart_axis(const chart_axis &axis, QCustomPlot *chart)
{
    // Only an axis that asks for a range moves the y axis; otherwise the current range stays.
    if (axis.set_range)
        chart->yAxis->setRange(axis.low, axis.high);
    // An empty unit leaves the tick labels as they were.
    if (!axis.unit.isEmpty())
        set_tick_label_unit(chart->yAxis, axis.unit);
    lock_in_chart_tools().replot_chart_queued(chart);
}

} // namespace

void PID_Control_Window::fill_channel_1_source_combos()
{
    // The main list fills first, while its twin is still empty, so setting the twin finds nothing;
    // the tab list then fills, runs its handler with copy 1 and sets the main list silently.
    append_items(ui->pid_inputsource_combox_channel_1_input, input_source_list(instrument_type));
    append_items(ui->pid_inputsource_combox_tab_channel_1_input, input_source_list(instrument_type));
    append_items(ui->select_combox_channel_1_output, output_source_list(instrument_type));
    append_items(ui->select_combox_tab_channel_1_output, output_source_list(instrument_type));
}

// Both copies of channel 2's lists take the same instrument-type lists as channel 1's.
void PID_Control_Window::fill_channel_2_source_combos()
{
    append_items(ui->pid_inputsource_combox_channel_2_input, input_source_list(instrument_type));
    append_items(ui->select_combox_channel_2_output, output_source_list(instrument_type));
    append_items(ui->pid_inputsource_combox_tab_channel_2_input, input_source_list(instrument_type));
    append_items(ui->select_combox_tab_channel_2_output, output_source_list(instrument_type));
}

void PID_Control_Window::set_input_chart_axis(int input, QCustomPlot *chart)
{
    set_chart_axis(input_chart_axis(input, instrument_type), chart);
}

void PID_Control_Window::set_output_chart_axis(int code, QCustomPlot *chart)
{
    set_chart_axis(output_chart_axis(code, instrument_type), chart);
}

// copy is the index, in the channel's view, of the list that fired, so it must be 0 or 1; 1 - copy
// is its twin.
void PID_Control_Window::take_input_source(int channel, const QString &text, int copy)
{
    pid_channel_record &record = record_of(channel);
    const channel_view view = view_of(channel);
    record.input_source = input_source_from_name(text);
    set_input_chart_axis(record.input_source, view.input_chart);
    // Only the set point is applied again under the new input, and the record's error terms are
    // cleared.
    apply_field(channel, set_point_field, record.set_point);
    clear_error_terms(record);
    // Silence keeps the twin's handler from running the whole take again.
    set_twin_silently(view.inputs[1 - copy], text);
}

void PID_Control_Window::take_output_source(int channel, const QString &text, int copy)
{
    pid_channel_record &record = record_of(channel);
    const channel_view view = view_of(channel);
    record.output_source = output_source_from_name(text);
    set_output_chart_axis(record.output_source, view.output_chart);
    // The limits and the offset are applied again under the new output, in the order up, down,
    // offset.
    apply_field(channel, up_limit_field, record.up_limit);
    apply_field(channel, dn_limit_field, record.dn_limit);
    apply_field(channel, offset_field, record.pid_offset);
    clear_error_terms(record);
    set_twin_silently(view.outputs[1 - copy], text);
}

// For both channels, the main panel's lists pass copy 0 and the tab's lists pass copy 1.
void PID_Control_Window::on_pid_inputsource_combox_channel_1_input_currentIndexChanged(QString text)
{
    take_input_source(0, text, 0);
}

void PID_Control_Window::on_pid_inputsource_combox_tab_channel_1_input_currentIndexChanged(QString text)
{
    take_input_source(0, text, 1);
}

void PID_Control_Window::on_pid_inputsource_combox_channel_2_input_currentIndexChanged(QString text)
{
    take_input_source(1, text, 0);
}

void PID_Control_Window::on_pid_inputsource_combox_tab_channel_2_input_currentIndexChanged(QString text)
{
    take_input_source(1, text, 1);
}

void PID_Control_Window::on_select_combox_channel_1_output_currentIndexChanged(QString text)
{
    take_output_source(0, text, 0);
}

void PID_Control_Window::on_select_combox_tab_channel_1_output_currentIndexChanged(QString text)
{
    take_output_source(0, text, 1);
}

void PID_Control_Window::on_select_combox_channel_2_output_currentIndexChanged(QString text)
{
    take_output_source(1, text, 0);
}

void PID_Control_Window::on_select_combox_tab_channel_2_output_currentIndexChanged(QString text)
{
    take_output_source(1, text, 1);
}
