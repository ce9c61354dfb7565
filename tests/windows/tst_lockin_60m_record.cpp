// The 60M window's data record: the record button with its file choice, the header by file
// name, one row per sampled record written in blocks of 100, and the failures: a file that
// cannot be written is reported, stops the record and keeps its rows for that file, which gets
// them when the window goes.

#include "lockin_amplifier_60m.h"
#include "record_file_checks.h"
#include "ui_Lockin_Amplifier_60M.h"

#include "lockin_60m_feed.h"
#include "window_sim_fixture.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QString titles = "X,Y,R,Theta,Frequency,X Noise,Y Noise,XD1,YD1,RD1,Theta D1,XD2,YD2,RD2,Theta D2,"
                       "XD3,YD3,RD3,Theta D3,ADC1,ADC2,ADC3,ADC4";

// Store block of each record column, by the titles.
const std::array<int, 23> column_blocks = {80,  160, 0,   240, 320, 340, 350, 81,  161, 1,   241, 82,
                                           162, 2,   242, 83,  163, 3,   243, 360, 361, 362, 363};

// The field holds the value to the 11 digits it is written with (or to `precision`).
bool written_as(const QString &field, double value, double precision = 1e-10)
{
    return qAbs(field.toDouble() - value) <= precision * qMax(1.0, qAbs(value));
}

int row_count(const QString &file_name)
{
    return file_lines(file_name).size() - 2;
}

} // namespace

class tst_lockin_60m_record : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sampled_records_become_rows_in_blocks();
    void header_by_file_name_data();
    void header_by_file_name();
    void cancelled_dialog_leaves_the_window_idle();
    void default_answer_takes_the_next_free_name();
    void unwritable_file_at_start_is_reported();
    void failed_block_stops_the_record_and_keeps_its_rows();
    void deleting_the_window_writes_each_pending_row_once();
    void chart_off_pauses_the_record();

private:
    Ui_Lockin_Amplifier_60M &ui() { return *window->ui; }
    QString path(const QString &name) const { return QDir(dir->path()).filePath(name); }
    // The window records into `file_name` when the button is pressed.
    void answer_dialog_with(const QString &file_name);
    void click_save() { ui().SaveFile_Button->click(); }
    // Every record is sampled.
    void sample_every_record();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<lockin_60m_feed> feed;
    std::unique_ptr<Lockin_Amplifier_60M> window;
    QStringList offered_names;
    QStringList notices;
};

void tst_lockin_60m_record::initTestCase()
{
    init_window_test_resources();
}

void tst_lockin_60m_record::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    store = install_data_store();
    feed = std::make_unique<lockin_60m_feed>(*store);
    window = std::make_unique<Lockin_Amplifier_60M>(nullptr);
    offered_names.clear();
    notices.clear();
    window->set_record_failure_notice([this](QWidget *, const QString &text) { notices << text; });
}

void tst_lockin_60m_record::cleanup()
{
    window.reset();
    feed.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    dir.reset();
}

void tst_lockin_60m_record::answer_dialog_with(const QString &file_name)
{
    window->set_record_file_chooser([this, file_name](QWidget *, const QString &offered) {
        offered_names << offered;
        return file_name;
    });
}

void tst_lockin_60m_record::sample_every_record()
{
    ui().Sample_Rate_Value->setText("0.001");
    emit ui().Sample_Rate_Value->editingFinished();
}

