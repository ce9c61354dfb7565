// The QK5230 window's typed values and unit menus. A finished entry goes out once, in the
// field's unit and format, with its read-back query; the record and the fields follow only the
// answer. A unit menu keeps the unit and relabels both unit buttons at once, and sends the stored
// number again in the new unit.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "lock_in_command_tools.h"
#include "lock_in_value_entries.h"
#include "number_reading.h"
#include "panel_style_texts.h"
#include "typed_value_entry.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

// One typed field pair: its edits, the parameter it sets, how its text is read, the unit it is
// multiplied by, the setting's limits, the number format sent, and how both fields show the
// stored value again.
struct Lockin_amplifier_qk5230::typed_entry
{
    QLineEdit *edit;
    QLineEdit *tab_edit;
    reply_code code;
    number_kind kind;
    double unit;
    setting_limits limits;
    number_format format;
    std::function<void()> show_stored_value;
};

// Text that is not a number of the field's kind, or a value outside the setting's limits, is
// refused: nothing is sent, and both fields show the stored value again.
void Lockin_amplifier_qk5230::send_typed_entry(QLineEdit *edit, const typed_entry *first, const typed_entry *last)
{
    const auto read = [](const typed_entry &entry, const QString &text) {
        return read_limited_entry(text, entry.kind, entry.unit, entry.limits);
    };
    take_table_entry(edit, first, last, read, [this](const typed_entry &entry, double value) {
        send_setting(entry.code, format_entry_number(value, entry.format));
    });
}

void Lockin_amplifier_qk5230::confime_inputfrequency_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const qk5230::frequency_parameters &p = frequency_parameters;
    const typed_entry entries[] = {
        {ui->Phase_Value, ui->Phase_Value_Tab, reply_code::phase, number_kind::single, 1.0, qk5230::limits::phase,
         fixed_2, [this, &p] { show_phase(p.phase, ui->Phase_Value, ui->Phase_Value_Tab); }},
        {ui->Internal_Frequency_Value_Edit, ui->Internal_Frequency_Value_Tab, reply_code::frequency,
         number_kind::double_precision, p.frequency_unit, qk5230::limits::frequency, fixed_3,
         [this, &p] { show_frequency_with_unit(p.frequency_value, p.frequency_unit); }},
    };
    send_typed_entry(edit, std::begin(entries), std::end(entries));
}

// Six decimals, so amplitudes below 1 mV keep their value in volts.
void Lockin_amplifier_qk5230::confime_inputsineout_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const qk5230::sineout_parameters &p = sineout_parameters;
    const typed_entry entries[] = {
        {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, reply_code::sine_amplitude, number_kind::single,
         double(p.sine_amplitude_unit), qk5230::limits::sine_amplitude, fixed_6,
         [this, &p] { show_sine_amplitude_with_unit(p.sine_amplitude_value, p.sine_amplitude_unit); }},
    };
    send_typed_entry(edit, std::begin(entries), std::end(entries));
}

// Offset and expand go out together for the channel shown: the finished field's text with the
// other part from the pop-up's field.
void Lockin_amplifier_qk5230::confime_inputchannel_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const std::optional<offset_expand_texts> texts = offset_expand_entry(*ui, edit);
    if (!texts)
        return;
    const std::optional<double> offset =
        read_limited_entry(texts->offset, number_kind::single, 1.0, qk5230::limits::output_offset);
    const std::optional<double> expand =
        read_limited_entry(texts->expand, number_kind::signed_32, 1.0, qk5230::limits::output_expand);
    if (!offset || !expand) {
        show_output_channel();
        return;
    }
    const QString value =
        format_entry_number(*offset, fixed_2) + QLatin1Char(',') + format_entry_number(*expand, whole_number_format);
    send_channel_out_command(value, channel_out_parameters.output_channel + 1, 1);
}

void Lockin_amplifier_qk5230::confime_inputdemodulator_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const typed_entry entries[] = {
        {ui->Harmonic_Value, ui->Harmonic_Value_Tab, reply_code::harmonic, number_kind::unsigned_16, 1.0,
         qk5230::limits::harmonic, whole_number_format,
         [this] { show_harmonic(demodulator_parameters.harmonic, ui->Harmonic_Value, ui->Harmonic_Value_Tab); }},
    };
    send_typed_entry(edit, std::begin(entries), std::end(entries));
}

// ---- Unit menus ----

void Lockin_amplifier_qk5230::connect_value_entries()
{
    connect_finished_entries(this, {ui->Phase_Value, ui->Phase_Value_Tab, ui->Internal_Frequency_Value_Edit,
                                    ui->Internal_Frequency_Value_Tab},
                             &Lockin_amplifier_qk5230::confime_inputfrequency_value);
    connect_finished_entries(this, {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab},
                             &Lockin_amplifier_qk5230::confime_inputsineout_value);
    connect_finished_entries(this, {ui->Offset_Value_SubWidget, ui->Offset_Value_Tab, ui->Expand_Value_SubWidget,
                                    ui->Expand_Value_Tab},
                             &Lockin_amplifier_qk5230::confime_inputchannel_value);
    connect_finished_entries(this, {ui->Harmonic_Value, ui->Harmonic_Value_Tab},
                             &Lockin_amplifier_qk5230::confime_inputdemodulator_value);
}

// The diagram's menus first, then the tool page's.
void Lockin_amplifier_qk5230::create_unit_menus()
{
    using w = Lockin_amplifier_qk5230;
    frequency_unit_menus = create_value_unit_menus(
        this, value_unit_menus::frequency,
        std::array<QPushButton *, 2>{ui->Internal_Frequency_Unit_Edit, ui->Internal_Frequency_Unit_Tab},
        &w::frequencyunit_menu_display);
    sineout_unit_menus = create_value_unit_menus(
        this, value_unit_menus::amplitude,
        std::array<QPushButton *, 2>{ui->FixSineout_Unit_Edit, ui->FixFSineout_Unit_Tab}, &w::sineoutunit_menu_display);
}

// The number on the screen stays and takes the new unit's meaning: 1.000 kHz changed to Hz sends
// 1.000 Hz. A unit in which the number is no frequency of the window's limits is not taken.
void Lockin_amplifier_qk5230::frequencyunit_menu_display(QAction *active)
{
    qk5230::frequency_parameters &p = frequency_parameters;
    if (!unit_menu_pair(frequency_unit_menus, sender())
        || !take_limited_unit_choice(kilohertz_frequency_units, active, p.frequency_value, qk5230::limits::frequency,
                                     p.frequency_unit,
                                     {ui->Internal_Frequency_Unit_Edit, ui->Internal_Frequency_Unit_Tab}))
        return;
    send_frequency_command(hertz_text(p.frequency_value, p.frequency_unit), 3);
}

// Six decimals, as the typed entry: 1.0 uVrms goes out as 0.000001, not as 0.
void Lockin_amplifier_qk5230::sineoutunit_menu_display(QAction *active)
{
    qk5230::sineout_parameters &p = sineout_parameters;
    if (!unit_menu_pair(sineout_unit_menus, sender())
        || !take_limited_unit_choice(sine_amplitude_units, active, p.sine_amplitude_value,
                                     qk5230::limits::sine_amplitude, p.sine_amplitude_unit,
                                     {ui->FixSineout_Unit_Edit, ui->FixFSineout_Unit_Tab}))
        return;
    send_sineout_command(volts_text(p.sine_amplitude_value, p.sine_amplitude_unit), 2);
}
