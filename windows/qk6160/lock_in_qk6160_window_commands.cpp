// The QK6160 window's setting controls: every operator change sends one command text, addressed
// by the shown demodulator, its inputs, the shown sine output or the chosen channel output. The
// controls never change themselves; they follow the instrument's next reports. The unit menus of
// the value fields send the shown number again in the unit chosen.

#include "lock_in_qk6160_window.h"

#include "ui_lock_in_qk6160_window.h"

#include "lock_in_panel_pairs.h"
#include "panel_style_texts.h"
#include "typed_value_entry.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

using qk6160::choice_setting;
using qk6160::value_setting;

namespace {

// The item of the output mode lists that cannot be chosen.
constexpr int bypass_item = 2;

// Passed unchanged as the form argument to both command builders in send_setting, so every setting
// this window sends uses the same form.
constexpr int channel_form = 2;

} // namespace

// Index i ties rule i of qk6160::unit_menus(), button i of unit_menu_buttons() and menu i of
// unit_menus together. lock_in_qk6160_unit_display_slot later finds the setting by locating the
// sending menu in unit_menus, so both arrays must keep the rule order.
void lock_in_qk6160_window::create_unit_menus()
{
    // Both twins of the output mode list get the item made unselectable, so the operator cannot
    // pick it from either place.
    for (QComboBox *mode : {ui->ch_out_mode_combox_sub_widget_a, ui->ch_out_mode_combox_tab_a})
        set_items_selectable(mode, {bypass_item}, false);

    // One style text is built once and shared by every unit menu.
    const QString style = unit_menu_style(unit_menu_grey());
    const std::array<QPushButton *, qk6160::unit_menu_count> buttons = unit_menu_buttons();
    for (int i = 0; i < qk6160::unit_menu_count; ++i) {
        const qk6160::unit_menu_rule &rule = qk6160::unit_menus()[i];
        // The menu stored at position i is the one the unit slot looks up by sender to recover
        // rule i's setting.
        unit_menus[i] = create_push_button_drop_menu(rule.items, rule.width, no_menu_separator, style, buttons[i], this);
        // Every menu feeds the same slot, which tells them apart only through sender().
        connect(unit_menus[i], &QMenu::triggered, this, &lock_in_qk6160_window::lock_in_qk6160_unit_display_slot);
    }
}

// Position i here receives the menu built from rule i. Each setting appears twice, first its
// block-diagram button and then its tab button, so reordering breaks the pairing.
std::array<QPushButton *, qk6160::unit_menu_count> lock_in_qk6160_window::unit_menu_buttons() const
{
    return {ui->time_constant_unit_a,      ui->time_constant_unit_tab_a, ui->internal_frequency_unit_a,
            ui->internal_frequency_unit_tab_a, ui->fix_sineout_unit_a,   ui->fix_sineout_unit_tab_a,
            ui->add_sineout_unit_a,        ui->add_sineout_unit_tab_a,   ui->auxout_unit_sub_widget_a,
            ui->auxout_unit_tab_a};
}

// Maps a value setting to its block-diagram edit, never the tab twin. The unit menu slot re-reads
// this edit's text whichever menu of the pair was used.
QLineEdit *lock_in_qk6160_window::diagram_value_edit(value_setting setting) const
{
    switch (setting) {
    case value_setting::time_constant: return ui->time_constant_value_a;
    case value_setting::phase: return ui->phase_value_a;
    case value_setting::internal_frequency: return ui->internal_frequency_value_a;
    case value_setting::harmonic: return ui->harm_value_a;
    case value_setting::sine_offset: return ui->add_sineout_value_a;
    case value_setting::sine_amplitude: return ui->fix_sineout_value_a;
    case value_setting::aux_value: return ui->auxout_value_sub_widget_a;
    case value_setting::output_offset: return ui->offset_value_sub_widget_a;
    case value_setting::output_expand: return ui->expand_value_sub_widget_a;
    }
    // Reached only for a value that matches none of the listed enumerators.
    return nullptr;
}

// The channel output index is read from the tab list only. The sub-widget list is kept in step
// with it by show_channel_output, so either list gives the same index.
qk6160::command_context lock_in_qk6160_window::command_context() const
{
    return {remembered, selected_demodulator, selected_sine_output, ui->ch_out_channel_combox_tab_a->currentIndex()};
}

