// The QK5140D window's typed values of both channels: a finished entry within the window's limits
// (qk5140d_setting_limits.h) goes out once, in its field's unit and format, and sets the value's
// entry mark; nothing is stored, the block and both fields follow the instrument's reports. The display setters show a confirmed or pushed value in
// both fields and both unit buttons and keep it as the number and unit the fields show.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_parameter_codes.h"
#include "lock_in_windows_auxiliary_tools.h"
#include "panel_field_values.h"
#include "panel_style_texts.h"
#include "qk5140d_configuration_lines.h"
#include "qk5140d_setting_limits.h"
#include "typed_value_entry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

namespace limits = qk5140d::limits;

// Sender type codes of the typed values.
enum reference_value : int { phase_item = 0, frequency_item = 3, start_item = 5, stop_item = 6, step_item = 7,
                             step_percent_item = 8, step_time_item = 9 };
// The sine output's value codes, passed as the code argument of send_sineout_command by both
// confirm_sineout_entry and sineout_unit_choice; the sweep percent and time take codes of their
// own, distinct from the reference's.
enum sineout_value : int { level_item = 2, sweep_start_item = 3, sweep_stop_item = 4, sweep_step_item = 5,
                           sineout_percent_item = 6, sineout_time_item = 7 };
// The offset and the expand share code 2, so an entry in either field sends both numbers together
// (see confirm_output_entry); the AUX voltage has its own code.
enum output_value : int { offset_expand_item = 2, auxout_item = 3 };
// One code covers both harmonics and one covers both constants; the field's item (1 or 2) goes out
// as a separate argument to tell them apart.
enum demodulator_value : int { harmonic_item = 0, constant_item = 2 };

// An AUX voltage nearer zero than -1 mV shows as -1 mV.
constexpr float auxout_negative_floor = -0.001f;

} // namespace

// ---- Set-up -----------------------------------------------------------------------------------------

void lockin_amplifier_qk5140d::connect_value_fields(int channel)
{
    using w = lockin_amplifier_qk5140d;
    // Channel 0 selects the A slots; any other channel number selects the B slots.
    const bool a = channel == 0;
    // Reference, sine output and demodulator fields are looked up per channel through
    // channel_view.
    const auto edit = [this, channel](const char *name) { return channel_view<QLineEdit>(name, channel); };
    // Output fields are named per page instead: the bare name on page A and the name with "_b" on
    // page B, chosen by the same flag a.
    const auto output_edit = [this, a](const char *name) {
        return findChild<QLineEdit *>(a ? QString::fromLatin1(name) : QLatin1String(name) + QLatin1String("_b"));
    };
    // Each group of edits shares one slot per channel; the confirm method behind it tells the
    // fields apart by sender(), so a new field must be added both here and to that method's table.
    connect_finished_entries(this,
                             {edit("Phase_Value"), edit("Phase_Value_Tab"), edit("Internal_Frequency_Value_Edit"),
                              edit("Internal_Frequency_Value_Tab"), edit("StartFrequency_Value_SubWidget"),
                              edit("StartFrequency_Value_Tab"), edit("StopFrequency_Value_SubWidget"),
                              edit("StopFrequency_Value_Tab"), edit("StepFrequency_Value_SubWidget"),
                              edit("StepFrequency_Value_Tab"), edit("StepPercent_Value_SubWidget"),
                              edit("StepPercent_Value_Tab"), edit("StepTime_Value_SubWidget"), edit("StepTime_Value_Tab")},
                             a ? &w::confime_inputfrequency_a_value : &w::confime_inputfrequency_b_value);
    // Sine output fields: the fixed level, the sweep's start, stop and step, and the step percent
    // and time, each as a panel field and a tab copy.
    connect_finished_entries(this,
                             {edit("FixSineout_Value_Edit"), edit("FixSineout_Value_Tab"),
                              edit("StartSineout_Value_SubWidget"), edit("StartSineout_Value_Tab"),
                              edit("StopSineout_Value_SubWidget"), edit("StopSineout_Value_Tab"),
                              edit("StepSineout_Value_SubWidget"), edit("StepSineout_Value_Tab"),
                              edit("StepPercentV_Value_SubWidget"), edit("StepPercentV_Value_Tab"),
                              edit("StepTimeSineout_Value_SubWidget"), edit("StepTimeSineout_Value_Tab")},
                             a ? &w::confime_inputsineout_a_value : &w::confime_inputsineout_b_value);
    // The AUX, offset and expand fields of one page; here the channel number serves as the page
    // number.
    connect_finished_entries(this,
                             {output_edit("auxout_value_subwidget"), output_edit("auxout_value_tab"),
                              output_edit("offset_value_subwidget"), output_edit("offset_value_tab"),
                              output_edit("expand_value_subwidget"), output_edit("expand_value_tab")},
                             a ? &w::confime_inputchannel_a_value : &w::confime_inputchannel_b_value);
    // Two harmonics and two constants; the constants' fields are listed panel, panel, tab, tab,
    // but the order here does not matter because the confirm method matches the edit itself.
    connect_finished_entries(this,
                             {edit("Harmonic1_Value_SubWidget"), edit("Harmonic1_Value_Tab"),
                              edit("Harmonic2_Value_SubWidget"), edit("Harmonic2_Value_Tab"), edit("C1_Value_SubWidget"),
                              edit("C2_Value_SubWidget"), edit("C1_Value_Tab"), edit("C2_Value_Tab")},
                             a ? &w::confime_inputdemodulator_a_value : &w::confime_inputdemodulator_b_value);
}

