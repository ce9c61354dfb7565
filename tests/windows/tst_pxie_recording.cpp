// Recording from the PXIe window: the files of a recording (one per recorded channel), their
// headers and record lines, the blocks in which lines go out, the default name, and failures
// shown to the operator with the unwritten lines kept for their own file.

#include "lockin_amplifier_pxie.h"
#include "record_file_checks.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "save_file.h"
#include "window_sim_fixture.h"

#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// The column titles every recording writes as its second line; they name 37 fields (seven base
// values, four for each of D1 to D7, then ADC1 and ADC2), which is also the field count a record
// line must have.
const QString titles = "X,Y,R,Theta,Frequency,X Noise,Y Noise,XD1,YD1,RD1,Theta D1,XD2,YD2,RD2,Theta D2,XD3,YD3,"
                       "RD3,Theta D3,XD4,YD4,RD4,Theta D4,XD5,YD5,RD5,Theta D5,XD6,YD6,RD6,Theta D6,XD7,YD7,RD7,"
                       "Theta D7,ADC1,ADC2";
// The first line of a .csv recording under the clock fixed in make_window: the date and the time,
// then the sample-rate label and its value, all separated by commas.
const QString csv_header = "2024-05-06,14:03:59,Sample Rate(S):,0.100";

} // namespace

class tst_pxie_recording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void files_of_a_recording_data();
    void files_of_a_recording();
    void lines_of_a_frame_go_out_in_blocks_of_100();
    void serial_lines_go_out_one_by_one();
    void default_answer_data();
    void default_answer();
    void the_dialog_offers_the_default_name_each_time();
    void cancelled_dialog_changes_nothing();

    void unwritable_directory_is_reported_and_nothing_records();
    void channel_change_while_recording_keeps_the_started_files();
    void failed_write_ends_the_recording_and_the_lines_go_to_their_file_on_close();

private:
    void make_window(int channels, bool tcp);
    Ui_Lockin_Amplifier_PXIE &ui() { return *window->ui; }
    QString path(const QString &name) const { return QDir(dir->path()).filePath(name); }
    void click_record_button() { ui().SaveFile_Button->click(); }
    // Every `every`th record of a frame becomes a chart point and a line.
    void keep_every(int every) { window->sample_countdown.restart(every); }
    // One TCP frame of 100 records through the batch entry.
    void feed_frame(const frame_builder &frame);
    // One serial reply through the single entry.
    void feed_serial(double r);

    // The temporary directory is also the current directory, so a bare answer such as
    // "KVA_Data_Record" resolves inside it.
    std::unique_ptr<temporary_current_directory> dir;
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Lockin_Amplifier_PXIE> window;
    record_dialog_stand_in record_dialog;
};

void tst_pxie_recording::initTestCase()
{
    init_window_test_resources();
}

void tst_pxie_recording::init()
{
    // The directory is made before the store and the window, so every file a test writes lands in
    // it.
    dir = std::make_unique<temporary_current_directory>();
    QVERIFY(dir->isValid());
    store = install_data_store();
}

void tst_pxie_recording::cleanup()
{
    // The window goes first because closing it can still write held lines, as the failed-write
    // test shows. The global store pointer is then cleared before the store it names is destroyed.
    // The shared countdowns are reset so that one test's keep_every does not carry into the next.
    // The directory is removed last, after every write has happened.
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    pxie::shared_entry_countdowns() = {};
    dir.reset();
}

void tst_pxie_recording::make_window(int channels, bool tcp)
{
    // The last argument picks the feed: true takes TCP frames in batches, false takes serial
    // replies one at a time.
    window = std::make_unique<Lockin_Amplifier_PXIE>(nullptr, channels, 1e-6, 1e6, tcp);
    // A fixed clock makes the header line exact, so it can be compared with csv_header.
    window->record_file->set_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 3, 59)); });
    record_dialog.install_on(*window);
    // Only a record that becomes a chart point becomes a line, so a stopped chart would leave the
    // files empty.
    QVERIFY(window->chart_running);   // records become points and lines
}

