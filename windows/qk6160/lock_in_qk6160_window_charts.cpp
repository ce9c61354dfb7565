// The QK6160 window's "Wave" page: charts A and B, the quantity each shows, their zoom buttons
// and their "Range Overload" labels.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

#include <QLabel>

namespace {

constexpr quint32 chart_a_first_quantity = 0;    // Demod 1 R
constexpr quint32 chart_b_first_quantity = 24;   // Demod 1 Xita
constexpr quint32 sigin_1_adc = 55;
constexpr quint32 sigin_2_adc = 92;

} // namespace

void lock_in_qk6160_window::set_up_charts()
{
    chart_trace_a.set_up(ui->chart_a, {QColor(255, 182, 195), QColor(255, 255, 255)}, QColor(255, 48, 86),
                         QStringLiteral("V"), chart_a_first_quantity, ui->chart_vertical_button_a,
                         ui->chart_auto_button_a, ui->chart_range_overload_state_label_a);
    chart_trace_b.set_up(ui->chart_b, {QColor(108, 135, 253), QColor(255, 255, 255)}, QColor(79, 104, 211),
                         QStringLiteral("°"), chart_b_first_quantity, ui->chart_vertical_button_b,
                         ui->chart_auto_button_b, ui->chart_range_overload_state_label_b);
}

// The shared axis rule leaves SIGIN 2 ADC's axis as the last quantity had it; it gets the
// other converter inputs' -1 .. 1 "V".
void lock_in_qk6160_window::choose_chart_quantity(trace_chart &chart, const QString &item)
{
    const std::optional<quint16> quantity = qk6160::chart_item_quantity(item);
    if (!quantity)
        return;
    chart.choose_class(*quantity, qk6160::model_type);
    if (*quantity == sigin_2_adc)
        set_chart_axis_unit_by_class(sigin_1_adc, qk6160::model_type, chart.graph());
}

void lock_in_qk6160_window::on_chart_display_wave_class_combobox_a_currentIndexChanged(const QString &item)
{
    choose_chart_quantity(chart_trace_a, item);
}

void lock_in_qk6160_window::on_chart_display_wave_class_combobox_b_currentIndexChanged(const QString &item)
{
    choose_chart_quantity(chart_trace_b, item);
}

void lock_in_qk6160_window::on_chart_vertical_button_a_clicked()
{
    chart_trace_a.set_zoom_mode(chart_range_value_axis);
}

void lock_in_qk6160_window::on_chart_vertical_button_b_clicked()
{
    chart_trace_b.set_zoom_mode(chart_range_value_axis);
}

void lock_in_qk6160_window::on_chart_auto_button_a_clicked()
{
    chart_trace_a.set_zoom_mode(chart_range_automatic);
}

void lock_in_qk6160_window::on_chart_auto_button_b_clicked()
{
    chart_trace_b.set_zoom_mode(chart_range_automatic);
}

void lock_in_qk6160_window::lock_in_qk6160_chart_range_overload_display_slot(bool state, QLabel *label_text)
{
    set_overload_label_visible(state, label_text);
}
