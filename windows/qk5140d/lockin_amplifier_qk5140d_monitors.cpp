// The QK5140D window's numeric monitor panels: made with the displays, fed with the values of
// both channels every 100th entry, each panel's range texts following its own channel's
// sensitivity and input source.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_window_frame.h"
#include "numeric_monitor_panels.h"
#include "qk5140d_numeric_monitors.h"

namespace {

// Panels count channels from 1.
int channel_index(quint16 panel_channel)
{
    return panel_channel == 2 ? 1 : 0;
}

} // namespace

void lockin_amplifier_qk5140d::init_numeric_monitors()
{
    numeric_monitors = new numeric_monitor_panels(qk5140d::numeric_monitor_kinds(), numeric_page_widgets(*ui),
                                                  channel_scale(0), this);
    numeric_monitors->take_channel_scales_from(
        [this](quint16 panel_channel) { return channel_scale(channel_index(panel_channel)); });
    numeric_monitors->create_default_numeric_monitors();
}

void lockin_amplifier_qk5140d::build_numeric_unit_tree()
{
    numeric_monitors->build_numeric_unit_tree();
}

void lockin_amplifier_qk5140d::dynamic_numericvalue_display(qk5140d_numeric_values values)
{
    numeric_monitors->update_values(
        values, [this](quint16 panel_channel) { return channel_scale(channel_index(panel_channel)); });
}

void lockin_amplifier_qk5140d::refresh_monitor_range_labels()
{
    numeric_monitors->numeric_monitor_ranges_display(
        [this](quint16 panel_channel) { return channel_scale(channel_index(panel_channel)); });
}

amplitude_scale lockin_amplifier_qk5140d::channel_scale(int channel) const
{
    const qk5140d::input_parameters &input = parameters.input[std::size_t(channel)];
    return qk5140d::amplitude_scale_of(input.sensitivity, input.source);
}
