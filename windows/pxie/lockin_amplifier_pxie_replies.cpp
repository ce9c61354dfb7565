// The PXIe window's replies: each answer of a reported command line is applied to the window's
// own query it answers (by mnemonic and argument, oldest first), by that query's reply code;
// and the values that the sweeper and instrument PID windows push into the panel.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "lock_in_parameter_codes.h"
#include "number_reading.h"

#include <QStringList>

#include <cmath>

using pxie::reply_code;

namespace {

// How the first field of each code's answer is read (index code - 1).
number_kind answer_kind(int code)
{
    using k = number_kind;
    static const k kinds[] = {
        k::unsigned_32, k::signed_16,  k::unsigned_32, k::unsigned_32, k::double_precision, k::unsigned_32,
        k::single,      k::single,     k::single,      k::single,      k::single,           k::single,
        k::single,      k::single,     k::signed_32,   k::signed_32,   k::signed_32,        k::double_precision,
        k::double_precision, k::signed_32, k::single,  k::single,      k::single,           k::signed_32,
        k::single,      k::single,     k::unsigned_16, k::unsigned_16, k::double_precision, k::unsigned_16,
        k::unsigned_16,
    };
    return kinds[code - 1];
}

} // namespace

// Each query of the line takes this window's oldest pending entry for it; a query that was not
// this window's finds none. An entry whose query drew no answer (a time-out) is dropped; a list
// choice then shows the setting the window keeps again.
void Lockin_Amplifier_PXIE::lcok_in_windows_object_update_slot_set(QString command_line, QString reply)
{
    for (const query_answer &query : pair_queries_with_answers(command_line, reply)) {
        const std::optional<pending_reply> entry = pending_replies.take(query.mnemonic, query.argument);
        if (!entry)
            continue;
        if (query.answered)
            apply_reply(*entry, query.answer);
        else
            show_kept_choice(*entry);
    }
}

// The hub names the channel of each answer but not the index of an indexed query: of this
// window's queries with that name and channel the oldest takes it. Answers arriving out of order,
// or after one that was lost, still reach their own channel.
void Lockin_Amplifier_PXIE::lcok_in_windows_object_update_slot_set(QString name, int channel, QString answer)
{
    const std::optional<pending_reply> entry =
        pending_replies.take_first(name, [channel](const pending_reply &pending) { return pending.channel == channel; });
    if (!entry)
        return;
    while (answer.endsWith(QLatin1Char('\r')) || answer.endsWith(QLatin1Char('\n')))
        answer.chop(1);
    apply_reply(*entry, answer);
}

bool Lockin_Amplifier_PXIE::answer_shown() const
{
    return answer_channel <= 0 || !multi_channel || selected_channel == 0 || selected_channel == answer_channel;
}

size_t Lockin_Amplifier_PXIE::written_output() const
{
    if (answer_index >= 0)
        return size_t(answer_index);
    return size_t(shown_output_index());
}

size_t Lockin_Amplifier_PXIE::written_demodulator() const
{
    if (answer_index >= 0)
        return size_t(answer_index);
    return size_t(shown_demodulator_index());
}

bool Lockin_Amplifier_PXIE::output_shown(size_t output) const
{
    return answer_shown() && output == size_t(shown_output_index());
}

bool Lockin_Amplifier_PXIE::demodulator_shown(size_t demodulator) const
{
    return answer_shown() && demodulator == size_t(shown_demodulator_index());
}

// The first of the answer's fields is the value; one that does not read as its kind, or that its
// setting's list or limits refuse, applies nothing (a refused list choice shows the kept setting
// again). It goes to the record of the channel its query named.
void Lockin_Amplifier_PXIE::apply_reply(const pending_reply &entry, const QString &answer)
{
    if (pxie::reply_mnemonic(entry.code).isEmpty())
        return;
    const std::optional<double> read = read_number(answer.section(QLatin1Char(','), 0, 0), answer_kind(entry.code));
    answer_channel = entry.channel;
    answer_index = entry.index;
    if (!read || !apply_value(entry.code, *read, entry.channel))
        show_kept_list_value(entry.code);
    answer_channel = -1;
    answer_index = -1;
}

