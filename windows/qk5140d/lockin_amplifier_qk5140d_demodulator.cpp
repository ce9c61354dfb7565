// The QK5140D window's demodulator panel of both channels: the harmonic/equation view and the
// equation shown are view states that send nothing; an operand choice sends the shown equation's
// three operands; the setters show the harmonics, constants and operands the instrument confirms.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_component_tools.h"
#include "lock_in_panel_pairs.h"
#include "unit_format.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Sender type code of the operand item.
constexpr int operand_item = 1;

// Mode indices that have a panel view: 0 shows the harmonic fields and 1 the equation fields, as
// tested in demodulator_mode_display.
constexpr int harmonic_view = 0;
constexpr int equation_view = 1;
// One slot per stored operand array, equation_unit1 to equation_unit3; a slot index 0..2 picks
// among them.
constexpr int operand_slots = 3;

} // namespace

// ---- View states ----------------------------------------------------------------------------------

void lockin_amplifier_qk5140d::choose_demodulator_mode(int channel, int index)
{
    // Only the view state changes and no command is sent; any index is stored, even one with no
    // view.
    parameters.demodulator[std::size_t(channel)].mode = index;
    demodulator_mode_display(channel);
}

void lockin_amplifier_qk5140d::on_Demodulator_Mode_Combox_SubWidget_currentIndexChanged(int index)
{
    // The diagram box and the tab box of a channel share one handler, so either view drives the
    // same stored mode; the _B boxes use channel 1.
    choose_demodulator_mode(0, index);
}

void lockin_amplifier_qk5140d::on_Demodulator_Mode_Combox_Tab_currentIndexChanged(int index)
{
    choose_demodulator_mode(0, index);
}

void lockin_amplifier_qk5140d::on_Demodulator_Mode_Combox_SubWidget_B_currentIndexChanged(int index)
{
    choose_demodulator_mode(1, index);
}

void lockin_amplifier_qk5140d::on_Demodulator_Mode_Combox_Tab_B_currentIndexChanged(int index)
{
    choose_demodulator_mode(1, index);
}

// An equation outside CH1..CH4 is not taken.
void lockin_amplifier_qk5140d::choose_equation_channel(int channel, int index)
{
    // Also drops -1, which QComboBox reports when a box is cleared.
    if (index < 0 || index >= qk5140d::equation_count)
        return;
    // Stored first so equation_channel_display refreshes every box, operands included, from the
    // new equation's stored values.
    parameters.demodulator[std::size_t(channel)].selected_channel = index;
    equation_channel_display(channel);
}

void lockin_amplifier_qk5140d::on_Demodulator_Channel_Combox_SubWidget_currentIndexChanged(int index)
{
    choose_equation_channel(0, index);
}

void lockin_amplifier_qk5140d::on_Demodulator_Channel_Combox_Tab_currentIndexChanged(int index)
{
    choose_equation_channel(0, index);
}

void lockin_amplifier_qk5140d::on_Demodulator_Channel_Combox_SubWidget_B_currentIndexChanged(int index)
{
    choose_equation_channel(1, index);
}

void lockin_amplifier_qk5140d::on_Demodulator_Channel_Combox_Tab_B_currentIndexChanged(int index)
{
    choose_equation_channel(1, index);
}

// ---- Operands -----------------------------------------------------------------------------------------

// The shown equation's three operands with the chosen one in its slot: "EQCDD1,3,0,12,19".
void lockin_amplifier_qk5140d::send_operand(int channel, int slot, int index)
{
    const qk5140d::demodulator_parameters &p = parameters.demodulator[std::size_t(channel)];
    const int e = p.selected_channel;
    // Nothing is sent when the shown equation is out of range or the operand box was cleared
    // (index -1).
    if (e < 0 || e >= qk5140d::equation_count || index < 0)
        return;
    const auto j = std::size_t(e);
    // Only the chosen slot is replaced; the other two are resent as last stored. With 3,0,12
    // stored for the first equation, choosing 7 in slot 1 sends the value "3,7,12" with item "1".
    int operands[operand_slots] = {p.equation_unit1[j], p.equation_unit2[j], p.equation_unit3[j]};
    operands[slot] = index;
    const QString value = QString::number(operands[0]) + QLatin1Char(',') + QString::number(operands[1]) +
                          QLatin1Char(',') + QString::number(operands[2]);
    // The equation number goes out one-based (e + 1). The stored operand is not changed here; it
    // changes when apply_equation_operand receives the confirmed value.
    send_demodulator_command(short(channel), value, QString::number(e + 1), operand_item);
}