// ---- Confirmed entries --------------------------------------------------------------------------------

void lockin_amplifier_qk5140d::confime_inputfrequency_a_value()
{
    // The eight confime_ slots only fix the channel or page (0 for A, 1 for B); the shared
    // confirm_ methods below do the work.
    confirm_reference_entry(0);
}

void lockin_amplifier_qk5140d::confime_inputfrequency_b_value()
{
    // Same path as channel A, with the B half of parameters.reference.
    confirm_reference_entry(1);
}

void lockin_amplifier_qk5140d::confime_inputsineout_a_value()
{
    confirm_sineout_entry(0);
}

void lockin_amplifier_qk5140d::confime_inputsineout_b_value()
{
    // Channel B's sine output block.
    confirm_sineout_entry(1);
}

void lockin_amplifier_qk5140d::confime_inputchannel_a_value()
{
    // For the output slots the number is the page whose fields were edited, not the output; the
    // output is always parameters.output.selected_output.
    confirm_output_entry(0);
}

void lockin_amplifier_qk5140d::confime_inputchannel_b_value()
{
    confirm_output_entry(1);
}

void lockin_amplifier_qk5140d::confime_inputdemodulator_a_value()
{
    confirm_demodulator_entry(0);
}

void lockin_amplifier_qk5140d::confime_inputdemodulator_b_value()
{
    // Channel B's demodulator block.
    confirm_demodulator_entry(1);
}

// Frequencies in hertz with three decimals, the phase with two.
void lockin_amplifier_qk5140d::confirm_reference_entry(int channel)
{
    // Nothing is sent unless the sender yields a line edit.
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    // Only the resync marks of this block are written here; the values themselves are left to the
    // reports.
    qk5140d::reference_parameters &p = parameters.reference[std::size_t(channel)];
    const auto view = [this, channel](const char *name) { return channel_view<QLineEdit>(name, channel); };
    // Frequencies are read in double precision; the phase and step percent use single and the step
    // time a 32-bit integer.
    const number_kind real = number_kind::double_precision;
    // Each row holds the panel and tab views, the number kind, the unit factor, the limits, the
    // output format, the code and the mark. The frequency rows take the factor of their stored
    // unit, so the typed number becomes hertz; for example, 12.5 in a field whose unit factor is
    // 1000 would go out as 12500.000. The phase, percent and time have no unit menu and use 1.0.
    const typed_entry_field fields[] = {
        {view("Phase_Value"), view("Phase_Value_Tab"), number_kind::single, 1.0, limits::phase, fixed_2, phase_item,
         &p.phase_resync},
        {view("Internal_Frequency_Value_Edit"), view("Internal_Frequency_Value_Tab"), real, p.frequency_unit,
         limits::frequency, fixed_3, frequency_item, &p.frequency_resync},
        {view("StartFrequency_Value_SubWidget"), view("StartFrequency_Value_Tab"), real, p.sweep_start_unit,
         limits::frequency, fixed_3, start_item, &p.sweep_start_resync},
        {view("StopFrequency_Value_SubWidget"), view("StopFrequency_Value_Tab"), real, p.sweep_stop_unit,
         limits::frequency, fixed_3, stop_item, &p.sweep_stop_resync},
        {view("StepFrequency_Value_SubWidget"), view("StepFrequency_Value_Tab"), real, p.sweep_step_unit,
         limits::frequency, fixed_3, step_item, &p.sweep_step_resync},
        {view("StepPercent_Value_SubWidget"), view("StepPercent_Value_Tab"), number_kind::single, 1.0,
         limits::step_percent, fixed_3, step_percent_item, &p.sweep_step_percent_resync},
        {view("StepTime_Value_SubWidget"), view("StepTime_Value_Tab"), number_kind::signed_32, 1.0, limits::step_time,
         whole_number_format, step_time_item, &p.sweep_step_time_resync},
    };
    // typed_entry yields the matching row and the text for the instrument, or nothing when the
    // edit is none of these fields or the number falls outside its limits; in that case no command
    // is sent and no mark is set.
    if (const auto entry = typed_entry(edit, fields)) {
        // The row's code tells the instrument which reference value this is.
        send_reference_command(short(channel), entry->second, unsigned(entry->first->code));
        *entry->first->mark = true;
    }
}

