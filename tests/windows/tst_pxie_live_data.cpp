// The PXIe window's data entry: records decoded into the data store and handed to the window
// reach the chart, the history of every quantity, the numeric monitors and the lamps at their
// pace; the chart class picks the series and the value axis; the monitors follow their rules.

#include "lockin_amplifier_pxie.h"
#include "ui_Lockin_Amplifier_PXIE.h"

#include "frame_builder.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "numeric_monitor_panels.h"
#include "pxie_live_data.h"
#include "window_commands.h"
#include "window_entry_relay.h"
#include "window_sim_fixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

// Qt Test cases for the PXIe lock-in window's live data path, from decoded records to what the
// window shows. Each test builds a fresh data store and window with make_window, then feeds serial
// replies or TCP frames through the store's decoders and passes the ring slots just written to the
// window's single or batch entry. It then checks chart points, per-quantity histories, axis
// ranges, emitted signals and monitor panel texts and geometry. The store, the window and the
// frame sequence byte are shared fixture state, and cleanup tears them down after every test.
// range_text formats a range to 17 significant digits so that failure messages show exact bounds.
QString range_text(const QCPRange &range)
{
    return QString("%1 .. %2").arg(range.lower, 0, 'g', 17).arg(range.upper, 0, 'g', 17);
}

namespace {

constexpr int serial_r_field = 2;  // R of the base demodulator in the serial reply
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Collects every item text of a combo box in index order; the worker test cycles through these to
// visit every chart class.
QStringList all_texts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The panels of the monitor list, first to last.
QVector<const numeric_monitor_node *> monitor_nodes(const numeric_monitor_panels &panels)
{
    QVector<const numeric_monitor_node *> nodes;
    for (const numeric_monitor_node *node = panels.numeric_monitor_tail(); node->previous; node = node->previous)
        nodes.prepend(node);
    return nodes;
}

// Compares both ends within a tolerance of 1e-9 times the larger magnitude of b's ends. When b is
// (0, 0) the scale is zero, so only an exact match passes.
bool same_range(const QCPRange &a, const QCPRange &b)
{
    const double scale = std::max(std::fabs(b.lower), std::fabs(b.upper));
    return std::fabs(a.lower - b.lower) <= 1e-9 * scale && std::fabs(a.upper - b.upper) <= 1e-9 * scale;
}

// Assumes the tree's model is a QStandardItemModel. It searches the whole tree for an exact text
// match and returns the first hit, or an invalid index when no item matches.
QModelIndex tree_item(const QTreeView *tree, const QString &text)
{
    const auto *model = static_cast<const QStandardItemModel *>(tree->model());
    const QList<QStandardItem *> found = model->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first()->index();
}

} // namespace

// Needed so QCPRange can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QCPRange)

class tst_pxie_live_data : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these private slots in declaration order, and each name_data slot supplies the
    // rows for the test of the same name.
    void initTestCase();
    void cleanup();

    void pacing_data();
    void pacing();
    void batch_numeric_and_lamp_countdowns();
    void hub_with_all_queries_every_channel_and_shows_channel_1();
    void serial_harmonic_lamp_follows_the_reply();

    void chart_keeps_the_last_1000_points();
    void class_without_series_still_advances_the_key();
    void key_ten_million_starts_again_empty();
    void automatic_range_data();
    void automatic_range();

    void chart_class_data();
    void chart_class();
    void range_read_back_keeps_a_phase_axis();
    void wave_switch_stops_and_starts_the_display();

    void amplitude_monitor_rules_data();
    void amplitude_monitor_rules();
    void frequency_monitor_texts();
    void new_window_shows_r_and_theta_of_channel_1_data();
    void new_window_shows_r_and_theta_of_channel_1();
    void tree_double_click_adds_monitors();
    void monitors_show_their_channel_block();
    void closing_the_only_monitor_leaves_new_in_place();

    void entries_from_a_worker_while_the_chart_changes();

private:
    // Replaces the store and window with new ones; the previous test's objects were already
    // released by cleanup.
    void make_window(int channels, bool tcp);
    Ui_Lockin_Amplifier_PXIE &ui() { return *window->ui; }
    QCPGraph *graph() { return window->chart_graph; }
    // One serial reply with R of the base demodulator `r`; returns its slot.
    int feed_serial(double r, int pll = 0, int overload = 0);
    // One TCP frame of 100 records; flagged records only where `flagged` says so (all when empty).
    void feed_frame(const QVector<int> &flagged = {});

    // Declared before the window, so on destruction the window goes first; cleanup resets them in
    // the same order.
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<Lockin_Amplifier_PXIE> window;
    // Stamped into each TCP frame and incremented afterwards; being quint8, it wraps to 0 after
    // 255.
    quint8 sequence = 1;
};

void tst_pxie_live_data::initTestCase()
{
    // Runs once before the first test.
    init_window_test_resources();
}

