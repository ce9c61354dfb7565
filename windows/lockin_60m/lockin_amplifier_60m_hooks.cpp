// Steps of the 60M window whose panels are not built yet: each stays empty here until its part
// lands, and then moves to the file of that part.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "numeric_monitor_panels.h"

// The value fields' finished entries.
void Lockin_Amplifier_60M::connect_value_entries() {}

// Unit menus of the frequencies, amplitudes, AUX voltages and demodulator frequencies.
void Lockin_Amplifier_60M::create_unit_menus() {}

// The monitor list with its head, so that a resize always finds a tail; no kinds yet.
void Lockin_Amplifier_60M::create_numeric_monitors()
{
    numeric_monitors = new numeric_monitor_panels(numeric_monitor_set{},
                                                  {ui->Display_Option, ui->Monitor_Widget, ui->New, ui->Unit_treeView},
                                                  amplitude_scale{}, this);
}

void Lockin_Amplifier_60M::build_numeric_unit_tree() {}

void Lockin_Amplifier_60M::load_settings_file() {}

void Lockin_Amplifier_60M::save_settings_file() {}

void Lockin_Amplifier_60M::dynamic_numericvalue_display(lockin_60m_numeric_values) {}
