// The chopper window's data entry: the digits and the bar, the chart's rolling window, automatic
// range and range label, the sample interval and the record file.

#include "chopper_qk7210.h"
#include "ui_Chopper_QK7210.h"

#include "chart_checks.h"
#include "form_checks.h"
#include "record_file_checks.h"
#include "save_file.h"
#include "window_sim_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

const QDateTime recorded_at(QDate(2024, 5, 6), QTime(14, 3, 59));

} // namespace

class tst_qk7210_live_data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void digits_and_bar_data();
    void digits_and_bar();
    void digits_follow_every_fourth_entry();
    void entries_come_from_the_store();

    void chart_keeps_the_newest_1001_points();
    void chart_starts_again_at_key_10000000();
    void automatic_range_data();
    void automatic_range();
    void range_label_follows_every_entry();

    void sample_interval_data();
    void sample_interval();

    void record_header_data();
    void record_header();
    void rows_go_out_in_blocks_of_100_and_the_rest_on_stop();
    void default_names_are_numbered();
    void failed_write_is_reported_and_its_rows_reach_their_file_later();

private:
    Ui_Chopper_QK7210 &ui() { return *window->ui; }
    void take(double hertz, int times = 1);
    QCPGraph *graph() const { return window->chart_graph; }

    std::unique_ptr<Chopper_QK7210> window;
    record_dialog_stand_in record_dialog;
};

void tst_qk7210_live_data::initTestCase()
{
    init_window_test_resources();
}

void tst_qk7210_live_data::init()
{
    Chopper_QK7210::reset_entry_counters();
    window = std::make_unique<Chopper_QK7210>(nullptr);
    record_dialog.install_on(*window);
    window->findChild<SaveFile *>()->set_clock([] { return recorded_at; });
}

void tst_qk7210_live_data::cleanup()
{
    window.reset();
}

void tst_qk7210_live_data::take(double hertz, int times)
{
    for (int i = 0; i < times; ++i)
        window->take_measured_frequency(hertz);
}

void tst_qk7210_live_data::digits_and_bar_data()
{
    QTest::addColumn<double>("hertz");
    QTest::addColumn<int>("blade");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("bar_text");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("250 Hz, full scale 200: held at 100") << 250.0 << 0 << "250.000" << " Hz" << 100 << "100.00%";
    QTest::newRow("150 Hz, full scale 600") << 150.0 << 1 << "150.000" << " Hz" << 25 << "25.00%";
    QTest::newRow("2500 Hz in kHz") << 2500.0 << 4 << "2.500" << " kHz" << 83 << "83.33%";
    QTest::newRow("999.9 Hz") << 999.9 << 0 << "999.900" << " Hz" << 100 << "100.00%";
    QTest::newRow("75.04 Hz, share truncated") << 75.04 << 0 << "75.040" << " Hz" << 37 << "37.52%";
    QTest::newRow("negative: an empty bar") << -5.0 << 0 << "-5.000" << " Hz" << 0 << "0.00%";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0 << "--" << "hz" << 0 << "--";
    QTest::newRow("infinite") << inf << 0 << "--" << "hz" << 0 << "--";
    QTest::newRow("9999999 Hz: the widest number") << 9999999.0 << 0 << "9999.999" << " kHz" << 100 << "100.00%";
    QTest::newRow("1e7 Hz: beyond the digits") << 1e7 << 0 << "--" << "hz" << 100 << "100.00%";
    QTest::newRow("1e308: beyond the digits") << 1e308 << 0 << "--" << "hz" << 100 << "100.00%";
    QTest::newRow("-1e308: beyond the digits") << -1e308 << 0 << "--" << "hz" << 0 << "0.00%";
}

// The fourth entry shows its frequency in Hz or kHz and its share of the blade's full scale.
void tst_qk7210_live_data::digits_and_bar()
{
    QFETCH(double, hertz);
    QFETCH(int, blade);

    window->parameters.blade_index = blade;
    ui().Frequency_progressBar->setValue(60);
    take(hertz, 4);
    QTEST(ui().Frequency_Value->text(), "digits");
    QTEST(ui().Frequency_Unit->text(), "unit");
    QTEST(ui().Frequency_progressBar->value(), "bar");
    QTEST(ui().Frequency_progressBar->format(), "bar_text");
}

