// The QK5140 window's reference panel: reference source, trigger edge, phase, internal
// frequency and the frequency sweep, each on the diagram (or its sweep pop-up) and on the
// reference page of the settings pages. A choice sends its setting; only the answer changes the record and the
// widgets.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_panel_pairs.h"

#include "lock_in_component_tools.h"
#include "lock_in_diagram_looks.h"
#include "panel_field_values.h"
#include "qk5140_settings_store.h"
#include "unit_format.h"

#include <QIcon>

#include <cmath>

namespace {

namespace list_size = qk5140::list_size;

enum reference_kind : qint32 { reference_external = 0, reference_internal = 1, reference_sweep = 2 };
constexpr qint32 sweep_linear = 0;

} // namespace

// Shared range test for every list value that comes from an answer, a loaded record or a combo
// box. It passes 0 up to item_count - 1: with item_count 3, the values 0, 1 and 2 pass, while -1
// (what a combo box reports when nothing is selected) and 3 fail.
bool lockin_amplifier_QK5140::is_list_entry(qint32 value, int item_count)
{
    return value >= 0 && value < item_count;
}

// ---- Operator choices ----

void lockin_amplifier_QK5140::on_ReferenceSource_Combox_currentIndexChanged(int index)
{
    // The chosen index and the list's size go to send_list_choice, the path shared by the
    // reference source, trigger, sweep type and run mode choices.
    send_list_choice(reply_code::reference_source, index, list_size::reference_source);
}

