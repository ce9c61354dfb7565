// The QK6120 window's status pass: the viewed group's settings, the eight demodulators' and the
// four channel outputs' settings in the frame's status record each go through the report filter
// against the record that remembers them; a taken report is remembered and, for the group shown,
// the demodulator shown and the output channel selected, handed to the component display. The
// overloads of the viewed group are shown on every pass. Nothing is sent to the instrument.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

#include "qk6120_status_pass.h"

#include <QComboBox>

#include <cmath>

using qk6120::report_key;

namespace {

// Group B's phase is reported as demodulator 5's.
constexpr int group_b_phase_demodulator = 4;
// The phase has one count for both groups.
constexpr int shared_phase_entry = 0;

} // namespace

status_report_filter &lock_in_qk6120_window::report_filter()
{
    static status_report_filter filter(agreeing_report::clears_count);
    return filter;
}

void lock_in_qk6120_window::reset_report_counts()
{
    report_filter().reset();
}

template <typename Kept>
bool lock_in_qk6120_window::take_item_report(lock_in_component_update_type code, int entry, Kept &kept,
                                             quint32 reported, bool *refresh_due)
{
    if (!report_filter().take_item(report_key(code, entry), kept, reported, qk6120::list_items(code), refresh_due))
        return false;
    kept = static_cast<Kept>(reported);
    return true;
}

// A number outside the setting's limits is refused and starts the count again; one that is no
// finite number is ignored.
template <typename Kept>
bool lock_in_qk6120_window::take_real_report(lock_in_component_update_type code, int entry, Kept &kept,
                                             double reported, bool *refresh_due)
{
    const int key = report_key(code, entry);
    if (!within_report_limits(code, key, reported))
        return false;
    if (!report_filter().take_real(key, kept, reported, refresh_due))
        return false;
    kept = static_cast<Kept>(reported);
    return true;
}

bool lock_in_qk6120_window::within_report_limits(lock_in_component_update_type code, int key, double reported)
{
    const std::optional<setting_limits> limits = qk6120::report_limits(code);
    if (!limits || !std::isfinite(reported) || limits->admits(reported))
        return true;
    report_filter().clear(key);
    return false;
}

void lock_in_qk6120_window::send_taken(lock_in_component_update_type code, const QVariant &value)
{
    emit send_compent_display_signal({value}, code);
}

// The viewed group is fixed for the whole pass; the other group is neither counted nor
// remembered while it is not shown.
void lock_in_qk6120_window::apply_instrument_status(const qk6120_status_record &status)
{
    const int g = viewed_group();
    apply_group_input_status(status, g);
    const int selector = ui->demo_channel_combox_tab_a->currentIndex();
    for (int d = 0; d < qk6120::demodulator_count; ++d)
        apply_demodulator_status(status, d, qk6120::demodulator_shown(d, selector, view_choice));
    for (int k = 0; k < qk6120::channel_output_count; ++k)
        apply_channel_output_status(status, k, k == output.selected_channel);
    apply_group_output_status(status, g);
    qk6120::group_settings &r = groups[std::size_t(g)];
    r.input_overload = status.input_overload[g];
    r.gain_overload = status.gain_overload[g];
    send_taken(update_input_overload, r.input_overload != 0);
    send_taken(update_gain_overload, r.gain_overload != 0);
}

// A setting of the viewed group, shown whenever taken.
void lock_in_qk6120_window::take_group_item(int g, lock_in_component_update_type code, quint16 &kept,
                                            quint32 reported)
{
    if (take_item_report(code, g, kept, reported, groups[std::size_t(g)].refresh_due.of(code)))
        send_taken(code, uint(reported));
}

template <typename Kept>
void lock_in_qk6120_window::take_group_real(int g, lock_in_component_update_type code, Kept &kept, double reported,
                                            int entry)
{
    if (take_real_report(code, entry, kept, reported, groups[std::size_t(g)].refresh_due.of(code)))
        send_taken(code, reported);
}

void lock_in_qk6120_window::apply_group_input_status(const qk6120_status_record &status, int g)
{
    qk6120::group_settings &r = groups[std::size_t(g)];
    take_group_item(g, update_input_source, r.input_source, status.input_source[g]);
    take_group_item(g, update_grounding, r.grounding, status.grounding[g]);
    take_group_item(g, update_coupling, r.coupling, status.coupling[g]);
    take_group_item(g, update_input_range, r.input_range, status.input_range[g]);
    take_group_real(g, update_time_constant, r.time_constant, status.time_constant[g], g);
    take_group_item(g, update_sync_filter, r.sync, status.sync[g]);
    take_group_item(g, update_filter_slope, r.filter_slope, status.filter_slope[g]);
    take_group_item(g, update_reference_source, r.reference_source, status.reference_source[g]);
    take_group_item(g, update_reference_slope, r.reference_slope, status.reference_slope[g]);
    take_group_real(g, update_internal_frequency, r.reference_frequency, status.reference_frequency[g], g);
    take_group_real(g, update_phase, r.phase, status.phase[g == 0 ? 0 : group_b_phase_demodulator],
                    shared_phase_entry);
}