// Amplitudes are multiplied by their unit in single precision and go out with six decimals.
void lockin_amplifier_qk5140d::confirm_sineout_entry(int channel)
{
    // Same pattern as the reference entry, on the channel's sine output block.
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    qk5140d::sineout_parameters &p = parameters.sineout[std::size_t(channel)];
    const auto view = [this, channel](const char *name) { return channel_view<QLineEdit>(name, channel); };
    // Even the amplitudes are read in single precision, matching the float fields of
    // sineout_parameters; the unit factors are widened to double for the table.
    const number_kind real = number_kind::single;
    // Only the step percent uses three decimals here; the four amplitudes use six.
    const typed_entry_field fields[] = {
        {view("FixSineout_Value_Edit"), view("FixSineout_Value_Tab"), real, double(p.level_unit),
         limits::sine_amplitude, fixed_6, level_item, &p.level_resync},
        {view("StartSineout_Value_SubWidget"), view("StartSineout_Value_Tab"), real, double(p.sweep_start_unit),
         limits::sine_amplitude, fixed_6, sweep_start_item, &p.sweep_start_resync},
        {view("StopSineout_Value_SubWidget"), view("StopSineout_Value_Tab"), real, double(p.sweep_stop_unit),
         limits::sine_amplitude, fixed_6, sweep_stop_item, &p.sweep_stop_resync},
        {view("StepSineout_Value_SubWidget"), view("StepSineout_Value_Tab"), real, double(p.sweep_step_unit),
         limits::sine_amplitude, fixed_6, sweep_step_item, &p.sweep_step_resync},
        {view("StepPercentV_Value_SubWidget"), view("StepPercentV_Value_Tab"), real, 1.0, limits::step_percent,
         fixed_3, sineout_percent_item, &p.sweep_step_percent_resync},
        {view("StepTimeSineout_Value_SubWidget"), view("StepTimeSineout_Value_Tab"), number_kind::signed_32, 1.0,
         limits::step_time, whole_number_format, sineout_time_item, &p.sweep_step_time_resync},
    };
    if (const auto entry = typed_entry(edit, fields)) {
        send_sineout_command(short(channel), entry->second, unsigned(entry->first->code));
        *entry->first->mark = true;
    }
}

// The output the panels show, from either page. The offset and expand go out together: the one
// typed and the other as the diagram's field on the same page shows it (the panel's value when
// that field holds no value of the setting).
void lockin_amplifier_qk5140d::confirm_output_entry(int page)
{
    // A selected output outside 0 .. output_count-1, for example a negative one, sends nothing,
    // just like an edit that does not come from a sender.
    QLineEdit *edit = finished_entry_edit(sender());
    const int output = parameters.output.selected_output;
    if (!edit || output < 0 || output >= qk5140d::output_count)
        return;
    // k indexes every per-output array of the output block: aux_unit, aux_resync, offset, expand,
    // quantity and the marks.
    const auto k = std::size_t(output);
    qk5140d::output_parameters &p = parameters.output;
    // Page 0 uses the bare widget names and page 1 uses the "_b" names, as in
    // connect_value_fields.
    const auto view = [this, page](const char *name) {
        return findChild<QLineEdit *>(page == 0 ? QString::fromLatin1(name) : QLatin1String(name) + QLatin1String("_b"));
    };
    // These tags go in the item slot of the offset and expand rows so the code below can tell
    // which of the two was typed.
    enum : int { offset_field, expand_field };
    const typed_entry_field fields[] = {
        {view("auxout_value_subwidget"), view("auxout_value_tab"), number_kind::single, double(p.aux_unit[k]),
         limits::auxout, fixed_3, auxout_item, &p.aux_resync[k]},
        {view("offset_value_subwidget"), view("offset_value_tab"), number_kind::single, 1.0, limits::offset, fixed_2,
         offset_expand_item, &p.offset_resync[k], offset_field},
        {view("expand_value_subwidget"), view("expand_value_tab"), number_kind::signed_32, 1.0, limits::expand,
         whole_number_format, offset_expand_item, &p.expand_resync[k], expand_field},
    };
    // A missing result means the edit matched no row or its number was refused by the limits.
    const auto entry = typed_entry(edit, fields);
    if (!entry)
        return;
    const typed_entry_field &field = *entry->first;
    QString value = entry->second;
    // A typed offset is followed by the expand, read from the panel field of the same page. For
    // example, if "1.50" is typed and that field holds 10, "1.50,10" goes out. If the field is not
    // a whole number within limits::expand, the stored p.expand[k] is used instead.
    if (field.item == offset_field) {
        const std::optional<double> expand =
            read_limited_entry(view("expand_value_subwidget")->text(), number_kind::signed_32, 1.0, limits::expand);
        value += QLatin1Char(',') + QString::number(expand ? qint64(*expand) : qint64(p.expand[k]));
    } else if (field.item == expand_field) {
        // A typed expand is preceded by the offset, read in the same way and formatted with two
        // decimals, so the pair always goes out as offset then expand.
        const std::optional<double> offset =
            read_limited_entry(view("offset_value_subwidget")->text(), number_kind::single, 1.0, limits::offset);
        value = format_entry_number(offset ? *offset : double(p.offset[k]), fixed_2) + QLatin1Char(',') + value;
    }
    // Besides the value and the code, the command carries the output's quantity number as text;
    // the AUX entry reaches this point with its single value unchanged.
    send_output_command(short(output), value, QString::number(p.quantity[k]), field.code);
    *field.mark = true;
}

