#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The sections of a lock-in panel's settings that a set-up step downloads to the instrument.
enum class lock_in_configuration_part {
    input,          // QK5140 and QK5230: the prime amplifier
    reference,      // QK5140 and QK5230: the frequency
    hub_reference,  // the hub's common reference
    sineout,
    output,         // QK5140 and QK5230: the channel outputs
    demodulator,
    trigger,
    chopper,        // the QK7210's whole configuration
};

// What a lock-in window offers the set-up steps: its current settings as command lines.
// The communication thread calls it on the GUI thread only, when the work mode switches to
// a set-up step, and hands the lines to its worker with the mode; the worker never calls a
// window.
class lock_in_setup_source
{
public:
    // The channel argument of the windows whose builders take none (and of the QK5140D's
    // output line, which holds both channels).
    static constexpr int no_channel = -1;

    // One command line (items joined by ";", without the final "\r") for a section of the
    // panel's current settings; channel 0 is channel A, 1 channel B. Reads settings only.
    virtual QString configuration_command(lock_in_configuration_part part, int channel) const = 0;

protected:
    ~lock_in_setup_source() = default;
};

// The windows that set-up steps ask, one registered source each.
enum class lock_in_setup_window { none, lockin_60m, pxie, qk5140, qk5140d, qk5230, qk7210, qk6120, count };

struct lock_in_configuration_item
{
    lock_in_configuration_part part;
    int channel;
};

// The window whose lines the set-up step of a work mode downloads (none for modes without
// one, and for the QK6160's, which writes a fixed line), and the lines, in writing order.
lock_in_setup_window setup_window_of(int entry_mode);
QVector<lock_in_configuration_item> configuration_plan(int entry_mode);
// GUI thread: the lines of an entry mode from its window; none without a source.
QStringList configuration_lines(int entry_mode, const lock_in_setup_source *source);
