// The sweeper window's save page: the file layout of a pass, "Select All" with its numbered
// names, the default record name, cancelling, a file that cannot be written and saving twice
// into one file.

#include "ui_sweeper_window.h"

#include "form_checks.h"
#include "foundation_resources.h"
#include "lock_in_data_store_layout.h"
#include "record_file_checks.h"
#include "sweeper_window.h"
#include "tools_resources.h"

#include <QDir>
#include <QStringListModel>
#include <QtTest>

#include <memory>
#include <vector>

class tst_sweeper_saving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void file_layout_data();
    void file_layout();
    void select_all_numbers_the_files_data();
    void select_all_numbers_the_files();
    void default_record_name();
    void nothing_to_save_or_cancelled();
    void unwritable_file_is_reported();
    void saving_twice_appends_a_block();

private:
    Ui_sweeper_window &ui() { return *window->ui; }
    // `count` passes with points (1000, -4.5123e-05, 12.5) and (2000, 0.25, -90).
    void record_passes(int count);
    void save_as(const QString &answer)
    {
        dialogs.answers << answer;
        ui().sample_save_file_button->click();
    }

    std::unique_ptr<temporary_current_directory> directory;
    std::unique_ptr<sweeper_window> window;
    record_dialog_stand_in dialogs;
};

void tst_sweeper_saving::initTestCase()
{
    init_foundation_resources();
    init_tools_resources();
}

void tst_sweeper_saving::init()
{
    directory = std::make_unique<temporary_current_directory>();
    QVERIFY(directory->isValid());
    window = std::make_unique<sweeper_window>(nullptr, 2, 0);
    window->set_history_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 7, 31)); });
    dialogs.install_on(*window);
    const int xita = ui().sweeper_chart_2_display_class->findText("Xita");
    QVERIFY(xita > 0);
    choose(ui().sweeper_chart_2_display_class, xita);
}

void tst_sweeper_saving::cleanup()
{
    window.reset();
    directory.reset();
}

void tst_sweeper_saving::record_passes(int count)
{
    std::vector<double> store(store_layout::value_block_count * store_layout::ring_slots);
    const auto at = [&store](int block, int slot) -> double & {
        return store[std::size_t(block * store_layout::ring_slots + slot)];
    };
    at(0, 0) = -4.5123e-05;
    at(240, 0) = 12.5;
    at(0, 1) = 0.25;
    at(240, 1) = -90;
    for (int p = 0; p < count; ++p) {
        window->sweeper_new_sweeper_graph_create();
        window->record_sweep_point(1000, store.data(), 0);
        window->record_sweep_point(2000, store.data(), 1);
    }
}

void tst_sweeper_saving::file_layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first_line");
    QTest::newRow("csv") << "a.csv" << "0,2024-05-06 14:07:31";
    QTest::newRow("dat") << "a.dat" << "0,2024-05-06 14:07:31";
    QTest::newRow("no extension") << "plain" << "";
}

// The history text (with a ".csv" or ".dat" name), the titles and a line per point with the swept
// value beside each chart's class, comma-separated, no final line break.
void tst_sweeper_saving::file_layout()
{
    QFETCH(QString, name);
    QFETCH(QString, first_line);
    record_passes(1);
    save_as(name);
    QCOMPARE(dialogs.offered_names, QStringList({"KVA_Data_Record"}));
    QCOMPARE(file_lines(name),
             QStringList({first_line, "X1(Int Frequency),Y1(R),X2(Int Frequency),Y2(Xita)",
                          "1.0000000000e+03,-4.5123000000e-05,1.0000000000e+03,1.2500000000e+01",
                          "2.0000000000e+03,2.5000000000e-01,2.0000000000e+03,-9.0000000000e+01"}));
    QCOMPARE(ui().sample_save_path_edit->toPlainText(), name);
    QCOMPARE(ui().sample_save_file_button->text(), QString("Save Data"));
    QVERIFY(!window->sample_saving);
    QVERIFY(dialogs.notices.isEmpty());
}

