// The 60M window's typed values and unit menus. A finished entry goes out once, in its field's
// unit and format, and sets the value's entry mark; the stored numbers follow only the
// instrument's reports. A unit choice stores the unit, relabels both unit buttons and sends the
// stored number in the new unit; the AUX menu also keeps the voltage as it shows it.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_windows_auxiliary_tools.h"
#include "lockin_60m_setting_limits.h"
#include "panel_style_texts.h"
#include "typed_value_entry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

using namespace lockin_60m;

constexpr unit_choice frequency_units[] = {{" MHz", 1000000.0, "MHz"},
                                           {" kHz", 1000.0, "kHz"},
                                           {" Hz", 1.0, "Hz"},
                                           {" mHz", 0.001, "mHz"},
                                           {" uHz", 0.000001, "uHz"}};

} // namespace

// ---- Set-up -------------------------------------------------------------------------------------

void Lockin_Amplifier_60M::connect_value_entries()
{
    using w = Lockin_Amplifier_60M;
    // The diagram's and the tab's edit of each value are both listed, so either copy reaches the
    // same slot, which tells them apart through sender(). The phase, step percent and step time
    // edits also land in this frequency slot.
    connect_finished_entries(this,
                             {ui->Phase_Value, ui->Phase_Value_Tab, ui->Internal_Frequency_Value_Edit,
                              ui->Internal_Frequency_Value_Tab, ui->StartFrequency_Value_SubWidget,
                              ui->StartFrequency_Value_Tab, ui->StopFrequency_Value_SubWidget,
                              ui->StopFrequency_Value_Tab, ui->StepFrequency_Value_SubWidget,
                              ui->StepFrequency_Value_Tab, ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab,
                              ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab},
                             &w::Confime_Inputfrequency_value);
    // Fixed, start, stop and step amplitudes, the voltage step percent and the sine step time,
    // each with its diagram and tab edit.
    connect_finished_entries(this,
                             {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, ui->StartSineout_Value_SubWidget,
                              ui->StartSineout_Value_Tab, ui->StopSineout_Value_SubWidget, ui->StopSineout_Value_Tab,
                              ui->StepSineout_Value_SubWidget, ui->StepSineout_Value_Tab,
                              ui->StepPercentV_Value_SubWidget, ui->StepPercentV_Value_Tab,
                              ui->StepTimeSineout_Value_SubWidget, ui->StepTimeSineout_Value_Tab},
                             &w::Confime_InputSineout_Value);
    // These three act on the output channel the panels currently show, not on a channel named by
    // the edit.
    connect_finished_entries(this,
                             {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab, ui->Offset_Value_SubWidget,
                              ui->Offset_Value_Tab, ui->Expand_Value_SubWidget, ui->Expand_Value_Tab},
                             &w::confime_inputchannel_value);
    // Harmonic, arbitrary frequency and the four equation items of the demodulator the panels
    // currently show.
    connect_finished_entries(this,
                             {ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab,
                              ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab,
                              ui->Equation_A_Value_SubWidget, ui->Equation_A_Value_Tab, ui->Equation_B_Value_SubWidget,
                              ui->Equation_B_Value_Tab, ui->Equation_F1_Value_SubWidget, ui->Equation_F1_Value_Tab,
                              ui->Equation_F2_Value_SubWidget, ui->Equation_F2_Value_Tab},
                             &w::confime_inputdemodulator_value);
}

// ---- Value entry --------------------------------------------------------------------------------

