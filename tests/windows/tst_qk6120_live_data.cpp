// The QK6120 window's data entry: ring slots that the data store's own decoder filled from
// simulated frames reach the charts, their sample stores, the monitors, the status steps and the
// record file at the cadences of the sample interval; the measure tree, the trace lists and the
// charts' quantities of one- and two-group windows.

#include "lock_in_qk6120_window.h"
#include "ui_lock_in_qk6120_window.h"

#include "chart_checks.h"
#include "decoded_frame_feed.h"
#include "form_checks.h"
#include "frame_builder.h"
#include "kelvara_chart_axis_painter.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_data_store_layout.h"
#include "numeric_monitor_rules.h"
#include "record_file_checks.h"
#include "save_file.h"
#include "test_parts.h"
#include "window_sim_fixture.h"

#include <QtTest>

#include <memory>

namespace {

using store_layout::ring_slots;

// The record columns' blocks: R, X, Y, Xita of each demodulator, the noises of 1 and 5.
QList<int> record_blocks()
{
    // Builds the 42 blocks in record-column order. For k = 1 it adds 0, 80, 160 and 240, then the
    // noise blocks 340 and 350. For k = 2 it adds 1, 81, 161 and 241. The total is 8 × 4 + 2 × 2 +
    // 6 = 42, and record_rows checks this count.
    QList<int> blocks;
    for (int k = 1; k <= 8; ++k) {
        blocks << k - 1 << 79 + k << 159 + k << 239 + k;
        // Only demodulators 1 and 5 carry noise columns, so the two noise blocks go straight after
        // their Xita. For k = 5 these are 344 and 354.
        if (k == 1 || k == 5)
            blocks << 339 + k << 349 + k;
    }
    // The six trailing blocks follow the last demodulator in the order of the record titles: OSC1
    // Freq, OSC2 Freq, then AUXIN1 to AUXIN4.
    return blocks << 320 << 321 << 360 << 361 << 362 << 363;
}

// Collects a combo box's item texts in list order, so a whole trace list can be compared in one
// step.
QStringList item_texts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QModelIndex tree_index_of(const QAbstractItemModel *model, const QString &text)
{
    // Searches the whole tree for one exact display-text match, starting from the first top-level
    // row. If nothing matches, value(0) gives a default, invalid index, and double_click reports
    // that as a failure.
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

} // namespace

// Each slot works on the store, frame builder, decoder feed and window that init sets up and
// cleanup tears down, so no test sees another test's ring state or recording.
class tst_qk6120_live_data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cadence_data();
    void cadence();
    void groups_and_the_frequency_lamp_data();
    void groups_and_the_frequency_lamp();
    void monitor_list_order();

    void measure_tree_data();
    void measure_tree();
    void tree_texts_open_monitors_data();
    void tree_texts_open_monitors();
    void monitor_units_follow_group_a_input_data();
    void monitor_units_follow_group_a_input();

    void trace_lists_data();
    void trace_lists();
    void chart_choice_data();
    void chart_choice();

    void sample_interval_data();
    void sample_interval();

    void record_rows_data();
    void record_rows();
    void pending_rows_go_out_at_every_hundredth_row();
    void unwritable_target_warns_and_stops();
    void pending_rows_reach_their_file_when_the_window_goes();

private:
    // Replaces the window with one of the given type. Types 14 and 16 get two groups; every other
    // type gets one.
    void make(int type);
    Ui_lock_in_qk6120_window &ui() { return *window->ui; }
    // Decodes one frame of the builder into the store and hands its 100 slots to the window.
    void feed_frame();
    // Feeds `count` entries as whole frames. The count must be a multiple of 100.
    void feed_entries(int count);
    // Sets the chart sampling decimation and restarts its countdown together, so the first sample
    // comes exactly `rate` entries after the call.
    void set_rate(qint32 rate);
    // The store's value of `block` in ring slot `slot`, or in the slot written last.
    double stored(int block, int slot = -1) const;
    // Finds `text` anywhere in the measure tree and emits the view's double-click signal for it.
    void double_click(const QString &text);
    QList<numeric_monitor_node *> monitors() const { return window->numeric_monitors->nodes(); }

