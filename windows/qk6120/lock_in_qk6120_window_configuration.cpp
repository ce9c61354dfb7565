// The four configuration lines the link writes each time the QK6120 panel is chosen. Built on
// the GUI thread when the work mode switches; the link gets them with the mode.

#include "lock_in_qk6120_window.h"

#include "qk6120_configuration_lines.h"

QString lock_in_qk6120_window::build_input_configuration_command() const
{
    return qk6120::input_configuration_line(groups, two_groups);
}

QString lock_in_qk6120_window::build_demodulator_configuration_command() const
{
    return qk6120::demodulator_configuration_line(groups, two_groups);
}

QString lock_in_qk6120_window::build_reference_configuration_command() const
{
    return qk6120::reference_configuration_line(groups, two_groups);
}

QString lock_in_qk6120_window::build_output_configuration_command() const
{
    return qk6120::output_configuration_line(groups, output, two_groups);
}

QString lock_in_qk6120_window::configuration_command(lock_in_configuration_part part, int) const
{
    switch (part) {
    case lock_in_configuration_part::input:
        return build_input_configuration_command();
    case lock_in_configuration_part::demodulator:
        return build_demodulator_configuration_command();
    case lock_in_configuration_part::reference:
        return build_reference_configuration_command();
    case lock_in_configuration_part::output:
        return build_output_configuration_command();
    default:
        return QString();
    }
}
