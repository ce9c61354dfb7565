// The QK5140 window's sine-out panel: a fixed amplitude or an amplitude sweep (linear or log)
// with its start, stop, step, step percent, step time and run mode, on the diagram (and its
// sweep pop-up) and on the output page of the settings pages. A choice sends its setting; only
// the answer changes the record and the widgets.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_panel_pairs.h"

#include "lock_in_component_tools.h"
#include "panel_field_values.h"
#include "qk5140_settings_store.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

namespace list_size = qk5140::list_size;

// The sine-out type values. The settings page's list uses them directly as indexes: 0 fixed, 1
// linear sweep, 2 log sweep.
enum sineout_type : qint32 { sineout_fixed = 0, sineout_linear_sweep = 1, sineout_log_sweep = 2 };
// The diagram's mode list ("Fix", "Sweep") and the pop-up's sweep list ("Linear", "Log").
constexpr int sineout_mode_fix = 0;
// Any diagram index other than 0 or 1 sends nothing.
constexpr int sineout_mode_sweep = 1;
// The pop-up's sweep list has two entries, which become types by adding sineout_linear_sweep:
// index 0 gives 1 and index 1 gives 2.
constexpr int sweep_kind_count = 2;

// A double that is a number a single-precision field can hold.
std::optional<float> as_single(double value)
{
    // Rejects NaN, infinities and magnitudes beyond the largest float, so the narrowing below
    // stays finite: 1e39 fails, while 1e38 passes.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

} // namespace

// ---- Operator choices ----

// "Sweep" on the diagram sends the sweep kind that the pop-up's list shows.
void lockin_amplifier_QK5140::on_SineoutMode_Combox_currentIndexChanged(int index)
{
    // "Fix" sends type 0.
    if (index == sineout_mode_fix) {
        send_list_choice(reply_code::sineout_type, sineout_fixed, list_size::sineout_type);
    } else if (index == sineout_mode_sweep) {
        // The sweep kind comes from the pop-up's list, which keeps its index while the amplitude
        // is fixed.
        const int kind = ui->SweepVoltage_Type_Combox_SubWidget->currentIndex();
        // With nothing selected in the pop-up's list (-1), choosing "Sweep" sends nothing.
        if (is_list_entry(kind, sweep_kind_count))
            send_list_choice(reply_code::sineout_type, sineout_linear_sweep + kind, list_size::sineout_type);
    }
}

void lockin_amplifier_QK5140::on_SweepVoltage_Type_Combox_SubWidget_currentIndexChanged(int index)
{
    // The index is turned into a type: "Log" at index 1 sends 2.
    if (is_list_entry(index, sweep_kind_count))
        send_list_choice(reply_code::sineout_type, sineout_linear_sweep + index, list_size::sineout_type);
}

void lockin_amplifier_QK5140::on_SweepSineout_Type_Combox_Tab_currentIndexChanged(int index)
{
    // The settings page's list needs no mapping, because its indexes equal the types.
    send_list_choice(reply_code::sineout_type, index, list_size::sineout_type);
}

void lockin_amplifier_QK5140::on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(int index)
{
    // The run mode is checked against the run_mode list size that the reference sweep also uses.
    send_list_choice(reply_code::sineout_run_mode, index, list_size::run_mode);
}

void lockin_amplifier_QK5140::on_SweepSineoutRunMode_Combox_Tab_currentIndexChanged(int index)
{
    on_SweepSineoutRunMode_Combox_SubWidget_currentIndexChanged(index);
}

// ---- Answers ----

void lockin_amplifier_QK5140::apply_sineout_type_reply(const reply_fields &fields)
{
    // The range check is left to sineout_type_display.
    sineout_type_display(qint32(fields.values[0]));
}

void lockin_amplifier_QK5140::apply_fix_sineout_reply(const reply_fields &fields)
{
    // The answer is narrowed to float, and keep_amplitude holds it to the amplitude limits; the
    // start, stop and step answers below take the same path.
    fix_sineout_value_display(float(fields.values[0]));
}

void lockin_amplifier_QK5140::apply_start_sineout_reply(const reply_fields &fields)
{
    start_sineout_value_display(float(fields.values[0]));
}

void lockin_amplifier_QK5140::apply_stop_sineout_reply(const reply_fields &fields)
{
    stop_sineout_value_display(float(fields.values[0]));
}

