// The QK6120 window's setting controls: every operator change sends one command text in the plain
// form, addressed by the viewed group, record A's selected demodulator or the selected output
// channel, or fanned out over the viewed group's demodulators. The controls never change their
// widgets; the records keep what was sent, marked "refresh due", and both twins follow the
// instrument's next reports. The unit menus send the shown number again in the unit chosen.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"

#include "panel_style_texts.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <algorithm>

using qk6120::choice_setting;
using qk6120::value_setting;

// The fourteen unit menus, then, in a two-group window, the demodulator selectors shortened to
// "Demod1" .. "Demod4" (with CH-2 viewed they stand for demodulators 5 to 8).
void lock_in_qk6120_window::create_unit_menus()
{
    // One style text serves every drop menu, so it is built once before the loop.
    const QString style = unit_menu_style(unit_menu_grey());
    const std::array<QPushButton *, qk6120::unit_menu_count> buttons = unit_menu_buttons();
    // The buttons come in twins, so `i / 2` picks the pair's rule. For example, i = 4 (the
    // diagram's demodulator frequency unit) and i = 5 (its tool page twin) both read rule 2 and
    // get the same unit items and width.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const qk6120::unit_menu_pair_rule &rule = qk6120::unit_menus()[i / 2];
        // Each menu is stored at the index of its button. `unit_menu_pair` later turns the sending
        // menu back into that index, so `unit_menus` and `unit_menu_buttons` must keep the same
        // order.
        unit_menus[i] = create_push_button_drop_menu(rule.items, rule.width, no_menu_separator, style, buttons[i], this);
        // All fourteen menus share one slot, which tells them apart by `sender()` rather than by
        // the action it receives.
        connect(unit_menus[i], &QMenu::triggered, this, &lock_in_qk6120_window::lock_in_qk6120_unit_display_slot);
    }
    // A one-group window keeps the selectors' full demodulator lists.
    if (!two_groups)
        return;
    // Both demodulator selectors, the block diagram's and the tool page's, are trimmed the same
    // way so the twins keep matching indices.
    for (QComboBox *selector : {ui->demo_channel_combox_sub_widget_a, ui->demo_channel_combox_tab_a}) {
        // Removing at the limit index repeatedly drops the tail one item at a time, because each
        // removal shifts the next item down to that index. A list already at or below the limit is
        // left alone.
        while (selector->count() > qk6120::group_demodulators)
            selector->removeItem(qk6120::group_demodulators);
    }
}

std::array<QPushButton *, qk6120::unit_menu_count> lock_in_qk6120_window::unit_menu_buttons() const
{
    // Pair order: time constant, internal frequency, demodulator frequency, equation f2, sine
    // amplitude, sine offset, DC level. The equation f2 pair lists its tool page button first.
    // This order must follow `qk6120::unit_menus()`, since slot `i` takes rule `i / 2`.
    return {ui->time_constant_unit_a,       ui->time_constant_unit_tab_a,   ui->internal_frequency_unit_button_a,
            ui->internal_ref_unit_button_tab_a, ui->demo_frequency_unit_sub_widget_a, ui->demo_frequency_unit_tab_a,
            ui->equation_f2_unit_tab,       ui->equation_f2_unit,           ui->fix_sineout_unit_a,
            ui->fix_sineout_unit_tab_a,     ui->offset_sineout_unit_a,      ui->offset_sineout_unit_tab_a,
            ui->auxout_unit_sub_widget_a,   ui->auxout_unit_tab_a};
}

// The entry a unit menu pair reads: the block diagram's, the equation's tool page entry.
QLineEdit *lock_in_qk6120_window::unit_menu_entry(value_setting setting) const
{
    // A unit menu reads the block diagram's entry, not the twin it was opened from. Equation f2
    // reads its tool page entry instead. Settings without a unit menu map to null.
    switch (setting) {
    case value_setting::time_constant: return ui->time_constant_value_a;
    case value_setting::internal_frequency: return ui->internal_frequency_value_edit_a;
    case value_setting::demodulator_frequency: return ui->demo_frequency_value_sub_widget_a;
    case value_setting::equation_f2: return ui->equation_f2_value_tab;
    case value_setting::sine_amplitude: return ui->fix_sineout_value_a;
    case value_setting::sine_offset: return ui->offset_sineout_value_a;
    case value_setting::dc_level: return ui->auxout_value_sub_widget_a;
    default: return nullptr;
    }
}

