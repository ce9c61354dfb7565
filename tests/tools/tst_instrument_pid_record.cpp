// The instrument PID window's data record: the line of the two loops' values, the header by the
// chosen name's kind, the default name, a file chosen again, a cancelled dialog and a file that
// cannot be written.

#include "ui_new_pid_control_window.h"

#include "foundation_resources.h"
#include "instrument_pid_rules.h"
#include "new_pid_control_window.h"
#include "record_file_checks.h"
#include "save_file.h"
#include "tools_resources.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Tests the instrument PID window's data recording by driving its save button and reading back the
// files it writes. init gives each test a fresh temporary current directory, a window of type 8, a
// fixed clock so every header carries the same date and time, and a dialog that hands out queued
// file names. A first click on the save button asks for a file and starts recording,
// record_pid_line adds lines, and a second click stops it. record_line checks the line builder on
// its own, outside any window.
const QString titles = QStringLiteral("Channel 1 Input,Channel 1 Output , Channel 2 Input,Channel 2 Output");
// Expected first line of a .csv record: the date and time come from the clock fixed in init,
// followed by the sample interval's text.
const QString csv_header = QStringLiteral("2026-12-14,10:20:30,Sample Rate(S):,0.100");

} // namespace

// Each private slot is one Qt Test case, and each _data slot supplies the rows for the slot of the
// same name.
class tst_instrument_pid_record : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void record_line_data();
    void record_line();
    void header_by_name_data();
    void header_by_name();
    void lines_while_recording_only();
    void default_name_counts_up();
    void file_chosen_again_is_appended_to();
    void cancelled_dialog_changes_nothing();
    void unwritable_file_is_reported_and_stays_idle();
    void failed_line_is_reported_and_written_when_the_window_goes();

private:
    Ui_new_pid_control_window &ui() { return *window->ui; }
    // Expected paths are built inside the temporary directory so they compare equal to the
    // absolute path the window shows in save_path_textEdit.
    QString record_path(const QString &name) { return QDir(directory->path()).filePath(name); }

    std::unique_ptr<temporary_current_directory> directory;
    std::unique_ptr<new_pid_control_window> window;
    // The dialog pops answers from the front of its list. When no answer is queued, it behaves as
    // cancelled. It also collects the names the window offers and the notices it shows.
    record_dialog_stand_in dialog;
};

void tst_instrument_pid_record::initTestCase()
{
    // initTestCase runs once before all cases, so resources are loaded once for the whole run.
    init_foundation_resources();
    init_tools_resources();
}

void tst_instrument_pid_record::init()
{
    // Each case gets an empty directory, so the default name always starts counting from its first
    // free name.
    directory = std::make_unique<temporary_current_directory>();
    QVERIFY(directory->isValid());
    window = std::make_unique<new_pid_control_window>(nullptr, 8);
    // Pinning the clock is what makes csv_header's date and time stay the same on every run.
    window->record_file->set_clock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30)); });
    dialog.install_on(*window);
}

void tst_instrument_pid_record::cleanup()
{
    // The window goes first because destroying it can still write a pending line into the
    // directory, as the last case shows.
    window.reset();
    directory.reset();
}

