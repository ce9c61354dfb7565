// The 60M window's chart controls: the sample interval.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include <QLineEdit>

// Return only takes the focus away; the focus loss finishes the editing again and takes the text.
// A text that is no finite number, or below 1 ms, keeps every record.
void Lockin_Amplifier_60M::on_Sample_Rate_Value_editingFinished()
{
    QLineEdit *field = ui->Sample_Rate_Value;
    if (field->hasFocus()) {
        field->clearFocus();
        return;
    }
    sample_setting = parse_sample_interval(field->text(), lockin_60m::sample_limits);
    chart_samples.restart(sample_setting.decimation);
    field->setText(sample_setting.text);
}