qk6120::command_context lock_in_qk6120_window::command_context()
{
    // The demodulator address always comes from record A's selection, even with CH-2 viewed. The
    // group comes from the view, and the output channel from the output record.
    return {two_groups, viewed_group(), record_a().selected_demodulator, output.selected_channel};
}

bool lock_in_qk6120_window::send_command(const qk6120::command_rule &rule, const QStringList &values)
{
    // An empty text means `command_text` refused the rule in this context or with these values.
    const QString command = qk6120::command_text(rule.code, rule.by, command_context(), values);
    // On refusal nothing is emitted, and the false return keeps callers from writing the refused
    // value into the records.
    if (command.isEmpty())
        return false;
    emit send_instrument_command(command);
    return true;
}

// The index the signal delivered, whichever twin the operator changed.
void lock_in_qk6120_window::send_choice(choice_setting setting, int index)
{
    // A negative index is a list with no current item, so there is nothing to send.
    if (index < 0)
        return;
    // The list index is turned into the setting's command value. The records keep the index, and
    // only after the command actually went out.
    if (send_command(qk6120::choice_command(setting), {QString::number(qk6120::choice_value(setting, index))}))
        qk6120::keep_sent_choice(setting, index, groups, output, command_context());
}

// A diagram switch sends the opposite of the viewed group's remembered state.
void lock_in_qk6120_window::send_toggle(choice_setting setting, quint16 remembered)
{
    // Zero becomes 1, and any nonzero state becomes 0. The value then goes through `send_choice`
    // like a list index.
    send_choice(setting, remembered == 0 ? 1 : 0);
}

// Sent once the entry has finished and the edit has lost the focus. Text that is no number of the
// setting's kind, a value the setting's limits refuse, or a unit button that names no unit, is
// refused: nothing goes out and the edit shows again what the panel showed.
void lock_in_qk6120_window::finish_value_entry(value_setting setting, QLineEdit *edit, QPushButton *unit)
{
    // When the entry is not yet finished, the edit is left as typed and nothing is sent.
    if (!finished_entry_edit(edit))
        return;
    // With no unit button the number is taken as typed, at scale 1. A button text that
    // `entry_unit_scale` does not know gives no scale, and the entry is refused.
    const std::optional<double> scale = unit ? entry_unit_scale(unit->text()) : 1.0;
    const qk6120::value_rule rule = qk6120::value_command(setting);
    // The harmonic is read as a whole number and ignores any scale. Every other setting is read in
    // its rule's number kind and multiplied by the unit's scale.
    const std::optional<double> value = !scale ? std::nullopt
        : setting == value_setting::harmonic   ? read_whole_number(edit->text(), rule.kind)
                                               : read_entry_number(edit->text(), rule.kind, *scale);
    // A value that could not be read arrives here empty, and that is refused the same way as a
    // value outside the limits.
    send_admitted_value(setting, value, edit);
}

// A value within the setting's limits goes out; anything else returns `edit` to its last good
// text.
void lock_in_qk6120_window::send_admitted_value(value_setting setting, std::optional<double> value, QLineEdit *edit)
{
    // `admitted` yields nothing for an empty value or for one outside the rule's limits.
    const std::optional<double> admitted_value = admitted(value, qk6120::value_command(setting).limits);
    if (!admitted_value) {
        // The edit gets back the text it showed before, since no report will arrive to overwrite
        // the refused entry.
        restore_shown_text(edit);
        return;
    }
    send_value(setting, *admitted_value);
}

void lock_in_qk6120_window::send_value(value_setting setting, double value)
{
    const qk6120::value_rule rule = qk6120::value_command(setting);
    // The number is formatted as the rule requires. The records keep the unformatted double, and
    // only when the command was sent.
    if (send_command(rule.command, {format_entry_number(value, rule.format)}))
        qk6120::keep_sent_value(setting, value, groups, output, command_context());
}