void tst_pxie_live_data::cleanup()
{
    // Runs after every test. The window is destroyed before the store it reads from, and the
    // global manager pointer is cleared before that store is freed. Resetting the shared
    // countdowns keeps one test's pace from leaking into the next.
    window.reset();
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
    pxie::shared_entry_countdowns() = {};
}

void tst_pxie_live_data::make_window(int channels, bool tcp)
{
    store = install_data_store();
    // Arguments are the parent, the channel count, the two limits used by the test and the TCP
    // flag; the tests use 1 or 10 channels.
    window = std::make_unique<Lockin_Amplifier_PXIE>(nullptr, channels, 1e-6, 1e6, tcp);
    window->resize(1350, 730);
    // Cleared after construction, so any countdown ticks taken while the window was built are
    // discarded.
    pxie::shared_entry_countdowns() = {};
}

int tst_pxie_live_data::feed_serial(double r, int pll, int overload)
{
    reply_builder reply(reply_kind::pxie_serial);
    reply.set_field(serial_r_field, r);
    reply.set_field(store_layout::pxie_reply_pll_field, pll);
    reply.set_field(store_layout::pxie_reply_overload_field, overload);
    // Read before decoding, because the decoder writes the reply into this slot and advances the
    // write index.
    const int slot = store->ring_write_index();
    store->usart_buffer_analysis_pxie(reply.text());
    // Hands the window only this slot, through its single-entry path.
    window->update_display_from_packet({slot});
    return slot;
}

void tst_pxie_live_data::feed_frame(const QVector<int> &flagged)
{
    frame_builder frame(frame_kind::pxie_tcp);
    frame.set_sequence_byte(sequence++);
    if (!flagged.isEmpty()) {
        // When flagged is non-empty, each record's status is set explicitly to 1 or 0; otherwise
        // the builder's statuses are left as they are.
        for (int record = 0; record < frame.layout().records; ++record)
            frame.set_slot_status(record, flagged.contains(record) ? 1 : 0);
    }
    // Every slot from this index up to the new write index is what the decoder wrote for this
    // frame.
    const int first = store->ring_write_index();
    store->ethernet_packet_analysis_pxie(frame.frame());
    QVector<int> entries;
    // Steps with next_ring_index so the walk follows the ring when the write index wraps.
    for (int slot = first; slot != store->ring_write_index(); slot = store_layout::next_ring_index(slot))
        entries << slot;
    // One ring slot per record is expected, so with 100 records the batch holds 100 entries.
    QCOMPARE(entries.size(), frame.layout().records);
    window->update_display_from_packet_batch(entries);
}

void tst_pxie_live_data::pacing_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<int>("trigger_source");
    QTest::addColumn<QVector<int>>("flagged");
    QTest::addColumn<int>("frames_or_records");
    QTest::addColumn<int>("points");

    // Batch: 3 frames of 100 records give one point each, so 3 points. Single: 5 replies give 5
    // points. Trigger: 3 flagged records per frame times 2 frames give 6 points.
    QTest::newRow("batch, one point per 100 records") << true << 0 << QVector<int>{} << 3 << 3;
    QTest::newRow("single, a point for every record") << false << 0 << QVector<int>{} << 5 << 5;
    QTest::newRow("trigger: flagged records only") << true << 1 << QVector<int>{0, 7, 99} << 2 << 6;
}

void tst_pxie_live_data::pacing()
{
    QFETCH(bool, tcp);
    QFETCH(int, trigger_source);
    QFETCH(QVector<int>, flagged);
    QFETCH(int, frames_or_records);
    QFETCH(int, points);

    make_window(1, tcp);
    // Set before any data arrives, so every record is judged under this source.
    window->tables.trigger_sample_source = trigger_source;
    for (int n = 0; n < frames_or_records; ++n) {
        if (tcp)
            feed_frame(flagged);
        else
            feed_serial(0.1);
    }
    // The graph and the history must agree on how many keys were added.
    QCOMPARE(graph()->dataCount(), points);
    QCOMPARE(window->chart_records.keys().size(), points);
}

