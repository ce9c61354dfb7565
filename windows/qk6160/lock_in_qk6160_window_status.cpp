// The QK6160 window's status pass: every setting the instrument reports in its frames goes
// through the report filter against the value the panel remembers; a taken report is
// remembered and, for the input, demodulator, reference, sine output and channel output the
// panel shows, handed to the component display. Taken time constants, filter slopes and sync
// choices also go to the sweeper window.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

#include "qk6160_status_pass.h"

#include <QComboBox>

using qk6160::report_key;

namespace {

QList<QVariant> one_value(const QVariant &value)
{
    return {value};
}

} // namespace

status_report_filter &lock_in_qk6160_window::report_filter()
{
    static status_report_filter filter;
    return filter;
}

void lock_in_qk6160_window::reset_report_counts()
{
    report_filter().reset();
}

template <typename Kept, typename Reported>
bool lock_in_qk6160_window::take_report(lock_in_component_update_type code, int entry, Kept &kept, Reported reported)
{
    const Kept value = static_cast<Kept>(reported);
    if (!report_filter().take(report_key(code, entry), kept, value))
        return false;
    kept = value;
    return true;
}

template <typename Kept>
bool lock_in_qk6160_window::take_list_report(lock_in_component_update_type code, int entry, Kept &kept,
                                             quint32 reported)
{
    if (!report_filter().take_item(report_key(code, entry), kept, reported, qk6160::list_items(code)))
        return false;
    kept = static_cast<Kept>(reported);
    return true;
}

// The range selectors also count: while they show another range than the remembered one (the
// operator chose it and the instrument did not follow), SIGIN1's range is taken again after a
// few passes, so both selectors go back to the instrument's range. SIGIN2's stay as chosen.
bool lock_in_qk6160_window::take_input_range(int input, quint8 reported)
{
    const int key = report_key(update_input_range, input);
    quint16 &kept = remembered.input_range[std::size_t(input)];
    if (reported >= qk6160::list_items(update_input_range)) {
        report_filter().clear(key);
        return false;
    }
    if (report_differs(kept, quint16(reported)))
        return take_report(update_input_range, input, kept, reported);
    if (ui->gain_combobox_a->currentIndex() == reported && ui->gain_combox_tab_a->currentIndex() == reported) {
        report_filter().clear(key);
        return false;
    }
    if (input != 0 || !report_filter().mark(key, qk6160::input_range_marks))
        return false;
    kept = reported;
    return true;
}

// What is shown is fixed for the whole pass, also when the pass itself takes another input or
// reference input for the shown demodulator.
void lock_in_qk6160_window::apply_instrument_status(const qk6160_status_record &status)
{
    const qk6160::shown_selection shown = qk6160::shown_at(remembered, selected_demodulator, selected_sine_output,
                                                           ui->ch_out_channel_combox_tab_a->currentIndex());
    for (int input = 0; input < qk6160::signal_input_count; ++input)
        apply_input_status(status, input, input == shown.input);
    if (qk6160::is_pair_index(shown.input))
        emit send_compent_display_signal(one_value(uint(status.input_overload[shown.input])), update_gain_overload,
                                         shown.input);
    for (int demodulator = 0; demodulator < qk6160::demodulator_count; ++demodulator)
        apply_demodulator_status(status, demodulator, demodulator == shown.demodulator);
    for (int reference = 0; reference < qk6160::reference_count; ++reference)
        apply_reference_status(status, reference, reference == shown.reference);
    for (int output = 0; output < qk6160::sine_output_count; ++output)
        apply_sine_output_status(status, output, output == shown.sine_output);
    for (int output = 0; output < qk6160::channel_output_count; ++output)
        apply_channel_output_status(status, output, output == shown.output);
}

void lock_in_qk6160_window::apply_input_status(const qk6160_status_record &status, int i, bool shown)
{
    const auto send = [this, shown, i](lock_in_component_update_type code, uint value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, quint16(i));
    };
    const std::size_t at = std::size_t(i);
    if (take_list_report(update_differential_input, i, remembered.input_mode[at], status.input_mode[i]))
        send(update_differential_input, status.input_mode[i]);
    if (take_list_report(update_input_impedance, i, remembered.input_impedance[at], status.input_impedance[i]))
        send(update_input_impedance, status.input_impedance[i]);
    if (take_list_report(update_coupling, i, remembered.coupling[at], status.input_coupling[i]))
        send(update_coupling, status.input_coupling[i]);
    if (take_input_range(i, status.input_range[i]))
        send(update_input_range, status.input_range[i]);
    if (take_list_report(update_adc, i, remembered.adc[at], status.adc_select[i]))
        send(update_adc, status.adc_select[i]);
}

