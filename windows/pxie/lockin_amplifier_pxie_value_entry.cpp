// The PXIe window's typed values, unit menus and sample page. A finished entry goes out once, in
// its field's unit and number format, through the channel fan-out; the tables and fields follow
// only the instrument's answer. Text that is no finite number of the field's kind is refused and
// the field shows its last good value again. A unit choice stores its multiplier in the shown
// record, relabels both unit buttons and sends the value again in the new unit.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "lock_in_windows_auxiliary_tools.h"
#include "panel_style_texts.h"
#include "pxie_number_texts.h"
#include "typed_value_entry.h"

#include <QAction>
#include <QMenu>

#include <array>
#include <initializer_list>

using pxie::reply_code;

namespace {

// Each choice pairs a button label and a menu text with a multiplier to seconds. The stored value
// times the multiplier is what goes out, so 2 with "ms" chosen is sent as 2 × 0.001 = 0.002 s.
constexpr unit_choice time_constant_units[] = {
    {" ks", 1000.0, "ks"}, {" s", 1.0, "s"}, {" ms", 0.001, "ms"}, {" us", 0.000001, "us"}};
// Multipliers to hertz: 2.5 with "kHz" chosen is sent as 2.5 × 1000 = 2500 Hz.
constexpr unit_choice frequency_units[] = {
    {" MHz", 1000000.0, "MHz"}, {" kHz", 1000.0, "kHz"}, {" Hz", 1.0, "Hz"}, {" mHz", 0.001, "mHz"}};


// The look of a unit menu: the time-constant menus are plain (no item height), the block
// diagram's reference menu blue, its sine output menus teal, every other menu grey.
enum class menu_look { plain, grey, blue, teal };

// Plain and grey share the grey colours and differ only in the item height that grey passes.
QString menu_style(menu_look look)
{
    switch (look) {
    case menu_look::plain: return unit_menu_style(unit_menu_grey());
    case menu_look::blue: return unit_menu_style(unit_menu_blue(), unit_menu_item_height);
    case menu_look::teal: return unit_menu_style(unit_menu_teal(), unit_menu_item_height);
    // Grey has no return of its own and falls through to the final return, as does any value
    // outside the enum.
    case menu_look::grey: break;
    }
    return unit_menu_style(unit_menu_grey(), unit_menu_item_height);
}

QString six_decimals(double value)
{
    return format_entry_number(value, fixed_6);
}

QString three_decimals(double value)
{
    return format_entry_number(value, fixed_3);
}

} // namespace

// ---- Set-up -----------------------------------------------------------------------------------

// The time-constant fields connect by their names.
void Lockin_Amplifier_PXIE::connect_value_entries()
{
    // The two time-constant edits are only set to finish on leaving, and no slot is connected to
    // them here; their handler is reached by its name.
    finish_entries_on_leaving(this, {ui->TimeConstant_Value, ui->TimeConstant_Value_Tab});
    // Every phase edit, both channel frequency edits and the hub's frequency edit share one slot,
    // which tells them apart by the sender.
    connect_finished_entries(this,
                             {ui->PhaseBase_Value_SubWidget, ui->PhaseBase_Value_Tab, ui->PhaseDemo1_Value_SubWidget,
                              ui->PhaseDemo1_Value_Tab, ui->PhaseDemo2_Value_SubWidget, ui->PhaseDemo2_Value_Tab,
                              ui->PhaseDemo3_Value_SubWidget, ui->PhaseDemo3_Value_Tab, ui->PhaseDemo4_Value_SubWidget,
                              ui->PhaseDemo4_Value_Tab, ui->PhaseDemo5_Value_SubWidget, ui->PhaseDemo5_Value_Tab,
                              ui->PhaseDemo6_Value_SubWidget, ui->PhaseDemo6_Value_Tab, ui->PhaseDemo7_Value_SubWidget,
                              ui->PhaseDemo7_Value_Tab, ui->Internal_Frequency_Value_Edit,
                              ui->Internal_Frequency_Value_Tab, ui->hub_internal_frequency_value_tab},
                             &Lockin_Amplifier_PXIE::confime_inputfrequency_value);
    // Amplitude and offset edits, on the diagram and the tab, share one slot that picks the field
    // by the sender.
    connect_finished_entries(
        this,
        {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, ui->offset_sineout_value, ui->offset_sineout_value_tab},
        &Lockin_Amplifier_PXIE::Confime_InputSineout_Value);
    // AUX, offset and expand edits of the shown output share one slot, which sends each under its
    // own reply code.
    connect_finished_entries(this,
                             {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab, ui->Offset_Value_SubWidget,
                              ui->Offset_Value_Tab, ui->Expand_Value_SubWidget, ui->Expand_Value_Tab},
                             &Lockin_Amplifier_PXIE::confime_inputchannel_value);
    // Harmonic and arbitrary-frequency edits of the shown demodulator share one slot.
    connect_finished_entries(this,
                             {ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab,
                              ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab},
                             &Lockin_Amplifier_PXIE::confime_inputdemodulator_value);
}

