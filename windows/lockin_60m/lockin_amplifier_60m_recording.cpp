// The 60M window's data record: the record button over the shared record file control, and one
// row per sampled record, written in blocks of 100.

#include "lockin_amplifier_60m.h"

#include "ui_Lockin_Amplifier_60M.h"

#include "save_file.h"

#include <QLineEdit>

namespace {

const data_record_format record_format{&SaveFile::write_lockin_60m_record_header, data_record_format::blocks_by_window,
                                       QStringLiteral(".csv"), QString()};

} // namespace

// The record writer is the window's child and outlives the control (a member), which writes the
// rows still pending when the window goes.
void Lockin_Amplifier_60M::create_save_file()
{
    save_file = new SaveFile(this);
    create_record_file_control();
}

void Lockin_Amplifier_60M::create_record_file_control()
{
    recording = std::make_unique<record_file_control>(record_format, save_file, this, ui->SaveFile_Button,
                                                      ui->Save_Path_textEdit);
}

void Lockin_Amplifier_60M::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    recording->set_file_chooser(std::move(chooser));
}

void Lockin_Amplifier_60M::set_record_failure_notice(record_file_control::failure_notice notice)
{
    recording->set_failure_notice(std::move(notice));
}

// Idle: asks for a file, writes its header with the interval the field shows and records.
// Recording: stops and writes what is still pending.
void Lockin_Amplifier_60M::on_SaveFile_Button_clicked()
{
    recording->toggle(ui->Sample_Rate_Value->text());
}

// While recording: the row, then the first 100 pending rows once 100 are pending.
void Lockin_Amplifier_60M::append_record_row(const lockin_60m_numeric_values &values)
{
    if (!recording->is_recording())
        return;
    recording->add_row(lockin_60m::record_row(values));
    recording->write_block(lockin_60m::record_block_rows);
}
