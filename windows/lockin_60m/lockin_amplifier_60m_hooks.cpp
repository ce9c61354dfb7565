// Steps of the 60M window whose panels are not built yet: each stays empty here until its part
// lands, and then moves to the file of that part.

#include "lockin_amplifier_60m.h"

// The value fields' finished entries.
void Lockin_Amplifier_60M::connect_value_entries() {}

// Unit menus of the frequencies, amplitudes, AUX voltages and demodulator frequencies.
void Lockin_Amplifier_60M::create_unit_menus() {}

void Lockin_Amplifier_60M::load_settings_file() {}

void Lockin_Amplifier_60M::save_settings_file() {}