// In this order: time constant (diagram, tab), frequency (diagram, tab, hub), sine amplitude and
// offset (diagram, tab each), AUX output (diagram, tab).
void Lockin_Amplifier_PXIE::create_unit_menus()
{
    // One tools object builds every menu here. build stores each new menu in the member passed by
    // reference and connects its triggered signal to the given slot.
    lock_in_windows_auxiliary_tools tools;
    const auto build = [this, &tools](QMenu *&menu, QPushButton *button, const QStringList &items, int width,
                                      menu_look look, void (Lockin_Amplifier_PXIE::*slot)(QAction *)) {
        // The width is narrowed to qint8; the widths used below, 25 to 50, fit.
        menu = tools.create_push_button_drop_menu(items, qint8(width), no_menu_separator, menu_style(look), button, this);
        connect(menu, &QMenu::triggered, this, slot);
    };
    using w = Lockin_Amplifier_PXIE;
    // Each list is built once and shared by a setting's diagram and tab menus, so both offer the
    // same items in the same order.
    const QStringList times = unit_choice_entries(time_constant_units);
    const QStringList frequencies = unit_choice_entries(frequency_units);
    const QStringList amplitudes = unit_choice_entries(sine_amplitude_units);
    const QStringList volts = unit_choice_entries(aux_voltage_units);
    // Both time-constant menus reach the same slot, which relabels both buttons together.
    build(time_constant_unit_menu, ui->TimeConstant_Unit, times, 25, menu_look::plain, &w::TimeConstantUnit_Menu_Display);
    build(time_constant_unit_menu_tab, ui->TimeConstant_Unit_Tab, times, 25, menu_look::plain,
          &w::TimeConstantUnit_Menu_Display);
    // The diagram's frequency menu is wider (45) than the tab's and the hub's (35).
    build(frequency_unit_menu, ui->Internal_Frequency_Unit_Edit, frequencies, 45, menu_look::blue,
          &w::frequencyunit_menu_display);
    build(frequency_unit_menu_tab, ui->Internal_Frequency_Unit_Tab, frequencies, 35, menu_look::grey,
          &w::frequencyunit_menu_display);
    // The hub's menu has its own slot because the hub's unit lives in tables.hub_reference, not in
    // a per-record entry.
    build(hub_frequency_unit_menu, ui->hub_internal_frequency_unit_tab, frequencies, 35, menu_look::grey,
          &w::hub_frequency_unit_menu_display);
    // All four amplitude and offset menus reach sineoutunit_menu_display, which compares the
    // sender against these four members. They must stay the menus it checks.
    build(amplitude_unit_menu, ui->FixSineout_Unit_Edit, amplitudes, 50, menu_look::teal, &w::sineoutunit_menu_display);
    build(amplitude_unit_menu_tab, ui->FixFSineout_Unit_Tab, amplitudes, 50, menu_look::grey,
          &w::sineoutunit_menu_display);
    build(offset_unit_menu, ui->offset_sineout_unit, amplitudes, 50, menu_look::teal, &w::sineoutunit_menu_display);
    build(offset_unit_menu_tab, ui->offset_sineout_unit_tab, amplitudes, 50, menu_look::grey,
          &w::sineoutunit_menu_display);
    build(auxout_unit_menu, ui->AUXOUT_Unit_SubWidget, volts, 25, menu_look::grey, &w::chauxoutunit_menu_display);
    build(auxout_unit_menu_tab, ui->AUXOUT_Unit_Tab, volts, 25, menu_look::grey, &w::chauxoutunit_menu_display);
}

