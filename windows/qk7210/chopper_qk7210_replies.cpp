// The chopper window's replies: each answer of a reported command line goes to the window's own
// query it answers, oldest first; the members and the panel take only what the instrument
// confirmed.

#include "chopper_qk7210.h"

#include "ui_Chopper_QK7210.h"

#include "command_reply_matching.h"
#include "lock_in_component_tools.h"
#include "qk7210_commands.h"
#include "qk7210_settings_store.h"
#include "typed_value_entry.h"

// A query of the line that is not the window's own finds no entry; an entry whose query drew no
// answer (a time-out) is dropped, and the panel keeps the operator's choice.
void Chopper_QK7210::lcok_in_windows_object_update_slot_set(QString command_line, QString reply)
{
    for (const query_answer &query : pair_queries_with_answers(command_line, reply)) {
        const std::optional<qk7210::reply_code> code = pending_replies.take(query.mnemonic, query.argument);
        if (code && query.answered)
            apply_answer(*code, qk7210::answer_value(*code, query.answer));
    }
}

// An answer without a value the setting takes changes nothing, but a blade answer always ends
// with the list at the blade confirmed last.
void Chopper_QK7210::apply_answer(qk7210::reply_code code, std::optional<double> value)
{
    switch (code) {
    case qk7210::reply_code::reference:
        if (value)
            apply_reported_reference(qint64(*value));
        break;
    case qk7210::reply_code::frequency:
        if (value)
            apply_reported_frequency(*value);
        break;
    case qk7210::reply_code::blade:
        apply_reported_blade_code(value ? std::optional<qint64>(qint64(*value)) : std::nullopt);
        break;
    }
}

// A source outside the list changes nothing.
void Chopper_QK7210::apply_reported_reference(qint64 source)
{
    if (source < 0 || source >= qk7210::reference_count)
        return;
    parameters.reference_source = qint32(source);
    set_combobox_index_silently(parameters.reference_source, ui->ReferenceSource_Combox_Tab);
}

// Kept in kHz from 1000 Hz up, else in Hz.
void Chopper_QK7210::apply_reported_frequency(double hertz)
{
    parameters.frequency_unit = qk7210::frequency_unit_of(hertz);
    parameters.frequency_value = hertz / parameters.frequency_unit;
    show_internal_frequency(parameters.frequency_value, parameters.frequency_unit);
}

// A confirmed blade sets the chart's range and asks the chopper to run at its code in hertz;
// any other code, or an answer that carries none, puts the list back to the blade confirmed last.
void Chopper_QK7210::apply_reported_blade_code(std::optional<qint64> code)
{
    if (const std::optional<int> index = code ? qk7210::blade_index_of_code(*code) : std::nullopt) {
        parameters.blade_index = *index;
        show_blade_range();
        send_chopper_command(qk7210::frequency_text(double(*code)), qk7210::frequency_command);
    }
    set_combobox_index_silently(parameters.blade_index, ui->BladeType_Combox_Tab);
}

void Chopper_QK7210::show_internal_frequency(double value, double unit)
{
    const double hertz = value * unit;
    const double shown_unit = qk7210::frequency_unit_of(hertz);
    ui->Frequency_Value_Tab->setText(format_entry_number(hertz / shown_unit, fixed_3));
    ui->Frequency_Unit_Tab->setText(shown_unit == 1.0 ? QStringLiteral("Hz") : QStringLiteral("kHz"));
}

// The value axis spans ± the blade's full scale.
void Chopper_QK7210::show_blade_range()
{
    if (const std::optional<double> full_scale = qk7210::blade_full_scale(parameters.blade_index))
        ui->Chart->yAxis->setRange(-*full_scale, *full_scale);
}