    // The decoding store. cleanup clears the global instance pointer before destroying it.
    std::unique_ptr<lock_in_data_packet_manager> store;
    std::unique_ptr<frame_builder> frames;
    std::unique_ptr<decoded_frame_feed> feed;
    std::unique_ptr<lock_in_qk6120_window> window;
    // The temporary working directory, so relative record names such as "rows.csv" land in a
    // scratch folder.
    temporary_current_directory directory;
    // Supplies file names to the save dialog in queue order and collects any warning notices the
    // window raises.
    record_dialog_stand_in dialog;
};

void tst_qk6120_live_data::initTestCase()
{
    init_window_test_resources();
    // Every record test writes relative paths, so an invalid temporary directory would make all of
    // them meaningless.
    QVERIFY(directory.isValid());
}

void tst_qk6120_live_data::init()
{
    // Leaves this case to the test part it belongs to.
    SKIP_CASE_OF_ANOTHER_TEST_PART();
    store = install_data_store();
    frames = std::make_unique<frame_builder>(frame_kind::qk6120);
    // The feed runs the store's own qk6120 decoder on each built frame, so the window receives
    // slots the way the decoder fills them.
    feed = std::make_unique<decoded_frame_feed>(*store, *frames, &lock_in_data_packet_manager::qk6120_data_packet_analysis);
    // Every column at values of its own.
    for (int column = 0; column < frames->layout().columns.size(); ++column)
        for (int record = 0; record < 100; ++record)
            frames->set_value(column, record, 0.001 * (column + 1) + 1e-6 * record);
    // Type 13 gives a one-group window. Tests that need another type call make themselves.
    make(13);
}

void tst_qk6120_live_data::cleanup()
{
    // The window goes first because destroying it writes any pending record rows. The feed and the
    // store it reads from must still be valid at that point.
    window.reset();
    feed.reset();
    // The global store pointer is cleared before the store is freed, so nothing is left holding a
    // dangling instance.
    lock_in_data_packet_manager_instance = nullptr;
    store.reset();
}

void tst_qk6120_live_data::make(int type)
{
    // The old window is destroyed before the entry counters are reset, so it cannot count into the
    // new window's fresh counters.
    window.reset();
    lock_in_qk6120_window::reset_entry_counters();
    window = std::make_unique<lock_in_qk6120_window>(nullptr, type == 14 || type == 16 ? 2 : 1, type);
    dialog.install_on(*window);
    // A fixed clock makes the date and time in the record header identical on every run.
    window->data_record.save_file->set_clock([] { return QDateTime(QDate(2024, 5, 6), QTime(14, 3, 59)); });
}

void tst_qk6120_live_data::feed_frame()
{
    // next_frame decodes one built frame into the store; the window then takes the 100 ring slots
    // it filled.
    window->update_display_from_packet(feed->next_frame());
}

void tst_qk6120_live_data::feed_entries(int count)
{
    // If this check fails, only this helper returns. The test is marked failed but the caller goes
    // on.
    QVERIFY(count % 100 == 0);
    for (int i = 0; i < count / 100; ++i)
        feed_frame();
}

void tst_qk6120_live_data::set_rate(qint32 rate)
{
    window->data_record.interval.decimation = rate;
    window->data_record.countdown.restart(rate);
}

double tst_qk6120_live_data::stored(int block, int slot) const
{
    // A slot of -1 means the slot written last, which after feed_frame is record 99 of that frame.
    return feed->stored(block, slot);
}

void tst_qk6120_live_data::double_click(const QString &text)
{
    const QModelIndex index = tree_index_of(ui().numeric_unit_tree_view->model(), text);
    // The searched text becomes the failure message, so a missing tree entry names itself.
    QVERIFY2(index.isValid(), qPrintable(text));
    // Emitting the signal directly reaches the window's handler without the view having to be
    // shown or hit by a mouse click.
    emit ui().numeric_unit_tree_view->doubleClicked(index);
}

void tst_qk6120_live_data::cadence_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("monitor_lists");

    // 1200 entries: the status steps on entries 101, 202, … 1111.
    QTest::newRow("100: monitors with every sample") << 100 << 12 << 12;
    // At rate 10, 1200 entries give 120 chart samples. The monitor lists no longer follow the
    // samples; they follow the status steps, eleven of them, since 1111 = 11 × 101.
    QTest::newRow("10: monitors every 101st entry") << 10 << 120 << 11;
    // At rate 1 each entry is a sample, giving 1200, while the monitors stay at the eleven status
    // steps.
    QTest::newRow("1: monitors every 101st entry") << 1 << 1200 << 11;
}

