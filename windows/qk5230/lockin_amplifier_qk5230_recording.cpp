// Data recording of the QK5230 window: the record button over the shared record file control.

#include "lockin_amplifier_qk5230.h"

#include "ui_Lockin_amplifier_qk5230.h"

void Lockin_amplifier_qk5230::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    recording->set_file_chooser(std::move(chooser));
}

void Lockin_amplifier_qk5230::set_record_failure_notice(record_file_control::failure_notice notice)
{
    recording->set_failure_notice(std::move(notice));
}

// Idle: asks for a file, writes its header and records. Recording: stops and writes what is
// still pending.
void Lockin_amplifier_qk5230::on_SaveFile_Button_clicked()
{
    recording->toggle(ui->Sample_Rate_Value->text());
}