// The settings page's list takes the same path as the diagram's list, so either one sends the same
// setting.
void lockin_amplifier_QK5140::on_ReferenceSource_Combox_Tab_currentIndexChanged(int index)
{
    on_ReferenceSource_Combox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_TriggerMode_Combox_currentIndexChanged(int index)
{
    // The trigger edge is checked against its own list size, not the reference source's.
    send_list_choice(reply_code::trigger_mode, index, list_size::trigger_mode);
}

void lockin_amplifier_QK5140::on_TriggerMode_Combox_Tab_currentIndexChanged(int index)
{
    on_TriggerMode_Combox_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_Sweep_Type_Combox_SubWidget_currentIndexChanged(int index)
{
    send_list_choice(reply_code::sweep_type, index, list_size::sweep_type);
}

void lockin_amplifier_QK5140::on_Sweep_Type_Combox_Tab_currentIndexChanged(int index)
{
    on_Sweep_Type_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_SweepRunMode_Combox_SubWidget_currentIndexChanged(int index)
{
    // The sweep run mode uses the shared run_mode list size, the same size the sine-out run mode
    // lists use.
    send_list_choice(reply_code::sweep_run_mode, index, list_size::run_mode);
}

void lockin_amplifier_QK5140::on_SweepRunMode_Combox_Tab_currentIndexChanged(int index)
{
    on_SweepRunMode_Combox_SubWidget_currentIndexChanged(index);
}

void lockin_amplifier_QK5140::on_TriggerMode_Button_clicked()
{
    // The diagram's trigger button only opens the list; the setting goes out when the operator
    // picks an entry, through the handler above.
    ui->TriggerMode_Combox->showPopup();
}

// Ready for typing a new phase.
void lockin_amplifier_QK5140::on_Phase_Button_clicked()
{
    // With the old text selected and the field focused, the first key typed replaces the whole
    // value.
    lock_in_component_tools().select_line_edit_text_and_focus(ui->Phase_Value);
}

// ---- Answers ----

void lockin_amplifier_QK5140::apply_phase_reply(const reply_fields &fields)
{
    // The answer is narrowed to float to fit the record, and the record's value is what both phase
    // fields then show.
    frequency_parameters.phase = float(fields.values[0]);
    phase_display(frequency_parameters.phase, ui->Phase_Value, ui->Phase_Value_Tab);
}

void lockin_amplifier_QK5140::apply_reference_source_reply(const reply_fields &fields)
{
    // The range check is left to reference_source_display, which updates the record only for a
    // list entry.
    reference_source_display(qint32(fields.values[0]));
}

void lockin_amplifier_QK5140::apply_trigger_mode_reply(const reply_fields &fields)
{
    trigger_mode_display(qint32(fields.values[0]));
}

void lockin_amplifier_QK5140::apply_frequency_reply(const reply_fields &fields)
{
    // Frequency answers are held to the window's limits in keep_frequency, not here.
    frequency_display(fields.values[0]);
}

void lockin_amplifier_QK5140::apply_sweep_type_reply(const reply_fields &fields)
{
    // Unlike the other list answers, the sweep type is recorded here (as qint16), because
    // sweep_type_display never writes the record. The check comes first, so an out-of-range type
    // changes neither the record nor the widgets.
    const auto type = qint32(fields.values[0]);
    if (!is_list_entry(type, list_size::sweep_type))
        return;
    frequency_parameters.sweep_type = qint16(type);
    sweep_type_display(type);
}

void lockin_amplifier_QK5140::apply_start_frequency_reply(const reply_fields &fields)
{
    start_frequency_display(fields.values[0]);
}

void lockin_amplifier_QK5140::apply_stop_frequency_reply(const reply_fields &fields)
{
    stop_frequency_display(fields.values[0]);
}

void lockin_amplifier_QK5140::apply_step_frequency_reply(const reply_fields &fields)
{
    step_frequency_display(fields.values[0]);
}

void lockin_amplifier_QK5140::apply_sweep_step_percent_reply(const reply_fields &fields)
{
    // The step percent is recorded and shown just as it was read.
    frequency_parameters.sweep_step_percent = fields.values[0];
    percent_value_display(fields.values[0], ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab);
}

void lockin_amplifier_QK5140::apply_sweep_step_time_reply(const reply_fields &fields)
{
    // The answer is narrowed to qint32, and the record's value is what both step time fields show.
    frequency_parameters.sweep_step_time = qint32(fields.values[0]);
    step_time_display(frequency_parameters.sweep_step_time, ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab);
}

void lockin_amplifier_QK5140::apply_sweep_run_mode_reply(const reply_fields &fields)
{
    sweep_run_mode_display(qint32(fields.values[0]));
}

// The sweeper or PID window has set the frequency, which needs the internal reference.
void lockin_amplifier_QK5140::push_reference_frequency(double hertz)
{
    // The limit check comes first, so an out-of-range push does not switch the reference source
    // for a value that keep_frequency would then refuse.
    if (!qk5140::limits::frequency.admits(hertz))
        return;
    // Only the widgets and the record move to the internal source. reference_source_display sends
    // nothing, and it is skipped when the source is already internal.
    if (frequency_parameters.reference_source != reference_internal)
        reference_source_display(reference_internal);
    frequency_display(hertz);
}

// ---- Refreshers ----

void lockin_amplifier_QK5140::reference_source_display(qint32 source)
{
    // Nothing is touched for an unknown source: the widgets and the record keep their old state.
    if (!is_list_entry(source, list_size::reference_source))
        return;
    set_combo_pair_silently(source, ui->ReferenceSource_Combox, ui->ReferenceSource_Combox_Tab);
    reference_source_widgets_display(source);
    // The record is written only after the widgets show the new source.
    frequency_parameters.reference_source = source;
}

// The external reference shows the trigger edge and the PLL state, the internal one the
// frequency field, the sweep the sweep fields of the tab page (the diagram's sweep pop-up opens
// from the frequency button).
void lockin_amplifier_QK5140::reference_source_widgets_display(qint32 source)
{
    if (!is_list_entry(source, list_size::reference_source))
        return;
    // For the sweep source (2), both flags are false.
    show_reference_source_look(*ui, source == reference_external, source == reference_internal);
    // The settings page's sweep fields show only for the sweep source and hide for external and
    // internal.
    lock_in_component_tools().set_widgets_hidden(source != reference_sweep, {ui->Sweep_Frequency_widget_Tab});
}

void lockin_amplifier_QK5140::trigger_mode_display(qint32 mode)
{
    if (!is_list_entry(mode, list_size::trigger_mode))
        return;
    // The trigger record is written before the lists move, but only after the range check.
    frequency_parameters.trigger_mode = mode;
    set_combo_pair_silently(mode, ui->TriggerMode_Combox, ui->TriggerMode_Combox_Tab);
}

// The step frequency and the step percent share one place in the layout.
void lockin_amplifier_QK5140::sweep_type_display(qint32 type)
{
    if (!is_list_entry(type, list_size::sweep_type))
        return;
    set_combo_pair_silently(type, ui->Sweep_Type_Combox_SubWidget, ui->Sweep_Type_Combox_Tab);
    // Type 0 hides the step percent fields on both the pop-up and the settings page and shows the
    // step frequency fields; any other type reverses this.
    const bool linear = type == sweep_linear;
    lock_in_component_tools tools;
    tools.set_widgets_hidden(linear, {ui->StepPercent_Label_SubWidget, ui->StepPercent_Unit_SubWidget,
                                      ui->StepPercent_Value_SubWidget, ui->StepPercent_Label_Tab,
                                      ui->StepPercent_Unit_Tab, ui->StepPercent_Value_Tab});
    tools.set_widgets_hidden(!linear, {ui->StepFrequency_Label_SubWidget, ui->StepFrequency_Unit_SubWidget,
                                       ui->StepFrequency_Value_SubWidget, ui->StepFrequency_Label,
                                       ui->StepFrequency_Unit_Tab, ui->StepFrequency_Value_Tab});
}

void lockin_amplifier_QK5140::sweep_run_mode_display(qint32 mode)
{
    if (!is_list_entry(mode, list_size::run_mode))
        return;
    frequency_parameters.sweep_run_mode = mode;
    set_combo_pair_silently(mode, ui->SweepRunMode_Combox_SubWidget, ui->SweepRunMode_Combox_Tab);
}

void lockin_amplifier_QK5140::phase_display(float degrees, QLineEdit *edit, QLineEdit *tab_edit)
{
    lock_in_component_tools().phase_component_display(degrees, edit, tab_edit);
}

// Built anew on each call: four bindings, each of a reply code, the record's value and unit
// members, and the four widgets. keep_frequency assigns through the value and unit members of a
// const pair, so these refer into frequency_parameters. The refreshers index the array with
// main_unit_pair, start_unit_pair, stop_unit_pair and step_unit_pair, so the entries must stay in
// that order.
std::array<lockin_amplifier_QK5140::frequency_field_pair, lockin_amplifier_QK5140::unit_pair_count>
lockin_amplifier_QK5140::frequency_field_pairs()
{
    // A reference, not a copy, so the bindings write into the window's record.
    qk5140_frequency_parameters &p = frequency_parameters;
    return {{
        {reply_code::frequency, p.frequency_value, p.frequency_unit, ui->Internal_Frequency_Value_Edit,
         ui->Internal_Frequency_Value_Tab, ui->Internal_Frequency_Unit_Edit, ui->Internal_Frequency_Unit_Tab},
        {reply_code::start_frequency, p.start_frequency_value, p.start_frequency_unit,
         ui->StartFrequency_Value_SubWidget, ui->StartFrequency_Value_Tab, ui->StartFrequency_Unit_SubWidget,
         ui->StartFrequency_Unit_Tab},
        {reply_code::stop_frequency, p.stop_frequency_value, p.stop_frequency_unit, ui->StopFrequency_Value_SubWidget,
         ui->StopFrequency_Value_Tab, ui->StopFrequency_Unit_SubWidget, ui->StopFrequency_Unit_Tab},
        {reply_code::step_frequency, p.step_frequency_value, p.step_frequency_unit, ui->StepFrequency_Value_SubWidget,
         ui->StepFrequency_Value_Tab, ui->StepFrequency_Unit_SubWidget, ui->StepFrequency_Unit_Tab},
    }};
}

void lockin_amplifier_QK5140::frequency_display(double hertz)
{
    // The main pair is the internal frequency, on the diagram and on the settings page.
    keep_frequency(hertz, frequency_field_pairs()[main_unit_pair]);
}

void lockin_amplifier_QK5140::start_frequency_display(double hertz)
{
    keep_frequency(hertz, frequency_field_pairs()[start_unit_pair]);
}

void lockin_amplifier_QK5140::stop_frequency_display(double hertz)
{
    keep_frequency(hertz, frequency_field_pairs()[stop_unit_pair]);
}

void lockin_amplifier_QK5140::step_frequency_display(double hertz)
{
    keep_frequency(hertz, frequency_field_pairs()[step_unit_pair]);
}

// A frequency outside the window's limits (an answer or a pushed value) changes nothing.
void lockin_amplifier_QK5140::keep_frequency(double hertz, const frequency_field_pair &fields)
{
    // A refused value leaves the record and all four widgets unchanged.
    if (!qk5140::limits::frequency.admits(hertz))
        return;
    // The record keeps the frequency split into a value and a unit factor; their product is what
    // frequency_value_display converts back for showing.
    const frequency_pair pair = saved_frequency_pair(hertz);
    fields.value = pair.value;
    fields.unit = pair.unit;
    // The widgets are filled from the record just written, the same path used when settings are
    // loaded.
    show_frequency(fields);
}

void lockin_amplifier_QK5140::show_frequency(const frequency_field_pair &fields)
{
    frequency_value_display(fields.value, fields.unit, fields.edit, fields.tab_edit, fields.unit_button,
                            fields.tab_unit_button);
}

void lockin_amplifier_QK5140::frequency_value_display(double value, double unit, QLineEdit *edit,
                                                      QLineEdit *tab_edit, QPushButton *unit_button,
                                                      QPushButton *tab_unit_button)
{
    // A frequency field shows no megahertz.
    const shown_value<double> shown = shown_frequency_of(value * unit);
    // The diagram's and the settings page's unit buttons always get the same unit text.
    unit_button->setText(shown.unit);
    tab_unit_button->setText(shown.unit);
    // Both edits get three decimals, so a shown number of 12.5 reads "12.500".
    set_text_pair(QString::number(shown.number, 'f', 3), edit, tab_edit);
}

void lockin_amplifier_QK5140::percent_value_display(double percent, QLineEdit *edit, QLineEdit *tab_edit)
{
    // Formatting is left to percent_field_text; both edits get the same text.
    set_text_pair(percent_field_text(percent), edit, tab_edit);
}

void lockin_amplifier_QK5140::step_time_display(qint32 milliseconds, QLineEdit *edit, QLineEdit *tab_edit)
{
    // The same for the step time, given in milliseconds.
    set_text_pair(step_time_field_text(milliseconds), edit, tab_edit);
}
