// The QK5140 window's typed values and unit menus. A finished entry goes out once, in the
// field's unit and format, with its read-back query; the record and the fields follow only the
// answer. A unit menu relabels its pair of unit buttons at once and sends the stored value again
// in the new unit.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include "number_reading.h"
#include "typed_value_entry.h"

#include "lock_in_component_tools.h"
#include "lock_in_value_entries.h"
#include "panel_style_texts.h"
#include "qk5140_settings_store.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

// One typed field pair: its edits, the parameter it sets, how its text is read, the unit it is
// multiplied by, the number format sent, and how the fields show the stored value again.
struct lockin_amplifier_QK5140::typed_entry
{
    QLineEdit *edit;
    QLineEdit *tab_edit;
    reply_code code;
    number_kind kind;
    double unit;
    char format;
    int precision;
    std::function<void()> show_stored_value;
    QString argument{};
    // The setting's limits, where the window keeps some.
    std::optional<setting_limits> limits{};
};

// Text that is not a number of the field's kind, or a value outside the setting's limits, is
// refused: nothing is sent, and the fields show the stored value again.
void lockin_amplifier_QK5140::send_typed_entry(QLineEdit *edit, const typed_entry *first, const typed_entry *last)
{
    const auto read = [](const typed_entry &entry, const QString &text) {
        const std::optional<double> value = read_typed_value(text, entry.kind, entry.unit);
        return entry.limits ? admitted(value, *entry.limits) : value;
    };
    take_table_entry(edit, first, last, read, [this](const typed_entry &entry, double value) {
        const QString text = entry.kind == number_kind::signed_32 ? QString::number(qint32(value))
                                                                : QString::number(value, entry.format, entry.precision);
        send_setting(entry.code, text, entry.argument);
    });
}

void lockin_amplifier_QK5140::confime_inputfrequency_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const qk5140_frequency_parameters &p = frequency_parameters;
    const auto frequency_entry = [this](const frequency_field_pair &fields) {
        return typed_entry{fields.edit, fields.tab_edit, fields.code, number_kind::double_precision,
                           fields.unit, 'f', 3, [this, fields] { show_frequency(fields); }, QString(),
                           qk5140::limits::frequency};
    };
    const auto frequencies = frequency_field_pairs();
    const typed_entry entries[] = {
        {ui->Phase_Value, ui->Phase_Value_Tab, reply_code::phase, number_kind::single, 1.0, 'f', 2,
         [this, &p] { phase_display(p.phase, ui->Phase_Value, ui->Phase_Value_Tab); }},
        frequency_entry(frequencies[main_unit_pair]),
        frequency_entry(frequencies[start_unit_pair]),
        frequency_entry(frequencies[stop_unit_pair]),
        frequency_entry(frequencies[step_unit_pair]),
        {ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab, reply_code::sweep_step_percent,
         number_kind::single, 1.0, 'f', 3,
         [this, &p] {
             percent_value_display(p.sweep_step_percent, ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab);
         }},
        {ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab, reply_code::sweep_step_time, number_kind::signed_32, 1.0,
         'f', 0,
         [this, &p] { step_time_display(p.sweep_step_time, ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab); }},
    };
    send_typed_entry(edit, std::begin(entries), std::end(entries));
}

void lockin_amplifier_QK5140::confime_inputsineout_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const qk5140_sineout_parameters &p = sineout_parameters;
    const auto amplitude_entry = [this](const amplitude_field_pair &fields) {
        return typed_entry{fields.edit, fields.tab_edit, fields.code, number_kind::single, double(fields.unit), 'f', 6,
                           [this, fields] { show_amplitude(fields); }, QString(), qk5140::limits::sine_amplitude};
    };
    const auto amplitudes = amplitude_field_pairs();
    const typed_entry entries[] = {
        amplitude_entry(amplitudes[main_unit_pair]),
        amplitude_entry(amplitudes[start_unit_pair]),
        amplitude_entry(amplitudes[stop_unit_pair]),
        amplitude_entry(amplitudes[step_unit_pair]),
        {ui->StepPercentV_Value_SubWidget, ui->StepPercentV_Value_Tab, reply_code::sineout_step_percent,
         number_kind::single, 1.0, 'f', 3,
         [this, &p] {
             percent_value_display(double(p.sineout_step_percent), ui->StepPercentV_Value_SubWidget,
                                   ui->StepPercentV_Value_Tab);
         }},
        {ui->StepTimeSineout_Value_SubWidget, ui->StepTimeSineout_Value_Tab, reply_code::sineout_step_time,
         number_kind::signed_32, 1.0, 'f', 0,
         [this, &p] {
             step_time_display(p.sineout_step_time, ui->StepTimeSineout_Value_SubWidget,
                               ui->StepTimeSineout_Value_Tab);
         }},
    };
    send_typed_entry(edit, std::begin(entries), std::end(entries));
}

