// The six configuration lines the link writes when the lock-in function is first entered. Built on
// the GUI thread when the work mode switches; the link gets them with the mode.

#include "lockin_amplifier_60m.h"

#include "lockin_60m_configuration_lines.h"

// Each builder passes one parameter record, unchanged, to its lockin_60m_*_line formatter; none of
// them alter the window's state.
QString Lockin_Amplifier_60M::build_input_configuration_command() const
{
    return lockin_60m_input_line(input_parameters);
}

QString Lockin_Amplifier_60M::build_reference_configuration_command() const
{
    return lockin_60m_reference_line(reference_parameters);
}

QString Lockin_Amplifier_60M::build_sineout_configuration_command() const
{
    return lockin_60m_sineout_line(sineout_parameters);
}

QString Lockin_Amplifier_60M::build_output_configuration_command() const
{
    return lockin_60m_output_line(channel_out_parameters);
}

QString Lockin_Amplifier_60M::build_demodulator_configuration_command() const
{
    return lockin_60m_demodulator_line(demodulator_parameters);
}

QString Lockin_Amplifier_60M::build_trigger_configuration_command() const
{
    return lockin_60m_trigger_line(trigger_parameters);
}

// The int argument is ignored. Each of the six parts maps to its own builder, and any other value
// of the enum gives an empty QString, which the caller must be ready to receive.
QString Lockin_Amplifier_60M::configuration_command(lock_in_configuration_part part, int) const
{
    switch (part) {
    case lock_in_configuration_part::input:
        return build_input_configuration_command();
    case lock_in_configuration_part::reference:
        return build_reference_configuration_command();
    case lock_in_configuration_part::sineout:
        return build_sineout_configuration_command();
    case lock_in_configuration_part::output:
        return build_output_configuration_command();
    case lock_in_configuration_part::demodulator:
        return build_demodulator_configuration_command();
    case lock_in_configuration_part::trigger:
        return build_trigger_configuration_command();
    default:
        return QString();
    }
}
