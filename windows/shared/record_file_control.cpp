/*
 * Drives a lock-in window's record button over its data_recording. toggle either stops a running
 * recording, or asks for a file through the chooser and starts recording into it. add_row and
 * write_block pass rows on only while recording. Any failed stop, start or write goes through
 * report_failure, which returns the button to idle and hands a message to the notice. The chooser
 * and the notice fall back to a save dialog and a non-blocking message box unless set before they
 * are used.
 */
#include "record_file_control.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTextEdit>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("record_file_control", text);
}

// The dialog lives on the heap: the window (its parent) may be deleted while the dialog runs.
QString ask_record_file(QWidget *parent, const QString &offered_name)
{
    // A QPointer turns null if the parent's deletion takes the dialog with it during exec, so the
    // check below never touches a freed dialog.
    QPointer<QFileDialog> dialog = new QFileDialog(parent, tr("另存为"), offered_name,
                                                   tr("Excel Comma Separated Values(*.csv);;Data File(*.dat)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    // value(0) gives an empty string when nothing was selected, which toggle treats as a cancel.
    const QString name = chosen ? dialog->selectedFiles().value(0) : QString();
    delete dialog;
    return name;
}

// Does not wait for the operator: the data entry goes on meanwhile.
void show_record_failure_box(QWidget *parent, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Save Data"), text, QMessageBox::Ok, parent);
    // open() returns at once, so the box frees itself on close rather than being deleted here.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

record_file_control::record_file_control(const data_record_format &format, SaveFile *save_file, QWidget *window,
                                         QAbstractButton *button, QTextEdit *file_name_view)
    : recording(format, save_file), window(window), button(button), file_name_view(file_name_view)
{
}

void record_file_control::set_file_chooser(file_chooser chooser)
{
    choose_file = std::move(chooser);
}

void record_file_control::set_failure_notice(failure_notice notice)
{
    notify_failure = std::move(notice);
}

void record_file_control::toggle(const QString &rate_text)
{
    if (recording.is_recording()) {
        // A failed stop goes to report_failure, which also shows the idle caption.
        if (recording.stop())
            show_idle();
        else
            report_failure();
        return;
    }

    // The window (and this control with it) may be deleted while the dialog runs.
    const QPointer<QWidget> alive(window);
    // An empty chooser means none was set, so the built-in dialog is used.
    const file_chooser chooser = choose_file ? choose_file : ask_record_file;
    // The current file name is offered as the default answer.
    const QString answer = chooser(window, recording.file_name());
    // If the window is gone, this control went with it, so no member may be touched after this
    // point.
    if (!alive || answer.isEmpty())
        return;
    if (!recording.start(answer, rate_text)) {
        report_failure();
        return;
    }
    if (file_name_view)
        file_name_view->setText(recording.file_name());
    // The caption changes only after start succeeds; a failed start leaves the button idle.
    button->setText(tr("Saving..."));
}

void record_file_control::add_row(const QString &line)
{
    // A write failure ends the recording through report_failure.
    if (recording.is_recording() && !recording.add_row(line))
        report_failure();
}

void record_file_control::write_block(int count)
{
    if (recording.is_recording() && !recording.write_block(count))
        report_failure();
}

void record_file_control::flush_on_close()
{
    recording.flush_on_close();
}

void record_file_control::report_failure()
{
    // The button is set idle before the notice, so it already reads "Save Data" while the box is
    // showing. The path uses native separators, so on Windows "C:/data/a.csv" appears as
    // "C:\data\a.csv".
    show_idle();
    const QString text = tr("The data could not be written to %1. Recording has stopped.")
                             .arg(QDir::toNativeSeparators(recording.file_name()));
    const failure_notice notice = notify_failure ? notify_failure : show_record_failure_box;
    notice(window, text);
}

void record_file_control::show_idle()
{
    button->setText(tr("Save Data"));
}
