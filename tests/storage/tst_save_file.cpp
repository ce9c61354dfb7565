/*
 * Tests SaveFile, which writes record files: it picks the next free numbered default name, writes
 * a stamped header line and a model's title lines, appends pending rows in blocks and removes the
 * written rows from the caller's list, and writes sweep curve files. init gives the SaveFile a
 * fixed clock and makes a temporary directory the current one, so whole files can be compared byte
 * for byte. Each header writer is checked against the file extensions that change its separator,
 * header appends are checked on existing content, and failures must log a warning and leave the
 * pending rows in place.
 */
#include "save_file.h"

#include <QtTest>

#include <memory>

namespace {

// The one time every header stamp comes from, set as the clock in init.
const QDateTime fixed_time(QDate(2024, 5, 6), QTime(14, 3, 59));

const char qk5140_titles[] =
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,ADC1,ADC2,ADC3,ADC4";
const char qk5140d_lines[] =
    "CH-A, , , , , , , , , , , , , ,CH-B, , , , , , , , , , , , , ,ADC\n"
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,"
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,ADC1,ADC2,ADC3,ADC4";
const char qk6120_titles[] =
    "Demod1_R,Demod1_X,Demod1_Y,Demod1_Xita,Demod1_XNoise,Demod1_YNoise,Demod2_R,Demod2_X,"
    "Demod2_Y,Demod2_Xita,Demod3_R,Demod3_X,Demod3_Y,Demod3_Xita,Demod4_R,Demod4_X,Demod4_Y,"
    "Demod4_Xita,Demod5_R,Demod5_X,Demod5_Y,Demod5_Xita,Demod5_XNoise,Demod5_YNoise,Demod6_R,"
    "Demod6_X,Demod6_Y,Demod6_Xita,Demod7_R,Demod7_X,Demod7_Y,Demod7_Xita,Demod8_R,Demod8_X,"
    "Demod8_Y,Demod8_Xita,OSC1 Freq,OSC2 Freq,AUXIN1,AUXIN2,AUXIN3,AUXIN4";

// Writer name and the title lines it must write.
const QVector<QPair<QString, QByteArray>> model_writers = {
    {"qk5140", qk5140_titles},
    {"qk5230", "X,Y,R,Theta,Frequency"},
    {"60m", "X,Y,R,Theta,Frequency,X Noise,Y Noise,XD1,YD1,RD1,Theta D1,XD2,YD2,RD2,Theta D2,"
            "XD3,YD3,RD3,Theta D3,ADC1,ADC2,ADC3,ADC4"},
    {"pxie", "X,Y,R,Theta,Frequency,X Noise,Y Noise,XD1,YD1,RD1,Theta D1,XD2,YD2,RD2,Theta D2,"
             "XD3,YD3,RD3,Theta D3,XD4,YD4,RD4,Theta D4,XD5,YD5,RD5,Theta D5,XD6,YD6,RD6,Theta D6,"
             "XD7,YD7,RD7,Theta D7,ADC1,ADC2"},
    {"chopper", "Frequency"},
    {"pid", "Channel 1 Input,Channel 1 Output , Channel 2 Input,Channel 2 Output"},
    {"supplied titles", qk6120_titles},
    {"qk5140d", qk5140d_lines},
};

// Maps a writer key to its SaveFile method; any key not listed, "supplied titles" among them,
// passes qk6120_titles to the generic write_record_header.
bool write_header(SaveFile &save_file, const QString &writer, const QString &rate,
                  const QString &file_name, record_header_mode mode = record_header_mode::append)
{
    if (writer == "qk5140")
        return save_file.write_qk5140_record_header(rate, file_name, mode);
    if (writer == "qk5140d")
        return save_file.write_qk5140d_record_header(rate, file_name, mode);
    if (writer == "qk5230")
        return save_file.write_qk5230_record_header(rate, file_name, mode);
    if (writer == "60m")
        return save_file.write_lockin_60m_record_header(rate, file_name, mode);
    if (writer == "pxie")
        return save_file.write_pxie_record_header(rate, file_name, mode);
    if (writer == "chopper")
        return save_file.write_chopper_record_header(rate, file_name, mode);
    if (writer == "pid")
        return save_file.write_pid_record_header(rate, file_name, mode);
    return save_file.write_record_header(QString::fromLatin1(qk6120_titles), rate, file_name, mode);
}

// Gives "<missing>" for a file that cannot be opened, so an expected empty file never matches an
// absent one.
QByteArray file_bytes(const QString &file_name)
{
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY or QCOMPARE here only returns from this helper, but the failure is still
// recorded for the running test.
void put_file(const QString &file_name, const QByteArray &bytes)
{
    QFile file(file_name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Row i is "i,i*0.5": row 3 reads "3,1.5".
QStringList numbered_rows(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("%1,%2").arg(i).arg(i * 0.5);
    return rows;
}

// Each row gets a leading '\n', as append_record_lines writes it, so the result equals the file's
// bytes.
QByteArray joined_rows(const QStringList &rows)
{
    QByteArray bytes;
    for (const QString &row : rows)
        bytes += '\n' + row.toLatin1();
    return bytes;
}

} // namespace

class tst_save_file : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void default_record_file_name_data();
    void default_record_file_name();
    void header_bytes_data();
    void header_bytes();
    void header_on_existing_content_data();
    void header_on_existing_content();
    void block_appends();
    void rows_convert_to_latin1();
    void unwritable_target_keeps_rows_data();
    void unwritable_target_keeps_rows();
    void sweep_curve_file_data();
    void sweep_curve_file();

private:
    QString path(const QString &name) const { return directory->filePath(name); }

    std::unique_ptr<QTemporaryDir> directory;
    QString former_current_directory;
    // One SaveFile serves the whole test object across every test; init sets its clock again each
    // time.
    SaveFile save_file;
};

void tst_save_file::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    former_current_directory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(directory->path()));
    save_file.set_clock([] { return fixed_time; });
}

