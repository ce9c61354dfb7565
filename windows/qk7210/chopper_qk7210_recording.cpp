// Data recording of the chopper window: the record button over the shared record file control.

#include "chopper_qk7210.h"

#include "ui_Chopper_QK7210.h"

void Chopper_QK7210::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    recording->set_file_chooser(std::move(chooser));
}

void Chopper_QK7210::set_record_failure_notice(record_file_control::failure_notice notice)
{
    recording->set_failure_notice(std::move(notice));
}

// Idle: asks for a file, writes its header with the interval's text and records. Recording: stops
// and writes what is still pending.
void Chopper_QK7210::on_SaveFile_Button_clicked()
{
    recording->toggle(ui->Sample_Rate_Value->text());
}