void lockin_amplifier_QK5140::apply_step_sineout_reply(const reply_fields &fields)
{
    step_sineout_value_display(float(fields.values[0]));
}

void lockin_amplifier_QK5140::apply_sineout_step_percent_reply(const reply_fields &fields)
{
    // The answer is read as a double, but the record holds a float; a value that float cannot hold
    // changes nothing.
    const std::optional<float> percent = as_single(fields.values[0]);
    if (!percent)
        return;
    sineout_parameters.sineout_step_percent = *percent;
    // The fields show the double as it was read, while the record keeps the narrowed float.
    percent_value_display(fields.values[0], ui->StepPercentV_Value_SubWidget, ui->StepPercentV_Value_Tab);
}

void lockin_amplifier_QK5140::apply_sineout_step_time_reply(const reply_fields &fields)
{
    // The answer is narrowed to qint32, and the record's value is what both step time fields show.
    sineout_parameters.sineout_step_time = qint32(fields.values[0]);
    step_time_display(sineout_parameters.sineout_step_time, ui->StepTimeSineout_Value_SubWidget,
                      ui->StepTimeSineout_Value_Tab);
}

void lockin_amplifier_QK5140::apply_sineout_run_mode_reply(const reply_fields &fields)
{
    sineout_run_mode_display(qint32(fields.values[0]));
}

// The sweeper or PID window has set a fixed amplitude.
void lockin_amplifier_QK5140::push_sineout_amplitude(double volts)
{
    // Both checks run before the type switch, so an unusable amplitude leaves the sine-out type as
    // it was.
    const std::optional<float> amplitude = as_single(volts);
    if (!amplitude || !qk5140::limits::sine_amplitude.admits(volts))
        return;
    // Only the widgets and the record move to a fixed amplitude, and only when they are not fixed
    // already.
    if (sineout_parameters.sineout_type != sineout_fixed)
        sineout_type_display(sineout_fixed);
    fix_sineout_value_display(*amplitude);
}

// ---- Refreshers ----

void lockin_amplifier_QK5140::sineout_type_display(qint32 type)
{
    if (!is_list_entry(type, list_size::sineout_type))
        return;
    // The record is written before the widgets, but only after the range check.
    sineout_parameters.sineout_type = type;
    sineout_type_widgets_display(type);
    // The settings page's list is set here; the diagram's two lists are set in
    // sineout_type_widgets_display.
    set_combobox_index_silently(type, ui->SweepSineout_Type_Combox_Tab);
}

// For a fixed amplitude the pop-up's sweep list keeps its index: the next "Sweep" on the
// diagram sends that kind.
void lockin_amplifier_QK5140::sineout_type_widgets_display(qint32 type)
{
    if (!is_list_entry(type, list_size::sineout_type))
        return;
    const bool fixed = type == sineout_fixed;
    const bool linear = type == sineout_linear_sweep;
    lock_in_component_tools tools;
    // The fixed amplitude fields, on the diagram and on the settings page, show only for type 0;
    // the sweep block hides for it.
    tools.set_widgets_hidden(!fixed, {ui->FixSineout_widget_Tab, ui->FixSineout_Unit_Edit, ui->FixSineout_Value_Edit});
    tools.set_widgets_hidden(fixed, {ui->SweepSineout_widget_Tab});
    // The diagram's mode list follows the type: type 0 is "Fix", and 1 or 2 is "Sweep".
    set_combobox_index_silently(fixed ? sineout_mode_fix : sineout_mode_sweep, ui->SineoutMode_Combox);
    if (fixed)
        return;
    // A linear sweep shows the step amplitude fields, and a log sweep shows the step percent
    // fields, on both the pop-up and the settings page.
    tools.set_widgets_hidden(!linear, {ui->StepSineout_widget_Tab, ui->StepSineout_widget_SubWidget});
    tools.set_widgets_hidden(linear, {ui->StepPercentV_widget_Tab, ui->StepPercentV_widget_SubWidget});
    // Subtracting 1 gives the pop-up's index: linear (1) becomes 0 and log (2) becomes 1.
    set_combobox_index_silently(type - sineout_linear_sweep, ui->SweepVoltage_Type_Combox_SubWidget);
}

