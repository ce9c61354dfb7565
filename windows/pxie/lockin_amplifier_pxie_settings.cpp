// The PXIe window's settings file "PXIE.ini": the tables are loaded while the window is set up,
// before any panel shows them, and saved first when it is destroyed. Loading sends nothing: the
// panels show the records when channel 1 is selected at the end of the set-up.

#include "lockin_amplifier_pxie.h"

#include "pxie_settings_store.h"

void Lockin_Amplifier_PXIE::load_settings_file()
{
    pxie::load_settings(tables, frequency_limits());
    show_hub_frequency(tables.hub_reference.frequency_value, tables.hub_reference.frequency_unit);
}

void Lockin_Amplifier_PXIE::save_settings_file()
{
    pxie::save_settings(tables);
}
