// The PXIe window's configuration lines, which the link downloads when the lock-in function is
// first entered: the tables through the pure builders of pxie_configuration.h.

#include "lockin_amplifier_pxie.h"

#include "pxie_configuration.h"

// Builds the input line from the shared tables and the {channel_count, selected_channel} pair, the
// same pair the reference, sine-out, output and demodulator builders receive. It is const and only
// reads the window's state.
QString Lockin_Amplifier_PXIE::build_input_configuration_command() const
{
    return pxie::input_configuration_line(tables, {channel_count, selected_channel});
}

QString Lockin_Amplifier_PXIE::build_reference_configuration_command() const
{
    return pxie::reference_configuration_line(tables, {channel_count, selected_channel});
}

// Takes only the hub_reference record. It is one setting for the whole hub, so no channel pair
// goes with it.
QString Lockin_Amplifier_PXIE::build_hub_reference_configuration_command() const
{
    return pxie::hub_reference_configuration_line(tables.hub_reference);
}

QString Lockin_Amplifier_PXIE::build_sineout_configuration_command() const
{
    return pxie::sineout_configuration_line(tables, {channel_count, selected_channel});
}

QString Lockin_Amplifier_PXIE::build_output_configuration_command() const
{
    return pxie::output_configuration_line(tables, {channel_count, selected_channel});
}

QString Lockin_Amplifier_PXIE::build_demodulator_configuration_command() const
{
    return pxie::demodulator_configuration_line(tables, {channel_count, selected_channel});
}

// The trigger line is built from the tables alone, without the channel pair.
QString Lockin_Amplifier_PXIE::build_trigger_configuration_command() const
{
    return pxie::trigger_configuration_line(tables);
}

// Maps each configuration part to its builder. The unnamed int parameter is ignored.
QString Lockin_Amplifier_PXIE::configuration_command(lock_in_configuration_part part, int) const
{
    switch (part) {
    case lock_in_configuration_part::input:
        return build_input_configuration_command();
    case lock_in_configuration_part::reference:
        return build_reference_configuration_command();
    case lock_in_configuration_part::hub_reference:
        return build_hub_reference_configuration_command();
    case lock_in_configuration_part::sineout:
        return build_sineout_configuration_command();
    case lock_in_configuration_part::output:
        return build_output_configuration_command();
    case lock_in_configuration_part::demodulator:
        return build_demodulator_configuration_command();
    case lock_in_configuration_part::trigger:
        return build_trigger_configuration_command();
    // Chopper, and any value no case names, falls through to the empty QString at the end, so such
    // a part yields an empty line.
    case lock_in_configuration_part::chopper:
        break;
    }
    return {};
}