void lockin_amplifier_QK5140::sineout_run_mode_display(qint32 mode)
{
    if (!is_list_entry(mode, list_size::run_mode))
        return;
    // The record is written before the two lists move.
    sineout_parameters.sineout_run_mode = mode;
    set_combo_pair_silently(mode, ui->SweepSineoutRunMode_Combox_SubWidget, ui->SweepSineoutRunMode_Combox_Tab);
}

std::array<lockin_amplifier_QK5140::amplitude_field_pair, lockin_amplifier_QK5140::unit_pair_count>
lockin_amplifier_QK5140::amplitude_field_pairs()
{
    // A reference, so keep_amplitude's assignments through the pairs land in sineout_parameters.
    // The array must keep the order main, start, stop, step to match the indexes used below.
    qk5140_sineout_parameters &p = sineout_parameters;
    return {{
        {reply_code::fix_sineout, p.fix_sineout_value, p.fix_sineout_unit, ui->FixSineout_Value_Edit,
         ui->FixSineout_Value_Tab, ui->FixSineout_Unit_Edit, ui->FixFSineout_Unit_Tab},
        {reply_code::start_sineout, p.start_sineout_value, p.start_sineout_unit, ui->StartSineout_Value_SubWidget,
         ui->StartSineout_Value_Tab, ui->StartFSineout_Unit_SubWidget, ui->StartSineout_Unit_Tab},
        {reply_code::stop_sineout, p.stop_sineout_value, p.stop_sineout_unit, ui->StopSineout_Value_SubWidget,
         ui->StopSineout_Value_Tab, ui->StopSineout_Unit_SubWidget, ui->StopSineout_Unit_Tab},
        {reply_code::step_sineout, p.step_sineout_value, p.step_sineout_unit, ui->StepSineout_Value_SubWidget,
         ui->StepSineout_Value_Tab, ui->StepSineout_Unit_SubWidget, ui->StepSineout_Unit_Tab},
    }};
}

void lockin_amplifier_QK5140::fix_sineout_value_display(float volts)
{
    // The main pair is the fixed amplitude.
    keep_amplitude(volts, amplitude_field_pairs()[main_unit_pair]);
}

void lockin_amplifier_QK5140::start_sineout_value_display(float volts)
{
    keep_amplitude(volts, amplitude_field_pairs()[start_unit_pair]);
}

void lockin_amplifier_QK5140::stop_sineout_value_display(float volts)
{
    keep_amplitude(volts, amplitude_field_pairs()[stop_unit_pair]);
}

void lockin_amplifier_QK5140::step_sineout_value_display(float volts)
{
    keep_amplitude(volts, amplitude_field_pairs()[step_unit_pair]);
}

// An amplitude outside the window's limits (an answer or a pushed value) changes nothing.
void lockin_amplifier_QK5140::keep_amplitude(float volts, const amplitude_field_pair &fields)
{
    // The float is widened for the limit test; a refused value leaves the record and the widgets
    // unchanged.
    if (!qk5140::limits::sine_amplitude.admits(double(volts)))
        return;
    // The amplitude is stored as a value and a unit factor whose product sineout_voltage_display
    // shows again.
    const amplitude_pair pair = saved_amplitude_pair(volts);
    fields.value = pair.value;
    fields.unit = pair.unit;
    show_amplitude(fields);
}

void lockin_amplifier_QK5140::show_amplitude(const amplitude_field_pair &fields)
{
    sineout_voltage_display(fields.value, fields.unit, fields.edit, fields.tab_edit, fields.unit_button,
                            fields.tab_unit_button);
}

void lockin_amplifier_QK5140::sineout_voltage_display(float value, float unit, QLineEdit *edit, QLineEdit *tab_edit,
                                                      QPushButton *unit_button, QPushButton *tab_unit_button)
{
    // The field reads no less than 10 uVrms and no more than 5 Vrms.
    const shown_value<double> shown = shown_amplitude_of(double(value * unit));
    // Both unit buttons always get the same unit text.
    unit_button->setText(shown.unit);
    tab_unit_button->setText(shown.unit);
    // Both edits get three decimals: a shown number of 2.5 reads "2.500".
    set_text_pair(QString::number(shown.number, 'f', 3), edit, tab_edit);
}
