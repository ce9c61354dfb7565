// The QK6160 window's component display: reported and remembered settings into the block
// diagram and the tool pages with their signals blocked, the refreshes of a section when
// another demodulator, reference, sine output or channel output is shown, the values the
// sweeper window pushes back, the numeric monitor values and the ADC range bar.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

#include "qk6160_status_pass.h"

namespace {

// Output source 0 selects the fixed-voltage panels in show_channel_output_source_panels; every
// other source shows offset and expand.
constexpr quint16 output_source_auxout = 0;
// Matches case 1 of show_reference_source, the internal oscillator layout, which the sweeper
// frequency path switches to.
constexpr quint16 reference_internal = 1;
// Sine amplitudes and offsets in volt units without "rms".
constexpr int volt_unit_style = 1;
// The values the sweeper window pushes back.
constexpr uchar sweeper_amplitude = 0;
// Amplitude arrives under either code and lands in the same amplitude fields.
constexpr uchar sweeper_amplitude_2 = 9;
// The two frequency codes select demodulator 0 and 1 in function_callback_data_display_update.
constexpr uchar sweeper_frequency_d1 = 1;
constexpr uchar sweeper_frequency_d2 = 10;
// The numeric monitors show volts.
constexpr bool volt_units = false;

// The reading is truncated to 16 bits, so 65537 becomes 1. A variant that cannot convert reads as
// 0.
quint16 unsigned_value(const QVariant &value)
{
    return quint16(value.toUInt());
}

} // namespace

