/*
 * Display steps for the lock-in panel, one per instrument model. Each public step takes pending
 * ring entries through hand_out, posts them to the panel window, and then paces through
 * wait_for_ticks. The models differ only in the entry limit and, for PXIe, in which panel method
 * receives the entries.
 */
#include "lock_in_display_processer.h"

#include "paced_waits.h"
#include "timing_profile.h"
#include "window_entry_relay.h"


lock_in_display_processer::lock_in_display_processer(const display_context &context)
    : context(context)
{
}

void lock_in_display_processer::show_qk6151()
{
    hand_out(display_batch_entries);
    wait_for_ticks(&display_timing::step_ticks);
}

void lock_in_display_processer::show_pxie()
{
    // A TCP link on any model other than qk5360 takes the batch path; qk5360, and every link that
    // is not TCP, get one entry per pass.
    if (context.instrument.type() != instrument_qk5360 && context.instrument.is_tcp_link())
        show_pxie_batch();
    else
        show_pxie_single();
    wait_for_ticks(&display_timing::step_ticks);
}

void lock_in_display_processer::show_pxie_single()
{
    hand_out(1);
}

void lock_in_display_processer::show_pxie_batch()
{
    hand_out(display_batch_entries, panel_entry::batch);
}

void lock_in_display_processer::show_qk5140()
{
    hand_out(1);
    wait_for_ticks(&display_timing::step_ticks);
}

void lock_in_display_processer::show_qk5140d()
{
    hand_out(display_batch_entries);
    wait_for_ticks(&display_timing::step_ticks);
}

void lock_in_display_processer::show_qk7210()
{
    hand_out(1);
    wait_for_ticks(&display_timing::step_ticks);
}

void lock_in_display_processer::show_qk5230()
{
    hand_out(1);
    wait_for_ticks(&display_timing::step_ticks);
}

void lock_in_display_processer::show_qk6160()
{
    hand_out(store_layout::ring_slots);
    wait_for_ticks(&display_timing::step_ticks);
}

void lock_in_display_processer::show_qk6120()
{
    hand_out(store_layout::ring_slots);
    wait_for_ticks(&display_timing::step_ticks);
}

void lock_in_display_processer::hand_out(int limit, panel_entry entry)
{
    // The generation is read before the entries are taken, so it belongs to the data taken.
    // hand_over drops the post on arrival if the store's ring reset generation no longer matches
    // it.
    const quint64 generation = context.begin_pass();
    const QVector<int> entries = context.take_ring_entries(limit);
    // When nothing is pending, nothing is posted, so the panel never gets an empty update.
    if (entries.isEmpty())
        return;
    context.windows.hand_over<lock_in_data_sink>(display_window_role::lock_in_panel, generation,
                                                 [entries, entry](lock_in_data_sink &panel) {
                                                     // The lambda keeps its own copy of the entries
                                                     // because it runs later on the GUI thread, after
                                                     // this pass has returned.
                                                     if (entry == panel_entry::batch)
                                                         panel.update_display_from_packet_batch(entries);
                                                     else
                                                         panel.update_display_from_packet(entries);
                                                 });
}

void lock_in_display_processer::wait_for_ticks(int display_timing::*ticks)
{
    // The tick count is read from the active profile at each wait through the member pointer, so a
    // profile change takes effect on the next step.
    context.waits.wait_for_ticks(step_mark, timing_profile::active().display.*ticks);
}