// Harmonics as whole numbers, the constants with six significant digits.
void lockin_amplifier_qk5140d::confirm_demodulator_entry(int channel)
{
    // The channel's demodulator block; its harmonic marks are an array of two, while the constants
    // have one mark each.
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    qk5140d::demodulator_parameters &p = parameters.demodulator[std::size_t(channel)];
    const auto view = [this, channel](const char *name) { return channel_view<QLineEdit>(name, channel); };
    // The last number in each row (1 or 2) is its item and says which harmonic or constant this
    // is, since both of a kind share one code.
    const typed_entry_field fields[] = {
        {view("Harmonic1_Value_SubWidget"), view("Harmonic1_Value_Tab"), number_kind::unsigned_16, 1.0,
         limits::harmonic, whole_number_format, harmonic_item, &p.harmonic_resync[0], 1},
        {view("Harmonic2_Value_SubWidget"), view("Harmonic2_Value_Tab"), number_kind::unsigned_16, 1.0,
         limits::harmonic, whole_number_format, harmonic_item, &p.harmonic_resync[1], 2},
        {view("C1_Value_SubWidget"), view("C1_Value_Tab"), number_kind::single, 1.0, limits::constant, general_6,
         constant_item, &p.coefficient_c1_resync, 1},
        {view("C2_Value_SubWidget"), view("C2_Value_Tab"), number_kind::single, 1.0, limits::constant, general_6,
         constant_item, &p.coefficient_c2_resync, 2},
    };
    if (const auto entry = typed_entry(edit, fields)) {
        // The item goes out as text next to the value, e.g. "2" for C2.
        send_demodulator_command(short(channel), entry->second, QString::number(entry->first->item),
                                 entry->first->code);
        *entry->first->mark = true;
    }
}

// ---- Unit menus ----------------------------------------------------------------------------------------

