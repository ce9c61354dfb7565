// The PXIe window's data record: one file per recorded channel, each with its header, and a line
// per kept record while recording runs. The channels and their files are fixed when recording
// starts.

#include "lockin_amplifier_pxie.h"

#include "ui_Lockin_Amplifier_PXIE.h"

#include "pxie_record.h"

void Lockin_Amplifier_PXIE::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    record_control->set_file_chooser(std::move(chooser));
}

void Lockin_Amplifier_PXIE::set_record_failure_notice(record_file_control::failure_notice notice)
{
    record_control->set_failure_notice(std::move(notice));
}

// A start records the selected channel, or every channel while the hub's All is selected; the
// header carries the interval as the sample page shows it.
void Lockin_Amplifier_PXIE::on_SaveFile_Button_clicked()
{
    if (!record_control->is_recording()) {
        recorded_channels.clear();
        if (selected_channel == 0) {
            for (int channel = 1; channel <= channel_count; ++channel)
                recorded_channels << channel;
        } else {
            recorded_channels << selected_channel;
        }
    }
    record_control->toggle(ui->Sample_Rate_Value->text(), [this](const QString &answer) {
        return pxie::record_file_names(answer, recorded_channels);
    });
}

// A line a recorded channel; the files take their lines `batch_size` at a time (1: each as it
// comes; the rest of a block goes out when recording stops).
void Lockin_Amplifier_PXIE::append_record_lines(const double *value_blocks, int slot, int batch_size)
{
    if (!record_control->is_recording())
        return;
    const std::optional<pxie::record_values> values = pxie::read_record(value_blocks, slot);
    if (!values)
        return;
    for (int file = 0; file < recorded_channels.size(); ++file) {
        record_control->add_row(file, pxie::record_line(*values, recorded_channels[file]));
        record_control->write_block(file, batch_size);
    }
}
