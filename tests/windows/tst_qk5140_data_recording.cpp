/*
 * Tests how data_recording writes a run to disk. A recording writes a header line, the
 * column-title line and then one line per reading, using a SaveFile whose clock is pinned so the
 * header text is predictable. Each test runs in a fresh temporary directory that is made the
 * current directory, so bare file names like the default answer resolve there. The tests cover
 * start, add_row and stop in that order, calls made while idle, picking a numbered file name,
 * refused targets, and failed lines that are kept and written back on flush_on_close or when the
 * recording is destroyed.
 */
#include "qk5140_data_recording.h"
#include "qk5140_live_data.h"

#include <QtTest>

using namespace qk5140;

namespace {

// The column-title line that must follow the header in every file: 18 comma-separated names, with
// no trailing newline.
const QByteArray titles =
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,ADC1,ADC2,ADC3,ADC4";

QByteArray file_bytes(const QString &file_name)
{
    QFile file(file_name);
    // A file that cannot be opened yields "<missing>" rather than empty bytes, so a comparison
    // with an expected empty file, as at the end of the numbered-file test, cannot pass by
    // accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every value of the reading equals the argument, and the line comes from the same record_line
// formatter the recording uses, so the tests check where lines go, not how numbers are printed.
QString line_of(double value)
{
    reading values;
    values.values.fill(value);
    return record_line(values);
}

} // namespace

class tst_qk5140_data_recording : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recording_writes_header_and_lines_data();
    void recording_writes_header_and_lines();
    void idle_recording_writes_nothing();
    void default_answer_takes_next_free_numbered_file();
    void unwritable_target_is_reported_data();
    void unwritable_target_is_reported();
    void failed_lines_go_back_to_their_own_file_on_close();
    void pending_lines_are_flushed_when_the_recording_goes();

private:
    QString path(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SaveFile> save_file;
    QString former_current_dir;
};

void tst_qk5140_data_recording::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    save_file = std::make_unique<SaveFile>();
    // Pins the clock to one fixed moment, so every header this recording writes carries the same
    // date and time text that the rows below expect.
    save_file->set_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 3, 59)); });
    former_current_dir = QDir::currentPath();
    // Relative names such as the default "KVA_Data_Record" now resolve inside the temporary
    // directory; cleanup restores the former directory before that one is removed.
    QVERIFY(QDir::setCurrent(dir->path()));
}

void tst_qk5140_data_recording::cleanup()
{
    QDir::setCurrent(former_current_dir);
    save_file.reset();
    dir.reset();
}

void tst_qk5140_data_recording::recording_writes_header_and_lines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("header");

    QTest::newRow(".csv") << "run.csv" << 2 << QByteArray("2024-05-06,14:03:59,Sample Rate(S):,0.700");
    // The .dat header uses spaces where the .csv header uses commas, but the data lines stay
    // comma-separated in both.
    QTest::newRow(".dat keeps comma lines") << "run.dat" << 2
                                            << QByteArray("2024-05-06 14:03:59 Sample Rate(S): 0.700");
    QTest::newRow("stopped without lines") << "empty.csv" << 0
                                           << QByteArray("2024-05-06,14:03:59,Sample Rate(S):,0.700");
}

void tst_qk5140_data_recording::recording_writes_header_and_lines()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    QFETCH(QByteArray, header);

    data_recording recording(save_file.get());
    QVERIFY(recording.start(path(name), QStringLiteral("0.700")));
    QVERIFY(recording.is_recording());
    QCOMPARE(recording.file_name(), path(name));

    // Expected bytes are header, newline, titles, then each line preceded by a newline, so no file
    // ends with a newline.
    QByteArray expected = header + '\n' + titles;
    for (int i = 0; i < lines; ++i) {
        QVERIFY(recording.add_row(line_of(-1234.5 * i)));
        expected += '\n' + line_of(-1234.5 * i).toLatin1();
        // Checked after every add_row, so a line that sits in a buffer until stop fails here.
        QCOMPARE(file_bytes(path(name)), expected);   // each line is in the file at once
    }
    QVERIFY(recording.stop());
    QVERIFY(!recording.is_recording());
    // After stop, add_row still reports success but writes nothing, and flush_on_close has no
    // failed line to write back.
    QVERIFY(recording.add_row(line_of(1)));   // after the stop: ignored
    recording.flush_on_close();
    QCOMPARE(file_bytes(path(name)), expected);
    QCOMPARE(recording.file_name(), path(name));   // offered by the next dialog
}