// Returns true only when a command was emitted, which says nothing of whether the instrument
// accepted it. The controls change when its later reports arrive.
bool lock_in_qk6160_window::send_setting(const qk6160::command_rule &rule, const QStringList &values)
{
    // The rule's channel kind is resolved against the current context. An unresolvable channel
    // sends nothing and returns false.
    const std::optional<qint8> channel = qk6160::command_channel(rule.channel, command_context());
    if (!channel)
        return false;
    // The sync filter setting has its own builder; every other code goes through the common
    // lock-in builder with the same arguments.
    const QString command = rule.code == command_sync_filter
                                ? sync_filter_enable_command_create(rule.code, channel_form, values, *channel)
                                : lock_in_command_create(rule.code, channel_form, values, *channel);
    // An empty text from the builder counts as a failed send, and nothing is emitted.
    if (command.isEmpty())
        return false;
    emit send_instrument_command(command);
    return true;
}

// The index the signal delivered, whichever twin the operator changed.
void lock_in_qk6160_window::send_choice(choice_setting setting, int index)
{
    // A negative index, which a list delivers when it has no current item, sends nothing.
    // Otherwise the index goes out as its decimal text, so index 3 is sent as "3".
    if (index < 0)
        return;
    send_setting(qk6160::choice_command(setting), {QString::number(index)});
}

// Sent once the entry has finished and the edit has lost the focus. Text that is not a number, a
// value the setting's limits refuse, or a unit button that names no unit, is refused: nothing goes
// out and the edit shows again what the panel showed.
void lock_in_qk6160_window::finish_value_entry(value_setting setting, QLineEdit *edit, QPushButton *unit)
{
    // Nothing happens unless finished_entry_edit reports the entry as complete, which keeps
    // repeated finish signals from sending twice.
    if (!finished_entry_edit(edit))
        return;
    // Fields without a unit button (phase, harmonic, output offset and expand) pass nullptr and
    // use a scale of 1.0. Otherwise the button's text chooses the scale.
    const std::optional<double> scale = unit ? entry_unit_scale(unit->text()) : 1.0;
    if (!scale) {
        restore_shown_text(edit);
        return;
    }
    // A refused value has already had its text restored inside send_typed_value. A failed send
    // leaves the text as typed and skips the reset below.
    if (!send_typed_value(setting, edit, *scale))
        return;
    // Runs only after a command was emitted, so refused or unsent entries leave the remembered
    // settings untouched.
    qk6160::reset_remembered_value(setting, remembered, command_context());
}

// Shared by typed entry, which passes the unit button's scale, and by the unit menus, which pass
// the chosen item's scale. The text is read, checked against the setting's limits, and sent. Only
// a read or limit failure restores the shown text.
bool lock_in_qk6160_window::send_typed_value(value_setting setting, QLineEdit *edit, double scale)
{
    const qk6160::value_rule rule = qk6160::value_command(setting);
    // The float the text reads is widened and scaled in double precision; the harmonic is a whole
    // number.
    const std::optional<double> read = setting == value_setting::harmonic
                                           ? read_whole_number(edit->text(), rule.kind)
                                           : read_entry_number(edit->text(), rule.kind, scale);
    // A failed read and a number outside rule.limits both end as an empty optional, so they take
    // the same refusal path.
    const std::optional<double> value = admitted(read, rule.limits);
    if (!value) {
        restore_shown_text(edit);
        return false;
    }
    // value_texts turns the admitted number into the command's argument list.
    return send_setting(rule.command, qk6160::value_texts(setting, *value));
}

// Both menus of a pair act on the block-diagram edit; the unit button, the remembered value
// and the focus stay as they are.
void lock_in_qk6160_window::lock_in_qk6160_unit_display_slot(QAction *button)
{
    // The index of the sending menu among unit_menus is the rule index. A sender that is not one
    // of them, or a null action, ends the slot.
    const auto menu = std::find(unit_menus.begin(), unit_menus.end(), sender());
    if (menu == unit_menus.end() || !button)
        return;
    const value_setting setting = qk6160::unit_menus()[std::size_t(menu - unit_menus.begin())].setting;
    // An item text that names no unit sends nothing, and unlike typed entry the edit keeps its
    // text.
    const std::optional<double> scale = entry_unit_scale(button->text());
    // The number already shown in the block-diagram edit is sent again, scaled by the chosen unit,
    // so the number stays the same and only its unit changes.
    if (scale)
        send_typed_value(setting, diagram_value_edit(setting), *scale);
}

