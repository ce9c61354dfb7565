// The nine configuration lines the link writes when the lock-in function is first entered.
// Built on the GUI thread when the work mode switches; the link gets them with the mode.

#include "lockin_amplifier_qk5140d.h"

#include "qk5140d_configuration_lines.h"

namespace {

// Builds the text of one configuration line from a part's stored parameters. Input, reference,
// sine output and demodulator each take a channel index checked against qk5140d::channel_count,
// while output belongs to no channel. configuration_command picks the builder; the per-channel
// builders repeat the range check so they can also be called directly. Each of these cases yields
// an empty QString instead of a line: a channel out of range, a channel given with output,
// no_channel given with another part, or an unknown part.
bool is_channel(int channel)
{
    return channel >= 0 && channel < qk5140d::channel_count;
}

} // namespace

QString lockin_amplifier_qk5140d::build_input_configuration_command(short channel) const
{
    return is_channel(channel) ? qk5140d::input_line(parameters.input[std::size_t(channel)], channel) : QString();
}

QString lockin_amplifier_qk5140d::build_reference_configuration_command(short channel) const
{
    return is_channel(channel) ? qk5140d::reference_line(parameters.reference[std::size_t(channel)], channel)
                               : QString();
}

QString lockin_amplifier_qk5140d::build_sineout_configuration_command(short channel) const
{
    return is_channel(channel) ? qk5140d::sineout_line(parameters.sineout[std::size_t(channel)], channel)
                               : QString();
}

QString lockin_amplifier_qk5140d::build_output_configuration_command() const
{
    return qk5140d::output_line(parameters.output);
}

QString lockin_amplifier_qk5140d::build_demodulator_configuration_command(short channel) const
{
    return is_channel(channel) ? qk5140d::demodulator_line(parameters.demodulator[std::size_t(channel)], channel)
                               : QString();
}

QString lockin_amplifier_qk5140d::configuration_command(lock_in_configuration_part part, int channel) const
{
    using p = lock_in_configuration_part;
    // Output is built only when asked with no_channel; passing channel 0 or 1 with it returns an
    // empty string.
    if (part == p::output)
        return channel == no_channel ? build_output_configuration_command() : QString();
    // Checked while still an int, before the short casts below: 65536 would otherwise wrap to
    // short 0 and build channel 0's line.
    if (!is_channel(channel))
        return QString();
    switch (part) {
    case p::input:
        return build_input_configuration_command(short(channel));
    case p::reference:
        return build_reference_configuration_command(short(channel));
    case p::sineout:
        return build_sineout_configuration_command(short(channel));
    case p::demodulator:
        return build_demodulator_configuration_command(short(channel));
    // Parts not handled above give an empty string.
    default:
        return QString();
    }
}
