// The 60M window's typed values and unit menus.

#include "lockin_amplifier_60m.h"

// The value fields' finished entries.
void Lockin_Amplifier_60M::connect_value_entries() {}

// Unit menus of the frequencies, amplitudes, AUX voltages and demodulator frequencies.
void Lockin_Amplifier_60M::create_unit_menus() {}
