// Read-back and state displays of the PXIe window: a value the instrument reported, the settings
// file restored or the other copy of a control chose goes into the tables and onto both copies,
// combo boxes with their signals blocked, so nothing is sent. Also the panel variants, the status
// lamps and the chart's value axis for the input range.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "kelvara_chart_axis_painter.h"
#include "lock_in_chart_tools.h"
#include "lock_in_panel_pairs.h"
#include "panel_style_texts.h"
#include "panel_value_texts.h"
#include "unit_format.h"

#include <QLineEdit>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// The sample trigger sources other than "Internal": chosen freely over Ethernet, not at all on
// the serial link.
const std::initializer_list<int> auxiliary_trigger_sources{1, 2};

// Reference source indices, in the order reference_panel_display switches on them. Any other
// source admitted by the list takes the hub column there.
constexpr int reference_external = 0;
constexpr int reference_internal = 1;
constexpr int reference_self = 2;

// Fixed three decimals, so for example 12.5 reads "12.500" in every value edit that uses this.
QString three_decimals(double value)
{
    return QString::number(value, 'f', 3);
}

// Gives the same text to every edit listed, which keeps the sub-widget and tab copies of a control
// equal.
void set_texts(const QString &text, std::initializer_list<QLineEdit *> edits)
{
    for (QLineEdit *edit : edits)
        edit->setText(text);
}

// A unit button keeps its text for a multiplier outside the ladder.
void set_unit_texts(double multiplier, unit_ladder_kind ladder, const QString &suffix,
                    std::initializer_list<QAbstractButton *> buttons)
{
    const QString unit = unit_text_of(multiplier, ladder);
    if (unit.isEmpty())
        return;
    // The suffix follows the unit text, so the amplitude buttons read the unit followed by "rms".
    for (QAbstractButton *button : buttons)
        button->setText(unit + suffix);
}

// A unit multiplier kept in single precision (0.001f is not 0.001) as the ladder's multiplier it
// was taken from.
double single_precision_unit(float unit, unit_ladder_kind ladder)
{
    return value_in_unit_of(double(unit), ladder, false, false).multiplier;
}

void set_shown(bool shown, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

// What one widget group of the reference panel does for a source: shown, hidden, or unchanged.
enum class look : char { show, hide, keep };
// keep leaves the widgets as the previous source left them. For Self this means the internal
// frequency edits and the trigger-mode widgets stay as they were.
void apply_look(look what, std::initializer_list<QWidget *> widgets)
{
    if (what != look::keep)
        set_shown(what == look::show, widgets);
}

// The output and demodulator a record's panel shows, held to their lists.
int shown_output(const pxie_channel_out_settings &record)
{
    // A stored channel outside the list falls back to 0. output_panel_display then uses that index
    // to read the per-output arrays.
    return pxie::is_in_list(record.output_channel, pxie::last_output_channel) ? record.output_channel : 0;
}

// The same fallback for demodulators: demodulator_panel_display indexes mode, harmonic and
// arbitrary arrays with this value.
int shown_demodulator(const pxie_demodulator_settings &record)
{
    return pxie::is_in_list(record.demodulator_channel, pxie::last_demodulator_channel) ? record.demodulator_channel
                                                                                        : 0;
}

// Program-wide, like the overload blink: every PXIe window counts the same reports.
pxie::harmonic_report_counters harmonic_counters;

} // namespace

// Applies change to each record index written_records() yields. Every display below calls it
// before touching widgets, so the tables change even when the panel shows a different record.
template <typename Record, typename Change>
void Lockin_Amplifier_PXIE::write_records(pxie_records<Record> &records, Change change)
{
    for (int r : written_records())
        change(records[size_t(r)]);
}

// Index 0 is the base phase and 1 to 7 are the demodulator phases. Each pair is the sub-widget
// edit first and the tab edit second.
std::pair<QLineEdit *, QLineEdit *> Lockin_Amplifier_PXIE::phase_edits(int index) const
{
    const std::array<std::pair<QLineEdit *, QLineEdit *>, pxie_phase_count> edits{{
        {ui->PhaseBase_Value_SubWidget, ui->PhaseBase_Value_Tab},
        {ui->PhaseDemo1_Value_SubWidget, ui->PhaseDemo1_Value_Tab},
        {ui->PhaseDemo2_Value_SubWidget, ui->PhaseDemo2_Value_Tab},
        {ui->PhaseDemo3_Value_SubWidget, ui->PhaseDemo3_Value_Tab},
        {ui->PhaseDemo4_Value_SubWidget, ui->PhaseDemo4_Value_Tab},
        {ui->PhaseDemo5_Value_SubWidget, ui->PhaseDemo5_Value_Tab},
        {ui->PhaseDemo6_Value_SubWidget, ui->PhaseDemo6_Value_Tab},
        {ui->PhaseDemo7_Value_SubWidget, ui->PhaseDemo7_Value_Tab},
    }};
    // The index is not checked here; phase_display bounds it to pxie_phase_count before calling.
    return edits[size_t(index)];
}