// ---- Buttons ----------------------------------------------------------------------------------

void lock_in_qk6160_window::on_auto_range_button_a_clicked()
{
    // Auto range and auto offset carry no values; only the input-type channel is resolved from the
    // context.
    send_setting({command_auto_range, qk6160::channel_rule::input}, {});
}

void lock_in_qk6160_window::on_auto_offset_button_a_clicked()
{
    send_setting({command_auto_offset, qk6160::channel_rule::input}, {});
}

void lock_in_qk6160_window::on_different_swtich_button_a_clicked()
{
    // toggled_input_mode derives the other mode from the context's remembered state. If it gives
    // nothing, nothing is sent. The result goes out through the same command as the input mode
    // lists.
    if (const std::optional<QString> value = qk6160::toggled_input_mode(command_context()))
        send_setting(qk6160::choice_command(choice_setting::input_mode), {*value});
}

void lock_in_qk6160_window::on_sineout_switch_button_a_clicked()
{
    // The switch button and the sine output mode list both send the sine_switch choice, so either
    // control drives one command.
    if (const std::optional<QString> value = qk6160::toggled_sine_switch(command_context()))
        send_setting(qk6160::choice_command(choice_setting::sine_switch), {*value});
}

// ---- Lists ------------------------------------------------------------------------------------

void lock_in_qk6160_window::on_demo_select_combobox_a_currentIndexChanged(int index)
{
    // Each list on the block diagram has a twin on the tool page whose slot sends the same choice
    // with the index it received.
    send_choice(choice_setting::demodulator_input, index);
}

void lock_in_qk6160_window::on_demodulator_select_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::demodulator_input, index);
}

void lock_in_qk6160_window::on_intput_combobox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::input_mode, index);
}

void lock_in_qk6160_window::on_impedance_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::impedance, index);
}

void lock_in_qk6160_window::on_impedance_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::impedance, index);
}

void lock_in_qk6160_window::on_coupling_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::coupling, index);
}

void lock_in_qk6160_window::on_coupling_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::coupling, index);
}

void lock_in_qk6160_window::on_gain_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::gain, index);
}

void lock_in_qk6160_window::on_gain_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::gain, index);
}

void lock_in_qk6160_window::on_adc_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::adc, index);
}

void lock_in_qk6160_window::on_adc_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::adc, index);
}

void lock_in_qk6160_window::on_sync_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::sync, index);
}

void lock_in_qk6160_window::on_sync_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::sync, index);
}

void lock_in_qk6160_window::on_filter_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::filter_slope, index);
}

void lock_in_qk6160_window::on_filter_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::filter_slope, index);
}

void lock_in_qk6160_window::on_reference_source_combox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_source, index);
}

void lock_in_qk6160_window::on_reference_source_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_source, index);
}

void lock_in_qk6160_window::on_ref_in_select_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_input, index);
}

void lock_in_qk6160_window::on_ref_in_select_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_input, index);
}

void lock_in_qk6160_window::on_slope_mode_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_slope, index);
}

void lock_in_qk6160_window::on_slope_mode_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_slope, index);
}

void lock_in_qk6160_window::on_reference_range_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_range, index);
}

void lock_in_qk6160_window::on_reference_range_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::reference_range, index);
}

void lock_in_qk6160_window::on_sineout_output_mode_combox_tab_a_currentIndexChanged(int index)
{
    // The tool-page output mode list of the sine output sends the sine_switch choice, the same
    // setting the switch button toggles.
    send_choice(choice_setting::sine_switch, index);
}

void lock_in_qk6160_window::on_sineout_unit_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::sine_unit, index);
}

void lock_in_qk6160_window::on_sineout_unit_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::sine_unit, index);
}

void lock_in_qk6160_window::on_sineout_impedance_combobox_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::sine_impedance, index);
}

void lock_in_qk6160_window::on_sineout_impedance_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::sine_impedance, index);
}

void lock_in_qk6160_window::on_ch_out_source_combox_sub_widget_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_source, index);
}

