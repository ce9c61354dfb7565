// Data entry of the QK5140D window: the ring slots the display thread hands over, the chart
// points and record rows every sample, the range check and numeric refresh every 100th entry
// while a chart is on, and every 100th entry the lamps, the measured frequencies and the
// instrument's reported settings. Everything here runs on the GUI thread.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_data_packet_manager.h"

// The slots are read here, on the thread the decoders write the store on; the status is the one
// the decoder wrote last.
void lockin_amplifier_qk5140d::update_display_from_packet(const QVector<int> &ring_entries)
{
    const lock_in_data_packet_manager *store = lock_in_data_packet_manager_instance;
    if (!store)
        return;
    const qk5140d_status_record status = store->qk5140d_status_snapshot();
    for (int slot : ring_entries) {
        const std::optional<reading> a = lock_in_channel_reading::read_reading(store->value_blocks(), slot, 0);
        const std::optional<reading> b = lock_in_channel_reading::read_reading(store->value_blocks(), slot, 1);
        if (a && b)
            take_entry(*a, *b, status);
    }
}

// While both charts are off the sample and range counts stand still; the status pass counts every
// entry.
void lockin_amplifier_qk5140d::take_entry(const reading &a, const reading &b, const qk5140d_status_record &status)
{
    qk5140d::entry_counts &counts = qk5140d::program_entry_counts();
    if (chart[0].shown || chart[1].shown) {
        if (chart_samples.keep_reading()) {
            if (chart[0].shown)
                update_chart(0, a);
            if (chart[1].shown)
                update_chart(1, b);
            append_record_row(a, b);
        }
        if (counts.range.keep_reading()) {
            if (chart[0].shown)
                emit Send_Chart_Range_Check_Display(chart_out_of_range(0), ui->Chart_Range_Ovld_State_label_A);
            if (chart[1].shown)
                emit Send_Chart_Range_Check_Display(chart_out_of_range(1), ui->Chart_Range_Ovld_State_label_B);
            emit Send_Numericvalue_Flush(qk5140d::numeric_values_of(a, b));
        }
    }
    if (counts.status.keep_reading()) {
        emit Send_Frequencystate_A_Display(a[lock_in_channel_reading::frequency]);
        emit Send_Frequencystate_B_Display(b[lock_in_channel_reading::frequency]);
        emit Send_Input_Overload_A_State(status.input_overload[0] != 0);
        emit Send_Input_Overload_B_State(status.input_overload[1] != 0);
        emit Send_Gain_Overload_A_State(status.gain_overload[0] != 0);
        emit Send_Gain_Overload_B_State(status.gain_overload[1] != 0);
        emit Send_PLL_A_State(status.pll_locked[0] != 0);
        emit Send_PLL_B_State(status.pll_locked[1] != 0);
        apply_instrument_status(status);
    }
}
