// The instrument PID window's data record: the record button over its file, and the lines the
// display step hands in.

#include "new_pid_control_window.h"

#include "ui_new_pid_control_window.h"

#include "save_file.h"

#include <QLineEdit>

// Each line is written as it comes; a file chosen again is appended to.
void new_pid_control_window::create_record_file()
{
    static const data_record_format format{&SaveFile::write_pid_record_header, 1, QStringLiteral(".csv"), QString()};
    record_file = new SaveFile(this);
    record_control = std::make_unique<record_file_control>(format, record_file, this, ui->save_file_button,
                                                           ui->save_path_textEdit);
}

void new_pid_control_window::on_save_file_button_clicked()
{
    record_control->toggle(ui->sample_rate_value->text());
}

void new_pid_control_window::record_pid_line(double input_1, double output_1, double input_2, double output_2,
                                             bool enabled_1, bool enabled_2)
{
    if (!record_control->is_recording() || (!enabled_1 && !enabled_2))
        return;
    record_control->add_row(instrument_pid::build_record_line(input_1, output_1, input_2, output_2, enabled_1,
                                                              enabled_2));
}

void new_pid_control_window::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    record_control->set_file_chooser(std::move(chooser));
}

void new_pid_control_window::set_record_failure_notice(record_file_control::failure_notice notice)
{
    record_control->set_failure_notice(std::move(notice));
}
