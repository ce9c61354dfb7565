// The QK5140 window's command exchange: sending a setting with its read-back query, applying the
// answers to the window's own queries through the reply table, and the values that the sweeper
// and PID windows push.

#include "lockin_amplifier_qk5140.h"

#include "lock_in_command_tools.h"
#include "lock_in_parameter_codes.h"
#include "number_reading.h"

#include <QStringList>

#include <optional>

namespace {

// OFLT counts the time-constant list from 1; the sweeper names the list index.
constexpr quint32 time_constant_list_start = 1;

} // namespace

const lockin_amplifier_QK5140::reply_row *lockin_amplifier_QK5140::find_reply_row(reply_code code)
{
    using w = lockin_amplifier_QK5140;
    using k = number_kind;
    // Indexed by code - 1.
    static const reply_row rows[] = {
        {"ISRC", 1, {k::unsigned_32}, &w::apply_input_source_reply},
        {"IGND", 1, {k::unsigned_32}, &w::apply_grounding_reply},
        {"ICPL", 1, {k::unsigned_32}, &w::apply_coupling_reply},
        {"OFSL", 1, {k::unsigned_32}, &w::apply_filter_slope_reply},
        {"OFLT", 1, {k::unsigned_32}, &w::apply_time_constant_reply},
        {"SYNC", 1, {k::unsigned_32}, &w::apply_sync_filter_reply},
        {"SENS", 1, {k::unsigned_32}, &w::apply_sensitivity_reply},
        {"RMOD", 1, {k::unsigned_32}, &w::apply_reserve_mode_reply},
        {"ILIN", 1, {k::unsigned_32}, &w::apply_notch_filter_reply},
        {"PHAS", 1, {k::single}, &w::apply_phase_reply},
        {"FMOD", 1, {k::signed_32}, &w::apply_reference_source_reply},
        {"RSLP", 1, {k::signed_32}, &w::apply_trigger_mode_reply},
        {"FREQ", 1, {k::double_precision}, &w::apply_frequency_reply},
        {"SWPT", 1, {k::signed_16}, &w::apply_sweep_type_reply},
        {"SLLM", 1, {k::double_precision}, &w::apply_start_frequency_reply},
        {"SULM", 1, {k::double_precision}, &w::apply_stop_frequency_reply},
        {"SSLL", 1, {k::double_precision}, &w::apply_step_frequency_reply},
        {"SSLG", 1, {k::double_precision}, &w::apply_sweep_step_percent_reply},
        {"STLM", 1, {k::signed_32}, &w::apply_sweep_step_time_reply},
        {"SWRM", 1, {k::signed_32}, &w::apply_sweep_run_mode_reply},
        {"SWVT", 1, {k::signed_32}, &w::apply_sineout_type_reply},
        {"SLVL", 1, {k::single}, &w::apply_fix_sineout_reply},
        {"SVLL", 1, {k::single}, &w::apply_start_sineout_reply},
        {"SVUL", 1, {k::single}, &w::apply_stop_sineout_reply},
        {"SVSL", 1, {k::single}, &w::apply_step_sineout_reply},
        {"SVSG", 1, {k::double_precision}, &w::apply_sineout_step_percent_reply},
        {"SVTM", 1, {k::signed_32}, &w::apply_sineout_step_time_reply},
        {"SVRM", 1, {k::signed_32}, &w::apply_sineout_run_mode_reply},
        {"FPOP", 1, {k::signed_32}, &w::apply_output_source_reply},
        {"OEXP", 2, {k::single, k::signed_32}, &w::apply_offset_expand_reply},
        {"SPED", 1, {k::signed_32}, &w::apply_output_speed_reply},
        {"HARM", 1, {k::unsigned_16}, &w::apply_harmonic1_reply},
        {"HARM", 1, {k::unsigned_16}, &w::apply_harmonic2_reply},
        {"EQCD", 3, {k::unsigned_16, k::unsigned_16, k::unsigned_16}, &w::apply_equation_units_reply},
        {"EQCS", 1, {k::single}, &w::apply_equation_c1_reply},
        {"EQCS", 1, {k::single}, &w::apply_equation_c2_reply},
    };
    return reply_row_of(rows, code);
}

void lockin_amplifier_QK5140::send_setting(reply_code code, const QString &value, const QString &argument,
                                           int context)
{
    const QString command =
        pending_row_setting(pending_replies, find_reply_row(code), value, argument, pending_reply{code, context});
    if (!command.isEmpty())
        emit Send_Instrument_Command(command);
}