// The arbitrary-frequency menus are built apart from the others, both grey and 35 wide, and both
// feed demodulator_menu_display.
void Lockin_Amplifier_PXIE::create_demodulator_unit_menus()
{
    lock_in_windows_auxiliary_tools tools;
    const QStringList frequencies = unit_choice_entries(frequency_units);
    const QString style = menu_style(menu_look::grey);
    arbitrary_unit_menu = tools.create_push_button_drop_menu(frequencies, 35, no_menu_separator, style,
                                                             ui->Arbitrary_Frequency_Unit_SubWidget, this);
    arbitrary_unit_menu_tab = tools.create_push_button_drop_menu(frequencies, 35, no_menu_separator, style,
                                                                 ui->Arbitrary_Frequency_Unit_Tab, this);
    for (QMenu *menu : {arbitrary_unit_menu, arbitrary_unit_menu_tab})
        connect(menu, &QMenu::triggered, this, &Lockin_Amplifier_PXIE::demodulator_menu_display);
}

// ---- Value entry ------------------------------------------------------------------------------

std::optional<double> Lockin_Amplifier_PXIE::typed_number(QLineEdit *edit, number_kind kind,
                                                          const setting_limits &limits, double unit)
{
    // unit is the multiplier of the field's current unit; calls that pass none take the
    // declaration's default. A refused text yields no value, and the edit shows its last good text
    // again, so the caller sends nothing.
    const std::optional<double> value = read_limited_entry(edit->text(), kind, unit, limits);
    if (!value)
        restore_shown_text(edit);
    return value;
}

void Lockin_Amplifier_PXIE::send_time_constant(double seconds)
{
    // The time constant goes out in seconds to the channel fan-out, without an output or
    // demodulator index.
    send_to_channels(int(reply_code::time_constant), six_decimals(seconds));
}

void Lockin_Amplifier_PXIE::on_TimeConstant_Value_editingFinished()
{
    // With no edit to read, nothing is parsed or sent.
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    // The unit comes from the shown record. With "ms" chosen, a typed 3 is sent as 0.003 s.
    const double unit = tables.input_settings[size_t(selected_record())].time_constant_unit;
    if (const std::optional<double> seconds =
            typed_number(edit, number_kind::double_precision, pxie::limits::time_constant, unit))
        send_time_constant(*seconds);
}

void Lockin_Amplifier_PXIE::on_TimeConstant_Value_Tab_editingFinished()
{
    // Called inside the tab edit's slot, sender() still names the tab edit, so the shared handler
    // reads the tab's text.
    on_TimeConstant_Value_editingFinished();
}

// The phases (sent with two decimals, as the panel shows them), the channel's frequency and the
// hub's frequency.
void Lockin_Amplifier_PXIE::confime_inputfrequency_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    // Phases are checked first. phase_edits(index) gives the diagram and tab edit of one phase,
    // and the first match returns, so a phase edit never reaches the frequency branches.
    for (int index = 0; index < pxie_phase_count; ++index) {
        const auto [diagram_edit, tab_edit] = phase_edits(index);
        if (edit == diagram_edit || edit == tab_edit) {
            // The entry is read in single precision. QString::number with 'f', 2 rounds to two
            // decimals, so 45.678 goes out as "45.68".
            if (const std::optional<double> degrees = typed_number(edit, number_kind::single, pxie::limits::phase))
                send_phase(index, QString::number(*degrees, 'f', 2));
            return;
        }
    }
    // Channel frequency uses the shown record's unit. The hub branch uses the single hub unit, the
    // same whichever record is shown.
    if (is_one_of(edit, {ui->Internal_Frequency_Value_Edit, ui->Internal_Frequency_Value_Tab})) {
        const double unit = tables.reference_settings[size_t(selected_record())].frequency_unit;
        if (const std::optional<double> hertz =
                typed_number(edit, number_kind::double_precision, frequency_limits(), unit))
            send_frequency(six_decimals(*hertz));
    } else if (edit == ui->hub_internal_frequency_value_tab) {
        // The hub frequency has its own send path, apart from the channel fan-out.
        const double unit = tables.hub_reference.frequency_unit;
        if (const std::optional<double> hertz =
                typed_number(edit, number_kind::double_precision, frequency_limits(), unit))
            send_hub_frequency(six_decimals(*hertz));
    }
}