void tst_qk5140_data_recording::idle_recording_writes_nothing()
{
    {
        data_recording recording(save_file.get());
        QVERIFY(!recording.is_recording());
        // An idle recording offers the bare default name, with no folder and no extension.
        QCOMPARE(recording.file_name(), QStringLiteral("KVA_Data_Record"));
        QVERIFY(recording.add_row(line_of(1)));
        QVERIFY(recording.stop());
        QVERIFY(!recording.start(QString(), QStringLiteral("0.100")));
        QVERIFY(!recording.is_recording());
    }
    // Neither the idle calls nor the destructor created any file or folder.
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_qk5140_data_recording::default_answer_takes_next_free_numbered_file()
{
    // The plain name and number 1 are taken, so the first free name is number 2.
    for (const char *taken : {"KVA_Data_Record.csv", "KVA_Data_Record1.csv"}) {
        QFile file(path(taken));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    data_recording recording(save_file.get());
    // The bare default answer gets the .csv extension and the next free number, in the current
    // directory.
    QVERIFY(recording.start(QStringLiteral("KVA_Data_Record"), QStringLiteral("0.100")));
    QCOMPARE(recording.file_name(), path("KVA_Data_Record2.csv"));
    QVERIFY(recording.add_row(line_of(0.5)));
    QVERIFY(recording.stop());
    QCOMPARE(file_bytes(path("KVA_Data_Record2.csv")),
             "2024-05-06,14:03:59,Sample Rate(S):,0.100\n" + titles + '\n'
                 + line_of(0.5).toLatin1());
    // The existing file that was taken stays untouched and empty.
    QCOMPARE(file_bytes(path("KVA_Data_Record.csv")), QByteArray());
}

void tst_qk5140_data_recording::unwritable_target_is_reported_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing folder") << "missing/run.csv";
    QTest::newRow("a folder") << "folder.csv";
}

void tst_qk5140_data_recording::unwritable_target_is_reported()
{
    QFETCH(QString, name);
    // Makes "folder.csv" a directory, so that row names a path that is a folder rather than a
    // file.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder.csv")));

    data_recording recording(save_file.get());
    QVERIFY(!recording.start(path(name), QStringLiteral("0.100")));
    QVERIFY(!recording.is_recording());
    // A refused start still keeps the name it was given.
    QCOMPARE(recording.file_name(), path(name));
    QVERIFY(recording.add_row(line_of(1)));   // idle: nothing is kept for later
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("missing")));
    recording.flush_on_close();
    // Creating the folder afterwards and flushing writes nothing, so neither the failed start nor
    // the idle add_row left a line pending.
    QVERIFY(!QFileInfo::exists(path("missing/run.csv")));
}

// A write that fails ends the recording; its line waits for the window's close and then goes
// into its own file, once, and never into the recording started in between.
void tst_qk5140_data_recording::failed_lines_go_back_to_their_own_file_on_close()
{
    QDir top(dir->path());
    QVERIFY(top.mkdir(QStringLiteral("first")));
    const QString first = path("first/a.csv");
    const QString second = path("b.csv");
    const QByteArray header = "2024-05-06,14:03:59,Sample Rate(S):,0.100\n" + titles;

    data_recording recording(save_file.get());
    QVERIFY(recording.start(first, QStringLiteral("0.100")));
    QVERIFY(recording.add_row(line_of(1)));
    // Moving the folder away makes the next write to a.csv fail.
    QVERIFY(top.rename(QStringLiteral("first"), QStringLiteral("away")));
    // The failed write returns false and ends the recording, as the next check shows.
    QVERIFY(!recording.add_row(line_of(2)));
    QVERIFY(!recording.is_recording());
    QVERIFY(recording.add_row(line_of(3)));   // idle now: not recorded

    QVERIFY(recording.start(second, QStringLiteral("0.100")));
    QVERIFY(recording.add_row(line_of(4)));
    QVERIFY(recording.stop());
    QCOMPARE(file_bytes(second), header + '\n' + line_of(4).toLatin1());

    recording.flush_on_close();   // the folder is still gone: the line stays pending
    QVERIFY(top.rename(QStringLiteral("away"), QStringLiteral("first")));
    recording.flush_on_close();
    recording.flush_on_close();
    const QByteArray first_file = header + '\n' + line_of(1).toLatin1() + '\n' + line_of(2).toLatin1();
    QCOMPARE(file_bytes(first), first_file);
    QCOMPARE(file_bytes(second), header + '\n' + line_of(4).toLatin1());
}

void tst_qk5140_data_recording::pending_lines_are_flushed_when_the_recording_goes()
{
    QDir top(dir->path());
    QVERIFY(top.mkdir(QStringLiteral("first")));
    {
        data_recording recording(save_file.get());
        QVERIFY(recording.start(path("first/a.csv"), QStringLiteral("0.100")));
        QVERIFY(top.rename(QStringLiteral("first"), QStringLiteral("away")));
        QVERIFY(!recording.add_row(line_of(7)));
        QVERIFY(top.rename(QStringLiteral("away"), QStringLiteral("first")));
    }
    QVERIFY(file_bytes(path("first/a.csv")).endsWith(titles + '\n' + line_of(7).toLatin1()));
}

QTEST_MAIN(tst_qk5140_data_recording)
#include "tst_qk5140_data_recording.moc"
