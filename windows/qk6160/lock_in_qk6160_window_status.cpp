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

// Wraps one value in the single-element list the component display signal takes.
QList<QVariant> one_value(const QVariant &value)
{
    return {value};
}

} // namespace

status_report_filter &lock_in_qk6160_window::report_filter()
{
    // A function-local static: every window of this class shares one filter, and its counts
    // persist from one status pass to the next, which is what lets a report need several passes
    // before it is taken.
    static status_report_filter filter;
    return filter;
}

void lock_in_qk6160_window::reset_report_counts()
{
    // Drops every count the shared filter holds, so the reports after it start counting from
    // nothing.
    report_filter().reset();
}

// A typed value's report outside the panel's limits is refused and starts the count again.
template <typename Kept, typename Reported>
bool lock_in_qk6160_window::take_report(lock_in_component_update_type code, int entry, Kept &kept, Reported reported)
{
    // The key combines the update code with the entry index, so each input, demodulator, reference
    // or output keeps a count of its own.
    const int key = report_key(code, entry);
    // Only codes that have a value setting are checked against limits; the others go straight to
    // the filter.
    const std::optional<qk6160::value_setting> setting = qk6160::value_setting_of(code);
    if (setting && !qk6160::value_command(*setting).limits.admits(double(reported))) {
        report_filter().clear(key);
        return false;
    }
    // The reported value is cast to the remembered type before the filter compares it, so both
    // sides have the same type.
    const Kept value = static_cast<Kept>(reported);
    // When the filter refuses, the remembered value stays as it was.
    if (!report_filter().take(key, kept, value))
        return false;
    // The remembered value changes only once the filter takes the report, so the next pass
    // compares against the newly taken value.
    kept = value;
    return true;
}

// A report naming no item is refused. While a shown list strays from the remembered item (a
// choice the instrument refused, or twins that disagree), an agreeing report counts as differing,
// so the third sets the twins back.
template <typename Kept>
bool lock_in_qk6160_window::take_list_report(lock_in_component_update_type code, int entry, Kept &kept,
                                             quint32 reported, bool shown,
                                             std::initializer_list<const QComboBox *> views)
{
    // lists_when_shown hands the views to the filter only for the shown section; a hidden
    // section's reports are judged by value alone.
    if (!report_filter().take_list(report_key(code, entry), kept, reported, qk6160::list_items(code),
                                   status_report_filter::lists_when_shown(shown, views)))
        return false;
    kept = static_cast<Kept>(reported);
    return true;
}

// The range selectors count too, for the shown input: while they show another range than the
// remembered one (the operator chose it and the instrument did not follow), the range is taken
// again after a few passes, so both selectors go back to the instrument's range.
bool lock_in_qk6160_window::take_input_range(int input, quint8 reported, bool shown)
{
    // The range has its own path because, besides the usual filter, it must notice the two gain
    // lists straying from an unchanged remembered range.
    const int key = report_key(update_input_range, input);
    quint16 &kept = remembered.input_range[std::size_t(input)];
    // A range index at or past the list's item count is refused and its count cleared; if the list
    // held eight items, reports 0 to 7 pass and 8 is refused.
    if (reported >= qk6160::list_items(update_input_range)) {
        report_filter().clear(key);
        return false;
    }
    // A report that differs from the remembered range takes the normal typed path, limits check
    // and filter included.
    if (report_differs(kept, quint16(reported)))
        return take_report(update_input_range, input, kept, reported);
    // An equal report needs nothing unless this input is shown and one of the two gain lists shows
    // another range; otherwise the count is cleared.
    if (!shown
        || !status_report_filter::lists_stray_from(reported, {ui->gain_combobox_a, ui->gain_combox_tab_a})) {
        report_filter().clear(key);
        return false;
    }
    // Each such pass is counted toward input_range_marks; the report is taken only once the mark
    // returns true.
    if (!report_filter().mark(key, qk6160::input_range_marks))
        return false;
    // The remembered range is set to the same value, and returning true makes the caller send it
    // again, which resets both gain lists.
    kept = reported;
    return true;
}

// What is shown is fixed for the whole pass, also when the pass itself takes another input or
// reference input for the shown demodulator.
void lock_in_qk6160_window::apply_instrument_status(const qk6160_status_record &status)
{
    // The shown selection is taken from the remembered values before any section is applied, so
    // the whole pass decides against the same view.
    const qk6160::shown_selection shown = qk6160::shown_at(remembered, selected_demodulator, selected_sine_output,
                                                           ui->ch_out_channel_combox_tab_a->currentIndex());
    // Every section goes through the filter, shown or not; only the shown entries are sent to the
    // display.
    apply_status_sections(status, shown);
    // A signal input or reference input the pass took for the shown demodulator switched the panel
    // to that input's sections before the pass reached them: they show its values now.
    const qk6160::shown_selection after = qk6160::shown_at(remembered, selected_demodulator, selected_sine_output,
                                                           ui->ch_out_channel_combox_tab_a->currentIndex());
    // Comparing the selection after the pass with the one before finds what the pass changed for
    // the shown demodulator.
    if (after.input != shown.input)
        show_signal_input_settings(after.input);
    if (after.reference != shown.reference) {
        show_reference_settings(after.reference);
        // As in select_demodulator, a new reference also picks the sine output shown with it.
        select_sine_output(after.reference);
    }
}