void Lockin_Amplifier_60M::Confime_Inputfrequency_value()
{
    // Yields null when the sender is no finished line edit (for example a direct call), and then
    // nothing is sent or marked.
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    // The *_pending flags are the entry marks; the numbers and units here are only read.
    lockin_60m_reference_parameters &p = reference_parameters;
    // Frequencies are read in double precision; the phase and the step percent below use single.
    const number_kind real = number_kind::double_precision;
    // Each row ties a diagram and tab edit to a number kind, the unit factor stored now, the
    // limits, the output format, the command code and the mark to set. Phase, step percent and
    // step time take factor 1.0, so they are never scaled; a frequency row whose stored unit is
    // 1000.0 sends a typed 1.5 as 1500 hertz.
    const typed_entry_field fields[] = {
        {ui->Phase_Value, ui->Phase_Value_Tab, number_kind::single, 1.0, limits::phase, fixed_3, phase_code,
         &p.phase_pending},
        {ui->Internal_Frequency_Value_Edit, ui->Internal_Frequency_Value_Tab, real, p.internal_frequency_unit,
         limits::frequency, fixed_7, frequency_code, &p.internal_frequency_pending},
        {ui->StartFrequency_Value_SubWidget, ui->StartFrequency_Value_Tab, real, p.start_frequency_unit,
         limits::frequency, fixed_7, start_frequency_code, &p.start_frequency_pending},
        {ui->StopFrequency_Value_SubWidget, ui->StopFrequency_Value_Tab, real, p.stop_frequency_unit, limits::frequency,
         fixed_7, stop_frequency_code, &p.stop_frequency_pending},
        {ui->StepFrequency_Value_SubWidget, ui->StepFrequency_Value_Tab, real, p.step_frequency_unit, limits::frequency,
         fixed_7, step_frequency_code, &p.step_frequency_pending},
        {ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab, number_kind::single, 1.0, limits::step_percent,
         fixed_3, step_percent_code, &p.step_percent_pending},
        {ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab, number_kind::signed_32, 1.0, limits::step_time,
         whole_number_format, step_time_code, &p.step_time_pending},
    };
    // typed_entry returns the matching row together with the text to send; when it returns
    // nothing, no command goes out and no mark is set.
    if (const auto entry = typed_entry(edit, fields)) {
        // The mark is set only after the command has been handed over; the stored number waits for
        // the instrument's report.
        send_reference_command(entry->second, entry->first->code);
        *entry->first->mark = true;
    }
}

// Amplitudes are multiplied by their unit in single precision and go out with six decimals.
void Lockin_Amplifier_60M::Confime_InputSineout_Value()
{
    // A null result means the sender is no finished line edit; the slot then does nothing.
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    // Amplitude units are stored as float and widened to double in the rows below.
    lockin_60m_sineout_parameters &p = sineout_parameters;
    const number_kind real = number_kind::single;
    // The voltage step percent and the sine step time take factor 1.0 and have their own formats;
    // only the four amplitudes scale with a unit.
    const typed_entry_field fields[] = {
        {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, real, double(p.fix_sineout_unit), limits::sine_amplitude,
         fixed_6, fix_sineout_code, &p.fix_sineout_pending},
        {ui->StartSineout_Value_SubWidget, ui->StartSineout_Value_Tab, real, double(p.start_sineout_unit),
         limits::sine_amplitude, fixed_6, start_sineout_code, &p.start_sineout_pending},
        {ui->StopSineout_Value_SubWidget, ui->StopSineout_Value_Tab, real, double(p.stop_sineout_unit),
         limits::sine_amplitude, fixed_6, stop_sineout_code, &p.stop_sineout_pending},
        {ui->StepSineout_Value_SubWidget, ui->StepSineout_Value_Tab, real, double(p.step_sineout_unit),
         limits::sine_amplitude, fixed_6, step_sineout_code, &p.step_sineout_pending},
        {ui->StepPercentV_Value_SubWidget, ui->StepPercentV_Value_Tab, real, 1.0, limits::step_percent, fixed_3,
         sineout_step_percent_code, &p.sineout_step_percent_pending},
        {ui->StepTimeSineout_Value_SubWidget, ui->StepTimeSineout_Value_Tab, number_kind::signed_32, 1.0,
         limits::step_time, whole_number_format, sineout_step_time_code, &p.sineout_step_time_pending},
    };
    // With no row returned, nothing is sent and no mark is set.
    if (const auto entry = typed_entry(edit, fields)) {
        // Sent through the sine output path, and then that row's entry mark is set.
        send_sineout_command(entry->second, entry->first->code);
        *entry->first->mark = true;
    }
}

