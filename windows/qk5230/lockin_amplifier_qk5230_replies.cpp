// The QK5230 window's answers: each answer to the window's own queries is applied with the
// parameter its query asked for, through the reply table; and the values that the sweeper and PID
// windows push. Nothing here sends a command but the one read-back asked again.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_component_tools.h"
#include "lock_in_input_panel.h"
#include "lock_in_panel_pairs.h"
#include "lock_in_parameter_codes.h"
#include "number_reading.h"
#include "panel_field_values.h"

#include <QStringList>

#include <optional>

namespace {

namespace list_size = qk5230::list_size;

// FPOP counts the output sources from 1.
constexpr setting_limits output_source_answer = whole_number_limits(1.0, list_size::output_source);

} // namespace

// Each query of the line takes this window's oldest pending entry for it; a query that was never
// this window's (the sweeper's, the PID window's) finds none. A read-back that drew no answer is
// asked once more on its own; unanswered again, the value sent is shown as its answer would be.
void Lockin_amplifier_qk5230::lcok_in_windows_object_update_slot_set(QString command_line, QString reply)
{
    pending_replies.settle(
        command_line, reply, [this](const pending_reply &entry, const QString &answer) { apply_reply(entry, answer); },
        [this](const QString &query) { emit Send_Instrument_Command(query); });
}

// The pushing window has sent its own command already: this only shows the value.
void Lockin_amplifier_qk5230::function_callback_data_display_update(double set_value, uchar data_type)
{
    switch (data_type) {
    case parameter_sineout_amplitude:
        if (qk5230::limits::sine_amplitude.admits(set_value))
            apply_reported_sine_amplitude(float(set_value));
        return;
    case parameter_reference_frequency:
        if (!qk5230::limits::frequency.admits(set_value))
            return;
        if (frequency_parameters.reference_source != 1)
            apply_reference_source(1);
        apply_reported_frequency(set_value);
        return;
    default:
        break;
    }
    const std::optional<quint32> index = pushed_list_index(set_value);
    if (!index)
        return;
    switch (data_type) {
    case parameter_time_constant:
        apply_time_constant(*index);
        break;
    case parameter_filter_slope:
        apply_filter_slope(*index);
        break;
    case parameter_sync_filter:
        if (*index < quint32(list_size::sync_filter))
            apply_sync(*index != 0);
        break;
    default:
        break;
    }
}

// ---- Rows of the table ----

void Lockin_amplifier_qk5230::apply_input_source_reply(const reply_fields &fields)
{
    apply_reported_input_source(unsigned_answer_field(fields));
}

void Lockin_amplifier_qk5230::apply_grounding_reply(const reply_fields &fields)
{
    apply_grounding(unsigned_answer_field(fields) != 0);
}

void Lockin_amplifier_qk5230::apply_coupling_reply(const reply_fields &fields)
{
    apply_coupling(unsigned_answer_field(fields) != 0);
}

// The sweeper hears of a time constant, slope or sync only when the panel took it.
void Lockin_amplifier_qk5230::apply_filter_slope_reply(const reply_fields &fields)
{
    const quint32 value = unsigned_answer_field(fields);
    if (apply_filter_slope(value))
        emit Send_Sweeper_Parameters_Update_Display(double(value), parameter_filter_slope);
}

void Lockin_amplifier_qk5230::apply_time_constant_reply(const reply_fields &fields)
{
    const quint32 value = unsigned_answer_field(fields);
    if (apply_time_constant(value))
        emit Send_Sweeper_Parameters_Update_Display(double(value), parameter_time_constant);
}

void Lockin_amplifier_qk5230::apply_sync_filter_reply(const reply_fields &fields)
{
    const bool on = unsigned_answer_field(fields) != 0;
    apply_sync(on);
    emit Send_Sweeper_Parameters_Update_Display(on ? 1.0 : 0.0, parameter_sync_filter);
}

