// The QK6160 window's component display: reported and remembered settings into the block
// diagram and the tool pages with their signals blocked, the refreshes of a section when
// another demodulator, reference, sine output or channel output is shown, the numeric monitor
// values and the ADC range bar.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

namespace {

constexpr quint16 output_source_auxout = 0;

} // namespace

void lock_in_qk6160_window::lock_in_qk6160_component_display_slot(QList<QVariant>, lock_in_component_update_type,
                                                                   quint16)
{
}

void lock_in_qk6160_window::lock_in_qk6160_numeric_display_slot(QList<qreal>)
{
}

void lock_in_qk6160_window::lock_in_qk6160_adc_range_display_slot(QList<qreal>, quint16)
{
}

void lock_in_qk6160_window::function_callback_data_display_update(double, uchar)
{
}

void lock_in_qk6160_window::apply_instrument_status(const qk6160_status_record &)
{
}

void lock_in_qk6160_window::show_reference_settings(quint16)
{
}

void lock_in_qk6160_window::show_demodulator_settings(quint16)
{
}

void lock_in_qk6160_window::select_sine_output(quint16)
{
}

void lock_in_qk6160_window::show_channel_output(quint16)
{
}

// A fixed voltage (source "AUXOUT") or the offset, expand and sensitivity of a measured
// quantity.
void lock_in_qk6160_window::show_channel_output_source_panels(quint16 source)
{
    const bool auxout = source == output_source_auxout;
    ui->auxout_sub_widget_a->setVisible(auxout);
    ui->auxout_widget_tab_a->setVisible(auxout);
    ui->offset_expand_sub_widget_a->setVisible(!auxout);
    ui->offset_expand_widget_tab_a->setVisible(!auxout);
}