// The selected demodulator's equation with one operand changed; the others as record A keeps
// them.
void lock_in_qk6120_window::send_equation(const std::function<void(qk6120::equation_settings &)> &change)
{
    const quint16 demodulator = record_a().selected_demodulator;
    // A selected demodulator beyond the equation table would index past it, so nothing is sent.
    if (demodulator >= qk6120::demodulator_count)
        return;
    // This works on a copy. Record A's equation stays unchanged unless the command is sent, and
    // then `keep_sent_equation` stores the changed copy.
    qk6120::equation_settings equation = record_a().equation[demodulator];
    change(equation);
    // The command carries every operand of the equation, so changing one operand resends the
    // others as record A holds them.
    if (send_command({command_equation, qk6120::addressing::selected_demodulator}, qk6120::equation_values(equation)))
        qk6120::keep_sent_equation(equation, record_a(), command_context());
}

// A typed equation operand, A or B.
void lock_in_qk6120_window::finish_equation_entry(QLineEdit *edit, bool operand_a)
{
    if (!finished_entry_edit(edit))
        return;
    // Equation operands are read in double precision, with no unit, and checked against the
    // operand limits shared by A and B.
    const std::optional<double> value =
        admitted(read_entry_number(edit->text(), number_kind::double_precision), qk6120::equation_operand_limits);
    if (!value) {
        restore_shown_text(edit);
        return;
    }
    // The lambda captures by reference. This is safe only because `send_equation` calls it before
    // returning.
    send_equation([&](qk6120::equation_settings &equation) { (operand_a ? equation.value_a : equation.value_b) = *value; });
}

void lock_in_qk6120_window::send_equation_choice(int index, bool oscillator)
{
    // An empty list gives index -1, and that must not reach the quint8 cast below.
    if (index < 0)
        return;
    send_equation([&](qk6120::equation_settings &equation) {
        (oscillator ? equation.oscillator : equation.frequency_source) = quint8(index);
    });
}

// Both menus of a pair send the pair's entry in the unit chosen; the unit button keeps its text
// until the instrument's report shows the new value.
void lock_in_qk6120_window::lock_in_qk6120_unit_display_slot(QAction *button)
{
    // A call whose sender is not one of the unit menus, or a null action, finds no pair and is
    // ignored.
    const std::optional<std::size_t> pair = unit_menu_pair(unit_menus, sender());
    if (!pair || !button)
        return;
    const value_setting setting = qk6120::unit_menus()[*pair].setting;
    // The unit comes from the chosen action's text, not from the button, whose text stays as it
    // was.
    const std::optional<double> scale = entry_unit_scale(button->text());
    QLineEdit *entry = unit_menu_entry(setting);
    // An unknown unit sends nothing and leaves the entry untouched. The entry lookup above is
    // harmless here, because it only reads a pointer.
    if (!scale)
        return;
    // The shown number is read in single precision and rescaled to the new unit. If refused, the
    // pair's entry gets its last good text back.
    send_admitted_value(setting, read_entry_number(entry->text(), number_kind::single, *scale), entry);
}

// ---- Switches -----------------------------------------------------------------------------------

void lock_in_qk6120_window::on_input_source_different_button_a_clicked()
{
    // Each diagram switch flips the viewed group's remembered state, not what the button currently
    // shows.
    send_toggle(choice_setting::input_source, viewed_record().input_source);
}

void lock_in_qk6120_window::on_grounding_button_a_clicked()
{
    send_toggle(choice_setting::grounding, viewed_record().grounding);
}

void lock_in_qk6120_window::on_sineout_switch_button_a_clicked()
{
    send_toggle(choice_setting::sine_switch, viewed_record().sine_switch);
}

void lock_in_qk6120_window::on_ttl_switch_button_a_clicked()
{
    send_toggle(choice_setting::ttl_switch, viewed_record().ttl_switch);
}

// ---- Lists ------------------------------------------------------------------------------------

void lock_in_qk6120_window::on_input_source_combobox_a_currentIndexChanged(int index)
{
    // The block diagram's input list sends the input kind, while the tool page's input list sends
    // the input source. These two are not twins of one setting.
    send_choice(choice_setting::input_kind, index);
}

void lock_in_qk6120_window::on_input_source_combobox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::input_source, index);
}

void lock_in_qk6120_window::on_grounding_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::grounding, index);
}

void lock_in_qk6120_window::on_coupling_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::coupling, index);
}

void lock_in_qk6120_window::on_coupling_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::coupling, index);
}

void lock_in_qk6120_window::on_voltage_gain_combobox_a_currentIndexChanged(int index)
{
    // The voltage and current gain lists, with their twins, all send the one input range setting.
    send_choice(choice_setting::input_range, index);
}