// Every record is drawn (interval of one record); the numeric values follow the 100th call and
// then every 150th, the lamps every 100th.
void tst_pxie_live_data::batch_numeric_and_lamp_countdowns()
{
    make_window(1, true);
    // From here the countdown steps by one per record, so the 100 records of a frame make 100
    // calls.
    window->sample_countdown.restart(1);
    QSignalSpy numeric(window.get(), &Lockin_Amplifier_PXIE::numericvalue_flush_send);
    QSignalSpy range(window.get(), &Lockin_Amplifier_PXIE::chart_range_check_display_send);
    QSignalSpy lamps(window.get(), &Lockin_Amplifier_PXIE::pll_state_display_send);
    QSignalSpy frequency(window.get(), &Lockin_Amplifier_PXIE::frequency_state_display_send);

    feed_frame();
    // After call 100: the first numeric flush, range check and lamp update have each fired once.
    QCOMPARE(numeric.size(), 1);
    QCOMPARE(range.size(), 1);
    QCOMPARE(lamps.size(), 1);
    // A one-channel window flushes 37 values per numeric update.
    QCOMPARE(numeric.first().first().value<QVector<qreal>>().size(), 37);
    feed_frame();
    // Call 200: the next numeric flush is due at 250, so the count stays at 1 while the lamps
    // reach 2.
    QCOMPARE(numeric.size(), 1);
    QCOMPARE(lamps.size(), 2);
    feed_frame();
    QCOMPARE(numeric.size(), 2);  // call 250
    feed_frame();
    QCOMPARE(numeric.size(), 3);  // call 400
    QCOMPARE(lamps.size(), 4);
    // The frequency state carries a real number, not NaN.
    QVERIFY(!std::isnan(frequency.last().first().toDouble()));

    // Stopped, nothing is drawn or refreshed; the lamps go on.
    window->toggle_wave_display();
    const int points = graph()->dataCount();
    feed_frame();
    // While stopped, the frame adds no point and no numeric flush, but the lamp update still fires
    // at call 500.
    QCOMPARE(graph()->dataCount(), points);
    QCOMPARE(numeric.size(), 3);
    QCOMPARE(lamps.size(), 5);
}

void tst_pxie_live_data::hub_with_all_queries_every_channel_and_shows_channel_1()
{
    make_window(10, false);
    // Channel 0 selects all channels of the hub.
    window->select_channel(0);
    const auto commands = command_spy(window.get(), &Lockin_Amplifier_PXIE::instrument_command_send);
    QSignalSpy pll(window.get(), &Lockin_Amplifier_PXIE::pll_state_display_send);
    QSignalSpy overload(window.get(), &Lockin_Amplifier_PXIE::overload_state_display_send);
    QSignalSpy harmonics(window.get(), &Lockin_Amplifier_PXIE::harmonic_state_display_send);

    feed_serial(0.1, 1, 1);
    QStringList expected;
    // Queries go out grouped by kind: *PLL?1 to *PLL?10, then OVLD?1 to OVLD?10.
    for (const char *query : {"*PLL?", "OVLD?"}) {
        for (int channel = 1; channel <= 10; ++channel)
            expected << QString(query) + QString::number(channel);
    }
    QStringList sent;
    for (const QList<QVariant> &command : *commands)
        sent << command.first().toString();
    QCOMPARE(sent, expected);
    QCOMPARE(pll.last().first().toBool(), true);
    QCOMPARE(overload.last().first().toBool(), true);
    // On this path the serial reply raises no harmonic lamp signal.
    QVERIFY(harmonics.isEmpty());

    // One channel selected: its two queries.
    window->select_channel(3);
    commands->clear();
    feed_serial(0.1);
    QCOMPARE(commands->size(), 2);
    QCOMPARE(commands->at(0).first().toString(), QString("*PLL?3"));
    QCOMPARE(commands->at(1).first().toString(), QString("OVLD?3"));
}

void tst_pxie_live_data::serial_harmonic_lamp_follows_the_reply()
{
    make_window(1, false);
    QSignalSpy harmonics(window.get(), &Lockin_Amplifier_PXIE::harmonic_state_display_send);
    reply_builder reply(reply_kind::pxie_serial);
    // Fills the seven harmonic fields with 2 to 8 so each position in the emitted states can be
    // told apart.
    for (int d = 0; d < 7; ++d)
        reply.set_field(store_layout::pxie_reply_harmonic_field + d, 2 + d);
    const int slot = store->ring_write_index();
    store->usart_buffer_analysis_pxie(reply.text());
    window->update_display_from_packet({slot});
    QCOMPARE(harmonics.size(), 1);
    const auto states = harmonics.first().first().value<pxie_harmonic_states>();
    QCOMPARE(states, (pxie_harmonic_states{2, 3, 4, 5, 6, 7, 8}));
}

// The graph keeps the keys from the newest less 1000, the histories the last 1000, and the key
// axis spans the 1000 keys ending at the newest.
void tst_pxie_live_data::chart_keeps_the_last_1000_points()
{
    make_window(1, false);
    // Keys run 0 to 1001. The history keeps keys 2 to 1001 (1000 keys, first R 0.002), while the
    // graph keeps keys from 1001 − 1000 = 1 up, which is 1001 points, and the axis spans 1 to
    // 1001.
    for (int n = 0; n < 1002; ++n)
        feed_serial(0.001 * n);
    QCOMPARE(window->chart_records.keys().size(), 1000);
    QCOMPARE(window->chart_records.keys().first(), 2.0);
    QCOMPARE(window->chart_records.values(0).first(), 0.002);
    QCOMPARE(graph()->dataCount(), 1001);
    QCOMPARE(graph()->data()->constBegin()->key, 1.0);
    QCOMPARE(graph()->keyAxis()->range(), QCPRange(1, 1001));
}

