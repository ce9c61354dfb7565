// Data entry of the QK5140 window: the readings handed over by the display thread, their
// thinning by the sample interval, the synchronous filter's switch-off and the status lamps.
// Everything here runs on the GUI thread.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "lock_in_store_readings.h"
#include "single_channel_window.h"
#include "typed_value_entry.h"

// The status bytes hold the latest reply, not one value per slot.
void lockin_amplifier_QK5140::update_display_from_packet(const QVector<int> &ring_entries)
{
    take_store_readings(
        ring_entries, [](const lock_in_data_packet_manager &store) { return store.qk5140_status_snapshot(); },
        [](const double *value_blocks, int slot) { return qk5140::read_reading(value_blocks, slot); },
        [this](const qk5140::reading &reading, const qk5140_status_bytes &status) { take_reading(reading, status); });
}

void lockin_amplifier_QK5140::take_reading(const qk5140::reading &reading, const qk5140_status_bytes &status)
{
    single_channel_window::take_reading(*this, wave_display_on, reading, reading[qk5140::frequency], status);
}

void lockin_amplifier_QK5140::append_record_row(const qk5140::reading &reading)
{
    if (recording->is_recording())
        recording->add_row(qk5140::record_line(reading));
}

bool lockin_amplifier_QK5140::chart_range_exceeded() const
{
    return lock_in_chart_tools().is_graph_out_of_value_range(chart_graph);
}

void lockin_amplifier_QK5140::switch_sync_filter_off_above_limit(double reference_frequency)
{
    if (!sync_filter_switches_off(reference_frequency, prime_amplifier_parameters.sync_filter != 0,
                                  qk5140::sync_filter_frequency_limit))
        return;
    prime_amplifier_parameters.sync_filter = 0;
    set_combobox_index_silently(0, ui->Sync_ComboBox);
    set_combobox_index_silently(0, ui->Sync_Combox_Tab);
}

// Return and leaving the field both end the edit: the first call only takes the focus away,
// which ends the edit once more, and that call applies the value.
void lockin_amplifier_QK5140::on_Sample_Rate_Value_editingFinished()
{
    take_sample_interval_entry(ui->Sample_Rate_Value, qk5140::sample_limits, sample_interval, sample_countdown);
}

void lockin_amplifier_QK5140::chart_range_overload_state_display(bool state)
{
    lock_in_chart_tools().set_overload_label_visible(state, ui->Chart_Range_Ovld_State_label);
}

// A lasting overload pulses the lamp's colour one step per reading; a cleared one hides it and
// keeps the step where it is.
void lockin_amplifier_QK5140::input_overload_state_display(bool state)
{
    lock_in_component_tools().overload_state_component_display(
        state, ui->Input_Ovld_State_label, qk5140::overload_lamp_blink(qk5140::overload_lamp::input));
}

void lockin_amplifier_QK5140::gain_overload_state_display(bool state)
{
    lock_in_component_tools().overload_state_component_display(
        state, ui->Gain_Ovld_State_label, qk5140::overload_lamp_blink(qk5140::overload_lamp::gain));
}

// The style is written only when the text changes, so the label keeps the form's look until then.
void lockin_amplifier_QK5140::pll_state_display(bool state)
{
    lock_in_component_tools().pll_state_component_display(state, ui->PLL_State_label);
}

void lockin_amplifier_QK5140::frequency_state_display(double frequency_value)
{
    ui->Frequency_State_label->setText(frequency_value_text(frequency_value, qk5140::frequency_text));
}
