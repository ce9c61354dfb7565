// The QK5140D window's data record: the record button with its file choice and names, one row of
// both channels per chart point written in blocks of 100, and the failures: a file that cannot
// be written is reported, stops the record and keeps its rows, which the window writes when it
// goes.

#include "lockin_amplifier_qk5140d.h"
#include "ui_lockin_amplifier_qk5140d.h"

#include "record_file_checks.h"
#include "save_file.h"
#include "window_sim_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

const QString group_line = "CH-A, , , , , , , , , , , , , ,CH-B, , , , , , , , , , , , , ,ADC";
const QString titles = "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,"
                       "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,"
                       "ADC1,ADC2,ADC3,ADC4";

using lock_in_channel_reading::reading;

// Reading n of a channel: quantity q holds (n + 1) x 10^-3 x (q + 1) on A, and its negative on B,
// whose auxiliary inputs are left out of the row.
reading reading_of(int n, int channel)
{
    reading made;
    for (std::size_t q = 0; q < made.values.size(); ++q)
        made.values[q] = (channel == 0 ? 1 : -1) * (n + 1) * 1e-3 * double(q + 1);
    return made;
}

QString row_of(int n)
{
    QStringList fields;
    for (int channel = 0; channel < 2; ++channel) {
        for (int q = 0; q < 14; ++q)
            fields << QString::number(reading_of(n, channel).values[std::size_t(q)], 'e', 10);
    }
    for (int q = 14; q < 18; ++q)
        fields << QString::number(reading_of(n, 0).values[std::size_t(q)], 'e', 10);
    return fields.join(',');
}

int row_count(const QString &file_name)
{
    return file_lines(file_name).size() - 3;
}

} // namespace

class tst_qk5140d_recording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readings_become_rows_in_blocks();
    void names_through_the_window_data();
    void names_through_the_window();
    void cancelled_dialog_changes_nothing();
    void unwritable_target_stops_and_keeps_the_rows();
    void deleting_the_window_writes_the_pending_rows();

private:
    Ui_lockin_amplifier_qk5140d &ui() { return *window->ui; }
    QString path(const QString &name) const { return QDir(dir->path()).filePath(name); }
    void click_save() { ui().SaveFile_Button->click(); }
    // Readings first .. first + count - 1, each a chart point.
    void take(int first, int count);

    std::unique_ptr<temporary_current_directory> dir;
    std::unique_ptr<lockin_amplifier_qk5140d> window;
    record_dialog_stand_in record_dialog;
};

void tst_qk5140d_recording::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140d_recording::init()
{
    dir = std::make_unique<temporary_current_directory>();
    QVERIFY(dir->isValid());
    window = std::make_unique<lockin_amplifier_qk5140d>(nullptr);
    window->record_writer->set_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 3, 59)); });
    record_dialog.install_on(*window);
    // Every entry is a chart point.
    ui().Sample_Rate_Value->setText("0.001");
    window->on_Sample_Rate_Value_editingFinished();
}

void tst_qk5140d_recording::cleanup()
{
    window.reset();
    dir.reset();
}

void tst_qk5140d_recording::take(int first, int count)
{
    for (int n = first; n < first + count; ++n)
        window->take_entry(reading_of(n, 0), reading_of(n, 1), qk5140d_status_record{});
}

// 250 readings: rows 1-100 reach the file with row 100, 101-200 with row 200, the rest at the stop.
// Each row is A's 14 quantities, B's 14 and the four auxiliary inputs of its reading.
void tst_qk5140d_recording::readings_become_rows_in_blocks()
{
    const QString file_name = path("run.csv");
    record_dialog.answers << file_name;
    click_save();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));
    QCOMPARE(ui().Save_Path_textEdit->toPlainText(), file_name);
    QCOMPARE(record_dialog.offered_names, QStringList{"KVA_Data_Record"});
    QCOMPARE(file_lines(file_name), (QStringList{"2024-05-06,14:03:59,Sample Rate(S):,0.001", group_line, titles}));

    QVector<int> rows;
    int next = 0;
    for (int count : {99, 1, 99, 1, 50}) {
        take(next, count);
        next += count;
        rows << row_count(file_name);
    }
    QCOMPARE(rows, (QVector<int>{0, 100, 100, 200, 200}));
    click_save();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    take(next, 1);   // idle: not recorded

    const QStringList lines = file_lines(file_name);
    QCOMPARE(lines.size(), 253);
    QCOMPARE(lines.at(3).section(',', 0, 0), QString("1.0000000000e-03"));
    for (int n = 0; n < 250; ++n)
        QCOMPARE(lines.at(3 + n), row_of(n));
    QVERIFY(record_dialog.notices.isEmpty());
}