// The per-demodulator settings of all eight live in record A.
void lock_in_qk6120_window::apply_demodulator_status(const qk6120_status_record &status, int d, bool shown)
{
    qk6120::group_settings &a = record_a();
    qk6120::refresh_marks &due = a.refresh_due;
    const std::size_t at = std::size_t(d);
    qk6120::equation_settings &equation = a.equation[at];
    const qk6120_equation_record &reported = status.equation[d];
    const auto send = [this, shown](lock_in_component_update_type code, const QVariant &value) {
        if (shown)
            send_taken(code, value);
    };
    const auto real = [&](lock_in_component_update_type code, double &kept, double value) {
        if (take_real_report(code, d, kept, value, due.of(code, d)))
            send(code, value);
    };
    if (take_item_report(update_demodulator_mode, d, a.demodulator_mode[at], status.demodulator_mode[d],
                         due.of(update_demodulator_mode, d)))
        send(update_demodulator_mode, uint(status.demodulator_mode[d]));
    const int harmonic_key = report_key(update_harmonic, d);
    if (within_report_limits(update_harmonic, harmonic_key, status.harmonic[d])
        && report_filter().take(harmonic_key, a.harmonic[at], status.harmonic[d], due.of(update_harmonic, d))) {
        a.harmonic[at] = status.harmonic[d];
        send(update_harmonic, uint(status.harmonic[d]));
    }
    real(update_demodulator_frequency, a.demodulator_frequency[at], status.demodulator_frequency[d]);
    real(update_equation_value_a, equation.value_a, reported.value_a);
    if (take_item_report(update_equation_oscillator, d, equation.oscillator, reported.oscillator,
                         due.of(update_equation_oscillator, d)))
        send(update_equation_oscillator, uint(reported.oscillator));
    real(update_equation_value_b, equation.value_b, reported.value_b);
    if (take_item_report(update_equation_frequency_source, d, equation.frequency_source, reported.frequency_source,
                         due.of(update_equation_frequency_source, d)))
        send(update_equation_frequency_source, uint(reported.frequency_source));
    real(update_equation_frequency_f2, equation.frequency_f2, reported.frequency_f2);
}

// The sensitivity byte is the instrument's own number, counting up from 1 nV: the list index is
// 29 less it, and a byte beyond the list is refused.
void lock_in_qk6120_window::apply_channel_output_status(const qk6120_status_record &status, int k, bool shown)
{
    qk6120::channel_output_settings &c = output.outputs[std::size_t(k)];
    qk6120::refresh_marks &due = output.refresh_due;
    const auto send = [this, shown](lock_in_component_update_type code, const QVariant &value) {
        if (shown)
            send_taken(code, value);
    };
    const auto real = [&](lock_in_component_update_type code, double &kept, double value) {
        if (take_real_report(code, k, kept, value, due.of(code, k)))
            send(code, value);
    };
    if (take_item_report(update_output_source, k, c.source, status.output_source[k], due.of(update_output_source, k)))
        send(update_output_source, uint(status.output_source[k]));
    const quint32 sensitivity =
        qk6120::sensitivity_index(status.output_sensitivity[k]).value_or(qk6120::sensitivity_items);
    if (take_item_report(update_output_sensitivity, k, c.sensitivity, sensitivity,
                         due.of(update_output_sensitivity, k)))
        send(update_output_sensitivity, uint(sensitivity));
    real(update_output_offset, c.offset, status.output_offset[k]);
    real(update_output_expand, c.expand, status.output_expand[k]);
    real(update_output_aux_value, c.dc_level, status.dc_level[k]);
}

void lock_in_qk6120_window::apply_group_output_status(const qk6120_status_record &status, int g)
{
    qk6120::group_settings &r = groups[std::size_t(g)];
    take_group_item(g, update_sine_switch, r.sine_switch, status.sine_switch[g]);
    take_group_item(g, update_ttl_switch, r.ttl_switch, status.ttl_switch[g]);
    take_group_real(g, update_sine_amplitude, r.sine_amplitude, status.sine_amplitude[g], g);
    take_group_real(g, update_sine_offset_qk6120, r.sine_offset, status.sine_offset[g], g);
    take_pll_lock(status, g);
}

// The group's first report of its lock is shown at once; after it, a change is taken as any
// other setting's.
void lock_in_qk6120_window::take_pll_lock(const qk6120_status_record &status, int g)
{
    qk6120::group_settings &r = groups[std::size_t(g)];
    const quint8 reported = status.pll_locked[g];
    if (r.pll_lock) {
        quint16 kept = *r.pll_lock;
        if (!take_item_report(update_pll_lock, g, kept, reported, r.refresh_due.of(update_pll_lock)))
            return;
    } else if (reported >= qk6120::list_items(update_pll_lock)) {
        return;
    }
    r.pll_lock = reported;
    send_taken(update_pll_lock, reported != 0);
}
