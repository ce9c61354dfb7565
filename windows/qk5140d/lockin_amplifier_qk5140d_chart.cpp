// The QK5140D window's two charts, chart A drawing channel A and chart B channel B: their set-up
// and colours, one point per sample over the history of every class, the class and zoom choices,
// the value axis that follows each channel's sensitivity and input source, the sample interval
// and each chart's on/off switch.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "typed_value_entry.h"

#include <QComboBox>
#include <QToolButton>

namespace {

struct chart_colours
{
    QColor background;
    QColor graph;
};
const chart_colours colours[qk5140d::channel_count] = {{QColor(108, 135, 253), QColor(79, 104, 211)},
                                                      {QColor(255, 182, 195), QColor(255, 48, 86)}};

QString wave_icon(int chart, bool on)
{
    if (!on)
        return QStringLiteral(":/Chart/Icon/Chart_Icon/Wave_off_Button.png");
    return chart == 0 ? QStringLiteral(":/Chart/Icon/Chart_Icon/Wave_on_Button_A.png")
                      : QStringLiteral(":/Chart/Icon/Chart_Icon/Wave_on_Button_B.png");
}

} // namespace

QCustomPlot *lockin_amplifier_qk5140d::chart_widget(int c) const
{
    return c == 0 ? ui->Chart_A : ui->Chart_B;
}

void lockin_amplifier_qk5140d::setup_chart(int c)
{
    chart[std::size_t(c)].graph = set_up_lock_in_strip_chart(chart_widget(c), strip_chart_look{colours[c].background, colours[c].graph});
    connect(chart_widget(c), &QCustomPlot::mousePress, this, &lockin_amplifier_qk5140d::chart_mouse_press_handle);
}

// The graph shows the last 1000 keys; at key 1e7 the graph and the histories start again from 0.
void lockin_amplifier_qk5140d::update_chart(int c, const reading &values)
{
    const auto i = std::size_t(c);
    add_strip_chart_reading(chart_series[i], values.values, chart_display_class[i], chart[i].auto_scale,
                            chart[i].graph);
}

bool lockin_amplifier_qk5140d::chart_out_of_range(int c) const
{
    return lock_in_chart_tools().is_graph_out_of_value_range(chart[std::size_t(c)].graph);
}

void lockin_amplifier_qk5140d::on_Chart_Display_Class_A_currentIndexChanged(int index)
{
    change_chart_class(0, index);
}

void lockin_amplifier_qk5140d::on_Chart_Display_Class_B_currentIndexChanged(int index)
{
    change_chart_class(1, index);
}

// The class's range and unit apply at once, its history is drawn with the next replot.
void lockin_amplifier_qk5140d::change_chart_class(int c, int index)
{
    chart_display_class[std::size_t(c)] = index;
    apply_display_class_axis(c);
    show_chart_class_history(chart_series[std::size_t(c)], index, chart[std::size_t(c)].graph);
}

void lockin_amplifier_qk5140d::apply_display_class_axis(int c)
{
    const qk5140d::input_parameters &input = parameters.input[std::size_t(c)];
    apply_chart_axis_class(qk5140d::chart_class_axis(chart_display_class[std::size_t(c)], input.sensitivity, input.source),
                           chart[std::size_t(c)].graph->valueAxis());
}

void lockin_amplifier_qk5140d::set_value_range_by_sensitivity(int c)
{
    const qk5140d::input_parameters &input = parameters.input[std::size_t(c)];
    apply_chart_axis_class(qk5140d::sensitivity_axis(input.sensitivity, input.source),
                           chart[std::size_t(c)].graph->valueAxis());
}

// The monitors' range texts follow; the chart's axis follows while it draws R, X or Y (not the
// noise, which takes its range only when chosen).
void lockin_amplifier_qk5140d::follow_input_range(int channel)
{
    refresh_monitor_range_labels();
    if (qk5140d::chart_class_follows_sensitivity(chart_display_class[std::size_t(channel)]))
        set_value_range_by_sensitivity(channel);
}

void lockin_amplifier_qk5140d::apply_input_source_a(int value)
{
    apply_input_source(0, value);
    follow_input_range(0);
}

void lockin_amplifier_qk5140d::apply_input_source_b(int value)
{
    apply_input_source(1, value);
    follow_input_range(1);
}