void lockin_amplifier_qk5140d::on_Equation_Unit1_Combox_SubWidget_currentIndexChanged(int index)
{
    send_operand(0, 0, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit1_Combox_Tab_currentIndexChanged(int index)
{
    send_operand(0, 0, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit2_Combox_SubWidget_currentIndexChanged(int index)
{
    send_operand(0, 1, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit2_Combox_Tab_currentIndexChanged(int index)
{
    send_operand(0, 1, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit3_Combox_SubWidget_currentIndexChanged(int index)
{
    send_operand(0, 2, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit3_Combox_Tab_currentIndexChanged(int index)
{
    send_operand(0, 2, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit1_Combox_SubWidget_B_currentIndexChanged(int index)
{
    send_operand(1, 0, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit1_Combox_Tab_B_currentIndexChanged(int index)
{
    send_operand(1, 0, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit2_Combox_SubWidget_B_currentIndexChanged(int index)
{
    send_operand(1, 1, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit2_Combox_Tab_B_currentIndexChanged(int index)
{
    send_operand(1, 1, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit3_Combox_SubWidget_B_currentIndexChanged(int index)
{
    send_operand(1, 2, index);
}

void lockin_amplifier_qk5140d::on_Equation_Unit3_Combox_Tab_B_currentIndexChanged(int index)
{
    send_operand(1, 2, index);
}

// ---- Displays and setters -----------------------------------------------------------------------------

// Both mode boxes, and the groups of the view; another mode only sets the boxes.
void lockin_amplifier_qk5140d::demodulator_mode_display(int channel)
{
    const int mode = parameters.demodulator[std::size_t(channel)].mode;
    const auto view = [this, channel](const char *name) { return channel_view<QWidget>(name, channel); };
    // Both boxes take the mode before the view check, so a mode with no view is still shown in
    // them.
    set_combo_pair_silently(mode, channel_view<QComboBox>("Demodulator_Mode_Combox_SubWidget", channel),
                            channel_view<QComboBox>("Demodulator_Mode_Combox_Tab", channel));
    // Any other mode leaves the visibility of both groups as it was.
    if (mode != harmonic_view && mode != equation_view)
        return;
    const bool harmonics = mode == harmonic_view;
    // The two views of each group flip together: the equations are visible exactly when the
    // harmonics are hidden.
    for (const char *name : {"Equation_widget_SubWidget", "Equation_widget_Tab"})
        view(name)->setVisible(!harmonics);
    for (const char *name : {"Harmonic_SubWidget", "Harmonic_widget_Tab"})
        view(name)->setVisible(harmonics);
}

// Both equation boxes and the six operand boxes of the shown equation.
void lockin_amplifier_qk5140d::equation_channel_display(int channel)
{
    const qk5140d::demodulator_parameters &p = parameters.demodulator[std::size_t(channel)];
    const int e = p.selected_channel;
    // An out-of-range stored equation leaves every box untouched.
    if (e < 0 || e >= qk5140d::equation_count)
        return;
    const auto j = std::size_t(e);
    const auto box = [this, channel](const char *name) { return channel_view<QComboBox>(name, channel); };
    // The equation boxes and all three operand pairs are set together, so switching equation never
    // leaves the previous equation's operands on show.
    set_combo_pair_silently(e, box("Demodulator_Channel_Combox_SubWidget"), box("Demodulator_Channel_Combox_Tab"));
    set_combo_pair_silently(p.equation_unit1[j], box("Equation_Unit1_Combox_SubWidget"),
                            box("Equation_Unit1_Combox_Tab"));
    set_combo_pair_silently(p.equation_unit2[j], box("Equation_Unit2_Combox_SubWidget"),
                            box("Equation_Unit2_Combox_Tab"));
    set_combo_pair_silently(p.equation_unit3[j], box("Equation_Unit3_Combox_SubWidget"),
                            box("Equation_Unit3_Combox_Tab"));
}

// The fields show the harmonic within 1 .. 65535; the block keeps the reported value.
void lockin_amplifier_qk5140d::apply_harmonic(int channel, int slot, quint16 harmonic)
{
    // Slots outside 0..harmonic_count-1 are dropped before anything is stored; within range, slot
    // 0 uses the Harmonic1 fields and any other slot the Harmonic2 fields.
    if (slot < 0 || slot >= qk5140d::harmonic_count)
        return;
    parameters.demodulator[std::size_t(channel)].harmonic[std::size_t(slot)] = harmonic;
    const char *field = slot == 0 ? "Harmonic1_Value_SubWidget" : "Harmonic2_Value_SubWidget";
    const char *tab = slot == 0 ? "Harmonic1_Value_Tab" : "Harmonic2_Value_Tab";
    set_text_pair(demodulator_integer_field_text(harmonic), channel_view<QLineEdit>(field, channel),
                  channel_view<QLineEdit>(tab, channel));
}

// The fields show the constant within -10 .. 10; the block keeps the reported value.
void lockin_amplifier_qk5140d::apply_constant(int channel, int constant, float value)
{
    qk5140d::demodulator_parameters &p = parameters.demodulator[std::size_t(channel)];
    (constant == 1 ? p.coefficient_c1 : p.coefficient_c2) = value;
    const bool c1 = constant == 1;
    set_text_pair(constant_field_text(value), channel_view<QLineEdit>(c1 ? "C1_Value_SubWidget" : "C2_Value_SubWidget", channel),
                  channel_view<QLineEdit>(c1 ? "C1_Value_Tab" : "C2_Value_Tab", channel));
}

// An operand of the shown equation, in both boxes of its slot.
void lockin_amplifier_qk5140d::apply_equation_operand(int channel, int slot, int operand)
{
    qk5140d::demodulator_parameters &p = parameters.demodulator[std::size_t(channel)];
    const int e = p.selected_channel;
    // Both the slot and the shown equation must be in range; the operand is stored for the
    // equation currently selected, since the caller names no equation.
    if (slot < 0 || slot >= operand_slots || e < 0 || e >= qk5140d::equation_count)
        return;
    const auto j = std::size_t(e);
    // Pointers to the three arrays let one indexed store serve any slot: slot 2 writes
    // equation_unit3[e].
    std::array<quint8, qk5140d::equation_count> *const units[operand_slots] = {&p.equation_unit1, &p.equation_unit2,
                                                                                &p.equation_unit3};
    (*units[slot])[j] = quint8(operand);
    // The box names are built from the slot: slot 0 gives Equation_Unit1_Combox_SubWidget and
    // Equation_Unit1_Combox_Tab.
    const QByteArray name = "Equation_Unit" + QByteArray::number(slot + 1);
    set_combo_pair_silently(operand, channel_view<QComboBox>((name + "_Combox_SubWidget").constData(), channel),
                            channel_view<QComboBox>((name + "_Combox_Tab").constData(), channel));
}
