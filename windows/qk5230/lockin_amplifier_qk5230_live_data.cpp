// Data entry of the QK5230 window: the readings handed over by the display thread, their
// thinning by the sample interval and the status lamps. Everything here runs on the GUI thread.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

#include "typed_value_entry.h"

void Lockin_amplifier_qk5230::update_display_from_packet(const QVector<int> &)
{
}

// Return and leaving the field both end the edit: the first call only takes the focus away,
// which ends the edit once more, and that call applies the value.
void Lockin_amplifier_qk5230::on_Sample_Rate_Value_editingFinished()
{
    take_sample_interval_entry(ui->Sample_Rate_Value, qk5230::sample_limits, sample_interval, sample_countdown);
}

void Lockin_amplifier_qk5230::input_overload_state_display(bool)
{
}

void Lockin_amplifier_qk5230::gain_overload_state_display(bool)
{
}

void Lockin_amplifier_qk5230::pll_state_display(bool)
{
}

void Lockin_amplifier_qk5230::frequency_state_display(double)
{
}
