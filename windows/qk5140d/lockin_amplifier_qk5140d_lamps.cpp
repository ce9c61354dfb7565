// The QK5140D window's status lamps of both channels: input and gain overload (each pulsing on a
// program-wide step of its own), the lock labels, the measured frequencies and the charts' range
// tips.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"

namespace {

void show_overload(bool state, QLabel *label, qk5140d::overload_lamp lamp)
{
    lock_in_component_tools().overload_state_component_display(state, label, qk5140d::overload_lamp_blink(lamp));
}

} // namespace

// The overload lamps dark. The form's frequency and lock texts are a design placeholder, not a
// reading: until the first status entry of its channel each reads "--" (a lock lamp keeps the
// form's look until then).
void lockin_amplifier_qk5140d::show_initial_lamps()
{
    input_overload_state_a_display(false);
    input_overload_state_b_display(false);
    gain_overload_state_a_display(false);
    gain_overload_state_b_display(false);
    show_no_reading_yet({ui->Frequency_State_label, ui->Frequency_State_label_B, ui->PLL_State_label,
                         ui->PLL_State_label_B});
}

void lockin_amplifier_qk5140d::input_overload_state_a_display(bool state)
{
    show_overload(state, ui->Input_Ovld_State_label, qk5140d::overload_lamp::input_a);
}

void lockin_amplifier_qk5140d::input_overload_state_b_display(bool state)
{
    show_overload(state, ui->Input_Ovld_State_label_B, qk5140d::overload_lamp::input_b);
}

void lockin_amplifier_qk5140d::gain_overload_state_a_display(bool state)
{
    show_overload(state, ui->Gain_Ovld_State_label, qk5140d::overload_lamp::gain_a);
}

void lockin_amplifier_qk5140d::gain_overload_state_b_display(bool state)
{
    show_overload(state, ui->Gain_Ovld_State_label_B, qk5140d::overload_lamp::gain_b);
}

// The style is written only when the text changes, so the label keeps the form's look until then.
void lockin_amplifier_qk5140d::pll_state_a_display(bool state)
{
    lock_in_component_tools().pll_state_component_display(state, ui->PLL_State_label);
}

void lockin_amplifier_qk5140d::pll_state_b_display(bool state)
{
    lock_in_component_tools().pll_state_component_display(state, ui->PLL_State_label_B);
}

void lockin_amplifier_qk5140d::frequency_state_a_display(double frequency)
{
    ui->Frequency_State_label->setText(qk5140d::measured_frequency_text(frequency));
}

void lockin_amplifier_qk5140d::frequency_state_b_display(double frequency)
{
    ui->Frequency_State_label_B->setText(qk5140d::measured_frequency_text(frequency));
}

void lockin_amplifier_qk5140d::chart_range_overloadstate_display(bool state, QLabel *label)
{
    lock_in_chart_tools().set_overload_label_visible(state, label);
}