void tst_instrument_pid_record::record_line_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("enabled_1");
    QTest::addColumn<bool>("enabled_2");
    QTest::addColumn<QString>("line");

    // The four values are loop 1 input and output, then loop 2 input and output. Each on loop
    // writes "in,out , ", while an off loop leaves blanks but keeps its separators, so the columns
    // still line up under the titles.
    const QVector<double> sample{0.5, 1.25, -0.001, 3.0};
    QTest::newRow("both on") << sample << true << true << "0.5,1.25 , -0.001,3 , ";
    QTest::newRow("loop 1 off") << sample << false << true << " , , -0.001,3 , ";
    QTest::newRow("loop 2 off") << sample << true << false << "0.5,1.25 ,  , , ";
    QTest::newRow("exponents") << QVector<double>{1e6, 1.5e6, 0.0001, 0.00001} << true << true
                               << "1e+06,1.5e+06 , 0.0001,1e-05 , ";
    // Numbers take six significant digits: 1/3 gives 0.333333, 123456789 gives 1.23457e+08, and
    // 100000 stays 100000.
    QTest::newRow("digits") << QVector<double>{-2.5, 1.0 / 3.0, 123456789.0, 100000.0} << true << true
                            << "-2.5,0.333333 , 1.23457e+08,100000 , ";
    // NaN and infinity never show up, because an off loop's values are not formatted at all.
    QTest::newRow("off loop not read") << QVector<double>{qQNaN(), qInf(), 2.0, 4.0} << false << true
                                       << " , , 2,4 , ";
}

// The same under a German locale: the C notation stays.
void tst_instrument_pid_record::record_line()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, enabled_1);
    QFETCH(bool, enabled_2);
    QFETCH(QString, line);
    // The default locale is restored before QCOMPARE. A failing compare returns at once, and it
    // must not leave German, with its decimal comma, as the default for later cases.
    const QLocale former;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const QString built = instrument_pid::build_record_line(values[0], values[1], values[2], values[3],
                                                                enabled_1, enabled_2);
        QLocale::setDefault(former);
        QCOMPARE(built, line);
    }
}

void tst_instrument_pid_record::header_by_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    // A .csv header is comma-separated and a .dat header is space-separated. Any other name gets
    // an empty header line.
    QTest::newRow("csv") << "run.csv" << csv_header;
    QTest::newRow("dat") << "run.dat" << "2026-12-14 10:20:30 Sample Rate(S): 0.100";
    QTest::newRow("other") << "run.txt" << "";
}

// The header takes the sample interval's text; the data lines keep their commas in every kind.
void tst_instrument_pid_record::header_by_name()
{
    QFETCH(QString, name);
    QFETCH(QString, header);
    // The answer must be queued before the click, because the click opens the dialog and starts
    // recording at once.
    dialog.answers << record_path(name);
    ui().save_file_button->click();
    QCOMPARE(ui().save_file_button->text(), QString("Saving..."));
    QCOMPARE(ui().save_path_textEdit->toPlainText(), record_path(name));
    window->record_pid_line(0.5, 1.25, -0.001, 3.0, true, true);
    ui().save_file_button->click();
    QCOMPARE(ui().save_file_button->text(), QString("Save Data"));
    QCOMPARE(file_lines(record_path(name)), QStringList({header, titles, "0.5,1.25 , -0.001,3 , "}));
}

// No line with both loops off, none while idle.
void tst_instrument_pid_record::lines_while_recording_only()
{
    // This line is dropped because recording has not started yet.
    window->record_pid_line(1.0, 2.0, 3.0, 4.0, true, true);
    dialog.answers << record_path("lines.csv");
    ui().save_file_button->click();
    QVERIFY(window->is_recording());
    // A line with both loops off is dropped. Only the two lines with one loop on reach the file.
    window->record_pid_line(1.0, 2.0, 3.0, 4.0, false, false);
    window->record_pid_line(1.0, 2.0, 3.0, 4.0, false, true);
    window->record_pid_line(5.0, 6.0, 3.0, 4.0, true, false);
    ui().save_file_button->click();
    // This line is dropped because it comes after the stop click.
    window->record_pid_line(1.0, 2.0, 3.0, 4.0, true, true);
    QCOMPARE(file_lines(record_path("lines.csv")),
             QStringList({csv_header, titles, " , , 3,4 , ", "5,6 ,  , , "}));
}

