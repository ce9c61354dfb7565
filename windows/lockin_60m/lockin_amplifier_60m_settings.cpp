// The 60M window's settings file.

#include "lockin_amplifier_60m.h"

void Lockin_Amplifier_60M::load_settings_file() {}

void Lockin_Amplifier_60M::save_settings_file() {}
