#include "record_file_control.h"

#include "record_file_dialogs.h"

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

// The file type of a name filter: "csv" for "Excel Comma Separated Values(*.csv)".
QString filter_suffix(const QString &filter)
{
    const int start = filter.lastIndexOf(QLatin1String("(*."));
    const int end = filter.indexOf(QLatin1Char(')'), start);
    return start < 0 || end < 0 ? QString() : filter.mid(start + 3, end - start - 3);
}

} // namespace

// The dialog lives on the heap: the window (its parent) may be deleted while the dialog runs. A
// name given without a type gets the type the operator chose in the dialog, as the dialogs of
// other systems add it.
QString ask_record_file(QWidget *parent, const QString &offered_name)
{
    QPointer<QFileDialog> dialog = new QFileDialog(parent, tr("另存为"), offered_name,
                                                   tr("Excel Comma Separated Values(*.csv);;Data File(*.dat)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(filter_suffix(dialog->selectedNameFilter()));
    QFileDialog *const shown = dialog;
    QObject::connect(shown, &QFileDialog::filterSelected, shown,
                     [shown](const QString &filter) { shown->setDefaultSuffix(filter_suffix(filter)); });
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
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Save Data"), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

record_file_control::record_file_control(const data_record_format &format, SaveFile *save_file, QWidget *window,
                                         QAbstractButton *button, QTextEdit *file_name_view)
    : format(format), save_file(save_file), window(window), button(button), file_name_view(file_name_view)
{
    recordings.push_back(std::make_unique<data_recording>(format, save_file));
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
    toggle(rate_text, [](const QString &answer) { return QStringList{answer}; });
}

void record_file_control::toggle(const QString &rate_text, const file_set &files)
{
    if (is_recording()) {
        stop();
        return;
    }

    // The window (and this control with it) may be deleted while the dialog runs. One file
    // offers its last name; a set of files, or a window that asks so, the default name.
    const QPointer<QWidget> alive(window);
    const file_chooser chooser = choose_file ? choose_file : ask_record_file;
    const bool last_name = last_file_count == 1 && !always_offer_default_name;
    const QString offered = last_name ? file_name() : QLatin1String(data_recording::default_name_answer);
    const QString answer = chooser(window, offered);
    if (!alive || answer.isEmpty())
        return;
    const QStringList names = files(answer);
    if (!names.isEmpty())
        start(rate_text, names);
}

// Every file gets its header before any row comes; the first that cannot be written ends them all.
void record_file_control::start(const QString &rate_text, const QStringList &files)
{
    while (recordings.size() < std::size_t(files.size()))
        recordings.push_back(std::make_unique<data_recording>(format, save_file));
    last_file_count = int(files.size());
    recording_count = last_file_count;
    for (int file = 0; file < recording_count; ++file) {
        if (!recordings[std::size_t(file)]->start(files[file], rate_text)) {
            report_failure(recordings[std::size_t(file)]->file_name());
            return;
        }
    }
    if (file_name_view)
        file_name_view->setText(file_names().join(QLatin1Char(',')));
    button->setText(tr("Saving..."));
}

void record_file_control::stop()
{
    QString failed;
    for (int file = 0; file < recording_count; ++file) {
        data_recording &recording = *recordings[std::size_t(file)];
        if (!recording.stop() && failed.isEmpty())
            failed = recording.file_name();
    }
    recording_count = 0;
    if (failed.isEmpty())
        show_idle();
    else
        report_failure(failed);
}

data_recording *record_file_control::recorded(int file) const
{
    return file >= 0 && file < recording_count ? recordings[std::size_t(file)].get() : nullptr;
}

void record_file_control::add_row(int file, const QString &line)
{
    data_recording *recording = recorded(file);
    if (recording && !recording->add_row(line))
        report_failure(recording->file_name());
}

void record_file_control::write_block(int file, int count)
{
    data_recording *recording = recorded(file);
    if (recording && !recording->write_block(count))
        report_failure(recording->file_name());
}

void record_file_control::write_pending(int file)
{
    data_recording *recording = recorded(file);
    if (recording && !recording->write_pending())
        report_failure(recording->file_name());
}

void record_file_control::flush_on_close()
{
    recording_count = 0;
    for (const std::unique_ptr<data_recording> &recording : recordings)
        recording->flush_on_close();
}

QStringList record_file_control::file_names() const
{
    QStringList names;
    for (int file = 0; file < last_file_count; ++file)
        names << recordings[std::size_t(file)]->file_name();
    return names;
}

// The other files end too and write what they hold; what cannot be written stays pending.
void record_file_control::report_failure(const QString &failed)
{
    for (int file = 0; file < recording_count; ++file)
        recordings[std::size_t(file)]->stop();
    recording_count = 0;
    show_idle();
    const QString text = tr("The data could not be written to %1. Recording has stopped.")
                             .arg(QDir::toNativeSeparators(failed));
    const failure_notice notice = notify_failure ? notify_failure : show_record_failure_box;
    notice(window, text);
}

void record_file_control::show_idle()
{
    button->setText(tr("Save Data"));
}