// AUX voltage, offset and expand of the output channel the panels show.
void Lockin_Amplifier_60M::confime_inputchannel_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    // The panels' output choice also serves as the index into the per-channel arrays below.
    const int channel = channel_out_parameters.output_channel;
    // The channel has to pass is_output_channel before it indexes auxout_unit, offset_pending and
    // the other per-channel arrays.
    if (!edit || !is_output_channel(channel))
        return;
    // The cast happens only after the check, so a negative channel never becomes a huge index.
    const auto c = std::size_t(channel);
    lockin_60m_channel_out_parameters &p = channel_out_parameters;
    const number_kind real = number_kind::single;
    // Only the AUX voltage carries a unit factor; offset goes out with two decimals and expand as
    // a whole number.
    const typed_entry_field fields[] = {
        {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab, real, double(p.auxout_unit[c]), limits::auxout, fixed_3,
         auxout_code, &p.auxout_pending[c]},
        {ui->Offset_Value_SubWidget, ui->Offset_Value_Tab, real, 1.0, limits::offset, fixed_2, offset_code,
         &p.offset_pending[c]},
        {ui->Expand_Value_SubWidget, ui->Expand_Value_Tab, number_kind::signed_32, 1.0, limits::expand, whole_number_format,
         expand_code, &p.expand_pending[c]},
    };
    // The channel number goes out as text together with the value and its code.
    if (const auto entry = typed_entry(edit, fields)) {
        send_output_command(entry->second, QString::number(channel), entry->first->code);
        *entry->first->mark = true;
    }
}

// Harmonic, arbitrary frequency and equation of the demodulator the panels show. An equation
// value goes out with the other three as the panel keeps them.
void Lockin_Amplifier_60M::confime_inputdemodulator_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    // The demodulator the panels show, which also indexes every per-demodulator array below.
    const int demodulator = demodulator_parameters.demodulator_channel;
    // A demodulator that fails is_demodulator returns before any array is indexed.
    if (!edit || !is_demodulator(demodulator))
        return;
    const auto d = std::size_t(demodulator);
    lockin_60m_demodulator_parameters &p = demodulator_parameters;
    // Harmonics and coefficients are kept as unsigned 16-bit words.
    const number_kind whole = number_kind::unsigned_16;
    // F1, F2 and the arbitrary frequency are read in double precision and scaled by their stored
    // unit.
    const number_kind real = number_kind::double_precision;
    // The harmonic and the A and B coefficients share one set of limits.
    const setting_limits &integer = limits::demodulator_integer;
    // The last number in the equation rows (0 to 3) is that item's place in the A, F1, B, F2 list
    // that equation_items builds.
    const typed_entry_field fields[] = {
        {ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab, whole, 1.0, integer, whole_number_format, harmonic_code,
         &p.harmonic_pending[d]},
        {ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab, real, p.arbitrary_frequency_unit[d],
         limits::frequency, fixed_7, arbitrary_frequency_code, &p.arbitrary_frequency_pending[d]},
        {ui->Equation_A_Value_SubWidget, ui->Equation_A_Value_Tab, whole, 1.0, integer, whole_number_format, equation_code,
         &p.equation_a_pending[d], 0},
        {ui->Equation_F1_Value_SubWidget, ui->Equation_F1_Value_Tab, real, p.equation_f1_unit[d], limits::frequency,
         fixed_7, equation_code, &p.equation_f1_pending[d], 1},
        {ui->Equation_B_Value_SubWidget, ui->Equation_B_Value_Tab, whole, 1.0, integer, whole_number_format, equation_code,
         &p.equation_b_pending[d], 2},
        {ui->Equation_F2_Value_SubWidget, ui->Equation_F2_Value_Tab, real, p.equation_f2_unit[d], limits::frequency,
         fixed_7, equation_code, &p.equation_f2_pending[d], 3},
    };
    // The rest of this slot needs the row itself, so the early return replaces the if-block used
    // by the other slots.
    const auto entry = typed_entry(edit, fields);
    if (!entry)
        return;
    const typed_entry_field &field = *entry->first;
    // An equation item cannot go out alone: the stored four items are rebuilt, only the typed one
    // is replaced and the whole list is sent. If B is typed as 4, the command carries A, F1, 4 and
    // F2 joined by commas.
    if (field.item >= 0) {
        QStringList items = equation_items(d);
        items[field.item] = entry->second;
        send_equation(items, demodulator);
    } else {
        // The harmonic and the arbitrary frequency go out singly with the demodulator number.
        send_demodulator_command(entry->second, QString::number(demodulator), field.code);
    }
    *field.mark = true;
}

