#ifndef SAVE_FILE_H
#define SAVE_FILE_H

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>

// How a header write treats a file that already has content.
enum class record_header_mode {
    append,  // keep the content; the header starts on a line of its own
    replace, // the operator confirmed replacing the file: truncate it first
};

// Writes the data record files and the sweeper's curve files.
//
// Layout: line 1 holds date, time, "Sample Rate(S):" and the rate, separated by "," when the
// name contains ".csv" and by " " when it contains ".dat" (no line 1 when it contains
// neither); then the model's column titles (always commas); then one data line per row,
// each written as a line feed followed by the line, so the file never ends in a line break.
// Text goes out as Latin-1 ("?" for what Latin-1 cannot hold).
//
// Every write opens the file, writes its whole text in one write and closes it again. Each
// returns true only when the file took every byte; on failure nothing is left half-written
// where it can be helped, and the rows handed in stay in the caller's list.
// No state is kept apart from the clock, so the appends may run on any one thread at a time.
class SaveFile : public QDialog
{
    Q_OBJECT

public:
    using clock_function = std::function<QDateTime()>;

    explicit SaveFile(QWidget *parent = nullptr);

    // The clock that dates header lines; local current time unless replaced (tests).
    void set_clock(clock_function clock);

    // Current directory + "/KVA_Data_Record" + extension, or the first free of
    // "KVA_Data_Record1" + extension, "KVA_Data_Record2" + extension, ...; only regular files
    // count as taken. The windows use ".csv", the QK5140D ".xls".
    static QString default_record_file_name(const QString &extension = QStringLiteral(".csv"));

    // Header line and the given column titles.
    bool write_record_header(const QString &titles, const QString &rate, const QString &file_name,
                             record_header_mode mode = record_header_mode::append);
    // Header line and the model's column titles.
    bool write_qk5140_record_header(const QString &rate, const QString &file_name,
                                    record_header_mode mode = record_header_mode::append);
    bool write_qk5140d_record_header(const QString &rate, const QString &file_name,
                                     record_header_mode mode = record_header_mode::append);
    bool write_qk5230_record_header(const QString &rate, const QString &file_name,
                                    record_header_mode mode = record_header_mode::append);
    bool write_lockin_60m_record_header(const QString &rate, const QString &file_name,
                                        record_header_mode mode = record_header_mode::append);
    bool write_pxie_record_header(const QString &rate, const QString &file_name,
                                  record_header_mode mode = record_header_mode::append);
    bool write_chopper_record_header(const QString &rate, const QString &file_name,
                                     record_header_mode mode = record_header_mode::append);
    bool write_pid_record_header(const QString &rate, const QString &file_name,
                                 record_header_mode mode = record_header_mode::append);

    // Appends a line feed and the line.
    bool append_text_line(const QString &line, const QString &file_name);

    // Appends the first `count` rows and removes them from `rows` once they are written.
    // With fewer than `count` rows pending nothing happens (true). A count of 0 or less only
    // creates the file.
    bool append_record_lines(QStringList &rows, int count, const QString &file_name);
    // Appends every row; `rows` is emptied once they are written.
    bool append_all_record_lines(QStringList &rows, const QString &file_name);

    // Sweep curve header: `first_line` (only for a name containing ".csv" or ".dat"), then the
    // title line X1<x name 1>,Y1<y name 1>,X2<x name 2>,Y2<y name 2>. Each names list holds the
    // X-axis name, then the Y-axis name; a missing name is left empty.
    bool write_sweep_curve_file(const QString &first_line, const QStringList &curve1_names,
                                const QStringList &curve2_names, const QString &file_name,
                                record_header_mode mode = record_header_mode::append);

private:
    QString header_line(QChar separator, const QString &rate) const;
    bool write_model_header(const QString &titles, const QString &rate, const QString &file_name,
                            record_header_mode mode);

    clock_function clock;
};

#endif
