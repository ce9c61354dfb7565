/*
 * Tests data_recording, which opens a record file through SaveFile, writes a header from the
 * format's header writer or its titles, and then sends rows to the file at once, in fixed blocks,
 * or when the window asks for a block. init gives the shared SaveFile a fixed clock so every
 * header stamp is predictable, and it moves the current directory into a temporary one so default
 * and relative names land there. Each test compares the file's bytes after each step. The tests
 * also cover writes that fail when the folder vanishes, rows kept for flush_on_close or
 * destruction, and the record file dialog driven by a timer that plays the operator.
 */
#include "data_recording.h"
#include "record_file_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

// The QK5140 writes each row at once; the QK5140D in blocks of 100, with ".xls" names.
const data_record_format qk5140_format{&SaveFile::write_qk5140_record_header, 1, QStringLiteral(".csv")};
// The middle field is the number of rows per block: a block goes to the file when that many rows
// are pending, so with 1 each add_row writes its row and with 100 rows wait until the hundredth.
const data_record_format qk5140d_format{&SaveFile::write_qk5140d_record_header, 100, QStringLiteral(".xls")};

// Title line that follows the stamped line for the qk5140 header; it has no trailing newline
// because every row brings its own leading '\n'.
const QByteArray titles =
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,ADC1,ADC2,ADC3,ADC4";
// Two title lines for the qk5140d header: a line that groups the columns by channel, then the
// column names of both channels and the ADC inputs.
const QByteArray qk5140d_titles =
    "CH-A, , , , , , , , , , , , , ,CH-B, , , , , , , , , , , , , ,ADC\n"
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,"
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,ADC1,ADC2,ADC3,ADC4";

// Gives "<missing>" when the file cannot be opened, so a test expecting an empty file
// (QByteArray()) fails rather than matching a file that was never made.
QByteArray file_bytes(const QString &file_name)
{
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A row of two values, the value and its negation, in exponent form with 10 digits: line_of(1)
// gives "1.0000000000e+00,-1.0000000000e+00".
QString line_of(double value)
{
    return QString::number(value, 'e', 10) + QStringLiteral(",") + QString::number(-value, 'e', 10);
}

// Each row is prefixed with '\n', as the recording writes it, so header + lines_of(1, n) is a
// whole file; first > last gives an empty array, as lines_of(1, 0) does in rows_go_out_in_blocks.
QByteArray lines_of(int first, int last)
{
    QByteArray lines;
    for (int i = first; i <= last; ++i)
        lines += '\n' + line_of(i).toLatin1();
    return lines;
}

} // namespace

class tst_data_recording : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recording_writes_header_and_lines_data();
    void recording_writes_header_and_lines();
    void rows_go_out_in_blocks();
    void window_writes_its_own_blocks_under_its_titles();
    void idle_recording_writes_nothing();
    void default_answer_takes_next_free_numbered_file_data();
    void default_answer_takes_next_free_numbered_file();
    void unwritable_target_is_reported_data();
    void unwritable_target_is_reported();
    void failed_lines_go_back_to_their_own_file_on_close();
    void pending_lines_are_flushed_when_the_recording_goes_data();
    void pending_lines_are_flushed_when_the_recording_goes();
    void record_dialog_adds_the_chosen_type_data();
    void record_dialog_adds_the_chosen_type();

private:
    QString path(const QString &name) const { return dir->filePath(name); }

    // Recreated by init for every test function and every data row, so no test sees another's
    // files.
    std::unique_ptr<QTemporaryDir> dir;
    // One SaveFile shared by every recording of a test; it carries the fixed clock.
    std::unique_ptr<SaveFile> save_file;
    QString former_current_dir;
};

void tst_data_recording::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    save_file = std::make_unique<SaveFile>();
    // A fixed clock makes the stamped header line the same in every test, so whole files can be
    // compared byte for byte.
    save_file->set_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 3, 59)); });
    former_current_dir = QDir::currentPath();
    // Relative names such as the default base name resolve against the current directory, so it
    // must be the temporary one.
    QVERIFY(QDir::setCurrent(dir->path()));
}