// The program-wide count: a new window goes on where the last one stopped.
void tst_qk7210_live_data::digits_follow_every_fourth_entry()
{
    QSignalSpy shown(window.get(), &Chopper_QK7210::Send_ChangeFrequency_ProcessBar);
    QCOMPARE(ui().Frequency_Value->text(), QString("--"));
    take(10, 3);
    QCOMPARE(ui().Frequency_Value->text(), QString("--"));
    take(20);
    QCOMPARE(ui().Frequency_Value->text(), QString("20.000"));
    take(30, 3);
    QCOMPARE(ui().Frequency_Value->text(), QString("20.000"));
    take(40);
    QCOMPARE(ui().Frequency_Value->text(), QString("40.000"));
    take(50, 2);
    window = std::make_unique<Chopper_QK7210>(nullptr);
    take(60);
    QCOMPARE(ui().Frequency_Value->text(), QString("--"));
    take(70);
    QCOMPARE(ui().Frequency_Value->text(), QString("70.000"));
    QCOMPARE(shown.size(), 2);
}

// Each slot is read from the data store's frequency block; a slot outside the ring is skipped.
void tst_qk7210_live_data::entries_come_from_the_store()
{
    auto store = install_data_store();
    store->usart_buffer_analysis_qk7210("12.5");
    store->usart_buffer_analysis_qk7210("13.5");
    window->update_display_from_packet({0, -1, 1000, 1});
    lock_in_data_packet_manager_instance = nullptr;
    QCOMPARE(graph_values(graph()), (QVector<double>{12.5, 13.5}));
}

// The 1002nd point removes the first; the key axis spans the 1000 keys that end at the newest.
void tst_qk7210_live_data::chart_keeps_the_newest_1001_points()
{
    for (int i = 0; i < 1001; ++i)
        take(i);
    QCOMPARE(graph()->dataCount(), 1001);
    QCOMPARE(graph()->keyAxis()->range(), QCPRange(0, 1000));
    take(1001);
    QCOMPARE(graph()->dataCount(), 1001);
    QCOMPARE(graph_keys(graph()).first(), 1.0);
    QCOMPARE(graph_values(graph()).last(), 1001.0);
    QCOMPARE(graph()->keyAxis()->range(), QCPRange(1, 1001));
}

void tst_qk7210_live_data::chart_starts_again_at_key_10000000()
{
    window->chart_series = chart_history(qk7210::chart_classes(), 1e7 - 2);
    take(5, 2);
    QCOMPARE(graph_keys(graph()), (QVector<double>{1e7 - 2, 1e7 - 1}));
    take(6);
    QCOMPARE(graph_keys(graph()), QVector<double>{0});
    QCOMPARE(graph_values(graph()), QVector<double>{6});
}

void tst_qk7210_live_data::automatic_range_data()
{
    QTest::addColumn<QVector<double>>("readings");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    QTest::newRow("constant 5") << QVector<double>{5, 5, 5} << 4.8 << 5.2;
    QTest::newRow("3 and 1") << QVector<double>{3, 1} << 0.6 << 3.4;
    QTest::newRow("non-finite skipped") << (QVector<double>{2, std::numeric_limits<double>::quiet_NaN()}) << 1.8
                                        << 2.2;
}

// In Auto mode the value axis follows the stored readings; Vertical mode leaves it alone.
void tst_qk7210_live_data::automatic_range()
{
    QFETCH(QVector<double>, readings);
    QFETCH(double, lower);
    QFETCH(double, upper);
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };

    ui().Auto_Button->click();
    for (double value : readings)
        take(value);
    QVERIFY(near(ui().Chart->yAxis->range().lower, lower));
    QVERIFY(near(ui().Chart->yAxis->range().upper, upper));
    QVERIFY(ui().Chart->interactions() == QCP::Interactions());

    ui().Vertical_Button->click();
    take(1000);
    QVERIFY(near(ui().Chart->yAxis->range().upper, upper));
    QVERIFY(ui().Chart->interactions().testFlag(QCP::iRangeDrag));
}

// The label shows while a point lies outside the value axis, from no state before the first entry.
void tst_qk7210_live_data::range_label_follows_every_entry()
{
    QLabel *label = ui().Chart_Range_Ovld_State_label;
    QVERIFY(label->isHidden());
    take(150);
    QVERIFY(label->isHidden());
    take(250);
    QVERIFY(!label->isHidden());
    ui().Chart->yAxis->setRange(-300, 300);
    take(100);
    QVERIFY(label->isHidden());
}

