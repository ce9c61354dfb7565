// The chopper window's commands: the configuration line, the reference, blade and run-mode
// choices, the typed frequency and its unit menu. Each setting goes out with its read-back query;
// the members and the panel follow only the instrument's answer (chopper_qk7210_replies.cpp).

#include "chopper_qk7210.h"

#include "ui_Chopper_QK7210.h"

#include "panel_style_texts.h"
#include "qk7210_commands.h"
#include "typed_value_entry.h"

#include <QMenu>

namespace {

// The unit menu of the frequency field.
constexpr unit_choice frequency_units[] = {{" kHz", 1000.0, "kHz"}, {" Hz", 1.0, "Hz"}};
constexpr qint8 unit_menu_width = 45;

} // namespace

QString Chopper_QK7210::build_chopper_configuration_command() const
{
    return qk7210::configuration_line(parameters);
}

QString Chopper_QK7210::configuration_command(lock_in_configuration_part part, int) const
{
    return part == lock_in_configuration_part::chopper ? build_chopper_configuration_command() : QString();
}

// The command goes out with each of its queries kept as pending, to be paired with its answer.
void Chopper_QK7210::send_chopper_command(const QString &value, int kind)
{
    const QString command = qk7210::chopper_command(value, kind);
    if (command.isEmpty())
        return;
    for (const QString &item : command.split(QLatin1Char(';'))) {
        const int mark = item.indexOf(QLatin1Char('?'));
        if (mark < 0)
            continue;
        const QString mnemonic = item.left(mark);
        if (const std::optional<qk7210::reply_code> code = qk7210::reply_code_of(mnemonic))
            pending_replies.add(mnemonic, item.mid(mark + 1), *code);
    }
    emit Send_Instrument_Command(command);
}

void Chopper_QK7210::on_ReferenceSource_Combox_Tab_currentIndexChanged(int index)
{
    if (index >= 0 && index < qk7210::reference_count)
        send_chopper_command(QString::number(index), qk7210::reference_command);
}

void Chopper_QK7210::on_BladeType_Combox_Tab_currentIndexChanged(int index)
{
    if (const std::optional<int> code = qk7210::blade_code(index))
        send_chopper_command(QString::number(*code), qk7210::blade_command);
}

void Chopper_QK7210::on_RunMode_Combox_Tab_currentIndexChanged(int index)
{
    if (index >= 0)
        send_chopper_command(qk7210::run_mode_command(index), qk7210::plain_command);
}

// Return only takes the focus away; the focus loss that follows sends. The number is taken in the
// unit the panel shows and goes out at most at 10000 Hz; text that is no number of 0 or more is
// refused and the field shows the confirmed frequency again.
void Chopper_QK7210::on_Frequency_Value_Tab_editingFinished()
{
    QLineEdit *edit = finished_entry_edit(sender());
    if (!edit)
        return;
    const std::optional<double> typed =
        read_entry_number(edit->text(), number_kind::double_precision, parameters.frequency_unit);
    const std::optional<double> hertz = typed ? qk7210::frequency_to_send(*typed) : std::nullopt;
    if (!hertz) {
        restore_shown_text(edit);
        return;
    }
    send_chopper_command(qk7210::frequency_text(*hertz), qk7210::frequency_command);
}

void Chopper_QK7210::initialize_unit_menu()
{
    unit_menu = lock_in_windows_auxiliary_tools().create_push_button_drop_menu(
        unit_choice_entries(frequency_units), unit_menu_width, no_menu_separator,
        unit_menu_style(unit_menu_blue(), unit_menu_item_height), ui->Frequency_Unit_Tab, this);
    connect(unit_menu, &QMenu::triggered, this, &Chopper_QK7210::frequencyunit_menu_display);
}

// The chosen unit relabels the button and the shown number goes out in it, as it stands: kHz
// while 4.000 is shown sends 4000 Hz. A unit in which the number is a frequency beyond the limits
// is not taken (20.000 stays in Hz) and nothing is sent.
void Chopper_QK7210::frequencyunit_menu_display(QAction *active)
{
    if (sender() != unit_menu
        || !take_limited_unit_choice(frequency_units, active, parameters.frequency_value, qk7210::limits::frequency,
                                     parameters.frequency_unit, {ui->Frequency_Unit_Tab}))
        return;
    send_chopper_command(qk7210::frequency_text(parameters.frequency_value * parameters.frequency_unit),
                         qk7210::frequency_command);
}