void tst_sweeper_saving::select_all_numbers_the_files_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("plain name") << "m.csv" << QStringList({"m_0.csv", "m_1.csv", "m_2.csv"});
    QTest::newRow("dotted folder") << "data.v2/run.csv"
                                   << QStringList({"data.v2/run_0.csv", "data.v2/run_1.csv", "data.v2/run_2.csv"});
    QTest::newRow("no dot") << "data.v2/run" << QStringList({"data.v2/run", "data.v2/run", "data.v2/run"});
}

// Each pass goes to the chosen name with "_<pass>" before the first "." of the file's own name;
// a name without one takes them all.
void tst_sweeper_saving::select_all_numbers_the_files()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, files);
    QVERIFY(QDir().mkpath("data.v2"));
    record_passes(3);
    choose(ui().sweeper_save_mode_combox, ui().sweeper_save_mode_combox->findText("Select All"));
    save_as(answer);
    QCOMPARE(ui().sample_save_path_edit->toPlainText().split('\n'), files);
    if (files.first() != files.last()) {
        for (int pass = 0; pass < 3; ++pass)
            QCOMPARE(file_lines(files[pass]).first(), QString::number(pass) + ",2024-05-06 14:07:31");
    } else {
        // A name without a dot takes every pass, one block after the other.
        QCOMPARE(file_lines(files.first()).count("X1(Int Frequency),Y1(R),X2(Int Frequency),Y2(Xita)"), 3);
    }
    QVERIFY(dialogs.notices.isEmpty());
}

// "KVA_Data_Record" saves to the first free numbered record in the current directory, where the
// next dialog starts.
void tst_sweeper_saving::default_record_name()
{
    record_passes(1);
    save_as("KVA_Data_Record");
    const QString first = QDir::currentPath() + "/KVA_Data_Record.csv";
    QVERIFY(QFileInfo(first).isFile());
    save_as("KVA_Data_Record");
    QVERIFY(QFileInfo(QDir::currentPath() + "/KVA_Data_Record1.csv").isFile());
    QCOMPARE(dialogs.offered_names.at(1), first);
    QCOMPARE(window->save_path, QDir::currentPath() + "/KVA_Data_Record1.csv");
}

void tst_sweeper_saving::nothing_to_save_or_cancelled()
{
    save_as("x.csv");
    QVERIFY(dialogs.offered_names.isEmpty());
    dialogs.answers.clear();
    record_passes(1);
    ui().sample_save_path_edit->setText("before");
    ui().sample_save_file_button->click();
    QCOMPARE(dialogs.offered_names.size(), 1);
    QVERIFY(!window->sample_saving);
    QCOMPARE(window->save_path, QString("KVA_Data_Record"));
    QCOMPARE(ui().sample_save_path_edit->toPlainText(), QString("before"));
    QCOMPARE(ui().sample_save_file_button->text(), QString("Save Data"));
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
}

// A file in a folder that does not exist is reported; the other passes are still written.
void tst_sweeper_saving::unwritable_file_is_reported()
{
    record_passes(2);
    save_as("missing/x.csv");
    QCOMPARE(dialogs.notices.size(), 1);
    QVERIFY(dialogs.notices.first().contains(QDir::toNativeSeparators("missing/x.csv")));
    QVERIFY(!window->sample_saving);
    QCOMPARE(ui().sample_save_file_button->text(), QString("Save Data"));
}

// A second save into the same file keeps the first block; the second starts on a line of its own.
void tst_sweeper_saving::saving_twice_appends_a_block()
{
    record_passes(1);
    save_as("twice.csv");
    save_as("twice.csv");
    const QStringList lines = file_lines("twice.csv");
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(3), QString("2.0000000000e+03,2.5000000000e-01,2.0000000000e+03,-9.0000000000e+01"));
    QCOMPARE(lines.at(4), QString("0,2024-05-06 14:07:31"));
    QCOMPARE(lines.at(5), QString("X1(Int Frequency),Y1(R),X2(Int Frequency),Y2(Xita)"));
}

QTEST_MAIN(tst_sweeper_saving)
#include "tst_sweeper_saving.moc"