void tst_qk6120_live_data::cadence()
{
    QFETCH(int, rate);
    QFETCH(int, samples);
    QFETCH(int, monitor_lists);

    make(14);
    set_rate(rate);
    QSignalSpy monitors(window.get(), &lock_in_qk6120_window::sned_monitor_numeric_display_signal);
    QSignalSpy components(window.get(), &lock_in_qk6120_window::send_compent_display_signal);
    feed_entries(1200);

    // In a two-group window both charts sample at the same cadence, so both keys equal the sample
    // count.
    QCOMPARE(window->chart_trace_a.record.sample_key, double(samples));
    QCOMPARE(window->chart_trace_b.record.sample_key, double(samples));
    // The stored history keeps at most 999 samples. At rate 1 the 1200 samples are capped to 999;
    // at rate 10 all 120 remain.
    QCOMPARE(window->chart_trace_b.history.sample_slots[chart_key_slot].size(), std::min(samples, 999));
    QCOMPARE(monitors.size(), monitor_lists);
    int frequencies = 0;
    // Only the frequency-state updates among the component emissions are counted. They follow the
    // status steps, so the result is 11 whatever the rate.
    for (const QList<QVariant> &emission : components) {
        if (emission.at(1).value<lock_in_component_update_type>() == update_frequency_state)
            ++frequencies;
    }
    QCOMPARE(frequencies, 11);
}

void tst_qk6120_live_data::groups_and_the_frequency_lamp_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("view_b");
    QTest::addColumn<int>("overloads");      // per status pass
    QTest::addColumn<int>("oscillator");     // the block the lamp shows

    // At rate 1, 200 entries reach exactly one status pass, at entry 101, because the next would
    // be entry 202. The overload count therefore equals the number of groups.
    QTest::newRow("one group") << 15 << false << 1 << 320;
    QTest::newRow("two groups, CH-1") << 16 << false << 2 << 320;
    QTest::newRow("two groups, CH-2") << 16 << true << 2 << 321;
}

// A one-group window never touches chart B; the lamp shows the viewed group's oscillator.
void tst_qk6120_live_data::groups_and_the_frequency_lamp()
{
    QFETCH(int, type);
    QFETCH(bool, view_b);
    QFETCH(int, overloads);
    QFETCH(int, oscillator);

    make(type);
    if (view_b)
        ui().lock_in_channel_2_option_button->click();
    set_rate(1);
    QSignalSpy lamps(window.get(), &lock_in_qk6120_window::send_chart_range_overload_signal);
    QSignalSpy components(window.get(), &lock_in_qk6120_window::send_compent_display_signal);
    feed_entries(200);

    QCOMPARE(lamps.size(), overloads);
    // The two-group rows are the ones that expect two overload signals per pass.
    const bool two_groups = overloads == 2;
    QCOMPARE(window->chart_trace_b.record.sample_key, two_groups ? 200.0 : 0.0);
    // Chart B stays empty in a one-group window, so it draws and stores nothing.
    QCOMPARE(window->chart_trace_b.graph()->dataCount(), two_groups ? 200 : 0);
    QCOMPARE(window->chart_trace_b.history.sample_slots[chart_key_slot].isEmpty(), !two_groups);

    // Entry 101 of the run: slot 100 of a fresh store.
    QList<double> frequencies;
    for (const QList<QVariant> &emission : components) {
        if (emission.at(1).value<lock_in_component_update_type>() == update_frequency_state)
            frequencies << emission.at(0).toList().at(0).toDouble();
    }
    // Exactly one frequency update is expected, carrying the viewed oscillator's value from ring
    // slot 100. Slot 100 is the 101st entry of a fresh store, counted from 0.
    QCOMPARE(frequencies, QList<double>{stored(oscillator, 100)});
    QCOMPARE(ui().frequency_state_label_a->text().isEmpty(), false);
}

void tst_qk6120_live_data::monitor_list_order()
{
    // Rate 100 makes one frame give exactly one chart sample and one monitor list, taken at the
    // frame's last slot.
    set_rate(100);
    QSignalSpy monitors(window.get(), &lock_in_qk6120_window::sned_monitor_numeric_display_signal);
    feed_frame();
    QCOMPARE(monitors.size(), 1);
    QList<double> expected;
    // The expected list follows the same block order as record_blocks, with every value read from
    // the slot written last.
    for (int k = 1; k <= 8; ++k)
        expected << stored(k - 1) << stored(79 + k) << stored(159 + k) << stored(239 + k) << stored(339 + k)
                 << stored(349 + k);
    expected << stored(320) << stored(321) << stored(360) << stored(361) << stored(362) << stored(363);
    QCOMPARE(monitors.first().first().value<QList<double>>(), expected);
}