// ---- Input panel -------------------------------------------------------------------------------

bool Lockin_Amplifier_PXIE::input_source_display(qint64 source)
{
    // A source outside the list returns false, and nothing is written.
    if (!pxie::is_in_list(source, pxie::last_input_source))
        return false;
    // For a voltage source, differential follows the source: 0 gives false and 1 gives true. The
    // current source leaves the stored differential flag untouched.
    write_records(tables.input_settings, [source](pxie_input_settings &r) {
        r.input_source = qint32(source);
        if (source != pxie::current_input_source)
            r.differential = source == 1;
    });
    // The tables are already written, so the value counts as accepted even when the answer is not
    // shown.
    if (!answer_shown())
        return true;
    const pxie_input_settings &selected = tables.input_settings[size_t(selected_record())];
    // The mode list has two entries: 1 for the current source and 0 for any voltage source.
    set_combobox_index_silently(source == pxie::current_input_source ? 1 : 0, ui->InputMode_ComboBox);
    input_mode_display(source);
    set_combobox_index_silently(int(source), ui->IntputSource_Combobox_Tab);
    // The range comes from the selected record, because only the source changed. The source
    // decides between an amps and a volts axis.
    update_value_axis_for_range(selected.input_range, source);
    return true;
}

void Lockin_Amplifier_PXIE::input_mode_display(qint64 source)
{
    if (!pxie::is_in_list(source, pxie::last_input_source))
        return;
    // For the current source, the current widgets are shown and the voltage widgets hidden, and
    // the method returns before the differential switch is styled.
    const bool current = source == pxie::current_input_source;
    set_shown(!current, {ui->Intput_A, ui->Intput_B, ui->InputB_Line, ui->InputA_To_Coupling_Line, ui->Diff_Swtich,
                         ui->Diff_Switch_Line, ui->Range_ComboBox, ui->Range_Combox_Tab});
    set_shown(current, {ui->Intput_I, ui->Current_widget, ui->Current_To_Coupling_Line, ui->Range_A_ComboBox,
                        ui->Range_A_Combox_Tab});
    if (current)
        return;
    const bool differential = source == 1;
    // Writes only the selected record, unlike the write_records pass in input_source_display that
    // also calls this.
    tables.input_settings[size_t(selected_record())].differential = differential;
    ui->Diff_Swtich->setStyleSheet(switch_button_style(panel_switch::differential, differential));
    ui->Diff_Switch_Line->setStyleSheet(switch_line_style(panel_switch::differential, differential));
}

void Lockin_Amplifier_PXIE::coupling_display(bool coupled)
{
    write_records(tables.input_settings, [coupled](pxie_input_settings &r) { r.coupling = coupled; });
    if (!answer_shown())
        return;
    // Coupled is index 1 in both coupling lists.
    set_combobox_index_silently(coupled ? 1 : 0, ui->Coupling_ComboBox);
    set_combobox_index_silently(coupled ? 1 : 0, ui->Coupling_Combox_Tab);
}

// The chart's amplitude axis follows the selected channel's new range.
bool Lockin_Amplifier_PXIE::input_range_display(qint64 range)
{
    if (!pxie::is_in_list(range, pxie::last_input_range))
        return false;
    write_records(tables.input_settings, [range](pxie_input_settings &r) { r.input_range = qint32(range); });
    if (!answer_shown())
        return true;
    // The voltage and current range lists take the same index, so both kinds share their range
    // numbering.
    for (QComboBox *list : {ui->Range_ComboBox, ui->Range_Combox_Tab, ui->Range_A_ComboBox, ui->Range_A_Combox_Tab})
        set_combobox_index_silently(int(range), list);
    // Uses the selected record's source to choose amps or volts for the axis.
    update_value_axis_for_range(range, tables.input_settings[size_t(selected_record())].input_source);
    return true;
}

bool Lockin_Amplifier_PXIE::filter_slope_display(qint64 slope)
{
    if (!pxie::is_in_list(slope, pxie::last_filter_slope))
        return false;
    write_records(tables.input_settings, [slope](pxie_input_settings &r) { r.filter_slope = qint32(slope); });
    if (!answer_shown())
        return true;
    set_combobox_index_silently(int(slope), ui->Filter_ComboBox);
    set_combobox_index_silently(int(slope), ui->Filter_Combox_Tab);
    return true;
}

