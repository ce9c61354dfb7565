// Recording from the QK5140 window: the record button with its file choice, the record file's
// header and lines, failures shown to the operator, rows kept for their own file, and
// recording while readings stream in from another thread.

#include "lockin_amplifier_qk5140.h"
#include "record_file_checks.h"
#include "ui_lockin_amplifier_QK5140.h"

#include "lock_in_data_packet_manager.h"
#include "qk5140_test_support.h"
#include "save_file.h"
#include "window_entry_relay.h"

#include <QtTest>

#include <atomic>
#include <memory>

namespace {

const QString titles =
    "X,Y,R,Theta,Frequency,Noise,XH1,YH1,RH1,Theta H1,XH2,YH2,RH2,Theta H2,ADC1,ADC2,ADC3,ADC4";

// A poll reply whose quantities are all `value` but the reference frequency, 100 Hz.
QString reply_text(double value)
{
    QStringList fields;
    for (int field = 0; field < 18; ++field)
        fields << QString::number(field == 4 ? 100 : value, 'g', 17);
    fields << "0" << "1" << "0";
    return fields.join(',');
}

// The record line of such a reply: the frequency is the fifth column.
QString record_line_of(const QString &value_text)
{
    QStringList fields;
    for (int column = 0; column < 18; ++column)
        fields << (column == 4 ? QString("1.0000000000e+02") : value_text);
    return fields.join(',');
}

// The X column of each data line (after the header and the titles).
QVector<int> recorded_readings(const QString &file_name)
{
    QVector<int> readings;
    const QStringList lines = file_lines(file_name);
    for (int line = 2; line < lines.size(); ++line)
        readings << int(lines[line].section(',', 0, 0).toDouble());
    return readings;
}

} // namespace

class tst_qk5140_recording_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recording_through_the_button_data();
    void recording_through_the_button();
    void cancelled_dialog_leaves_the_window_idle();
    void next_dialog_offers_the_last_file();
    void default_answer_records_into_the_next_free_numbered_file();
    void unwritable_target_is_reported_and_nothing_records();
    void failed_line_ends_the_recording_and_goes_to_its_own_file_on_close();
    void readings_from_a_worker_thread_are_each_recorded_once();

private:
    Ui_lockin_amplifier_QK5140 &ui() { return *window->ui; }
    QString path(const QString &name) const { return QDir(dir->path()).filePath(name); }
    void feed(double value);
    void click_record_button() { QTest::mouseClick(ui().SaveFile_Button, Qt::LeftButton); }

    std::unique_ptr<temporary_current_directory> dir;
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<lockin_amplifier_QK5140> window;
    record_dialog_stand_in record_dialog;
};

void tst_qk5140_recording_window::initTestCase()
{
    init_window_test_resources();
}

void tst_qk5140_recording_window::init()
{
    dir = std::make_unique<temporary_current_directory>();
    QVERIFY(dir->isValid());
    store = install_data_store();
    window = std::make_unique<lockin_amplifier_QK5140>(nullptr);
    window->save_file->set_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 3, 59)); });

    record_dialog.install_on(*window);
}

void tst_qk5140_recording_window::cleanup()
{
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    dir.reset();
}

void tst_qk5140_recording_window::feed(double value)
{
    const int slot = store->ring_write_index();
    store->usart_buffer_analysis_qk5140(reply_text(value));
    window->update_display_from_packet({slot});
}

void tst_qk5140_recording_window::recording_through_the_button_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");

    QTest::newRow(".csv") << "run.csv" << "2024-05-06,14:03:59,Sample Rate(S):,0.5";
    QTest::newRow(".dat header with blanks, lines with commas") << "run.dat"
                                                                  << "2024-05-06 14:03:59 Sample Rate(S): 0.5";
}

// The header carries the interval as the field shows it, applied or not.
void tst_qk5140_recording_window::recording_through_the_button()
{
    QFETCH(QString, name);
    QFETCH(QString, header);

    feed(7);   // before the recording
    ui().Sample_Rate_Value->setText("0.5");
    record_dialog.answers << path(name);
    click_record_button();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Saving..."));
    QCOMPARE(ui().Save_Path_textEdit->toPlainText(), path(name));

    feed(0.5);
    feed(-1234.5);
    click_record_button();
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    feed(3);   // after it

    QCOMPARE(file_lines(path(name)),
             (QStringList{header, titles, record_line_of("5.0000000000e-01"), record_line_of("-1.2345000000e+03")}));
    QVERIFY(record_dialog.notices.isEmpty());
}

void tst_qk5140_recording_window::cancelled_dialog_leaves_the_window_idle()
{
    click_record_button();
    feed(1);

    QCOMPARE(record_dialog.offered_names, QStringList{"KVA_Data_Record"});
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(!window->recording->is_recording());
    QVERIFY(QDir(dir->path()).isEmpty());
}

void tst_qk5140_recording_window::next_dialog_offers_the_last_file()
{
    record_dialog.answers << path("first.csv");
    click_record_button();
    click_record_button();
    click_record_button();   // cancelled

    QCOMPARE(record_dialog.offered_names, (QStringList{"KVA_Data_Record", path("first.csv")}));
}

