// Data entry of the QK5230 window: the readings handed over by the display thread, their
// thinning by the sample interval, the record row, the synchronous filter's switch-off and the
// status lamps. Everything here runs on the GUI thread.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_store_readings.h"
#include "single_channel_window.h"
#include "typed_value_entry.h"

// The status bytes hold the latest reply, not one value per slot.
void Lockin_amplifier_qk5230::update_display_from_packet(const QVector<int> &ring_entries)
{
    take_store_readings(
        ring_entries, [](const lock_in_data_packet_manager &store) { return store.qk5230_status_snapshot(); },
        qk5230::read_reading,
        [this](const qk5230::reading &reading, const qk5230_status_bytes &status) { take_reading(reading, status); });
}

// Status byte 1 is the normal state of the input, the converter and the PLL.
void Lockin_amplifier_qk5230::take_reading(const qk5230::reading &reading, const qk5230_status_bytes &status)
{
    single_channel_window::take_reading(*this, chart_display_on, reading, reading[qk5230::frequency], status);
}

// The graph shows the last 1000 keys; at key 1e7 it starts again empty from key 0.
void Lockin_amplifier_qk5230::append_chart_point(const qk5230::reading &reading)
{
    add_strip_chart_reading(chart_series, reading.values, chart_quantity, chart_auto_range, chart_graph);
}

void Lockin_amplifier_qk5230::append_record_row(const qk5230::reading &reading)
{
    if (recording->is_recording())
        recording->add_row(qk5230::record_line(reading));
}

bool Lockin_amplifier_qk5230::chart_range_exceeded() const
{
    return lock_in_chart_tools().is_graph_out_of_value_range(chart_graph);
}

void Lockin_amplifier_qk5230::switch_sync_filter_off_above_limit(double reference_frequency)
{
    if (!sync_filter_switches_off(reference_frequency, prime_amplifier_parameters.sync_filter,
                                  qk5230::sync_filter_frequency_limit))
        return;
    prime_amplifier_parameters.sync_filter = false;
    set_combobox_index_silently(0, ui->Sync_ComboBox);
    set_combobox_index_silently(0, ui->Sync_Combox_Tab);
}

// Return and leaving the field both end the edit: the first call only takes the focus away,
// which ends the edit once more, and that call applies the value.
void Lockin_amplifier_qk5230::on_Sample_Rate_Value_editingFinished()
{
    take_sample_interval_entry(ui->Sample_Rate_Value, qk5230::sample_limits, sample_interval, sample_countdown);
}

// A lasting overload pulses the lamp's colour one step per reading; a cleared one hides it and
// keeps the step where it is.
void Lockin_amplifier_qk5230::input_overload_state_display(bool ok)
{
    lock_in_component_tools().overload_state_component_display(
        !ok, ui->Input_Ovld_State_label, qk5230::overload_lamp_blink(qk5230::overload_lamp::input));
}

void Lockin_amplifier_qk5230::gain_overload_state_display(bool ok)
{
    lock_in_component_tools().overload_state_component_display(
        !ok, ui->Gain_Ovld_State_label, qk5230::overload_lamp_blink(qk5230::overload_lamp::gain));
}

// The style is written only when the text changes.
void Lockin_amplifier_qk5230::pll_state_display(bool locked)
{
    lock_in_component_tools().pll_state_component_display(locked, ui->PLL_State_label);
}

void Lockin_amplifier_qk5230::frequency_state_display(double frequency_value)
{
    ui->Frequency_State_label->setText(frequency_value_text(frequency_value, qk5230::frequency_text));
}