bool Lockin_Amplifier_PXIE::sync_filter_display(bool on)
{
    // Any bool is accepted, so this always returns true.
    write_records(tables.input_settings, [on](pxie_input_settings &r) { r.sync = on; });
    if (!answer_shown())
        return true;
    set_combobox_index_silently(on ? 1 : 0, ui->Sync_ComboBox);
    set_combobox_index_silently(on ? 1 : 0, ui->Sync_Combox_Tab);
    return true;
}

// Resets only the two lists to index 0. The sync flag in the tables keeps its value.
void Lockin_Amplifier_PXIE::dynamic_close_sync_process_display()
{
    set_combobox_index_silently(0, ui->Sync_ComboBox);
    set_combobox_index_silently(0, ui->Sync_Combox_Tab);
}

bool Lockin_Amplifier_PXIE::time_display(double seconds)
{
    // Outside the time-constant limits, false is returned and the tables are not written.
    if (!pxie::limits::time_constant.admits(seconds))
        return false;
    // Splits seconds into a number and a multiplier of the time-constant ladder. The records keep
    // both parts, and show_time_constant receives them as they are.
    const value_in_unit kept = value_in_unit_of(seconds, unit_ladder_kind::time_constant, false, false);
    write_records(tables.input_settings, [&kept](pxie_input_settings &r) {
        r.time_constant_value = kept.number;
        r.time_constant_unit = kept.multiplier;
    });
    if (answer_shown())
        show_time_constant(kept.number, kept.multiplier);
    return true;
}

void Lockin_Amplifier_PXIE::show_time_constant(double value, double unit)
{
    set_texts(three_decimals(value), {ui->TimeConstant_Value, ui->TimeConstant_Value_Tab});
    // Time-constant unit buttons get no suffix. A multiplier with no ladder text leaves them
    // unchanged.
    set_unit_texts(unit, unit_ladder_kind::time_constant, {}, {ui->TimeConstant_Unit, ui->TimeConstant_Unit_Tab});
}

// ---- Reference panel ---------------------------------------------------------------------------

float Lockin_Amplifier_PXIE::phase_display(float degrees, int index)
{
    // An index outside the phase array returns 0 without touching tables or edits.
    if (index < 0 || index >= pxie_phase_count)
        return 0;
    const auto [edit, tab_edit] = phase_edits(index);
    // Rejected degrees leave tables and edits as they were.
    if (pxie::limits::phase.admits(double(degrees))) {
        write_records(tables.reference_settings,
                      [degrees, index](pxie_reference_settings &r) { r.phase[size_t(index)] = degrees; });
        if (answer_shown())
            phase_component_display(degrees, edit, tab_edit);
    }
    // Returns the tab edit's text as a float, so the caller gets the phase the panel shows. That
    // is the previous one when the value was rejected or the answer is not shown.
    return tab_edit->text().toFloat();
}

bool Lockin_Amplifier_PXIE::reference_source_display(qint64 source)
{
    if (!pxie::is_in_list(source, pxie::last_reference_source))
        return false;
    write_records(tables.reference_settings,
                  [source](pxie_reference_settings &r) { r.reference_source = qint32(source); });
    if (!answer_shown())
        return true;
    set_combobox_index_silently(int(source), ui->ReferenceSource_Combox);
    set_combobox_index_silently(int(source), ui->ReferenceSource_Combox_Tab);
    // Switches the panel variant to the new source after both lists are set.
    reference_panel_display(source);
    return true;
}

void Lockin_Amplifier_PXIE::reference_panel_display(qint64 source)
{
    if (!pxie::is_in_list(source, pxie::last_reference_source))
        return;
    // Per source: External, Internal, Self, Hub.
    const auto by_source = [source](look external, look internal, look self, look hub) {
        switch (source) {
        case reference_external: return external;
        case reference_internal: return internal;
        case reference_self: return self;
        default: return hub;
        }
    };
    const look s = look::show;
    const look h = look::hide;
    const look k = look::keep;
    // For example, source 1 (Internal) shows the internal frequency edits, External and Hub hide
    // them, and Self keeps them as they were.
    apply_look(by_source(h, s, k, h), {ui->Internal_Frequency_Value_Edit, ui->Internal_Frequency_Unit_Edit});
    apply_look(by_source(h, s, h, h), {ui->Internal_Frequency_widget_Tab, ui->Local_Oscillatorlabel});
    apply_look(by_source(h, h, s, h), {ui->Self_Road, ui->Self_Road_2, ui->Self_Point, ui->Line_Local_Oscillartor_5});
    apply_look(by_source(s, h, s, h), {ui->Phase_Label_4});
    apply_look(by_source(s, h, s, s), {ui->PLL_Button, ui->Frequency_State_label, ui->PLL_State_label});
    apply_look(by_source(s, h, h, s), {ui->REFIN_Label});
    apply_look(by_source(s, s, h, s), {ui->Not_Self_Road, ui->Internal_External_widget});
    apply_look(by_source(s, h, k, h), {ui->Slope_Oscillatorlabel, ui->TriggerMode_Button, ui->TriggerMode_Combox});
    apply_look(by_source(s, h, h, h), {ui->External_Frequency_widget_Tab});
    // Self leaves the frequency button's icon unchanged. Internal gets the oscillator icon, and
    // External and Hub get the external one.
    if (source != reference_self) {
        ui->Frequency_Button->setIcon(QIcon(source == reference_internal
                                                ? QStringLiteral(":/LockIn/Icon/LockIn/Oscillator.png")
                                                : QStringLiteral(":/LockIn/Icon/LockIn/Extern.png")));
    }
}