void tst_pxie_live_data::class_without_series_still_advances_the_key()
{
    make_window(1, false);
    // The test expects quantity 37 to map to no series, so nothing is plotted.
    window->chart_quantity = 37;
    for (int n = 0; n < 3; ++n)
        feed_serial(0.5);
    QCOMPARE(graph()->dataCount(), 0);
    // Keys 0, 1 and 2 are still taken, and the history still stores all three records.
    QCOMPARE(window->chart_records.next_key(), 3.0);
    QCOMPARE(window->chart_records.values(0).size(), 3);
    // The axis spans the 1000 keys ending at key 2, that is 2 − 1000 = −998 up to 2.
    QCOMPARE(graph()->keyAxis()->range(), QCPRange(-998, 2));
}

void tst_pxie_live_data::key_ten_million_starts_again_empty()
{
    make_window(1, false);
    // Starts the history two keys short of 1e7, so the replies land on keys 9999998 and 9999999.
    window->chart_records = chart_history(pxie::history_series(), 1e7 - 2);
    feed_serial(0.1);
    feed_serial(0.2);
    QCOMPARE(graph()->dataCount(), 2);
    // The third key would be 1e7, so the history and graph restart and hold only key 0 with 0.3.
    feed_serial(0.3);
    QCOMPARE(graph()->dataCount(), 1);
    QCOMPARE(graph()->data()->constBegin()->key, 0.0);
    QCOMPARE(window->chart_records.keys(), QVector<double>{0});
    QCOMPARE(window->chart_records.values(0), QVector<double>{0.3});
}

void tst_pxie_live_data::automatic_range_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QCPRange>("range");

    // Flat 0.5 widens by 20 % of the value, giving 0.4 to 0.6. Values 1 and 2 have a span of 1, so
    // 0.2 is added on each side, giving 0.8 to 2.2. The zero and NaN-only rows keep the preset −1
    // to 1.
    QTest::newRow("flat data: ±20 %") << QVector<double>{0.5, 0.5} << QCPRange(0.4, 0.6);
    QTest::newRow("span: 20 % each side") << QVector<double>{1, 2} << QCPRange(0.8, 2.2);
    QTest::newRow("all zero: unchanged") << QVector<double>{0, 0} << QCPRange(-1, 1);
    QTest::newRow("NaN skipped") << QVector<double>{not_a_number, 1, 2, not_a_number} << QCPRange(0.8, 2.2);
    QTest::newRow("only NaN: unchanged") << QVector<double>{not_a_number, not_a_number} << QCPRange(-1, 1);
}

void tst_pxie_live_data::automatic_range()
{
    QFETCH(QVector<double>, values);
    QFETCH(QCPRange, range);

    make_window(1, false);
    // Automatic range switches off chart interactions such as dragging.
    window->on_Auto_Button_clicked();
    QCOMPARE(ui().Chart->interactions(), QCP::Interactions());
    // A known preset, so the rows expected to leave the range alone can be checked.
    graph()->valueAxis()->setRange(-1, 1);
    // Values the decoders would refuse reach the chart through the store's blocks.
    std::vector<double> blocks(std::size_t(store_layout::value_block_count * store_layout::ring_slots), 0.0);
    for (double value : values) {
        blocks[0] = value;  // R of channel 1's base demodulator, slot 0
        window->update_chart_from_packet(blocks.data(), 0);
    }
    QVERIFY2(same_range(graph()->valueAxis()->range(), range), qPrintable(range_text(graph()->valueAxis()->range())));

    // Leaving for vertical mode brings back dragging and turns automatic range off.
    window->on_Vertical_Button_clicked();
    QVERIFY(ui().Chart->interactions().testFlag(QCP::iRangeDrag));
    QVERIFY(!window->chart_auto_range);
}