// The answer "KVA_Data_Record" names the first free record file of the current directory; the
// next dialog opens on the file last chosen.
void tst_instrument_pid_record::default_name_counts_up()
{
    for (const char *expected : {"KVA_Data_Record.csv", "KVA_Data_Record1.csv"}) {
        // The answer is a bare name, so the window adds the directory and the .csv suffix. On the
        // second pass KVA_Data_Record.csv already exists, so the number 1 is added.
        dialog.answers << "KVA_Data_Record";
        ui().save_file_button->click();
        QCOMPARE(ui().save_path_textEdit->toPlainText(), record_path(expected));
        ui().save_file_button->click();
        QCOMPARE(file_lines(record_path(expected)), QStringList({csv_header, titles}));
    }
    // The first dialog offers the bare default name, and the next one offers the full path of the
    // file chosen last.
    QCOMPARE(dialog.offered_names, QStringList({"KVA_Data_Record", record_path("KVA_Data_Record.csv")}));
}

// Its lines stay; the new header starts on a line of its own.
void tst_instrument_pid_record::file_chosen_again_is_appended_to()
{
    for (int run = 0; run < 2; ++run) {
        dialog.answers << record_path("again.csv");
        ui().save_file_button->click();
        // run goes into the first value, so the two recordings show up as "0,1" and "1,1".
        window->record_pid_line(run, 1.0, 2.0, 3.0, true, true);
        ui().save_file_button->click();
    }
    QCOMPARE(file_lines(record_path("again.csv")),
             QStringList({csv_header, titles, "0,1 , 2,3 , ", csv_header, titles, "1,1 , 2,3 , "}));
}

void tst_instrument_pid_record::cancelled_dialog_changes_nothing()
{
    // No answer is queued, so the dialog acts as cancelled.
    ui().save_file_button->click();
    QCOMPARE(ui().save_file_button->text(), QString("Save Data"));
    QVERIFY(ui().save_path_textEdit->toPlainText().isEmpty());
    QCOMPARE(dialog.offered_names, QStringList{"KVA_Data_Record"});
    window->record_pid_line(1.0, 2.0, 3.0, 4.0, true, true);
    // The directory stays empty, so the cancel created no file and the line was dropped.
    QVERIFY(QDir(directory->path()).entryList(QDir::Files).isEmpty());
}

void tst_instrument_pid_record::unwritable_file_is_reported_and_stays_idle()
{
    // The subdirectory does not exist, so opening the file fails.
    dialog.answers << record_path("missing/run.csv");
    ui().save_file_button->click();
    QCOMPARE(dialog.notices.size(), 1);
    QCOMPARE(ui().save_file_button->text(), QString("Save Data"));
    QVERIFY(!window->is_recording());
}

// The line that could not be written stays pending for its own file, not for a later recording.
void tst_instrument_pid_record::failed_line_is_reported_and_written_when_the_window_goes()
{
    QVERIFY(QDir(directory->path()).mkdir("sub"));
    const QString path = record_path("sub/run.csv");
    dialog.answers << path;
    ui().save_file_button->click();
    // The directory is removed while its file is being recorded into, so the next write fails.
    QVERIFY(QDir(record_path("sub")).removeRecursively());
    window->record_pid_line(1.0, 2.0, 3.0, 4.0, true, true);
    QCOMPARE(dialog.notices.size(), 1);
    QCOMPARE(ui().save_file_button->text(), QString("Save Data"));
    QVERIFY(!window->is_recording());

    dialog.answers << record_path("other.csv");
    ui().save_file_button->click();
    // Start and stop another recording, which must not take the failed line.
    ui().save_file_button->click();
    // Recreating the directory lets the pending line be written when the window is destroyed.
    QVERIFY(QDir(directory->path()).mkdir("sub"));
    window.reset();
    // The file then holds an empty line before the pending line, and no header is written again.
    QCOMPARE(file_lines(path), QStringList({"", "1,2 , 3,4 , "}));
    QCOMPARE(file_lines(record_path("other.csv")), QStringList({csv_header, titles}));
}

QTEST_MAIN(tst_instrument_pid_record)
#include "tst_instrument_pid_record.moc"