void tst_qk6120_live_data::measure_tree_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("row_0");
    QTest::addColumn<QStringList>("row_5");

    // The one-group tree names its channels without a group prefix. Demodulator 6's row has no
    // noise children.
    QTest::newRow("one group") << 13
                               << QStringList{"Demodulator 1", "Demodulator 2", "Demodulator 3", "Demodulator 4",
                                              "Demodulator 5", "Demodulator 6", "Demodulator 7", "Demodulator 8",
                                              "Other"}
                               << QStringList{"CH 1 R", "CH 1 X", "CH 1 Y", "CH 1 Xita", "CH 1 X Noise",
                                              "CH 1 Y Noise"}
                               << QStringList{"CH 6 R", "CH 6 X", "CH 6 Y", "CH 6 Xita"};
    // The two-group tree splits demodulators 1–4 into group A and 5–8 into group B, and prefixes
    // each child with its group letter.
    QTest::newRow("two groups")
        << 14
        << QStringList{"Demodulator A 1", "Demodulator A 2", "Demodulator A 3", "Demodulator A 4",
                       "Demodulator B 5", "Demodulator B 6", "Demodulator B 7", "Demodulator B 8", "Other"}
        << QStringList{"A-CH 1 R", "A-CH 1 X", "A-CH 1 Y", "A-CH 1 Xita", "A-CH 1 X Noise", "A-CH 1 Y Noise"}
        << QStringList{"B-CH 6 R", "B-CH 6 X", "B-CH 6 Y", "B-CH 6 Xita"};
}

void tst_qk6120_live_data::measure_tree()
{
    QFETCH(int, type);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, row_0);
    QFETCH(QStringList, row_5);

    make(type);
    const QAbstractItemModel *model = ui().numeric_unit_tree_view->model();
    // The model is parented to the view, so it is destroyed with the view.
    QCOMPARE(model->parent(), ui().numeric_unit_tree_view);
    const auto children = [model](int row) {
        QStringList texts;
        const QModelIndex top = model->index(row, 0);
        for (int child = 0; child < model->rowCount(top); ++child) {
            const QModelIndex index = model->index(child, 0, top);
            texts << index.data().toString();
            // A child whose icon offers no size gets " (no icon)" appended. Since the expected
            // lists carry no suffix, every checked child must have an icon.
            if (index.data(Qt::DecorationRole).value<QIcon>().availableSizes().isEmpty())
                texts.last() += " (no icon)";
        }
        return texts;
    };
    QStringList tops;
    for (int row = 0; row < model->rowCount(); ++row)
        tops << model->index(row, 0).data().toString();
    QCOMPARE(tops, rows);
    QCOMPARE(children(0), row_0);
    // Row 4 is demodulator 5. It carries noise children like demodulator 1, so it has six entries.
    QCOMPARE(children(4).size(), 6);
    QCOMPARE(children(5), row_5);
    // The "Other" row holds the oscillator frequencies and the four auxiliary inputs, the same for
    // both window types.
    QCOMPARE(children(8), (QStringList{"OSC1 Frequency", "OSC2 Frequency", "AUXIN 1", "AUXIN 2", "AUXIN 3",
                                       "AUXIN 4"}));
    QCOMPARE(ui().numeric_unit_tree_view->iconSize(), QSize(40, 40));
}

void tst_qk6120_live_data::tree_texts_open_monitors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // A quantity of -1 marks top-level rows, which open no monitor.
    QTest::addColumn<int>("quantity");   // -1: nothing opens
    QTest::addColumn<int>("entry");      // its position in the monitor list

    QTest::newRow("CH 5 Y Noise") << 13 << "CH 5 Y Noise" << 44 << 29;
    QTest::newRow("CH 3 X") << 13 << "CH 3 X" << 10 << 13;
    QTest::newRow("B-CH 6 X") << 14 << "B-CH 6 X" << 13 << 31;
    QTest::newRow("A-CH 1 X Noise") << 14 << "A-CH 1 X Noise" << 32 << 4;
    QTest::newRow("B-CH 5 Y Noise") << 14 << "B-CH 5 Y Noise" << 44 << 29;
    QTest::newRow("OSC2 Frequency") << 13 << "OSC2 Frequency" << 53 << 49;
    QTest::newRow("AUXIN 4") << 14 << "AUXIN 4" << 98 << 53;
    // Group rows such as "Other" and "Demodulator B 5" open nothing when double-clicked.
    QTest::newRow("Other") << 13 << "Other" << -1 << -1;
    QTest::newRow("Demodulator B 5") << 14 << "Demodulator B 5" << -1 << -1;
}

