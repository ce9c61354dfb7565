// The 60M window's typed values and unit menus. A finished entry goes out once, in its field's
// unit and format, and sets the value's entry mark; the settings records follow only the
// instrument's reports. A unit choice relabels both unit buttons and sends the stored number in
// the new unit.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "typed_value_entry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

bool is_integer_kind(number_kind kind)
{
    return kind != number_kind::single && kind != number_kind::double_precision;
}

// Whole numbers go out without decimals.
constexpr number_format whole_number{'f', 0};

} // namespace

// One typed value: its two fields, how its text reads, the unit it is multiplied by, how it is
// written into the command, the code its block's sender takes, its entry mark, and for an
// equation value its place among DEQU's four.
struct Lockin_Amplifier_60M::typed_field
{
    QLineEdit *edit;
    QLineEdit *tab_edit;
    number_kind kind;
    double unit;
    number_format format;
    int code;
    bool *mark;
    int equation_item = -1;
};

// ---- Set-up -------------------------------------------------------------------------------------

void Lockin_Amplifier_60M::connect_value_entries()
{
    using w = Lockin_Amplifier_60M;
    connect_finished_entries(this,
                             {ui->Phase_Value, ui->Phase_Value_Tab, ui->Internal_Frequency_Value_Edit,
                              ui->Internal_Frequency_Value_Tab, ui->StartFrequency_Value_SubWidget,
                              ui->StartFrequency_Value_Tab, ui->StopFrequency_Value_SubWidget,
                              ui->StopFrequency_Value_Tab, ui->StepFrequency_Value_SubWidget,
                              ui->StepFrequency_Value_Tab, ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab,
                              ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab},
                             &w::Confime_Inputfrequency_value);
    connect_finished_entries(this,
                             {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, ui->StartSineout_Value_SubWidget,
                              ui->StartSineout_Value_Tab, ui->StopSineout_Value_SubWidget, ui->StopSineout_Value_Tab,
                              ui->StepSineout_Value_SubWidget, ui->StepSineout_Value_Tab,
                              ui->StepPercentV_Value_SubWidget, ui->StepPercentV_Value_Tab,
                              ui->StepTimeSineout_Value_SubWidget, ui->StepTimeSineout_Value_Tab},
                             &w::Confime_InputSineout_Value);
    connect_finished_entries(this,
                             {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab, ui->Offset_Value_SubWidget,
                              ui->Offset_Value_Tab, ui->Expand_Value_SubWidget, ui->Expand_Value_Tab},
                             &w::confime_inputchannel_value);
    connect_finished_entries(this,
                             {ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab,
                              ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab,
                              ui->Equation_A_Value_SubWidget, ui->Equation_A_Value_Tab, ui->Equation_B_Value_SubWidget,
                              ui->Equation_B_Value_Tab, ui->Equation_F1_Value_SubWidget, ui->Equation_F1_Value_Tab,
                              ui->Equation_F2_Value_SubWidget, ui->Equation_F2_Value_Tab},
                             &w::confime_inputdemodulator_value);
}

// Unit menus of the frequencies, amplitudes, AUX voltages and demodulator frequencies.
void Lockin_Amplifier_60M::create_unit_menus() {}

// ---- Value entry --------------------------------------------------------------------------------

// An integer field takes a whole number also written with decimals ("1.000"); a real is read in
// its field's precision and multiplied by its unit there.
template <std::size_t n>
std::optional<std::pair<const Lockin_Amplifier_60M::typed_field *, QString>>
Lockin_Amplifier_60M::typed_entry(QLineEdit *edit, const typed_field (&fields)[n])
{
    const typed_field *field = std::find_if(std::begin(fields), std::end(fields), [edit](const typed_field &f) {
        return is_one_of(edit, {f.edit, f.tab_edit});
    });
    if (field == std::end(fields))
        return std::nullopt;
    const bool integer = is_integer_kind(field->kind);
    const std::optional<double> value = integer ? read_whole_number(edit->text(), field->kind)
                                                : read_typed_value(edit->text(), field->kind, field->unit);
    if (!value) {
        restore_shown_text(edit);
        return std::nullopt;
    }
    return std::make_pair(field, format_entry_number(*value, field->format));
}

void Lockin_Amplifier_60M::Confime_Inputfrequency_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    lockin_60m_reference_parameters &p = reference_parameters;
    const number_kind real = number_kind::double_precision;
    const typed_field fields[] = {
        {ui->Phase_Value, ui->Phase_Value_Tab, number_kind::single, 1.0, fixed_3, phase_code, &p.phase_pending},
        {ui->Internal_Frequency_Value_Edit, ui->Internal_Frequency_Value_Tab, real, p.internal_frequency_unit, fixed_7,
         frequency_code, &p.internal_frequency_pending},
        {ui->StartFrequency_Value_SubWidget, ui->StartFrequency_Value_Tab, real, p.start_frequency_unit, fixed_7,
         start_frequency_code, &p.start_frequency_pending},
        {ui->StopFrequency_Value_SubWidget, ui->StopFrequency_Value_Tab, real, p.stop_frequency_unit, fixed_7,
         stop_frequency_code, &p.stop_frequency_pending},
        {ui->StepFrequency_Value_SubWidget, ui->StepFrequency_Value_Tab, real, p.step_frequency_unit, fixed_7,
         step_frequency_code, &p.step_frequency_pending},
        {ui->StepPercent_Value_SubWidget, ui->StepPercent_Value_Tab, number_kind::single, 1.0, fixed_3,
         step_percent_code, &p.step_percent_pending},
        {ui->StepTime_Value_SubWidget, ui->StepTime_Value_Tab, number_kind::signed_32, 1.0, whole_number, step_time_code,
         &p.step_time_pending},
    };
    if (const auto entry = typed_entry(edit, fields)) {
        send_reference_command(entry->second, entry->first->code);
        *entry->first->mark = true;
    }
}

