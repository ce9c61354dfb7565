// The QK6160 window's data entry: ring slots that the data store's own decoder filled from
// simulated frames reach the charts, their sample stores, the monitors, the status steps and the
// record file at the cadences of the sample interval.

#include "lock_in_qk6160_window.h"
#include "ui_lock_in_qk6160_window.h"

#include "chart_checks.h"
#include "decoded_frame_feed.h"
#include "frame_builder.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "save_file.h"
#include "window_sim_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using store_layout::ring_slots;

QString file_text(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no file)");
    return QString::fromLatin1(file.readAll());
}

// The rows of a record file after its two header lines.
QStringList record_rows(const QString &name)
{
    return file_text(name).split('\n').mid(2);
}

} // namespace

class tst_qk6160_live_data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cadence_data();
    void cadence();
    void chart_values_by_quantity_data();
    void chart_values_by_quantity();
    void monitor_list_order();
    void phase_unwrapping();
    void key_counter_restart();
    void sample_interval_data();
    void sample_interval();

    void record_file_layout_data();
    void record_file_layout();
    void record_blocks_run_on_across_recordings();
    void cancelled_dialog_changes_nothing();
    void unwritable_file_is_reported();

private:
    Ui_lock_in_qk6160_window &ui() { return *window->ui; }
    // Decodes one frame of the builder into the store and hands its 100 slots to the window.
    void feed_frame();
    // `count` entries of frames as the builder now makes them.
    void feed_entries(int count);
    void set_rate(qint32 rate);
    // The store's value of `block` in the ring slot written last.
    double stored(int block) const;
    void start_recording(const QString &name);

    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<frame_builder> frames;
    std::unique_ptr<decoded_frame_feed> feed;
    std::unique_ptr<lock_in_qk6160_window> window;
    QTemporaryDir directory;
    QStringList notices;
};

void tst_qk6160_live_data::initTestCase()
{
    init_window_test_resources();
    QVERIFY(directory.isValid());
}

void tst_qk6160_live_data::init()
{
    store = install_data_store();
    frames = std::make_unique<frame_builder>(frame_kind::qk6160);
    feed = std::make_unique<decoded_frame_feed>(*store, *frames, &lock_in_data_packet_manager::qk6160_data_packet_analysis);
    lock_in_qk6160_window::reset_entry_counters();
    window = std::make_unique<lock_in_qk6160_window>(nullptr);
    window->set_record_failure_notice([this](QWidget *, const QString &text) { notices << text; });
    window->data_record.save_file->set_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 3, 59)); });
    notices.clear();
    // Demodulator 1's phase and every other column at values of their own.
    for (int column = 0; column < frames->layout().columns.size(); ++column)
        for (int record = 0; record < 100; ++record)
            frames->set_value(column, record, 0.001 * (column + 1) + 1e-6 * record);
}

void tst_qk6160_live_data::cleanup()
{
    window.reset();
    feed.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
}

void tst_qk6160_live_data::feed_frame()
{
    window->update_display_from_packet(feed->next_frame());
}

void tst_qk6160_live_data::feed_entries(int count)
{
    QVERIFY(count % 100 == 0);
    for (int i = 0; i < count / 100; ++i)
        feed_frame();
}

void tst_qk6160_live_data::set_rate(qint32 rate)
{
    window->data_record.interval.decimation = rate;
    window->data_record.countdown.restart(rate);
}

double tst_qk6160_live_data::stored(int block) const
{
    return feed->stored(block);
}

void tst_qk6160_live_data::start_recording(const QString &name)
{
    window->set_record_file_chooser([name](QWidget *, const QString &) { return name; });
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(ui().save_file_button_tab->text(), QString("Saving..."));
}

void tst_qk6160_live_data::cadence_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("monitor_every");   // entries between two monitor lists

    QTest::newRow("1") << 1 << 100;
    QTest::newRow("33") << 33 << 132;
    QTest::newRow("50") << 50 << 100;
    QTest::newRow("60") << 60 << 120;
    QTest::newRow("99") << 99 << 198;
    QTest::newRow("100") << 100 << 100;
}