void tst_pxie_live_data::chart_class_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("range_index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("series");
    QTest::addColumn<QCPRange>("axis");
    QTest::addColumn<QString>("unit");

    // Columns: channel count, input source and range index applied to every channel, combo text,
    // then the expected channel, quantity, series, axis range and tick unit.
    QTest::newRow("CH 1 XitaD3") << 1 << 0 << 2 << "CH 1 XitaD3" << 1 << 15 << 243 << QCPRange(-200, 200) << "°";
    QTest::newRow("Aux IN 2") << 1 << 0 << 2 << "Aux IN 2" << 1 << 36 << 351 << QCPRange(-10, 10) << "V";
    QTest::newRow("current, range 15, R") << 1 << 2 << 15 << "CH 1 R" << 1 << 0 << 0 << QCPRange(-5e-11, 5e-11)
                                          << "A";
    QTest::newRow("hub CH 4 YD2") << 10 << 0 << 4 << "CH 4 YD2" << 4 << 10 << 160 + 24 + 2 << QCPRange(-0.2, 0.2)
                                  << "V";
    QTest::newRow("CH 3 Frequency") << 10 << 0 << 2 << "CH 3 Frequency" << 3 << 34 << 342 << QCPRange(1e-6, 1e6)
                                    << "Hz";
    // Text that matches no class falls back to channel 1, quantity 0, series 0, a −1 to 1 range
    // and volts.
    QTest::newRow("unknown text") << 1 << 0 << 2 << "Sweep" << 1 << 0 << 0 << QCPRange(-1, 1) << "V";
}

void tst_pxie_live_data::chart_class()
{
    QFETCH(int, channels);
    QFETCH(int, source);
    QFETCH(int, range_index);
    QFETCH(QString, text);
    QFETCH(int, channel);
    QFETCH(int, quantity);
    QFETCH(int, series);
    QFETCH(QCPRange, axis);
    QFETCH(QString, unit);

    make_window(channels, false);
    // 35 classes per channel, plus two more when there is a single channel; a 10-channel hub lists
    // 350.
    QCOMPARE(ui().Chart_Display_Class->count(), channels * 35 + (channels == 1 ? 2 : 0));
    // Applied before any data, so the class's axis is derived from this source and range index.
    for (pxie_input_settings &record : window->tables.input_settings) {
        record.input_source = source;
        record.input_range = range_index;
    }
    // Three records are already in the history before the class changes.
    for (int n = 0; n < 3; ++n)
        feed_serial(0.25 * n);

    window->on_Chart_Display_Class_currentIndexChanged(text);
    QCOMPARE(int(window->chart_channel), channel);
    QCOMPARE(window->chart_quantity, quantity);
    QCOMPARE(pxie::chart_series(quantity, channel), std::optional<int>(series));
    QVERIFY2(same_range(graph()->valueAxis()->range(), axis), qPrintable(range_text(graph()->valueAxis()->range())));
    QCOMPARE(tick_label_unit(graph()->valueAxis()), unit);
    // The new class is redrawn from the stored history, so its 3 earlier records appear and the
    // third matches the series' stored value.
    QCOMPARE(graph()->dataCount(), 3);
    QCOMPARE(graph()->data()->at(2)->value, window->chart_records.values(series).at(2));
}

void tst_pxie_live_data::range_read_back_keeps_a_phase_axis()
{
    make_window(1, false);
    ui().Chart_Display_Class->setCurrentText("CH 1 Xita");
    QCOMPARE(window->chart_quantity, 3);
    // A range read-back leaves the phase class on its ±200 axis.
    window->input_range_display(5);
    QCOMPARE(graph()->valueAxis()->range(), QCPRange(-200, 200));
    ui().Chart_Display_Class->setCurrentText("CH 1 X");
    // For a non-phase class, range index 5 sets ±0.1.
    window->input_range_display(5);
    QCOMPARE(graph()->valueAxis()->range(), QCPRange(-0.1, 0.1));
}

void tst_pxie_live_data::wave_switch_stops_and_starts_the_display()
{
    make_window(1, true);
    // Shown, so isVisible reflects the button's effect; a widget of an unshown window never
    // reports visible.
    window->show();
    QVERIFY(window->chart_running);
    QVERIFY(ui().SaveFile_Button->isEnabled());
    QVERIFY(ui().Display_Option->isVisible());

    ui().Output_Wave_Button->click();
    QVERIFY(!window->chart_running);
    QVERIFY(!ui().SaveFile_Button->isEnabled());
    // Stopping hides the display options, the separator and the zero marker button, and disables
    // saving.
    QVERIFY(ui().Display_Option->isHidden() && ui().Separate->isHidden());
    QVERIFY(window->zero_marker_button->isHidden());

    ui().Output_Wave_Button->click();
    QVERIFY(window->chart_running);
    QVERIFY(ui().SaveFile_Button->isEnabled());
    QVERIFY(ui().Display_Option->isVisible() && !window->zero_marker_button->isHidden());
}