QStringList Lockin_Amplifier_60M::equation_items(std::size_t demodulator) const
{
    const lockin_60m_demodulator_parameters &p = demodulator_parameters;
    const std::size_t d = demodulator;
    return {QString::number(p.equation_a[d]), format_entry_number(p.equation_f1[d] * p.equation_f1_unit[d], fixed_7),
            QString::number(p.equation_b[d]), format_entry_number(p.equation_f2[d] * p.equation_f2_unit[d], fixed_7)};
}

void Lockin_Amplifier_60M::send_equation(const QStringList &items, int demodulator)
{
    // Joins the items with commas and sends them as one equation command for the demodulator.
    send_demodulator_command(items.join(QLatin1Char(',')), QString::number(demodulator), equation_code);
}

// ---- Unit menus ---------------------------------------------------------------------------------

// Each menu is the window's child; the diagram's reference and sine output menus carry the
// colours of their blocks, the others a grey border.
QMenu *Lockin_Amplifier_60M::build_unit_menu(QPushButton *button, const QStringList &items, int width,
                                             const QString &border_colour,
                                             void (Lockin_Amplifier_60M::*slot)(QAction *))
{
    // The width is narrowed to qint8; the widths used here run from 25 to 50. The menu is given
    // this window as its parent and the button it drops from.
    QMenu *menu = lock_in_windows_auxiliary_tools().create_push_button_drop_menu(
        items, qint8(width), no_menu_separator, unit_menu_style(border_colour, unit_menu_item_height), button, this);
    // Every menu of a group shares one slot, which finds the menu again through sender().
    connect(menu, &QMenu::triggered, this, slot);
    return menu;
}

void Lockin_Amplifier_60M::create_unit_menus()
{
    // Each builder fills its own menu array; the value slots later look the sender up in these
    // arrays.
    build_frequency_unit_menus();
    build_sineout_unit_menus();
    build_auxout_unit_menus();
    build_demodulator_unit_menus();
}

void Lockin_Amplifier_60M::build_frequency_unit_menus()
{
    // The buttons are ordered in diagram and tab pairs. Index i pairs buttons[i] with
    // frequency_unit_menu[i], and the loop is bounded by the menu array's size.
    QPushButton *const buttons[] = {ui->Internal_Frequency_Unit_Edit, ui->Internal_Frequency_Unit_Tab,
                                    ui->StartFrequency_Unit_SubWidget, ui->StartFrequency_Unit_Tab,
                                    ui->StopFrequency_Unit_SubWidget, ui->StopFrequency_Unit_Tab,
                                    ui->StepFrequency_Unit_SubWidget, ui->StepFrequency_Unit_Tab};
    const QStringList items = unit_choice_entries(frequency_units);
    for (std::size_t i = 0; i < frequency_unit_menu.size(); ++i) {
        // Only the first button, the diagram's internal frequency, gets the wider menu with the
        // blue border.
        const bool diagram = i == 0;
        frequency_unit_menu[i] = build_unit_menu(buttons[i], items, diagram ? 45 : 35,
                                                 diagram ? unit_menu_blue() : unit_menu_grey(),
                                                 &Lockin_Amplifier_60M::FrequencyUnit_Menu_Display);
    }
}

void Lockin_Amplifier_60M::build_sineout_unit_menus()
{
    QPushButton *const buttons[] = {ui->FixSineout_Unit_Edit,         ui->FixFSineout_Unit_Tab,
                                    ui->StartFSineout_Unit_SubWidget, ui->StartSineout_Unit_Tab,
                                    ui->StopSineout_Unit_SubWidget,   ui->StopSineout_Unit_Tab,
                                    ui->StepSineout_Unit_SubWidget,   ui->StepSineout_Unit_Tab};
    const QStringList items = unit_choice_entries(sine_amplitude_units);
    // Only menu 0, the diagram's fixed amplitude, gets the teal border; every menu here is 50
    // wide.
    for (std::size_t i = 0; i < sineout_unit_menu.size(); ++i) {
        sineout_unit_menu[i] = build_unit_menu(buttons[i], items, 50, i == 0 ? unit_menu_teal() : unit_menu_grey(),
                                               &Lockin_Amplifier_60M::sineoutunit_menu_display);
    }
}

void Lockin_Amplifier_60M::build_auxout_unit_menus()
{
    QPushButton *const buttons[] = {ui->AUXOUT_Unit_SubWidget, ui->AUXOUT_Unit_Tab};
    const QStringList items = unit_choice_entries(aux_voltage_units);
    // Two AUX menus, diagram and tab, both narrow and grey.
    for (std::size_t i = 0; i < auxout_unit_menu.size(); ++i) {
        auxout_unit_menu[i] = build_unit_menu(buttons[i], items, 25, unit_menu_grey(),
                                              &Lockin_Amplifier_60M::chauxoutunit_menu_display);
    }
}