void lock_in_qk6160_window::apply_status_sections(const qk6160_status_record &status,
                                                  const qk6160::shown_selection &shown)
{
    // Each signal input is filtered; only the one whose index matches the shown input is
    // displayed.
    for (int input = 0; input < qk6160::signal_input_count; ++input)
        apply_input_status(status, input, input == shown.input);
    // The overload flag goes to the display on every pass without the filter, and only while the
    // shown input is a valid pair index.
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
    // A hidden section's reports are still remembered; only the display update is skipped.
    const auto send = [this, shown, i](lock_in_component_update_type code, uint value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, quint16(i));
    };
    const std::size_t at = std::size_t(i);
    auto &r = remembered;
    // Input mode has a single list view; the other input lists have a block-diagram view and a tab
    // view, both checked for straying.
    if (take_list_report(update_differential_input, i, r.input_mode[at], status.input_mode[i],
                         shown, {ui->intput_combobox_tab_a}))
        send(update_differential_input, status.input_mode[i]);
    if (take_list_report(update_input_impedance, i, r.input_impedance[at], status.input_impedance[i],
                         shown, {ui->impedance_combobox_a, ui->impedance_combox_tab_a}))
        send(update_input_impedance, status.input_impedance[i]);
    if (take_list_report(update_coupling, i, r.coupling[at], status.input_coupling[i],
                         shown, {ui->coupling_combobox_a, ui->coupling_combox_tab_a}))
        send(update_coupling, status.input_coupling[i]);
    // The input range uses take_input_range so that its two gain lists are watched even while the
    // report does not change.
    if (take_input_range(i, status.input_range[i], shown))
        send(update_input_range, status.input_range[i]);
    if (take_list_report(update_adc, i, r.adc[at], status.adc_select[i],
                         shown, {ui->adc_combobox_a, ui->adc_combox_tab_a}))
        send(update_adc, status.adc_select[i]);
}

void lock_in_qk6160_window::apply_demodulator_status(const qk6160_status_record &status, int d, bool shown)
{
    const auto send = [this, shown, d](lock_in_component_update_type code, const QVariant &value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, quint16(d));
    };
    // The sweeper hears about every taken value, shown or not, but only for code and demodulator
    // pairs that have a sweeper code.
    const auto tell_sweeper = [this, d](lock_in_component_update_type code, double value) {
        if (const std::optional<uchar> sweeper_code = qk6160::sweeper_code(code, d))
            emit send_sweeper_parameters_update_display_signal(value, *sweeper_code);
    };
    const std::size_t at = std::size_t(d);
    auto &r = remembered;
    if (take_list_report(update_demodulator_input, d, r.demodulator_input[at], status.demodulator_input[d],
                         shown, {ui->demo_select_combobox_a, ui->demodulator_select_combox_tab_a}))
        send(update_demodulator_input, uint(status.demodulator_input[d]));
    // Time constant, phase, internal frequency and harmonic are typed values, so they are checked
    // against the panel's limits before the filter.
    if (take_report(update_time_constant, d, r.time_constant[at], status.time_constant[d])) {
        send(update_time_constant, status.time_constant[d]);
        tell_sweeper(update_time_constant, status.time_constant[d]);
    }
    if (take_list_report(update_filter_slope, d, r.filter_slope[at], status.filter_slope[d],
                         shown, {ui->filter_combobox_a, ui->filter_combox_tab_a})) {
        send(update_filter_slope, uint(status.filter_slope[d]));
        tell_sweeper(update_filter_slope, status.filter_slope[d]);
    }
    if (take_list_report(update_sync_filter, d, r.sync[at], status.sync[d],
                         shown, {ui->sync_combobox_a, ui->sync_combox_tab_a})) {
        send(update_sync_filter, uint(status.sync[d]));
        tell_sweeper(update_sync_filter, status.sync[d]);
    }
    if (take_list_report(update_reference_source, d, r.reference_source[at], status.reference_source[d],
                         shown, {ui->reference_source_combox_a, ui->reference_source_combox_tab_a}))
        send(update_reference_source, uint(status.reference_source[d]));
    if (take_report(update_phase, d, r.phase[at], status.phase[d]))
        send(update_phase, status.phase[d]);
    if (take_list_report(update_reference_input, d, r.reference_input[at], status.reference_input[d],
                         shown, {ui->ref_in_select_combobox_a, ui->ref_in_select_combox_tab_a}))
        send(update_reference_input, uint(status.reference_input[d]));
    // The internal frequency is remembered per demodulator, next to its reference source and
    // reference input.
    if (take_report(update_internal_frequency, d, r.reference_frequency[at], status.reference_frequency[d]))
        send(update_internal_frequency, status.reference_frequency[d]);
    // The harmonic is sent as an unsigned value, like the list choices.
    if (take_report(update_harmonic, d, r.harmonic[at], status.harmonic[d]))
        send(update_harmonic, uint(status.harmonic[d]));
}