void tst_pxie_live_data::amplitude_monitor_rules_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QRect>("negative_bar");
    QTest::addColumn<QRect>("positive_bar");

    // A side that draws nothing takes this geometry.
    const QRect empty = collapsed_level_bar;
    // 0.2 V falls in ±200mV and fills the positive bar: 120 px from x 125.
    QTest::newRow("0.2 V") << 0.2 << false << "+200.00 mV" << "-200mV" << "+200mV" << empty << QRect(125, 66, 120, 15);
    QTest::newRow("12 V") << 12.0 << false << "+9.9999 V" << "-5V" << "+5V" << empty << QRect(125, 66, 120, 15);
    // −0.75 mV in ±1mV fills 0.75 × 120 = 90 px, drawn leftward from x 125, so the bar starts at
    // 35.
    QTest::newRow("-0.00075 V") << -0.00075 << false << "-0.7500 mV" << "-1mV" << "+1mV" << QRect(35, 66, 90, 15)
                                << empty;
    QTest::newRow("7 uA") << 7e-6 << true << "+7.0000 uA" << "-5uA" << "+5uA" << empty << QRect(125, 66, 120, 15);
    // 30 pA in ±50pA gives 120 × 30 / 50 = 72 px.
    QTest::newRow("30 pA") << 3e-11 << true << "+30.000 pA" << "-50pA" << "+50pA" << empty << QRect(125, 66, 72, 15);
    QTest::newRow("1 nV") << 1e-9 << false << "+1.0000 nV" << "-1nV" << "+1nV" << empty << QRect(125, 66, 120, 15);
    // No number reads "--", whatever range the value picks; a finite value beyond keeps the clamp.
    QTest::newRow("NaN") << not_a_number << false << "--" << "-1nV" << "+1nV" << empty << QRect(125, 66, 0, 15);
    QTest::newRow("+inf") << inf << false << "--" << "-5V" << "+5V" << empty << QRect(125, 66, 120, 15);
    QTest::newRow("-inf") << -inf << false << "--" << "-5V" << "+5V" << QRect(5, 66, 120, 15) << empty;
    QTest::newRow("1e300") << 1e300 << false << "+9.9999 V" << "-5V" << "+5V" << empty << QRect(125, 66, 120, 15);
}

void tst_pxie_live_data::amplitude_monitor_rules()
{
    QFETCH(double, value);
    QFETCH(bool, current);
    QFETCH(QString, text);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QRect, negative_bar);
    QFETCH(QRect, positive_bar);

    const monitor_reading_display shown = pxie::amplitude_monitor_reading(value, current);
    QCOMPARE(shown.text, text);
    // Every row expects range texts, including the non-finite values.
    QVERIFY(shown.range);
    QCOMPARE(shown.range->lower, lower);
    QCOMPARE(shown.range->upper, upper);
    QCOMPARE(shown.bars.bar_a, negative_bar);
    QCOMPARE(shown.bars.bar_b, positive_bar);
}

void tst_pxie_live_data::frequency_monitor_texts()
{
    const numeric_monitor_set set = pxie::numeric_monitor_kinds(1e6);
    const auto frequency = [&set](double hertz) { return monitor_reading_display_of(set, 52, hertz, {})->text; };
    // 0.9999996 rounds to 1.000 Hz, not 1000.000 mHz. The unit is chosen after rounding, and the
    // same applies to 999.9996 becoming 1.000 kHz.
    QCOMPARE(frequency(0.9999996), QString("1.000 Hz"));
    QCOMPARE(frequency(0.5), QString("500.000 mHz"));
    QCOMPARE(frequency(999.9996), QString("1.000 kHz"));
    QCOMPARE(frequency(2.5e6), QString("2.500 MHz"));
    QCOMPARE(monitor_reading_display_of(set, 24, -12.5, {})->text, QString("-12.5000°"));
    // Kind 95 clamps 12 to +9.999 V.
    QCOMPARE(monitor_reading_display_of(set, 95, 12, {})->text, QString("+9.999 V"));
    // An infinite frequency still fills the positive bar.
    QCOMPARE(monitor_reading_display_of(set, 52, inf, {})->bars.bar_b, QRect(125, 66, 120, 15));

    // The upper end text follows the maximum passed in; 2e5 gives an empty text, while the lower
    // end is always 1uHz.
    for (const auto &[maximum, upper] : {std::pair<double, QString>{1e6, "1MHz"}, {1e5, "100kHz"}, {5e5, "500kHz"},
                                         {2e5, ""}}) {
        const range_end_texts ends = pxie::numeric_monitor_kinds(maximum).frequency_range;
        QCOMPARE(ends.lower, QString("1uHz"));
        QCOMPARE(ends.upper, upper);
    }
    QCOMPARE(pxie::monitor_range_texts(15, true)->lower, QString("-50pA"));
    QCOMPARE(pxie::monitor_range_texts(4, false)->upper, QString("+200mV"));
    // Range index 30 yields no texts.
    QVERIFY(!pxie::monitor_range_texts(30, false));
}

void tst_pxie_live_data::new_window_shows_r_and_theta_of_channel_1_data()
{
    QTest::addColumn<int>("display_width");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");

    // When wide, the two panels sit side by side 280 px apart. When narrow, they stack 120 px
    // apart.
    QTest::newRow("wide") << 1100 << QPoint(25, 10) << QPoint(305, 10);
    QTest::newRow("narrow") << 540 << QPoint(25, 130) << QPoint(25, 250);
}