void tst_pxie_recording::feed_frame(const frame_builder &frame)
{
    // The slots the frame fills run from the old write index to the new one, stepping with
    // next_ring_index so that a wrap past the ring's end is followed. There must be one slot for
    // each record of the frame.
    const int first = store->ring_write_index();
    store->ethernet_packet_analysis_pxie(frame.frame());
    QVector<int> entries;
    for (int slot = first; slot != store->ring_write_index(); slot = store_layout::next_ring_index(slot))
        entries << slot;
    QCOMPARE(entries.size(), frame.layout().records);
    window->update_display_from_packet_batch(entries);
}

void tst_pxie_recording::feed_serial(double r)
{
    // Field 2 of the reply is the value that appears as column 2 (R) of the line; the slot is read
    // before parsing because the reply fills the slot at the current write index.
    reply_builder reply(reply_kind::pxie_serial);
    reply.set_field(2, r);
    const int slot = store->ring_write_index();
    store->usart_buffer_analysis_pxie(reply.text());
    window->update_display_from_packet({slot});
}

void tst_pxie_recording::files_of_a_recording_data()
{
    // A selected value of 0 is the All choice on a hub; answers are relative to the test's folder.
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("answer");     // in the test's folder
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("first_line");

    QStringList run_files, folder_files, bare_files;
    // With All, each channel's file takes its number before the extension, so run.csv becomes
    // run1.csv to run10.csv. The dot in "data.v2" is a folder's dot and is left alone, and a name
    // without an extension gets the number at its end.
    for (int channel = 1; channel <= 10; ++channel) {
        run_files << QString("run%1.csv").arg(channel);
        folder_files << QString("data.v2/run%1.csv").arg(channel);
        bare_files << QString("run%1").arg(channel);
    }
    QTest::newRow("one channel") << 1 << 1 << "a.csv" << QStringList{"a.csv"} << csv_header;
    // A .dat file gets the same header with spaces in place of commas.
    QTest::newRow("one channel, .dat") << 1 << 1 << "a.dat" << QStringList{"a.dat"}
                                       << "2024-05-06 14:03:59 Sample Rate(S): 0.100";
    // With an extension that is neither .csv nor .dat, the first line is empty, but the titles and
    // the records still follow it.
    QTest::newRow("one channel, no known extension") << 1 << 1 << "a.txt" << QStringList{"a.txt"} << "";
    // A single channel selected on a hub records into one file whose name is the answer unchanged.
    QTest::newRow("hub, channel 3") << 10 << 3 << "run.csv" << QStringList{"run.csv"} << csv_header;
    QTest::newRow("hub, all channels") << 10 << 0 << "run.csv" << run_files << csv_header;
    QTest::newRow("hub, all channels, folder with a dot") << 10 << 0 << "data.v2/run.csv" << folder_files
                                                          << csv_header;
    QTest::newRow("hub, all channels, no extension") << 10 << 0 << "run" << bare_files << "";
}

// Each file gets its header, and each kept record a line of 37 fields (a serial reply: every
// line as it comes).
void tst_pxie_recording::files_of_a_recording()
{
    QFETCH(int, channels);
    QFETCH(int, selected);
    QFETCH(QString, answer);
    QFETCH(QStringList, files);
    QFETCH(QString, first_line);

    // The folder exists in every row; the folder row needs it, and the final file count also lists
    // it.
    QVERIFY(QDir(dir->path()).mkdir("data.v2"));
    make_window(channels, false);
    window->select_channel(selected);
    keep_every(1);
    record_dialog.answers << path(answer);
    click_record_button();
    // The button reads "Saving..." while a recording runs and "Save Data" otherwise.
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));
    QStringList paths;
    for (const QString &file : files)
        paths << path(file);
    // The path field lists every file of the recording, joined by commas, in channel order.
    QCOMPARE(ui().Save_Path_textEdit->toPlainText(), paths.join(','));
    feed_serial(0.25);

    for (const QString &file : paths) {
        const QStringList lines = file_lines(file);
        // Each file holds the header, the titles and one line for the single reply.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], first_line);
        QCOMPARE(lines[1], titles);
        QCOMPARE(lines[2].split(',').size(), 37);
    }
    // The reply is channel 1's; channel 3 has no values yet.
    QCOMPARE(file_lines(paths.first())[2].section(',', 2, 2),
             QString(selected == 3 ? "0.0000000000e+00" : "2.5000000000e-01"));
    // No file exists besides the expected ones, counting both the test's folder and data.v2.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size() + QDir(path("data.v2")).entryList(QDir::Files).size(),
             files.size());
}