void tst_qk6160_live_data::cadence()
{
    QFETCH(int, rate);
    QFETCH(int, monitor_every);

    set_rate(rate);
    QSignalSpy monitors(window.get(), &lock_in_qk6160_window::sned_monitor_numeric_display_signal);
    QSignalSpy overloads(window.get(), &lock_in_qk6160_window::send_chart_range_overload_signal);
    QSignalSpy components(window.get(), &lock_in_qk6160_window::send_compent_display_signal);
    QSignalSpy ranges(window.get(), &lock_in_qk6160_window::sned_adc_range_display_signal);

    const int entries = 1200;
    feed_entries(entries);
    QCOMPARE(window->chart_trace_a.record.sample_key, double(entries / rate));
    QCOMPARE(window->chart_trace_b.record.sample_key, double(entries / rate));
    QCOMPARE(monitors.size(), entries / monitor_every);
    // The stores keep the last 999 samples.
    const QVector<double> &keys = window->chart_trace_b.history.sample_slots[chart_key_slot];
    QCOMPARE(keys.size(), std::min(entries / rate, 999));
    QCOMPARE(keys.last(), double(entries / rate));

    // The status steps on every 100th entry whatever the rate: both chart lamps, the frequency
    // (code 41); neither the converter range nor the PLL state while their bytes are unknown.
    QCOMPARE(overloads.size(), 2 * entries / 100);
    int frequencies = 0;
    for (const QList<QVariant> &emission : components) {
        const auto code = emission.at(1).value<lock_in_component_update_type>();
        QVERIFY2(code != update_pll_lock, "no PLL state while its byte is unknown");
        if (code == update_frequency_state)
            ++frequencies;
    }
    QCOMPARE(frequencies, entries / 100);
    QCOMPARE(ranges.size(), 0);
}

void tst_qk6160_live_data::chart_values_by_quantity_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("block");   // -1: no data

    QTest::newRow("Demod 2 X Noise") << 33 << 331;
    QTest::newRow("SIGIN 2 ADC") << 92 << 365;
    QTest::newRow("SIGIN 2 LF ADC") << 93 << 367;
    QTest::newRow("AUXIN 1 ADC") << 95 << 360;
    QTest::newRow("Demod 4 Basic Freq") << 51 << 323;
    QTest::newRow("Demod 3 Y") << 18 << 162;
    QTest::newRow("Demod 3 X Noise") << 34 << -1;
}

void tst_qk6160_live_data::chart_values_by_quantity()
{
    QFETCH(int, quantity);
    QFETCH(int, block);

    set_rate(100);
    window->chart_trace_a.choose_class(quint32(quantity), qk6160::model_type);
    feed_frame();
    const QVector<double> drawn = graph_values(window->chart_trace_a.graph());
    QCOMPARE(drawn.size(), 1);
    const std::optional<int> slot = chart_sample_slot(quint32(quantity));
    QVERIFY(slot);
    const QVector<double> &history = window->chart_trace_a.history.sample_slots[std::size_t(*slot)];
    if (block < 0) {
        QCOMPARE(drawn.first(), 0.0);
        QVERIFY(history.isEmpty());
    } else {
        QCOMPARE(drawn.first(), stored(block));
        QCOMPARE(history, QVector<double>{stored(block)});
    }
    // Every quantity and the key went into both stores.
    QCOMPARE(window->chart_trace_b.history.sample_slots[chart_key_slot], QVector<double>{1.0});
    QCOMPARE(window->chart_trace_b.history.sample_slots[92], QVector<double>{stored(364)});
}

void tst_qk6160_live_data::monitor_list_order()
{
    set_rate(100);
    QSignalSpy monitors(window.get(), &lock_in_qk6160_window::sned_monitor_numeric_display_signal);
    feed_frame();
    QCOMPARE(monitors.size(), 1);
    const QList<qreal> list = monitors.first().first().value<QList<qreal>>();
    QList<qreal> expected;
    for (int d = 0; d < 4; ++d)
        expected << stored(d) << stored(80 + d) << stored(160 + d) << stored(240 + d) << stored(320 + d);
    expected << stored(360) << stored(361) << stored(362) << stored(363) << stored(330) << stored(364) << stored(366)
             << stored(331) << stored(365) << stored(367);
    QCOMPARE(list, expected);
}