void tst_pxie_live_data::new_window_shows_r_and_theta_of_channel_1()
{
    QFETCH(int, display_width);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);

    make_window(1, true);
    // Clearing the minimum width lets the resize go below it, forcing the narrow layout.
    ui().Display_Option->setMinimumWidth(0);
    ui().Display_Option->resize(display_width, ui().Display_Option->height());
    // The old list is deleted later and a fresh default list is built at the new width.
    window->numeric_monitors->deleteLater();
    window->create_numeric_monitor_list();
    const auto nodes = monitor_nodes(*window->numeric_monitors);
    QCOMPARE(nodes.size(), 2);
    QCOMPARE(nodes[0]->title->text(), QString("CH 1 Base"));
    QCOMPARE(nodes[0]->symbol->text(), QString("R="));
    QCOMPARE(nodes[1]->title->text(), QString("CH 1 Base"));
    QCOMPARE(nodes[1]->symbol->text(), QString("θ="));
    QCOMPARE(nodes[1]->lower_end->text(), QString("-180°"));
    QCOMPARE(nodes[0]->panel->pos(), first);
    QCOMPARE(nodes[1]->panel->pos(), second);
    QCOMPARE(nodes[0]->panel->size(), QSize(250, 100));
    // The R panel's range: channel 1's input range (1 V by default).
    QCOMPARE(nodes[0]->upper_end->text(), QString("+1V"));
}

void tst_pxie_live_data::tree_double_click_adds_monitors()
{
    make_window(1, true);
    const int before = monitor_nodes(*window->numeric_monitors).size();
    // Group entries have no monitor kind, so double-clicking them adds nothing.
    for (const char *group : {"CH 1 Base", "CH 1 Demodulator", "ADC"})
        window->on_Unit_treeView_doubleClicked(tree_item(ui().Unit_treeView, group));
    QCOMPARE(monitor_nodes(*window->numeric_monitors).size(), before);

    // Leaf entries add panels at the end of the list, in the order they are clicked.
    window->on_Unit_treeView_doubleClicked(tree_item(ui().Unit_treeView, "ADC 1"));
    window->on_Unit_treeView_doubleClicked(tree_item(ui().Unit_treeView, "CH 1 Y Demodulator 3"));
    window->on_Unit_treeView_doubleClicked(tree_item(ui().Unit_treeView, "CH 1 Frequency"));
    const auto nodes = monitor_nodes(*window->numeric_monitors);
    QCOMPARE(nodes.size(), before + 3);
    QCOMPARE(nodes[before]->title->text(), QString("1"));
    QCOMPARE(nodes[before]->symbol->text(), QString("ADC="));
    QCOMPARE(nodes[before]->lower_end->text(), QString("-5V"));
    QCOMPARE(nodes[before + 1]->title->text(), QString("CH 1 Demod 3"));
    QCOMPARE(nodes[before + 1]->symbol->text(), QString("Y="));
    QCOMPARE(nodes[before + 2]->title->text(), QString("CH 1 "));
    QCOMPARE(nodes[before + 2]->upper_end->text(), QString("1MHz"));

    QCOMPARE(pxie::parse_monitor_item("CH 7 Xita Demodulator 2").channel, 7);
    QCOMPARE(pxie::parse_monitor_item("CH 7 Xita Demodulator 2").kind, 26);
    // A group name parses to no_monitor_mode.
    QCOMPARE(pxie::parse_monitor_item("CH 2 Demodulator").kind, no_monitor_mode);
}

// Each panel reads its channel's 35 values and its channel's input source; values past the list
// draw nothing.
void tst_pxie_live_data::monitors_show_their_channel_block()
{
    make_window(10, false);
    // Setting this input source to current makes the CH 3 panel read in amps.
    window->tables.input_settings[3].input_source = pxie::current_input_source;
    window->numeric_monitors->new_create_numeric_monitor(0, 3, {2, true});
    window->numeric_monitors->new_create_numeric_monitor(40, 10, {2, false});
    // 35 values per channel, laid out channel by channel: R sits at offset 16 and Y noise at
    // offset 33.
    QVector<qreal> values(10 * 35, 0.0);
    values[0 * 35 + 16] = 0.2;      // R of channel 1
    values[2 * 35 + 16] = 7e-6;     // R of channel 3
    values[9 * 35 + 33] = -0.00075; // Y noise of channel 10
    window->numericvalue_display(values);
    // The new window already holds R and θ of channel 1, so the added panels are nodes 2 and 3.
    auto nodes = monitor_nodes(*window->numeric_monitors);
    QCOMPARE(nodes[0]->value->text(), QString("+200.00 mV"));
    QCOMPARE(nodes[2]->title->text(), QString("CH 3 Base"));
    QCOMPARE(nodes[2]->value->text(), QString("+7.0000 uA"));
    QCOMPARE(nodes[3]->title->text(), QString("CH 10 Noise"));
    QCOMPARE(nodes[3]->value->text(), QString("-0.7500 mV"));
    QCOMPARE(nodes[3]->bar_a->geometry(), QRect(35, 66, 90, 15));

    // Only channel 1's block is present now. Channel 1's R clamps to a full bar, while channel
    // 10's panel lies past the list and draws empty bars.
    window->numericvalue_display(QVector<qreal>(35, 1e300));
    nodes = monitor_nodes(*window->numeric_monitors);
    QCOMPARE(nodes[0]->bar_b->geometry(), QRect(125, 66, 120, 15));
    QCOMPARE(nodes[3]->bar_a->geometry(), collapsed_level_bar);
    QCOMPARE(nodes[3]->bar_b->geometry(), QRect(125, 66, 0, 15));
}