// Over TCP the lines go out 100 at a time; stopping writes the rest, and a recording into the
// same file again appends a new header.
void tst_pxie_recording::lines_of_a_frame_go_out_in_blocks_of_100()
{
    // A one-channel TCP window; the same file is answered twice so that a second recording appends
    // to it.
    make_window(1, true);
    keep_every(1);
    record_dialog.answers << path("a.csv") << path("a.csv");
    click_record_button();
    frame_builder frame(frame_kind::pxie_tcp);
    feed_frame(frame);

    QStringList lines = file_lines(path("a.csv"));
    // With every record kept, one frame yields exactly one block of 100, written at once: 2 header
    // lines plus 100 = 102.
    QCOMPARE(lines.size(), 102);
    for (int record = 0; record < 100; ++record)
        QCOMPARE(lines[2 + record], pxie_record_line(frame, record));

    // Only one record of the second frame is kept, which is fewer than a block, so the file does
    // not grow until recording stops.
    keep_every(100);
    // The second frame differs from the first in its sequence byte.
    frame.set_sequence_byte(2);
    feed_frame(frame);
    QCOMPARE(file_lines(path("a.csv")).size(), 102);
    // Stopping writes the one held line: 102 + 1 = 103.
    click_record_button();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    lines = file_lines(path("a.csv"));
    QCOMPARE(lines.size(), 103);
    QCOMPARE(lines[102].split(',').size(), 37);
    QVERIFY(!lines[102].isEmpty());

    // Starting and stopping again on the same file appends a fresh header and titles with no
    // records: 103 + 2 = 105.
    click_record_button();
    click_record_button();
    lines = file_lines(path("a.csv"));
    QCOMPARE(lines.size(), 105);
    QCOMPARE(lines[103], csv_header);
    QCOMPARE(lines[104], titles);
}

void tst_pxie_recording::serial_lines_go_out_one_by_one()
{
    make_window(1, false);
    keep_every(1);
    record_dialog.answers << path("a.csv");
    click_record_button();
    // On the serial feed each reply's line is in the file as soon as it is fed, so the last line
    // carries R in 'e' format with 10 digits.
    for (double r : {1.0, 2.0}) {
        feed_serial(r);
        QCOMPARE(file_lines(path("a.csv")).last().section(',', 2, 2), QString::number(r, 'e', 10));
    }
    // Two header lines plus two replies.
    QCOMPARE(file_lines(path("a.csv")).size(), 4);
}

void tst_pxie_recording::default_answer_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("files");
    QStringList numbered;
    for (int channel = 1; channel <= 10; ++channel)
        numbered << QString("KVA_Data_Record%1.csv").arg(channel);
    // The default is KVA_Data_Record.csv when that name is free. If it and the name numbered 1
    // exist, the next number, 2, is used.
    QTest::newRow("free") << 1 << QStringList{} << QStringList{"KVA_Data_Record.csv"};
    QTest::newRow("taken") << 1 << QStringList{"KVA_Data_Record.csv", "KVA_Data_Record1.csv"}
                           << QStringList{"KVA_Data_Record2.csv"};
    // With All on a hub, the default yields one numbered file for each channel, 1 to 10.
    QTest::newRow("hub, all channels") << 0 << QStringList{} << numbered;
}

// The dialog offers "KVA_Data_Record"; that answer records into the first free default name in
// the current folder.
void tst_pxie_recording::default_answer()
{
    QFETCH(int, selected);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, files);
    // Empty files occupy the names that should be skipped.
    for (const QString &name : existing) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    make_window(selected == 0 ? 10 : 1, false);
    window->select_channel(selected);
    // The answer is the bare default name, with no folder or extension, so the window chooses the
    // file.
    record_dialog.answers << "KVA_Data_Record";
    click_record_button();
    QCOMPARE(record_dialog.offered_names, QStringList{"KVA_Data_Record"});
    for (const QString &name : files)
        QCOMPARE(file_lines(path(name)).value(1), titles);
}