void tst_data_recording::cleanup()
{
    // The old directory comes back before the temporary one is deleted, so the process never stays
    // in a removed directory.
    QDir::setCurrent(former_current_dir);
    save_file.reset();
    dir.reset();
}

void tst_data_recording::recording_writes_header_and_lines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("header");

    // A .csv header separates its fields with commas; a .dat header uses blanks, while the rows of
    // both keep their commas.
    QTest::newRow(".csv") << "run.csv" << 2 << QByteArray("2024-05-06,14:03:59,Sample Rate(S):,0.700");
    QTest::newRow(".dat keeps comma lines") << "run.dat" << 2
                                            << QByteArray("2024-05-06 14:03:59 Sample Rate(S): 0.700");
    // With zero rows the loop never runs, so after the stop the file holds only the stamped line
    // and the titles.
    QTest::newRow("stopped without lines") << "empty.csv" << 0
                                           << QByteArray("2024-05-06,14:03:59,Sample Rate(S):,0.700");
}

void tst_data_recording::recording_writes_header_and_lines()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    QFETCH(QByteArray, header);

    data_recording recording(qk5140_format, save_file.get());
    QVERIFY(recording.start(path(name), QStringLiteral("0.700")));
    QVERIFY(recording.is_recording());
    QCOMPARE(recording.file_name(), path(name));

    QByteArray expected = header + '\n' + titles;
    for (int i = 0; i < lines; ++i) {
        QVERIFY(recording.add_row(line_of(-1234.5 * i)));
        expected += '\n' + line_of(-1234.5 * i).toLatin1();
        // With a block size of 1, add_row writes its row before it returns.
        QCOMPARE(file_bytes(path(name)), expected);   // each line is in the file at once
    }
    QVERIFY(recording.stop());
    QVERIFY(!recording.is_recording());
    // add_row on an idle recording still returns true; the row is neither written nor kept.
    QVERIFY(recording.add_row(line_of(1)));   // after the stop: ignored
    // Nothing is pending here, so flushing for the close must leave the file unchanged.
    recording.flush_on_close();
    QCOMPARE(file_bytes(path(name)), expected);
    QCOMPARE(recording.file_name(), path(name));   // offered by the next dialog
}

// 250 rows: the file takes rows 1 .. 100 with row 100, 101 .. 200 with row 200 and the rest at
// the stop.
void tst_data_recording::rows_go_out_in_blocks()
{
    const QByteArray header = "2024-05-06 14:03:59 Sample Rate(S): 0.100\n" + qk5140d_titles;
    // Row number mapped to how many rows the file must hold right after that row: after row 199 it
    // still holds 100 because the second block waits for row 200, and after 250 it holds 200 until
    // the stop writes the rest.
    const QMap<int, int> written_after{{99, 0}, {100, 100}, {199, 100}, {200, 200}, {250, 200}};
    data_recording recording(qk5140d_format, save_file.get());
    QVERIFY(recording.start(path("run.xls"), QStringLiteral("0.100")));
    for (int row = 1; row <= 250; ++row) {
        QVERIFY(recording.add_row(line_of(row)));
        if (written_after.contains(row))
            QCOMPARE(file_bytes(path("run.xls")), header + lines_of(1, written_after.value(row)));
    }
    QVERIFY(recording.stop());
    QCOMPARE(file_bytes(path("run.xls")), header + lines_of(1, 250));
}