void Lockin_Amplifier_PXIE::hub_reference_display(qint64 source)
{
    // Only sources 0 and 1 change the hub internal-frequency widget, and only 1 shows it. Other
    // sources leave its visibility.
    if (source == 0 || source == 1)
        ui->hub_internal_frequency_widget_tab->setVisible(source == 1);
    // The list is set only when the source is among its items. This method writes nothing to the
    // tables.
    if (pxie::is_in_list(source, ui->hub_reference_source_tab->count() - 1))
        set_combobox_index_silently(int(source), ui->hub_reference_source_tab);
}

bool Lockin_Amplifier_PXIE::trigger_mode_display(qint64 mode)
{
    if (!pxie::is_in_list(mode, pxie::last_trigger_mode))
        return false;
    write_records(tables.reference_settings, [mode](pxie_reference_settings &r) { r.trigger_mode = qint32(mode); });
    if (!answer_shown())
        return true;
    set_combobox_index_silently(int(mode), ui->TriggerMode_Combox);
    set_combobox_index_silently(int(mode), ui->TriggerMode_Combox_Tab);
    return true;
}

// Frequencies carry into the next unit from 999.9995 of theirs.
bool Lockin_Amplifier_PXIE::frequency_display(double hertz)
{
    // Bounds come from frequency_limits(), the same check the hub and arbitrary frequencies use.
    if (!frequency_limits().admits(hertz))
        return false;
    const value_in_unit kept = value_in_unit_of(hertz, unit_ladder_kind::frequency, false, true);
    // The number and the multiplier are stored as doubles, unlike the sine settings, which keep
    // floats.
    write_records(tables.reference_settings, [&kept](pxie_reference_settings &r) {
        r.frequency_value = kept.number;
        r.frequency_unit = kept.multiplier;
    });
    if (answer_shown())
        show_frequency(kept.number, kept.multiplier);
    return true;
}

void Lockin_Amplifier_PXIE::show_frequency(double value, double unit)
{
    set_texts(three_decimals(value), {ui->Internal_Frequency_Value_Edit, ui->Internal_Frequency_Value_Tab});
    set_unit_texts(unit, unit_ladder_kind::frequency, {},
                   {ui->Internal_Frequency_Unit_Edit, ui->Internal_Frequency_Unit_Tab});
}

// One frequency for the whole hub.
bool Lockin_Amplifier_PXIE::hub_frequency_display(double hertz)
{
    if (!frequency_limits().admits(hertz))
        return false;
    const value_in_unit kept = value_in_unit_of(hertz, unit_ladder_kind::frequency, false, true);
    // The one hub_reference record is written directly, not through write_records. It is shown
    // regardless of answer_shown.
    tables.hub_reference.frequency_value = kept.number;
    tables.hub_reference.frequency_unit = kept.multiplier;
    show_hub_frequency(kept.number, kept.multiplier);
    return true;
}

void Lockin_Amplifier_PXIE::show_hub_frequency(double value, double unit)
{
    set_texts(three_decimals(value), {ui->hub_internal_frequency_value_tab});
    set_unit_texts(unit, unit_ladder_kind::frequency, {}, {ui->hub_internal_frequency_unit_tab});
}

// ---- Sine output -------------------------------------------------------------------------------

void Lockin_Amplifier_PXIE::sineout_type_display(qint64 type)
{
    // Any nonzero type counts as sine on.
    write_records(tables.sineout_settings, [type](pxie_sineout_settings &r) { r.sine_on = type != 0; });
    if (!answer_shown())
        return;
    // The type list is set only for an index within its items.
    if (pxie::is_in_list(type, ui->SweepSineout_Type_Combox_Tab->count() - 1))
        set_combobox_index_silently(int(type), ui->SweepSineout_Type_Combox_Tab);
    // The switch is styled from the selected record's flag, not from the reported type.
    sineout_switch_display(tables.sineout_settings[size_t(selected_record())].sine_on);
}

