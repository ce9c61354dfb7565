// Data entry of the 60M window: the records the display thread hands over, their sampling for
// the chart and the record file, the numeric refresh with the chart's range check, and every
// 100th record the lamps and the instrument's reported settings. GUI thread.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_chart_tools.h"
#include "lock_in_data_packet_manager.h"

// The slots are read here, on the thread the decoders write the store on; the status is the one
// the decoder wrote last.
void Lockin_Amplifier_60M::update_display_from_packet(const QVector<int> &ring_entries)
{
    const lock_in_data_packet_manager *store = lock_in_data_packet_manager_instance;
    if (!store)
        return;
    const lockin_60m_status_record status = store->lockin_60m_status_snapshot();
    for (int slot : ring_entries) {
        if (const std::optional<lockin_60m_numeric_values> values = lockin_60m::read_record(store->value_blocks(), slot))
            take_record(*values, store->slot_status()[slot] != 0, status);
    }
}

// While the chart is off the countdowns stand still; the status report counts every record.
void Lockin_Amplifier_60M::take_record(const lockin_60m_numeric_values &values, bool trigger_flag,
                                       const lockin_60m_status_record &status)
{
    entry_countdowns &countdowns = lockin_60m::program_entry_countdowns();
    if (chart_running) {
        countdowns.count_numeric();
        if (sample_record(trigger_flag)) {
            add_chart_point(values, chart_display_class);
            // The range check sees the point just added.
            if (countdowns.take_numeric_refresh()) {
                refresh_numeric_values(values);
                emit Send_Chart_Range_Check_Display(chart_range_exceeded());
            }
            append_record_row(values);
        }
    }
    if (countdowns.count_lamp())
        report_status(values[lockin_60m::value_frequency], status);
}

// Internal sampling keeps one record in the interval's count; a trigger mode keeps the records
// the instrument flagged and leaves the count where it is.
bool Lockin_Amplifier_60M::sample_record(bool trigger_flag)
{
    if (trigger_parameters.trigger_sample_mode != 0)
        return trigger_flag;
    return chart_samples.keep_reading();
}

void Lockin_Amplifier_60M::refresh_numeric_values(const lockin_60m_numeric_values &values)
{
    emit Send_Numericvalue_Flush(values);
}

bool Lockin_Amplifier_60M::chart_range_exceeded() const
{
    return lock_in_chart_tools().is_graph_out_of_value_range(chart_graph);
}

void Lockin_Amplifier_60M::report_status(double frequency, const lockin_60m_status_record &status)
{
    emit Send_Frequencystate_Display(frequency);
    emit Send_Input_Overload_State(status.input_overload != 0);
    emit Send_Gain_Overload_State(status.gain_overload != 0);
    emit Send_PLL_State(status.pll_locked != 0);
    apply_instrument_status(status);
}
