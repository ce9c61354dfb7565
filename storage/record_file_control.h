#ifndef RECORD_FILE_CONTROL_H
#define RECORD_FILE_CONTROL_H

#include "data_recording.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QTextEdit;
class QWidget;

// The record button of a lock-in window over its data_recording: idle ("Save Data") or
// recording ("Saving...") into a file the operator chooses, the file's name shown beside the
// button. A window that records several streams apart (one per channel) records into a set of
// files that the operator's one answer names; its rows then name their file by index. A file
// that cannot be written is reported to the operator and ends the recording of every file (the
// button shows "Save Data" again); its rows stay pending for their own file and are written
// when the window goes, never into a later recording. GUI thread.
class record_file_control
{
public:
    // Asks for the record file (parent, offered name); an empty answer cancels. The save dialog
    // unless replaced (tests).
    using file_chooser = std::function<QString(QWidget *parent, const QString &offered_name)>;
    // Tells the operator that the record file could not be written. A message box unless
    // replaced (tests).
    using failure_notice = std::function<void(QWidget *parent, const QString &text)>;
    // The files of one recording, from the operator's answer; an empty list cancels.
    using file_set = std::function<QStringList(const QString &answer)>;

    // Writes through `save_file`; `window` parents the dialog and the notice.
    record_file_control(const data_record_format &format, SaveFile *save_file, QWidget *window,
                        QAbstractButton *button, QTextEdit *file_name_view);

    void set_file_chooser(file_chooser chooser);
    void set_failure_notice(failure_notice notice);
    // The dialog offers "KVA_Data_Record" every time, not the last file (a window whose files
    // are named per channel).
    void offer_default_name_each_time() { always_offer_default_name = true; }

    // The button's click: stops a running recording and writes what it holds; otherwise asks for
    // a file and starts recording into it with `rate_text` in the header.
    void toggle(const QString &rate_text);
    // The same for a set of files: the dialog offers the default name, and `files` turns the
    // answer into the files, each started with its header. File i takes the rows given for i.
    void toggle(const QString &rate_text, const file_set &files);
    // One row of file `file` while recording; ignored when idle or for a file not recorded.
    void add_row(const QString &line) { add_row(0, line); }
    void add_row(int file, const QString &line);
    // For a window that writes its rows in blocks of its own: the first `count` pending rows of
    // the file, when at least that many are pending.
    void write_block(int count) { write_block(0, count); }
    void write_block(int file, int count);
    // Every pending row of the running recording of the file.
    void write_pending(int file = 0);
    // The window goes: a running recording ends and every pending row is tried once more.
    void flush_on_close();

    bool is_recording() const { return recording_count > 0; }
    // The (first) file of the running or last recording; the default name answer before any.
    QString file_name() const { return recordings.front()->file_name(); }
    // The files of the running or last recording.
    QStringList file_names() const;

private:
    void start(const QString &rate_text, const QStringList &files);
    void stop();
    // Ends the recording of every file and tells the operator that `failed` could not be written.
    void report_failure(const QString &failed);
    void show_idle();
    data_recording *recorded(int file) const;

    data_record_format format;
    SaveFile *save_file;
    // One recording per file; those of files no longer recorded stay, with their pending rows,
    // until the window goes.
    std::vector<std::unique_ptr<data_recording>> recordings;
    int recording_count = 0;   // files of the running recording, 0 when idle
    int last_file_count = 1;
    bool always_offer_default_name = false;
    QWidget *window;
    QAbstractButton *button;
    QTextEdit *file_name_view;
    file_chooser choose_file;
    failure_notice notify_failure;
};

#endif