void lock_in_qk6120_window::on_voltage_gain_combobox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::input_range, index);
}

void lock_in_qk6120_window::on_current_gain_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::input_range, index);
}

void lock_in_qk6120_window::on_current_gain_combobox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::input_range, index);
}

void lock_in_qk6120_window::on_reference_source_combox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_source, index);
}

void lock_in_qk6120_window::on_reference_source_combobox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_source, index);
}

void lock_in_qk6120_window::on_slope_mode_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_slope, index);
}

void lock_in_qk6120_window::on_slope_mode_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_slope, index);
}

void lock_in_qk6120_window::on_ch_out_source_combox_sub_widget_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_source, index);
}

void lock_in_qk6120_window::on_ch_out_source_combobox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_source, index);
}

void lock_in_qk6120_window::on_ch_out_sensitivity_combox_sub_widget_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_sensitivity, index);
}

void lock_in_qk6120_window::on_ch_out_sensitivity_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_sensitivity, index);
}

void lock_in_qk6120_window::on_sineout_output_mode_combox_tab_a_currentIndexChanged(int index)
{
    // The tool page's sine output mode list sends the same setting as the diagram's sine switch,
    // with the list index as the state.
    send_choice(choice_setting::sine_switch, index);
}

void lock_in_qk6120_window::on_ttl_output_mode_combox_tab_a_currentIndexChanged(int index)
{
    // Likewise, the TTL mode list and the diagram's TTL switch share one setting.
    send_choice(choice_setting::ttl_switch, index);
}

void lock_in_qk6120_window::on_sync_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::sync, index);
}

void lock_in_qk6120_window::on_sync_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::sync, index);
}

void lock_in_qk6120_window::on_filter_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::filter_slope, index);
}

void lock_in_qk6120_window::on_filter_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::filter_slope, index);
}

void lock_in_qk6120_window::on_demo_mode_combox_sub_widget_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::demodulator_mode, index);
}

void lock_in_qk6120_window::on_demo_mode_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::demodulator_mode, index);
}

void lock_in_qk6120_window::on_equation_osc_currentIndexChanged(int index)
{
    // Both oscillator lists write the equation's oscillator field, and both frequency lists below
    // write its frequency source.
    send_equation_choice(index, true);
}

void lock_in_qk6120_window::on_equation_osc_tab_currentIndexChanged(int index)
{
    send_equation_choice(index, true);
}

void lock_in_qk6120_window::on_equation_freq_currentIndexChanged(int index)
{
    send_equation_choice(index, false);
}

void lock_in_qk6120_window::on_equation_freq_tab_currentIndexChanged(int index)
{
    send_equation_choice(index, false);
}

// ---- Typed values -----------------------------------------------------------------------------

void lock_in_qk6120_window::on_time_constant_value_a_editingFinished()
{
    // Each time constant twin reads its own unit button.
    finish_value_entry(value_setting::time_constant, ui->time_constant_value_a, ui->time_constant_unit_a);
}

void lock_in_qk6120_window::on_time_constant_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::time_constant, ui->time_constant_value_tab_a, ui->time_constant_unit_tab_a);
}

void lock_in_qk6120_window::on_demo_phase_value_edit_a_editingFinished()
{
    // Phase has no unit button, so the typed number is sent at scale 1.
    finish_value_entry(value_setting::phase, ui->demo_phase_value_edit_a, nullptr);
}

void lock_in_qk6120_window::on_demo_phase_value_edit_tab_a_editingFinished()
{
    finish_value_entry(value_setting::phase, ui->demo_phase_value_edit_tab_a, nullptr);
}

void lock_in_qk6120_window::on_demo_harm_value_edit_sub_widget_a_editingFinished()
{
    // The harmonic is read as a whole number, so a fractional entry is refused.
    finish_value_entry(value_setting::harmonic, ui->demo_harm_value_edit_sub_widget_a, nullptr);
}

void lock_in_qk6120_window::on_demo_harm_value_edit_tab_a_editingFinished()
{
    finish_value_entry(value_setting::harmonic, ui->demo_harm_value_edit_tab_a, nullptr);
}

void lock_in_qk6120_window::on_internal_frequency_value_edit_a_editingFinished()
{
    // The internal frequency twins have differently named edits and unit buttons, but they lead to
    // one setting.
    finish_value_entry(value_setting::internal_frequency, ui->internal_frequency_value_edit_a,
                       ui->internal_frequency_unit_button_a);
}