// The panel takes its entry of the list; the same quantity may be opened twice.
void tst_qk6120_live_data::tree_texts_open_monitors()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, quantity);
    QFETCH(int, entry);

    make(type);
    // The monitors present before the click are counted, so the panels this test opens can be told
    // apart from them.
    const int before = monitors().size();
    double_click(text);
    if (quantity < 0) {
        QCOMPARE(monitors().size(), before);
        return;
    }
    // A second double-click on the same text must add another panel rather than reuse the first.
    double_click(text);
    QCOMPARE(monitors().size(), before + 2);
    QList<double> list;
    for (int i = 0; i < qk6120::entry_value_count; ++i)
        list << (i == entry ? 0.5 : 0.0);
    emit window->sned_monitor_numeric_display_signal(list);
    // Only the panels opened here are checked. Each must carry the quantity and show the text that
    // numeric_monitor_value_text gives for 0.5.
    for (const numeric_monitor_node *node : monitors().mid(before)) {
        QCOMPARE(node->quantity, quint32(quantity));
        QCOMPARE(node->value->text(), numeric_monitor_value_text(quint32(quantity), 0.5, false));
    }
}

void tst_qk6120_live_data::monitor_units_follow_group_a_input_data()
{
    QTest::addColumn<int>("input_source");
    QTest::addColumn<QString>("unit");
    QTest::newRow("A") << 0 << "V";
    QTest::newRow("I") << 2 << "A";
}

// Group A's input decides for every panel, group B's (demodulator 5) included.
void tst_qk6120_live_data::monitor_units_follow_group_a_input()
{
    QFETCH(int, input_source);
    QFETCH(QString, unit);

    make(14);
    window->groups[0].input_source = quint16(input_source);
    // Group B's input stays at 0 while group A's changes. For the "I" row, B's panels must still
    // show "A", taken from group A.
    window->groups[1].input_source = 0;
    QList<double> list;
    for (int i = 0; i < qk6120::entry_value_count; ++i)
        list << 0.25;
    emit window->sned_monitor_numeric_display_signal(list);
    for (const numeric_monitor_node *node : monitors()) {
        // Quantities 0 and 4 are the R of demodulators 1 and 5, the defaults of charts A and B in
        // trace_lists.
        if (node->quantity == 0 || node->quantity == 4)
            QVERIFY2(node->value->text().endsWith(unit), qPrintable(node->value->text()));
    }
}

void tst_qk6120_live_data::trace_lists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("chart_a");
    QTest::addColumn<QStringList>("chart_b");

    QStringList one_group;
    QStringList group_a;
    QStringList group_b;
    // Builds both naming schemes in one pass. The one-group scheme writes "Demod_R 1"; the
    // two-group scheme writes "A_Demod_R 1" for demodulators 1–4 and "B_…" for demodulators 5–8.
    for (int n = 1; n <= 8; ++n) {
        QStringList names{"Demod_R", "Demod_X", "Demod_Y", "Demod_Xita"};
        if (n == 1 || n == 5)
            names << "Demod_XNoise" << "Demod_YNoise";
        for (const QString &name : names) {
            one_group << QString("%1 %2").arg(name).arg(n);
            (n <= 4 ? group_a : group_b) << QString("%1_%2 %3").arg(n <= 4 ? "A" : "B", name).arg(n);
        }
    }
    const QStringList adc{"ADC 1", "ADC 2", "ADC 3", "ADC 4"};
    // A one-group window has 36 demodulator names, both oscillators and four ADCs in chart A,
    // which makes 42, and nothing in chart B.
    QTest::newRow("one group") << 15 << (one_group << "OSC 1" << "OSC 2" << adc) << QStringList{};
    // Each group gets 18 demodulator names, its own oscillator and all four ADCs, which makes 23
    // per chart.
    QTest::newRow("two groups") << 16 << (group_a << "OSC 1" << adc) << (group_b << "OSC 2" << adc);
}

