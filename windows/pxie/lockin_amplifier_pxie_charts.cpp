// The PXIe window's chart: the class list of every channel, the class and channel a choice draws,
// the value axis of each class, the zoom modes and the wave display switch.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"

#include <QSignalBlocker>
#include <QToolButton>

// Filling the list chooses no class: the chart starts with channel 1, class 0.
void Lockin_Amplifier_PXIE::fill_chart_class_list()
{
    const QSignalBlocker blocker(ui->Chart_Display_Class);
    ui->Chart_Display_Class->addItems(pxie::chart_class_texts(channel_count, !multi_channel));
}

// The phase, frequency and ADC classes have fixed axes. The amplitude classes take the selected
// channel's input range, and then, except the noise classes, the chart channel's own.
void Lockin_Amplifier_PXIE::on_Chart_Display_Class_currentIndexChanged(const QString &text)
{
    const pxie::chart_choice choice = pxie::parse_chart_class(text);
    chart_channel = quint16(choice.channel);
    chart_quantity = choice.quantity;

    if (const std::optional<chart_axis_class> axis =
            pxie::fixed_chart_axis(chart_quantity, minimum_frequency, maximum_frequency)) {
        apply_chart_axis(*axis);
    } else {
        const pxie_input_settings &selected = tables.input_settings[std::size_t(selected_record())];
        set_value_axis_for_range(selected.input_range, selected.input_source);
        if (pxie::chart_class_follows_input_range(chart_quantity) && chart_channel < pxie_record_count) {
            const pxie_input_settings &charted = tables.input_settings[chart_channel];
            set_value_axis_for_range(charted.input_range, charted.input_source);
        }
    }
    chart_series_display();
}

void Lockin_Amplifier_PXIE::apply_chart_axis(const chart_axis_class &axis)
{
    QCPAxis *value_axis = chart_graph->valueAxis();
    if (axis.unit)
        set_tick_label_unit(value_axis, *axis.unit);
    if (axis.range)
        value_axis->setRange(*axis.range);
}

// The graph shows the stored history of the chosen class at once.
void Lockin_Amplifier_PXIE::chart_series_display()
{
    if (const std::optional<int> series = pxie::chart_series(chart_quantity, chart_channel))
        chart_graph->setData(chart_records.keys(), chart_records.values(*series), true);
    else
        chart_graph->data()->clear();
    lock_in_chart_tools().replot_chart_queued(ui->Chart);
}

void Lockin_Amplifier_PXIE::on_Vertical_Button_clicked()
{
    set_zoom_mode(false);
}

void Lockin_Amplifier_PXIE::on_Auto_Button_clicked()
{
    set_zoom_mode(true);
}

// Vertical: the operator drags and zooms the value axis. Automatic: the range follows the data
// from the next point, and the mouse does not move it.
void Lockin_Amplifier_PXIE::set_zoom_mode(bool automatic)
{
    chart_auto_range = automatic;
    set_strip_chart_zoom_mode(ui->Chart, ui->Vertical_Button, ui->Auto_Button, automatic);
}

void Lockin_Amplifier_PXIE::on_Output_Wave_Button_clicked()
{
    toggle_wave_display();
}

// The switch shows or hides the display area, the zero marker and the record button; while it is
// off nothing is drawn, refreshed or recorded.
void Lockin_Amplifier_PXIE::toggle_wave_display()
{
    chart_running = !chart_running;
    show_wave_display({ui->SaveFile_Button, ui->Separate, ui->Display_Option, zero_marker_button, ui->Output_Wave_Button},
                      chart_running);
}