void tst_pxie_live_data::closing_the_only_monitor_leaves_new_in_place()
{
    make_window(1, true);
    ui().Display_Option->resize(1100, ui().Display_Option->height());
    // The first panel's previous is the head, which has no previous, so every panel but the first
    // is closed.
    for (const numeric_monitor_node *node : monitor_nodes(*window->numeric_monitors))
        if (node->previous->previous)
            node->close->click();
    QCOMPARE(monitor_nodes(*window->numeric_monitors).size(), 1);
    const QPoint new_place = ui().New->pos();
    monitor_nodes(*window->numeric_monitors).first()->close->click();
    // The tail is then the head node, with index −1.
    QCOMPARE(window->numeric_monitors->numeric_monitor_tail()->index, -1);
    QCOMPARE(ui().New->pos(), new_place);

    // Widened again so the new panel is laid out in the wide arrangement.
    ui().Display_Option->resize(1100, ui().Display_Option->height());
    window->on_Unit_treeView_doubleClicked(tree_item(ui().Unit_treeView, "CH 1 X"));
    const auto nodes = monitor_nodes(*window->numeric_monitors);
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(nodes[0]->symbol->text(), QString("X="));
    // The new panel takes the first place, and New moves to the next slot, 280 px to the right.
    QCOMPARE(nodes[0]->panel->pos(), QPoint(25, 10));
    QCOMPARE(ui().New->pos(), QPoint(305, 10));
}

// A worker hands entries over at full rate through the relay while the GUI thread switches
// classes and zoom modes; the sanitizer build watches for races and bad reads.
void tst_pxie_live_data::entries_from_a_worker_while_the_chart_changes()
{
    make_window(1, true);
    window_entry_relay relay(*store);
    relay.set_window(display_window_role::lock_in_panel, window.get());
    // One record per countdown step, so the worker's calls trigger full refreshes as often as
    // possible.
    window->sample_countdown.restart(1);
    for (int n = 0; n < 3; ++n)
        feed_frame();

    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    std::atomic<int> ran{0};
    std::thread worker([&] {
        while (!stop) {
            if (posted - ran > 20) {  // as far ahead as the display thread gets
                std::this_thread::yield();
                continue;
            }
            // Two consecutive slots taken modulo 1000, plus −5 and 1000, so the window receives
            // indices outside the ring along with valid ones.
            const QVector<int> entries{posted % 1000, (posted + 1) % 1000, -5, 1000};
            // Both entry paths run on each call; ran counts the calls the relay has carried out.
            relay.call<lock_in_data_sink>(display_window_role::lock_in_panel, [entries, &ran](lock_in_data_sink &sink) {
                sink.update_display_from_packet_batch(entries);
                sink.update_display_from_packet(entries);
                ++ran;
            });
            ++posted;
        }
    });
    const QStringList classes = all_texts(ui().Chart_Display_Class);
    for (int round = 0; round < 200; ++round) {
        // Cycles through every chart class, using automatic range every third round and vertical
        // mode otherwise.
        ui().Chart_Display_Class->setCurrentIndex(round % classes.size());
        if (round % 3 == 0)
            ui().Auto_Button->click();
        else
            ui().Vertical_Button->click();
        // Lets queued relay calls run between changes, so they interleave with the class and mode
        // switches.
        QCoreApplication::processEvents();
    }
    // Waits until the worker has posted more than 200 calls before stopping it.
    QTRY_VERIFY(posted > 200);
    stop = true;
    worker.join();
    // Every posted call must eventually run, none lost or run twice.
    QTRY_COMPARE(ran.load(), posted.load());
    // The history stays capped at 1000 keys throughout.
    QVERIFY(window->chart_records.keys().size() <= 1000);
}

// Creates the application and runs the test slots. The moc include that follows is needed because
// the Q_OBJECT class is defined in this file.
QTEST_MAIN(tst_pxie_live_data)
#include "tst_pxie_live_data.moc"