void lock_in_qk6120_window::on_internal_ref_value_edit_tab_a_editingFinished()
{
    finish_value_entry(value_setting::internal_frequency, ui->internal_ref_value_edit_tab_a,
                       ui->internal_ref_unit_button_tab_a);
}

void lock_in_qk6120_window::on_demo_frequency_value_sub_widget_a_editingFinished()
{
    finish_value_entry(value_setting::demodulator_frequency, ui->demo_frequency_value_sub_widget_a,
                       ui->demo_frequency_unit_sub_widget_a);
}

void lock_in_qk6120_window::on_demo_frequency_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::demodulator_frequency, ui->demo_frequency_value_tab_a,
                       ui->demo_frequency_unit_tab_a);
}

// Both twins take the tool page's unit.
void lock_in_qk6120_window::on_equation_f2_value_editingFinished()
{
    finish_value_entry(value_setting::equation_f2, ui->equation_f2_value, ui->equation_f2_unit_tab);
}

void lock_in_qk6120_window::on_equation_f2_value_tab_editingFinished()
{
    finish_value_entry(value_setting::equation_f2, ui->equation_f2_value_tab, ui->equation_f2_unit_tab);
}

void lock_in_qk6120_window::on_equation_a_value_editingFinished()
{
    // Operand A from the diagram or tool page edit; `send_equation` addresses it by record A's
    // selected demodulator.
    finish_equation_entry(ui->equation_a_value, true);
}

void lock_in_qk6120_window::on_equation_a_value_tab_editingFinished()
{
    finish_equation_entry(ui->equation_a_value_tab, true);
}

void lock_in_qk6120_window::on_equation_b_value_editingFinished()
{
    finish_equation_entry(ui->equation_b_value, false);
}

void lock_in_qk6120_window::on_equation_b_value_tab_editingFinished()
{
    finish_equation_entry(ui->equation_b_value_tab, false);
}

void lock_in_qk6120_window::on_auxout_value_sub_widget_a_editingFinished()
{
    // The DC level twins each read their own unit button.
    finish_value_entry(value_setting::dc_level, ui->auxout_value_sub_widget_a, ui->auxout_unit_sub_widget_a);
}

void lock_in_qk6120_window::on_auxout_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::dc_level, ui->auxout_value_tab_a, ui->auxout_unit_tab_a);
}

void lock_in_qk6120_window::on_offset_value_sub_widget_a_editingFinished()
{
    // Output offset and expand have no unit button and are sent at scale 1.
    finish_value_entry(value_setting::output_offset, ui->offset_value_sub_widget_a, nullptr);
}

void lock_in_qk6120_window::on_offset_value_edit_tab_a_editingFinished()
{
    finish_value_entry(value_setting::output_offset, ui->offset_value_edit_tab_a, nullptr);
}

void lock_in_qk6120_window::on_expand_value_sub_widget_a_editingFinished()
{
    finish_value_entry(value_setting::output_expand, ui->expand_value_sub_widget_a, nullptr);
}

void lock_in_qk6120_window::on_expand_value_edit_tab_a_editingFinished()
{
    finish_value_entry(value_setting::output_expand, ui->expand_value_edit_tab_a, nullptr);
}

void lock_in_qk6120_window::on_fix_sineout_value_a_editingFinished()
{
    // Sine amplitude and sine offset read each twin's own unit button, the same buttons whose
    // menus resend the diagram entry.
    finish_value_entry(value_setting::sine_amplitude, ui->fix_sineout_value_a, ui->fix_sineout_unit_a);
}

void lock_in_qk6120_window::on_fix_sineout_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::sine_amplitude, ui->fix_sineout_value_tab_a, ui->fix_sineout_unit_tab_a);
}

void lock_in_qk6120_window::on_offset_sineout_value_a_editingFinished()
{
    finish_value_entry(value_setting::sine_offset, ui->offset_sineout_value_a, ui->offset_sineout_unit_a);
}

void lock_in_qk6120_window::on_offset_sineout_value_tab_a_editingFinished()
{
    // The tool page's sine offset twin, sent through the same limits and format as the diagram's
    // entry.
    finish_value_entry(value_setting::sine_offset, ui->offset_sineout_value_tab_a, ui->offset_sineout_unit_tab_a);
}