void lock_in_qk6160_window::apply_demodulator_status(const qk6160_status_record &status, int d, bool shown)
{
    const auto send = [this, shown, d](lock_in_component_update_type code, const QVariant &value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, quint16(d));
    };
    const auto tell_sweeper = [this, d](lock_in_component_update_type code, double value) {
        emit send_sweeper_parameters_update_display_signal(value, qk6160::sweeper_code(code, d));
    };
    const std::size_t at = std::size_t(d);
    if (take_list_report(update_demodulator_input, d, remembered.demodulator_input[at], status.demodulator_input[d]))
        send(update_demodulator_input, uint(status.demodulator_input[d]));
    if (take_report(update_time_constant, d, remembered.time_constant[at], status.time_constant[d])) {
        send(update_time_constant, status.time_constant[d]);
        tell_sweeper(update_time_constant, status.time_constant[d]);
    }
    if (take_list_report(update_filter_slope, d, remembered.filter_slope[at], status.filter_slope[d])) {
        send(update_filter_slope, uint(status.filter_slope[d]));
        tell_sweeper(update_filter_slope, status.filter_slope[d]);
    }
    if (take_list_report(update_sync_filter, d, remembered.sync[at], status.sync[d])) {
        send(update_sync_filter, uint(status.sync[d]));
        tell_sweeper(update_sync_filter, status.sync[d]);
    }
    if (take_list_report(update_reference_source, d, remembered.reference_source[at], status.reference_source[d]))
        send(update_reference_source, uint(status.reference_source[d]));
    if (take_report(update_phase, d, remembered.phase[at], status.phase[d]))
        send(update_phase, status.phase[d]);
    if (take_list_report(update_reference_input, d, remembered.reference_input[at], status.reference_input[d]))
        send(update_reference_input, uint(status.reference_input[d]));
    if (take_report(update_internal_frequency, d, remembered.reference_frequency[at], status.reference_frequency[d]))
        send(update_internal_frequency, status.reference_frequency[d]);
    if (take_report(update_harmonic, d, remembered.harmonic[at], status.harmonic[d]))
        send(update_harmonic, uint(status.harmonic[d]));
}

void lock_in_qk6160_window::apply_reference_status(const qk6160_status_record &status, int r, bool shown)
{
    const auto send = [this, shown, r](lock_in_component_update_type code, uint value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, quint16(r));
    };
    const std::size_t at = std::size_t(r);
    if (take_list_report(update_reference_slope, r, remembered.reference_slope[at], status.reference_slope[r]))
        send(update_reference_slope, status.reference_slope[r]);
    if (take_list_report(update_reference_range, r, remembered.reference_range[at], status.reference_range[r]))
        send(update_reference_range, status.reference_range[r]);
}

void lock_in_qk6160_window::apply_sine_output_status(const qk6160_status_record &status, int o, bool shown)
{
    const auto send = [this, shown, o](lock_in_component_update_type code, const QVariant &value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, quint16(o));
    };
    const std::size_t at = std::size_t(o);
    if (take_list_report(update_sine_switch, o, remembered.sine_switch[at], status.sine_switch[o]))
        send(update_sine_switch, uint(status.sine_switch[o]));
    if (take_report(update_sine_amplitude, o, remembered.sine_amplitude[at], status.sine_amplitude[o]))
        send(update_sine_amplitude, status.sine_amplitude[o]);
    if (take_report(update_sine_offset, o, remembered.sine_offset[at], status.sine_offset[o]))
        send(update_sine_offset, status.sine_offset[o]);
    if (take_list_report(update_sine_unit, o, remembered.sine_unit[at], status.sine_unit[o]))
        send(update_sine_unit, uint(status.sine_unit[o]));
    if (take_list_report(update_sine_impedance, o, remembered.sine_impedance[at], status.sine_impedance[o]))
        send(update_sine_impedance, uint(status.sine_impedance[o]));
}

// One output is shown at a time, so the channel argument is always 0.
void lock_in_qk6160_window::apply_channel_output_status(const qk6160_status_record &status, int k, bool shown)
{
    const auto send = [this, shown](lock_in_component_update_type code, const QVariant &value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, 0);
    };
    const std::size_t at = std::size_t(k);
    if (take_list_report(update_output_source, k, remembered.output_source[at], status.output_source[k]))
        send(update_output_source, uint(status.output_source[k]));
    if (take_list_report(update_output_sensitivity, k, remembered.output_sensitivity[at], status.output_sensitivity[k]))
        send(update_output_sensitivity, uint(status.output_sensitivity[k]));
    if (take_report(update_output_offset, k, remembered.output_offset[at], status.output_offset[k]))
        send(update_output_offset, status.output_offset[k]);
    if (take_report(update_output_expand, k, remembered.output_expand[at], status.output_expand[k]))
        send(update_output_expand, status.output_expand[k]);
    if (take_report(update_output_aux_value, k, remembered.aux_value[at], status.aux_value[k]))
        send(update_output_aux_value, status.aux_value[k]);
    if (take_list_report(update_output_mode, k, remembered.output_mode[at], status.output_mode[k]))
        send(update_output_mode, uint(status.output_mode[k]));
}