void Lockin_Amplifier_PXIE::Confime_InputSineout_Value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    // The record is fetched before the edit is checked. An edit that is neither amplitude nor
    // offset returns at the next test without sending.
    const pxie_sineout_settings &record = tables.sineout_settings[size_t(selected_record())];
    const bool amplitude = is_one_of(edit, {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab});
    if (!amplitude && !is_one_of(edit, {ui->offset_sineout_value, ui->offset_sineout_value_tab}))
        return;
    // The record holds its units as float, widened to double for parsing.
    const float unit = amplitude ? record.amplitude_unit : record.offset_unit;
    const setting_limits &limits = amplitude ? pxie::limits::sine_amplitude : pxie::limits::sine_offset;
    if (const std::optional<double> volts = typed_number(edit, number_kind::single, limits, double(unit)))
        send_to_channels(int(amplitude ? reply_code::sine_amplitude : reply_code::sine_offset), six_decimals(*volts));
}

// AUX voltage, offset and expand of the output the panel shows.
void Lockin_Amplifier_PXIE::confime_inputchannel_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    // Only AUX has a unit menu. Offset and expand keep the 1.0 multiplier, and AUX takes the unit
    // of the shown output.
    const int output = shown_output_index();
    reply_code code;
    double unit = 1.0;
    // The limits start as AUX's and are replaced in the offset and expand branches.
    setting_limits limits = pxie::limits::auxout;
    if (is_one_of(edit, {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab})) {
        code = reply_code::auxout;
        unit = double(tables.channel_out_settings[size_t(selected_record())].auxout_unit[size_t(output)]);
    } else if (is_one_of(edit, {ui->Offset_Value_SubWidget, ui->Offset_Value_Tab})) {
        code = reply_code::output_offset;
        limits = pxie::limits::output_offset;
    } else if (is_one_of(edit, {ui->Expand_Value_SubWidget, ui->Expand_Value_Tab})) {
        code = reply_code::output_expand;
        limits = pxie::limits::output_expand;
    } else {
        // An unmatched edit returns here, the only path that leaves code unset.
        return;
    }
    if (const std::optional<double> value = typed_number(edit, number_kind::single, limits, unit))
        send_to_channels(int(code), three_decimals(*value), output);
}

// Harmonic (a whole number, also written with decimals) and arbitrary frequency of the demodulator
// the panel shows.
void Lockin_Amplifier_PXIE::confime_inputdemodulator_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const int demodulator = shown_demodulator_index();
    pxie_demodulator_settings &record = tables.demodulator_settings[size_t(selected_record())];
    if (is_one_of(edit, {ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab})) {
        // The harmonic is read as an unsigned 16-bit kind. The qint64 cast drops any fraction, so
        // "3.0" is sent as "3".
        if (const std::optional<double> harmonic = typed_number(edit, number_kind::unsigned_16, pxie::limits::harmonic)) {
            send_to_channels(int(reply_code::harmonic), pxie::integer_text(qint64(*harmonic)), demodulator);
            // The flag is set only after a value went out; a refused entry leaves it as it was.
            record.harmonic_pending = true;
        }
    } else if (is_one_of(edit, {ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab})) {
        // Each demodulator keeps its own arbitrary-frequency unit within the record.
        const double unit = record.arbitrary_unit[size_t(demodulator)];
        if (const std::optional<double> hertz =
                typed_number(edit, number_kind::double_precision, frequency_limits(), unit))
            send_to_channels(int(reply_code::arbitrary_frequency), six_decimals(*hertz), demodulator);
    }
}

// ---- Unit menus -------------------------------------------------------------------------------

// An item of none of the menus stores and labels nothing, but the value still goes out.

void Lockin_Amplifier_PXIE::TimeConstantUnit_Menu_Display(QAction *active)
{
    // take_unit_choice writes the new multiplier into the record. The stored number is then sent
    // times the new unit, so 5 shown in s becomes 5 ms, sent as 0.005 s.
    pxie_input_settings &record = tables.input_settings[size_t(selected_record())];
    take_unit_choice(time_constant_units, active, record.time_constant_unit,
                     {ui->TimeConstant_Unit, ui->TimeConstant_Unit_Tab});
    send_time_constant(record.time_constant_value * record.time_constant_unit);
}

void Lockin_Amplifier_PXIE::frequencyunit_menu_display(QAction *active)
{
    pxie_reference_settings &record = tables.reference_settings[size_t(selected_record())];
    take_unit_choice(frequency_units, active, record.frequency_unit,
                     {ui->Internal_Frequency_Unit_Edit, ui->Internal_Frequency_Unit_Tab});
    // The same rule as the time constant: the shown number stays and its meaning follows the new
    // unit.
    send_frequency(six_decimals(record.frequency_value * record.frequency_unit));
}