// Codes 0, 1, 16, 18 to 24, 29 and 31 have no row. The output mode shows in its lists, so a
// choice the instrument refused is set back like any other list's.
const std::array<lock_in_qk6160_window::component_display_row, lock_in_qk6160_window::component_display_codes> &
lock_in_qk6160_window::component_display_rows()
{
    using window = lock_in_qk6160_window;
    // The table is built once on first use. Each position is an update code. Positions never
    // assigned stay value-initialized, with no show function and a false sine flag, and
    // show_component skips them.
    static const std::array<component_display_row, component_display_codes> rows = [] {
        std::array<component_display_row, component_display_codes> r{};
        // Differential input drives the diagram switch button and its line together with the tool
        // page's input list.
        r[update_differential_input] = {[](window &w, const QVariant &v) {
            w.differential_input_component_display(unsigned_value(v), w.ui->different_swtich_button_a,
                                                   w.ui->different_switch_line_a, w.ui->intput_combobox_tab_a);
        }};
        r[update_input_impedance] = {[](window &w, const QVariant &v) {
            w.impedance_component_display(unsigned_value(v), w.ui->impedance_combobox_a, w.ui->impedance_combox_tab_a);
        }};
        r[update_coupling] = {[](window &w, const QVariant &v) {
            w.coupling_component_display(unsigned_value(v), w.ui->coupling_combobox_a, w.ui->coupling_combox_tab_a);
        }};
        r[update_input_range] = {[](window &w, const QVariant &v) {
            w.gain_component_display(unsigned_value(v), w.ui->gain_combobox_a, w.ui->gain_combox_tab_a);
        }};
        r[update_adc] = {[](window &w, const QVariant &v) {
            w.adc_select_component_display(unsigned_value(v), w.ui->adc_combobox_a, w.ui->adc_combox_tab_a);
        }};
        r[update_time_constant] = {[](window &w, const QVariant &v) {
            // Time constant, like every typed value here, updates both the diagram and tab fields
            // along with their unit buttons.
            w.time_constant_component_display(v.toFloat(), w.ui->time_constant_value_a, w.ui->time_constant_unit_a,
                                              w.ui->time_constant_value_tab_a, w.ui->time_constant_unit_tab_a);
        }};
        r[update_sync_filter] = {[](window &w, const QVariant &v) {
            w.sync_filter_component_display(unsigned_value(v), w.ui->sync_combobox_a, w.ui->sync_combox_tab_a);
        }};
        r[update_filter_slope] = {[](window &w, const QVariant &v) {
            w.filter_slope_component_display(unsigned_value(v), w.ui->filter_combobox_a, w.ui->filter_combox_tab_a);
        }};
        // A reported reference source goes through show_reference_source, which rearranges the
        // block diagram before filling the source lists.
        r[update_reference_source] = {[](window &w, const QVariant &v) { w.show_reference_source(unsigned_value(v)); }};
        r[update_phase] = {[](window &w, const QVariant &v) {
            w.phase_component_display(v.toFloat(), w.ui->phase_value_a, w.ui->phase_value_tab_a);
        }};
        // A reported reference input also refreshes that reference's slope and range, and switches
        // the shown sine output to the same index. A reference report can therefore change which
        // sine output the panel shows.
        r[update_reference_input] = {[](window &w, const QVariant &v) {
            const quint16 reference = unsigned_value(v);
            w.reference_input_select_component_display(reference, w.ui->ref_in_select_combobox_a,
                                                       w.ui->ref_in_select_combox_tab_a);
            w.show_reference_input_settings(reference);
            w.select_sine_output(reference);
        }};
        r[update_reference_slope] = {[](window &w, const QVariant &v) {
            w.slope_mode_component_display(unsigned_value(v), w.ui->slope_mode_combobox_a,
                                           w.ui->slope_mode_combox_tab_a);
        }};
        r[update_reference_range] = {[](window &w, const QVariant &v) {
            w.reference_range_component_display(unsigned_value(v), w.ui->reference_range_combobox_a,
                                                w.ui->reference_range_combox_tab_a);
        }};
        r[update_internal_frequency] = {[](window &w, const QVariant &v) {
            w.internal_frequency_component_display(v.toDouble(), w.ui->internal_frequency_value_a,
                                                   w.ui->internal_frequency_unit_a, w.ui->internal_frequency_value_tab_a,
                                                   w.ui->internal_frequency_unit_tab_a);
        }};
        r[update_harmonic] = {[](window &w, const QVariant &v) {
            w.harmonic_component_display(unsigned_value(v), w.ui->harm_value_a, w.ui->harmonic_value_tab_a);
        }};
        // A reported demodulator input also refreshes the block-diagram settings of that signal
        // input.
        r[update_demodulator_input] = {[](window &w, const QVariant &v) {
            const quint16 input = unsigned_value(v);
            w.demodulator_select_component_display(input, w.ui->demo_select_combobox_a,
                                                   w.ui->demodulator_select_combox_tab_a);
            w.show_signal_input_settings(input);
        }};
        // The true second field marks sine output rows. show_component shows them only when the
        // report's channel equals selected_sine_output.
        r[update_sine_unit] = {[](window &w, const QVariant &v) {
            w.sineout_unit_component_display(unsigned_value(v), w.ui->sineout_unit_combobox_a,
                                             w.ui->sineout_unit_combox_tab_a);
        }, true};
        r[update_sine_impedance] = {[](window &w, const QVariant &v) {
            w.sineout_impedance_component_display(unsigned_value(v), w.ui->sineout_impedance_combobox_a,
                                                  w.ui->sineout_impedance_combox_tab_a);
        }, true};
        r[update_sine_switch] = {[](window &w, const QVariant &v) {
            w.output_switch_component_display(unsigned_value(v), w.ui->sineout_switch_button_a,
                                              w.ui->sineout_switch_line_a, w.ui->sineout_output_mode_combox_tab_a);
        }, true};
        r[update_sine_amplitude] = {[](window &w, const QVariant &v) {
            w.fix_sineout_component_display(v.toFloat(), volt_unit_style, w.ui->fix_sineout_value_a,
                                            w.ui->fix_sineout_unit_a, w.ui->fix_sineout_value_tab_a,
                                            w.ui->fix_sineout_unit_tab_a);
        }, true};
        r[update_sine_offset] = {[](window &w, const QVariant &v) {
            w.add_sineout_component_display(v.toFloat(), volt_unit_style, w.ui->add_sineout_value_a,
                                            w.ui->add_sineout_unit_a, w.ui->add_sineout_value_tab_a,
                                            w.ui->add_sineout_unit_tab_a);
        }, true};
        // A reported output source also swaps the visible aux or offset and expand panels.
        r[update_output_source] = {[](window &w, const QVariant &v) {
            const quint16 source = unsigned_value(v);
            w.channel_output_source_component_display(source, w.ui->ch_out_source_combox_sub_widget_a,
                                                      w.ui->ch_out_source_combox_tab_a);
            w.show_channel_output_source_panels(source);
        }};
        r[update_output_sensitivity] = {[](window &w, const QVariant &v) {
            w.channel_output_sensitivity_component_display(unsigned_value(v), w.ui->ch_out_sensitivity_combox_sub_widget_a,
                                                           w.ui->ch_out_sensitivity_combox_tab_a);
        }};
        r[update_output_mode] = {[](window &w, const QVariant &v) {
            w.channel_output_mode_component_display(unsigned_value(v), w.ui->ch_out_mode_combox_sub_widget_a,
                                                    w.ui->ch_out_mode_combox_tab_a);
        }};
        r[update_output_aux_value] = {[](window &w, const QVariant &v) {
            w.auxout_component_display(v.toFloat(), w.ui->auxout_value_sub_widget_a, w.ui->auxout_unit_sub_widget_a,
                                       w.ui->auxout_value_tab_a, w.ui->auxout_unit_tab_a);
        }};
        r[update_output_offset] = {[](window &w, const QVariant &v) {
            w.channel_output_offset_component_display(v.toFloat(), w.ui->offset_value_sub_widget_a,
                                                      w.ui->offset_value_tab_a);
        }};
        r[update_output_expand] = {[](window &w, const QVariant &v) {
            w.channel_output_expand_component_display(v.toFloat(), w.ui->expand_value_sub_widget_a,
                                                      w.ui->expand_value_tab_a);
        }};
        // Both overload codes share one display method and differ only in their label.
        r[update_input_overload] = {[](window &w, const QVariant &v) {
            w.overload_state_component_display(unsigned_value(v), w.ui->input_overload_state_label_a);
        }};
        r[update_gain_overload] = {[](window &w, const QVariant &v) {
            w.overload_state_component_display(unsigned_value(v), w.ui->gain_ovld_state_label_a);
        }};
        r[update_frequency_state] = {[](window &w, const QVariant &v) {
            // Frequency state is read as a float and then widened to double.
            w.frequency_state_component_display(double(v.toFloat()), w.ui->frequency_state_label_a);
        }};
        r[update_pll_lock] = {[](window &w, const QVariant &v) {
            // Any nonzero reading counts as locked.
            w.pll_state_component_display(v.toUInt() != 0, w.ui->pll_state_label_a);
        }};
        return r;
    }();
    return rows;
}