void lockin_amplifier_qk5140d::apply_sensitivity_a(int value)
{
    apply_sensitivity(0, value);
    follow_input_range(0);
}

void lockin_amplifier_qk5140d::apply_sensitivity_b(int value)
{
    apply_sensitivity(1, value);
    follow_input_range(1);
}

// The four lists of the channel show the confirmed sensitivity; nothing is sent.
void lockin_amplifier_qk5140d::apply_sensitivity(int channel, int value)
{
    parameters.input[std::size_t(channel)].sensitivity = value;
    const bool a = channel == 0;
    for (QComboBox *box : {a ? ui->Sensitivity_ComboBox : ui->Sensitivity_ComboBox_B,
                           a ? ui->Sensitivity_A_ComboBox : ui->Sensitivity_A_ComboBox_B,
                           a ? ui->Sensitivity_Combox_Tab : ui->Sensitivity_Combox_Tab_B,
                           a ? ui->Sensitivity_A_Combox_Tab : ui->Sensitivity_A_Combox_Tab_B})
        set_combobox_index_silently(value, box);
}

void lockin_amplifier_qk5140d::on_Vertical_Button_A_clicked()
{
    set_zoom_mode(0, false);
}

void lockin_amplifier_qk5140d::on_Vertical_Button_B_clicked()
{
    set_zoom_mode(1, false);
}

void lockin_amplifier_qk5140d::on_Auto_Button_A_clicked()
{
    set_zoom_mode(0, true);
}

void lockin_amplifier_qk5140d::on_Auto_Button_B_clicked()
{
    set_zoom_mode(1, true);
}

// Vertical: the operator drags and zooms the value axis. Automatic: the range follows the data
// from the next point and the mouse moves nothing.
void lockin_amplifier_qk5140d::set_zoom_mode(int c, bool automatic)
{
    chart[std::size_t(c)].auto_scale = automatic;
    const bool a = c == 0;
    set_strip_chart_zoom_mode(chart_widget(c), a ? ui->Vertical_Button_A : ui->Vertical_Button_B,
                              a ? ui->Auto_Button_A : ui->Auto_Button_B, automatic);
}

// A press on a chart reaches the window as a left press at its centre.
void lockin_amplifier_qk5140d::chart_mouse_press_handle(QMouseEvent *)
{
    lock_in_windows_auxiliary_tools().post_centre_press(this);
}

void lockin_amplifier_qk5140d::on_Output_Wave_Button_clicked()
{
    toggle_chart(0);
}

void lockin_amplifier_qk5140d::on_Output_Wave_Button_B_clicked()
{
    toggle_chart(1);
}

// A chart switched on shows with its marker (and the bar between the charts when the other is
// on too); with no chart on, the whole display area goes.
void lockin_amplifier_qk5140d::toggle_chart(int c)
{
    chart_state &state = chart[std::size_t(c)];
    const chart_state &other = chart[std::size_t(1 - c)];
    state.shown = !state.shown;
    chart_widget(c)->setVisible(state.shown);
    state.zero_marker->setVisible(state.shown);
    (c == 0 ? ui->Output_Wave_Button : ui->Output_Wave_Button_B)->setIcon(QIcon(wave_icon(c, state.shown)));
    if (state.shown)
        ui->Separate_2->setVisible(other.shown);
    const bool any = state.shown || other.shown;
    if (any && ui->Display_Option->isHidden()) {
        ui->Separate->show();
        ui->Display_Option->show();
    } else if (!any) {
        ui->Separate->hide();
        ui->Display_Option->hide();
    }
    enable_record_button();
}

// The record button stays usable while a chart is on, or a recording runs that must be stopped.
void lockin_amplifier_qk5140d::enable_record_button()
{
    ui->SaveFile_Button->setEnabled(chart[0].shown || chart[1].shown);
}

// Return only takes the focus away; the focus loss finishes the editing again and takes the text.
// A text that is no finite number, or below 1 ms, keeps every entry.
void lockin_amplifier_qk5140d::on_Sample_Rate_Value_editingFinished()
{
    take_sample_interval_entry(ui->Sample_Rate_Value, qk5140d::sample_limits, sample_setting, chart_samples);
}