// Filled silently: chart A stays on demodulator 1's R and chart B on demodulator 5's.
void tst_qk6120_live_data::trace_lists()
{
    QFETCH(int, type);
    QFETCH(QStringList, chart_a);
    QFETCH(QStringList, chart_b);

    make(type);
    QCOMPARE(item_texts(ui().chart_display_wave_class_combobox_a), chart_a);
    QCOMPARE(item_texts(ui().chart_display_wave_class_combobox_b), chart_b);
    // Comparing the count against the data-row lists guards the row data itself as well as the
    // window.
    QCOMPARE(chart_a.size(), chart_b.isEmpty() ? 42 : 23);
    QCOMPARE(window->chart_trace_a.record.wave_class, quint32(0));
    // Chart B's wave class is 4 even in a one-group window, where its list is empty.
    QCOMPARE(window->chart_trace_b.record.wave_class, quint32(4));
    if (!chart_b.isEmpty()) {
        QCOMPARE(chart_b.first(), QString("B_Demod_R 5"));
        QCOMPARE(chart_b.last(), QString("ADC 4"));
    }
}

void tst_qk6120_live_data::chart_choice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("chart_b");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("unit");
    // A NaN bound means the value axis must keep the range it had before the choice.
    QTest::addColumn<double>("lower");   // NaN: as before
    QTest::addColumn<double>("upper");

    // The XNoise row expects the axis range to stay unchanged, so both its bounds are NaN.
    const double kept = qQNaN();
    QTest::newRow("A_Demod_XNoise 1") << 14 << false << "A_Demod_XNoise 1" << 32 << 64 << "V/√Hz" << kept << kept;
    QTest::newRow("B_Demod_R 5") << 14 << true << "B_Demod_R 5" << 4 << 4 << "V" << -1.0 << 1.0;
    QTest::newRow("B_Demod_Xita 7") << 14 << true << "B_Demod_Xita 7" << 30 << 54 << "°" << -200.0 << 200.0;
    QTest::newRow("OSC 2") << 14 << true << "OSC 2" << 53 << 81 << "Hz" << 1e-5 << 2.5e5;
    QTest::newRow("ADC 3") << 13 << false << "ADC 3" << 97 << 90 << "V" << -1.0 << 1.0;
    QTest::newRow("Demod_Y 8") << 13 << false << "Demod_Y 8" << 23 << 39 << "V" << -1.0 << 1.0;
    // The two OSC 1 rows differ only in window type. Type 15 expects an upper bound of 1.5e6 and
    // type 13 expects 2.5e5.
    QTest::newRow("OSC 1, type 15") << 15 << false << "OSC 1" << 52 << 80 << "Hz" << 1e-5 << 1.5e6;
    QTest::newRow("OSC 1, type 13") << 13 << false << "OSC 1" << 52 << 80 << "Hz" << 1e-5 << 2.5e5;
}

// The chart shows the quantity's stored samples at once and takes its axis.
void tst_qk6120_live_data::chart_choice()
{
    QFETCH(int, type);
    QFETCH(bool, chart_b);
    QFETCH(QString, item);
    QFETCH(int, quantity);
    QFETCH(int, slot);
    QFETCH(QString, unit);
    QFETCH(double, lower);
    QFETCH(double, upper);

    make(type);
    // At rate 100, two frames give exactly two samples per quantity. The chosen slot must
    // therefore hold two values that the graph shows at once.
    set_rate(100);
    feed_frame();
    feed_frame();
    trace_chart &chart = chart_b ? window->chart_trace_b : window->chart_trace_a;
    QComboBox *list = chart_b ? ui().chart_display_wave_class_combobox_b : ui().chart_display_wave_class_combobox_a;
    // The range is captured before the choice so the NaN rows can check that it was left alone.
    const QCPRange before = chart.graph()->valueAxis()->range();
    choose(list, list->findText(item));

    QCOMPARE(chart.record.wave_class, quint32(quantity));
    // The quantity must map to the slot whose stored history the graph now draws.
    QCOMPARE(chart_sample_slot(quint32(quantity)), std::optional<int>(slot));
    QCOMPARE(graph_values(chart.graph()), chart.history.sample_slots[std::size_t(slot)]);
    QCOMPARE(chart.history.sample_slots[std::size_t(slot)].size(), 2);
    QCOMPARE(tick_label_unit(chart.graph()->valueAxis()), unit);
    const QCPRange range = chart.graph()->valueAxis()->range();
    if (qIsNaN(lower)) {
        QCOMPARE(range, before);
    } else {
        QCOMPARE(range.lower, lower);
        QCOMPARE(range.upper, upper);
    }
}

