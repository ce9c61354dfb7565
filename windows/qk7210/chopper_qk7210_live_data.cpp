// Data entry of the chopper window: the measured frequencies the display thread hands over, their
// thinning by the sample interval, the chart point, the record row, the range label, and the
// digits and bar on every fourth entry. Everything here runs on the GUI thread.

#include "chopper_qk7210.h"

#include "ui_Chopper_QK7210.h"

#include "lock_in_chart_tools.h"
#include "lock_in_data_packet_manager.h"
#include "typed_value_entry.h"

quint8 Chopper_QK7210::frequency_display_cycle = 0;

void Chopper_QK7210::reset_entry_counters()
{
    frequency_display_cycle = 0;
}

// The slots are read from the store here, on the thread the decoders write it on.
void Chopper_QK7210::update_display_from_packet(const QVector<int> &ring_entries)
{
    const lock_in_data_packet_manager *store = lock_in_data_packet_manager_instance;
    if (!store)
        return;
    for (int slot : ring_entries) {
        if (const std::optional<double> hertz = qk7210::read_measured_frequency(store->value_blocks(), slot))
            take_measured_frequency(*hertz);
    }
}

void Chopper_QK7210::take_measured_frequency(double hertz)
{
    if (sample_countdown.keep_reading()) {
        add_strip_chart_reading(chart_series, std::array<double, 1>{hertz}, 0, chart_auto_range, chart_graph);
        recording->add_row(qk7210::record_row(hertz));
    }
    show_range_overload(lock_in_chart_tools().is_graph_out_of_value_range(chart_graph));
    if (qk7210::frequency_display_due(frequency_display_cycle))
        emit Send_ChangeFrequency_ProcessBar(hertz);
}

// The digits in Hz or kHz and the bar against the blade's full scale; a frequency that is no
// number shows "--" and an empty bar.
void Chopper_QK7210::frequency_state_display(double frequency_value)
{
    const qk7210::frequency_digits digits = qk7210::frequency_digits_of(frequency_value);
    ui->Frequency_Value->setText(digits.value);
    if (!digits.unit.isEmpty())
        ui->Frequency_Unit->setText(digits.unit);
    const std::optional<double> full_scale = qk7210::blade_full_scale(parameters.blade_index);
    const qk7210::frequency_bar bar =
        qk7210::frequency_bar_of(frequency_value, full_scale.value_or(std::numeric_limits<double>::quiet_NaN()));
    ui->Frequency_progressBar->setValue(bar.value);
    ui->Frequency_progressBar->setFormat(bar.text);
}

// Return and leaving the field both end the edit: the first call only takes the focus away,
// which ends the edit once more, and that call applies the interval.
void Chopper_QK7210::on_Sample_Rate_Value_editingFinished()
{
    take_sample_interval_entry(ui->Sample_Rate_Value, qk7210::sample_limits, sample_interval, sample_countdown);
}