// +179 then -179 continues as +181 in the chart, the monitor list and the record row, while the
// store keeps -179; off and on again starts over from the raw phase.
void tst_qk6160_live_data::phase_unwrapping()
{
    const int phase = frames->column_of_block(240);
    for (int record = 0; record < 99; ++record)
        frames->set_value(phase, record, 179);
    frames->set_value(phase, 99, -179);
    set_rate(1);
    window->chart_trace_b.choose_class(24, qk6160::model_type);
    ui().unwrapp_combox_tab_a->setCurrentIndex(1);
    QSignalSpy monitors(window.get(), &lock_in_qk6160_window::sned_monitor_numeric_display_signal);
    const QString name = directory.filePath("unwrapped.csv");
    start_recording(name);

    feed_frame();
    QCOMPARE(graph_values(window->chart_trace_b.graph()).last(), 181.0);
    QCOMPARE(graph_values(window->chart_trace_b.graph()).at(98), 179.0);
    QCOMPARE(window->chart_trace_b.history.sample_slots[48].last(), 181.0);
    QCOMPARE(monitors.size(), 1);
    QCOMPARE(monitors.first().first().value<QList<qreal>>().at(3), 181.0);
    QCOMPARE(stored(240), -179.0);
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(record_rows(name).last().split(',').at(3), QString::number(181.0, 'e', 10));

    // Off: the raw phase; on again: from the raw phase on.
    ui().unwrapp_combox_tab_a->setCurrentIndex(0);
    frames->set_value(phase, 0, -179);
    feed_frame();
    QCOMPARE(graph_values(window->chart_trace_b.graph()).last(), -179.0);
    ui().unwrapp_combox_tab_a->setCurrentIndex(1);
    for (int record = 0; record < 100; ++record)
        frames->set_value(phase, record, -179);
    feed_frame();
    QCOMPARE(graph_values(window->chart_trace_b.graph()).last(), -179.0);
}

// At key 1e7 the store (one sample earlier) and the chart start over, once each; the store then
// fills up again.
void tst_qk6160_live_data::key_counter_restart()
{
    set_rate(100);
    trace_chart &chart = window->chart_trace_a;
    feed_frame();
    feed_frame();
    QCOMPARE(chart.graph()->dataCount(), 2);
    chart.record.sample_key = 1e7 - 1;

    feed_frame();   // point at 1e7 - 1, samples at key 1e7: the store starts over
    QCOMPARE(chart.history.sample_slots[chart_key_slot], QVector<double>{1e7});
    QCOMPARE(chart.graph()->dataCount(), 1);   // the points below key - 1000 went
    feed_frame();   // point at 1e7: the chart starts over
    QCOMPARE(chart.graph()->dataCount(), 1);
    QCOMPARE(chart.graph()->data()->at(0)->key, 1e7);
    QCOMPARE(chart.record.sample_key, 1e7 + 1);
    QCOMPARE(chart.history.sample_slots[chart_key_slot], (QVector<double>{1e7, 1e7 + 1}));
    feed_frame();
    QCOMPARE(chart.graph()->dataCount(), 2);
    QCOMPARE(chart.history.sample_slots[chart_key_slot].size(), 3);
}

void tst_qk6160_live_data::sample_interval_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rate");

    QTest::newRow("0") << "0" << "0.001" << 1;
    QTest::newRow("abc") << "abc" << "0.001" << 1;
    QTest::newRow("0.0005") << "0.0005" << "0.001" << 1;
    QTest::newRow("0.1") << "0.1" << "0.100" << 100;
    QTest::newRow("0.01") << "0.01" << "0.010" << 9;
    QTest::newRow("0.005") << "0.005" << "0.005" << 4;
    QTest::newRow("0.009") << "0.009" << "0.009" << 8;
    QTest::newRow("0.003") << "0.003" << "0.003" << 3;
    QTest::newRow("0.0015") << "0.0015" << "0.002" << 1;
    QTest::newRow("nan") << "nan" << "0.001" << 1;
    QTest::newRow("inf") << "inf" << "0.001" << 1;
    QTest::newRow("1e12: a day") << "1e12" << "86400.000" << 86400000;
}

void tst_qk6160_live_data::sample_interval()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, rate);

    QLineEdit *field = ui().sample_rate_value_tab;
    field->setText(typed);
    QMetaObject::invokeMethod(field, "editingFinished");
    QCOMPARE(field->text(), shown);
    QCOMPARE(window->data_record.interval.decimation, rate);

    // The next chart sample comes `rate` entries later.
    if (rate <= 100) {
        feed_frame();
        QCOMPARE(window->chart_trace_a.record.sample_key, double(100 / rate));
    }
}

