// Data entry of the QK6160 window: the ring slots the display thread hands over, each a copy
// taken from the data store on the GUI thread; on every chart sample (one entry in the
// decimation rate) the phase unwrapping, both charts with their sample stores, the record row
// and the monitors; on every 100th entry the status steps.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

#include "data_arithmetic.h"
#include "lock_in_data_packet_manager.h"
#include "qk6160_status_fields.h"

quint16 lock_in_qk6160_window::status_entry_counter = 0;
quint16 lock_in_qk6160_window::monitor_sample_counter = 0;
quint8 lock_in_qk6160_window::record_row_counter = 0;

void lock_in_qk6160_window::reset_entry_counters()
{
    status_entry_counter = 0;
    monitor_sample_counter = 0;
    record_row_counter = 0;
}

// The slots are copied out of the store here, on the thread the decoders write it on. The
// status record is the latest frame's, one for the whole pass.
void lock_in_qk6160_window::update_display_from_packet(const QVector<int> &ring_entries)
{
    const lock_in_data_packet_manager *store = lock_in_data_packet_manager_instance;
    if (!store)
        return;
    const qk6160_status_record status = store->qk6160_status_snapshot();
    for (int slot : ring_entries) {
        if (const std::optional<qk6160::entry_values> entry = read_quantity_entry<qk6160::entry_rules>(store->value_blocks(), slot))
            take_ring_entry(*entry, status);
    }
}

void lock_in_qk6160_window::take_ring_entry(qk6160::entry_values entry, const qk6160_status_record &status)
{
    if (data_record.countdown.keep_reading()) {
        unwrap_packet_phases(entry);
        const double key_a = chart_trace_a.add_point(quantity_value(entry, chart_trace_a.record.wave_class));
        const double key_b = chart_trace_b.add_point(quantity_value(entry, chart_trace_b.record.wave_class));
        const chart_sample_map samples = chart_samples(entry);
        chart_trace_a.add_samples(key_a, samples);
        chart_trace_b.add_samples(key_b, samples);
        append_record_row(entry);
        chart_trace_a.refresh();
        chart_trace_b.refresh();
        if (qk6160::monitor_values_due(monitor_sample_counter, quint32(data_record.interval.decimation)))
            emit sned_monitor_numeric_display_signal(monitor_values(entry));
    }
    if (qk6160::status_steps_due(status_entry_counter)) {
        check_chart_range_overload();
        apply_instrument_status(status);
        emit_adc_range(status);
        emit_frequency_and_pll_state(entry, status);
    }
}

// On: the four phases continue across the ±180° jumps in this entry's copy (the store keeps the
// instrument's values). Off: the unwrapper follows the raw phases, so switching on starts from
// the phase of that moment.
void lock_in_qk6160_window::unwrap_packet_phases(qk6160::entry_values &entry)
{
    const auto &at = qk6160::phase_positions;
    const bool on = phase_unwrapping != 0;
    const std::array<double, 4> phases = data_arithmetic().unwrap_phase_channels(
        entry.values[at[0]], entry.values[at[1]], entry.values[at[2]], entry.values[at[3]], !on);
    if (!on)
        return;
    for (std::size_t d = 0; d < at.size(); ++d)
        entry.values[std::size_t(at[d])] = phases[d];
}

void lock_in_qk6160_window::check_chart_range_overload()
{
    emit send_chart_range_overload_signal(chart_trace_a.out_of_range(), ui->chart_range_overload_state_label_a);
    emit send_chart_range_overload_signal(chart_trace_b.out_of_range(), ui->chart_range_overload_state_label_b);
}

// The converter range of the selected demodulator's signal input, while the frame's bytes for
// it are known.
void lock_in_qk6160_window::emit_adc_range(const qk6160_status_record &status)
{
    const quint16 input = remembered.demodulator_input[selected_demodulator];
    if (!qk6160::is_pair_index(input))
        return;
    if (const std::optional<std::array<double, 2>> range = qk6160::adc_range(status, input))
        emit sned_adc_range_display_signal({(*range)[0], (*range)[1]}, input);
}

// The PLL state of the selected demodulator's oscillator (while its byte is known), then the
// demodulator's frequency of this entry.
void lock_in_qk6160_window::emit_frequency_and_pll_state(const qk6160::entry_values &entry,
                                                         const qk6160_status_record &status)
{
    const quint16 oscillator = remembered.reference_input[selected_demodulator];
    if (qk6160::is_pair_index(oscillator)) {
        if (const std::optional<quint8> locked = qk6160::pll_state(status, oscillator)) {
            remembered.pll_lock[oscillator] = *locked;
            emit send_compent_display_signal({uint(*locked)}, update_pll_lock, 0);
        }
    }
    const double frequency = entry.values[std::size_t(qk6160::frequency_position(selected_demodulator))];
    emit send_compent_display_signal({frequency}, update_frequency_state, 0);
}