void Lockin_Amplifier_PXIE::show_kept_choice(const pending_reply &entry)
{
    answer_channel = entry.channel;
    answer_index = entry.index;
    show_kept_list_value(entry.code);
    answer_channel = -1;
    answer_index = -1;
}

// The list views of `code` show what the record of the answer's channel keeps; false for a code
// of a value, whose fields keep what they show.
bool Lockin_Amplifier_PXIE::show_kept_list_value(int code)
{
    const size_t record = size_t(answer_channel > 0 && multi_channel ? answer_channel : selected_record());
    if (record >= size_t(pxie_record_count))
        return false;
    const pxie_input_settings &input = tables.input_settings[record];
    const pxie_reference_settings &reference = tables.reference_settings[record];
    switch (reply_code(code)) {
    case reply_code::input_source: return input_source_display(input.input_source);
    case reply_code::coupling: coupling_display(input.coupling); return true;
    case reply_code::input_range: return input_range_display(input.input_range);
    case reply_code::filter_slope: return filter_slope_display(input.filter_slope);
    case reply_code::sync: return sync_filter_display(input.sync);
    case reply_code::reference_source: return reference_source_display(reference.reference_source);
    case reply_code::hub_reference_source: hub_reference_display(tables.hub_reference.source); return true;
    case reply_code::trigger_mode: return trigger_mode_display(reference.trigger_mode);
    case reply_code::sine_on: sineout_type_display(tables.sineout_settings[record].sine_on ? 1 : 0); return true;
    case reply_code::output_source:
        return output_source_display(tables.channel_out_settings[record].output_source[written_output()]);
    case reply_code::demodulator_mode:
        return demodulator_mode_display(tables.demodulator_settings[record].mode[written_demodulator()]);
    case reply_code::trigger_sample_mode: return trigger_sample_mode_display(tables.trigger_sample_mode);
    case reply_code::trigger_sample_source: return trigger_source_display(tables.trigger_sample_source);
    default: return false;
    }
}

bool Lockin_Amplifier_PXIE::apply_value(int code, double value, int channel)
{
    if (code >= int(reply_code::phase) && code < int(reply_code::phase) + pxie::phase_code_count) {
        if (!pxie::limits::phase.admits(value))
            return false;
        phase_display(float(value), code - int(reply_code::phase));
        return true;
    }
    switch (reply_code(code)) {
    case reply_code::input_source:
        return input_source_display(qint64(value));
    case reply_code::coupling:
        coupling_display(value != 0);
        return true;
    case reply_code::input_range:
        return input_range_display(qint64(value));
    // The sweeper hears of a value the panel took for the channel it shows.
    case reply_code::filter_slope:
        if (!filter_slope_display(qint64(value)))
            return false;
        if (answer_shown())
            emit sweeper_parameters_update_display_send(value, parameter_filter_slope);
        return true;
    case reply_code::time_constant:
        if (!time_display(value))
            return false;
        if (answer_shown())
            emit sweeper_parameters_update_display_send(value, parameter_time_constant);
        return true;
    case reply_code::sync:
        if (sync_filter_display(value != 0) && answer_shown())
            emit sweeper_parameters_update_display_send(value, parameter_sync_filter);
        return true;
    case reply_code::reference_source:
        // The frequency the new source produced is read next, from the answer's channel (the
        // one-channel window asks channel 1).
        if (!reference_source_display(qint64(value)))
            return false;
        send_query(int(reply_code::frequency), {channel > 0 ? channel : 1, -1});
        return true;
    case reply_code::hub_reference_source:
        if (value != 0 && value != 1)
            return false;
        tables.hub_reference.source = qint32(value);
        hub_reference_display(qint64(value));
        return true;
    case reply_code::trigger_mode:
        return trigger_mode_display(qint64(value));
    case reply_code::frequency:
        return frequency_display(value);
    case reply_code::hub_frequency:
        return hub_frequency_display(value);
    case reply_code::sine_on:
        sineout_type_display(value != 0 ? 1 : 0);
        return true;
    case reply_code::sine_amplitude:
        return sine_amplitude_display(value);
    case reply_code::sine_offset:
        return sine_offset_display(value);
    case reply_code::auxout:
        return auxout_display(value);
    case reply_code::output_source:
        return output_source_display(qint64(value));
    case reply_code::output_offset:
        if (!pxie::limits::output_offset.admits(value))
            return false;
        output_offset_display(float(value));
        return true;
    case reply_code::output_expand:
        if (!pxie::limits::output_expand.admits(value))
            return false;
        output_expand_display(float(value));
        return true;
    case reply_code::demodulator_mode:
        return demodulator_mode_display(qint64(value));
    case reply_code::harmonic:
        return harmonic_display(value);
    case reply_code::arbitrary_frequency:
        return arbitrary_frequency_display(value);
    case reply_code::trigger_sample_mode:
        return trigger_sample_mode_display(qint64(value));
    case reply_code::trigger_sample_source:
        return trigger_source_display(qint64(value));
    default:
        return false;
    }
}