// After a recording into a file of the operator's, the next one is offered "KVA_Data_Record"
// again, not that file.
void tst_pxie_recording::the_dialog_offers_the_default_name_each_time()
{
    make_window(1, false);
    // The first recording goes into run.csv and stops; the dialog that opens next still offers the
    // default name, not run.csv.
    record_dialog.answers << path("run.csv") << path("second.csv");
    click_record_button();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));
    click_record_button();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    click_record_button();
    QCOMPARE(record_dialog.offered_names, (QStringList{"KVA_Data_Record", "KVA_Data_Record"}));
    // This click stops the second recording, into second.csv.
    click_record_button();
}

void tst_pxie_recording::cancelled_dialog_changes_nothing()
{
    make_window(1, true);
    // With no answer queued, the dialog acts as cancelled: recording does not start, and nothing
    // is shown in the path field.
    click_record_button();
    QCOMPARE(record_dialog.offered_names.size(), 1);
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(ui().Save_Path_textEdit->toPlainText().isEmpty());
    // A frame that arrives after the cancel writes no file and raises no notice.
    feed_frame(frame_builder(frame_kind::pxie_tcp));
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(record_dialog.notices.isEmpty());
}

void tst_pxie_recording::unwritable_directory_is_reported_and_nothing_records()
{
    // All channels on a hub, into a folder that does not exist.
    make_window(10, false);
    window->select_channel(0);
    const QString unwritable = path("no such folder/run.csv");
    record_dialog.answers << unwritable;
    click_record_button();
    // A reply fed after the failure must not record anything or create the folder.
    feed_serial(1);

    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QCOMPARE(record_dialog.notices.size(), 1);
    // The one notice names the first channel's file, run1.csv.
    QVERIFY2(record_dialog.notices.first().contains("run1.csv"), qPrintable(record_dialog.notices.first()));
    QVERIFY(!QDir(path("no such folder")).exists());
}

// The channels and files are fixed when recording starts: choosing All later adds no file.
void tst_pxie_recording::channel_change_while_recording_keeps_the_started_files()
{
    make_window(10, false);
    // Channel 3 is fixed as the recording's only channel and file; the later choices of All and
    // channel 5 add no file.
    window->select_channel(3);
    keep_every(1);
    record_dialog.answers << path("run.csv");
    click_record_button();
    feed_serial(1);
    window->select_channel(0);
    feed_serial(2);
    window->select_channel(5);
    feed_serial(3);
    click_record_button();

    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"run.csv"});
    // The header, the titles and one line for each of the three replies.
    QCOMPARE(file_lines(path("run.csv")).size(), 5);
}

// A block that cannot be written ends the recording with a notice; its lines wait for their own
// file, never go into a later recording, and are written when the window closes.
void tst_pxie_recording::failed_write_ends_the_recording_and_the_lines_go_to_their_file_on_close()
{
    make_window(1, true);
    keep_every(1);
    record_dialog.answers << path("first.csv") << path("second.csv");
    click_record_button();
    // The file is replaced by a folder of the same name once recording has started, so the frame's
    // block of 100 fails to append.
    QVERIFY(QFile::remove(path("first.csv")));
    QVERIFY(QDir(dir->path()).mkdir("first.csv"));   // a folder cannot be appended to
    frame_builder frame(frame_kind::pxie_tcp);
    feed_frame(frame);

    QCOMPARE(record_dialog.notices.size(), 1);
    QVERIFY2(record_dialog.notices.first().contains("first.csv"), qPrintable(record_dialog.notices.first()));
    // The failure ends the recording and raises exactly one notice, which names the file.
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));

    // The second recording, into second.csv, gets only the header, the titles and the one line it
    // kept (3 lines); none of the failed lines go into it.
    click_record_button();
    keep_every(100);
    frame.set_sequence_byte(2);
    feed_frame(frame);
    click_record_button();
    QCOMPARE(file_lines(path("second.csv")).size(), 3);

    // Removing the folder lets the held lines reach first.csv when the window is destroyed.
    QVERIFY(QDir(dir->path()).rmdir("first.csv"));
    window.reset();
    const QStringList lines = file_lines(path("first.csv"));
    QCOMPARE(lines.size(), 101);
    QCOMPARE(lines[1], pxie_record_line(frame, 0));
    QCOMPARE(lines[100], pxie_record_line(frame, 99));
    // Writing the held lines on close raises no further notice.
    QCOMPARE(record_dialog.notices.size(), 1);
}

QTEST_MAIN(tst_pxie_recording)
#include "tst_pxie_recording.moc"
