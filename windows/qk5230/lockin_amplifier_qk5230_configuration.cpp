// The five configuration lines the link writes when the lock-in function is first entered.
// Built on the GUI thread when the work mode switches; the link gets them with the mode.

#include "lockin_amplifier_qk5230.h"

#include "lock_in_configuration_parts.h"

QString Lockin_amplifier_qk5230::build_prime_amplifier_configuration_command() const
{
    return qk5230::prime_amplifier_line(prime_amplifier_parameters);
}

QString Lockin_amplifier_qk5230::build_frequency_configuration_command() const
{
    return qk5230::frequency_line(frequency_parameters);
}

QString Lockin_amplifier_qk5230::build_sineout_configuration_command() const
{
    return qk5230::sineout_line(sineout_parameters);
}

QString Lockin_amplifier_qk5230::build_channel_out_configuration_command() const
{
    return qk5230::channel_out_line(channel_out_parameters);
}

QString Lockin_amplifier_qk5230::build_demodulator_configuration_command() const
{
    return qk5230::demodulator_line(demodulator_parameters);
}

QString Lockin_amplifier_qk5230::configuration_command(lock_in_configuration_part part, int) const
{
    return five_part_configuration_line(*this, part);
}