bool Lockin_Amplifier_PXIE::trigger_sample_mode_display(qint64 mode)
{
    if (!pxie::is_in_list(mode, ui->trigger_mode_combobox_tab->count() - 1))
        return false;
    tables.trigger_sample_mode = qint32(mode);
    set_combobox_index_silently(int(mode), ui->trigger_mode_combobox_tab);
    return true;
}

// The pushing window has sent its own command: this only shows the value (base units). A value
// the window's limits refuse changes nothing; list choices come as foundation's pushed indexes.
void Lockin_Amplifier_PXIE::function_callback_data_display_update(double set_value, uchar data_type)
{
    if (!std::isfinite(set_value))
        return;
    const size_t record = size_t(selected_record());
    const std::optional<quint32> index = pushed_list_index(set_value);
    switch (data_type) {
    case parameter_sineout_amplitude:
        if (!pxie::limits::sine_amplitude.admits(set_value))
            return;
        if (!tables.sineout_settings[record].sine_on)
            sineout_type_display(1);
        sine_amplitude_display(set_value);
        return;
    case parameter_reference_frequency:
        if (!frequency_limits().admits(set_value))
            return;
        if (tables.reference_settings[record].reference_source != 1)
            reference_source_display(1);
        frequency_display(set_value);
        return;
    case parameter_time_constant:
        time_display(set_value);
        return;
    case parameter_filter_slope:
        if (index)
            filter_slope_display(qint64(*index));
        return;
    case parameter_sync_filter:
        if (index)
            sync_filter_display(*index != 0);
        return;
    default:
        break;
    }
    if (data_type >= parameter_harmonic_frequency_1 && data_type < parameter_harmonic_frequency_1 + pxie_demodulator_count) {
        if (!frequency_limits().admits(set_value))
            return;
        set_demodulator_channel(data_type - parameter_harmonic_frequency_1);
        arbitrary_frequency_display(set_value);
    } else if (data_type == parameter_auxiliary_output_1 || data_type == parameter_auxiliary_output_1 + 1) {
        if (pxie::limits::auxout.admits(set_value))
            push_auxout(data_type - parameter_auxiliary_output_1, set_value);
    }
}

// Output k becomes the fixed AUX voltage; the panel shows it with its next refresh.
void Lockin_Amplifier_PXIE::push_auxout(int output, double volts)
{
    pxie_channel_out_settings &record = tables.channel_out_settings[size_t(selected_record())];
    const size_t o = size_t(output);
    if (record.output_source[o] != 0) {
        record.output_source[o] = 0;
        if (record.output_channel == output) {
            set_combobox_index_silently(0, ui->Output_Source_Combox_Tab);
            set_combobox_index_silently(0, ui->Output_Source_Combox_SubWidget);
        }
    }
    const bool millivolts = volts > -1 && volts < 1;
    record.auxout_unit[o] = millivolts ? 0.001f : 1.0f;
    record.auxout_value[o] = float(volts / double(record.auxout_unit[o]));
}
