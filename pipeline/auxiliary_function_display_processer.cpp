/*
 * Display passes for the auxiliary windows (scope, spectrum, PID, sweeper). Each show_ method
 * starts a pass with begin_pass and takes the newest unread data from the store: a function-buffer
 * segment, a converter block or a packet-ring slot. It hands a copy to the window role through
 * hand_over, tagged with that pass's generation. Periodic checks that carry no data go through
 * call instead. Each pass ends by pacing itself. A take advances the store's read index with
 * release order only after copying, so the writer may reuse the slot afterwards.
 */
#include "auxiliary_function_display_processer.h"

#include "lock_in_data_packet_manager.h"
#include "paced_waits.h"
#include "timing_profile.h"
#include "window_entry_relay.h"

#include <algorithm>

using namespace store_layout;

auxiliary_function_display_processer::auxiliary_function_display_processer(const display_context &context)
    : context(context)
{
}

// QK6160 draws its waveform from converter blocks; every other model uses the function ring's
// scope buffer.
void auxiliary_function_display_processer::show_waveform()
{
    if (context.instrument.type() == instrument_qk6160)
        show_scope();
    else
        show_oscilloscope();
}

void auxiliary_function_display_processer::show_spectrum()
{
    if (context.instrument.type() == instrument_qk6160)
        show_fft();
    else
        show_frequency_analyser();
}

void auxiliary_function_display_processer::show_oscilloscope()
{
    // The generation is taken before the data, so the hand-over carries the generation of this
    // pass.
    const quint64 generation = context.begin_pass();
    QVector<double> samples;
    if (take_segment(context.store.scope_buffer(), samples)) {
        // samples already holds its own copy of the segment, so the window no longer depends on
        // the store slot, which the writer may refill.
        context.windows.hand_over<oscilloscope_data_sink>(display_window_role::oscilloscope, generation,
                                                          [samples](oscilloscope_data_sink &window) {
                                                              window.display_waveform_data(samples);
                                                              window.update_measurement_monitors(samples);
                                                              window.finish_single_acquisition();
                                                          });
    }
    // The counter advances on every pass, including passes with no new segment, so the range check
    // runs on passes 2, 4, 6 and so on.
    if (++oscilloscope_passes % 2 == 0) {
        context.windows.call<oscilloscope_data_sink>(display_window_role::oscilloscope,
                                                     [](oscilloscope_data_sink &window) { window.check_range_overload(); });
    }
    // The wait is counted from step_mark using the active profile's step_ticks.
    wait_for_ticks(&display_timing::step_ticks);
}

void auxiliary_function_display_processer::show_frequency_analyser()
{
    const quint64 generation = context.begin_pass();
    QVector<double> samples;
    if (take_segment(context.store.spectrum_buffer(), samples)) {
        context.windows.hand_over<spectrum_data_sink>(display_window_role::frequency_analyser, generation,
                                                      [samples](spectrum_data_sink &window) {
                                                          window.display_spectrum_data(samples);
                                                      });
    }
    // Same every-second-pass range check as the oscilloscope, with its own counter.
    if (++spectrum_passes % 2 == 0) {
        context.windows.call<spectrum_data_sink>(display_window_role::frequency_analyser,
                                                 [](spectrum_data_sink &window) { window.check_range_overload(); });
    }
    wait_for_ticks(&display_timing::step_ticks);
}

void auxiliary_function_display_processer::show_scope()
{
    const quint64 generation = context.begin_pass();
    scope_channel_buffers channels;
    scope_source_scale_row scales{};
    if (take_converter_block(channels, scales)) {
        context.windows.hand_over<scope_data_sink>(display_window_role::scope, generation,
                                                   [channels, scales](scope_data_sink &window) {
                                                       window.display_waveform_data(channels, scales);
                                                   });
    }
    // The scope paces by slow_step_ticks instead of step_ticks.
    wait_for_ticks(&display_timing::slow_step_ticks);
}

void auxiliary_function_display_processer::show_fft()
{
    const quint64 generation = context.begin_pass();
    scope_channel_buffers channels;
    scope_source_scale_row scales{};
    if (take_converter_block(channels, scales)) {
        context.windows.hand_over<fft_data_sink>(display_window_role::fft, generation,
                                                 [channels](fft_data_sink &window) {
                                                     // The FFT window takes only the channel samples; the
                                                     // block's scales are read but not passed on.
                                                     window.display_spectrum_data(channels);
                                                 });
    }
    wait_for_ticks(&display_timing::step_ticks);
}

void auxiliary_function_display_processer::show_pid()
{
    const quint64 generation = context.begin_pass();
    const int type = context.instrument.type();
    // A model with neither kind of PID gets no hand-over but still waits. A negative slot means no
    // new ring entry.
    if (has_console_pid(type)) {
        const int slot = context.take_newest_ring_entry();
        if (slot >= 0) {
            context.windows.hand_over<pid_data_sink>(display_window_role::pid_control, generation,
                                                     [slot](pid_data_sink &window) {
                                                         window.run_pid_step_from_packet(slot);
                                                     });
        }
    } else if (has_instrument_pid(type)) {
        const int slot = context.take_newest_ring_entry();
        if (slot >= 0) {
            context.windows.hand_over<instrument_pid_data_sink>(display_window_role::instrument_pid, generation,
                                                                [slot](instrument_pid_data_sink &window) {
                                                                    window.update_display_from_packet(slot);
                                                                });
        }
    }
    wait_for_ticks(&display_timing::slow_step_ticks);
}

