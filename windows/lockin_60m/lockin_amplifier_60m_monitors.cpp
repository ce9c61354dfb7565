// The 60M window's numeric monitor panels: R, X, Y and θ to start with, more from the tree of
// quantities, each rewritten from the 23 values of every reading the data entry hands over.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_window_frame.h"
#include "lockin_60m_numeric_monitors.h"

// The default panels, laid out for the display area's width as it stands; a new panel shows the
// range texts of the sensitivity at the time.
void Lockin_Amplifier_60M::create_numeric_monitors()
{
    const auto scale = [this] { return lockin_60m::monitor_amplitude_scale(input_parameters.sensitivity_index); };
    numeric_monitors = new numeric_monitor_panels(lockin_60m::numeric_monitor_kinds(), numeric_page_widgets(*ui),
                                                  scale(), this);
    numeric_monitors->take_new_panel_scale_from(scale);
    numeric_monitors->create_default_numeric_monitors();
    numeric_area_height = numeric_monitors->numeric_widget_min_height();
}

void Lockin_Amplifier_60M::build_numeric_unit_tree()
{
    numeric_monitors->build_numeric_unit_tree();
}

// Every panel, the last first, whichever page is shown.
void Lockin_Amplifier_60M::dynamic_numericvalue_display(lockin_60m_numeric_values values)
{
    numeric_monitors->update_values(values, lockin_60m::monitor_amplitude_scale(input_parameters.sensitivity_index));
}