void tst_save_file::cleanup()
{
    // The old directory comes back before the temporary one is removed, so the process does not
    // stay in a deleted directory.
    QDir::setCurrent(former_current_directory);
    directory.reset();
}

void tst_save_file::default_record_file_name_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("directories");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty directory") << ".csv" << QStringList() << QStringList() << "KVA_Data_Record.csv";
    QTest::newRow(".csv and 1.csv taken")
        << ".csv" << QStringList{"KVA_Data_Record.csv", "KVA_Data_Record1.csv"} << QStringList()
        << "KVA_Data_Record2.csv";
    // Numbers are tried from the unnumbered name upward and the first free one is taken, so a gap
    // at 1 wins over the name after 2.
    QTest::newRow("first gap wins") << ".csv" << QStringList{"KVA_Data_Record.csv", "KVA_Data_Record2.csv"}
                                    << QStringList() << "KVA_Data_Record1.csv";
    // Only files count as taken: a directory with the same name leaves the unnumbered name free.
    QTest::newRow("a directory is not taken")
        << ".csv" << QStringList() << QStringList{"KVA_Data_Record.csv"} << "KVA_Data_Record.csv";
    QTest::newRow(".dat does not count") << ".csv" << QStringList{"KVA_Data_Record.dat"} << QStringList()
                                         << "KVA_Data_Record.csv";
    // The QK5140D's generated names.
    QTest::newRow(".xls, .xls taken") << ".xls" << QStringList{"KVA_Data_Record.xls"} << QStringList()
                                      << "KVA_Data_Record1.xls";
    QTest::newRow(".xls, .csv does not count") << ".xls" << QStringList{"KVA_Data_Record.csv"}
                                               << QStringList() << "KVA_Data_Record.xls";
}

void tst_save_file::default_record_file_name()
{
    QFETCH(QString, extension);
    QFETCH(QStringList, files);
    QFETCH(QStringList, directories);
    QFETCH(QString, expected);

    for (const QString &name : files)
        put_file(path(name), "x");
    for (const QString &name : directories)
        QVERIFY(QDir(directory->path()).mkdir(name));

    // The name comes back as an absolute path in the current directory.
    QCOMPARE(SaveFile::default_record_file_name(extension), QDir::currentPath() + "/" + expected);
}