// Only the first value of the list is shown; any further entries are ignored, and an empty list
// changes nothing.
void lock_in_qk6160_window::lock_in_qk6160_component_display_slot(QList<QVariant> value_list,
                                                                   lock_in_component_update_type update_type,
                                                                   quint16 channel)
{
    if (!value_list.isEmpty())
        show_component(update_type, value_list.first(), channel);
}

// A sine output's value shows only while that output is the selected one when the slot runs. A
// typed value outside the panel's limits (a remembered value that still holds the mark a sent
// value left) is not shown: the field keeps its text.
void lock_in_qk6160_window::show_component(lock_in_component_update_type code, const QVariant &value, quint16 channel)
{
    // Codes outside the table, including negative ones, are ignored.
    if (int(code) < 0 || int(code) >= component_display_codes)
        return;
    const component_display_row &row = component_display_rows()[std::size_t(code)];
    // This drops codes without a row and sine rows reported for an output other than the shown
    // one.
    if (!row.show || (row.sine_output && channel != selected_sine_output))
        return;
    // Only codes that map to a value setting are checked against limits. The variant is read as
    // double for the check, whatever type it holds.
    const std::optional<qk6160::value_setting> setting = qk6160::value_setting_of(code);
    if (setting && !qk6160::value_command(*setting).limits.admits(value.toDouble()))
        return;
    row.show(*this, value);
}

