// The PC-side PID window's settings text shown and stored: sources first, then every field
// through its apply function, channel 1 before channel 2.

#include "pid_control_window.h"

#include "ui_PID_Control_Window.h"

#include "lock_in_component_tools.h"
#include "pid_control_settings.h"

#include <QComboBox>

using namespace pid_control;

namespace {

void show_source_silently(const std::array<QComboBox *, 2> &combos, const QString &text)
{
    for (QComboBox *combo : combos)
        set_combobox_index_silently(combo->findText(text), combo);
}

} // namespace

void PID_Control_Window::pid_settings_restore(const QString &text)
{
    if (text.isEmpty()) {
        apply_defaults();
        return;
    }
    std::array<pid_channel_record, 2> restored = read_pid_settings_text(text, instrument_type);
    for (int channel = 0; channel < 2; ++channel) {
        const int input = restored[std::size_t(channel)].input_source;
        record_of(channel).input_source = input;
        show_source_silently(view_of(channel).inputs, input_source_name(input));
        set_input_chart_axis(input, view_of(channel).input_chart);
    }
    for (int channel = 0; channel < 2; ++channel) {
        const int output = restored[std::size_t(channel)].output_source;
        record_of(channel).output_source = output;
        show_source_silently(view_of(channel).outputs, output_source_name(output));
        set_output_chart_axis(output, view_of(channel).output_chart);
    }
    // The record keeps what the field shows: a hand-edited value beyond its range is held to it.
    for (field which : {set_point_field, p_field, i_field, d_field, offset_field, up_limit_field, dn_limit_field})
        for (int channel = 0; channel < 2; ++channel)
            apply_field(channel, which, field_value(restored[std::size_t(channel)], which));
    for (int channel = 0; channel < 2; ++channel)
        clear_error_terms(record_of(channel));
}