// 250 sampled records: 200 reach the file while recording, in two blocks, the rest at the stop.
// Each row holds the record's 23 values as the store has them, in exponent notation.
void tst_lockin_60m_record::sampled_records_become_rows_in_blocks()
{
    const QString file_name = path("record.csv");
    answer_dialog_with(file_name);
    feed->frame.set_value(feed->frame.column_of_block(80), 0, 0.5);
    sample_every_record();
    click_save();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));
    QCOMPARE(ui().Save_Path_textEdit->toPlainText(), file_name);
    QCOMPARE(offered_names, QStringList{"KVA_Data_Record"});
    QCOMPARE(file_lines(file_name).size(), 2);

    QVector<int> row_counts;
    feed->feed(*window, 250, [&](int call) {
        if (call % 50 == 0)
            row_counts << row_count(file_name);
    });
    QCOMPARE(row_counts, (QVector<int>{0, 100, 100, 200, 200}));
    click_save();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(notices.isEmpty());

    const QStringList lines = file_lines(file_name);
    QCOMPARE(lines.size(), 252);
    QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2},\\d{2}:\\d{2}:\\d{2},Sample Rate\\(S\\):,0\\.001$")
                 .match(lines.at(0))
                 .hasMatch(),
             qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), titles);
    QVERIFY(lines.at(2).startsWith("5.0000000000e-01,"));
    const QRegularExpression number("^-?\\d\\.\\d{10}e[+-]\\d{2,}$");
    for (int row = 0; row < 250; ++row) {
        const QStringList fields = lines.at(row + 2).split(',');
        QCOMPARE(fields.size(), 23);
        const int slot = row;   // the ring starts at slot 0 and has not wrapped
        for (int column = 0; column < 23; ++column) {
            QVERIFY2(number.match(fields.at(column)).hasMatch(), qPrintable(fields.at(column)));
            const double stored = store->value_blocks()[column_blocks[std::size_t(column)] * store_layout::ring_slots + slot];
            QCOMPARE(fields.at(column), QString::number(stored, 'e', 10));
        }
        // X and Y as the instrument sent them, R and θ as the decoder derives them.
        const int record = row % lockin_60m_feed::records_per_frame;
        const double x = feed->frame.value(feed->frame.column_of_block(80), record);
        const double y = feed->frame.value(feed->frame.column_of_block(160), record);
        QCOMPARE(fields.at(0), QString::number(x, 'e', 10));
        QCOMPARE(fields.at(1), QString::number(y, 'e', 10));
        QVERIFY(written_as(fields.at(2), std::hypot(x, y)));
        // The decoder turns radians into degrees with a single-precision factor.
        QVERIFY(written_as(fields.at(3), std::atan2(y, x) * 180 / M_PI, 1e-7));
    }
}

void tst_lockin_60m_record::header_by_file_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first_line");

    QTest::newRow(".csv") << "record.csv" << "^\\d{4}-\\d{2}-\\d{2},\\d{2}:\\d{2}:\\d{2},Sample Rate\\(S\\):,0\\.100$";
    QTest::newRow(".dat: blanks") << "record.dat" << "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} Sample Rate\\(S\\): 0\\.100$";
    QTest::newRow("no extension: empty") << "record" << "^$";
    QTest::newRow(".CSV is no .csv") << "record.CSV" << "^$";
}

// Only the first line depends on the name; titles and rows are comma-separated in every file.
void tst_lockin_60m_record::header_by_file_name()
{
    QFETCH(QString, name);
    QFETCH(QString, first_line);

    answer_dialog_with(path(name));
    click_save();
    feed->feed(*window, 300);
    click_save();
    const QStringList lines = file_lines(path(name));
    QCOMPARE(lines.size(), 5);
    QVERIFY2(QRegularExpression(first_line).match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), titles);
    QCOMPARE(lines.at(2).count(','), 22);
}

void tst_lockin_60m_record::cancelled_dialog_leaves_the_window_idle()
{
    answer_dialog_with(QString());
    click_save();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(!window->recording->is_recording());
    QCOMPARE(window->recording->file_name(), QString("KVA_Data_Record"));
    QVERIFY(ui().Save_Path_textEdit->toPlainText().isEmpty());
    QVERIFY(QDir(dir->path()).isEmpty());
}