// The remembered settings of a signal input on the block diagram only; the tool page keeps
// what it shows.
void lock_in_qk6160_window::show_signal_input_settings(quint16 input)
{
    // The display methods are called directly rather than through show_component, so no limit or
    // sine output check applies. An index that is not a pair index changes nothing.
    if (!qk6160::is_pair_index(input))
        return;
    differential_input_component_display(remembered.input_mode[input], ui->different_swtich_button_a,
                                         ui->different_switch_line_a, nullptr);
    impedance_component_display(remembered.input_impedance[input], ui->impedance_combobox_a, nullptr);
    coupling_component_display(remembered.coupling[input], ui->coupling_combobox_a, nullptr);
    gain_component_display(remembered.input_range[input], ui->gain_combobox_a, nullptr);
    adc_select_component_display(remembered.adc[input], ui->adc_combobox_a, nullptr);
}

void lock_in_qk6160_window::show_reference_input_settings(quint16 reference)
{
    if (!qk6160::is_pair_index(reference))
        return;
    // The label is one-based, so reference 0 shows "OSC1".
    ui->pll_channel_label->setText(QStringLiteral("OSC%1").arg(reference + 1));
    // Unlike the signal input refresh, both twins of slope and range are updated here.
    slope_mode_component_display(remembered.reference_slope[reference], ui->slope_mode_combobox_a,
                                 ui->slope_mode_combox_tab_a);
    reference_range_component_display(remembered.reference_range[reference], ui->reference_range_combobox_a,
                                      ui->reference_range_combox_tab_a);
}

// The sine output follows the reference input of the shown demodulator.
void lock_in_qk6160_window::select_sine_output(quint16 output)
{
    if (!qk6160::is_pair_index(output))
        return;
    // This must be set before the calls below, because show_component drops sine rows whose
    // channel differs from selected_sine_output. Passing output as the channel then always
    // matches.
    selected_sine_output = output;
    ui->sineout_channel_label->setText(QStringLiteral("SIGOUT%1").arg(output + 1));
    // Choice values are wrapped as uint so the row's unsigned_value reads them back as numbers.
    show_component(update_sine_switch, uint(remembered.sine_switch[output]), output);
    show_component(update_sine_amplitude, remembered.sine_amplitude[output], output);
    show_component(update_sine_offset, remembered.sine_offset[output], output);
    show_component(update_sine_unit, uint(remembered.sine_unit[output]), output);
    show_component(update_sine_impedance, uint(remembered.sine_impedance[output]), output);
}

// External reference (0), internal oscillator (1) or the PLL (2): the block diagram's
// reference widgets of that layout; any other source changes no widget.
void lock_in_qk6160_window::show_reference_source(quint16 source)
{
    // Widget groups for the three layouts. Each case shows some groups and hides the rest, so
    // every group's visibility is set in every known case.
    const QList<QWidget *> external_only{ui->slope_label_a,       ui->slope_mode_button_a,
                                         ui->slope_mode_combobox_a, ui->reference_in_label_a,
                                         ui->external_frequency_widget_tab_a, ui->reference_range_label_a,
                                         ui->reference_range_button_a, ui->reference_range_combobox_a};
    const QList<QWidget *> internal_only{ui->internal_frequency_value_a, ui->internal_frequency_unit_a,
                                         ui->oscillator_label_a, ui->internal_frequency_widget_tab_a};
    const QList<QWidget *> pll{ui->pll_label_a, ui->pll_button_a, ui->frequency_state_label_a,
                               ui->pll_state_label_a};
    const QList<QWidget *> pll_path{ui->lock_in_adc_pll_line_a, ui->lock_in_adc_pll_round_a};
    const QList<QWidget *> outside_path{ui->internal_external_widget_a, ui->oscillartor_line_a,
                                        ui->not_self_line_a};
    const auto show = [](const QList<QWidget *> &widgets, bool visible) {
        for (QWidget *widget : widgets)
            widget->setVisible(visible);
    };
    switch (source) {
    case 0:
        show(outside_path, true);
        show(external_only, true);
        show(pll, true);
        // The reference input list is shown for external and hidden for internal. The PLL case
        // leaves it as it was.
        ui->ref_in_select_combobox_a->show();
        show(pll_path, false);
        show(internal_only, false);
        break;
    case 1:
        show(outside_path, true);
        show(internal_only, true);
        show(external_only, false);
        show(pll_path, false);
        show(pll, false);
        ui->ref_in_select_combobox_a->hide();
        break;
    case 2:
        show(pll_path, true);
        show(pll, true);
        show(outside_path, false);
        show(external_only, false);
        show(internal_only, false);
        break;
    default:
        // An unknown source returns before the list update, so the source lists keep their
        // previous choice too.
        return;
    }
    // The lists change only after the layout matches the new source.
    reference_source_component_display(source, ui->reference_source_combox_a, ui->reference_source_combox_tab_a);
}