// The frequency menus (the diagram's internal frequency 45 px wide with the reference's blue, the
// others 35 px), the amplitude menus (50 px, the diagram's level with the sine output's teal) and
// the page's two AUX menus (25 px), each the window's child.
void lockin_amplifier_qk5140d::build_unit_menus(int channel)
{
    using w = lockin_amplifier_qk5140d;
    const bool a = channel == 0;
    // The helper that builds each drop menu; it is used only while the menus are made.
    lock_in_windows_auxiliary_tools tools;
    // The menu lambda creates a drop menu on the button with the given entries, width and border
    // style, owned by the window, and connects its triggered signal to the given slot. The width
    // is narrowed to qint8, which the widths here (25 to 50) fit.
    const auto menu = [this, &tools](QPushButton *button, const QStringList &items, int width,
                                     const QString &border, void (w::*slot)(QAction *)) {
        QMenu *made = tools.create_push_button_drop_menu(items, qint8(width), no_menu_separator,
                                                         unit_menu_style(border, unit_menu_item_height), button, this);
        connect(made, &QMenu::triggered, this, slot);
        return made;
    };
    // c selects the channel's row in each menu array.
    const auto c = std::size_t(channel);
    // Each value takes two slots, the panel button's menu at even i and the tab button's menu at
    // i+1, so the four values fill slots 0 to 7. unit_menu_pair relies on this order.
    std::size_t i = 0;
    for (const frequency_value value :
         {frequency_value::internal, frequency_value::start, frequency_value::stop, frequency_value::step}) {
        const value_views views = frequency_views(value, channel);
        // Only the internal frequency's panel menu belongs to the diagram; its tab copy is grey
        // and 35 px like the others.
        const bool diagram = i == 0;
        const QStringList items = unit_choice_entries(kilohertz_frequency_units);
        const auto slot = a ? &w::FrequencyUnit_Menu_A_Display : &w::FrequencyUnit_Menu_B_Display;
        // Both menus of one channel share one slot, which works out which value was meant from the
        // sending menu.
        frequency_unit_menu[c][i] =
            menu(views.unit, items, diagram ? 45 : 35, diagram ? unit_menu_blue() : unit_menu_grey(), slot);
        frequency_unit_menu[c][i + 1] = menu(views.tab_unit, items, 35, unit_menu_grey(), slot);
        i += 2;
    }
    // The counter restarts for the amplitude array, which has the same eight-slot layout.
    i = 0;
    for (const amplitude_value value :
         {amplitude_value::level, amplitude_value::start, amplitude_value::stop, amplitude_value::step}) {
        const value_views views = amplitude_views(value, channel);
        const QStringList items = unit_choice_entries(sine_amplitude_units);
        const auto slot = a ? &w::sineoutunit_menu_a_display : &w::sineoutunit_menu_b_display;
        // Only slot 0, the level's panel menu, is teal.
        sineout_unit_menu[c][i] = menu(views.unit, items, 50, i == 0 ? unit_menu_teal() : unit_menu_grey(), slot);
        sineout_unit_menu[c][i + 1] = menu(views.tab_unit, items, 50, unit_menu_grey(), slot);
        i += 2;
    }
    // auxout_views takes the channel as a page number, so each page gets two AUX menus, at 2c and
    // 2c+1.
    const value_views aux = auxout_views(channel);
    const QStringList items = unit_choice_entries(aux_voltage_units);
    // All four AUX menus share one slot without a channel argument, because the AUX value belongs
    // to the selected output, not to a channel.
    auxout_unit_menu[2 * c] = menu(aux.unit, items, 25, unit_menu_grey(), &w::chauxoutunit_menu_display);
    auxout_unit_menu[2 * c + 1] = menu(aux.tab_unit, items, 25, unit_menu_grey(), &w::chauxoutunit_menu_display);
}

void lockin_amplifier_qk5140d::FrequencyUnit_Menu_A_Display(QAction *Active)
{
    // The triggering menu is found again through sender() inside frequency_unit_choice.
    frequency_unit_choice(0, Active);
}

void lockin_amplifier_qk5140d::FrequencyUnit_Menu_B_Display(QAction *Active)
{
    frequency_unit_choice(1, Active);
}

void lockin_amplifier_qk5140d::sineoutunit_menu_a_display(QAction *active)
{
    // Channel A's sine output unit menus.
    sineout_unit_choice(0, active);
}

void lockin_amplifier_qk5140d::sineoutunit_menu_b_display(QAction *active)
{
    sineout_unit_choice(1, active);
}

// The stored number goes out in the chosen unit: 12.500 kHz switched to Hz sends 12.500 Hz. An
// item of no unit keeps the unit and still sends; a unit in which the number is no frequency the
// window's limits take changes nothing.
void lockin_amplifier_qk5140d::frequency_unit_choice(int channel, const QAction *action)
{
    // unit_menu_pair finds which of this channel's eight menus sent the action and gives its
    // value's index, so the panel and tab menus of one value lead to the same row; a sender not
    // among them ends the call.
    const std::optional<std::size_t> pair = unit_menu_pair(frequency_unit_menu[std::size_t(channel)], sender());
    if (!pair)
        return;
    qk5140d::reference_parameters &p = parameters.reference[std::size_t(channel)];
    // References into the channel's block let one code path update any of the four frequencies.
    struct value_fields
    {
        double &number;
        double &factor;
        bool &mark;
        frequency_value value;
        int code;
    };
    const value_fields values[] = {
        {p.frequency_value, p.frequency_unit, p.frequency_resync, frequency_value::internal, frequency_item},
        {p.sweep_start_value, p.sweep_start_unit, p.sweep_start_resync, frequency_value::start, start_item},
        {p.sweep_stop_value, p.sweep_stop_unit, p.sweep_stop_resync, frequency_value::stop, stop_item},
        {p.sweep_step_value, p.sweep_step_unit, p.sweep_step_resync, frequency_value::step, step_item},
    };
    // The row follows the menu order of build_unit_menus: internal, start, stop, step.
    const value_fields &value = values[*pair];
    const value_views views = frequency_views(value.value, channel);
    // take_limited_unit_choice changes the unit only when the stored number in the new unit lies
    // within the limits. The command is skipped only when that fails for an item that is a known
    // unit; an item of no unit falls through and sends the unchanged value.
    if (!take_limited_unit_choice(kilohertz_frequency_units, action, value.number, limits::frequency, value.factor,
                                  {views.unit, views.tab_unit})
        && find_unit_choice(kilohertz_frequency_units, action_text(action)))
        return;
    // The stored number times the factor gives hertz, e.g. 2.5 with factor 1000 sends "2500.000".
    send_reference_command(short(channel), format_entry_number(value.number * value.factor, fixed_3),
                           unsigned(value.code));
    // The block's number and unit are changed here before any report, unlike a typed entry.
    value.mark = true;
}