// With KVA_Data_Record.csv and KVA_Data_Record1.csv in the working directory, the default answer
// records into KVA_Data_Record2.csv.
void tst_lockin_60m_record::default_answer_takes_the_next_free_name()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
    for (const char *taken : {"KVA_Data_Record.csv", "KVA_Data_Record1.csv"}) {
        QFile file(path(taken));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    answer_dialog_with("KVA_Data_Record");
    click_save();
    QDir::setCurrent(previous);

    const QString expected = QDir(dir->path()).absoluteFilePath("KVA_Data_Record2.csv");
    QCOMPARE(window->recording->file_name(), expected);
    QCOMPARE(ui().Save_Path_textEdit->toPlainText(), expected);
    QCOMPARE(file_lines(expected).value(1), titles);
    QCOMPARE(QFileInfo(path("KVA_Data_Record.csv")).size(), 0);
}

void tst_lockin_60m_record::unwritable_file_at_start_is_reported()
{
    answer_dialog_with(path("missing/record.csv"));
    click_save();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.at(0).contains("record.csv"), qPrintable(notices.at(0)));
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(!window->recording->is_recording());
}

// A block that cannot be written warns once and ends the record ("Save Data", never
// "Saving..." over a failed write); its rows stay pending for their own file, never the next
// record's, and reach it when the window goes.
void tst_lockin_60m_record::failed_block_stops_the_record_and_keeps_its_rows()
{
    const QString first = path("first.csv");
    answer_dialog_with(first);
    click_save();
    sample_every_record();
    feed->feed(*window, 50);
    // The file turns into a directory: the first block cannot be written.
    QVERIFY(QFile::remove(first));
    QVERIFY(QDir(dir->path()).mkdir("first.csv"));
    feed->feed(*window, 50);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(!window->recording->is_recording());
    feed->feed(*window, 100);
    QCOMPARE(notices.size(), 1);

    const QString second = path("second.csv");
    answer_dialog_with(second);
    click_save();
    feed->feed(*window, 30);
    click_save();
    QCOMPARE(row_count(second), 30);

    QVERIFY(QDir(dir->path()).rmdir("first.csv"));
    window.reset();
    // The header went with the replaced file; the 100 rows of the failed block come once.
    const QStringList lines = file_lines(first);
    QCOMPARE(lines.size(), 101);
    QVERIFY(lines.at(0).isEmpty());
    const QSet<QString> first_rows(lines.begin() + 1, lines.end());
    QCOMPARE(first_rows.size(), 100);
    const QStringList second_lines = file_lines(second);
    QCOMPARE(second_lines.size(), 32);
    QVERIFY(!first_rows.intersects(QSet<QString>(second_lines.begin() + 2, second_lines.end())));
}

// A record running when the window goes gets every pending row, each once.
void tst_lockin_60m_record::deleting_the_window_writes_each_pending_row_once()
{
    const QString file_name = path("record.csv");
    answer_dialog_with(file_name);
    click_save();
    sample_every_record();
    feed->feed(*window, 150);
    QCOMPARE(row_count(file_name), 100);
    window.reset();
    const QStringList lines = file_lines(file_name);
    QCOMPARE(lines.size(), 152);
    QCOMPARE(QSet<QString>(lines.begin() + 2, lines.end()).size(), 150);
}

// With the chart off no rows come and the button cannot stop the record; on again, the same
// record goes on.
void tst_lockin_60m_record::chart_off_pauses_the_record()
{
    const QString file_name = path("record.csv");
    answer_dialog_with(file_name);
    click_save();
    sample_every_record();
    feed->feed(*window, 40);
    ui().Output_Wave_Button->click();
    QVERIFY(!ui().SaveFile_Button->isEnabled());
    feed->feed(*window, 200);
    ui().Output_Wave_Button->click();
    QVERIFY(window->recording->is_recording());
    feed->feed(*window, 70);
    click_save();
    QCOMPARE(row_count(file_name), 110);
    QVERIFY(notices.isEmpty());
}

QTEST_MAIN(tst_lockin_60m_record)
#include "tst_lockin_60m_record.moc"