// A model without a header writer of its own: its titles; its window decides when a block goes.
void tst_data_recording::window_writes_its_own_blocks_under_its_titles()
{
    // No header writer, so the titles "A, B" follow the stamped line as given; blocks_by_window
    // means add_row only queues and the window writes blocks with write_block or write_pending.
    const data_record_format format{nullptr, data_record_format::blocks_by_window, QStringLiteral(".csv"),
                                    QStringLiteral("A, B")};
    const QByteArray header = "2024-05-06,14:03:59,Sample Rate(S):,0.001\nA, B";
    data_recording recording(format, save_file.get());
    // write_block on an idle recording returns true and creates no file.
    QVERIFY(recording.write_block(2));   // idle: nothing
    QVERIFY(recording.start(path("run.csv"), QStringLiteral("0.001")));
    for (int row = 1; row <= 150; ++row)
        QVERIFY(recording.add_row(line_of(row)));
    QCOMPARE(file_bytes(path("run.csv")), header);
    // Only 150 rows are pending, fewer than the block of 200, so nothing is written; the block of
    // 100 that follows writes rows 1 to 100 and leaves 50 pending.
    QVERIFY(recording.write_block(200));   // too few pending: nothing
    QCOMPARE(file_bytes(path("run.csv")), header);
    QVERIFY(recording.write_block(100));
    QCOMPARE(file_bytes(path("run.csv")), header + lines_of(1, 100));
    // Every pending row at once, then nothing until more come.
    QVERIFY(recording.write_pending());
    QCOMPARE(file_bytes(path("run.csv")), header + lines_of(1, 150));
    // With nothing pending, write_pending returns true and writes nothing.
    QVERIFY(recording.write_pending());
    QCOMPARE(file_bytes(path("run.csv")), header + lines_of(1, 150));
    for (int row = 151; row <= 163; ++row)
        QVERIFY(recording.add_row(line_of(row)));
    QVERIFY(recording.write_pending());
    QCOMPARE(file_bytes(path("run.csv")), header + lines_of(1, 163));
    QVERIFY(recording.add_row(line_of(164)));
    // The stop writes the one row still pending.
    QVERIFY(recording.stop());
    QCOMPARE(file_bytes(path("run.csv")), header + lines_of(1, 164));
    QVERIFY(recording.write_pending());   // idle: nothing

    // Without titles there is no header, so nothing records.
    data_recording untitled({nullptr, 1, QStringLiteral(".csv"), QString()}, save_file.get());
    // start fails when the format has neither a header writer nor titles.
    QVERIFY(!untitled.start(path("untitled.csv"), QStringLiteral("0.001")));
}

void tst_data_recording::idle_recording_writes_nothing()
{
    {
        data_recording recording(qk5140_format, save_file.get());
        QVERIFY(!recording.is_recording());
        // Before any start the offered name is the bare base name, without a directory or an
        // extension.
        QCOMPARE(recording.file_name(), QStringLiteral("KVA_Data_Record"));
        QVERIFY(recording.add_row(line_of(1)));
        QVERIFY(recording.stop());
        // An empty name cannot be started, and the directory stays empty as the check after the
        // block shows.
        QVERIFY(!recording.start(QString(), QStringLiteral("0.100")));
        QVERIFY(!recording.is_recording());
    }
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_data_recording::default_answer_takes_next_free_numbered_file_data()
{
    QTest::addColumn<bool>("blocks");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QByteArray>("header");

    // The qk5140 .csv header uses commas; the qk5140d .xls header uses blanks, while its rows
    // still use commas.
    QTest::newRow("QK5140") << false << ".csv" << "2024-05-06,14:03:59,Sample Rate(S):,0.100\n" + titles;
    QTest::newRow("QK5140D") << true << ".xls"
                             << "2024-05-06 14:03:59 Sample Rate(S): 0.100\n" + qk5140d_titles;
}

void tst_data_recording::default_answer_takes_next_free_numbered_file()
{
    QFETCH(bool, blocks);
    QFETCH(QString, extension);
    QFETCH(QByteArray, header);

    // Empty files take the unnumbered name and number 1, so the next free name must be number 2.
    for (const QString &taken : {"KVA_Data_Record" + extension, "KVA_Data_Record1" + extension}) {
        QFile file(path(taken));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    data_recording recording(blocks ? qk5140d_format : qk5140_format, save_file.get());
    // Given the bare base name, start picks the first free numbered name with the format's
    // extension in the current directory and reports it as an absolute path.
    QVERIFY(recording.start(QStringLiteral("KVA_Data_Record"), QStringLiteral("0.100")));
    QCOMPARE(recording.file_name(), path("KVA_Data_Record2" + extension));
    QVERIFY(recording.add_row(line_of(0.5)));
    QVERIFY(recording.stop());
    QCOMPARE(file_bytes(path("KVA_Data_Record2" + extension)), header + '\n' + line_of(0.5).toLatin1());
    // The taken file stays empty: nothing is written into a name that was already in use.
    QCOMPARE(file_bytes(path("KVA_Data_Record" + extension)), QByteArray());
}

void tst_data_recording::unwritable_target_is_reported_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing folder") << "missing/run.csv";
    // A directory named like a record file; init recreates the temporary directory for each row,
    // so the mkdir below works in both rows.
    QTest::newRow("a folder") << "folder.csv";
}

void tst_data_recording::unwritable_target_is_reported()
{
    QFETCH(QString, name);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder.csv")));

    data_recording recording(qk5140_format, save_file.get());
    QVERIFY(!recording.start(path(name), QStringLiteral("0.100")));
    QVERIFY(!recording.is_recording());
    // file_name reports the failed target, so the next dialog can offer it again.
    QCOMPARE(recording.file_name(), path(name));
    // Once the folder exists, the flush for the close must not create the file, which shows that
    // no row was kept.
    QVERIFY(recording.add_row(line_of(1)));   // idle: nothing is kept for later
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("missing")));
    recording.flush_on_close();
    QVERIFY(!QFileInfo::exists(path("missing/run.csv")));
}