void Lockin_Amplifier_PXIE::hub_frequency_unit_menu_display(QAction *active)
{
    pxie_hub_reference_settings &hub = tables.hub_reference;
    take_unit_choice(frequency_units, active, hub.frequency_unit, {ui->hub_internal_frequency_unit_tab});
    // Only the hub's tab button is relabelled, since the hub has no diagram button.
    send_hub_frequency(six_decimals(hub.frequency_value * hub.frequency_unit));
}

void Lockin_Amplifier_PXIE::demodulator_menu_display(QAction *active)
{
    const int demodulator = shown_demodulator_index();
    pxie_demodulator_settings &record = tables.demodulator_settings[size_t(selected_record())];
    // A reference into the shown demodulator's slot, so the choice lands in the record and the
    // send below reads the new unit.
    double &unit = record.arbitrary_unit[size_t(demodulator)];
    take_unit_choice(frequency_units, active, unit,
                     {ui->Arbitrary_Frequency_Unit_SubWidget, ui->Arbitrary_Frequency_Unit_Tab});
    send_to_channels(int(reply_code::arbitrary_frequency),
                     six_decimals(record.arbitrary_value[size_t(demodulator)] * unit), demodulator);
}

// The amplitude's or the offset's menus, by the menu that sent the choice.
void Lockin_Amplifier_PXIE::sineoutunit_menu_display(QAction *active)
{
    // The sender is the menu that fired. Any other sender, such as a direct call, returns without
    // storing or sending.
    const bool amplitude = is_one_of(sender(), {amplitude_unit_menu, amplitude_unit_menu_tab});
    if (!amplitude && !is_one_of(sender(), {offset_unit_menu, offset_unit_menu_tab}))
        return;
    pxie_sineout_settings &record = tables.sineout_settings[size_t(selected_record())];
    // Both branches use the amplitude unit list; the offset menus were built from the same list.
    float &unit = amplitude ? record.amplitude_unit : record.offset_unit;
    if (amplitude)
        take_unit_choice(sine_amplitude_units, active, unit, {ui->FixSineout_Unit_Edit, ui->FixFSineout_Unit_Tab});
    else
        take_unit_choice(sine_amplitude_units, active, unit, {ui->offset_sineout_unit, ui->offset_sineout_unit_tab});
    const float value = amplitude ? record.amplitude_value : record.offset_value;
    // value × unit is computed in float and only then widened for formatting.
    send_to_channels(int(amplitude ? reply_code::sine_amplitude : reply_code::sine_offset),
                     six_decimals(double(value * unit)));
}

void Lockin_Amplifier_PXIE::chauxoutunit_menu_display(QAction *active)
{
    const int output = shown_output_index();
    pxie_channel_out_settings &record = tables.channel_out_settings[size_t(selected_record())];
    // The AUX unit is kept per output, so changing it for one output leaves the others' units
    // alone.
    float &unit = record.auxout_unit[size_t(output)];
    take_unit_choice(aux_voltage_units, active, unit, {ui->AUXOUT_Unit_SubWidget, ui->AUXOUT_Unit_Tab});
    send_to_channels(int(reply_code::auxout), three_decimals(double(record.auxout_value[size_t(output)] * unit)),
                     output);
}

// ---- Sample page ------------------------------------------------------------------------------

// The trigger is the instrument's, not a channel's: no channel, no fan-out, also on the hub.
void Lockin_Amplifier_PXIE::on_trigger_source_combobox_tab_currentIndexChanged(int index)
{
    send_setting(int(reply_code::trigger_sample_source), pxie::integer_text(index), {});
}

void Lockin_Amplifier_PXIE::on_trigger_mode_combobox_tab_currentIndexChanged(int index)
{
    // The combo's index is the number sent, so the list order sets the value the instrument
    // receives.
    send_setting(int(reply_code::trigger_sample_mode), pxie::integer_text(index), {});
}

// At least one record period, at most a day; sends nothing.
void Lockin_Amplifier_PXIE::on_Sample_Rate_Value_editingFinished()
{
    // The limits follow the record period chosen for the link, and are read afresh at each entry.
    take_sample_interval_entry(ui->Sample_Rate_Value, sample_limits(), sample_interval, sample_countdown);
}
