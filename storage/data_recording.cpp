/*
 * Records a window's lines into its chosen file through SaveFile. start writes the header and arms
 * the recording. add_row gathers lines and writes each full block, write_block and write_pending
 * let a window write at marks of its own, and stop writes the rest. Every write goes through
 * write_record_rows, which on failure ends the recording and moves the held lines into unwritten
 * under their file name. flush_on_close retries those batches into their own files.
 */
#include "data_recording.h"

#include <QDebug>

data_recording::data_recording(const data_record_format &format, SaveFile *save_file)
    : format(format)
    , save_file(save_file)
{
}

data_recording::~data_recording()
{
    flush_on_close();
}

bool data_recording::start(const QString &chosen_name, const QString &rate_text,
                           record_header_mode mode)
{
    if (chosen_name.isEmpty())
        return false;
    // Ending the running recording first writes its rows under the old record_file_name before the
    // name is replaced.
    stop();
    record_file_name = chosen_name == QLatin1String(default_name_answer)
        ? SaveFile::default_record_file_name(format.default_extension)
        : chosen_name;
    // A missing save_file or a negative block size refuses to start; recording is already false
    // after the stop above.
    if (!save_file || format.rows_per_block < 0 || !write_header(rate_text, mode))
        return false;
    recording = true;
    return true;
}

bool data_recording::write_header(const QString &rate_text, record_header_mode mode)
{
    if (format.write_header)
        return (save_file->*format.write_header)(rate_text, record_file_name, mode);
    return !format.column_titles.isEmpty()
        && save_file->write_record_header(format.column_titles, rate_text, record_file_name, mode);
}

bool data_recording::add_row(const QString &line)
{
    if (!recording)
        return true;
    record_rows << line;
    // With rows_per_block 3, the first two lines only gather and the third writes all three;
    // blocks_by_window (0) never writes here.
    if (format.rows_per_block == data_record_format::blocks_by_window
        || record_rows.size() < format.rows_per_block)
        return true;
    return write_record_rows(format.rows_per_block);
}

bool data_recording::write_block(int count)
{
    if (!recording || count < 1 || record_rows.size() < count)
        return true;
    return write_record_rows(count);
}

bool data_recording::write_pending()
{
    if (!recording || record_rows.isEmpty())
        return true;
    return write_record_rows(record_rows.size());
}

bool data_recording::stop()
{
    if (!recording)
        return true;
    const bool written = write_record_rows(record_rows.size());
    recording = false;
    return written;
}

void data_recording::flush_on_close()
{
    stop();
    for (row_batch &batch : unwritten) {
        if (batch.rows.isEmpty())
            continue;
        if (!save_file || !save_file->append_all_record_lines(batch.rows, batch.file_name))
            qWarning().noquote() << batch.rows.size() << "record lines could not be written to"
                                 << batch.file_name;
    }
}

bool data_recording::write_record_rows(int count)
{
    if (save_file && save_file->append_record_lines(record_rows, count, record_file_name))
        return true;
    keep_unwritten_rows();
    recording = false;
    return false;
}

void data_recording::keep_unwritten_rows()
{
    if (record_rows.isEmpty())
        return;
    // The batch keeps its own file name, so a later recording never receives these lines.
    unwritten.append({record_file_name, record_rows});
    record_rows.clear();
}

QString exponent_record_row(const double *values, std::size_t count)
{
    QStringList fields;
    fields.reserve(int(count));
    for (std::size_t i = 0; i < count; ++i)
        fields << QString::number(values[i], 'e', 10);
    return fields.join(QLatin1Char(','));
}