void Lockin_Amplifier_60M::build_demodulator_unit_menus()
{
    QPushButton *const buttons[] = {ui->Arbitrary_Frequency_Unit_SubWidget, ui->Arbitrary_Frequency_Unit_Tab,
                                    ui->Equation_F1_Unit_SubWidget,         ui->Equation_F1_Unit_Tab,
                                    ui->Equation_F2_Unit_SubWidget,         ui->Equation_F2_Unit_Tab};
    // The demodulator menus offer the same frequency units as the reference menus.
    const QStringList items = unit_choice_entries(frequency_units);
    // The six buttons pair with demodulator_unit_menu in the order arbitrary, F1, F2, each as a
    // diagram and tab pair.
    for (std::size_t i = 0; i < demodulator_unit_menu.size(); ++i) {
        demodulator_unit_menu[i] = build_unit_menu(buttons[i], items, 35, unit_menu_grey(),
                                                   &Lockin_Amplifier_60M::demodulator_menu_display);
    }
}

// The number field keeps what it shows; the instrument gets it in the new unit.
void Lockin_Amplifier_60M::FrequencyUnit_Menu_Display(QAction *action)
{
    // The index into values below, one entry per value shared by that value's diagram and tab
    // menus; a sender found in neither returns nothing.
    const std::optional<std::size_t> pair = unit_menu_pair(frequency_unit_menu, sender());
    if (!pair)
        return;
    lockin_60m_reference_parameters &p = reference_parameters;
    // The references bind the chosen value's stored number, unit and mark, so a single path below
    // writes whichever one was picked.
    struct frequency_value
    {
        double &number;
        double &factor;
        bool &mark;
        QPushButton *unit;
        QPushButton *tab_unit;
        int code;
    };
    const frequency_value values[] = {
        {p.internal_frequency, p.internal_frequency_unit, p.internal_frequency_pending,
         ui->Internal_Frequency_Unit_Edit, ui->Internal_Frequency_Unit_Tab, frequency_code},
        {p.start_frequency, p.start_frequency_unit, p.start_frequency_pending, ui->StartFrequency_Unit_SubWidget,
         ui->StartFrequency_Unit_Tab, start_frequency_code},
        {p.stop_frequency, p.stop_frequency_unit, p.stop_frequency_pending, ui->StopFrequency_Unit_SubWidget,
         ui->StopFrequency_Unit_Tab, stop_frequency_code},
        {p.step_frequency, p.step_frequency_unit, p.step_frequency_pending, ui->StepFrequency_Unit_SubWidget,
         ui->StepFrequency_Unit_Tab, step_frequency_code},
    };
    const frequency_value &value = values[*pair];
    // Stores the chosen factor and relabels both unit buttons of the value.
    take_unit_choice(frequency_units, action, value.factor, {value.unit, value.tab_unit});
    // The stored number is kept and multiplied by the new factor: 2.5 with kHz changed to MHz goes
    // out as 2500000 hertz.
    send_reference_command(format_entry_number(value.number * value.factor, fixed_7), value.code);
    value.mark = true;
}

// Six decimals, as the entries and the download send amplitudes.
void Lockin_Amplifier_60M::sineoutunit_menu_display(QAction *action)
{
    // The pair index selects one of the four amplitudes below.
    const std::optional<std::size_t> pair = unit_menu_pair(sineout_unit_menu, sender());
    if (!pair)
        return;
    lockin_60m_sineout_parameters &p = sineout_parameters;
    struct amplitude_value
    {
        float &number;
        float &factor;
        bool &mark;
        QPushButton *unit;
        QPushButton *tab_unit;
        int code;
    };
    const amplitude_value values[] = {
        {p.fix_sineout, p.fix_sineout_unit, p.fix_sineout_pending, ui->FixSineout_Unit_Edit, ui->FixFSineout_Unit_Tab,
         fix_sineout_code},
        {p.start_sineout, p.start_sineout_unit, p.start_sineout_pending, ui->StartFSineout_Unit_SubWidget,
         ui->StartSineout_Unit_Tab, start_sineout_code},
        {p.stop_sineout, p.stop_sineout_unit, p.stop_sineout_pending, ui->StopSineout_Unit_SubWidget,
         ui->StopSineout_Unit_Tab, stop_sineout_code},
        {p.step_sineout, p.step_sineout_unit, p.step_sineout_pending, ui->StepSineout_Unit_SubWidget,
         ui->StepSineout_Unit_Tab, step_sineout_code},
    };
    const amplitude_value &value = values[*pair];
    // Stores the new float factor and relabels both unit buttons.
    take_unit_choice(sine_amplitude_units, action, value.factor, {value.unit, value.tab_unit});
    // The product is formed in single precision and only then widened to double for formatting.
    send_sineout_command(format_entry_number(double(value.number * value.factor), fixed_6), value.code);
    value.mark = true;
}

