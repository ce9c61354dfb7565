// The QK5140D window's data record: the record button over the shared record file control, and
// one row of both channels per chart point, written in blocks of 100.

#include "lockin_amplifier_qk5140d.h"

#include "ui_lockin_amplifier_qk5140d.h"

#include "save_file.h"

#include <QLineEdit>

namespace {

const data_record_format record_format{&SaveFile::write_qk5140d_record_header, data_record_format::blocks_by_window,
                                       QStringLiteral(".xls"), QString()};

constexpr int record_block_rows = 100;

} // namespace

// The record writer is the window's child and outlives the control (a member), which writes the
// rows still pending when the window goes.
void lockin_amplifier_qk5140d::create_record_writer()
{
    record_writer = new SaveFile(this);
    recording = std::make_unique<record_file_control>(record_format, record_writer, this, ui->SaveFile_Button,
                                                      ui->Save_Path_textEdit);
}

void lockin_amplifier_qk5140d::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    recording->set_file_chooser(std::move(chooser));
}

void lockin_amplifier_qk5140d::set_record_failure_notice(record_file_control::failure_notice notice)
{
    recording->set_failure_notice(std::move(notice));
}

// Idle: asks for a file, writes its header with the interval the field shows and records.
// Recording: stops and writes what is still pending.
void lockin_amplifier_qk5140d::on_SaveFile_Button_clicked()
{
    recording->toggle(ui->Sample_Rate_Value->text());
}

// While recording: the row, then the first 100 pending rows once 100 are pending.
void lockin_amplifier_qk5140d::append_record_row(const reading &a, const reading &b)
{
    if (!recording->is_recording())
        return;
    recording->add_row(qk5140d::record_row(a, b));
    recording->write_block(record_block_rows);
}