// Six decimals, as the typed amplitudes, so that sub-millivolt amplitudes keep their value; as for
// frequencies, a unit the limits refuse changes nothing.
void lockin_amplifier_qk5140d::sineout_unit_choice(int channel, const QAction *action)
{
    // Same lookup as for frequencies, over the sine output menus.
    const std::optional<std::size_t> pair = unit_menu_pair(sineout_unit_menu[std::size_t(channel)], sender());
    if (!pair)
        return;
    qk5140d::sineout_parameters &p = parameters.sineout[std::size_t(channel)];
    // Float references, because the sine output block keeps its amplitudes in single precision.
    struct value_fields
    {
        float &number;
        float &factor;
        bool &mark;
        amplitude_value value;
        int code;
    };
    const value_fields values[] = {
        {p.level_value, p.level_unit, p.level_resync, amplitude_value::level, level_item},
        {p.sweep_start_value, p.sweep_start_unit, p.sweep_start_resync, amplitude_value::start, sweep_start_item},
        {p.sweep_stop_value, p.sweep_stop_unit, p.sweep_stop_resync, amplitude_value::stop, sweep_stop_item},
        {p.sweep_step_value, p.sweep_step_unit, p.sweep_step_resync, amplitude_value::step, sweep_step_item},
    };
    const value_fields &value = values[*pair];
    const value_views views = amplitude_views(value.value, channel);
    // The same rule as for frequencies: the command is skipped only for a known unit that the
    // limits refuse.
    if (!take_limited_unit_choice(sine_amplitude_units, action, value.number, limits::sine_amplitude, value.factor,
                                  {views.unit, views.tab_unit})
        && find_unit_choice(sine_amplitude_units, action_text(action)))
        return;
    // The product is taken in float and then widened for formatting.
    send_sineout_command(short(channel), format_entry_number(double(value.number * value.factor), fixed_6),
                         unsigned(value.code));
    value.mark = true;
}

// The selected output's voltage in the chosen unit takes the unit of its size within ±10 V; the
// channel-A page shows it at once, the channel-B page when the instrument reports it.
void lockin_amplifier_qk5140d::chauxoutunit_menu_display(QAction *active)
{
    // Without a selected output in range, the choice is ignored and nothing is sent.
    const int output = parameters.output.selected_output;
    if (output < 0 || output >= qk5140d::output_count)
        return;
    const auto k = std::size_t(output);
    qk5140d::output_parameters &p = parameters.output;
    // Only page A's views are updated here.
    const value_views views = auxout_views(0);
    // The chosen item sets the output's unit factor, with no limit check.
    take_unit_choice(aux_voltage_units, active, p.aux_unit[k], {views.unit, views.tab_unit});
    // The value is then renormalised by size, so the stored number and factor may end up in a unit
    // other than the one chosen.
    const shown_value<float> shown = auxout_value_unit_display(p.aux_value[k], p.aux_unit[k], views);
    p.aux_unit[k] = shown.factor;
    p.aux_value[k] = shown.number;
    // Volts with three decimals and an empty quantity argument; e.g. 0.5 V kept as 500 with factor
    // 0.001 sends "0.500".
    send_output_command(short(output), format_entry_number(double(shown.number * shown.factor), fixed_3), QString(),
                        auxout_item);
    p.aux_resync[k] = true;
}

// ---- Values with units ----------------------------------------------------------------------------

template <typename number_type>
void lockin_amplifier_qk5140d::show_value_with_unit(const shown_value<number_type> &shown, const value_views &views)
{
    // Every value is shown with three decimals whatever its kind; the value text goes to both
    // fields and the unit text to both buttons.
    const QString text = QString::number(double(shown.number), 'f', 3);
    views.value->setText(text);
    views.tab_value->setText(text);
    views.unit->setText(shown.unit);
    views.tab_unit->setText(shown.unit);
}

// The four widgets of one value on the given channel: panel field, tab field, panel unit button
// and tab unit button.
lockin_amplifier_qk5140d::value_views lockin_amplifier_qk5140d::channel_value_views(const char *value,
                                                                                  const char *tab_value,
                                                                                  const char *unit,
                                                                                  const char *tab_unit, int channel)
{
    return {channel_view<QLineEdit>(value, channel), channel_view<QLineEdit>(tab_value, channel),
            channel_view<QPushButton>(unit, channel), channel_view<QPushButton>(tab_unit, channel)};
}

