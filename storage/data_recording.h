#ifndef DATA_RECORDING_H
#define DATA_RECORDING_H

#include "save_file.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>

// A record row of readings: each value in exponent notation with 10 decimals
// ("1.0000000000e-03"), joined by ",".
QString exponent_record_row(const double *values, std::size_t count);

// How one window records: its header (SaveFile's writer for its model, or the column titles of
// a model without one), how many rows go to the file at once (1: each row as it comes;
// blocks_by_window: the window writes blocks itself with write_block) and the extension of the
// generated file name.
struct data_record_format
{
    using header_writer = bool (SaveFile::*)(const QString &rate, const QString &file_name,
                                             record_header_mode mode);
    static constexpr int blocks_by_window = 0;

    header_writer write_header = nullptr;
    int rows_per_block = 1;
    QString default_extension = QStringLiteral(".csv");
    QString column_titles;   // SaveFile::write_record_header's titles, when there is no writer
};

// The record file of a window: idle or recording into one file. A recording starts with the
// file's header and receives one line per kept reading, written in blocks of the format's size;
// stopping writes the rest. A write that fails ends the recording and is reported to the caller
// (which warns and shows the idle button); its unwritten lines stay pending with the name of
// their file and are tried again into that file when the window closes, never into a later
// recording. Every line reaches its file at most once: a line leaves the pending rows only when
// it is written. All calls run on the GUI thread.
class data_recording
{
public:
    // Dialog answer that asks for the first free default name (SaveFile::default_record_file_name).
    static constexpr char default_name_answer[] = "KVA_Data_Record";

    // Writes through `save_file`, the window's own; nothing is written once it is gone. A format
    // without a header writer or column titles, or with a negative block size, records nothing.
    data_recording(const data_record_format &format, SaveFile *save_file);
    ~data_recording();   // flush_on_close()

    data_recording(const data_recording &) = delete;
    data_recording &operator=(const data_recording &) = delete;

    bool is_recording() const { return recording; }
    // The file of the current or last recording, offered by the next save dialog;
    // "KVA_Data_Record" until one is chosen.
    QString file_name() const { return record_file_name; }

    // Starts a recording into the file the operator chose (the default name answer takes the
    // first free default name) with the header for `rate_text`. A running recording is ended
    // first. False when the name is empty or the header could not be written; then nothing
    // records.
    bool start(const QString &chosen_name, const QString &rate_text,
               record_header_mode mode = record_header_mode::append);
    // Adds one record line while recording (ignored when idle) and writes a block once one is
    // full. False when the write failed: the recording has ended and the lines stay pending.
    bool add_row(const QString &line);
    // For a window that writes its blocks itself: the first `count` rows of the running
    // recording when at least that many are pending (nothing otherwise, true). False when the
    // write failed, as add_row.
    bool write_block(int count);
    // For a window that writes every pending row at marks of its own: all rows of the running
    // recording (nothing when idle or none is pending, true). False when the write failed, as
    // add_row.
    bool write_pending();
    // Ends the recording and writes what it still holds. False when that write failed (the
    // lines stay pending). Nothing happens when idle.
    bool stop();
    // The window closes: ends a running recording and tries every pending line once more into
    // its own file, oldest first. Lines that still cannot be written are logged and kept.
    void flush_on_close();

private:
    struct row_batch
    {
        QString file_name;
        QStringList rows;
    };

    bool write_header(const QString &rate_text, record_header_mode mode);
    // Writes `count` rows of the running recording; on failure ends it and keeps the rows pending.
    bool write_record_rows(int count);
    void keep_unwritten_rows();

    data_record_format format;
    QPointer<SaveFile> save_file;
    QString record_file_name = QLatin1String(default_name_answer);
    bool recording = false;
    QStringList record_rows;          // lines of the running recording not yet written
    QVector<row_batch> unwritten;     // lines of ended recordings whose write failed
};

#endif
