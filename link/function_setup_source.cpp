/*
 * Maps a work mode to the window that supplies its set-up lines and to the channels to ask it for,
 * then collects one command line per channel from a registered source.
 */
#include "function_setup_source.h"

#include "communication_process_thread.h"

function_setup_window function_setup_window_of(int entry_mode)
{
    switch (entry_mode) {
    case Communication_Process_Thread::mode_oscilloscope_setup:
        return function_setup_window::oscilloscope;
    case Communication_Process_Thread::mode_spectrum_setup:
        return function_setup_window::frequency_analyser;
    case Communication_Process_Thread::mode_scope_setup:
        return function_setup_window::scope;
    case Communication_Process_Thread::mode_pid_setup:
        return function_setup_window::instrument_pid;
    // Any other mode has no set-up window.
    default:
        return function_setup_window::none;
    }
}

QVector<int> function_configuration_channels(int entry_mode)
{
    switch (function_setup_window_of(entry_mode)) {
    case function_setup_window::oscilloscope:
    case function_setup_window::frequency_analyser:
    case function_setup_window::scope:
        // Single-line windows are asked once, with no_channel.
        return {function_setup_source::no_channel};
    case function_setup_window::instrument_pid:
        // The PID window gives two lines, channel 0 first, then channel 1.
        return {0, 1};
    default:
        // An empty channel list means the loop below collects no lines.
        return {};
    }
}

QStringList function_configuration_lines(int entry_mode, const function_setup_source *source)
{
    QStringList lines;
    // Without a registered source the result is empty, whatever the mode.
    if (!source)
        return lines;
    for (int channel : function_configuration_channels(entry_mode))
        lines.append(source->configuration_command(channel));
    return lines;
}
