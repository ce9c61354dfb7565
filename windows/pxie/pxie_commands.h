#ifndef PXIE_COMMANDS_H
#define PXIE_COMMANDS_H

#include <QString>
#include <QVector>

// The PXIe window's set-and-read-back commands. Each query the window sends carries a reply
// code that says how its answer is applied. Pure.
namespace pxie
{

enum class reply_code : int
{
    input_source = 1,
    coupling = 2,
    input_range = 3,
    filter_slope = 4,
    time_constant = 5,
    sync = 6,
    phase = 7,  // 7 .. 14: the base phase, then demodulators 1 to 7
    reference_source = 15,
    hub_reference_source = 16,
    trigger_mode = 17,
    frequency = 18,
    hub_frequency = 19,
    sine_on = 20,
    sine_amplitude = 21,
    sine_offset = 22,
    auxout = 23,
    output_source = 24,
    output_offset = 25,
    output_expand = 26,
    demodulator_mode = 27,
    harmonic = 28,
    arbitrary_frequency = 29,
    trigger_sample_mode = 30,
    trigger_sample_source = 31,
};

constexpr int phase_code_count = 8;

// The mnemonic of a code's query ("ISRC", "PHAS" for 7 .. 14, ...); empty for any other code.
QString reply_mnemonic(int code);

// Where a command goes: `channel` 0 for the one-channel window (no channel in the text), 1 .. 10
// on the hub; `index` the phase, output or demodulator number, or -1 for an item without one.
struct command_target
{
    int channel = 0;
    int index = -1;
};

// The query's argument: the channel alone for an item without index ("3" or ""), else the
// channel prefix and the index ("3,0" or "0").
QString query_argument(const command_target &target);

// mnemonic, channel prefix, [index ","], value; then ";", mnemonic "?" and the query argument.
// "OFSL4,3;OFSL?4", "COUT3,1,7;COUT?3,1", "ICPL1;ICPL?".
QString setting_text(const QString &mnemonic, const command_target &target, const QString &value);

// The channels one command goes to: none for a channel above 10; the one-channel window's
// command without channel; on the hub 1 .. 10 for All (0), else the selected channel.
QVector<int> command_channels(bool multi_channel, int selected_channel);

} // namespace pxie

#endif