void tst_qk6160_live_data::record_file_layout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("first_line");

    QTest::newRow("csv") << "record.csv" << "2024-05-06,14:03:59,Sample Rate(S):,0.100";
    QTest::newRow("dat") << "record.dat" << "2024-05-06 14:03:59 Sample Rate(S): 0.100";
}

void tst_qk6160_live_data::record_file_layout()
{
    QFETCH(QString, file);
    QFETCH(QString, first_line);

    const QString name = directory.filePath(file);
    QFile::remove(name);
    set_rate(1);
    start_recording(name);
    QCOMPARE(ui().save_path_text_tab->toPlainText(), name);

    feed_frame();   // 100 rows: still pending
    QCOMPARE(file_text(name).count('\n'), 1);
    // The 101st row writes the first 100.
    set_rate(100);
    feed_frame();
    QStringList lines = file_text(name).split('\n');
    QCOMPARE(lines.size(), 2 + 100);
    QCOMPARE(lines.at(0), first_line);
    QCOMPARE(lines.at(1), qk6160::record_titles());
    QCOMPARE(lines.at(1).size(), 398);

    // Each row: the frame builder's values of its record, in the titles' order.
    const QList<int> blocks{80,  160, 0,   240, 330, 320, 81,  161, 1,   241, 331, 321, 82,  162, 2,
                            242, 322, 83,  163, 3,   243, 323, 360, 361, 362, 363, 364, 365, 366, 367};
    for (int record : {0, 57, 99}) {
        QStringList expected;
        for (int block : blocks)
            expected << QString::number(frames->value(frames->column_of_block(block), record), 'e', 10);
        QCOMPARE(lines.at(2 + record), expected.join(','));
    }

    // The rest at the stop, without a final line break.
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(ui().save_file_button_tab->text(), QString("Save Data"));
    QCOMPARE(record_rows(name).size(), 101);
    QVERIFY(!file_text(name).endsWith('\n'));

    // The same file again: a second header on a line of its own after the last row.
    start_recording(name);
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    lines = file_text(name).split('\n');
    QCOMPARE(lines.size(), 2 + 101 + 2);
    QCOMPARE(lines.at(2 + 101), first_line);
    QCOMPARE(lines.last(), qk6160::record_titles());
    QVERIFY(notices.isEmpty());
}

// The row count runs on across recordings: stopped after 37 rows, the next recording writes
// nothing at its 64th row and 100 rows at its 164th.
void tst_qk6160_live_data::record_blocks_run_on_across_recordings()
{
    set_rate(1);
    const QString first = directory.filePath("first.csv");
    const QString second = directory.filePath("second.csv");
    QFile::remove(first);
    QFile::remove(second);

    start_recording(first);
    window->data_record.countdown.restart(1);
    for (int i = 0; i < 37; ++i)
        window->take_ring_entry({}, {});
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(record_rows(first).size(), 37);

    start_recording(second);
    for (int i = 0; i < 63; ++i)
        window->take_ring_entry({}, {});
    QCOMPARE(record_rows(second).size(), 0);
    window->take_ring_entry({}, {});   // row 64: the count wraps, 63 pending are too few
    QCOMPARE(record_rows(second).size(), 0);
    for (int i = 0; i < 99; ++i)
        window->take_ring_entry({}, {});
    QCOMPARE(record_rows(second).size(), 0);
    window->take_ring_entry({}, {});   // row 164
    QCOMPARE(record_rows(second).size(), 100);
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(record_rows(second).size(), 164);
}

void tst_qk6160_live_data::cancelled_dialog_changes_nothing()
{
    window->set_record_file_chooser([](QWidget *, const QString &) { return QString(); });
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(ui().save_file_button_tab->text(), QString("Save Data"));
    QVERIFY(!window->data_record.file->is_recording());
    QVERIFY(ui().save_path_text_tab->toPlainText().isEmpty());
    QCOMPARE(window->data_record.file->file_name(), QString("KVA_Data_Record"));
}

void tst_qk6160_live_data::unwritable_file_is_reported()
{
    window->set_record_file_chooser([this](QWidget *, const QString &) {
        return directory.filePath("missing/folder/record.csv");
    });
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().contains("record.csv"));
    QCOMPARE(ui().save_file_button_tab->text(), QString("Save Data"));
    QVERIFY(!window->data_record.file->is_recording());
}

QTEST_MAIN(tst_qk6160_live_data)
#include "tst_qk6160_live_data.moc"