void tst_save_file::header_bytes_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("expected");

    // Stamped line with commas between fields and with blanks between them; the rate appears
    // exactly as passed, "0.1".
    const QByteArray comma_line = "2024-05-06,14:03:59,Sample Rate(S):,0.1";
    const QByteArray blank_line = "2024-05-06 14:03:59 Sample Rate(S): 0.1";
    for (const auto &writer : model_writers) {
        const QByteArray titles = '\n' + writer.second;
        // For an upper-case ".CSV" name only the qk5140d writer still writes a stamped line, with
        // blanks; every other writer writes only the titles there.
        const bool always_dated = writer.first == "qk5140d";
        QTest::addRow("%s, .csv", qPrintable(writer.first))
            << writer.first << "r.csv" << comma_line + titles;
        QTest::addRow("%s, .dat", qPrintable(writer.first))
            << writer.first << "r.dat" << blank_line + titles;
        QTest::addRow("%s, .CSV", qPrintable(writer.first))
            << writer.first << "a.CSV" << (always_dated ? blank_line + titles : titles);
        // A name ending in ".csv.dat" gets the comma line from every writer.
        QTest::addRow("%s, .csv.dat", qPrintable(writer.first))
            << writer.first << "run.csv.dat" << comma_line + titles;
    }
}

void tst_save_file::header_bytes()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(QByteArray, expected);

    QVERIFY(write_header(save_file, writer, "0.1", path(file)));
    QCOMPARE(file_bytes(path(file)), expected);
}

void tst_save_file::header_on_existing_content_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray header = "2024-05-06,14:03:59,Sample Rate(S):,1\nFrequency";
    // In append mode a '\n' goes before the header when the old content does not end with a line
    // break; after a line break or in an empty file the header starts right away.
    QTest::newRow("after a data line") << QByteArray("old\n1,2") << false
                                       << "old\n1,2\n" + header;
    QTest::newRow("after a line break") << QByteArray("old\n") << false << "old\n" + header;
    QTest::newRow("empty file") << QByteArray() << false << header;
    // In replace mode the old content is dropped and the file holds only the header.
    QTest::newRow("replace") << QByteArray("old\n1,2") << true << header;
}

void tst_save_file::header_on_existing_content()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, replace);
    QFETCH(QByteArray, expected);

    const QString file = path("run.csv");
    put_file(file, content);
    QVERIFY(write_header(save_file, "chopper", "1", file,
                         replace ? record_header_mode::replace : record_header_mode::append));
    QCOMPARE(file_bytes(file), expected);
}

void tst_save_file::block_appends()
{
    const QString file = path("rows.csv");
    const QStringList all_rows = numbered_rows(150);

    // 99 rows are one fewer than a block of 100: the call succeeds, keeps all 99 rows and does not
    // create the file.
    QStringList rows = all_rows.mid(0, 99);
    QVERIFY(save_file.append_record_lines(rows, 100, file));
    QCOMPARE(rows.size(), 99);
    QVERIFY(!QFileInfo::exists(file));

    rows = all_rows;
    // Of 150 rows the first 100 are written and removed from the list, leaving rows 100 to 149.
    QVERIFY(save_file.append_record_lines(rows, 100, file));
    QCOMPARE(file_bytes(file), joined_rows(all_rows.mid(0, 100)));
    QCOMPARE(rows, all_rows.mid(100));

    // append_all_record_lines writes every remaining row whatever the block size, and empties the
    // list.
    QVERIFY(save_file.append_all_record_lines(rows, file));
    QVERIFY(rows.isEmpty());
    QCOMPARE(file_bytes(file), joined_rows(all_rows));

    // A count of zero or less writes nothing but creates the file.
    const QString other = path("other.dat");
    rows = all_rows.mid(0, 3);
    QVERIFY(save_file.append_record_lines(rows, 0, other));
    // Zero and negative counts are both checked: each call succeeds, writes no row and leaves all
    // 3 in the list.
    QVERIFY(save_file.append_record_lines(rows, -5, other));
    QCOMPARE(file_bytes(other), QByteArray());
    QCOMPARE(rows.size(), 3);

    // More rows than a 16-bit counter holds.
    rows = numbered_rows(70000);
    QVERIFY(save_file.append_record_lines(rows, rows.size(), other));
    QVERIFY(rows.isEmpty());
    // Each row brings one '\n', so 70000 line breaks mean every row was written.
    QCOMPARE(file_bytes(other).count('\n'), 70000);
}