void Lockin_Amplifier_PXIE::sineout_switch_display(bool on)
{
    ui->Sineout_Switch_Button->setStyleSheet(switch_button_style(panel_switch::output, on));
    ui->Sineout_Switch_Road->setStyleSheet(switch_line_style(panel_switch::output, on));
}

bool Lockin_Amplifier_PXIE::sine_amplitude_display(double volts)
{
    if (!pxie::limits::sine_amplitude.admits(volts))
        return false;
    const value_in_unit kept = value_in_unit_of(volts, unit_ladder_kind::amplitude, false, false);
    write_records(tables.sineout_settings, [&kept](pxie_sineout_settings &r) {
        // Stored in single precision. The show methods therefore snap the multiplier back to the
        // ladder before looking up its text.
        r.amplitude_value = float(kept.number);
        r.amplitude_unit = float(kept.multiplier);
    });
    if (answer_shown())
        show_sine_amplitude(float(kept.number), float(kept.multiplier));
    return true;
}

bool Lockin_Amplifier_PXIE::sine_offset_display(double volts)
{
    if (!pxie::limits::sine_offset.admits(volts))
        return false;
    const value_in_unit kept = value_in_unit_of(volts, unit_ladder_kind::amplitude, true, false);
    write_records(tables.sineout_settings, [&kept](pxie_sineout_settings &r) {
        r.offset_value = float(kept.number);
        r.offset_unit = float(kept.multiplier);
    });
    if (answer_shown())
        show_sine_offset(float(kept.number), float(kept.multiplier));
    return true;
}

void Lockin_Amplifier_PXIE::show_sine_amplitude(float value, float unit)
{
    set_texts(three_decimals(double(value)), {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab});
    // Without the snap, the widened multiplier may match no rung, and set_unit_texts would leave
    // the buttons' old text.
    set_unit_texts(single_precision_unit(unit, unit_ladder_kind::amplitude), unit_ladder_kind::amplitude,
                   QStringLiteral("rms"), {ui->FixSineout_Unit_Edit, ui->FixFSineout_Unit_Tab});
}

void Lockin_Amplifier_PXIE::show_sine_offset(float value, float unit)
{
    set_texts(three_decimals(double(value)), {ui->offset_sineout_value, ui->offset_sineout_value_tab});
    set_unit_texts(single_precision_unit(unit, unit_ladder_kind::amplitude), unit_ladder_kind::amplitude,
                   QStringLiteral("rms"), {ui->offset_sineout_unit, ui->offset_sineout_unit_tab});
}

// ---- Channel outputs ---------------------------------------------------------------------------

// With All every record takes the source at the output record 0 shows.
bool Lockin_Amplifier_PXIE::output_source_display(qint64 source)
{
    if (!pxie::is_in_list(source, pxie::last_output_source))
        return false;
    // One output index o is used in every record written, so all of them change the same output
    // slot.
    const size_t o = written_output();
    write_records(tables.channel_out_settings,
                  [source, o](pxie_channel_out_settings &r) { r.output_source[o] = qint32(source); });
    // The panel is touched only when it shows output o.
    if (!output_shown(o))
        return true;
    const pxie_channel_out_settings &selected = tables.channel_out_settings[size_t(selected_record())];
    set_combobox_index_silently(int(source), ui->Output_Source_Combox_Tab);
    set_combobox_index_silently(int(source), ui->Output_Source_Combox_SubWidget);
    // Redraws from the selected record, so the auxout and offset/expand groups swap to fit the new
    // source.
    output_panel_display(selected);
    return true;
}

float Lockin_Amplifier_PXIE::output_offset_display(float percent)
{
    // A rejected percent leaves the tables and the edits unchanged.
    if (pxie::limits::output_offset.admits(double(percent))) {
        const size_t o = written_output();
        write_records(tables.channel_out_settings, [percent, o](pxie_channel_out_settings &r) { r.offset[o] = percent; });
        if (output_shown(o))
            set_texts(QString::number(double(percent), 'f', 2), {ui->Offset_Value_SubWidget, ui->Offset_Value_Tab});
    }
    // Returns the two-decimal text of the tab edit. For example, an accepted 12.5 shows "12.50"
    // and returns 12.5. A rejected value returns the previous offset.
    return ui->Offset_Value_Tab->text().toFloat();
}