// mHz, Hz or kHz (also from 1 MHz on), three decimals; below 1 mHz as 1 mHz.
shown_value<double> lockin_amplifier_qk5140d::frequency_value_unit_display(double number, double factor,
                                                                           const value_views &views)
{
    // The number and its factor are combined into hertz before the unit for display is chosen.
    const shown_value<double> shown = shown_frequency_of(number * factor);
    show_value_with_unit(shown, views);
    return shown;
}

// uVrms, mVrms or Vrms, held within 10 uVrms .. 5 Vrms.
shown_value<float> lockin_amplifier_qk5140d::sineout_value_unit_display(float number, float factor,
                                                                        const value_views &views)
{
    // The amplitude's unit is chosen in double precision and then narrowed, keeping shown_value's
    // order of factor, number and unit.
    const shown_value<double> wide = shown_amplitude_of(double(number * factor));
    const shown_value<float> shown{float(wide.factor), float(wide.number), wide.unit};
    show_value_with_unit(shown, views);
    return shown;
}

// mV strictly between -1 V and 1 V, V otherwise, held within ±10 V; a negative voltage nearer
// zero than -1 mV shows as -1 mV.
shown_value<float> lockin_amplifier_qk5140d::auxout_value_unit_display(float number, float factor,
                                                                       const value_views &views)
{
    // The floor is passed to normalised_auxout, which chooses the unit and applies the -1 mV rule.
    const shown_value<float> shown = normalised_auxout(number, factor, auxout_negative_floor);
    show_value_with_unit(shown, views);
    return shown;
}

// Maps each frequency to its four widgets; the step case breaks out to the return after the
// switch, which also serves any value no case names.
lockin_amplifier_qk5140d::value_views lockin_amplifier_qk5140d::frequency_views(frequency_value value, int channel)
{
    switch (value) {
    case frequency_value::internal:
        return channel_value_views("Internal_Frequency_Value_Edit", "Internal_Frequency_Value_Tab",
                                   "Internal_Frequency_Unit_Edit", "Internal_Frequency_Unit_Tab", channel);
    case frequency_value::start:
        return channel_value_views("StartFrequency_Value_SubWidget", "StartFrequency_Value_Tab",
                                   "StartFrequency_Unit_SubWidget", "StartFrequency_Unit_Tab", channel);
    case frequency_value::stop:
        return channel_value_views("StopFrequency_Value_SubWidget", "StopFrequency_Value_Tab",
                                   "StopFrequency_Unit_SubWidget", "StopFrequency_Unit_Tab", channel);
    case frequency_value::step:
        break;
    }
    return channel_value_views("StepFrequency_Value_SubWidget", "StepFrequency_Value_Tab",
                               "StepFrequency_Unit_SubWidget", "StepFrequency_Unit_Tab", channel);
}

// The same mapping for the four amplitudes; the widget names are used exactly as the form defines
// them.
lockin_amplifier_qk5140d::value_views lockin_amplifier_qk5140d::amplitude_views(amplitude_value value, int channel)
{
    switch (value) {
    case amplitude_value::level:
        return channel_value_views("FixSineout_Value_Edit", "FixSineout_Value_Tab", "FixSineout_Unit_Edit",
                                   "FixFSineout_Unit_Tab", channel);
    case amplitude_value::start:
        return channel_value_views("StartSineout_Value_SubWidget", "StartSineout_Value_Tab",
                                   "StartFSineout_Unit_SubWidget", "StartSineout_Unit_Tab", channel);
    case amplitude_value::stop:
        return channel_value_views("StopSineout_Value_SubWidget", "StopSineout_Value_Tab", "StopSineout_Unit_SubWidget",
                                   "StopSineout_Unit_Tab", channel);
    case amplitude_value::step:
        break;
    }
    return channel_value_views("StepSineout_Value_SubWidget", "StepSineout_Value_Tab", "StepSineout_Unit_SubWidget",
                               "StepSineout_Unit_Tab", channel);
}

// The AUX widgets of a page: bare names for page 0, "_b" names for any other page.
lockin_amplifier_qk5140d::value_views lockin_amplifier_qk5140d::auxout_views(int page)
{
    const auto named = [page](const char *name) {
        return page == 0 ? QString::fromLatin1(name) : QLatin1String(name) + QLatin1String("_b");
    };
    return {findChild<QLineEdit *>(named("auxout_value_subwidget")), findChild<QLineEdit *>(named("auxout_value_tab")),
            findChild<QPushButton *>(named("auxout_unit_subwidget")), findChild<QPushButton *>(named("auxout_unit_tab"))};
}

// ---- Display setters --------------------------------------------------------------------------------

