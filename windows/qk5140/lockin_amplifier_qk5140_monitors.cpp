// The QK5140 window's numeric monitor panels: made with the displays, fed with each kept reading,
// their range texts following the sensitivity and the input source.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_window_frame.h"
#include "qk5140_numeric_monitors.h"

void lockin_amplifier_QK5140::create_default_numeric_monitors()
{
    numeric_monitors = create_default_monitors(qk5140::numeric_monitor_kinds(), *ui, monitor_amplitude_scale(), this);
}

void lockin_amplifier_QK5140::build_numeric_unit_tree()
{
    numeric_monitors->build_numeric_unit_tree();
}

void lockin_amplifier_QK5140::update_numeric_monitors(const qk5140::reading &reading)
{
    numeric_monitors->update_values(reading.values, monitor_amplitude_scale());
}

void lockin_amplifier_QK5140::numeric_monitor_ranges_display()
{
    numeric_monitors->numeric_monitor_ranges_display(monitor_amplitude_scale());
}

amplitude_scale lockin_amplifier_QK5140::monitor_amplitude_scale() const
{
    return qk5140::amplitude_scale_of(quint32(prime_amplifier_parameters.sensitivity),
                                      quint32(prime_amplifier_parameters.input_source));
}