void lock_in_qk6160_window::apply_reference_status(const qk6160_status_record &status, int r, bool shown)
{
    const auto send = [this, shown, r](lock_in_component_update_type code, uint value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, quint16(r));
    };
    const std::size_t at = std::size_t(r);
    // The slope and range are remembered per reference, so each reference counts and keeps its
    // values separately.
    quint16 &slope = remembered.reference_slope[at];
    quint16 &range = remembered.reference_range[at];
    if (take_list_report(update_reference_slope, r, slope, status.reference_slope[r],
                         shown, {ui->slope_mode_combobox_a, ui->slope_mode_combox_tab_a}))
        send(update_reference_slope, status.reference_slope[r]);
    if (take_list_report(update_reference_range, r, range, status.reference_range[r],
                         shown, {ui->reference_range_combobox_a, ui->reference_range_combox_tab_a}))
        send(update_reference_range, status.reference_range[r]);
}

void lock_in_qk6160_window::apply_sine_output_status(const qk6160_status_record &status, int o, bool shown)
{
    const auto send = [this, shown, o](lock_in_component_update_type code, const QVariant &value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, quint16(o));
    };
    const std::size_t at = std::size_t(o);
    auto &r = remembered;
    // The sine output switch has only the tab view to check for straying.
    if (take_list_report(update_sine_switch, o, r.sine_switch[at], status.sine_switch[o],
                         shown, {ui->sineout_output_mode_combox_tab_a}))
        send(update_sine_switch, uint(status.sine_switch[o]));
    // Amplitude and offset are typed values with limits; unit and impedance are list choices.
    if (take_report(update_sine_amplitude, o, r.sine_amplitude[at], status.sine_amplitude[o]))
        send(update_sine_amplitude, status.sine_amplitude[o]);
    if (take_report(update_sine_offset, o, r.sine_offset[at], status.sine_offset[o]))
        send(update_sine_offset, status.sine_offset[o]);
    if (take_list_report(update_sine_unit, o, r.sine_unit[at], status.sine_unit[o],
                         shown, {ui->sineout_unit_combobox_a, ui->sineout_unit_combox_tab_a}))
        send(update_sine_unit, uint(status.sine_unit[o]));
    if (take_list_report(update_sine_impedance, o, r.sine_impedance[at], status.sine_impedance[o],
                         shown, {ui->sineout_impedance_combobox_a, ui->sineout_impedance_combox_tab_a}))
        send(update_sine_impedance, uint(status.sine_impedance[o]));
}

// One output is shown at a time, so the channel argument is always 0.
void lock_in_qk6160_window::apply_channel_output_status(const qk6160_status_record &status, int k, bool shown)
{
    // The lambda needs no output index; each output's reports are still remembered at its own
    // index k.
    const auto send = [this, shown](lock_in_component_update_type code, const QVariant &value) {
        if (shown)
            emit send_compent_display_signal(one_value(value), code, 0);
    };
    const std::size_t at = std::size_t(k);
    auto &r = remembered;
    // Source, sensitivity and mode are list choices with a pop-up view and a tab view each.
    if (take_list_report(update_output_source, k, r.output_source[at], status.output_source[k],
                         shown, {ui->ch_out_source_combox_sub_widget_a, ui->ch_out_source_combox_tab_a}))
        send(update_output_source, uint(status.output_source[k]));
    if (take_list_report(update_output_sensitivity, k, r.output_sensitivity[at], status.output_sensitivity[k],
                         shown, {ui->ch_out_sensitivity_combox_sub_widget_a, ui->ch_out_sensitivity_combox_tab_a}))
        send(update_output_sensitivity, uint(status.output_sensitivity[k]));
    // Offset, expand and aux value are typed values, checked against the panel's limits before the
    // filter.
    if (take_report(update_output_offset, k, r.output_offset[at], status.output_offset[k]))
        send(update_output_offset, status.output_offset[k]);
    if (take_report(update_output_expand, k, r.output_expand[at], status.output_expand[k]))
        send(update_output_expand, status.output_expand[k]);
    if (take_report(update_output_aux_value, k, r.aux_value[at], status.aux_value[k]))
        send(update_output_aux_value, status.aux_value[k]);
    if (take_list_report(update_output_mode, k, r.output_mode[at], status.output_mode[k],
                         shown, {ui->ch_out_mode_combox_sub_widget_a, ui->ch_out_mode_combox_tab_a}))
        send(update_output_mode, uint(status.output_mode[k]));
}