// Offset and expand go out together for the chosen quantity: the finished field's text with the
// other part from the diagram's field.
void lockin_amplifier_QK5140::confime_inputchannel_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const std::optional<offset_expand_texts> texts = offset_expand_entry(*ui, edit);
    if (!texts)
        return;
    const std::optional<double> offset = read_number(texts->offset, number_kind::single);
    const std::optional<double> expand = read_number(texts->expand, number_kind::signed_32);
    const qk5140_channel_out_parameters &p = channel_out_parameters;
    if (!offset || !expand) {
        output_offset_display(p.output_offset, ui->Offset_Value_SubWidget, ui->Offset_Value_Tab);
        output_expand_display(p.output_expand, ui->Expand_Value_SubWidget, ui->Expand_Value_Tab);
        return;
    }
    const QString value = QString::number(*offset, 'f', 2) + QLatin1Char(',') + QString::number(qint32(*expand));
    send_setting(reply_code::offset_expand, value, QString::number(p.offset_source), p.offset_source);
}

void lockin_amplifier_QK5140::confime_inputdemodulator_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const qk5140_demodulator_parameters &p = demodulator_parameters;
    const typed_entry entries[] = {
        {ui->Harmonic1_Value_SubWidget, ui->Harmonic1_Value_Tab, reply_code::harmonic1, number_kind::signed_32, 1.0,
         'f', 0,
         [this, &p] { harmonic_value_display(p.harmonic1, ui->Harmonic1_Value_SubWidget, ui->Harmonic1_Value_Tab); },
         QStringLiteral("1"), qk5140::limits::harmonic},
        {ui->Harmonic2_Value_SubWidget, ui->Harmonic2_Value_Tab, reply_code::harmonic2, number_kind::signed_32, 1.0,
         'f', 0,
         [this, &p] { harmonic_value_display(p.harmonic2, ui->Harmonic2_Value_SubWidget, ui->Harmonic2_Value_Tab); },
         QStringLiteral("2"), qk5140::limits::harmonic},
        {ui->C1_Value_SubWidget, ui->C1_Value_Tab, reply_code::equation_c1, number_kind::single, 1.0, 'g', 6,
         [this, &p] { equation_constant_display(p.equation_c1, ui->C1_Value_SubWidget, ui->C1_Value_Tab); },
         QStringLiteral("1")},
        {ui->C2_Value_SubWidget, ui->C2_Value_Tab, reply_code::equation_c2, number_kind::single, 1.0, 'g', 6,
         [this, &p] { equation_constant_display(p.equation_c2, ui->C2_Value_SubWidget, ui->C2_Value_Tab); },
         QStringLiteral("2")},
    };
    send_typed_entry(edit, std::begin(entries), std::end(entries));
}

// ---- Unit menus ----

// The menus are kept in pairs (0 internal frequency or fixed amplitude, 1 sweep start, 2 stop,
// 3 step), each a main and a tab menu.

void lockin_amplifier_QK5140::create_unit_menus()
{
    create_frequency_unit_menus();
    create_sineout_unit_menus();
}

template <typename number>
std::array<QPushButton *, 8>
lockin_amplifier_QK5140::unit_menu_buttons(const std::array<unit_field_pair<number>, unit_pair_count> &pairs)
{
    std::array<QPushButton *, 8> buttons{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        buttons[2 * i] = pairs[i].unit_button;
        buttons[2 * i + 1] = pairs[i].tab_unit_button;
    }
    return buttons;
}

void lockin_amplifier_QK5140::create_frequency_unit_menus()
{
    frequency_unit_menus = create_value_unit_menus(this, value_unit_menus::frequency,
                                                   unit_menu_buttons(frequency_field_pairs()),
                                                   &lockin_amplifier_QK5140::frequencyunit_menu_display);
}

void lockin_amplifier_QK5140::create_sineout_unit_menus()
{
    sineout_unit_menus = create_value_unit_menus(this, value_unit_menus::amplitude,
                                                 unit_menu_buttons(amplitude_field_pairs()),
                                                 &lockin_amplifier_QK5140::sineoutunit_menu_display);
}

template <typename number>
void lockin_amplifier_QK5140::apply_unit_choice(const unit_field_pair<number> &fields, double factor,
                                                const QString &button_text, int precision)
{
    fields.unit = number(factor);
    fields.unit_button->setText(button_text);
    fields.tab_unit_button->setText(button_text);
    send_setting(fields.code, QString::number(double(fields.value * fields.unit), 'f', precision));
}

// The stored number stays on the screen and takes the new unit's meaning: 1.000 Hz changed to
// kHz sends 1000.000 Hz.
void lockin_amplifier_QK5140::frequencyunit_menu_display(QAction *active)
{
    const std::optional<std::size_t> pair = unit_menu_pair(frequency_unit_menus, sender());
    const unit_choice *choice = active ? find_unit_choice(kilohertz_frequency_units, active->text()) : nullptr;
    if (!pair || !choice)
        return;
    apply_unit_choice(frequency_field_pairs()[*pair], choice->factor, QLatin1String(choice->button), 3);
}

// Six decimals, so that amplitudes below 1 mV keep their value in volts.
void lockin_amplifier_QK5140::sineoutunit_menu_display(QAction *active)
{
    const std::optional<std::size_t> pair = unit_menu_pair(sineout_unit_menus, sender());
    const unit_choice *choice = active ? find_unit_choice(sine_amplitude_units, active->text()) : nullptr;
    if (!pair || !choice)
        return;
    apply_unit_choice(amplitude_field_pairs()[*pair], choice->factor, QLatin1String(choice->button), 6);
}