void tst_qk6120_live_data::sample_interval_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rate");

    // Judging by the rows, the decimation is the interval in milliseconds with the fraction
    // dropped, while the field shows three decimals rounded. So 0.0015 gives rate 1 but shows
    // "0.002".
    QTest::newRow("0.01") << "0.01" << "0.010" << 10;
    QTest::newRow("0.005") << "0.005" << "0.005" << 5;
    QTest::newRow("0.0015") << "0.0015" << "0.002" << 1;
    QTest::newRow("0.00299: single precision") << "0.00299" << "0.003" << 2;
    // Text that does not parse, including "nan", falls back to 0.001 s and rate 1.
    QTest::newRow("abc") << "abc" << "0.001" << 1;
    QTest::newRow("nan") << "nan" << "0.001" << 1;
    // A huge interval is limited to 86400 s, which gives a rate of 86,400,000.
    QTest::newRow("1e12: a day") << "1e12" << "86400.000" << 86400000;
}

// Through the window's field: the field shows the interval applied, and the next chart sample
// comes `rate` entries later.
void tst_qk6120_live_data::sample_interval()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, rate);

    QLineEdit *field = ui().sample_rate_value_tab;
    field->setText(typed);
    // editingFinished is emitted directly, which runs the field's handler without focus changes.
    emit field->editingFinished();
    QCOMPARE(field->text(), shown);
    QCOMPARE(window->data_record.interval.decimation, rate);
    feed_frame();
    // One frame of 100 entries gives 100 / rate samples in integer division. Rate 10 gives 10, and
    // the one-day rate gives 0.
    QCOMPARE(window->chart_trace_a.record.sample_key, double(100 / rate));
}

void tst_qk6120_live_data::record_rows_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("one group") << 13;
    QTest::newRow("two groups") << 14;
}

// The titles, then one row of 42 values per chart sample: the values as the decoder stored them
// (R and the phase computed from X and Y).
void tst_qk6120_live_data::record_rows()
{
    QFETCH(int, type);
    make(type);
    set_rate(1);
    dialog.answers << "rows.csv";
    QFile::remove("rows.csv");
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(ui().save_file_button_tab->text(), QString("Saving..."));
    // The write index is read before feeding, so record r of the frame sits in slot (first + r) %
    // ring_slots, even when the frame wraps past the ring's end.
    const int first = store->ring_write_index();
    feed_frame();
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    QCOMPARE(ui().save_file_button_tab->text(), QString("Save Data"));

    const QStringList lines = file_lines("rows.csv");
    // The file holds a header line, a title line, and one row per entry at rate 1, so 2 + 100
    // lines.
    QCOMPARE(lines.size(), 2 + 100);
    QCOMPARE(lines.at(0), QString("2024-05-06,14:03:59,Sample Rate(S):,0.100"));
    const QString titles =
        "Demod1_R,Demod1_X,Demod1_Y,Demod1_Xita,Demod1_XNoise,Demod1_YNoise,Demod2_R,Demod2_X,Demod2_Y,Demod2_Xita,"
        "Demod3_R,Demod3_X,Demod3_Y,Demod3_Xita,Demod4_R,Demod4_X,Demod4_Y,Demod4_Xita,Demod5_R,Demod5_X,Demod5_Y,"
        "Demod5_Xita,Demod5_XNoise,Demod5_YNoise,Demod6_R,Demod6_X,Demod6_Y,Demod6_Xita,Demod7_R,Demod7_X,Demod7_Y,"
        "Demod7_Xita,Demod8_R,Demod8_X,Demod8_Y,Demod8_Xita,OSC1 Freq,OSC2 Freq,AUXIN1,AUXIN2,AUXIN3,AUXIN4";
    QCOMPARE(lines.at(1), titles);
    // The length check guards the title literal itself against an accidental edit.
    QCOMPARE(titles.size(), 415);
    // The first, a middle and the last record of the frame are checked against the store, each
    // value in 'e' format with 10 digits.
    for (int record : {0, 41, 99}) {
        QStringList expected;
        for (int block : record_blocks())
            expected << QString::number(stored(block, (first + record) % ring_slots), 'e', 10);
        QCOMPARE(expected.size(), 42);
        QCOMPARE(lines.at(2 + record), expected.join(','));
    }
    // R is computed from X and Y.
    const double x = frames->value(frames->column_of_block(80), 0);
    const double y = frames->value(frames->column_of_block(160), 0);
    QCOMPARE(lines.at(2).split(',').at(0), QString::number(std::sqrt(x * x + y * y), 'e', 10));
}

