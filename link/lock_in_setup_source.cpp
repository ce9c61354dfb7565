/*
 * Maps a work mode's set-up step to the window that supplies its settings and to the ordered list
 * of panel sections it downloads, then asks that window for one command line per section. Both
 * switches cover the same set-up modes. Any other mode gives none and an empty plan, and
 * configuration_lines then returns no lines.
 */
#include "lock_in_setup_source.h"

#include "communication_process_thread.h"

namespace {

using part = lock_in_configuration_part;
constexpr int no_channel = lock_in_setup_source::no_channel;
constexpr int channel_a = 0;
constexpr int channel_b = 1;

// Every section of a single-channel panel gets no_channel, in the order given.
QVector<lock_in_configuration_item> whole_panel(std::initializer_list<part> parts)
{
    QVector<lock_in_configuration_item> plan;
    for (part p : parts)
        plan.append({p, no_channel});
    return plan;
}

} // namespace

lock_in_setup_window setup_window_of(int entry_mode)
{
    switch (entry_mode) {
    case Communication_Process_Thread::mode_qk6151_setup:
        return lock_in_setup_window::lockin_60m;
    case Communication_Process_Thread::mode_pxie_setup:
    // The hub's set-up step reads the PXIe window; its plan adds hub_reference after reference.
    case Communication_Process_Thread::mode_hub_setup:
        return lock_in_setup_window::pxie;
    case Communication_Process_Thread::mode_qk5140_setup:
        return lock_in_setup_window::qk5140;
    case Communication_Process_Thread::mode_qk5140d_setup:
        return lock_in_setup_window::qk5140d;
    case Communication_Process_Thread::mode_qk5230_setup:
        return lock_in_setup_window::qk5230;
    case Communication_Process_Thread::mode_qk7210_setup:
        return lock_in_setup_window::qk7210;
    case Communication_Process_Thread::mode_qk6120_setup:
        return lock_in_setup_window::qk6120;
    default:
        return lock_in_setup_window::none;
    }
}

QVector<lock_in_configuration_item> configuration_plan(int entry_mode)
{
    switch (entry_mode) {
    case Communication_Process_Thread::mode_qk6151_setup:
    case Communication_Process_Thread::mode_pxie_setup:
        return whole_panel({part::input, part::reference, part::sineout, part::output, part::demodulator,
                            part::trigger});
    case Communication_Process_Thread::mode_hub_setup:
        return whole_panel({part::input, part::reference, part::hub_reference, part::sineout, part::output,
                            part::demodulator, part::trigger});
    case Communication_Process_Thread::mode_qk5140_setup:
    case Communication_Process_Thread::mode_qk5230_setup:
        return whole_panel({part::input, part::reference, part::sineout, part::output, part::demodulator});
    case Communication_Process_Thread::mode_qk5140d_setup:
        // Channel A before channel B in every pair; one output line for both.
        return {{part::input, channel_a},       {part::input, channel_b},   {part::reference, channel_a},
                {part::reference, channel_b},   {part::sineout, channel_a}, {part::sineout, channel_b},
                {part::output, no_channel},     {part::demodulator, channel_a},
                {part::demodulator, channel_b}};
    case Communication_Process_Thread::mode_qk7210_setup:
        return whole_panel({part::chopper});
    case Communication_Process_Thread::mode_qk6120_setup:
        // The QK6120 order puts demodulator before reference.
        return whole_panel({part::input, part::demodulator, part::reference, part::output});
    default:
        return {};
    }
}

QStringList configuration_lines(int entry_mode, const lock_in_setup_source *source)
{
    QStringList lines;
    // Without a source nothing is built, even for a mode that has a plan.
    if (!source)
        return lines;
    // One line per plan item, in plan order: a QK5140D source is asked for input A, then input B,
    // and so on, and for output once with no_channel.
    for (const lock_in_configuration_item &item : configuration_plan(entry_mode))
        lines.append(source->configuration_command(item.part, item.channel));
    return lines;
}
