#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What a function window offers the function set-up steps: its current configuration as
// command lines. As with the lock-in panels, the communication thread calls it on the GUI
// thread only, when the work mode switches to the set-up step, and hands the lines to its
// worker with the mode; the worker never calls a window.
class function_setup_source
{
public:
    // The channel argument of the windows with one configuration line.
    static constexpr int no_channel = -1;

    // One command line (items joined by ";", without the final "\r"): the oscilloscope's or
    // spectrum analyser's sampling configuration, the QK6160 scope's whole configuration, or
    // the PID configuration of channel 0 or 1 of the instrument PID window. Reads settings only.
    virtual QString configuration_command(int channel) const = 0;

protected:
    ~function_setup_source() = default;
};

// The windows that function set-up steps ask, one registered source each.
enum class function_setup_window { none, oscilloscope, frequency_analyser, scope, instrument_pid, count };

// The window whose lines the set-up step of a work mode writes (none for modes without one,
// and for the sweeper's, which writes at most a fixed line), and the channels to ask it for,
// in writing order.
function_setup_window function_setup_window_of(int entry_mode);
QVector<int> function_configuration_channels(int entry_mode);
// GUI thread: the lines of an entry mode from its window; none without a source.
QStringList function_configuration_lines(int entry_mode, const function_setup_source *source);