// A fixed voltage (source "AUXOUT") or the offset, expand and sensitivity of a measured
// quantity.
void lock_in_qk6160_window::show_channel_output_source_panels(quint16 source)
{
    const bool auxout = source == output_source_auxout;
    ui->auxout_sub_widget_a->setVisible(auxout);
    ui->auxout_widget_tab_a->setVisible(auxout);
    ui->offset_expand_sub_widget_a->setVisible(!auxout);
    ui->offset_expand_widget_tab_a->setVisible(!auxout);
}

void lock_in_qk6160_window::show_channel_output(quint16 output)
{
    // An index at or past channel_output_count changes nothing.
    if (output >= qk6160::channel_output_count)
        return;
    // Panels are chosen from the remembered source of the newly shown output before its lists and
    // values are filled.
    show_channel_output_source_panels(remembered.output_source[output]);
    channel_output_channel_component_display(output, ui->ch_out_channel_combox_sub_widget_a,
                                             ui->ch_out_channel_combox_tab_a);
    channel_output_source_component_display(remembered.output_source[output], ui->ch_out_source_combox_sub_widget_a,
                                            ui->ch_out_source_combox_tab_a);
    channel_output_sensitivity_component_display(remembered.output_sensitivity[output],
                                                 ui->ch_out_sensitivity_combox_sub_widget_a,
                                                 ui->ch_out_sensitivity_combox_tab_a);
    channel_output_mode_component_display(remembered.output_mode[output], ui->ch_out_mode_combox_sub_widget_a,
                                          ui->ch_out_mode_combox_tab_a);
    // These rows have no sine flag, so the channel argument is unused. Limits still apply, and a
    // remembered value outside them leaves the field's text.
    show_component(update_output_aux_value, remembered.aux_value[output], 0);
    show_component(update_output_offset, remembered.output_offset[output], 0);
    show_component(update_output_expand, remembered.output_expand[output], 0);
}

void lock_in_qk6160_window::show_demodulator_settings(quint16 demodulator)
{
    // A demodulator index at or past demodulator_count changes nothing.
    if (demodulator >= qk6160::demodulator_count)
        return;
    const quint16 d = demodulator;
    // Every value goes through show_component, so limit checks and the extra refreshes of each row
    // apply as for a report.
    show_component(update_time_constant, remembered.time_constant[d], d);
    show_component(update_sync_filter, uint(remembered.sync[d]), d);
    show_component(update_filter_slope, uint(remembered.filter_slope[d]), d);
    show_component(update_harmonic, uint(remembered.harmonic[d]), d);
    show_component(update_demodulator_input, uint(remembered.demodulator_input[d]), d);
    show_component(update_phase, remembered.phase[d], d);
    show_component(update_internal_frequency, remembered.reference_frequency[d], d);
    show_component(update_reference_source, uint(remembered.reference_source[d]), d);
    // Reference input comes last. Its row updates the reference settings and switches the sine
    // output after the demodulator's own values are shown.
    show_component(update_reference_input, uint(remembered.reference_input[d]), d);
}

