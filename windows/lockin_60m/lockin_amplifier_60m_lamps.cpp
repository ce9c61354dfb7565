// The 60M window's status lamps and labels: the reference frequency, the input and ADC overload
// lamps, the PLL lamp and the chart's range tip. GUI thread.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "lock_in_chart_tools.h"
#include "lock_in_component_tools.h"
#include "panel_style_texts.h"
#include "panel_value_texts.h"

namespace {

// Four decimals from uHz up, the unit chosen before the number is rounded (999.99999 Hz reads
// "1000.0000 Hz").
constexpr frequency_text_style frequency_label_style{4, true, false};

// Each lamp pulses on a step of its own, one for the whole program: a new window carries on
// where the last one stopped.
overload_blink &input_overload_blink()
{
    static overload_blink blink;
    return blink;
}

overload_blink &gain_overload_blink()
{
    static overload_blink blink;
    return blink;
}

} // namespace

// At start-up the tip and both overload lamps are hidden. The form's frequency and lock texts are
// a design placeholder, not a reading: until the first status report both read "--" (the lamp
// keeps the form's look until then).
void Lockin_Amplifier_60M::show_initial_lamps()
{
    chart_range_overloadstate_display(false);
    input_overload_state_display(false);
    gain_overload_state_display(false);
    show_no_reading_yet({ui->Frequency_State_label, ui->PLL_State_label});
}

void Lockin_Amplifier_60M::frequency_state_display(double frequency_value)
{
    ui->Frequency_State_label->setText(frequency_value_text(frequency_value, frequency_label_style));
}

// A lasting overload steps the lamp's colour once a report; a cleared one hides the lamp and keeps
// the step where it is.
void Lockin_Amplifier_60M::input_overload_state_display(bool state)
{
    lock_in_component_tools().overload_state_component_display(state, ui->Input_Ovld_State_label,
                                                               input_overload_blink());
}

void Lockin_Amplifier_60M::gain_overload_state_display(bool state)
{
    lock_in_component_tools().overload_state_component_display(state, ui->Gain_Ovld_State_label,
                                                               gain_overload_blink());
}

// Restyled only when the text changes, so the form's own look stays until the first lock.
void Lockin_Amplifier_60M::pll_state_display(bool state)
{
    lock_in_component_tools().pll_state_component_display(state, ui->PLL_State_label);
}

void Lockin_Amplifier_60M::chart_range_overloadstate_display(bool state)
{
    lock_in_chart_tools().set_overload_label_visible(state, ui->Chart_Range_Ovld_State_label);
}