float Lockin_Amplifier_PXIE::output_expand_display(float expand)
{
    if (pxie::limits::output_expand.admits(double(expand))) {
        const size_t o = written_output();
        write_records(tables.channel_out_settings, [expand, o](pxie_channel_out_settings &r) { r.expand[o] = expand; });
        if (output_shown(o))
            set_texts(three_decimals(double(expand)), {ui->Expand_Value_SubWidget, ui->Expand_Value_Tab});
    }
    // Like the offset, but with three decimals; the returned value is whatever the tab edit shows.
    return ui->Expand_Value_Tab->text().toFloat();
}

// Below 1 V in millivolts.
bool Lockin_Amplifier_PXIE::auxout_display(double volts)
{
    if (!pxie::limits::auxout.admits(volts))
        return false;
    // Uses the signed-voltage ladder, passing true where the amplitude uses false, as the sine
    // offset also does.
    const value_in_unit kept = value_in_unit_of(volts, unit_ladder_kind::signed_voltage, true, false);
    const size_t o = written_output();
    write_records(tables.channel_out_settings, [&kept, o](pxie_channel_out_settings &r) {
        r.auxout_value[o] = float(kept.number);
        r.auxout_unit[o] = float(kept.multiplier);
    });
    if (!output_shown(o))
        return true;
    set_texts(three_decimals(kept.number), {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab});
    set_unit_texts(kept.multiplier, unit_ladder_kind::signed_voltage, {},
                   {ui->AUXOUT_Unit_SubWidget, ui->AUXOUT_Unit_Tab});
    return true;
}

void Lockin_Amplifier_PXIE::output_panel_display(const pxie_channel_out_settings &record)
{
    // The channel is held to the output list before it indexes the arrays.
    const size_t o = size_t(shown_output(record));
    const qint32 source = record.output_source[o];
    set_combobox_index_silently(source, ui->Output_Source_Combox_SubWidget);
    set_combobox_index_silently(source, ui->Output_Source_Combox_Tab);
    // Source 0 shows the AUXOUT group; any other source shows offset and expand.
    const bool auxout = source == 0;
    set_shown(auxout, {ui->AUXOUT_Subwidget, ui->AUXOUT_widget_Tab});
    set_shown(!auxout, {ui->Offset_Expand_Subwidget, ui->Offset_Expand_Widget_Tab});
    if (auxout) {
        set_texts(three_decimals(double(record.auxout_value[o])), {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab});
        // The unit here comes from the stored multiplier: exactly 1.0f reads "V" and anything else
        // "mV". auxout_display instead asks the ladder.
        const QString unit = record.auxout_unit[o] == 1.0f ? QStringLiteral("V") : QStringLiteral("mV");
        ui->AUXOUT_Unit_SubWidget->setText(unit);
        ui->AUXOUT_Unit_Tab->setText(unit);
    } else {
        set_texts(QString::number(double(record.offset[o]), 'f', 2), {ui->Offset_Value_SubWidget, ui->Offset_Value_Tab});
        set_texts(three_decimals(double(record.expand[o])), {ui->Expand_Value_SubWidget, ui->Expand_Value_Tab});
    }
}

void Lockin_Amplifier_PXIE::output_panel_refresh(int record)
{
    const pxie_channel_out_settings &settings = tables.channel_out_settings[size_t(record)];
    // The channel lists get the held channel, which is 0 when the stored one is outside the list.
    set_combobox_index_silently(shown_output(settings), ui->Output_Channel_Combox_SubWidget);
    set_combobox_index_silently(shown_output(settings), ui->Output_Channel_Combox_Tab);
    output_panel_display(settings);
}

void Lockin_Amplifier_PXIE::set_output_channel(int index)
{
    // Indexes outside the output list are ignored.
    if (!pxie::is_in_list(index, pxie::last_output_channel))
        return;
    pxie_channel_out_settings &record = tables.channel_out_settings[size_t(selected_record())];
    // Only the selected record changes. The lists are set silently so the other copy's handler
    // does not run again.
    record.output_channel = qint16(index);
    set_combobox_index_silently(index, ui->Output_Channel_Combox_SubWidget);
    set_combobox_index_silently(index, ui->Output_Channel_Combox_Tab);
    output_panel_display(record);
}

// Both copies of the channel list route to set_output_channel.
void Lockin_Amplifier_PXIE::on_Output_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    set_output_channel(index);
}

void Lockin_Amplifier_PXIE::on_Output_Channel_Combox_Tab_currentIndexChanged(int index)
{
    set_output_channel(index);
}

// ---- Demodulators ------------------------------------------------------------------------------