// Kept as the number and unit the fields show (never megahertz), so a visit to a field sends the
// value it holds.
void lockin_amplifier_qk5140d::apply_frequency(frequency_value value, int channel, double hertz)
{
    qk5140d::reference_parameters &p = parameters.reference[std::size_t(channel)];
    // saved_frequency_pair splits the hertz into the number and unit factor that the fields will
    // show.
    const frequency_pair pair = saved_frequency_pair(hertz);
    // The pointers start at the step value and are moved for the other three cases.
    double *number = &p.sweep_step_value;
    double *factor = &p.sweep_step_unit;
    if (value == frequency_value::internal) {
        number = &p.frequency_value;
        factor = &p.frequency_unit;
    } else if (value == frequency_value::start) {
        number = &p.sweep_start_value;
        factor = &p.sweep_start_unit;
    } else if (value == frequency_value::stop) {
        number = &p.sweep_stop_value;
        factor = &p.sweep_stop_unit;
    }
    *number = pair.value;
    *factor = pair.unit;
    // The display result is discarded; the stored pair is what stays.
    frequency_value_unit_display(pair.value, pair.unit, frequency_views(value, channel));
}

// The sweep start and stop clear their entry marks when they are shown.
void lockin_amplifier_qk5140d::apply_amplitude(amplitude_value value, int channel, float volts)
{
    qk5140d::sineout_parameters &p = parameters.sineout[std::size_t(channel)];
    // The same split for volts, into a float number and unit factor.
    const amplitude_pair pair = saved_amplitude_pair(volts);
    float *number = &p.sweep_step_value;
    float *factor = &p.sweep_step_unit;
    if (value == amplitude_value::level) {
        number = &p.level_value;
        factor = &p.level_unit;
    } else if (value == amplitude_value::start) {
        number = &p.sweep_start_value;
        factor = &p.sweep_start_unit;
        // Only the sweep start and stop clear their marks here; the level and step keep theirs.
        p.sweep_start_resync = false;
    } else if (value == amplitude_value::stop) {
        number = &p.sweep_stop_value;
        factor = &p.sweep_stop_unit;
        p.sweep_stop_resync = false;
    }
    *number = pair.value;
    *factor = pair.unit;
    sineout_value_unit_display(pair.value, pair.unit, amplitude_views(value, channel));
}

// Kept for its output; shown on both pages only for the output the panels show.
void lockin_amplifier_qk5140d::apply_auxout(int output, float volts)
{
    // An output out of range is dropped before anything is stored.
    if (output < 0 || output >= qk5140d::output_count)
        return;
    const auto k = std::size_t(output);
    qk5140d::output_parameters &p = parameters.output;
    // The stored number times the factor gives back the reported volts.
    const float factor = auxout_factor_of(volts);
    p.aux_value[k] = volts / factor;
    p.aux_unit[k] = factor;
    // Other outputs are stored but not shown, since the pages display only the selected output.
    if (output != p.selected_output)
        return;
    // Both pages are refreshed from the stored pair; the renormalised result is not written back
    // here.
    auxout_value_unit_display(p.aux_value[k], p.aux_unit[k], auxout_views(0));
    auxout_value_unit_display(p.aux_value[k], p.aux_unit[k], auxout_views(1));
}

// ---- Values the sweeper and the PID window have set ------------------------------------------------

// A frequency first switches the channel's reference to Internal, an amplitude its sine output
// to Fix, both without a command; then the value is shown. Other codes, and values the window's
// limits refuse, change nothing.
void lockin_amplifier_qk5140d::function_callback_data_display_update(double set_value, uchar data_type)
{
    // The pushed frequency is checked in hertz against the window's limits before anything
    // changes.
    const auto frequency_push = [this, set_value](int channel) {
        if (!limits::frequency.admits(set_value))
            return;
        // Source 1 is Internal; the switch is made only when the source differs.
        if (parameters.reference[std::size_t(channel)].source != 1)
            apply_reference_source(channel, 1);
        apply_frequency(frequency_value::internal, channel, set_value);
    };
    // The same check for amplitudes, in volts.
    const auto amplitude_push = [this, set_value](int channel) {
        if (!limits::sine_amplitude.admits(set_value))
            return;
        // Mode 0 is Fix; other modes are switched first.
        if (parameters.sineout[std::size_t(channel)].mode != 0)
            switch_sineout_to_fix(channel);
        // The amplitude is narrowed to float for the sine output block.
        apply_amplitude(amplitude_value::level, channel, float(set_value));
    };
    // The plain codes address channel A and the _2 codes channel B; any other code is ignored.
    switch (data_type) {
    case parameter_reference_frequency: frequency_push(0); break;
    case parameter_reference_frequency_2: frequency_push(1); break;
    case parameter_sineout_amplitude: amplitude_push(0); break;
    case parameter_sineout_amplitude_2: amplitude_push(1); break;
    default: break;
    }
}
