// The QK6120 window's sample page: the sample interval (one chart sample in so many ring
// entries) and the record file, whose pending rows all go out at every 100th row.

#include "lock_in_qk6120_window.h"

#include "ui_lock_in_qk6120_window.h"


const data_record_format lock_in_qk6120_window::record_format{nullptr, data_record_format::blocks_by_window,
                                                               QStringLiteral(".csv"), qk6120::record_titles()};

void lock_in_qk6120_window::create_record_file_control()
{
    data_record.create_file(record_format, this, ui->save_file_button_tab, ui->save_path_text_tab);
}

void lock_in_qk6120_window::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    data_record.file->set_file_chooser(std::move(chooser));
}

void lock_in_qk6120_window::set_record_failure_notice(record_file_control::failure_notice notice)
{
    data_record.file->set_failure_notice(std::move(notice));
}

// Return and leaving the field both end the edit: the first call only takes the focus away,
// which ends the edit once more, and that call applies the value; the field shows the interval
// applied. The next chart sample comes a whole new interval later.
void lock_in_qk6120_window::on_sample_rate_value_tab_editingFinished()
{
    data_record.take_interval_entry(ui->sample_rate_value_tab);
}

// The header carries the interval as the field shows it.
void lock_in_qk6120_window::on_save_file_button_tab_clicked()
{
    data_record.file->toggle(ui->sample_rate_value_tab->text());
}

// While recording: every pending row goes out when the 101st row since the last write comes
// (the count runs on across recordings), the rest when recording stops.
void lock_in_qk6120_window::append_record_row(const qk6120::entry_values &entry)
{
    if (!data_record.file->is_recording())
        return;
    if (qk6120::record_rows_due(record_row_counter))
        data_record.file->write_pending();
    data_record.file->add_row(qk6120::record_line(entry));
}
