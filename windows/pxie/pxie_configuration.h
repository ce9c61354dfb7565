#ifndef PXIE_CONFIGURATION_H
#define PXIE_CONFIGURATION_H

#include "pxie_parameters.h"

#include <QString>

// The PXIe window's configuration lines: its tables as the command lines the set-up step
// downloads when the panel is chosen (items joined by ";", no line end). One channel sends its
// selected record without channel numbers; the hub sends channels 1 .. channel_count, each item
// with its channel and ended by ";". Numbers are formatted here, in the C locale, so no
// operator text reaches a line. Pure.
namespace pxie
{

// Which records a line holds.
struct configuration_channels
{
    int channel_count = 1;     // 1 for the one-channel lock-ins, 10 for the hub; below 1 no line
    int selected_channel = 1;  // the record a one-channel line is built from
};

// ISRC, ICPL, IRNG, OFLT, OFSL, SYNC.
QString input_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels);
// PHAS 0 .. 7, RSLP, FMOD, FREQ.
QString reference_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels);
// The hub's own FMOD and FREQ, without channel.
QString hub_reference_configuration_line(const pxie_hub_reference_settings &hub);
// SWVT, SLVL, SOFF.
QString sineout_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels);
// COUT of both outputs, then per output CAUX (AUX output) or COFP and CEXP.
QString output_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels);
// Per demodulator DMOD, then HARM (harmonic) or DARB (arbitrary frequency).
QString demodulator_configuration_line(const pxie_settings_tables &tables, const configuration_channels &channels);
// TRIG and TRIM, window-wide.
QString trigger_configuration_line(const pxie_settings_tables &tables);

} // namespace pxie

#endif