void auxiliary_function_display_processer::show_sweeper()
{
    const quint64 generation = context.begin_pass();
    const bool qk6160 = context.instrument.type() == instrument_qk6160;
    quint8 qk6160_overload = 0;
    // Only the QK6160 case writes qk6160_overload, so every other model leaves it at 0.
    const quint8 overload = sweeper_input_overload(qk6160_overload);
    // The status goes to the window on every pass, whether or not new sweep data has arrived.
    context.windows.call<sweeper_data_sink>(display_window_role::sweeper,
                                            [qk6160, qk6160_overload, overload](sweeper_data_sink &window) {
                                                if (qk6160)
                                                    window.poll_output_levels(qk6160_overload);
                                                window.update_input_state(overload);
                                                window.check_chart_ranges();
                                            });

    const int slot = context.store.ring_read_index();
    // The window is handed the first unread slot. The read index then jumps to the write index, so
    // every entry in between counts as read here.
    if (slot != context.store.ring_write_index()) {
        context.store.set_ring_read_index(context.store.ring_write_index());
        context.windows.hand_over<sweeper_data_sink>(display_window_role::sweeper, generation,
                                                     [slot](sweeper_data_sink &window) {
                                                         window.sweep_data_arrival_step(slot);
                                                     });
    }
    // The sweeper pauses for a fixed number of milliseconds from the profile instead of a tick
    // count.
    context.waits.block_ms(timing_profile::active().display.sweeper_pause_ms);
}

bool auxiliary_function_display_processer::take_segment(function_buffer &buffer, QVector<double> &samples)
{
    // Acquire loads pair with the writer's release stores, so the segment's samples are visible
    // once the index is. Equal indexes mean nothing is unread.
    const int read = buffer.read_index.load(std::memory_order_acquire);
    if (read == buffer.write_index.load(std::memory_order_acquire))
        return false;
    // read counts samples, so read / function_segment_samples is the segment's number. A stored
    // count below 0 yields 0 samples; one above the segment size yields the full segment.
    const int count = qBound(0, buffer.segment_sample_counts[read / function_segment_samples], function_segment_samples);
    samples = QVector<double>(buffer.samples + read, buffer.samples + read + count);
    // The store comes after the copy, so the writer cannot overwrite the segment while it is being
    // read.
    buffer.read_index.store(next_segment_index(read), std::memory_order_release);
    return true;
}

bool auxiliary_function_display_processer::take_converter_block(scope_channel_buffers &channels,
                                                                scope_source_scale_row &scales) const
{
    adc_area &adc = context.store.adc_blocks();
    const int read = adc.adc_read_block_index.load(std::memory_order_acquire);
    if (read == adc.adc_block_index.load(std::memory_order_acquire))
        return false;
    // Only what the block was recorded with: the rest of its arrays is no part of the record.
    const int recorded = qBound(0, adc.recorded_samples[read], adc_array_samples);
    for (int a = 0; a < adc_arrays_per_block; ++a) {
        const double *samples = adc.blocks[read][a];
        channels.channels[std::size_t(a)] = QVector<double>(samples, samples + recorded);
    }
    std::copy(std::begin(adc.scope_source_scales[read]), std::end(adc.scope_source_scales[read]), scales.begin());
    // The block index wraps: at read = adc_block_count − 1 the next read is block 0.
    adc.adc_read_block_index.store(read + 1 >= adc_block_count ? 0 : read + 1, std::memory_order_release);
    return true;
}

quint8 auxiliary_function_display_processer::sweeper_input_overload(quint8 &qk6160_overload) const
{
    const lock_in_data_packet_manager &store = context.store;
    const int type = context.instrument.type();
    // The 60M and PXIe families are matched before the per-model switch.
    if (is_60m_lock_in(type))
        return store.lockin_60m_status_snapshot().input_overload;
    if (is_pxie_lock_in(type))
        return store.pxie_status_snapshot().overload[0];
    switch (type) {
    case instrument_qk5230:
        return store.qk5230_status_snapshot()[0];
    case instrument_qk5140:
        return store.qk5140_status_snapshot()[0];
    case instrument_qk5140d: {
        const qk5140d_status_record r = store.qk5140d_status_snapshot();
        // Bitwise OR of both inputs' flags: nonzero if either input is overloaded.
        return r.input_overload[0] | r.input_overload[1];
    }
    case instrument_qk6160: {
        const qk6160_status_record r = store.qk6160_status_snapshot();
        qk6160_overload = r.input_overload[0] | r.input_overload[1];
        // The raw OR is kept for poll_output_levels, and the window's input state gets 1 or 0.
        // Example: inputs 0 and 2 give qk6160_overload 2 and a return of 1.
        return qk6160_overload != 0 ? 1 : 0;
    }
    default:
        return 0;
    }
}

void auxiliary_function_display_processer::wait_for_ticks(int display_timing::*ticks)
{
    // ticks selects which field of the active display timing is used. step_mark is a member
    // carried from pass to pass.
    context.waits.wait_for_ticks(step_mark, timing_profile::active().display.*ticks);
}
