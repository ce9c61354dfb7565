// Data entry of the QK6120 window: the ring slots the display thread hands over, each a copy
// taken from the data store on the GUI thread; on every chart sample (one entry in the
// decimation rate) chart A, chart B of a two-group window, the record row and, from rate 100 on,
// the monitors; below rate 100 the monitors on every 101st entry; on every 101st entry the
// status steps.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

#include "lock_in_data_packet_manager.h"

quint16 lock_in_qk6120_window::status_entry_counter = 0;
quint16 lock_in_qk6120_window::monitor_entry_counter = 0;
quint8 lock_in_qk6120_window::record_row_counter = 0;

void lock_in_qk6120_window::reset_entry_counters()
{
    status_entry_counter = 0;
    monitor_entry_counter = 0;
    record_row_counter = 0;
}

// The slots are copied out of the store here, on the thread the decoders write it on. The
// status record is the latest frame's, one for the whole pass.
void lock_in_qk6120_window::update_display_from_packet(const QVector<int> &ring_entries)
{
    const lock_in_data_packet_manager *store = lock_in_data_packet_manager_instance;
    if (!store)
        return;
    const qk6120_status_record status = store->qk6120_status_snapshot();
    for (int slot : ring_entries) {
        if (const std::optional<qk6120::entry_values> entry = read_quantity_entry<qk6120::entry_rules>(store->value_blocks(), slot))
            take_ring_entry(*entry, status);
    }
}

void lock_in_qk6120_window::take_ring_entry(const qk6120::entry_values &entry, const qk6120_status_record &status)
{
    const bool monitors_with_samples = quint32(data_record.interval.decimation) >= qk6120::monitor_rate_every_sample;
    if (data_record.countdown.keep_reading()) {
        const chart_sample_map samples = chart_samples(entry);
        add_chart_sample(chart_trace_a, entry, samples);
        if (two_groups)
            add_chart_sample(chart_trace_b, entry, samples);
        append_record_row(entry);
        if (monitors_with_samples)
            emit sned_monitor_numeric_display_signal(monitor_values(entry));
    }
    if (!monitors_with_samples && qk6120::monitor_values_due(monitor_entry_counter))
        emit sned_monitor_numeric_display_signal(monitor_values(entry));
    if (qk6120::status_steps_due(status_entry_counter)) {
        check_chart_range_overload();
        apply_instrument_status(status);
        emit_frequency_state(entry);
    }
}

// The chart's point, the samples of every quantity at its new key, and its refresh.
void lock_in_qk6120_window::add_chart_sample(trace_chart &chart, const qk6120::entry_values &entry,
                                             const chart_sample_map &samples)
{
    const double key = chart.add_point(quantity_value(entry, chart.record.wave_class));
    chart.add_samples(key, samples);
    chart.refresh();
}

void lock_in_qk6120_window::check_chart_range_overload()
{
    emit send_chart_range_overload_signal(chart_trace_a.out_of_range(), ui->chart_range_overload_state_label_a);
    if (two_groups)
        emit send_chart_range_overload_signal(chart_trace_b.out_of_range(), ui->chart_range_overload_state_label_b);
}

// The oscillator of the viewed group: OSC 1 for CH-1, OSC 2 for CH-2.
void lock_in_qk6120_window::emit_frequency_state(const qk6120::entry_values &entry)
{
    emit send_compent_display_signal({qk6120::oscillator_frequency(entry, viewed_group())}, update_frequency_state);
}
