#ifndef LOCK_IN_CONFIGURATION_PARTS_H
#define LOCK_IN_CONFIGURATION_PARTS_H

#include "lock_in_setup_source.h"

#include <QString>

// The configuration line of a section for the single-channel text-protocol windows (QK5140,
// QK5230), whose five builders carry the same names: input, reference, sine output, channel
// outputs and demodulator; empty for any other part.
template <typename Window>
QString five_part_configuration_line(const Window &window, lock_in_configuration_part part)
{
    switch (part) {
    case lock_in_configuration_part::input:
        return window.build_prime_amplifier_configuration_command();
    case lock_in_configuration_part::reference:
        return window.build_frequency_configuration_command();
    case lock_in_configuration_part::sineout:
        return window.build_sineout_configuration_command();
    case lock_in_configuration_part::output:
        return window.build_channel_out_configuration_command();
    case lock_in_configuration_part::demodulator:
        return window.build_demodulator_configuration_command();
    default:
        return QString();
    }
}

#endif