// The PLL lock shows the oscillator's last known state, or no state while none is known.
void lock_in_qk6160_window::show_reference_settings(quint16 reference)
{
    if (!qk6160::is_pair_index(reference))
        return;
    ui->pll_channel_label->setText(QStringLiteral("OSC%1").arg(reference + 1));
    // A known lock state shows through its row; while none is remembered, the label shows the
    // no-reading state.
    if (const std::optional<quint16> locked = remembered.pll_lock[reference])
        show_component(update_pll_lock, uint(*locked), reference);
    else
        show_no_reading_yet({ui->pll_state_label_a});
    show_component(update_reference_slope, uint(remembered.reference_slope[reference]), reference);
    show_component(update_reference_range, uint(remembered.reference_range[reference]), reference);
}

void lock_in_qk6160_window::on_ch_out_channel_combox_sub_widget_a_currentIndexChanged(int index)
{
    // The index is narrowed through quint8, so -1 becomes 255 before show_channel_output's bound
    // check.
    show_channel_output(quint16(quint8(index)));
}

void lock_in_qk6160_window::on_ch_out_channel_combox_tab_a_currentIndexChanged(int index)
{
    show_channel_output(quint16(quint8(index)));
}

// Values the sweeper window has set on the instrument: shown, not remembered; a value outside the
// panel's limits changes nothing.
void lock_in_qk6160_window::function_callback_data_display_update(double set_value, uchar data_type)
{
    // Each sweeper value is checked against the limits of the setting it would be shown as.
    const auto admitted_as = [set_value](qk6160::value_setting setting) {
        return qk6160::value_command(setting).limits.admits(set_value);
    };
    // Amplitude is shown in the fields whichever sine output is selected, and is not checked
    // against any channel.
    if (data_type == sweeper_amplitude || data_type == sweeper_amplitude_2) {
        if (!admitted_as(qk6160::value_setting::sine_amplitude))
            return;
        fix_sineout_component_display(float(set_value), volt_unit_style, ui->fix_sineout_value_a,
                                      ui->fix_sineout_unit_a, ui->fix_sineout_value_tab_a, ui->fix_sineout_unit_tab_a);
        return;
    }
    if (data_type != sweeper_frequency_d1 && data_type != sweeper_frequency_d2)
        return;
    // The first frequency code selects demodulator 0 and the second selects demodulator 1.
    const quint16 demodulator = data_type == sweeper_frequency_d1 ? 0 : 1;
    // A frequency for a demodulator other than the shown one, or outside the limits, changes
    // nothing.
    if (selected_demodulator != demodulator || !admitted_as(qk6160::value_setting::internal_frequency))
        return;
    // If the remembered source is not internal, the layout and source lists switch to internal for
    // display only, and remembered stays as it was.
    if (remembered.reference_source[demodulator] != reference_internal)
        show_reference_source(reference_internal);
    internal_frequency_component_display(set_value, ui->internal_frequency_value_a, ui->internal_frequency_unit_a,
                                         ui->internal_frequency_value_tab_a, ui->internal_frequency_unit_tab_a);
}

// Newest monitor first, back to the anchor; each takes its entry of the 30 values.
void lock_in_qk6160_window::lock_in_qk6160_numeric_display_slot(QList<qreal> numeric_display_list)
{
    // Walks from the tail back through previous links and stops at the anchor, which is not itself
    // shown.
    for (numeric_monitor_node *node = numeric_monitors->tail(); node && node != numeric_monitors->anchor();
         node = node->previous) {
        // A quantity with no list position, or a position past the received list's end, is
        // skipped, so a short list updates only the monitors it covers.
        const std::optional<int> position = qk6160::monitor_list_position(node->quantity);
        if (!position || *position >= numeric_display_list.size())
            continue;
        const double value = numeric_display_list.at(*position);
        // Value text, range labels and level bar of each monitor are all driven by the same value.
        numeric_value_unit_display(value, volt_units, node);
        numeric_range_labels_display(value, volt_units, qk6160::model_type, node);
        numeric_level_bar_display(value, qk6160::model_type, node);
    }
}

void lock_in_qk6160_window::lock_in_qk6160_adc_range_display_slot(QList<qreal> adc_range_display_list, quint16)
{
    // Fewer than two values changes nothing; the first two entries drive the range bar.
    if (adc_range_display_list.size() < 2)
        return;
    adc_range_bar_display(adc_range_display_list.at(0), adc_range_display_list.at(1), ui->range_offset_process_a);
}
