// Data entry of the PXIe window: the records handed over by the display thread, their pacing by
// the sample interval or the instrument's sample trigger, the chart point with the history of
// every quantity, the numeric refresh, the status lamps and the hub's status queries. Everything
// here runs on the GUI thread, where the decoders write the store.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "lock_in_chart_tools.h"
#include "lock_in_data_packet_manager.h"

#include <algorithm>

namespace {

constexpr int single_entry_batch = 1;
constexpr int batch_entry_batch = 100;

// Runs take(store, status, slot) for each entry that is a slot of the ring; the status is the
// store's latest, read once.
template <typename Take>
void take_ring_entries(const QVector<int> &ring_entries, Take take)
{
    const lock_in_data_packet_manager *store = lock_in_data_packet_manager_instance;
    if (!store)
        return;
    const pxie_status_record status = store->pxie_status_snapshot();
    for (int slot : ring_entries) {
        if (slot >= 0 && slot < pxie::ring_slot_count)
            take(*store, status, slot);
    }
}

} // namespace

void Lockin_Amplifier_PXIE::update_display_from_packet(const QVector<int> &ring_entries)
{
    take_ring_entries(ring_entries, [this](const lock_in_data_packet_manager &store, const pxie_status_record &status,
                                           int slot) { take_single_record(store.value_blocks(), status, slot); });
}

void Lockin_Amplifier_PXIE::update_display_from_packet_batch(const QVector<int> &ring_entries)
{
    take_ring_entries(ring_entries, [this](const lock_in_data_packet_manager &store, const pxie_status_record &status,
                                           int slot) {
        take_batch_record(store.value_blocks(), status, store.slot_status()[slot], slot);
    });
}

// One record a display pass: every kept record is drawn, refreshed and recorded; the lamps follow
// every record, and the hub asks for its PLL and overload states after each.
void Lockin_Amplifier_PXIE::take_single_record(const double *value_blocks, const pxie_status_record &status, int slot)
{
    if (chart_running) {
        if (sample_countdown.keep_reading()) {
            update_chart_from_packet(value_blocks, slot);
            refresh_numeric_values(value_blocks, slot);
            append_record_lines(value_blocks, slot, single_entry_batch);
        }
        emit chart_range_check_display_send(is_chart_out_of_range());
    }
    if (!multi_channel)
        emit harmonic_state_display_send(reported_harmonics(status));
    emit_lamps(value_blocks, status, std::max(selected_channel, 1), slot);
    if (multi_channel) {
        query_pll();
        query_overload();
    }
}

// Up to 100 records a pass: a record is drawn when the sample countdown runs out, or, with an
// external sample trigger, when the instrument flagged it. The numeric values and the range lamp
// follow the 100th record and then every 150th; the status lamps every 100th.
void Lockin_Amplifier_PXIE::take_batch_record(const double *value_blocks, const pxie_status_record &status,
                                              quint8 trigger_flag, int slot)
{
    entry_countdowns &countdowns = pxie::shared_entry_countdowns();
    if (chart_running) {
        countdowns.count_numeric();
        const bool draw = tables.trigger_sample_source == 0 ? sample_countdown.keep_reading() : trigger_flag != 0;
        if (draw) {
            update_chart_from_packet(value_blocks, slot);
            if (countdowns.take_numeric_refresh()) {
                refresh_numeric_values(value_blocks, slot);
                emit chart_range_check_display_send(is_chart_out_of_range());
            }
            append_record_lines(value_blocks, slot, batch_entry_batch);
        }
    }
    if (countdowns.count_lamp()) {
        emit frequency_state_display_send(pxie::record_frequency(value_blocks, slot, 1));
        emit harmonic_state_display_send(reported_harmonics(status));
        emit overload_state_display_send(status.overload[0] != 0);
        emit pll_state_display_send(status.pll_locked[0] != 0);
    }
}

pxie_harmonic_states Lockin_Amplifier_PXIE::reported_harmonics(const pxie_status_record &status) const
{
    const quint16 *reported = ethernet_link ? status.harmonic_state : status.harmonic_state_text;
    pxie_harmonic_states states{};
    std::copy(reported, reported + states.size(), states.begin());
    return states;
}

void Lockin_Amplifier_PXIE::emit_lamps(const double *value_blocks, const pxie_status_record &status, int channel,
                                       int slot)
{
    const std::size_t c = std::size_t(std::clamp(channel, 1, pxie_hub_channel_count) - 1);
    emit pll_state_display_send(status.pll_locked[c] != 0);
    emit frequency_state_display_send(pxie::record_frequency(value_blocks, slot, int(c) + 1));
    emit overload_state_display_send(status.overload[c] != 0);
}

// The chart holds the last 1000 points and starts again empty at key 1e7; every quantity's
// history goes along, so that another class shows at once.
void Lockin_Amplifier_PXIE::update_chart_from_packet(const double *value_blocks, int slot)
{
    const std::optional<pxie::record_values> values = pxie::read_record(value_blocks, slot);
    if (!values)
        return;
    const std::optional<int> series = pxie::chart_series(chart_quantity, chart_channel);
    const chart_point point = chart_records.append(*values, series.value_or(-1));
    if (point.restart)
        chart_graph->data()->clear();
    lock_in_chart_tools tools;
    if (point.value)
        tools.append_chart_strip_point(point.key, *point.value, chart_graph);
    else
        chart_graph->keyAxis()->setRange(point.key - chart_strip_window, point.key);
    if (chart_auto_range && series) {
        if (const std::optional<QCPRange> range = chart_records.auto_zoom_range(*series))
            chart_graph->valueAxis()->setRange(*range);
    }
    tools.replot_chart_queued(ui->Chart);
}

void Lockin_Amplifier_PXIE::refresh_numeric_values(const double *value_blocks, int slot)
{
    emit numericvalue_flush_send(pxie::numeric_values(value_blocks, slot, channel_count, !multi_channel));
}

bool Lockin_Amplifier_PXIE::is_chart_out_of_range() const
{
    return lock_in_chart_tools().is_graph_out_of_value_range(chart_graph);
}
