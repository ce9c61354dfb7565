// The QK5230 window's numeric monitor panels: made with the displays, fed with each kept reading,
// their range texts following the sensitivity and the input source.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_window_frame.h"
#include "qk5230_numeric_monitors.h"

void Lockin_amplifier_qk5230::create_default_numeric_monitors()
{
    numeric_monitors = create_default_monitors(qk5230::numeric_monitor_kinds(), *ui, monitor_amplitude_scale(), this);
}

void Lockin_amplifier_qk5230::build_numeric_unit_tree()
{
    numeric_monitors->build_numeric_unit_tree();
}

void Lockin_amplifier_qk5230::update_numeric_monitors(const qk5230::reading &reading)
{
    numeric_monitors->update_values(reading.values, monitor_amplitude_scale());
}

void Lockin_amplifier_qk5230::numeric_monitor_ranges_display()
{
    numeric_monitors->numeric_monitor_ranges_display(monitor_amplitude_scale());
}

amplitude_scale Lockin_amplifier_qk5230::monitor_amplitude_scale() const
{
    return qk5230::amplitude_scale_of(quint32(prime_amplifier_parameters.sensitivity),
                                      quint32(prime_amplifier_parameters.input_source));
}
