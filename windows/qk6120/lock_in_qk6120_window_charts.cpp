// The QK6120 window's "Wave" page: chart A, and chart B of a two-group window, the quantity each
// shows, their zoom buttons and their "Range Overload" labels.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

#include <QLabel>

namespace {

constexpr quint32 chart_a_first_quantity = 0;   // R of demodulator 1
constexpr quint32 chart_b_first_quantity = 4;   // R of demodulator 5

} // namespace

// A one-group window hides chart B and the bar above it.
void lock_in_qk6120_window::set_up_charts()
{
    chart_trace_a.set_up(ui->chart_a, {QColor(255, 182, 195), QColor(255, 255, 255)}, QColor(255, 48, 86),
                         QStringLiteral("V"), chart_a_first_quantity, ui->chart_vertical_button_a,
                         ui->chart_auto_button_a, ui->chart_range_overload_state_label_a);
    chart_trace_b.set_up(ui->chart_b, {QColor(108, 135, 253), QColor(255, 255, 255)}, QColor(79, 104, 211),
                         QStringLiteral("V"), chart_b_first_quantity, ui->chart_vertical_button_b,
                         ui->chart_auto_button_b, ui->chart_range_overload_state_label_b);
    if (!two_groups) {
        ui->chart_b->hide();
        ui->chart_separate->hide();
    }
}

// Filled silently, so no chooser slot runs; a one-group window's chart B list stays empty.
void lock_in_qk6120_window::fill_wave_class_lists()
{
    append_combobox_items_silently(qk6120::wave_class_items_a(two_groups), ui->chart_display_wave_class_combobox_a);
    append_combobox_items_silently(qk6120::wave_class_items_b(two_groups), ui->chart_display_wave_class_combobox_b);
}

// The value axis follows the quantity and, for the oscillators, the window's instrument type.
void lock_in_qk6120_window::choose_chart_quantity(trace_chart &chart, const QString &item)
{
    if (const std::optional<quint16> quantity = qk6120::chart_item_quantity(item))
        chart.choose_class(*quantity, instrument_type);
}

void lock_in_qk6120_window::on_chart_display_wave_class_combobox_a_currentIndexChanged(const QString &item)
{
    choose_chart_quantity(chart_trace_a, item);
}

void lock_in_qk6120_window::on_chart_display_wave_class_combobox_b_currentIndexChanged(const QString &item)
{
    choose_chart_quantity(chart_trace_b, item);
}

void lock_in_qk6120_window::on_chart_vertical_button_a_clicked()
{
    chart_trace_a.set_zoom_mode(chart_range_value_axis);
}

void lock_in_qk6120_window::on_chart_vertical_button_b_clicked()
{
    chart_trace_b.set_zoom_mode(chart_range_value_axis);
}

void lock_in_qk6120_window::on_chart_auto_button_a_clicked()
{
    chart_trace_a.set_zoom_mode(chart_range_automatic);
}

void lock_in_qk6120_window::on_chart_auto_button_b_clicked()
{
    chart_trace_b.set_zoom_mode(chart_range_automatic);
}

void lock_in_qk6120_window::lock_in_qk6120_chart_range_overload_display_slot(bool state, QLabel *label_text)
{
    set_overload_label_visible(state, label_text);
}
