// Data recording of the QK5140 window: the record button, the choice of the file and the
// operator's notice when a file cannot be written.

#include "lockin_amplifier_qk5140.h"

#include "ui_lockin_amplifier_QK5140.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

// The dialog lives on the heap: the window (its parent) may be deleted while the dialog runs.
QString ask_record_file(QWidget *parent, const QString &offered_name)
{
    QPointer<QFileDialog> dialog = new QFileDialog(
        parent, lockin_amplifier_QK5140::tr("另存为"), offered_name,
        lockin_amplifier_QK5140::tr("Excel Comma Separated Values(*.csv);;Data File(*.dat)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    const QString name = chosen ? dialog->selectedFiles().value(0) : QString();
    delete dialog;
    return name;
}

// Does not wait for the operator: the data entry goes on meanwhile.
void show_record_failure_box(QWidget *parent, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, lockin_amplifier_QK5140::tr("Save Data"), text,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

void lockin_amplifier_QK5140::set_record_file_chooser(record_file_chooser chooser)
{
    choose_record_file = std::move(chooser);
}

void lockin_amplifier_QK5140::set_record_failure_notice(record_failure_notice notice)
{
    show_record_failure = std::move(notice);
}

// Idle: asks for a file, writes its header and records. Recording: stops and writes what is
// still pending.
void lockin_amplifier_QK5140::on_SaveFile_Button_clicked()
{
    if (recording->is_recording()) {
        if (recording->stop())
            show_recording_idle();
        else
            report_record_failure();
        return;
    }

    // The window may be deleted while the dialog runs.
    const QPointer<lockin_amplifier_QK5140> alive(this);
    const record_file_chooser chooser = choose_record_file ? choose_record_file : ask_record_file;
    const QString answer = chooser(this, recording->file_name());
    if (!alive || answer.isEmpty())
        return;
    if (!recording->start(answer, ui->Sample_Rate_Value->text())) {
        report_record_failure();
        return;
    }
    ui->Save_Path_textEdit->setText(recording->file_name());
    ui->SaveFile_Button->setText(tr("Saving..."));
}

void lockin_amplifier_QK5140::report_record_failure()
{
    show_recording_idle();
    const QString text = tr("The data could not be written to %1. Recording has stopped.")
                             .arg(QDir::toNativeSeparators(recording->file_name()));
    const record_failure_notice notice = show_record_failure ? show_record_failure : show_record_failure_box;
    notice(this, text);
}

void lockin_amplifier_QK5140::show_recording_idle()
{
    ui->SaveFile_Button->setText(tr("Save Data"));
}