void Lockin_amplifier_qk5230::apply_sensitivity_reply(const reply_fields &fields)
{
    apply_reported_sensitivity(unsigned_answer_field(fields));
}

void Lockin_amplifier_qk5230::apply_reserve_reply(const reply_fields &fields)
{
    apply_reserve(unsigned_answer_field(fields));
}

void Lockin_amplifier_qk5230::apply_notch_reply(const reply_fields &fields)
{
    apply_notch(unsigned_answer_field(fields));
}

void Lockin_amplifier_qk5230::apply_phase_reply(const reply_fields &fields)
{
    apply_phase(float(fields.values[0]));
}

void Lockin_amplifier_qk5230::apply_reference_source_reply(const reply_fields &fields)
{
    apply_reference_source(qint32(fields.values[0]));
}

void Lockin_amplifier_qk5230::apply_trigger_mode_reply(const reply_fields &fields)
{
    apply_trigger_mode(qint32(fields.values[0]));
}

void Lockin_amplifier_qk5230::apply_frequency_reply(const reply_fields &fields)
{
    apply_reported_frequency(fields.values[0]);
}

void Lockin_amplifier_qk5230::apply_sine_amplitude_reply(const reply_fields &fields)
{
    apply_reported_sine_amplitude(float(fields.values[0]));
}

// FPOP counts the sources from 1; stored for the channel the query named. An answer that names no
// source changes nothing.
void Lockin_amplifier_qk5230::apply_output_source_reply(const reply_fields &fields)
{
    if (output_source_answer.admits(fields.values[0]))
        apply_output_source(qint32(fields.values[0]) - 1, fields.context - 1);
}

void Lockin_amplifier_qk5230::apply_offset_expand_reply(const reply_fields &fields)
{
    apply_output_offset_expand(float(fields.values[0]), qint32(fields.values[1]), fields.context - 1);
}

void Lockin_amplifier_qk5230::apply_harmonic_reply(const reply_fields &fields)
{
    apply_harmonic(quint16(fields.values[0]));
}

// ---- Reported values ----

void Lockin_amplifier_qk5230::apply_reported_input_source(quint32 value)
{
    qk5230::prime_amplifier_parameters &p = prime_amplifier_parameters;
    if (!take_input_source(*ui, value, p.input_source, p.input_differential, p.current_gain))
        return;
    show_input_source(p.input_source);
    numeric_monitor_ranges_display();
    refresh_chart_value_range();
}

void Lockin_amplifier_qk5230::apply_reported_sensitivity(quint32 value)
{
    if (!take_list_setting(value, list_size::sensitivity, prime_amplifier_parameters.sensitivity,
                           ui->Sensitivity_ComboBox, ui->Sensitivity_Combox_Tab))
        return;
    set_combo_pair_silently(int(value), ui->Sensitivity_A_ComboBox, ui->Sensitivity_A_Combox_Tab);
    numeric_monitor_ranges_display();
    refresh_chart_value_range();
}

// A frequency or amplitude outside the window's limits changes nothing.
void Lockin_amplifier_qk5230::apply_reported_frequency(double hertz)
{
    if (!qk5230::limits::frequency.admits(hertz))
        return;
    const frequency_pair pair = saved_frequency_pair(hertz);
    frequency_parameters.frequency_value = pair.value;
    frequency_parameters.frequency_unit = pair.unit;
    show_frequency_with_unit(pair.value, pair.unit);
}

void Lockin_amplifier_qk5230::apply_reported_sine_amplitude(float volts)
{
    if (!qk5230::limits::sine_amplitude.admits(double(volts)))
        return;
    const amplitude_pair pair = saved_amplitude_pair(volts);
    sineout_parameters.sine_amplitude_value = pair.value;
    sineout_parameters.sine_amplitude_unit = pair.unit;
    show_sine_amplitude_with_unit(pair.value, pair.unit);
}