void tst_qk7210_live_data::sample_interval_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("points");   // of 10 entries after the entry

    QTest::newRow("0.05: the shortest") << "0.05" << "0.100" << 10;
    QTest::newRow("0.25: two entries a step") << "0.25" << "0.250" << 5;
    QTest::newRow("0.5: every fifth") << "0.5" << "0.500" << 2;
    QTest::newRow("no number: the shortest") << "abc" << "0.100" << 10;
}

// One chart point (and record row) per step of the interval, counted from the entry.
void tst_qk7210_live_data::sample_interval()
{
    QFETCH(QString, typed);
    QFETCH(int, points);

    type_and_finish(ui().Sample_Rate_Value, typed);
    QTEST(ui().Sample_Rate_Value->text(), "shown");
    take(1, 10);
    QCOMPARE(graph()->dataCount(), points);
}

void tst_qk7210_live_data::record_header_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("first_line");

    QTest::newRow(".csv") << "run.csv" << "2024-05-06,14:03:59,Sample Rate(S):,0.100";
    QTest::newRow(".dat") << "run.dat" << "2024-05-06 14:03:59 Sample Rate(S): 0.100";
}

// Header, the column title and one row per kept entry, in exponent form with 10 decimals.
void tst_qk7210_live_data::record_header()
{
    QFETCH(QString, file);
    QFETCH(QString, first_line);
    const temporary_current_directory directory;
    QVERIFY(directory.isValid());

    record_dialog.answers << file;
    ui().SaveFile_Button->click();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));
    QCOMPARE(ui().Save_Path_textEdit->toPlainText(), file);
    take(25);
    take(2500.5);
    ui().SaveFile_Button->click();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QCOMPARE(file_lines(file), (QStringList{first_line, "Frequency", "2.5000000000e+01", "2.5005000000e+03"}));
}

// Nothing is written before 100 rows wait; then 100 go at once; stopping writes the 37 left.
void tst_qk7210_live_data::rows_go_out_in_blocks_of_100_and_the_rest_on_stop()
{
    const temporary_current_directory directory;
    QVERIFY(directory.isValid());
    record_dialog.answers << "blocks.csv";
    ui().SaveFile_Button->click();
    take(25, 99);
    QCOMPARE(file_lines("blocks.csv").size(), 2);
    take(25);
    QCOMPARE(file_lines("blocks.csv").size(), 2 + 100);
    take(25, 37);
    QCOMPARE(file_lines("blocks.csv").size(), 2 + 100);
    ui().SaveFile_Button->click();
    QCOMPARE(file_lines("blocks.csv").size(), 2 + 137);
    QVERIFY(record_dialog.notices.isEmpty());
}

// The dialog's default answer takes the first free numbered name in the current directory.
void tst_qk7210_live_data::default_names_are_numbered()
{
    const temporary_current_directory directory;
    QVERIFY(directory.isValid());
    record_dialog.answers << "KVA_Data_Record" << "KVA_Data_Record";
    for (const char *expected : {"KVA_Data_Record.csv", "KVA_Data_Record1.csv"}) {
        ui().SaveFile_Button->click();
        QCOMPARE(QFileInfo(ui().Save_Path_textEdit->toPlainText()).fileName(), QString(expected));
        take(25);
        ui().SaveFile_Button->click();
        QCOMPARE(file_lines(expected).size(), 3);
    }
}

// A block that cannot be written is reported and ends the recording; its rows wait for their own
// file and reach it when the window closes, once the file can be written again.
void tst_qk7210_live_data::failed_write_is_reported_and_its_rows_reach_their_file_later()
{
    const temporary_current_directory directory;
    QVERIFY(directory.isValid());
    QDir here = QDir::current();
    QVERIFY(here.mkdir("folder"));
    record_dialog.answers << "folder/run.csv";
    ui().SaveFile_Button->click();
    take(25, 99);
    QVERIFY(here.rename("folder", "away"));
    take(26);
    QCOMPARE(record_dialog.notices.size(), 1);
    QVERIFY(record_dialog.notices.first().contains("run.csv"));
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    take(27, 5);   // not recording: no rows
    QVERIFY(here.rename("away", "folder"));
    window.reset();
    const QStringList lines = file_lines("folder/run.csv");
    QCOMPARE(lines.size(), 2 + 100);
    QCOMPARE(lines.mid(2).filter("2.5000000000e+01").size(), 99);
    QCOMPARE(lines.last(), QString("2.6000000000e+01"));
}

QTEST_MAIN(tst_qk7210_live_data)
#include "tst_qk7210_live_data.moc"