void tst_qk5140d_recording::names_through_the_window_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("header");

    const QString blanks = "2024-05-06 14:03:59 Sample Rate(S): 0.001";
    QTest::newRow("default name") << QStringList{} << "KVA_Data_Record" << "KVA_Data_Record.xls" << blanks;
    QTest::newRow("default name taken")
        << QStringList{"KVA_Data_Record.xls"} << "KVA_Data_Record" << "KVA_Data_Record1.xls" << blanks;
    QTest::newRow(".dat") << QStringList{} << "<dir>/run.dat" << "run.dat" << blanks;
    QTest::newRow("the bare name as a path") << QStringList{} << "<dir>/KVA_Data_Record" << "KVA_Data_Record" << blanks;
    QTest::newRow(".CSV is no .csv") << QStringList{} << "<dir>/run.CSV" << "run.CSV" << blanks;
}

// The answer "KVA_Data_Record" takes the first free default name; any other answer is the file.
// The header line takes "," only for ".csv" names; the other lines always do.
void tst_qk5140d_recording::names_through_the_window()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, answer);
    QFETCH(QString, recorded);
    QFETCH(QString, header);
    for (const QString &name : taken) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    record_dialog.answers << QString(answer).replace("<dir>", dir->path());
    click_save();
    take(0, 2);
    click_save();

    QCOMPARE(QFileInfo(ui().Save_Path_textEdit->toPlainText()), QFileInfo(path(recorded)));
    QCOMPARE(file_lines(path(recorded)), (QStringList{header, group_line, titles, row_of(0), row_of(1)}));
}

void tst_qk5140d_recording::cancelled_dialog_changes_nothing()
{
    click_save();
    take(0, 1);

    QCOMPARE(record_dialog.offered_names, QStringList{"KVA_Data_Record"});
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(ui().Save_Path_textEdit->toPlainText().isEmpty());
    QVERIFY(!window->recording->is_recording());
    QVERIFY(QDir(dir->path()).isEmpty());
}

// A block that cannot be written ends the recording with a notice; its rows wait for their own
// file and reach it when the window goes.
void tst_qk5140d_recording::unwritable_target_stops_and_keeps_the_rows()
{
    const QString first = path("first.csv");
    record_dialog.answers << first;
    click_save();
    QVERIFY(QFile::remove(first));
    QVERIFY(QDir(dir->path()).mkdir("first.csv"));   // a folder cannot be appended to
    take(0, 100);

    QCOMPARE(record_dialog.notices.size(), 1);
    QVERIFY2(record_dialog.notices.first().contains("first.csv"), qPrintable(record_dialog.notices.first()));
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(!window->recording->is_recording());
    take(100, 1);   // idle: not recorded

    QVERIFY(QDir(dir->path()).rmdir("first.csv"));
    window.reset();
    const QStringList lines = file_lines(first);
    QCOMPARE(lines.size(), 101);
    QCOMPARE(lines.first(), QString());
    QCOMPARE(lines.at(1), row_of(0));
    QCOMPARE(lines.last(), row_of(99));
}

void tst_qk5140d_recording::deleting_the_window_writes_the_pending_rows()
{
    const QString file_name = path("run.csv");
    record_dialog.answers << file_name;
    click_save();
    take(0, 130);
    QCOMPARE(row_count(file_name), 100);

    window.reset();
    const QStringList lines = file_lines(file_name);
    QCOMPARE(lines.size(), 133);
    QCOMPARE(lines.last(), row_of(129));
}

QTEST_MAIN(tst_qk5140d_recording)
#include "tst_qk5140d_recording.moc"
