#ifndef RECORD_FILE_CONTROL_H
#define RECORD_FILE_CONTROL_H

#include "data_recording.h"

#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QTextEdit;
class QWidget;

// The record button of a lock-in window over its data_recording: idle ("Save Data") or
// recording ("Saving...") into a file the operator chooses, the file's name shown beside the
// button. A file that cannot be written is reported to the operator and ends the recording (the
// button shows "Save Data" again); its rows stay pending for their own file and are written
// when the window goes. GUI thread.
class record_file_control
{
public:
    // Asks for the record file (parent, offered name); an empty answer cancels. The save dialog
    // unless replaced (tests).
    using file_chooser = std::function<QString(QWidget *parent, const QString &offered_name)>;
    // Tells the operator that the record file could not be written. A message box unless
    // replaced (tests).
    using failure_notice = std::function<void(QWidget *parent, const QString &text)>;

    // Writes through `save_file`; `window` parents the dialog and the notice.
    record_file_control(const data_record_format &format, SaveFile *save_file, QWidget *window,
                        QAbstractButton *button, QTextEdit *file_name_view);

    void set_file_chooser(file_chooser chooser);
    void set_failure_notice(failure_notice notice);

    // The button's click: stops a running recording and writes what it holds; otherwise asks for
    // a file and starts recording into it with `rate_text` in the header.
    void toggle(const QString &rate_text);
    // One row while recording; ignored when idle.
    void add_row(const QString &line);
    // For a window that writes its rows in blocks of its own: the first `count` pending rows,
    // when at least that many are pending.
    void write_block(int count);
    // The window goes: a running recording ends and every pending row is tried once more.
    void flush_on_close();

    bool is_recording() const { return recording.is_recording(); }
    QString file_name() const { return recording.file_name(); }

private:
    void report_failure();
    void show_idle();

    data_recording recording;
    QWidget *window;
    QAbstractButton *button;
    QTextEdit *file_name_view;
    file_chooser choose_file;
    failure_notice notify_failure;
};

#endif