void lockin_amplifier_QK5140::send_query(reply_code code, const QString &argument, int context)
{
    const reply_row *row = find_reply_row(code);
    if (!row || !is_command_value_allowed(argument))
        return;
    const QString mnemonic = QLatin1String(row->mnemonic);
    pending_replies.add(mnemonic, argument, {code, context});
    emit Send_Instrument_Command(mnemonic + QLatin1Char('?') + argument);
}

// Each query of the line takes this window's oldest pending entry for it; a query that was
// never this window's (the sweeper's, another window's) finds none. A read-back that drew no
// answer (a time-out) is asked once more on its own; when that goes unanswered too, the value
// the operator chose is shown in every view, as its answer would be.
void lockin_amplifier_QK5140::lcok_in_windows_object_update_slot_set(QString command_line, QString reply)
{
    pending_replies.settle(
        command_line, reply, [this](const pending_reply &entry, const QString &answer) { apply_reply(entry, answer); },
        [this](const QString &query) { emit Send_Instrument_Command(query); });
}

// The answer's fields are split at ","; a field count other than the row's, or a field that does
// not read as its kind, leaves everything as it was.
void lockin_amplifier_QK5140::apply_reply(const pending_reply &entry, const QString &answer)
{
    apply_row_answer(*this, find_reply_row(entry.code), answer, entry.context);
}

void lockin_amplifier_QK5140::send_sweeper_parameter(uchar parameter, quint32 value)
{
    if (parameter == parameter_time_constant)
        value -= time_constant_list_start;
    emit Send_Sweeper_Parameters_Update_Display(double(value), parameter);
}

// The pushing window has sent its own command already: this only shows the value.
void lockin_amplifier_QK5140::function_callback_data_display_update(double set_value, uchar data_type)
{
    switch (data_type) {
    case parameter_sineout_amplitude:
        push_sineout_amplitude(set_value);
        return;
    case parameter_reference_frequency:
        push_reference_frequency(set_value);
        return;
    default:
        break;
    }
    const std::optional<quint32> index = pushed_list_index(set_value);
    if (!index)
        return;
    switch (data_type) {
    case parameter_time_constant:
        time_constant_display(*index + time_constant_list_start);
        break;
    case parameter_filter_slope:
        filter_slope_display(*index);
        break;
    case parameter_sync_filter:
        sync_filter_display(*index);
        break;
    default:
        break;
    }
}

// ---- Rows of the input panel: the unsigned field 0 goes to the panel's refresher ----

void lockin_amplifier_QK5140::apply_input_source_reply(const reply_fields &fields)
{
    input_source_display(unsigned_answer_field(fields));
}

void lockin_amplifier_QK5140::apply_grounding_reply(const reply_fields &fields)
{
    grounding_display(unsigned_answer_field(fields));
}

void lockin_amplifier_QK5140::apply_coupling_reply(const reply_fields &fields)
{
    coupling_display(unsigned_answer_field(fields));
}

void lockin_amplifier_QK5140::apply_filter_slope_reply(const reply_fields &fields)
{
    const quint32 value = unsigned_answer_field(fields);
    if (filter_slope_display(value))
        send_sweeper_parameter(parameter_filter_slope, value);
}

void lockin_amplifier_QK5140::apply_time_constant_reply(const reply_fields &fields)
{
    const quint32 value = unsigned_answer_field(fields);
    if (time_constant_display(value))
        send_sweeper_parameter(parameter_time_constant, value);
}

void lockin_amplifier_QK5140::apply_sync_filter_reply(const reply_fields &fields)
{
    const quint32 value = unsigned_answer_field(fields);
    if (sync_filter_display(value))
        send_sweeper_parameter(parameter_sync_filter, value);
}

void lockin_amplifier_QK5140::apply_sensitivity_reply(const reply_fields &fields)
{
    sensitivity_display(unsigned_answer_field(fields));
}

void lockin_amplifier_QK5140::apply_reserve_mode_reply(const reply_fields &fields)
{
    reserve_mode_display(unsigned_answer_field(fields));
}

void lockin_amplifier_QK5140::apply_notch_filter_reply(const reply_fields &fields)
{
    notch_filter_display(unsigned_answer_field(fields));
}