// The voltage in the chosen unit takes the unit of its size and the AUX range; the fields show
// it, the record keeps it and the instrument gets it.
void Lockin_Amplifier_60M::chauxoutunit_menu_display(QAction *action)
{
    const int channel = channel_out_parameters.output_channel;
    // The pair itself is not needed: both AUX menus act on the one value of the shown channel.
    if (!unit_menu_pair(auxout_unit_menu, sender()) || !is_output_channel(channel))
        return;
    const auto c = std::size_t(channel);
    lockin_60m_channel_out_parameters &p = channel_out_parameters;
    // If the action's text matches no AUX unit, the stored unit stays as it was.
    if (const unit_choice *choice = find_unit_choice(aux_voltage_units, action_text(action)))
        p.auxout_unit[c] = float(choice->factor);
    // The record takes back the returned number and factor, so it holds what the fields now show.
    const shown_value<float> shown = normalise_auxout_display(p.auxout[c], p.auxout_unit[c], auxout_fields());
    p.auxout_unit[c] = shown.factor;
    p.auxout[c] = shown.number;
    // Number times factor with three decimals, sent together with the channel number.
    send_output_command(format_entry_number(double(shown.number * shown.factor), fixed_3), QString::number(channel),
                        auxout_code);
    p.auxout_pending[c] = true;
}

// The arbitrary frequency goes out alone, F1 and F2 within the demodulator's whole equation.
void Lockin_Amplifier_60M::demodulator_menu_display(QAction *action)
{
    const std::optional<std::size_t> pair = unit_menu_pair(demodulator_unit_menu, sender());
    const int demodulator = demodulator_parameters.demodulator_channel;
    // Both the sending menu and the shown demodulator must be valid before the arrays are indexed.
    if (!pair || !is_demodulator(demodulator))
        return;
    const auto d = std::size_t(demodulator);
    lockin_60m_demodulator_parameters &p = demodulator_parameters;
    struct demodulator_frequency
    {
        double &number;
        double &factor;
        bool &mark;
        QPushButton *unit;
        QPushButton *tab_unit;
    };
    // Pair index 0 is the arbitrary frequency, 1 is F1 and 2 is F2.
    const demodulator_frequency values[] = {
        {p.arbitrary_frequency[d], p.arbitrary_frequency_unit[d], p.arbitrary_frequency_pending[d],
         ui->Arbitrary_Frequency_Unit_SubWidget, ui->Arbitrary_Frequency_Unit_Tab},
        {p.equation_f1[d], p.equation_f1_unit[d], p.equation_f1_pending[d], ui->Equation_F1_Unit_SubWidget,
         ui->Equation_F1_Unit_Tab},
        {p.equation_f2[d], p.equation_f2_unit[d], p.equation_f2_pending[d], ui->Equation_F2_Unit_SubWidget,
         ui->Equation_F2_Unit_Tab},
    };
    const demodulator_frequency &value = values[*pair];
    // Stores the new factor and relabels both unit buttons.
    take_unit_choice(frequency_units, action, value.factor, {value.unit, value.tab_unit});
    // Only the arbitrary frequency is sent on its own; F1 and F2 go out inside the full equation,
    // which equation_items builds with the new factor.
    if (*pair == 0)
        send_demodulator_command(format_entry_number(value.number * value.factor, fixed_7), QString::number(demodulator),
                                 arbitrary_frequency_code);
    else
        send_equation(equation_items(d), demodulator);
    value.mark = true;
}