void tst_qk5140_recording_window::default_answer_records_into_the_next_free_numbered_file()
{
    for (const QString taken : {"KVA_Data_Record.csv", "KVA_Data_Record1.csv"}) {
        QFile file(path(taken));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    record_dialog.answers << "KVA_Data_Record";
    click_record_button();
    feed(1);
    click_record_button();

    const QString chosen = path("KVA_Data_Record2.csv");
    QCOMPARE(ui().Save_Path_textEdit->toPlainText(), chosen);
    QCOMPARE(file_lines(chosen).size(), 3);
    QCOMPARE(file_lines(path("KVA_Data_Record1.csv")), QStringList{""});
}

void tst_qk5140_recording_window::unwritable_target_is_reported_and_nothing_records()
{
    const QString unwritable = path("no such folder/run.csv");
    record_dialog.answers << unwritable;
    click_record_button();
    feed(1);

    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(!window->recording->is_recording());
    QCOMPARE(record_dialog.notices.size(), 1);
    QVERIFY2(record_dialog.notices.first().contains("run.csv"), qPrintable(record_dialog.notices.first()));
    QVERIFY(!QFile::exists(unwritable));
}

// A line that cannot be written ends the recording with a notice; it waits for its own file,
// never goes into a later recording, and is written when the window closes.
void tst_qk5140_recording_window::failed_line_ends_the_recording_and_goes_to_its_own_file_on_close()
{
    const QString first = path("first.csv");
    const QString second = path("second.csv");
    record_dialog.answers << first << second;
    click_record_button();
    feed(1);
    QVERIFY(QFile::remove(first));
    QVERIFY(QDir(dir->path()).mkdir("first.csv"));   // a folder cannot be appended to
    feed(2);

    QCOMPARE(record_dialog.notices.size(), 1);
    QCOMPARE(ui().SaveFile_Button->text(), QString("Save Data"));
    QVERIFY(!window->recording->is_recording());
    feed(3);   // idle: not recorded

    click_record_button();
    feed(4);
    click_record_button();
    QVERIFY(QDir(dir->path()).rmdir("first.csv"));
    window.reset();

    QCOMPARE(file_lines(first), (QStringList{"", record_line_of("2.0000000000e+00")}));
    QCOMPARE(recorded_readings(second), QVector<int>{4});
    QCOMPARE(record_dialog.notices.size(), 1);
}

// A worker hands over readings at 20 Hz, the way the display thread does, while the operator
// switches the chart class and the zoom and starts and stops recordings. Every reading kept
// while a recording ran is in its file exactly once.
void tst_qk5140_recording_window::readings_from_a_worker_thread_are_each_recorded_once()
{
    window_entry_relay relay(*store);
    relay.set_window(display_window_role::lock_in_panel, window.get());
    const int readings = 60;
    lock_in_data_packet_manager *const decoders = store.get();

    std::unique_ptr<QThread> worker(QThread::create([&relay, decoders] {
        for (int n = 0; n < readings; ++n) {
            QMetaObject::invokeMethod(
                decoders, [decoders, n] { decoders->usart_buffer_analysis_qk5140(reply_text(n)); },
                Qt::QueuedConnection);
            const int slot = n % store_layout::ring_slots;
            relay.call<lock_in_data_sink>(display_window_role::lock_in_panel, [slot](lock_in_data_sink &panel) {
                panel.update_display_from_packet({slot});
            });
            QThread::msleep(50);
        }
    }));

    struct recording_span
    {
        QString file;
        int first;   // first reading recorded
        int end;     // one past the last
    };
    QVector<recording_span> spans;
    // With one reading kept per entry, the next chart key is the next reading's number.
    const auto next_reading = [this] { return int(window->chart_series.next_key()); };
    const auto toggle_recording = [&] {
        if (window->recording->is_recording()) {
            click_record_button();
            spans.last().end = next_reading();
            return;
        }
        const QString file = path(QString("stress%1.csv").arg(spans.size()));
        record_dialog.answers << file;
        click_record_button();
        spans.append({file, next_reading(), -1});
    };

    int action = 0;
    QTimer operator_actions;
    connect(&operator_actions, &QTimer::timeout, this, [&] {
        switch (action++ % 4) {
        case 0:
            toggle_recording();
            break;
        case 1:
            ui().Chart_Display_Class->setCurrentIndex((action * 7) % 18);
            break;
        case 2:
            QTest::mouseClick(ui().Auto_Button, Qt::LeftButton);
            break;
        default:
            QTest::mouseClick(ui().Vertical_Button, Qt::LeftButton);
            break;
        }
    });
    operator_actions.start(70);
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000);
    QTRY_COMPARE(next_reading(), readings);
    operator_actions.stop();
    if (window->recording->is_recording())
        toggle_recording();

    QVERIFY(spans.size() >= 2);
    QVERIFY(record_dialog.notices.isEmpty());
    for (const recording_span &span : spans) {
        QVector<int> expected;
        for (int n = span.first; n < span.end; ++n)
            expected << n;
        QCOMPARE(file_lines(span.file).mid(0, 2), (QStringList{"2024-05-06,14:03:59,Sample Rate(S):,0.100", titles}));
        QCOMPARE(recorded_readings(span.file), expected);
    }
}

QTEST_MAIN(tst_qk5140_recording_window)
#include "tst_qk5140_recording_window.moc"