// A write that fails ends the recording; its line waits for the window's close and then goes
// into its own file, once, and never into the recording started in between.
void tst_data_recording::failed_lines_go_back_to_their_own_file_on_close()
{
    QDir top(dir->path());
    QVERIFY(top.mkdir(QStringLiteral("first")));
    const QString first = path("first/a.csv");
    const QString second = path("b.csv");
    const QByteArray header = "2024-05-06,14:03:59,Sample Rate(S):,0.100\n" + titles;

    data_recording recording(qk5140_format, save_file.get());
    QVERIFY(recording.start(first, QStringLiteral("0.100")));
    QVERIFY(recording.add_row(line_of(1)));
    // Moving the folder away makes the next write to first/a.csv fail.
    QVERIFY(top.rename(QStringLiteral("first"), QStringLiteral("away")));
    // The failing write returns false and ends the recording; its row is kept for the first file.
    QVERIFY(!recording.add_row(line_of(2)));
    QVERIFY(!recording.is_recording());
    // Row 3 arrives while idle and is dropped, so it never reaches either file.
    QVERIFY(recording.add_row(line_of(3)));   // idle now: not recorded

    QVERIFY(recording.start(second, QStringLiteral("0.100")));
    QVERIFY(recording.add_row(line_of(4)));
    QVERIFY(recording.stop());
    QCOMPARE(file_bytes(second), header + '\n' + line_of(4).toLatin1());

    recording.flush_on_close();   // the folder is still gone: the line stays pending
    QVERIFY(top.rename(QStringLiteral("away"), QStringLiteral("first")));
    // The first flush after the folder is back writes the kept row; the second must write nothing
    // more, so row 2 appears once.
    recording.flush_on_close();
    recording.flush_on_close();
    // Row 1 was written before the move and row 2 comes from the flush, under a single header.
    const QByteArray first_file = header + '\n' + line_of(1).toLatin1() + '\n' + line_of(2).toLatin1();
    QCOMPARE(file_bytes(first), first_file);
    QCOMPARE(file_bytes(second), header + '\n' + line_of(4).toLatin1());
}

void tst_data_recording::pending_lines_are_flushed_when_the_recording_goes_data()
{
    QTest::addColumn<bool>("blocks");
    QTest::addColumn<int>("rows");

    // The qk5140 format fails on its first row; the qk5140d format fails on the hundredth, when
    // its first block is due.
    QTest::newRow("QK5140, one row") << false << 1;
    QTest::newRow("QK5140D, a block") << true << 100;
}