// Stopped after 37 rows, the next recording writes its 63 pending rows at its 64th row, then
// every pending row at every 100th.
void tst_qk6120_live_data::pending_rows_go_out_at_every_hundredth_row()
{
    QFile::remove("first.csv");
    QFile::remove("second.csv");
    // With the countdown at 1, each take_ring_entry call adds one record row, as the line counts
    // below show.
    window->data_record.countdown.restart(1);
    dialog.answers << "first.csv" << "second.csv";
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    for (int i = 0; i < 37; ++i)
        window->take_ring_entry({}, {});
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    // Stopping a recording writes every pending row, so all 37 reach the first file.
    QCOMPARE(file_lines("first.csv").size(), 2 + 37);

    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    for (int i = 0; i < 63; ++i)
        window->take_ring_entry({}, {});
    // Until the flush row, the second file holds only its header and title lines.
    QCOMPARE(file_lines("second.csv").size(), 2);
    window->take_ring_entry({}, {});   // row 64
    QCOMPARE(file_lines("second.csv").size(), 2 + 63);
    // The 99 rows after the flush stay pending, so the file does not grow until row 164.
    for (int i = 0; i < 99; ++i)
        window->take_ring_entry({}, {});
    QCOMPARE(file_lines("second.csv").size(), 2 + 63);
    window->take_ring_entry({}, {});   // row 164
    QCOMPARE(file_lines("second.csv").size(), 2 + 163);
    // No warning may appear while both files stay writable.
    QVERIFY(dialog.notices.isEmpty());
}

// A target that cannot be written warns and stops; so does one that goes while recording, whose
// rows stay pending for it.
void tst_qk6120_live_data::unwritable_target_warns_and_stops()
{
    dialog.answers << "missing/folder/record.csv";
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    // A file that cannot be opened gives one notice naming the file and leaves the button at "Save
    // Data".
    QCOMPARE(dialog.notices.size(), 1);
    QVERIFY(dialog.notices.first().contains("record.csv"));
    QCOMPARE(ui().save_file_button_tab->text(), QString("Save Data"));

    QVERIFY(QDir().mkpath("going"));
    QFile::remove("going/record.csv");
    dialog.answers << "going/record.csv";
    window->data_record.countdown.restart(1);
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    // By the final count, the first 100 of these 150 rows reach the file while the folder exists.
    // Renaming the folder then makes a later flush fail, which gives the second notice and stops
    // the recording.
    for (int i = 0; i < 150; ++i)
        window->take_ring_entry({}, {});
    QVERIFY(QDir().rename("going", "gone"));
    for (int i = 0; i < 200; ++i)
        window->take_ring_entry({}, {});
    QCOMPARE(dialog.notices.size(), 2);
    QCOMPARE(ui().save_file_button_tab->text(), QString("Save Data"));
    QVERIFY(!window->data_record.file->is_recording());
    // The folder is restored before the window goes, so the rows still pending can reach it.
    QVERIFY(QDir().rename("gone", "going"));
    window.reset();
    // Destroying the window writes the 100 pending rows, so the file ends with 2 + 100 + 100
    // lines.
    QCOMPARE(file_lines("going/record.csv").size(), 2 + 100 + 100);
}

void tst_qk6120_live_data::pending_rows_reach_their_file_when_the_window_goes()
{
    QFile::remove("closing.csv");
    dialog.answers << "closing.csv";
    window->data_record.countdown.restart(1);
    QTest::mouseClick(ui().save_file_button_tab, Qt::LeftButton);
    for (int i = 0; i < 50; ++i)
        window->take_ring_entry({}, {});
    // Fifty rows are fewer than a flush needs, so the file still holds only its two heading lines.
    QCOMPARE(file_lines("closing.csv").size(), 2);
    window.reset();
    // Destroying the window writes the pending rows to the file they were meant for.
    QCOMPARE(file_lines("closing.csv").size(), 2 + 50);
}

// QTEST_MAIN creates the application and runs every slot, with init and cleanup around each data
// row.
QTEST_MAIN(tst_qk6120_live_data)
#include "tst_qk6120_live_data.moc"