void tst_save_file::rows_convert_to_latin1()
{
    const QString file = path("units.csv");
    // µ exists in Latin-1 and is stored as its single byte; Ω does not and becomes '?'. The line
    // still gets its leading '\n'.
    QVERIFY(save_file.append_text_line(QStringLiteral("5 \u00b5V,2 \u03a9"), file));
    QCOMPARE(file_bytes(file), QByteArray("\n5 \xb5V,2 ?"));
}

void tst_save_file::unwritable_target_keeps_rows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("failure");

    QTest::newRow("missing directory") << "missing/run.csv" << "cannot be opened";
    QTest::newRow("a directory") << "." << "cannot be opened";
    // This row is added only where the device exists: opening it works but writing fails, so the
    // warning reads "was not written" instead of "cannot be opened".
    if (QFileInfo(QStringLiteral("/dev/full")).exists())
        QTest::newRow("device full") << "/dev/full" << "was not written";
}

void tst_save_file::unwritable_target_keeps_rows()
{
    QFETCH(QString, file);
    QFETCH(QString, failure);

    // "." resolves to the temporary directory itself, and the absolute /dev/full path stays as it
    // is.
    const QString target = QDir(directory->path()).absoluteFilePath(file);
    // Each failing call must log a warning that names the file and the failure; ignoreMessage is
    // armed before every call, and an expected message that never comes fails the test.
    const QRegularExpression warning("Record file .* " + failure);
    const QStringList pending = numbered_rows(3);

    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!save_file.write_qk5140_record_header("0.1", target));

    QStringList rows = pending;
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!save_file.append_record_lines(rows, 2, target));
    // A failed block write leaves every pending row in the list, so nothing is lost.
    QCOMPARE(rows, pending);

    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!save_file.append_all_record_lines(rows, target));
    QCOMPARE(rows, pending);

    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!save_file.append_text_line("1,2", target));
}

void tst_save_file::sweep_curve_file_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("curve1");
    QTest::addColumn<QStringList>("curve2");
    QTest::addColumn<QByteArray>("expected");

    // Curve names are appended to the labels X1 and Y1 for the first curve and X2 and Y2 for the
    // second, in order.
    const QStringList frequency_r{"(Int Frequency)", "(R)"};
    const QStringList amplitude_theta{"(Amplitude)", "(Theta)"};
    const QByteArray titles = "\nX1(Int Frequency),Y1(R),X2(Amplitude),Y2(Theta)";
    QTest::newRow(".csv") << "s.csv" << frequency_r << amplitude_theta << "first line" + titles;
    QTest::newRow(".dat") << "s.dat" << frequency_r << amplitude_theta << "first line" + titles;
    // Only .csv and .dat names get the first line; for s.txt the file starts with the title line
    // and its leading '\n'.
    QTest::newRow("no extension") << "s.txt" << frequency_r << amplitude_theta << titles;
    // A missing name leaves its label bare: one name gives "X1(R)" and plain Y1, X2 and Y2.
    QTest::newRow("names missing") << "s.csv" << QStringList{"(R)"} << QStringList()
                                   << QByteArray("first line\nX1(R),Y1,X2,Y2");
}

void tst_save_file::sweep_curve_file()
{
    QFETCH(QString, file);
    QFETCH(QStringList, curve1);
    QFETCH(QStringList, curve2);
    QFETCH(QByteArray, expected);

    QVERIFY(save_file.write_sweep_curve_file("first line", curve1, curve2, path(file)));
    // Rows appended after the sweep header get their own leading '\n', like record rows.
    QVERIFY(save_file.append_text_line("1,2,3,4", path(file)));
    QCOMPARE(file_bytes(path(file)), expected + "\n1,2,3,4");
}

QTEST_MAIN(tst_save_file)
#include "tst_save_file.moc"
