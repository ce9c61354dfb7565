/*
 * Builds and writes record files: header lines, column titles and data rows. Every public writer
 * composes its whole text first and hands it to write_header_text or append_text; both end in
 * write_whole_text, the one place that opens the file, writes and, on failure, cuts it back. The
 * header separator comes from the file name alone, so the name given decides the layout. The only
 * member state is the clock that header_line reads to date each header.
 */
#include "save_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// Column titles of each model's title line, always comma-separated whatever the file type;
// write_model_header puts one of them after the header line.
const QString qk5140_titles = QStringLiteral(
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,ADC1,ADC2,ADC3,ADC4");
// Extra line of the QK5140D header between the header line and the titles: group labels in the
// title columns, separated by blank fields.
const QString qk5140d_group_line = QStringLiteral(
    "CH-A, , , , , , , , , , , , , ,CH-B, , , , , , , , , , , , , ,ADC");
const QString qk5140d_titles = QStringLiteral(
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,"
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,ADC1,ADC2,ADC3,ADC4");
const QString qk5230_titles = QStringLiteral("X,Y,R,Theta,Frequency");
const QString lockin_60m_titles = QStringLiteral(
    "X,Y,R,Theta,Frequency,X Noise,Y Noise,XD1,YD1,RD1,Theta D1,XD2,YD2,RD2,Theta D2,"
    "XD3,YD3,RD3,Theta D3,ADC1,ADC2,ADC3,ADC4");
const QString pxie_titles = QStringLiteral(
    "X,Y,R,Theta,Frequency,X Noise,Y Noise,XD1,YD1,RD1,Theta D1,XD2,YD2,RD2,Theta D2,"
    "XD3,YD3,RD3,Theta D3,XD4,YD4,RD4,Theta D4,XD5,YD5,RD5,Theta D5,XD6,YD6,RD6,Theta D6,"
    "XD7,YD7,RD7,Theta D7,ADC1,ADC2");
const QString chopper_titles = QStringLiteral("Frequency");
const QString pid_titles = QStringLiteral(
    "Channel 1 Input,Channel 1 Output , Channel 2 Input,Channel 2 Output");

const QString csv_marker = QStringLiteral(".csv");
const QString dat_marker = QStringLiteral(".dat");

// Separator of the header line: "," for a name containing ".csv", " " for one containing
// ".dat", none (no header line) otherwise. Case-sensitive; ".csv" wins.
std::optional<QChar> header_separator(const QString &file_name)
{
    // The whole path is searched, so "run.csv.dat" gives ",", "RUN.CSV" gives no header line, and
    // a directory part holding ".dat" also counts.
    if (file_name.contains(csv_marker))
        return QLatin1Char(',');
    if (file_name.contains(dat_marker))
        return QLatin1Char(' ');
    return std::nullopt;
}

// True only for an existing, readable, non-empty file whose last byte is not a line feed; an
// absent or empty file counts as ended, so a new file's first header gets no leading line feed.
bool ends_without_line_break(const QString &file_name)
{
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    char last = '\n';
    return size > 0 && file.seek(size - 1) && file.getChar(&last) && last != '\n';
}

// One open, one write, one close. A failed write is taken back to the file's former size so
// that a retry of the same rows does not follow a fragment of them.
bool write_whole_text(const QString &file_name, const QString &text, record_header_mode mode)
{
    QFile file(file_name);
    // Replace truncates the file to zero; append puts the write after the existing content.
    const QIODevice::OpenMode open_mode = QIODevice::WriteOnly | QIODevice::Text
        | (mode == record_header_mode::replace ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(open_mode)) {
        qWarning().noquote() << "Record file" << file_name << "cannot be opened:" << file.errorString();
        return false;
    }
    // The length before this write in append mode and zero after truncation; it is the size
    // restored on failure.
    const qint64 former_size = file.size();
    const QByteArray bytes = text.toLatin1();
    // A short write or a failed flush both count as failure; the flush pushes the buffered bytes
    // so a disk error shows before the destructor closes the file.
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    qWarning().noquote() << "Record file" << file_name << "was not written:" << file.errorString();
    // Cuts off any fragment that reached the file; in replace mode this leaves the file empty.
    file.resize(former_size);
    return false;
}

bool append_text(const QString &file_name, const QString &text)
{
    return write_whole_text(file_name, text, record_header_mode::append);
}

// A header appended to a file whose last line is not ended starts on a line of its own.
bool write_header_text(const QString &file_name, QString text, record_header_mode mode)
{
    // Only in append mode, since a replaced file starts empty; a text that already starts with a
    // line feed is left as it is.
    if (mode == record_header_mode::append && !text.startsWith(QLatin1Char('\n'))
        && ends_without_line_break(file_name))
        text.prepend(QLatin1Char('\n'));
    return write_whole_text(file_name, text, mode);
}

QDateTime local_now()
{
    return QDateTime::currentDateTime();
}

} // namespace

SaveFile::SaveFile(QWidget *parent)
    : QDialog(parent)
    , clock(local_now)
{
}

void SaveFile::set_clock(clock_function new_clock)
{
    // An empty function restores local time, so header_line never calls an empty clock.
    clock = new_clock ? std::move(new_clock) : clock_function(local_now);
}

QString SaveFile::default_record_file_name(const QString &extension)
{
    const QString base = QDir::currentPath() + QStringLiteral("/KVA_Data_Record");
    QString candidate = base + extension;
    // With KVA_Data_Record.csv and KVA_Data_Record1.csv present the result is
    // KVA_Data_Record2.csv; a directory of that name is not taken.
    for (qulonglong n = 1; QFileInfo(candidate).isFile(); ++n)
        candidate = base + QString::number(n) + extension;
    return candidate;
}

QString SaveFile::header_line(QChar separator, const QString &rate) const
{
    const QDateTime now = clock();
    // With separator "," and rate "0.5" the line is date, ",", time, ",", "Sample Rate(S):", ",",
    // "0.5"; the rate is written as given.
    return now.date().toString(QStringLiteral("yyyy-MM-dd")) + separator
        + now.time().toString(QStringLiteral("hh:mm:ss")) + separator
        + QStringLiteral("Sample Rate(S):") + separator + rate;
}

bool SaveFile::write_model_header(const QString &titles, const QString &rate,
                                  const QString &file_name, record_header_mode mode)
{
    const std::optional<QChar> separator = header_separator(file_name);
    QString text = separator ? header_line(*separator, rate) : QString();
    text += QLatin1Char('\n') + titles;
    return write_header_text(file_name, text, mode);
}

bool SaveFile::write_record_header(const QString &titles, const QString &rate,
                                   const QString &file_name, record_header_mode mode)
{
    return write_model_header(titles, rate, file_name, mode);
}

bool SaveFile::write_qk5140_record_header(const QString &rate, const QString &file_name,
                                          record_header_mode mode)
{
    return write_model_header(qk5140_titles, rate, file_name, mode);
}

// Unlike the others, always has a header line: blanks for every name without ".csv".
bool SaveFile::write_qk5140d_record_header(const QString &rate, const QString &file_name,
                                           record_header_mode mode)
{
    // Any name without ".csv", the ".xls" default included, gets blanks.
    const QChar separator = file_name.contains(csv_marker) ? QLatin1Char(',') : QLatin1Char(' ');
    const QString text = header_line(separator, rate) + QLatin1Char('\n') + qk5140d_group_line
        + QLatin1Char('\n') + qk5140d_titles;
    return write_header_text(file_name, text, mode);
}

bool SaveFile::write_qk5230_record_header(const QString &rate, const QString &file_name,
                                          record_header_mode mode)
{
    return write_model_header(qk5230_titles, rate, file_name, mode);
}

bool SaveFile::write_lockin_60m_record_header(const QString &rate, const QString &file_name,
                                              record_header_mode mode)
{
    return write_model_header(lockin_60m_titles, rate, file_name, mode);
}

bool SaveFile::write_pxie_record_header(const QString &rate, const QString &file_name,
                                        record_header_mode mode)
{
    return write_model_header(pxie_titles, rate, file_name, mode);
}

bool SaveFile::write_chopper_record_header(const QString &rate, const QString &file_name,
                                           record_header_mode mode)
{
    return write_model_header(chopper_titles, rate, file_name, mode);
}

bool SaveFile::write_pid_record_header(const QString &rate, const QString &file_name,
                                       record_header_mode mode)
{
    return write_model_header(pid_titles, rate, file_name, mode);
}

bool SaveFile::append_text_line(const QString &line, const QString &file_name)
{
    // The line feed goes before the line, so successive appends leave no blank line.
    return append_text(file_name, QLatin1Char('\n') + line);
}

bool SaveFile::append_record_lines(QStringList &rows, int count, const QString &file_name)
{
    // Nothing is written and the rows stay pending: 3 rows with count 5 returns true and keeps all
    // 3.
    if (count > rows.size())
        return true;
    // A negative count acts as 0: the empty text still opens the file for appending and so creates
    // it.
    const int taken = qMax(count, 0);
    QString text;
    for (int i = 0; i < taken; ++i) {
        text += QLatin1Char('\n');
        text += rows.at(i);
    }
    if (!append_text(file_name, text))
        return false;
    // Rows are removed only after a successful write: with 5 rows and count 3 the text is
    // "\n"+r0+"\n"+r1+"\n"+r2, and rows 3 and 4 remain.
    rows.erase(rows.begin(), rows.begin() + taken);
    return true;
}

bool SaveFile::append_all_record_lines(QStringList &rows, const QString &file_name)
{
    // The count equals the size, so the early return never applies; an empty list only creates the
    // file.
    return append_record_lines(rows, rows.size(), file_name);
}

bool SaveFile::write_sweep_curve_file(const QString &first_line, const QStringList &curve1_names,
                                      const QStringList &curve2_names, const QString &file_name,
                                      record_header_mode mode)
{
    QString text = header_separator(file_name) ? first_line : QString();
    // QStringList::value gives empty text for a missing index: names {"Freq"} and {"T","R"} give
    // X1Freq,Y1,X2T,Y2R.
    text += QStringLiteral("\nX1") + curve1_names.value(0) + QStringLiteral(",Y1") + curve1_names.value(1)
        + QStringLiteral(",X2") + curve2_names.value(0) + QStringLiteral(",Y2") + curve2_names.value(1);
    return write_header_text(file_name, text, mode);
}