// The write that fails ends the recording; its rows reach the file when the recording goes.
void tst_data_recording::pending_lines_are_flushed_when_the_recording_goes()
{
    QFETCH(bool, blocks);
    QFETCH(int, rows);

    QDir top(dir->path());
    QVERIFY(top.mkdir(QStringLiteral("first")));
    {
        data_recording recording(blocks ? qk5140d_format : qk5140_format, save_file.get());
        QVERIFY(recording.start(path("first/a.csv"), QStringLiteral("0.100")));
        QVERIFY(top.rename(QStringLiteral("first"), QStringLiteral("away")));
        for (int row = 1; row < rows; ++row)
            QVERIFY(recording.add_row(line_of(row)));
        // This row is the one that triggers the write, so it gets false while the rows before it
        // got true.
        QVERIFY(!recording.add_row(line_of(rows)));
        QVERIFY(!recording.is_recording());
        // The folder is back before the recording is destroyed, so the flush can reach the file.
        QVERIFY(top.rename(QStringLiteral("away"), QStringLiteral("first")));
    }
    const QByteArray last_titles = blocks ? qk5140d_titles : titles;
    // endsWith skips the stamped line and checks that the titles are followed by every row, from 1
    // to rows.
    QVERIFY(file_bytes(path("first/a.csv")).endsWith(last_titles + lines_of(1, rows)));
}

void tst_data_recording::record_dialog_adds_the_chosen_type_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");

    // types lists indices in the dialog's type list, picked in turn; index 0 yields .csv answers
    // and index 1 yields .dat. An empty typed name keeps the offered one.
    QTest::newRow("offered name, offered type") << QVector<int>{} << QString() << "KVA_Data_Record.csv";
    QTest::newRow("offered name, data file") << QVector<int>{1} << QString() << "KVA_Data_Record.dat";
    QTest::newRow("data file, then values again") << QVector<int>{1, 0} << "run" << "run.csv";
    QTest::newRow("name without type, data file") << QVector<int>{1} << "run" << "run.dat";
    QTest::newRow("name with its type") << QVector<int>{1} << "run.csv" << "run.csv";
    // A name that already has an extension is kept as typed, even one the list does not offer.
    QTest::newRow("name with another type") << QVector<int>{} << "run.txt" << "run.txt";
}

// The operator picks the types in the dialog's list in turn, gives the name (or keeps the
// offered one) and presses Enter.
void tst_data_recording::record_dialog_adds_the_chosen_type()
{
    QFETCH(QVector<int>, types);
    QFETCH(QString, typed);
    QFETCH(QString, answer);

    bool answered = false;
    // ask_record_file blocks in the dialog's modal loop, so this timer, polling every 10 ms, plays
    // the operator from inside that loop.
    QTimer operator_at_dialog;
    connect(&operator_at_dialog, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // The dialog may not be shown yet on the first ticks; the timer keeps polling until it is.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped first so the operator acts on the dialog only once.
        operator_at_dialog.stop();
        // These object names belong to the widgets of Qt's own file dialog; if either is not found
        // the dialog is rejected so the test cannot hang, and answered stays false so it fails.
        auto *type_list = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!type_list || !name) {
            dialog->reject();
            return;
        }
        for (int type : types) {
            // Steps down or up one entry at a time until the wanted index is current, with at most
            // count steps so a missing index cannot loop forever.
            for (int step = 0; step < type_list->count() && type_list->currentIndex() != type; ++step)
                QTest::keyClick(type_list, type > type_list->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        }
        if (!typed.isEmpty())
            name->setText(typed);
        // Set before Return, because Return accepts the dialog and ends the modal loop.
        answered = true;
        QTest::keyClick(name, Qt::Key_Return);
    });
    operator_at_dialog.start(10);

    // The offered name has no extension; the answer must carry the one the chosen type adds,
    // unless the typed name has one.
    const QString chosen = ask_record_file(nullptr, path(QStringLiteral("KVA_Data_Record")));
    QVERIFY(answered);
    QCOMPARE(chosen, path(answer));
}

QTEST_MAIN(tst_data_recording)
#include "tst_data_recording.moc"