void lock_in_qk6160_window::on_ch_out_source_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_source, index);
}

void lock_in_qk6160_window::on_ch_out_sensitivity_combox_sub_widget_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_sensitivity, index);
}

void lock_in_qk6160_window::on_ch_out_sensitivity_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_sensitivity, index);
}

void lock_in_qk6160_window::on_ch_out_mode_combox_sub_widget_a_currentIndexChanged(int index)
{
    // The unselectable item of both output mode lists cannot reach this slot by operator choice.
    send_choice(choice_setting::output_mode, index);
}

void lock_in_qk6160_window::on_ch_out_mode_combox_tab_a_currentIndexChanged(int index)
{
    send_choice(choice_setting::output_mode, index);
}

// ---- Typed values -----------------------------------------------------------------------------

void lock_in_qk6160_window::on_time_constant_value_a_editingFinished()
{
    // Entries with a unit button read their scale from that button's text at the moment editing
    // finishes.
    finish_value_entry(value_setting::time_constant, ui->time_constant_value_a, ui->time_constant_unit_a);
}

void lock_in_qk6160_window::on_time_constant_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::time_constant, ui->time_constant_value_tab_a, ui->time_constant_unit_tab_a);
}

void lock_in_qk6160_window::on_phase_value_a_editingFinished()
{
    // Phase has no unit button, so its number is sent at scale 1.0.
    finish_value_entry(value_setting::phase, ui->phase_value_a, nullptr);
}

void lock_in_qk6160_window::on_phase_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::phase, ui->phase_value_tab_a, nullptr);
}

void lock_in_qk6160_window::on_internal_frequency_value_a_editingFinished()
{
    finish_value_entry(value_setting::internal_frequency, ui->internal_frequency_value_a,
                       ui->internal_frequency_unit_a);
}

void lock_in_qk6160_window::on_internal_frequency_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::internal_frequency, ui->internal_frequency_value_tab_a,
                       ui->internal_frequency_unit_tab_a);
}

void lock_in_qk6160_window::on_harm_value_a_editingFinished()
{
    // The harmonic is read as a whole number, and the scale plays no part.
    finish_value_entry(value_setting::harmonic, ui->harm_value_a, nullptr);
}

void lock_in_qk6160_window::on_harmonic_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::harmonic, ui->harmonic_value_tab_a, nullptr);
}

void lock_in_qk6160_window::on_add_sineout_value_a_editingFinished()
{
    finish_value_entry(value_setting::sine_offset, ui->add_sineout_value_a, ui->add_sineout_unit_a);
}

void lock_in_qk6160_window::on_add_sineout_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::sine_offset, ui->add_sineout_value_tab_a, ui->add_sineout_unit_tab_a);
}

void lock_in_qk6160_window::on_fix_sineout_value_a_editingFinished()
{
    finish_value_entry(value_setting::sine_amplitude, ui->fix_sineout_value_a, ui->fix_sineout_unit_a);
}

void lock_in_qk6160_window::on_fix_sineout_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::sine_amplitude, ui->fix_sineout_value_tab_a, ui->fix_sineout_unit_tab_a);
}

void lock_in_qk6160_window::on_auxout_value_sub_widget_a_editingFinished()
{
    // The aux value fields have unit buttons, while the offset and expand fields below them do
    // not.
    finish_value_entry(value_setting::aux_value, ui->auxout_value_sub_widget_a, ui->auxout_unit_sub_widget_a);
}

void lock_in_qk6160_window::on_auxout_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::aux_value, ui->auxout_value_tab_a, ui->auxout_unit_tab_a);
}

void lock_in_qk6160_window::on_offset_value_sub_widget_a_editingFinished()
{
    finish_value_entry(value_setting::output_offset, ui->offset_value_sub_widget_a, nullptr);
}

void lock_in_qk6160_window::on_offset_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::output_offset, ui->offset_value_tab_a, nullptr);
}

void lock_in_qk6160_window::on_expand_value_sub_widget_a_editingFinished()
{
    finish_value_entry(value_setting::output_expand, ui->expand_value_sub_widget_a, nullptr);
}

void lock_in_qk6160_window::on_expand_value_tab_a_editingFinished()
{
    finish_value_entry(value_setting::output_expand, ui->expand_value_tab_a, nullptr);
}