// Amplitudes are multiplied by their unit in single precision and go out with six decimals.
void Lockin_Amplifier_60M::Confime_InputSineout_Value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    lockin_60m_sineout_parameters &p = sineout_parameters;
    const number_kind real = number_kind::single;
    const typed_field fields[] = {
        {ui->FixSineout_Value_Edit, ui->FixSineout_Value_Tab, real, double(p.fix_sineout_unit), fixed_6,
         fix_sineout_code, &p.fix_sineout_pending},
        {ui->StartSineout_Value_SubWidget, ui->StartSineout_Value_Tab, real, double(p.start_sineout_unit), fixed_6,
         start_sineout_code, &p.start_sineout_pending},
        {ui->StopSineout_Value_SubWidget, ui->StopSineout_Value_Tab, real, double(p.stop_sineout_unit), fixed_6,
         stop_sineout_code, &p.stop_sineout_pending},
        {ui->StepSineout_Value_SubWidget, ui->StepSineout_Value_Tab, real, double(p.step_sineout_unit), fixed_6,
         step_sineout_code, &p.step_sineout_pending},
        {ui->StepPercentV_Value_SubWidget, ui->StepPercentV_Value_Tab, real, 1.0, fixed_3, sineout_step_percent_code,
         &p.sineout_step_percent_pending},
        {ui->StepTimeSineout_Value_SubWidget, ui->StepTimeSineout_Value_Tab, number_kind::signed_32, 1.0, whole_number,
         sineout_step_time_code, &p.sineout_step_time_pending},
    };
    if (const auto entry = typed_entry(edit, fields)) {
        send_sineout_command(entry->second, entry->first->code);
        *entry->first->mark = true;
    }
}

// AUX voltage, offset and expand of the output channel the panels show.
void Lockin_Amplifier_60M::confime_inputchannel_value()
{
    QLineEdit *edit = finished_entry_edit(sender());
    const int channel = channel_out_parameters.output_channel;
    if (!edit || !is_output_channel(channel))
        return;
    const auto c = std::size_t(channel);
    lockin_60m_channel_out_parameters &p = channel_out_parameters;
    const number_kind real = number_kind::single;
    const typed_field fields[] = {
        {ui->AUXOUT_Value_SubWidget, ui->AUXOUT_Value_Tab, real, double(p.auxout_unit[c]), fixed_3, auxout_code,
         &p.auxout_pending[c]},
        {ui->Offset_Value_SubWidget, ui->Offset_Value_Tab, real, 1.0, fixed_2, offset_code, &p.offset_pending[c]},
        {ui->Expand_Value_SubWidget, ui->Expand_Value_Tab, number_kind::signed_32, 1.0, whole_number, expand_code,
         &p.expand_pending[c]},
    };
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
    const int demodulator = demodulator_parameters.demodulator_channel;
    if (!edit || !is_demodulator(demodulator))
        return;
    const auto d = std::size_t(demodulator);
    lockin_60m_demodulator_parameters &p = demodulator_parameters;
    const number_kind whole = number_kind::signed_32;
    const number_kind real = number_kind::double_precision;
    const typed_field fields[] = {
        {ui->Harmonic_Value_SubWidget, ui->Harmonic_Value_Tab, whole, 1.0, whole_number, harmonic_code,
         &p.harmonic_pending[d]},
        {ui->Arbitrary_Frequency_Value_SubWidget, ui->Arbitrary_Frequency_Value_Tab, real, p.arbitrary_frequency_unit[d],
         fixed_7, arbitrary_frequency_code, &p.arbitrary_frequency_pending[d]},
        {ui->Equation_A_Value_SubWidget, ui->Equation_A_Value_Tab, whole, 1.0, whole_number, equation_code,
         &p.equation_a_pending[d], 0},
        {ui->Equation_F1_Value_SubWidget, ui->Equation_F1_Value_Tab, real, p.equation_f1_unit[d], fixed_7,
         equation_code, &p.equation_f1_pending[d], 1},
        {ui->Equation_B_Value_SubWidget, ui->Equation_B_Value_Tab, whole, 1.0, whole_number, equation_code,
         &p.equation_b_pending[d], 2},
        {ui->Equation_F2_Value_SubWidget, ui->Equation_F2_Value_Tab, real, p.equation_f2_unit[d], fixed_7,
         equation_code, &p.equation_f2_pending[d], 3},
    };
    const auto entry = typed_entry(edit, fields);
    if (!entry)
        return;
    const typed_field &field = *entry->first;
    if (field.equation_item >= 0) {
        QStringList items = equation_items(d);
        items[field.equation_item] = entry->second;
        send_equation(items, demodulator);
    } else {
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
    send_demodulator_command(items.join(QLatin1Char(',')), QString::number(demodulator), equation_code);
}