// With All only record 0 takes the mode.
bool Lockin_Amplifier_PXIE::demodulator_mode_display(qint64 mode)
{
    if (!pxie::is_in_list(mode, pxie::last_demodulator_mode))
        return false;
    const size_t d = written_demodulator();
    // With answer_channel below 0, only the selected record takes the mode and the panel is always
    // redrawn. Otherwise the written records take it, and the panel is redrawn only when it shows
    // demodulator d.
    if (answer_channel < 0) {
        tables.demodulator_settings[size_t(selected_record())].mode[d] = qint32(mode);
    } else {
        write_records(tables.demodulator_settings, [mode, d](pxie_demodulator_settings &r) { r.mode[d] = qint32(mode); });
        if (!demodulator_shown(d))
            return true;
    }
    demodulator_panel_display(tables.demodulator_settings[size_t(selected_record())]);
    return true;
}

bool Lockin_Amplifier_PXIE::harmonic_display(double value)
{
    if (!pxie::limits::harmonic.admits(value))
        return false;
    // After the limit check, the value is truncated to quint16; for example, 3.7 becomes 3.
    const auto harmonic = quint16(value);
    const size_t d = written_demodulator();
    write_records(tables.demodulator_settings, [harmonic, d](pxie_demodulator_settings &r) { r.harmonic[d] = harmonic; });
    if (demodulator_shown(d))
        harmonic_component_display(harmonic, ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab);
    return true;
}

bool Lockin_Amplifier_PXIE::arbitrary_frequency_display(double hertz)
{
    if (!frequency_limits().admits(hertz))
        return false;
    const value_in_unit kept = value_in_unit_of(hertz, unit_ladder_kind::frequency, false, true);
    const size_t d = written_demodulator();
    write_records(tables.demodulator_settings, [&kept, d](pxie_demodulator_settings &r) {
        r.arbitrary_value[d] = kept.number;
        r.arbitrary_unit[d] = kept.multiplier;
    });
    if (!demodulator_shown(d))
        return true;
    set_texts(three_decimals(kept.number), {ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab});
    set_unit_texts(kept.multiplier, unit_ladder_kind::frequency, {},
                   {ui->Arbitrary_Frequency_Unit_SubWidget, ui->Arbitrary_Frequency_Unit_Tab});
    return true;
}

void Lockin_Amplifier_PXIE::demodulator_panel_display(const pxie_demodulator_settings &record)
{
    // The demodulator channel is held to its list before indexing the per-demodulator arrays.
    const int d = shown_demodulator(record);
    const qint32 mode = record.mode[size_t(d)];
    set_combobox_index_silently(mode, ui->Demodulator_Mode_Combox_SubWidget);
    set_combobox_index_silently(mode, ui->Demodulator_Mode_Combox_Tab);
    set_combobox_index_silently(d, ui->Demodulator_Channel_Combox_SubWidget);
    set_combobox_index_silently(d, ui->Demodulator_Channel_Combox_Tab);
    // Modes other than 0 and 1 set only the lists and leave group visibility and values as they
    // were.
    if (mode != 0 && mode != 1)
        return;
    // Mode 0 is harmonic and mode 1 is arbitrary frequency.
    const bool harmonic = mode == 0;
    set_shown(!harmonic, {ui->Arbitrary_Frequency_SubWidget, ui->Arbitrary_Frequency_widget_Tab});
    set_shown(harmonic, {ui->Harmonic_SubWidget, ui->Harmonic_widget_Tab});
    if (harmonic) {
        harmonic_component_display(record.harmonic[size_t(d)], ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab);
        return;
    }
    set_texts(three_decimals(record.arbitrary_value[size_t(d)]),
              {ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab});
    set_unit_texts(record.arbitrary_unit[size_t(d)], unit_ladder_kind::frequency, {},
                   {ui->Arbitrary_Frequency_Unit_SubWidget, ui->Arbitrary_Frequency_Unit_Tab});
}

void Lockin_Amplifier_PXIE::set_demodulator_channel(int index)
{
    if (!pxie::is_in_list(index, pxie::last_demodulator_channel))
        return;
    pxie_demodulator_settings &record = tables.demodulator_settings[size_t(selected_record())];
    // No list is set here, because demodulator_panel_display sets both channel lists silently.
    record.demodulator_channel = qint16(index);
    demodulator_panel_display(record);
}

// Both copies of the demodulator channel list route to set_demodulator_channel.
void Lockin_Amplifier_PXIE::on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    set_demodulator_channel(index);
}

void Lockin_Amplifier_PXIE::on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int index)
{
    set_demodulator_channel(index);
}

// ---- Sample page -------------------------------------------------------------------------------

