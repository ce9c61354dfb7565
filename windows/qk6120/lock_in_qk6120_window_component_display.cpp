// The QK6120 window's component display: reported and remembered settings into the block
// diagram and the tool pages with their signals blocked, the panels each setting switches, and
// the refreshes of a section when another view (CH-1, CH-2), demodulator or output channel is
// shown.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

namespace {

// Turns each setting update, a code with one value, into widget changes, and replays remembered
// settings the same way. A static table holds one handler per update code, and show_component
// dispatches to it. Each handler passes the value to the display helpers, which write the
// block-diagram widgets and the matching tab-page widgets. Some handlers also show or hide the
// panels that a setting switches. The section refreshes read the stored group, demodulator and
// output-channel settings and feed them back through show_component, so stored and reported values
// update the widgets by one path. The selector slots store the newly chosen demodulator or output
// channel before refreshing its section.
constexpr quint16 output_source_dc_out = 0;
constexpr quint16 reference_external = 0;
constexpr quint16 reference_internal = 1;
constexpr quint16 mode_frequency = 2;
constexpr quint16 mode_equation = 3;
constexpr quint16 equation_source_frequency = 2;
// Sine amplitudes and offsets in rms units.
constexpr int rms_unit_style = 0;

// Converts with toUInt and then truncates to 16 bits, so 65537 becomes 1. A value that does not
// convert to a number gives 0.
quint16 unsigned_value(const QVariant &value)
{
    return quint16(value.toUInt());
}

// Applies one visibility to every widget in the list; an empty list changes nothing. Each pointer
// is dereferenced without a check, so none may be null.
void set_visible(const QList<QWidget *> &widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

} // namespace

// Codes 3, 6, 12, 14, 24 to 27, 32 and 38 have no row.
const std::array<lock_in_qk6120_window::component_display_row, lock_in_qk6120_window::component_display_codes> &
lock_in_qk6120_window::component_display_rows()
{
    using window = lock_in_qk6120_window;
    // The table is built once, on the first call, by this immediately invoked lambda; C++ makes
    // the initialisation of this function-local static thread-safe. Codes that get no assignment
    // below keep an empty row, and show_component skips them.
    static const std::array<component_display_row, component_display_codes> rows = [] {
        // Value-initialised, so each row starts empty until one of the assignments below fills it.
        std::array<component_display_row, component_display_codes> r{};
        // Sources 0 and 1 show the voltage range combos and refresh the differential-input
        // display. Any higher source shows the current range combos. For example, source 2 reaches
        // show_input_range_combos(1) and hides the voltage ranges.
        r[update_input_source] = [](window &w, const QVariant &v) {
            const quint16 source = unsigned_value(v);
            w.input_source_component_display(source, w.ui->input_source_voltage_widget_a,
                                             w.ui->input_source_current_widget_a, w.ui->input_source_combobox_a,
                                             w.ui->input_source_combobox_tab_a);
            if (source <= 1) {
                w.show_input_range_combos(0);
                // The differential display is given the source value itself (0 or 1), so it
                // follows the source as well as its own update code.
                w.differential_input_component_display(source, w.ui->input_source_different_button_a,
                                                       w.ui->input_source_different_line_a,
                                                       w.ui->input_source_combobox_tab_a);
            } else {
                w.show_input_range_combos(1);
            }
        };
        r[update_grounding] = [](window &w, const QVariant &v) {
            w.grounding_component_display(unsigned_value(v), w.ui->grounding_button_a,
                                          w.ui->input_source_grounding_line_a, w.ui->grounding_combox_tab_a);
        };
        r[update_differential_input] = [](window &w, const QVariant &v) {
            w.differential_input_component_display(unsigned_value(v), w.ui->input_source_different_button_a,
                                                   w.ui->input_source_different_line_a,
                                                   w.ui->input_source_combobox_tab_a);
        };
        r[update_coupling] = [](window &w, const QVariant &v) {
            w.coupling_component_display(unsigned_value(v), w.ui->coupling_combobox_a, w.ui->coupling_combox_tab_a);
        };
        // One range index goes into both the voltage and the current combos. Whichever set becomes
        // visible after a later source change already shows that index.
        r[update_input_range] = [](window &w, const QVariant &v) {
            const quint16 range = unsigned_value(v);
            w.gain_component_display(range, w.ui->voltage_gain_combobox_a, w.ui->voltage_gain_combobox_tab_a);
            w.gain_component_display(range, w.ui->current_gain_combobox_a, w.ui->current_gain_combobox_tab_a);
        };
        r[update_time_constant] = [](window &w, const QVariant &v) {
            // The time constant is read as a float, so a double passed in loses precision beyond
            // float.
            w.time_constant_component_display(v.toFloat(), w.ui->time_constant_value_a, w.ui->time_constant_unit_a,
                                              w.ui->time_constant_value_tab_a, w.ui->time_constant_unit_tab_a);
        };
        r[update_sync_filter] = [](window &w, const QVariant &v) {
            w.sync_filter_component_display(unsigned_value(v), w.ui->sync_combobox_a, w.ui->sync_combox_tab_a);
        };
        r[update_filter_slope] = [](window &w, const QVariant &v) {
            w.filter_slope_component_display(unsigned_value(v), w.ui->filter_combobox_a, w.ui->filter_combox_tab_a);
        };
        // Goes through show_reference_source, which updates the source combos and, for sources 0
        // and 1, the external and internal panels.
        r[update_reference_source] = [](window &w, const QVariant &v) { w.show_reference_source(unsigned_value(v)); };
        r[update_phase] = [](window &w, const QVariant &v) {
            w.phase_component_display(v.toFloat(), w.ui->demo_phase_value_edit_a, w.ui->demo_phase_value_edit_tab_a);
        };
        r[update_reference_slope] = [](window &w, const QVariant &v) {
            w.slope_mode_component_display(unsigned_value(v), w.ui->slope_mode_combobox_a,
                                           w.ui->slope_mode_combox_tab_a);
        };
        r[update_internal_frequency] = [](window &w, const QVariant &v) {
            w.internal_frequency_component_display(v.toDouble(), w.ui->internal_frequency_value_edit_a,
                                                   w.ui->internal_frequency_unit_button_a,
                                                   w.ui->internal_ref_value_edit_tab_a,
                                                   w.ui->internal_ref_unit_button_tab_a);
        };
        r[update_demodulator_mode] = [](window &w, const QVariant &v) {
            const quint16 mode = unsigned_value(v);
            // The mode combos are set first; then show_demodulator_mode_panels shows the frequency
            // panel or the equation panel for that mode.
            w.demodulator_mode_component_display(mode, w.ui->demo_mode_combox_sub_widget_a,
                                                 w.ui->demo_mode_combox_tab_a);
            w.show_demodulator_mode_panels(mode);
        };
        r[update_harmonic] = [](window &w, const QVariant &v) {
            w.harmonic_component_display(unsigned_value(v), w.ui->demo_harm_value_edit_sub_widget_a,
                                         w.ui->demo_harm_value_edit_tab_a);
        };
        r[update_demodulator_frequency] = [](window &w, const QVariant &v) {
            // Reuses the internal-frequency display with the demodulator's own value and unit
            // widgets, so both frequencies are formatted alike.
            w.internal_frequency_component_display(v.toDouble(), w.ui->demo_frequency_value_sub_widget_a,
                                                   w.ui->demo_frequency_unit_sub_widget_a,
                                                   w.ui->demo_frequency_value_tab_a, w.ui->demo_frequency_unit_tab_a);
        };
        r[update_equation_value_a] = [](window &w, const QVariant &v) {
            // The same double is written to the tab field and to the block-diagram field; the next
            // two handlers follow this pattern.
            w.equation_value_component_display(v.toDouble(), w.ui->equation_a_value_tab);
            w.equation_value_component_display(v.toDouble(), w.ui->equation_a_value);
        };
        r[update_equation_oscillator] = [](window &w, const QVariant &v) {
            w.set_combobox_index_blocked(unsigned_value(v), w.ui->equation_osc_tab);
            w.set_combobox_index_blocked(unsigned_value(v), w.ui->equation_osc);
        };
        r[update_equation_value_b] = [](window &w, const QVariant &v) {
            w.equation_value_component_display(v.toDouble(), w.ui->equation_b_value_tab);
            w.equation_value_component_display(v.toDouble(), w.ui->equation_b_value);
        };
        // The combos are set before show_equation_f2, so the f2 fields appear or disappear
        // together with the source shown.
        r[update_equation_frequency_source] = [](window &w, const QVariant &v) {
            const quint16 source = unsigned_value(v);
            w.set_combobox_index_blocked(source, w.ui->equation_freq_tab);
            w.set_combobox_index_blocked(source, w.ui->equation_freq);
            w.show_equation_f2(source);
        };
        r[update_equation_frequency_f2] = [](window &w, const QVariant &v) {
            w.internal_frequency_component_display(v.toDouble(), w.ui->equation_f2_value, w.ui->equation_f2_unit,
                                                   w.ui->equation_f2_value_tab, w.ui->equation_f2_unit_tab);
        };
        // Any nonzero value shows the sine-output tab page; the switch button and its line are
        // then drawn for the same value.
        r[update_sine_switch] = [](window &w, const QVariant &v) {
            const quint16 on = unsigned_value(v);
            w.show_sine_output_page(on);
            w.output_switch_component_display(on, w.ui->sineout_switch_button_a, w.ui->sineout_switch_line_a,
                                              w.ui->sineout_output_mode_combox_tab_a);
        };
        r[update_ttl_switch] = [](window &w, const QVariant &v) {
            // The TTL switch shares the drawing helper of the sine switch but has its own button,
            // line and tab combo. It does not change the visibility of any page.
            w.output_switch_component_display(unsigned_value(v), w.ui->ttl_switch_button_a,
                                              w.ui->sineout_switch_line_a_2, w.ui->ttl_output_mode_combox_tab_a);
        };
        r[update_sine_amplitude] = [](window &w, const QVariant &v) {
            // Amplitude and offset are both drawn in the rms unit style.
            w.fix_sineout_component_display(v.toFloat(), rms_unit_style, w.ui->fix_sineout_value_a,
                                            w.ui->fix_sineout_unit_a, w.ui->fix_sineout_value_tab_a,
                                            w.ui->fix_sineout_unit_tab_a);
        };
        r[update_sine_offset_qk6120] = [](window &w, const QVariant &v) {
            w.fix_sineout_component_display(v.toFloat(), rms_unit_style, w.ui->offset_sineout_value_a,
                                            w.ui->offset_sineout_unit_a, w.ui->offset_sineout_value_tab_a,
                                            w.ui->offset_sineout_unit_tab_a);
        };
        // Besides setting the combos, the source chooses between the DC-level panel and the
        // offset/expand panel.
        r[update_output_source] = [](window &w, const QVariant &v) {
            const quint16 source = unsigned_value(v);
            w.channel_output_source_component_display(source, w.ui->ch_out_source_combox_sub_widget_a,
                                                      w.ui->ch_out_source_combobox_tab_a);
            w.show_channel_output_source_panels(source);
        };
        r[update_output_sensitivity] = [](window &w, const QVariant &v) {
            w.channel_output_sensitivity_component_display(unsigned_value(v), w.ui->ch_out_sensitivity_combox_sub_widget_a,
                                                           w.ui->ch_out_sensitivity_combox_tab_a);
        };
        r[update_output_aux_value] = [](window &w, const QVariant &v) {
            w.auxout_component_display(v.toFloat(), w.ui->auxout_value_sub_widget_a, w.ui->auxout_unit_sub_widget_a,
                                       w.ui->auxout_value_tab_a, w.ui->auxout_unit_tab_a);
        };
        r[update_output_offset] = [](window &w, const QVariant &v) {
            w.channel_output_offset_component_display(v.toFloat(), w.ui->offset_value_sub_widget_a,
                                                      w.ui->offset_value_edit_tab_a);
        };
        r[update_output_expand] = [](window &w, const QVariant &v) {
            w.channel_output_expand_component_display(v.toFloat(), w.ui->expand_value_sub_widget_a,
                                                      w.ui->expand_value_edit_tab_a);
        };
        // Input overload and gain overload use one helper but write to separate labels.
        r[update_input_overload] = [](window &w, const QVariant &v) {
            w.overload_state_component_display(unsigned_value(v), w.ui->input_overload_state_label_a);
        };
        r[update_gain_overload] = [](window &w, const QVariant &v) {
            w.overload_state_component_display(unsigned_value(v), w.ui->gain_ovld_state_label_a);
        };
        r[update_frequency_state] = [](window &w, const QVariant &v) {
            // Read as a float and widened to double, so the label never shows more than float
            // precision.
            w.frequency_state_component_display(double(v.toFloat()), w.ui->frequency_state_label_a);
        };
        r[update_pll_lock] = [](window &w, const QVariant &v) {
            // Any nonzero value counts as locked; 0 counts as unlocked.
            w.pll_state_component_display(v.toUInt() != 0, w.ui->pll_state_label_a);
        };
        return r;
    }();
    return rows;
}

// Only the first value of the list is used. An empty list leaves every widget unchanged, and any
// further values are ignored.
void lock_in_qk6120_window::lock_in_qk6120_component_display_slot(QList<QVariant> value_list,
                                                                   lock_in_component_update_type update_type)
{
    if (!value_list.isEmpty())
        show_component(update_type, value_list.first());
}

void lock_in_qk6120_window::show_component(lock_in_component_update_type code, const QVariant &value)
{
    // Codes outside 0 to component_display_codes − 1 are dropped before the table is indexed.
    if (int(code) < 0 || int(code) >= component_display_codes)
        return;
    // Codes without a row have an empty entry, which tests false, so they change nothing.
    if (const component_display_row show = component_display_rows()[std::size_t(code)])
        show(*this, value);
}

// ---- Panel switches ---------------------------------------------------------------------------

// The voltage ranges (0) or the current ranges (any other value).
void lock_in_qk6120_window::show_input_range_combos(quint16 current)
{
    // Only 0 selects the voltage ranges; every other value shows the current ranges. The two sets
    // are never visible together.
    const bool voltage = current == 0;
    set_visible({ui->voltage_gain_combobox_a, ui->voltage_gain_combobox_tab_a}, voltage);
    set_visible({ui->current_gain_combobox_a, ui->current_gain_combobox_tab_a}, !voltage);
}

// The external reference's trigger and PLL, or the internal oscillator's frequency; any other
// source changes no widget. Both source lists follow in every case.
void lock_in_qk6120_window::show_reference_source(quint16 source)
{
    // The signal-path widgets shared by both reference sources.
    const QList<QWidget *> path{ui->internal_external_widget_a, ui->oscillartor_line_a, ui->not_self_line_a};
    const QList<QWidget *> external{ui->slope_mode_button_a,    ui->slope_mode_combobox_a, ui->slope_mode_label_a,
                                    ui->reference_in_label_a,   ui->pll_button_a,          ui->frequency_state_label_a,
                                    ui->pll_state_label_a,      ui->external_ref_source_widget_tab_a};
    const QList<QWidget *> internal{ui->oscillator_label_a, ui->internal_frequency_value_edit_a,
                                    ui->internal_frequency_unit_button_a, ui->internal_ref_source_widget_tab_a};
    // These widgets are hidden for both sources handled below.
    const QList<QWidget *> never{ui->not_self_point_label_a, ui->lock_in_adc_pll_line_a, ui->lock_in_adc_pll_round_a};
    // Only sources 0 (external) and 1 (internal) change visibility. For example, source 1 shows
    // the path and the oscillator frequency widgets and hides the trigger, PLL and state widgets.
    if (source == reference_external || source == reference_internal) {
        const bool is_external = source == reference_external;
        set_visible(path, true);
        set_visible(external, is_external);
        set_visible(internal, !is_external);
        set_visible(never, false);
    }
    // Runs for every source, including the ones that changed no panel, so the combos always match
    // the value.
    reference_source_component_display(source, ui->reference_source_combox_a, ui->reference_source_combobox_tab_a);
}

// The demodulator's own frequency (mode 2) or its equation (mode 3); neither for the oscillators.
void lock_in_qk6120_window::show_demodulator_mode_panels(quint16 mode)
{
    // Modes above 3 return at once and leave both panels as they were. Modes 0 and 1 hide both
    // panels; mode 2 shows only the frequency panel; mode 3 shows only the equation panel.
    if (mode > mode_equation)
        return;
    set_visible({ui->demo_frequency_sub_widget_a, ui->demo_frequency_widget_tab_a}, mode == mode_frequency);
    set_visible({ui->equation_widget, ui->equation_widget_tab}, mode == mode_equation);
}

// The arbitrary frequency f2 while the equation's source is "Frequency".
void lock_in_qk6120_window::show_equation_f2(quint16 source)
{
    // Sources 2 and higher show all four f2 widgets, on the tab and in the diagram; sources 0 and
    // 1 hide them.
    set_visible({ui->equation_f2_value_tab, ui->equation_f2_unit_tab, ui->equation_f2_value, ui->equation_f2_unit},
                source >= equation_source_frequency);
}

void lock_in_qk6120_window::show_sine_output_page(quint16 on)
{
    // Only the tab page is switched here; the block-diagram switch is drawn by
    // output_switch_component_display.
    ui->sineout_widget_tab_a->setVisible(on != 0);
}

// A fixed voltage (source "DC OUT") or the offset, expand and sensitivity of a measured quantity.
void lock_in_qk6120_window::show_channel_output_source_panels(quint16 source)
{
    // Source 0 shows the DC-level widgets and hides offset/expand; every other source does the
    // reverse, so exactly one of the two panel pairs is visible.
    const bool dc_out = source == output_source_dc_out;
    set_visible({ui->auxout_sub_widget_a, ui->auxout_widget_tab_a}, dc_out);
    set_visible({ui->offset_expand_sub_widget_a, ui->offset_expand_widget_tab_a}, !dc_out);
}

// ---- Section refreshes ------------------------------------------------------------------------

// The view's group on every section; the channel outputs stay on the output channel selected.
void lock_in_qk6120_window::select_group_view(int view)
{
    // Group B is taken only when it is requested and the window has two groups; every other
    // request falls back to group A. view_choice must be set before the refreshes below, because
    // show_demodulator_settings maps the selector item through it.
    view_choice = view == qk6120::view_group_b && two_groups ? qk6120::view_group_b : qk6120::view_group_a;
    const int group = viewed_group();
    show_group_input_settings(group);
    show_group_reference_settings(group);
    relabel_demodulator_selectors(group);
    show_group_output_settings(group);
    // The output channel comes from output.selected_channel and not from the group, so switching
    // the view keeps the same output channel and only redraws its values.
    show_channel_output_values(output.selected_channel);
}

void lock_in_qk6120_window::show_group_input_settings(int group)
{
    // The group index is not checked here, so callers must pass a valid index into groups.
    const qk6120::group_settings &g = groups[std::size_t(group)];
    // Stored settings are wrapped in a QVariant and sent through the same rows as device reports,
    // so the panel switches tied to those rows run as well.
    show_component(update_input_source, uint(g.input_source));
    show_component(update_grounding, uint(g.grounding));
    show_component(update_coupling, uint(g.coupling));
    show_component(update_input_range, uint(g.input_range));
    // Widened to double here; the row narrows it back to float.
    show_component(update_time_constant, double(g.time_constant));
    show_component(update_sync_filter, uint(g.sync));
    show_component(update_filter_slope, uint(g.filter_slope));
}

void lock_in_qk6120_window::show_group_reference_settings(int group)
{
    const qk6120::group_settings &g = groups[std::size_t(group)];
    // Called directly with the stored source; this matches what the update_reference_source row
    // does.
    show_reference_source(g.reference_source);
    show_component(update_reference_slope, uint(g.reference_slope));
    show_component(update_internal_frequency, g.reference_frequency);
    show_component(update_phase, double(g.phase));
    // pll_lock holds a value only after a lock state has been recorded. Until then, the state
    // label shows that no reading has arrived yet and keeps no stale state.
    if (g.pll_lock)
        show_component(update_pll_lock, uint(*g.pll_lock));
    else
        show_no_reading_yet({ui->pll_state_label_a});
}

// In a two-group window the four selector items name the viewed group's demodulators, and the
// selected demodulator moves into that group at the same place.
void lock_in_qk6120_window::relabel_demodulator_selectors(int group)
{
    // A reference, so the adjustment below changes the stored selection in record_a().
    quint16 &selected = record_a().selected_demodulator;
    if (two_groups) {
        // With four demodulators per group, group 1 starts at 4. A selected demodulator 2 moves to
        // 4 + 2 % 4 = 6, and moving back to group 0 turns 6 into 0 + 6 % 4 = 2, so the position
        // within the group is kept.
        const int first = group == 0 ? 0 : qk6120::group_demodulators;
        selected = quint16(first + selected % qk6120::group_demodulators);
        for (QComboBox *selector : {ui->demo_channel_combox_sub_widget_a, ui->demo_channel_combox_tab_a}) {
            // Bounded by both the group size and the item count, so a combo with fewer items is
            // not overrun. The labels are 1-based: with four per group, group 1 reads Demod5 to
            // Demod8.
            for (int item = 0; item < qk6120::group_demodulators && item < selector->count(); ++item)
                selector->setItemText(item, QStringLiteral("Demod%1").arg(first + item + 1));
        }
    }
    // Runs in one-group windows too, where the selection is left as stored.
    show_demodulator_settings(selected);
}

void lock_in_qk6120_window::show_demodulator_settings(quint16 demodulator)
{
    // Out-of-range numbers return before the per-demodulator arrays in record_a() are indexed.
    if (demodulator >= qk6120::demodulator_count)
        return;
    const qk6120::group_settings &a = record_a();
    const std::size_t d = demodulator;
    const qk6120::equation_settings &equation = a.equation[d];
    // The selector item is worked out from the demodulator and the current view, so the selectors
    // point at the shown demodulator.
    demodulator_select_component_display(quint16(qk6120::selector_of_demodulator(demodulator, view_choice)),
                                         ui->demo_channel_combox_sub_widget_a, ui->demo_channel_combox_tab_a);
    // The mode goes first, so its panels are switched before the frequency and equation values
    // fill them.
    show_component(update_demodulator_mode, uint(a.demodulator_mode[d]));
    show_component(update_harmonic, uint(a.harmonic[d]));
    show_component(update_demodulator_frequency, a.demodulator_frequency[d]);
    show_component(update_equation_value_a, equation.value_a);
    show_component(update_equation_oscillator, uint(equation.oscillator));
    show_component(update_equation_value_b, equation.value_b);
    // The frequency source comes before the f2 value, so the f2 widgets are already shown or
    // hidden when their value arrives.
    show_component(update_equation_frequency_source, uint(equation.frequency_source));
    show_component(update_equation_frequency_f2, equation.frequency_f2);
}

void lock_in_qk6120_window::show_group_output_settings(int group)
{
    const qk6120::group_settings &g = groups[std::size_t(group)];
    show_component(update_sine_switch, uint(g.sine_switch));
    show_component(update_ttl_switch, uint(g.ttl_switch));
    show_component(update_sine_amplitude, g.sine_amplitude);
    show_component(update_sine_offset_qk6120, g.sine_offset);
}

void lock_in_qk6120_window::show_channel_output(quint16 output_channel)
{
    // Out-of-range channels return before output.outputs is indexed.
    if (output_channel >= qk6120::channel_output_count)
        return;
    show_channel_output_source_panels(output.outputs[output_channel].source);
    // The channel combos are set to the shown channel; the channel's values and its source row
    // follow.
    channel_output_channel_component_display(output_channel, ui->ch_out_channel_combox_sub_widget_a,
                                             ui->ch_out_channel_combobox_tab_a);
    // Calls the update_output_source row again, which switches the same panels once more from the
    // same stored source.
    show_channel_output_values(output_channel);
}

void lock_in_qk6120_window::show_channel_output_values(quint16 output_channel)
{
    if (output_channel >= qk6120::channel_output_count)
        return;
    const qk6120::channel_output_settings &k = output.outputs[output_channel];
    show_component(update_output_source, uint(k.source));
    show_component(update_output_sensitivity, uint(k.sensitivity));
    show_component(update_output_aux_value, k.dc_level);
    show_component(update_output_offset, k.offset);
    show_component(update_output_expand, k.expand);
}

// ---- Selectors ---------------------------------------------------------------------------------

void lock_in_qk6120_window::select_demodulator_from_selector(int index)
{
    // The mapping runs before the checks; a negative index (such as a cleared combo) or a mapped
    // number out of range leaves the selection and the widgets unchanged.
    const int demodulator = qk6120::demodulator_of_selector(index, view_choice);
    if (index < 0 || demodulator >= qk6120::demodulator_count)
        return;
    // The choice is stored before the refresh, so a later relabel_demodulator_selectors moves it
    // from this position.
    record_a().selected_demodulator = quint16(demodulator);
    show_demodulator_settings(quint16(demodulator));
}

void lock_in_qk6120_window::on_demo_channel_combox_sub_widget_a_currentIndexChanged(int index)
{
    // The diagram selector and the tab selector share this handling, so either one selects the
    // same demodulator.
    select_demodulator_from_selector(index);
}

void lock_in_qk6120_window::on_demo_channel_combox_tab_a_currentIndexChanged(int index)
{
    select_demodulator_from_selector(index);
}

void lock_in_qk6120_window::on_ch_out_channel_combox_sub_widget_a_currentIndexChanged(int index)
{
    // The index is bounded by selectable_output_channels, not by channel_output_count, so only
    // indices up to selectable_output_channels − 1 can be chosen here.
    if (index < 0 || index >= qk6120::selectable_output_channels)
        return;
    // Stored first, so select_group_view keeps this channel when the view changes.
    output.selected_channel = quint16(index);
    show_channel_output(quint16(index));
}

void lock_in_qk6120_window::on_ch_out_channel_combobox_tab_a_currentIndexChanged(int index)
{
    // The tab combo reuses the diagram handler, so both keep one selection and run one check.
    on_ch_out_channel_combox_sub_widget_a_currentIndexChanged(index);
}