// Records flagged by an auxiliary input arrive only over Ethernet.
void Lockin_Amplifier_PXIE::trigger_sample_display()
{
    // On the serial link, source 0 is forced and items 1 and 2 are made unselectable before
    // anything is shown.
    if (!ethernet_link)
        tables.trigger_sample_source = 0;
    set_items_selectable(ui->trigger_source_combobox_tab, auxiliary_trigger_sources, ethernet_link);
    trigger_source_widgets_display(tables.trigger_sample_source);
    set_combobox_index_silently(tables.trigger_sample_source, ui->trigger_source_combobox_tab);
    set_combobox_index_silently(tables.trigger_sample_mode, ui->trigger_mode_combobox_tab);
}

bool Lockin_Amplifier_PXIE::trigger_source_display(qint64 source)
{
    // The source is checked only to fit qint32, not against the number of items in the list.
    if (source < 0 || source > std::numeric_limits<qint32>::max())
        return false;
    tables.trigger_sample_source = qint32(source);
    trigger_source_widgets_display(source);
    set_combobox_index_silently(int(source), ui->trigger_source_combobox_tab);
    return true;
}

// Sampling by the instrument's trigger has a mode and no interval.
void Lockin_Amplifier_PXIE::trigger_source_widgets_display(qint64 source)
{
    // Source 0 shows the sample rate; any other source shows the trigger mode instead.
    const bool triggered = source != 0;
    set_shown(!triggered, {ui->Sample_Rate_Value, ui->Sample_Rate_Label});
    set_shown(triggered, {ui->trigger_mode_combobox_tab, ui->trigger_mode_label});
}

// ---- Lamps -------------------------------------------------------------------------------------

void Lockin_Amplifier_PXIE::overload_state_display(bool state)
{
    // The state is passed as 1 or 0.
    overload_state_component_display(state ? 1 : 0, ui->Ovld_State_label);
}

void Lockin_Amplifier_PXIE::pll_state_display(bool state)
{
    pll_state_component_display(state, ui->PLL_State_label);
}

// As the frequency monitors read: "--" for a value that is no frequency the label can show.
void Lockin_Amplifier_PXIE::frequency_state_display(double frequency_value)
{
    // Formatting of the label text is left to frequency_value_text with three decimals.
    ui->Frequency_State_label->setText(frequency_value_text(frequency_value, three_decimal_frequency_text));
}

void Lockin_Amplifier_PXIE::harmonic_state_vaule_display(pxie_harmonic_states states)
{
    pxie_demodulator_settings &record = tables.demodulator_settings[size_t(selected_record())];
    // take_reported_harmonics updates the selected record and the shared counters. The outcome
    // decides which edits change.
    const pxie::harmonic_report_outcome outcome = pxie::take_reported_harmonics(states, record, harmonic_counters);
    // The reported harmonic for the demodulator the panel shows, found through the held channel.
    const quint16 shown = states[size_t(shown_demodulator(record))];
    if (outcome.shown_taken)
        harmonic_component_display(shown, ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab);
    // Each edit is rewritten only when its integer reading differs, so for example a typed "03"
    // reads 3 and is left as it is.
    if (outcome.typed_replaced && pxie::limits::harmonic.admits(shown)) {
        for (QLineEdit *edit : {ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab}) {
            if (edit->text().toInt() != shown)
                edit->setText(QString::number(shown));
        }
    }
}

void Lockin_Amplifier_PXIE::chart_range_overload_state_display(bool state)
{
    // Visibility of the range-overload label is handled by lock_in_chart_tools.
    lock_in_chart_tools().set_overload_label_visible(state, ui->Chart_Range_Ovld_State_label);
}

// ---- Chart value axis --------------------------------------------------------------------------

void Lockin_Amplifier_PXIE::set_value_axis_for_range(qint64 range, qint64 source)
{
    const bool current = source == pxie::current_input_source;
    // A full scale exists only for a listed range. The current flag chooses the amps table over
    // the volts table.
    const std::optional<double> full_scale =
        pxie::is_in_list(range, pxie::last_input_range) ? pxie::input_range_full_scale(int(range), current) : std::nullopt;
    // An unknown range leaves the axis as it was.
    if (!full_scale)
        return;
    set_tick_label_unit(ui->Chart->yAxis, current ? QStringLiteral("A") : QStringLiteral("V"));
    // The axis is symmetric around zero: a full scale of 2 gives -2 to 2.
    ui->Chart->yAxis->setRange(-*full_scale, *full_scale);
    // QCustomPlot's queued replot merges several requests into one redraw.
    ui->Chart->replot(QCustomPlot::rpQueuedReplot);
}

void Lockin_Amplifier_PXIE::update_value_axis_for_range(qint64 range, qint64 source)
{
    // The axis follows the range only for chart quantities that chart_class_follows_input_range
    // admits; otherwise it is left alone.
    if (pxie::chart_class_follows_input_range(chart_quantity))
        set_value_axis_for_range(range, source);
}
